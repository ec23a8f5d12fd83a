/* Every list of every corpus judged twice: the examples, the end-to-end fixtures and the shared
 * samples, device fixtures and real-world files are imported by the command, and each of their
 * packet filters (IOS-family access lists, JunOS filters, ASA and PIX lists, ScreenOS policies,
 * Check Point rules) and route lists (route maps, JunOS policies, prefix lists) is evaluated from
 * the parsed form of its file (parsed_verdicts.h, the vendors' semantics) and from the saved
 * project (support/packet_verdicts.h, support/route_verdicts.h) on the packets and routes at
 * every edge the list names. So is every place a list applies (parsed_applications.h): each
 * interface's filter of each direction, each redistribution, each BGP peer's filters, each
 * default route originated through a route map, each JunOS export chain, each traffic policy's
 * classes (support/class_verdicts.h), through the chain of
 * lists the device applies there against the saved node's references. The two must agree, save
 * where the entry deciding on the device is reported left out (a report about a word of an
 * entry the model has no place for excuses nothing); every statement left out is reported; a
 * list either evaluator cannot read, and a saved reference that names nothing the node holds,
 * are named. Each slice judges all its files hold (its floor). Known differences that other work
 * is mending are listed below, one line each, and a listed difference that is no longer found
 * fails too, so that the list stays true. */
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "parsed_applications.h"
#include "parsed_verdicts.h"
#include "support/build_kind.h"
#include "support/corpora.h"
#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"
#include "support/shared_data.h"
#include "support/skips.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace parsed_verdicts;

namespace {

/* A difference the check finds that is known and being mended elsewhere: the file (its name),
 * the list or application (a "*" in the name stands for any words), the line of the entry (0:
 * any entry of the list, or the list as a whole) and why. */
struct Known {
    const char *file;
    const char *list;
    int line;
    const char *why;
};

const std::vector<Known> kKnown = {};

/* The list or application a known difference names holds `list` (a "*" in it stands for any
 * words). */
bool known_list(const char *known, const std::string &list) { return fnmatch(known, list.c_str(), 0) == 0; }

/* ---- the saved project ---- */

const json &row0(const json &row, const char *name) { return packet_verdicts::first_row(row, name); }

/* The table `name` of a row (a reference into it; an empty array when the row has none). */
const json &table(const json &row, const char *name) {
    static const json none = json::array();
    return row.is_object() && row.contains(name) && row[name].is_array() ? row[name] : none;
}

const json *named_row(const json &rows, const char *column, const std::string &name) {
    if (!rows.is_array()) return nullptr;
    for (const json &r : rows)
        if (packet_verdicts::cell(r, column) == name) return &r;
    return nullptr;
}

/* The nodes of a saved project by the name of each file it was imported from (its
 * configuration, and the listings read beside it). */
std::multimap<std::string, const json *> nodes_by_file(const json &model) {
    std::multimap<std::string, const json *> out;
    if (!model.contains("nodes")) return out;
    for (const json &n : model["nodes"]) {
        const json &info = row0(n["attributes"], "Import Information");
        for (const json &f : table(info, "Files")) {
            const std::string file = packet_verdicts::cell(f, "File");
            if (!file.empty()) out.emplace(fs::path(file).filename().string(), &n);
        }
    }
    return out;
}

/* ---- what the check finds ---- */

struct Finding {
    std::string file, list;
    int line = 0;
    std::string text;
};

/* What a slice's corpus holds, or what of it the check judged: lists, their entries (the
 * statements each holds, those left out among them) and applications. */
struct Tally {
    long lists = 0, entries = 0, applications = 0;
};

struct Findings {
    std::vector<Finding> all;
    long added = 0;                    /* findings made, repeats of one entry's among them */
    std::set<std::string> files;       /* the files checked */
    std::set<std::string> skipped;     /* the files the imports passed over, by name */
    std::map<std::string, int> judged; /* lists judged, by kind */
    /* what the files hold (their parsed form), what the check judged of it to the last probe,
     * and what ended in a finding */
    Tally held, done, found;
    long policies_passed_over = 0; /* traffic policies with a criterion the check does not ask of a packet */
    long probes = 0;
    void add(const std::string &file, const std::string &list, int line, const std::string &text) {
        ++added;
        for (const Finding &f : all)
            if (f.file == file && f.list == list && f.line == line) return; /* one per entry */
        all.push_back({file, list, line, text});
    }
};

/* The judging of one list or application: judged when every probe was asked of both sides
 * (`done`), else found when a finding says why; neither is a list passed over unseen, which the
 * slice's floor fails. */
class Judging {
public:
    Judging(Findings &f, long entries, bool application)
        : f_(f), before_(f.added), entries_(entries), application_(application) {}
    Judging(const Judging &) = delete;
    Judging &operator=(const Judging &) = delete;
    ~Judging() {
        Tally *t = f_.added > before_ ? &f_.found : done_ ? &f_.done : nullptr;
        if (t == nullptr) return;
        (application_ ? t->applications : t->lists) += 1;
        t->entries += application_ ? 0 : entries_;
    }
    void done() { done_ = true; }

private:
    Findings &f_;
    long before_, entries_;
    bool application_, done_ = false;
};

/* The entries a list holds: those saved and those left out. */
template <typename L>
long entries_of(const L &l) {
    return static_cast<long>(l.entries.size() + l.left_out.size());
}

std::string packet_text(const packet_verdicts::Packet &p) {
    std::string s = "proto " + std::to_string(p.proto) + " " + packet_dotted(p.src) + ":" + std::to_string(p.sport) + " -> " +
                    packet_dotted(p.dst) + ":" + std::to_string(p.dport);
    if (p.dscp != 0) s += " dscp " + std::to_string(p.dscp);
    if (p.icmp_type >= 0) s += " icmp " + std::to_string(p.icmp_type) + "/" + std::to_string(p.icmp_code);
    if (p.igmp_type >= 0) s += " igmp " + std::to_string(p.igmp_type);
    if (p.syn || p.ack || p.rst || p.fin || p.psh || p.urg)
        s += std::string(" flags") + (p.syn ? " syn" : "") + (p.ack ? " ack" : "") + (p.rst ? " rst" : "") +
             (p.fin ? " fin" : "") + (p.psh ? " psh" : "") + (p.urg ? " urg" : "");
    if (p.fragment_offset != 0 || p.more_fragments)
        s += " fragment " + std::to_string(p.fragment_offset) + (p.more_fragments ? "+" : "");
    if (!p.ip_option.empty()) s += " option " + p.ip_option;
    if (!p.vpn_community.empty()) s += " via " + p.vpn_community;
    return s;
}

std::string route_text(const Route &r) {
    std::string s = r.prefix;
    if (!r.protocol.empty()) s += " protocol " + r.protocol;
    if (r.tag >= 0) s += " tag " + std::to_string(r.tag);
    if (r.metric >= 0) s += " metric " + std::to_string(r.metric);
    if (!r.next_hop.empty()) s += " next-hop " + r.next_hop;
    if (r.level >= 0) s += " level " + std::to_string(r.level);
    if (!r.type.empty()) s += " type " + r.type;
    if (!r.interface.empty()) s += " interface " + r.interface;
    if (!r.neighbor.empty()) s += " neighbor " + r.neighbor;
    for (const std::string &l : r.lists) s += " in list " + l;
    if (!r.origin.empty()) s += " origin " + r.origin;
    if (!r.source.empty()) s += " from " + r.source;
    if (!r.to.protocol.empty()) s += " to protocol " + r.to.protocol;
    if (r.to.level >= 0) s += " to level " + std::to_string(r.to.level);
    if (!r.to.rib.empty()) s += " to rib " + r.to.rib;
    if (!r.to.neighbor.empty()) s += " to neighbor " + r.to.neighbor;
    if (!r.to.interface.empty()) s += " to interface " + r.to.interface;
    return s;
}

/* A report of the file at `line` that says the entry there is left out (the saved list does not
 * hold it). A report about a part of the entry the model has no place for, which the entry is
 * saved without, excuses nothing: the saved entry must still decide as the device's. */
bool left_out_at(const std::vector<test_support::FileReport> &reports, int line) {
    for (const test_support::FileReport &r : reports)
        if (r.line == line && r.text.find("left out") != std::string::npos) return true;
    return false;
}

/* A statement left out is reported at one of its lines, or folded into the report of an earlier
 * one of the same text ("occurs N times"). */
bool left_out_reported(const std::vector<test_support::FileReport> &reports, const LeftOut &o) {
    std::vector<int> lines = o.lines;
    lines.push_back(o.line);
    for (const test_support::FileReport &r : reports)
        for (int line : lines)
            if (r.line == line || (r.count > 1 && r.line < line)) return true;
    return false;
}

/* ---- probing ---- */

/* A deterministic sequence of numbers for the mixed probes. */
struct Lcg {
    uint64_t x = 0x9e3779b97f4a7c15ull;
    std::size_t next(std::size_t n) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        return n == 0 ? 0 : static_cast<std::size_t>((x >> 33) % n);
    }
};

template <typename Subject, typename D, int kDims>
struct Prober {
    using L = List<Subject, D>;
    std::function<void(Subject &, D, const Value &)> set;
    std::function<void(Subject &)> normalize;
    std::function<Subject()> fresh;
    std::function<std::string(const Subject &)> key;
    /* Adds a value to a dimension that holds several at once (a route's lists); false for one
     * that holds a single value. */
    std::function<bool(Subject &, D, const Value &)> add_to = nullptr;

    /* The global edges of each dimension. */
    std::vector<std::vector<Value>> edges(const L &l) const {
        std::vector<std::set<Value>> s(kDims);
        for (const auto &e : l.entries)
            for (const auto &c : e.conds)
                for (const Value &v : c.edges) s[static_cast<int>(c.dim)].insert(v);
        std::vector<std::vector<Value>> out(kDims);
        for (int d = 0; d < kDims; ++d)
            out[static_cast<std::size_t>(d)].assign(s[static_cast<std::size_t>(d)].begin(), s[static_cast<std::size_t>(d)].end());
        return out;
    }

