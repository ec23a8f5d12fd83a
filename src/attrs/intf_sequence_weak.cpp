// The multicast interface writers, weak and empty while the multicast family is being built in
// its own folder; they move to that family's writers file as strong empty definitions (or are
// replaced by the real writers) when it is merged.
#include "attrs/intf_kinds.h"

#define RTR_WEAK __attribute__((weak))

RTR_WEAK void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Subinterface_Multicast(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
