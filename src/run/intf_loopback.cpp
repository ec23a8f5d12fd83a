/* Loopback interfaces: the appended row of "IP Routing Parameters" -> "Loopback Interfaces" and
 * the loopback's reduced rows in the "Loopback Interfaces" tables of IGRP, EIGRP, OSPF, IS-IS
 * and LDP. */
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_intf_routing_helpers.h"
#include "run/intf_kind_writers.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

// Fills a row that the caller has already obtained, then adds the loopback's rows in the protocol
// tables. The routing step needs the primary address found here, so the address is fetched before
// it.
void rtr_run_intf_config_loopback_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                            EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_loopback_interface (cache, rtr_desc, intf_ptr, row)");
    // A row without an "Address" attribute is not an interface row this code can fill, and a
    // nonzero `skip_row` rules the interface out. In both cases nothing is written, in the
    // protocol tables either.
    if (!cache || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1 || intf_ptr->skip_row != 0) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(row, intf_ptr);
    rtr_run_intf_config_interface_mtus(row, intf_ptr);
    RtrT_Address *primary = Rtr_Interface_Primary_IP_Address_Get(intf_ptr);
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, primary);
    // A list of one entry holds no secondary address, so the secondary writer is called only from
    // two entries up.
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    rtr_run_intf_config_interface_metric_information(row, rtr_desc, intf_ptr);
    rtr_row(row).text("Routing Protocol(s)", "None");
    rtr_run_intf_config_loopback_interface_routing_protocols(cache, row, rtr_desc, intf_ptr, primary);
    rtr_run_intf_config_interface_packet_filter(row, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(row, intf_ptr);
    rtr_run_intf_config_interface_vrf_sitemap(row, Rtr_Interface_Vrf_Sitemap_Get(intf_ptr));
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    // Loopbacks have no NetScreen writer of their own, so the physical interface's one is used.
    if (rtr_run_intf_config_interface_netscreen_check(intf_ptr))
        rtr_run_intf_config_physical_interface_netscreen(cache, intf_ptr);
    /* Address translation names its inside and outside interfaces, whatever their kind. */
    if (rtr_run_intf_config_interface_nat_check(intf_ptr)) rtr_run_intf_config_physical_interface_nat(cache, intf_ptr);
    rtr_run_intf_config_interface(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
}

// Runs each membership check just before the writer that depends on it. The checks for IGRP,
// EIGRP, RIP, OSPF and IS-IS also add their word to the "Routing Protocol(s)" cell, so the order
// of the calls is the order of that list.
void rtr_run_intf_config_loopback_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle row,
                                                              RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                              const RtrT_Address *primary) noexcept {
    FIN("rtr_run_intf_config_loopback_interface_routing_protocols (cache, row, rtr_desc, intf_ptr, primary)");
    const RtrT_Address_Value address = primary ? primary->value : 0;
    // The list is reset before the checks add to it. They treat "None" as empty, so the first
    // protocol found replaces it, and an interface with no protocol keeps it.
    rtr_row(row).text("Routing Protocol(s)", "None");
    // An interface whose status is 0 keeps "None" and gets no protocol, firewall or multicast
    // rows.
    if (Rtr_Interface_Status_Get(intf_ptr) == 0) return;
    // An address of 0 ends the work for other interface types, but a true loopback goes on, since
    // it can still belong to a protocol by name or by its own settings.
    if (address == 0 && Rtr_Interface_Type_Get(intf_ptr) != RTRC_INTF_LOOPBACK) return;
    // The check is more than a test: it also builds the AS list in the interface's IGRP settings,
    // which the writer on the next line copies out.
    if (rtr_run_intf_config_interface_running_IGRP_check(row, rtr_desc, intf_ptr, address))
        rtr_run_intf_config_loopback_interface_IGRP(rtr_desc, cache, intf_ptr);
    if (rtr_run_intf_config_interface_running_EIGRP_check(row, rtr_desc, intf_ptr, address))
        rtr_run_intf_config_loopback_interface_EIGRP(rtr_desc, cache, intf_ptr);
    rtr_run_intf_config_interface_running_RIP_check(row, intf_ptr); /* listed only: loopbacks have no RIP rows */
    if (rtr_run_intf_config_interface_running_OSPF_check(row, intf_ptr))
        rtr_run_intf_config_loopback_interface_OSPF(rtr_desc, cache, intf_ptr);
    if (rtr_run_intf_config_interface_running_ISIS_check(row, rtr_desc, intf_ptr))
        rtr_run_intf_config_loopback_interface_ISIS(rtr_desc, cache, intf_ptr);
    // The LDP check returns the stored status and not a yes or no, so it is compared with 1. It
    // adds nothing to the "Routing Protocol(s)" list.
    if (rtr_run_intf_config_interface_running_LDP_check(intf_ptr) == 1)
        rtr_run_intf_config_loopback_interface_LDP(cache->ldp_loopback_h, intf_ptr);
    if (rtr_run_intf_config_interface_pix_check(intf_ptr))
        rtr_run_intf_config_logical_interface_pix(cache->firewall_intf_info_h, intf_ptr);
    Rtr_Attrs_Config_Non_Subinterface_Multicast(intf_ptr, rtr_attrs_desc_node_get(rtr_desc));
}

namespace {

/* The IGRP/EIGRP loopback row: name, "Enabled" and the AS list. */
void rtr_attrs_loopback_as_row(EtsT_Obj_Handle table_h, const RtrT_Interface *intf, const char *as_list) noexcept {
    // The row is appended before any cell is written, so callers must finish their own tests first
    // or an empty row would remain in the table.
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (Ets_Obj_Invalid(row)) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf));
    rtr_row(row).symbol("Status", "Enabled").text("AS(es)", as_list);
}

} // namespace

