/* Puts the neighbours of "show cdp neighbors detail" listings, as the listing reader gives them
 * (show_capture.h), into the CDP neighbour table: each relates the local side "<local
 * device>;<Interface>" to the neighbour side "<Device ID>;<Port ID>". The local device name is
 * formatted as the device keys are ('.' becomes '_'), so the import finds the device the listing
 * belongs to. */
#include "common/records/cdp_build.h"

#include <vector>

#include "common/ir/config_ir.h"
#include "core/rtr_description.h"
#include "network/rtr_cdp.h"

namespace rtrrec {

using rtrcfg::show::CdpNeighbor;

namespace {

void entry_record(PrgT_String_Hash_Table *table, const std::string &local, const CdpNeighbor &e, int32_t &recorded) {
    if (e.device.empty() || e.interface.empty() || e.port.empty()) return;
    RtrT_CDP_Neighbor *nb = Rtr_CDP_Neighbor_Create();
    if (nb == nullptr) return;
    /* Also resolved through the serial numbers "show version" listings give their devices. */
    if (!e.serial.empty()) {
        Rtr_CDP_Neighbor_Device_Serial_Number_Set(nb, e.serial.c_str());
        nb->serial_number_flag = 1;
    }
    Rtr_CDP_Neighbor_Device_Key_Set(nb, (e.device + ";" + rtrcfg::canonical_intf_name(e.port, rtrcfg::Vendor::cisco)).c_str());
    if (!e.platform.empty()) Rtr_CDP_Neighbor_Device_Platform_Set(nb, e.platform.c_str());
    const std::string key = local + ";" + rtrcfg::canonical_intf_name(e.interface, rtrcfg::Vendor::cisco);
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, key.c_str(), nb); /* takes the record */
    ++recorded;
}

} // namespace

int32_t cdp_entries_record(const std::vector<CdpNeighbor> &neighbors, std::string local) noexcept {
    int32_t recorded = 0;
    try {
        if (local.empty()) return 0;
        Rtr_Description_Hostname_Format(local.data());
        PrgT_String_Hash_Table *table = Rtr_CDP_Neighbors_Hash_Table_Get();
        if (table == nullptr) return 0;
        for (const CdpNeighbor &e : neighbors) entry_record(table, local, e, recorded);
    } catch (...) {}
    return recorded;
}

} // namespace rtrrec
