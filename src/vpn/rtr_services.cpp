/* Carrier-service records: creation with their unset values and release of the whole tree. */
#include "vpn/rtr_services.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_records.h"
#include "vos.h"

RtrT_Services *Rtr_Services_Create(void) noexcept { return rtr_plain_alloc<RtrT_Services>(); }

void Rtr_Services_Destroy(RtrT_Services *s) noexcept {
    if (!s) return;
    rtr_list_destroy_clear<RtrT_Services_Customer>(&s->customers, Rtr_Services_Customer_Destroy);
    rtr_list_destroy_clear<RtrT_Services_SDP>(&s->sdps, Rtr_Services_SDP_Destroy);
    rtr_list_destroy_clear<RtrT_Services_VLL>(&s->vll_services, Rtr_Services_VLL_Destroy);
    rtr_list_destroy_clear<RtrT_Services_IES>(&s->ies_services, Rtr_Services_IES_Destroy);
    rtr_list_destroy_clear<RtrT_Services_VPLS>(&s->vpls_services, Rtr_Services_VPLS_Destroy);
    rtr_list_destroy_clear<RtrT_Services_VPRN>(&s->vprn_services, Rtr_Services_VPRN_Destroy);
    prg_mem_free(s);
}

RtrT_Services_Customer *Rtr_Services_Customer_Create(void) noexcept {
    auto *c = rtr_plain_alloc<RtrT_Services_Customer>();
    if (c) c->customer_id = -1;
    return c;
}

void Rtr_Services_Customer_Destroy(RtrT_Services_Customer *c) noexcept {
    if (!c) return;
    rtr_texts_free({c->name, c->contact, c->phone, c->description});
    prg_mem_free(c);
}

RtrT_Services_SDP *Rtr_Services_SDP_Create(void) noexcept {
    auto *s = rtr_plain_alloc<RtrT_Services_SDP>();
    if (!s) return nullptr;
    s->delivery_type = 2;
    s->status = 1;
    s->signaling = 1;
    for (int32_t *v : {&s->sdp_id, &s->path_mtu, &s->keepalive_hello_time, &s->keepalive_hold_down_time,
                       &s->keepalive_max_drop_count, &s->keepalive_message_length, &s->keepalive_timeout})
        *v = -1;
    return s;
}

void Rtr_Services_SDP_Destroy(RtrT_Services_SDP *s) noexcept {
    if (!s) return;
    rtr_text_list_destroy(&s->lsp_names);
    rtr_texts_free({s->far_end, s->reserved_text, s->description, s->vlan_vc_ethertype});
    prg_mem_free(s);
}

RtrT_Services_VLL *Rtr_Services_VLL_Create(void) noexcept {
    auto *v = rtr_plain_alloc<RtrT_Services_VLL>();
    if (!v) return nullptr;
    v->vll_type = 4;
    v->status = 1;
    v->service_id = v->customer_id = v->service_mtu = -1;
    return v;
}

void Rtr_Services_VLL_Destroy(RtrT_Services_VLL *v) noexcept {
    if (!v) return;
    rtr_list_destroy_clear<RtrT_Services_SAP>(&v->saps, Rtr_Services_SAP_Destroy);
    Rtr_Services_Assoc_SDP_Destroy(v->assoc_sdp);
    rtr_texts_free({v->service_name, v->description});
    prg_mem_free(v);
}

RtrT_Services_IES *Rtr_Services_IES_Create(void) noexcept {
    auto *i = rtr_plain_alloc<RtrT_Services_IES>();
    if (!i) return nullptr;
    i->status = 1;
    i->service_id = i->customer_id = -1;
    return i;
}

void Rtr_Services_IES_Destroy(RtrT_Services_IES *i) noexcept {
    if (!i) return;
    rtr_list_destroy_clear<RtrT_Services_Assoc_Iface>(&i->interfaces, Rtr_Services_Assoc_Iface_Destroy);
    rtr_texts_free({i->service_name, i->description});
    prg_mem_free(i);
}

RtrT_Services_VPLS *Rtr_Services_VPLS_Create(void) noexcept {
    auto *v = rtr_plain_alloc<RtrT_Services_VPLS>();
    if (!v) return nullptr;
    v->props = Rtr_Services_VPLS_Props_Create();
    v->status = 1;
    v->service_id = v->customer_id = v->service_mtu = -1;
    return rtr_create_done(v, Rtr_Services_VPLS_Destroy, v->props);
}

void Rtr_Services_VPLS_Destroy(RtrT_Services_VPLS *v) noexcept {
    if (!v) return;
    rtr_list_destroy_clear<RtrT_Services_SAP>(&v->saps, Rtr_Services_SAP_Destroy);
    rtr_list_destroy_clear<RtrT_Services_Assoc_SDP>(&v->assoc_sdps, Rtr_Services_Assoc_SDP_Destroy);
    Rtr_Services_VPLS_Props_Destroy(v->props);
    rtr_texts_free({v->service_name, v->description});
    prg_mem_free(v);
}

