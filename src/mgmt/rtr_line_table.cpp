/* The line table: entries, per-line AAA method lists and VTY pools. */
#include "mgmt/rtr_line_table.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"

// Builds, finds and releases the lines of a security record, together with the AAA method lists
// and VTY pools they own. The exported functions are thin wrappers or small destroys around
// helpers in the unnamed namespace. The tail of a list counts as its current element, so appending
// a line redirects the method helpers to that line. A method lookup by name and type moves its hit
// to the tail, which lets a following removal delete exactly that hit. Functions that take the
// record set may create what is missing; those that take a security record or an entry work on
// what exists.
RTR_POOL(RtrT_Edm_Line_Table_Entry, 32);
RTR_POOL(RtrT_Edm_AAA_Methods_Per_Line_Configuration, 16);

namespace {

using Entry = RtrT_Edm_Line_Table_Entry;
using LineMethod = RtrT_Edm_AAA_Methods_Per_Line_Configuration;
using Pool = RtrT_Edm_Line_VTY_Pool_Config;

// Appends even when the table already has lines, unlike rtr_line_get, which reuses the tail. The
// new line becomes the current one, so later method calls land on it.
Entry *rtr_line_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append_new(&sec->line_table, Rtr_Line_Table_Entry_Create) : nullptr;
}

Entry *rtr_line_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    // The list goes in by address because the helper may have to create it and store it in the
    // security record.
    return sec ? rtr_list_current_or_append<Entry>(&sec->line_table, Rtr_Line_Table_Entry_Create) : nullptr;
}

// Works through rtr_line_get, so adding a method to a device without lines first creates a line
// with the creation defaults. has_line_methods is left as it was; the caller has to set it.
LineMethod *rtr_line_method_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Entry *e = rtr_line_get(common, device_type);
    return e ? rtr_list_append_new(&e->line_methods, Rtr_AAA_Methods_Per_Line_Configuration_Create) : nullptr;
}

LineMethod *rtr_line_method_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Entry *e = rtr_line_get(common, device_type);
    if (!e) return nullptr;
    // Only a missing list leads to a creation. A list emptied by rtr_line_method_curr_remove is
    // still attached, so the tail lookup below runs instead and callers must be ready for NULL.
    if (!e->line_methods) return rtr_line_method_create_add(common, device_type);
    return rtr_list_tail<LineMethod>(e->line_methods);
}

LineMethod *rtr_line_method_by_type(RtrT_Edm_Security *sec, const char *name, const char *type, int32_t functionality) noexcept {
    Entry *e = sec ? rtr_list_tail<Entry>(sec->line_table) : nullptr;
    if (!e) return nullptr;
    // A NULL name or type is not a wildcard: with name NULL, only a configuration that has no name
    // can match.
    return rtr_list_find_to_tail<LineMethod>(e->line_methods, [&](const LineMethod *m) {
        return m->functionality == functionality && rtr_text_ci_or_absent(m->name, name) && rtr_text_ci_or_absent(m->type, type);
    });
}

// Removes whatever is at the tail of the current line's list. To delete a particular
// configuration, call rtr_line_method_by_type first and go on only if it returned a hit; after a
// miss the tail is a different configuration.
void rtr_line_method_curr_remove(RtrT_Edm_Security *sec) noexcept {
    Entry *e = sec ? rtr_list_tail<Entry>(sec->line_table) : nullptr;
    if (!e) return;
    rtr_list_tail_destroy<LineMethod>(e->line_methods, Rtr_AAA_Methods_Per_Line_Configuration_Destroy);
    // The size is read after the removal: starting from two configurations the flag stays,
    // starting from one it is cleared. The empty list remains attached to the entry.
    if (prg_list_size(e->line_methods) == 0) e->has_line_methods = 0;
}

void rtr_line_unique_add(PrgT_List *list, char *text) noexcept {
    if (!list || !text) return;
    // The stored spelling wins: if the list holds "ssh" and "SSH" is added, the new text is
    // dropped and "ssh" stays.
    for (const char *entry : rtr_list_of<const char>(list))
        if (rtr_text_ci(entry, text)) {
            // The list did not take the text, so it is released here. Callers must not touch their
            // pointer after the call, since they cannot tell which branch ran.
            prg_mem_free(text);
            return;
        }
    prg_list_insert(list, text, PRGC_LISTPOS_TAIL);
}

} // namespace

