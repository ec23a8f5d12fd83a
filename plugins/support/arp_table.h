/* The ARP-table support module's readers: IOS "show ip arp" / "show arp" and JunOS "show arp"
 * output into entries, and the writing of a device's entries into its ARP output table. */
#ifndef PELLARIN_PLUGINS_SUPPORT_ARP_TABLE_H
#define PELLARIN_PLUGINS_SUPPORT_ARP_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "common/listings/show_capture.h"
#include "support/listing_tables.h"

namespace arp_table {

struct Entry {
    std::string address;
    std::string mac;       /* empty for an incomplete entry */
    std::string interface; /* empty when the listing names none */
};

struct Listing : rtrcfg::show::ListingRead {
    std::vector<Entry> entries;
};

Listing ios_read(const PellarinT_Listing &listing);
Listing junos_read(const PellarinT_Listing &listing);

/* The body of the exported entry point (listing_tables.h). */
int32_t listings_write(const char *host_name, const PellarinT_Listing *listings, int32_t count, char *path) noexcept;

} // namespace arp_table

#endif