RtrT_Services_VPLS_Props *Rtr_Services_VPLS_Props_Create(void) noexcept {
    auto *p = rtr_plain_alloc<RtrT_Services_VPLS_Props>();
    if (!p) return nullptr;
    p->aging = p->learning = 1;
    p->default_mesh_vc_id = p->fdb_table_size = p->local_age_timer = p->remote_age_timer = -1;
    return p;
}

void Rtr_Services_VPLS_Props_Destroy(RtrT_Services_VPLS_Props *p) noexcept {
    if (!p) return;
    rtr_text_list_destroy(&p->split_horizon_groups);
    Rtr_Services_STP_Params_Destroy(p->stp);
    prg_mem_free(p);
}

RtrT_Services_VPRN *Rtr_Services_VPRN_Create(void) noexcept {
    auto *v = rtr_plain_alloc<RtrT_Services_VPRN>();
    if (!v) return nullptr;
    v->status = 1;
    v->service_id = v->customer_id = -1;
    return v;
}

void Rtr_Services_VPRN_Destroy(RtrT_Services_VPRN *v) noexcept {
    if (!v) return;
    rtr_list_destroy_clear<RtrT_Services_Assoc_Iface>(&v->interfaces, Rtr_Services_Assoc_Iface_Destroy);
    Rtr_Services_Assoc_SDP_Destroy(v->assoc_sdp);
    rtr_texts_free({v->vrf_name, v->service_name, v->description});
    prg_mem_free(v);
}

RtrT_Services_SAP *Rtr_Services_SAP_Create(void) noexcept {
    auto *s = rtr_plain_alloc<RtrT_Services_SAP>();
    if (!s) return nullptr;
    s->qinq_dot1p_match = 2;
    s->status = 1;
    return s;
}

void Rtr_Services_SAP_Destroy(RtrT_Services_SAP *s) noexcept {
    if (!s) return;
    prg_mem_free(s->sap_id);
    Rtr_Services_STP_Params_Destroy(s->stp);
    Rtr_Services_SAP_ATM_Params_Destroy(s->atm);
    rtr_texts_free({s->description, s->filter_ingress, s->filter_egress, s->qos_policy_ingress, s->qos_policy_egress,
                    s->scheduler_policy_ingress, s->scheduler_policy_egress, s->accounting_policy});
    prg_mem_free(s);
}

RtrT_Services_SAP_ATM_Params *Rtr_Services_SAP_ATM_Params_Create(void) noexcept {
    auto *a = rtr_plain_alloc<RtrT_Services_SAP_ATM_Params>();
    if (!a) return nullptr;
    a->encapsulation = 2;
    a->oam_alarm_cells = 1;
    return a;
}

void Rtr_Services_SAP_ATM_Params_Destroy(RtrT_Services_SAP_ATM_Params *a) noexcept {
    if (!a) return;
    rtr_texts_free({a->reserved_text, a->ingress_traffic_desc, a->egress_traffic_desc});
    prg_mem_free(a);
}

RtrT_Services_Assoc_SDP *Rtr_Services_Assoc_SDP_Create(void) noexcept {
    auto *b = rtr_plain_alloc<RtrT_Services_Assoc_SDP>();
    if (!b) return nullptr;
    b->binding_type = 2;
    b->status = 1;
    b->vc_id = b->vlan_id = b->ingress_vc_label = b->egress_vc_label = -1;
    return b;
}

void Rtr_Services_Assoc_SDP_Destroy(RtrT_Services_Assoc_SDP *b) noexcept {
    if (!b) return;
    prg_mem_free(b->binding_id);
    Rtr_Services_STP_Params_Destroy(b->stp);
    rtr_texts_free({b->reserved_text, b->reserved_text_2, b->filter_ingress, b->filter_egress, b->split_horizon_group,
                    b->static_mac, b->reserved_text_3});
    prg_mem_free(b);
}

RtrT_Services_Assoc_Iface *Rtr_Services_Assoc_Iface_Create(void) noexcept { return rtr_plain_alloc<RtrT_Services_Assoc_Iface>(); }

void Rtr_Services_Assoc_Iface_Destroy(RtrT_Services_Assoc_Iface *i) noexcept {
    if (!i) return;
    prg_mem_free(i->name);
    Rtr_Services_SAP_Destroy(i->sap);
    prg_mem_free(i);
}

RtrT_Services_STP_Params *Rtr_Services_STP_Params_Create(void) noexcept {
    auto *s = rtr_plain_alloc<RtrT_Services_STP_Params>();
    if (!s) return nullptr;
    s->link_type = 2;
    s->mode = 3;
    s->max_age = s->forward_delay = s->hello_interval = -1.0;
    s->status = s->auto_edge = 1;
    s->reserved_value = s->priority = s->path_cost = s->hold_count = -1;
    return s;
}

void Rtr_Services_STP_Params_Destroy(RtrT_Services_STP_Params *s) noexcept { prg_mem_free(s); }

RtrT_Services_Assoc_Iface *Rtr_Services_Assoc_Iface_Access(PrgT_List *lptr, const char *name) noexcept {
    if (!lptr || !name) return nullptr;
    return rtr_list_find<RtrT_Services_Assoc_Iface>(
        lptr, [name](const RtrT_Services_Assoc_Iface *i) { return rtr_text_exact(i->name, name); });
}
