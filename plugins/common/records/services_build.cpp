/* Builds the carrier-service tree of a description from a parsed service-router configuration
 * (see services_build.h): one record per customer, SDP and service, each service with its SAPs,
 * SDP bindings, interfaces and spanning-tree settings. Values the file leaves out keep the
 * records' creation values (unset). */
#include "common/records/services_build.h"

#include <string>

#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "prg.h"
#include "vpn/rtr_services.h"

namespace rtrrec {

namespace {

using rtrcfg::SrosBinding;
using rtrcfg::SrosSap;
using rtrcfg::SrosService;
using rtrcfg::SrosServiceKind;
using rtrcfg::SrosStp;

// An empty text becomes NULL rather than an empty string, so a record field can tell "not given"
// from a text. A text that is given is duplicated, and the record does not point into the parsed
// configuration.
char *copy(const std::string &text) { return text.empty() ? nullptr : prg_string_copy(text.c_str()); }

template <typename T>
T *append(PrgT_List *&list, T *e) {
    if (e == nullptr) return nullptr;
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) return nullptr;
    prg_list_insert(list, e, PRGC_LISTPOS_TAIL);
    return e;
}

/* Appends a new record made by `create`, making the list first so that a record is never made
 * without a list to hold it; NULL when either cannot be made. */
template <typename T>
T *append_new(PrgT_List *&list, T *(*create)() noexcept) {
    return rtr_list_append_new(&list, create);
}

/* Spanning-tree settings, or NULL when the block gave none. */
RtrT_Services_STP_Params *stp_make(const SrosStp &s) {
    // NULL here means no spanning-tree block at all. A block that is present but shut down still
    // gets a record, with status 0, so the two cases stay distinct.
    if (!s.present) return nullptr;
    RtrT_Services_STP_Params *p = Rtr_Services_STP_Params_Create();
    if (p == nullptr) return nullptr;
    p->status = s.shutdown ? 0 : 1;
    // In these fields -1 marks a value the block did not give, and the test keeps the creation
    // value in that case. A given 0 still counts: priority 0 is copied, priority -1 is not.
    if (s.priority != -1) p->priority = s.priority;
    if (s.path_cost != -1) p->path_cost = s.path_cost;
    if (s.hold_count != -1) p->hold_count = s.hold_count;
    if (s.mode != -1) p->mode = s.mode;
    if (s.link_type != -1) p->link_type = s.link_type;
    if (s.auto_edge != -1) p->auto_edge = s.auto_edge;
    if (s.edge_port != -1) p->edge_port = s.edge_port;
    if (s.rapid_start != -1) p->rapid_start = s.rapid_start;
    // The three timers are copied without a test, so whatever the parsed block holds replaces the
    // creation value.
    p->max_age = s.max_age;
    p->forward_delay = s.forward_delay;
    p->hello_interval = s.hello_time;
    return p;
}

// Builds a SAP that belongs to no list yet. The caller must attach it: VLL and VPLS services put
// it in their SAP list, while interfaces_make hangs it on its interface.
RtrT_Services_SAP *sap_make(const SrosSap &s) {
    RtrT_Services_SAP *p = Rtr_Services_SAP_Create();
    if (p == nullptr) return nullptr;
    p->sap_id = copy(s.id);
    p->description = copy(s.description);
    p->filter_ingress = copy(s.filter_in);
    p->filter_egress = copy(s.filter_out);
    p->qos_policy_ingress = copy(s.qos_in);
    p->qos_policy_egress = copy(s.qos_out);
    p->scheduler_policy_ingress = copy(s.sched_in);
    p->scheduler_policy_egress = copy(s.sched_out);
    p->accounting_policy = copy(s.accounting);
    // Only an explicit 0 or 1 is taken; any other number leaves the creation value in place.
    if (s.qinq_dot1p == 0 || s.qinq_dot1p == 1) p->qinq_dot1p_match = s.qinq_dot1p;
    p->status = s.shutdown ? 0 : 1;
    p->stp = stp_make(s.stp);
    // The ATM record is made only for a SAP with ATM settings. If it cannot be made, the SAP is
    // still returned with its other fields, just without ATM data.
    if (s.atm.present && (p->atm = Rtr_Services_SAP_ATM_Params_Create()) != nullptr) {
        p->atm->ingress_traffic_desc = copy(s.atm.traffic_in);
        p->atm->egress_traffic_desc = copy(s.atm.traffic_out);
        // Zero is a usable value for both numbers, so the tests reject only negative ones.
        if (s.atm.encapsulation >= 0) p->atm->encapsulation = s.atm.encapsulation;
        if (s.atm.alarm_cells >= 0) p->atm->oam_alarm_cells = s.atm.alarm_cells;
    }
    return p;
}

// Builds one binding for the caller to attach: VPLS services list all of theirs, VLL and VPRN
// services hold a single one. The numeric fields are copied as parsed, without a range check.
RtrT_Services_Assoc_SDP *binding_make(const SrosBinding &b) {
    RtrT_Services_Assoc_SDP *p = Rtr_Services_Assoc_SDP_Create();
    if (p == nullptr) return nullptr;
    p->binding_id = copy(b.id);
    p->binding_type = b.mesh ? 1 : 0;
    p->status = b.shutdown ? 0 : 1;
    p->vc_id = b.vc_id;
    p->vc_type = b.vc_type;
    p->vlan_id = b.vlan;
    p->ingress_vc_label = b.in_label;
    p->egress_vc_label = b.out_label;
    p->filter_ingress = copy(b.filter_in);
    p->filter_egress = copy(b.filter_out);
    p->split_horizon_group = copy(b.split_horizon_group);
    p->static_mac = copy(b.static_mac);
    p->limit_mac_move = b.limit_mac_move;
    p->stp = stp_make(b.stp);
    return p;
}

// The list is made along with the first interface record, so a service without interfaces returns
// NULL and not an empty list.
PrgT_List *interfaces_make(const SrosService &s) {
    PrgT_List *list = nullptr;
    for (const rtrcfg::SrosServiceInterface &i : s.interfaces) {
        RtrT_Services_Assoc_Iface *p = append_new(list, Rtr_Services_Assoc_Iface_Create);
        // The record is already in the list before its fields are filled, so nothing has to be
        // released here. A failure loses this one interface and the loop goes on.
        if (p == nullptr) continue;
        p->name = copy(i.name);
        if (i.has_sap) p->sap = sap_make(i.sap);
    }
    return list;
}

/* What every kind of service record holds: number, customer, name, description, state. */
template <typename Record>
void service_fields(Record *p, const SrosService &s) {
    // This is a template because it reaches the fields by name: a record type passed here must
    // have all five under these same names.
    p->service_id = s.id;
    p->customer_id = s.customer;
    p->service_name = copy(s.name);
    p->description = copy(s.description);
    p->status = s.shutdown ? 0 : 1;
}

void vll_add(RtrT_Services *root, const SrosService &s) {
    RtrT_Services_VLL *p = append_new(root->vll_services, Rtr_Services_VLL_Create);
    if (p == nullptr) return;
    // The kinds map to 0 for epipe, 1 for apipe, 2 for fpipe and 3 for everything else. Of the
    // kinds services_apply sends here only ipipe is left for 3, but a new kind routed to this
    // function would also become 3 unless it gets its own case.
    p->vll_type = s.kind == SrosServiceKind::epipe   ? 0
                  : s.kind == SrosServiceKind::apipe ? 1
                  : s.kind == SrosServiceKind::fpipe ? 2
                                                     : 3;
    service_fields(p, s);
    p->service_mtu = s.mtu;
    // Unlike with append_new, the SAP is built before the list is known to exist, so its destroy
    // function is handed over with it.
    for (const SrosSap &sap : s.saps) rtr_list_append(&p->saps, sap_make(sap), Rtr_Services_SAP_Destroy);
    // The record has room for one binding, so the first in the parsed order is used and later ones
    // are not carried over.
    if (!s.bindings.empty()) p->assoc_sdp = binding_make(s.bindings.front());
}

// An IES record gets its SAPs only through its interfaces; SAPs or bindings held directly by the
// parsed service are not read here.
void ies_add(RtrT_Services *root, const SrosService &s) {
    RtrT_Services_IES *p = append_new(root->ies_services, Rtr_Services_IES_Create);
    if (p == nullptr) return;
    service_fields(p, s);
    p->interfaces = interfaces_make(s);
}

void vpls_add(RtrT_Services *root, const SrosService &s) {
    RtrT_Services_VPLS *p = append_new(root->vpls_services, Rtr_Services_VPLS_Create);
    if (p == nullptr) return;
    service_fields(p, s);
    p->service_mtu = s.mtu;
    for (const SrosSap &sap : s.saps) rtr_list_append(&p->saps, sap_make(sap), Rtr_Services_SAP_Destroy);
    for (const SrosBinding &b : s.bindings) rtr_list_append(&p->assoc_sdps, binding_make(b), Rtr_Services_Assoc_SDP_Destroy);
    // By this point the service is listed with its SAPs and bindings, so a missing property record
    // costs only the bridging settings below.
    RtrT_Services_VPLS_Props *props = p->props;
    if (props == nullptr) return;
    props->fdb_table_size = s.fdb_size;
    props->local_age_timer = s.local_age;
    props->remote_age_timer = s.remote_age;
    props->default_mesh_vc_id = s.def_mesh_vc;
    // The configuration states these as exceptions, so each flag is written only when its
    // statement was given. Disabling aging or learning stores 0, discarding unknown traffic stores
    // 1, and otherwise the creation value stands.
    if (s.disable_aging) props->aging = 0;
    if (s.disable_learning) props->learning = 0;
    if (s.discard_unknown) props->discard_unknown = 1;
    for (const std::string &g : s.split_horizon_groups) rtr_text_list_append(&props->split_horizon_groups, g.c_str());
    // This is the spanning tree of the service itself, separate from the settings each SAP and
    // binding carries.
    props->stp = stp_make(s.stp);
}

// Combines the two patterns above: SAPs arrive through the interfaces, as for IES, and only the
// first binding is kept, as for a VLL.
void vprn_add(RtrT_Services *root, const SrosService &s) {
    RtrT_Services_VPRN *p = append_new(root->vprn_services, Rtr_Services_VPRN_Create);
    if (p == nullptr) return;
    service_fields(p, s);
    p->vrf_name = copy(s.vrf);
    p->auto_binding = s.auto_bind;
    if (!s.bindings.empty()) p->assoc_sdp = binding_make(s.bindings.front());
    p->interfaces = interfaces_make(s);
}

} // namespace

