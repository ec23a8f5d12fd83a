/* Tree element states of the configlet dialogs. */
#include "configlet/rgc_tree_state.h"

#include <cstdio>
#include <cstring>

#include "configlet/rgc_cgt_table.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "network/rtr_import_info.h"

namespace {

// A NULL text stays NULL, so the getters and checks below can tell a missing name or path from an
// empty one.
char *copy_or_null(const char *text) noexcept { return text ? prg_string_copy(text) : nullptr; }

} // namespace

Rgc_Tree_Element_State::Rgc_Tree_Element_State(const char *short_name_in, const char *full_path_in, const char *icon_in) noexcept
    : short_name(copy_or_null(short_name_in)), full_path(copy_or_null(full_path_in)), icon(copy_or_null(icon_in)) {
    // The modification date is taken once, when the element is built;
    // rtr_cgtg_node_to_import_check later compares it with the file's date at that moment. When
    // the date cannot be read, file_date keeps its initial value.
    if (full_path) {
        VosT_Date date = 0;
        if (Vos_File_Mod_Date_Get(full_path, &date)) file_date = date;
    }
}

Rgc_Tree_Element_State::~Rgc_Tree_Element_State() {
    prg_mem_free(short_name);
    prg_mem_free(full_path);
    prg_mem_free(icon);
    // The entries must go before the list: they are allocated one by one in add_removed_element.
    // The tree elements they point to are not destroyed here.
    clear_removed_element_lptr();
    prg_list_destroy(removed_element_lptr, 0);
}

// Remembers an element taken out of the tree together with its position, so that both can be read
// back under one index, in the order of removal. The list is created on first use; if it or the
// entry cannot be allocated, nothing is recorded.
void Rgc_Tree_Element_State::add_removed_element(EtsT_Tree_Element *tree_elem_ptr, int32_t position) noexcept {
    if (!removed_element_lptr) removed_element_lptr = prg_list_create();
    auto *entry = static_cast<RgcT_Removed_Element *>(prg_mem_alloc(sizeof(RgcT_Removed_Element)));
    if (!removed_element_lptr || !entry) {
        prg_mem_free(entry);
        return;
    }
    entry->tree_elem_ptr = tree_elem_ptr;
    entry->position = position;
    prg_list_insert(removed_element_lptr, entry, PRGC_LISTPOS_TAIL);
}

EtsT_Tree_Element *Rgc_Tree_Element_State::get_removed_element_w_index(int32_t index) const noexcept {
    const RgcT_Removed_Element *entry = rtr_list_at<const RgcT_Removed_Element>(removed_element_lptr, index);
    return entry ? entry->tree_elem_ptr : nullptr;
}

// The 0 for an index without an entry can also be a stored position, so the index has to be
// checked against get_num_removed_element first.
int32_t Rgc_Tree_Element_State::get_removed_element_pos_w_index(int32_t index) const noexcept {
    const RgcT_Removed_Element *entry = rtr_list_at<const RgcT_Removed_Element>(removed_element_lptr, index);
    return entry ? entry->position : 0;
}

// Frees the entries but keeps the emptied list, which the next add_removed_element fills again.
void Rgc_Tree_Element_State::clear_removed_element_lptr() noexcept {
    while (prg_list_size(removed_element_lptr) > 0) prg_mem_free(prg_list_remove(removed_element_lptr, PRGC_LISTPOS_HEAD));
}

int32_t Rgc_Tree_Element_State::get_num_removed_element() const noexcept { return prg_list_size(removed_element_lptr); }

Rgc_Device_Tree_Element_State::Rgc_Device_Tree_Element_State(const char *short_name_in, const char *full_path_in,
                                                             const char *icon_in, RgcT_Tree_Elem_Type type_in,
                                                             EtsT_Obj_Handle obj_handle_in) noexcept
    : Rgc_Tree_Element_State(short_name_in, full_path_in, icon_in), obj_handle(obj_handle_in) {
    type = type_in;
    char name[ETSC_ATTR_TEXT_MAX + 1] = "";
    Ets_Obj_Attr_Get(obj_handle, "hostname", name);
    // A device shows its plain "hostname" attribute; other types put their short name in front.
    // Short name "edge" and hostname "r1" give "edge-r1"; an unreadable hostname leaves "edge-".
    if (type == RgcC_Tree_Elem_Device || !short_name) {
        hostname = prg_string_copy(name);
    } else {
        char joined[2100];
        std::snprintf(joined, sizeof joined, "%s-%s", short_name, name);
        hostname = prg_string_copy(joined);
    }
}

Rgc_Device_Tree_Element_State::~Rgc_Device_Tree_Element_State() {
    prg_mem_free(device_type);
    prg_mem_free(role);
    prg_mem_free(hostname);
    rgc_cgt_config_info_list_destroy(configs_lptr);
}

