/* Model-assistant links in the model: link objects between router nodes, the graph of the
 * model's routers they are applied to, and the run's application of the files' links. */
#include "network/rtr_network_assist_model.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "attrs/attrs_row.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "ets_nt_node.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "import/rtr_state.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_network_xml_links.h"
#include "network/rtr_topo_assist.h"
#include "network/rtr_topo_link.h"
#include "rule_nt_port.h"
#include "vos.h"

namespace {

// Callers append ".count" for the number of rows, or " [i]." and a column name for a cell. The
// path names row 0 of "IP Routing Parameters", so rows of this table found anywhere else are not
// looked at.
constexpr const char *kIntfTable = "IP Routing Parameters [0].Interface Information";

// An attribute that cannot be read and one that holds an empty text both come back as "". Callers
// therefore treat the two alike, for instance when they pass over a row whose "Name" is empty.
std::string text_of(EtsT_Obj_Handle h, const std::string &path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, path.c_str(), buf) == 1 ? std::string(buf) : std::string();
}

// Each vertex kind keeps its model object in a different state struct, so the kind has to be
// tested before client_state is cast. A null vertex, a vertex without state and a router state
// without a description all end at the invalid handle.
EtsT_Obj_Handle node_of(const RtrtopoT_Vertex *v) noexcept {
    if (v && v->kind == RTRC_TOPO_ROUTER) {
        auto *state = static_cast<const RtrT_Topo_Router_State *>(v->client_state);
        if (state && state->rtr_desc) return state->rtr_desc->obj_handle;
    } else if (v && v->kind == RTRC_TOPO_SWITCH && v->client_state) {
        return static_cast<const RtrT_Topo_Switch_State *>(v->client_state)->object;
    } else if (v && v->kind == RTRC_TOPO_SUBNET && v->client_state) {
        return static_cast<const RtrT_Topo_Subnet_State *>(v->client_state)->object;
    }
    return Ets_Obj_Invalid_Get(nullptr);
}

/* The alias texts of an interface towards its peer, ";"-separated. */
std::string aliases_text(RtrT_Interface *intf, RtrT_Interface *peer) {
    std::string out;
    PrgT_List *aliases = Rtr_Interface_Alias_List_Get(nullptr, intf, peer);
    // The separator goes in front of every alias but the first, so two aliases x and y give "x;y"
    // and an empty list gives an empty string.
    for (int32_t i = 0, n = prg_list_size(aliases); i < n; ++i) {
        if (i) out += ';';
        out += rtr_list_at<const char>(aliases, i);
    }
    prg_list_destroy(aliases, 1);
    return out;
}

/* The interface row a link connects: the interface's own, or a subinterface's parent's. */
int intf_row(EtsT_Obj_Handle node, const RtrT_Interface *intf) noexcept {
    // Only the names of the top-level rows are compared, and a subinterface sits in a nested table
    // of its parent's row, so its own name normally misses and the parent's is tried. For a
    // "Serial0/0.1" whose parent is "Serial0/0", the result is the row of "Serial0/0". A physical
    // interface without a row stays at -1.
    int row = rtr_network_row_num_from_intf_name(node, Rtr_Interface_Name_Get(intf));
    if (row < 0 && Rtr_Interface_Type_Get(intf) != RTRC_INTF_PHYSICAL)
        row = rtr_network_row_num_from_intf_name(node, Rtr_Interface_Name_Get(Rtr_Interface_Parent_Interface_Get(intf)));
    return row;
}

/* The media of an interface row, from its name (the model rows carry no media). */
int media_from_name(const std::string &name) noexcept {
    struct Prefix {
        const char *text;
        int media;
    };
    // The texts must be lower case, because the name is lowered before it is compared. The first
    // match wins; no entry is a prefix of another at present, so their order has no effect. A new
    // entry that begins like an existing one, or the reverse, has to be placed with the longer
    // text first.
    static const Prefix prefixes[] = {{"port-channel", 14},
                                      {"ae", 14},
                                      {"vlan", 8},
                                      {"serial", 3},
                                      {"se-", 3},
                                      {"t1-", 3},
                                      {"e1-", 3},
                                      {"pos", 3},
                                      {"so-", 3},
                                      {"atm", 5},
                                      {"at-", 5},
                                      {"hssi", 10},
                                      {"async", 11},
                                      {"multilink", 13},
                                      {"fddi", 2},
                                      {"tokenring", 6},
                                      {"fastethernet", 4},
                                      {"gigabitethernet", 4},
                                      {"tengigabitethernet", 4},
                                      {"ethernet", 4},
                                      {"fe-", 4},
                                      {"ge-", 4},
                                      {"xe-", 4},
                                      {"et-", 4},
                                      {"em", 4},
                                      {"fxp", 4}};
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // compare looks at no more characters than the name has, so a name shorter than the prefix
    // cannot match. "GigabitEthernet0/1" is lowered to "gigabitethernet0/1" and gives 4;
    // "Loopback0" matches no entry and gives 0.
    for (const Prefix &p : prefixes)
        if (lower.compare(0, std::strlen(p.text), p.text) == 0) return p.media;
    return 0;
}

