/* Host network import model: a staging area of import objects that describe devices (a
 * hierarchical name, characteristics, scored characteristics, a cutoff score and ports with their
 * own characteristics), converted into nodes of the current model.
 *
 * Conversion turns every import object not yet converted into a node: an object whose
 * hierarchical name names an existing node becomes that node (kept in place, attributes kept);
 * any other becomes a new node below the subnet that the longest leading part of the name names
 * (named by the rest, which may hold dots), else below the top object ("Imported Network." puts
 * it in the subnet "Imported Network" of the top object, created when missing and kept first
 * among the top's child subnets). The node model follows
 * the "machine type" characteristic, and the node keeps the object's ports (see
 * Ets_Nt_Node_Port_Count_Get). Every "Interface Information" table in row 0 of the node's
 * compound attributes (IP Routing, OSPF, RIP, ... Parameters) gets one row per port, in port
 * order, naming the port's interface in "Name" (or "Interface Name"); a matched existing node
 * gets rows only for ports its tables do not name yet. Each object is converted once, so converting after every
 * added object costs the same per object whatever the model holds.
 *
 * Texts given are copied. Readers return texts owned by the import model (valid until it is
 * destroyed) and serve tests and the conversion.
 */
#ifndef PELLARIN_HOST_ETS_IMPORT_MODEL_H
#define PELLARIN_HOST_ETS_IMPORT_MODEL_H

#include "ets_objlist.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EtsT_Nt_Import_Model EtsT_Nt_Import_Model;
typedef struct EtsT_Nt_Import_Object EtsT_Nt_Import_Object;
typedef struct EtsT_Nt_Import_Port EtsT_Nt_Import_Port;

/* A new empty import model; NULL when out of memory. */
PRG_API EtsT_Nt_Import_Model *Ets_Nt_Import_Model_Create(void) ETS_NOEXCEPT;
/* Releases the import model and its objects (not the nodes made from them); NULL-safe. */
PRG_API void Ets_Nt_Import_Model_Destroy(EtsT_Nt_Import_Model *model) ETS_NOEXCEPT;
/* A new import object of that hierarchical name; NULL for a NULL or empty name or model. A name
 * given again starts a fresh object that replaces the earlier one when it was not converted yet.
 * `flag` is accepted and ignored. */
PRG_API EtsT_Nt_Import_Object *Ets_Nt_Import_Object_Create_From_Hname(const char *hname, int32_t flag,
                                                                      EtsT_Nt_Import_Model *model) ETS_NOEXCEPT;
/* Adds a characteristic (name, value); 0 for NULL arguments. */
PRG_API int32_t Ets_Nt_Import_Object_Characteristic_Add(EtsT_Nt_Import_Object *object, const char *name,
                                                        const char *value) ETS_NOEXCEPT;
/* Adds a scored characteristic; comparison is "Equals" or "Contains"; pass 1 hands it on to the
 * device-creation rules. 0 for NULL arguments. */
PRG_API int32_t Ets_Nt_Import_Object_Characteristic_Score_Add(EtsT_Nt_Import_Object *object, const char *name, const char *value,
                                                              double score, const char *comparison, int32_t pass) ETS_NOEXCEPT;
/* The score a node must reach to match the object. */
PRG_API int32_t Ets_Nt_Import_Object_Cutoff_Score_Set(EtsT_Nt_Import_Object *object, double score) ETS_NOEXCEPT;
/* Adds a port (name, port type, interface class or NULL); NULL for a NULL object or name. */
PRG_API EtsT_Nt_Import_Port *Ets_Nt_Import_Object_Port_Add(EtsT_Nt_Import_Object *object, const char *name, const char *type,
                                                           const char *ifclass) ETS_NOEXCEPT;
/* Adds a characteristic to a port; 0 for NULL arguments. */
PRG_API int32_t Ets_Nt_Import_Port_Characteristic_Add(EtsT_Nt_Import_Port *port, const char *name,
                                                      const char *value) ETS_NOEXCEPT;
/* Converts the objects not converted yet into nodes of `current_model` (which must be the current
 * model) and returns a new list of the nodes made or matched, in the objects' order (the caller
 * destroys it); NULL for a NULL import model or an invalid model. `flag` is accepted and ignored. */
PRG_API EtsT_Obj_List *Ets_Nt_Import_Model_Convert(EtsT_Nt_Import_Model *model, EtsT_Obj_Handle current_model,
                                                   int32_t flag) ETS_NOEXCEPT;

