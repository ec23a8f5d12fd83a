/* The switch side of a device: the device type a configuration's kind gives, the interfaces the
 * router description leaves to the switch, and the host's switch model (EdmCiscoDevice) of a
 * switch or router-switch with its VLANs and ports (access and trunk ports, port channels and
 * their members, allowed and native VLANs). */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_SWITCH_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_SWITCH_BUILD_H

#include <cstdint>
#include <string>

#include "common/ir/config_ir.h"

struct RtrT_Device;

namespace rtrrec {

/* 2 for a switch, 4 for a router-switch, 5 for a firewall, else 1. */
int32_t switch_device_type(const rtrcfg::DeviceConfig &config) noexcept;

/* The configuration without its switch ports: what the router half of a switch or
 * router-switch describes (VLAN interfaces, routed ports, protocols). */
rtrcfg::DeviceConfig switch_routed_part(const rtrcfg::DeviceConfig &config);

/* Gives a switch or router-switch device its switch model: named `hostname` (dots kept), read
 * from `file_name` (may be NULL) with its date, holding the configuration's VLANs and a port per
 * switch port. Does nothing for other device types. The device refers to the model; whoever
 * releases the device deletes it (`switch_model_release`). */
void switch_model_apply(RtrT_Device *device, const rtrcfg::DeviceConfig &config, const std::string &hostname,
                        const char *file_name);

/* The device's management plane: its addressed out-of-band management ports (JunOS fxp0, me0,
 * em0; IOS-XR MgmtEth, NX-OS mgmt0), a layer-2 switch's addressed VLAN interfaces (IOS
 * "interface VlanN", JunOS "irb"/"vlan" units) and its gateway routes (IOS "ip default-gateway",
 * JunOS "system backup-router") become the management interfaces and routes of the switch part of
 * a switch or router-switch, and of the router part of a router or firewall. */
void management_plane_apply(RtrT_Device *device, const rtrcfg::DeviceConfig &config);
/* Whether the management plane of a device of `device_type` takes `intf` (an interface of
 * `config`) as one of its management interfaces: an out-of-band port, or on a layer-2 switch an
 * addressed VLAN interface (see management_plane_apply). */
bool management_plane_takes(int32_t device_type, const rtrcfg::DeviceConfig &config, const rtrcfg::Interface &intf);

/* Deletes the device's switch model and clears the reference. NULL is ignored. */
void switch_model_release(RtrT_Device *device) noexcept;

} // namespace rtrrec

#endif