/* The media a node's port type tells for the two media a link decides; 0 for any other. */
int linked_media_of_port_type(const std::string &type) noexcept {
    // rfind with position 0 tests only the start of the text, so whatever follows "frame relay" or
    // "atm" in the type is ignored. The comparison is case-sensitive.
    if (type.rfind("frame relay", 0) == 0) return RTRC_MEDIA_FRAME_RELAY;
    if (type.rfind("atm", 0) == 0) return RTRC_MEDIA_ATM;
    return 0;
}

/* The media of a link's end: frame relay or ATM when the node's port of the interface (or of its
 * parent) has that type, else what the interface's description gives. */
int end_media(EtsT_Obj_Handle node, const RtrT_Interface *intf) noexcept {
    // The described media is fetched first because it is the answer for each case the ports do not
    // settle: an interface without a name, no port of that name, a port of some other type, or an
    // exception on the way.
    const int described = Rtr_Interface_Media_Type_Get(intf);
    const char *name = Rtr_Interface_Name_Get(intf);
    const char *parent = Rtr_Interface_Name_Get(Rtr_Interface_Parent_Interface_Get(intf));
    if (!name) return described;
    PrgT_List *names = prg_list_create(), *types = prg_list_create();
    int media = 0;
    try {
        Ets_Nt_Node_Port_Types_Get(node, names, types);
        // The interface's own port is asked before its parent's. A port of its own that is neither
        // frame relay nor ATM leaves media at 0, so the parent's port is still tried. The names
        // and types lists run in parallel: entry p of one belongs to entry p of the other.
        for (const char *want : {name, parent}) {
            for (int32_t p = 0, np = prg_list_size(names); want && !media && p < np; ++p) {
                const char *port = rtr_list_at<const char>(names, p);
                const char *type = rtr_list_at<const char>(types, p);
                if (port && type && std::strcmp(port, want) == 0) media = linked_media_of_port_type(type);
            }
            if (media) break;
        }
    } catch (...) {
        media = 0;
    }
    prg_list_destroy(names, 1);
    prg_list_destroy(types, 1);
    return media ? media : described;
}

/* The interface of a row; NULL for a row without a name, and with `failed` set when the interface
 * could not be made. */
RtrT_Interface *row_intf(EtsT_Obj_Handle node, const std::string &row, RtrT_Interface *parent, bool &failed) noexcept {
    // `row` is a path prefix that already ends in ".", so column names are joined to it directly.
    // The same code thus reads interface rows and subinterface rows; only `parent` tells them
    // apart.
    const std::string name = text_of(node, row + "Name");
    if (name.empty()) return nullptr;
    RtrT_Interface *intf = parent ? Rtr_Interface_Logical_Subinterface_Create(parent) : Rtr_Interface_Physical_Create();
    if (!intf) {
        failed = true;
        return nullptr;
    }
    Rtr_Interface_Name_Set(intf, name.c_str());
    // A subinterface takes the media its parent was given, so the parent must have been filled in
    // before its subinterfaces are read. Only a top-level row has its media worked out from the
    // name.
    Rtr_Interface_Media_Type_Set(intf, parent ? Rtr_Interface_Media_Type_Get(parent) : media_from_name(name));
    const std::string address = text_of(node, row + "Address"), mask = text_of(node, row + "Subnet Mask");
    // The test for "Unnumbered" has to come first: such a row has a non-empty address and a
    // non-empty mask, and would otherwise be handed to the address parser as if it were numeric. A
    // row with only one of address and mask gets neither an address nor a status here.
    if (address.rfind("Unnumbered", 0) == 0) {
        /* "Unnumbered Loopback0" (its mask reads "Auto Assigned"): it borrows another's address. */
        Rtr_Interface_Status_Set(intf, 2);
    } else if (!address.empty() && !mask.empty()) {
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, address.c_str(), mask.c_str());
        Rtr_Interface_Status_Set(intf, 1);
    }
    if (text_of(node, row + "Status") == "Shutdown") Rtr_Interface_Shutdown(intf);
    return intf;
}

