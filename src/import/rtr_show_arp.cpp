/* ARP output tables (see rtr_show_arp.h). */
#include "import/rtr_show_arp.h"

#include <cstring>
#include <string>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "dci_import.h"
#include "import/rtr_options.h"
#include "vos.h"
#include "vos_file.h"

namespace {

struct RtrT_Sarp_State {
    PrgT_List *entries = nullptr;
    char *interface_text = nullptr;
    char *host_name = nullptr;
    char *site_prefix = nullptr;
    OmaT_Ot_Writer *writer = nullptr;
    char *folder = nullptr;
    int32_t dup_counter = 0;
};
RtrT_Sarp_State rsarp;

const char *const rsarp_columns[3][2] = {
    {"IPAddr", "IP Address"}, {"MACAddr", "MAC Address"}, {"OutgoingIfc", "Outgoing Interface"}};

void rsarp_text_replace(char **field, const char *text) noexcept { rtr_text_set(field, text); }

void rsarp_entry_free(RtrT_Show_ARP_Entry *e) noexcept {
    if (!e) return;
    prg_mem_free(e->ip_address);
    prg_mem_free(e->mac_address);
    prg_mem_free(e->outgoing_interface);
    prg_mem_free(e);
}

void rsarp_list_free() noexcept {
    if (!rsarp.entries) return;
    while (prg_list_size(rsarp.entries) > 0)
        rsarp_entry_free(static_cast<RtrT_Show_ARP_Entry *>(prg_list_remove(rsarp.entries, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(rsarp.entries, 0);
    rsarp.entries = nullptr;
}

OmaT_Ot_Writer *rsarp_writer_open(const char *host, char *path_out) {
    rsarp_text_replace(&rsarp.host_name, host);
    std::string base = host ? host : "";
    for (char &c : base)
        if (c == '/' || c == '\\') c = '_'; // the file stays in its folder
    base += " Show ARP";
    if (base.size() > 255) base.resize(255);
    if (path_out) prg_string_copy_to_buffer(path_out, 1024, base.c_str());
    char folder[1024] = "";
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, RTRC_TFILE_KIND_ARP_FILES) != 1 || !folder[0])
        return rsarp.writer = nullptr;
    rsarp_text_replace(&rsarp.folder, folder);
    std::string path = std::string(folder) + "/" + base;
    // A full import starts from an empty folder, so a file found then is one this run wrote: it is
    // kept. An incremental run replaces the table an earlier run wrote for the device.
    if (Vos_File_Verify((path + ".ot").c_str())) {
        if (RtrE_Incremental_Import) {
            Vos_File_Remove((path + ".ot").c_str());
        } else {
            base += "_dup_" + std::to_string(++rsarp.dup_counter);
            path = std::string(folder) + "/" + base;
        }
    }
    rsarp.writer = Oma_Ot_Writer_Open(path.c_str());
    if (rsarp.writer && path_out) prg_string_copy_to_buffer(path_out, 1024, (path + ".ot").c_str());
    return rsarp.writer;
}

OmaT_Ot_Table *rsarp_table_create(OmaT_Ot_Writer *writer) {
    OmaT_Ot_Template *tmpl = Oma_Ot_Writer_Template_Add(writer);
    if (!tmpl) return nullptr;
    for (const auto &c : rsarp_columns) Oma_Ot_Template_Column_Add(tmpl, c[0], c[1], nullptr, 2, nullptr);
    std::string site;
    if (rsarp.host_name) site = std::string(rsarp.site_prefix ? rsarp.site_prefix : "") + "." + rsarp.host_name;
    return Oma_Ot_Writer_Table_Add(writer, 2, 0, rsarp.host_name ? site.c_str() : nullptr, "Operational Data.Table Info", tmpl);
}

} // namespace

void Rtr_Show_ARP_Init(void) noexcept {
    rsarp_list_free();
    rsarp.entries = prg_list_create();
    rsarp_text_replace(&rsarp.interface_text, nullptr);
    rsarp_text_replace(&rsarp.host_name, nullptr);
    rsarp.writer = nullptr;
    rsarp_text_replace(&rsarp.site_prefix, "Imported Network");
}

OmaT_Ot_Writer *Rtr_Show_ARP_Create_Ot_Writer(const char *host_name, char *path) noexcept {
    try {
        return rsarp_writer_open(host_name, path);
    } catch (...) {
        return nullptr;
    }
}

void Rtr_Show_ARP_Set_Windows_Interface_String(const char *text) noexcept { rsarp_text_replace(&rsarp.interface_text, text); }

RtrT_Show_ARP_Entry *Rtr_Show_ARP_Entry_Create_And_Add(void) noexcept {
    if (!rsarp.entries) rsarp.entries = prg_list_create();
    auto *e = static_cast<RtrT_Show_ARP_Entry *>(prg_mem_alloc(sizeof(RtrT_Show_ARP_Entry)));
    if (!e || !rsarp.entries) {
        prg_mem_free(e);
        return nullptr;
    }
    std::memset(e, 0, sizeof *e);
    e->outgoing_interface = rsarp.interface_text ? prg_string_copy(rsarp.interface_text) : nullptr;
    e = rtr_create_done(e, rsarp_entry_free, rtr_copied(rsarp.interface_text, e->outgoing_interface));
    if (e) prg_list_insert(rsarp.entries, e, PRGC_LISTPOS_TAIL);
    return e;
}

int32_t Rtr_Show_ARP_Num_Entries_Get(void) noexcept { return prg_list_size(rsarp.entries); }

void Rtr_Show_ARP_Write_And_Destroy(OmaT_Ot_Writer *writer) noexcept {
    if (!writer) return;
    OmaT_Ot_Table *table = nullptr;
    try {
        table = rsarp_table_create(writer);
    } catch (...) {
        table = nullptr;
    }
    for (RtrT_Show_ARP_Entry *e : rtr_list_of<RtrT_Show_ARP_Entry>(rsarp.entries)) {
        if (!e || !table) continue;
        if (e->ip_address) Oma_Ot_Table_Cell_Value_Set(table, "IPAddr", e->ip_address);
        if (e->mac_address) Oma_Ot_Table_Cell_Value_Set(table, "MACAddr", e->mac_address);
        if (e->outgoing_interface) Oma_Ot_Table_Cell_Value_Set(table, "OutgoingIfc", e->outgoing_interface);
        Oma_Ot_Table_Row_Write(table);
    }
    rsarp_list_free();
    rsarp_text_replace(&rsarp.host_name, nullptr);
    rsarp_text_replace(&rsarp.site_prefix, nullptr);
    rsarp_text_replace(&rsarp.interface_text, nullptr);
    Oma_Ot_Writer_Close(writer);
    if (writer == rsarp.writer) rsarp.writer = nullptr;
    rsarp_text_replace(&rsarp.folder, nullptr);
}
