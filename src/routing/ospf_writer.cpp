/* The OSPF writer: each OSPF instance of the description becomes one row of the node's
 * "OSPF Parameters"."Processes" table (process tag, VRF, and in "Process Parameters" the router
 * ID, the redistribution into the process, the per-prefix weights, the area ranges ("Area
 * Summarization") and one "Area Information" row per area). The write-back of the cache does
 * not set "Processes" back: this writer does. */
#include "routing/ospf_writer.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#include "attrs/attrs_compound_cells.h"
#include "attrs/attrs_intf_names.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "routing/redistribution_writer.h"
#include "routing/rip_writer.h"
#include "routing/routing_policy_refs.h"
#include "routing/routing_writers.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_policy.h"

// Writes each OSPF instance as a process row and the configured neighbours onto the interface
// rows. Control enters at the last function, which fills the cached process table, sets it into
// the OSPF row and then visits the interfaces. For each process, the parameter row is opened once
// and passed to small section writers, all working on that same row. Nested columns are edited as
// a copy held by a compound object and set back unless keep_unset is called, so a section decides
// at its end whether its column changes. Missing settings mostly leave the cell alone.
void rtr_attrs_config_ospf_redist_summary_import(EtsT_Obj_Handle redistribution_h, const RtrT_OSPF_Instance *instance) noexcept {
    if (!instance || !instance->summary_addresses) return;
    /* An empty list still sets the table back without rows. */
    if (!rtr_attrs_sub_table_fill<const RtrT_OSPF_Summary_Address>(
            rtr_attrs_row_at(redistribution_h, 0), "Summary Import", instance->summary_addresses, rtr_bad_row::skip,
            [](const RtrT_OSPF_Summary_Address *entry, rtr_row &row) {
                row.text("IP Address/Subnet Mask", entry->address_mask).text("Tag", entry->tag);
            },
            rtr_empty_list::clear))
        rtr_attrs_warn_1line(nullptr, RTR_MSG_OSPF_NO_SUMMARY_IMPORT);
}

void rtr_attrs_config_ospf_redistribution(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance,
                                          const RtrT_Router_Desc *rtr_desc) noexcept {
    // A process without a redistribution list returns before the column is opened, so the model's
    // own value stays.
    if (!instance || !instance->redistribution) return;
    rtr_attrs_compound table(params_row_h, "Redistribution");
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_NO_REDISTRIBUTION);
        return;
    }
    // The values are matched to the fields by position, so this order has to follow the
    // declaration of the limit structure. The last three fields are passed as 0.
    const RtrT_Redistribution_Limit limit = {instance->redist_max_prefixes,
                                             instance->redist_threshold,
                                             instance->redist_warning_only,
                                             instance->redist_withdraw,
                                             0,
                                             0,
                                             0};
    rtr_attrs_config_redist(table.table(), instance->redistribution, instance->default_metric, rtr_desc, "OSPF", &limit);
    // The column is looked up in row 0 of the redistribution table, after the general writer has
    // run on it. A model without the column is passed over quietly, with no warning. The size test
    // also means that the clearing of an empty list does not happen on this path, only when the
    // import function is called directly.
    if (Ets_Obj_Attr_Exists(rtr_attrs_row_at(table.table(), 0), "Summary Import") &&
        prg_list_size(instance->summary_addresses) > 0)
        rtr_attrs_config_ospf_redist_summary_import(table.table(), instance);
}

