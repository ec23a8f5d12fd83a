/* Port listing of router nodes and the link naming rule. */
#include "rule_nt_port.h"

#include <cstdio>
#include <string>

#include "ets_topo.h"

// Turns the rows of a node's interface table into heap-allocated port records that carry their own
// transmit and receive names, so renaming the node later does not change a listed port. The
// getters only read such a record, and the caller releases it. Link naming works apart from these
// records: it joins the names of the two end nodes and stores the text on the link.
struct RuleT_Nt_Port {
    int32_t number;
    std::string tx;
    std::string rx;
};

namespace {

// A failed read and an empty attribute both give empty text, so callers cannot tell them apart.
std::string text_of(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, path, buf) == 1 ? std::string(buf) : std::string();
}

} // namespace

extern "C" {

PrgT_List *Rule_Nt_Device_Port_List_Generate(EtsT_Obj_Handle node, int32_t) noexcept {
    if (Ets_Obj_Invalid(node)) return nullptr;
    PrgT_List *ports = prg_list_create();
    try {
        int32_t rows = 0;
        if (Ets_Obj_Attr_Get(node, "IP Routing Parameters [0].Interface Information.count", &rows) != 1) return ports;
        const std::string name = text_of(node, "name");
        for (int32_t i = 0; i < rows; ++i) {
            auto *p = new RuleT_Nt_Port{i, name + ".pt_" + std::to_string(i) + "_0", name + ".pr_" + std::to_string(i) + "_0"};
            prg_list_insert(ports, p, PRGC_LISTPOS_TAIL);
        }
    } catch (...) {}
    return ports;
}

int32_t Rule_Nt_Port_Number_Get(const RuleT_Nt_Port *port) noexcept { return port ? port->number : -1; }

int32_t Rule_Nt_Port_Tx_Rx_Names_Get(const RuleT_Nt_Port *port, char *tx_name, char *rx_name) noexcept {
    if (!port || !tx_name || !rx_name) return 0;
    std::snprintf(tx_name, RULEC_NT_PORT_NAME_SIZE, "%s", port->tx.c_str());
    std::snprintf(rx_name, RULEC_NT_PORT_NAME_SIZE, "%s", port->rx.c_str());
    return 1;
}

void Rule_Nt_Port_Destroy(RuleT_Nt_Port *port) noexcept { delete port; }

int32_t Dci_Gen_Link_Set_Name(EtsT_Obj_Handle link) noexcept {
    if (Ets_Obj_Invalid(link)) return 0;
    try {
        if (!text_of(link, "name").empty()) return 1;
        std::string ends[2];
        for (int32_t e = 0; e < 2; ++e) {
            EtsT_Obj_Handle node;
            // The name is written only after both ends are read, so a failure here leaves the link
            // unchanged.
            if (Ets_Topo_Link_End_Get(link, e, &node, nullptr, 0) != 1) return 0;
            ends[e] = text_of(node, "name");
        }
        return Ets_Obj_Attr_Set(link, "name", (ends[0] + " <-> " + ends[1]).c_str()) == 1 ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
