/* The routing protocols of a NetScreen virtual router: the "RIP Parameters", "OSPF Parameters"
 * and "BGP Parameters" of row 0 of its "IP Routing Protocols". Interfaces belong to the
 * firewall, so every virtual router's protocol tables get one row per interface of the device
 * description; the processes are the virtual-router description's, written by the ordinary RIP,
 * OSPF and BGP writers. Every table fetched is set back and released. */
#include "attrs/attrs_intf.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_protocols.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "routing/bgp_writer.h"
#include "routing/ospf_writer.h"
#include "routing/rip_writer.h"
#include "security/netscreen_writer.h"
#include "vos.h"

namespace {

/* "Address Family" of a RIP process row from the instance's family codes. */
const char *rtr_nscr_rip_family(const RtrT_RIP_Instance *instance) noexcept {
    // The pair is matched as a whole: afi 1 with safi 2 gives "IPv4 - Unicast", while a pair
    // outside the four, such as afi 3 with safi 1, runs through to the null return.
    // rtr_nscr_rip_process_row hands the result to the row's symbol setter without a test of its
    // own.
    if (instance->afi == 1 && instance->safi == 1) return "IPv4 - Any";
    if (instance->afi == 1 && instance->safi == 2) return "IPv4 - Unicast";
    if (instance->afi == 2 && instance->safi == 1) return "VPNv4 - Any";
    if (instance->afi == 2 && instance->safi == 2) return "VPNv4 - Unicast";
    return nullptr;
}

/* The shape the three interface writers share: the device's physical interfaces, each handed
 * to `per_interface` with the protocol's "Interface Information" table. */
template <typename Fn>
void rtr_nscr_interfaces_each(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle protocol_row_h,
                              const char *message, Fn per_interface) noexcept {
    // Both descriptions are needed: `rtr_desc` supplies the interfaces and `vr_desc` is the one a
    // missing table is reported against.
    if (!rtr_desc || !vr_desc) return;
    const int32_t n = Rtr_Description_Num_Physical_Interfaces_Get(rtr_desc);
    // Leaving before the table is fetched means that a device without physical interfaces raises
    // no warning about the table.
    if (n <= 0) return;
    // The table is fetched once for the whole loop. `per_interface` gets the table and not a row,
    // because the callbacks look the row up by interface name; the index i therefore need not
    // equal the row number. A null interface is passed over.
    rtr_attrs_compound_or_warn(protocol_row_h, "Interface Information", vr_desc, message, [&](rtr_attrs_compound &table) {
        for (int32_t i = 0; i < n; ++i)
            if (RtrT_Interface *intf = Rtr_Description_Physical_Interface_Access(rtr_desc, i)) per_interface(table.table(), intf);
    });
}

/* An interface's row of a protocol's "Interface Information" `table`, and the rows of its
 * subinterfaces in that row's "Subinterface Information" (made with the table): each written by
 * `write` (the protocol's interface writer, which finds the row by the interface's name). */
template <typename Fn>
void rtr_nscr_interface_and_subinterfaces(EtsT_Obj_Handle table, RtrT_Interface *intf, Fn write) noexcept {
    // The interface's own row comes first, in the protocol's table. The same `write` later serves
    // the subinterfaces, only with the nested table as its argument.
    write(table, intf);
    const PrgT_List *subs = Rtr_Interface_Subinterfaces_Get(intf);
    if (prg_list_size(subs) <= 0) return;
    // `write` does not report which row it used, so the row is looked up again by name to reach
    // its nested table. A result of -1 means no row bears that name, and the subinterfaces are
    // then passed over.
    const int32_t p = rtr_attrs_intf_name_match_row_num_get(table, Rtr_Interface_Name_Get(intf));
    if (p == -1) return;
    // The nested table is prepared earlier, when rtr_atts_config_netscreen_interfaces_create makes
    // the interface rows. If it cannot be fetched here the subinterfaces are passed over without a
    // warning, unlike the outer table.
    rtr_attrs_compound rows(rtr_attrs_row_at(table, p), "Subinterface Information");
    if (!rows.ok()) return;
    for (RtrT_Interface *sub : rtr_list_of<RtrT_Interface>(subs)) write(rows.table(), sub);
}

// Writes the RIP settings of the device's interfaces into one virtual router's RIP row. The
// interfaces come from `rtr_desc`, but the core writer is given `vr_desc`, so that it works with
// the virtual router's routing description and not the firewall's.
void rtr_attrs_config_netscreen_interface_rip(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                              EtsT_Obj_Handle rip_row_h) noexcept {
    rtr_nscr_interfaces_each(
        rtr_desc, vr_desc, rip_row_h, RTR_MSG_NSCR_NO_RIP_INTERFACES, [vr_desc](EtsT_Obj_Handle table, RtrT_Interface *intf) {
            // The inner lambda takes its own table argument `t` because it runs for two kinds of
            // table: "Interface Information" for the interface itself and "Subinterface
            // Information" for its subinterfaces. Using the outer `table` there would look for
            // subinterfaces among the physical interfaces.
            rtr_nscr_interface_and_subinterfaces(table, intf, [vr_desc](EtsT_Obj_Handle t, RtrT_Interface *i) {
                rtr_attrs_config_physical_interface_RIP_core(vr_desc, t, i);
            });
        });
}

// The OSPF counterpart of the RIP interface writer, with the same split: interfaces from the
// device, routing description from the virtual router. It relies on the named rows being in place
// before it runs.
void rtr_attrs_config_netscreen_interface_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                               EtsT_Obj_Handle ospf_row_h) noexcept {
    rtr_nscr_interfaces_each(
        rtr_desc, vr_desc, ospf_row_h, RTR_MSG_NSCR_NO_OSPF_INTERFACES, [vr_desc](EtsT_Obj_Handle table, RtrT_Interface *intf) {
            rtr_nscr_interface_and_subinterfaces(table, intf, [vr_desc](EtsT_Obj_Handle t, RtrT_Interface *i) {
                rtr_attrs_config_physical_interface_OSPF_core(vr_desc, t, i);
            });
        });
}

