/* Route output tables (see rtr_show_ip_route.h). */
#include "import/rtr_show_ip_route.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "dci_import.h"
#include "import/rtr_options.h"
#include "vos.h"
#include "vos_file.h"

namespace {

struct RtrT_Sir_State {
    OmaT_Ot_Writer *writer = nullptr;
    OmaT_Ot_Table *table = nullptr;
    char *host_name = nullptr;
    char *gateway = nullptr;
    bool gateway_pending = false;
    PrgT_String_Hash_Table *tables = nullptr;   // table name -> table
    PrgT_String_Hash_Table *keywords = nullptr; // keyword -> int32_t code (own allocation)
    char *folder = nullptr;
    int32_t dup_counter = 0;
};
RtrT_Sir_State rsir;

// What each table of the file being written has received: a section given twice in the listings
// continues its table, and neither its gateway rows nor a route already written come again.
struct RtrT_Sir_Table_Seen {
    bool gateway_written = false;
    std::unordered_set<std::string> routes;
};
std::unordered_map<const OmaT_Ot_Table *, RtrT_Sir_Table_Seen> rsir_seen;

struct RtrT_Sir_Keyword {
    const char *keyword;
    int32_t code;
};
constexpr RtrT_Sir_Keyword rsir_keywords[] = {
    {"UNKNOWN", 0},
    {"DIRECT", 1},
    {"CONNECTED", 1},
    {"STATIC", 2},
    {"IGRP", 3},
    {"RIP", 4},
    {"MOBILE", 5},
    {"BGP", 6},
    {"IBGP", 6},
    {"EBGP", 6},
    {"EIGRP", 7},
    {"EIGRP External", 7},
    {"OSPF", 8},
    {"OSPF Inter Area", 8},
    {"OSPF External Type 1", 8},
    {"OSPF External Type 2", 8},
    {"OSPF NSSA External Type 1", 8},
    {"OSPF NSSA External Type 2", 8},
    {"OSPF As Ext", 8},
    {"OSPF Intra", 8},
    {"EGP", 9},
    {"IS-IS", 10},
    {"IS-IS Inter Area", 10},
    {"IS-IS Level-1", 10},
    {"IS-IS Level-1 Ext", 10},
    {"IS-IS Level-2", 10},
    {"IS-IS Level-2 Ext", 10},
    {"IS-IS summary null", 10},
    {"per-user static route", 11},
    {"ODR", 12},
    {"periodic downloaded static route", 13},
    {"RSVP", 14},
    {"LDP", 15},
    {"LOCAL", 16},
    {"BBN", 17},
    {"BLACKHOLE", 18},
    {"BOOTP", 19},
    {"CBT", 20},
    {"CLIP", 21},
    {"DOWNIF", 22},
    {"ES-IS", 23},
    {"GGP", 24},
    {"HARDCODED", 25},
    {"HELLO", 26},
    {"ICMP", 27},
    {"MPLSIntra", 28},
    {"MPLSInter", 28},
    {"NAT", 29},
    {"NETMGMT", 30},
    {"RtAdvrt", 31},
    {"SLB_VIP", 32},
    {"UTUNNEL", 33},
    {"Imported", 34},
    {"Auto-Exported", 35},
};
static_assert(sizeof rsir_keywords / sizeof rsir_keywords[0] == 54, "54 keywords");

const char *const rsir_display_names[] = {
    "Unknown",      "Direct", "Static",  "IGRP",     "RIP",        "Mobile",  "BGP",
    "EIGRP",        "OSPF",   "EGP",     "IS-IS",    "UserStatic", "ODR",     "DownloadedStatic",
    "RSVP",         "LDP",    "Local",   "BBN",      "Blackhole",  "BootP",   "CBT",
    "CLIP",         "DownIf", "ES-IS",   "GGP",      "Hardcoded",  "Hello",   "ICMP",
    "MPLS",         "NAT",    "Netmgmt", "RtAdvert", "SLB_VIP",    "Unknown", "Imported",
    "Auto_Exported"};

const char *const rsir_columns[7][2] = {
    {"DestAddr", "Destination"},          {"Active", "Active"},      {"SrcProto", "Source Protocol"},
    {"AdminDist", "Route Preference"},    {"RouteMetric", "Metric"}, {"NextHopAddr", "Next Hop Address"},
    {"OutgoingIfc", "Outgoing Interface"}};

void rsir_text_replace(char **field, const char *text) noexcept { rtr_text_set(field, text); }

void rsir_keyword_table_free() noexcept {
    prg_string_hash_table_free_proc(rsir.keywords, prg_mem_free);
    rsir.keywords = nullptr;
}

void rsir_create_and_init_protocol_hash_table() noexcept {
    if (!rsir.keywords) rsir.keywords = prg_string_hash_table_create_options(100, 512, PRGC_HASH_OPTION_IGNORE_CASE);
    if (!rsir.keywords) return;
    for (const RtrT_Sir_Keyword &k : rsir_keywords) {
        auto *code = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
        if (!code) return;
        *code = k.code;
        void *old = nullptr;
        prg_string_hash_table_item_insert(rsir.keywords, k.keyword, code, &old);
        if (old != code) prg_mem_free(old);
    }
}

// The base name "<host> Show IP Route" (or the ARP form), with folder separators of a host name
// made harmless so the file stays in the output folder.
std::string rsir_base_name(const char *host, const char *suffix) {
    std::string name = host ? host : "";
    for (char &c : name)
        if (c == '/' || c == '\\') c = '_';
    name += suffix;
    if (name.size() > 255) name.resize(255);
    return name;
}

bool rsir_exists(const std::string &path) { return Vos_File_Verify((path + ".ot").c_str()) != 0; }

// Opens the writer for host `host` in the output folder; the file's path into `path_out`.
OmaT_Ot_Writer *rsir_writer_open(const char *host, char *path_out, bool replace) {
    rsir_text_replace(&rsir.host_name, host);
    std::string base = rsir_base_name(host ? host : "", host ? " Show IP Route" : "");
    if (path_out) prg_string_copy_to_buffer(path_out, 1024, base.c_str());
    char folder[1024] = "";
    // Without the output folder there is no file: a path without folder would land in "/".
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, DCIC_TFILE_KIND_OT_FILES) != 1 || !folder[0]) {
        rsir.writer = nullptr;
        return nullptr;
    }
    rsir_text_replace(&rsir.folder, folder);
    std::string path = std::string(folder) + "/" + base;
    if (rsir_exists(path)) {
        if (RtrE_Incremental_Import || replace) {
            Vos_File_Remove((path + ".ot").c_str());
        } else {
            base += "_dup_" + std::to_string(++rsir.dup_counter);
            path = std::string(folder) + "/" + base;
        }
    }
    rsir.writer = Oma_Ot_Writer_Open(path.c_str());
    if (rsir.writer && path_out) prg_string_copy_to_buffer(path_out, 1024, (path + ".ot").c_str());
    return rsir.writer;
}

