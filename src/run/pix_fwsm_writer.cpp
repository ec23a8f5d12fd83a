/* The firewall-module writer: a module's resource classes, its security contexts and its mode
 * into row 0 of "PIX Parameters". Each context gets a row of "Context Parameters" and a handle
 * cache over that row; the device writers (PIX parameters and access lists, NAT, interfaces,
 * static routes, IPsec, transparent bridging, and for a single context the module-wide route
 * maps, RIP and OSPF, then AAA and SNMP) run over the context's own description and land in its
 * row. A context whose configuration the import did not read keeps the rows its node had. */
#include "run/pix_fwsm_writer.h"

#include <memory>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "legacy/legacy_writers.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_edm_common.h"
#include "routing/routing_writers.h"
#include "run/intf_writers.h"
#include "run/node_cache_writeback.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"
#include "security/security_writers.h"
#include "vos.h"

/* A class row's "Resource Limit" table, a row per limit; a class without limits leaves it. */
void rtr_attrs_config_pix_fwsm_resource_limit(EtsT_Obj_Handle class_row_h, const RtrT_PIX_FWSM_Resource_Class *rclass) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_FWSM_Resource_Limit>(
        class_row_h, "Resource Limit", rclass->limits, rtr_bad_row::skip,
        [](const RtrT_PIX_FWSM_Resource_Limit *l, rtr_row &row) {
            row.text("Resource Name", l->resource).text("Limit", l->limit).enabled_if("Rated", l->rated);
        });
}

/* The module's resource classes, a row each of "Resource Classes" after the rows it has. */
void rtr_attrs_config_pix_fwsm_resource_classes(const RtrT_PIX_FWSM_Instance *fwsm, EtsT_Obj_Handle pix_row_h) noexcept {
    rtr_attrs_compound table(pix_row_h, "Resource Classes");
    if (!table.ok()) return;
    int32_t at = rtr_attrs_rows_count(table.table());
    table.count(at + prg_list_size(fwsm->resource_classes));
    for (const auto *c : rtr_list_of<const RtrT_PIX_FWSM_Resource_Class>(fwsm->resource_classes)) {
        rtr_row row(table.row(at++));
        if (!c || !row.valid()) continue;
        row.text("Name", c->name ? c->name : "");
        rtr_attrs_config_pix_fwsm_resource_limit(row.handle(), c);
    }
}

void rtr_attrs_pix_fwsm_IP_H_destroy(RtrT_Attrs_IP_H *h) noexcept {
    if (!h) return;
    /* The tables a context's set-up fetches; the row handles and the module row are not ours. */
    const EtsT_Obj_Handle slots[] = {
        h->ip_comp_h,        h->ip_intf_info_h,       h->ip_vlan_h,
        h->ip_bvi_h,         h->ip_static_routes_h,   h->ipsec_comp_h,
        h->ipsec_info_h,     h->ipsec_intf_info_h,    h->ipsec_vlan_h,
        h->ospf_comp_h,      h->ospf_processes_h,     h->ospf_intf_info_h,
        h->ospf_vlan_h,      h->ospf_bvi_h,           h->rip_process_params_h,
        h->rip_comp_h,       h->rip_intf_info_h,      h->rip_vlan_h,
        h->rip_bvi_h,        h->nat_comp_h,           h->nat_intf_info_h,
        h->firewall_comp_h,  h->firewall_intf_info_h, h->aaa_comp_h,
        h->aaa_line_info_h,  h->snmp_comp_h,          h->tb_comp_h,
        h->ip_loopback_h,    h->ip_tunnel_h,          h->ip_aggregate_h,
        h->ip_service_h,     h->ospf_loopback_h,      h->ospf_tunnel_h,
        h->ospf_aggregate_h, h->rip_tunnel_h,         h->rip_aggregate_h,
        h->rip_service_h,    h->ipsec_tunnel_h,       h->ipsec_aggregate_h,
    };
    for (EtsT_Obj_Handle slot : slots) rtr_attrs_safe_Ets_Obj_Destroy(slot);
    rtr_attrs_IP_H_clear(h);
}