void rtr_attrs_config_netscreen_interface_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                              EtsT_Obj_Handle bgp_row_h) noexcept {
    // Without a BGP record in the virtual router the interface table is not even fetched, so no
    // missing table is reported for a router that runs no BGP.
    if (!vr_desc || !vr_desc->bgp_ptr) return;
    rtr_nscr_interfaces_each(rtr_desc, vr_desc, bgp_row_h, RTR_MSG_NSCR_NO_BGP_INTERFACES,
                             [](EtsT_Obj_Handle table, RtrT_Interface *intf) {
                                 // Only interfaces with BGP enabled are touched. The others keep
                                 // whatever "Status" their row already has, so nothing here turns
                                 // a status off. Subinterfaces are not visited, unlike for RIP and
                                 // OSPF.
                                 if (intf->bgp_enabled == 0) return;
                                 // The row number comes from the name and not from the loop index;
                                 // an interface without a row of its name is skipped.
                                 const int32_t r = rtr_attrs_intf_name_match_row_num_get(table, Rtr_Interface_Name_Get(intf));
                                 if (r != -1) rtr_row(table, r).symbol("Status", "Enabled");
                             });
}

/* A RIP "Process Parameters" row: the address family and the instance's parameters. */
void rtr_nscr_rip_process_row(RtrT_Router_Desc *vr_desc, const RtrT_RIP_Instance *instance, rtr_row &row) noexcept {
    // The family is set before the nested table is fetched, so it is written even when "Process
    // Parameters" is missing and only a warning results.
    row.symbol("Address Family", rtr_nscr_rip_family(instance));
    rtr_attrs_compound_or_warn(
        row.handle(), "Process Parameters", vr_desc, RTR_MSG_RIP_NO_INSTANCE_PROCESS_PARAMS,
        [&](rtr_attrs_compound &params) { rtr_attrs_config_rip_vrf_instance(vr_desc, instance, params.table()); });
}

/* An OSPF "Processes" row: the process tag, the address family and the process parameters. */
void rtr_nscr_ospf_process_row(RtrT_Router_Desc *vr_desc, const RtrT_OSPF_Instance *instance, rtr_row &row) noexcept {
    rtr_attrs_ospf_process_tag_set(row.handle(), Rtr_OSPF_Process_ID_String_Get(instance));
    // Only the pair afi 1, safi 2 is written. For another pair the column is left as it stands,
    // where the RIP row would pass on a null for an unknown pair.
    if (instance->afi == 1 && instance->safi == 2) row.optional_symbol("Address Family", "IPv4 - Unicast");
    rtr_attrs_compound_row(row.handle(), "Process Parameters",
                           [&](rtr_row &params) { rtr_attrs_config_ospf_process(vr_desc, instance, params.handle()); });
}

} // namespace

