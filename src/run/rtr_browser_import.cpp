/* The router browser of an import run (see rtr_browser_import.h). */
#include "run/rtr_browser_import.h"

#include "browser/rtr_browser.h"
#include "browser/rtr_browser_dbox.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "ets_dbox.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "import/rtr_state.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_network_assist_model.h"
#include "vos.h"

namespace {

int32_t g_open_on_import = 0;

void browser_closed(void *) noexcept {}

/* A browser of the model's devices: a router for each router description of the graph (routers
 * and router-switches), connected through the graph, and a switch for each switch node. */
RtrT_Browser *devices_browser(RtrT_State *run, RtrT_Ma_File_State *ma, EtsT_Obj_Handle model, PrgT_List *descs,
                              RtrtopoT_Topology *topo) noexcept {
    RtrT_Browser *browser = Rtr_Browser_Create_And_Populate(run, ma);
    if (!browser) return nullptr;
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(512, 20);
    for (RtrT_Router_Desc *desc : rtr_list_of<RtrT_Router_Desc>(descs)) {
        if (RtrT_Browser_Device *added = desc ? rtr_browser_router_from_router_desc_create(desc, table, browser) : nullptr)
            prg_list_insert_sorted(browser->device_lptr, added, rtr_browser_device_hostname_compare);
    }
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_NODE, nodes);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(nodes); i < n; ++i) {
        EtsT_Obj_Handle node = Ets_Obj_List_Object_Get(nullptr, nodes, i);
        char name[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Get(node, "name", name) != 1 || rtr_IP_topo_router_find(topo, name)) continue;
        if (RtrT_Browser_Device *sw = rtr_browser_switch_from_node_create(node, table, browser))
            prg_list_insert_sorted(browser->device_lptr, sw, rtr_browser_device_hostname_compare);
    }
    Ets_Obj_List_Destroy(nodes);
    for (RtrT_Browser_Device *device : rtr_list_of<RtrT_Browser_Device>(browser->device_lptr)) {
        if (device->elem_type == RTRC_BROWSER_ELEM_ROUTER) rtr_browser_router_intf_connect(device, table, topo, nullptr);
    }
    prg_string_hash_table_free(table);
    rtr_browser_intfs_advy_set(browser, nullptr);
    return browser;
}

} // namespace

void Rtr_Browser_Import_Open_Set(int32_t on) noexcept { g_open_on_import = on ? 1 : 0; }

void rtr_browser_import_open(RtrT_State *run) noexcept {
    FIN("rtr_browser_import_open (run_state)");
    if (!g_open_on_import || !run) return;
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

    /* The network is built: Apply and OK add their links to the model (and lay it out again),
     * and give their rates to the model's links and switch ports. */
    RtrT_Browser_Import_Run import_run{};
    import_run.assist = RtrT_Topo_Assist_Context{topo, run->assist_file_lptr, 1, run};
    import_run.devices_hptr = nullptr;
    RtrT_Browser *browser = topo ? devices_browser(run, ma, model, descs, topo) : nullptr;
    if (!browser) {
        Rtr_Ma_File_State_Destroy(ma);
    } else if (EtsT_Dbox *shown = rtr_browser_dbox_open(browser, topo, ma, 0, browser_closed, &import_run)) {
        Ets_Dbox_Block(shown);
        /* Whatever the script left open closes with the browser before its graph goes. */
        if (EtsT_Dbox *left = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_UNNUMBERED)) rtr_browser_dbox_destroy(left);
        else if (EtsT_Dbox *other = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_DEVICES)) rtr_browser_dbox_destroy(other);
    }
    rtr_IP_topo_destroy(topo);
    for (RtrT_Router_Desc *desc : rtr_list_of<RtrT_Router_Desc>(descs)) Rtr_Description_Destroy(desc);
    prg_list_destroy(descs, 0);
    prg_list_destroy(names, 1);
}
