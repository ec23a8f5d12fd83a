/* The IOS parser's hub as its block readers see it: the kinds of block (Ctx) and the frame of
 * each open block, a statement as a handler reads it (Stmt), the rows of a block's statement
 * table (Row) and the parser (IosParser) whose frames the handlers open. ios_parser.cpp holds
 * the hub, which files each line under the handler of the longest matching row of its block's
 * table; the readers of IOS-XR's own blocks ("router static", "router hsrp") stand in files of
 * their own and hand the hub their tables. Internal to plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_IOS_HUB_H
#define PELLARIN_PLUGINS_COMMON_IOS_HUB_H

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ios/ios_removals.h"
#include "common/ios/nat_ipsec_ios.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::ios {

enum class Ctx : uint8_t {
    top,
    interface,
    router,
    vlan,
    pvc,
    evc, /* an IOS-XE interface's "service instance N ethernet" block */
    ignored,
    acl,
    qos,
    crypto,
    ipx_router,
    ipx_acl,
    voice,
    route_map,
    mgmt,
    map_class,
    pix,
    explicit_path,
    vpn,
    mpls_ldp,
    mpls_te,
    rsvp,
    redundancy,
    redundancy_ha,
    xr_hsrp,       /* IOS-XR "router hsrp" */
    xr_hsrp_intf,  /* its "interface X", and the address family under it */
    xr_hsrp_group, /* an "hsrp N" group block of that address family */
    xr_vrrp,       /* IOS-XR "router vrrp" */
    xr_vrrp_intf,  /* its "interface X", and the address family under it */
    vrrp_group,    /* a "vrrp N" group block: of that address family, or of an NX-OS interface */
    xr_multicast,  /* IOS-XR "multicast-routing", "router pim", "router igmp" and the blocks inside */
    xr_static,     /* IOS-XR "router static", its "vrf V" and "address-family" blocks */
    unread,        /* the block of a statement reported as not read: each line under it is reported too */
};

struct Frame {
    Ctx ctx = Ctx::top;
    int32_t indent = -1;
    std::size_t index = 0; /* interface or process index, or the VLAN index */
    std::string_view vrf;  /* address-family VRF inside a routing process */
    bool address_family = false;
    std::size_t pvc = 0;                 /* inside a PVC block: the PVC's index in the interface's list */
    AreaId area;                         /* inside an IOS-XR "area N" block of a routing process */
    std::string_view peer;               /* inside an IOS-XR or NX-OS "neighbor X" block: the neighbor */
    ios::CryptoOpen crypto;              /* inside a crypto block: its kind and record */
    std::string_view family;             /* inside "address-family": its family ("ipv4", "vpnv4" ...) */
    std::string_view family_type;        /* and its type ("unicast", "multicast"); empty when not given */
    std::size_t tmpl = SIZE_MAX;         /* inside a BGP "template peer-session|peer-policy": its index */
    std::size_t pintf = SIZE_MAX;        /* inside an IOS-XR OSPF "interface X" block: its index in the process */
    int32_t group = -1;                  /* inside an IOS-XR HSRP "hsrp N" block: the group */
    std::string_view block;              /* an IOS-XR multicast block: its header line */
    bool eigrp_block = false;            /* a named-mode EIGRP "af-interface" or "topology" block */
    const char *unread_reason = nullptr; /* Ctx::unread: why its lines are not read (none: its header's report says) */
    bool unknown = false;                /* Ctx::ignored: the block of a statement no row knows, its lines reported
                                          * once the parse is done unless a later reader takes them */
};

/* A statement as the handlers see it: the line, its words, and where the arguments start. */
struct Stmt {
    const text::Line &line;
    const std::vector<std::string_view> &words;
    std::size_t first_arg;

    std::size_t nargs() const { return words.size() - first_arg; }
    std::string_view arg(std::size_t i) const { return first_arg + i < words.size() ? words[first_arg + i] : std::string_view{}; }
    std::string_view rest(std::size_t i) const { return text::rest_from(line.body, words, first_arg + i); }
};

class IosParser;
/* A handler returns nullptr when the statement was taken, or the reason it is malformed. */
using Handler = const char *(*)(IosParser &, const Stmt &);

struct Row {
    std::string_view pattern;
    Handler handler;
};

class IosParser {
public:
    explicit IosParser(std::string_view text, DeviceConfig &cfg) : text_(text), reader_(text), cfg_(cfg) {}
    void run();

