/* Reads "show cdp neighbors detail" listings into the CDP neighbour table. An entry looks like
 *
 *   Device ID: acc-sw1.corp.example
 *   Platform: cisco WS-C2960-24TT-L,  Capabilities: Switch IGMP
 *   Interface: GigabitEthernet1/0/1,  Port ID (outgoing port): GigabitEthernet0/1
 *
 * and relates the local side "<local device>;<Interface>" to the neighbour side
 * "<Device ID>;<Port ID>". The local device name is formatted as the device keys are ('.'
 * becomes '_'), so the import finds the device the listing belongs to. */
#include "cdp_build.h"

#include <vector>

#include "common/config_ir.h"
#include "common/config_text.h"
#include "core/rtr_description.h"
#include "network/rtr_cdp.h"

namespace rtrrec {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/* The text after `label` on a line that holds it, up to `stop` (a ',' for fields sharing a line). */
bool field(std::string_view line, std::string_view label, std::string_view &out, bool stop_at_comma) {
    std::size_t at = line.find(label);
    if (at == std::string_view::npos) return false;
    std::string_view rest = line.substr(at + label.size());
    if (stop_at_comma) rest = rest.substr(0, rest.find(','));
    out = trim(rest);
    return true;
}

/* One neighbour entry while reading. */
struct Entry {
    std::string device;
    std::string platform;
    std::string local_intf;
    std::string port;
};

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        lines.push_back(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
    return lines;
}

/* The local device: the prompt before "show cdp", else the file's base name. */
std::string local_device(const std::vector<std::string_view> &lines, const char *file_name) {
    for (std::string_view line : lines) {
        std::size_t at = line.find("show cdp");
        if (at == std::string_view::npos) at = line.find("sh cdp");
        if (at == std::string_view::npos) continue;
        std::string_view prompt = trim(line.substr(0, at));
        while (!prompt.empty() && (prompt.back() == '#' || prompt.back() == '>')) prompt.remove_suffix(1);
        if (!prompt.empty() && prompt.find(' ') == std::string_view::npos) return std::string(prompt);
    }
    std::string_view base = file_name != nullptr ? std::string_view(file_name) : std::string_view();
    if (std::size_t slash = base.find_last_of("/\\"); slash != std::string_view::npos) base.remove_prefix(slash + 1);
    if (std::size_t dot = base.find('.'); dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

void entry_record(PrgT_String_Hash_Table *table, const std::string &local, const Entry &e, int32_t &recorded) {
    if (e.device.empty() || e.local_intf.empty() || e.port.empty()) return;
    RtrT_CDP_Neighbor *nb = Rtr_CDP_Neighbor_Create();
    if (nb == nullptr) return;
    /* "SEP001122334455" phones and "sw1(FOC1234X)" chassis: the name before the serial. */
    std::string device = e.device;
    if (std::size_t paren = device.find('('); paren != std::string::npos && paren > 0) {
        std::string serial = device.substr(paren + 1);
        if (!serial.empty() && serial.back() == ')') serial.pop_back();
        /* Also resolved through the serial numbers "show version" listings give their devices. */
        if (!serial.empty()) {
            Rtr_CDP_Neighbor_Device_Serial_Number_Set(nb, serial.c_str());
            nb->serial_number_flag = 1;
        }
        device.resize(paren);
    }
    Rtr_CDP_Neighbor_Device_Key_Set(nb, (device + ";" + rtrcfg::canonical_intf_name(e.port, rtrcfg::Vendor::cisco)).c_str());
    if (!e.platform.empty()) Rtr_CDP_Neighbor_Device_Platform_Set(nb, e.platform.c_str());
    const std::string key = local + ";" + rtrcfg::canonical_intf_name(e.local_intf, rtrcfg::Vendor::cisco);
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, key.c_str(), nb); /* takes the record */
    ++recorded;
}

} // namespace

bool cdp_listing_detect(std::string_view text) noexcept {
    const std::string_view head = text.substr(0, 64 * 1024);
    return head.find("Device ID:") != std::string_view::npos && head.find("Port ID (outgoing port):") != std::string_view::npos;
}

int32_t cdp_listing_record(std::string_view text, const char *file_name) noexcept {
    try {
        return cdp_entries_record(text, local_device(lines_of(text), file_name));
    } catch (...) {
        return 0;
    }
}

int32_t cdp_entries_record(std::string_view text, std::string local) noexcept {
    int32_t recorded = 0;
    try {
        const std::vector<std::string_view> lines = lines_of(text);
        if (local.empty()) return 0;
        Rtr_Description_Hostname_Format(local.data());
        PrgT_String_Hash_Table *table = Rtr_CDP_Neighbors_Hash_Table_Get();
        if (table == nullptr) return 0;
        Entry e;
        bool open = false;
        for (std::string_view line : lines) {
            std::string_view v;
            if (field(line, "Device ID:", v, false)) {
                if (open) entry_record(table, local, e, recorded);
                e = Entry{};
                e.device.assign(v);
                open = true;
            } else if (!open) {
                continue;
            } else if (field(line, "Platform:", v, true)) {
                e.platform.assign(v);
            } else if (field(line, "Interface:", v, true)) {
                e.local_intf.assign(v);
                if (field(line, "Port ID (outgoing port):", v, false)) e.port.assign(v);
            }
        }
        if (open) entry_record(table, local, e, recorded);
    } catch (...) {}
    return recorded;
}

} // namespace rtrrec
