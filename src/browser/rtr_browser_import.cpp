/* The router browser of an import run (see rtr_browser_import.h). */
#include "browser/rtr_browser_import.h"

#include "browser/rtr_browser.h"
#include "browser/rtr_browser_dbox.h"
#include "core/rtr_description.h"
#include "ets_dbox.h"
#include "ets_topo.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_network_assist_model.h"
#include "vos.h"

namespace {

int32_t g_open_on_import = 0;

void browser_closed(void *) noexcept {}

/* A browser of the routers described in `descs`, connected through the graph. */
RtrT_Browser *routers_browser(RtrT_State *run, RtrT_Ma_File_State *ma, PrgT_List *descs, RtrtopoT_Topology *topo) noexcept {
    RtrT_Browser *browser = Rtr_Browser_Create_And_Populate(run, ma);
    if (!browser) return nullptr;
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(512, 20);
    for (int32_t i = 0, n = prg_list_size(descs); i < n; ++i) {
        auto *desc = static_cast<RtrT_Router_Desc *>(prg_list_access(descs, i));
        if (RtrT_Browser_Device *added = desc ? rtr_browser_router_from_router_desc_create(desc, table, browser) : nullptr)
            prg_list_insert_sorted(browser->device_lptr, added, rtr_browser_device_hostname_compare);
    }
    for (int32_t d = 0, n = prg_list_size(browser->device_lptr); d < n; ++d) {
        auto *device = static_cast<RtrT_Browser_Device *>(prg_list_access(browser->device_lptr, d));
        if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER) rtr_browser_router_intf_connect(device, table, topo, nullptr);
    }
    prg_string_hash_table_free(table);
    rtr_browser_intfs_advy_set(browser, nullptr);
    return browser;
}

} // namespace

void Rtr_Browser_Import_Open_Set(int32_t on) noexcept { g_open_on_import = on ? 1 : 0; }

PrgT_List *rtr_browser_import_open(RtrT_State *run) noexcept {
    FIN("rtr_browser_import_open (run_state)");
    if (!g_open_on_import || !run) return nullptr;
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    PrgT_List *descs = prg_list_create(), *names = prg_list_create();
    RtrtopoT_Topology *topo = rtr_network_model_topo_build(model, descs, names);
    RtrT_Ma_File_State *ma = nullptr;
    if (prg_list_size(run->assist_file_lptr) > 0) {
        PrgT_List *errors = prg_list_create();
        ma = Rtr_Ma_File_State_Multiple_Read(run->assist_file_lptr, nullptr, errors);
        prg_list_destroy(errors, 1);
    }
    if (!ma) ma = Rtr_Ma_File_State_Create();

    /* The browser's Apply works on this graph only (no model links): the network build applies
     * the saved files to the model. */
    RtrT_Browser_Import_Run import_run{};
    import_run.assist = RtrT_Topo_Assist_Context{topo, run->assist_file_lptr, 0, run};
    RtrT_Summary *summary = Rtr_Summary_Access();
    const int32_t saved_before = summary ? prg_list_size(summary->ia_ma_files) : 0;
    PrgT_List *saved = nullptr;
    RtrT_Browser *browser = topo ? routers_browser(run, ma, descs, topo) : nullptr;
    if (!browser) {
        Rtr_Ma_File_State_Destroy(ma);
    } else if (EtsT_Dbox *shown = rtr_browser_dbox_open(browser, topo, ma, 0, browser_closed, &import_run)) {
        Ets_Dbox_Block(shown);
        /* Whatever the script left open closes with the browser before its graph goes. */
        if (EtsT_Dbox *left = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_UNNUMBERED)) rtr_browser_dbox_destroy(left);
        else if (EtsT_Dbox *other = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_DEVICES)) rtr_browser_dbox_destroy(other);
        saved = prg_list_create();
        summary = Rtr_Summary_Access();
        for (int32_t i = saved_before, n = summary ? prg_list_size(summary->ia_ma_files) : 0; i < n; ++i) {
            const char *file = static_cast<const char *>(prg_list_access(summary->ia_ma_files, i));
            if (!file || !file[0]) continue;
            char *copy = prg_string_copy(file);
            prg_list_insert(saved, copy, PRGC_LISTPOS_TAIL);
            prg_list_insert(run->assist_file_lptr, copy, PRGC_LISTPOS_TAIL);
        }
    }
    rtr_IP_topo_destroy(topo);
    for (int32_t i = 0, n = prg_list_size(descs); i < n; ++i) Rtr_Description_Destroy(static_cast<RtrT_Router_Desc *>(prg_list_access(descs, i)));
    prg_list_destroy(descs, 0);
    prg_list_destroy(names, 1);
    return saved;
}