/* A description of a router node's interface rows; NULL for a node without an interface table.
 * `failed` is set when an allocation failed: the description is then NULL, or partial (the
 * caller lists it for release with the others). */
RtrT_Router_Desc *node_desc(EtsT_Obj_Handle node, const std::string &name, bool &failed) noexcept {
    // A NULL result with `failed` still false means that the node has no interface table, and the
    // caller just passes over it. This keeps nodes that are no routers apart from a lack of
    // memory.
    int32_t rows = 0;
    if (Ets_Obj_Attr_Get(node, (std::string(kIntfTable) + ".count").c_str(), &rows) != 1) return nullptr;
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    if (!desc) {
        failed = true;
        return nullptr;
    }
    Rtr_Description_Hostname_Set(desc, name.c_str());
    desc->obj_handle = node;
    for (int32_t i = 0; i < rows && !failed; ++i) {
        const std::string row = std::string(kIntfTable) + " [" + std::to_string(i) + "].";
        RtrT_Interface *intf = row_intf(node, row, nullptr, failed);
        // NULL here is either a row without a name, which is skipped, or a failed allocation, in
        // which case the loop condition ends the walk. Skipped rows still count in i, so the
        // indexes in the paths stay those of the table.
        if (!intf) continue;
        // A top-level interface goes into both lists of the description, a subinterface only into
        // the general one. The parent is appended before its subinterfaces.
        Rtr_Description_Interface_Append(desc, intf);
        Rtr_Description_Physical_Interface_Append(desc, intf);
        int32_t subs = 0;
        Ets_Obj_Attr_Get(node, (row + "Subinterface Information.count").c_str(), &subs);
        for (int32_t s = 0; s < subs && !failed; ++s)
            if (RtrT_Interface *sub = row_intf(node, row + "Subinterface Information [" + std::to_string(s) + "].", intf, failed))
                Rtr_Description_Interface_Append(desc, sub);
    }
    // The name passed in was set above, so a missing host name at this point means it could not be
    // stored, and the description counts as failed.
    if (!Rtr_Description_Hostname_Get(desc)) failed = true;
    return desc;
}

} // namespace

// The result is a zero-based row index, or -1 for a null name, a node without the table, a name no
// row has, or an exception. Names must match exactly, case included, and the first of several
// equal names wins. Each call reads the names from the model again, one attribute per row.
int rtr_network_row_num_from_intf_name(EtsT_Obj_Handle rtr_obj_h, const char *intf_name) noexcept {
    if (!intf_name) return -1;
    int32_t rows = 0;
    try {
        if (Ets_Obj_Attr_Get(rtr_obj_h, (std::string(kIntfTable) + ".count").c_str(), &rows) != 1) return -1;
        for (int32_t i = 0; i < rows; ++i)
            if (text_of(rtr_obj_h, std::string(kIntfTable) + " [" + std::to_string(i) + "].Name") == intf_name) return i;
    } catch (...) {}
    return -1;
}

// Returns 1 when a port with the number was found and its names were read. Mind the order of the
// buffers: this function takes the receiver name first and the transmitter name second, while
// Rule_Nt_Port_Tx_Rx_Names_Get takes them the other way round. Both are emptied at the start, so
// they hold empty strings when no port has the number.
VosT_Boolean rtr_network_rtr_open_port_tx_rx_names_get(EtsT_Obj_Handle rtr_obj_h, int search_for_port_num, char *rx_name_buf,
                                                       char *tx_name_buf) noexcept {
    if (!rx_name_buf || !tx_name_buf) return 0;
    rx_name_buf[0] = tx_name_buf[0] = '\0';
    PrgT_List *ports = Rule_Nt_Device_Port_List_Generate(rtr_obj_h, 2);
    VosT_Boolean found = 0;
    for (RuleT_Nt_Port *port : rtr_list_of<RuleT_Nt_Port>(ports)) {
        // After a hit the loop runs on, because each port of the generated list still has to be
        // destroyed. A port with the right number whose names cannot be read does not end the
        // search.
        if (!found && Rule_Nt_Port_Number_Get(port) == search_for_port_num)
            found = Rule_Nt_Port_Tx_Rx_Names_Get(port, tx_name_buf, rx_name_buf) == 1;
        Rule_Nt_Port_Destroy(port);
    }
    // The ports were destroyed one by one in the loop, so the list is released with 0, unlike the
    // lists elsewhere in these functions that are released with 1.
    prg_list_destroy(ports, 0);
    return found;
}

