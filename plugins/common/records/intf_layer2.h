/* The layer-2 side of a description's interfaces: aggregation (port channels, JunOS aeN and their
 * member ports), VLAN mappings of dot1Q subinterfaces and VLAN-tagged units, frame-relay and ATM
 * PVCs with the process-wide PVC mapping table the link inference reads. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_INTF_LAYER2_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_INTF_LAYER2_H

#include <string>
#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Interface;
struct RtrT_Router_Desc;

namespace rtrrec {

/* Fills the aggregation and layer-2 mapping records of the interfaces `records` holds (by index
 * into `config.interfaces`; NULL entries have no record of their own), then attaches every member
 * port to its channel. The PVCs go into the run's PVC mapping table under `node_name`, the name
 * the device's node will have. Call after all interfaces of the description exist: a channel may
 * come after its members in the file. True when a channel took the device-wide traffic-spreading
 * method. */
bool layer2_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                  const std::string &node_name);

/* Reports, with the file name `file_name`, the statements of the device-wide method port channels
 * spread their traffic by ("port-channel load-balance", JunOS "forwarding-options hash-key") when
 * no channel took it (`taken`, what layer2_apply returned): a layer-2 switch's (`switching`) port
 * channels, or a device without an Ethernet channel that lacks a method of its own. */
void channel_method_report(const rtrcfg::DeviceConfig &config, bool taken, bool switching, const char *file_name);

/* Releases the layer-2 mappings of every interface of the description: the interface destroy
 * leaves them to whoever took them over, so a device the import never took must drop them. */
void layer2_release(RtrT_Router_Desc *desc) noexcept;

} // namespace rtrrec

#endif