    /* A subject the entry takes: each dimension set in turn to the first edge its conditions
     * hold for, the first dimension's edges tried each. */
    std::optional<Subject> representative(const Entry<Subject, D> &e, const std::vector<std::vector<Value>> &all) const {
        std::vector<std::vector<Value>> own(kDims);
        for (const auto &c : e.conds)
            own[static_cast<std::size_t>(c.dim)].insert(own[static_cast<std::size_t>(c.dim)].end(), c.edges.begin(),
                                                        c.edges.end());
        std::vector<Value> firsts = own[0];
        firsts.insert(firsts.end(), all[0].begin(), all[0].end());
        firsts.push_back(Value{0, -99, 0, {}}); /* the fresh subject's own */
        for (const Value &first : firsts) {
            Subject s = fresh();
            if (!(first.b == -99)) set(s, static_cast<D>(0), first);
            normalize(s);
            for (int d = 1; d < kDims; ++d) {
                std::vector<const Cond<Subject, D> *> conds;
                for (const auto &c : e.conds)
                    if (static_cast<int>(c.dim) == d) conds.push_back(&c);
                if (conds.empty()) continue;
                std::vector<Value> cands = own[static_cast<std::size_t>(d)];
                cands.insert(cands.end(), all[static_cast<std::size_t>(d)].begin(), all[static_cast<std::size_t>(d)].end());
                const auto all_hold = [&](const Subject &t) {
                    return std::all_of(conds.begin(), conds.end(), [&](const auto *c) { return c->holds(t); });
                };
                bool found = false;
                for (const Value &v : cands) {
                    Subject t = s;
                    set(t, static_cast<D>(d), v);
                    normalize(t);
                    if (all_hold(t)) {
                        s = t;
                        found = true;
                        break;
                    }
                }
                /* conditions that each want a value of their own in a dimension holding several
                 * (a community list and an AS-path list): the entry's own values together */
                if (!found && add_to) {
                    Subject t = s;
                    bool several = true;
                    for (const Value &v : own[static_cast<std::size_t>(d)]) several = add_to(t, static_cast<D>(d), v) && several;
                    normalize(t);
                    if (several && all_hold(t)) s = t;
                }
            }
            if (e.matches(s)) return s;
        }
        return std::nullopt;
    }

    /* The probes of a list: each entry's representative, it with each of the entry's own edges
     * in place, and mixed subjects of the list's edges. */
    std::vector<Subject> probes(const L &l) const {
        const std::vector<std::vector<Value>> all = edges(l);
        std::vector<Subject> out;
        std::set<std::string> seen;
        const auto add = [&](Subject s) {
            normalize(s);
            if (seen.insert(key(s)).second) out.push_back(std::move(s));
        };
        add(fresh());
        for (const auto &e : l.entries) {
            const std::optional<Subject> rep = representative(e, all);
            if (!rep) continue;
            add(*rep);
            for (const auto &c : e.conds)
                for (const Value &v : c.edges) {
                    Subject s = *rep;
                    set(s, c.dim, v);
                    add(s);
                }
            for (const Value &v : all[0]) {
                Subject s = *rep;
                set(s, static_cast<D>(0), v);
                add(s);
            }
        }
        /* a subject an entry that goes on ("Next Term") takes with each later entry: what both
         * change of it */
        for (std::size_t i = 0; i < l.entries.size(); ++i) {
            if (l.entries[i].action != "Next Term") continue;
            for (std::size_t j = i + 1; j < l.entries.size(); ++j) {
                Entry<Subject, D> both = l.entries[j];
                both.conds.insert(both.conds.end(), l.entries[i].conds.begin(), l.entries[i].conds.end());
                if (const std::optional<Subject> rep = representative(both, all)) add(*rep);
            }
        }
        Lcg rng;
        for (int k = 0; k < 200; ++k) {
            Subject s = fresh();
            for (int d = 0; d < kDims; ++d)
                if (!all[static_cast<std::size_t>(d)].empty() && rng.next(3) != 0)
                    set(s, static_cast<D>(d),
                        all[static_cast<std::size_t>(d)][rng.next(all[static_cast<std::size_t>(d)].size())]);
            add(s);
        }
        return out;
    }
};

const Prober<Packet, Dim, kPacketDims> &packet_prober() {
    static const Prober<Packet, Dim, kPacketDims> p{packet_set, packet_normalize, packet_default, packet_text};
    return p;
}

const Prober<Route, RDim, kRouteDims> &route_prober() {
    static const Prober<Route, RDim, kRouteDims> p{route_set, [](Route &) {},
                                                   [] {
                                                       Route r;
                                                       r.prefix = "198.18.0.0/24";
                                                       return r;
                                                   },
                                                   route_text,
                                                   [](Route &r, RDim d, const Value &v) {
                                                       if (d != RDim::lists) return false;
                                                       if (!v.s.empty()) r.lists.push_back(v.s);
                                                       return true;
                                                   }};
    return p;
}

/* ---- one file ---- */

class FileCheck {
public:
    FileCheck(const std::string &name, const json &attrs, const std::vector<test_support::FileReport> &reports,
              Findings &findings)
        : name_(name), attrs_(attrs), reports_(reports), findings_(findings) {}

    void packets(const PacketList &l) {
        Judging judging(findings_, entries_of(l), false);
        if (!judged(l)) return;
        const auto saved = saved_packet_decider(l);
        if (!saved) {
            /* a list of no entry, which nothing saved holds: nothing to judge */
            if (l.entries.empty()) judging.done();
            else findings_.add(name_, l.name, 0, "no saved list");
            return;
        }
        count(l.kind);
        for (const Packet &p : packet_prober().probes(l)) {
            ++findings_.probes;
            const auto [index, action] = decide(l, p);
            packet_verdicts::Trouble t;
            const packet_verdicts::Decision d = (*saved)(p, t);
            if (!t.why.empty()) {
                findings_.add(name_, l.name, 0, "the saved list cannot be read: " + t.why);
                return;
            }
            if (d.action != action)
                differ(l, index, action, d.action, "row " + std::to_string(d.entry), "packet " + packet_text(p));
        }
        judging.done();
    }

    void routes(const RouteList &l, bool prefix_list) {
        Judging judging(findings_, entries_of(l), false);
        if (!judged(l)) return;
        const json &routing = row0(attrs_, "IP Routing Parameters");
        route_verdicts::Trouble t;
        route_verdicts::Evaluator saved(routing, t);
        saved.firewall_lists(attrs_);
        const bool map = !prefix_list;
        if (map && saved.terms(l.name) < 0) {
            if (l.entries.empty() && l.left_out.empty()) judging.done();
            else findings_.add(name_, l.name, 0, "no saved route map");
            return;
        }
        const route_verdicts::Ending ending =
            l.kind == ListKind::route_map ? route_verdicts::Ending::implicit_deny : route_verdicts::Ending::fall_through;
        count(l.kind);
        for (const Route &r : route_prober().probes(l)) {
            ++findings_.probes;
            RouteOutcome device = outcome(l, r);
            std::string &action = device.action;
            if (action == "Next Route Map") action = "";
            const route_verdicts::Decision d = map ? saved.decision(l.name, r, ending) : saved.prefix_list_decision(l.name, r);
            if (!t.why.empty() || !device.unread.empty()) {
                findings_.add(name_, l.name, 0,
                              t.why.empty() ? "a set of the parsed form cannot be read: " + device.unread
                                            : "the saved list cannot be read: " + t.why);
                return;
            }
            const std::string got = d.verdict == route_verdicts::Verdict::accept   ? "Permit"
                                    : d.verdict == route_verdicts::Verdict::reject ? "Deny"
                                                                                   : "";
            if (got != action) differ(l, device.index, action, got, "term " + std::to_string(d.term), "route " + route_text(r));
            /* a route both accept leaves with the attributes the device gives it */
            else if (map && got == "Permit" && d.attributes.text() != device.attributes.text())
                differ(l, device.index, "Permit with " + device.attributes.text(), "Permit with " + d.attributes.text(),
                       "term " + std::to_string(d.term), "route " + route_text(r));
        }
        judging.done();
    }

    /* A packet filter applied to an interface: the device's verdict through its chain of lists
     * against the saved node's through the list its interface row names. */
    void applied(const PacketApplication &a, const std::map<std::string, const PacketList *> &lists) {
        Judging judging(findings_, 0, true);
        /* the probes cross the edges of the lists the device applies and of the device's list of
         * the name the saved interface gives */
        PacketList probe = packet_probe_list(a);
        const json *intf = packet_verdicts::unit_row(row0(attrs_, "IP Routing Parameters"), a.interface);
        const std::string saved_name = intf == nullptr ? std::string() : packet_verdicts::applied_filter(*intf, a.out);
        if (const auto it = lists.find(saved_name); it != lists.end())
            probe.entries.insert(probe.entries.end(), it->second->entries.begin(), it->second->entries.end());
        /* the same lists, saved as the same name, decide alike on every interface: their
         * differences are found once, and excused or not by the report of the entry deciding each */
        std::string key = intf == nullptr ? std::string("\x01") : saved_name;
        for (const std::string &n : a.names) key += "|" + n;
        auto it = applied_.find(key);
        if (it == applied_.end()) {
            std::vector<Difference> differences;
            for (const Packet &p : packet_prober().probes(probe)) {
                ++findings_.probes;
                const ChainVerdict device = decide(a, p);
                packet_verdicts::Trouble t;
                const std::string saved = verdict_name(packet_verdicts::applied_verdict(attrs_, a.interface, a.out, p, t));
                if (!t.why.empty()) {
                    differences.push_back({-1, "the saved reference cannot be read: " + t.why});
                    break;
                }
                if (saved != device.verdict)
                    differences.push_back({device.line, "device " + device.verdict + " by " + device.by + ", saved " + saved +
                                                            ", packet " + packet_text(p)});
            }
            it = applied_.emplace(key, std::move(differences)).first;
        }
        /* an interface of a kind the model holds no row for (a virtual template) is no saved
         * interface: its filter is reported at its own statement as having no place there */
        const bool kind_unheld =
            intf == nullptr && std::any_of(a.lines.begin(), a.lines.end(), [this](int line) {
                return std::any_of(reports_.begin(), reports_.end(), [line](const test_support::FileReport &r) {
                    return r.line == line && r.text.find("the model has no place for it on a ") != std::string::npos;
                });
            });
        for (const Difference &d : it->second) {
            if (d.line < 0) {
                if (!kind_unheld) findings_.add(name_, a.what, a.line, d.text);
            } else if (!excused(a.lines, d.line)) findings_.add(name_, a.what, d.line, d.text);
        }
        judging.done();
    }

