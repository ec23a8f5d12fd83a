// Tunnel parameters and NHRP settings of IOS tunnel interfaces, and the tunnel settings of JunOS
// gr- and ip- units.
#include "tunnel_build.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_tunnel.h"
#include "plugin_records.h"
#include "prg.h"
#include "routing/rtr_nhrp.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::Setting;

namespace {

using Words = std::vector<std::string_view>;

std::string_view word(const Words &w, std::size_t i) { return i < w.size() ? w[i] : std::string_view(); }

/* A decimal number in [lo, hi]. */
bool to_int(std::string_view text, int32_t lo, int32_t hi, int32_t &out) { return number(text, out, lo, hi); }

bool is_ipv4(std::string_view text, uint32_t &value) { return rtrcfg::parse_ipv4(text, value); }

class TunnelBuilder {
public:
    explicit TunnelBuilder(IssueList &issues) : issues_(issues) {}

    /* The arguments are split only for the statements read here (most settings of an interface
     * are not), into one word list kept from statement to statement. */
    void apply(const rtrcfg::Interface &intf, RtrT_Interface *rec) {
        for (const Setting &s : intf.settings) {
            if (s.key == "tunnel source" || s.key == "tunnel destination" || s.key == "tunnel mode" || s.key == "tunnel key" ||
                s.key == "tunnel ttl") {
                if (rec->tunnel_params_ptr == nullptr) continue; /* not a tunnel: tunnel statements of other kinds */
                rtrcfg::text::split_words(s.args, words_);
                if (!tunnel(rec->tunnel_params_ptr, s.key, words_)) issue(s, s.key, "unreadable tunnel parameter");
            } else if (s.key.rfind("ip nhrp ", 0) == 0) {
                rtrcfg::text::split_words(s.args, words_);
                if (!nhrp(Rtr_Interface_NHRP_Get(rec), s.key.substr(8), words_)) issue(s, s.key, "unreadable NHRP setting");
            }
        }
        multipoint_destinations(intf, rec);
    }

    /* JunOS "unit N tunnel source A | destination A | key N | ttl N" of a gr- or ip- unit. */
    void apply_junos(const rtrcfg::Interface &intf, RtrT_Interface *rec) {
        for (const Setting &s : intf.settings) {
            if (s.key != "tunnel") continue;
            rtrcfg::text::split_words(s.args, words_);
            if (words_.empty()) continue; /* the "tunnel { ... }" block itself */
            if (rec->tunnel_params_ptr == nullptr) {
                issue(s, "tunnel", "tunnel settings on a unit that is no tunnel");
                continue;
            }
            /* the kind of tunnel is the unit's: gr- units carry GRE, ip- units IP in IP */
            RtrT_Interface_Tunnel_Params *t = rec->tunnel_params_ptr;
            if (t->mode == 0 && intf.name.rfind("gr-", 0) == 0) t->mode = RTRC_TUNNEL_MODE_GRE;
            else if (t->mode == 0 && intf.name.rfind("ip-", 0) == 0) t->mode = RTRC_TUNNEL_MODE_IP_IP;
            const std::string_view what = word(words_, 0);
            if (what == "allow-fragmentation" || what == "do-not-fragment" || what == "routing-instance" ||
                what == "path-mtu-discovery" || what == "traffic-class")
                continue; /* no place in the tunnel parameters */
            const std::string key = "tunnel " + std::string(what);
            if (what == "source" || what == "destination" || what == "key" || what == "ttl") {
                words_.erase(words_.begin());
                if (tunnel(rec->tunnel_params_ptr, key, words_)) continue;
            }
            issue(s, key, "unreadable tunnel parameter");
        }
    }

private:
    /* The static NHRP mappings of a multipoint GRE tunnel ("ip nhrp map A NBMA") are the
     * tunnel's destinations: A inside the tunnel, NBMA in the network beneath. */
    void multipoint_destinations(const rtrcfg::Interface &intf, RtrT_Interface *rec) {
        RtrT_Interface_Tunnel_Params *t = rec->tunnel_params_ptr;
        if (t == nullptr || t->mode != RTRC_TUNNEL_MODE_MGRE) return;
        uint32_t v = 0;
        for (const Setting &s : intf.settings) {
            if (s.key != "ip nhrp map") continue;
            rtrcfg::text::split_words(s.args, words_);
            if (!is_ipv4(word(words_, 0), v) || !is_ipv4(word(words_, 1), v)) continue;
            Rtr_Interface_Tunnel_Multipoint_Dest_Add(t, std::string(words_[0]).c_str(), std::string(words_[1]).c_str());
        }
    }

