// The network construction is being written alongside the import run: weak stand-ins of names its
// files call but do not define yet let this test program link meanwhile; the real definitions
// replace them. Delete this file once the network subsystem links on its own.
#include "ets_obj.h"

struct RtrT_State;

__attribute__((weak)) void rtr_network_incremental_device_connected_pvcs_uninstall(RtrT_State *, EtsT_Obj_Handle) noexcept {}
__attribute__((weak)) void rtr_attrs_config_pvc_contract_parameters(RtrT_State *, EtsT_Obj_Handle, const char *, const char *,
                                                                    const char *, const char *) noexcept {}