// Makes the named rows that the protocol writers later search by interface name, so it has to run
// before them. A device with 3 physical and 2 tunnel interfaces gets 3 rows in "Interface
// Information" and 2 in "Tunnel Interfaces".
void rtr_atts_config_netscreen_interfaces_create(EtsT_Obj_Handle protocol_row_h, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    const int32_t n = Rtr_Description_Num_Physical_Interfaces_Get(rtr_desc);
    // This return also ends the tunnel part: a device without physical interfaces gets no tunnel
    // rows from here.
    if (n <= 0) return;
    {
        // The enclosing block ends this table's lifetime before the tunnel table of the same row
        // is fetched.
        rtr_attrs_compound table(protocol_row_h, "Interface Information");
        if (!table.ok()) return;
        // The row count has to be set before the loop, which addresses rows 0 to n - 1.
        table.count(n);
        for (int32_t i = 0; i < n; ++i) {
            RtrT_Interface *intf = Rtr_Description_Physical_Interface_Access(rtr_desc, i);
            rtr_row row(table.row(i));
            // A null interface still uses up its row, which stays unnamed. Row i thus goes on
            // matching interface i for the ones after it.
            if (!intf || !row.valid()) continue;
            row.text("Name", Rtr_Interface_Name_Get(intf));
            // The nested subinterface rows are made inside row i, which is why the table and the
            // index are passed and not the row.
            rtr_attrs_interface_subinterfaces_per_protocol_create(table.table(), intf, i);
        }
    }
    const int32_t t = prg_list_size(rtr_desc->tunnel_intf_lptr);
    if (t <= 0) return;
    rtr_attrs_compound table(protocol_row_h, "Tunnel Interfaces");
    if (!table.ok()) return;
    table.count(t);
    for (int32_t i = 0; i < t; ++i) {
        RtrT_Interface *intf = Rtr_Description_Tunnel_Interface_Access(rtr_desc, i);
        rtr_row row(table.row(i));
        if (intf && row.valid()) row.text("Name", Rtr_Interface_Name_Get(intf));
    }
}

void rtr_atts_config_netscreen_vr_interfaces_create(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_atts_config_netscreen_vr_interfaces_create (rtr_desc, protocols_row_h)");
    static const struct {
        const char *table;
        const char *message;
    } protocols[] = {{"RIP Parameters", RTR_MSG_NSCR_NO_RIP},
                     {"OSPF Parameters", RTR_MSG_NSCR_NO_OSPF},
                     {"BGP Parameters", RTR_MSG_NSCR_NO_BGP}};
    // The same interface rows are made three times, once under row 0 of each protocol's table. A
    // table the model lacks costs a warning for that protocol only, and the loop goes on to the
    // next.
    for (const auto &p : protocols)
        rtr_attrs_compound_or_warn(protocols_row_h, p.table, rtr_desc, p.message, [rtr_desc](rtr_attrs_compound &table) {
            rtr_atts_config_netscreen_interfaces_create(table.row(), rtr_desc);
        });
}

// `rtr_desc` is the firewall, used for its interfaces; `rtr_desc_ptr` is the virtual router, which
// owns the RIP instances. Swapping the two would write the firewall's processes.
void rtr_attrs_config_netscreen_rip(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *rtr_desc_ptr,
                                    EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_rip (rtr_desc, rtr_desc_ptr, protocols_row_h)");
    const int32_t n = rtr_desc_ptr ? prg_list_size(rtr_desc_ptr->rip_instance_lptr) : 0;
    // With no RIP instance the table is not touched again, so the interface rows made earlier stay
    // as they are.
    if (n <= 0) return;
    rtr_attrs_compound_or_warn(
        protocols_row_h, "RIP Parameters", rtr_desc_ptr, RTR_MSG_NSCR_NO_RIP, [&](rtr_attrs_compound &rip) {
            /* Without its process table the RIP parameters are left as the model has them. */
            if (!rtr_attrs_compound_or_warn(rip.row(), "Process Parameters", rtr_desc_ptr, RTR_MSG_NSCR_NO_RIP_PROCESS_PARAMETERS,
                                            [&](rtr_attrs_compound &processes) {
                                                // One process row per RIP instance; a row that
                                                // cannot be had is skipped and the remaining
                                                // instances are still written.
                                                rtr_attrs_rows_fill<const RtrT_RIP_Instance>(
                                                    processes.table(), rtr_desc_ptr->rip_instance_lptr, rtr_bad_row::skip,
                                                    [rtr_desc_ptr](const RtrT_RIP_Instance *instance, rtr_row &row) {
                                                        rtr_nscr_rip_process_row(rtr_desc_ptr, instance, row);
                                                    });
                                                // The interfaces hang off the RIP row and not off
                                                // the process table, yet they are written inside its
                                                // callback: without a process table no interface is
                                                // written either.
                                                rtr_attrs_config_netscreen_interface_rip(rtr_desc, rtr_desc_ptr, rip.row());
                                            }))
                rip.keep_unset();
        });
}

