/* The core of the static routing writer, for every caller that holds its own list and table. */
#ifndef PELLARIN_ROUTING_STATIC_ROUTING_WRITER_H
#define PELLARIN_ROUTING_STATIC_ROUTING_WRITER_H

#include "ets_obj.h"
#include "prg.h"

/* One "Static Routing Table" row per route (RtrT_Static_Route) in list order; a NULL or empty
 * list writes nothing. The caller sets the table back and releases it. */
void rtr_attrs_config_static_routing_core(const PrgT_List *routes, EtsT_Obj_Handle table_h) noexcept;

#endif
