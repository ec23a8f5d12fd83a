/* The IPsec writer: a router description's IPsec records into its IPsec row, row 0 of
 * "IPSec Information" in row 0 of "IPSec Parameters":
 *   "IKE Parameters" (Status, IKE Proposals, IKE Policies, Certification Authority, Keepalive
 *     Interval, Identity), "IPSec Proposals/Transform Sets",
 *   "IPSec Policies/Dynamic Crypto Map Sets", "Security Associations/Static Crypto Map Sets".
 * Each table or compound is fetched from its parent, filled, set back and released; a table's
 * "count" is the number of list elements, 0 for a NULL list. Nothing is reported: a part the
 * model lacks stays unwritten. Keys are written only to their own cells ("Authentication Key",
 * "Encryption Key"). */
#include "security/ipsec_writer.h"

#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "security/ipsec_symbols.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

/* A table of `column` of `parent` counted from its list (a NULL list counts 0), one row per
 * element written by `fill(rtr_row &row, const T *element)`. */
template <typename T, typename Fill>
void rtr_ipsec_table(EtsT_Obj_Handle parent, const char *column, const PrgT_List *lptr, Fill fill) noexcept {
    // The shared filler calls back with (element, row) while the fill functions here take (row,
    // element), so this lambda swaps the two. It also adds const to T, which keeps the records
    // read-only for the callers below.
    rtr_attrs_sub_table_fill<const T>(
        parent, column, lptr, rtr_bad_row::skip, [&fill](const T *elem, rtr_row &row) { fill(row, elem); },
        rtr_empty_list::clear_absent);
}

/* "Lifetime [0].Timed" and "Lifetime [0].Traffic Volume": the map's, else the root's. */
void rtr_ipsec_lifetimes_set(rtr_row &row, const RtrT_IPSec_Map *map, const RtrT_IPSec_Security *root) noexcept {
    // -1 marks a lifetime the map does not give. With a map value of 3600 the root is ignored;
    // with -1 and a root value of 28800 the cell gets 28800; with -1 in both, -1 is what reaches
    // the row.
    int32_t timed = map->lifetime_timed;
    if (timed == -1 && root) timed = root->sa_lifetime_timed;
    // The volume falls back independently of the time, so a map can take one limit from itself and
    // the other from the root.
    int32_t volume = map->lifetime_volume;
    if (volume == -1 && root) volume = root->sa_lifetime_volume;
    row.integer("Lifetime [0].Timed", timed).integer("Lifetime [0].Traffic Volume", volume);
}

/* The map cells a dynamic map and a static crypto map share. */
void rtr_ipsec_map_props(rtr_row &row, const RtrT_IPSec_Map *map, const RtrT_IPSec_Security *root) noexcept {
    // A map may name several proposals, but the model has one cell for them, so the names are
    // joined into a single text.
    row.texts_joined("IPSec Proposals/Transform Sets", map->proposal_names, rtr_join_names);
    rtr_ipsec_lifetimes_set(row, map, root);
    // The PFS code goes through its own table: 5 gives "Group 5", and a code without a row gives a
    // NULL symbol.
    row.symbol("Perfect Forward Secrecy", rtr_ipsec_pfs_group_symbol(map->pfs_group)).text("Access List", map->access_list);
}

} // namespace

void rtr_attrs_config_ipsec(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_ipsec (rtr_desc, cache)");
    // Both pointers are tested before the description is read, so a NULL description, a NULL cache
    // or a description without IPsec records all end in a NULL root and nothing is written.
    const RtrT_IPSec_Security *root = rtr_desc && cache ? rtr_desc->ipsec_ptr : nullptr;
    if (!root) return;
    // The row handle comes from the cache, so the cache must already hold the IPsec information
    // row when this runs.
    const EtsT_Obj_Handle row = cache->ipsec_info_row_h;
    rtr_attrs_config_ipsec_ike(root, row);
    // A NULL list leaves its part of the model untouched. An empty list that is not NULL still
    // goes through and gives a table with count 0.
    if (root->ipsec_proposals) rtr_attrs_config_ipsec_ipsec_proposals(row, root->ipsec_global, root->ipsec_proposals);
    // The root record travels down with the map sets because each map may need the root's
    // lifetimes as its fallback.
    if (root->dyn_map_sets) rtr_attrs_config_ipsec_dyn_map_sets(row, root->dyn_map_sets, root);
    if (root->sas) rtr_attrs_config_ipsec_sas(row, root->sas, root);
}

