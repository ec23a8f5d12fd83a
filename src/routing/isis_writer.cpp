/* The IS-IS writer. The process table is the cached one (the attribute pass fetches it and sets
 * it back); per-interface settings belong to the interface writers. Sub-tables that the node
 * model lacks are skipped without a message. */
#include "routing/isis_writer.h"

#include "attrs/attrs_cache.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/redistribution_writer.h"
#include "routing/routing_policy_refs.h"
#include "routing/routing_writers.h"
#include "vos.h"

namespace {

const char *enabled_text(int32_t v) noexcept { return v != 0 ? "Enabled" : "Disabled"; }

void startup_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    Ets_Obj_Attr_Symbol_Set(q, "Startup Parameters [0].Overload Bit", in->overload_bit == 1 ? "Enabled" : "Disabled");
    if (in->overload_timeout > 0) Ets_Obj_Attr_Set(q, "Startup Parameters [0].Overload Timeout", in->overload_timeout);
    else if (in->overload_timeout == -2.0) Ets_Obj_Attr_Symbol_Set(q, "Startup Parameters [0].Overload Timeout", "Wait for BGP");
    const char *suppress = in->overload_suppress == 0   ? "Interlevel"
                           : in->overload_suppress == 1 ? "External"
                           : in->overload_suppress == 2 ? "Interlevel and External"
                                                        : nullptr;
    if (suppress) Ets_Obj_Attr_Symbol_Set(q, "Startup Parameters [0].Overload Suppress", suppress);
}

void nets_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    rtr_attrs_text_table_fill(q, "Network Entity Titles", in->nets, "Network Entity Title");
}

void spf_level_write(EtsT_Obj_Handle q, const char *path, const RtrT_ISIS_SPF_Calc_Params *spf) noexcept {
    if (!spf) return;
    rtr_attrs_compound table(q, path);
    if (table.ok()) rtr_attrs_config_isis_spf_calc(table.row(), spf);
}

void nsf_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    if (in->dynamic_hostname != -1)
        Ets_Obj_Attr_Symbol_Set(q, "Dynamic Hostname", in->dynamic_hostname == 1 ? "Enabled" : "Disabled");
    if (in->nsf_type == 0 || in->nsf_type == 1)
        Ets_Obj_Attr_Symbol_Set(q, "Nonstop Forwarding.Type", in->nsf_type == 0 ? "Cisco" : "IETF");
    if (in->nsf_interface_expires > 0) Ets_Obj_Attr_Set(q, "Nonstop Forwarding.Interface Expires", in->nsf_interface_expires);
    if (in->nsf_interface_timer > 0) Ets_Obj_Attr_Set(q, "Nonstop Forwarding.Interface Timer", in->nsf_interface_timer);
    if (in->nsf_lifetime > 0) Ets_Obj_Attr_Set(q, "Nonstop Forwarding.Lifetime", in->nsf_lifetime);
}

const char *metric_style(int32_t style) noexcept { return style == 1 ? "Wide" : style == 0 ? "Narrow" : "Both"; }

/* One "LS PDU Parameters" group with a "Level-1" and a "Level-2" value, when the model has it. */
template <typename Write>
void lsp_group_write(EtsT_Obj_Handle q, const char *path, Write write) noexcept {
    if (Ets_Obj_Attr_Exists(q, path) != 1) return;
    rtr_attrs_compound table(q, path);
    if (table.ok()) write(table.row());
}

void lsp_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    lsp_group_write(q, "LS PDU Parameters.Max Lifetime", [in](EtsT_Obj_Handle r) {
        if (in->lsp_max_lifetime_level_1 != -1.0)
            Ets_Obj_Attr_Set(r, "Level-1", static_cast<int32_t>(in->lsp_max_lifetime_level_1));
        if (in->lsp_max_lifetime_level_2 != -1.0)
            Ets_Obj_Attr_Set(r, "Level-2", static_cast<int32_t>(in->lsp_max_lifetime_level_2));
    });
    lsp_group_write(q, "LS PDU Parameters.Refresh Interval", [in](EtsT_Obj_Handle r) {
        if (in->lsp_refresh_interval_level_1 != -1.0) Ets_Obj_Attr_Set(r, "Level-1", in->lsp_refresh_interval_level_1);
        if (in->lsp_refresh_interval_level_2 != -1.0) Ets_Obj_Attr_Set(r, "Level-2", in->lsp_refresh_interval_level_2);
    });
    lsp_group_write(q, "LS PDU Parameters.Authentication", [in](EtsT_Obj_Handle r) {
        if (in->lsp_password_level_1) Ets_Obj_Attr_Set(r, "Level-1 Password", in->lsp_password_level_1);
        if (in->lsp_password_level_2) Ets_Obj_Attr_Set(r, "Level-2 Password", in->lsp_password_level_2);
    });
    /* 0 is no value any of them takes: what nothing configured is left to the model. */
    if (in->lsp_zero_age_lifetime > 0) Ets_Obj_Attr_Set(q, "LS PDU Parameters.Zero Age Lifetime", in->lsp_zero_age_lifetime);
    if (in->lsp_min_generation_interval > 0)
        Ets_Obj_Attr_Set(q, "LS PDU Parameters.Min Generation Interval", in->lsp_min_generation_interval);
    if (in->lsp_max_size > 0) Ets_Obj_Attr_Set(q, "LS PDU Parameters.Max Size", in->lsp_max_size);
}

