/* QoS statements as the QoS readers turn them into typed statements: an ordered list that the QoS
 * record builder replays, so records and reported issues keep the configuration's order. A
 * statement carries the problem found in it (`reason` set, `text` the leading words to report);
 * the builder reports it where the statement would have changed records, so what a statement
 * makes before its problem shows stays made. IOS DSCP names (lowercased) and JunOS code-point
 * aliases (as written) are kept for the builder to look up in the module's alias table. */
#ifndef PELLARIN_PLUGINS_COMMON_QOS_IR_H
#define PELLARIN_PLUGINS_COMMON_QOS_IR_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/ir/base_ir.h"

namespace rtrcfg {

struct DeviceConfig;

/* A code point: `value`, or when `name` is set the alias the builder looks up. */
struct QosCodePoint {
    int32_t value = 0;
    std::string name;
};

/* One "conform-action|exceed-action|violate-action ACTION [VALUE]" of a policing statement (NX-OS
 * writes "conform|exceed|violate"): its `stage` (stage_none: not a stage keyword); `readable`
 * false when the action is not one read (the stage's marking is cleared before it is reported);
 * `unheld` when the action transmits with a marking the model has no place for (the stage
 * transmits unmarked, and the marking is reported). `text`: the words to report when it cannot
 * be applied. */
struct QosPoliceAction {
    enum Stage : int32_t { stage_none = -1, stage_conform = 0, stage_exceed = 1, stage_violate = 2 };
    Stage stage = stage_none;
    bool readable = false;
    bool unheld = false;
    int32_t action = 0, set_type = 0;
    QosCodePoint value; /* a name only for "set-dscp-transmit" */
    std::string text;
};

/* The reports of a traffic class the model cannot hold as the device's: a class left out (a
 * match-all class with a criterion not read, or a match-any class of which none is read: without
 * it the class would take packets the device's does not), and the lines that go with it (its
 * other lines, and the policy-map classes that name it with their lines). */
inline constexpr const char *kClassLeftOut = "left out: the class would match more than the device's";
inline constexpr const char *kLeftOutWithClass = "left out with its class";
inline constexpr const char *kPolicyClassLeftOut = "left out: its class map is left out";
inline constexpr const char *kPolicyClassUndefined =
    "not read: the file defines no class map of that name, and the router refuses such a class in a policy: the "
    "policy's later classes take the packets";

/* The reports of a policing action the model cannot hold whole: a marking the model has no place
 * for (the stage is kept as transmitting, without it); a second marking of one stage (the policer
 * records hold one per stage: the stage keeps the first); an NX-OS exceed action of a policer
 * without a peak rate, where the device applies its violate action to all that exceeds the
 * committed rate; a JunOS action beside "then discard", which the device does not apply. */
inline constexpr const char *kPoliceMarkingUnheld = "the marking has no place in the model: kept as transmit";
inline constexpr const char *kPoliceSecondMarking =
    "a second marking of a policing stage has no place in the model (it holds one per stage): the stage transmits "
    "without this one";
inline constexpr const char *kPoliceExceedOfTwoColours =
    "not read: without a peak rate the device applies the violate action above the committed rate";
inline constexpr const char *kPolicerDiscards = "not read: the policer discards what exceeds its rate";

/* The reports of a JunOS policer whose rate is not read: it is not made (a policer without its
 * rate would police at 0 bit/s and drop every packet), its lines go with it, and an interface
 * that names it, or names a policer the file does not define, keeps no policer. */
inline constexpr const char *kPolicerLeftOut = "left out with its policer, whose rate is not read";
inline constexpr const char *kPolicerRateNotRead = "left out: the policer's rate is not read";
inline constexpr const char *kUndefinedPolicer = "undefined policer";

/* "CIR [BC [BE [BUFFER]]]" or "percent P [...]" of a shaper. */
struct QosShaper {
    static constexpr int32_t kNotGiven = -1; /* the device derives it; the shaper record keeps it so */
    int32_t relative = 0, rate = 0;
    int32_t burst = kNotGiven, excess = kNotGiven, buffer = kNotGiven;
};

/* "random-detect ...": its `form`. The three match forms hold the WRED profile's match-type
 * codes (RTR_QOS_WRED_MATCH_*), which the record builder stores as they are. */
struct QosRed {
    enum Form : int32_t {
        red_unread = -1,       /* a form not read */
        red_precedence = 0,    /* precedence-based */
        red_dscp = 1,          /* DSCP-based */
        red_discard_class = 2, /* discard-class-based */
        red_weight = 3,        /* exponential weighting constant `weight` */
        red_thresholds = 4,    /* thresholds of `value`: `min`, `max`, `denom` */
        red_flow = 5,          /* flow-based: `flow` pairs (0 average depth factor, 1 count; then
                                  the value) */
    };
    Form form = red_precedence;
    int32_t weight = 0;
    QosCodePoint value;
    int32_t min = 0, max = 0, denom = 0;
    std::vector<int32_t> flow;
};

/* The traffic a priority or custom queue list sends to a queue: "interface IF" (`interface`,
 * `name` the interface; `text` reported when it names none) or "protocol P [REFINEMENT]"
 * (`property` the packet property's record code, RTR_QOS_PACKET_*: none, fragments, or gt, lt,
 * list, tcp, udp with `value`). */
struct QosQueueMatch {
    bool interface = false;
    std::string name;
    int32_t property = 0, value = 0;
    std::string text;
};

/* The forms of the statements with values of their own, one struct each, in the statement's
 * `detail` (the kind says which). */

/* class_map: whether a packet must match all the class's criteria or any one. */
enum class QosMatchMode : int32_t { any, all };
struct QosClassMap {
    QosMatchMode mode = QosMatchMode::all;
};

/* class_match: the criterion (RTR_QOS_MATCH_*), negated by "match not"; lists of code points in
 * the statement's `points`, names in its `name`, numbers here. "match any" (`any`) makes no
 * criterion: the class takes every packet. A criterion not read whole (`unread`: the statement
 * carries why) is no criterion of the class either, and a class that would match more without it
 * is left out. */
struct QosClassMatch {
    int32_t type{};
    bool negated = false;
    bool any = false;
    bool unread = false;
    std::string key;                                   /* the criterion as "no match" names it: its words after "match" */
    int32_t number = 0;                                /* qos-group, discard class, DLCI; 1 for "fr-de" */
    int32_t first_port = 0, ports = 0;                 /* "rtp": the first UDP port and how many from it */
    std::optional<int32_t> min_length{}, max_length{}; /* "packet length": at least one given */
};

/* class_action, class_set_number, class_set_table: the marking (RTR_QOS_SET_*) and the value a
 * class_set_number sets (a class_set_table's table map is the statement's `name`). */
struct QosClassSet {
    int32_t type{};
    int32_t value = 0;
};

/* class_bandwidth: "bandwidth ..." or "priority ...". */
struct QosClassBandwidth {
    int32_t type{}; /* RTR_QOS_WFQ_BANDWIDTH_* */
    std::optional<int32_t> value;
    bool priority = false;
    std::optional<int32_t> burst; /* priority only */
};

/* class_unset: "no ACTION" of a policy-map class, the action it takes away: a marking ("no set
 * dscp": of the field the RTR_QOS_SET_* `set_type` marks, whatever its source), or the class's
 * bandwidth, priority, queue limit, fair queueing, policer, shaper, RED/WRED, child policy or
 * drop. */
struct QosClassUnset {
    enum Action : int32_t {
        marking,
        bandwidth,
        priority,
        queue_limit,
        fair_queue,
        police,
        shape,
        random_detect,
        service_policy,
        drop
    };
    Action action = marking;
    int32_t set_type{};
};

/* class_queue_limit, xr_queue_limit */
struct QosQueueLimit {
    int32_t packets = 0;
};

/* class_fair_queue */
struct QosClassFairQueue {
    std::optional<int32_t> dynamic_queues;
};

/* class_police: rates in bit/s (a percentage of the interface's when `relative`), bursts in
 * bytes. */
struct QosClassPolice {
    double cir = 0;
    std::optional<double> pir;
    std::optional<int32_t> bc, be;
    bool relative = false;
};

/* class_shape: the mode (RTR_QOS_SHAPE_*); the rates in the statement's `shaper`. */
struct QosClassShape {
    int32_t mode{};
};

/* xr_bandwidth */
struct QosXrBandwidth {
    int32_t type{}; /* RTR_QOS_BANDWIDTH_*: rate, percent, remaining percent */
    int32_t value = 0;
};

/* priority_list, queue_list: list `list`; the default queue, a queue's settings (`queue_list`:
 * the queue limits of a priority list; pairs of a custom list's queue, 0 byte count or 1 limit
 * then the value), the statement's `match` to queue `queue`, or nothing more. */
struct QosQueueList {
    enum Form : int32_t { default_queue, queue_settings, queue_match, nothing_more };
    int32_t list = 0;
    Form form = nothing_more;
    int32_t queue = 0;
    std::vector<int32_t> settings;
};

/* rate_limit_acl: "access-list rate-limit LIST ...": a mask or MAC address (the statement's
 * `name`) or a value. */
struct QosRateLimitAcl {
    enum Form : int32_t { mask, mac_address, value };
    int32_t list = 0;
    Form form = value;
    int32_t number = 0;
};

/* intf_service_policy, intf_no_service_policy (the policy is the statement's `name`) */
struct QosServicePolicy {
    bool input = false;
};

/* intf_max_reserved */
struct QosMaxReserved {
    int32_t percent = 0;
};

/* intf_hold_queue */
struct QosHoldQueue {
    bool in = false;
    int32_t packets = 0;
};

/* intf_queue_list: "priority-group N" or "custom-queue-list N" */
struct QosIntfQueueList {
    bool priority_group = false;
    int32_t list = 0;
};

/* intf_rate_limit (the policing actions in the statement's `actions`) */
struct QosRateLimit {
    bool input = false;
    int32_t match = 0;           /* RTR_QOS_POLICER_MATCH_*: 0 none, access group, rate-limit list,
                                    DSCP (the statement's `point`), QoS group */
    std::optional<int32_t> list; /* the access list or QoS group matched */
    double rate = 0;
    int32_t normal_burst = 0, max_burst = 0;
};

/* intf_traffic_shape: a shaper (the statement's `name` and `shaper`) for all traffic or one
 * access list's, an adaptive rate, or FECN adaptation. */
struct QosTrafficShape {
    enum Form : int32_t { rate, adaptive, fecn_adapt };
    Form form = rate;
    std::optional<int32_t> acl; /* "traffic-shape group ACL" */
    int32_t adaptive_rate = 0;
};

/* intf_dwfq: class-based DWFQ by RTR_QOS_DWFQ_QOS_GROUP or _TOS, and the weight or limit of one
 * class when given. */
struct QosDwfq {
    struct Class {
        int32_t group = 0;
        bool weight = false; /* else the queue limit */
        int32_t value = 0;
    };
    int32_t basis = 0;
    std::optional<Class> cls;
};

/* intf_dwfq_limit */
struct QosDwfqLimit {
    bool aggregate = false; /* else individual */
    int32_t limit = 0;
};

/* intf_fair_queue: flow-based WFQ */
struct QosFlowFairQueue {
    int32_t discard_threshold = 0, dynamic_queues = 0, reservable_queues = 0;
};

/* jn_policer: "firewall [family F] policer NAME ...", the policer being the statement's `name`. */
struct QosJnPolicer {
    enum Form : int32_t {
        nothing_more,
        bandwidth_limit,
        bandwidth_percent,
        burst_size,
        then_discard,
        then_loss_priority,
        then_forwarding_class,
    };
    Form form = nothing_more;
    double bandwidth = 0;      /* bandwidth_limit, bit/s */
    int32_t percent = 0;       /* bandwidth_percent */
    int32_t burst = 0;         /* burst_size, bytes */
    int32_t loss_priority = 0; /* then_loss_priority: 1 low, 2 high, 0 medium-low or medium-high */
};

/* jn_intf_policer */
struct QosJnIntfPolicer {
    enum Direction : int32_t { input, output, neither };
    Direction direction = neither;
};

/* jn_forwarding_class: the queue (0-3) that takes the class `name` */
struct QosForwardingClass {
    int32_t queue = 0;
};

/* The kind of a JunOS code point, as the module's alias table numbers them. */
enum QosCodePointKind : int32_t { cp_other = -1, cp_dscp = 0, cp_exp = 1, cp_inet_precedence = 2, cp_ieee_802_1 = 3 };

/* jn_alias: alias `name` of this kind is the statement's `point` */
struct QosAlias {
    QosCodePointKind kind = cp_other;
};

/* jn_drop_profile: profile `name` with nothing more, a point, or an interpolation. */
struct QosDropProfile {
    enum Form : int32_t { nothing_more, point, interpolate };
    Form form = nothing_more;
    int32_t fill_level = 0, probability = 0; /* point */
    std::vector<int32_t> values;             /* interpolate */
    bool fill_levels = false;                /* interpolate: `values` are fill levels, else probabilities */
};

/* jn_scheduler: scheduler `name` with nothing more, its transmit rate, buffer size, priority or a
 * drop-profile map. */
struct QosScheduler {
    enum Form : int32_t { nothing_more, transmit_rate, buffer_size, priority, drop_profile_map };
    Form form = nothing_more;
    int32_t bandwidth_type{};   /* transmit_rate: RTR_QOS_BANDWIDTH_* */
    int32_t queue_limit_type{}; /* buffer_size: RTR_QOS_QUEUE_LIMIT_* */
    int32_t value = 0;          /* the rate, percent or time */
    bool exact = false;         /* transmit_rate */
    int32_t level = 0;          /* priority: 0 low, 1 high, 2 strict-high */
    int32_t loss_priority = 0;  /* drop_profile_map: 0 any, 1 low, 2 high */
    int32_t protocol = 0;       /* drop_profile_map: 0 any, 1 tcp, 2 non-tcp */
    std::string drop_profile;   /* drop_profile_map */
};

/* jn_scheduler_map: map `name` */
struct QosSchedulerMap {
    std::string forwarding_class, scheduler;
};

/* jn_classifier: classifier `name` of a kind, an entry for a forwarding class (its code points
 * the statement's `points`) or "import default" (no entry). */
struct QosClassifier {
    QosCodePointKind kind = cp_other;
    std::string forwarding_class;
    bool high_loss = false;
    bool import_default = false;
};

/* jn_rewrite: rule `name` of a kind, an entry ("CLASS LOSS-PRIORITY", its code point the
 * statement's `point`) or "import default" (no entry). */
struct QosRewrite {
    QosCodePointKind kind = cp_other;
    std::string entry;
    bool import_default = false;
};

/* jn_cos_interface: the interface `scope` with nothing more, an outbound or inbound policy
 * (`name`), or a shaper (the statement's `shaper`). */
struct QosCosInterface {
    enum Form : int32_t { nothing_more, output_policy, input_policy, shaper };
    enum Policy : int32_t { scheduler_map, classifier, rewrite_rule };
    Form form = nothing_more;
    Policy policy = scheduler_map;
    QosCodePointKind kind = cp_other; /* a classifier's or rewrite rule's */
};

/* jn_next_hop_map: map `name` */
struct QosNextHopMap {
    std::string forwarding_class;
    bool lsp = false; /* the hops are LSP names, else addresses */
    std::vector<std::string> hops;
};

/* table_map_mapping: "map from FROM to TO" */
struct QosTableMapping {
    int32_t from = 0, to = 0;
};

/* table_map_default: "default copy|ignore|N" */
struct QosTableDefault {
    static constexpr int32_t kCopy = -2, kIgnore = -1; /* as the table map record keeps them */
    int32_t to = kIgnore;
};

using QosDetail = std::variant<std::monostate, QosClassMap, QosClassMatch, QosClassUnset, QosClassSet, QosClassBandwidth,
                               QosQueueLimit, QosClassFairQueue, QosClassPolice, QosClassShape, QosXrBandwidth, QosQueueList,
                               QosRateLimitAcl, QosServicePolicy, QosMaxReserved, QosHoldQueue, QosIntfQueueList, QosRateLimit,
                               QosTrafficShape, QosDwfq, QosDwfqLimit, QosFlowFairQueue, QosJnPolicer, QosJnIntfPolicer,
                               QosForwardingClass, QosAlias, QosDropProfile, QosScheduler, QosSchedulerMap, QosClassifier,
                               QosRewrite, QosCosInterface, QosNextHopMap, QosTableMapping, QosTableDefault>;

struct QosStatement {
    /* The policy-class kinds (class_issue .. xr_bandwidth) and the interface kinds (intf_issue ..
     * intf_fair_queue) stay together: the builder tells them by range. */
    enum class Kind {
        issue,                  /* a problem only */
        other_block,            /* a statement with nothing to build */
        class_map,              /* "class-map ... NAME": `name`, QosClassMap */
        class_map_description,  /* `name` the description */
        class_match,            /* "match ...": QosClassMatch; `points` (list kinds) or `name` (text
                                   kinds); `text` reported when a DSCP name does not resolve */
        class_match_remove,     /* "no match ...": QosClassMatch, its `key` the criterion removed */
        class_map_remove,       /* "no class-map ... NAME": `name` */
        policy_map,             /* "policy-map ... NAME": `name` */
        policy_map_description, /* `name` the description */
        policy_map_remove,      /* "no policy-map ... NAME": `name` */
        policy_class,           /* "class NAME": `name` */
        policy_class_remove,    /* "no class NAME" of a policy map: `name`; closes the open class */
        policy_line,            /* another line of a policy map: closes its class; problem */
        /* what the open policy class configures (dropped when no class is open) */
        class_issue,          /* a problem only */
        class_action,         /* a setting without value: QosClassSet */
        class_set_number,     /* QosClassSet */
        class_set_dscp,       /* "set dscp": `point`; `text` reported when it does not resolve */
        class_set_table,      /* "set ... table NAME": QosClassSet, `name` the table map */
        class_bandwidth,      /* QosClassBandwidth */
        class_queue_limit,    /* QosQueueLimit */
        class_fair_queue,     /* QosClassFairQueue */
        class_police,         /* QosClassPolice, `actions` */
        class_shape,          /* QosClassShape, `shaper`; problem */
        class_random_detect,  /* `red`; problem (after the class's WRED profile exists) */
        class_service_policy, /* `name` */
        class_unset,          /* "no ACTION": QosClassUnset */
        xr_priority,          /* IOS-XR queueing: priority */
        xr_queue_limit,       /* QosQueueLimit */
        xr_bandwidth,         /* QosXrBandwidth */
        police_actions,       /* a line nested under "police": `actions` */
        /* global lists: the list is made first, then the form applied, then the problem */
        priority_list,  /* QosQueueList, `match` */
        queue_list,     /* QosQueueList, `match` */
        rate_limit_acl, /* QosRateLimitAcl, `name` a mask or MAC address */
        /* interface statements of the interface `scope` (dropped when it has no record) */
        intf_issue,             /* a problem only */
        intf_service_policy,    /* QosServicePolicy, `name` */
        intf_no_service_policy, /* "no service-policy input|output NAME": QosServicePolicy, `name` */
        intf_max_reserved,      /* QosMaxReserved */
        intf_hold_queue,        /* QosHoldQueue */
        intf_queue_list,        /* QosIntfQueueList */
        intf_rate_limit,        /* QosRateLimit, `actions` */
        intf_traffic_shape,     /* QosTrafficShape: `name` and `shaper` of a shaper; `text`
                                reported with "form not read" when no shaper precedes an
                                adaptation */
        intf_random_detect,     /* `red`; problem (after the interface's WRED profile exists) */
        intf_dwfq,              /* class-based: QosDwfq; problem (after the profile) */
        intf_dwfq_limit,        /* QosDwfqLimit */
        intf_no_fair_queue,     /* "no fair-queue": no fair queueing (FIFO) */
        intf_fair_queue,        /* flow-based: QosFlowFairQueue */
        /* JunOS */
        jn_policer,      /* "firewall [family F] policer `name` ...": QosJnPolicer; problem
                            (after the policer and its rule exist) */
        jn_intf_policer, /* "... unit U family inet policer input|output `name`" of `scope`:
                            QosJnIntfPolicer */
        /* class-of-service statements (each one marks the device as configuring CoS; kept
           together from jn_cos to jn_next_hop_map) */
        jn_cos,              /* nothing more to build; problem */
        jn_forwarding_class, /* QosForwardingClass: a queue takes the class `name` */
        jn_alias,            /* alias `name` (QosAlias) is `point` (a name: an alias looked up
                                among DSCP ones); `text` */
        jn_drop_profile,     /* profile `name`: QosDropProfile; problem; `text` for a mode clash */
        jn_scheduler,        /* scheduler `name`: QosScheduler; problem */
        jn_scheduler_map,    /* map `name`: QosSchedulerMap */
        jn_classifier,       /* classifier `name`: QosClassifier, `points` (names: aliases of the
                                kind); `text` */
        jn_rewrite,          /* rule `name`: QosRewrite, `point`; `text` */
        jn_cos_interface,    /* interface `scope`: QosCosInterface, policy `name` or `shaper`;
                                `text`; problem */
        jn_next_hop_map,     /* map `name`: QosNextHopMap; problem (after the hops before it) */
        table_map,           /* "table-map NAME": `name` */
        table_map_mapping,   /* QosTableMapping */
        table_map_default,   /* QosTableDefault */
    };

