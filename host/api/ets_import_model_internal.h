/* Internals of the host import model shared with its tests (never with callers). */
#pragma once

#include "ets_import_model.h"

namespace ets {

// Gives `node` the interface rows of the object's ports, as conversion gives a converted node
// (the rows filled directly in the node's tables).
void import_port_rows_add(EtsT_Obj_Handle node, const EtsT_Nt_Import_Object *object);
// The same through the public attribute calls only, one cell at a time: the rows filled
// directly must come out equal to these.
void import_port_rows_add_by_calls(EtsT_Obj_Handle node, const EtsT_Nt_Import_Object *object);

} // namespace ets