    /* A route filter applied (a redistribution, a BGP peer's filters of a direction, a JunOS
     * export chain): the device's verdict through its chain against the saved node's through the
     * rows that keep it. */
    void routed(const RouteApplication &a, const RouteNamespace &ns, bool junos) {
        Judging judging(findings_, 0, true);
        /* the probes cross the edges of the lists the device applies and of those the saved node
         * names there, and every protocol a route may come from */
        RouteApplication both = a;
        for (const std::string &name : saved_route_names(a))
            if (std::none_of(a.filters.begin(), a.filters.end(), [&](const RouteFilter &f) { return f.name == name; }))
                both.filters.push_back({ns.maps.count(name) != 0 ? RouteFilter::Kind::route_map
                                        : ns.prefixes->has(name) ? RouteFilter::Kind::prefix_list
                                                                 : RouteFilter::Kind::access_list,
                                        name});
        RouteList probe = route_probe_list(both, ns);
        if (a.base.protocol.empty()) {
            RouteEntry e;
            e.conds.push_back({RDim::protocol, [](const Route &) { return true; }, {}});
            for (const char *p : {"bgp", "direct", "connected", "static", "ospf", "isis", "rip", "eigrp", "aggregate", "local"})
                e.conds.back().edges.push_back(text(p));
            probe.entries.push_back(std::move(e));
        }
        std::set<std::string> seen;
        const route_verdicts::Ending ending =
            junos ? route_verdicts::Ending::fall_through : route_verdicts::Ending::implicit_deny;
        for (Route r : route_prober().probes(probe)) {
            /* the route as the application sees it: its source, its peer, where it is sent */
            if (!a.base.protocol.empty()) r.protocol = a.base.protocol;
            if (!a.base.neighbor.empty()) r.neighbor = a.base.neighbor;
            if (!a.base.to.protocol.empty()) r.to.protocol = a.base.to.protocol;
            if (!a.base.to.neighbor.empty()) r.to.neighbor = a.base.to.neighbor;
            if (!seen.insert(route_text(r)).second) continue;
            ++findings_.probes;
            const ChainVerdict device = decide(a, ns, r);
            route_verdicts::Trouble t;
            route_verdicts::Verdict v = route_verdicts::Verdict::none;
            if (a.saved.kind == SavedRouteRef::Kind::redistribution) {
                v = route_verdicts::redistributed(attrs_, a.saved.protocol, a.saved.process, a.saved.source,
                                                  a.saved.source_process, r, ending, t);
                if (v == route_verdicts::Verdict::none)
                    v = default_passes(a, r) ? route_verdicts::Verdict::accept : route_verdicts::Verdict::reject;
            } else if (a.saved.kind == SavedRouteRef::Kind::process_filter) {
                v = route_verdicts::process_filtered(attrs_, a.saved.protocol, a.saved.process, a.saved.out, r, t);
            } else if (a.saved.kind == SavedRouteRef::Kind::default_origin) {
                v = route_verdicts::default_origin(attrs_, a.saved.protocol, a.saved.process, a.saved.peer, r, t);
            } else {
                const route_verdicts::Verdict fallback =
                    !junos || default_passes(a, r) ? route_verdicts::Verdict::accept : route_verdicts::Verdict::reject;
                v = route_verdicts::peer_decision(attrs_, a.saved.peer, a.saved.out, r, ending, fallback, t);
            }
            if (!t.why.empty()) {
                findings_.add(name_, a.what, a.line, "the saved reference cannot be read: " + t.why);
                return;
            }
            const std::string saved = v == route_verdicts::Verdict::accept ? "Permit" : "Deny";
            if (saved == device.verdict || excused(a.lines, device.line)) continue;
            findings_.add(name_, a.what, device.line,
                          "device " + device.verdict + " by " + device.by + ", saved " + saved + ", route " + route_text(r));
        }
        judging.done();
    }

    /* A traffic policy: the class of it that takes each packet on the device (its class maps,
     * nested ones and access lists resolved) against the saved policy's (support/class_verdicts.h). */
    void classes(const ClassApplication &a, const QosClasses &q, const std::map<std::string, const PacketList *> &acls) {
        Judging judging(findings_, 0, true);
        const class_verdicts::Evaluator saved(row0(attrs_, "IP QoS Parameters"), row0(attrs_, "IP Routing Parameters"));
        const auto ip_probes = [](const PacketList &l) { return packet_prober().probes(l); };
        std::set<std::string> seen;
        for (const class_verdicts::Packet &p : class_probes(q, acls, a, ip_probes)) {
            const std::string key = std::to_string(p.dscp) + "/" + std::to_string(p.cos) + "/" + std::to_string(p.qos_group) +
                                    "/" + p.protocol + "/" + packet_text(p.ip);
            if (!seen.insert(key).second) continue;
            ++findings_.probes;
            const auto [device, line] = policy_class(q, acls, a, p);
            packet_verdicts::Trouble t;
            const std::string got = saved.policy(a.policy, p, t).cls;
            if (!t.why.empty()) {
                findings_.add(name_, a.what, a.line, "the saved policy cannot be read: " + t.why);
                return;
            }
            if (got == device) continue;
            /* the statement deciding on the device: the criterion that took the packet, or its class */
            if (const auto c = q.classes.find(device);
                excused(c != q.classes.end() ? std::vector<int>{c->second.line} : std::vector<int>{}, line))
                continue;
            findings_.add(name_, a.what, line,
                          "device class " + (device.empty() ? std::string("(none)") : device) + ", saved " +
                              (got.empty() ? std::string("(none)") : got) + ", packet dscp " + std::to_string(p.dscp) + " cos " +
                              std::to_string(p.cos) + " qos-group " + std::to_string(p.qos_group) + " protocol " + p.protocol +
                              " " + packet_text(p.ip));
        }
        judging.done();
    }

    /* Every reference the saved node keeps resolves to what it names: the packet filter each
     * interface applies, each route map a redistribution, a BGP peer or a process names, each
     * class a traffic policy names, each class a class names. A name that resolves to nothing is a
     * finding whatever the device did (a saved reference no evaluator can follow). */
    void references() {
        const json &routing = row0(attrs_, "IP Routing Parameters");
        const auto found = [this](const std::string &what, const std::string &name) {
            findings_.add(name_, "saved " + what + " " + name, 0, "the saved node holds no " + what + " of that name");
        };
        /* interfaces' packet filters */
        for (auto it = routing.begin(); routing.is_object() && it != routing.end(); ++it) {
            if (!it.value().is_array()) continue;
            std::vector<const json *> rows;
            for (const json &row : it.value()) {
                if (!row.is_object() || !row.contains("Name")) break;
                rows.push_back(&row);
                for (const json &sub : table(row, "Subinterface Information")) rows.push_back(&sub);
            }
            for (const json *row : rows)
                for (const bool out : {false, true}) {
                    const std::string name = packet_verdicts::applied_filter(*row, out);
                    if (!name.empty() && packet_verdicts::held_filter(attrs_, name).kinds() != 1) found("packet filter", name);
                }
        }
        /* route maps (or IOS-XR route policies) named anywhere in the node; a ScreenOS virtual
         * router's (its neighbours', its route import and export rules') in its own routing
         * parameters */
        std::function<void(const json &, const json &)> walk = [&](const json &v, const json &scope) {
            if (v.is_array()) {
                for (const json &x : v) walk(x, scope);
                return;
            }
            if (!v.is_object()) return;
            const json &own = v.contains("IP Routing Parameters") && v.contains("IP Routing Protocols")
                                  ? row0(v, "IP Routing Parameters")
                                  : scope;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if ((it.key() == "Route Map / Route Policy" || it.key() == "Route Map") && it.value().is_string()) {
                    const std::string name = it.value().get<std::string>();
                    if (!name.empty() && !route_map_held(own, name)) found("route map", name);
                }
                walk(it.value(), own);
            }
        };
        walk(attrs_, routing);
        /* the lists a RIP interface or process filters through: a route policy (IOS-XR
         * "route-policy P in|out", a JunOS group's or neighbour's "import|export P"), or an IOS
         * distribute list's access list or prefix list */
        std::function<void(const json &)> rip = [&](const json &v) {
            if (v.is_array())
                for (const json &x : v) rip(x);
            if (!v.is_object()) return;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (it.key() == "Route Filters")
                    for (const json &f : table(v, "Route Filters"))
                        for (const char *column : {"Send Filter", "Receive Filter"}) {
                            const std::string name = packet_verdicts::cell(f, column);
                            if (!name.empty() && !route_map_held(routing, name) && !route_list_held(routing, name))
                                found("RIP route filter", name);
                        }
                rip(it.value());
            }
        };
        rip(row0(attrs_, "RIP Parameters"));
        /* classes: a policy's class is a traffic class, or (a JunOS scheduler map or rewrite rule)
         * a forwarding class with its loss priority, one the file configures or one JunOS has
         * without configuration (the four classes, and the multicast ones of EX and QFX
         * switches) */
        const json &qos = row0(attrs_, "IP QoS Parameters");
        std::set<std::string> classes{"class-default"};
        for (const json &c : table(qos, "Traffic Classes")) classes.insert(packet_verdicts::cell(c, "Class Name"));
        std::set<std::string> forwarding{"best-effort",
                                         "expedited-forwarding",
                                         "assured-forwarding",
                                         "network-control",
                                         "mcast",
                                         "mcast-be",
                                         "mcast-ef",
                                         "mcast-af",
                                         "mcast-nc"};
        for (const json &f : table(qos, "Forwarding Class Configuration"))
            forwarding.insert(packet_verdicts::cell(f, "Forwarding Class"));
        for (const json &p : table(qos, "Traffic Policies"))
            for (const json &c : table(p, "Configuration")) {
                const std::string name = packet_verdicts::cell(c, "Class Name");
                if (classes.count(name) == 0 && forwarding.count(name.substr(0, name.find(' '))) == 0)
                    found("traffic class", name);
            }
        for (const json &c : table(qos, "Traffic Classes"))
            for (const json &m : table(c, "Match Info"))
                if (packet_verdicts::cell(m, "Match Property") == "Traffic Class" &&
                    classes.count(packet_verdicts::cell(m, "Match Value")) == 0)
                    found("traffic class", packet_verdicts::cell(m, "Match Value"));
    }