/* ---- readers ------------------------------------------------------------------------------ */

PRG_API int32_t Ets_Nt_Import_Model_Object_Count_Get(const EtsT_Nt_Import_Model *model) ETS_NOEXCEPT;
/* The i-th object (creation order), NULL out of range. */
PRG_API EtsT_Nt_Import_Object *Ets_Nt_Import_Model_Object_Get(const EtsT_Nt_Import_Model *model, int32_t i) ETS_NOEXCEPT;
/* The last object created under exactly that hierarchical name, or NULL. */
PRG_API EtsT_Nt_Import_Object *Ets_Nt_Import_Model_Object_Find(const EtsT_Nt_Import_Model *model, const char *hname) ETS_NOEXCEPT;
PRG_API const char *Ets_Nt_Import_Object_Hname_Get(const EtsT_Nt_Import_Object *object) ETS_NOEXCEPT;
PRG_API double Ets_Nt_Import_Object_Cutoff_Score_Get(const EtsT_Nt_Import_Object *object) ETS_NOEXCEPT;
/* Characteristics, plain and scored, in the order added. */
PRG_API int32_t Ets_Nt_Import_Object_Characteristic_Count_Get(const EtsT_Nt_Import_Object *object) ETS_NOEXCEPT;
/* The i-th characteristic: name and value (NULL out of range); score, comparison and pass are
 * filled when the pointers are not NULL (-1, NULL and -1 for a plain characteristic). */
PRG_API const char *Ets_Nt_Import_Object_Characteristic_Nth_Get(const EtsT_Nt_Import_Object *object, int32_t i,
                                                                const char **value, double *score, const char **comparison,
                                                                int32_t *pass) ETS_NOEXCEPT;
/* The value of the first characteristic of that name, or NULL. */
PRG_API const char *Ets_Nt_Import_Object_Characteristic_Get(const EtsT_Nt_Import_Object *object, const char *name) ETS_NOEXCEPT;
PRG_API int32_t Ets_Nt_Import_Object_Port_Count_Get(const EtsT_Nt_Import_Object *object) ETS_NOEXCEPT;
PRG_API EtsT_Nt_Import_Port *Ets_Nt_Import_Object_Port_Get(const EtsT_Nt_Import_Object *object, int32_t i) ETS_NOEXCEPT;
PRG_API const char *Ets_Nt_Import_Port_Name_Get(const EtsT_Nt_Import_Port *port) ETS_NOEXCEPT;
PRG_API const char *Ets_Nt_Import_Port_Type_Get(const EtsT_Nt_Import_Port *port) ETS_NOEXCEPT;
/* The interface class, NULL when none was given. */
PRG_API const char *Ets_Nt_Import_Port_Ifclass_Get(const EtsT_Nt_Import_Port *port) ETS_NOEXCEPT;
PRG_API int32_t Ets_Nt_Import_Port_Characteristic_Count_Get(const EtsT_Nt_Import_Port *port) ETS_NOEXCEPT;
/* The i-th port characteristic's name (value into *value), NULL out of range. */
PRG_API const char *Ets_Nt_Import_Port_Characteristic_Nth_Get(const EtsT_Nt_Import_Port *port, int32_t i,
                                                              const char **value) ETS_NOEXCEPT;
/* The ports a node took from its import object at conversion (none for nodes made otherwise):
 * their number, the i-th port's name (NULL out of range) and the value of its characteristic
 * `name` ("IP Address", "IP Subnet Mask", "Interface Name"; NULL when absent). Ports are kept for
 * the nodes of the current model only. */
PRG_API int32_t Ets_Nt_Node_Port_Count_Get(EtsT_Obj_Handle node) ETS_NOEXCEPT;
PRG_API const char *Ets_Nt_Node_Port_Name_Get(EtsT_Obj_Handle node, int32_t i) ETS_NOEXCEPT;
PRG_API const char *Ets_Nt_Node_Port_Characteristic_Get(EtsT_Obj_Handle node, int32_t i, const char *name) ETS_NOEXCEPT;
/* The node model a machine type converts to ("router", "switch", "router_switch", "firewall",
 * "node"; "cloud" and "lan" for the joining nodes of a network description; "router" for any
 * other). */
PRG_API const char *Ets_Nt_Import_Node_Model_For_Machine_Type(const char *machine_type) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
