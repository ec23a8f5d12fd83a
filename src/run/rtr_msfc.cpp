/* MSFC records and the pairing of router-module pre-parse states with their switch. */
#include "import/rtr_msfc.h"

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "import/rtr_preparse.h"
#include "network/rtr_network_run_services.h"
#include "vos.h"

namespace {

// Keeps a list of switches with the router modules found in them, and uses it to fold the modules'
// separately parsed states into the state of their switch. Entries are added first; the combine
// pass then goes from a module's serial number to its device key and on to its pre-parse state,
// and hangs one surviving state on the switch. That pass also needs the CDP serial-number table to
// exist by then. The list owns its entries and these own their module records, so destroying the
// list releases the whole tree.
PrgT_List *rtr_msfc_switch_info_lptr = nullptr;

// The copy is made before the old text is freed, so `text` may even point into the field being
// replaced. A null text clears the field.
void rtr_msfc_text_replace(char **field, const char *text) noexcept {
    char *copy = text ? prg_string_copy(text) : nullptr;
    if (text && !copy) return; // out of memory: keep the old text
    prg_mem_free(*field);
    *field = copy;
}

// The pre-parse state the CDP serial-number table names for this module (recording the module's
// device key on the way), or NULL.
RtrT_Preparser_State *rtr_msfc_module_state_get(RtrT_DMSFC_MSFC_Info *msfc, PrgT_String_Hash_Table *serials,
                                                PrgT_String_Hash_Table *preparse_table) noexcept {
    if (!msfc || !msfc->serial_number) return nullptr;
    // The key is borrowed from the serial table, not copied, and stays recorded even when no state
    // is found under it.
    msfc->module_device_key = static_cast<char *>(prg_string_hash_table_item_get(serials, msfc->serial_number));
    if (!msfc->module_device_key) return nullptr;
    return static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(preparse_table, msfc->module_device_key));
}

// Removes `state` from the table when the table holds it under its device key.
void rtr_msfc_state_table_remove(PrgT_String_Hash_Table *table, RtrT_Preparser_State *state) noexcept {
    if (!state->device_key) return;
    // The pointer is compared as well as the key, so a different state registered under the same
    // key stays in the table.
    if (prg_string_hash_table_item_get(table, state->device_key) == state)
        prg_string_hash_table_item_remove(table, state->device_key);
}

// An entry is skipped unless it lists exactly two modules and its switch has a state in the table.
// One resolved module is enough to go on from there.
void rtr_msfc_switch_pair(RtrT_DMSFC_Device_Module_Info *entry, PrgT_String_Hash_Table *serials,
                          PrgT_String_Hash_Table *table) noexcept {
    if (!entry || !entry->switch_device_key || !entry->msfc_lptr || prg_list_size(entry->msfc_lptr) != 2) return;
    auto *sw = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, entry->switch_device_key));
    if (!sw) return;
    auto *first_msfc = rtr_list_at<RtrT_DMSFC_MSFC_Info>(entry->msfc_lptr, 0);
    auto *second_msfc = rtr_list_tail<RtrT_DMSFC_MSFC_Info>(entry->msfc_lptr);
    RtrT_Preparser_State *first = rtr_msfc_module_state_get(first_msfc, serials, table);
    RtrT_Preparser_State *second = rtr_msfc_module_state_get(second_msfc, serials, table);
    // A module that the serial table maps onto the switch itself is not a router module of it.
    if (first == sw) first = nullptr;
    if (second == sw) second = nullptr;
    if (!first && !second) return;

    RtrT_Preparser_State *survivor = first ? first : second;
    // Say the serials lead to states A and B, and B's designated name is "r2": A survives with
    // "r2" as its non-designated name, and B leaves the table before it is destroyed, so no entry
    // points at freed memory. When both serials lead to the same state, only the file name is
    // recorded, because destroying the second would destroy the survivor.
    if (first && second) {
        Rtr_Preparser_Secondary_MSFC_File_Name_Set(sw, second->file_name);
        if (first != second) {
            if (second->designated_msfc) rtr_msfc_text_replace(&first->non_designated_msfc, second->designated_msfc);
            rtr_msfc_state_table_remove(table, second);
            Rtr_Preparser_State_Destroy(second);
        }
    }
    survivor->msfc_paired = 1;
    // Only modes 0 and 10 are replaced: selector 1 gives 3, any other selector 4. A state already
    // in mode 7, for example, keeps it.
    if (survivor->msfc_mode == 0 || survivor->msfc_mode == 10) survivor->msfc_mode = survivor->msfc_mode_selector == 1 ? 3 : 4;
    rtr_msfc_text_replace(&survivor->sup_type, sw->sup_type);
    // The switch takes the survivor over below, so the table has to give it up first; otherwise
    // both would hold it.
    rtr_msfc_state_table_remove(table, survivor);
    // An earlier paired state would be lost by the overwrite: the switch owns it, so release it
    // (unless a table still holds it, which then releases it).
    RtrT_Preparser_State *earlier = sw->paired_msfc_ptr;
    if (earlier && earlier != survivor &&
        !(earlier->device_key && prg_string_hash_table_item_get(table, earlier->device_key) == earlier))
        Rtr_Preparser_State_Destroy(earlier);
    sw->paired_msfc_ptr = survivor;
}

} // namespace

