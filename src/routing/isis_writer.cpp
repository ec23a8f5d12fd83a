/* The IS-IS writer. The process table is the cached one (the attribute pass fetches it and sets
 * it back); per-interface settings belong to the interface writers. Sub-tables that the node
 * model lacks are skipped without a message. */
#include "routing/isis_writer.h"

#include "attrs/attrs_cache.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_policy_refs.h"
#include "routing/routing_writers.h"
#include "vos.h"

namespace {

void startup_write(rtr_row &q, const RtrT_ISIS_Instance *in) noexcept {
    static const char *const kSuppress[] = {"Interlevel", "External", "Interlevel and External"};
    q.enabled_disabled("Startup Parameters [0].Overload Bit", in->overload_bit);
    if (in->overload_timeout > 0) q.real_always("Startup Parameters [0].Overload Timeout", in->overload_timeout);
    else if (in->overload_timeout == -2.0) q.symbol("Startup Parameters [0].Overload Timeout", "Wait for BGP");
    q.symbol_of("Startup Parameters [0].Overload Suppress", in->overload_suppress, 0, kSuppress);
}

void nets_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    rtr_attrs_text_table_fill(q, "Network Entity Titles", in->nets, "Network Entity Title");
}

void spf_level_write(EtsT_Obj_Handle q, const char *path, const RtrT_ISIS_SPF_Calc_Params *spf) noexcept {
    if (spf) rtr_attrs_compound_row(q, path, [spf](rtr_row &row) { rtr_attrs_config_isis_spf_calc(row.handle(), spf); });
}

void nsf_write(rtr_row &q, const RtrT_ISIS_Instance *in) noexcept {
    static const char *const kNsfTypes[] = {"Cisco", "IETF"};
    if (in->dynamic_hostname != -1) q.enabled_disabled("Dynamic Hostname", in->dynamic_hostname);
    q.symbol_of("Nonstop Forwarding.Type", in->nsf_type, 0, kNsfTypes);
    /* Only positive values count: what nothing configured is left to the model. */
    if (in->nsf_interface_expires > 0) q.integer_always("Nonstop Forwarding.Interface Expires", in->nsf_interface_expires);
    if (in->nsf_interface_timer > 0) q.integer_always("Nonstop Forwarding.Interface Timer", in->nsf_interface_timer);
    if (in->nsf_lifetime > 0) q.integer_always("Nonstop Forwarding.Lifetime", in->nsf_lifetime);
}

const char *metric_style(int32_t style) noexcept { return style == 1 ? "Wide" : style == 0 ? "Narrow" : "Both"; }

/* One "LS PDU Parameters" group with a "Level-1" and a "Level-2" value, when the model has it. */
template <typename Write>
void lsp_group_write(EtsT_Obj_Handle q, const char *path, Write write) noexcept {
    if (Ets_Obj_Attr_Exists(q, path) == 1) rtr_attrs_compound_row(q, path, write);
}

void lsp_write(rtr_row &q, const RtrT_ISIS_Instance *in) noexcept {
    lsp_group_write(q.handle(), "LS PDU Parameters.Max Lifetime", [in](rtr_row &r) {
        if (in->lsp_max_lifetime_level_1 != -1.0) r.integer_always("Level-1", static_cast<int32_t>(in->lsp_max_lifetime_level_1));
        if (in->lsp_max_lifetime_level_2 != -1.0) r.integer_always("Level-2", static_cast<int32_t>(in->lsp_max_lifetime_level_2));
    });
    lsp_group_write(q.handle(), "LS PDU Parameters.Refresh Interval", [in](rtr_row &r) {
        r.real("Level-1", in->lsp_refresh_interval_level_1).real("Level-2", in->lsp_refresh_interval_level_2);
    });
    lsp_group_write(q.handle(), "LS PDU Parameters.Authentication", [in](rtr_row &r) {
        r.text("Level-1 Password", in->lsp_password_level_1).text("Level-2 Password", in->lsp_password_level_2);
    });
    /* 0 is no value any of them takes: what nothing configured is left to the model. */
    if (in->lsp_zero_age_lifetime > 0) q.real_always("LS PDU Parameters.Zero Age Lifetime", in->lsp_zero_age_lifetime);
    if (in->lsp_min_generation_interval > 0)
        q.real_always("LS PDU Parameters.Min Generation Interval", in->lsp_min_generation_interval);
    if (in->lsp_max_size > 0) q.integer_always("LS PDU Parameters.Max Size", in->lsp_max_size);
}

