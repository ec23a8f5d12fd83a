/* Logical subinterfaces: the row pre-built under the parent's row of "Interface Information" and
 * every protocol and service row of the subinterface, nested in the "Subinterface Information"
 * of the parent's row in each protocol's table. */
#include "attrs/attrs_warn.h"
#include "core/rtr_interface_address.h"
#include "routing/ospf_writer.h"
#include "routing/rip_writer.h"
#include "run/intf_kind_writers.h"
#include "run/intf_writers.h"
#include "vos.h"
#include "vpn/vpn_writers.h"

namespace {

using row_writer = void (*)(EtsT_Obj_Handle row, RtrT_Router_Desc *d, RtrT_Interface *intf, int32_t running);

/* Lookup locator: the subinterface's pre-built row under its parent's row of `table_h` (a
 * table of the cache). */
void rtr_attrs_sub_lookup(EtsT_Obj_Handle table_h, RtrT_Router_Desc *d, RtrT_Interface *intf, int32_t running,
                          row_writer writer) noexcept {
    // The row to write sits two levels down: the parent's name picks a row of `table_h`, then the
    // subinterface's name picks a row of the table nested in it. A miss at either level writes
    // nothing and gives no warning. Only a parent row whose nested table cannot be read is
    // reported.
    const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf);
    if (!parent) return;
    const int32_t p = rtr_attrs_intf_row_lookup(table_h, Rtr_Interface_Name_Get(parent));
    if (p == -1) return;
    EtsT_Obj_Handle parent_row;
    Ets_Topo_Child_Get(&parent_row, table_h, ETSC_OBJTYPE_ROW, p);
    // The nested table is read out through this guard, handed to the writer one row at a time, and
    // stored back at the end. Every return between here and the store leaves the parent's cell as
    // it was.
    rtr_handle_guard subs;
    if (Ets_Obj_Attr_Get(parent_row, "Subinterface Information", subs.out()) != 1) {
        rtr_attrs_intf_attr_warn(d, intf, "Subinterface Information");
        return;
    }
    // This row must exist already, since this locator never appends. It is what separates it from
    // rtr_attrs_sub_append, which adds the row itself.
    const int32_t s = rtr_attrs_intf_name_match_row_num_get(subs.get(), Rtr_Interface_Name_Get(intf));
    if (s == -1) return;
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, subs.get(), ETSC_OBJTYPE_ROW, s);
    writer(row, d, intf, running);
    // Stored only after the writer has run, so the table put back into the parent's row holds the
    // new cells. Storing it before the writer would tie the result to whether the nested table is
    // shared or copied.
    rtr_row(parent_row).table("Subinterface Information", subs.get());
}

/* Append locator: the parent's row (appended, named by `parent_column`, when missing) gets a new
 * row for the subinterface in its "Subinterface Information". `sub_name` names that row first. */
void rtr_attrs_sub_append(EtsT_Obj_Handle table_h, RtrT_Router_Desc *d, RtrT_Interface *intf, const char *parent_column,
                          bool sub_name, row_writer writer) noexcept {
    const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf);
    // The table is tested here because the code below may append to it. A null parent also ends
    // the call, as there would be no name for the outer row.
    if (!parent || Ets_Obj_Invalid(table_h)) return;
    const char *parent_name = Rtr_Interface_Name_Get(parent);
    // The parent is searched for before anything is appended, so a row that already carries its
    // name is reused. Only a result of -1 leads to a new parent row.
    const int32_t p = rtr_attrs_intf_name_match_row_num_get(table_h, parent_name);
    EtsT_Obj_Handle parent_row;
    if (p == -1) {
        parent_row = rtr_attrs_row_append(table_h);
        if (Ets_Obj_Invalid(parent_row)) return;
        // The column differs by table: the HSRP caller passes "Interface Name", the firewall, NAT,
        // NetScreen and VPLS callers pass "Name". The name is the only cell this function writes
        // in a new parent row before the nested table is stored.
        rtr_row(parent_row).text(parent_column, parent_name);
    } else {
        Ets_Topo_Child_Get(&parent_row, table_h, ETSC_OBJTYPE_ROW, p);
    }
    rtr_handle_guard subs;
    if (Ets_Obj_Attr_Get(parent_row, "Subinterface Information", subs.out()) != 1) {
        rtr_attrs_intf_attr_warn(d, intf, "Subinterface Information");
        return;
    }
    // No search is made for an existing row of the subinterface, so each call adds one. Calling
    // twice for the same interface and table gives two rows, and callers must therefore call once
    // per interface.
    const EtsT_Obj_Handle row = rtr_attrs_row_append(subs.get());
    if (!Ets_Obj_Invalid(row)) {
        // Needed where the writer cannot name the row itself: w_hsrp hands on only the HSRP
        // settings, which leaves the interface name to be written here. The writers used with
        // `sub_name` false receive the whole interface.
        if (sub_name) rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf));
        // The running value is fixed at 0, since none of the writers used with this locator reads
        // it.
        writer(row, d, intf, 0);
    }
    rtr_row(parent_row).table("Subinterface Information", subs.get());
}