EtsT_Obj_Handle rtr_network_link_in_model_find(const char *link_name, EtsT_Obj_Handle src_obj_h, EtsT_Obj_Handle dest_obj_h,
                                               int32_t *find_status_ptr) noexcept {
    if (find_status_ptr) *find_status_ptr = 0;
    EtsT_Obj_Handle result = Ets_Obj_Invalid_Get(nullptr);
    if (!link_name) return result;
    PrgT_List *assocs = prg_list_create();
    // Two association lists of the source node are gathered into one, so that links are found
    // whichever of the two kinds ties them to the node. Only the source's links are searched; the
    // destination is checked later, through the link's ends.
    Ets_Topo_Assoc_List_Get(src_obj_h, 3, ETSC_OBJTYPE_LINK, assocs);
    Ets_Topo_Assoc_List_Get(src_obj_h, 4, ETSC_OBJTYPE_LINK, assocs);
    for (EtsT_Obj_Handle *link_ptr : rtr_list_of<EtsT_Obj_Handle>(assocs)) {
        const EtsT_Obj_Handle link = *link_ptr;
        if (text_of(link, "name") != link_name) continue;
        EtsT_Obj_Handle end0 = Ets_Obj_Invalid_Get(nullptr), end1 = Ets_Obj_Invalid_Get(nullptr);
        Ets_Topo_Link_End_Get(link, 0, &end0, nullptr, 0);
        Ets_Topo_Link_End_Get(link, 1, &end1, nullptr, 0);
        // The ends may lie either way round, so a link drawn from destination to source is found
        // too. The first link with the wanted name settles the search: when it joins other nodes,
        // the result is the invalid handle and the status stays 0, with no further link looked at.
        if ((Ets_Obj_Equal(end0, src_obj_h) && Ets_Obj_Equal(end1, dest_obj_h)) ||
            (Ets_Obj_Equal(end0, dest_obj_h) && Ets_Obj_Equal(end1, src_obj_h))) {
            result = link;
            if (find_status_ptr) *find_status_ptr = 1;
        }
        break;
    }
    prg_list_destroy(assocs, 1);
    return result;
}

// The lookup goes by the name built from the link state and then by the two nodes. A vertex
// without a model object yields the invalid handle for its end.
EtsT_Obj_Handle rtr_network_link_info_in_model_find(RtrT_Topo_Link_State *link_state, int32_t *found) noexcept {
    if (found) *found = 0;
    if (!link_state) return Ets_Obj_Invalid_Get(nullptr);
    char name[RTRC_XML_LINK_NAME_SIZE];
    rtr_network_xml_link_name_build(link_state, name);
    return rtr_network_link_in_model_find(name, node_of(link_state->vertex_a), node_of(link_state->vertex_b), found);
}

