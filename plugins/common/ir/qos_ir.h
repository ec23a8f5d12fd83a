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
#include <string>
#include <string_view>
#include <vector>

namespace rtrcfg {

struct DeviceConfig;

/* A code point: `value`, or when `name` is set the alias the builder looks up. */
struct QosCodePoint {
    int32_t value = 0;
    std::string name;
};

/* One "conform-action|exceed-action|violate-action ACTION [VALUE]" of a policing statement:
 * its `stage` (stage_none: not a stage keyword); `readable` false when the
 * action is not one read (the stage's marking is cleared before it is reported). `text`: the
 * words to report when it cannot be applied. */
struct QosPoliceAction {
    enum Stage : int32_t { stage_none = -1, stage_conform = 0, stage_exceed = 1, stage_violate = 2 };
    Stage stage = stage_none;
    bool readable = false;
    int32_t action = 0, set_type = 0;
    QosCodePoint value; /* a name only for "set-dscp-transmit" */
    std::string text;
};

/* "CIR [BC [BE [BUFFER]]]" or "percent P [...]" of a shaper. */
struct QosShaper {
    int32_t relative = 0, rate = 0;
    int32_t burst = -1, excess = -1, buffer = -1; /* -1: not given (the device derives them) */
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

struct QosStatement {
    /* The policy-class kinds (class_issue .. xr_bandwidth) and the interface kinds (intf_issue ..
     * intf_fair_queue) stay together: the builder tells them by range. */
    enum class Kind {
        issue,                  /* a problem only */
        other_block,            /* a statement with nothing to build */
        class_map,              /* "class-map ... NAME": `name`, `from` the match mode (0 any, 1 all) */
        class_map_description,  /* `name` the description */
        class_match,            /* "match ...": `type`, `flag` negated; `points` (list kinds), `name`
                                   (text kinds) or `value`/`value2` (number kinds); `text` reported
                                   when a DSCP name does not resolve */
        policy_map,             /* "policy-map ... NAME": `name` */
        policy_map_description, /* `name` the description */
        policy_class,           /* "class NAME": `name` */
        policy_line,            /* another line of a policy map: closes its class; problem */
        /* what the open policy class configures (dropped when no class is open) */
        class_issue,          /* a problem only */
        class_action,         /* a setting without value: `type` */
        class_set_number,     /* `type`, `value` */
        class_set_dscp,       /* "set dscp": `point`; `text` reported when it does not resolve */
        class_set_table,      /* "set ... table NAME": `type`, `name` */
        class_bandwidth,      /* `type` (RTR_QOS_WFQ_BANDWIDTH_*), `value` when `given`, `flag`
                                 priority, `value2` burst or -1 */
        class_queue_limit,    /* `value` */
        class_fair_queue,     /* `value` dynamic queues when `given` */
        class_police,         /* `rate` CIR, `rate2` PIR or -1, `value` BC or -1, `value2` BE or -1,
                                `given` relative, `actions` */
        class_shape,          /* `value` mode (RTR_QOS_SHAPE_*), `shaper`; problem */
        class_random_detect,  /* `red`; problem (after the class's WRED profile exists) */
        class_service_policy, /* `name` */
        xr_priority,          /* IOS-XR queueing: priority */
        xr_queue_limit,       /* `value` */
        xr_bandwidth,         /* `type` (RTR_QOS_BANDWIDTH_*: rate, percent, remaining percent),
                                 `value` */
        police_actions,       /* a line nested under "police": `actions` */
        /* global lists: the list `value` is made first, then the form applied, then the problem */
        priority_list,  /* `type` a ListForm: default queue `value2`, queue limits `numbers`, `match`
                           to queue `value2`, or nothing more */
        queue_list,     /* `type` a ListForm: default queue `value2`, queue `value2` and its
                           `numbers` (pairs: 0 byte count, 1 limit; then the value), `match` to
                           queue `value2`, or nothing more */
        rate_limit_acl, /* "access-list rate-limit `value`": `type` a RateLimitAclForm: mask `name`,
                           MAC address `name` or value `value2` */
        /* interface statements of the interface `scope` (dropped when it has no record) */
        intf_issue,          /* a problem only */
        intf_service_policy, /* `flag` input, `name` */
        intf_max_reserved,   /* `value` */
        intf_hold_queue,     /* `flag` in, `value` */
        intf_queue_list,     /* `flag` priority group (else custom queue list), `value` */
        intf_rate_limit,     /* `flag` input, `type` match (0 none, 1 access group, 2 rate-limit
                                list), `value` list or -1, `rate`, `value2` normal burst, `value3`
                                maximum burst, `actions` */
        intf_traffic_shape,  /* `type` a ShapeForm: shaper `name` for access list `value` (-1 none)
                                with `shaper`, adaptive rate `value`, or FECN adaptation; `text`
                                reported with "form not read" when no shaper precedes the last
                                two */
        intf_random_detect,  /* `red`; problem (after the interface's WRED profile exists) */
        intf_dwfq,           /* class-based: `value` RTR_QOS_DWFQ_QOS_GROUP or _TOS; when `given` the class `from`
                                gets weight (`flag`) or limit `value2`; problem (after the profile) */
        intf_dwfq_limit,     /* `flag` aggregate (else individual), `value` */
        intf_fair_queue,     /* flow-based: `numbers` discard threshold, dynamic, reservable */
        /* JunOS */
        jn_policer,      /* "firewall [family F] policer `name` ...": `type` a PolicerForm (the
                            values of the bandwidth limit `rate`, the bandwidth percent, burst size
                            and loss priority in `value`); problem (after the policer and its rule
                            exist) */
        jn_intf_policer, /* "... unit U family inet policer input|output `name`" of `scope`: `type` a
                            PolicerDirection */
        /* class-of-service statements (each one marks the device as configuring CoS; kept
           together from jn_cos to jn_next_hop_map) */
        jn_cos,              /* nothing more to build; problem */
        jn_forwarding_class, /* queue `value` (0-3) takes the class `name` */
        jn_alias,            /* alias `name` of code-point kind `type` is `point` (a name: an alias
                                looked up among DSCP ones); `text` */
        jn_drop_profile,     /* profile `name`; `type` a DropProfileForm: nothing more, a point
                                (`value` fill level, `value2` probability), or an interpolation of
                                `numbers` (`flag` fill levels, else probabilities); problem; `text`
                                for a mode clash */
        jn_scheduler,        /* scheduler `name`; `type` a SchedulerForm: nothing more, transmit
                                rate (`value2` RTR_QOS_BANDWIDTH_*, `value`, `flag` exact),
                                buffer size (`value2` RTR_QOS_QUEUE_LIMIT_*, `value`), priority `value`, or a drop-profile map
                                (`value` loss priority, `value2` protocol, `name2` profile);
                                problem */
        jn_scheduler_map,    /* map `name`, forwarding class `name2`, scheduler `name3` */
        jn_classifier,       /* classifier `name` of kind `type`, forwarding class `name2`, `flag`
                                high loss priority, `points` (names: aliases of the kind); `text`;
                                with `given`: "import default" (no entry) */
        jn_rewrite,          /* rule `name` of kind `type`, entry `name2`, `point`; `text`; with
                                `given`: "import default" (no entry) */
        jn_cos_interface,    /* interface `scope`: `type` a CosInterfaceForm: nothing more, outbound
                                or inbound policy `name`, or shaper `shaper`; for a policy: `value2`
                                the CosPolicy it names, `value` the code-point kind of a classifier
                                or rewrite rule (-1 another, or a scheduler map), `text`; problem */
        jn_next_hop_map,     /* map `name`, class `name2`, `flag` LSP next hops, `texts` the hops;
                                problem (after the hops before it) */
        table_map,           /* "table-map NAME": `name` */
        table_map_mapping,   /* "map from `from` to `to`" */
        table_map_default,   /* "default copy|ignore|N": `to` is -2 copy, -1 ignore, else N */
    };