OmaT_Ot_Table *rsir_create_ot_table(OmaT_Ot_Writer *writer, const char *site, const char *name) noexcept {
    OmaT_Ot_Template *tmpl = Oma_Ot_Writer_Template_Add(writer);
    if (!tmpl) return nullptr;
    for (const auto &c : rsir_columns) Oma_Ot_Template_Column_Add(tmpl, c[0], c[1], nullptr, 2, nullptr);
    return Oma_Ot_Writer_Table_Add(writer, 2, 0, site, name, tmpl);
}

bool rsir_gateway_written(const OmaT_Ot_Table *table) noexcept {
    auto it = rsir_seen.find(table);
    return it != rsir_seen.end() && it->second.gateway_written;
}

// True when the table has the route already; else the route is noted as written.
bool rsir_route_seen(const OmaT_Ot_Table *table, const RtrT_Show_IP_Route_Entry *e, const char *proto) noexcept {
    try {
        std::string key;
        const char *const cells[] = {e->destination, e->active ? "1" : "0", proto, e->admin_distance, e->metric,
                                     e->next_hop,    e->outgoing_interface};
        for (const char *t : cells) {
            key += t ? t : "";
            key += '\x1f';
        }
        return !rsir_seen[table].routes.insert(std::move(key)).second;
    } catch (...) {
        return false; // out of memory: the row is written
    }
}

void rsir_gateway_rows_write() noexcept {
    if (!rsir.gateway_pending || !rsir.table || rsir_gateway_written(rsir.table)) return;
    try {
        rsir_seen[rsir.table].gateway_written = true;
    } catch (...) {}
    Oma_Ot_Table_Cell_Value_Set(rsir.table, "DestAddr", rsir.gateway ? rsir.gateway : "Gateway of last resort is not set");
    Oma_Ot_Table_Row_Write(rsir.table);
    Oma_Ot_Table_Cell_Value_Set(rsir.table, "DestAddr", "* indicates candidate default");
    Oma_Ot_Table_Row_Write(rsir.table);
}

