/* The one-device configlet dialog "apply_configlets". */
#include "configlet/rtr_cgt_dbox.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "configlet/rgc_cgt_auto.h"
#include "configlet/rgc_cgt_table.h"
#include "configlet/rgc_import_info.h"
#include "configlet/rtr_cgt_file.h"
#include "configlet/rtr_cgt_messages.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "vos.h"
#include "vos_file.h"

namespace {

RtrT_Cgt_Dbox_State *state_of(EtsT_Dbox *dbox) { return static_cast<RtrT_Cgt_Dbox_State *>(Ets_Dbox_State_Get(dbox)); }

// The node's name for messages: its host name, else its hierarchical name.
std::string node_label(EtsT_Obj_Handle obj) {
    char name[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Get(obj, "hostname", name) == 1 && name[0]) return name;
    std::string out;
    if (char *hname = Ets_Obj_Hname_Get(obj, 0)) {
        out = hname;
        prg_mem_free(hname);
    }
    return out;
}

// The device state of a node with a base configuration, NULL without one.
Rgc_Device_Tree_Element_State *device_state_make(EtsT_Obj_Handle obj) {
    char base[1024] = "";
    if (!rtr_cgt_get_base_config_filename(obj, base)) return nullptr;
    auto *device = new (std::nothrow) Rgc_Device_Tree_Element_State(nullptr, base, nullptr, RgcC_Tree_Elem_Device, obj);
    if (device) device->set_configs_lptr();
    return device;
}

/* A configlet file name next to the base configuration no file has yet: "BASE.SUFFIX.cgt", or
 * "BASE.SUFFIX-N.cgt" (N from 2) when a run of the same second saved one, so that no saved
 * configlet is overwritten. */
std::string configlet_name_new(const char *base) {
    char suffix[1024] = "";
    rtr_cgt_set_curr_time_for_filename(suffix);
    const std::string stem = std::string(base) + "." + suffix;
    std::string name = stem + ".cgt";
    for (int32_t n = 2; Vos_File_Verify(name.c_str()) == 1; ++n) name = stem + "-" + std::to_string(n) + ".cgt";
    return name;
}

/* Writes the lines as a new configlet file of the base configuration and makes it the dialog's
 * saved file (the state takes the lines); 1 when written. */
int32_t configlet_save(RtrT_Cgt_Dbox_State *s, const char *base, PrgT_List *cmd_lptr) {
    std::string name;
    try {
        name = configlet_name_new(base);
    } catch (...) {
        return 0;
    }
    if (!rtr_cgt_write_file(nullptr, name.c_str(), cmd_lptr)) return 0;
    rtr_cgt_set_saved_file(s, name.c_str(), cmd_lptr);
    char line[2200];
    std::snprintf(line, sizeof line, RTRC_CGT_MSG_SAVED_FMT, name.c_str());
    Ets_Msg_Warning(s->dbox_ptr, line, RTRC_CGT_MSG_SAVED_WHERE, nullptr);
    return 1;
}

/* The configlets of the device's last configlet import stay applied, in their order, before the
 * new one: each configuration file of the run is read with those of its kind, and the chosen one
 * with the new configlet after them. The earlier imports are read from the node's "Import
 * Information" into the chosen file's entry, so that their rows are written back below the new
 * one's. */
void configlets_record(Rgc_Device_Tree_Element_State *device, const RgcT_Config_Info *base,
                       const RgcT_Config_Info *const (&others)[3], const char *saved, const char *stamp) {
    rgc_cgt_configlet_info_from_attr_read(device->obj_handle, base->config);
    PrgT_List *last = rgc_cgt_import_last_import_configlets_for_config_get(base->config);
    const auto keep = [last, stamp](const RgcT_Config_Info *file) {
        for (const RgcT_Config_Info *rec : rtr_list_of<const RgcT_Config_Info>(last))
            if (rec && rec->config && rec->type == file->type && std::strcmp(rec->config, RGCC_CGT_NONE) != 0)
                rgc_cgt_import_curr_configlet_for_config_store(file->config, rec->config, stamp, file->type);
    };
    keep(base);
    rgc_cgt_import_curr_configlet_for_config_store(base->config, saved, stamp, base->type);
    for (const RgcT_Config_Info *other : others)
        if (other && other->config) keep(other);
}

void option_pressed(EtsT_Dbox *dbox, EtsT_Ctl *RtrT_Cgt_Dbox_State::*which) {
    RtrT_Cgt_Dbox_State *s = state_of(dbox);
    if (!s) return;
    rtr_cgt_options_reset(s);
    Ets_Ctl_Value_Int_Set(s->*which, 1);
}

} // namespace

