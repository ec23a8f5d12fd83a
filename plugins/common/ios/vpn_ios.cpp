/* The IOS VPN readers: VRF, l2vpn, pseudowire-class, VFI, L2TP-class and content-switching
 * blocks (kept whole by the IOS parser) and interface xconnects. */
#include "common/ir/config_ir.h"
#include "common/ir/vpn_read.h"
#include "common/text/config_text.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace rtrcfg {

using text::iequals;

VpnInstance *VpnConfig::instance(const std::string &name, int32_t line) {
    /* An instance's statements come one after the other: the last one first. */
    if (!instances.empty() && instances.back().name == name) return &instances.back();
    for (VpnInstance &i : instances)
        if (i.name == name) return &i;
    VpnInstance i;
    i.name = name;
    i.line = line;
    instances.push_back(std::move(i));
    return &instances.back();
}

namespace {

using namespace vpnread;
using text::number;
using text::Words;

using text::word;

/* A block: its header line and the lines indented under it, [first, end) of the kept lines. */
struct Block {
    const std::vector<KeptLine> &lines;
    std::size_t first, end;
};

class IosVpnReader {
public:
    explicit IosVpnReader(DeviceConfig &cfg) : cfg_(cfg), vpn_(cfg.vpn) {}

    void run() {
        const std::vector<KeptLine> &lines = vpn_.lines;
        std::size_t i = 0;
        while (i < lines.size()) {
            if (!lines[i].interface.empty()) {
                std::size_t end = i + 1;
                while (end < lines.size() && lines[end].interface == lines[i].interface && lines[end].indent > lines[i].indent)
                    ++end;
                if (text::istarts_with(lines[i].text, "service instance")) {
                    services_.emplace_back(i, end); /* read once the cross-connects naming them are known */
                } else {
                    const ledger::Statement reading(lines[i].line);
                    intf_xconnect(lines[i]);
                    end = i + 1;
                }
                i = end;
                continue;
            }
            std::size_t end = i + 1;
            while (end < lines.size() && lines[end].interface.empty() && lines[end].indent > lines[i].indent) ++end;
            block(Block{lines, i, end});
            i = end;
        }
        for (const auto &[first, end] : services_) service_instance(Block{lines, first, end});
        pw_members_resolve();
        /* "member vfi NAME" under "bridge-domain N" puts the VFI in bridge domain N. */
        for (const auto &[name, domain] : bridge_domains_)
            for (VpnVfi &vfi : vpn_.vfis)
                if (vfi.name == name && vfi.bridge_domain < 0) vfi.bridge_domain = domain;
        /* "xconnect vfi NAME" under interface VlanN binds the VFI to VLAN N. */
        for (const VpnIntfXconnect &x : vpn_.intf_xconnects) {
            if (x.vfi.empty() || !text::istarts_with(x.interface, "Vlan")) continue;
            for (VpnVfi &vfi : vpn_.vfis)
                if (vfi.name == x.vfi) number(std::string_view(x.interface).substr(4), 1, 4094, vfi.vlan_id);
        }
        vpn_.lines.clear();
        vpn_.lines.shrink_to_fit();
    }

private:
    /* A value of the statement being read was kept: its line is read. */
    void kept() {
        ledger::stored();
        ++stores_;
    }
    /* A line the model has no place for, named by its first words. */
    void not_read(const KeptLine &l, Words w) { issue(l, w, iequals(word(w, 0), "no") ? 3 : 2, text::kNotModelled); }

    void issue(const KeptLine &l, Words w, std::size_t n, const char *reason) {
        text::add_issue(cfg_, text::join(std::span<const std::string_view>(w.data(), std::min(n, w.size())), 0), reason, l.line);
    }

    /* Calls fn(line, words, first word) for each line under the block's header, the line being
     * the statement read. */
    template <typename Fn>
    static void each_line(const Block &b, Fn fn) {
        std::vector<std::string_view> w;
        for (std::size_t k = b.first + 1; k < b.end; ++k) {
            const KeptLine &l = b.lines[k];
            text::split_words(l.text, w);
            const ledger::Statement reading(l.line);
            fn(l, w, word(w, 0));
        }
    }

    /* The name at word `at` of the block's header, or empty after an issue. */
    std::string_view block_name(const Block &b, Words hw, std::size_t at, const char *missing) {
        if (word(hw, at).empty()) issue(b.lines[b.first], hw, at, missing);
        return word(hw, at);
    }

    /* A block: its header makes the record the lines under it fill (read as it is made); a
     * header that makes none itself ("l2vpn", "bridge-domain N") is read with the first value
     * kept under it, and reported when none is. */
    void block(const Block &b) {
        const KeptLine &h = b.lines[b.first];
        std::vector<std::string_view> w;
        text::split_words(h.text, w);
        const int32_t before = stores_;
        {
            const ledger::Statement reading(h.line);
            block_read(b, w);
        }
        if (stores_ == before && ledger::unaccounted(h.line)) not_read(h, w);
        else ledger::read(h.line);
    }
    void block_read(const Block &b, Words w) {
        if (iequals(word(w, 0), "ip") && iequals(word(w, 1), "vrf")) return vrf(b, w, 2);
        if (iequals(word(w, 0), "vrf") && (iequals(word(w, 1), "definition") || iequals(word(w, 1), "context")))
            return vrf(b, w, 2);
        if (iequals(word(w, 0), "vrf")) return vrf(b, w, 1);
        if (iequals(word(w, 0), "l2vpn") && iequals(word(w, 1), "xconnect") && iequals(word(w, 2), "context"))
            return xconnect_context(b, w);
        if (iequals(word(w, 0), "l2vpn") && iequals(word(w, 1), "vfi") && iequals(word(w, 2), "context"))
            return vfi_context(b, w);
        if (iequals(word(w, 0), "l2vpn")) return l2vpn(b);
        if (iequals(word(w, 0), "bridge-domain")) return bridge_domain(b, w);
        if (iequals(word(w, 0), "pseudowire-class")) return pw_class(b, w);
        if (iequals(word(w, 0), "l2")) return vfi(b, w);
        if (iequals(word(w, 0), "l2tp-class")) return l2tp_class(b, w);
        if (iequals(word(w, 0), "module")) return csm(b);
        /* another kind of block ("l2vpn evpn", "vrf" of another form...): its lines with it */
        each_line(b, [&](const KeptLine &l, Words lw, std::string_view) { issue(l, lw, 2, "in a block that is not read"); });
    }