std::string rsir_section_label(const char *vrf, const char *proto, int32_t id, bool &main_section) {
    char label[200] = "";
    main_section = false;
    if (vrf && proto)
        id >= 0 ? std::snprintf(label, sizeof label, "VRF - %s PROTO - %s ID - %d", vrf, proto, id)
                : std::snprintf(label, sizeof label, "VRF - %s PROTO - %s", vrf, proto);
    else if (vrf && id >= 0) std::snprintf(label, sizeof label, "VRF - %s ID - %d", vrf, id);
    else if (vrf) std::snprintf(label, sizeof label, "VRF - %s", vrf), main_section = true;
    else if (proto)
        id >= 0 ? std::snprintf(label, sizeof label, "PROTO - %s ID - %d", proto, id)
                : std::snprintf(label, sizeof label, "PROTO - %s", proto);
    else if (id >= 0) std::snprintf(label, sizeof label, "ID - %d", id);
    else main_section = true;
    return label;
}

void rsir_entry_free(RtrT_Show_IP_Route_Entry *e) noexcept {
    for (char *t : {e->metric, e->admin_distance, e->destination, e->next_hop, e->outgoing_interface, e->vrf_name})
        prg_mem_free(t);
    prg_mem_free(e);
}

void rsir_switch_file_create(const char *switch_name, const char *router_name, char *path) {
    char switch_path[1024] = "";
    OmaT_Ot_Writer *writer = rsir_writer_open(switch_name, switch_path, false);
    rsir.writer = nullptr;
    if (!writer) return;
    if (path) prg_string_copy_to_buffer(path, 1024, switch_path);
    const std::string folder = rsir.folder ? rsir.folder : "";
    const std::string router_path = folder + "/" + rsir_base_name(router_name, " Show IP Route");
    OmaT_Ot_Reader *reader = Oma_Ot_Reader_Open(router_path.c_str());
    OmaT_Ot_Iterator *it = nullptr;
    if (reader) {
        Oma_Ot_Reader_Attach(reader, rsir_base_name(router_name, " Show IP Route").c_str());
        it = Oma_Ot_Reader_Iterator_Create(reader, 0, router_name, 0);
    }
    bool copied = false;
    if (it) {
        do {
            char name[1024] = "";
            if (Oma_Ot_Reader_Iterator_Table_Name_Get(it, name, 1023) != 1) continue;
            OmaT_Ot_Table *from = Oma_Ot_Reader_Iterator_Table_Get(it, 0);
            OmaT_Ot_Table *to = rsir_create_ot_table(writer, switch_name, name);
            for (int32_t r = 0; r < Oma_Ot_Table_Row_Count_Get(from) && to; ++r) {
                for (int32_t c = 0; c < 7; ++c) {
                    char *text = nullptr;
                    Oma_Ot_Table_Cell_Value_Get(from, r, c, &text);
                    if (text) Oma_Ot_Table_Cell_Value_Set(to, rsir_columns[c][0], text);
                    prg_mem_free(text);
                }
                Oma_Ot_Table_Row_Write(to);
            }
            Oma_Ot_Table_Destroy(from);
            Oma_Ot_Table_Destroy(to);
        } while (Oma_Ot_Reader_Iterator_Forward(it));
        copied = true;
        Oma_Ot_Reader_Iterator_Destroy(it);
    }
    if (reader) {
        Oma_Ot_Reader_Detach(reader);
        Oma_Ot_Reader_Close(reader);
    }
    Oma_Ot_Writer_Close(writer);
    // A router file that could not be read stays where it is.
    if (copied) Vos_File_Remove((router_path + ".ot").c_str());
    rsir_text_replace(&rsir.host_name, nullptr);
}

} // namespace

char *rtr_show_ip_route_source_protocol_get(RtrT_Show_IP_ProtocolT_Type code) noexcept {
    const bool named = code >= 0 && code < static_cast<int32_t>(sizeof rsir_display_names / sizeof rsir_display_names[0]);
    return prg_string_copy(named ? rsir_display_names[code] : "Unknown");
}

void Rtr_Show_Ip_Route_Init(void) noexcept {
    rsir_text_replace(&rsir.gateway, nullptr);
    rsir_text_replace(&rsir.host_name, nullptr);
    rsir.writer = nullptr;
    rsir.table = nullptr;
    prg_string_hash_table_free(rsir.tables);
    rsir_seen.clear();
    rsir.tables = prg_string_hash_table_create(100, 512);
    rsir_create_and_init_protocol_hash_table();
}

OmaT_Ot_Writer *Rtr_Show_Ip_Route_Create_Ot_Writer(const char *host_name, char *path, VosT_Boolean replace) noexcept {
    try {
        return rsir_writer_open(host_name, path, replace != 0);
    } catch (...) {
        return nullptr;
    }
}

