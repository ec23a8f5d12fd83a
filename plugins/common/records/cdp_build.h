/* CDP neighbour listings ("show cdp neighbors detail" output saved beside the configurations):
 * recognising such a file and recording its neighbour relations in the module's run-wide CDP
 * neighbour table, from which the import infers links through switch ports and router-switch
 * pairs. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_CDP_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_CDP_BUILD_H

#include <cstdint>
#include <string>
#include <string_view>

namespace rtrrec {

/* True when `text` is the output of "show cdp neighbors detail": entries of "Device ID:" lines
 * with their "Interface: ..., Port ID (outgoing port): ..." line. */
bool cdp_listing_detect(std::string_view text) noexcept;

/* Records every neighbour of the listing `text`, read from `file_name`, in the CDP neighbour
 * table: the local device is the host name of the listing's prompt ("dist-l3#show cdp ...")
 * or, without one, the file's name without folder and extension; the neighbour is the entry's
 * device (a serial number in parentheses dropped) and port, with its platform. Entries without
 * an interface line are passed over. Returns the relations given to the table. */
int32_t cdp_listing_record(std::string_view text, const char *file_name) noexcept;

/* The same for the entries of `text` seen from the device `local` (as its prompt or file names
 * it). A neighbour given as "name(SERIAL)" is also resolved through the serial-number table. */
int32_t cdp_entries_record(std::string_view text, std::string local) noexcept;

} // namespace rtrrec

#endif
