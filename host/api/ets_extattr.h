/* Host extended attributes: attributes that an object carries only once they are added, from a
 * public description such as "II_Attr" (the "Import Information" table of nodes). In this host
 * the node models declare those attributes in advance with no rows, so adding one makes the
 * declared table available; an object whose model does not declare it cannot take it. */
#ifndef PELLARIN_HOST_ETS_EXTATTR_H
#define PELLARIN_HOST_ETS_EXTATTR_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EtsT_Obj_Extended_Attr_Desc {
    char name[64]; /* the description's name; "" when none was loaded */
} EtsT_Obj_Extended_Attr_Desc;

/* Fills `desc` from the public description of that name; 1 for a known description ("II_Attr"),
 * else 0 with an empty name. */
PRG_API int32_t Ets_Obj_Extended_Attr_Desc_Public_Load(const char *desc_name,
                                                       EtsT_Obj_Extended_Attr_Desc *desc) ETS_NOEXCEPT;
/* Adds the extended attribute `attr` to the object with that description; 1 when the object can
 * carry it (its model declares it), else 0. */
PRG_API int32_t Ets_Obj_Extended_Attr_Add(EtsT_Obj_Handle obj, const char *attr,
                                         const EtsT_Obj_Extended_Attr_Desc *desc) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