void Rtr_Show_Ip_Route_Create_Ot_Table(const char *vrf_name, const char *protocol, int32_t id) noexcept {
    rsir_gateway_rows_write();
    rsir.gateway_pending = false;
    rsir_text_replace(&rsir.gateway, nullptr);
    try {
        bool main_section = false;
        const std::string label = rsir_section_label(vrf_name, protocol, id, main_section);
        std::string name = label.empty() ? "Operational Data.Table Info" : "Operational Data " + label + " .Table Info";
        if (name.size() > 255) name.resize(255);
        rsir.table = nullptr;
        // A section that comes again continues its table: its routes are kept, and the gateway
        // rows, already due at the end of its first appearance, are not written twice.
        if (auto *seen = static_cast<OmaT_Ot_Table *>(prg_string_hash_table_item_get(rsir.tables, name.c_str()))) {
            rsir.table = seen;
            return;
        }
        rsir.gateway_pending = main_section;
        rsir.table = rsir_create_ot_table(rsir.writer, rsir.host_name, name.c_str());
        void *old = nullptr;
        if (rsir.table && rsir.tables) prg_string_hash_table_item_insert(rsir.tables, name.c_str(), rsir.table, &old);
    } catch (...) {
        rsir.table = nullptr;
    }
}

RtrT_Show_IP_Route_Entry_Ptr Rtr_Show_Ip_Route_Entry_Create(const char *vrf_name) noexcept {
    auto *e = static_cast<RtrT_Show_IP_Route_Entry *>(prg_mem_alloc(sizeof(RtrT_Show_IP_Route_Entry)));
    if (!e) return nullptr;
    std::memset(e, 0, sizeof *e);
    e->active = 1;
    e->vrf_name = vrf_name ? prg_string_copy(vrf_name) : nullptr;
    return rtr_create_done(e, rsir_entry_free, rtr_copied(vrf_name, e->vrf_name));
}

void Rtr_Show_Ip_Route_Entry_Write(RtrT_Show_IP_Route_Entry_Ptr entry) noexcept {
    if (!entry) return;
    char *proto = rtr_show_ip_route_source_protocol_get(entry->source_protocol);
    if (!rsir.table) {
        // The plugin hands the entry over with this call whatever happens to the row: a route
        // written without a table (no writer) is released, not leaked.
        rsir_entry_free(entry);
        prg_mem_free(proto);
        return;
    }
    OmaT_Ot_Table *t = rsir.table;
    if (rsir_route_seen(t, entry, proto)) {
        rsir_entry_free(entry);
        prg_mem_free(proto);
        return;
    }
    if (entry->destination) Oma_Ot_Table_Cell_Value_Set(t, "DestAddr", entry->destination);
    Oma_Ot_Table_Cell_Value_Set(t, "Active", entry->active ? "Yes" : "No");
    Oma_Ot_Table_Cell_Value_Set(t, "SrcProto", proto);
    if (entry->admin_distance) Oma_Ot_Table_Cell_Value_Set(t, "AdminDist", entry->admin_distance);
    if (entry->metric) Oma_Ot_Table_Cell_Value_Set(t, "RouteMetric", entry->metric);
    if (entry->next_hop) Oma_Ot_Table_Cell_Value_Set(t, "NextHopAddr", entry->next_hop);
    if (entry->outgoing_interface) Oma_Ot_Table_Cell_Value_Set(t, "OutgoingIfc", entry->outgoing_interface);
    Oma_Ot_Table_Row_Write(t);
    rsir_entry_free(entry);
    prg_mem_free(proto);
}

RtrT_Show_IP_ProtocolT_Type Rtr_Show_Ip_Route_Source_Protocol_Enum_Get(const char *keyword) noexcept {
    if (!keyword || !rsir.keywords) return 0;
    const auto *code = static_cast<const int32_t *>(prg_string_hash_table_item_get(rsir.keywords, keyword));
    return code ? *code : 0;
}

void Rtr_Show_Ip_Route_Set_Gateway_String(const char *text) noexcept {
    rsir_text_replace(&rsir.gateway, text);
    if (text && !(rsir.table && rsir_gateway_written(rsir.table))) rsir.gateway_pending = true;
}

void Rtr_Show_Ip_Route_Close_And_Destroy(OmaT_Ot_Writer *writer) noexcept {
    rsir_gateway_rows_write();
    rsir.gateway_pending = false;
    rsir_text_replace(&rsir.gateway, nullptr);
    rsir_text_replace(&rsir.host_name, nullptr);
    prg_string_hash_table_free(rsir.tables);
    rsir.tables = nullptr;
    rsir_seen.clear();
    rsir_keyword_table_free();
    rsir.table = nullptr;
    if (writer) Oma_Ot_Writer_Close(writer);
    if (writer == rsir.writer) rsir.writer = nullptr;
    rsir_text_replace(&rsir.folder, nullptr);
}

void Rtr_Show_Ip_Route_Create_Switch_Ot_File(const char *switch_name, const char *router_name, char *path) noexcept {
    try {
        rsir_switch_file_create(switch_name, router_name, path);
    } catch (...) {}
}