// Follows the RIP writer step by step, with the virtual router's OSPF instances going to
// "Processes". The descriptions have the same roles: firewall first, virtual router second.
void rtr_attrs_config_netscreen_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *rtr_desc_ptr,
                                     EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_ospf (rtr_desc, rtr_desc_ptr, protocols_row_h)");
    const int32_t n = rtr_desc_ptr ? prg_list_size(rtr_desc_ptr->ospf_instance_lptr) : 0;
    if (n <= 0) return;
    rtr_attrs_compound_or_warn(
        protocols_row_h, "OSPF Parameters", rtr_desc_ptr, RTR_MSG_NSCR_NO_OSPF_PARAMETERS, [&](rtr_attrs_compound &ospf) {
            /* Without its process table the OSPF parameters are left as the model has them. */
            if (!rtr_attrs_compound_or_warn(ospf.row(), "Processes", rtr_desc_ptr, RTR_MSG_NSCR_NO_OSPF_PROCESSES,
                                            [&](rtr_attrs_compound &processes) {
                                                rtr_attrs_rows_fill<const RtrT_OSPF_Instance>(
                                                    processes.table(), rtr_desc_ptr->ospf_instance_lptr, rtr_bad_row::skip,
                                                    [rtr_desc_ptr](const RtrT_OSPF_Instance *instance, rtr_row &row) {
                                                        rtr_nscr_ospf_process_row(rtr_desc_ptr, instance, row);
                                                    });
                                                // The row passed is that of "OSPF Parameters", where
                                                // the interface table lives, and not a row of
                                                // `processes`.
                                                rtr_attrs_config_netscreen_interface_ospf(rtr_desc, rtr_desc_ptr, ospf.row());
                                            }))
                ospf.keep_unset();
        });
}

void rtr_attrs_config_netscreen_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *rtr_desc_ptr,
                                    EtsT_Obj_Handle protocols_row_h) noexcept {
    FIN("rtr_attrs_config_netscreen_bgp (rtr_desc, rtr_desc_ptr, protocols_row_h)");
    if (!rtr_desc_ptr || !rtr_desc_ptr->bgp_ptr) return;
    rtr_attrs_compound_or_warn(protocols_row_h, "BGP Parameters", rtr_desc_ptr, RTR_MSG_NSCR_NO_BGP_PARAMETERS,
                               [&](rtr_attrs_compound &bgp) {
                                   // BGP has a single record per virtual router and no process
                                   // table at this level, so the core writer works directly on row
                                   // 0 of "BGP Parameters". That is also why this function has no
                                   // keep_unset branch.
                                   rtr_attrs_config_bgp_core(rtr_desc_ptr, bgp.row());
                                   rtr_attrs_config_netscreen_interface_bgp(rtr_desc, rtr_desc_ptr, bgp.row());
                               });
}

// The three writers fetch their own tables and test their own lists, so a virtual router with only
// OSPF passes through the other two without a change. The interface rows must already exist under
// `protocols_row_h`.
void rtr_attrs_config_netscreen_vr_ip_routing_protocols(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                                        EtsT_Obj_Handle protocols_row_h) noexcept {
    rtr_attrs_config_netscreen_rip(rtr_desc, vr_desc, protocols_row_h);
    rtr_attrs_config_netscreen_ospf(rtr_desc, vr_desc, protocols_row_h);
    rtr_attrs_config_netscreen_bgp(rtr_desc, vr_desc, protocols_row_h);
}