namespace {

// Area 0 is the OSPF backbone and a valid ID, so 0 cannot stand for a missing one; -1 converted to
// the address type does.
constexpr RtrT_Address_Value kAreaIdNotSet = static_cast<RtrT_Address_Value>(-1);

/* One "Area Information" row from one area: ID, type, demand circuit, MPLS LDP sync and the
 * NSSA default route. */
void area_information_row_write(const RtrT_OSPF_Area *area, rtr_row &row) noexcept {
    if (area->area_id != kAreaIdNotSet) row.dotted("Area ID", area->area_id);
    // NSSA is tested before stub, so an area with both flags is written as NSSA. The summaries
    // flag then picks the variant: nssa 1 with summaries 0 gives "NSSA Totally Stub Area", and
    // stub 1 with summaries 1 gives "Stub Area". An area with neither flag keeps the model's type.
    if (area->nssa == 1) {
        row.symbol("Area Type", area->summaries ? "Not-So-Stubby-Area (NSSA)" : "NSSA Totally Stub Area");
        if (Ets_Obj_Attr_Exists(row.handle(), "Redistribute into NSSA"))
            row.enabled_disabled("Redistribute into NSSA", area->redistribute_into_nssa);
    } else if (area->stub == 1) {
        row.symbol("Area Type", area->summaries ? "Stub Area" : "Totally Stub Area");
    }
    row.switch_set("Demand Circuit", area->demand_circuit).switch_set("MPLS LDP Sync", area->mpls_ldp_sync);
    /* The metric and its type belong to the default route an NSSA border originates: an area
     * that originates none carries no default-route values, so its vendor defaults are not
     * written as if a file had configured them. */
    if (area->nssa_default_originate != 1) return;
    // Reached only for an area that originates the default route, which is why the status is a
    // constant. A metric type of 0 becomes type 1, and other values become type 2.
    rtr_attrs_compound_row(row.handle(), "Default Route Information", [area](rtr_row &d) {
        d.symbol("Status", "Originate")
            .integer("Metric", area->nssa_default_metric)
            .symbol("Metric Type", area->nssa_default_metric_type ? "External Type 2" : "External Type 1");
    });
}

} // namespace

// Fills two columns from one area list: a row per area with its properties, and a row per address
// range. The summarization table is opened first, and if that fails neither column is written.
void rtr_attrs_config_ospf_areas(EtsT_Obj_Handle params_row_h, const RtrT_OSPF_Instance *instance,
                                 const RtrT_Router_Desc *rtr_desc) noexcept {
    if (!instance) return;
    rtr_attrs_compound summarization(params_row_h, "Area Summarization");
    if (!summarization.ok()) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_NO_AREA_TABLE);
        return;
    }
    /* One "Area Information" row per area, by list position. */
    rtr_attrs_compound information(params_row_h, "Area Information");
    // A missing area table costs only the area rows: the warning is given and the ranges below are
    // still written.
    if (!information.ok()) rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_NO_AREA_INFO);
    else
        rtr_attrs_rows_fill<const RtrT_OSPF_Area>(information.table(), instance->areas, rtr_bad_row::skip,
                                                  area_information_row_write);
    /* The ranges of every area, one row each. */
    int32_t ranges = 0;
    // The ranges of all areas share one table, so the counter runs on across areas instead of
    // restarting. With two ranges in the first area and one in the second, the rows are 0, 1 and
    // 2.
    for (const RtrT_OSPF_Area *area : rtr_list_of<RtrT_OSPF_Area>(instance->areas)) {
        if (!area) continue;
        for (const RtrT_OSPF_Range *range : rtr_list_of<RtrT_OSPF_Range>(area->ranges)) {
            if (!range) continue;
            // The table is grown to the new count before the row is fetched: the third range sets
            // the count to 3 and then takes row 2. Counting here, after the null checks, leaves no
            // gaps for empty entries.
            summarization.count(++ranges);
            rtr_row row(summarization.row(ranges - 1));
            // The area ID is repeated on each range row, since it is what ties the range to its
            // area in the shared table.
            if (area->area_id != kAreaIdNotSet) row.dotted("Area ID", area->area_id);
            row.dotted("Address", range->address)
                .dotted("Subnet Mask/Prefix Length", range->mask)
                .symbol("Status", range->advertise ? "Advertise" : "Hide")
                .integer("Metric", range->cost);
        }
    }
    /* Without ranges the column ends as the symbol; the copy is set back only when the symbol
     * is refused (the cell then keeps the copy, as it would after both writes). */
    if (ranges == 0 && rtr_row(params_row_h).symbol("Area Summarization", "No Address Aggregation").ok())
        summarization.keep_unset();
}

