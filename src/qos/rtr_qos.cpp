// The QoS record of a router description, its class-queue table and code-point aliases.
#include "qos/rtr_qos.h"

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "qos/qos_default_indexes.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"
#include "vos.h"

// Builds, fills and frees the QoS record with its sixteen lists, its four-name class-queue table
// and an optional set of code-point alias tables. Creation and destruction walk the lists as one
// run of pointers, pairing each with the element destroy at the same index. The anonymous
// namespace does most of the work and the exported functions are largely thin entries to it.
// Creation gives the record class queues but no aliases: a caller creates the alias record, may
// load the defaults with its init, and hands it over through code_point_aliases, after which
// destroying the record frees it too.
RTR_POOL(RtrT_QoS, 1);

namespace {

/* The record's sixteen lists, in field order. */
PrgT_List **qos_lists(RtrT_QoS *qos, int32_t *count) noexcept {
    *count = static_cast<int32_t>((offsetof(RtrT_QoS, code_point_aliases) - offsetof(RtrT_QoS, rate_limit_acls)) /
                                  sizeof(PrgT_List *));
    // The caller steps through the fields from here as an array, so the list pointers must stay
    // adjacent, with nothing else between the first list and code_point_aliases. With 8-byte
    // pointers the count is 128 / 8 = 16, which must equal the length of qos_list_destroys.
    return &qos->rate_limit_acls;
}

using Elem_Destroy = void (*)(void *) noexcept;
// Makes a void * version of a typed destroy. The target is a template argument, so each instance
// calls its function with the true type instead of through a cast function pointer.
template <typename T, void (*F)(T *) noexcept>
void destroy_as(void *p) noexcept {
    F(static_cast<T *>(p));
}

/* Element destroy of each list, in field order. */
constexpr Elem_Destroy qos_list_destroys[16] = {
    destroy_as<RtrT_QoS_Rate_Limit_ACL, Rtr_QoS_Rate_Limit_ACL_Destroy>,
    destroy_as<RtrT_QoS_CQ_List, Rtr_QoS_CQ_List_Destroy>,
    destroy_as<RtrT_QoS_PQ_List, Rtr_QoS_PQ_List_Destroy>,
    destroy_as<RtrT_QoS_Traffic_Class, Rtr_QoS_Traffic_Class_Destroy>,
    destroy_as<RtrT_QoS_Traffic_Policy, Rtr_QoS_Traffic_Policy_Destroy>,
    destroy_as<RtrT_QoS_Policer, Rtr_QoS_Policer_Destroy>,
    destroy_as<RtrT_QoS_WRED_Profile, Rtr_QoS_WRED_Profile_Destroy>,
    destroy_as<RtrT_QoS_Drop_Profile, Rtr_QoS_Drop_Profile_Destroy>,
    destroy_as<RtrT_QoS_Flow_Based_WFQ_Profile, Rtr_QoS_Flow_Based_WFQ_Profile_Destroy>,
    destroy_as<RtrT_QoS_DWFQ_Profile, Rtr_QoS_DWFQ_Profile_Destroy>,
    destroy_as<RtrT_QoS_Class_Based_WFQ_Profile, Rtr_QoS_Class_Based_WFQ_Profile_Destroy>,
    destroy_as<RtrT_QoS_Traffic_Shaper, Rtr_QoS_Traffic_Shaper_Destroy>,
    destroy_as<RtrT_QoS_DWRR_Profile, Rtr_QoS_DWRR_Profile_Destroy>,
    destroy_as<RtrT_QoS_MDRR_Profile, Rtr_QoS_MDRR_Profile_Destroy>,
    destroy_as<RtrT_QoS_Table_Map, Rtr_QoS_Table_Map_Destroy>,
    destroy_as<RtrT_QoS_Next_Hop_Map, Rtr_QoS_Next_Hop_Map_Destroy>,
};

// Declared early because qos_create passes it on as the cleanup for a record that could not be
// completed.
void qos_destroy(RtrT_QoS *qos) noexcept;

RtrT_QoS *qos_create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    auto *qos = rtr_pool_alloc<RtrT_QoS>();
    if (!qos) return nullptr;
    int32_t count = 0;
    PrgT_List **lists = qos_lists(qos, &count);
    bool made = true;
    // The creation stands left of && so that it runs for every slot even after a failure; each
    // slot then holds a list or null, and one failure keeps made false.
    for (int32_t i = 0; i < count; ++i) made = (lists[i] = prg_list_create()) != nullptr && made;
    qos->create_default_first = rtr_default(vendor_os, RTR_QOS_INT_CREATE_DEFAULT_FIRST);
    qos->create_default_second = rtr_default(vendor_os, RTR_QOS_INT_CREATE_DEFAULT_SECOND);
    // Does nothing if class_queues is already set, so the field must still be null at this point.
    Rtr_QoS_Class_Queue_Init(qos);
    // The init above returns nothing, so a failure shows only as a null class_queues; that is why
    // the pointer is passed along with made.
    return rtr_create_done(qos, qos_destroy, made, qos->class_queues);
}

