/* The IPsec writer: a router description's IPsec records into its IPsec row, row 0 of
 * "IPSec Information" in row 0 of "IPSec Parameters":
 *   "IKE Parameters" (Status, IKE Proposals, IKE Policies, Certification Authority, Keepalive
 *     Interval, Identity), "IPSec Proposals/Transform Sets",
 *   "IPSec Policies/Dynamic Crypto Map Sets", "Security Associations/Static Crypto Map Sets".
 * Each table or compound is fetched from its parent, filled, set back and released; a table's
 * "count" is the number of list elements. Nothing is reported: a part the model lacks stays
 * unwritten. Keys are written only to their own cells ("Authentication Key", "Encryption Key"). */
#include "security/ipsec_writer.h"

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "security/ipsec_symbols.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

/* Fetches `column` of `parent`, hands its row 0 to `fill`, sets it back and releases it. */
template <typename Fill>
void rtr_ipsec_compound(EtsT_Obj_Handle parent, const char *column, Fill fill) noexcept {
    rtr_handle_guard compound;
    Ets_Obj_Attr_Get(parent, column, compound.out());
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, compound.get(), ETSC_OBJTYPE_ROW, 0);
    fill(row);
    Ets_Obj_Attr_Set(parent, column, compound.get());
}

/* Fetches table `column` of `parent`, sets "count" to the list's size (a NULL list counts 0),
 * hands row i and element i to `fill`, sets the table back and releases it. */
template <typename T, typename Fill>
void rtr_ipsec_table(EtsT_Obj_Handle parent, const char *column, const PrgT_List *lptr, Fill fill) noexcept {
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(parent, column, table.out());
    Ets_Obj_Attr_Set(table.get(), "count", prg_list_size(lptr));
    int32_t i = 0;
    for (T *elem : rtr_list_of<T>(lptr)) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, table.get(), ETSC_OBJTYPE_ROW, i++);
        if (elem) fill(row, elem);
    }
    Ets_Obj_Attr_Set(parent, column, table.get());
}

/* A joined name list as a text cell; nothing when the list gives no text. */
bool rtr_ipsec_names_set(EtsT_Obj_Handle row, const char *column, const PrgT_List *names) noexcept {
    char *joined = rtr_attrs_config_str_from_str_list(names);
    if (!joined) return false;
    Ets_Obj_Attr_Set(row, column, joined);
    prg_mem_free(joined);
    return true;
}

/* "Lifetime [0].Timed" and "Lifetime [0].Traffic Volume": the map's, else the root's. */
void rtr_ipsec_lifetimes_set(EtsT_Obj_Handle row, const RtrT_IPSec_Map *map, const RtrT_IPSec_Security *root) noexcept {
    int32_t timed = map->lifetime_timed;
    if (timed == -1 && root) timed = root->sa_lifetime_timed;
    rtr_row(row).integer("Lifetime [0].Timed", timed);
    int32_t volume = map->lifetime_volume;
    if (volume == -1 && root) volume = root->sa_lifetime_volume;
    rtr_row(row).integer("Lifetime [0].Traffic Volume", volume);
}

} // namespace

void rtr_attrs_config_ipsec(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_ipsec (rtr_desc, cache)");
    const RtrT_IPSec_Security *root = rtr_desc && cache ? rtr_desc->ipsec_ptr : nullptr;
    if (!root) return;
    const EtsT_Obj_Handle row = cache->ipsec_info_row_h;
    rtr_attrs_config_ipsec_ike(root, row);
    if (root->ipsec_proposals) rtr_attrs_config_ipsec_ipsec_proposals(row, root->ipsec_global, root->ipsec_proposals);
    if (root->dyn_map_sets) rtr_attrs_config_ipsec_dyn_map_sets(row, root->dyn_map_sets, root);
    if (root->sas) rtr_attrs_config_ipsec_sas(row, root->sas, root);
}

