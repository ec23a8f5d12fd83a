/* The interface row helpers of attrs: the row locator, the pre-built subinterface rows, the
 * RIP row count check and the physical interface's IPsec rows. */
#ifndef PELLARIN_ATTRS_INTF_H
#define PELLARIN_ATTRS_INTF_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"

/* ---- walker and row location -------------------------------------------------------------- */

/* Index of the first row of `table_h` whose "Name" (or "Interface Name" when the row has no
 * readable "Name") equals `name` ignoring case; -1 when none, for a NULL name or an unreadable
 * table. Creates and moves no row. */
int32_t rtr_attrs_intf_name_match_row_num_get(EtsT_Obj_Handle table_h, const char *name) noexcept;
/* The same answer for one of the cache's protocol "Interface Information" tables, from an index
 * of the table's names built on its first lookup (a device looks up each of its interfaces in
 * several such tables). */
int32_t rtr_attrs_intf_row_lookup(EtsT_Obj_Handle table_h, const char *name) noexcept;
/* Drops the indexes of rtr_attrs_intf_row_lookup (the cache's tables are released). */
void rtr_attrs_intf_row_lookups_forget() noexcept;
/* Pre-builds the "Subinterface Information" rows of every physical interface row in the routing
 * and per-protocol "Interface Information" tables (only with RtrE_Subinterfaces_Create on). */
void rtr_attrs_interfaces_subinterfaces_create(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc) noexcept;
/* Reports a router whose RIP interface rows are fewer than its interface rows. */
void rtr_attrs_config_interface_selfdesc_check(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc) noexcept;

/* ---- IPsec rows of a physical interface ------------------------------------------------------ */

void rtr_attrs_config_physical_interface_security(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;

#endif
