/* Creation port types of a router description's interfaces: the rate rules (first exact match
 * wins) and the media-type dispatch. */
#include "network/rtr_network_ports.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "dci_link.h"
#include "import/rtr_options.h"
#include "network/rtr_topo_link.h"
#include "vos.h"

namespace {

/* Writes `text` into a port-type buffer, cut to its RTRC_PORT_TYPE_BUF_SIZE bytes; done for every
 * interface of every device, so copied rather than formatted (the same text as "%s" gives). */
void rtr_port_type_copy(char *buf, const char *text) noexcept {
    const size_t n = std::min<size_t>(std::strlen(text), RTRC_PORT_TYPE_BUF_SIZE - 1);
    std::memcpy(buf, text, n);
    buf[n] = '\0';
}

struct RateRow {
    double rate;
    const char *text;
};

/* The text of the first row whose rate equals `rate` exactly, else `fallback`. */
template <size_t N>
void rtr_port_rate_rule(const RateRow (&rows)[N], const char *fallback, double rate, char *buf) noexcept {
    const char *text = fallback;
    for (const RateRow &row : rows)
        if (row.rate == rate) {
            text = row.text;
            break;
        }
    rtr_port_type_copy(buf, text);
}

constexpr RateRow kSerialRates[] = {
    {1544000.0, "serial:DS1"}, {44736000.0, "serial:DS3"}, {2048000.0, "serial:E1"}, {34368000.0, "serial:E3"}};
constexpr RateRow kFrameRelayRates[] = {
    {1544000.0, "frame relay:T1"}, {44736000.0, "frame relay:T3"}, {2048000.0, "frame relay:E1"}, {34368000.0, "frame relay:E3"}};
constexpr RateRow kEthernetRates[] = {{10000000.0, "ethernet:10BaseT"},
                                      {100000000.0, "ethernet:100BaseT"},
                                      {1000000000.0, "ethernet:1000BaseX"},
                                      {10000000000.0, "ethernet:1000BaseX"}};

/* An Ethernet port faster than 10 Gbit/s (25, 40, 100 Gbit/s...) takes the fastest Ethernet
 * port type the node models hold, never the 10 Mbit/s one the rule gives a rate it does not
 * list. */
constexpr double kFastestListedEthernet = 10000000000.0;
constexpr const char *kFastestEthernetType = "ethernet:10GBaseX";

void rtr_ethernet_port_type(double rate, char *buf) noexcept {
    if (rate > kFastestListedEthernet) rtr_port_type_copy(buf, kFastestEthernetType);
    else rtr_port_rate_rule(kEthernetRates, "ethernet:10BaseT", rate, buf);
}

} // namespace

void rtr_router_topo_node_serial_port_type_to_string(double rate, char *port_type_buf) noexcept {
    if (port_type_buf) rtr_port_rate_rule(kSerialRates, "serial:DS0", rate, port_type_buf);
}

void rtr_router_topo_node_fr_port_type_to_string(double rate, char *port_type_buf) noexcept {
    if (port_type_buf) rtr_port_rate_rule(kFrameRelayRates, "frame relay:T1", rate, port_type_buf);
}

/* Frame relay and ATM by the link that reaches the interface: a cloud or switch of their kind,
 * or a router interface of the same media, keeps the technology; anything else is serial. */
static bool rtr_link_keeps_technology(int media_type, const RtrT_Topo_Link_State *link) noexcept {
    if (!link) return true;
    if (link->link_kind == 2) return link->cloud_kind == 4 || link->cloud_kind == (media_type == 1 ? 0 : 1);
    if (link->link_kind == 1)
        return link->intf_a && link->intf_b &&
               Rtr_Interface_Media_Type_Get(link->intf_a) == Rtr_Interface_Media_Type_Get(link->intf_b);
    return true;
}

void rtr_router_topo_node_port_type_to_string(int media_type, double rate, char *port_type_buf,
                                              const RtrT_Topo_Link_State *link_state) noexcept {
    if (!port_type_buf) return;
    const char *fixed = nullptr;
    if ((media_type == 1 || media_type == 5) && !rtr_link_keeps_technology(media_type, link_state)) {
        rtr_router_topo_node_serial_port_type_to_string(rate, port_type_buf);
        return;
    }
    switch (media_type) {
    case 1:
        rtr_router_topo_node_fr_port_type_to_string(rate, port_type_buf);
        return;
    case 5:
        fixed = "atm:OC3";
        break;
    case 2:
        fixed = "fddi";
        break;
    case 3:
    case 10:
    case 11:
    case 12:
    case 13:
        rtr_router_topo_node_serial_port_type_to_string(rate, port_type_buf);
        return;
    case 4:
    case 8:
        rtr_ethernet_port_type(rate, port_type_buf);
        return;
    case 6:
        fixed = "token ring:16Mbps";
        break;
    case 14:
        fixed = rate >= 1000000000.0 ? "etherchannel:1000BaseX" : "etherchannel:100BaseT";
        break;
    default:
        fixed = "serial:DS1";
        break; /* loopback, 9, unset, tunnel, management */
    }
    rtr_port_type_copy(port_type_buf, fixed);
}

void rtr_str_inplace_change(char *str_ptr) noexcept {
    for (; str_ptr && *str_ptr; ++str_ptr)
        if (*str_ptr == '.') *str_ptr = '_';
}

extern "C" void Rtr_Router_Ports_Set(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    FIN("Rtr_Router_Ports_Set (rtr_desc_ptr)");
    if (!rtr_desc_ptr) return;
    const DciT_Ma_Cache *cache = dci_ma_cache_get();
    const bool serial_by_cache = cache && cache->intf_hptr && RtrE_DCI_Serial_Pref_Type == 0;
    const char *hostname = Rtr_Description_Hostname_Get(rtr_desc_ptr);
    for (int i = 0, n = Rtr_Description_Num_Interfaces_Get(rtr_desc_ptr); i < n; ++i) {
        RtrT_Interface *intf_ptr = Rtr_Description_Interface_Access(rtr_desc_ptr, i);
        if (!intf_ptr) continue;
        const double rate = Rtr_Interface_Default_Data_Rate_For_Link_Get(intf_ptr);
        char port_type[RTRC_PORT_TYPE_BUF_SIZE];
        bool in_cache = false;
        if (serial_by_cache) {
            /* Hostname and interface name come from the configuration: the key is cut to the
             * buffer rather than overrunning it. */
            char key[1024];
            const int host_len = std::snprintf(key, sizeof key, "%s:%s", hostname ? hostname : "",
                                               Rtr_Interface_Name_Get(intf_ptr) ? Rtr_Interface_Name_Get(intf_ptr) : "");
            /* The cache spells a host name's dots as underscores; a file may also name the
             * device by its node's name, which spells them as dashes. */
            const size_t host_end = hostname && host_len > 0 ? std::min(std::strlen(hostname), sizeof key - 1) : 0;
            std::replace(key, key + host_end, '.', '_');
            in_cache = prg_string_hash_table_item_get(cache->intf_hptr, key) != nullptr;
            if (!in_cache && std::memchr(key, '_', host_end)) {
                std::replace(key, key + host_end, '_', '-');
                in_cache = prg_string_hash_table_item_get(cache->intf_hptr, key) != nullptr;
            }
        }
        if (in_cache) rtr_router_topo_node_serial_port_type_to_string(rate, port_type);
        else rtr_router_topo_node_port_type_to_string(Rtr_Interface_Media_Type_Get(intf_ptr), rate, port_type, nullptr);
        Rtr_Interface_Creation_Port_Type_Set(intf_ptr, port_type);
    }
}
