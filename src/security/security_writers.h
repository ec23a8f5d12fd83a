/* The firewall, access-list, NAT and IPsec writers that the router attribute entry runs. */
#ifndef PELLARIN_SECURITY_WRITERS_H
#define PELLARIN_SECURITY_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

void rtr_attrs_config_ipsec(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_nat(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_pix(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_checkpoint(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
/* Firewall access lists on the "Firewall Parameters" compound. */
void rtr_attrs_config_pix_acls(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle firewall_comp_h) noexcept;
/* "Extended ACL Configuration" on the "IP Routing Parameters" compound. */
void rtr_attrs_config_extended_acls(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept;

#ifdef __cplusplus
extern "C" {
#endif
RTR_API void Rtr_Attrs_Config_Netscreen(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
/* "Firewall Filter Configuration" of the routing row. */
RTR_API void Rtr_Attrs_Config_Firewall_Filters(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle routing_row_h) noexcept;
#ifdef __cplusplus
}
#endif
#endif