void qos_destroy(RtrT_QoS *qos) noexcept {
    int32_t count = 0;
    PrgT_List **lists = qos_lists(qos, &count);
    // The index selects both list and destroy, so swapping two entries in either order would free
    // elements as the wrong type.
    for (int32_t i = 0; i < count; ++i) rtr_list_destroy_with<void>(lists[i], qos_list_destroys[i]);
    Rtr_QoS_Class_Queue_Destroy(qos->class_queues);
    if (qos->code_point_aliases) Rtr_QoS_Code_Point_Alias_Destroy(qos->code_point_aliases);
    // Freed last, since the lists and both tables are reached through its fields.
    prg_mem_free(qos);
}

// The position is the queue number: a lookup of "network-control" in a fresh table gives 3.
constexpr const char *default_class_names[4] = {"best-effort", "expedited-forwarding", "assured-forwarding", "network-control"};

// Leaves an existing table alone, so calling it again neither leaks nor resets names that were
// changed since.
void class_queue_init(RtrT_QoS *qos) noexcept {
    if (!qos || qos->class_queues) return;
    auto *map = rtr_plain_alloc<RtrT_Qos_Forward_Class_Queue_Mapping>();
    if (!map) return;
    bool made = true;
    // As in qos_create, the copy is attempted for all four names, and one failure keeps made
    // false.
    for (int i = 0; i < 4; ++i) made = (map->class_names[i] = prg_string_copy(default_class_names[i])) != nullptr && made;
    qos->class_queues = rtr_create_done(map, Rtr_QoS_Class_Queue_Destroy, made);
}

// Scans upwards, so if two queues carry the same name the lower number is returned.
int32_t class_queue_lookup(const RtrT_Qos_Forward_Class_Queue_Mapping *map, const char *name) noexcept {
    if (!map || !name) return -1;
    for (int32_t i = 0; i < 4; ++i)
        if (rtr_text_exact(map->class_names[i], name)) return i;
    return -1;
}

struct Alias_Default {
    const char *name;
    int32_t code_point;
};
// The assured-forwarding values follow 8 * class + 2 * drop precedence: af43 is 8 * 4 + 2 * 3 =
// 38. The cs values are 8 times their number, and nc1 and nc2 repeat cs6 and cs7.
constexpr Alias_Default dscp_aliases[] = {{"af11", 10}, {"af12", 12}, {"af13", 14}, {"af21", 18}, {"af22", 20}, {"af23", 22},
                                          {"af31", 26}, {"af32", 28}, {"af33", 30}, {"af41", 34}, {"af42", 36}, {"af43", 38},
                                          {"cs1", 8},   {"cs2", 16},  {"cs3", 24},  {"cs4", 32},  {"cs5", 40},  {"cs6", 48},
                                          {"cs7", 56},  {"nc1", 48},  {"nc2", 56},  {"be", 0},    {"ef", 46}};
// These are the top three bits of the DSCP with the same name: ef is 46 >> 3 = 5 and af41 is 34 >>
// 3 = 4.
constexpr Alias_Default prec_aliases[] = {{"af11", 1}, {"af21", 2}, {"af31", 3}, {"af41", 4}, {"be", 0},
                                          {"ef", 5},   {"cs6", 6},  {"cs7", 7},  {"nc1", 6},  {"nc2", 7}};
// Not derived from the DSCP values: ef is 2 here, but 5 as a precedence. The table serves both
// MPLS EXP and 802.1p.
constexpr Alias_Default three_bit_aliases[] = {{"af11", 4}, {"af12", 5}, {"be", 0},  {"be1", 1}, {"cs6", 6},
                                               {"cs7", 7},  {"ef", 2},   {"ef1", 3}, {"nc1", 6}, {"nc2", 7}};

void alias_insert(RtrT_QoS_Code_Point_Alias *alias, uint32_t kind, const char *name, int32_t code_point) noexcept {
    // kind is unsigned, so a negative argument arrives as a large number and is refused by the
    // same test.
    if (!alias || kind > 3 || !name || !alias->tables[kind]) return;
    // Each entry needs a heap cell of its own, because the table's destroy frees every cell with
    // prg_mem_free.
    int32_t *cell = rtr_QoS_create_int_ptr(code_point);
    if (!cell) return;
    // Starts null so that the free below has no cell to release when the name was new. Inserting
    // "ef" a second time hands back the first cell here.
    void *old = nullptr;
    prg_string_hash_table_item_insert(alias->tables[kind], name, cell, &old);
    prg_mem_free(old); /* a replaced cell is ours */
}

