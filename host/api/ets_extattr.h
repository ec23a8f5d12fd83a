/* Host extended attributes: attributes an object carries beyond its node model, added one by
 * one from a description. A description is either public, defined by name in the model file
 * host/models/extended_attributes.json ("II_Attr": the "Import Information" table of nodes), or
 * made with Ets_Model_Create (kind 4) and given a value type. Once added, an extended attribute
 * reads, writes, prints and saves like any attribute of the object; the project file records it
 * so a loaded node has it again.
 *
 * Description handles are EtsT_Obj_Handle values. A public description has one handle per name
 * for the whole run (releasing it does nothing); one made with Ets_Model_Create lives until it
 * is released with Ets_Obj_Destroy, and objects that took an attribute from it keep it after. */
#ifndef PELLARIN_HOST_ETS_EXTATTR_H
#define PELLARIN_HOST_ETS_EXTATTR_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A description handle. */
typedef EtsT_Obj_Handle EtsT_Obj_Extended_Attr_Desc;

/* Model kinds Ets_Model_Create makes. */
#define ETSC_MODEL_KIND_EXT_ATTR_DESC 4

/* Value types of a description made with Ets_Model_Create (text when never set). */
#define ETSC_EXT_ATTR_TYPE_INTEGER 0
#define ETSC_EXT_ATTR_TYPE_DOUBLE 1
#define ETSC_EXT_ATTR_TYPE_TEXT 2

/* A new model of `kind` into *out (when out is not NULL), returned as well. Kind 4 makes an
 * extended-attribute description of value type text; other kinds give the invalid handle. */
PRG_API EtsT_Obj_Handle Ets_Model_Create(EtsT_Obj_Handle *out, int32_t kind) ETS_NOEXCEPT;
/* Sets the value type (ETSC_EXT_ATTR_TYPE_*) of a description made with Ets_Model_Create;
 * 0 for another handle or an unknown type. */
PRG_API int32_t Ets_Obj_Extended_Attr_Desc_Type_Set(EtsT_Obj_Handle desc, int32_t type) ETS_NOEXCEPT;
/* The public description `desc_name` into *desc: 1 when it is defined, else 0 with the invalid
 * handle in *desc. */
PRG_API int32_t Ets_Obj_Extended_Attr_Desc_Public_Load(const char *desc_name, EtsT_Obj_Extended_Attr_Desc *desc) ETS_NOEXCEPT;
/* Adds the extended attribute `attr` to an object (a node, link, subnet or utility object) with
 * the description *desc: the attribute starts at the description's default. 1 when added; 0
 * when the object already has an attribute of that name, the description is invalid or
 * unknown, or the handle is no object (the reason goes to the error print for a bad
 * description). */
PRG_API int32_t Ets_Obj_Extended_Attr_Add(EtsT_Obj_Handle obj, const char *attr,
                                          const EtsT_Obj_Extended_Attr_Desc *desc) ETS_NOEXCEPT;
/* Names `desc` as the description of the object's extended attribute `attr`. The attribute
 * keeps the definition it was added with; 1 when the object has the attribute and the
 * description is valid. */
PRG_API int32_t Ets_Obj_Extended_Attr_Desc_Set(EtsT_Obj_Handle obj, const char *attr, EtsT_Obj_Handle desc) ETS_NOEXCEPT;
/* Puts the object's attribute `attr` in the attribute group `group` (a display grouping this
 * host does not keep); 1 when the object has the attribute. */
PRG_API int32_t Ets_Obj_Extended_Attr_Desc_Group_Set(EtsT_Obj_Handle obj, const char *attr, const char *group) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
