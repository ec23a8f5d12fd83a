// "IP QoS Parameters" of a router node: fetches the QoS tables, hands each to its table writer,
// sets everything back and releases the handles.
#include "qos/qos_writers.h"

#include <initializer_list>

#include "attrs/attrs_warn.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description_protocols.h"
#include "vos.h"

namespace {

/* A QoS table writer: the QoS record and the table handle. */
using Qos_Table_Writer = void (*)(RtrT_QoS *, EtsT_Obj_Handle) noexcept;

enum Qos_Table : int {
    RATE_LIMIT, PQ, CQ, CLASSES, POLICERS, SHAPING, WRED, DROPPING, FWD_CLASS, NEXT_HOP,
    WFQ, FLOW_WFQ, CLASS_DWFQ, CLASS_WFQ, DWRR, MDRR, POLICIES, TABLE_MAPS, TABLE_COUNT
};

struct Qos_Table_Desc {
    const char *name;
    const char *warning;
};

/* In fetch order; the three fair-queueing tables live in row 0 of "WFQ/DWFQ Profiles". */
constexpr Qos_Table_Desc qos_tables[TABLE_COUNT] = {
    {"Rate-Limit Access Control Lists", "Cannot access Rate-Limit Access Control Lists under QoS Parameters"},
    {"Priority Queue Profiles", "Cannot access Priority Queue Profiles under QoS Parameters"},
    {"Custom Queue Profiles", "Cannot access Custom Queue Profiles under QoS Parameters"},
    {"Traffic Classes", "Cannot access Traffic Classes under QoS Parameters"},
    {"Policer Profiles", "Cannot access Policer Profiles under QoS Parameters"},
    {"Traffic Shaping Profiles", "Cannot access Traffic Shaping Profiles under QoS Parameters"},
    {"RED/WRED Profiles", "Cannot access RED/WRED Profiles under QoS Parameters"},
    {"Dropping Profiles", "Cannot access Dropping Profiles under QoS Parameters"},
    {"Forwarding Class Configuration", "Cannot access Forwarding Class Configuration under QoS Parameters"},
    {"Next Hop Map Configuration", "Cannot access Next Hop Configuration under QoS Parameters"},
    {"WFQ/DWFQ Profiles", "Cannot access WFQ/DWFQ Profiles under QoS Parameters"},
    {"Flow-based WFQ/DWFQ Profiles", "Cannot access Flow-based WFQ/DWFQ Profiles under QoS Parameters.WFQ/DWFQ Profiles"},
    {"Class-based DWFQ Profiles", "Cannot access Class-based DWFQ Profiles under QoS Parameters.WFQ/DWFQ Profiles"},
    {"Class-based WFQ Profiles", "Cannot access Class-based WFQ Profiles under QoS Parameters.WFQ/DWFQ Profiles"},
    {"DWRR Profiles", "Cannot access DWRR Profiles under QoS Parameters"},
    {"MDRR Profiles", "Cannot access MDRR Profiles under QoS Parameters"},
    {"Traffic Policies", "Cannot access Traffic Policies under QoS Parameters"},
    {"Table Maps", "Cannot access Table Maps under QoS Parameters"},
};

/* Table writers in the order they run, with the table each fills. The table writers of the
 * record families join this list as they are written; a table without one is set back as it
 * was fetched. */
struct Qos_Run {
    Qos_Table table;
    Qos_Table_Writer writer;
};
constexpr Qos_Run qos_runs[] = {
    {RATE_LIMIT, nullptr}, {PQ, nullptr},         {CQ, nullptr},        {CLASSES, nullptr},   {POLICERS, nullptr},
    {SHAPING, nullptr},    {WRED, nullptr},       {DROPPING, nullptr},  {FLOW_WFQ, nullptr},  {CLASS_DWFQ, nullptr},
    {CLASS_WFQ, nullptr},  {DWRR, nullptr},       {MDRR, nullptr},      {POLICIES, nullptr},  {TABLE_MAPS, nullptr},
    {FWD_CLASS, nullptr},  {NEXT_HOP, nullptr},
};

/* Set-back order of step "row 0 of IP QoS Parameters", before and after the WFQ row. */
constexpr Qos_Table set_back_row_first[] = {RATE_LIMIT, PQ, CQ, CLASSES, POLICERS, SHAPING, WRED, DROPPING};
constexpr Qos_Table set_back_wfq_row[] = {FLOW_WFQ, CLASS_DWFQ, CLASS_WFQ};
constexpr Qos_Table set_back_row_last[] = {WFQ, DWRR, MDRR, POLICIES, TABLE_MAPS};
constexpr Qos_Table set_back_compound[] = {FWD_CLASS, NEXT_HOP};
constexpr Qos_Table release_order[] = {FWD_CLASS, RATE_LIMIT, PQ,       CQ,         CLASSES,   POLICERS, SHAPING,
                                       WRED,      DROPPING,   WFQ,      FLOW_WFQ,   CLASS_DWFQ, CLASS_WFQ, DWRR,
                                       MDRR,      POLICIES,   TABLE_MAPS, NEXT_HOP};

struct Qos_Handles {
    EtsT_Obj_Handle qos, qos_row, wfq_row;
    EtsT_Obj_Handle tables[TABLE_COUNT];
};

void fetch(const RtrT_Router_Desc *desc, EtsT_Obj_Handle parent, Qos_Handles &h, Qos_Table t) noexcept {
    if (Ets_Obj_Attr_Get(parent, qos_tables[t].name, &h.tables[t]) != 1) rtr_attrs_warn_1line(desc, qos_tables[t].warning);
}

void qos_config(RtrT_Router_Desc *desc, EtsT_Obj_Handle node) noexcept {
    RtrT_QoS *qos = Rtr_Description_QoS_Access(desc);
    if (!qos) return;
    Qos_Handles h;
    Ets_Obj_Invalid_Get(&h.qos);
    Ets_Obj_Invalid_Get(&h.qos_row);
    Ets_Obj_Invalid_Get(&h.wfq_row);
    for (auto &t : h.tables) Ets_Obj_Invalid_Get(&t);
    if (Ets_Obj_Attr_Get(node, "IP QoS Parameters", &h.qos) == 0) {
        rtr_attrs_warn_1line(desc, "Cannot access QoS Parameters attribute table.");
        return;
    }
    Ets_Topo_Child_Get(&h.qos_row, h.qos, ETSC_OBJTYPE_ROW, 0);
    for (int t = RATE_LIMIT; t <= WFQ; ++t) fetch(desc, h.qos, h, static_cast<Qos_Table>(t));
    if (!Ets_Obj_Invalid(h.tables[WFQ])) {
        Ets_Topo_Child_Get(&h.wfq_row, h.tables[WFQ], ETSC_OBJTYPE_ROW, 0);
        for (Qos_Table t : set_back_wfq_row) fetch(desc, h.wfq_row, h, t);
    }
    for (Qos_Table t : {DWRR, MDRR, POLICIES, TABLE_MAPS}) fetch(desc, h.qos, h, t);

    for (const Qos_Run &run : qos_runs)
        if (run.writer && !Ets_Obj_Invalid(h.tables[run.table])) run.writer(qos, h.tables[run.table]);

    if (!Ets_Obj_Invalid(h.qos)) {
        for (Qos_Table t : set_back_row_first) Ets_Obj_Attr_Set(h.qos_row, qos_tables[t].name, h.tables[t]);
        for (Qos_Table t : set_back_wfq_row) Ets_Obj_Attr_Set(h.wfq_row, qos_tables[t].name, h.tables[t]);
        for (Qos_Table t : set_back_row_last) Ets_Obj_Attr_Set(h.qos_row, qos_tables[t].name, h.tables[t]);
        for (Qos_Table t : set_back_compound) Ets_Obj_Attr_Set(h.qos, qos_tables[t].name, h.tables[t]);
        Ets_Obj_Attr_Set(node, "IP QoS Parameters", h.qos);
    }
    rtr_attrs_safe_Ets_Obj_Destroy(h.qos);
    for (Qos_Table t : release_order) rtr_attrs_safe_Ets_Obj_Destroy(h.tables[t]);
}

} // namespace

void Rtr_Attrs_Config_QoS(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Config_QoS (rtr_desc, node_obj_h)");
    qos_config(rtr_desc, node_obj_h);
}
