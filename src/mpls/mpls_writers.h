/* The MPLS, RSVP and LDP writers that the router attribute entry runs. */
#ifndef PELLARIN_MPLS_WRITERS_H
#define PELLARIN_MPLS_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

void rtr_attrs_config_mpls(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_rsvp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_ldp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
/* The RSVP authentication attributes of one row. */
void rtr_attrs_config_rsvp_authentication_params(EtsT_Obj_Handle row, const struct RtrT_RSVP_Auth_Params *auth) noexcept;

#endif