template <size_t N>
void alias_insert_all(RtrT_QoS_Code_Point_Alias *alias, uint32_t kind, const Alias_Default (&table)[N]) noexcept {
    for (const auto &a : table) alias_insert(alias, kind, a.name, a.code_point);
}

// Running it again puts the default aliases back to their values and keeps aliases under other
// names.
void alias_init(RtrT_QoS_Code_Point_Alias *alias) noexcept {
    if (!alias) return;
    alias_insert_all(alias, 0, dscp_aliases);
    alias_insert_all(alias, 2, prec_aliases);
    alias_insert_all(alias, 1, three_bit_aliases);
    // Kinds 1 and 3 share the source array but not the cells, so each table can be freed by
    // itself.
    alias_insert_all(alias, 3, three_bit_aliases);
}

} // namespace

extern "C" {

RtrT_QoS *Rtr_QoS_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_QoS_Create (vendor_os)");
    return qos_create(vendor_os);
}
void Rtr_QoS_Destroy(RtrT_QoS *qos) noexcept {
    FIN("Rtr_QoS_Destroy (qos)");
    if (qos) qos_destroy(qos);
}
int32_t *rtr_QoS_create_int_ptr(int32_t value) noexcept {
    auto *cell = rtr_plain_alloc<int32_t>();
    if (cell) *cell = value;
    return cell;
}

void Rtr_QoS_Class_Queue_Init(RtrT_QoS *qos) noexcept { class_queue_init(qos); }
void Rtr_QoS_Class_Queue_Set_Class(RtrT_Qos_Forward_Class_Queue_Mapping *map, uint32_t queue, const char *name) noexcept {
    if (!map || queue > 3) return;
    // Copied before the old name is freed, so the caller may pass the queue's current name.
    char *copy = prg_string_copy(name);
    prg_mem_free(map->class_names[queue]);
    map->class_names[queue] = copy;
}
int32_t Rtr_QoS_Class_Queue_Lookup_Queue(const RtrT_Qos_Forward_Class_Queue_Mapping *map, const char *name) noexcept {
    return class_queue_lookup(map, name);
}
char *Rtr_QoS_Class_Queue_Lookup_Class(const RtrT_Qos_Forward_Class_Queue_Mapping *map, uint32_t queue) noexcept {
    return (map && queue <= 3) ? prg_string_copy(map->class_names[queue]) : nullptr;
}
void Rtr_QoS_Class_Queue_Destroy(RtrT_Qos_Forward_Class_Queue_Mapping *map) noexcept {
    if (!map) return;
    for (char *name : map->class_names) prg_mem_free(name);
    prg_mem_free(map);
}

RtrT_QoS_Code_Point_Alias *Rtr_QoS_Code_Point_Alias_Create(void) noexcept {
    auto *alias = rtr_plain_alloc<RtrT_QoS_Code_Point_Alias>();
    if (!alias) return nullptr;
    bool made = true;
    // Every slot is assigned even after a failure, so the cleanup does not meet an unset pointer.
    for (auto &t : alias->tables) made = (t = prg_string_hash_table_create(50, 30)) != nullptr && made;
    return rtr_create_done(alias, Rtr_QoS_Code_Point_Alias_Destroy, made);
}
void Rtr_QoS_Code_Point_Alias_Init(RtrT_QoS_Code_Point_Alias *alias) noexcept { alias_init(alias); }
void Rtr_QoS_Code_Point_Alias_Insert(RtrT_QoS_Code_Point_Alias *alias, uint32_t kind, const char *name,
                                     int32_t code_point) noexcept {
    alias_insert(alias, kind, name, code_point);
}
int32_t Rtr_QoS_Code_Point_Alias_Lookup(const RtrT_QoS_Code_Point_Alias *alias, uint32_t kind, const char *name) noexcept {
    if (!alias || kind > 3 || !name) return -1;
    const auto *cell = static_cast<const int32_t *>(prg_string_hash_table_item_get(alias->tables[kind], name));
    // Returns the value, not the cell, which stays with the table. The default code points run
    // from 0 to 56, so -1 cannot be confused with one of them.
    return cell ? *cell : -1;
}
void Rtr_QoS_Code_Point_Alias_Destroy(RtrT_QoS_Code_Point_Alias *alias) noexcept {
    if (!alias) return;
    for (auto *t : alias->tables) prg_string_hash_table_free_proc(t, prg_mem_free);
    prg_mem_free(alias);
}

} // extern "C"
