/* Reading the JunOS switch statements of a port ("family ethernet-switching" with
 * "interface-mode" / "port-mode" and "vlan members", "native-vlan-id" under the family or the
 * interface) into switch statements (switch_ir.h). */
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/switch_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using Kind = SwitchPortStatement::Kind;

SwitchPortStatement statement(const std::vector<std::string_view> &w) {
    SwitchPortStatement st;
    if (w.empty()) return st;
    if ((w[0] == "interface-mode" || w[0] == "port-mode") && w.size() > 1) {
        st.kind = Kind::mode;
        st.trunk = w[1] == "trunk";
    } else if (w[0] == "vlan" && w.size() > 2 && w[1] == "members") {
        st.kind = Kind::members;
        for (std::size_t k = 2; k < w.size(); ++k) {
            if (w[k] == "[" || w[k] == "]") continue;
            SwitchMember &m = st.members.emplace_back();
            m.name = w[k];
            if (!text::parse_vlan_list(w[k], m.spans)) m.spans.clear();
        }
    } else if (w[0] == "native-vlan-id" && w.size() > 1) {
        if (text::number(w[1], 1, 4094, st.vlan)) st.kind = Kind::native_vlan;
    }
    return st;
}

} // namespace

std::vector<SwitchPortStatement> switch_port_read_junos(const Interface &intf) {
    std::vector<SwitchPortStatement> out;
    std::vector<std::string_view> words;
    for (const Setting &s : intf.settings) {
        if (s.key != "ethernet-switching" && s.key != "native-vlan-id") continue;
        text::split_words(s.args, words);
        if (s.key == "native-vlan-id") words.insert(words.begin(), std::string_view("native-vlan-id"));
        out.push_back(statement(words));
        if (out.back().kind != Kind::other) ledger::read(s.line);
    }
    return out;
}

} // namespace rtrcfg
