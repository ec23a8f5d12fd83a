/* The gatekeeper writer: "Gatekeeper Parameters" row 0 with its zone, cluster, prefix, alias,
 * endpoint, security, load-balancing and bandwidth tables. */
#include <iterator>

#include "attrs/attrs_writer.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_codes.h"
#include "voip/voip_writers.h"

namespace {

/* The symbols of the node types and bandwidth kinds, indexed by their codes. */
const char *const kNodeTypes[] = {"Not Set", "Terminal", "MCU", "Gateway", "H320 Node", "H323 Proxy", "VoIP"};
// Symbols are found by position, so the count must match the codes: seven texts need
// RTR_VOIP_GK_NODE_LAST to be 6. A code added without its text stops the build here, but the order
// of the texts is not checked.
static_assert(std::size(kNodeTypes) == RTR_VOIP_GK_NODE_LAST + 1, "one symbol per node type");
// The position is the code here too, so code 2 is written as "Total"; a new kind must be put at
// the place of its code, not where it reads best.
const char *const kBandwidthTypes[] = {"Default", "Interzone", "Total", "Session", "Maximum"};
static_assert(std::size(kBandwidthTypes) == RTR_VOIP_GK_BANDWIDTH_LAST + 1, "one symbol per bandwidth kind");

// Tells the two cluster kinds apart for both the counting and the writing pass. A null cluster is
// not local, and neither is any type other than RTR_VOIP_GK_CLUSTER_LOCAL, so a false answer alone
// does not prove that there is a cluster to read.
bool rtr_voip_gk_cluster_local(const RtrT_VoIP_GK_Zone_Cluster *cluster_ptr) noexcept {
    return cluster_ptr && cluster_ptr->type == RTR_VOIP_GK_CLUSTER_LOCAL;
}

/* A "Local Zone Configuration" row. */
void rtr_attrs_config_voip_gk_local_zone(RtrT_VoIP_GK_Zone *zone_ptr, rtr_row &row) noexcept {
    // The record is read without a null test, as in the other row writers that are handed to a
    // table fill; only the two cluster writers test their argument.
    row.text("Gatekeeper/Zone Name", zone_ptr->name).text("Domain Name", zone_ptr->domain_name);
    /* a local zone given no address has none: 0.0.0.0 is none */
    if (zone_ptr->ip_address != 0) row.dotted("IP Address", zone_ptr->ip_address);
    row.integer_always("Port Number", zone_ptr->port)
        .text("Inbound Gatekeeper", zone_ptr->inbound_gatekeeper)
        .text("Outbound Gatekeeper", zone_ptr->outbound_gatekeeper);
}

/* A "Remote Zone Configuration.Remote Gatekeeper Information" row. */
void rtr_attrs_config_voip_gk_remote_zone(RtrT_VoIP_GK_Zone *zone_ptr, rtr_row &row) noexcept {
    // Local and remote zones share one record type, but the cells differ: a remote row also
    // carries the cost, and its address is written without the zero test of the local row.
    row.text("Gatekeeper Name", zone_ptr->name)
        .text("Domain Name", zone_ptr->domain_name)
        .dotted("IP Address", zone_ptr->ip_address)
        .integer_always("Port Number", zone_ptr->port)
        .integer_always("Cost", zone_ptr->cost);
    // Priority 0 leaves the cell alone, while a priority of 5 is written as 5.
    if (zone_ptr->priority != 0) row.integer_always("Priority", zone_ptr->priority);
    row.text("Inbound Gatekeeper", zone_ptr->inbound_gatekeeper).text("Outbound Gatekeeper", zone_ptr->outbound_gatekeeper);
}

/* A "Member Elements" row of either cluster kind. */
void rtr_attrs_config_voip_gk_zone_cluster_member_element(RtrT_VoIP_GK_Zone_Cluster_Member_Element *element_ptr,
                                                          rtr_row &row) noexcept {
    row.text("Gatekeeper Name", element_ptr->gatekeeper_name)
        .dotted("IP Address", element_ptr->ip_address)
        .integer_always("Port Number", element_ptr->port);
}

// Both cluster writers end here, so a change to the member columns affects local and remote
// clusters alike. The table is filled below the cluster's own row, which must therefore still be
// open.
void rtr_attrs_config_voip_gk_cluster_members(RtrT_VoIP_GK_Zone_Cluster *cluster_ptr, rtr_row &row) noexcept {
    rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Zone_Cluster_Member_Element>(row.handle(), "Member Elements",
                                                                       cluster_ptr->member_element_lptr, rtr_bad_row::skip,
                                                                       rtr_attrs_config_voip_gk_zone_cluster_member_element);
}

/* A "Local Zone Cluster" row; a remote cluster is ignored. */
void rtr_attrs_config_voip_gk_local_zone_cluster(RtrT_VoIP_GK_Zone_Cluster *cluster_ptr, rtr_row &row) noexcept {
    // The test also catches a null cluster, because the predicate answers false for it.
    if (!rtr_voip_gk_cluster_local(cluster_ptr)) return;
    // zone_or_domain_name changes its meaning with the cluster type: here it is the name of a
    // local zone, in a remote row it is a domain name.
    row.text("Cluster Name", cluster_ptr->name).text("Local Zone Name", cluster_ptr->zone_or_domain_name);
    rtr_attrs_config_voip_gk_cluster_members(cluster_ptr, row);
}

/* A "Remote Zone Cluster" row; a local cluster is ignored. */
void rtr_attrs_config_voip_gk_remote_zone_cluster(RtrT_VoIP_GK_Zone_Cluster *cluster_ptr, rtr_row &row) noexcept {
    // The null test must come first and cannot be dropped: the predicate answers false for null as
    // well, so on its own it would let a null cluster through to the reads below.
    if (!cluster_ptr || rtr_voip_gk_cluster_local(cluster_ptr)) return;
    row.text("Cluster Name", cluster_ptr->name)
        .text("Domain Name", cluster_ptr->zone_or_domain_name)
        .integer_always("Cost", cluster_ptr->cost)
        .integer_always("Priority", cluster_ptr->priority)
        .text("Inbound Gatekeeper", cluster_ptr->inbound_gatekeeper)
        .text("Outbound Gatekeeper", cluster_ptr->outbound_gatekeeper);
    rtr_attrs_config_voip_gk_cluster_members(cluster_ptr, row);
}

/* "Local Zone Cluster" and "Remote Zone Cluster" from the one cluster list, split by kind in a
 * single pass; nothing is written unless the node has both tables. */
void rtr_attrs_config_voip_gk_zone_clusters(const PrgT_List *clusters, EtsT_Obj_Handle gk_row) noexcept {
    // An empty list ends here, before either compound is opened, so neither table is touched.
    if (prg_list_size(clusters) <= 0) return;
    // The first pass only counts, because both tables are given their row counts before a row is
    // opened. A list of local, remote, local gives local_count 2 and remote_count 1.
    int32_t local_count = 0, remote_count = 0;
    for (RtrT_VoIP_GK_Zone_Cluster *c : rtr_list_of<RtrT_VoIP_GK_Zone_Cluster>(clusters))
        (rtr_voip_gk_cluster_local(c) ? local_count : remote_count) += 1;
    /* Declared local first: the remote table is set back first when the scope ends. */
    rtr_attrs_compound local(gk_row, "Local Zone Cluster");
    rtr_attrs_compound remote(gk_row, "Remote Zone Cluster");
    // One missing table stops both: the one that did open is told to stay unset too, so the
    // clusters are never written for one kind only.
    if (!local.ok() || !remote.ok()) {
        local.keep_unset();
        remote.keep_unset();
        return;
    }
    // The counts fit the rows written below because both passes walk the same list and ask the
    // same predicate. If one pass is given another test, the other needs it too.
    local.count(local_count);
    remote.count(remote_count);
    // Each table has its own row index, since the place in the shared list is not the row number:
    // local, remote, local fills local rows 0 and 1 and remote row 0.
    int32_t local_row = 0, remote_row = 0;
    for (RtrT_VoIP_GK_Zone_Cluster *c : rtr_list_of<RtrT_VoIP_GK_Zone_Cluster>(clusters)) {
        if (rtr_voip_gk_cluster_local(c)) {
            // The row lives only inside this branch, so it is finished before the next cluster
            // opens its own. The index moves on as the row is opened, whatever the writer then
            // puts in it.
            rtr_row row(local.table(), local_row++);
            rtr_attrs_config_voip_gk_local_zone_cluster(c, row);
        } else {
            // Everything that is not local lands here, just as it was counted. A null entry would
            // take up a remote row and leave it without cells, which keeps the index in step with
            // the count.
            rtr_row row(remote.table(), remote_row++);
            rtr_attrs_config_voip_gk_remote_zone_cluster(c, row);
        }
    }
}

/* A "Zone Prefix" row. */
void rtr_attrs_config_voip_gk_zone_prefix(RtrT_VoIP_GK_Zone_Prefix *prefix_ptr, rtr_row &row) noexcept {
    row.text("Gatekeeper Name", prefix_ptr->gatekeeper_name)
        .text("E164 Prefix", prefix_ptr->e164_prefix)
        .text("Request Mode", prefix_ptr->request_mode)
        .integer_always("Priority", prefix_ptr->priority);
    // The aliases are plain texts and not records, so they need no row writer: the list goes into
    // the one column "Alias" of a table below this prefix row.
    rtr_attrs_text_table_fill(row.handle(), "Gateway Alias", prefix_ptr->gateway_alias_lptr, "Alias");
}

/* A "No Prefix Gateway" row. */
void rtr_attrs_config_voip_gk_tech_prefix_no_prefix_gw(RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *gw_ptr, rtr_row &row) noexcept {
    row.dotted("IP Address", gw_ptr->ip_address).integer_always("Port Number", gw_ptr->port);
}

/* A "Technology Prefix" row. */
void rtr_attrs_config_voip_gk_technology_prefix(RtrT_VoIP_GK_Technology_Prefix *prefix_ptr, rtr_row &row) noexcept {
    row.text("Prefix", prefix_ptr->prefix);
    // Both nested tables of this row hang from its own handle, so next hops and gateways stay with
    // their prefix and are not mixed with those of another.
    rtr_attrs_text_table_fill(row.handle(), "Next Hop List", prefix_ptr->next_hop_lptr, "Next Hop Name");
    row.text("Request Mode", prefix_ptr->request_mode).enabled_disabled("Default Technology", prefix_ptr->default_technology);
    rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW>(row.handle(), "No Prefix Gateway",
                                                                    prefix_ptr->no_prefix_gw_lptr, rtr_bad_row::skip,
                                                                    rtr_attrs_config_voip_gk_tech_prefix_no_prefix_gw);
}

/* A "Static Alias Mapping" row. */
void rtr_attrs_config_voip_gk_static_alias_mapping(RtrT_VoIP_GK_Static_Alias_Mapping *mapping_ptr, rtr_row &row) noexcept {
    // A mapping has two address and port pairs, one for H.323 signaling and one for RAS; keep each
    // port with its address. The node type is looked up in kNodeTypes, so code 3 is written as
    // "Gateway".
    row.dotted("H323 Signaling IP Address", mapping_ptr->signaling_ip_address)
        .integer_always("Port Number", mapping_ptr->port)
        .text("Local Gatekeeper", mapping_ptr->local_gatekeeper)
        .dotted("RAS IP Address", mapping_ptr->ras_ip_address)
        .integer_always("RAS Port Number", mapping_ptr->ras_port)
        .symbol_of("Node Type", mapping_ptr->node_type, RTR_VOIP_GK_NODE_NOT_SET, kNodeTypes);
    // One mapping can stand for several numbers and several node names, so each kind gets its own
    // table below the row instead of a cell.
    rtr_attrs_text_table_fill(row.handle(), "E164 Addresses", mapping_ptr->e164_address_lptr, "Address");
    rtr_attrs_text_table_fill(row.handle(), "H323 Node Ids", mapping_ptr->h323_id_lptr, "Node ID");
}

/* An "End Point Configuration" row. */
void rtr_attrs_config_voip_gk_endpoint(RtrT_VoIP_GK_Endpoint *endpoint_ptr, rtr_row &row) noexcept {
    row.text("End Point ID", endpoint_ptr->endpoint_id).integer("Maximum Calls", endpoint_ptr->max_calls);
}

/* A "Bandwidth Management.Bandwidth Values" row. */
void rtr_attrs_config_voip_gk_bandwidth_value(RtrT_VoIP_GK_Bandwidth_Value *value_ptr, rtr_row &row) noexcept {
    row.text("Zone Name", value_ptr->zone_name)
        .symbol_of("Bandwidth Type", value_ptr->type, RTR_VOIP_GK_BANDWIDTH_DEFAULT, kBandwidthTypes);
    // The value is written as a real number, unlike the whole-number cells of the other gatekeeper
    // tables.
    row.real_always("Value", value_ptr->value);
}

/* A "Password Groups" row; the passwords go only into their own cells. */
void rtr_attrs_config_voip_gk_password_groups(RtrT_VoIP_GK_Password_Groups *groups_ptr, rtr_row &row) noexcept {
    // The sent and the received password each have their own type, 0 for "Cleartext" and 1 for
    // "Encrypted", so one group may mix the two. The password texts are passed on as stored; the
    // type only labels them.
    row.text("Group Name", groups_ptr->group_name)
        .text("Password Expiry Time", groups_ptr->password_expiry_time)
        .symbol_of("Send Location Request Password.Password Type", groups_ptr->send_password_type, 0, {"Cleartext", "Encrypted"})
        .symbol_of("Receive Location Request Password.Password Type", groups_ptr->receive_password_type, 0,
                   {"Cleartext", "Encrypted"})
        .text("Send Location Request Password.Password", groups_ptr->send_password)
        .text("Receive Location Request Password.Password", groups_ptr->receive_password);
}

/* A "Remote Zone - Password Group Mapping" row. */
void rtr_attrs_config_voip_gk_zone_name_pass_group_mapping(RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *mapping_ptr,
                                                           rtr_row &row) noexcept {
    // The zone and the group are tied by name alone. Nothing here checks that the group has a row
    // in "Password Groups".
    row.text("Zone Name", mapping_ptr->zone_name).text("Password Group", mapping_ptr->password_group);
}

/* "Security Configuration" row 0 of the gatekeeper row. */
void rtr_attrs_config_voip_gk_security(RtrT_VoIP_GK_Security *security_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // Without a security record the whole compound is left as it was, which differs from a record
    // whose status is off.
    if (!security_ptr) return;
    rtr_attrs_compound_row(obj_h, "Security Configuration", [security_ptr](rtr_row &row) {
        // Identification codes 0 and 1 both read "Any"; 2 gives "H323 ID" and 3 gives "E164". The
        // doubled first text keeps the later ones at their codes, so it must not be removed as a
        // duplicate.
        row.enabled_disabled("Status", security_ptr->status)
            .text("Security Suite", security_ptr->security_suite)
            .text("Default Password", security_ptr->default_password)
            .text("Password Separator", security_ptr->password_separator)
            .text("IZCT Password", security_ptr->izct_password)
            .symbol_of("Identification Means", security_ptr->identification_means, 0, {"Any", "Any", "H323 ID", "E164"});
        // The list names share one cell, joined by rtr_join_names, whereas the groups and mappings
        // below get a table each.
        row.texts_joined("Tokenless Authorization ACLs", security_ptr->tokenless_acl_lptr, rtr_join_names);
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Password_Groups>(row.handle(), "Password Groups",
                                                               security_ptr->password_groups_lptr, rtr_bad_row::skip,
                                                               rtr_attrs_config_voip_gk_password_groups);
        // This table refers to the groups by name, so it is filled from a list of its own,
        // independent of the group rows above.
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping>(
            row.handle(), "Remote Zone - Password Group Mapping", security_ptr->zone_pass_group_mapping_lptr, rtr_bad_row::skip,
            rtr_attrs_config_voip_gk_zone_name_pass_group_mapping);
    });
}

/* "Load Balance Configuration" row 0 of the gatekeeper row. */
void rtr_attrs_config_voip_gk_load_balancing(RtrT_VoIP_GK_Load_Balancing *balancing_ptr, EtsT_Obj_Handle obj_h) noexcept {
    if (!balancing_ptr) return;
    rtr_attrs_compound_row(obj_h, "Load Balance Configuration", [balancing_ptr](rtr_row &row) {
        row.enabled_disabled("Status", balancing_ptr->status)
            .integer("Max End Points", balancing_ptr->max_endpoints)
            .integer("Max Calls", balancing_ptr->max_calls)
            .integer("Max Memory", balancing_ptr->max_memory)
            .integer("Max CPU", balancing_ptr->max_cpu);
    });
}

} // namespace