// The w_ functions give the protocol writers, whose parameters differ, the one signature that both
// locators call. Each fetches its settings from the interface again, because the locators carry
// only the interface and not the settings the public function has already tested.
void w_igrp(EtsT_Obj_Handle r, RtrT_Router_Desc *d, RtrT_Interface *i, int32_t) {
    rtr_run_intf_config_interface_IGRP(r, d, Rtr_Interface_Settings_IGRP_Access(i), Rtr_Interface_Name_Get(i));
}
// The EIGRP writer takes the interface itself rather than its name, and needs no router
// descriptor.
void w_eigrp(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) {
    rtr_run_intf_config_interface_EIGRP(r, Rtr_Interface_Settings_EIGRP_Access(i), i);
}
void w_rip(EtsT_Obj_Handle r, RtrT_Router_Desc *d, RtrT_Interface *i, int32_t) {
    rtr_attrs_config_interface_RIP(r, d, Rtr_Interface_Settings_RIP_Access(i), Rtr_Interface_Name_Get(i));
}
void w_ospf(EtsT_Obj_Handle r, RtrT_Router_Desc *d, RtrT_Interface *i, int32_t) {
    rtr_attrs_config_interface_OSPF(r, d, Rtr_Interface_Settings_OSPF_Access(i), Rtr_Interface_Name_Get(i));
}
// The one adapter that uses `running`. The value comes from the IS-IS check in the routing
// protocol step and passes through the lookup locator unchanged.
void w_isis(EtsT_Obj_Handle r, RtrT_Router_Desc *d, RtrT_Interface *i, int32_t running) {
    rtr_run_intf_config_interface_ISIS(r, d, Rtr_Interface_Settings_ISIS_Access(i), Rtr_Interface_Name_Get(i), running);
}
void w_mpls(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) {
    rtr_run_intf_config_interface_MPLS(r, Rtr_Interface_Settings_MPLS_Access(i));
}
void w_rsvp(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) {
    rtr_run_intf_config_interface_RSVP(r, Rtr_Interface_Settings_RSVP_Access(i));
}
void w_ldp(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) {
    rtr_run_intf_config_interface_LDP(r, Rtr_Interface_Settings_LDP_Access(i));
}
// The HSRP writer reports failure through its result instead of warning itself, so the warning is
// raised here, where the descriptor and interface are still at hand.
void w_hsrp(EtsT_Obj_Handle r, RtrT_Router_Desc *d, RtrT_Interface *i, int32_t) {
    if (!rtr_run_intf_config_interface_HSRP(r, Rtr_Interface_Settings_HSRP_Access(i)))
        rtr_attrs_intf_attr_warn(d, i, "Group Information");
}
// This adapter and the three after it ignore the descriptor. Their public callers pass a null one,
// so a change that makes one of them read it must also change those callers.
void w_pix(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) { rtr_run_intf_config_interface_pix(r, i); }
void w_nat(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) { rtr_run_intf_config_interface_nat(r, i); }
void w_nscr(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) { rtr_run_intf_config_interface_netscreen(r, i); }
void w_vpls(EtsT_Obj_Handle r, RtrT_Router_Desc *, RtrT_Interface *i, int32_t) {
    rtr_run_intf_config_interface_BGP_L2VPN_VPLS(r, i);
}