private:
    static std::string verdict_name(packet_verdicts::Verdict v) {
        return v == packet_verdicts::Verdict::permit ? "Permit" : "Deny";
    }

    /* The names of the route maps and lists the saved node keeps where the application applies. */
    std::vector<std::string> saved_route_names(const RouteApplication &a) const {
        std::vector<std::string> names;
        const auto add = [&names](const std::string &n) {
            if (!n.empty()) names.push_back(n);
        };
        if (a.saved.kind == SavedRouteRef::Kind::process_filter) {
            for (const json *p : route_verdicts::process_rows(attrs_, a.saved.protocol, a.saved.process))
                for (const json &f : table(*p, "Route Filters"))
                    add(packet_verdicts::cell(f, a.saved.out ? "Send Filter" : "Receive Filter"));
            return names;
        }
        if (a.saved.kind == SavedRouteRef::Kind::default_origin) {
            bool originates = false, held = false;
            add(route_verdicts::default_origin_map(attrs_, a.saved.protocol, a.saved.process, a.saved.peer, originates, held));
            return names;
        }
        if (a.saved.kind == SavedRouteRef::Kind::redistribution) {
            bool held = false;
            if (const json *row = route_verdicts::redistribution_source(attrs_, a.saved.protocol, a.saved.process, a.saved.source,
                                                                        a.saved.source_process, held))
                add(packet_verdicts::cell(*row, "Route Map / Route Policy"));
            return names;
        }
        const json *af = route_verdicts::peer_family(attrs_, a.saved.peer);
        if (af == nullptr) return names;
        for (const json &p : table(*af, "Routing Policies"))
            if (packet_verdicts::cell(p, "Applicable Direction") == (a.saved.out ? "Out" : "In"))
                add(packet_verdicts::cell(p, "Route Map / Route Policy"));
        for (const json &f : table(*af, "Route Filters"))
            add(packet_verdicts::cell(f, a.saved.out ? "Send Prefix/Distribute List" : "Receive Prefix/Distribute List"));
        return names;
    }

    /* The routing parameters `routing` hold a route map, or an IOS-XR route policy, of that name. */
    static bool route_map_held(const json &routing, const std::string &name) {
        if (route_verdicts::Evaluator(routing).terms(name) >= 0) return true;
        for (const json &rp : table(routing, "Route Policy Configuration"))
            for (const json &p : table(rp, "Policies"))
                if (packet_verdicts::cell(p, "Policy Name") == name) return true;
        return false;
    }

    /* The routing parameters `routing` hold a prefix list or access list of that name, as a route
     * filter reads it. */
    static bool route_list_held(const json &routing, const std::string &name) {
        route_verdicts::Trouble t;
        route_verdicts::Route r;
        r.prefix = "10.0.0.0/8";
        route_verdicts::Evaluator(routing, t).list_permits_route(name, r);
        return t.why.empty();
    }

    /* A difference through an application the import reports: the entry that decides it on the
     * device is reported left out (the saved list does not hold it), as for a list judged alone,
     * or so is a statement of the application itself (the saved node applies nothing there). A
     * report of another kind (an application not read for some interfaces, words of an entry not
     * read) excuses nothing: the saved chain must still decide as the device's. */
    bool excused(const std::vector<int> &applying, int deciding) const {
        if (deciding != 0 && left_out_at(reports_, deciding)) return true;
        return std::any_of(applying.begin(), applying.end(),
                           [this](int line) { return line != 0 && left_out_at(reports_, line); });
    }

    /* A subject the device's list and the saved list decide apart: found, unless the entry that
     * decides it on the device is reported as left out. */
    template <typename L>
    void differ(const L &l, int index, const std::string &device, const std::string &saved, const std::string &saved_by,
                const std::string &subject) {
        const int line = index >= 0 ? l.entries[static_cast<std::size_t>(index)].line : 0;
        if (line != 0 && left_out_at(reports_, line)) return;
        const std::string by =
            index >= 0 ? l.entries[static_cast<std::size_t>(index)].what + " (line " + std::to_string(line) + ")" : "no entry";
        findings_.add(name_, l.name, line,
                      "device " + (device.empty() ? std::string("(none)") : device) + " by " + by + ", saved " +
                          (saved.empty() ? std::string("(none)") : saved) + " by " + saved_by + ", " + subject);
    }

    /* Finds each statement of the list left out without a report; false (found) when the parsed
     * form of the list cannot be judged. */
    template <typename L>
    bool judged(const L &l) {
        for (const LeftOut &o : l.left_out)
            if (!left_out_reported(reports_, o)) findings_.add(name_, l.name, o.line, "left out without a report: " + o.what);
        if (l.not_judged.empty()) return true;
        findings_.add(name_, l.name, 0, "not judged from the parsed form: " + l.not_judged);
        return false;
    }

    void count(ListKind kind) {
        static const char *const kinds[] = {"extended access lists", "standard access lists", "JunOS filters",
                                            "firewall lists",        "ScreenOS zone pairs",   "route maps",
                                            "JunOS policies",        "prefix lists"};
        ++findings_.judged[kinds[static_cast<int>(kind)]];
    }

    using PacketDecider = std::function<packet_verdicts::Decision(const Packet &, packet_verdicts::Trouble &)>;

    std::optional<PacketDecider> saved_packet_decider(const PacketList &l) const {
        const json &routing = row0(attrs_, "IP Routing Parameters");
        const std::string name = l.name;
        switch (l.kind) {
        case ListKind::extended:
            if (const json *list = named_row(table(routing, "Extended ACL Configuration"), "List Name", name))
                return PacketDecider([list](const Packet &p, packet_verdicts::Trouble &t) {
                    return packet_verdicts::router_list_decision(*list, p, t);
                });
            return std::nullopt;
        case ListKind::standard:
            /* a switch keeps its standard lists with its management */
            if (const json *list =
                    named_row(table(routing, "Standard ACL Configuration"), "List Name", name) != nullptr
                        ? named_row(table(routing, "Standard ACL Configuration"), "List Name", name)
                        : named_row(table(row0(attrs_, "Switch System Management Parameters"), "Standard ACL Configuration"),
                                    "List Name", name))
                return PacketDecider([list](const Packet &p, packet_verdicts::Trouble &t) {
                    return packet_verdicts::standard_list_decision(*list, p, t);
                });
            return std::nullopt;
        case ListKind::junos_filter:
            if (const json *f = named_row(table(routing, "Firewall Filter Configuration"), "Filter Name", name)) {
                const json *r = &routing;
                return PacketDecider([f, r](const Packet &p, packet_verdicts::Trouble &t) {
                    return packet_verdicts::junos_filter_decision(*f, *r, p, t);
                });
            }
            return std::nullopt;
        case ListKind::firewall: {
            const json &fw = row0(attrs_, "Firewall Parameters");
            if (named_row(table(row0(fw, "Access List Configuration"), "Access List Definitions"), "List Name", name) == nullptr)
                return std::nullopt;
            const json *f = &fw, *r = &routing;
            return PacketDecider([f, r, name](const Packet &p, packet_verdicts::Trouble &t) {
                return packet_verdicts::firewall_list_decision(*f, *r, name, p, t);
            });
        }
        case ListKind::screenos: {
            const json *g = &row0(row0(attrs_, "Netscreen Parameters"), "Global Configurations");
            const std::size_t gt = name.find('>');
            const std::string from = name.substr(0, gt), to = name.substr(gt + 1);
            return PacketDecider([g, from, to](const Packet &p, packet_verdicts::Trouble &t) {
                return packet_verdicts::screenos_decision(*g, from, to, p, t);
            });
        }
        default:
            return std::nullopt;
        }
    }

    const std::string &name_;
    const json &attrs_;
    const std::vector<test_support::FileReport> &reports_;
    Findings &findings_;
    /* A subject a chain of lists and the saved list it is saved as decide apart: the line of the
     * entry deciding it on the device (0 none; -1 a saved reference that cannot be read). */
    struct Difference {
        int line = 0;
        std::string text;
    };
    std::map<std::string, std::vector<Difference>> applied_; /* by the chain's lists and saved name */
};

/* The node a file's device was saved as: of those imported from a file of that name, the one of
 * the file's host name, else the first. */
const json *node_of(const std::multimap<std::string, const json *> &nodes, const std::string &file, const std::string &host,
                    const char *table) {
    const json *first = nullptr;
    for (auto [it, end] = nodes.equal_range(file); it != end; ++it) {
        const json &attrs = (*it->second)["attributes"];
        if (table != nullptr && !attrs.contains(table)) continue;
        if (first == nullptr) first = it->second;
        if ((*it->second).value("name", "") == host) return it->second;
    }
    return first;
}

/* A prefix list alone as a route list: one entry per decision the list gives, so that the probes
 * take its edges. */
RouteList prefix_list_alone(const PrefixLists &prefixes, const std::string &list) {
    RouteList l;
    l.kind = ListKind::prefix_list;
    l.name = list;
    for (const char *action : {"Permit", "Deny"}) {
        RouteEntry e;
        e.action = action;
        e.conds.push_back({RDim::prefix,
                           [&prefixes, list, action](const Route &r) {
                               const auto p = route_verdicts::prefix_of(r.prefix);
                               return p && prefixes.decide(list, *p) == action;
                           },
                           prefixes.edges(list)});
        l.entries.push_back(std::move(e));
    }
    l.ending = "";
    return l;
}

/* What a ScreenOS firewall's virtual router applies to routes, in its own namespace: its route
 * maps (matching its own route access lists), its BGP neighbours' route maps and the route maps
 * its processes redistribute through, as a device of
 * their own; `saved` its row of the saved node's virtual routers, whose routing protocols stand
 * beside its routing parameters as a router's do, and whose access lists are the standard lists
 * the route maps match. */
struct VrouterRoutes {
    rtrcfg::DeviceConfig vc;
    PrefixLists prefixes;
    RouteAcls acls;
    std::vector<RouteList> lists;
    std::vector<RouteApplication> applications;
    RouteNamespace ns;

    explicit VrouterRoutes(const rtrcfg::ScreenosVrouter &vr)
        : vc(config_of(vr)), prefixes(vc.prefix_lists), acls(vc.acl, nullptr) {
        const RouteConds conds(prefixes, acls, [](const std::string &, const Route &) { return std::string("?"); });
        lists = route_maps(vc, conds);
        applications = bgp_peer_filters(vc);
        for (RouteApplication &a : redistributions(vc)) applications.push_back(std::move(a));
        ns.prefixes = &prefixes;
        ns.acls = &acls;
        for (const RouteList &l : lists) ns.maps.emplace(l.name, &l);
    }
    static rtrcfg::DeviceConfig config_of(const rtrcfg::ScreenosVrouter &vr) {
        rtrcfg::DeviceConfig c;
        c.syntax = rtrcfg::Syntax::screenos;
        c.route_maps = vr.route_maps;
        c.acl = vr.route_acls;
        c.processes = vr.processes;
        return c;
    }

    /* The saved virtual router `name` of the node as a router's attributes (null when the node
     * holds none of that name). */
    static std::optional<json> saved(const json &attrs, const std::string &name) {
        for (const json &v : table(row0(attrs, "Netscreen Parameters"), "Virtual Routers")) {
            if (packet_verdicts::cell(v, "Name") != name) continue;
            json routing = row0(v, "IP Routing Parameters");
            if (routing.is_object() && routing.contains("Access List Configuration"))
                routing["Standard ACL Configuration"] = routing["Access List Configuration"];
            json out = row0(v, "IP Routing Protocols").is_object() ? row0(v, "IP Routing Protocols") : json::object();
            out["IP Routing Parameters"] = json::array({routing});
            return out;
        }
        return std::nullopt;
    }
};

/* Checks every list of the configuration at `path` against the saved project. What the file
 * holds counts towards the slice's floor unless the import passed the file over (`skipped`, by
 * name); a file the import neither passed over nor made a device of is a finding. */
