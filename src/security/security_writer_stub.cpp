/* The firewall and access-list attribute writers, not written yet: each does
 * nothing, so the router attribute entry can run them in order. Their issue fills them in. */
#include "security/security_writers.h"

void rtr_attrs_config_pix(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_checkpoint(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_pix_acls(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_pix_fwsm(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void Rtr_Attrs_Config_Netscreen(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