// Used to require at least one instance or process of a protocol on the router before an interface
// row is filled.
bool has(const PrgT_List *l) { return prg_list_size(l) > 0; }

} // namespace

// Three things must hold before the row is looked up: the router has an IGRP instance, the cache
// flag for the IGRP table is set, and the interface has IGRP settings. The 0 stands in the
// `running` position, which w_igrp ignores.
void rtr_run_intf_config_subinterface_IGRP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (has(d->igrp_instance_lptr) && k->igrp_flag && Rtr_Interface_Settings_IGRP_Access(i))
        rtr_attrs_sub_lookup(k->igrp_intf_info_h, d, i, 0, w_igrp);
}
void rtr_run_intf_config_subinterface_EIGRP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (has(d->eigrp_process_lptr) && k->eigrp_flag && Rtr_Interface_Settings_EIGRP_Access(i))
        rtr_attrs_sub_lookup(k->eigrp_intf_info_h, d, i, 0, w_eigrp);
}
// Takes the table as an argument and makes none of the router or flag tests, so a caller can aim
// it at a table other than the cached one. rtr_run_intf_config_subinterface_RIP adds those tests.
void rtr_attrs_config_subinterface_RIP_core(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *i) noexcept {
    rtr_attrs_sub_lookup(table_h, d, i, 0, w_rip);
}
void rtr_run_intf_config_subinterface_RIP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (has(d->rip_instance_lptr) && k->rip_flag) rtr_attrs_config_subinterface_RIP_core(d, k->rip_intf_info_h, i);
}
// Split from its caller in the same way as the RIP pair: the caller tests the instance list, flag
// and settings, and this part only locates the row and writes it.
void rtr_attrs_config_subinterface_OSPF_core(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *i) noexcept {
    rtr_attrs_sub_lookup(table_h, d, i, 0, w_ospf);
}
void rtr_run_intf_config_subinterface_OSPF(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (has(d->ospf_instance_lptr) && k->ospf_flag && Rtr_Interface_Settings_OSPF_Access(i))
        rtr_attrs_config_subinterface_OSPF_core(d, k->ospf_intf_info_h, i);
}
// Called whatever the IS-IS check returned, with that result as `running`. A value of 0 therefore
// still reaches the row writer, which gets to record it, provided the router has an instance and
// the flag is set.
void rtr_run_intf_config_subinterface_ISIS(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i, int32_t running) noexcept {
    if (has(d->isis_instance_lptr) && k->isis_flag) rtr_attrs_sub_lookup(k->isis_intf_info_h, d, i, running, w_isis);
}
// MPLS, RSVP and LDP have no instance list to test here. The table flag and the interface's own
// settings decide.
void rtr_run_intf_config_subinterface_MPLS(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (k->mpls_flag && Rtr_Interface_Settings_MPLS_Access(i)) rtr_attrs_sub_lookup(k->mpls_intf_info_h, d, i, 0, w_mpls);
}
void rtr_run_intf_config_subinterface_RSVP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (k->rsvp_flag && Rtr_Interface_Settings_RSVP_Access(i)) rtr_attrs_sub_lookup(k->rsvp_intf_info_h, d, i, 0, w_rsvp);
}
void rtr_run_intf_config_subinterface_LDP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    /* Looked up like the other pre-built rows: a parent missing from the table gets no row of
     * its own here, since the subinterface could not be written under it anyway. */
    if (k->ldp_flag && Rtr_Interface_Settings_LDP_Access(i)) rtr_attrs_sub_lookup(k->ldp_intf_info_h, d, i, 0, w_ldp);
}
// HSRP rows are appended rather than looked up, so a parent absent from the table gets a row here.
// The `true` makes the locator name the subinterface's row.
void rtr_run_intf_config_subinterface_HSRP(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    if (k->hsrp_flag && Rtr_Interface_Settings_HSRP_Access(i))
        rtr_attrs_sub_append(k->hsrp_comp_h, d, i, "Interface Name", true, w_hsrp);
}
// No flag is tested here or in the three functions below. The caller's check decides whether to
// call, and an invalid table handle ends the append with nothing written.
void rtr_run_intf_config_subinterface_pix(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    rtr_attrs_sub_append(k->firewall_intf_info_h, nullptr, i, "Name", false, w_pix);
}
void rtr_run_intf_config_subinterface_nat(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    rtr_attrs_sub_append(k->nat_intf_info_h, nullptr, i, "Name", false, w_nat);
}
void rtr_run_intf_config_subinterface_netscreen(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    rtr_attrs_sub_append(k->nscr_intf_info_h, nullptr, i, "Name", false, w_nscr);
}
void rtr_run_intf_config_subinterface_BGP_L2VPN_VPLS(RtrT_Attrs_IP_H *k, RtrT_Interface *i) noexcept {
    rtr_attrs_sub_append(k->bgp_based_intf_info_h, nullptr, i, "Name", false, w_vpls);
}

