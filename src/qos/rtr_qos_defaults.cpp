/* The default code-point tables and the JunOS default schedulers. */
#include "qos/rtr_qos_defaults.h"

#include <cstdio>

#include "core/rtr_record.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_schedulers.h"
#include "vos.h"

namespace {

// One row of a default classifier. The code point is kept as text because it becomes the hash key,
// so lookups must pass the same spelling, such as "46".
struct Classifier_Default {
    const char *code_point;
    int32_t queue, plp;
};

// Used for both the EXP and the 802.1p tables. The queue is the value divided by two and plp is
// the remainder: "5" gives queue 2, plp 1.
constexpr Classifier_Default three_bit_classifier[] = {{"0", 0, 0}, {"1", 0, 1}, {"2", 1, 0}, {"3", 1, 1},
                                                       {"4", 2, 0}, {"5", 2, 1}, {"6", 3, 0}, {"7", 3, 1}};
// Unlike the three-bit rows these follow no formula: "1" goes to queue 2, "5" to queue 1, "6" and
// "7" to queue 3, and the rest to queue 0.
constexpr Classifier_Default prec_classifier[] = {{"0", 0, 0}, {"1", 2, 0}, {"2", 0, 0}, {"3", 0, 0},
                                                  {"4", 0, 0}, {"5", 1, 0}, {"6", 3, 0}, {"7", 3, 1}};
// Only these six code points have a row; for another one, such as "0", the getters answer -1
// rather than a default queue.
constexpr Classifier_Default dscp_classifier[] = {{"10", 2, 0}, {"12", 2, 1}, {"14", 2, 1},
                                                  {"46", 1, 0}, {"48", 3, 0}, {"56", 3, 0}};

// The key is the queue digit followed by the plp digit. Going through the DSCP classifier and back
// can change a value: 14 classifies as queue 2, plp 1, and key "21" rewrites to 12.
struct Rewrite_Default {
    const char *key;
    int32_t code_point;
};
constexpr Rewrite_Default dscp_rewrite[] = {{"00", 0},  {"01", 0},  {"10", 46}, {"11", 46},
                                            {"20", 10}, {"21", 12}, {"30", 48}, {"31", 56}};

/* One module-wide table with how it is filled. */
struct Default_Table {
    // NULL until table_init builds it and again after table_destroy; this pointer is the only
    // record of whether the table exists.
    PrgT_String_Hash_Table *table;
    const Classifier_Default *classifier; /* NULL for the rewrite table */
    size_t count;
};

// N is deduced from the array, so adding a row to a classifier also updates its count.
template <size_t N>
constexpr Default_Table classifier_table(const Classifier_Default (&rows)[N]) {
    return {nullptr, rows, N};
}

Default_Table dscp_table = classifier_table(dscp_classifier);
Default_Table prec_table = classifier_table(prec_classifier);
Default_Table exp_table = classifier_table(three_bit_classifier);
Default_Table p8021_table = classifier_table(three_bit_classifier);
// The NULL classifier sends table_init to its other branch, which reads dscp_rewrite directly, so
// the count must come from that same array.
Default_Table rewrite_table = {nullptr, nullptr, sizeof dscp_rewrite / sizeof dscp_rewrite[0]};

// Does nothing when the table already exists, so repeated calls are harmless. A row whose
// allocation fails is skipped and its key later reads as -1.
void table_init(Default_Table &t) noexcept {
    if (t.table) return;
    t.table = prg_string_hash_table_create(64, 6);
    for (size_t i = 0; i < t.count; ++i) {
        if (t.classifier) {
            const Classifier_Default &row = t.classifier[i];
            auto *entry = rtr_plain_alloc<RtrT_QoS_Def_Classifier_Entry>();
            if (!entry) continue;
            entry->queue = row.queue;
            entry->plp = row.plp;
            prg_string_hash_table_item_insert(t.table, prg_string_const(row.code_point), entry, nullptr);
        } else {
            int32_t *cell = rtr_QoS_create_int_ptr(dscp_rewrite[i].code_point);
            if (cell) prg_string_hash_table_item_insert(t.table, prg_string_const(dscp_rewrite[i].key), cell, nullptr);
        }
    }
}

// Builds the table on demand, unlike the value getters, which answer -1 until an Init call or this
// listing has run.
PrgT_List *table_keys(Default_Table &t) noexcept {
    table_init(t);
    return prg_string_hash_table_keys_get(t.table);
}

// One release function serves both kinds of table, as each value is a single block. Clearing the
// pointer lets a later table_init rebuild the table.
void table_destroy(Default_Table &t) noexcept {
    if (!t.table) return;
    prg_string_hash_table_free_proc(t.table, prg_mem_free);
    t.table = nullptr;
}

// The cast holds only for the four classifier tables; the rewrite table stores plain int32_t cells
// and is read by rewrite_lookup.
const RtrT_QoS_Def_Classifier_Entry *entry_get(const Default_Table &t, const char *code_point) noexcept {
    if (!t.table || !code_point) return nullptr;
    return static_cast<const RtrT_QoS_Def_Classifier_Entry *>(prg_string_hash_table_item_get(t.table, code_point));
}
// -1 covers a table not built, a NULL code point and an unknown one alike, since 0 is a real
// queue.
int32_t queue_get(const Default_Table &t, const char *cp) noexcept {
    const auto *e = entry_get(t, cp);
    return e ? e->queue : -1;
}
int32_t plp_get(const Default_Table &t, const char *cp) noexcept {
    const auto *e = entry_get(t, cp);
    return e ? e->plp : -1;
}

// Tests the cell pointer, not its value, because 0 is a valid result: "00" and "01" both map to
// code point 0.
int32_t rewrite_lookup(const char *key) noexcept {
    if (!rewrite_table.table || !key) return -1;
    const auto *cell = static_cast<const int32_t *>(prg_string_hash_table_item_get(rewrite_table.table, key));
    return cell ? *cell : -1;
}

// The share is used twice, as the bandwidth percentage and as the queue limit percentage. The map
// only points at the terminal profile, which both default schedulers share.
RtrT_QoS_DWRR_Profile *default_dwrr(RtrT_QoS *qos, const char *name, int32_t share, RtrT_QoS_Drop_Profile *terminal) noexcept {
    RtrT_QoS_DWRR_Profile *p = Rtr_QoS_DWRR_Profile_Get(qos, name);
    if (!p) return nullptr;
    p->bandwidth_type = RTR_QOS_BANDWIDTH_RELATIVE;
    p->bandwidth_value = share;
    p->queue_limit_type = RTR_QOS_QUEUE_LIMIT_RELATIVE;
    p->queue_limit_value = share;
    p->priority = 0;
    RtrT_QoS_DWRR_Profile_Drop_Profile_Map *map = Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create();
    if (map) map->drop_profile = terminal;
    rtr_list_append(&p->drop_profile_maps, map, Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Destroy);
    return p;
}

void jun_defaults(RtrT_QoS *qos) noexcept {
    RtrT_QoS_Drop_Profile *terminal = Rtr_QoS_Drop_Profile_Create();
    if (!terminal) return;
    Rtr_QoS_Drop_Profile_Name_Set(terminal, "Default-Terminal");
    terminal->mode = RTR_QOS_DROP_MODE_SEGMENTED;
    terminal->values = prg_list_create();
    RtrT_QoS_Drop_Profile_Value_Discrete *point = Rtr_QoS_Drop_Profile_Value_Discrete_Create();
    // The append comes last so that the profile joins the record only once its name, list and
    // point exist; an earlier failure can then destroy it without leaving the record a dangling
    // pointer.
    if (!terminal->name || !terminal->values || !point || !rtr_list_append(&qos->drop_profiles, terminal)) {
        // The point is not yet in terminal->values, so it has to be freed separately from the
        // profile.
        prg_mem_free(point);
        Rtr_QoS_Drop_Profile_Destroy(terminal);
        return;
    }
    point->fill_level = 100;
    point->drop_probability = 100;
    prg_list_insert(terminal->values, point, -1);
    // The two shares, 5 and 95, add up to 100, so a change to one calls for a change to the other.
    default_dwrr(qos, "Default-Network Control", 5, terminal);
    default_dwrr(qos, "Default-Best Effort", 95, terminal);
    Rtr_QoS_Traffic_Policy_Get(qos, "Default-Scheduler-Map");
}

} // namespace

