/* Device extended attributes onto the node: each name/value pair a plugin attached to the
 * device becomes a node attribute of that name (added as a host extended attribute of text
 * type when the node lacks it) holding the value text. */
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "core/rtr_extended_attr.h"
#include "ets_extattr.h"
#include "vos.h"

namespace {

/* Value type of the descriptions made for device extended attributes: text. */
constexpr int32_t kExtAttrDescTypeText = ETSC_EXT_ATTR_TYPE_TEXT;

/* Gives the node an extended attribute `name` of text type. The description is released once
 * the node has the attribute: the node keeps its definition. */
void rtr_attrs_extended_attr_node_add(EtsT_Obj_Handle node_obj_h, const char *name) noexcept {
    EtsT_Obj_Handle desc_h = Ets_Model_Create(nullptr, ETSC_MODEL_KIND_EXT_ATTR_DESC);
    Ets_Obj_Extended_Attr_Desc_Type_Set(desc_h, kExtAttrDescTypeText);
    Ets_Obj_Extended_Attr_Add(node_obj_h, name, &desc_h);
    Ets_Obj_Extended_Attr_Desc_Set(node_obj_h, name, desc_h);
    Ets_Obj_Destroy(desc_h);
}

} // namespace

extern "C" {

void Rtr_Attrs_Extended_Attr_From_Device_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Extended_Attr_From_Device_Set (device_ptr, node_obj_h)");
    const int count = Rtr_Device_Num_Of_Extended_Attr_Get(device_ptr);
    for (int i = 0; i < count; ++i) {
        RtrT_Extended_Attr *attr = Rtr_Device_Extended_Attr_By_Index_Access(device_ptr, i);
        const char *name = Rtr_Extended_Attr_Name_Get(attr);
        const char *value = Rtr_Extended_Attr_Value_Get(attr);
        if (!attr || !name || !value) continue;
        if (Ets_Obj_Attr_Exists(node_obj_h, name) == 0) rtr_attrs_extended_attr_node_add(node_obj_h, name);
        Ets_Obj_Attr_Set(node_obj_h, name, value);
    }
}

} // extern "C"