void route_filters_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    if (!in->send_filter && !in->receive_filter) return;
    rtr_attrs_compound_row(q, "Route Filters", [in](rtr_row &r) {
        r.text("Send Filter", in->send_filter).text("Receive Filter", in->receive_filter);
    });
}

void summaries_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_ISIS_Summary_Address>(
        q, "Address Summarization", in->summary_addresses, rtr_bad_row::skip, [](const RtrT_ISIS_Summary_Address *s, rtr_row &r) {
            r.dotted("Address", s->address).dotted("Subnet Mask", s->mask).symbol("Level", rtr_attrs_isis_level_symbol(s->level));
        });
}

const char *family_symbol(int32_t afi, int32_t safi) noexcept {
    if (afi == 1 && safi == 2) return "IPv4 - Unicast";
    if (afi == 1 && safi == 3) return "IPv4 - Multicast";
    if (afi == 6 && safi == 2) return "IPv6 - Unicast";
    if (afi == 6 && safi == 3) return "IPv6 - Multicast";
    return nullptr;
}

void address_families_write(EtsT_Obj_Handle row_h, const RtrT_ISIS_Instance *in) noexcept {
    const int32_t n = prg_list_size(in->address_families);
    if (n <= 0) return;
    rtr_attrs_compound table(row_h, "Address Family Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ISIS_NO_PROCESS_ADDRESS_FAMILY_CONFIGURATION);
        return;
    }
    rtr_attrs_rows_fill<const RtrT_ISIS_Address_Family>(
        table.table(), in->address_families, rtr_bad_row::skip, [](const RtrT_ISIS_Address_Family *af, rtr_row &r) {
            static const char *const kPropagation[] = {"Level 1 to 2", "Level 2 to 1"};
            r.symbol("Address Family", family_symbol(af->afi, af->safi))
                .switch_set("Address Family Parameters.Adjacency Check", af->adjacency_check)
                .switch_set("Address Family Parameters.Default Information Originate.Status", af->default_originate)
                .text("Address Family Parameters.Default Information Originate.Route Policy", af->default_originate_policy)
                .switch_set("Address Family Parameters.ISPF.Level-1", af->ispf_level_1)
                .switch_set("Address Family Parameters.ISPF.Level-2", af->ispf_level_2)
                .symbol_of("Address Family Parameters.Routes Propagation.Propagate From", af->propagation, 0, kPropagation)
                .text("Address Family Parameters.Routes Propagation.Distribute Access List", af->propagation_access_list);
        });
}

/* "Process Parameters" row 0, set back before the address families are written. */
void process_parameters_write(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_ISIS_Instance *in) noexcept {
    rtr_attrs_compound params(row_h, "Process Parameters");
    if (!params.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ISIS_NO_PROCESS_PARAMETERS);
        return;
    }
    const EtsT_Obj_Handle q = params.row();
    rtr_row row(q);
    if (const char *type = rtr_attrs_isis_level_symbol(in->is_type)) row.symbol("System Type", type);
    else Vos_Error_Print(3, RTR_MSG_ISIS_LEVEL_TYPE_CAPTION, RTR_MSG_ISIS_LEVEL_TYPE_INVALID, "", "");
    startup_write(row, in);
    nets_write(q, in);
    spf_level_write(q, "SPF Calculation Parameters.Level-1", in->spf_level_1);
    spf_level_write(q, "SPF Calculation Parameters.Level-2", in->spf_level_2);
    nsf_write(row, in);
    row.symbol("Metric Style.Level-1", metric_style(in->metric_style_level_1))
        .symbol("Metric Style.Level-2", metric_style(in->metric_style_level_2));
    if (in->maximum_area_addresses > 0) row.integer_always("Maximum Area Addresses", in->maximum_area_addresses);
    if (in->hello_padding == 0) row.symbol("Hello Padding", "Disabled");
    lsp_write(row, in);
    row.symbol("Partition Handling", in->partition_handling == 1   ? "Suppress Partitioned Areas"
                                     : in->partition_handling == 2 ? "Repair Partitioned Areas"
                                                                   : "No Special Handling")
        .text("Authentication.Area Password", in->area_password)
        .text("Authentication.Domain Password", in->domain_password)
        .integer("Multipath Routes Threshold", in->maximum_paths);
    route_filters_write(q, in);
    summaries_write(q, in);
    rtr_attrs_config_isis_administrative_weight(q, in);
    rtr_attrs_config_administrative_weight(q, in->prefix_admin_weights);
    rtr_attrs_config_isis_redistribution(q, in, d);
    rtr_attrs_config_routing_policies_append(q, in->route_policies_in, in->route_policies_out);
}

} // namespace

