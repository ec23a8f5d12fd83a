/* Interface row writers for the kinds' rows: the DSCP symbol. The kinds' own writers are declared
 * in run/intf_kind_writers.h; the NHRP tunnel rows and VRRP in routing/routing_writers.h, QoS in
 * qos/qos_writers.h, multicast in multicast/multicast_writers.h, RSVP authentication in
 * mpls/mpls_writers.h and LDP VPN in vpn/vpn_writers.h. */
#ifndef PELLARIN_ATTRS_INTF_KINDS_H
#define PELLARIN_ATTRS_INTF_KINDS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "ets_obj.h"

/* "CS1".."CS7/NC2" for the standard code points, NULL for any other code. */
const char *rtr_attrs_dscp_symbol(int32_t code) noexcept;

#endif