    /* "ip vrf NAME", "vrf definition NAME", IOS-XR "vrf NAME". */
    void vrf(const Block &b, Words hw, std::size_t name_at) {
        const KeptLine &h = b.lines[b.first];
        if (word(hw, name_at).empty()) return issue(h, hw, name_at, "missing VRF name");
        if (hw.size() > name_at + 1) issue(h, hw, hw.size(), "words after the VRF name not read");
        VpnInstance &vrf = *vpn_.instance(std::string(word(hw, name_at)), h.line);
        kept();
        /* IOS-XR block form: "import route-target" followed by one target per line. */
        int32_t pending_action = 0, pending_indent = -1;
        /* The settings of an address family other than IPv4 unicast ("address-family ipv6",
         * "address-family ipv4 multicast") are not the VRF row's: reported with their block. */
        int32_t other_af_indent = -1;
        /* "address-family ipv4 [unicast]": it turns IPv4 on in the VRF, which the VRF's row
         * stands for, so it is read with the VRF even as an empty block (the statements under it
         * are read or reported each on its own) */
        const KeptLine *af_header = nullptr;
        int32_t af_indent = -1;
        auto af_close = [&]() {
            if (af_header != nullptr) ledger::read(af_header->line);
            af_header = nullptr;
        };
        std::vector<std::string_view> w;
        for (std::size_t k = b.first + 1; k < b.end; ++k) {
            const KeptLine &l = b.lines[k];
            text::split_words(l.text, w);
            const ledger::Statement reading(l.line);
            if (af_header != nullptr && l.indent <= af_indent) af_close();
            if (other_af_indent >= 0 && l.indent > other_af_indent) {
                issue(l, w, 2, "in a block that is not read");
                continue;
            }
            other_af_indent = -1;
            if (iequals(word(w, 0), "address-family")) {
                if (!(iequals(word(w, 1), "ipv4") && (word(w, 2).empty() || iequals(word(w, 2), "unicast")))) {
                    other_af_indent = l.indent;
                    issue(l, w, 3, "address family not read");
                } else {
                    af_header = &l;
                    af_indent = l.indent;
                }
                continue;
            }
            if (pending_action && l.indent > pending_indent && w.size() == 1) {
                add_target(vrf, w[0], pending_action);
                kept();
                continue;
            }
            pending_action = 0;
            vrf_line(vrf, l, w, pending_action, pending_indent);
        }
        af_close();
    }

    /* One statement of a VRF block (its route targets in the IOS-XR block form are read by the
     * caller). */
    void vrf_line(VpnInstance &vrf, const KeptLine &l, Words w, int32_t &pending_action, int32_t &pending_indent) {
        const std::string_view w0 = word(w, 0);
        if (iequals(w0, "rd")) {
            if (word(w, 1).empty()) return issue(l, w, 1, "missing route distinguisher");
            store(vrf.rd, std::string(word(w, 1)));
            if (w.size() > 2) issue(l, w, w.size(), "words after the route distinguisher not read");
        } else if (iequals(w0, "route-target")) {
            /* IOS: "route-target [import|export|both] VALUE"; no direction means both. */
            std::string_view dir = word(w, 1), value = word(w, 2);
            int32_t action = 3;
            if (iequals(dir, "import")) action = 1;
            else if (iequals(dir, "export")) action = 2;
            else if (!iequals(dir, "both")) value = dir;
            if (value.empty()) return issue(l, w, 2, "missing route target");
            add_target(vrf, value, action);
            kept();
        } else if ((iequals(w0, "import") || iequals(w0, "export")) && iequals(word(w, 1), "route-target")) {
            const int32_t action = iequals(w0, "import") ? 1 : 2;
            if (word(w, 2).empty()) {
                /* the targets follow, one a line: this line is read with them */
                pending_action = action;
                pending_indent = l.indent;
                kept();
            } else {
                for (std::size_t i = 2; i < w.size(); ++i) add_target(vrf, w[i], action);
                kept();
            }
        } else if ((iequals(w0, "import") || iequals(w0, "export")) &&
                   (iequals(word(w, 1), "map") || iequals(word(w, 1), "route-policy"))) {
            if (word(w, 2).empty()) return issue(l, w, 2, "missing map name");
            /* a VRF has one import and one export map: a later one replaces it */
            const bool import = iequals(w0, "import");
            (import ? vrf.import_policies : vrf.export_policies).assign(1, std::string(word(w, 2)));
            (import ? vrf.import_line : vrf.export_line) = l.line;
            vrf.route_policies = iequals(word(w, 1), "route-policy");
            kept();
        } else if (iequals(w0, "description")) {
            issue(l, w, 1, text::kNotModelled); /* the model's VRF row has no description */
        } else if (iequals(w0, "vpn") && iequals(word(w, 1), "id")) {
            if (word(w, 2).empty()) return issue(l, w, 2, "missing VPN id");
            store(vrf.vpn_id, std::string(word(w, 2)));
        } else if (iequals(w0, "maximum") && iequals(word(w, 1), "routes")) {
            maximum_routes(vrf, l, w);
        } else if (iequals(w0, "maximum") && iequals(word(w, 1), "prefix")) {
            maximum_prefix(vrf, l, w);
        } else {
            /* the VRF row has no place for the others ("import ipv4 unicast map", "import from
             * default-vrf ..." and the like) */
            not_read(l, w);
        }
    }

    /* "maximum routes N {warning-only | THRESHOLD [reinstall R]}": the limit with its warning
     * threshold (a percentage of it), or only a warning; nothing is kept of a statement that
     * cannot be read. The reinstall threshold has no place in the model. */
    void maximum_routes(VpnInstance &vrf, const KeptLine &l, Words w) {
        int32_t limit = 0, threshold = -1;
        if (!number(word(w, 2), 1, INT32_MAX, limit)) return issue(l, w, 2, "unreadable route limit");
        const bool warn_only = iequals(word(w, 3), "warning-only") || iequals(word(w, 3), "warn-only");
        std::size_t next = 4;
        if (!warn_only && !word(w, 3).empty() && !number(word(w, 3), 1, 100, threshold))
            return issue(l, w, 2, "unreadable warning threshold");
        if (word(w, 3).empty()) next = 3;
        const bool reinstall = !warn_only && iequals(word(w, next), "reinstall");
        if (reinstall) {
            int32_t r = 0;
            if (!number(word(w, next + 1), 1, 100, r)) return issue(l, w, 2, "unreadable reinstall threshold");
            next += 2;
        }
        if (next < w.size()) return issue(l, w, 2, "words after the route limit not read");
        vrf.max_routes = limit;
        vrf.max_routes_warn_only = warn_only;
        vrf.max_routes_threshold = threshold;
        kept();
        if (reinstall) issue(l, w, next - 1, "the reinstall threshold has no place in the model; not read");
    }

    /* IOS-XR "maximum prefix N [MID-THRESHOLD]" of the VRF's IPv4 unicast family: the limit and
     * the percentage of it at which the device warns. */
    void maximum_prefix(VpnInstance &vrf, const KeptLine &l, Words w) {
        int32_t limit = 0, threshold = -1;
        if (!number(word(w, 2), 1, INT32_MAX, limit)) return issue(l, w, 2, "unreadable route limit");
        if (!word(w, 3).empty() && !number(word(w, 3), 1, 100, threshold)) return issue(l, w, 2, "unreadable warning threshold");
        if (w.size() > 4) return issue(l, w, 2, "words after the route limit not read");
        vrf.max_routes = limit;
        vrf.max_routes_warn_only = false;
        vrf.max_routes_threshold = threshold;
        kept();
    }

