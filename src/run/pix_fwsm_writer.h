/* The firewall-module writer and its steps. */
#ifndef PELLARIN_PIX_FWSM_WRITER_H
#define PELLARIN_PIX_FWSM_WRITER_H

#include <memory>
#include <string>
#include <unordered_map>

#include "attrs/attrs_cache.h"
#include "core/rtr_device.h"
#include "core/rtr_handle_guard.h"
#include "ets_obj.h"
#include "security/rtr_pix_fwsm.h"

/* Appends the module's classes after the rows "Resource Classes" already has. */
void rtr_attrs_config_pix_fwsm_resource_classes(const RtrT_PIX_FWSM_Instance *fwsm, EtsT_Obj_Handle pix_row_h) noexcept;
void rtr_attrs_config_pix_fwsm_resource_limit(EtsT_Obj_Handle class_row_h, const RtrT_PIX_FWSM_Resource_Class *rclass) noexcept;
/* One "Context Parameters" row per context with the device writers run over its description;
 * the first context with a PIX instance decides the module's mode. A context whose
 * configuration was not read gets the rows its node had (see rtr_fwsm_unread_contexts_keep).
 * True when the configuration of at least one context was read. */
bool rtr_attrs_config_pix_fwsm_contexts(RtrT_PIX_FWSM_Instance *fwsm, EtsT_Obj_Handle pix_row_h) noexcept;
/* Releases the table handles of a context cache. */
void rtr_attrs_pix_fwsm_IP_H_destroy(RtrT_Attrs_IP_H *h) noexcept;

/* A firewall module's resource classes, security contexts and mode into row 0 of the cache's
 * "PIX Parameters". */
void rtr_attrs_config_pix_fwsm(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;

/* What a node had for its module: its "PIX Parameters" and their "Context Parameters" (fetched
 * copies), and the row of each context by name. */
struct rtr_fwsm_kept_module {
    rtr_handle_guard pix;
    rtr_handle_guard contexts;
    std::unordered_map<std::string, int32_t> rows;
};

/* While a device is imported again onto its node: the node's "PIX Parameters" as they were, for
 * the security contexts whose configuration files the device's import did not read. The
 * firewall-module writer gives each such context the rows the node had for it (its host name
 * and its routing, NAT, firewall, AAA, SNMP, IPsec and bridging rows) instead of leaving them
 * empty, and when it read none of the module's contexts, the module's mode, route maps, RIP and
 * OSPF as the contexts gave them. One keeper at a time, on the importing thread; nothing is
 * held for a device without such a context or without a node. */
class rtr_fwsm_unread_contexts_keep {
public:
    rtr_fwsm_unread_contexts_keep(const RtrT_Device *device, EtsT_Obj_Handle node) noexcept;
    ~rtr_fwsm_unread_contexts_keep();
    rtr_fwsm_unread_contexts_keep(const rtr_fwsm_unread_contexts_keep &) = delete;
    rtr_fwsm_unread_contexts_keep &operator=(const rtr_fwsm_unread_contexts_keep &) = delete;

private:
    std::unique_ptr<rtr_fwsm_kept_module> kept_; /* NULL when nothing is kept */
};

#endif