    /* Only the statement's keywords go into the report: its values may be secrets. */
    void issue(const Setting &s, std::string_view keywords, const char *reason) {
        rtrcfg::text::add_issue(issues_.add_to(), keywords, reason, s.line);
    }

    static bool tunnel(RtrT_Interface_Tunnel_Params *t, const std::string &key, const Words &w) {
        uint32_t v = 0;
        int32_t n = 0;
        const std::string_view a = word(w, 0), b = word(w, 1);
        if (key == "tunnel source") {
            if (a.empty()) return false;
            if (is_ipv4(a, v)) t->src_address = v;
            else Rtr_Interface_Tunnel_Src_Intf_Name_Set(t, rtrcfg::canonical_intf_name(a, rtrcfg::Vendor::cisco).c_str());
            return true;
        }
        if (key == "tunnel destination") {
            if (!is_ipv4(a, v)) return false;
            t->dest_address = v;
            return true;
        }
        if (key == "tunnel key") {
            if (!to_int(a, 0, 2147483647, n)) return false;
            t->gre_key = n;
            return true;
        }
        if (key == "tunnel ttl") {
            if (!to_int(a, 1, 255, n)) return false;
            t->ttl = n;
            return true;
        }
        /* "tunnel mode gre [ip|multipoint] | ipip | ipsec ipv4 | ipv6ip [6to4] | l2tpv3 ..." */
        if (a == "gre") t->mode = b == "multipoint" ? RTRC_TUNNEL_MODE_MGRE : RTRC_TUNNEL_MODE_GRE;
        else if (a == "ipip") t->mode = RTRC_TUNNEL_MODE_IP_IP;
        else if (a == "ipsec") t->mode = RTRC_TUNNEL_MODE_IPSEC;
        else if (a == "ipv6ip" && b == "6to4") t->mode = RTRC_TUNNEL_MODE_IPV6_6TO4;
        else if (a == "l2tpv3" && b == "multipoint") t->mode = RTRC_TUNNEL_MODE_L2TPV3_MULTIPOINT;
        else if (a.empty()) return false;
        return true; /* other modes: no symbol of their own */
    }

