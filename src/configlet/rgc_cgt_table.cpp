/* The configlet import table. */
#include "configlet/rgc_cgt_table.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "configlet/rgc_cgt_auto.h"

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"

// Maps a configuration path, or a raw mapping key before it is resolved, to its RtrT_Cgt_Info: the
// pending configlets, their time and, through last_import_ptr, a chain of earlier imports. It is
// NULL until first needed and again after a reset.
PrgT_String_Hash_Table *RtrE_Cgt_Import_Hash_Table = nullptr;

extern "C" {

void rgc_cgt_import_global_hash_table_create(void) noexcept {
    if (!RtrE_Cgt_Import_Hash_Table) RtrE_Cgt_Import_Hash_Table = prg_string_hash_table_create(100, 1024);
}

// On success the record holds the list and the time text themselves, not copies, and they are
// freed with it. On NULL they remain the caller's.
RtrT_Cgt_Info *rgc_cgt_import_cgt_info_create(PrgT_List *lptr, char *time_stamp) noexcept {
    auto *info = static_cast<RtrT_Cgt_Info *>(prg_mem_alloc(sizeof(RtrT_Cgt_Info)));
    if (!info) return nullptr;
    info->cgt_lptr = lptr;
    info->time_stamp = time_stamp;
    info->last_import_ptr = nullptr;
    return info;
}

// Looks up and, if needed, creates: an unknown configuration gets an empty entry. NULL therefore
// means a NULL name or no memory, not an unknown name.
RtrT_Cgt_Info *rgc_cgt_import_cgt_info_for_config_get(const char *base_config) noexcept {
    if (!base_config) return nullptr;
    rgc_cgt_import_global_hash_table_create();
    if (!RtrE_Cgt_Import_Hash_Table) return nullptr;
    auto *info = static_cast<RtrT_Cgt_Info *>(prg_string_hash_table_item_get(RtrE_Cgt_Import_Hash_Table, base_config));
    if (info) return info;
    info = rgc_cgt_import_cgt_info_create(nullptr, nullptr);
    if (info) prg_string_hash_table_item_insert(RtrE_Cgt_Import_Hash_Table, base_config, info, nullptr);
    return info;
}

// The lookup without side effects: neither the table nor an entry is created, so asking about a
// configuration does not change what the table holds.
RtrT_Cgt_Info *rgc_cgt_import_cgt_info_for_config_find(const char *base_config) noexcept {
    if (!base_config || !RtrE_Cgt_Import_Hash_Table) return nullptr;
    return static_cast<RtrT_Cgt_Info *>(prg_string_hash_table_item_get(RtrE_Cgt_Import_Hash_Table, base_config));
}

PrgT_List *rgc_cgt_import_curr_configlets_for_config_find(const char *base_config) noexcept {
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_find(base_config);
    return info ? info->cgt_lptr : nullptr;
}

namespace {

/* The configlets of the current run that the plugins noted as not applied, with the base
 * configuration each was read with. */
struct NotApplied {
    std::string base, cgt;
};
// Kept until rgc_cgt_import_configlet_results_reset, so it outlives the table's own reset at the
// end of a run.
std::vector<NotApplied> rgc_cgt_not_applied;
/* The base configurations whose run adds no configlet row. */
std::unordered_set<std::string> rgc_cgt_rowless;

// Order counts: the same configlets in another order are different. Two empty lists are equal, and
// a record without a file name makes the lists differ.
bool same_configlets(PrgT_List *a, PrgT_List *b) {
    if (prg_list_size(a) != prg_list_size(b)) return false;
    int32_t i = 0;
    for (const RgcT_Config_Info *rec : rtr_list_of<const RgcT_Config_Info>(a)) {
        const auto *other = rtr_list_at<const RgcT_Config_Info>(b, i++);
        if (!rec || !other || rec->type != other->type || !rec->config || !other->config ||
            std::strcmp(rec->config, other->config) != 0)
            return false;
    }
    return true;
}

/* The configlet leaves the path's pending list: the device did not take it, so its "Import
 * Information" does not record it. */
void pending_configlet_drop(const char *base_config, const char *cgt_file) {
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_find(base_config);
    if (!info || !info->cgt_lptr) return;
    // Walks from the end because removal shifts the later records down: taking out index 1 of 3
    // moves index 2 to 1, which has been visited already.
    for (int32_t i = prg_list_size(info->cgt_lptr) - 1; i >= 0; --i) {
        const auto *rec = rtr_list_at<const RgcT_Config_Info>(info->cgt_lptr, i);
        if (rec && rec->config && std::strcmp(rec->config, cgt_file) == 0)
            rgc_cgt_config_info_destroy(static_cast<RgcT_Config_Info *>(prg_list_remove(info->cgt_lptr, i)));
    }
    PrgT_List *last = info->last_import_ptr ? info->last_import_ptr->cgt_lptr : nullptr;
    // What is left may be just what the last import recorded. With [a] imported before and [a, b]
    // pending, dropping b leaves [a], so this run brings no new row. With no earlier import, an
    // emptied list counts as equal too.
    if (same_configlets(info->cgt_lptr, last)) rgc_cgt_rowless.insert(base_config);
}

} // namespace

void rgc_cgt_import_configlet_result_note(const char *base_config, const char *cgt_file, int32_t applied) noexcept {
    if (applied || !cgt_file) return;
    try {
        // A missing base configuration is noted as an empty text, so the configlet still counts as
        // not applied although no pending list can be corrected.
        rgc_cgt_not_applied.push_back({base_config ? base_config : "", cgt_file});
        if (base_config) pending_configlet_drop(base_config, cgt_file);
    } catch (...) {
        // Out of memory: the configlet stays recorded as the run gave it.
    }
    // Outside the try block, so the summary line is marked even if noting the result ran out of
    // memory.
    rgc_cgt_summary_not_applied_mark(base_config, cgt_file);
}

// Counts reports, not distinct files: one configlet refused by two devices counts as 2.
int32_t rgc_cgt_import_configlets_not_applied(void) noexcept { return static_cast<int32_t>(rgc_cgt_not_applied.size()); }

int32_t rgc_cgt_import_configlet_not_applied_check(const char *cgt_file) noexcept {
    if (!cgt_file) return 0;
    // Matches the file alone, so a configlet that one device refused is reported here even if
    // another device took it.
    for (const NotApplied &n : rgc_cgt_not_applied)
        if (n.cgt == cgt_file) return 1;
    return 0;
}

void rgc_cgt_import_configlet_results_reset(void) noexcept { rgc_cgt_not_applied.clear(); }

int32_t rgc_cgt_import_adds_no_row(const char *base_config) noexcept {
    return base_config && rgc_cgt_rowless.contains(base_config) ? 1 : 0;
}

// The list belongs to the table and must not be freed by the caller; it is valid until the table
// is reset. It is NULL while nothing is pending.
PrgT_List *rgc_cgt_import_curr_configlets_for_config_get(const char *base_config) noexcept {
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_get(base_config);
    return info ? info->cgt_lptr : nullptr;
}

// Takes over cgt_lptr when the entry has no list yet. In the other cases it returns without taking
// it, with no sign to the caller, who still owns the list.
void rgc_cgt_import_curr_configlet_list_for_config_store(const char *base_config, PrgT_List *cgt_lptr,
                                                         const char *time_stamp) noexcept {
    if (!base_config || !cgt_lptr) return;
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_get(base_config);
    // An entry that already has a list keeps it: taking a second one would lose the first.
    if (!info || info->cgt_lptr) return;
    prg_mem_free(info->time_stamp);
    info->time_stamp = time_stamp ? prg_string_copy(time_stamp) : nullptr;
    info->cgt_lptr = cgt_lptr;
}

// The time is set along with the list, so the first configlet stored decides it and the times
// given with later ones are not used.
void rgc_cgt_import_curr_configlet_for_config_store(const char *base_config, const char *cgt_file, const char *time_stamp,
                                                    int32_t type) noexcept {
    if (!base_config || !cgt_file) return;
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_get(base_config);
    if (!info) return;
    if (!info->cgt_lptr) {
        PrgT_List *list = prg_list_create();
        if (!list) return;
        rgc_cgt_import_curr_configlet_list_for_config_store(base_config, list, time_stamp);
    }
    // A repeat means the same file and the same type; one file stored with types 0 and 1 makes two
    // records.
    if (rgc_cgt_config_info_exists(info->cgt_lptr, cgt_file, type)) return;
    if (RgcT_Config_Info *rec = rgc_cgt_config_info_create(cgt_file, type))
        prg_list_insert(info->cgt_lptr, rec, PRGC_LISTPOS_TAIL);
}

const char *rgc_cgt_import_curr_configlet_time_for_config_get(const char *base_config) noexcept {
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_get(base_config);
    return info ? info->time_stamp : nullptr;
}

PrgT_List *rgc_cgt_import_last_import_configlets_for_config_get(const char *base_config) noexcept {
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_get(base_config);
    return info && info->last_import_ptr ? info->last_import_ptr->cgt_lptr : nullptr;
}

void rgc_cgt_import_unique_cgts_get(RtrT_Cgt_Info *cgt_info_ptr, PrgT_List *lptr, int32_t type) noexcept {
    // Goes from the given record back through older imports, so the newest import's files come
    // first and a file used in several imports appears once.
    for (RtrT_Cgt_Info *info = cgt_info_ptr; info && lptr; info = info->last_import_ptr) {
        for (RgcT_Config_Info *rec : rtr_list_of<RgcT_Config_Info>(info->cgt_lptr)) {
            if (!rec || !rec->config || rec->type != type || std::strcmp(rec->config, RGCC_CGT_NONE) == 0) continue;
            rtr_add_unique_str_to_list(rec->config, lptr);
        }
    }
}

PrgT_List *rgc_cgt_list_of_configlets_for_config_get(const char *base_config, int32_t type) noexcept {
    RtrT_Cgt_Info *info = rgc_cgt_import_cgt_info_for_config_get(base_config);
    if (!info || !info->last_import_ptr) return nullptr;
    PrgT_List *list = prg_list_create();
    // Starts one step back in the chain, so pending configlets are left out. A configuration with
    // no earlier import has already returned NULL, while one whose imports hold no file of this
    // type gets an empty list.
    rgc_cgt_import_unique_cgts_get(info->last_import_ptr, list, type);
    return list;
}

RgcT_Config_Info *rgc_cgt_config_info_create(const char *config, int32_t type) noexcept {
    auto *rec = static_cast<RgcT_Config_Info *>(prg_mem_alloc(sizeof(RgcT_Config_Info)));
    if (!rec) return nullptr;
    rec->type = type;
    rec->config = config ? prg_string_copy(config) : nullptr;
    return rtr_create_done(rec, rgc_cgt_config_info_destroy, rtr_copied(config, rec->config));
}

int32_t rgc_cgt_config_info_exists(PrgT_List *lptr, const char *config, int32_t type) noexcept {
    if (!config) return 0;
    for (RgcT_Config_Info *rec : rtr_list_of<RgcT_Config_Info>(lptr)) {
        if (rec && rec->type == type && rec->config && std::strcmp(rec->config, config) == 0) return 1;
    }
    return 0;
}

void rgc_cgt_config_info_destroy(RgcT_Config_Info *config_info_ptr) noexcept {
    if (!config_info_ptr) return;
    prg_mem_free(config_info_ptr->config);
    prg_mem_free(config_info_ptr);
}

void rgc_cgt_config_info_list_destroy(PrgT_List *lptr) noexcept {
    if (!lptr) return;
    // The records are taken out one by one because each owns a text that freeing the record alone
    // would lose; the list is empty when it is destroyed.
    while (prg_list_size(lptr) > 0)
        rgc_cgt_config_info_destroy(static_cast<RgcT_Config_Info *>(prg_list_remove(lptr, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(lptr, 0);
}

const char *rgc_cgt_config_name_nth_get(PrgT_List *lptr, int32_t index) noexcept {
    const RgcT_Config_Info *rec = rtr_list_at<const RgcT_Config_Info>(lptr, index);
    return rec ? rec->config : nullptr;
}

void rgc_cgt_import_hash_table_value_free_proc(void *value_ptr) noexcept {
    auto *info = static_cast<RtrT_Cgt_Info *>(value_ptr);
    // Frees the entry with its whole chain of earlier imports. The link is read first, as it is
    // gone once the record is freed.
    while (info) {
        RtrT_Cgt_Info *older = info->last_import_ptr;
        rgc_cgt_config_info_list_destroy(info->cgt_lptr);
        prg_mem_free(info->time_stamp);
        prg_mem_free(info);
        info = older;
    }
}

void rgc_cgt_import_global_hash_table_reset(void) noexcept {
    rgc_cgt_rowless.clear();
    if (!RtrE_Cgt_Import_Hash_Table) return;
    prg_string_hash_table_free_proc(RtrE_Cgt_Import_Hash_Table, rgc_cgt_import_hash_table_value_free_proc);
    // Back to NULL so that the next lookup that needs an entry creates a fresh table.
    RtrE_Cgt_Import_Hash_Table = nullptr;
}

} // extern "C"
