/* The quality-of-service attribute writer, not written yet: it does nothing. */
#include "qos/qos_writers.h"

void Rtr_Attrs_Config_QoS(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