// Each protocol goes through a check and then a writer: the check decides whether the protocol
// applies, and the writer fills the row in that protocol's own table. Some checks also receive
// `row`, the subinterface's main row, while the writers work from the cache.
void rtr_run_intf_config_subinterface_interface_routing_protocols(RtrT_Attrs_IP_H *k, RtrT_Router_Desc *d, EtsT_Obj_Handle row,
                                                                  RtrT_Interface *i) noexcept {
    FIN("rtr_run_intf_config_subinterface_interface_routing_protocols (k, d, row, i)");
    // This default has to come before the checks, several of which take the same row. Set
    // afterwards, it would overwrite anything they put in this cell.
    rtr_row(row).text("Routing Protocol(s)", "None");
    // A status of 0 rules out IGRP, EIGRP and RIP only. OSPF and everything below it are still
    // checked on such an interface.
    if (Rtr_Interface_Status_Get(i) != 0) {
        // Read once and shared by the IGRP and EIGRP checks. The RIP check does without it.
        const RtrT_Address_Value address = rtr_run_intf_primary_value(i);
        if (rtr_run_intf_config_interface_running_IGRP_check(row, d, i, address)) rtr_run_intf_config_subinterface_IGRP(d, k, i);
        if (rtr_run_intf_config_interface_running_EIGRP_check(row, d, i, address))
            rtr_run_intf_config_subinterface_EIGRP(d, k, i);
        if (rtr_run_intf_config_interface_running_RIP_check(row, i)) rtr_run_intf_config_subinterface_RIP(d, k, i);
    }
    if (rtr_run_intf_config_interface_running_OSPF_check(row, i)) rtr_run_intf_config_subinterface_OSPF(d, k, i);
    // The check is an argument of the call, so it always runs, and the writer is called for a
    // negative result too.
    rtr_run_intf_config_subinterface_ISIS(d, k, i, rtr_run_intf_config_interface_running_ISIS_check(row, d, i));
    // Checks compared with 1 treat any other result, a negative one included, as not running. The
    // same test is needed for each check of this kind.
    if (rtr_run_intf_config_interface_running_MPLS_check(i) == 1) rtr_run_intf_config_subinterface_MPLS(d, k, i);
    if (rtr_run_intf_config_interface_running_RSVP_check(i) == 1) rtr_run_intf_config_subinterface_RSVP(d, k, i);
    if (rtr_run_intf_config_interface_running_LDP_check(i) == 1) rtr_run_intf_config_subinterface_LDP(d, k, i);
    if (rtr_run_intf_config_interface_running_HSRP_check(i) == 1) rtr_run_intf_config_subinterface_HSRP(d, k, i);
    // The table flag is passed along instead of being tested here, unlike the writers above, which
    // read it from the cache.
    if (rtr_run_intf_config_interface_running_VRRP_check(i) == 1)
        Rtr_Attrs_Config_Subinterface_VRRP(k->vrrp_flag, k->vrrp_intf_info_h, i);
    // QoS, LDP VPN and multicast are given the node object, not a table handle from the cache.
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(d);
    Rtr_Attrs_Config_Subinterface_QoS(i, node);
    if (rtr_run_intf_config_interface_pix_check(i)) rtr_run_intf_config_subinterface_pix(k, i);
    if (rtr_run_intf_config_interface_netscreen_check(i)) rtr_run_intf_config_subinterface_netscreen(k, i);
    if (rtr_run_intf_config_interface_nat_check(i)) rtr_run_intf_config_subinterface_nat(k, i);
    if (rtr_run_intf_config_interface_bgp_vpls_check(i)) rtr_run_intf_config_subinterface_BGP_L2VPN_VPLS(k, i);
    if (rtr_run_intf_config_interface_ldp_vpn_check(i)) rtr_attrs_config_subinterface_LDP_VPN(i, node);
    Rtr_Attrs_Config_Subinterface_Multicast(i, node);
}