void check_file(const fs::path &path, const std::multimap<std::string, const json *> &nodes,
                const std::vector<test_support::FileReport> &all_reports, const std::set<std::string> &skipped,
                Findings &findings) {
    std::string text, error;
    if (!rtrcfg::read_config_file(path.c_str(), rtrcfg::kMaxConfigBytes, text, error)) return;
    rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    if (cfg.syntax == rtrcfg::Syntax::none || cfg.checkpoint.rulebase_only || cfg.pix.context_file) return;
    rtrcfg::config_complete(cfg, path.c_str());
    const std::string name = path.filename().string();
    const bool screenos = cfg.syntax == rtrcfg::Syntax::screenos;
    const json *node = node_of(nodes, name, cfg.hostname, screenos ? "Netscreen Parameters" : nullptr);
    if (node == nullptr && skipped.count(name) != 0) {
        findings.skipped.insert(name);
        return;
    }

    std::vector<PacketList> packet_lists;
    if (cfg.syntax == rtrcfg::Syntax::checkpoint) packet_lists = CheckpointRules(cfg.checkpoint).lists();
    else if (screenos) packet_lists = screenos_lists(cfg);
    else if (cfg.pix.present) packet_lists = PixAcls(cfg).lists();
    else {
        packet_lists = IosAcls(cfg.acl).lists(cfg.acl);
        for (PacketList &l : JunosFilters(cfg).lists(cfg.junos_policy)) packet_lists.push_back(std::move(l));
    }
    const PrefixLists prefixes(cfg.prefix_lists);
    const RouteAcls acls(cfg.acl, &cfg.pix);
    std::map<std::string, RouteList> policies;
    const RouteConds conds(prefixes, acls, [&policies](const std::string &policy, const Route &r) {
        const auto it = policies.find(policy);
        if (it == policies.end()) return std::string("?");
        auto [index, action] = decide(it->second, r);
        return action;
    });
    std::vector<RouteList> route_lists = route_maps(cfg, conds);
    for (RouteList &l : junos_policies(cfg, conds)) route_lists.push_back(std::move(l));
    for (const RouteList &l : route_lists) policies[l.name] = l;
    std::vector<RouteList> prefix_lists;
    for (const std::string &list : prefixes.names()) prefix_lists.push_back(prefix_list_alone(prefixes, list));

    const auto hold = [&findings](const auto &lists) {
        for (const auto &l : lists) {
            ++findings.held.lists;
            findings.held.entries += entries_of(l);
        }
    };
    hold(packet_lists);
    hold(route_lists);
    hold(prefix_lists);
    const std::map<std::string, const PacketList *> by_name = packet_lists_by_name(packet_lists);
    const std::vector<PacketApplication> packet_applications =
        cfg.pix.present ? firewall_access_groups(cfg, by_name) : interface_filters(cfg, by_name);
    std::vector<RouteApplication> route_applications = redistributions(cfg);
    for (RouteApplication &a : bgp_peer_filters(cfg)) route_applications.push_back(std::move(a));
    for (RouteApplication &a : junos_exports(cfg)) route_applications.push_back(std::move(a));
    for (RouteApplication &a : default_originations(cfg)) route_applications.push_back(std::move(a));
    RouteNamespace ns;
    ns.prefixes = &prefixes;
    ns.acls = &acls;
    ns.as_paths = as_path_lists(cfg);
    for (const RouteList &l : route_lists) ns.maps.emplace(l.name, &l);
    for (RouteApplication &a : process_filters(cfg, ns)) route_applications.push_back(std::move(a));
    const QosClasses qos = qos_classes(cfg);
    std::vector<const ClassApplication *> class_applications;
    for (const ClassApplication &a : qos.policies)
        if (std::all_of(a.classes.begin(), a.classes.end(), [&](const auto &c) { return class_judged(qos, by_name, c.first); }))
            class_applications.push_back(&a);
        else ++findings.policies_passed_over;
    findings.held.applications +=
        static_cast<long>(packet_applications.size() + route_applications.size() + class_applications.size());
    std::vector<std::unique_ptr<VrouterRoutes>> vrouters;
    for (const rtrcfg::ScreenosVrouter &vr : screenos ? cfg.screenos.vrouters : std::vector<rtrcfg::ScreenosVrouter>{}) {
        vrouters.push_back(std::make_unique<VrouterRoutes>(vr));
        hold(vrouters.back()->lists);
        findings.held.applications += static_cast<long>(vrouters.back()->applications.size());
    }
    if (node == nullptr) {
        findings.add(name, "", 0, "the import neither made a device of the file nor passed it over");
        return;
    }
    const json &attrs = (*node)["attributes"];
    const std::vector<test_support::FileReport> reports = test_support::reports_of_file(all_reports, name);
    findings.files.insert(name);
    FileCheck check(name, attrs, reports, findings);
    for (const PacketList &l : packet_lists) check.packets(l);
    for (const RouteList &l : route_lists) check.routes(l, false);
    for (const RouteList &l : prefix_lists) check.routes(l, true);
    for (const PacketApplication &a : packet_applications) check.applied(a, by_name);
    for (const RouteApplication &a : route_applications) check.routed(a, ns, cfg.junos());
    for (const ClassApplication *a : class_applications) check.classes(*a, qos, by_name);
    check.references();
    for (std::size_t k = 0; k < vrouters.size(); ++k) {
        const std::optional<json> saved = VrouterRoutes::saved(attrs, cfg.screenos.vrouters[k].name);
        if (!saved) {
            findings.add(name, "virtual router " + cfg.screenos.vrouters[k].name, 0,
                         "the saved node holds no such virtual router");
            continue;
        }
        FileCheck vr(name, *saved, reports, findings);
        for (const RouteList &l : vrouters[k]->lists) vr.routes(l, false);
        for (const RouteApplication &a : vrouters[k]->applications) vr.routed(a, vrouters[k]->ns, false);
    }
}

/* ---- the corpora ---- */