    /* What a line of an l2vpn block opens for the lines indented under it; `skipped` lines open
     * no frame at all, so the lines under them belong to the frame above. */
    enum class L2 {
        l2vpn,
        pw_class,
        pw_encap,
        xc_group,
        p2p,
        neighbor,
        l2tp_static,
        bridge_group,
        bridge_domain,
        vfi,
        other,
        unread, /* a reported line: the lines under it are reported too */
        skipped
    };
    /* The entries the open frames of an l2vpn block fill. */
    struct L2vpnAt {
        VpnXconnectGroup *group = nullptr;
        VpnXconnect *xc = nullptr;
        VpnPwNeighbor *nb = nullptr;
        VpnPwClass *pwc = nullptr;
        VpnVfi *vfi = nullptr;
    };

    /* An IOS-XR "l2vpn" block: pseudowire classes, xconnect groups with their point-to-point
     * cross-connects, bridge groups with their bridge domains and VFIs. Frames are kept by
     * indentation; each names what the lines under it belong to. */
    void l2vpn(const Block &b) {
        struct Frame {
            int32_t indent;
            L2 kind;
        };
        std::vector<Frame> stack{{b.lines[b.first].indent, L2::l2vpn}};
        L2vpnAt at;
        std::vector<std::string_view> w;
        for (std::size_t k = b.first + 1; k < b.end; ++k) {
            const KeptLine &l = b.lines[k];
            while (stack.size() > 1 && l.indent <= stack.back().indent) stack.pop_back();
            text::split_words(l.text, w);
            const ledger::Statement reading(l.line);
            const L2 opened = l2vpn_line(stack.back().kind, l, w, at);
            if (opened != L2::skipped) stack.push_back(Frame{l.indent, opened});
        }
    }

    /* One line of an l2vpn block under a frame of kind `in`. */
    L2 l2vpn_line(L2 in, const KeptLine &l, Words w, L2vpnAt &at) {
        switch (in) {
        case L2::l2vpn:
            return l2vpn_top_line(l, w, at);
        case L2::pw_class:
        case L2::pw_encap:
            return l2vpn_pw_class_line(in, l, w, *at.pwc);
        case L2::neighbor:
            return l2vpn_neighbor_line(l, w, *at.nb);
        case L2::l2tp_static:
            l2tp_static_line(l, w, *at.nb);
            return L2::other;
        case L2::xc_group:
        case L2::bridge_group:
            return l2vpn_group_line(in, l, w, at);
        case L2::p2p:
        case L2::bridge_domain:
            return l2vpn_xconnect_line(in, l, w, at);
        case L2::unread:
            issue(l, w, 2, "in a block that is not read");
            return L2::unread;
        case L2::vfi:
            if (iequals(word(w, 0), "neighbor")) {
                VpnPwNeighbor n;
                if (!pw_neighbor(l, w, n)) return L2::skipped;
                at.vfi->neighbors.push_back(VpnVfiNeighbor{n.address, "mpls", false});
                kept();
                return L2::other;
            }
            not_read(l, w);
            return L2::unread;
        default:
            /* under a line that opens nothing the reader knows */
            issue(l, w, 2, "in a block that is not read");
            return L2::unread;
        }
    }

    /* "pw-class NAME", "xconnect group NAME", "bridge group NAME" */
    L2 l2vpn_top_line(const KeptLine &l, Words w, L2vpnAt &at) {
        const std::string_view w0 = word(w, 0);
        if (iequals(w0, "pw-class")) {
            if (word(w, 1).empty()) {
                issue(l, w, 1, "missing class name");
                return L2::unread;
            }
            vpn_.pw_classes.push_back(VpnPwClass{});
            at.pwc = &vpn_.pw_classes.back();
            at.pwc->name.assign(word(w, 1));
            kept();
            return L2::pw_class;
        }
        const bool xconnect = iequals(w0, "xconnect");
        if ((xconnect || iequals(w0, "bridge")) && iequals(word(w, 1), "group")) {
            at.group = xc_group(l, w, 2);
            if (at.group) {
                kept();
                return xconnect ? L2::xc_group : L2::bridge_group;
            }
            return L2::unread;
        }
        /* "router-id", "logging", "autodiscovery" and the other l2vpn settings */
        not_read(l, w);
        return L2::unread;
    }

    /* "encapsulation E" under a pseudowire class; "[no] control-word" and "transport-mode
     * ethernet|vlan [passthrough]" under its encapsulation. The class's other settings have no
     * place in the model and are reported, the lines under them with them. */
    L2 l2vpn_pw_class_line(L2 in, const KeptLine &l, Words w, VpnPwClass &pwc) {
        const std::string_view w0 = word(w, 0);
        if (in == L2::pw_class && iequals(w0, "encapsulation")) {
            if (word(w, 1).empty()) {
                issue(l, w, 1, "missing encapsulation");
                return L2::unread;
            }
            store(pwc.encapsulation, std::string(word(w, 1)));
            ++stores_;
            return L2::pw_encap;
        }
        if (in == L2::pw_encap && iequals(w0, "control-word")) {
            store(pwc.control_word, 1);
            ++stores_;
        } else if (in == L2::pw_encap && iequals(w0, "no") && iequals(word(w, 1), "control-word")) {
            store(pwc.control_word, 0);
            ++stores_;
        } else if (in == L2::pw_encap && iequals(w0, "transport-mode")) {
            const std::string_view mode = word(w, 1);
            if (iequals(mode, "vlan")) store(pwc.transport_mode, 1);
            else if (iequals(mode, "ethernet")) store(pwc.transport_mode, 0);
            else return issue(l, w, 1, "unreadable transport mode"), L2::other;
            ++stores_;
            if (w.size() > 2) issue(l, w, 2, "transport-mode setting not read");
        } else {
            issue(l, w, 2, "pseudowire class setting not read: the model has no place for it");
            return L2::unread;
        }
        return L2::other;
    }