// Returns 1 when a link was created and 0 when not. The rows and the port names of both ends are
// settled before anything is created, so a link that lacks one of them leaves the model unchanged.
// Only kind 1, a link between two routers with both interfaces known, is built.
int32_t rtr_network_link_in_model_build(RtrT_Topo_Link_State *link_state) noexcept {
    if (!link_state || link_state->link_kind != 1 || !link_state->intf_a || !link_state->intf_b) return 0;
    const EtsT_Obj_Handle src = node_of(link_state->vertex_a), dest = node_of(link_state->vertex_b);
    const int row_a = intf_row(src, link_state->intf_a);
    if (row_a < 0) return 0;
    const int row_b = intf_row(dest, link_state->intf_b);
    if (row_b < 0) return 0;
    char rx_a[RULEC_NT_PORT_NAME_SIZE], tx_a[RULEC_NT_PORT_NAME_SIZE], rx_b[RULEC_NT_PORT_NAME_SIZE],
        tx_b[RULEC_NT_PORT_NAME_SIZE];
    // The row index of an interface serves as its port number here: the interface in row 3 of the
    // table uses the port numbered 3. A subinterface therefore gets the port of its parent's row.
    if (!rtr_network_rtr_open_port_tx_rx_names_get(src, row_a, rx_a, tx_a) ||
        !rtr_network_rtr_open_port_tx_rx_names_get(dest, row_b, rx_b, tx_b))
        return 0;
    char name[RTRC_XML_LINK_NAME_SIZE];
    rtr_network_xml_link_name_build(link_state, name);
    /* The host creates links between their ends; the ports are the interfaces' names. */
    EtsT_Obj_Handle link;
    Ets_Topo_Link_Create(&link, src, Rtr_Interface_Name_Get(link_state->intf_a), dest, Rtr_Interface_Name_Get(link_state->intf_b),
                         name, 1);
    if (Ets_Obj_Invalid(link)) return 0;
    // The rate of end A stands for the whole link: it goes into the choice of the link model as
    // well as into "data rate". The rate of end B is not consulted.
    const double rate = Rtr_Interface_Data_Rate_Get(link_state->intf_a);
    /* The rows name no media beyond what an interface's name tells: the link model takes the
     * media the nodes' ports tell (a frame-relay line between two frame-relay ports is a
     * frame-relay link), and the descriptions keep theirs. */
    const int media_a = Rtr_Interface_Media_Type_Get(link_state->intf_a),
              media_b = Rtr_Interface_Media_Type_Get(link_state->intf_b);
    const int port_a = end_media(src, link_state->intf_a);
    // The model name is chosen from the link state too, through which both interfaces can be
    // reached, so both carry their port media during that call. The old values were saved above
    // and are put back straight after it; a return added in between would leave the descriptions
    // changed.
    Rtr_Interface_Media_Type_Set(link_state->intf_a, port_a);
    Rtr_Interface_Media_Type_Set(link_state->intf_b, end_media(dest, link_state->intf_b));
    rtr_row cells(link);
    cells.text("model", rtr_network_xml_link_model_name_from_intf_media_type(port_a, rate, link_state));
    Rtr_Interface_Media_Type_Set(link_state->intf_a, media_a);
    Rtr_Interface_Media_Type_Set(link_state->intf_b, media_b);
    // The lower bound is the smallest positive double, so a rate of 0 lies outside the range given
    // for the cell.
    cells.real_in("data rate", rate, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity())
        .text("transmitter a", tx_a)
        .text("receiver a", rx_a)
        .text("transmitter b", tx_b)
        .text("receiver b", rx_b)
        .text("creation source", "DCI Import")
        .text("creation data", "DCI.Post Inferred");
    Dci_Gen_Link_Set_Name(link);
    // The link already exists at this point, so an exception while the alias texts are put
    // together does not turn the result into a failure. Each end gets the aliases of its own
    // interface towards the other, hence the swapped arguments.
    try {
        cells.text("Node A Interface Aliases", aliases_text(link_state->intf_a, link_state->intf_b).c_str());
        cells.text("Node B Interface Aliases", aliases_text(link_state->intf_b, link_state->intf_a).c_str());
    } catch (...) {}
    return 1;
}