/* Regular files below `dir` (or `dir` itself), in name order. */
std::vector<fs::path> files_of(const fs::path &dir) {
    std::vector<fs::path> out;
    if (fs::is_regular_file(dir)) return {dir};
    for (const auto &e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

/* The files an import passed over, by name, as the command lists them on its output ("N files
 * skipped:", then "  PATH: reason" each). */
std::set<std::string> skipped_files(const std::string &out) {
    std::set<std::string> names;
    std::istringstream in(out);
    bool listing = false;
    for (std::string l; std::getline(in, l);) {
        if (l.find(" skipped:") != std::string::npos && l.find_first_of("0123456789") == 0) {
            listing = true;
            continue;
        }
        if (!listing || l.rfind("  ", 0) != 0) {
            listing = false;
            continue;
        }
        const std::size_t colon = l.find(": ");
        names.insert(fs::path(l.substr(2, colon == std::string::npos ? std::string::npos : colon - 2)).filename().string());
    }
    return names;
}

/* Imports `path` (a folder with its subfolders, or one file) and checks its files. The import
 * of a folder is the one the other end-to-end tests of that folder share. */
void check_import(const fs::path &path, Findings &findings) {
    SCOPED_TRACE(path.string());
    const test_support::ImportRun r =
        test_support::import_run(PELLARIN_E2E_BIN, "verdicts-" + path.filename().string(),
                                 "--both " + test_support::quoted(path.string()) + " --subfolders", {.shared = true});
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const std::multimap<std::string, const json *> nodes = nodes_by_file(r.model);
    const std::vector<test_support::FileReport> reports = test_support::file_reports(r.err);
    const std::set<std::string> skipped = skipped_files(r.out);
    for (const fs::path &f : files_of(path)) check_file(f, nodes, reports, skipped, findings);
}

/* The one-case-per-file sets, imported in batches of files whose host names and file names all
 * differ (a host name met twice in one import would pass the second file over). */
void check_files_in_batches(const std::vector<fs::path> &files, const std::string &tag, Findings &findings) {
    std::vector<std::vector<fs::path>> batches;
    std::vector<std::set<std::string>> names;
    for (const fs::path &f : files) {
        std::string text, error;
        if (!rtrcfg::read_config_file(f.c_str(), rtrcfg::kMaxConfigBytes, text, error)) continue;
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        const std::string host = "h:" + cfg.hostname, file = "f:" + f.filename().string();
        std::size_t b = 0;
        while (b < batches.size() && (names[b].count(file) != 0 || (!cfg.hostname.empty() && names[b].count(host) != 0))) ++b;
        if (b == batches.size()) {
            batches.emplace_back();
            names.emplace_back();
        }
        batches[b].push_back(f);
        names[b].insert(file);
        names[b].insert(host);
    }
    for (std::size_t b = 0; b < batches.size(); ++b) {
        test_support::ImportSteps steps;
        const std::vector<fs::path> &batch = batches[b];
        steps.before = [&batch](const fs::path &work) {
            fs::create_directories(work / "in");
            for (const fs::path &f : batch) fs::copy_file(f, work / "in" / f.filename());
        };
        const test_support::ImportRun r = test_support::import_run(PELLARIN_E2E_BIN, "verdicts-" + tag + "-" + std::to_string(b),
                                                                   "--both in --subfolders", steps);
        ASSERT_TRUE(test_support::ran_cleanly(r));
        const std::multimap<std::string, const json *> nodes = nodes_by_file(r.model);
        const std::vector<test_support::FileReport> reports = test_support::file_reports(r.err);
        const std::set<std::string> skipped = skipped_files(r.out);
        for (const fs::path &f : batch) check_file(f, nodes, reports, skipped, findings);
    }
}

/* Fails on each finding the table of known ones does not hold, and on each known one of a file
 * checked here that is not found. */
void expect_known(const Findings &findings) {
    std::vector<bool> used(std::size(kKnown), false);
    for (const Finding &f : findings.all) {
        bool known = false;
        for (std::size_t k = 0; k < std::size(kKnown); ++k)
            if (f.file == kKnown[k].file && known_list(kKnown[k].list, f.list) &&
                (kKnown[k].line == 0 || kKnown[k].line == f.line)) {
                known = true;
                used[k] = true;
            }
        if (!known) ADD_FAILURE() << f.file << ": list " << f.list << ", line " << f.line << ": " << f.text;
    }
    for (std::size_t k = 0; k < std::size(kKnown); ++k)
        if (!used[k] && findings.files.count(kKnown[k].file) != 0)
            ADD_FAILURE() << "known difference no longer found (remove it from the table): " << kKnown[k].file << ": list "
                          << kKnown[k].list << ", line " << kKnown[k].line;
}

/* The slice's floor: what its files hold (lists, their entries, applications), each judged to the
 * last probe or ended in a finding, and a corpus that holds something. A list or application
 * passed over unseen (a node or a saved name no longer matching, a path that returns early) fails
 * here even when nothing else does; a slice with a corpus (`corpus`) that judges no list fails. */
void expect_floor(const Findings &f, bool corpus) {
    const struct {
        const char *what;
        long held, done, found;
    } rows[] = {{"lists", f.held.lists, f.done.lists, f.found.lists},
                {"entries", f.held.entries, f.done.entries, f.found.entries},
                {"applications", f.held.applications, f.done.applications, f.found.applications}};
    for (const auto &r : rows) {
        std::printf("%s: %ld held, %ld judged, %ld with findings\n", r.what, r.held, r.done, r.found);
        EXPECT_EQ(r.done + r.found, r.held) << r.what << " the slice holds that the check did not judge";
    }
    if (corpus) {
        EXPECT_GT(f.done.lists, 0) << "the slice judged no list";
    }
}

/* ---- the parsed form's evaluator on its own ---- */

/* The lists of a configuration text as the check reads them. */
struct Parsed {
    rtrcfg::DeviceConfig cfg;
    std::vector<PacketList> packets;
    std::vector<RouteList> routes;
    std::unique_ptr<PrefixLists> prefixes; /* what the route lists' conditions read */
    std::unique_ptr<RouteAcls> acls;
};

Parsed parsed(const std::string &text) {
    Parsed p{rtrcfg::parse_any(text), {}, {}, nullptr, nullptr};
    if (p.cfg.pix.present) p.packets = PixAcls(p.cfg).lists();
    else {
        p.packets = IosAcls(p.cfg.acl).lists(p.cfg.acl);
        for (PacketList &l : JunosFilters(p.cfg).lists(p.cfg.junos_policy)) p.packets.push_back(std::move(l));
    }
    static const std::function<std::string(const std::string &, const Route &)> none = [](const std::string &, const Route &) {
        return std::string("?");
    };
    p.prefixes = std::make_unique<PrefixLists>(p.cfg.prefix_lists);
    p.acls = std::make_unique<RouteAcls>(p.cfg.acl, &p.cfg.pix);
    const RouteConds conds(*p.prefixes, *p.acls, none);
    p.routes = route_maps(p.cfg, conds);
    for (RouteList &l : junos_policies(p.cfg, conds)) p.routes.push_back(std::move(l));
    return p;
}

template <typename L>
const L *list_named(const std::vector<L> &lists, const std::string &name) {
    for (const L &l : lists)
        if (l.name == name) return &l;
    return nullptr;
}

Packet probe_packet(int proto, const char *src, const char *dst, int dport, int flags = 0) {
    Packet p = packet_default();
    p.proto = proto;
    p.src = packet_verdicts::ip(src);
    p.dst = packet_verdicts::ip(dst);
    p.dport = dport;
    packet_set(p, Dim::flags, num(flags));
    packet_normalize(p);
    return p;
}

/* The parsed form read as its devices read it: the forms where the saved rows and the device
 * part (JunOS longest match, the implicit "0/0 except", clauses and prefix-list entries in
 * sequence order, route filters by longest match) and the IOS forms the rows hold. */
TEST(ParsedVerdicts, ListsDecideAsTheirDevices) {
    const Parsed ios = parsed("hostname pr-ios\n"
                              "object-group network NETS\n"
                              " 10.1.0.0 255.255.0.0\n"
                              " group-object NETS\n"
                              "ip access-list extended IN\n"
                              " permit tcp any any established\n"
                              " deny tcp object-group NETS any eq 22 80\n"
                              " permit tcp any any range 20 23\n"
                              "ip prefix-list PL seq 10 permit 10.0.0.0/8 le 24\n"
                              "ip prefix-list PL seq 5 deny 10.9.0.0/16\n"
                              "route-map RM permit 20\n"
                              " match ip address prefix-list PL\n"
                              "route-map RM deny 10\n"
                              " match tag 7\n"
                              "end\n");
    const Parsed junos = parsed("set system host-name pr-junos\n"
                                "set policy-options prefix-list PEERS 172.20.0.0/16\n"
                                "set firewall family inet filter F term nest from source-address 10.0.0.0/8\n"
                                "set firewall family inet filter F term nest from source-address 10.1.0.0/16 except\n"
                                "set firewall family inet filter F term nest then accept\n"
                                "set firewall family inet filter F term inner from source-address 10.0.0.0/8\n"
                                "set firewall family inet filter F term inner from source-address 10.1.0.0/16 except\n"
                                "set firewall family inet filter F term inner from source-address 10.1.1.0/24\n"
                                "set firewall family inet filter F term inner then accept\n"
                                "set firewall family inet filter F term lone from destination-address 10.20.0.0/16 except\n"
                                "set firewall family inet filter F term lone then reject\n"
                                "set firewall family inet filter F term guard from source-address 0.0.0.0/0\n"
                                "set firewall family inet filter F term guard from source-prefix-list PEERS except\n"
                                "set firewall family inet filter F term guard from port bgp\n"
                                "set firewall family inet filter F term guard then discard\n"
                                "set policy-options policy-statement P term t from route-filter 10.0.0.0/8 orlonger\n"
                                "set policy-options policy-statement P term t from route-filter 10.1.0.0/16 exact\n"
                                "set policy-options policy-statement P term t then accept\n"
                                "set policy-options policy-statement P then reject\n");
    const struct {
        const char *name;
        const Parsed &cfg;
        const char *list;
        Packet packet;
        const char *action; /* "" the list's end */
    } packets[] = {
        {"established ack", ios, "IN", probe_packet(6, "192.0.2.1", "192.0.2.2", 80, kAck), "Permit"},
        {"a group nested in itself adds nothing", ios, "IN", probe_packet(6, "10.1.2.3", "192.0.2.2", 22, kSyn), "Deny"},
        {"eq with two ports: either", ios, "IN", probe_packet(6, "10.1.2.3", "192.0.2.2", 80, kSyn), "Deny"},
        {"range", ios, "IN", probe_packet(6, "10.2.2.3", "192.0.2.2", 23, kSyn), "Permit"},
        {"past the range", ios, "IN", probe_packet(6, "10.2.2.3", "192.0.2.2", 24, kSyn), ""},
        {"longest match: inside the except", junos, "F", probe_packet(6, "10.1.1.5", "192.0.2.2", 80), ""},
        {"longest match: excepted", junos, "F", probe_packet(6, "10.1.2.5", "192.0.2.2", 80), ""},
        {"longest match: the shorter prefix", junos, "F", probe_packet(6, "10.2.0.1", "192.0.2.2", 80), "Accept"},
        {"lone except matches nothing", junos, "F", probe_packet(6, "192.0.2.9", "192.0.2.2", 80), ""},
        {"prefix list except: a peer", junos, "F", probe_packet(6, "172.20.0.1", "192.0.2.2", 179), ""},
        {"prefix list except: another source", junos, "F", probe_packet(6, "192.0.2.9", "192.0.2.2", 179), "Discard"},
    };
    for (const auto &c : packets) {
        SCOPED_TRACE(c.name);
        const PacketList *l = list_named(c.cfg.packets, c.list);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->not_judged, "");
        EXPECT_EQ(decide(*l, c.packet).second, c.action) << packet_text(c.packet);
    }
    /* a positive prefix inside an excepted one has no rows that say it: the reader leaves the
     * term out, and the parsed form holds it so */
    const PacketList *f = list_named(junos.packets, "F");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(std::any_of(f->left_out.begin(), f->left_out.end(), [](const LeftOut &o) { return o.what == "term inner"; }));
    const auto route = [](const char *prefix, int tag) {
        Route r;
        r.prefix = prefix;
        r.tag = tag;
        return r;
    };
    const struct {
        const char *name;
        const Parsed &cfg;
        const char *list;
        Route route;
        const char *action;
    } routes[] = {
        {"clauses in sequence order", ios, "RM", route("10.1.0.0/16", 7), "Deny"},
        {"prefix-list entries in sequence order", ios, "RM", route("10.9.0.0/16", -1), "Deny"},
        {"prefix list le", ios, "RM", route("10.1.0.0/24", -1), "Permit"},
        {"prefix list past le", ios, "RM", route("10.1.0.0/25", -1), "Deny"},
    };
    for (const auto &c : routes) {
        SCOPED_TRACE(c.name);
        const RouteList *l = list_named(c.cfg.routes, c.list);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->not_judged, "");
        EXPECT_EQ(decide(*l, c.route).second, c.action) << route_text(c.route);
    }
    /* route filters of one term: the longest prefix holding the route decides by its type. The
     * reader leaves P's term out (its rows would take what the longer filter refuses); the
     * evaluator's own longest match is checked on the filters. */
    const RouteList *p = list_named(junos.routes, "P");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(std::any_of(p->left_out.begin(), p->left_out.end(), [](const LeftOut &o) { return o.what == "term t"; }));
    const std::vector<std::string> filters = {"10.0.0.0/8 orlonger", "10.1.0.0/16 exact"};
    const struct {
        const char *name;
        const char *prefix;
        bool holds;
    } longest[] = {
        {"the longest decides", "10.1.2.0/24", false},
        {"its exact prefix", "10.1.0.0/16", true},
        {"the shorter one", "10.2.0.0/16", true},
        {"neither", "11.0.0.0/8", false},
    };
    for (const auto &c : longest) EXPECT_EQ(longest_filter_holds(filters, route(c.prefix, -1)), c.holds) << c.name;
}

/* The saved node of a small firewall (interfaces outside, 198.51.100.34, and wan2, whose address
 * comes by DHCP) holding the list `list` of one permit of UDP to port 53 from `source` to
 * `destination` (the address cells as the writer saves them). */
json interface_firewall_node(const std::string &list, const json &source, const json &destination) {
    json node = json::parse(R"({
        "Firewall Parameters": [{
            "Interface Information": [{"Name": "GigabitEthernet0/0", "Alias": "outside", "Security Level": 0},
                                      {"Name": "GigabitEthernet0/1", "Subinterface Information": [
                                          {"Name": "GigabitEthernet0/1.20", "Alias": "wan2", "Security Level": 0}]}],
            "Access List Configuration": [{"Access List Definitions": [{"List Configuration": [{
                "Action": "Permit",
                "Protocol": [{"Protocol": "UDP"}],
                "Destination Port": [{"Port": [{"Operator": "eq", "Port Value": 53}]}]}]}]}]}],
        "IP Routing Parameters": [{
            "Interface Information": [{"Name": "GigabitEthernet0/0", "Address": "198.51.100.34", "Subnet Mask": "255.255.255.240"},
                                      {"Name": "GigabitEthernet0/1", "Address": "No IP Address", "Subinterface Information": [
                                          {"Name": "GigabitEthernet0/1.20", "Address": "No IP Address"}]}]}]})");
    json &def = node["Firewall Parameters"][0]["Access List Configuration"][0]["Access List Definitions"][0];
    def["List Name"] = list;
    def["List Configuration"][0]["Source Address"] = source;
    def["List Configuration"][0]["Destination Address"] = destination;
    return node;
}

/* "interface NAME" in an ASA entry is the address the interface holds: the one the file (the saved
 * node) gives it, else one probe address standing for it, the same in both evaluators. The check
 * judges such an entry on that address and the ones beside it, so that a saved entry taking any
 * address, another interface's, or the interface on the other side is found, and a saved
 * interface the node does not hold cannot be read. */