void rtr_attrs_ospf_process_tag_set(EtsT_Obj_Handle row_h, const char *process_id) noexcept {
    // The exact text "0" stands for a process without an ID, and its tag cell is left alone.
    if (Ets_Obj_Invalid(row_h) || !process_id || std::strcmp(process_id, "0") == 0) return;
    rtr_row(row_h).text("Process Tag", process_id);
}

namespace {

// The style is the same constant for each process; only the two timers come from the instance.
void config_spf(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance) noexcept {
    rtr_attrs_compound spf(p, "SPF Calculation Parameters");
    if (!spf.ok()) return;
    rtr_row(spf.row())
        .integer_in("Delay", instance->spf_delay, 0)
        .integer_in("Hold Time", instance->spf_hold_time, 1)
        .symbol("Style", "LSA Driven");
}

/* One "Network Information" row per network statement: "A W area X", all three dotted. */
void config_networks(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance) noexcept {
    /* Set back even without statements: the column is then stored as the empty table. */
    rtr_attrs_compound networks(p, "Network Information");
    if (!networks.ok()) return;
    // The condition accepts each statement it is asked about, so no network is filtered out by its
    // content.
    rtr_attrs_rows_fill_if<const RtrT_OSPF_Actual_Network>(
        networks.table(), instance->actual_networks, [](const RtrT_OSPF_Actual_Network *) { return true; },
        [](const RtrT_OSPF_Actual_Network *n, rtr_row &row) {
            // The longest text is 15 + 1 + 15 + 6 + 15 = 52 characters, 53 with the terminator, so
            // 64 is enough. A longer separator or another field has to be counted in here.
            char text[64]; /* three dotted texts of at most 15 characters and their words */
            char *end = rtr_address_value_append(text, n->network);
            *end++ = ' ';
            end = rtr_address_value_append(end, n->wildcard);
            // Copies just the six characters, without a terminator; the area ID appended right
            // behind them ends the text.
            std::memcpy(end, " area ", 6);
            rtr_address_value_append(end + 6, n->area_id);
            row.text("Network", text);
        });
}

// Flattens the links of all areas into one table in the same way as the area ranges, with a
// running count that is raised before each row is taken.
void config_virtual_links(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance, const RtrT_Router_Desc *rtr_desc) noexcept {
    rtr_attrs_compound links(p, "Virtual Links");
    if (!links.ok()) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_NO_VIRTUAL_LINKS);
        return;
    }
    /* The links of every area, one row each. */
    int32_t v = 0;
    for (const RtrT_OSPF_Area *area : rtr_list_of<RtrT_OSPF_Area>(instance->areas)) {
        if (!area) continue;
        for (const RtrT_OSPF_Virtual_Link *link : rtr_list_of<RtrT_OSPF_Virtual_Link>(area->virtual_links)) {
            if (!link) continue;
            links.count(++v);
            rtr_row r(links.row(v - 1));
            r.dotted("Neighbor Router ID", link->neighbor_router_id);
            // A link without a transit area still gets its row, just without this cell.
            if (link->transit_area != kAreaIdNotSet) r.dotted("Transit Area", link->transit_area);
            // The first three timers count as set only above 0. The dead interval is marked unset
            // by -1 instead, so a 0 there is written.
            if (link->retransmit_interval > 0) r.real_always("Retransmission Interval", link->retransmit_interval);
            if (link->hello_interval > 0) r.real_always("Hello Interval", link->hello_interval);
            if (link->transmit_delay > 0) r.real_always("Transmission Delay", link->transmit_delay);
            if (link->dead_interval != -1) r.real_always("Router Dead Interval", link->dead_interval);
        }
    }
    /* Without links the column ends as "None"; the copy is set back only when that is refused. */
    if (v == 0 && rtr_row(p).symbol("Virtual Links", "None").ok()) links.keep_unset();
}