    static bool nhrp(RtrT_Interface_NHRP *n, std::string_view what, const Words &w) {
        if (n == nullptr) return true;
        uint32_t v = 0, nbma = 0;
        int32_t i = 0;
        const std::string_view a = word(w, 0);
        if (what == "network-id") {
            if (!to_int(a, 1, 2147483647, i)) return false;
            Rtr_NHRP_Network_ID_Set(n, static_cast<double>(i));
        } else if (what == "holdtime") {
            if (!to_int(a, 1, 65535, i)) return false;
            Rtr_NHRP_Holdtime_Set(n, i);
        } else if (what == "authentication") {
            if (a.empty()) return false;
            Rtr_NHRP_Authentication_String_Set(n, std::string(a).c_str());
        } else if (what == "nhs") {
            /* "ip nhrp nhs A [net N M]" */
            if (!is_ipv4(a, v)) return false;
            RtrT_Address server{v, 0xFFFFFFFFu}, network{0xFFFFFFFFu, 0xFFFFFFFFu};
            uint32_t net = 0, mask = 0;
            if (word(w, 1) == "net" && is_ipv4(word(w, 2), net) && is_ipv4(word(w, 3), mask)) network = RtrT_Address{net, mask};
            Rtr_NHRP_Server_Add(n, Rtr_NHRP_Server_Create(server, network));
        } else if (what == "map") {
            /* "ip nhrp map A NBMA" or "ip nhrp map multicast dynamic|NBMA" */
            if (a == "multicast") {
                if (word(w, 1) == "dynamic") Rtr_NHRP_Multicast_Dynamic_Mapping_Set(n, 1);
                else if (is_ipv4(word(w, 1), nbma)) {
                    RtrT_Address *dest = Rtr_Address_Create();
                    if (dest != nullptr) {
                        dest->value = nbma;
                        Rtr_NHRP_Multicast_Destination_Add(n, dest);
                    }
                } else return false;
            } else {
                if (!is_ipv4(a, v) || !is_ipv4(word(w, 1), nbma)) return false;
                Rtr_NHRP_Static_Next_Hop_Mapping_Add(n, Rtr_NHRP_Static_Next_Hop_Mapping_Create(std::string(a).c_str(),
                                                                                                std::string(word(w, 1)).c_str(),
                                                                                                "255.255.255.255"));
            }
        } else if (what == "server-only") {
            Rtr_NHRP_Server_Mode_Set(n, 1);
            if (a == "non-caching") Rtr_NHRP_Server_Caching_Set(n, 0);
        } else if (what == "registration") {
            if (a == "unique") Rtr_NHRP_Registration_Unique_Set(n, 1);
        } else if (what == "max-send") {
            /* "ip nhrp max-send PACKETS every SECONDS" */
            int32_t every = 0;
            if (!to_int(a, 1, 65535, i) || word(w, 1) != "every" || !to_int(word(w, 2), 10, 65535, every)) return false;
            Rtr_NHRP_Packet_Limit_Set(n, i, every);
        } else if (what == "responder") {
            if (a.empty()) return false;
            Rtr_NHRP_Responding_Interface_Set(n, rtrcfg::canonical_intf_name(a, rtrcfg::Vendor::cisco).c_str());
        } else if (what == "interest") {
            if (!to_int(a, 1, 199, i)) return false;
            Rtr_NHRP_Access_List_Add(n, i);
        } else if (what == "record") {
            Rtr_NHRP_Record_Set(n, 1);
        }
        return true;
    }

    IssueList &issues_;
    Words words_; /* the words of the statement being read */
};

} // namespace

void tunnels_apply(const DeviceConfig &config, const std::vector<RtrT_Interface *> &records, const char *file_name) noexcept {
    try {
        IssueList issues;
        TunnelBuilder builder(issues);
        const bool junos = config.junos();
        /* A JunOS unit 0 is folded into its interface's record: its settings go there. */
        std::unordered_map<std::string_view, RtrT_Interface *> by_name;
        for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
            const rtrcfg::Interface &intf = config.interfaces[i];
            RtrT_Interface *rec = records[i];
            if (!junos) {
                if (rec != nullptr) builder.apply(intf, rec);
                continue;
            }
            const bool tunnel = std::any_of(intf.settings.begin(), intf.settings.end(),
                                            [](const Setting &s) { return s.key == "tunnel"; });
            if (!tunnel) continue;
            if (rec == nullptr && !intf.parent.empty()) {
                if (by_name.empty())
                    for (std::size_t k = 0; k < config.interfaces.size() && k < records.size(); ++k)
                        if (records[k] != nullptr) by_name.emplace(config.interfaces[k].name, records[k]);
                if (auto it = by_name.find(intf.parent); it != by_name.end()) rec = it->second;
            }
            if (rec != nullptr) builder.apply_junos(intf, rec);
        }
        issues.post(file_name);
    } catch (...) {
        /* Out of memory: the interfaces keep what was set so far. */
    }
}

} // namespace rtrrec
