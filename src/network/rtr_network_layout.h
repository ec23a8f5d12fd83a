/* Subnet layout and scaling after the network build: automatic layout of the subnets that
 * model-assistant files or earlier work made, the default extent of "Imported Network" from
 * its node count, its logical-subnet layout or scaling to the visible area, the children's
 * thresholds, the model-assistant files that need the layout, and the location record of
 * model-assistant location specifications. */
#ifndef PELLARIN_RTR_NETWORK_LAYOUT_H
#define PELLARIN_RTR_NETWORK_LAYOUT_H

#include "core/rtr_export.h"
#include "ets_layout.h"
#include "prg.h"

typedef struct RtrT_State RtrT_State;

/* A location of a model-assistant location specification (pooled, "(RTR) RtrT_Location_pmh"). */
typedef struct RtrT_Location {
    int32_t type;          /* 0 none, 1 latitude/longitude, 2 NPA/NXX, 3 city and state */
    char *data;            /* the location text, owned */
    VosT_Boolean computed; /* latitude and longitude computed */
    double latitude;       /* degrees */
    double longitude;      /* degrees */
} RtrT_Location;

extern "C" {
/* Some model-assistant file of the run has "location_specifications" or "subnet_specifications". */
RTR_API extern VosT_Boolean rtr_ma_file_loc_info_set;
/* Location information came from the inventory server. */
RTR_API extern VosT_Boolean tovisi_Location_Info_Present;
RTR_API void rtr_set_tovisi_location_set(VosT_Boolean info_present) noexcept;
/* The default extent of the imported network for a node count: 0.00269500370022 below 4 nodes,
 * else the count times 0.00449167283371. */
RTR_API double rtr_network_default_subnet_span_get(int num_nodes) noexcept;
/* Logical-subnet layout or scaling of the imported network; the state is not read. */
RTR_API void rtr_resize_subnet_span(EtsT_Obj_Handle subnet, void *construction_state) noexcept;
}

void rtr_check_ma_for_logical_subnet_use(PrgT_List *ma_file_lptr) noexcept;
void rtr_network_build_model_layout(void *construction_state) noexcept;
void rtr_do_ma_subnets_layout(const EtsT_Layout_Options *options, EtsT_Obj_Handle subnet) noexcept;
EtsT_Obj_Handle rtr_get_import_network_handle(EtsT_Obj_Handle top) noexcept;
void rtr_scale_subnet_span(EtsT_Obj_Handle subnet, EtsT_Layout_Options *options) noexcept;
void rtr_router_clump_layout_lists_destroy(EtsT_Layout_Options *options) noexcept;
void rtr_network_build_ma_files_apply_after_layout(RtrT_State *state_ptr) noexcept;
/* A fresh copy of the constant layout options (flags 7, spacing 50, margin 0.1, the rest 0). */
EtsT_Layout_Options rtr_layout_options_template(void) noexcept;
RtrT_Location *rtr_location_create(void) noexcept;
/* Computes the latitude and longitude of a location once: type 1 reads "latitude,longitude";
 * type 2 reads "NPA,NXX" and type 3 "city,state" (a US city) and looks them up with the host,
 * logging for `node_name` when the host has no match. A location of type 0 or already computed
 * is left as it is. */
void rtr_location_calculate_lat_longs(const char *node_name, RtrT_Location *location_ptr) noexcept;
/* Releases a location and its text; NULL-safe. */
void rtr_location_destroy(RtrT_Location *location_ptr) noexcept;

#endif