// Writes through dotted column names such as "IKE Parameters.Status", so it works on the IPsec row
// itself and needs no handle to the "IKE Parameters" compound.
void rtr_attrs_config_ipsec_ike(const RtrT_IPSec_Security *ipsec_ptr, EtsT_Obj_Handle ipsec_params_obj_h) noexcept {
    if (!ipsec_ptr) return;
    rtr_row row(ipsec_params_obj_h);
    // Status 0 means IKE is off: only "Disabled" is written and the proposals, policies and
    // remaining cells are left as they were. For other values the status cell itself is not
    // touched.
    if (ipsec_ptr->ike_status == 0) {
        row.symbol("IKE Parameters.Status", "Disabled");
        return;
    }
    // The two lists are checked here because the table helper would treat NULL as an empty list
    // and set the count to 0.
    if (ipsec_ptr->ike_proposals)
        rtr_attrs_config_ipsec_ike_proposals(ipsec_params_obj_h, ipsec_ptr->ike_global, ipsec_ptr->ike_proposals);
    if (ipsec_ptr->ike_policies) rtr_attrs_config_ipsec_ike_policies(ipsec_params_obj_h, ipsec_ptr->ike_policies);
    row.text("IKE Parameters.Certification Authority", ipsec_ptr->certification_authority)
        .integer("IKE Parameters.Keepalive Interval", ipsec_ptr->keepalive_interval);
    // Only identity 0 has a symbol written, and other values leave the cell with what the model
    // already holds.
    if (ipsec_ptr->identity == 0) row.symbol("IKE Parameters.Identity", "Hostname");
}

void rtr_attrs_config_ipsec_ike_proposals(EtsT_Obj_Handle ipsec_params_obj_h, const RtrT_IPSec_IKE_Proposal *ike_global_ptr,
                                          const PrgT_List *ike_proposal_lptr) noexcept {
    // The compound's row is fetched, handed to the callback, then set back and released. Both
    // inner parts must therefore be filled inside the callback, and row0's handle must not be kept
    // after it.
    rtr_attrs_compound_row(ipsec_params_obj_h, "IKE Parameters.IKE Proposals", [&](rtr_row &row0) {
        // The global record is optional. It shares the proposal record type, but just its common
        // properties are written, with no name or priority.
        if (ike_global_ptr)
            rtr_attrs_compound_row(row0.handle(), "Global Properties", [&](rtr_row &global_row) {
                rtr_attrs_config_ipsec_ike_proposal_props(global_row.handle(), ike_global_ptr);
            });
        rtr_ipsec_table<RtrT_IPSec_IKE_Proposal>(
            row0.handle(), "Proposals", ike_proposal_lptr,
            [](rtr_row &row, const RtrT_IPSec_IKE_Proposal *p) { rtr_attrs_config_ipsec_ike_proposal(row.handle(), p); });
    });
}