    DeviceConfig &cfg() { return cfg_; }
    Frame &frame() { return stack_.back(); }
    void push(Ctx ctx, int32_t indent, std::size_t index = 0, std::string_view vrf = {}, bool af = false) {
        Frame frame;
        frame.ctx = ctx;
        frame.indent = indent;
        frame.index = index;
        frame.vrf = vrf;
        frame.address_family = af;
        stack_.push_back(frame);
    }
    Interface &intf() { return cfg_.interfaces[frame().index]; }
    /* The first line of the interface whose block the current line stands in (ledger::Holder);
     * the device's holder outside any. */
    int32_t interface_holder() const {
        for (auto f = stack_.rbegin(); f != stack_.rend(); ++f)
            if (f->ctx == Ctx::interface)
                return f->index < cfg_.interfaces.size() ? cfg_.interfaces[f->index].line : kHeldByDevice;
        return kHeldByDevice;
    }
    RoutingProcess &process() { return cfg_.processes[frame().index]; }

    std::size_t interface_index(std::string_view name, int32_t line);
    /* The index of the interface the file configures by that name; SIZE_MAX when it has none. */
    std::size_t interface_find(std::string_view name) const;
    /* The header lines of the open blocks of kind `ctx` around the current line, outermost first. */
    std::vector<std::string_view> block_headers(Ctx ctx) const;
    /* `multicast`: a named EIGRP process's IPv4 multicast family, a process entry of its own */
    std::size_t process_index(std::string_view protocol, std::string_view id, std::string_view vrf, int32_t line,
                              bool multicast = false);
    Neighbor &neighbor(RoutingProcess &proc, std::size_t proc_index, std::string_view peer, std::string_view vrf);
    /* The neighbour an earlier statement made; nullptr when none did. */
    Neighbor *neighbor_find(RoutingProcess &proc, std::size_t proc_index, std::string_view peer, std::string_view vrf);

    /* Skips lines up to the one holding `delim` (a line equal to it when `whole_line`), marking
     * them as carrying nothing for `why`. When the end is not found within a bounded look-ahead,
     * nothing is skipped and false is returned. With `text`, the lines skipped are appended to it,
     * each after a newline, the last up to the delimiter, and they are marked read instead. */
    bool skip_until(std::string_view delim, bool whole_line, std::string_view rest_of_first, CarriesNothing why,
                    std::string *text = nullptr);

    /* The access-list entry of `line` from word `from` on (a named list's entry: its words; a
     * numbered list's line: the list's number and the entry), with the number the device gave
     * the entry written in front of the entry where the line writes none and the removals
     * numbered it (entries a later "no" removed count in the numbers). */
    std::string acl_numbered(const text::Line &line, std::size_t from) const;

    /* Whether a reader of the current block takes statements of the form `words` (a row other
     * than those of statements the model has no place for). */
    bool form_read(std::span<const std::string_view> words);

    bool ip_routing = false;
    bool no_ip_routing = false;
    bool firewall = false;
    /* Names a frame refers to that no line holds as such (the keys of IOS-XR BGP groups). */
    std::deque<std::string> held_names;
    /* The clauses of each route map so far (their indexes in the configuration's), by the map's
     * name: a clause named again is found among them. */
    std::unordered_map<std::string, std::vector<std::size_t>> route_map_clauses;

private:
    void resolve_bgp_groups();
    void xr_banner_read(std::string_view body);
    void dispatch(const text::Line &line, std::vector<std::string_view> &words);
    bool line_without_statement(const text::Line &line, bool &after_end);
    bool removal_read(const text::Line &line, const std::vector<std::string_view> &words);
    bool session_command_read(const text::Line &line, const std::vector<std::string_view> &words);
    bool block_end_read(const text::Line &line, const std::vector<std::string_view> &words);
    void unindented_line_keep(Frame closed, const text::Line &line, const std::vector<std::string_view> &words);
    std::span<const Row> table(Ctx ctx) const;
    void guess_kind();
    void nx_os_ethernet_rates();
    static bool nx_os_statement(const std::vector<std::string_view> &words);