RtrT_Cgt_Dbox_State *rtr_cgt_dbox_create_state(Rgc_Device_Tree_Element_State *device_state_ptr) noexcept {
    auto *s = static_cast<RtrT_Cgt_Dbox_State *>(prg_mem_alloc(sizeof(RtrT_Cgt_Dbox_State)));
    if (!s) return nullptr;
    std::memset(s, 0, sizeof *s);
    s->device_state_ptr = device_state_ptr;
    return s;
}

void rtr_cgt_free_last_saved_file(RtrT_Cgt_Dbox_State *s) noexcept {
    if (!s) return;
    prg_mem_free(s->saved_file);
    s->saved_file = nullptr;
    prg_list_destroy(s->saved_cmd_lptr, 1);
    s->saved_cmd_lptr = nullptr;
}

void rtr_cgt_dbox_free_state(RtrT_Cgt_Dbox_State *s) noexcept {
    if (!s) return;
    delete s->device_state_ptr;
    rtr_cgt_free_last_saved_file(s);
    prg_mem_free(s);
}

int32_t rtr_cgt_get_base_config_filename(EtsT_Obj_Handle obj_handle, char *base_config_filename) noexcept {
    if (base_config_filename && rgc_cgt_node_config_path_get(obj_handle, 0, base_config_filename)) return 1;
    try {
        /* A file the node records whose stored copy (or, without copies, the file itself) is gone
         * is named as such: the node does record a configuration. */
        const std::vector<std::string> recorded = rgc_import_info_recorded_files(obj_handle, RTRC_IMPORT_INFO_CONFIGURATION);
        const std::string line = recorded.empty()
                                     ? RTRC_CGT_MSG_NO_BASE_CONFIG_1 + node_label(obj_handle) + RTRC_CGT_MSG_NO_BASE_CONFIG_2
                                     : RTRC_CGT_MSG_BASE_CONFIG_GONE_1 + recorded.front() + RTRC_CGT_MSG_BASE_CONFIG_GONE_2 +
                                           node_label(obj_handle) + RTRC_CGT_MSG_BASE_CONFIG_GONE_3;
        Ets_Msg_Info_Logged(0, line.c_str(), nullptr, nullptr);
    } catch (...) {
        // Out of memory: no message.
    }
    return 0;
}

void rtr_cgt_init_controls(RtrT_Cgt_Dbox_State *s, EtsT_Dbox *dbox_ptr) noexcept {
    if (!s) return;
    s->load_button_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "button_load");
    s->save_button_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "button_save");
    s->cmd_area_ptr = Ets_Dbox_Ctl_Get(dbox_ptr, "area_cmd");
}

void rtr_cgt_options_reset(RtrT_Cgt_Dbox_State *s) noexcept {
    if (!s) return;
    Ets_Ctl_Value_Int_Set(s->l2_button_ptr, 0);
    Ets_Ctl_Value_Int_Set(s->l3_button_ptr, 0);
    Ets_Ctl_Value_Int_Set(s->l3_sec_button_ptr, 0);
}

void rtr_cgt_options_controls_init(RtrT_Cgt_Dbox_State *s) noexcept {
    if (!s) return;
    s->l2_button_ptr = Ets_Dbox_Ctl_Get(s->dbox_ptr, "button_l2");
    s->l3_button_ptr = Ets_Dbox_Ctl_Get(s->dbox_ptr, "button_l3");
    s->l3_sec_button_ptr = Ets_Dbox_Ctl_Get(s->dbox_ptr, "button_l3_sec");
    rtr_cgt_options_reset(s);
    Ets_Ctl_Hide(s->l2_button_ptr);
    Ets_Ctl_Hide(s->l3_button_ptr);
    Ets_Ctl_Hide(s->l3_sec_button_ptr);
    PrgT_List *configs = s->device_state_ptr ? s->device_state_ptr->configs_lptr : nullptr;
    for (RgcT_Config_Info *rec : rtr_list_of<RgcT_Config_Info>(configs)) {
        if (!rec) continue;
        if (rec->type == 0) {
            Ets_Ctl_Show(s->l2_button_ptr);
            Ets_Ctl_Value_Int_Set(s->l2_button_ptr, 1);
        } else if (rec->type == 1) {
            Ets_Ctl_Show(s->l3_button_ptr);
        } else if (rec->type == 3) {
            Ets_Ctl_Show(s->l3_sec_button_ptr);
        }
    }
}

int32_t rtr_cgt_options_value_get(RtrT_Cgt_Dbox_State *s) noexcept {
    if (!s) return 0;
    if (Ets_Ctl_Value_Int_Get(s->l3_button_ptr) == 1) return 1;
    if (Ets_Ctl_Value_Int_Get(s->l3_sec_button_ptr) == 1) return 3;
    return 0;
}