void route_filters_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    if (!in->send_filter && !in->receive_filter) return;
    rtr_attrs_compound table(q, "Route Filters");
    if (!table.ok()) return;
    const EtsT_Obj_Handle r = table.row();
    if (in->send_filter) Ets_Obj_Attr_Set(r, "Send Filter", in->send_filter);
    if (in->receive_filter) Ets_Obj_Attr_Set(r, "Receive Filter", in->receive_filter);
}

void summaries_write(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_ISIS_Summary_Address>(q, "Address Summarization", in->summary_addresses,
                                                              rtr_bad_row::skip,
                                                              [](const RtrT_ISIS_Summary_Address *s, EtsT_Obj_Handle r) {
                                                                  rtr_attrs_dotted_set(r, "Address", s->address);
                                                                  rtr_attrs_dotted_set(r, "Subnet Mask", s->mask);
                                                                  if (const char *level = rtr_attrs_isis_level_symbol(s->level))
                                                                      Ets_Obj_Attr_Symbol_Set(r, "Level", level);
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
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(row_h, "Address Family Configuration", table.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ISIS_NO_PROCESS_ADDRESS_FAMILY_CONFIGURATION);
        return;
    }
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *af = static_cast<const RtrT_ISIS_Address_Family *>(prg_list_access(in->address_families, i));
        if (!af) continue;
        const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), i);
        if (const char *family = family_symbol(af->afi, af->safi)) Ets_Obj_Attr_Symbol_Set(r, "Address Family", family);
        if (af->adjacency_check != -1)
            Ets_Obj_Attr_Symbol_Set(r, "Address Family Parameters.Adjacency Check", enabled_text(af->adjacency_check));
        if (af->default_originate != -1)
            Ets_Obj_Attr_Symbol_Set(r, "Address Family Parameters.Default Information Originate.Status",
                                    enabled_text(af->default_originate));
        if (af->default_originate_policy)
            Ets_Obj_Attr_Set(r, "Address Family Parameters.Default Information Originate.Route Policy",
                             af->default_originate_policy);
        if (af->ispf_level_1 != -1)
            Ets_Obj_Attr_Symbol_Set(r, "Address Family Parameters.ISPF.Level-1", enabled_text(af->ispf_level_1));
        if (af->ispf_level_2 != -1)
            Ets_Obj_Attr_Symbol_Set(r, "Address Family Parameters.ISPF.Level-2", enabled_text(af->ispf_level_2));
        if (af->propagation == 0 || af->propagation == 1)
            Ets_Obj_Attr_Symbol_Set(r, "Address Family Parameters.Routes Propagation.Propagate From",
                                    af->propagation == 0 ? "Level 1 to 2" : "Level 2 to 1");
        if (af->propagation_access_list)
            Ets_Obj_Attr_Set(r, "Address Family Parameters.Routes Propagation.Distribute Access List",
                             af->propagation_access_list);
    }
    Ets_Obj_Attr_Set(row_h, "Address Family Configuration", table.get());
}

} // namespace

void rtr_attrs_config_isis_spf_calc(EtsT_Obj_Handle r, const RtrT_ISIS_SPF_Calc_Params *spf) noexcept {
    if (!spf) return;
    /* A value whose integer part is -1 is not configured. */
    const auto set_real = [r](const char *column, double value) {
        if (static_cast<int64_t>(value) != -1) Ets_Obj_Attr_Set(r, column, value);
    };
    set_real("Minimum Interval", spf->minimum_interval);
    set_real("Initial Wait", spf->initial_wait);
    set_real("Wait Time Increment", spf->wait_increment);
    if (spf->prefix_priority >= 0 && spf->prefix_priority <= 3)
        Ets_Obj_Attr_Set(r, "Prefix Priority.Priority", spf->prefix_priority);
    if (spf->prefix_priority_tag >= 0) Ets_Obj_Attr_Set(r, "Prefix Priority.Tag", spf->prefix_priority_tag);
    if (spf->prefix_priority_access_list) Ets_Obj_Attr_Set(r, "Prefix Priority.Access List", spf->prefix_priority_access_list);
}

void rtr_attrs_config_isis_administrative_weight(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in) noexcept {
    /* Distances count from 1: 0 is a distance never configured. */
    if (in && in->admin_weight > 0) Ets_Obj_Attr_Set(q, "Administrative Weight", in->admin_weight);
}