void rtr_attrs_config_ipsec_ike(const RtrT_IPSec_Security *ipsec_ptr, EtsT_Obj_Handle ipsec_params_obj_h) noexcept {
    if (!ipsec_ptr) return;
    if (ipsec_ptr->ike_status == 0) {
        Ets_Obj_Attr_Symbol_Set(ipsec_params_obj_h, "IKE Parameters.Status", "Disabled");
        return;
    }
    if (ipsec_ptr->ike_proposals)
        rtr_attrs_config_ipsec_ike_proposals(ipsec_params_obj_h, ipsec_ptr->ike_global, ipsec_ptr->ike_proposals);
    if (ipsec_ptr->ike_policies) rtr_attrs_config_ipsec_ike_policies(ipsec_params_obj_h, ipsec_ptr->ike_policies);
    if (ipsec_ptr->certification_authority)
        Ets_Obj_Attr_Set(ipsec_params_obj_h, "IKE Parameters.Certification Authority", ipsec_ptr->certification_authority);
    rtr_row(ipsec_params_obj_h).integer("IKE Parameters.Keepalive Interval", ipsec_ptr->keepalive_interval);
    if (ipsec_ptr->identity == 0) Ets_Obj_Attr_Symbol_Set(ipsec_params_obj_h, "IKE Parameters.Identity", "Hostname");
}

void rtr_attrs_config_ipsec_ike_proposals(EtsT_Obj_Handle ipsec_params_obj_h, const RtrT_IPSec_IKE_Proposal *ike_global_ptr,
                                          const PrgT_List *ike_proposal_lptr) noexcept {
    rtr_ipsec_compound(ipsec_params_obj_h, "IKE Parameters.IKE Proposals", [&](EtsT_Obj_Handle row0) {
        if (ike_global_ptr)
            rtr_ipsec_compound(row0, "Global Properties", [&](EtsT_Obj_Handle global_row) {
                rtr_attrs_config_ipsec_ike_proposal_props(global_row, ike_global_ptr);
            });
        rtr_ipsec_table<RtrT_IPSec_IKE_Proposal>(
            row0, "Proposals", ike_proposal_lptr,
            [](EtsT_Obj_Handle row, const RtrT_IPSec_IKE_Proposal *p) { rtr_attrs_config_ipsec_ike_proposal(row, p); });
    });
}

