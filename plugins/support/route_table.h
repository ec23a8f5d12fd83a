/* The route-table support module's reader: IOS "show ip route" and JunOS "show route" output
 * into routing sections, and the writing of a device's sections into its output table. */
#ifndef PELLARIN_PLUGINS_SUPPORT_ROUTE_TABLE_H
#define PELLARIN_PLUGINS_SUPPORT_ROUTE_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "common/listings/show_capture.h"
#include "support/listing_tables.h"

namespace route_table {

struct Route {
    bool active = true;
    std::string keyword;  /* source-protocol keyword of the route table ("OSPF Inter Area") */
    std::string distance; /* empty when the listing does not give it */
    std::string metric;
    std::string destination;
    std::string next_hop;
    std::string interface;
};

struct Section {
    std::string vrf;      /* empty: the global table */
    std::string protocol; /* empty: all protocols */
    int32_t id = -1;
    std::string gateway; /* the "Gateway of last resort" line; empty when none */
    std::vector<Route> routes;
};

struct Listing : rtrcfg::show::ListingRead {
    std::vector<Section> sections;
};

Listing ios_read(const PellarinT_Listing &listing);
Listing junos_read(const PellarinT_Listing &listing);

/* The body of the exported entry point (listing_tables.h). */
int32_t listings_write(const char *host_name, const PellarinT_Listing *listings, int32_t count, int32_t replace,
                       char *path) noexcept;

} // namespace route_table

#endif