void rtr_attrs_config_isis_redistribution(EtsT_Obj_Handle q, const RtrT_ISIS_Instance *in, RtrT_Router_Desc *d) noexcept {
    if (!in || !in->redistribution) return;
    rtr_attrs_table_guard table;
    if (!Ets_Obj_Attr_Get(q, "Redistribution", table.out())) {
        rtr_attrs_warn_1line(d, RTR_MSG_ISIS_NO_REDISTRIBUTION);
        return;
    }
    const EtsT_Obj_Handle r = rtr_attrs_row_at(table.get(), 0);
    Ets_Obj_Attr_Symbol_Set(r, "Default Metric", "Not Configured");
    if (const RtrT_ISIS_Redistribution_Limit *l = in->redistribution_limit) {
        const RtrT_Redistribution_Limit limit = {l->maximum_prefixes, l->threshold, l->warning_only, l->withdraw, 0, 0, 0};
        rtr_attrs_redist_limit_set(r, &limit, "IS-IS");
    }
    rtr_attrs_table_guard protocols;
    if (!Ets_Obj_Attr_Get(r, "Routing Protocols", protocols.out()))
        rtr_attrs_warn_1line(d, RTR_MSG_BGP_NO_REDIST_ROUTING_PROTOCOLS);
    else if (rtr_attrs_config_redist_from_protocols(d, protocols.get(), in->redistribution, "IS-IS") != 0)
        Ets_Obj_Attr_Set(r, "Routing Protocols", protocols.get());
    Ets_Obj_Attr_Set(q, "Redistribution", table.get());
}

void rtr_attrs_config_isis_process(RtrT_Router_Desc *d, EtsT_Obj_Handle row_h, const RtrT_ISIS_Instance *in) noexcept {
    if (!in) return;
    if (const char *tag = Rtr_ISIS_Instance_Process_ID_Get(in))
        if (!Ets_Obj_Attr_Set(row_h, "Process Tag", tag)) rtr_attrs_warn_1line(nullptr, RTR_MSG_ISIS_SET_FAILED_PROCESS_TAG);
    rtr_attrs_table_guard params;
    if (!Ets_Obj_Attr_Get(row_h, "Process Parameters", params.out())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ISIS_NO_PROCESS_PARAMETERS);
    } else {
        const EtsT_Obj_Handle q = rtr_attrs_row_at(params.get(), 0);
        if (const char *type = rtr_attrs_isis_level_symbol(in->is_type)) Ets_Obj_Attr_Symbol_Set(q, "System Type", type);
        else Vos_Error_Print(3, RTR_MSG_ISIS_LEVEL_TYPE_CAPTION, RTR_MSG_ISIS_LEVEL_TYPE_INVALID, "", "");
        startup_write(q, in);
        nets_write(q, in);
        spf_level_write(q, "SPF Calculation Parameters.Level-1", in->spf_level_1);
        spf_level_write(q, "SPF Calculation Parameters.Level-2", in->spf_level_2);
        nsf_write(q, in);
        Ets_Obj_Attr_Symbol_Set(q, "Metric Style.Level-1", metric_style(in->metric_style_level_1));
        Ets_Obj_Attr_Symbol_Set(q, "Metric Style.Level-2", metric_style(in->metric_style_level_2));
        if (in->maximum_area_addresses > 0) Ets_Obj_Attr_Set(q, "Maximum Area Addresses", in->maximum_area_addresses);
        if (in->hello_padding == 0) Ets_Obj_Attr_Symbol_Set(q, "Hello Padding", "Disabled");
        lsp_write(q, in);
        Ets_Obj_Attr_Symbol_Set(q, "Partition Handling",
                                in->partition_handling == 1   ? "Suppress Partitioned Areas"
                                : in->partition_handling == 2 ? "Repair Partitioned Areas"
                                                              : "No Special Handling");
        if (in->area_password) Ets_Obj_Attr_Set(q, "Authentication.Area Password", in->area_password);
        if (in->domain_password) Ets_Obj_Attr_Set(q, "Authentication.Domain Password", in->domain_password);
        if (in->maximum_paths != -1) Ets_Obj_Attr_Set(q, "Multipath Routes Threshold", in->maximum_paths);
        route_filters_write(q, in);
        summaries_write(q, in);
        rtr_attrs_config_isis_administrative_weight(q, in);
        rtr_attrs_config_administrative_weight(q, in->prefix_admin_weights);
        rtr_attrs_config_isis_redistribution(q, in, d);
        rtr_attrs_config_routing_policies_append(q, in->route_policies_in, in->route_policies_out);
        Ets_Obj_Attr_Set(row_h, "Process Parameters", params.get());
    }
    address_families_write(row_h, in);
}

void rtr_attrs_config_isis(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    if (!rtr_desc || !cache) return;
    const PrgT_List *instances = rtr_desc->isis_instance_lptr;
    const int32_t n = prg_list_size(instances);
    for (int32_t i = 0; i < n; ++i) {
        Ets_Obj_Attr_Set(cache->isis_processes_h, "count", i + 1);
        rtr_attrs_config_isis_process(rtr_desc, rtr_attrs_row_at(cache->isis_processes_h, i),
                                      static_cast<const RtrT_ISIS_Instance *>(prg_list_access(instances, i)));
    }
}