RtrT_Edm_Line_Table_Entry *Rtr_Line_Table_Entry_Create(void) noexcept {
    Entry *e = rtr_pool_alloc<Entry>();
    if (!e) return nullptr;
    e->status = 1;
    e->line_number = -1;
    e->absolute_timeout = 1440;
    return e;
}
void Rtr_Line_Table_Entry_Destroy(RtrT_Edm_Line_Table_Entry *entry) noexcept {
    if (!entry) return;
    // The members go before the entry because their pointers are stored in it. Everything released
    // here belongs to this entry alone, so a text or list must not be shared between two entries.
    rtr_list_destroy_with<LineMethod>(entry->line_methods, Rtr_AAA_Methods_Per_Line_Configuration_Destroy);
    rtr_list_destroy_with<Pool>(entry->vty_pools, Rtr_Edm_Line_VTY_Pool_Config_Destroy);
    prg_mem_free(entry->password);
    rtr_text_list_destroy(&entry->access_class_in);
    rtr_text_list_destroy(&entry->access_class_out);
    rtr_text_list_destroy(&entry->transport_in);
    rtr_text_list_destroy(&entry->transport_out);
    prg_mem_free(entry);
}
void Rtr_Line_Table_All_Destroy(PrgT_List *line_table) noexcept {
    rtr_list_destroy_with<Entry>(line_table, Rtr_Line_Table_Entry_Destroy);
}
RtrT_Edm_Line_Table_Entry *Rtr_Edm_line_table_entry_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_line_create_add(common, device_type);
}
RtrT_Edm_Line_Table_Entry *Rtr_Edm_line_table_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_line_get(common, device_type);
}
RtrT_Edm_Line_Table_Entry *Rtr_Edm_line_table_entry_access(RtrT_Edm_Security *security, int32_t position) noexcept {
    return security ? static_cast<Entry *>(prg_list_access(security->line_table, position)) : nullptr;
}
// Drops the current line with all it owns, and the line before it becomes current. Pointers to the
// removed line, its methods or its pools are invalid afterwards.
void Rtr_Edm_line_table_entry_remove_destroy(RtrT_Edm_Security *security) noexcept {
    if (security) rtr_list_tail_destroy<Entry>(security->line_table, Rtr_Line_Table_Entry_Destroy);
}
void Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(PrgT_List *list, char *text) noexcept { rtr_line_unique_add(list, text); }

RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_AAA_Methods_Per_Line_Configuration_Create(void) noexcept {
    return rtr_pool_alloc<LineMethod>();
}
void Rtr_AAA_Methods_Per_Line_Configuration_Destroy(RtrT_Edm_AAA_Methods_Per_Line_Configuration *config) noexcept {
    if (!config) return;
    prg_mem_free(config->name);
    prg_mem_free(config->type);
    prg_mem_free(config);
}
RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_per_line_create_add(RtrT_Edm_Common *common,
                                                                                int32_t device_type) noexcept {
    return rtr_line_method_create_add(common, device_type);
}
RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_for_line_config_get(RtrT_Edm_Common *common,
                                                                                int32_t device_type) noexcept {
    return rtr_line_method_get(common, device_type);
}
// Positions are not stable across lookups by type. With configurations A, B, C, a hit on A
// reorders the list to B, C, A, so position 0 then yields B.
RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_for_line_config_access(RtrT_Edm_Line_Table_Entry *entry,
                                                                                   int32_t position) noexcept {
    return entry ? static_cast<LineMethod *>(prg_list_access(entry->line_methods, position)) : nullptr;
}
RtrT_Edm_AAA_Methods_Per_Line_Configuration *Rtr_Edm_method_per_line_entry_by_type_access(RtrT_Edm_Security *security,
                                                                                          const char *name, const char *type,
                                                                                          int32_t functionality) noexcept {
    return rtr_line_method_by_type(security, name, type, functionality);
}
void Rtr_Edm_method_per_line_entry_curr_remove(RtrT_Edm_Security *security) noexcept { rtr_line_method_curr_remove(security); }

RtrT_Edm_Line_VTY_Pool_Config *Rtr_Edm_Line_VTY_Pool_Config_Create(void) noexcept {
    Pool *p = static_cast<Pool *>(prg_mem_alloc(sizeof(Pool)));
    if (!p) return nullptr;
    std::memset(p, 0, sizeof *p);
    // first_vty stays 0 from the memset, so a new pool covers 0..4, five lines, until a plugin
    // sets other bounds.
    p->last_vty = 4;
    return p;
}
// Does not unlink the pool. One that is still in an entry's vty_pools must be taken out first, or
// Rtr_Line_Table_Entry_Destroy would free it a second time.
void Rtr_Edm_Line_VTY_Pool_Config_Destroy(RtrT_Edm_Line_VTY_Pool_Config *pool) noexcept {
    if (!pool) return;
    prg_mem_free(pool->name);
    prg_mem_free(pool->type);
    prg_mem_free(pool->line_template);
    prg_mem_free(pool);
}
