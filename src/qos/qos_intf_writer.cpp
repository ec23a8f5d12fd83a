// Rows of "IP QoS Parameters" / "Interface Information": one per interface with a QoS record
// (subinterfaces under their parent's "Subinterface Information"), each listing in "QoS Scheme"
// the mechanisms the interface applies. An EtherChannel member takes every mechanism it does not
// configure itself from its channel interface's QoS record, and a member without QoS of its own
// gets a row with the channel's.
#include <cstdio>

#include "attrs/attrs_intf.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "qos/qos_writers.h"
#include "qos/rtr_qos_interface.h"
#include "vos.h"

namespace {

/* Writes a "QoS Scheme" row of `type` for each element of a list from row `first`, named by
 * `name_of(element)` (NULL leaves the name); returns the number of rows written. "count" becomes
 * first + the list's length. */
template <typename T, typename Name_Of>
int32_t scheme_list_write(const PrgT_List *list, int32_t first, const rtr_attrs_compound &scheme, const char *type,
                          Name_Of name_of) noexcept {
    const int32_t n = prg_list_size(list);
    scheme.count(first + n);
    int32_t index = first;
    for (T *e : rtr_list_of<T>(list)) {
        rtr_row row(scheme.table(), index++);
        if (row.valid()) row.symbol("Type", type).text("Name", name_of(e));
    }
    return n;
}

const char *text_of(const char *text) noexcept { return text; }
const char *shaper_name_of(const RtrT_QoS_Traffic_Shaper *shaper) noexcept { return shaper ? shaper->name : nullptr; }

/* Appends one "QoS Scheme" row at *k. */
void scheme_single_write(const rtr_attrs_compound &scheme, int32_t *k, const char *type, const char *name) noexcept {
    scheme.count(*k + 1);
    rtr_row row(scheme.table(), *k);
    if (row.valid()) row.symbol("Type", type).text("Name", name);
    ++*k;
}

/* Own list when not empty, else the fallback's (written even when empty). */
template <typename T, typename Name_Of>
void scheme_list(PrgT_List *RtrT_Interface_QoS::*member, const RtrT_Interface_QoS *own, const RtrT_Interface_QoS *fb,
                 const rtr_attrs_compound &scheme, int32_t *k, const char *type, Name_Of name_of) noexcept {
    const PrgT_List *list = own->*member;
    if (list && prg_list_size(list) > 0) *k += scheme_list_write<T>(list, *k, scheme, type, name_of);
    else if (fb) *k += scheme_list_write<T>(fb->*member, *k, scheme, type, name_of);
}

template <typename P>
const P *pick(P *RtrT_Interface_QoS::*member, const RtrT_Interface_QoS *own, const RtrT_Interface_QoS *fb) noexcept {
    if (own->*member) return own->*member;
    return fb ? fb->*member : nullptr;
}

void scheme_number(int32_t RtrT_Interface_QoS::*member, const RtrT_Interface_QoS *own, const RtrT_Interface_QoS *fb,
                   const rtr_attrs_compound &scheme, int32_t *k, const char *type) noexcept {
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

    rtr_attrs_compound scheme(row, "QoS Scheme");
    if (!scheme.ok()) return; /* a row without the sub-table: nothing to write */
    scheme.count(0);
    int32_t k = 0;
    scheme_list<const char>(&RtrT_Interface_QoS::outbound_policies, own, fb, scheme, &k, "Outbound Traffic Policy", text_of);
    scheme_list<const char>(&RtrT_Interface_QoS::inbound_policies, own, fb, scheme, &k, "Inbound Traffic Policy", text_of);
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
        scheme_single_write(scheme, &k, p->type != RTR_QOS_DWFQ_FLOW_BASED ? "DWFQ (Class Based)" : "WFQ/DWFQ (Flow Based)",
                            p->name);
    scheme_list<const RtrT_QoS_Traffic_Shaper>(&RtrT_Interface_QoS::traffic_shapers, own, fb, scheme, &k, "Traffic Shaping",
                                               shaper_name_of);
}

/* "IP QoS Parameters" and its "Interface Information" held for a scope: both are set back (the
 * inner table first) and released at its end; neither is set back when either is missing. */
struct qos_intf_tables {
    rtr_attrs_compound qos;
    rtr_attrs_compound intf_info;

    explicit qos_intf_tables(EtsT_Obj_Handle node) noexcept
        : qos(node, "IP QoS Parameters"), intf_info(qos.table(), "Interface Information") {
        if (!intf_info.ok()) qos.keep_unset();
    }
    bool ok() const noexcept { return qos.ok() && intf_info.ok(); }
};

/* A member of a channel with QoS that has no record of its own still gets a row: its "QoS Scheme"
 * lists the channel's mechanisms, but the channel's reserved bandwidth and hold queues are the
 * channel's own settings, not the member's, and stay off the member's row. */
void physical_qos(RtrT_Interface *intf, EtsT_Obj_Handle node) noexcept {
    const RtrT_Interface_QoS *q = Rtr_Interface_Settings_QoS_Access(intf);
    if (!q && !channel_qos(intf)) return;
    qos_intf_tables t(node);
    if (!t.ok()) return;
    rtr_row row(rtr_attrs_row_append(t.intf_info.table()));
    if (!row.valid()) return;
    row.text("Name", Rtr_Interface_Name_Get(intf));
    if (q) row.integer_or_symbol("Maximum Reserved Bandwidth", q->max_reserved_bandwidth, -1, "N/A");
    interface_qos_scheme(row.handle(), intf);
    if (q)
        rtr_attrs_compound_row(row.handle(), "Hold Queue Capacity", [q](rtr_row &hold) {
            hold.integer("Inbound", q->hold_queue_in).integer("Outbound", q->hold_queue_out);
        });
}

void subinterface_qos(RtrT_Interface *sub, EtsT_Obj_Handle node) noexcept {
    if (!Rtr_Interface_Settings_QoS_Access(sub)) return;
    RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(sub);
    if (!parent) return; /* a subinterface without parent has no row to go under */
    qos_intf_tables t(node);
    if (!t.ok()) return;
    const char *parent_name = Rtr_Interface_Name_Get(parent);
    const int32_t idx = rtr_attrs_intf_name_match_row_num_get(t.intf_info.table(), parent_name);
    EtsT_Obj_Handle parent_row;
    if (idx >= 0) {
        parent_row = rtr_attrs_row_at(t.intf_info.table(), idx);
    } else {
        parent_row = rtr_attrs_row_append(t.intf_info.table());
        if (!Ets_Obj_Invalid(parent_row)) rtr_row(parent_row).text("Name", parent_name);
    }
    if (Ets_Obj_Invalid(parent_row)) return;
    rtr_attrs_compound subs(parent_row, "Subinterface Information");
    if (!subs.ok()) return;
    rtr_row row(rtr_attrs_row_append(subs.table()));
    if (!row.valid()) return;
    row.text("Name", Rtr_Interface_Name_Get(sub));
    interface_qos_scheme(row.handle(), sub);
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