void config_default_route(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance) noexcept {
    // An instance that originates no default route leaves all the cells below untouched, including
    // metric and policy values it may still carry.
    if (instance->default_info_originate == 0) return;
    static const char *const kStatus[] = {"Originate", "Originate Always"};
    static const char *const kType[] = {"External Type 1", "External Type 2"};
    rtr_row row(p);
    // The numbering starts at 1 because 0 has already returned: 1 gives "Originate" and 2 gives
    // "Originate Always". The metric type below starts at 0, so 0 gives "External Type 1".
    row.symbol_of("Default Route Information.Status", instance->default_info_originate, 1, kStatus);
    if (instance->default_route_metric > 0)
        row.integer_always("Default Route Information.Metric", instance->default_route_metric);
    row.symbol_of("Default Route Information.Metric Type", instance->default_route_metric_type, 0, kType);
    // The label is asked for only when a policy is attached, so the lookup is not made with a null
    // policy.
    if (instance->default_route_policy)
        row.text("Default Route Information.Route Map / Route Policy", Rtr_Policy_Label_Get(instance->default_route_policy));
    if (instance->default_route_preserve_metric) row.optional_symbol("Default Route Information.Preserve Metric", "Enabled");
}

void config_switches(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance) noexcept {
    static const char *const kNsf[] = {"Cisco", "IETF"};
    rtr_row row(p);
    // The field has three states: -1 leaves the cell alone, 0 writes "Not Allowed", and other
    // values write "Allowed".
    if (instance->opaque_lsas != -1) row.symbol("Opaque LSAs", instance->opaque_lsas ? "Allowed" : "Not Allowed");
    row.switch_set("Demand Circuit", instance->demand_circuit)
        .switch_set("Down Bit Check", instance->down_bit_check)
        .switch_set("MPLS LDP Sync", instance->mpls_ldp_sync)
        .real("Domain Tag", instance->domain_tag)
        .symbol_of("Nonstop Forwarding.Type", instance->nsf_type, 0, kNsf);
    // The three timers are independent of each other and of the type above; each one at 0 or below
    // keeps the model's value.
    if (instance->nsf_flush_delay > 0) row.integer_always("Nonstop Forwarding.Flush Delay Timer", instance->nsf_flush_delay);
    if (instance->nsf_interval > 0) row.integer_always("Nonstop Forwarding.Interval", instance->nsf_interval);
    if (instance->nsf_lifetime > 0) row.integer_always("Nonstop Forwarding.Lifetime", instance->nsf_lifetime);
}

void config_vrf_domain_ids(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_OSPF_VRF_Domain_Id>(p, "VRF Domain ID", instance->vrf_domain_ids, rtr_bad_row::skip,
                                                            [](const RtrT_OSPF_VRF_Domain_Id *d, rtr_row &row) {
                                                                // -1 means that the record does not say whether the
                                                                // ID is secondary, so no "No" is invented for it.
                                                                // Type and value are passed on in either case.
                                                                if (d->secondary != -1)
                                                                    row.symbol("Secondary", d->secondary ? "Yes" : "No");
                                                                row.text("Type", d->type).text("Value", d->value);
                                                            });
}

void config_thresholds(EtsT_Obj_Handle p, const RtrT_OSPF_Instance *instance) noexcept {
    rtr_row row(p);
    // Only an explicit 1 writes these two switches. Neither is ever written as disabled, so 0 and
    // unset both keep the model's value.
    if (instance->auto_virtual_link == 1) row.optional_symbol("Auto Virtual Link", "Enabled");
    if (instance->reject_default_route == 1) row.optional_symbol("Reject Default Route", "Enabled");
    /* Values other than the vendor's 5 seconds and 30 LSAs, on models that have the table. */
    if (Ets_Obj_Attr_Exists(p, "LSA Threshold")) {
        // The two values are tested separately: an interval of 5 with a maximum of 50 writes the
        // maximum alone.
        if (instance->lsa_threshold_interval != 5)
            row.integer_always("LSA Threshold.Time Interval", instance->lsa_threshold_interval);
        if (instance->lsa_threshold_maximum != 30)
            row.integer_always("LSA Threshold.Maximum Number of LSAs", instance->lsa_threshold_maximum);
    }
    row.optional_integer("Hello Threshold", instance->hello_threshold);
}

} // namespace