    Kind kind = Kind::issue;
    int32_t line = 0;
    std::string name;
    std::string scope; /* interface statements: the interface */
    QosCodePoint point;
    std::vector<QosCodePoint> points;
    std::vector<QosPoliceAction> actions;
    QosShaper shaper;
    QosRed red;
    QosQueueMatch match;
    QosDetail detail;         /* the form of the kinds above that name one */
    std::string text, reason; /* the problem: leading words and reason (`reason` empty: none) */

    /* The form `T` the statement holds (detail_form). */
    template <typename T>
    const T &form() const {
        return detail_form<T>(detail);
    }
    bool problem() const { return !reason.empty(); }
};

/* The IOS QoS statements of `config` (global and interface) in configuration order; a statement
 * recognised but unreadable is in the list with its problem. Throws only on allocation failure. */
std::vector<QosStatement> read_ios_qos(const DeviceConfig &config);

/* The JunOS QoS statements of `config` (class of service, firewall policers, interface
 * policers) in configuration order, as read_ios_qos(). */
std::vector<QosStatement> read_junos_qos(const DeviceConfig &config);

namespace text {
struct DispatchTable; /* config_text.h */
}
/* The statement tables of the QoS readers, for checking: one per IOS block, and the JunOS
 * class-of-service statements by their second word. */
std::vector<text::DispatchTable> ios_qos_tables();
text::DispatchTable junos_qos_table();

} // namespace rtrcfg

#endif
