/* Route output of a device ("show ip route" in its configuration file) as host output tables:
 * the vendor plugins hand each parsed route to these functions while they parse one device, and
 * the routes go into the file "<host> Show IP Route.ot" in the output-table folder, one table per
 * routing section (VRF, protocol, ID) with seven columns; the main sections end with the
 * gateway-of-last-resort rows. One device is written at a time (module-level state). */
#ifndef PELLARIN_RTR_SHOW_IP_ROUTE_H
#define PELLARIN_RTR_SHOW_IP_ROUTE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "oma_ot.h"
#include "prg.h"

extern "C" {

typedef int32_t RtrT_Show_IP_ProtocolT_Type;

/* One route. Plugin contract: field order and widths are fixed. Texts come from the host's
 * allocator and belong to the entry (writing it frees them). */
typedef struct RtrT_Show_IP_Route_Entry {
    int32_t active;                              /* nonzero "Yes", 0 "No"; 1 at creation */
    int32_t reserved;                            /* not read */
    RtrT_Show_IP_ProtocolT_Type source_protocol; /* code of the source protocol; 0 at creation */
    char *metric;                                /* "RouteMetric" */
    char *admin_distance;                        /* "AdminDist" */
    char *destination;                           /* "DestAddr" */
    char *next_hop;                              /* "NextHopAddr" */
    char *outgoing_interface;                    /* "OutgoingIfc" */
    char *vrf_name;                              /* copy of the VRF given at creation; not written */
} RtrT_Show_IP_Route_Entry;
typedef RtrT_Show_IP_Route_Entry *RtrT_Show_IP_Route_Entry_Ptr;

/* Starts a device: forgets gateway, host name, writer and table; new table registry; the
 * protocol keyword table (made once per device). */
RTR_API void Rtr_Show_Ip_Route_Init(void) noexcept;
/* Opens "<host> Show IP Route.ot" (a "_dup_<n>" name when it exists, unless incremental or
 * `replace`, which remove the old file); writes the file's path into `path` (1024 bytes).
 * NULL when the writer cannot be opened. */
RTR_API OmaT_Ot_Writer *Rtr_Show_Ip_Route_Create_Ot_Writer(const char *host_name, char *path, VosT_Boolean replace) noexcept;
/* Makes the table of a routing section current (a repeated section gets no table). */
RTR_API void Rtr_Show_Ip_Route_Create_Ot_Table(const char *vrf_name, const char *protocol, int32_t id) noexcept;
/* A new entry (active 1, VRF copied); NULL when out of memory. */
RTR_API RtrT_Show_IP_Route_Entry_Ptr Rtr_Show_Ip_Route_Entry_Create(const char *vrf_name) noexcept;
/* Writes the entry as a row of the current table and frees it (without a current table the row
 * is dropped; the entry is freed all the same). */
RTR_API void Rtr_Show_Ip_Route_Entry_Write(RtrT_Show_IP_Route_Entry_Ptr entry) noexcept;
/* The code of a source-protocol keyword; 0 when unknown or outside Init .. Close. */
RTR_API RtrT_Show_IP_ProtocolT_Type Rtr_Show_Ip_Route_Source_Protocol_Enum_Get(const char *keyword) noexcept;
/* The gateway-of-last-resort text of the current main section (copied). */
RTR_API void Rtr_Show_Ip_Route_Set_Gateway_String(const char *text) noexcept;
/* Ends the device: pending gateway rows, state released, writer closed (file written). */
RTR_API void Rtr_Show_Ip_Route_Close_And_Destroy(OmaT_Ot_Writer *writer) noexcept;
/* Moves the route tables of a switch's router module into a file named after the switch (its
 * path into `path`, 1024 bytes, when the writer opens) and removes the router's file. */
RTR_API void Rtr_Show_Ip_Route_Create_Switch_Ot_File(const char *switch_name, const char *router_name, char *path) noexcept;

} /* extern "C" */

/* A new copy of the display name of a source-protocol code ("Unknown" for codes without one). */
char *rtr_show_ip_route_source_protocol_get(RtrT_Show_IP_ProtocolT_Type code) noexcept;

static_assert(offsetof(RtrT_Show_IP_Route_Entry, source_protocol) == 8 && offsetof(RtrT_Show_IP_Route_Entry, metric) == 16 &&
                  offsetof(RtrT_Show_IP_Route_Entry, vrf_name) == 56 && sizeof(RtrT_Show_IP_Route_Entry) == 64,
              "plugin contract: RtrT_Show_IP_Route_Entry");

#endif