void rtr_attrs_config_ospf_administrative_weight(EtsT_Obj_Handle ospf_params_comp_h,
                                                 const RtrT_OSPF_Instance *OSPF_instance_ptr) noexcept {
    if (!OSPF_instance_ptr) return;
    // Pairs each column with its distance so that one rule serves all three. A new route class
    // needs only a new entry here.
    const struct {
        const char *column;
        int32_t value;
    } weights[] = {{"Administrative Weight (Intra-Area)", OSPF_instance_ptr->intra_area_distance},
                   {"Administrative Weight (Inter-Area)", OSPF_instance_ptr->inter_area_distance},
                   {"Administrative Weight (External)", OSPF_instance_ptr->external_distance}};
    rtr_row row(ospf_params_comp_h);
    // A distance of 0 or below is not configured and keeps the model's weight: with 110, 0 and 0
    // only the intra-area cell is written.
    for (const auto &w : weights)
        if (w.value > 0) row.optional_integer(w.column, w.value);
}

extern "C" void Rtr_OSPF_Sham_Link_Attr_Set(EtsT_Obj_Handle row_h, const RtrT_OSPF_Area *area) noexcept {
    // The caller passes the list entries unchecked, so a null area has to be caught here. Areas
    // without links return before the table is opened, which avoids a needless copy.
    if (!area || !area->sham_links || prg_list_size(area->sham_links) <= 0) return;
    /* Appended after the rows that earlier areas wrote, so that several areas' links coexist. */
    rtr_attrs_compound links(row_h, "Sham Links");
    if (!links.ok()) return;
    bool appended = false;
    // The list can have a size above 0 and still hold only null entries. The flag records whether
    // a row was really added, since the size cannot tell.
    for (const RtrT_OSPF_Sham_Link *link : rtr_list_of<RtrT_OSPF_Sham_Link>(area->sham_links)) {
        if (!link) continue;
        appended = true;
        rtr_row(rtr_attrs_row_append(links.table()))
            .dotted("Area ID", link->area_id)
            .text("Source IP Address", link->source_address)
            .text("Destination IP Address", link->destination_address)
            .integer("Cost", link->cost); /* -1: no cost configured */
    }
    if (!appended) links.keep_unset(); /* the owner's cell stays as it was */
}

// Fills the parameter row of one process, with each section writer opening and closing its own
// columns on the row. The caller keeps that row open for the whole call. Sections that find
// nothing configured return by themselves, so no conditions on them are needed here.
extern "C" void rtr_attrs_config_ospf_process(RtrT_Router_Desc *rtr_desc_ptr, const RtrT_OSPF_Instance *instance,
                                              EtsT_Obj_Handle p) noexcept {
    if (!instance || Ets_Obj_Invalid(p)) return;
    rtr_row row(p);
    // A separate flag tells whether the router ID was configured, so no address value has to be
    // reserved for "not set".
    if (instance->router_id_set) row.dotted("Router ID", instance->router_id);
    config_spf(p, instance);
    // Asked first because not every model has the column; where it exists the bandwidth is written
    // without a test of its value.
    if (Ets_Obj_Attr_Exists(p, "Reference Bandwidth"))
        rtr_row(p).real_always("Reference Bandwidth", instance->reference_bandwidth);
    // The process-wide distances come from three fields of the instance; the call after it takes
    // the weights given per prefix from their own list.
    rtr_attrs_config_ospf_administrative_weight(p, instance);
    rtr_attrs_config_administrative_weight(p, instance->prefix_admin_weights);
    if (instance->domain_id_disabled) row.symbol("Domain ID", "Disabled");
    config_networks(p, instance);
    rtr_attrs_config_ospf_areas(p, instance, rtr_desc_ptr);
    // One call per area, each opening the table anew. The rows of one area must be set back before
    // the next area is handled, or its append would not find them.
    for (const RtrT_OSPF_Area *area : rtr_list_of<RtrT_OSPF_Area>(instance->areas)) Rtr_OSPF_Sham_Link_Attr_Set(p, area);
    config_virtual_links(p, instance, rtr_desc_ptr);
    rtr_attrs_config_ospf_redistribution(p, instance, rtr_desc_ptr);
    rtr_attrs_config_routing_policies_append(p, instance->route_maps_in, instance->route_maps_out);
    config_default_route(p, instance);
    row.text("Route Filters.Send Filter", instance->send_filter).text("Route Filters.Receive Filter", instance->receive_filter);
    config_switches(p, instance);
    config_vrf_domain_ids(p, instance);
    config_thresholds(p, instance);
}