/* Writes "Gatekeeper Parameters" (row 0; its count is left as the model has it). */
void rtr_attrs_config_voip_gk(RtrT_VoIP_GK *gk_ptr, EtsT_Obj_Handle obj_h) noexcept {
    if (!gk_ptr) return;
    rtr_attrs_compound_row(obj_h, "Gatekeeper Parameters", [gk_ptr](rtr_row &row) {
        // This handle is the parent of all the tables and compounds below. The helpers receive it
        // as their obj_h, so inside them obj_h means the gatekeeper row and not the node.
        EtsT_Obj_Handle gk_row = row.handle();
        row.enabled_disabled("Status", gk_ptr->status);
        // Local and remote zones come in separate lists, so each fill takes its whole list and no
        // split by kind is needed, unlike for the clusters.
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Zone>(gk_row, "Local Zone Configuration", gk_ptr->local_zone_lptr,
                                                    rtr_bad_row::skip, rtr_attrs_config_voip_gk_local_zone);
        // "DNS Resolution" is a cell of the gatekeeper row and not of the table, so the callback
        // ignores the handle it is given and writes through the captured row. Its text is fixed
        // and does not come from the record.
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Zone>(
            gk_row, "Remote Zone Configuration.Remote Gatekeeper Information", gk_ptr->remote_zone_lptr, rtr_bad_row::skip,
            rtr_attrs_config_voip_gk_remote_zone, rtr_empty_list::leave,
            [&row](EtsT_Obj_Handle) { row.symbol("Remote Zone Configuration.DNS Resolution", "Disabled"); });
        // The one list holds both cluster kinds, so it goes to the splitting writer instead of a
        // plain table fill.
        rtr_attrs_config_voip_gk_zone_clusters(gk_ptr->zone_cluster_lptr, gk_row);
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Zone_Prefix>(gk_row, "Zone Prefix", gk_ptr->zone_prefix_lptr, rtr_bad_row::skip,
                                                           rtr_attrs_config_voip_gk_zone_prefix);
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Technology_Prefix>(gk_row, "Technology Prefix", gk_ptr->technology_prefix_lptr,
                                                                 rtr_bad_row::skip, rtr_attrs_config_voip_gk_technology_prefix);
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Static_Alias_Mapping>(gk_row, "Static Alias Mapping",
                                                                    gk_ptr->static_alias_mapping_lptr, rtr_bad_row::skip,
                                                                    rtr_attrs_config_voip_gk_static_alias_mapping);
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Endpoint>(gk_row, "End Point Configuration", gk_ptr->endpoint_lptr,
                                                        rtr_bad_row::skip, rtr_attrs_config_voip_gk_endpoint);
        // The row object is used again between the table fills, so it must stay open until the end
        // of this callback.
        row.enabled_disabled("Resource Low Reject", gk_ptr->resource_low_reject);
        rtr_attrs_config_voip_gk_security(gk_ptr->security_ptr, gk_row);
        rtr_attrs_config_voip_gk_load_balancing(gk_ptr->load_balancing_ptr, gk_row);
        // The dotted name reaches into the nested compound from the gatekeeper row, so no row of
        // its own is opened for "Bandwidth Management" as there is for security and load
        // balancing.
        row.enabled_disabled("Bandwidth Management.Status", gk_ptr->bandwidth_management);
        rtr_attrs_sub_table_fill<RtrT_VoIP_GK_Bandwidth_Value>(gk_row, "Bandwidth Management.Bandwidth Values",
                                                               gk_ptr->bandwidth_value_lptr, rtr_bad_row::skip,
                                                               rtr_attrs_config_voip_gk_bandwidth_value);
    });
}
