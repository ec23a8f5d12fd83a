/* CDP neighbour listings ("show cdp neighbors detail" output saved beside the configurations):
 * recognising such a file and recording its neighbour relations in the module's run-wide CDP
 * neighbour table, from which the import infers links through switch ports and router-switch
 * pairs. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_CDP_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_CDP_BUILD_H

#include <cstdint>
#include <string>
#include <vector>

#include "common/listings/show_capture.h"

namespace rtrrec {

/* Records the neighbours of a listing seen from the device `local` (as its prompt or file names
 * it; formatted as the device keys are) in the CDP neighbour table: the neighbour is the entry's
 * device (a serial number in parentheses dropped, and kept to resolve the neighbour through the
 * serial-number table) and port, with its platform. Entries without an interface line are passed
 * over. Returns the relations given to the table. */
int32_t cdp_entries_record(const std::vector<rtrcfg::show::CdpNeighbor> &neighbors, std::string local) noexcept;

} // namespace rtrrec

#endif