// Works in two passes. The first makes a router vertex for each named node with an interface
// table, the second adds the links. The order matters, since a link end not found among the
// routers is entered as a switch vertex. The graph points into the descriptions and names put in
// the two lists, so the caller must keep both lists for as long as it uses the graph.
RtrtopoT_Topology *rtr_network_model_topo_build(EtsT_Obj_Handle model, PrgT_List *desc_lptr, PrgT_List *name_lptr) noexcept {
    RtrtopoT_Topology *topo = rtr_IP_topo_create(rtr_topo_destroy_state_proc);
    if (!topo) return nullptr;
    /* Out of memory the graph goes (NULL); the descriptions and names already handed to the
     * lists stay there for the caller to release as usual. */
    auto failed = [&topo]() {
        rtr_IP_topo_destroy(topo);
        return nullptr;
    };
    try {
        EtsT_Obj_List *nodes = Ets_Obj_List_Create();
        bool node_failed = false;
        Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_NODE, nodes);
        for (int32_t i = 0, n = Ets_Obj_List_Count_Get(nodes); i < n && !node_failed; ++i) {
            EtsT_Obj_Handle node = Ets_Obj_List_Object_Get(nullptr, nodes, i);
            const std::string name = text_of(node, "name");
            // Node names are the keys of the graph. Of several nodes with the same name only the
            // first is entered, and nodes without a name are left out.
            if (name.empty() || rtr_IP_topo_router_find(topo, name.c_str())) continue;
            RtrT_Router_Desc *desc = node_desc(node, name, node_failed);
            // A NULL description comes either from a node without an interface table, and the walk
            // goes on, or from a failed allocation, and node_failed then ends the loop through its
            // condition.
            if (!desc) continue;
            prg_list_insert(desc_lptr, desc, PRGC_LISTPOS_TAIL);
            if (node_failed) break;
            auto *state = static_cast<RtrT_Topo_Router_State *>(prg_mem_alloc(sizeof(RtrT_Topo_Router_State)));
            if (!state) {
                node_failed = true;
                break;
            }
            *state = RtrT_Topo_Router_State{desc, nullptr};
            RtrtopoT_Vertex *vertex = rtr_IP_topo_router_add(topo, name.c_str(), state);
            if (!vertex) node_failed = true; /* the graph released the state */
            else state->vertex = vertex;
        }
        // Failures inside the loop only set the flag and leave it, so that the node list is
        // released here before the graph is given up.
        Ets_Obj_List_Destroy(nodes);
        if (node_failed) return failed();

        /* The links the model has: an edge per link on a router interface. */
        std::unordered_map<std::string, RtrtopoT_Vertex *> others;
        // `others` holds one vertex per name that is no router. Two links to the same switch or
        // subnet thus meet at one vertex instead of making two.
        for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_LINK); i < n; ++i) {
            EtsT_Obj_Handle link = Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_LINK, i);
            EtsT_Obj_Handle ends[2];
            char ports[2][ETSC_ATTR_TEXT_MAX + 1] = {"", ""};
            RtrtopoT_Vertex *v[2] = {nullptr, nullptr};
            RtrT_Interface *intf[2] = {nullptr, nullptr};
            bool ok = true;
            for (int e = 0; e < 2 && ok; ++e) {
                ok = Ets_Topo_Link_End_Get(link, e, &ends[e], ports[e], sizeof ports[e]) == 1;
                if (!ok) break;
                const std::string name = text_of(ends[e], "name");
                v[e] = rtr_IP_topo_router_find(topo, name.c_str());
                if (v[e]) {
                    auto *state = static_cast<RtrT_Topo_Router_State *>(v[e]->client_state);
                    // The port name of the link end is looked up as an interface name. A port that
                    // no row names leaves a null interface, while the vertex is still set.
                    intf[e] = Rtr_Description_Interface_By_Name_Access(state->rtr_desc, ports[e]);
                    continue;
                }
                auto at = others.find(name);
                if (at == others.end()) {
                    uint32_t address = 0, mask = 0;
                    rtr_subnet_address_from_name(name.c_str(), &address, &mask);
                    RtrT_Topo_Switch_State *state = rtr_network_topo_switch_state_create();
                    if (!state) return failed();
                    state->object = ends[e];
                    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo, address, mask, state);
                    // The vertex only points to its name, so the text is copied and handed to
                    // name_lptr, which owns it. When the vertex could not be added the copy is
                    // null as well, and one test covers both failures.
                    char *owned = sw ? prg_string_copy(name.c_str()) : nullptr;
                    if (!owned) return failed();
                    prg_list_insert(name_lptr, owned, PRGC_LISTPOS_TAIL);
                    sw->name = owned;
                    at = others.emplace(name, sw).first;
                }
                v[e] = at->second;
            }
            if (!ok) continue;
            // The end with a known router interface becomes side A of the link state. With a
            // switch at end 0 and a router interface at end 1, a is 1 and b is 0. When neither end
            // has an interface, intf[a] is null and the link gets no edge.
            const int a = intf[0] ? 0 : 1, b = 1 - a;
            if (!intf[a] || !v[b]) continue;
            RtrT_Topo_Link_State *s = rtr_network_link_state_create();
            if (!s) return failed();
            const bool to_router = v[b]->kind == RTRC_TOPO_ROUTER;
            *s = RtrT_Topo_Link_State{to_router ? 1 : 2, 0, intf[a], v[a], to_router ? intf[b] : nullptr, v[b]};
            if (to_router && !intf[b]) s->link_kind = 2; /* a router port the rows do not name */
            if (rtr_IP_topo_edge_add(topo, v[a], v[b], s) != 1) return failed();
        }
    } catch (...) {}
    return topo;
}

