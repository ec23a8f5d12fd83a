/* Reads IOS, NX-OS, IOS-XR and JunOS ARP listings and writes them into the device's ARP output
 * table:
 *
 *   Protocol  Address          Age (min)  Hardware Addr   Type   Interface
 *   Internet  10.0.0.1                -   5254.0012.3401  ARPA   GigabitEthernet0/0
 *   Internet  10.0.0.9                0   Incomplete      ARPA
 *
 *   Address         Age       MAC Address     Interface       Flags
 *   10.218.0.2      00:01:12  5254.0012.3456  Ethernet1/1
 *
 *   Address         Age        Hardware Addr   State      Type  Interface
 *   10.0.0.1        00:01:12   5254.0012.3456  Dynamic    ARPA  GigabitEthernet0/0/0/0
 *
 *   MAC Address       Address         Name                Interface            Flags
 *   00:05:85:8b:bc:22 10.1.1.1        gw.example.net      ge-0/0/0.0           none
 *   Total entries: 1
 *
 * (JunOS "show arp no-resolve" lists no Name column; an IRB interface is followed by its port
 * in brackets, "irb.100 [ge-0/0/1.0]".) */
#include "support/arp_table.h"

#include <algorithm>
#include <string_view>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "dci_import.h"
#include "import/rtr_show_arp.h"
#include "support/listing_report.h"

namespace arp_table {

using rtrcfg::text::istarts_with;

namespace {

/* A MAC address of `size` characters: hex digits, and `separator` where `at_separator` says. */
template <typename AtSeparator>
bool mac_text(std::string_view s, std::size_t size, char separator, AtSeparator at_separator) {
    if (s.size() != size) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (at_separator(i) ? c != separator : !hex) return false;
    }
    return true;
}

/* "5254.0012.3401" */
bool dotted_mac(std::string_view s) {
    return mac_text(s, 14, '.', [](std::size_t i) { return i == 4 || i == 9; });
}

/* "00:05:85:8b:bc:22" */
bool colon_mac(std::string_view s) {
    return mac_text(s, 17, ':', [](std::size_t i) { return i % 3 == 2; });
}

/* The text around the NX-OS and IOS-XR entries that carries none: the NX-OS flags legend (its
 * "Flags:" line and the indented lines under it), table title and count, and the IOS-XR time
 * line, rules and the card a table belongs to ("0/RP0/CPU0"). */
bool legend_line(const rtrcfg::text::Line &line, const std::vector<std::string_view> &w, bool &in_flags) {
    const std::string_view body = line.body;
    if (istarts_with(body, "Flags:")) {
        in_flags = true;
        return true;
    }
    if (in_flags && line.indent > 0) return true;
    in_flags = false;
    return istarts_with(body, "IP ARP Table for ") || istarts_with(body, "Total number of entries") ||
           rtrcfg::show::xr_time_line(body) || body.find_first_not_of('-') == std::string_view::npos ||
           (w.size() == 1 && w[0].find("/CPU") != std::string_view::npos);
}

} // namespace

/* IOS lists "Internet ADDRESS AGE MAC TYPE INTERFACE"; NX-OS "ADDRESS AGE MAC INTERFACE [FLAGS]"
 * under "Address Age MAC Address Interface Flags"; IOS-XR "ADDRESS AGE MAC STATE TYPE INTERFACE"
 * under "Address Age Hardware Addr State Type Interface". The age has no column in the table. */
Listing ios_read(const PellarinT_Listing &listing) {
    Listing out;
    const std::string_view text(listing.output != nullptr ? listing.output : "", listing.output_length);
    rtrcfg::text::LineReader reader(text);
    rtrcfg::text::Line line;
    bool any_line = false, header = false, in_flags = false, last_cut = false;
    std::size_t interface_at = 3; /* of an entry without "Internet": 5 under the IOS-XR header */
    while (reader.next(line)) {
        const std::string_view body = line.body;
        if (body.empty()) {
            in_flags = false;
            continue;
        }
        any_line = true;
        if (body.find("--More--") != std::string_view::npos) continue;
        std::vector<std::string_view> w;
        rtrcfg::text::split_words(body, w);
        last_cut = false;
        if (w[0] == "Protocol" || (w[0] == "Address" && w.size() >= 3)) {
            header = true;
            interface_at = std::find(w.begin(), w.end(), "State") != w.end() ? 5 : 3;
            continue;
        }
        if (legend_line(line, w, in_flags)) continue;
        uint32_t v = 0;
        const int32_t at = listing.output_line + line.number - 1;
        Entry e;
        if (w[0] == "Internet") {
            last_cut = w.size() < 5;
            if (w.size() < 5 || !rtrcfg::parse_ipv4(w[1], v)) {
                out.issues.push_back({at, std::string(body), "the entry cannot be read"});
                continue;
            }
            e.address.assign(w[1]);
            if (w[3] != "Incomplete") e.mac.assign(w[3]);
            if (w.size() >= 6) e.interface.assign(w[5]);
        } else if (rtrcfg::parse_ipv4(w[0], v)) {
            last_cut = w.size() <= interface_at;
            if (w.size() <= interface_at || !(dotted_mac(w[2]) || w[2] == "INCOMPLETE")) {
                out.issues.push_back({at, std::string(body), "the entry cannot be read"});
                continue;
            }
            e.address.assign(w[0]);
            if (dotted_mac(w[2])) e.mac.assign(w[2]);
            e.interface.assign(w[interface_at]);
        } else {
            out.issues.push_back({at, std::string(body), "neither an entry nor a header"});
            continue;
        }
        out.entries.push_back(std::move(e));
    }
    out.empty = !any_line;
    /* Cut off: a pager prompt, or a last line that stops inside its entry. */
    out.truncated = listing.cut != 0 || (header && last_cut);
    return out;
}