// Fills the pre-built row first, then the subinterface's rows in other tables. The row must
// already exist and have an "Address" column, otherwise nothing at all is written.
void rtr_run_intf_config_subinterface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                      EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_subinterface (cache, rtr_desc, intf_ptr, row)");
    if (!cache || !rtr_desc || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1) return;
    // A set skip_row leaves `row` untouched, but QoS, firewall and NAT settings live outside it
    // and are still written. The return keeps those from being appended a second time by the
    // routing protocol step.
    if (intf_ptr->skip_row != 0) {
        Rtr_Attrs_Config_Subinterface_QoS(intf_ptr, rtr_attrs_desc_node_get(rtr_desc));
        if (rtr_run_intf_config_interface_pix_check(intf_ptr)) rtr_run_intf_config_subinterface_pix(cache, intf_ptr);
        if (rtr_run_intf_config_interface_nat_check(intf_ptr)) rtr_run_intf_config_subinterface_nat(cache, intf_ptr);
        return;
    }
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(row, intf_ptr);
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    // One address is covered by the primary address call above, so the secondary table is filled
    // from two addresses up.
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf_ptr);
    const int32_t mtu = Rtr_Interface_MTU_Get(intf_ptr);
    // A number is written only if there is a parent, the values differ and the MTU was explicitly
    // set. With a parent at 1500, a subinterface at 1400 with the flag gets 1400, and without the
    // flag gets "Same as Parent". An interface with no parent also gets "Same as Parent".
    if (parent && mtu != Rtr_Interface_MTU_Get(parent) && (Rtr_Interface_Flags_Get(intf_ptr) & RTRC_INTF_FLAG_MTU_SET))
        rtr_run_intf_config_interfaces_mtu(row, mtu);
    else rtr_row(row).symbol("MTU", "Same as Parent");
    rtr_run_intf_config_interface_protocol_mtu(row, intf_ptr);
    rtr_run_intf_config_interface_metric_information(row, rtr_desc, intf_ptr);
    /* A row that cannot hold a setting the file gave is reported, never passed over. */
    const int media = Rtr_Interface_Media_Type_Get(intf_ptr);
    // Pairs each optional setting with the column it needs. Media types 0 and -1 do not count as
    // configured. The address condition repeats the one that guards the secondary address call,
    // and the two must stay in step.
    const struct {
        bool configured;
        const char *column;
    } settings[] = {
        {prg_list_size(intf_ptr->address_lptr) > 1, "Secondary Address Information"},
        {prg_list_size(intf_ptr->protocol_mtu_lptr) > 0, "Protocol MTUs"},
        {media != 0 && media != -1, "Metric Information"},
    };
    // A warning needs both halves: the setting is present and the column is not. A missing column
    // for a setting that was never given stays silent.
    for (const auto &setting : settings)
        if (setting.configured && Ets_Obj_Attr_Exists(row, setting.column) != 1)
            rtr_attrs_intf_attr_warn(rtr_desc, intf_ptr, setting.column);
    // Writes the "None" default for the routing protocols itself, so it must run before any later
    // step that would add to that cell.
    rtr_run_intf_config_subinterface_interface_routing_protocols(cache, rtr_desc, row, intf_ptr);
    rtr_attrs_config_subinterface_security(cache, intf_ptr);
    rtr_run_intf_config_interface_layer2_mappings(row, intf_ptr);
    rtr_run_intf_config_interface_packet_filter(row, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    rtr_run_intf_config_interface(row, intf_ptr);
    rtr_run_intf_config_interface_encapsulation(row, intf_ptr);
}
