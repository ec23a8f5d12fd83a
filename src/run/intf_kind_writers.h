/* The interface writers of the kinds that own appended or nested rows (loopback, tunnel, VLAN,
 * BVI, service, aggregate, subinterface), the MPLS/RSVP/LDP row writers every kind shares and
 * the firewall/NAT/VPLS rows, with the small row-appending helpers they all use. */
#ifndef PELLARIN_RUN_INTF_KIND_WRITERS_H
#define PELLARIN_RUN_INTF_KIND_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "ets_obj.h"
#include "multicast/multicast_writers.h"
#include "qos/qos_writers.h"
#include "routing/routing_writers.h"
#include "run/intf_protocol_writers.h"

/* ---- helpers ------------------------------------------------------------------------------- */

/* The value of the interface's primary address, 0 when it has none. */
RtrT_Address_Value rtr_run_intf_primary_value(const RtrT_Interface *intf_ptr) noexcept;

/* ---- MPLS, RSVP, LDP (shared row writers and physical locators) ----------------------------- */

void rtr_run_intf_config_interface_MPLS(EtsT_Obj_Handle row, const RtrT_Interface_MPLS *mpls) noexcept;
/* The shared protocol writers take a row and one protocol record, not the interface. Finding or
   appending the row is the caller's work, which is what lets one writer serve several interface
   kinds. */
void rtr_run_intf_config_interface_RSVP(EtsT_Obj_Handle row, const RtrT_Interface_RSVP *rsvp) noexcept;
/* The loopback path tests the record for null and the new row for validity before it calls this;
   another caller should do the same. */
void rtr_run_intf_config_interface_LDP(EtsT_Obj_Handle row, const RtrT_Interface_LDP *ldp) noexcept;

/* ---- firewall, NAT, NetScreen, BGP L2VPN/VPLS row writers ----------------------------------- */