// Only the pointer is exchanged: a list set earlier is not released here.
void Rtr_MSFC_Switch_Info_List_Set(PrgT_List *list) noexcept { rtr_msfc_switch_info_lptr = list; }

PrgT_List *Rtr_MSFC_Switch_Info_List_Get(void) noexcept { return rtr_msfc_switch_info_lptr; }

void Rtr_MSFC_Switch_Info_List_Entry_Add(RtrT_DMSFC_Device_Module_Info *entry) noexcept {
    if (!entry) return;
    if (!rtr_msfc_switch_info_lptr) rtr_msfc_switch_info_lptr = prg_list_create();
    // An entry without a switch key is not listed and so stays with the caller; a listed one
    // belongs to the list.
    if (rtr_msfc_switch_info_lptr && entry->switch_device_key)
        prg_list_insert(rtr_msfc_switch_info_lptr, entry, PRGC_LISTPOS_TAIL);
}

void Rtr_MSFC_Switch_Info_List_Destroy(void) noexcept {
    PrgT_List *list = rtr_msfc_switch_info_lptr;
    if (!list) return;
    while (prg_list_size(list) > 0)
        Rtr_DMSFC_Device_Module_Info_Destroy(
            static_cast<RtrT_DMSFC_Device_Module_Info *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(list, 0);
    // Reset so that the next added entry starts a new list.
    rtr_msfc_switch_info_lptr = nullptr;
}

RtrT_DMSFC_Device_Module_Info *Rtr_DMSFC_Device_Module_Info_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_DMSFC_Device_Module_Info>();
}

void Rtr_DMSFC_Device_Module_Info_Destroy(RtrT_DMSFC_Device_Module_Info *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->switch_device_key);
    if (PrgT_List *modules = entry->msfc_lptr) {
        while (prg_list_size(modules) > 0)
            Rtr_DMSFC_MSFC_Info_Destroy(static_cast<RtrT_DMSFC_MSFC_Info *>(prg_list_remove(modules, PRGC_LISTPOS_TAIL)));
        prg_list_destroy(modules, 0);
    }
    prg_mem_free(entry->plugin_text);
    prg_mem_free(entry);
}

RtrT_DMSFC_MSFC_Info *Rtr_DMSFC_MSFC_Info_Create(void) noexcept { return rtr_plain_alloc<RtrT_DMSFC_MSFC_Info>(); }

// Leaves module_device_key alone, since that text belongs to the serial table.
void Rtr_DMSFC_MSFC_Info_Destroy(RtrT_DMSFC_MSFC_Info *msfc) noexcept {
    if (!msfc) return;
    prg_mem_free(msfc->serial_number);
    prg_mem_free(msfc);
}

void Rtr_DMSFC_Redundancy_Hostnames_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *designated,
                                        const char *non_designated) noexcept {
    RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Get(rtr_desc_ptr);
    if (!info) return;
    // A null name keeps the stored one. The formatting works on the copy, so the caller's string
    // is untouched.
    auto store = [](char **field, const char *name) {
        if (!name) return;
        char *copy = prg_string_copy(name);
        if (!copy) return;
        Rtr_Description_Hostname_Format(copy);
        prg_mem_free(*field);
        *field = copy;
    };
    store(&info->designated_msfc_name, designated);
    store(&info->non_designated_msfc_name, non_designated);
}

void Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(PrgT_String_Hash_Table *preparse_table) noexcept {
    FIN("Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine (preparse_table)");
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access();
    PrgT_List *switches = rtr_msfc_switch_info_lptr;
    if (!preparse_table || !serials || !switches) return;
    // Pairing shrinks the table as it goes: a state taken out for one switch is no longer found
    // there for a later entry. The entries themselves stay in the list.
    for (RtrT_DMSFC_Device_Module_Info *module_info : rtr_list_of<RtrT_DMSFC_Device_Module_Info>(switches))
        rtr_msfc_switch_pair(module_info, serials, preparse_table);
}
