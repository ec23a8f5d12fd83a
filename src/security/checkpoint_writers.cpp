// The Check Point firewall writer the router attribute entry runs. One strong definition, so
// that a second definition fails to link.
#include "security/security_writers.h"

void rtr_attrs_config_checkpoint(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}  // not built yet
