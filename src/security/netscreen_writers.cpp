// The NetScreen firewall writer (exported). One strong definition, so that a second definition
// fails to link.
#include "security/security_writers.h"

void Rtr_Attrs_Config_Netscreen(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}  // not built yet
