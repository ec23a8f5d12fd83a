/* What a routing-process statement's form sets, as "field=value" words, for test tables: a
 * field left out (an empty optional, a false switch, an empty text) is not shown, so a value
 * read where none was written shows as a word too many. */
#ifndef PELLARIN_TESTS_PLUGINS_PROC_DETAIL_TEXT_H
#define PELLARIN_TESTS_PLUGINS_PROC_DETAIL_TEXT_H

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "common/ir/process_ir.h"

namespace proc_detail_text {

class Words {
public:
    template <typename T>
    Words &value(std::string_view name, const T &v) {
        sep() << name << '=' << v;
        return *this;
    }
    template <typename T>
    Words &value(std::string_view name, const std::optional<T> &v) {
        if (v) value(name, *v);
        return *this;
    }
    Words &value(std::string_view name, const std::string &v) {
        if (!v.empty()) sep() << name << '=' << v;
        return *this;
    }
    Words &value(std::string_view name, bool v) {
        if (v) sep() << name;
        return *this;
    }
    Words &value(std::string_view name, const std::optional<bool> &v) {
        if (v) sep() << name << '=' << (*v ? 1 : 0);
        return *this;
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream &sep() {
        if (out_.tellp() > 0) out_ << ' ';
        return out_;
    }
    std::ostringstream out_;
};

inline const char *timer_name(rtrcfg::NsfTimer t) {
    switch (t) {
    case rtrcfg::NsfTimer::interval:
        return "interval";
    case rtrcfg::NsfTimer::lifetime:
        return "lifetime";
    case rtrcfg::NsfTimer::flush_delay:
        return "flush_delay";
    case rtrcfg::NsfTimer::interface_timer:
        return "interface_timer";
    case rtrcfg::NsfTimer::interface_expires:
        return "interface_expires";
    }
    return "?";
}

inline const char *timer_name(rtrcfg::RipTimer t) {
    switch (t) {
    case rtrcfg::RipTimer::update:
        return "update";
    case rtrcfg::RipTimer::route_timeout:
        return "route_timeout";
    case rtrcfg::RipTimer::holddown:
        return "holddown";
    }
    return "?";
}

struct Show {
    Words &w;
    void operator()(const std::monostate &) const {}
    void operator()(const rtrcfg::ProcValue &d) const { w.value("value", d.value); }
    void operator()(const rtrcfg::ProcSwitch &d) const { w.value("on", d.on); }
    void operator()(const rtrcfg::ProcRedistLimit &d) const {
        w.value("maximum", d.maximum).value("threshold", d.threshold).value("warning_only", d.warning_only);
        w.value("withdraw", d.withdraw).value("restart_count", d.restart_count).value("reset_time", d.reset_time);
    }
    void operator()(const rtrcfg::ProcFilterList &d) const {
        w.value("out", d.out).value("interface", d.interface).value("interface_full", d.interface_full);
        w.value("offset", d.offset);
    }
    void operator()(const rtrcfg::ProcGrpMetric &d) const {
        w.value("bandwidth", d.bandwidth).value("delay", d.delay).value("reliability", d.reliability);
        w.value("load", d.load).value("mtu", d.mtu);
    }
    void operator()(const rtrcfg::ProcMetricWeights &d) const {
        w.value("tos", d.tos).value("k1", d.k1).value("k2", d.k2).value("k3", d.k3).value("k4", d.k4).value("k5", d.k5);
    }
    void operator()(const rtrcfg::ProcDefaultOriginate &d) const {
        w.value("always", d.always).value("metric", d.metric).value("metric_type", d.metric_type);
        w.value("preserve_metric", d.preserve_metric).value("route_policy", d.route_policy);
        w.value("route_map_given", d.route_map_given);
    }
    void operator()(const rtrcfg::ProcBandwidth &d) const { w.value("bits_per_second", d.bits_per_second); }
    void operator()(const rtrcfg::ProcSpfTimers &d) const { w.value("delay", d.delay).value("hold", d.hold); }
    void operator()(const rtrcfg::ProcOspfDistance &d) const {
        w.value("intra_area", d.intra_area).value("inter_area", d.inter_area).value("external", d.external);
    }
    void operator()(const rtrcfg::ProcSummary &d) const {
        w.value("prefix", d.prefix).value("tagged", d.tagged).value("metric", d.metric);
    }
    void operator()(const rtrcfg::ProcDomainId &d) const {
        w.value("type", d.type).value("value", d.value).value("secondary", d.secondary).value("disabled", d.disabled);
    }
    void operator()(const rtrcfg::ProcNsf &d) const { w.value("type", d.type == rtrcfg::nsf_ietf ? "ietf" : "cisco"); }
    void operator()(const rtrcfg::ProcNsfTimer &d) const { w.value(timer_name(d.timer), d.value); }
    void operator()(const rtrcfg::ProcDomainTag &d) const { w.value("tag", d.tag); }
    void operator()(const rtrcfg::ProcAreaRange &d) const { w.value("not_advertised", d.not_advertised).value("cost", d.cost); }
    void operator()(const rtrcfg::ProcVirtualLink &d) const {
        w.value("hello_interval", d.hello_interval).value("dead_interval", d.dead_interval);
        w.value("retransmit_interval", d.retransmit_interval).value("transmit_delay", d.transmit_delay);
    }
    void operator()(const rtrcfg::ProcAreaStub &d) const {
        w.value("nssa", d.nssa).value("no_summaries", d.no_summaries).value("summaries_unsaid", d.summaries_unsaid);
        w.value("default_originate", d.default_originate).value("default_metric", d.default_metric);
        w.value("default_metric_type", d.default_metric_type).value("redistribute", d.redistribute);
    }
    void operator()(const rtrcfg::ProcShamLink &d) const {
        w.value("source", d.source).value("destination", d.destination).value("cost", d.cost);
    }
    void operator()(const rtrcfg::ProcLsaThreshold &d) const { w.value("interval", d.interval).value("maximum", d.maximum); }
    void operator()(const rtrcfg::ProcEigrpStub &d) const {
        w.value("receive_only", d.receive_only).value("connected", d.connected).value("static_routes", d.static_routes);
        w.value("summary", d.summary);
    }
    void operator()(const rtrcfg::ProcActiveTime &d) const { w.value("minutes", d.minutes); }
    void operator()(const rtrcfg::ProcEigrpDistance &d) const { w.value("internal", d.internal).value("external", d.external); }
    void operator()(const rtrcfg::ProcTimers &d) const {
        w.value("update", d.update).value("invalid", d.invalid).value("holddown", d.holddown).value("flush", d.flush);
        w.value("sleep", d.sleep);
    }
    void operator()(const rtrcfg::ProcRipTimer &d) const { w.value(timer_name(d.timer), d.seconds); }
    void operator()(const rtrcfg::ProcRipScope &d) const {
        w.value("outbound", d.outbound).value("version", d.version).value("group", d.group).value("neighbor", d.neighbor);
    }
    void operator()(const rtrcfg::ProcIsisLevel &d) const { w.value("level", d.level); }
    void operator()(const rtrcfg::ProcIsisSeconds &d) const { w.value("level", d.level).value("seconds", d.seconds); }
    void operator()(const rtrcfg::ProcOverload &d) const {
        w.value("startup_seconds", d.startup_seconds).value("wait_for_bgp", d.wait_for_bgp).value("suppress", d.suppress);
    }
    void operator()(const rtrcfg::ProcIsisPassword &d) const { w.value("domain", d.domain).value("junos_level", d.junos_level); }
    void operator()(const rtrcfg::ProcIsisSpf &d) const {
        w.value("level", d.level).value("maximum", d.maximum).value("initial_wait", d.initial_wait);
        w.value("wait_increment", d.wait_increment);
    }
    void operator()(const rtrcfg::ProcMetricStyle &d) const { w.value("style", d.style).value("level", d.level); }
    void operator()(const rtrcfg::ProcJunosLevel &d) const { w.value("level", d.level); }
};

/* The words of what `e` holds ("" when its form sets nothing). */
inline std::string text(const rtrcfg::ProcStatement &e) {
    Words w;
    std::visit(Show{w}, e.detail);
    return w.str();
}

} // namespace proc_detail_text

#endif