void rtr_attrs_config_ospf_process_row(EtsT_Obj_Handle row_h, const RtrT_OSPF_Instance *instance,
                                       RtrT_Router_Desc *rtr_desc) noexcept {
    if (!instance) return;
    rtr_attrs_ospf_process_tag_set(row_h, Rtr_OSPF_Process_ID_String_Get(instance));
    rtr_row row(row_h);
    row.text("VRF Name", instance->vrf_name);
    if (instance->afi == 1 && instance->safi == 2) row.optional_symbol("Address Family", "IPv4 - Unicast");
    // This object has to outlive the call below, because the row handed over belongs to it. If the
    // column cannot be opened, the process row keeps its tag and VRF name without parameters.
    rtr_attrs_compound params(row_h, "Process Parameters");
    if (params.ok()) rtr_attrs_config_ospf_process(rtr_desc, instance, params.row());
}

void rtr_attrs_config_ospf_processes(const PrgT_List *instances, EtsT_Obj_Handle processes_h,
                                     RtrT_Router_Desc *rtr_desc) noexcept {
    // Null instances are skipped, and each remaining one is written through the handle of its own
    // row.
    rtr_attrs_rows_fill<const RtrT_OSPF_Instance>(processes_h, instances, rtr_bad_row::skip,
                                                  [rtr_desc](const RtrT_OSPF_Instance *instance, EtsT_Obj_Handle row_h) {
                                                      rtr_attrs_config_ospf_process_row(row_h, instance, rtr_desc);
                                                  });
}

/* ---- neighbours on the OSPF interface rows ---- */

namespace {

/* The neighbour list of one row; the row's interface is found in `names` when given, else by a
 * scan of the description's interfaces (the same answer). */
void rtr_attrs_ospf_neighbors_row_write(const RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle row_h,
                                        const rtr_attrs_intf_names *names) noexcept {
    char name[256] = {0};
    // A row whose name cannot be read or is empty cannot be tied to an interface and stays
    // untouched. The same holds below for a name that the device does not know.
    if (!Ets_Obj_Attr_Get_Text(row_h, "Name", name, sizeof name) || name[0] == 0) return;
    RtrT_Interface *intf = names ? names->find(name) : Rtr_Description_Interface_By_Name_Access(rtr_desc_ptr, name);
    if (!intf) return;
    const int status = Rtr_Interface_Status_Get(intf);
    const RtrT_Address_Value address = Rtr_Interface_Primary_IP_Address_Value_Get(intf);
    // An interface in status 0 or 2, or without a primary address, keeps its neighbour cell as it
    // is; it is not set to "None".
    if (status == 0 || status == 2 || address == 0) return;
    const uint32_t mask = Rtr_Interface_Primary_IP_Address_Mask_Get(intf);
    const uint32_t subnet = address & mask;
    /* The neighbours of this interface, each address once, found before the table is touched:
     * most interfaces have none and need no copy of it. */
    std::vector<const RtrT_OSPF_Neighbor *> here;
    // Shared by all instances, so an address listed under two processes still gives one row, made
    // from the first entry found.
    std::unordered_set<RtrT_Address_Value> seen;
    for (const RtrT_OSPF_Instance *instance : rtr_list_of<RtrT_OSPF_Instance>(rtr_desc_ptr->ospf_instance_lptr)) {
        if (!instance) continue;
        for (const RtrT_OSPF_Neighbor *n : rtr_list_of<RtrT_OSPF_Neighbor>(instance->neighbors)) {
            if (!n) continue;
            const bool on = n->interface_name ? std::strcmp(n->interface_name, name) == 0 : (n->address & mask) == subnet;
            // The insert runs only for a neighbour on this interface and reports false for a
            // repeated address, so one expression both filters and removes duplicates.
            if (on && seen.insert(n->address).second) here.push_back(n);
        }
    }
    if (here.empty()) {
        /* Only a row that gives its "Neighbor List" as a table is written. */
        if (rtr_attrs_compound_rows(row_h, "Neighbor List.count") != -1) rtr_row(row_h).symbol("Neighbor List", "None");
        return;
    }
    rtr_attrs_compound list(row_h, "Neighbor List");
    if (!list.ok()) return;
    // The final number is known by now, so the table is sized once and the rows are then filled by
    // position.
    list.count(static_cast<int32_t>(here.size()));
    for (size_t k = 0; k < here.size(); ++k)
        rtr_row(list.row(static_cast<int32_t>(k)))
            .dotted("Neighbor Address", here[k]->address)
            .switch_set("Database Filter All Out", here[k]->database_filter_all_out);
}

} // namespace

