// The incremental services the import loop calls that keep nothing yet: edge LANs.
#include "import/rtr_state_pending.h"

void rtr_state_remove_edge_LAN_for_device(EtsT_Obj_Handle) noexcept {}