    /* "mpls static label local N remote M", "l2tp static", "pw-class C" under a neighbor. */
    L2 l2vpn_neighbor_line(const KeptLine &l, Words w, VpnPwNeighbor &nb) {
        const std::string_view w0 = word(w, 0);
        if (iequals(w0, "mpls") && iequals(word(w, 1), "static") && iequals(word(w, 2), "label")) {
            for (std::size_t i = 3; i + 1 < w.size(); i += 2) {
                int32_t *slot = iequals(w[i], "local") ? &nb.local_label : iequals(w[i], "remote") ? &nb.remote_label : nullptr;
                if (slot == nullptr || !number(w[i + 1], 0, 1048575, *slot))
                    return issue(l, w, 3, "unreadable static label"), L2::other;
            }
            kept();
        } else if (iequals(w0, "l2tp") && iequals(word(w, 1), "static")) {
            nb.l2tp_static = true;
            kept();
            return L2::l2tp_static;
        } else if (iequals(w0, "pw-class")) {
            if (word(w, 1).empty()) return issue(l, w, 1, "missing class name"), L2::other;
            store(nb.pw_class, std::string(word(w, 1)));
            ++stores_;
        } else {
            not_read(l, w);
            return L2::unread;
        }
        return L2::other;
    }

    /* A 32-bit L2TP cookie: decimal, or "0x" and at most 8 hex digits. */
    static bool l2tp_cookie(std::string_view t, int32_t &out) {
        int64_t x = 0;
        if (text::istarts_with(t, "0x")) {
            const std::string_view hex = t.substr(2);
            uint32_t h = 0;
            const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), h, 16);
            if (hex.empty() || ec != std::errc() || end != hex.data() + hex.size()) return false;
            x = h;
        } else if (!text::parse_int(t, 0, 4294967295LL, x)) {
            return false;
        }
        out = static_cast<int32_t>(static_cast<uint32_t>(x));
        return true;
    }

    /* "local|remote session N", "local|remote cookie size 4|8 value LOW [HIGH]" under "l2tp
     * static"; its other settings have no place in the model and are reported. */
    void l2tp_static_line(const KeptLine &l, Words w, VpnPwNeighbor &nb) {
        const std::string_view w0 = word(w, 0);
        if (!iequals(w0, "local") && !iequals(w0, "remote"))
            return issue(l, w, 2, "static L2TPv3 session setting not read: the model has no place for it");
        const bool local = iequals(w0, "local");
        if (iequals(word(w, 1), "session")) {
            if (!number(word(w, 2), 1, INT32_MAX, local ? nb.local_session : nb.remote_session))
                return issue(l, w, 2, "unreadable session id");
            kept();
        } else if (iequals(word(w, 1), "cookie")) {
            std::size_t v = 2;
            while (v < w.size() && !iequals(w[v], "value")) ++v;
            int32_t &low = local ? nb.local_cookie_low : nb.remote_cookie_low;
            int32_t &high = local ? nb.local_cookie_high : nb.remote_cookie_high;
            if (v >= w.size() || !l2tp_cookie(word(w, v + 1), low) ||
                (!word(w, v + 2).empty() && !l2tp_cookie(word(w, v + 2), high)))
                return issue(l, w, 2, "unreadable cookie");
            kept();
        } else {
            issue(l, w, 2, "static L2TPv3 session setting not read: the model has no place for it");
        }
    }

    /* "p2p|mp2mp NAME" under an xconnect group, "bridge-domain NAME" under a bridge group. */
    L2 l2vpn_group_line(L2 in, const KeptLine &l, Words w, L2vpnAt &at) {
        const std::string_view w0 = word(w, 0);
        if (!(in == L2::xc_group && (iequals(w0, "p2p") || iequals(w0, "mp2mp"))) &&
            !(in == L2::bridge_group && iequals(w0, "bridge-domain"))) {
            not_read(l, w);
            return L2::unread;
        }
        if (word(w, 1).empty()) {
            issue(l, w, 1, "missing cross-connect name");
            return L2::unread;
        }
        at.group->xconnects.push_back(VpnXconnect{});
        at.xc = &at.group->xconnects.back();
        at.xc->name.assign(word(w, 1));
        kept();
        return in == L2::xc_group ? L2::p2p : L2::bridge_domain;
    }

    /* "interface IF", "neighbor ..." under a cross-connect; also "routed interface IF" and "vfi
     * NAME" under a bridge domain. */
    L2 l2vpn_xconnect_line(L2 in, const KeptLine &l, Words w, L2vpnAt &at) {
        const std::string_view w0 = word(w, 0);
        if (iequals(w0, "interface")) {
            if (word(w, 1).empty()) return issue(l, w, 1, "missing interface"), L2::unread;
            store_back(at.xc->interfaces, std::string(word(w, 1)));
            ++stores_;
            return L2::other;
        } else if (in == L2::bridge_domain && iequals(w0, "routed") && iequals(word(w, 1), "interface")) {
            if (word(w, 2).empty()) return issue(l, w, 2, "missing interface"), L2::unread;
            store_back(at.xc->interfaces, std::string(word(w, 2)));
            ++stores_;
        } else if (iequals(w0, "neighbor")) {
            VpnPwNeighbor n;
            if (!pw_neighbor(l, w, n)) return L2::unread;
            at.xc->neighbors.push_back(std::move(n));
            at.nb = &at.xc->neighbors.back();
            kept();
            return L2::neighbor;
        } else if (in == L2::bridge_domain && iequals(w0, "vfi")) {
            if (word(w, 1).empty()) {
                issue(l, w, 1, "missing VFI name");
                return L2::unread;
            }
            vpn_.vfis.push_back(VpnVfi{});
            at.vfi = &vpn_.vfis.back();
            at.vfi->name.assign(word(w, 1));
            kept();
            return L2::vfi;
        } else {
            not_read(l, w);
            return L2::unread;
        }
        return L2::other;
    }

    /* IOS "l2vpn xconnect context NAME" with "member INTERFACE [service-instance N]", "member
     * ADDRESS VCID encapsulation mpls [pw-class C]" and IOS-XE "member pseudowireN" (the neighbor
     * of "interface pseudowireN"): a cross-connect of its own group. */
    void xconnect_context(const Block &b, Words hw) {
        if (block_name(b, hw, 3, "missing context name").empty()) return;
        VpnXconnectGroup *group = xc_group(b.lines[b.first], hw, 3);
        if (!group) return;
        group->xconnects.push_back(VpnXconnect{});
        VpnXconnect &xc = group->xconnects.back();
        xc.name.assign(word(hw, 3));
        kept();
        const std::size_t group_index = static_cast<std::size_t>(group - vpn_.xconnect_groups.data());
        const std::size_t xc_index = group->xconnects.size() - 1;
        each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
            if (!iequals(w0, "member")) return not_read(l, w);
            uint32_t addr = 0;
            if (parse_ipv4(word(w, 1), addr)) {
                VpnPwNeighbor n;
                n.address.assign(word(w, 1));
                if (!number(word(w, 2), 1, INT32_MAX, n.pw_id)) return issue(l, w, 2, "unreadable virtual circuit id");
                for (std::size_t i = 3; i + 1 < w.size(); ++i)
                    if (iequals(w[i], "pw-class")) n.pw_class.assign(w[i + 1]);
                xc.neighbors.push_back(std::move(n));
                kept();
            } else if (text::istarts_with(word(w, 1), "pseudowire") && word(w, 1).size() > 10) {
                pw_members_.push_back(PwMember{std::string(word(w, 1)), l.line, group_index, xc_index, -1});
            } else if (!word(w, 1).empty() && !iequals(word(w, 1), "pseudowire")) {
                xc.interfaces.emplace_back(word(w, 1));
                kept();
                /* "member INTERFACE service-instance N": that service instance is the circuit */
                if (iequals(word(w, 2), "service-instance"))
                    service_members_.insert(service_key(canonical_intf_name(w[1], Vendor::cisco), word(w, 3)));
            } else {
                issue(l, w, 2, "unreadable member");
            }
        });
    }

    VpnXconnectGroup *xc_group(const KeptLine &l, Words w, std::size_t at) {
        if (word(w, at).empty()) {
            issue(l, w, at, "missing group name");
            return nullptr;
        }
        for (VpnXconnectGroup &g : vpn_.xconnect_groups)
            if (g.name == word(w, at)) return &g;
        vpn_.xconnect_groups.push_back(VpnXconnectGroup{std::string(word(w, at)), {}});
        return &vpn_.xconnect_groups.back();
    }

    /* "neighbor [ipv4] ADDRESS pw-id N [pw-class C]". */
    bool pw_neighbor(const KeptLine &l, Words w, VpnPwNeighbor &n) {
        std::size_t i = 1;
        if (iequals(word(w, i), "ipv4")) ++i;
        uint32_t addr = 0;
        if (iequals(word(w, i), "ipv6") || word(w, i).find(':') != std::string_view::npos) {
            issue(l, w, 1, text::kIpv6NotRead);
            return false;
        }
        if (!parse_ipv4(word(w, i), addr)) {
            issue(l, w, 1, "unreadable neighbor address");
            return false;
        }
        n.address.assign(word(w, i));
        for (++i; i < w.size(); ++i) {
            if (iequals(w[i], "pw-id") && !number(word(w, i + 1), 1, INT32_MAX, n.pw_id)) {
                issue(l, w, 1, "unreadable pseudowire id");
                return false;
            }
            if (iequals(w[i], "pw-class")) n.pw_class.assign(word(w, i + 1));
        }
        return true;
    }

    void pw_class(const Block &b, Words hw) {
        if (block_name(b, hw, 1, "missing class name").empty()) return;
        VpnPwClass c;
        c.name.assign(word(hw, 1));
        kept();
        each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
            if (iequals(w0, "encapsulation")) {
                if (word(w, 1).empty()) return issue(l, w, 1, "missing encapsulation");
                c.encapsulation.assign(word(w, 1));
            } else if (iequals(w0, "sequencing")) {
                const std::string_view v = word(w, 1);
                const int32_t seq = iequals(v, "transmit") ? 1 : iequals(v, "receive") ? 2 : iequals(v, "both") ? 3 : 0;
                if (seq == 0) return issue(l, w, 1, "unreadable sequencing");
                c.sequencing = seq;
            } else if (iequals(w0, "control-word")) {
                c.control_word = 1;
            } else if (iequals(w0, "no") && iequals(word(w, 1), "control-word")) {
                c.control_word = 0;
            } else if (iequals(w0, "ip") && iequals(word(w, 1), "pmtu")) {
                c.pmtu = true;
            } else if (iequals(w0, "ip") && iequals(word(w, 1), "dfbit") && iequals(word(w, 2), "set")) {
                c.df_bit = true;
            } else if (iequals(w0, "ip") && iequals(word(w, 1), "tos")) {
                if (!number(word(w, 3), 0, 255, c.tos)) return issue(l, w, 2, "unreadable type of service");
            } else if (iequals(w0, "ip") && iequals(word(w, 1), "ttl")) {
                if (!number(word(w, 2), 1, 255, c.ttl)) return issue(l, w, 2, "unreadable time to live");
            } else if (iequals(w0, "preferred-path")) {
                if (iequals(word(w, 1), "interface")) c.preferred_interface.assign(word(w, 2));
                else if (iequals(word(w, 1), "peer")) c.preferred_peer.assign(word(w, 2));
                else return issue(l, w, 1, "unreadable preferred path");
                if (std::find_if(w.begin(), w.end(), [](std::string_view x) { return iequals(x, "disable-fallback"); }) !=
                    w.end())
                    c.fallback_disabled = true;
            } else {
                return not_read(l, w);
            }
            kept();
        });
        vpn_.pw_classes.push_back(std::move(c));
    }

    /* "l2 vfi NAME manual|autodiscovery" with "vpn id N", "bridge-domain N" and
     * "neighbor ADDRESS [VCID] {encapsulation E | pw-class C} [no-split-horizon]". */
    void vfi(const Block &b, Words hw) {
        if (!iequals(word(hw, 1), "vfi") || block_name(b, hw, 2, "missing VFI name").empty()) return;
        VpnVfi v;
        v.name.assign(word(hw, 2));
        kept();
        each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
            if (iequals(w0, "vpn") && iequals(word(w, 1), "id")) {
                vfi_vpn_id(l, w, v);
            } else if (iequals(w0, "bridge-domain")) {
                if (!number(word(w, 1), 1, INT32_MAX, v.bridge_domain)) return issue(l, w, 1, "unreadable bridge domain");
                kept();
            } else if (iequals(w0, "neighbor")) {
                uint32_t addr = 0;
                if (word(w, 1).find(':') != std::string_view::npos) return issue(l, w, 1, text::kIpv6NotRead);
                if (!parse_ipv4(word(w, 1), addr)) return issue(l, w, 1, "unreadable neighbor address");
                VpnVfiNeighbor n;
                n.address.assign(word(w, 1));
                for (std::size_t i = 2; i < w.size(); ++i) {
                    if (iequals(w[i], "encapsulation")) n.encapsulation.assign(word(w, i + 1));
                    if (iequals(w[i], "pw-class") && n.encapsulation.empty()) n.encapsulation.assign(word(w, i + 1));
                    if (iequals(w[i], "no-split-horizon")) n.no_split_horizon = true;
                }
                v.neighbors.push_back(std::move(n));
                kept();
            } else {
                not_read(l, w);
            }
        });
        vpn_.vfis.push_back(std::move(v));
    }

    /* "vpn id N": checked, then reported; the model keeps no VPN id for a VFI (its VLAN is
     * another number). */
    void vfi_vpn_id(const KeptLine &l, Words w, VpnVfi &v) {
        if (!number(word(w, 2), 1, INT32_MAX, v.vpn_id)) return issue(l, w, 2, "unreadable VPN id");
        issue(l, w, 2, "the VPN id of a VFI has no place in the model; not read");
    }

    /* IOS-XE "l2vpn vfi context NAME" with "vpn id N" and "member ADDRESS [VCID] encapsulation
     * mpls [no-split-horizon]": a VFI as "l2 vfi NAME manual" gives it. */
    void vfi_context(const Block &b, Words hw) {
        if (block_name(b, hw, 3, "missing VFI name").empty()) return;
        VpnVfi v;
        v.name.assign(word(hw, 3));
        kept();
        const int32_t vfi_index = static_cast<int32_t>(vpn_.vfis.size());
        each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
            if (iequals(w0, "vpn") && iequals(word(w, 1), "id")) return vfi_vpn_id(l, w, v);
            uint32_t addr = 0;
            if (!iequals(w0, "member")) return issue(l, w, 1, "VFI setting not read");
            /* "member pseudowireN": the neighbor of that pseudowire interface */
            if (text::istarts_with(word(w, 1), "pseudowire") && word(w, 1).size() > 10)
                return pw_members_.push_back(PwMember{std::string(word(w, 1)), l.line, 0, 0, vfi_index});
            if (!parse_ipv4(word(w, 1), addr)) return issue(l, w, 1, "a VFI member other than a neighbor address; not read");
            VpnVfiNeighbor n;
            n.address.assign(word(w, 1));
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (iequals(w[i], "encapsulation")) n.encapsulation.assign(word(w, i + 1));
                if (iequals(w[i], "no-split-horizon")) n.no_split_horizon = true;
            }
            v.neighbors.push_back(std::move(n));
            kept();
        });
        vpn_.vfis.push_back(std::move(v));
    }

    /* IOS-XE "bridge-domain N" with "member vfi NAME": the VFI's bridge domain. Its interface
     * members have no place in a VFI's row. */
    void bridge_domain(const Block &b, Words hw) {
        int32_t domain = -1;
        if (!number(word(hw, 1), 1, INT32_MAX, domain)) return issue(b.lines[b.first], hw, 1, "unreadable bridge domain");
        each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
            if (iequals(w0, "member") && iequals(word(w, 1), "vfi") && !word(w, 2).empty()) {
                bridge_domains_.emplace_back(std::string(word(w, 2)), domain);
                kept();
            } else if (iequals(w0, "member")) issue(l, w, 1, "a bridge-domain member other than a VFI; not read");
            else issue(l, w, 1, "bridge-domain setting not read");
        });
    }

    void l2tp_class(const Block &b, Words hw) {
        if (block_name(b, hw, 1, "missing class name").empty()) return;
        VpnL2tpClass c;
        c.name.assign(word(hw, 1));
        kept();
        each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
            bool ok = true;
            if (iequals(w0, "hello")) ok = number(word(w, 1), 0, INT32_MAX, c.hello);
            else if (iequals(w0, "receive-window")) ok = number(word(w, 1), 1, INT32_MAX, c.receive_window);
            else if (iequals(w0, "timeout") && iequals(word(w, 1), "setup")) ok = number(word(w, 2), 0, INT32_MAX, c.timeout);
            else if (iequals(w0, "hostname")) c.host_name.assign(word(w, 1));
            else if (iequals(w0, "authentication")) c.authentication = true;
            else if (iequals(w0, "hidden")) c.hidden = true;
            else if (iequals(w0, "password")) {
                /* "password [0|7] TEXT": kept as configured for the cell that carries it */
                std::string_view type = word(w, 1), pw = word(w, 2);
                if (type == "0" || type == "7") c.password_type = type == "0" ? 0 : 7;
                else pw = type;
                if (pw.empty()) return issue(l, w, 1, "missing password");
                c.password.assign(pw);
            } else if (iequals(w0, "retransmit") && iequals(word(w, 1), "retries"))
                ok = number(word(w, 2), 0, INT32_MAX, c.retransmit_retries);
            else if (iequals(w0, "retransmit") && iequals(word(w, 1), "initial") && iequals(word(w, 2), "retries"))
                ok = number(word(w, 3), 0, INT32_MAX, c.retransmit_initial);
            else if (iequals(w0, "retransmit") && iequals(word(w, 1), "timeout") && iequals(word(w, 2), "max"))
                ok = number(word(w, 3), 0, INT32_MAX, c.timeout_max);
            else if (iequals(w0, "retransmit") && iequals(word(w, 1), "timeout") && iequals(word(w, 2), "min"))
                ok = number(word(w, 3), 0, INT32_MAX, c.timeout_min);
            else return not_read(l, w);
            if (!ok) return issue(l, w, 1, "unreadable number");
            kept();
        });
        vpn_.l2tp_classes.push_back(std::move(c));
    }

    /* "module ContentSwitchingModule N": client and server VLANs, server farms with their real
     * servers, virtual servers. */
    void csm(const Block &b) {
        VpnCsm &csm = vpn_.csm;
        csm.present = true;
        enum class F { none, vlan, farm, vserver };
        F at = F::none;
        int32_t top = -1, real_indent = -1;
        std::vector<std::string_view> w;
        for (std::size_t k = b.first + 1; k < b.end; ++k) {
            const KeptLine &l = b.lines[k];
            text::split_words(l.text, w);
            const std::string_view w0 = word(w, 0);
            const ledger::Statement reading(l.line);
            if (top < 0) top = l.indent;
            if (l.indent <= top) { /* vlan, serverfarm or vserver header */
                at = F::none;
                real_indent = -1;
                if (iequals(w0, "vlan")) {
                    VpnCsmVlan v;
                    if (!number(word(w, 1), 1, 4094, v.id)) {
                        issue(l, w, 1, "unreadable VLAN");
                        continue;
                    }
                    v.client = !iequals(word(w, 2), "server");
                    store_back(csm.vlans, std::move(v));
                    at = F::vlan;
                } else if (iequals(w0, "serverfarm") && !word(w, 1).empty()) {
                    store_back(csm.farms, VpnCsmFarm{std::string(word(w, 1)), {}});
                    at = F::farm;
                } else if (iequals(w0, "vserver") && !word(w, 1).empty()) {
                    store_back(csm.vservers, VpnCsmVserver{}).name.assign(word(w, 1));
                    at = F::vserver;
                } else {
                    not_read(l, w);
                }
                continue;
            }
            if (at == F::vlan) {
                VpnCsmVlan &v = csm.vlans.back();
                if (iequals(w0, "ip") && iequals(word(w, 1), "address") && !word(w, 3).empty()) {
                    v.address.assign(word(w, 2));
                    v.mask.assign(word(w, 3));
                    ledger::stored();
                } else if (iequals(w0, "gateway") && !word(w, 1).empty()) {
                    store(v.gateway, std::string(word(w, 1)));
                } else {
                    not_read(l, w);
                }
            } else if (at == F::farm) {
                std::vector<VpnCsmRealServer> &reals = csm.farms.back().reals;
                if (real_indent >= 0 && l.indent > real_indent) { /* under a real server */
                    if (iequals(w0, "inservice")) store(reals.back().in_service, true);
                    else not_read(l, w);
                } else if (iequals(w0, "real") && !word(w, 1).empty()) {
                    VpnCsmRealServer r;
                    r.address.assign(word(w, 1));
                    if (!word(w, 2).empty() && !number(word(w, 2), 0, 65535, r.port)) issue(l, w, 1, "unreadable port");
                    store_back(reals, std::move(r));
                    real_indent = l.indent;
                } else {
                    not_read(l, w);
                }
            } else if (at == F::vserver) {
                VpnCsmVserver &v = csm.vservers.back();
                if (iequals(w0, "virtual") && !word(w, 1).empty()) store(v.vip, std::string(word(w, 1)));
                else if (iequals(w0, "serverfarm") && !word(w, 1).empty()) store(v.farm, std::string(word(w, 1)));
                else if (iequals(w0, "inservice")) store(v.in_service, true);
                else if (iequals(w0, "vlan")) {
                    if (!number(word(w, 1), 1, 4094, v.client_vlan)) issue(l, w, 1, "unreadable VLAN");
                    else ledger::stored();
                } else {
                    not_read(l, w);
                }
            } else {
                issue(l, w, 2, "in a block that is not read");
            }
        }
        ++stores_; /* the module is present */
    }

    /* "xconnect PEER VCID {encapsulation E | pw-class C}" or "xconnect vfi NAME"; of an IOS-XE
     * "interface pseudowireN", its "neighbor ADDRESS VCID" (taken by the VFI or cross-connect
     * that names the interface as its member). */
    void intf_xconnect(const KeptLine &l) {
        std::vector<std::string_view> w;
        text::split_words(l.text, w);
        if (iequals(word(w, 0), "neighbor")) return pw_interface_neighbor(l, w);
        VpnIntfXconnect x;
        x.interface = l.interface;
        x.line = l.line;
        if (iequals(word(w, 1), "vfi")) {
            if (word(w, 2).empty()) return issue(l, w, 2, "missing VFI name");
            x.vfi.assign(word(w, 2));
            store_back(vpn_.intf_xconnects, std::move(x));
            return;
        }
        uint32_t addr = 0;
        if (!parse_ipv4(word(w, 1), addr)) return issue(l, w, 1, "unreadable peer address");
        if (!number(word(w, 2), 1, INT32_MAX, x.vc_id)) return issue(l, w, 1, "unreadable virtual circuit id");
        x.peer.assign(word(w, 1));
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (iequals(w[i], "encapsulation")) x.encapsulation.assign(word(w, i + 1));
            if (iequals(w[i], "pw-class")) x.pw_class.assign(word(w, i + 1));
        }
        store_back(vpn_.intf_xconnects, std::move(x));
    }

    /* IOS-XE "service instance N ethernet" of an interface, with "encapsulation dot1q N", and
     * "xconnect PEER VCID encapsulation mpls" or "bridge-domain N": the interface's pseudowire
     * (its VC type the encapsulation's) or bridge domain. The interface holds one: the lines of
     * a service instance with neither, or of one after the interface's first, have no place, nor
     * have the instance's VLAN, tag rewriting and other settings. */
    static std::string service_key(std::string_view interface, std::string_view id) {
        return std::string(interface).append(1, '\0').append(id);
    }
    void service_instance(const Block &b) {
        const KeptLine &h = b.lines[b.first];
        std::vector<std::string_view> hw;
        text::split_words(h.text, hw);
        const std::string key = service_key(h.interface, word(hw, 2));
        const bool held = std::any_of(vpn_.intf_xconnects.begin(), vpn_.intf_xconnects.end(),
                                      [&](const VpnIntfXconnect &x) { return x.interface == h.interface; });
        VpnIntfXconnect x;
        x.interface = h.interface;
        x.line = h.line;
        std::vector<const KeptLine *> encapsulations;
        if (!held) {
            std::size_t pseudowire_indent = SIZE_MAX;
            each_line(b, [&](const KeptLine &l, Words w, std::string_view w0) {
                if (static_cast<std::size_t>(l.indent) > pseudowire_indent)
                    return issue(l, w, 2, "pseudowire setting of an interface xconnect not read: the model has no place for it");
                if (iequals(w0, "encapsulation")) return encapsulations.push_back(&l); /* read once the service is */
                if (iequals(w0, "xconnect")) {
                    pseudowire_indent = static_cast<std::size_t>(l.indent);
                    if (x.peer.empty() && x.bridge_domain < 0) return evc_xconnect(l, w, x);
                } else if (iequals(w0, "bridge-domain")) {
                    if (x.peer.empty() && x.bridge_domain < 0) return evc_bridge_domain(l, w, x);
                } else {
                    return not_read(l, w); /* "rewrite ingress tag pop 1 symmetric", "description" ... */
                }
                issue(l, w, 2, "a second service of the instance not read: the model keeps one per interface");
            });
        }
        const bool service = !x.peer.empty() || x.bridge_domain >= 0;
        /* an instance a cross-connect context names as its member is that cross-connect's circuit */
        const bool member = !service && service_members_.contains(key);
        const char *why = held                ? "a second service instance of the interface not read: the model keeps one "
                                                "pseudowire or bridge domain per interface"
                          : service || member ? nullptr
                                              : "not read: the model has no place for a service instance without a pseudowire "
                                                "or bridge domain of its own";
        std::vector<std::string_view> w;
        for (std::size_t k = b.first; k < b.end; ++k) {
            const KeptLine &l = b.lines[k];
            if (!held && k != b.first && std::find(encapsulations.begin(), encapsulations.end(), &l) == encapsulations.end())
                continue; /* read or reported above */
            text::split_words(l.text, w);
            const ledger::Statement reading(l.line);
            if (why != nullptr) issue(l, w, k == b.first ? 3 : 2, why);
            else if (k == b.first) ledger::read(l.line);
            else evc_encapsulation(l, w, x);
        }
        if (service) store_back(vpn_.intf_xconnects, std::move(x));
    }
    /* "encapsulation dot1q N [second-dot1q M]": a pseudowire's VC type, dot1Q; the VLANs have no
     * place in the interface's row. The other encapsulations ("untagged", "default"), and any
     * of an instance without a pseudowire of its own, give no VC type. */
    void evc_encapsulation(const KeptLine &l, Words w, VpnIntfXconnect &x) {
        static constexpr char kVlan[] = "VLAN of a service instance not read: the model has no place for it";
        if (!iequals(word(w, 1), "dot1q")) return not_read(l, w);
        if (x.peer.empty()) return issue(l, w, 3, kVlan);
        x.vc_type = "dot1Q";
        kept();
        if (w.size() > 2) issue(l, w, 3, kVlan);
    }
    /* "xconnect PEER VCID encapsulation mpls [pw-class C]" of a service instance */
    void evc_xconnect(const KeptLine &l, Words w, VpnIntfXconnect &x) {
        uint32_t addr = 0;
        if (!parse_ipv4(word(w, 1), addr)) return issue(l, w, 1, "unreadable peer address");
        int32_t vc = 0;
        if (!number(word(w, 2), 1, INT32_MAX, vc)) return issue(l, w, 1, "unreadable virtual circuit id");
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (iequals(w[i], "encapsulation")) x.encapsulation.assign(word(w, i + 1));
            if (iequals(w[i], "pw-class")) x.pw_class.assign(word(w, i + 1));
        }
        x.vc_id = vc;
        x.peer.assign(word(w, 1));
        kept();
    }
    /* "bridge-domain N [split-horizon [group G]]": the bridge domain the instance joins; its
     * split horizon has no place. */
    void evc_bridge_domain(const KeptLine &l, Words w, VpnIntfXconnect &x) {
        int32_t domain = 0;
        if (!number(word(w, 1), 1, 16000, domain)) return issue(l, w, 2, "unreadable bridge domain");
        x.bridge_domain = domain;
        kept();
        if (w.size() > 2) issue(l, w, 3, text::kNotModelled);
    }

    /* "neighbor ADDRESS VCID" of "interface pseudowireN": kept for the member that names it. */
    void pw_interface_neighbor(const KeptLine &l, Words w) {
        uint32_t addr = 0;
        int32_t vc = 0;
        if (!parse_ipv4(word(w, 1), addr) || !number(word(w, 2), 1, INT32_MAX, vc) || w.size() > 3)
            return issue(l, w, 1, "expected neighbor ADDRESS VCID");
        pw_interfaces_.push_back(PwInterface{l.interface, std::string(word(w, 1)), vc, l.line, false});
    }

    /* The members "pseudowireN" of VFI and cross-connect contexts: each takes the neighbor its
     * pseudowire interface names (the interface's encapsulation carries it, MPLS unless it says
     * otherwise). A member whose interface has no neighbor, and a neighbor no member takes, are
     * reported. */
    void pw_members_resolve() {
        for (const PwMember &m : pw_members_) {
            PwInterface *pw = nullptr;
            for (PwInterface &p : pw_interfaces_)
                if (iequals(p.interface, m.interface)) pw = &p;
            if (pw == nullptr) {
                issue_line(m.line, "member " + m.interface, "pseudowire interface without a neighbor; not read");
                continue;
            }
            if (m.vfi >= 0 && static_cast<std::size_t>(m.vfi) < vpn_.vfis.size()) {
                std::string encapsulation = "mpls";
                if (const Interface *intf = cfg_.interface_by_name(pw->interface); intf && !intf->encapsulation.empty())
                    encapsulation = intf->encapsulation;
                vpn_.vfis[static_cast<std::size_t>(m.vfi)].neighbors.push_back(VpnVfiNeighbor{pw->address, encapsulation, false});
            } else if (m.vfi < 0 && m.group < vpn_.xconnect_groups.size() &&
                       m.xconnect < vpn_.xconnect_groups[m.group].xconnects.size()) {
                VpnPwNeighbor n;
                n.address = pw->address;
                n.pw_id = pw->vc_id;
                vpn_.xconnect_groups[m.group].xconnects[m.xconnect].neighbors.push_back(std::move(n));
            } else {
                continue;
            }
            ledger::read(m.line); /* both lines' values reached the member's neighbor */
            ledger::read(pw->line);
            pw->used = true;
        }
        for (const PwInterface &p : pw_interfaces_)
            if (!p.used)
                issue_line(p.line, "neighbor", "pseudowire interface no VFI or cross-connect names as its member; not read");
    }
    void issue_line(int32_t line, const std::string &statement, const char *reason) {
        text::add_issue(cfg_, statement, reason, line);
    }

    struct PwInterface {
        std::string interface, address;
        int32_t vc_id = -1, line = 0;
        bool used = false;
    };
    /* a "member pseudowireN" of a VFI context (`vfi` its index) or of a cross-connect context
     * (`vfi` -1: the group's and cross-connect's indexes) */
    struct PwMember {
        std::string interface;
        int32_t line = 0;
        std::size_t group = 0, xconnect = 0;
        int32_t vfi = -1;
    };
    std::vector<PwInterface> pw_interfaces_;
    std::vector<PwMember> pw_members_;
    std::vector<std::pair<std::size_t, std::size_t>> services_; /* the service instance blocks, [first, end) */
    std::unordered_set<std::string> service_members_;           /* service instances cross-connects name (service_key) */
    int32_t stores_ = 0; /* values kept so far (a block header without a record of its own is read with them) */

    DeviceConfig &cfg_;
    VpnConfig &vpn_;
    std::vector<std::pair<std::string, int32_t>> bridge_domains_; /* "member vfi NAME" of "bridge-domain N" */
};

} // namespace