void Rgc_Device_Tree_Element_State::set_configs_lptr() noexcept {
    int32_t count = 0;
    Ets_Obj_Attr_Get(obj_handle, "Import Information [0].Files.count", &count);
    if (count <= 1) return;
    for (int32_t i = 0; i < count; ++i) {
        char path[128];
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
        // A type that cannot be read counts as 0, a configuration.
        int32_t kind = 0;
        Ets_Obj_Attr_Get(obj_handle, path, &kind);
        // Forwarding and ARP tables, listings and rule bases are no configurations: a configlet
        // never applies to them.
        if (kind == RTRC_IMPORT_INFO_FORWARDING_TABLE || kind == RTRC_IMPORT_INFO_ARP_TABLE ||
            kind == RTRC_IMPORT_INFO_SHOW_LISTINGS || kind == RTRC_IMPORT_INFO_RULE_BASE)
            continue;
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].File", i);
        char file[ETSC_ATTR_TEXT_MAX + 1] = "";
        Ets_Obj_Attr_Get(obj_handle, path, file);
        char *base = Dci_Utility_Base_Name_Get(file);
        char full[1024] = "";
        const int32_t found = base ? Dci_Utility_Cfg_File_Full_Path_Name_Get(base, full, DCIC_TFILE_KIND_CFG_BACKUP) : 0;
        prg_mem_free(base);
        if (!found) continue;
        // The element's own path is skipped here because it is added once, as type 0, after the
        // loop.
        if (full_path && std::strcmp(full, full_path) == 0) continue;
        if (!configs_lptr) configs_lptr = prg_list_create();
        if (RgcT_Config_Info *rec = rgc_cgt_config_info_create(full, kind)) prg_list_insert(configs_lptr, rec, PRGC_LISTPOS_TAIL);
    }
    // Added only when another configuration was found; otherwise full_path alone stands for the
    // device.
    if (prg_list_size(configs_lptr) > 0 && full_path)
        if (RgcT_Config_Info *rec = rgc_cgt_config_info_create(full_path, 0))
            prg_list_insert(configs_lptr, rec, PRGC_LISTPOS_TAIL);
}

// Once a list exists it alone decides, since it also holds full_path; without one, full_path is
// compared. The match is exact, including case.
int32_t Rgc_Device_Tree_Element_State::does_config_exist(const char *config) const noexcept {
    if (!config) return 0;
    if (configs_lptr) {
        for (int32_t i = 0; i < prg_list_size(configs_lptr); ++i) {
            const char *p = rgc_cgt_config_name_nth_get(configs_lptr, i);
            if (p && std::strcmp(p, config) == 0) return 1;
        }
        return 0;
    }
    return full_path && std::strcmp(full_path, config) == 0 ? 1 : 0;
}

// Kind 0 is answered from full_path without the list; another kind gives its first record. The
// text stays owned by this object.
const char *Rgc_Device_Tree_Element_State::get_config_file_for_type(int32_t kind) const noexcept {
    if (kind == 0) return full_path;
    for (RgcT_Config_Info *rec : rtr_list_of<RgcT_Config_Info>(configs_lptr))
        if (rec && rec->type == kind) return rec->config;
    return nullptr;
}

void Rgc_Device_Tree_Element_State::filter_join(int32_t filter_index) noexcept {
    if (filter_index < 0) return;
    try {
        // Grows only as far as needed: index 3 on an empty vector makes four flags, the first
        // three false.
        if (filters_.size() <= static_cast<size_t>(filter_index)) filters_.resize(static_cast<size_t>(filter_index) + 1);
        filters_[static_cast<size_t>(filter_index)] = true;
    } catch (...) {
        // Out of memory: the device stays out of the filter.
    }
}

// An index past the end is a filter this device never joined, so it answers false.
bool Rgc_Device_Tree_Element_State::in_filter(int32_t filter_index) const noexcept {
    return filter_index >= 0 && static_cast<size_t>(filter_index) < filters_.size() &&
           filters_[static_cast<size_t>(filter_index)];
}

// Both orders start equal; init_order is the baseline against which a later change of curr_order
// shows as a move.
Rgc_Cgt_Tree_Element_State::Rgc_Cgt_Tree_Element_State(const char *short_name_in, const char *full_path_in, const char *icon_in,
                                                       int32_t existing, int32_t marked, int32_t last, int32_t order) noexcept
    : Rgc_Tree_Element_State(short_name_in, full_path_in, icon_in), existing_cgt(existing), to_be_imported(marked),
      curr_order(order), init_order(order), last_imported(last) {
    type = RgcC_Tree_Elem_Configlet;
}

int32_t rtr_cgtg_node_to_import_check(Rgc_Cgt_Tree_Element_State *cgt_ptr, int32_t export_mapping) noexcept {
    if (export_mapping) return 1;
    if (!cgt_ptr) return 0;
    // A configlet of the last import counts when it was unmarked or moved: marked with order 2 and
    // still 2 gives 0, moved to 3 gives 1. One not in the last import counts only when marked.
    const int32_t answer = cgt_ptr->last_imported
                               ? (!cgt_ptr->to_be_imported || cgt_ptr->curr_order != cgt_ptr->init_order ? 1 : 0)
                               : cgt_ptr->to_be_imported;
    VosT_Date now_date = -1;
    if (cgt_ptr->full_path) Vos_File_Mod_Date_Get(cgt_ptr->full_path, &now_date);
    // This matters for a configlet of the last import that is still marked and in place: its
    // answer is 0 so far, and a date order of 1 turns it into 1. The current date stays -1 when
    // there is no path or it cannot be read.
    if (Vos_Date_Order(cgt_ptr->file_date, now_date) == 1 && (cgt_ptr->last_imported || cgt_ptr->to_be_imported)) return 1;
    return answer;
}

extern "C" void rtr_cgtg_tree_elem_destroy_proc(EtsT_Tree_Element *tree_elem_ptr) noexcept {
    // Only the state attached to the element is deleted, not the element; a NULL state makes the
    // delete do nothing.
    delete rgc_tree_state_of(tree_elem_ptr);
}
