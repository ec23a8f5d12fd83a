// Rows of "IP QoS Parameters" / "Interface Information": one per interface with a QoS record
// (subinterfaces under their parent's "Subinterface Information"), each listing in "QoS Scheme"
// the mechanisms the interface applies. An EtherChannel member takes every mechanism it does not
// configure itself from its channel interface's QoS record, and a member without QoS of its own
// gets a row with the channel's.
#include <cstdio>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_interface.h"
#include "qos/qos_writers.h"
#include "qos/rtr_qos_interface.h"
#include "vos.h"

namespace {

/* Writes the texts (policy names) or the shapers' names of a list from row `first`; returns
 * the number of rows written. "count" becomes first + the list's length. */
template <typename Name_Of>
int32_t scheme_list_write(PrgT_List *list, int32_t first, EtsT_Obj_Handle scheme, const char *type, Name_Of name_of) noexcept {
    int32_t n = list ? prg_list_size(list) : 0;
    Ets_Obj_Attr_Set(scheme, "count", first + n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle row = rtr_attrs_row_at(scheme, first + i);
        if (Ets_Obj_Invalid(row)) continue;
        Ets_Obj_Attr_Symbol_Set(row, "Type", type);
        const char *name = name_of(prg_list_access(list, i));
        if (name) Ets_Obj_Attr_Set(row, "Name", name);
    }
    return n;
}

const char *text_of(void *elem) noexcept { return static_cast<const char *>(elem); }
const char *shaper_name_of(void *elem) noexcept { return static_cast<RtrT_QoS_Traffic_Shaper *>(elem)->name; }

void scheme_single_write(EtsT_Obj_Handle scheme, int32_t *k, const char *type, const char *name) noexcept {
    Ets_Obj_Attr_Set(scheme, "count", *k + 1);
    const EtsT_Obj_Handle row = rtr_attrs_row_at(scheme, *k);
    if (!Ets_Obj_Invalid(row)) {
        Ets_Obj_Attr_Symbol_Set(row, "Type", type);
        if (name) Ets_Obj_Attr_Set(row, "Name", name);
    }
    ++*k;
}

/* Own list when not empty, else the fallback's (written even when empty). */
template <typename Name_Of>
void scheme_list(PrgT_List *RtrT_Interface_QoS::*member, const RtrT_Interface_QoS *own, const RtrT_Interface_QoS *fb,
                 EtsT_Obj_Handle scheme, int32_t *k, const char *type, Name_Of name_of) noexcept {
    PrgT_List *list = own->*member;
    if (list && prg_list_size(list) > 0) *k += scheme_list_write(list, *k, scheme, type, name_of);
    else if (fb) *k += scheme_list_write(fb->*member, *k, scheme, type, name_of);
}

template <typename P>
const P *pick(P *RtrT_Interface_QoS::*member, const RtrT_Interface_QoS *own, const RtrT_Interface_QoS *fb) noexcept {
    if (own->*member) return own->*member;
    return fb ? fb->*member : nullptr;
}

void scheme_number(int32_t RtrT_Interface_QoS::*member, const RtrT_Interface_QoS *own, const RtrT_Interface_QoS *fb,
                   EtsT_Obj_Handle scheme, int32_t *k, const char *type) noexcept {
    int32_t value = own->*member;
    if (value == -1 && fb) value = fb->*member;
    if (value == -1) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    scheme_single_write(scheme, k, type, text);
}

/* The QoS record of the EtherChannel interface that `intf` is a member of; NULL for an interface
 * outside a channel or a channel without QoS. */
const RtrT_Interface_QoS *channel_qos(const RtrT_Interface *intf) noexcept {
    const RtrT_Interface_EtherChannel *ethch = Rtr_Interface_Settings_EtherChannel_Access(intf);
    return ethch && ethch->channel_intf_ptr ? Rtr_Interface_Settings_QoS_Access(ethch->channel_intf_ptr) : nullptr;
}

/* A member of a channel with QoS that configures none of its own applies the channel's: the
 * channel's record stands for the member's own. */
void interface_qos_scheme(EtsT_Obj_Handle row, RtrT_Interface *intf) noexcept {
    const RtrT_Interface_QoS *own = Rtr_Interface_Settings_QoS_Access(intf);
    const RtrT_Interface_QoS *fb = nullptr;
    if (!own) {
        own = channel_qos(intf);
        if (!own) return;
    } else if (RtrT_Interface_EtherChannel *ethch = Rtr_Interface_Settings_EtherChannel_Get(intf)) {
        if (ethch->channel_intf_ptr) fb = Rtr_Interface_Settings_QoS_Access(ethch->channel_intf_ptr);
    }

    EtsT_Obj_Handle scheme;
    Ets_Obj_Invalid_Get(&scheme);
    Ets_Obj_Attr_Get(row, "QoS Scheme", &scheme);
    if (Ets_Obj_Invalid(scheme)) return; /* a row without the sub-table: nothing to write */
    Ets_Obj_Attr_Set(scheme, "count", 0);
    int32_t k = 0;
    scheme_list(&RtrT_Interface_QoS::outbound_policies, own, fb, scheme, &k, "Outbound Traffic Policy", text_of);
    scheme_list(&RtrT_Interface_QoS::inbound_policies, own, fb, scheme, &k, "Inbound Traffic Policy", text_of);
    scheme_number(&RtrT_Interface_QoS::priority_list, own, fb, scheme, &k, "Priority Queuing");
    scheme_number(&RtrT_Interface_QoS::custom_list, own, fb, scheme, &k, "Custom Queuing");
    if (auto *p = pick(&RtrT_Interface_QoS::outbound_policer, own, fb))
        scheme_single_write(scheme, &k, "Outbound Policing", p->name);
    if (auto *p = pick(&RtrT_Interface_QoS::inbound_policer, own, fb))
        scheme_single_write(scheme, &k, "Inbound Policing", p->name);
    if (auto *p = pick(&RtrT_Interface_QoS::wred_profile, own, fb))
        scheme_single_write(scheme, &k, "Congestion Avoidance", p->name);
    if (auto *p = pick(&RtrT_Interface_QoS::flow_based_wfq_profile, own, fb))
        scheme_single_write(scheme, &k, "WFQ/DWFQ (Flow Based)", p->name);
    if (auto *p = pick(&RtrT_Interface_QoS::dwfq_profile, own, fb))
        scheme_single_write(scheme, &k, p->type != 0 ? "DWFQ (Class Based)" : "WFQ/DWFQ (Flow Based)", p->name);
    scheme_list(&RtrT_Interface_QoS::traffic_shapers, own, fb, scheme, &k, "Traffic Shaping", shaper_name_of);
    Ets_Obj_Attr_Set(row, "QoS Scheme", scheme);
    rtr_attrs_safe_Ets_Obj_Destroy(scheme);
}

struct Qos_Intf_Tables {
    EtsT_Obj_Handle qos, intf_info;
};

/* Fetches "IP QoS Parameters" and its "Interface Information"; false (holding nothing) when
 * either is missing. */
bool tables_fetch(EtsT_Obj_Handle node, Qos_Intf_Tables &t) noexcept {
    Ets_Obj_Invalid_Get(&t.qos);
    Ets_Obj_Invalid_Get(&t.intf_info);
    if (Ets_Obj_Attr_Get(node, "IP QoS Parameters", &t.qos) == 0) return false;
    if (Ets_Obj_Attr_Get(t.qos, "Interface Information", &t.intf_info) == 0) {
        rtr_attrs_safe_Ets_Obj_Destroy(t.qos);
        return false;
    }
    return true;
}

void tables_write_back(EtsT_Obj_Handle node, Qos_Intf_Tables &t) noexcept {
    Ets_Obj_Attr_Set(t.qos, "Interface Information", t.intf_info);
    rtr_attrs_safe_Ets_Obj_Destroy(t.intf_info);
    Ets_Obj_Attr_Set(node, "IP QoS Parameters", t.qos);
    rtr_attrs_safe_Ets_Obj_Destroy(t.qos);
}

/* A member of a channel with QoS that has no record of its own still gets a row: its "QoS Scheme"
 * lists the channel's mechanisms, but the channel's reserved bandwidth and hold queues are the
 * channel's own settings, not the member's, and stay off the member's row. */
void physical_qos(RtrT_Interface *intf, EtsT_Obj_Handle node) noexcept {
    const RtrT_Interface_QoS *q = Rtr_Interface_Settings_QoS_Access(intf);
    if (!q && !channel_qos(intf)) return;
    Qos_Intf_Tables t;
    if (!tables_fetch(node, t)) return;
    EtsT_Obj_Handle row = rtr_attrs_row_append(t.intf_info);
    if (!Ets_Obj_Invalid(row)) {
        if (const char *name = Rtr_Interface_Name_Get(intf)) Ets_Obj_Attr_Set(row, "Name", name);
        if (q && q->max_reserved_bandwidth == -1) Ets_Obj_Attr_Symbol_Set(row, "Maximum Reserved Bandwidth", "N/A");
        else if (q) Ets_Obj_Attr_Set(row, "Maximum Reserved Bandwidth", q->max_reserved_bandwidth);
        interface_qos_scheme(row, intf);
        EtsT_Obj_Handle hold;
        Ets_Obj_Invalid_Get(&hold);
        if (q && Ets_Obj_Attr_Get(row, "Hold Queue Capacity", &hold) == 1) {
            const EtsT_Obj_Handle hold_row = rtr_attrs_row_at(hold, 0);
            rtr_row(hold_row).integer("Inbound", q->hold_queue_in).integer("Outbound", q->hold_queue_out);
            Ets_Obj_Attr_Set(row, "Hold Queue Capacity", hold);
        }
        rtr_attrs_safe_Ets_Obj_Destroy(hold);
    }
    tables_write_back(node, t);
}

void subinterface_qos(RtrT_Interface *sub, EtsT_Obj_Handle node) noexcept {
    if (!Rtr_Interface_Settings_QoS_Access(sub)) return;
    RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(sub);
    if (!parent) return; /* a subinterface without parent has no row to go under */
    Qos_Intf_Tables t;
    if (!tables_fetch(node, t)) return;
    const char *parent_name = Rtr_Interface_Name_Get(parent);
    int32_t idx = rtr_attrs_intf_name_match_row_num_get(t.intf_info, parent_name);
    EtsT_Obj_Handle parent_row;
    if (idx >= 0) {
        parent_row = rtr_attrs_row_at(t.intf_info, idx);
    } else {
        parent_row = rtr_attrs_row_append(t.intf_info);
        if (!Ets_Obj_Invalid(parent_row) && parent_name) Ets_Obj_Attr_Set(parent_row, "Name", parent_name);
    }
    EtsT_Obj_Handle subs;
    Ets_Obj_Invalid_Get(&subs);
    if (!Ets_Obj_Invalid(parent_row) && Ets_Obj_Attr_Get(parent_row, "Subinterface Information", &subs) == 1) {
        EtsT_Obj_Handle row = rtr_attrs_row_append(subs);
        if (!Ets_Obj_Invalid(row)) {
            if (const char *name = Rtr_Interface_Name_Get(sub)) Ets_Obj_Attr_Set(row, "Name", name);
            interface_qos_scheme(row, sub);
        }
        Ets_Obj_Attr_Set(parent_row, "Subinterface Information", subs);
    }
    rtr_attrs_safe_Ets_Obj_Destroy(subs);
    tables_write_back(node, t);
}

} // namespace

void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Config_Physical_Interface_QoS (intf_ptr, node_obj_h)");
    physical_qos(intf_ptr, node_obj_h);
}

void Rtr_Attrs_Config_Subinterface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Config_Subinterface_QoS (intf_ptr, node_obj_h)");
    subinterface_qos(intf_ptr, node_obj_h);
}