// Writes the identifying cell first, then leaves the cells shared with the global properties to
// rtr_attrs_config_ipsec_ike_proposal_props on the same handle.
void rtr_attrs_config_ipsec_ike_proposal(EtsT_Obj_Handle ike_proposal_obj_h,
                                         const RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept {
    rtr_row row(ike_proposal_obj_h);
    // A proposal is identified by name or by priority, not both: the priority is written only when
    // the name is NULL. A named proposal with a priority of 10 gets its name and no "Priority"
    // cell.
    if (ike_proposal_ptr->name) row.text("Name", ike_proposal_ptr->name);
    else row.integer_always("Priority", ike_proposal_ptr->priority);
    rtr_attrs_config_ipsec_ike_proposal_props(ike_proposal_obj_h, ike_proposal_ptr);
}

// Serves both a proposal row and the "Global Properties" row, so a column added here must exist in
// both places. The record is read without a check, so it must not be NULL.
void rtr_attrs_config_ipsec_ike_proposal_props(EtsT_Obj_Handle ike_proposal_props_obj_h,
                                               const RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept {
    const RtrT_IPSec_IKE_Proposal *p = ike_proposal_ptr;
    // Each code is translated by the table of its own attribute. The same number means different
    // things: 1 is "SHA1" as authentication algorithm, "RSA Signatures" as method and "DES" as
    // encryption.
    rtr_row(ike_proposal_props_obj_h)
        .symbol("Authentication Algorithm", rtr_ipsec_auth_algo_symbol(p->auth_algo))
        .symbol("Authentication Method", rtr_ipsec_auth_method_symbol(p->auth_method))
        .symbol("Encryption Algorithm", rtr_ipsec_encr_algo_symbol(p->encr_algo))
        .symbol("DH Group", rtr_ipsec_dh_group_symbol(p->dh_group))
        .integer("Lifetime", p->lifetime);
}

// Unlike the proposals, the policies sit directly in a table under "IKE Parameters", with no
// compound or global properties in between.
void rtr_attrs_config_ipsec_ike_policies(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *ike_policy_lptr) noexcept {
    rtr_ipsec_table<RtrT_IPSec_IKE_Policy>(
        ipsec_params_obj_h, "IKE Parameters.IKE Policies", ike_policy_lptr,
        [](rtr_row &row, const RtrT_IPSec_IKE_Policy *policy) { rtr_attrs_config_ipsec_ike_policy(row.handle(), policy); });
}

void rtr_attrs_config_ipsec_ike_policy(EtsT_Obj_Handle ike_policy_obj_h, const RtrT_IPSec_IKE_Policy *ike_policy_ptr) noexcept {
    rtr_row row(ike_policy_obj_h);
    const RtrT_IPSec_IKE_Policy *policy = ike_policy_ptr;
    // An address of 0 counts as not given, and the peer's name then goes into the same cell. When
    // both are set, the address wins.
    if (policy->peer_address != 0) row.dotted("Remote Peer Name/Address", policy->peer_address);
    else row.text("Remote Peer Name/Address", policy->peer_name);
    row.symbol("Mode", rtr_ipsec_ike_mode_symbol(policy->ike_mode));
    // "Authentication" is a compound of the policy row, so the method and key are written to its
    // own row. The policy pointer is captured by value, and the record must stay alive while the
    // callback runs.
    rtr_attrs_compound_row(ike_policy_obj_h, "Authentication", [policy](rtr_row &auth) {
        auth.symbol("Authentication Method", rtr_ipsec_auth_method_symbol(policy->auth_method))
            .text("Authentication Key", policy->auth_key);
    });
    // The joined text lives in this local string, which must outlast the row.text call that reads
    // its c_str().
    std::string proposals;
    // When the join reports that it produced no text, the policy is not tied to particular
    // proposals and the cell gets the symbol "All" instead of a list of names.
    if (rtr_texts_join(policy->proposal_names, rtr_join_names, &proposals)) row.text("IKE Proposals", proposals.c_str());
    else row.symbol("IKE Proposals", "All");
    // The compound is opened only when there is a certificate record, so a policy without one
    // leaves "Certificates" untouched.
    if (policy->certificates)
        rtr_attrs_compound_row(ike_policy_obj_h, "Certificates", [policy](rtr_row &cert_row) {
            rtr_attrs_config_ipsec_ike_policy_certificates(cert_row.handle(), policy->certificates);
        });
}

void rtr_attrs_config_ipsec_ike_policy_certificates(EtsT_Obj_Handle certificates_obj_h,
                                                    const RtrT_IPSec_IKE_Policy_Certificates *certificates_ptr) noexcept {
    // The checks are repeated here because this piece can also be called directly through the
    // header, with a handle or record that the policy writer has not tested.
    if (Ets_Obj_Invalid(certificates_obj_h) || !certificates_ptr) return;
    const RtrT_IPSec_IKE_Policy_Certificates *c = certificates_ptr;
    rtr_row(certificates_obj_h)
        .text("Certificate ID", c->certificate_id)
        .text("Certificate Hash", c->certificate_hash)
        .text("Peer Certificate Authority ID", c->peer_ca_id)
        .text("Peer Certificate Authority Hash", c->peer_ca_hash);
}

void rtr_attrs_config_ipsec_ipsec_proposals(EtsT_Obj_Handle ipsec_params_obj_h, const RtrT_IPSec_IPSec_Proposal *ipsec_global_ptr,
                                            const PrgT_List *ipsec_proposal_lptr) noexcept {
    // Built like the IKE proposals: one compound row holding optional global properties and a
    // table. Both are filled before the compound is set back in its parent.
    rtr_attrs_compound_row(ipsec_params_obj_h, "IPSec Proposals/Transform Sets", [&](rtr_row &row0) {
        if (ipsec_global_ptr)
            rtr_attrs_compound_row(row0.handle(), "Global Properties", [&](rtr_row &global_row) {
                // The global record goes to the property writer alone, because "Name" and "Mode"
                // are written just for individual proposals.
                rtr_attrs_config_ipsec_ipsec_proposal_props(global_row.handle(), ipsec_global_ptr);
            });
        rtr_ipsec_table<RtrT_IPSec_IPSec_Proposal>(
            row0.handle(), "Proposals/Transform Sets", ipsec_proposal_lptr,
            [](rtr_row &row, const RtrT_IPSec_IPSec_Proposal *p) { rtr_attrs_config_ipsec_ipsec_proposal(row.handle(), p); });
    });
}

void rtr_attrs_config_ipsec_ipsec_proposal(EtsT_Obj_Handle ipsec_proposal_obj_h,
                                           const RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept {
    // The mode code is translated by the IPsec mode table (1 is "Tunnel", 2 is "Transport"), not
    // by the IKE mode table, where the same 1 is "Main".
    rtr_row(ipsec_proposal_obj_h)
        .text("Name", ipsec_proposal_ptr->name)
        .symbol("Mode", rtr_ipsec_ipsec_mode_symbol(ipsec_proposal_ptr->mode));
    rtr_attrs_config_ipsec_ipsec_proposal_props(ipsec_proposal_obj_h, ipsec_proposal_ptr);
}

// Shared by the proposal rows and "Global Properties". It resembles the IKE version but writes a
// protocol where that one writes a method and a DH group.
void rtr_attrs_config_ipsec_ipsec_proposal_props(EtsT_Obj_Handle ipsec_proposal_props_obj_h,
                                                 const RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept {
    const RtrT_IPSec_IPSec_Proposal *p = ipsec_proposal_ptr;
    rtr_row(ipsec_proposal_props_obj_h)
        .symbol("Authentication Algorithm", rtr_ipsec_auth_algo_symbol(p->auth_algo))
        .symbol("Protocol", rtr_ipsec_protocol_symbol(p->protocol))
        .symbol("Encryption Algorithm", rtr_ipsec_encr_algo_symbol(p->encr_algo))
        .integer("Lifetime", p->lifetime);
}

void rtr_attrs_config_ipsec_dyn_map_sets(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *dyn_map_set_lptr,
                                         const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    // Two tables are nested from here: one row per set, and inside each a table with one row per
    // map. ipsec_ptr passes through both levels unread until the lifetimes are written.
    rtr_ipsec_table<RtrT_IPSec_Dynamic_Map_Set>(ipsec_params_obj_h, "IPSec Policies/Dynamic Crypto Map Sets", dyn_map_set_lptr,
                                                [&](rtr_row &row, const RtrT_IPSec_Dynamic_Map_Set *set) {
                                                    rtr_attrs_config_ipsec_dyn_map_set(row.handle(), set, ipsec_ptr);
                                                });
}

void rtr_attrs_config_ipsec_dyn_map_set(EtsT_Obj_Handle dyn_map_set_obj_h, const RtrT_IPSec_Dynamic_Map_Set *dyn_map_set_ptr,
                                        const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_row(dyn_map_set_obj_h).text("Name", dyn_map_set_ptr->name);
    // The map table is a sub-table of this set's row, so it is filled while the set's handle is
    // still held by the table filler.
    rtr_ipsec_table<RtrT_IPSec_Map>(
        dyn_map_set_obj_h, "IPSec Policy/Dynamic Crypto Maps", dyn_map_set_ptr->maps,
        [&](rtr_row &row, const RtrT_IPSec_Map *map) { rtr_attrs_config_ipsec_dyn_map_props(row.handle(), map, ipsec_ptr); });
}

// Writes the sequence number itself and takes the remaining cells from rtr_ipsec_map_props, so
// dynamic and static maps stay alike when a shared cell changes.
void rtr_attrs_config_ipsec_dyn_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                          const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_row row(map_obj_h);
    row.integer("Sequence Number", map_ptr->sequence_number);
    rtr_ipsec_map_props(row, map_ptr, ipsec_ptr);
}

// Follows the same path as the dynamic sets, but its maps carry a type, which decides the cells
// each one gets.
void rtr_attrs_config_ipsec_sas(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *sa_lptr,
                                const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_ipsec_table<RtrT_IPSec_Security_Association>(
        ipsec_params_obj_h, "Security Associations/Static Crypto Map Sets", sa_lptr,
        [&](rtr_row &row, const RtrT_IPSec_Security_Association *sa) { rtr_attrs_config_ipsec_sa(row.handle(), sa, ipsec_ptr); });
}

void rtr_attrs_config_ipsec_sa(EtsT_Obj_Handle sa_obj_h, const RtrT_IPSec_Security_Association *sa_ptr,
                               const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    // The local address is held as text in the record and is copied as it stands, unlike a
    // policy's numeric peer address, which is formatted as a dotted address.
    rtr_row(sa_obj_h)
        .text("Name", sa_ptr->name)
        .symbol("Mode", rtr_ipsec_ipsec_mode_symbol(sa_ptr->mode))
        .text("Local Address", sa_ptr->local_address);
    rtr_ipsec_table<RtrT_IPSec_Map>(
        sa_obj_h, "Security Associations/Crypto Maps", sa_ptr->maps,
        [&](rtr_row &row, const RtrT_IPSec_Map *map) { rtr_attrs_config_ipsec_sa_props(row.handle(), map, ipsec_ptr); });
}

// Writes the cells common to both types, then branches on the type, since IKE and manual maps use
// different compounds of the same row.
void rtr_attrs_config_ipsec_sa_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                     const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_row(map_obj_h)
        .symbol("Type", rtr_ipsec_map_type_symbol(map_ptr->type))
        .integer("Sequence Number", map_ptr->sequence_number);
    // A type other than 0 or 1 matches neither branch, so neither property compound is filled.
    // Manual maps take no root record because no lifetimes are written for them.
    if (map_ptr->type == RTRC_IPSEC_MAP_IKE) rtr_attrs_config_ipsec_sa_ike_map_props(map_obj_h, map_ptr, ipsec_ptr);
    else if (map_ptr->type == RTRC_IPSEC_MAP_MANUAL) rtr_attrs_config_ipsec_sa_manual_map_props(map_obj_h, map_ptr);
}

void rtr_attrs_config_ipsec_sa_ike_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                             const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_attrs_compound_row(map_obj_h, "IKE SA/Crypto Map Properties", [&](rtr_row &props_row) {
        // A map that refers to a dynamic set gets just that set's name. The set's own maps and
        // lifetimes are written in the dynamic map set table, so repeating them here would give
        // two copies to keep in step.
        if (map_ptr->dyn_map_set_name) {
            rtr_attrs_compound_row(props_row.handle(), "IPSec Policy/Dynamic Crypto Map Set",
                                   [&](rtr_row &set_row) { set_row.text("Name", map_ptr->dyn_map_set_name); });
            // Leaves only the callback. The helper still sets back and releases the properties
            // compound, and the static properties below are not touched.
            return;
        }
        // Reached only for a map without a dynamic set name, so at most one of the two inner
        // compounds is filled for a map.
        rtr_attrs_compound_row(props_row.handle(), "Static Crypto Map Properties", [&](rtr_row &row) {
            rtr_ipsec_map_props(row, map_ptr, ipsec_ptr);
            // The list elements are plain strings, so the row type is char and the callback
            // receives a const char pointer. The check keeps a NULL list from setting the "Peers"
            // count to 0.
            if (map_ptr->peers)
                rtr_ipsec_table<char>(row.handle(), "Peers", map_ptr->peers,
                                      [](rtr_row &peer_row, const char *peer) { peer_row.text("Peer", peer); });
        });
    });
}

// Addresses row 0 of the compound through "[0]" in the column names, so no handle to it is
// fetched. The access list and peer come from the map, the rest from its manual properties.
void rtr_attrs_config_ipsec_sa_manual_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr) noexcept {
    rtr_row row(map_obj_h);
    row.text("Manual SA/Crypto Map Properties [0].Access List", map_ptr->access_list);
    // The manual compound has a single "Peer" cell, so element 0 is the one written. The size test
    // comes first so that the element is read only when it exists.
    if (prg_list_size(map_ptr->peers) > 0)
        row.text("Manual SA/Crypto Map Properties [0].Peer", rtr_list_at<const char>(map_ptr->peers, 0));
    // Must come before the table, which reads directions through this pointer. The access list and
    // peer are already written by then and stay.
    if (!map_ptr->manual_props) return;
    rtr_ipsec_table<RtrT_IPSec_Manual_Map_Direction_Properties>(
        map_obj_h, "Manual SA/Crypto Map Properties [0].Direction Specific Properties", map_ptr->manual_props->directions,
        [](rtr_row &direction, const RtrT_IPSec_Manual_Map_Direction_Properties *d) {
            // Each direction has its own algorithms, keys and index, so a map with inbound and
            // outbound records gets two rows, with 0 shown as "Inbound" and 1 as "Outbound".
            direction.symbol("Direction", rtr_ipsec_direction_symbol(d->direction))
                .symbol("Protocol", rtr_ipsec_protocol_symbol(d->protocol))
                .symbol("Authentication Algorithm", rtr_ipsec_auth_algo_symbol(d->auth_algo))
                .symbol("Encryption Algorithm", rtr_ipsec_encr_algo_symbol(d->encr_algo))
                .text("Authentication Key", d->auth_key)
                .text("Encryption Key", d->encr_key)
                .integer("Security Parameter Index", d->spi);
        });
}
