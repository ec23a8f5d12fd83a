// "IP QoS Parameters" of a router node: fetches the QoS tables, hands each to its table writer,
// sets everything back and releases the handles.
#include "qos/qos_writers.h"

#include <initializer_list>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description_protocols.h"
#include "qos/qos_table_writers.h"
#include "vos.h"

namespace {

/* A QoS table writer: the QoS record and the table handle. */
using Qos_Table_Writer = void (*)(RtrT_QoS *, EtsT_Obj_Handle) noexcept;

// These values index both qos_tables and Qos_Handles::tables, so a new value needs its qos_tables
// row at the same position; a row missing at the end would leave null texts there without a
// compile error. RATE_LIMIT to WFQ must stay contiguous, because qos_config fetches that range
// with a counting loop and handles the remaining tables by name.
enum Qos_Table : int {
    RATE_LIMIT,
    PQ,
    CQ,
    CLASSES,
    POLICERS,
    SHAPING,
    WRED,
    DROPPING,
    FWD_CLASS,
    NEXT_HOP,
    WFQ,
    FLOW_WFQ,
    CLASS_DWFQ,
    CLASS_WFQ,
    DWRR,
    MDRR,
    POLICIES,
    TABLE_MAPS,
    TABLE_COUNT
};

struct Qos_Table_Desc {
    // Used both to fetch the table and to set it back, so the two steps cannot disagree on the
    // attribute.
    const char *name;
    const char *warning;
};

/* In fetch order; the three fair-queueing tables live in row 0 of "WFQ/DWFQ Profiles". */
constexpr Qos_Table_Desc qos_tables[TABLE_COUNT] = {
    {"Rate-Limit Access Control Lists", RTR_MSG_QOS_NO_RATE_LIMIT},
    {"Priority Queue Profiles", RTR_MSG_QOS_NO_PQ},
    {"Custom Queue Profiles", RTR_MSG_QOS_NO_CQ},
    {"Traffic Classes", RTR_MSG_QOS_NO_CLASSES},
    {"Policer Profiles", RTR_MSG_QOS_NO_POLICERS},
    {"Traffic Shaping Profiles", RTR_MSG_QOS_NO_SHAPING},
    {"RED/WRED Profiles", RTR_MSG_QOS_NO_WRED},
    {"Dropping Profiles", RTR_MSG_QOS_NO_DROPPING},
    {"Forwarding Class Configuration", RTR_MSG_QOS_NO_FWD_CLASS},
    {"Next Hop Map Configuration", RTR_MSG_QOS_NO_NEXT_HOP},
    {"WFQ/DWFQ Profiles", RTR_MSG_QOS_NO_WFQ},
    {"Flow-based WFQ/DWFQ Profiles", RTR_MSG_QOS_NO_FLOW_WFQ},
    {"Class-based DWFQ Profiles", RTR_MSG_QOS_NO_CLASS_DWFQ},
    {"Class-based WFQ Profiles", RTR_MSG_QOS_NO_CLASS_WFQ},
    {"DWRR Profiles", RTR_MSG_QOS_NO_DWRR},
    {"MDRR Profiles", RTR_MSG_QOS_NO_MDRR},
    {"Traffic Policies", RTR_MSG_QOS_NO_POLICIES},
    {"Table Maps", RTR_MSG_QOS_NO_TABLE_MAPS},
};

/* Table writers in the order they run, with the table each fills. */
struct Qos_Run {
    Qos_Table table;
    Qos_Table_Writer writer;
};
// WFQ has no entry because it is only the container whose row 0 holds FLOW_WFQ, CLASS_DWFQ and
// CLASS_WFQ. The order differs from the enum: FWD_CLASS and NEXT_HOP run last.
constexpr Qos_Run qos_runs[] = {
    {RATE_LIMIT, rtr_attrs_config_qos_rate_limit_acls},
    {PQ, rtr_attrs_config_qos_pq_profiles},
    {CQ, rtr_attrs_config_qos_cq_profiles},
    {CLASSES, rtr_attrs_config_qos_traffic_classes},
    {POLICERS, rtr_attrs_config_qos_policer_profiles},
    {SHAPING, rtr_attrs_config_qos_traffic_shaping_profiles},
    {WRED, rtr_attrs_config_qos_wred_profiles},
    {DROPPING, rtr_attrs_config_qos_drop_profiles},
    {FLOW_WFQ, rtr_attrs_config_qos_flow_based_wfq_dwfq_profiles},
    {CLASS_DWFQ, rtr_attrs_config_qos_class_based_dwfq_profiles},
    {CLASS_WFQ, rtr_attrs_config_qos_class_based_wfq_profiles},
    {DWRR, rtr_attrs_config_qos_dwrr_profiles},
    {MDRR, rtr_attrs_config_qos_mdrr_profiles},
    {POLICIES, rtr_attrs_config_qos_traffic_policies},
    {TABLE_MAPS, rtr_attrs_config_qos_table_maps},
    {FWD_CLASS, rtr_attrs_config_qos_class_queue},
    {NEXT_HOP, rtr_attrs_config_qos_next_hop_map},
};

/* Set-back order of step "row 0 of IP QoS Parameters", before and after the WFQ row. */
constexpr Qos_Table set_back_row_first[] = {RATE_LIMIT, PQ, CQ, CLASSES, POLICERS, SHAPING, WRED, DROPPING};
constexpr Qos_Table set_back_wfq_row[] = {FLOW_WFQ, CLASS_DWFQ, CLASS_WFQ};
// WFQ stands here, after its three inner tables were set into its own row, so the container is set
// back once its content is in place.
constexpr Qos_Table set_back_row_last[] = {WFQ, DWRR, MDRR, POLICIES, TABLE_MAPS};
// These two are set on the "IP QoS Parameters" object itself, not on its row 0.
constexpr Qos_Table set_back_compound[] = {FWD_CLASS, NEXT_HOP};
// Names each of the eighteen tables once. A table added to the enum has to be added here too, or
// its handle is not released.
constexpr Qos_Table release_order[] = {FWD_CLASS, RATE_LIMIT, PQ,       CQ,       CLASSES,    POLICERS,
                                       SHAPING,   WRED,       DROPPING, WFQ,      FLOW_WFQ,   CLASS_DWFQ,
                                       CLASS_WFQ, DWRR,       MDRR,     POLICIES, TABLE_MAPS, NEXT_HOP};

struct Qos_Handles {
    EtsT_Obj_Handle qos, qos_row, wfq_row;
    EtsT_Obj_Handle tables[TABLE_COUNT];
};

// A failed fetch only warns and the run goes on; later steps look at the validity of the handle,
// not at this result.
void fetch(const RtrT_Router_Desc *desc, EtsT_Obj_Handle parent, Qos_Handles &h, Qos_Table t) noexcept {
    if (Ets_Obj_Attr_Get(parent, qos_tables[t].name, &h.tables[t]) != 1) rtr_attrs_warn_1line(desc, qos_tables[t].warning);
}

// Works in fixed phases: mark all handles invalid, fetch from the outside in, run the writers, set
// back from the inside out, release. A description that yields no QoS record ends it before the
// node is touched.
void qos_config(RtrT_Router_Desc *desc, EtsT_Obj_Handle node) noexcept {
    RtrT_QoS *qos = Rtr_Description_QoS_Access(desc);
    if (!qos) return;
    Qos_Handles h;
    // Every handle is marked invalid first because the later phases test handles that may never
    // have been fetched, such as the inner WFQ tables when WFQ is missing.
    Ets_Obj_Invalid_Get(&h.qos);
    Ets_Obj_Invalid_Get(&h.qos_row);
    Ets_Obj_Invalid_Get(&h.wfq_row);
    for (auto &t : h.tables) Ets_Obj_Invalid_Get(&t);
    if (Ets_Obj_Attr_Get(node, "IP QoS Parameters", &h.qos) == 0) {
        rtr_attrs_warn_1line(desc, RTR_MSG_NO_QOS);
        return;
    }
    h.qos_row = rtr_attrs_row_at(h.qos, 0);
    for (int t = RATE_LIMIT; t <= WFQ; ++t) fetch(desc, h.qos, h, static_cast<Qos_Table>(t));
    // The inner tables can only be reached through row 0 of WFQ. Without WFQ their fetches are
    // skipped, so they add no warnings of their own and their writers do not run.
    if (!Ets_Obj_Invalid(h.tables[WFQ])) {
        h.wfq_row = rtr_attrs_row_at(h.tables[WFQ], 0);
        for (Qos_Table t : set_back_wfq_row) fetch(desc, h.wfq_row, h, t);
    }
    for (Qos_Table t : {DWRR, MDRR, POLICIES, TABLE_MAPS}) fetch(desc, h.qos, h, t);

    // One missing table skips only its own writer; the others still run.
    for (const Qos_Run &run : qos_runs)
        if (!Ets_Obj_Invalid(h.tables[run.table])) run.writer(qos, h.tables[run.table]);

    if (!Ets_Obj_Invalid(h.qos)) {
        // A table whose fetch failed has nothing to set back.
        auto set_back = [&h](EtsT_Obj_Handle parent, Qos_Table t) {
            // The parent is tested as well, since wfq_row keeps its invalid mark when WFQ was not
            // fetched.
            if (!Ets_Obj_Invalid(h.tables[t]) && !Ets_Obj_Invalid(parent)) rtr_row(parent).table(qos_tables[t].name, h.tables[t]);
        };
        for (Qos_Table t : set_back_row_first) set_back(h.qos_row, t);
        for (Qos_Table t : set_back_wfq_row) set_back(h.wfq_row, t);
        for (Qos_Table t : set_back_row_last) set_back(h.qos_row, t);
        for (Qos_Table t : set_back_compound) set_back(h.qos, t);
        // The outermost object goes back last, after its row and compound tables.
        rtr_row(node).table("IP QoS Parameters", h.qos);
    }
    rtr_attrs_safe_Ets_Obj_Destroy(h.qos);
    // Release comes after all set-backs, which still use these handles.
    for (Qos_Table t : release_order) rtr_attrs_safe_Ets_Obj_Destroy(h.tables[t]);
}

} // namespace

void Rtr_Attrs_Config_QoS(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_Config_QoS (rtr_desc, node_obj_h)");
    qos_config(rtr_desc, node_obj_h);
}