TEST(ParsedVerdicts, InterfaceEntriesJudgedOnTheInterfaceAddress) {
    Parsed asa = parsed("ASA Version 9.12(4)\n"
                        "hostname pv-if\n"
                        "interface GigabitEthernet0/0\n"
                        " nameif outside\n"
                        " security-level 0\n"
                        " ip address 198.51.100.34 255.255.255.240\n"
                        "interface GigabitEthernet0/1.20\n"
                        " vlan 20\n"
                        " nameif wan2\n"
                        " security-level 0\n"
                        " ip address dhcp\n"
                        "access-list FROM-WAN2 extended permit udp interface wan2 any eq domain\n"
                        "access-list TO-OUTSIDE extended permit udp any interface outside eq domain\n"
                        "access-list TO-WAN2 extended permit udp any any eq domain\n");
    /* the reader leaves an entry to an interface without an address out (its record holds an
     * interface as the source only); the parsed evaluator is asked about one all the same */
    for (rtrcfg::PixAce &ace : asa.cfg.pix.aces)
        if (ace.list == "TO-WAN2") ace.destination.interface = "wan2";
    const std::vector<PacketList> lists = PixAcls(asa.cfg).lists();
    const uint32_t wan2 = packet_verdicts::interface_probe_address("wan2");
    const struct {
        const char *list;
        uint32_t src, dst;
        const char *action;
    } decided[] = {
        {"FROM-WAN2", wan2, packet_verdicts::ip("192.0.2.1"), "Permit"},
        {"FROM-WAN2", wan2 + 1, packet_verdicts::ip("192.0.2.1"), ""},
        {"FROM-WAN2", packet_verdicts::ip("198.51.100.34"), packet_verdicts::ip("192.0.2.1"), ""},
        {"TO-OUTSIDE", packet_verdicts::ip("192.0.2.1"), packet_verdicts::ip("198.51.100.34"), "Permit"},
        {"TO-OUTSIDE", packet_verdicts::ip("192.0.2.1"), packet_verdicts::ip("198.51.100.35"), ""},
        {"TO-WAN2", packet_verdicts::ip("192.0.2.1"), wan2, "Permit"},
        {"TO-WAN2", packet_verdicts::ip("192.0.2.1"), wan2 - 1, ""},
    };
    for (const auto &c : decided) {
        Packet p = probe_packet(17, "0.0.0.0", "0.0.0.0", 53);
        p.src = c.src;
        p.dst = c.dst;
        const PacketList *l = list_named(lists, c.list);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->not_judged, "") << c.list;
        EXPECT_EQ(decide(*l, p).second, c.action) << c.list << ": " << packet_text(p);
    }

    const json any = "Any", outside = json::array({{{"Interface", "outside"}}}),
               wan2_cell =
                   json::array({{{"IP Address", "Not Configured"}, {"Subnet Mask", "Not Configured"}, {"Interface", "wan2"}}}),
               host = json::array({{{"IP Address", "198.51.100.34"}, {"Subnet Mask", "255.255.255.255"}}}),
               unknown = json::array({{{"Interface", "dmz"}}});
    const struct {
        const char *name;
        const char *list;
        json source, destination;
        const char *finding; /* in the finding's text; "" none */
    } saved[] = {
        {"from the interface", "FROM-WAN2", wan2_cell, any, ""},
        {"from any address", "FROM-WAN2", any, any, "device "},
        {"from another interface", "FROM-WAN2", outside, any, "device "},
        {"from an interface the node does not hold", "FROM-WAN2", unknown, any, "cannot be read: Source Address interface dmz"},
        {"the interface on the other side", "FROM-WAN2", any, wan2_cell, "device "},
        {"to the interface by its address", "TO-OUTSIDE", any, host, ""},
        {"to the interface by its name", "TO-OUTSIDE", any, outside, ""},
        {"to another interface", "TO-OUTSIDE", any, wan2_cell, "device "},
        {"to the interface without an address", "TO-WAN2", any, wan2_cell, ""},
        {"to any address", "TO-WAN2", any, any, "device "},
    };
    for (const auto &c : saved) {
        SCOPED_TRACE(c.name);
        const json node = interface_firewall_node(c.list, c.source, c.destination);
        const std::string file = "pv-if.cfg";
        const std::vector<test_support::FileReport> no_reports;
        Findings findings;
        FileCheck(file, node, no_reports, findings).packets(*list_named(lists, c.list));
        if (*c.finding == '\0') {
            EXPECT_TRUE(findings.all.empty()) << findings.all.front().text;
        } else {
            ASSERT_EQ(findings.all.size(), 1u);
            EXPECT_NE(findings.all.front().text.find(c.finding), std::string::npos) << findings.all.front().text;
        }
    }
}

/* The applications of a configuration text as the check reads them: the lists it names
 * resolved as its device resolves them. */
struct Applied {
    Parsed parsed;
    std::vector<PacketApplication> packets;
    std::vector<RouteApplication> routes;
    RouteNamespace ns;
};

std::unique_ptr<Applied> applied(const std::string &text) {
    auto a = std::make_unique<Applied>(Applied{parsed(text), {}, {}, {}});
    const rtrcfg::DeviceConfig &cfg = a->parsed.cfg;
    const std::map<std::string, const PacketList *> lists = packet_lists_by_name(a->parsed.packets);
    a->packets = cfg.pix.present ? firewall_access_groups(cfg, lists) : interface_filters(cfg, lists);
    a->routes = redistributions(cfg);
    for (RouteApplication &r : bgp_peer_filters(cfg)) a->routes.push_back(std::move(r));
    for (RouteApplication &r : junos_exports(cfg)) a->routes.push_back(std::move(r));
    for (RouteApplication &r : default_originations(cfg)) a->routes.push_back(std::move(r));
    a->ns.prefixes = a->parsed.prefixes.get();
    a->ns.acls = a->parsed.acls.get();
    a->ns.as_paths = as_path_lists(cfg);
    for (const RouteList &l : a->parsed.routes) a->ns.maps.emplace(l.name, &l);
    for (RouteApplication &r : process_filters(cfg, a->ns)) a->routes.push_back(std::move(r));
    return a;
}

/* Where a list applies, the device's verdict through the chain it is part of, names resolved in
 * the device's namespaces: the IOS-XR common list before the interface's own, the ASA global
 * list after an interface's own (and alone where the interface has none), an IOS list the file
 * does not define (every packet passes), a JunOS export chain whose first policy rejects what it
 * does not accept, the most specific BGP level's chain, an IOS peer group's route map, an IOS route
 * map the file does not define (no route redistributed, no default route originated, "always" or
 * not), the route map a default route is originated through, a peer's own prefix list or AS-path list
 * the file does not define, which replaces its group's and passes every route, and a process's
 * own distribute lists (a prefix list; an access list the file does not define passes every
 * route). */