void rtr_attrs_config_isis_spf_calc(EtsT_Obj_Handle r, const RtrT_ISIS_SPF_Calc_Params *spf) noexcept {
    if (!spf) return;
    rtr_row row(r);
    /* A value whose integer part is -1 is not configured. */
    const auto set_real = [&row](const char *column, double value) {
        if (static_cast<int64_t>(value) != -1) row.real_always(column, value);
    };
    set_real("Minimum Interval", spf->minimum_interval);
    set_real("Initial Wait", spf->initial_wait);
    set_real("Wait Time Increment", spf->wait_increment);
    if (spf->prefix_priority >= 0 && spf->prefix_priority <= 3)
        row.integer_always("Prefix Priority.Priority", spf->prefix_priority);
    if (spf->prefix_priority_tag >= 0) row.integer_always("Prefix Priority.Tag", spf->prefix_priority_tag);
    row.text("Prefix Priority.Access List", spf->prefix_priority_access_list);
}

void rtr_attrs_config_isis_administrative_weight(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    /* Distances count from 1: 0 is a distance never configured. */
    if (in && in->admin_weight > 0) rtr_row(q).integer_always("Administrative Weight", in->admin_weight);
}

void rtr_attrs_config_isis_redistribution(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in, RtrT_Router_Desc *d) noexcept {
    if (!in || !in->redistribution) return;
    rtr_attrs_compound table(q, "Redistribution");
    if (!table.ok()) {
        rtr_attrs_warn_1line(d, RTR_MSG_ISIS_NO_REDISTRIBUTION);
        return;
    }
    const EtsT_Obj_Handle r = table.row();
    rtr_row(r).symbol("Default Metric", "Not Configured");
    if (const RtrT_ISIS_Redistribution_Limit *l = in->redistribution_limit) {
        const RtrT_Redistribution_Limit limit = {l->maximum_prefixes, l->threshold, l->warning_only, l->withdraw, 0, 0, 0};
        rtr_attrs_redist_limit_set(r, &limit, "IS-IS");
    }
    rtr_attrs_compound protocols(r, "Routing Protocols");
    if (!protocols.ok()) rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_REDIST_ROUTING_PROTOCOLS);
    /* Sources none of which is redistributed leave the table as the model gave it. */
    else if (rtr_attrs_config_redist_from_protocols(d, protocols.table(), in->redistribution, "IS-IS") == 0)
        protocols.keep_unset();
}

void rtr_attrs_config_isis_process(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_ISIS_Instance *in) noexcept {
    if (!in) return;
    if (const char *tag = Rtr_ISIS_Instance_Process_ID_Get(in))
        if (!rtr_row(row_h).text("Process Tag", tag).ok()) rtr_attrs_warn_1line(nullptr, RTR_MSG_ISIS_SET_FAILED_PROCESS_TAG);
    process_parameters_write(d, row_h, in);
    address_families_write(row_h, in);
}

void rtr_attrs_config_isis(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache) return;
    rtr_attrs_rows_fill<const RtrT_ISIS_Instance>(
        cache->isis_processes_h, rtr_desc->isis_instance_lptr, rtr_bad_row::skip,
        [rtr_desc](const RtrT_ISIS_Instance *in, EtsT_Obj_Handle row) { rtr_attrs_config_isis_process(rtr_desc, row, in); });
}
