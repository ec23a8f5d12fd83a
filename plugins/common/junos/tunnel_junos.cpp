/* Reader of the "tunnel ..." settings of a JunOS gr- or ip- unit into the tunnel IR. */
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/tunnel_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {
namespace {

/* Settings with no place in the tunnel parameters. */
constexpr std::string_view kPassedOver[] = {"allow-fragmentation", "do-not-fragment", "routing-instance", "path-mtu-discovery",
                                            "traffic-class"};
/* The settings read, as "tunnel WHAT". */
constexpr std::string_view kRead[] = {"source", "destination", "key", "ttl"};

template <std::size_t N>
bool one_of(std::string_view word, const std::string_view (&list)[N]) {
    for (std::string_view w : list)
        if (w == word) return true;
    return false;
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
        const std::string_view what = w[0];
        if (one_of(what, kPassedOver)) {
            st.problem = TunnelProblem{"tunnel " + std::string(what), text::kNotModelled};
            continue;
        }
        const std::string key = "tunnel " + std::string(what);
        if (one_of(what, kRead)) {
            w.erase(w.begin());
            if (read_tunnel_parameter(key, w, st)) {
                ledger::stored();
                continue;
            }
            st = TunnelStatement{};
            st.line = s.line;
        }
        st.problem = TunnelProblem{key, "unreadable tunnel parameter"};
    }
    return ir;
}

} // namespace rtrcfg
