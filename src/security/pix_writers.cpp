// The PIX and PIX/FWSM firewall writers the router attribute entry runs. One strong definition
// each, so that a second definition fails to link.
#include "security/security_writers.h"

void rtr_attrs_config_pix(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}            // not built yet
void rtr_attrs_config_pix_acls(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}         // not built yet
void rtr_attrs_config_pix_fwsm(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}       // not built yet