extern "C" {

void Rtr_QoS_Def_Classifier_DSCP_Init(void) noexcept { table_init(dscp_table); }
PrgT_List *Rtr_QoS_Def_Classifier_DSCP_Code_Points_Get(void) noexcept { return table_keys(dscp_table); }
int32_t Rtr_QoS_Def_Classifier_DSCP_Get_Queue(const char *cp) noexcept { return queue_get(dscp_table, cp); }
int32_t Rtr_QoS_Def_Classifier_DSCP_Get_PLP(const char *cp) noexcept { return plp_get(dscp_table, cp); }
void Rtr_QoS_Def_Classifier_DSCP_Destroy(void) noexcept { table_destroy(dscp_table); }

void Rtr_QoS_Def_Classifier_Prec_Init(void) noexcept { table_init(prec_table); }
PrgT_List *Rtr_QoS_Def_Classifier_Prec_Code_Points_Get(void) noexcept { return table_keys(prec_table); }
int32_t Rtr_QoS_Def_Classifier_Prec_Get_Queue(const char *cp) noexcept { return queue_get(prec_table, cp); }
int32_t Rtr_QoS_Def_Classifier_Prec_Get_PLP(const char *cp) noexcept { return plp_get(prec_table, cp); }
void Rtr_QoS_Def_Classifier_Prec_Destroy(void) noexcept { table_destroy(prec_table); }

void Rtr_QoS_Def_Classifier_EXP_Init(void) noexcept { table_init(exp_table); }
PrgT_List *Rtr_QoS_Def_Classifier_EXP_Code_Points_Get(void) noexcept { return table_keys(exp_table); }
int32_t Rtr_QoS_Def_Classifier_EXP_Get_Queue(const char *cp) noexcept { return queue_get(exp_table, cp); }
int32_t Rtr_QoS_Def_Classifier_EXP_Get_PLP(const char *cp) noexcept { return plp_get(exp_table, cp); }
void Rtr_QoS_Def_Classifier_EXP_Destroy(void) noexcept { table_destroy(exp_table); }

void Rtr_QoS_Def_Classifier_8021P_Init(void) noexcept { table_init(p8021_table); }
PrgT_List *Rtr_QoS_Def_Classifier_8021P_Code_Points_Get(void) noexcept { return table_keys(p8021_table); }
int32_t Rtr_QoS_Def_Classifier_8021P_Get_Queue(const char *cp) noexcept { return queue_get(p8021_table, cp); }
int32_t Rtr_QoS_Def_Classifier_8021P_Get_PLP(const char *cp) noexcept { return plp_get(p8021_table, cp); }
void Rtr_QoS_Def_Classifier_8021P_Destroy(void) noexcept { table_destroy(p8021_table); }

void Rtr_QoS_Def_Rewrite_DSCP_Init(void) noexcept { table_init(rewrite_table); }
PrgT_List *Rtr_QoS_Def_Rewrite_DSCP_Code_Points_Get(void) noexcept { return table_keys(rewrite_table); }
int32_t Rtr_QoS_Def_Rewrite_DSCP_Code_Point_Lookup(const char *key) noexcept { return rewrite_lookup(key); }
// Joins the two numbers into the table key: queue 2 and plp 1 give "21", hence 12. A pair without
// a row, such as queue 4 and plp 0, gives -1. The buffer has room for two int32_t values of 11
// characters each and the terminator.
int32_t Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(int32_t queue, int32_t plp) noexcept {
    char key[32];
    std::snprintf(key, sizeof key, "%d%d", queue, plp);
    return rewrite_lookup(key);
}
void Rtr_QoS_Def_Rewrite_DSCP_Destroy(void) noexcept { table_destroy(rewrite_table); }

void Rtr_QoS_Jun_Default_DWRR_Profiles_Create(RtrT_QoS *qos) noexcept {
    FIN("Rtr_QoS_Jun_Default_DWRR_Profiles_Create (qos)");
    if (qos) jun_defaults(qos);
}

} // extern "C"