void rtr_cgt_read_and_display_config_file(RtrT_Cgt_Dbox_State *s, const char *filename) noexcept {
    if (s) rtr_cgt_read_and_display_config_file_in_area(s->cmd_area_ptr, filename);
}

void rtr_cgt_set_saved_file(RtrT_Cgt_Dbox_State *s, const char *loaded_file, PrgT_List *cmd_lptr) noexcept {
    if (!s) return;
    rtr_cgt_free_last_saved_file(s);
    s->saved_file = loaded_file ? prg_string_copy(loaded_file) : nullptr;
    s->saved_cmd_lptr = cmd_lptr;
}

int32_t rtr_cgt_write_config_file_check(RtrT_Cgt_Dbox_State *s, PrgT_List *cmd_lptr) noexcept {
    if (!s || !s->saved_cmd_lptr || !rtr_cgt_compare_lists(cmd_lptr, s->saved_cmd_lptr)) return 1;
    Ets_Msg_Warning(s->dbox_ptr, RTRC_CGT_MSG_SAME_AS_SAVED, nullptr, nullptr);
    return 0;
}

int32_t rtr_cgt_write_config_file(RtrT_Cgt_Dbox_State *s, PrgT_List *cmd_lptr, PrgT_List *files_lptr) noexcept {
    FIN("rtr_cgt_write_config_file (cgt_state_ptr, cmd_lptr, files_lptr)");
    if (!s || !s->device_state_ptr) return 0;
    char stamp[1024] = "";
    rtr_cgt_set_curr_time(stamp);
    const int32_t kind = rtr_cgt_options_value_get(s);
    Rgc_Device_Tree_Element_State *device = s->device_state_ptr;
    const RgcT_Config_Info *base = nullptr;
    const RgcT_Config_Info *others[3] = {nullptr, nullptr, nullptr};
    RgcT_Config_Info own = {0, device->full_path};
    if (device->configs_lptr) {
        int32_t n_others = 0;
        for (RgcT_Config_Info *rec : rtr_list_of<RgcT_Config_Info>(device->configs_lptr)) {
            if (!rec) continue;
            if (rec->type == kind) base = rec;
            else if (n_others < 3) others[n_others++] = rec;
        }
    } else if (kind == 0 && device->full_path) {
        base = &own;
    }
    if (!base || !base->config) return 0;
    if (!rtr_cgt_content_exist(cmd_lptr)) {
        Ets_Msg_Warning(nullptr, RTRC_CGT_EMPTY_WARNING, nullptr, nullptr);
        return 0;
    }
    /* The lines saved last are applied from their file: Apply saves nothing again and says
     * nothing of it (the file's "saved" message stands); Save pressed again says why it wrote
     * nothing. */
    const bool unchanged = s->saved_cmd_lptr && rtr_cgt_compare_lists(cmd_lptr, s->saved_cmd_lptr);
    int32_t written = 0;
    if (!unchanged) written = configlet_save(s, base->config, cmd_lptr);
    else if (!files_lptr) rtr_cgt_write_config_file_check(s, cmd_lptr);
    // An unchanged configlet is applied from the file saved before; lines whose write failed
    // have no file, and an older one of the dialog is not theirs.
    if (files_lptr && s->saved_file && (unchanged || written)) {
        prg_list_insert(files_lptr, prg_string_copy(base->config), PRGC_LISTPOS_TAIL);
        configlets_record(device, base, others, s->saved_file, stamp);
        for (const RgcT_Config_Info *other : others)
            if (other && other->config) prg_list_insert(files_lptr, prg_string_copy(other->config), PRGC_LISTPOS_HEAD);
    }
    return written;
}

void rtr_cgt_save_config_file(RtrT_Cgt_Dbox_State *s, PrgT_List *files_lptr) noexcept {
    if (!s) return;
    PrgT_List *lines = prg_list_create();
    if (!lines) return;
    Ets_Ctl_Value_Strlist_Get(s->cmd_area_ptr, lines);
    if (!rtr_cgt_write_config_file(s, lines, files_lptr)) prg_list_destroy(lines, 1);
}

