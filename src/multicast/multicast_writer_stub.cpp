/* The multicast attribute writer, not written yet: it does nothing. */
#include "multicast/multicast_writers.h"

void Rtr_Attrs_Config_Multicast(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
