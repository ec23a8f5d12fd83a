/* The MSDP step of the router-wide multicast writer: the device MSDP record into the node's
 * "MSDP Parameters". */
#include "attrs/attrs_writer.h"
#include "multicast/multicast_writers.h"

/* Node "MSDP Parameters" row 0. */
void rtr_attrs_config_mc_msdp(RtrT_MC_MSDP *m, EtsT_Obj_Handle obj_h) noexcept {
    // A device with no MSDP record leaves before the table is fetched, so the node's attribute
    // stays as it was.
    if (!m) return;
    rtr_attrs_compound params(obj_h, "MSDP Parameters");
    if (!params.ok()) return;
    // One row handle serves all the cells and nested tables below. It is taken from params, so
    // params has to stay in scope until the last of them is written.
    const EtsT_Obj_Handle row = params.row();
    rtr_row(row).enabled_disabled("Status", m->status).text("Local Address", m->local_address_str);
    // The pointer goes over untested because the callee returns on null; a device without the
    // filter just gets no "Redistribute Sources" cells.
    rtr_attrs_config_mc_msdp_redist_filter(m->redist_filter_ptr, row);
    // Each peer in the list gets a row of its own, and the callback receives that row's handle,
    // not the MSDP row's. Whatever the callback nests therefore belongs to one peer.
    rtr_attrs_sub_table_fill<RtrT_MC_MSDP_Peer>(row, "Peer Configuration", m->peer_lptr, rtr_bad_row::skip,
                                                rtr_attrs_config_mc_msdp_peer);
    rtr_row(row).enabled_disabled("Cache SA State", m->cache_sa_state);
    rtr_attrs_sub_table_fill<RtrT_MC_MSDP_Default_Peer>(row, "Default Peer Configuration", m->default_peer_lptr,
                                                        rtr_bad_row::skip, rtr_attrs_config_mc_msdp_default_peer);
    // Both limits are reals in which exactly -2.0 means unbounded: -2.0 becomes the symbol
    // "Infinity", while 500.0 is written as the number 500.
    rtr_row(row)
        .text("Originator Interface", m->originator_interface_str)
        .text("Border Interface", m->border_interface_str)
        .real_or_symbol("Active Source Limit", m->active_source_limit, -2.0, "Infinity")
        .real_or_symbol("Active Source Threshold", m->active_source_threshold, -2.0, "Infinity");
    // Policies differ from peers in shape: a whole list is joined into one text cell instead of
    // filling a row per element.
    rtr_attrs_config_mc_policies(m->import_policy_lptr, "Import Policies", row);
    rtr_attrs_config_mc_policies(m->export_policy_lptr, "Export Policies", row);
}

/* A row of "Peer Configuration". */
void rtr_attrs_config_mc_msdp_peer(RtrT_MC_MSDP_Peer *p, EtsT_Obj_Handle obj_h) noexcept {
    if (!p) return;
    // "Remote AS" goes through integer, which leaves a -1 unwritten, so a peer with no AS number
    // keeps the cell it had. "TTL Threshold" further down uses integer_always and is written
    // whatever its value.
    rtr_row(obj_h)
        .text("Hostname/Address", p->name_address_str)
        .enabled_disabled("Status", p->status)
        .text("Local Interface/Address", p->local_address_str)
        .integer("Remote AS", p->remote_as);
    // The filter table hangs from this peer's row, so two peers can hold different message
    // filters.
    rtr_attrs_config_mc_msdp_peer_message_filter(p->message_filter_ptr, obj_h);
    // A new rtr_row over the same handle carries on with the same peer row; the nested table in
    // between does not move it.
    rtr_row(obj_h)
        .enabled_disabled("Request SA Updates", p->request_sa_updates)
        .text("SA Update Requests Filter ACL", p->sa_request_filter_acl_str)
        .integer_always("TTL Threshold", p->ttl_threshold)
        .text("Mesh Group", p->mesh_group_str)
        .text("Peer Group", p->peer_group_str);
    // The limit here is the peer's own, separate from the device-wide one on the MSDP row, with
    // the same -2.0 convention.
    rtr_row(obj_h).real_or_symbol("Active Source Limit", p->active_source_limit, -2.0, "Infinity");
    rtr_attrs_config_mc_policies(p->import_policy_lptr, "Import Policies", obj_h);
    rtr_attrs_config_mc_policies(p->export_policy_lptr, "Export Policies", obj_h);
    rtr_row(obj_h).text("Description", p->description_str);
}

/* Peer row -> "SA Message Filter Configuration". The first column keeps the model's spelling
 * "Gorup Filter ACL In". */
void rtr_attrs_config_mc_msdp_peer_message_filter(RtrT_MC_MSDP_Peer_Message_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    rtr_attrs_compound filter(obj_h, "SA Message Filter Configuration");
    if (!filter.ok()) return;
    // The strings are the attribute names the cells are addressed by, so they must match the model
    // letter for letter. The four inbound columns come first, then the same four for outbound, and
    // a swapped In and Out field would still compile since all are texts.
    rtr_row(filter.row())
        .text("Gorup Filter ACL In", f->group_acl_in_str)
        .text("Group Filter Route Map In", f->group_route_map_in_str)
        .text("RP Filter ACL In", f->rp_acl_in_str)
        .text("RP Filter Route Map In", f->rp_route_map_in_str)
        .text("Group Filter ACL Out", f->group_acl_out_str)
        .text("Group Filter Route Map Out", f->group_route_map_out_str)
        .text("RP Filter ACL Out", f->rp_acl_out_str)
        .text("RP Filter Route Map Out", f->rp_route_map_out_str);
}

/* MSDP row -> "Redistribute Sources". */
void rtr_attrs_config_mc_msdp_redist_filter(RtrT_MC_MSDP_Redist_Filter *f, EtsT_Obj_Handle obj_h) noexcept {
    if (!f) return;
    rtr_attrs_compound redist(obj_h, "Redistribute Sources");
    if (!redist.ok()) return;
    // Three alternative ways to select sources are written side by side; no choice is made between
    // them here.
    rtr_row(redist.row())
        .text("Source Filter ACL", f->source_acl_str)
        .text("Source Filter AS Path List", f->source_as_path_str)
        .text("Source Filter Route Map", f->source_route_map_str);
}

/* A row of "Default Peer Configuration", written in place. */
void rtr_attrs_config_mc_msdp_default_peer(RtrT_MC_MSDP_Default_Peer *p, EtsT_Obj_Handle obj_h) noexcept {
    if (!p) return;
    // This row has no nested table, so a single chain on the given handle completes it.
    rtr_row(obj_h).text("Hostname/Address", p->name_address_str).text("Prefix List", p->prefix_list_str);
}