extern "C" {

int32_t rtr_cgt_load_select_proc(void *client_state_ptr, const char *path, const char *) noexcept {
    if (client_state_ptr) prg_string_copy_to_buffer(static_cast<char *>(client_state_ptr), 1024, path ? path : "");
    return 1;
}

void rtr_cgt_load_close_proc(void *client_state_ptr, int32_t cancel_flag) noexcept {
    if (client_state_ptr && cancel_flag == 1) static_cast<char *>(client_state_ptr)[0] = '\0';
}

void rtr_cgt_dbox_launch(EtsT_Obj_Handle obj_handle) noexcept {
    FIN("rtr_cgt_dbox_launch (obj_handle)");
    char base[1024] = "";
    if (!rtr_cgt_get_base_config_filename(obj_handle, base)) return;
    // The opening builds the states from the node's handle (the dialog's client state until then).
    EtsT_Obj_Handle handle = obj_handle;
    Ets_Dbox_Load(nullptr, "apply_configlets", &handle);
}

void rtr_cgt_dbox_default_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t, const char *, void *) noexcept {
    if (message == ETSC_DBOX_MSG_OPEN) {
        auto *handle = static_cast<EtsT_Obj_Handle *>(Ets_Dbox_State_Get(dbox_ptr));
        Rgc_Device_Tree_Element_State *device = handle ? device_state_make(*handle) : nullptr;
        RtrT_Cgt_Dbox_State *s = device ? rtr_cgt_dbox_create_state(device) : nullptr;
        if (!s) {
            delete device;
            Ets_Dbox_State_Set(dbox_ptr, nullptr);
            Ets_Dbox_Destroy(dbox_ptr);
            return;
        }
        s->dbox_ptr = dbox_ptr;
        Ets_Dbox_State_Set(dbox_ptr, s);
        char title[1200];
        std::snprintf(title, sizeof title, RTRC_CGT_TITLE_DEVICE_FMT, device->hostname ? device->hostname : "");
        Ets_Dbox_Title_Set(dbox_ptr, title);
        rtr_cgt_init_controls(s, dbox_ptr);
        rtr_cgt_options_controls_init(s);
        Ets_Dbox_Help_File_Set(dbox_ptr, "qx_rtr_cgt_help");
    } else if (message == ETSC_DBOX_MSG_CLOSE) {
        rtr_cgt_dbox_free_state(state_of(dbox_ptr));
        Ets_Dbox_State_Set(dbox_ptr, nullptr);
    }
}

void rtr_cgt_dbox_help_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Help_File_Show(dbox_ptr);
}

void rtr_cgt_dbox_cancel_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    Ets_Dbox_Destroy(dbox_ptr);
}

void rtr_cgt_dbox_l2_option_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    option_pressed(dbox_ptr, &RtrT_Cgt_Dbox_State::l2_button_ptr);
}

void rtr_cgt_dbox_l3_option_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    option_pressed(dbox_ptr, &RtrT_Cgt_Dbox_State::l3_button_ptr);
}

void rtr_cgt_dbox_l3_sec_option_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    option_pressed(dbox_ptr, &RtrT_Cgt_Dbox_State::l3_sec_button_ptr);
}

void rtr_cgt_dbox_load_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    RtrT_Cgt_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    char path[1024] = "";
    Ets_File_Chooser_Open_Create(RTRC_CGT_CHOOSE_FILE, 0, nullptr, nullptr, rtr_cgt_load_select_proc, rtr_cgt_load_close_proc,
                                 path);
    if (path[0]) rtr_cgt_read_and_display_config_file(s, path);
}

void rtr_cgt_dbox_save_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    rtr_cgt_save_config_file(state_of(dbox_ptr), nullptr);
}

void rtr_cgt_dbox_apply_handler(EtsT_Dbox *dbox_ptr, int32_t, int32_t, const char *, void *) noexcept {
    FIN("rtr_cgt_dbox_apply_handler (dbox_ptr, ...)");
    RtrT_Cgt_Dbox_State *s = state_of(dbox_ptr);
    if (!s) return;
    PrgT_List *files = prg_list_create();
    if (!files) return;
    rtr_cgt_save_config_file(s, files);
    /* The run's summary names the device and the configlet applied to its base configuration
     * (the last file of the list), as the global dialog's does. */
    if (prg_list_size(files) > 0 && s->device_state_ptr)
        rgc_cgt_summary_device_add(rgc_cgt_summary_start(), nullptr, 1, s->device_state_ptr->hostname,
                                   rtr_list_tail<const char>(files));
    /* the configlet this dialog applies (the file list and the table are released by the run) */
    const std::string applied_file = s->saved_file ? s->saved_file : "";
    if (rgc_cgt_do_configlet_import(files, 0)) {
        /* "applied" only when the device took the configlet: a configlet none of whose
         * statements was read is said to be not applied (the device's earlier configlets, read
         * again with it, are not this dialog's). */
        const bool applied = rgc_cgt_import_configlet_not_applied_check(applied_file.c_str()) == 0;
        Ets_Msg_Confirm(dbox_ptr, RTRC_CGT_MSG_SUMMARY_CAPTION, applied ? RTRC_CGT_MSG_APPLIED : RTRC_CGT_MSG_NOT_APPLIED,
                        RTRC_CGT_MSG_SEE_LOG, nullptr);
        Ets_Dbox_Destroy(dbox_ptr);
    } else {
        Ets_Msg_Warning(dbox_ptr, RTRC_CGT_MSG_NOT_CREATED, nullptr, nullptr);
    }
}

} // extern "C"