// Turns a host name from a link specification into the name a router vertex has. The attempts go
// from the most exact to the loosest: the name as it stands, without the network prefix, with
// dashes, then as a hierarchical name in the model. A name that nothing resolves is returned as
// given, and null becomes "".
std::string rtr_network_ma_spec_host(RtrtopoT_Topology *topo, EtsT_Obj_Handle model, const char *host) {
    if (!host || rtr_IP_topo_router_find(topo, host)) return host ? host : "";
    // The router browser's Save as names a device by the imported network's path joined to its
    // host name, with or without the dot between them ("top.Imported Networkr1").
    static constexpr char kImported[] = "top.Imported Network";
    if (std::strncmp(host, kImported, sizeof kImported - 1) == 0) {
        // sizeof counts the terminating zero, hence the - 1. Both "top.Imported Networkr1" and
        // "top.Imported Network.r1" leave "r1", which goes through all the attempts again. Each
        // round shortens the text, so the recursion ends. The prefix with nothing after it falls
        // through to the attempts below.
        const char *rest = host + sizeof kImported - 1;
        if (*rest == '.') ++rest;
        if (*rest) return rtr_network_ma_spec_host(topo, model, rest);
    }
    // A host "core_1.lab" is looked up as "core-1-lab". This comes after the exact lookup, so a
    // router whose name really contains a dot or an underscore is found first.
    std::string dashed = host;
    // A node's name spells a host name's dots (and the run's keys' underscores) as dashes.
    std::replace_if(
        dashed.begin(), dashed.end(), [](char c) { return c == '_' || c == '.'; }, '-');
    if (rtr_IP_topo_router_find(topo, dashed.c_str())) return dashed;
    EtsT_Obj_Handle n = Ets_Obj_Invalid_Get(nullptr);
    Ets_Obj_From_Hname_Get(&n, model, host);
    // The hierarchical name is tried relative to the model first, and from the top network only
    // when that finds nothing. An object that is not a node is refused, and for a node its own
    // "name" is returned, the text under which the graph keeps its routers.
    if (Ets_Obj_Invalid(n)) Ets_Obj_From_Hname_Get(&n, Ets_Topo_Top_Get(nullptr, model), host);
    if (!Ets_Obj_Invalid(n) && Ets_Obj_Type_Is_A(Ets_Obj_Type_Get(n), ETSC_OBJTYPE_NODE) == 1) return text_of(n, "name");
    return host;
}

namespace {

/* Whether the first edge naming the interface on the vertex is the link that joins `a` and `b`. */
bool decided_by(RtrtopoT_Topology *topo, RtrtopoT_Vertex *v, const RtrT_Interface *intf, const RtrT_Interface *a,
                const RtrT_Interface *b) noexcept {
    // The pair is compared in both directions, because an edge may hold the interface on side A or
    // on side B. For a link to a switch or subnet `b` is null, which matches an edge whose other
    // interface is null.
    RtrtopoT_Edge *edge = rtr_topo_vertex_intf_in_use(topo, v, intf);
    const auto *link = edge ? static_cast<const RtrT_Topo_Link_State *>(edge->client_state) : nullptr;
    return link && ((link->intf_a == a && link->intf_b == b) || (link->intf_a == b && link->intf_b == a));
}

} // namespace