namespace {

/* The columns of a "Context Parameters" row that its context's configuration gives. */
constexpr const char *kContextConfigColumns[] = {
    "IP Routing Parameters", "NAT Parameters",   "Firewall Parameters",          "AAA Parameters",
    "SNMP Parameters",       "IPSec Parameters", "Transparent Bridge Parameters"};
/* The columns of the module row that its contexts' configurations give (the first context with a
 * PIX instance its mode, the only context the module-wide route maps, RIP and OSPF). */
constexpr const char *kContextsModuleColumns[] = {"Mode", "Route Map Configuration", "RIP Parameters", "OSPF Parameters"};

/* The keeper of the device being imported again (see rtr_fwsm_unread_contexts_keep); NULL when
 * nothing is kept. */
const rtr_fwsm_kept_module *rtr_fwsm_kept = nullptr;

/* The kept row of the context named `name`; the invalid handle when there is none. */
EtsT_Obj_Handle rtr_fwsm_kept_context_row(const char *name) noexcept {
    if (!name || !rtr_fwsm_kept) return Ets_Obj_Invalid_Get(nullptr);
    const auto hit = rtr_fwsm_kept->rows.find(name);
    return hit == rtr_fwsm_kept->rows.end() ? Ets_Obj_Invalid_Get(nullptr)
                                            : rtr_attrs_row_at(rtr_fwsm_kept->contexts.get(), hit->second);
}

/* The module row's columns its contexts gave, as the node had them, when no context was read. */
void rtr_fwsm_unread_module_rows_restore(EtsT_Obj_Handle pix_row_h) noexcept {
    if (!rtr_fwsm_kept) return;
    const EtsT_Obj_Handle kept_row0 = rtr_attrs_row_at(rtr_fwsm_kept->pix.get(), 0);
    for (const char *column : kContextsModuleColumns) rtr_attrs_cell_copy(kept_row0, pix_row_h, column);
}

void rtr_fwsm_context_aaa_snmp(RtrT_Device *device, RtrT_Attrs_IP_H &h, EtsT_Obj_Handle ctx_row) noexcept {
    RtrT_Edm_Common *edm = device->edm_common_ptr;
    if (edm && edm->security_router) {
        if (h.aaa_flag) {
            rtr_attrs_config_aaa(edm->security_router, h.aaa_row_h);
            rtr_row(h.aaa_row_h).table("Line Information", h.aaa_line_info_h);
            rtr_row(ctx_row).table("AAA Parameters", h.aaa_comp_h);
        }
    } else {
        rtr_row(ctx_row).symbol("AAA Parameters", "Not Configured");
    }
    if (edm && edm->sys_mgt_router && h.snmp_flag && edm->sys_mgt_router->snmp_server) {
        rtr_attrs_config_snmp(edm->sys_mgt_router, h.snmp_row_h);
        rtr_row(ctx_row).table("SNMP Parameters", h.snmp_comp_h);
    } else {
        rtr_row(ctx_row).symbol("SNMP Parameters", "Disabled");
    }
}

/* A row of "Context Parameters": the context's names and, for a context whose configuration was
 * read, what the device writers make of its description (for the only context of the module the
 * module-wide route maps, RIP and OSPF too). The first context with a PIX instance decides the
 * module's mode. Returns whether the context's configuration was read. */
bool rtr_fwsm_context_write(RtrT_PIX_FWSM_Instance *fwsm, const RtrT_PIX_FWSM_Context *ctx, rtr_row &row,
                            EtsT_Obj_Handle pix_row_h, bool single, bool *mode_decided) noexcept {
    RtrT_Router_Desc *desc = ctx->device ? ctx->device->rtr_desc_ptr : nullptr;
    /* A context whose configuration was not read keeps the rows its node had (none in a first
     * import). */
    const EtsT_Obj_Handle kept = desc ? Ets_Obj_Invalid_Get(nullptr) : rtr_fwsm_kept_context_row(ctx->name);
    row.text("Name", ctx->name);
    if (ctx->hostname) row.text("Host Name", ctx->hostname);
    else rtr_attrs_cell_copy(kept, row.handle(), "Host Name");
    row.text("Resource Class", ctx->resource_class).text("Description", ctx->description);
    if (!desc) {
        if (!Ets_Obj_Invalid(kept))
            for (const char *column : kContextConfigColumns) rtr_attrs_cell_copy(kept, row.handle(), column);
        return false;
    }
    row.symbol("AAA Parameters", "Not Configured")
        .symbol("SNMP Parameters", "Disabled")
        .symbol("IPSec Parameters", "None")
        .symbol("Transparent Bridge Parameters", "None");
    RtrT_Attrs_IP_H h;
    if (!rtr_attrs_pix_fwsm_IP_H_init(desc, row.handle(), pix_row_h, &h)) {
        /* A set-up that stops half way has fetched some tables already: release them. */
        rtr_attrs_pix_fwsm_IP_H_destroy(&h);
        return true;
    }
    if (h.firewall_flag) {
        rtr_attrs_config_pix(desc, &h);
        /* A context's access lists belong to its own firewall parameters, as a device's do. */
        if (desc->pix_ptr) rtr_attrs_config_pix_acls(desc, h.firewall_comp_h);
    }
    if (!*mode_decided && desc->pix_ptr) {
        fwsm->mode = desc->pix_ptr->transparent ? RTRC_FWSM_MODE_TRANSPARENT : RTRC_FWSM_MODE_ROUTED;
        *mode_decided = true;
    }
    if (h.nat_flag) rtr_attrs_config_nat(desc, &h);
    rtr_attrs_interfaces_subinterfaces_create(&h, desc);
    rtr_run_intf_config_interfaces(desc, &h, 4);
    rtr_attrs_config_static_routing(desc, &h);
    if (h.ipsec_flag && desc->ipsec_ptr) rtr_attrs_config_ipsec(desc, &h);
    if (h.tb_flag == 1) rtr_attrs_config_transparent_bridge(desc, &h);
    if (single) {
        rtr_attrs_config_routemaps(desc, pix_row_h);
        if (h.rip_flag) rtr_attrs_config_rip(desc, &h);
        if (h.ospf_flag) rtr_attrs_config_ospf(desc, &h);
    }
    rtr_fwsm_context_aaa_snmp(ctx->device, h, row.handle());
    rtr_attrs_IP_H_reset(&h, desc, RTRC_ATTRS_MODE_SECURITY_CONTEXT);
    rtr_attrs_pix_fwsm_IP_H_destroy(&h);
    return true;
}

} // namespace

