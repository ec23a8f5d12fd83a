/* The firewall-module writer and its steps. */
#ifndef PELLARIN_PIX_FWSM_WRITER_H
#define PELLARIN_PIX_FWSM_WRITER_H

#include "attrs/attrs_cache.h"
#include "ets_obj.h"
#include "security/rtr_pix_fwsm.h"

/* Appends the module's classes after the rows "Resource Classes" already has. */
void rtr_attrs_config_pix_fwsm_resource_classes(const RtrT_PIX_FWSM_Instance *fwsm, EtsT_Obj_Handle pix_row_h) noexcept;
void rtr_attrs_config_pix_fwsm_resource_limit(EtsT_Obj_Handle class_row_h, const RtrT_PIX_FWSM_Resource_Class *rclass) noexcept;
/* One "Context Parameters" row per context with the device writers run over its description;
 * the first context with a PIX instance decides the module's mode. */
void rtr_attrs_config_pix_fwsm_contexts(RtrT_PIX_FWSM_Instance *fwsm, EtsT_Obj_Handle pix_row_h) noexcept;
/* Releases the table handles of a context cache. */
void rtr_attrs_pix_fwsm_IP_H_destroy(RtrT_Attrs_IP_H *h) noexcept;

/* A firewall module's resource classes, security contexts and mode into row 0 of the cache's
 * "PIX Parameters". */
void rtr_attrs_config_pix_fwsm(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;

#endif