void rtr_attrs_config_ipsec_ike_proposal(EtsT_Obj_Handle ike_proposal_obj_h,
                                         const RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept {
    if (ike_proposal_ptr->name) Ets_Obj_Attr_Set(ike_proposal_obj_h, "Name", ike_proposal_ptr->name);
    else Ets_Obj_Attr_Set(ike_proposal_obj_h, "Priority", ike_proposal_ptr->priority);
    rtr_attrs_config_ipsec_ike_proposal_props(ike_proposal_obj_h, ike_proposal_ptr);
}

void rtr_attrs_config_ipsec_ike_proposal_props(EtsT_Obj_Handle ike_proposal_props_obj_h,
                                               const RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept {
    const EtsT_Obj_Handle row = ike_proposal_props_obj_h;
    const RtrT_IPSec_IKE_Proposal *p = ike_proposal_ptr;
    if (p->auth_algo != 0) rtr_ipsec_auth_algo_symbol_set(row, p->auth_algo);
    if (p->auth_method != 0) rtr_ipsec_auth_method_symbol_set(row, p->auth_method);
    if (p->encr_algo != 0) rtr_ipsec_encr_algo_symbol_set(row, p->encr_algo);
    if (p->dh_group != 0) rtr_ipsec_dh_group_symbol_set(row, p->dh_group);
    rtr_row(row).integer("Lifetime", p->lifetime);
}

void rtr_attrs_config_ipsec_ike_policies(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *ike_policy_lptr) noexcept {
    rtr_ipsec_table<RtrT_IPSec_IKE_Policy>(
        ipsec_params_obj_h, "IKE Parameters.IKE Policies", ike_policy_lptr,
        [](EtsT_Obj_Handle row, const RtrT_IPSec_IKE_Policy *policy) { rtr_attrs_config_ipsec_ike_policy(row, policy); });
}

void rtr_attrs_config_ipsec_ike_policy(EtsT_Obj_Handle ike_policy_obj_h, const RtrT_IPSec_IKE_Policy *ike_policy_ptr) noexcept {
    const EtsT_Obj_Handle row = ike_policy_obj_h;
    const RtrT_IPSec_IKE_Policy *policy = ike_policy_ptr;
    if (policy->peer_address != 0) {
        char dotted[16];
        Rtr_Address_Value_To_String(policy->peer_address, dotted);
        Ets_Obj_Attr_Set(row, "Remote Peer Name/Address", dotted);
    } else if (policy->peer_name) {
        Ets_Obj_Attr_Set(row, "Remote Peer Name/Address", policy->peer_name);
    }
    if (policy->ike_mode != 0) rtr_ipsec_ike_mode_symbol_set(row, policy->ike_mode);
    rtr_ipsec_compound(row, "Authentication", [&](EtsT_Obj_Handle auth_row) {
        if (policy->auth_method != 0) rtr_ipsec_auth_method_symbol_set(auth_row, policy->auth_method);
        if (policy->auth_key) Ets_Obj_Attr_Set(auth_row, "Authentication Key", policy->auth_key);
    });
    if (!rtr_ipsec_names_set(row, "IKE Proposals", policy->proposal_names)) Ets_Obj_Attr_Symbol_Set(row, "IKE Proposals", "All");
    if (policy->certificates)
        rtr_ipsec_compound(row, "Certificates", [&](EtsT_Obj_Handle cert_row) {
            rtr_attrs_config_ipsec_ike_policy_certificates(cert_row, policy->certificates);
        });
}

void rtr_attrs_config_ipsec_ike_policy_certificates(EtsT_Obj_Handle certificates_obj_h,
                                                    const RtrT_IPSec_IKE_Policy_Certificates *certificates_ptr) noexcept {
    if (Ets_Obj_Invalid(certificates_obj_h) || !certificates_ptr) return;
    const RtrT_IPSec_IKE_Policy_Certificates *c = certificates_ptr;
    if (c->certificate_id) Ets_Obj_Attr_Set(certificates_obj_h, "Certificate ID", c->certificate_id);
    if (c->certificate_hash) Ets_Obj_Attr_Set(certificates_obj_h, "Certificate Hash", c->certificate_hash);
    if (c->peer_ca_id) Ets_Obj_Attr_Set(certificates_obj_h, "Peer Certificate Authority ID", c->peer_ca_id);
    if (c->peer_ca_hash) Ets_Obj_Attr_Set(certificates_obj_h, "Peer Certificate Authority Hash", c->peer_ca_hash);
}

void rtr_attrs_config_ipsec_ipsec_proposals(EtsT_Obj_Handle ipsec_params_obj_h, const RtrT_IPSec_IPSec_Proposal *ipsec_global_ptr,
                                            const PrgT_List *ipsec_proposal_lptr) noexcept {
    rtr_ipsec_compound(ipsec_params_obj_h, "IPSec Proposals/Transform Sets", [&](EtsT_Obj_Handle row0) {
        if (ipsec_global_ptr)
            rtr_ipsec_compound(row0, "Global Properties", [&](EtsT_Obj_Handle global_row) {
                rtr_attrs_config_ipsec_ipsec_proposal_props(global_row, ipsec_global_ptr);
            });
        rtr_ipsec_table<RtrT_IPSec_IPSec_Proposal>(
            row0, "Proposals/Transform Sets", ipsec_proposal_lptr,
            [](EtsT_Obj_Handle row, const RtrT_IPSec_IPSec_Proposal *p) { rtr_attrs_config_ipsec_ipsec_proposal(row, p); });
    });
}

void rtr_attrs_config_ipsec_ipsec_proposal(EtsT_Obj_Handle ipsec_proposal_obj_h,
                                           const RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept {
    if (ipsec_proposal_ptr->name) Ets_Obj_Attr_Set(ipsec_proposal_obj_h, "Name", ipsec_proposal_ptr->name);
    if (ipsec_proposal_ptr->mode != 0) rtr_ipsec_ipsec_mode_symbol_set(ipsec_proposal_obj_h, ipsec_proposal_ptr->mode);
    rtr_attrs_config_ipsec_ipsec_proposal_props(ipsec_proposal_obj_h, ipsec_proposal_ptr);
}

void rtr_attrs_config_ipsec_ipsec_proposal_props(EtsT_Obj_Handle ipsec_proposal_props_obj_h,
                                                 const RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept {
    const EtsT_Obj_Handle row = ipsec_proposal_props_obj_h;
    const RtrT_IPSec_IPSec_Proposal *p = ipsec_proposal_ptr;
    if (p->auth_algo != 0) rtr_ipsec_auth_algo_symbol_set(row, p->auth_algo);
    if (p->protocol != 0) rtr_ipsec_protocol_symbol_set(row, p->protocol);
    if (p->encr_algo != 0) rtr_ipsec_encr_algo_symbol_set(row, p->encr_algo);
    rtr_row(row).integer("Lifetime", p->lifetime);
}

void rtr_attrs_config_ipsec_dyn_map_sets(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *dyn_map_set_lptr,
                                         const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_ipsec_table<RtrT_IPSec_Dynamic_Map_Set>(ipsec_params_obj_h, "IPSec Policies/Dynamic Crypto Map Sets", dyn_map_set_lptr,
                                                [&](EtsT_Obj_Handle row, const RtrT_IPSec_Dynamic_Map_Set *set) {
                                                    rtr_attrs_config_ipsec_dyn_map_set(row, set, ipsec_ptr);
                                                });
}

void rtr_attrs_config_ipsec_dyn_map_set(EtsT_Obj_Handle dyn_map_set_obj_h, const RtrT_IPSec_Dynamic_Map_Set *dyn_map_set_ptr,
                                        const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    if (dyn_map_set_ptr->name) Ets_Obj_Attr_Set(dyn_map_set_obj_h, "Name", dyn_map_set_ptr->name);
    rtr_ipsec_table<RtrT_IPSec_Map>(
        dyn_map_set_obj_h, "IPSec Policy/Dynamic Crypto Maps", dyn_map_set_ptr->maps,
        [&](EtsT_Obj_Handle row, const RtrT_IPSec_Map *map) { rtr_attrs_config_ipsec_dyn_map_props(row, map, ipsec_ptr); });
}

void rtr_attrs_config_ipsec_dyn_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                          const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_row(map_obj_h).integer("Sequence Number", map_ptr->sequence_number);
    rtr_ipsec_names_set(map_obj_h, "IPSec Proposals/Transform Sets", map_ptr->proposal_names);
    rtr_ipsec_lifetimes_set(map_obj_h, map_ptr, ipsec_ptr);
    if (map_ptr->pfs_group != 0) rtr_ipsec_pfs_group_symbol_set(map_obj_h, map_ptr->pfs_group);
    if (map_ptr->access_list) Ets_Obj_Attr_Set(map_obj_h, "Access List", map_ptr->access_list);
}

void rtr_attrs_config_ipsec_sas(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *sa_lptr,
                                const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_ipsec_table<RtrT_IPSec_Security_Association>(
        ipsec_params_obj_h, "Security Associations/Static Crypto Map Sets", sa_lptr,
        [&](EtsT_Obj_Handle row, const RtrT_IPSec_Security_Association *sa) { rtr_attrs_config_ipsec_sa(row, sa, ipsec_ptr); });
}

void rtr_attrs_config_ipsec_sa(EtsT_Obj_Handle sa_obj_h, const RtrT_IPSec_Security_Association *sa_ptr,
                               const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    if (sa_ptr->name) Ets_Obj_Attr_Set(sa_obj_h, "Name", sa_ptr->name);
    if (sa_ptr->mode != 0) rtr_ipsec_ipsec_mode_symbol_set(sa_obj_h, sa_ptr->mode);
    if (sa_ptr->local_address) Ets_Obj_Attr_Set(sa_obj_h, "Local Address", sa_ptr->local_address);
    rtr_ipsec_table<RtrT_IPSec_Map>(
        sa_obj_h, "Security Associations/Crypto Maps", sa_ptr->maps,
        [&](EtsT_Obj_Handle row, const RtrT_IPSec_Map *map) { rtr_attrs_config_ipsec_sa_props(row, map, ipsec_ptr); });
}

void rtr_attrs_config_ipsec_sa_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                     const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_ipsec_map_type_symbol_set(map_obj_h, map_ptr->type);
    rtr_row(map_obj_h).integer("Sequence Number", map_ptr->sequence_number);
    if (map_ptr->type == RTRC_IPSEC_MAP_IKE) rtr_attrs_config_ipsec_sa_ike_map_props(map_obj_h, map_ptr, ipsec_ptr);
    else if (map_ptr->type == RTRC_IPSEC_MAP_MANUAL) rtr_attrs_config_ipsec_sa_manual_map_props(map_obj_h, map_ptr);
}

void rtr_attrs_config_ipsec_sa_ike_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                             const RtrT_IPSec_Security *ipsec_ptr) noexcept {
    rtr_ipsec_compound(map_obj_h, "IKE SA/Crypto Map Properties", [&](EtsT_Obj_Handle props_row) {
        if (map_ptr->dyn_map_set_name) {
            rtr_ipsec_compound(props_row, "IPSec Policy/Dynamic Crypto Map Set",
                               [&](EtsT_Obj_Handle set_row) { Ets_Obj_Attr_Set(set_row, "Name", map_ptr->dyn_map_set_name); });
            return;
        }
        rtr_ipsec_compound(props_row, "Static Crypto Map Properties", [&](EtsT_Obj_Handle row) {
            rtr_ipsec_names_set(row, "IPSec Proposals/Transform Sets", map_ptr->proposal_names);
            rtr_ipsec_lifetimes_set(row, map_ptr, ipsec_ptr);
            if (map_ptr->pfs_group != 0) rtr_ipsec_pfs_group_symbol_set(row, map_ptr->pfs_group);
            if (map_ptr->access_list) Ets_Obj_Attr_Set(row, "Access List", map_ptr->access_list);
            if (map_ptr->peers)
                rtr_ipsec_table<const char>(row, "Peers", map_ptr->peers, [](EtsT_Obj_Handle peer_row, const char *peer) {
                    Ets_Obj_Attr_Set(peer_row, "Peer", peer);
                });
        });
    });
}

void rtr_attrs_config_ipsec_sa_manual_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr) noexcept {
    if (map_ptr->access_list)
        Ets_Obj_Attr_Set(map_obj_h, "Manual SA/Crypto Map Properties [0].Access List", map_ptr->access_list);
    if (prg_list_size(map_ptr->peers) > 0)
        if (const char *first = rtr_list_at<const char>(map_ptr->peers, 0))
            Ets_Obj_Attr_Set(map_obj_h, "Manual SA/Crypto Map Properties [0].Peer", first);
    if (!map_ptr->manual_props) return;
    rtr_ipsec_table<RtrT_IPSec_Manual_Map_Direction_Properties>(
        map_obj_h, "Manual SA/Crypto Map Properties [0].Direction Specific Properties", map_ptr->manual_props->directions,
        [](EtsT_Obj_Handle row, const RtrT_IPSec_Manual_Map_Direction_Properties *d) {
            rtr_ipsec_direction_symbol_set(row, d->direction);
            if (d->protocol != 0) rtr_ipsec_protocol_symbol_set(row, d->protocol);
            if (d->auth_algo != 0) rtr_ipsec_auth_algo_symbol_set(row, d->auth_algo);
            if (d->encr_algo != 0) rtr_ipsec_encr_algo_symbol_set(row, d->encr_algo);
            if (d->auth_key) Ets_Obj_Attr_Set(row, "Authentication Key", d->auth_key);
            if (d->encr_key) Ets_Obj_Attr_Set(row, "Encryption Key", d->encr_key);
            rtr_row(row).integer("Security Parameter Index", d->spi);
        });
}
