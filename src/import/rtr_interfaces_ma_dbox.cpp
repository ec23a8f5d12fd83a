/* The interfaces model-assistant dialog's procedure, check box and save-as button. */
#include "import/rtr_interfaces_ma_dbox.h"

#include <cstdio>

#include "dci_import.h"
#include "ets_chooser_typed.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "import/rtr_options.h"
#include "import/rtr_run_messages.h"
#include "prg_pref.h"
#include "vos.h"
#include "vos_file.h"

namespace {

// Lets the user silence the notice about the created model-assistant file, or move that file
// elsewhere. The check box and the flag RtrE_Interfaces_MA_Repeat are opposites; the flag is read
// on opening and written on a click, under a preference chosen by import kind. Saving hides the
// dialog and passes it to the file chooser as client, so that the accept or cancel callback can
// destroy it.
constexpr const char rtr_ma_box[] = "cbox_interfaces_ma";
constexpr const char rtr_ma_pref_desc[] =
    "Controls message popup box that informs if model assistant file was created to convert interfaces to serial";

struct RtrT_Ma_Pref {
    const char *group;
    const char *key;
};

// The preference of the current import kind: configuration files (kinds 0, 1, 4) or the
// inventory server.
RtrT_Ma_Pref rtr_interfaces_ma_pref() noexcept {
    int32_t a = 0, b = 0, c = 0;
    const int32_t kind = Dci_Utility_Import_Type_Current_Get(&a, &b, &c);
    // Kind 4 gives the group "DCI", while kind 2 falls through to "Tovi Import".
    if (kind == 0 || kind == 1 || kind == 4) return {"DCI", "device_import.show_interfaces_ma_message"};
    return {"Tovi Import", "tovi_import.show_interfaces_ma_message"};
}

// "<project>-<scenario>-interfaces" into `name` (1024 bytes).
void rtr_interfaces_ma_name(char *name) noexcept {
    // The text "Lab-Base" gives "Lab-Base-interfaces". Up to 1012 characters fit, since the suffix
    // takes 11 and the terminator one.
    char proj_scen[1024] = "";
    Ets_Project_And_Scenario_Name_Get(proj_scen);
    /* A name too long for the buffer is cut, as the host cuts its own names. */
    if (std::snprintf(name, 1024, "%s-interfaces", proj_scen) >= 1024) name[1023] = '\0';
}

int32_t rtr_interfaces_ma_save_accept(void *client, const char *chosen, const char *, int32_t kind) noexcept {
    char name[1024], source[1024] = "", target[512] = "";
    rtr_interfaces_ma_name(name);
    prg_tfile_path_get(name, ETSC_TFILE_KIND_MODEL_ASSISTANT, source, sizeof source - 1);
    // Without a usable target path, 0 is returned before the dialog is destroyed or the file
    // moved.
    if (prg_tfile_path_get(chosen, kind, target, sizeof target - 1) != 1) return 0;
    if (!client) return 1;
    // A move that fails is said so; the file stays under its first name.
    const bool moved = source[0] && Vos_File_Move(source, target);
    // An empty source means that no path was found, so the message shows the bare name instead.
    if (!moved) Ets_Msg_Info_Logged(0, rtr_msg_ma_not_saved, source[0] ? source : name, target);
    Ets_Dbox_Destroy(static_cast<EtsT_Dbox *>(client));
    return moved ? 1 : 0;
}

// Cancelling leaves the file in place but must destroy the dialog, which the save-as handler
// merely hid.
void rtr_interfaces_ma_save_cancel(void *client) noexcept {
    if (client) Ets_Dbox_Destroy(static_cast<EtsT_Dbox *>(client));
}

} // namespace

void rtr_import_interfaces_ma_dbox_proc(EtsT_Dbox *dbox, int32_t event) noexcept {
    if (event != ETSC_DBOX_MSG_OPEN) return;
    const RtrT_Ma_Pref pref = rtr_interfaces_ma_pref();
    prg_preference_value_get(RTRC_PREF_TOGGLE, pref.group, pref.key, rtr_ma_pref_desc, 0, &RtrE_Interfaces_MA_Repeat);
    // Any flag value other than 1 shows as a checked box.
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, rtr_ma_box), RtrE_Interfaces_MA_Repeat == 1 ? 0 : 1);
}

void rtr_import_interfaces_ma_repeat_click(EtsT_Dbox *dbox) noexcept {
    // Only a reading of 1 counts as checked and stores 0.
    RtrE_Interfaces_MA_Repeat = Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(dbox, rtr_ma_box)) == 1 ? 0 : 1;
    const RtrT_Ma_Pref pref = rtr_interfaces_ma_pref();
    prg_preference_value_set(RTRC_PREF_TOGGLE, pref.group, pref.key, rtr_ma_pref_desc, 0, &RtrE_Interfaces_MA_Repeat);
}

void rtr_import_interfaces_ma_save_as_handler(EtsT_Dbox *dbox) noexcept {
    FIN("rtr_import_interfaces_ma_save_as_handler (dbox)");
    Ets_Dbox_Hide(dbox);
    char name[1024];
    rtr_interfaces_ma_name(name);
    Ets_File_Chooser_Typed_Save_Create(name, ETSC_TFILE_KIND_MODEL_ASSISTANT, rtr_interfaces_ma_save_accept,
                                       rtr_interfaces_ma_save_cancel, dbox);
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}