TEST(ParsedApplications, ChainsDecideAsTheirDevices) {
    const auto ios = applied("hostname pa-ios\n"
                             "interface GigabitEthernet0/0\n"
                             " ip address 10.1.0.1 255.255.255.0\n"
                             " ip access-group A in\n"
                             " ip access-group NOPE out\n"
                             "ip access-list extended A\n"
                             " deny tcp any any eq 23\n"
                             " permit ip any any\n"
                             "ip prefix-list PL seq 5 permit 10.0.0.0/8 le 24\n"
                             "route-map RM permit 10\n"
                             " match ip address prefix-list PL\n"
                             "router ospf 1\n"
                             " redistribute static subnets route-map RM\n"
                             " redistribute connected subnets route-map NOPE-MAP\n"
                             " distribute-list prefix PL in\n"
                             " distribute-list NOPE-ACL out\n"
                             " default-information originate always route-map NOPE-DEF\n"
                             "router bgp 65001\n"
                             " neighbor GRP peer-group\n"
                             " neighbor GRP route-map RM out\n"
                             " neighbor GRP prefix-list PL in\n"
                             " neighbor 192.0.2.2 remote-as 65000\n"
                             " neighbor 192.0.2.2 peer-group GRP\n"
                             " neighbor 192.0.2.2 prefix-list NOPE-PL in\n"
                             " neighbor 192.0.2.3 remote-as 65003\n"
                             " neighbor 192.0.2.3 filter-list 9 in\n"
                             " neighbor 192.0.2.3 default-originate route-map RM\n"
                             "end\n");
    const auto xr = applied("hostname pa-xr\n"
                            "ipv4 access-list OWN\n"
                            " 10 deny udp any any eq 53\n"
                            " 20 permit ipv4 any any\n"
                            "ipv4 access-list COMMON\n"
                            " 10 permit tcp any any eq 22\n"
                            " 20 deny tcp 10.20.0.0 0.0.255.255 any\n"
                            "interface GigabitEthernet0/0/0/0\n"
                            " ipv4 address 10.2.0.1 255.255.255.0\n"
                            " ipv4 access-group common COMMON OWN ingress\n"
                            "end\n");
    const auto asa = applied("ASA Version 9.12(4)\n"
                             "hostname pa-asa\n"
                             "interface GigabitEthernet0/0\n"
                             " nameif outside\n"
                             " security-level 0\n"
                             " ip address 198.51.100.1 255.255.255.0\n"
                             "interface GigabitEthernet0/1\n"
                             " nameif inside\n"
                             " security-level 100\n"
                             " ip address 10.3.0.1 255.255.255.0\n"
                             "access-list OUT-IN extended permit tcp any host 198.51.100.10 eq 443\n"
                             "access-list OUT-IN extended deny tcp any any eq 22\n"
                             "access-list ALL extended permit tcp any any eq 22\n"
                             "access-list ALL extended deny ip any any\n"
                             "access-group OUT-IN in interface outside\n"
                             "access-group ALL global\n");
    const auto junos = applied("set system host-name pa-junos\n"
                               "set routing-options autonomous-system 65002\n"
                               "set policy-options policy-statement STATICS term s from protocol static\n"
                               "set policy-options policy-statement STATICS term s then accept\n"
                               "set policy-options policy-statement STATICS then reject\n"
                               "set policy-options policy-statement CONN term c from protocol direct\n"
                               "set policy-options policy-statement CONN term c then accept\n"
                               "set policy-options policy-statement IMP term low from route-filter 10.0.0.0/8 orlonger\n"
                               "set policy-options policy-statement IMP term low then reject\n"
                               "set protocols ospf export [ STATICS CONN ]\n"
                               "set protocols ospf area 0.0.0.0 interface ge-0/0/0.0\n"
                               "set protocols bgp import IMP\n"
                               "set protocols bgp export CONN\n"
                               "set protocols bgp group EXT peer-as 65000\n"
                               "set protocols bgp group EXT export STATICS\n"
                               "set protocols bgp group EXT neighbor 192.0.2.9\n"
                               "set protocols bgp group EXT neighbor 192.0.2.10 export [ CONN STATICS ]\n"
                               "set protocols bgp group EXT neighbor 192.0.2.11 export CONN\n");
    const auto packet = [](int proto, const char *src, const char *dst, int port) { return probe_packet(proto, src, dst, port); };
    const struct {
        const char *name;
        const Applied &cfg;
        const char *where;
        Packet packet;
        const char *verdict;
        bool applied = true; /* false: the device applies no list there, passing every packet */
    } packets[] = {
        {"the list's deny", *ios, "interface GigabitEthernet0/0 in", packet(6, "192.0.2.1", "10.1.0.9", 23), "Deny"},
        {"the list's permit", *ios, "interface GigabitEthernet0/0 in", packet(17, "192.0.2.1", "10.1.0.9", 53), "Permit"},
        {"an undefined list passes all", *ios, "interface GigabitEthernet0/0 out", packet(6, "10.1.0.9", "192.0.2.1", 23),
         "Permit", false},
        {"the common list first", *xr, "interface GigabitEthernet0/0/0/0 in", packet(6, "10.20.1.1", "10.2.0.9", 22), "Permit"},
        {"the common list's deny", *xr, "interface GigabitEthernet0/0/0/0 in", packet(6, "10.20.1.1", "10.2.0.9", 80), "Deny"},
        {"then the interface's own", *xr, "interface GigabitEthernet0/0/0/0 in", packet(17, "192.0.2.1", "10.2.0.9", 53), "Deny"},
        {"the own list's permit", *xr, "interface GigabitEthernet0/0/0/0 in", packet(17, "192.0.2.1", "10.2.0.9", 123), "Permit"},
        {"the interface's own list", *asa, "interface GigabitEthernet0/0 (outside) in",
         packet(6, "192.0.2.1", "198.51.100.10", 443), "Permit"},
        {"its own deny before the global permit", *asa, "interface GigabitEthernet0/0 (outside) in",
         packet(6, "192.0.2.1", "198.51.100.10", 22), "Deny"},
        {"the global list after the own", *asa, "interface GigabitEthernet0/0 (outside) in",
         packet(17, "192.0.2.1", "198.51.100.10", 53), "Deny"},
        {"the global list alone", *asa, "interface GigabitEthernet0/1 (inside) in", packet(6, "10.3.0.9", "192.0.2.1", 22),
         "Permit"},
    };
    for (const auto &c : packets) {
        SCOPED_TRACE(c.name);
        const auto it = std::find_if(c.cfg.packets.begin(), c.cfg.packets.end(),
                                     [&](const PacketApplication &a) { return a.what == c.where; });
        if (!c.applied) {
            EXPECT_EQ(it, c.cfg.packets.end()) << c.where;
            continue;
        }
        ASSERT_NE(it, c.cfg.packets.end()) << c.where;
        EXPECT_EQ(decide(*it, c.packet).verdict, c.verdict) << packet_text(c.packet);
    }
    const auto route = [](const char *prefix, const char *protocol) {
        Route r;
        r.prefix = prefix;
        r.protocol = protocol;
        return r;
    };
    const struct {
        const char *name;
        const Applied &cfg;
        const char *where;
        Route route;
        const char *verdict;
        bool applied = true; /* false: the parsed form keeps no filter there, passing every route */
    } routes[] = {
        {"the map redistributes", *ios, "router ospf 1 redistribute static", route("10.1.0.0/16", "static"), "Permit"},
        {"the map's implicit deny", *ios, "router ospf 1 redistribute static", route("11.0.0.0/8", "static"), "Deny"},
        {"an undefined map redistributes nothing", *ios, "router ospf 1 redistribute connected",
         route("10.1.0.0/16", "connected"), "Deny"},
        {"the process's prefix list in", *ios, "router ospf 1 distribute-list in", route("10.1.0.0/16", "ospf"), "Permit"},
        {"the prefix list's end", *ios, "router ospf 1 distribute-list in", route("11.0.0.0/8", "ospf"), "Deny"},
        {"an undefined access list passes all", *ios, "router ospf 1 distribute-list out", route("11.0.0.0/8", "static"),
         "Permit"},
        {"the peer group's map", *ios, "bgp neighbor 192.0.2.2 out", route("11.0.0.0/8", "bgp"), "Deny"},
        {"an undefined prefix list passes all, the group's not taken", *ios, "bgp neighbor 192.0.2.2 in",
         route("11.0.0.0/8", "bgp"), "Permit"},
        {"an undefined AS-path list passes all", *ios, "bgp neighbor 192.0.2.3 in", route("11.0.0.0/8", "bgp"), "Permit"},
        {"an undefined map originates no default, always or not", *ios, "router ospf 1 default-information originate",
         route("10.1.0.0/16", "static"), "Deny"},
        {"a route the map takes originates the default", *ios, "bgp neighbor 192.0.2.3 default-originate",
         route("10.1.0.0/16", "static"), "Permit"},
        {"a route it does not take", *ios, "bgp neighbor 192.0.2.3 default-originate", route("11.0.0.0/8", "static"), "Deny"},
        {"the first policy rejects the rest", *junos, "protocols ospf export, routes of direct", route("10.1.0.0/16", "direct"),
         "Deny"},
        {"the first policy accepts", *junos, "protocols ospf export, routes of static", route("10.1.0.0/16", "static"), "Permit"},
        {"the group's chain over the protocol's", *junos, "bgp neighbor 192.0.2.9 out", route("10.1.0.0/16", "direct"), "Deny"},
        {"the neighbour's own chain", *junos, "bgp neighbor 192.0.2.10 out", route("10.1.0.0/16", "direct"), "Permit"},
        {"the chain's second policy", *junos, "bgp neighbor 192.0.2.10 out", route("10.1.0.0/16", "static"), "Permit"},
        {"the chain's last policy rejects the rest", *junos, "bgp neighbor 192.0.2.10 out", route("10.1.0.0/16", "bgp"), "Deny"},
        {"the default exports BGP routes", *junos, "bgp neighbor 192.0.2.11 out", route("10.1.0.0/16", "bgp"), "Permit"},
        {"the default exports no other", *junos, "bgp neighbor 192.0.2.11 out", route("10.1.0.0/16", "ospf"), "Deny"},
        {"the protocol's import", *junos, "bgp neighbor 192.0.2.9 in", route("10.1.0.0/16", "bgp"), "Deny"},
        {"the default import", *junos, "bgp neighbor 192.0.2.9 in", route("192.0.2.0/24", "bgp"), "Permit"},
    };
    for (const auto &c : routes) {
        SCOPED_TRACE(c.name);
        const auto it =
            std::find_if(c.cfg.routes.begin(), c.cfg.routes.end(), [&](const RouteApplication &a) { return a.what == c.where; });
        if (!c.applied) {
            EXPECT_EQ(it, c.cfg.routes.end()) << c.where;
            continue;
        }
        ASSERT_NE(it, c.cfg.routes.end()) << c.where;
        Route r = c.route;
        if (!it->base.to.protocol.empty()) r.to.protocol = it->base.to.protocol;
        if (!it->base.to.neighbor.empty()) r.to.neighbor = it->base.to.neighbor;
        EXPECT_EQ(decide(*it, c.cfg.ns, r).verdict, c.verdict) << route_text(r);
    }
}

/* The saved side of an application: the interface's filter resolved among the node's lists,
 * none applied (every packet passes), and a name the node holds no list of, which fails the
 * check whatever the device does. */
TEST(ParsedApplications, SavedReferencesAreFollowed) {
    const auto ios = applied("hostname pa-saved\n"
                             "interface GigabitEthernet0/0\n"
                             " ip address 10.1.0.1 255.255.255.0\n"
                             " ip access-group A in\n"
                             "ip access-list extended A\n"
                             " deny tcp any any eq 23\n"
                             " permit ip any any\n"
                             "end\n");
    ASSERT_EQ(ios->packets.size(), 1u);
    const json list = json::parse(R"([{"List Name": "A", "List Configuration": [
        {"Action": "Deny", "Protocol": "TCP", "Source": "Any", "Destination": "Any",
         "Port Configuration": [{"Source/Dest Port": "Destination", "Operator": "eq", "Port Value": 23}]},
        {"Action": "Permit", "Protocol": "IP", "Source": "Any", "Destination": "Any"}]}])");
    const struct {
        const char *name;
        json filter; /* the interface's "Packet Filter" */
        bool list;   /* the node holds list A */
        const char *finding;
    } cases[] = {
        {"the list it names", json::array({{{"Receive Filter", "A"}}}), true, ""},
        {"no list applied", "None", true, "device Deny by"},
        {"a name the node holds no list of", json::array({{{"Receive Filter", "B"}}}), true, "no packet filter B"},
        {"the list left out of the node", json::array({{{"Receive Filter", "A"}}}), false, "no packet filter A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        json node = {{"IP Routing Parameters",
                      json::array({{{"Interface Information",
                                     json::array({{{"Name", "GigabitEthernet0/0"}, {"Packet Filter", c.filter}}})}}})}};
        if (c.list) node["IP Routing Parameters"][0]["Extended ACL Configuration"] = list;
        const std::string file = "pa-saved.cfg";
        const std::vector<test_support::FileReport> no_reports;
        Findings findings;
        FileCheck(file, node, no_reports, findings).applied(ios->packets.front(), packet_lists_by_name(ios->parsed.packets));
        if (*c.finding == '\0') {
            EXPECT_TRUE(findings.all.empty()) << findings.all.front().text;
        } else {
            ASSERT_FALSE(findings.all.empty());
            EXPECT_NE(findings.all.front().text.find(c.finding), std::string::npos) << findings.all.front().text;
        }
    }
}

struct CorpusSlice {
    const char *part; /* "project", or a part of the shared data */
    int slice, slices;
};

void PrintTo(const CorpusSlice &c, std::ostream *os) {
    *os << c.part;
    if (c.slices > 1) *os << " " << c.slice + 1 << "/" << c.slices;
}

class SavedListsDecideAsParsed : public ::testing::TestWithParam<CorpusSlice> {};

TEST_P(SavedListsDecideAsParsed, OverTheCorpus) {
    SKIP_IN_SANITIZED_BUILD("every corpus is imported and probed once, in the plain build, within CI's time");
    const CorpusSlice &c = GetParam();
    const std::string part = c.part;
    std::vector<test_support::CorpusImport> all;
    if (part == "project") all = test_support::project_corpus(test_support::source_dir());
    else if (test_support::shared_data_widens(part)) all = test_support::shared_corpus(part);
    Findings findings;
    std::vector<fs::path> single_files;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (fs::is_regular_file(all[i].path)) {
            single_files.push_back(all[i].path);
            continue;
        }
        if (static_cast<int>(i % static_cast<std::size_t>(c.slices)) == c.slice) check_import(all[i].path, findings);
    }
    std::vector<fs::path> mine;
    for (std::size_t i = 0; i < single_files.size(); ++i)
        if (static_cast<int>(i % static_cast<std::size_t>(c.slices)) == c.slice) mine.push_back(single_files[i]);
    if (!mine.empty()) check_files_in_batches(mine, part + std::to_string(c.slice), findings);
    std::string judged;
    for (const auto &[kind, n] : findings.judged) judged += (judged.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
    std::printf("%zu files (%zu passed over by the import), %s; %ld probes; %ld traffic policies not asked (a criterion the "
                "check does not read)\n",
                findings.files.size(), findings.skipped.size(), judged.c_str(), findings.probes, findings.policies_passed_over);
    expect_known(findings);
    expect_floor(findings, !all.empty());
}

INSTANTIATE_TEST_SUITE_P(CorpusVerdictsE2E, SavedListsDecideAsParsed,
                         ::testing::Values(CorpusSlice{"project", 0, 1}, CorpusSlice{"samples", 0, 1},
                                           CorpusSlice{"fixtures", 0, 1}, CorpusSlice{"realworld", 0, 2},
                                           CorpusSlice{"realworld", 1, 2}),
                         [](const ::testing::TestParamInfo<CorpusSlice> &info) {
                             const CorpusSlice &c = info.param;
                             return std::string(c.part) + (c.slices > 1 ? "_" + std::to_string(c.slice) : std::string());
                         });

} // namespace