    std::string_view text_;
    text::LineReader reader_;
    DeviceConfig &cfg_;
    Removals removals_; /* what the text's "no" statements remove */
    std::vector<Frame> stack_;
    std::unordered_map<std::string, std::size_t> intf_by_name_;
    std::unordered_map<std::string, std::size_t> proc_by_key_;
    std::unordered_map<std::string, std::size_t> neighbor_by_key_;
    /* Per delimiter, the position up to which a look-ahead found no end, so repeated
     * unterminated banners cost a bounded scan in total. */
    std::unordered_map<std::string, std::size_t> clean_until_;
    bool bang_since_block_ = true;
};

/* ---- helpers the handlers share ------------------------------------------------------------ */

/* Whether a line written at the level of the interface block (`interface`) or routing-process
 * block before it, with no "!" between (a file whose blocks lost their indentation, a typed
 * session), is still that block's: a statement of the block the top level does not take. */
bool unindented_in_block(bool interface, std::span<const std::string_view> words, bool firewall);

/* The delimiter a delimited text opens with ("^C" or its first character); empty when the text
 * opens with a letter or digit, which is text, not a delimiter (one-line banners of firewalls). */
std::string_view text_delimiter(std::string_view text);

/* "A M", "A/len": the address and mask at args i, i+1. `used` receives the words taken. */
const char *parse_addr_mask(const Stmt &st, std::size_t i, Address &out, std::size_t &used);

/* The interface named at argument i in full spelling; "GigabitEthernet 0/1", "loopback 66" may
 * take two words (intf_name_words() says how many). */
std::string intf_name_arg(const Stmt &st, std::size_t i);

/* The words the interface name at argument i takes: 2 when its kind is written apart from its
 * number ("Dialer 1"), else 1 (0 when there is no argument i). */
std::size_t intf_name_words(const Stmt &st, std::size_t i);

/* The last argument of a value that starts at argument `at`: a value that opens a double quote
 * runs to the word that closes it ("name "mgmt vrf default route"" is one name). */
std::size_t quoted_arg_end(const Stmt &st, std::size_t at);

/* Reports the statement's words from argument `i` on as not read (nothing when there are none). */
void words_not_read(IosParser &p, const Stmt &st, std::size_t i);

/* Reports a statement of a kind the model has no place for, named by its first `n` words (never
 * its values: add_issue() masks a secret among them), with `reason`; what is indented under it is
 * reported with it. */
const char *report_unread(IosParser &p, const Stmt &st, std::size_t n, const char *reason);

/* Runs an HSRP reader on the interface's protocol entries: the statement is read when the reader
 * made an entry of it (an entry that carries a report is posted by the builder). */
template <typename Read>
void xr_hsrp_read(IosParser &p, Read &&read) {
    const std::size_t before = p.intf().protocol.size();
    read(p.intf().protocol);
    if (p.intf().protocol.size() > before) ledger::stored();
}

/* ---- IOS-XR "router static" (static_ios.cpp) ------------------------------------------------ */

/* "router static": opens the block of the routes (Ctx::xr_static). */
const char *top_router_static(IosParser &p, const Stmt &st);
/* The rows of its block and of the "vrf" and "address-family" blocks inside. */
std::span<const Row> xr_static_rows();

/* ---- IOS-XR "router hsrp" (hsrp_ios.cpp) --------------------------------------------------- */

/* "router hsrp": opens the block of the interfaces' HSRP settings (Ctx::xr_hsrp). */
const char *top_router_hsrp(IosParser &p, const Stmt &st);
/* A statement of "router hsrp" or "router vrrp" the model has no place for: reported. */
const char *xr_hsrp_other(IosParser &p, const Stmt &st);
/* The blocks "router hsrp" and "router vrrp" share, `intf` the context of their interface blocks
 * (Ctx::xr_hsrp_intf, Ctx::xr_vrrp_intf): "router hsrp|vrrp" opening the block (`router` its own
 * context), its "interface X" (one the file configures) and that interface's "address-family
 * ipv4". */
const char *xr_group_router(IosParser &p, const Stmt &st, Ctx router);
const char *xr_group_interface(IosParser &p, const Stmt &st, Ctx intf);
const char *xr_group_family(IosParser &p, const Stmt &st, Ctx intf);
/* The rows of "router hsrp", of its "interface X" blocks and of their "hsrp N" group blocks. */
std::span<const Row> xr_hsrp_rows();
std::span<const Row> xr_hsrp_intf_rows();
std::span<const Row> xr_hsrp_group_rows();

} // namespace rtrcfg::ios

#endif