void vpn_ios_read(DeviceConfig &cfg) {
    IosVpnReader reader(cfg);
    reader.run();
}

void vpn_ios_circuits_check(DeviceConfig &cfg) {
    std::unordered_set<std::string> named;
    for (const Interface &intf : cfg.interfaces) {
        if (intf.l2transport_line <= 0) continue;
        if (named.empty())
            for (const VpnXconnectGroup &g : cfg.vpn.xconnect_groups)
                for (const VpnXconnect &x : g.xconnects)
                    for (const std::string &i : x.interfaces) named.insert(canonical_intf_name(i, Vendor::cisco));
        if (!named.contains(intf.name))
            text::add_issue(cfg, "l2transport",
                            "attachment circuit not read: no cross-connect or bridge domain names it, and the model keeps a "
                            "circuit with what names it",
                            intf.l2transport_line);
    }
}

void vpn_ios_bgp_vrf_read(DeviceConfig &cfg) {
    std::vector<std::string_view> k, w;
    for (const RoutingProcess &proc : cfg.processes) {
        if (proc.protocol != "bgp") continue;
        for (const Setting &s : proc.family_settings) {
            /* key "vrf V" for a statement of a VRF block outside its families */
            text::split_words(s.key, k);
            text::split_words(s.args, w);
            if (k.size() != 2 || k[0] != "vrf" || !iequals(text::word(w, 0), "rd")) continue;
            const ledger::Statement reading(s.line);
            const std::string_view rd = text::word(w, 1);
            if (rd.empty()) {
                text::add_issue(cfg, "rd", "missing route distinguisher", s.line);
            } else if (iequals(rd, "auto")) {
                /* the VRF is the device's; the device numbers its RD from its router ID, a value
                 * the file does not give */
                cfg.vpn.instance(std::string(k[1]), s.line);
                text::add_issue(cfg, "rd auto", "a route distinguisher the device assigns itself; not read", s.line);
            } else {
                VpnInstance &vrf = *cfg.vpn.instance(std::string(k[1]), s.line);
                store(vrf.rd, std::string(rd));
                if (w.size() > 2) text::add_issue(cfg, "rd", "words after the route distinguisher not read", s.line);
            }
        }
    }
}

} // namespace rtrcfg