// Serves a single row. Without a name index the interface is found by a scan, which spares
// building the index for one lookup.
void rtr_attrs_config_ospf_neighbors_per_row(const RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle row_h) noexcept {
    rtr_attrs_ospf_neighbors_row_write(rtr_desc_ptr, row_h, nullptr);
}

void rtr_attrs_config_ospf_neighbors(const RtrT_Router_Desc *rtr_desc_ptr, const RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc_ptr || !cache || Ets_Obj_Invalid(cache->ospf_intf_info_h)) return;
    /* Every row names its interface: the device's interfaces by name, read once. */
    const rtr_attrs_intf_names names(rtr_desc_ptr->interfaces_lptr);
    const int32_t n = Ets_Topo_Child_Count_Get(cache->ospf_intf_info_h, ETSC_OBJTYPE_ROW);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(cache->ospf_intf_info_h, i);
        if (Ets_Obj_Invalid(row_h)) continue;
        rtr_attrs_ospf_neighbors_row_write(rtr_desc_ptr, row_h, &names);
        /* The row count first: a row without subinterface rows needs no copy of its table. */
        if (rtr_attrs_compound_rows(row_h, "Subinterface Information.count") <= 0) continue;
        // Subinterface rows are edited inside this copy, so it must stay open until the inner loop
        // has finished. Each one goes through the same writer as its parent, under its own name.
        rtr_attrs_compound subs(row_h, "Subinterface Information");
        if (!subs.ok()) continue;
        const int32_t m = Ets_Topo_Child_Count_Get(subs.table(), ETSC_OBJTYPE_ROW);
        for (int32_t j = 0; j < m; ++j) {
            const EtsT_Obj_Handle sub_h = subs.row(j);
            if (!Ets_Obj_Invalid(sub_h)) rtr_attrs_ospf_neighbors_row_write(rtr_desc_ptr, sub_h, &names);
        }
        // The count is taken again from the opened table; if it holds no rows, nothing was changed
        // and the cell is left as it was.
        if (m == 0) subs.keep_unset();
    }
}

void rtr_attrs_config_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache || !cache->ospf_flag || Ets_Obj_Invalid(cache->ospf_processes_h)) return;
    // Without instances the function ends here, so the interface rows are not visited and none of
    // their neighbour lists is set to "None".
    if (prg_list_size(rtr_desc->ospf_instance_lptr) <= 0) return;
    // The cached table has to be complete before it is set into the OSPF row, since that step is
    // what stores the processes on the node.
    rtr_attrs_config_ospf_processes(rtr_desc->ospf_instance_lptr, cache->ospf_processes_h, rtr_desc);
    if (!rtr_row(cache->ospf_row_h).table("Processes", cache->ospf_processes_h).ok())
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_OSPF_PROCESSES_NOT_SET);
    // Runs even if the process table was refused, because the neighbour lists live on the
    // interface rows and do not depend on it.
    rtr_attrs_config_ospf_neighbors(rtr_desc, cache);
}
