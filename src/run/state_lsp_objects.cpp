/* The run state's LSPs from the imported devices' MPLS LSPs and the model (see rtr_state_lsp.h);
 * the records themselves are in import. */
#include "import/rtr_state_lsp.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "attrs/attrs_row.h"
#include "core/rtr_address.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "ets_install.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "ets_path.h"
#include "ets_topo.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "mpls/lsp_writer.h"
#include "prg_ip.h"
#include "rule_nt_ip_network.h"
#include "vos.h"

namespace {

// Host object kind of an LSP, and the association direction that links LSPs to their nodes.
constexpr int32_t rtr_lsp_obj_kind = 18;
constexpr int32_t rtr_lsp_assoc = 4;
// The association from an LSP to its nodes, the head end first.
constexpr int32_t rtr_lsp_head_assoc = 3;

/* Says in the log that an LSP is not kept because no imported device owns its destination: the
 * head end's file configures it (bandwidth, priorities, paths), and nothing else would tell why
 * the project shows none of that. */
void rtr_state_lsp_untailed_report(const RtrT_State_LSP *record, std::unordered_set<std::string> &head_ends) noexcept {
    char lsp[ETSC_ATTR_TEXT_MAX + 1] = "";
    char router[ETSC_ATTR_TEXT_MAX + 1] = "";
    Ets_Obj_Attr_Get(record->lsp_obj, "name", lsp);
    Ets_Obj_Attr_Get(record->head_end_obj, "name", router);
    char line1[2 * ETSC_ATTR_TEXT_MAX + 128];
    char line2[256];
    std::snprintf(line1, sizeof line1, rtr_msg_lsp_untailed_1, lsp, router);
    /* an LSP without a destination has the unset address 0.0.0.0, which no device owns */
    if (std::strcmp(record->destination, "0.0.0.0") == 0) {
        Ets_Msg_Info_Logged(0, line1, rtr_msg_lsp_no_destination_2, rtr_msg_lsp_no_destination_3);
    } else {
        std::snprintf(line2, sizeof line2, rtr_msg_lsp_untailed_2, record->destination);
        Ets_Msg_Info_Logged(0, line1, line2, rtr_msg_lsp_untailed_3);
    }
    /* The run summary lists the head end once, however many of its LSPs lead outside. */
    try {
        if (router[0] != '\0' && head_ends.insert(router).second) Rtr_Summary_Add_Inc_LSPs(router);
    } catch (...) {
        Rtr_Summary_Add_Inc_LSPs(router);
    }
}

} // namespace

void Rtr_State_LSP_Load(RtrT_State *state_ptr, RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    if (!state_ptr || !device_ptr || !device_ptr->rtr_desc_ptr) return;
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    for (int32_t i = 0, n = Rtr_Description_MPLS_LSP_Count_Get(desc); i < n; ++i) {
        RtrT_MPLS_LSP *lsp = Rtr_Description_MPLS_LSP_By_Index_Access(desc, i);
        if (!lsp) continue;
        EtsT_Obj_Handle obj;
        if (Ets_Obj_Invalid(Ets_Obj_Create(&obj, rtr_lsp_obj_kind))) return;
        rtr_row(obj).text("model", "MPLS_E-LSP_DYNAMIC");
        Ets_Obj_UI_Status_Set(obj, 1);
        RtrT_State_LSP *record = Rtr_State_LSP_Create();
        if (!record) {
            Ets_Obj_Destroy(obj);
            return;
        }
        Rtr_State_LSP_Set_Object(record, obj, RTRC_STATE_LSP_OBJECT);
        Rtr_State_LSP_Set_Object(record, node, RTRC_STATE_LSP_HEAD_END);
        Rtr_Address_Value_To_String(lsp->dest_address, record->destination);
        rtr_attrs_set_path_attrs(obj, lsp, desc);
        dci_gen_link_aliases_for_one_endpoint_set(obj, 1, Rtr_MPLS_LSP_Tag_Get(lsp), nullptr, nullptr);
        Rtr_State_LSP_Insert(state_ptr, record);
    }
}

void Rtr_State_LSP_Import(RtrT_State *state_ptr, EtsT_Obj_Handle model) noexcept {
    const int32_t n = Rtr_State_LSP_Count_Get(state_ptr);
    if (n <= 0) return;
    RuleT_Nt_IP_Network *network = Rule_Nt_IP_Network_Generate(model, 0, "LSP Resolution");
    std::unordered_set<std::string> untailed_heads; /* head ends listed in the run summary */
    for (int32_t i = 0; i < n; ++i) {
        RtrT_State_LSP *record = Rtr_State_LSP_Access_By_Index(state_ptr, i);
        if (!record) continue;
        PrgT_Ip_Address address{};
        RuleT_Nt_IP_Vertex *vertex = prg_ip_address_parse(record->destination, &address) == 1
                                         ? Rule_Nt_IP_Network_IP_Address_Find(network, &address)
                                         : nullptr;
        if (!vertex) {
            Rtr_State_LSP_Set_Installed(record, 0);
            rtr_state_lsp_untailed_report(record, untailed_heads);
            continue;
        }
        EtsT_Obj_Handle tail;
        switch (Rule_Nt_IP_Network_Vertex_Type_Get(vertex)) {
        case RULEC_NT_IP_VERTEX_ROUTER:
            Rule_Nt_IP_Network_Vertex_Router_Get(&tail, vertex);
            break;
        case RULEC_NT_IP_VERTEX_INTERFACE:
            Rule_Nt_Interface_Device_Get(&tail, Rule_Nt_IP_Network_Vertex_Interface_Get(vertex));
            break;
        default:
            continue; // a vertex of another kind leaves the record as it is
        }
        EtsT_Obj_List *ends = Ets_Obj_List_Create();
        if (!ends) continue;
        Ets_Obj_List_Insert(ends, record->head_end_obj, 0);
        Ets_Obj_List_Insert(ends, tail, 1);
        // An LSP the host cannot install (its head end gone, say) stays out of the model and is
        // released with its record.
        if (Ets_Obj_Path_Install_Connect(record->lsp_obj, ends) == 1) Rtr_State_LSP_Set_Installed(record, 1);
        Ets_Obj_List_Destroy(ends);
    }
}

void Rtr_State_Existing_Model_LSP_Remove(EtsT_Obj_Handle node) noexcept {
    if (Ets_Obj_Invalid(node)) return;
    // Only the LSPs the node configures (it is their head end, the first node of the path) are
    // made again from its new configuration; those that merely end at the node belong to routers
    // this run may not read again, and stay.
    int32_t i = 0;
    while (i < Ets_Topo_Assoc_Count_Get(node, rtr_lsp_assoc, rtr_lsp_obj_kind)) {
        EtsT_Obj_Handle lsp, head;
        Ets_Topo_Assoc_Get(&lsp, node, rtr_lsp_assoc, rtr_lsp_obj_kind, i);
        Ets_Topo_Assoc_Get(&head, lsp, rtr_lsp_head_assoc, ETSC_OBJTYPE_NODE, 0);
        // An object the host will not remove would be found again for ever: pass over it.
        if (Ets_Obj_Equal(head, node) != 1 || Ets_Obj_Delete(lsp) != 1) ++i;
    }
}
