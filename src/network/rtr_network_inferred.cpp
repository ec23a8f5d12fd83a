/* Inferred external-AS nodes left without links after the network build of an incremental run
 * are deleted: the next import creates them afresh where they are still needed. */
#include <cstring>

#include "ets_install.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "network/rtr_network_import_services.h"
#include "vos.h"

void rtr_state_remove_unconnected_inferred_devices(EtsT_Obj_Handle model) noexcept {
    FIN("rtr_state_remove_unconnected_inferred_devices (model)");
    /* The nodes are listed first: deleting while walking by index would skip the next node. */
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_NODE, nodes);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(nodes); i < n; ++i) {
        EtsT_Obj_Handle node = Ets_Obj_List_Object_Get(nullptr, nodes, i);
        char external[32] = "", data[100] = "";
        if (Ets_Obj_Attr_Symbol_Get(node, "External AS Node", external) != 1 ||
            !Vos_String_Case_Insens_Equal(external, "Enabled"))
            continue;
        if (Ets_Obj_Attr_Get(node, "creation data", data) != 1 || !Vos_String_Case_Insens_Equal(data, "DCI.Post Import"))
            continue;
        if (Ets_Topo_Assoc_Count_Get(node, 4, ETSC_OBJTYPE_LINK) == 0 &&
            Ets_Topo_Assoc_Count_Get(node, 3, ETSC_OBJTYPE_LINK) == 0)
            Ets_Obj_Delete(node);
    }
    Ets_Obj_List_Destroy(nodes);
}