    /* The forms of the statements that take one of several, in their `type` (a policy's kind in
     * `value2`). Plain numbers in the shared slots, hence unscoped. */
    /* priority_list, queue_list; `list_queue`: the queue limits of a priority list, one queue's
     * settings of a custom list. */
    enum ListForm : int32_t { list_default_queue = 0, list_queue = 1, list_match = 2, list_nothing_more = 3 };
    /* rate_limit_acl */
    enum RateLimitAclForm : int32_t { rate_limit_mask = 0, rate_limit_mac_address = 1, rate_limit_value = 2 };
    /* intf_traffic_shape; `shape_rate`: "rate" or "group" */
    enum ShapeForm : int32_t { shape_rate = 0, shape_adaptive = 1, shape_fecn_adapt = 2 };
    /* jn_policer */
    enum PolicerForm : int32_t {
        policer_nothing_more = 0,
        policer_bandwidth_limit = 1,
        policer_bandwidth_percent = 2,
        policer_burst_size = 3,
        policer_then_discard = 4,
        policer_then_loss_priority = 5,
        policer_then_forwarding_class = 6,
    };
    /* jn_intf_policer */
    enum PolicerDirection : int32_t { policer_input = 0, policer_output = 1, policer_neither = 2 };
    /* jn_drop_profile */
    enum DropProfileForm : int32_t { drop_profile_nothing_more = 0, drop_profile_point = 1, drop_profile_interpolate = 2 };
    /* jn_scheduler */
    enum SchedulerForm : int32_t {
        scheduler_nothing_more = 0,
        scheduler_transmit_rate = 1,
        scheduler_buffer_size = 2,
        scheduler_priority = 3,
        scheduler_drop_profile_map = 4,
    };
    /* jn_cos_interface: its form, and in `value2` what a policy names */
    enum CosInterfaceForm : int32_t {
        cos_intf_nothing_more = 0,
        cos_intf_output_policy = 1,
        cos_intf_input_policy = 2,
        cos_intf_shaper = 3,
    };
    enum CosPolicy : int32_t { cos_policy_scheduler_map = 0, cos_policy_classifier = 1, cos_policy_rewrite_rule = 2 };

    Kind kind = Kind::issue;
    int32_t line = 0;
    std::string name, name2, name3;
    std::vector<std::string> texts;
    int32_t from = 0, to = 0;
    std::string scope; /* interface statements: the interface */
    int32_t type = 0, value = 0, value2 = 0, value3 = 0;
    bool flag = false, given = false;
    double rate = 0, rate2 = 0;
    QosCodePoint point;
    std::vector<QosCodePoint> points;
    std::vector<QosPoliceAction> actions;
    QosShaper shaper;
    QosRed red;
    QosQueueMatch match;
    std::vector<int32_t> numbers;
    std::string text, reason; /* the problem: leading words and reason (`reason` empty: none) */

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