int32_t rtr_network_assist_port_types_carry(void *context_ptr, RtrT_Ma_File_State *ma) noexcept {
    auto *context = static_cast<RtrT_Topo_Assist_Context *>(context_ptr);
    if (!context || !context->topo || !ma) return 0;
    RtrtopoT_Topology *topo = context->topo;
    int32_t carried = 0;
    // Declared outside the try block so that the media changed below are put back even when an
    // exception cuts the work short.
    std::vector<std::pair<RtrT_Interface *, int>> media_kept;
    try {
        /* The router interfaces the applied links reach, and their routers, each once. */
        std::vector<RtrtopoT_Vertex *> routers;
        std::unordered_set<const RtrtopoT_Vertex *> router_seen;
        std::vector<std::pair<RtrtopoT_Vertex *, RtrT_Interface *>> reached;
        auto reach = [&](RtrtopoT_Vertex *v, RtrT_Interface *intf) {
            reached.emplace_back(v, intf);
            if (router_seen.insert(v).second) routers.push_back(v);
        };
        for (int32_t i = 0, n = Rtr_Ma_File_State_Link_Count_Get(ma); i < n; ++i) {
            RtrtopoT_Vertex *sv, *dv;
            RtrT_Interface *si, *di;
            rtr_topo_verts_and_intfs_find_by_linkspec(topo, Rtr_Ma_File_State_Link_Nth_Get(ma, i), &sv, &si, &dv, &di);
            // A destination that is a router must have its interface found; a switch or subnet has
            // none to find, so a null di is accepted there.
            if (!sv || !dv || !si || (dv->kind == RTRC_TOPO_ROUTER && !di)) continue;
            if (!decided_by(topo, sv, si, si, di)) continue; /* the interface keeps another link */
            reach(sv, si);
            if (di) reach(dv, di);
        }
        /* The rows name no media beyond what an interface's name tells; the node's ports tell
         * which interfaces were made frame relay or ATM. Both ends of a link count, so all the
         * routers are told before any is retyped. */
        for (RtrtopoT_Vertex *v : routers) {
            auto *state = static_cast<RtrT_Topo_Router_State *>(v->client_state);
            if (!state || !state->rtr_desc) continue;
            PrgT_List *names = prg_list_create(), *types = prg_list_create();
            Ets_Nt_Node_Port_Types_Get(state->rtr_desc->obj_handle, names, types);
            std::unordered_map<std::string, int> port_media;
            // emplace keeps the first entry when a port name occurs twice. Ports of other types
            // are entered too, with media 0, so that they count as found in the lookup below.
            for (int32_t p = 0, np = prg_list_size(names); p < np; ++p)
                port_media.emplace(rtr_list_at<const char>(names, p),
                                   linked_media_of_port_type(rtr_list_at<const char>(types, p)));
            prg_list_destroy(names, 1);
            prg_list_destroy(types, 1);
            for (int k = 0, nk = Rtr_Description_Num_Interfaces_Get(state->rtr_desc); k < nk; ++k) {
                RtrT_Interface *intf = Rtr_Description_Interface_Access(state->rtr_desc, k);
                const char *name = intf ? Rtr_Interface_Name_Get(intf) : nullptr;
                if (!name) continue;
                auto at = port_media.find(name);
                if (at == port_media.end()) /* a subinterface without a port of its own */
                    if (const char *parent = Rtr_Interface_Name_Get(Rtr_Interface_Parent_Interface_Get(intf)))
                        at = port_media.find(parent);
                // A port of the interface's own with another type ends the matter here, and the
                // parent's port is not asked. end_media differs: it goes on to the parent in that
                // case.
                if (at == port_media.end() || at->second == 0) continue;
                // The old media must be noted before it is overwritten. As each router is listed
                // once, an interface has one entry, and the order in which the entries are
                // restored does not matter.
                media_kept.emplace_back(intf, Rtr_Interface_Media_Type_Get(intf));
                Rtr_Interface_Media_Type_Set(intf, at->second);
            }
        }
        // This needs the media set above and must come before the creation port types are read in
        // the next loop. Moving the restoring of the media ahead of either loop would hide the
        // frame relay and ATM interfaces from them.
        for (RtrtopoT_Vertex *v : routers)
            rtr_router_topo_ports_change(topo, static_cast<RtrT_Topo_Router_State *>(v->client_state));
        for (const auto &[v, intf] : reached) {
            const int media = Rtr_Interface_Media_Type_Get(intf);
            const char *type = Rtr_Interface_Creation_Port_Type_Get(intf);
            // Only interfaces that are now frame relay or ATM and have a creation port type are
            // written to their node; the port types of other interfaces in the model stay as they
            // are.
            if ((media != RTRC_MEDIA_FRAME_RELAY && media != RTRC_MEDIA_ATM) || !type) continue;
            const EtsT_Obj_Handle node = node_of(v);
            carried += Ets_Nt_Node_Port_Type_Set(node, Rtr_Interface_Name_Get(intf), type);
        }
    } catch (...) {}
    /* The graph's descriptions go back to the media their rows give, for the links built later. */
    for (const auto &[intf, media] : media_kept) Rtr_Interface_Media_Type_Set(intf, media);
    return carried;
}
