/* The route-table and ARP-table support modules ("route_table_plugin", "arp_table_plugin"): they
 * read saved "show ip route" / JunOS "show route" and "show ip arp" listings of one device and
 * write them into the device's output tables through the module's Rtr_Show_Ip_Route_* and
 * Rtr_Show_ARP_* functions. The vendor plugins find the listings, and hand those of a device to
 * these entry points (looked up by name in the loaded support modules) while they parse it. A line
 * a reader cannot read, a cut or an empty listing is reported in the message window with its file
 * and line; the rest of the listing is written. */
#ifndef PELLARIN_PLUGINS_SUPPORT_LISTING_TABLES_H
#define PELLARIN_PLUGINS_SUPPORT_LISTING_TABLES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Listing forms. */
#define PELLARIN_LISTING_IOS 0
#define PELLARIN_LISTING_JUNOS 1

/* One command's output. Texts are the caller's; nothing is kept after the call. */
typedef struct PellarinT_Listing {
    const char *output; /* the output lines */
    size_t output_length;
    const char *file_name; /* the file it was read from, for messages */
    int32_t line;          /* the line of the command (of the first output line without one) */
    int32_t output_line;   /* the line of the first output line */
    int32_t form;          /* PELLARIN_LISTING_IOS or _JUNOS */
    int32_t cut;           /* nonzero: a pager prompt shows the output was cut */
    const char *vrf;       /* "show ip route vrf NAME"; NULL for the global table */
    const char *protocol;  /* "show ip route ospf": the protocol keyword; NULL for all routes */
    int32_t protocol_id;   /* "show ip route ospf 1": 1; -1 for none */
    int32_t reserved;
} PellarinT_Listing;

/* Writes the route listings of the device `host_name` into "<host> Show IP Route.ot" (an
 * existing file of the device is replaced when `replace` is set). Returns the number of routes
 * written (0 or more) and the path of the file in `path` (1024 bytes), or -1 when the file could
 * not be opened (`path` then empty). */
typedef int32_t (*PellarinT_Route_Table_Write_Proc)(const char *host_name, const PellarinT_Listing *listings, int32_t count,
                                                    int32_t replace, char *path);
#define PELLARIN_ROUTE_TABLE_WRITE_SYMBOL "pellarin_route_table_listings_write"

/* Writes the ARP listings of the device `host_name` into "<host> Show ARP.ot". Returns the number
 * of entries written, -1 when the file could not be opened; the path in `path` (1024 bytes). */
typedef int32_t (*PellarinT_Arp_Table_Write_Proc)(const char *host_name, const PellarinT_Listing *listings, int32_t count,
                                                  char *path);
#define PELLARIN_ARP_TABLE_WRITE_SYMBOL "pellarin_arp_table_listings_write"

#ifdef __cplusplus
}
#endif

#endif
