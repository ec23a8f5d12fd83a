/* Aggregation fix-ups of the VLAN pass: a switch port that faces a member of a router's port
 * channel joins a port group named after the router and the channel, with the router's
 * aggregation protocol; on an ATM switch a port facing an IMA group member takes that group's name. */
#include "network/rtr_network_aggr.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_row.h"
#include "ets_topo.h"
#include "vos.h"

namespace {

std::string text_at(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, path, buf) == 1 ? std::string(buf) : std::string();
}

std::string symbol_at(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Symbol_Get(h, path, buf) == 1 ? std::string(buf) : std::string();
}

/* The distribution algorithm of the router's aggregate row named `aggr`; empty when not found.
 * Walks the aggregate rows of the one router once per member link: aggregates are few. */
std::string distribution_algorithm(EtsT_Obj_Handle router, const std::string &aggr) {
    if (Ets_Obj_Attr_Exists(router, "IP Routing Parameters.Aggregate Interfaces") != 1) return {};
    int32_t count = 0;
    Ets_Obj_Attr_Get(router, "IP Routing Parameters.Aggregate Interfaces.count", &count);
    char path[256];
    for (int32_t i = 0; i < count; ++i) {
        std::snprintf(path, sizeof path, "IP Routing Parameters.Aggregate Interfaces [%d].Name", i);
        if (text_at(router, path) != aggr) continue;
        std::snprintf(path, sizeof path,
                      "IP Routing Parameters.Aggregate Interfaces [%d].Aggregation Parameters.Distribution Algorithm", i);
        return symbol_at(router, path);
    }
    return {};
}

/* The fix-up itself. The router interface's columns are read from `intf` at `prefix` + column:
 * the router itself with the path of its interface row, or that row with an empty prefix. */
void aggr_fix(EtsT_Obj_Handle switch_h, EtsT_Obj_Handle router_h, EtsT_Obj_Handle intf, const std::string &prefix,
              int32_t switch_port_index, const char *router_name, std::set<std::string> *channels) {
    const std::string aggr_path = prefix + "Aggregation Parameters.Aggregate Interface";
    if (Ets_Obj_Attr_Exists(intf, aggr_path.c_str()) != 1) return;
    const std::string aggr = text_at(intf, aggr_path.c_str());
    /* An interface's own open row answers for the column without naming an aggregate. */
    if (aggr.empty() || aggr == "Not Configured") return;
    std::string lower = aggr;
    for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char path[256];
    if (lower.find("ima") != std::string::npos) {
        std::snprintf(path, sizeof path, "ATM Parameters.Per-Port Configuration [%d].IMA Group Name", switch_port_index);
        if (Ets_Obj_Attr_Exists(switch_h, path) == 1) {
            if (!Ets_Obj_Invalid(router_h) && router_name) {
                std::string group = std::string(router_name) + "-" + aggr;
                group = group.substr(0, group.find('.'));
                rtr_row(switch_h).text(path, group.c_str());
            }
            return;
        }
    }
    const std::string proto_path = prefix + "Aggregation Parameters.Ethernet Parameters.Protocol";
    if (Ets_Obj_Attr_Exists(intf, proto_path.c_str()) != 1) return;
    const std::string protocol = symbol_at(intf, proto_path.c_str());
    const std::string algorithm = distribution_algorithm(router_h, aggr);
    const std::string group = std::string(router_name ? router_name : "") + "_" + aggr;
    if (channels && channels->insert(group).second) {
        int32_t c = 0;
        Ets_Obj_Attr_Get(switch_h, "Switch Port Group Configuration.count", &c);
        rtr_row(switch_h).integer_always("Switch Port Group Configuration.count", c + 1);
        std::snprintf(path, sizeof path, "Switch Port Group Configuration [%d].Name", c);
        rtr_row(switch_h).text(path, group.c_str());
        if (!algorithm.empty()) {
            std::snprintf(path, sizeof path, "Switch Port Group Configuration [%d].Distribution Algorithm", c);
            rtr_row(switch_h).symbol(path, algorithm.c_str());
        }
    }
    std::snprintf(path, sizeof path, "Switch Port Configuration [%d].Port Grouping Parameters.Group Name", switch_port_index);
    rtr_row(switch_h).text(path, group.c_str());
    std::snprintf(path, sizeof path, "Switch Port Configuration [%d].Port Grouping Parameters.Aggregation Protocol",
                  switch_port_index);
    if (!protocol.empty()) rtr_row(switch_h).symbol(path, protocol.c_str());
}

} // namespace

void rtr_post_op_aggr_proc(EtsT_Obj_Handle switch_h, EtsT_Obj_Handle router_h, int32_t switch_port_index,
                           int32_t router_intf_index, const char *router_name, std::set<std::string> *channels) noexcept {
    FIN("rtr_post_op_aggr_proc (switch_handle, router_handle, switch_port_index, router_intf_index, router_name, "
        "channel_list)");
    try {
        if (Ets_Obj_Attr_Exists(switch_h, "Switch Port Group Configuration") != 1 &&
            Ets_Obj_Attr_Exists(switch_h, "ATM Parameters") != 1)
            return;
        char prefix[96];
        std::snprintf(prefix, sizeof prefix, "IP Routing Parameters.Interface Information [%d].", router_intf_index);
        aggr_fix(switch_h, router_h, router_h, prefix, switch_port_index, router_name, channels);
    } catch (...) {}
}

void rtr_post_op_aggr_row_proc(EtsT_Obj_Handle switch_h, EtsT_Obj_Handle router_h, EtsT_Obj_Handle intf_row,
                               int32_t switch_port_index, const char *router_name, std::set<std::string> *channels) noexcept {
    FIN("rtr_post_op_aggr_row_proc (switch_handle, router_handle, intf_row, switch_port_index, router_name, "
        "channel_list)");
    try {
        aggr_fix(switch_h, router_h, intf_row, std::string(), switch_port_index, router_name, channels);
    } catch (...) {}
}