namespace {

bool pager_line(std::string_view body) {
    return body.find("--More--") != std::string_view::npos || body.find("---(more") != std::string_view::npos;
}

} // namespace

Listing junos_read(const PellarinT_Listing &listing) {
    Listing out;
    const std::string_view text(listing.output != nullptr ? listing.output : "", listing.output_length);
    rtrcfg::text::LineReader reader(text);
    rtrcfg::text::Line line;
    bool any_line = false, pager = false, total = false;
    std::size_t interface_at = 2; /* the Interface column: 3 when a Name column comes first */
    while (reader.next(line)) {
        const std::string_view body = line.body;
        if (body.empty()) continue;
        any_line = true;
        if (pager_line(body)) {
            pager = true;
            continue;
        }
        std::vector<std::string_view> w;
        rtrcfg::text::split_words(body, w);
        if (w.size() >= 2 && w[0] == "MAC" && w[1] == "Address") {
            interface_at = std::find(w.begin(), w.end(), "Name") != w.end() ? 3 : 2;
            continue;
        }
        if (w[0] == "Total" && w.size() >= 2 && w[1] == "entries:") {
            total = true;
            continue;
        }
        const int32_t at = listing.output_line + line.number - 1;
        uint32_t v = 0;
        if (!colon_mac(w[0]) || w.size() <= interface_at || !rtrcfg::parse_ipv4(w[1], v)) {
            out.issues.push_back({at, std::string(body), "the entry cannot be read"});
            continue;
        }
        Entry e;
        e.address.assign(w[1]);
        e.mac.assign(w[0]);
        e.interface.assign(w[interface_at]);
        out.entries.push_back(std::move(e));
    }
    out.empty = !any_line;
    /* Cut off: a pager prompt, or a listing that stops before its count of entries. */
    out.truncated = listing.cut != 0 || pager || (any_line && !total);
    return out;
}

int32_t listings_write(const char *host_name, const PellarinT_Listing *listings, int32_t count, char *path) noexcept {
    if (path != nullptr) path[0] = '\0';
    if (host_name == nullptr || listings == nullptr || count <= 0 || path == nullptr) return -1;
    try {
        std::vector<Listing> read;
        for (int32_t i = 0; i < count; ++i) {
            const PellarinT_Listing &l = listings[i];
            const bool junos = l.form == PELLARIN_LISTING_JUNOS;
            read.push_back(junos ? junos_read(l) : ios_read(l));
            listing_report::problems(junos ? "show arp" : "show ip arp", l.file_name, l.line, read.back());
        }
        /* The ARP output folder is made by the first device that has a listing. */
        prg_mem_free(Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_ARP_FILES, nullptr));
        Rtr_Show_ARP_Init();
        OmaT_Ot_Writer *writer = Rtr_Show_ARP_Create_Ot_Writer(host_name, path);
        if (writer == nullptr) {
            path[0] = '\0';
            return -1;
        }
        int32_t written = 0;
        for (const Listing &l : read)
            for (const Entry &e : l.entries) {
                Rtr_Show_ARP_Set_Windows_Interface_String(e.interface.empty() ? nullptr : e.interface.c_str());
                RtrT_Show_ARP_Entry *entry = Rtr_Show_ARP_Entry_Create_And_Add();
                if (entry == nullptr) continue;
                entry->ip_address = prg_string_copy(e.address.c_str());
                entry->mac_address = e.mac.empty() ? nullptr : prg_string_copy(e.mac.c_str());
                ++written;
            }
        Rtr_Show_ARP_Write_And_Destroy(writer);
        return written;
    } catch (...) {
        return -1;
    }
}

} // namespace arp_table

extern "C" __attribute__((visibility("default"))) int32_t
pellarin_arp_table_listings_write(const char *host_name, const PellarinT_Listing *listings, int32_t count, char *path) noexcept {
    return arp_table::listings_write(host_name, listings, count, path);
}