void rtr_run_intf_config_interface_pix(EtsT_Obj_Handle pix_intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
/* Takes the whole interface, unlike the MPLS, RSVP and LDP writers. The matching membership test
   asks only whether the interface's `nscr_ptr` is set. */
void rtr_run_intf_config_interface_netscreen(EtsT_Obj_Handle netscreen_intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
/* Its membership test is the presence of `nat_ptr`. Loopbacks go through the physical interface's
   address translation writer and have no locator of their own in this header. */
void rtr_run_intf_config_interface_nat(EtsT_Obj_Handle nat_intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
/* The matching test is the presence of `bgp_vpls_ptr`, with no status flag to compare. */
void rtr_run_intf_config_interface_BGP_L2VPN_VPLS(EtsT_Obj_Handle vpls_intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
/* Appends and fills a firewall row for a tunnel or loopback with PIX settings. */
void rtr_run_intf_config_logical_interface_pix(EtsT_Obj_Handle table_h, RtrT_Interface *intf_ptr) noexcept;
/* Appends and fills a NetScreen tunnel row. */
void rtr_run_intf_config_logical_interface_netscreen(EtsT_Obj_Handle table_h, RtrT_Interface *intf_ptr) noexcept;

/* ---- loopback -------------------------------------------------------------------------------- */

void rtr_run_intf_config_loopback_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle row,
                                                              RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                              const RtrT_Address *primary) noexcept;
/* Run the IGRP membership check first: it builds the AS list that this row shows. Nothing is
   appended unless the router has an IGRP instance, the cache has its IGRP flag set and the
   interface has IGRP settings. Note that the router description comes before the cache here, the
   reverse of the routing protocol functions. */
void rtr_run_intf_config_loopback_interface_IGRP(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                 RtrT_Interface *intf_ptr) noexcept;
/* Follows the same rules as the IGRP function, with the EIGRP process list, flag and settings. The
   EIGRP membership check has to come first, since it fills the AS list. */
void rtr_run_intf_config_loopback_interface_EIGRP(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                  RtrT_Interface *intf_ptr) noexcept;
/* Changes the interface as well as the table: duplicates are removed from the process list held in
   the OSPF settings before it is written. */
void rtr_run_intf_config_loopback_interface_OSPF(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                 RtrT_Interface *intf_ptr) noexcept;
/* Interface settings are not required here, unlike in the IGRP, EIGRP and OSPF functions. An
   interface known only by name to an IS-IS instance still gets its row. */
void rtr_run_intf_config_loopback_interface_ISIS(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                 RtrT_Interface *intf_ptr) noexcept;
/* Takes the table itself and no cache, so the caller chooses where the row goes; the loopback path
   passes `ldp_loopback_h`. The caller also tests the LDP status, because this function looks only
   for the record. */
void rtr_run_intf_config_loopback_interface_LDP(EtsT_Obj_Handle table_h, RtrT_Interface *intf_ptr) noexcept;

/* ---- shared tunnel/VLAN/BVI protocol row locators (append to the given table) --------------- */

void rtr_run_intf_config_tunnel_interface_IGRP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;
/* The table is a parameter because tunnels and VLANs share this function, so the caller must pass
   the table of the right kind. */
void rtr_run_intf_config_tunnel_vlan_interface_EIGRP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;
/* As with EIGRP, the table handle passed in is what tells a tunnel row from a VLAN row. */
void rtr_run_intf_config_tunnel_vlan_interface_RIP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;
/* OSPF has a tunnel locator here but no shared tunnel and VLAN one, so it must not be taken for a
   VLAN writer. */
void rtr_run_intf_config_tunnel_interface_OSPF(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;
/* The one locator of this group with a `running` argument. The shared IS-IS row writer needs such
   a flag to decide whether to write "Status", and it still fills the rest of the row when the flag
   is 0. */
void rtr_run_intf_config_tunnel_interface_ISIS(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf,
                                               int32_t running) noexcept;
void rtr_run_intf_config_tunnel_vlan_interface_MPLS(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;
/* The router description comes first here, while the loopback LDP function takes only the table
   and the interface. */
void rtr_run_intf_config_tunnel_vlan_interface_LDP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;
void rtr_run_intf_config_tunnel_vlan_interface_RSVP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept;

/* ---- VLAN ------------------------------------------------------------------------------------ */

void rtr_run_intf_config_vlan_interface_status(EtsT_Obj_Handle row, const RtrT_Interface *intf_ptr) noexcept;
/* The interface is not const here, though it is in the status writer above, so a caller that holds
   a const interface cannot use this. */
void rtr_run_intf_config_vlan_identifier(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_vlan_interface_layer2_mappings(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept;
/* The load balancer's client VLAN whose number is the interface's VLAN identifier, or NULL. */
const void *rtr_run_intf_LB_Client_Vlan_From_VlanIfc_Get(const RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr) noexcept;
/* Gets the cache and no row, so the row of the VLAN interface that the caller holds is not
   available to it. */
void rtr_run_intf_config_vlan_interface_HSRP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
/* Has the same parameters as its loopback counterpart without the primary address. In that
   counterpart `row` is the interface's own row, which holds the "Routing Protocol(s)" list, and
   the protocol tables are reached through the cache. */
void rtr_run_intf_config_vlan_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle row, RtrT_Router_Desc *rtr_desc,
                                                          RtrT_Interface *intf_ptr) noexcept;

/* ---- tunnel ---------------------------------------------------------------------------------- */

void rtr_run_intf_config_tunnel_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle row,
                                                            RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_tunnel_params(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept;

/* ---- BVI and service ------------------------------------------------------------------------- */

void rtr_run_intf_config_bvi_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle row, RtrT_Router_Desc *rtr_desc,
                                                         RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_bvi_interface_layer2_mappings(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept;
/* Like the shared locators, it is given a table and not the cache, so the caller picks the RIP
   table. */
void rtr_run_intf_config_service_interface_RIP(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h,
                                               RtrT_Interface *intf_ptr) noexcept;

/* ---- aggregate --------------------------------------------------------------------------------- */

void rtr_run_intf_config_aggregate_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                             EtsT_Obj_Handle row, int32_t subinterface_flag) noexcept;
/* `subinterface_flag` comes last, as in the services writer below, and has to be passed on
   consistently when both are called for one interface. */
void rtr_run_intf_config_aggregate_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle row,
                                                               RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                               int32_t subinterface_flag) noexcept;
/* The address translation, BGP VPLS and pseudowire rows of a bundle (`subinterface_flag` 0) or of
 * a bundle's subinterface (1), whatever its address. */
void rtr_run_intf_config_aggregate_interface_services(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc,
                                                      RtrT_Interface *intf_ptr, int32_t subinterface_flag) noexcept;
void rtr_run_intf_config_aggregate_intf_parms(RtrT_Interface *intf_ptr, EtsT_Obj_Handle row) noexcept;
/* `aggregate` is the bundle itself and not one of its subinterfaces; `row` likewise arrives from
   the caller. */
void rtr_run_intf_config_aggregate_subinterfaces(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *aggregate,
                                                 EtsT_Obj_Handle row) noexcept;

/* ---- subinterface ------------------------------------------------------------------------------ */

/* Row locators of a subinterface: lookup locators find the pre-built row under the parent's
 * row; the HSRP, firewall, NAT, NetScreen and VPLS ones append it (and the parent's row). */
void rtr_run_intf_config_subinterface_IGRP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
/* The subinterface locators take the cache and not a table, in contrast to the tunnel and VLAN
   ones, so the caller does not choose the table. */
void rtr_run_intf_config_subinterface_EIGRP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_RIP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
/* The subinterface's row under its parent's row of a given RIP or OSPF interface table. */
extern "C" RTR_API void rtr_attrs_config_subinterface_RIP_core(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h,
                                                               RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_OSPF(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
/* The two core functions have C linkage, so their names carry no parameter types: neither can be
   overloaded, and a changed signature would not show up as a link error. They take a table handle
   where the plain versions take the cache. */
extern "C" RTR_API void rtr_attrs_config_subinterface_OSPF_core(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h,
                                                                RtrT_Interface *i) noexcept;
/* Carries the `running` flag as the tunnel IS-IS locator does; the caller gets it from the
   membership test. */
void rtr_run_intf_config_subinterface_ISIS(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i, int32_t running) noexcept;
void rtr_run_intf_config_subinterface_MPLS(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_RSVP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_LDP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_HSRP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
/* From here on the locators need no router description, only the cache and the interface. */
void rtr_run_intf_config_subinterface_pix(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_nat(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_netscreen(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
void rtr_run_intf_config_subinterface_BGP_L2VPN_VPLS(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept;
/* The router description comes before the row here, while the loopback, VLAN, tunnel, BVI and
   aggregate counterparts take the row first. Check the order when copying a call from one kind to
   another. */
void rtr_run_intf_config_subinterface_interface_routing_protocols(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc,
                                                                  EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept;

#endif
