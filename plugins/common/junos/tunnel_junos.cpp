/* Reader of the "tunnel ..." settings of a JunOS gr-, ip- or fti unit into the tunnel IR. */
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/tunnel_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {
namespace {

/* Settings with no place in the tunnel parameters. */
constexpr std::string_view kPassedOver[] = {"allow-fragmentation", "do-not-fragment", "routing-instance",
                                            "path-mtu-discovery",  "traffic-class",   "copy-tos-to-outer-ip-header",
                                            "backup-destination"};
/* The settings read, as "tunnel WHAT". */
constexpr std::string_view kRead[] = {"source", "destination", "key", "ttl"};

template <std::size_t N>
bool one_of(std::string_view word, const std::string_view (&list)[N]) {
    for (std::string_view w : list)
        if (w == word) return true;
    return false;
}

/* A flexible tunnel's (fti) "tunnel encapsulation E [source|destination address A | ...]" from
 * its words after "tunnel": a GRE or IP-in-IP tunnel gives the unit its mode and its two ends;
 * the other encapsulations (vxlan-gpe, udp) and the other settings have no place. */
void fti_encapsulation(TunnelIr &ir, std::vector<std::string_view> &w, TunnelStatement &st) {
    const std::string_view e = w.size() > 1 ? w[1] : std::string_view();
    const TunnelMode mode = e == "gre" ? TunnelMode::gre : e == "ipip" ? TunnelMode::ipip : TunnelMode::none;
    const std::string key = "tunnel encapsulation " + std::string(e);
    if (mode == TunnelMode::none) {
        st.problem = TunnelProblem{key, e.empty() ? "missing encapsulation" : text::kNotModelled};
        return;
    }
    if (ir.unit_mode == TunnelMode::none) ir.unit_mode = mode;
    const std::string_view end = w.size() > 2 ? w[2] : std::string_view();
    if (end.empty()) {
        ledger::stored(); /* the encapsulation alone: the tunnel's mode */
        return;
    }
    if ((end == "source" || end == "destination") && w.size() == 5 && w[3] == "address" && parse_ipv4(w[4], st.address)) {
        st.op = end == "source" ? TunnelOp::source_address : TunnelOp::destination;
        ledger::stored();
        return;
    }
    st.problem = TunnelProblem{key + " " + std::string(end), text::kNotModelled};
}

/* One "tunnel WHAT ..." setting of a unit, its words after "tunnel" in `w`, into `st`. */
void read_setting(TunnelIr &ir, std::vector<std::string_view> &w, TunnelStatement &st) {
    const std::string_view what = w[0];
    if (what == "encapsulation") return fti_encapsulation(ir, w, st);
    const std::string key = "tunnel " + std::string(what);
    if (one_of(what, kPassedOver)) {
        st.problem = TunnelProblem{key, text::kNotModelled};
        return;
    }
    if (one_of(what, kRead)) {
        const int32_t line = st.line;
        w.erase(w.begin());
        if (read_tunnel_parameter(key, w, st)) {
            ledger::stored();
            return;
        }
        st = TunnelStatement{};
        st.line = line;
    }
    st.problem = TunnelProblem{key, "unreadable tunnel parameter"};
}

} // namespace

TunnelIr read_junos_tunnel(const Interface &intf) {
    TunnelIr ir;
    /* the kind of tunnel is the unit's: gr- units carry GRE, ip- units IP in IP */
    if (intf.name.rfind("gr-", 0) == 0) ir.unit_mode = TunnelMode::gre;
    else if (intf.name.rfind("ip-", 0) == 0) ir.unit_mode = TunnelMode::ipip;
    std::vector<std::string_view> w;
    for (const Setting &s : intf.settings) {
        if (s.key != "tunnel") continue;
        text::split_words(s.args, w);
        if (w.empty()) continue; /* the "tunnel { ... }" block itself */
        const ledger::Statement reading(s.line);
        TunnelStatement &st = ir.statements.emplace_back();
        st.line = s.line;
        read_setting(ir, w, st);
        /* the record builder posts the problem: the line is reported, not left to the report of
         * the unit's settings no reader took */
        if (st.problem) ledger::reported(s.line);
    }
    return ir;
}

} // namespace rtrcfg