bool rtr_attrs_config_pix_fwsm_contexts(RtrT_PIX_FWSM_Instance *fwsm, EtsT_Obj_Handle pix_row_h) noexcept {
    const bool single = prg_list_size(fwsm->contexts) == 1;
    bool mode_decided = false, read = false;
    rtr_attrs_sub_table_fill<RtrT_PIX_FWSM_Context>(
        pix_row_h, "Context Parameters", fwsm->contexts, rtr_bad_row::skip,
        [&](RtrT_PIX_FWSM_Context *ctx, rtr_row &row) {
            if (rtr_fwsm_context_write(fwsm, ctx, row, pix_row_h, single, &mode_decided)) read = true;
        },
        rtr_empty_list::clear_absent);
    return read;
}

void rtr_attrs_config_pix_fwsm(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_pix_fwsm (rtr_desc_ptr, cache)");
    if (!rtr_desc_ptr || !cache || !rtr_desc_ptr->pix_fwsm_ptr) return;
    RtrT_PIX_FWSM_Instance *fwsm = rtr_desc_ptr->pix_fwsm_ptr;
    if (prg_list_size(fwsm->resource_classes) > 0) rtr_attrs_config_pix_fwsm_resource_classes(fwsm, cache->pix_row_h);
    const bool read = prg_list_size(fwsm->contexts) > 0 && rtr_attrs_config_pix_fwsm_contexts(fwsm, cache->pix_row_h);
    rtr_row(cache->pix_row_h)
        .symbol("Mode", fwsm->mode == RTRC_FWSM_MODE_TRANSPARENT ? "Transparent Firewall" : "Routed Firewall");
    /* A reimport that read none of the contexts again keeps what they gave the module. */
    if (!read) rtr_fwsm_unread_module_rows_restore(cache->pix_row_h);
}

rtr_fwsm_unread_contexts_keep::rtr_fwsm_unread_contexts_keep(const RtrT_Device *device, EtsT_Obj_Handle node) noexcept {
    const RtrT_Router_Desc *desc = device ? device->rtr_desc_ptr : nullptr;
    const RtrT_PIX_FWSM_Instance *fwsm = desc ? desc->pix_fwsm_ptr : nullptr;
    if (!fwsm || Ets_Obj_Invalid(node) || rtr_fwsm_kept) return;
    bool unread = false;
    for (const RtrT_PIX_FWSM_Context *ctx : rtr_list_of<const RtrT_PIX_FWSM_Context>(fwsm->contexts))
        unread = unread || (ctx && ctx->name && !(ctx->device && ctx->device->rtr_desc_ptr));
    if (!unread) return;
    try {
        auto kept = std::make_unique<rtr_fwsm_kept_module>();
        if (Ets_Obj_Attr_Get(node, "PIX Parameters", kept->pix.out()) != 1 ||
            Ets_Obj_Attr_Get(rtr_attrs_row_at(kept->pix.get(), 0), "Context Parameters", kept->contexts.out()) != 1)
            return;
        for (int32_t i = 0, n = rtr_attrs_rows_count(kept->contexts.get()); i < n; ++i) {
            char name[ETSC_ATTR_TEXT_MAX + 1] = "";
            if (Ets_Obj_Attr_Get(rtr_attrs_row_at(kept->contexts.get(), i), "Name", name) == 1 && name[0])
                kept->rows.emplace(name, i);
        }
        kept_ = std::move(kept);
        rtr_fwsm_kept = kept_.get();
    } catch (...) {
        // Out of memory: the contexts not read are written with what the import has of them.
    }
}

rtr_fwsm_unread_contexts_keep::~rtr_fwsm_unread_contexts_keep() {
    if (kept_ && rtr_fwsm_kept == kept_.get()) rtr_fwsm_kept = nullptr;
}