void rtr_run_intf_config_loopback_interface_IGRP(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                 RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_IGRP *igrp = Rtr_Interface_Settings_IGRP_Access(intf_ptr);
    // All conditions are tested before the append for that reason. The cache is read without a
    // null test; the caller has checked it.
    if (!rtr_desc || prg_list_size(rtr_desc->igrp_instance_lptr) == 0 || !cache->igrp_flag || !igrp) return;
    rtr_attrs_loopback_as_row(cache->igrp_loopback_h, intf_ptr, igrp->as_list_str);
}

void rtr_run_intf_config_loopback_interface_EIGRP(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                  RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(intf_ptr);
    if (!rtr_desc || prg_list_size(rtr_desc->eigrp_process_lptr) == 0 || !cache->eigrp_flag || !eigrp) return;
    // The list holds one number for each claim found by the membership check, for example
    // "100,200" when two EIGRP instances claim the loopback.
    rtr_attrs_loopback_as_row(cache->eigrp_loopback_h, intf_ptr, eigrp->as_list_str);
}

void rtr_run_intf_config_loopback_interface_OSPF(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                 RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_loopback_interface_OSPF (rtr_desc, cache, intf_ptr)");
    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf_ptr);
    // Tests everything before the append, so that an interface without OSPF settings leaves no row
    // behind.
    if (!rtr_desc || prg_list_size(rtr_desc->ospf_instance_lptr) == 0 || !cache->ospf_flag || !ospf) return;
    rtr_row row(rtr_attrs_row_append(cache->ospf_loopback_h));
    if (!row.valid()) return;
    const char *name = Rtr_Interface_Name_Get(intf_ptr);
    rtr_attrs_config_interface_name(row.handle(), name);
    // The loopback path arrives here only with `active` at 1. Under any other value the row would
    // show its name, area and processes without a "Status".
    if (ospf->active == 1) {
        row.symbol("Status", "Enabled");
        // One instance that lists the interface as passive is enough, so the search stops at the
        // first.
        for (const RtrT_OSPF_Instance *instance : rtr_list_of<const RtrT_OSPF_Instance>(rtr_desc->ospf_instance_lptr)) {
            if (instance && rtr_attrs_str_list_intf_name_present(rtr_ospf_instance_passive_intf_list_get(instance), name)) {
                row.symbol("Silent Mode", "Enabled");
                break;
            }
        }
    }
    // The interface's own passive flag is a second source for the same cell, apart from the
    // instances' lists.
    row.enabled_if("Silent Mode", ospf->passive);
    // 0xFFFFFFFF marks an area that was not set and is left out. Area 0 is the OSPF backbone and a
    // real value, so it must not be treated as unset.
    if (ospf->area_ptr && *ospf->area_ptr != 0xFFFFFFFFu) row.dotted("Area ID", *ospf->area_ptr);
    // The list is changed in place in the interface's settings, so this must come before the text
    // is written, and later readers see the shortened list too.
    rtr_attrs_remove_duplicates_from_ospf_process_id_list(ospf->process_list_str);
    row.text("Process Tag(s)", ospf->process_list_str);
}

void rtr_run_intf_config_loopback_interface_ISIS(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                 RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_loopback_interface_ISIS (rtr_desc, cache, intf_ptr)");
    // Missing interface settings are no reason to stop here, because the instances can supply the
    // process and the circuit type.
    if (!rtr_desc || prg_list_size(rtr_desc->isis_instance_lptr) == 0 || !cache->isis_flag) return;
    rtr_row row(rtr_attrs_row_append(cache->isis_loopback_h));
    if (!row.valid()) return;
    const char *name = Rtr_Interface_Name_Get(intf_ptr);
    const RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(intf_ptr);
    const char *process = nullptr;
    // -1 lies outside the circuit codes 0 to 2, so it stands for "not known" until a source is
    // found.
    int32_t circuit = -1;
    bool silent = false;
    // The loop has no early end: if several instances list the interface as passive and it has no
    // settings, the last one supplies the process and circuit type. The shared IS-IS row writer
    // takes the first one instead.
    for (const RtrT_ISIS_Instance *instance : rtr_list_of<const RtrT_ISIS_Instance>(rtr_desc->isis_instance_lptr)) {
        if (!instance || !rtr_attrs_str_list_intf_name_present(instance->passive_interfaces, name)) continue;
        silent = true;
        if (!isis) {
            process = instance->process_tag;
            circuit = instance->is_type;
        }
    }
    // The interface's own settings replace whatever the loop found, but `silent` stays set if an
    // instance made it so.
    if (isis) {
        process = isis->process_id_str;
        circuit = isis->circuit_type;
    }
    rtr_attrs_config_interface_name(row.handle(), name);
    row.symbol("Status", "Enabled").text("Process", process);
    if (silent || (isis && isis->passive == 1)) row.symbol("Silent Mode", "Enabled");
    static constexpr const char *kCircuit[] = {"Level-1-only", "Level-2-only", "Level-1-2"};
    // The codes start at 0 and index the table directly, so circuit 2 gives "Level-1-2", while -1
    // matches no entry.
    row.symbol_of("Circuit Type", circuit, 0, kCircuit);
}

void rtr_run_intf_config_loopback_interface_LDP(EtsT_Obj_Handle table_h, RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_LDP *ldp = Rtr_Interface_Settings_LDP_Access(intf_ptr);
    // The loopback path has already read the status from this record, so the test matters to
    // callers that come without that check.
    if (!ldp) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (Ets_Obj_Invalid(row)) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_LDP(row, ldp);
}
