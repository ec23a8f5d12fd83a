// Extended attributes over attributes the node models declare.
#include "ets_extattr.h"

#include <cstring>

extern "C" {

int32_t Ets_Obj_Extended_Attr_Desc_Public_Load(const char *desc_name, EtsT_Obj_Extended_Attr_Desc *desc) noexcept {
    if (!desc) return 0;
    desc->name[0] = '\0';
    if (!desc_name || std::strcmp(desc_name, "II_Attr") != 0) return 0;
    prg_string_copy_to_buffer(desc->name, sizeof desc->name, desc_name);
    return 1;
}

int32_t Ets_Obj_Extended_Attr_Add(EtsT_Obj_Handle obj, const char *attr, const EtsT_Obj_Extended_Attr_Desc *desc) noexcept {
    if (!attr || !desc || !desc->name[0]) return 0;
    return Ets_Obj_Attr_Exists(obj, attr) == 1 ? 1 : 0;
}

} // extern "C"