void services_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    const rtrcfg::SrosConfig &sros = config.sros;
    if (desc == nullptr || !sros.present()) return;
    // The function is noexcept, so an exception leaving it would end the program. Catching it
    // outside the loops stops the build but keeps the records already attached to the tree.
    try {
        // An existing tree is extended, not replaced. Nothing below looks for a record with the
        // same number, so applying the same configuration twice would list each customer, SDP and
        // service twice.
        if (desc->services_ptr == nullptr) desc->services_ptr = Rtr_Services_Create();
        RtrT_Services *root = desc->services_ptr;
        if (root == nullptr) return;
        for (const rtrcfg::SrosCustomer &c : sros.customers) {
            RtrT_Services_Customer *p = append_new(root->customers, Rtr_Services_Customer_Create);
            if (p == nullptr) continue;
            p->customer_id = c.id;
            p->name = copy(c.name);
            p->contact = copy(c.contact);
            p->phone = copy(c.phone);
            p->description = copy(c.description);
        }
        for (const rtrcfg::SrosSdp &d : sros.sdps) {
            RtrT_Services_SDP *p = append_new(root->sdps, Rtr_Services_SDP_Create);
            if (p == nullptr) continue;
            p->sdp_id = d.id;
            p->delivery_type = d.delivery;
            p->far_end = copy(d.far_end);
            p->description = copy(d.description);
            p->vlan_vc_ethertype = copy(d.vlan_vc_etype);
            for (const std::string &l : d.lsps) rtr_text_list_append(&p->lsp_names, l.c_str());
            p->ldp = d.ldp ? 1 : 0;
            p->adv_mtu_override = d.adv_mtu_override ? 1 : 0;
            p->signaling = d.signaling;
            p->path_mtu = d.path_mtu;
            // Status is the inverse of the shutdown flag, while the keepalive state on the next
            // line follows its flag directly.
            p->status = d.shutdown ? 0 : 1;
            p->keepalive_status = d.keepalive ? 1 : 0;
            p->keepalive_hello_time = d.ka_hello;
            p->keepalive_hold_down_time = d.ka_hold_down;
            p->keepalive_max_drop_count = d.ka_max_drop;
            p->keepalive_message_length = d.ka_message_length;
            p->keepalive_timeout = d.ka_timeout;
        }
        for (const SrosService &s : sros.services) {
            // Each kind goes to its own list under the root, so the order between services of
            // different kinds is not kept. There is no default case: a new kind adds no record
            // until it is given a case here.
            switch (s.kind) {
            case SrosServiceKind::epipe:
            case SrosServiceKind::apipe:
            case SrosServiceKind::fpipe:
            case SrosServiceKind::ipipe:
                vll_add(root, s);
                break;
            case SrosServiceKind::ies:
                ies_add(root, s);
                break;
            case SrosServiceKind::vpls:
                vpls_add(root, s);
                break;
            case SrosServiceKind::vprn:
                vprn_add(root, s);
                break;
            }
        }
    } catch (...) {}
}

} // namespace rtrrec
