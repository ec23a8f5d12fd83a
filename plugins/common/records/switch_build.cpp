/* Builds the host's switch model of a switch or router-switch configuration. The VLANs come from
 * the VLAN declarations (IOS "vlan N" with its "name", JunOS "vlans NAME vlan-id N") and from the
 * VLANs ports name without declaring them; each switch port becomes an EdmCiscoPort: IOS
 * "switchport mode access|trunk", "switchport access vlan", "switchport voice vlan",
 * "switchport trunk allowed vlan [add|remove|except|all|none] LIST", "switchport trunk native
 * vlan"; JunOS "family ethernet-switching" with "interface-mode" / "port-mode", "vlan members"
 * and "native-vlan-id" (under the family or the interface). A port channel's members that carry
 * no switch settings of their own take the channel's. */
#include "common/records/switch_build.h"

#include <bitset>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/switch_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_device.h"
#include "dci_link.h"
#include "edm_device.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_switch_mgmt.h"
#include "prg.h"
#include "vos_file.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::DeviceKind;
using rtrcfg::IntfKind;
using rtrcfg::Syntax;

namespace {

/* Host enumeration values of a port: an Ethernet port, full duplex, 802.1Q tagging. */
constexpr int32_t kPortTypeEthernet = 1;
constexpr int32_t kPortTypeChannel = 2;
constexpr int32_t kTagTypeDot1q = 3;
constexpr int32_t kTrunkOn = 1;

/* VLANs 1..4094 as a set. */
using VlanSet = std::bitset<4095>;

VlanSet all_vlans() {
    VlanSet s;
    s.set();
    s.reset(0);
    return s;
}

/* The VLANs of a list's spans. */
VlanSet vlan_set_of(const std::vector<std::pair<int32_t, int32_t>> &spans) {
    VlanSet out;
    for (const auto &[lo, hi] : spans)
        for (int32_t v = lo; v <= hi; ++v) out.set(static_cast<std::size_t>(v));
    return out;
}

/* The range text of a set ("1-9,11"); empty for an empty set. */
std::string vlan_range_text(const VlanSet &s) {
    std::string text;
    for (std::size_t v = 1; v < s.size(); ++v) {
        if (!s.test(v)) continue;
        std::size_t last = v;
        while (last + 1 < s.size() && s.test(last + 1)) ++last;
        if (!text.empty()) text += ',';
        text += std::to_string(v);
        if (last > v) text += '-' + std::to_string(last);
        v = last;
    }
    return text;
}

/* What a port's switch statements say. */
struct PortPlan {
    bool configured = false; /* any switch statement of its own */
    bool trunk = false;
    int32_t access_vlan = -1;
    int32_t voice_vlan = -1;
    int32_t native_vlan = -1;
    bool allowed_given = false;
    VlanSet allowed;              /* trunks: the allowed list (all when not given) */
    std::vector<int32_t> members; /* JunOS "vlan members", resolved to numbers */
};

class SwitchModelBuilder {
public:
    SwitchModelBuilder(const DeviceConfig &config, EdmCiscoDevice *model) : config_(config), model_(model) {}

    void build() {
        auto *l2 = new EdmCiscoLayer2Config();
        if (l2 == nullptr) return;
        model_->add_layer2_configuration(l2);
        /* An IOS switch always has VLAN 1, "default" unless the configuration names it. */
        if (!config_.junos()) {
            std::string name = "default";
            for (const rtrcfg::Vlan &v : config_.vlans)
                if (v.id == 1 && !v.name.empty()) name = v.name;
            vlan_get(1, name);
        }
        for (const rtrcfg::Vlan &v : config_.vlans)
            if (v.id >= 1 && v.id <= 4094) vlan_get(v.id, v.name);
        for (std::size_t i = 0; i < config_.interfaces.size(); ++i) plan_of(i);
        for (std::size_t i = 0; i < config_.interfaces.size(); ++i) port_add(i);
    }

private:
    EdmVlan *vlan_get(int32_t number, const std::string &name = std::string()) {
        auto it = vlans_.find(number);
        if (it != vlans_.end()) {
            if (!name.empty() && it->second->get_vlan_name().get_str() == nullptr)
                it->second->set_vlan_name(MtsString(name.c_str()));
            return it->second;
        }
        auto *vlan = new EdmCiscoVlan();
        if (vlan == nullptr) return nullptr;
        vlan->set_number(number);
        if (!name.empty()) vlan->set_vlan_name(MtsString(name.c_str()));
        model_->get_layer2_configuration()->add_vlan(vlan);
        vlans_.emplace(number, vlan);
        return vlan;
    }

    /* A JunOS VLAN member by name or number ("vlan10", "10", "10-12"). */
    void junos_member(const rtrcfg::SwitchMember &member, PortPlan &plan) {
        for (const rtrcfg::Vlan &v : config_.vlans)
            if (v.name == member.name) {
                if (v.id >= 1) plan.members.push_back(v.id);
                return;
            }
        const VlanSet s = vlan_set_of(member.spans);
        for (std::size_t v = 1; v < s.size(); ++v)
            if (s.test(v)) plan.members.push_back(static_cast<int32_t>(v));
    }

    void statement_apply(const rtrcfg::SwitchPortStatement &st, PortPlan &plan) {
        using Kind = rtrcfg::SwitchPortStatement::Kind;
        switch (st.kind) {
        case Kind::other:
            return;
        case Kind::mode:
            plan.trunk = st.trunk;
            return;
        case Kind::access_vlan:
            plan.access_vlan = st.vlan;
            return;
        case Kind::voice_vlan:
            plan.voice_vlan = st.vlan;
            return;
        case Kind::native_vlan:
            plan.native_vlan = st.vlan;
            return;
        case Kind::members:
            for (const rtrcfg::SwitchMember &m : st.members) junos_member(m, plan);
            return;
        case Kind::allowed_all:
            plan.allowed = all_vlans();
            break;
        case Kind::allowed_none:
            plan.allowed.reset();
            break;
        case Kind::allowed_add:
        case Kind::allowed_remove:
        case Kind::allowed_except: {
            const VlanSet list = vlan_set_of(st.spans);
            if (!plan.allowed_given) plan.allowed = st.kind == Kind::allowed_add ? VlanSet() : all_vlans();
            if (st.kind == Kind::allowed_add) plan.allowed |= list;
            else if (st.kind == Kind::allowed_remove) plan.allowed &= ~list;
            else plan.allowed = all_vlans() & ~list;
            break;
        }
        case Kind::allowed_list:
            plan.allowed = vlan_set_of(st.spans);
            break;
        }
        plan.allowed_given = true;
    }

    void settings_replay(const rtrcfg::Interface &intf, PortPlan &plan) {
        for (const rtrcfg::SwitchPortStatement &st : intf.switch_port.statements) {
            plan.configured = true;
            statement_apply(st, plan);
        }
    }

    /* The plan of interface i; JunOS units fold into their physical interface. */
    void plan_of(std::size_t i) {
        const rtrcfg::Interface &intf = config_.interfaces[i];
        const bool junos = config_.junos();
        if (junos && !intf.parent.empty()) {
            if (!intf.switchport) return;
            PortPlan &plan = plans_[intf.parent];
            plan.configured = true;
            const std::size_t named = plan.members.size();
            settings_replay(intf, plan);
            /* A unit with a VLAN tag of its own ("vlan-id N" of a port with "vlan-tagging" or
             * "flexible-vlan-tagging") takes the frames tagged N: its port is a trunk that carries
             * each such unit's VLAN tagged (the members it names, else its tag's VLAN), never an
             * access port. */
            if (intf.vlan_id > 0) {
                plan.trunk = true;
                if (plan.members.size() == named) plan.members.push_back(intf.vlan_id);
            }
            return;
        }
        if (!junos && !intf.switchport) return;
        PortPlan &plan = plans_[intf.name];
        if (!junos) plan.configured = true;
        settings_replay(intf, plan);
    }

    /* The plan a port follows: its own, else its channel's. */
    const PortPlan *effective_plan(const rtrcfg::Interface &intf) const {
        auto own = plans_.find(intf.name);
        if (own != plans_.end() && own->second.configured) return &own->second;
        if (!intf.aggregate.empty()) {
            auto channel = plans_.find(intf.aggregate);
            if (channel != plans_.end() && channel->second.configured) return &channel->second;
        }
        return nullptr;
    }

    void port_add(std::size_t i) {
        const rtrcfg::Interface &intf = config_.interfaces[i];
        if (!intf.parent.empty() || intf.kind == IntfKind::vlan || intf.kind == IntfKind::loopback) return;
        const PortPlan *plan = effective_plan(intf);
        if (plan == nullptr) return;
        auto *port = new EdmCiscoPort();
        if (port == nullptr) return;
        port->set_port_id(MtsString(intf.name.c_str()));
        if (!intf.description.empty()) port->set_description(MtsString(intf.description.c_str()));
        port->set_port_type(intf.kind == IntfKind::aggregate ? kPortTypeChannel : kPortTypeEthernet);
        const double speed = intf.speed_bps > 0.0 ? intf.speed_bps : intf.name_speed_bps;
        if (speed > 0.0) port->set_port_speed(speed);
        port->set_active(!intf.shutdown);
        port->set_duplex_mode(intf.switch_port.duplex);
        for (const int32_t line : intf.switch_port.duplex_lines) rtrcfg::ledger::placed(line);
        port->set_port_mode(plan->trunk ? 1 : 0);
        if (plan->trunk) trunk_fill(port, *plan);
        else access_fill(port, *plan);
        model_->add_port(port, 0, ~0u);
    }

    void supported_add(EdmPort *port, EdmVlan *vlan, EdmPortTrunk *native_of) {
        if (vlan == nullptr) return;
        if (port->get_vlans() == nullptr) {
            auto *set = new EdmCiscoPortVlans();
            if (set == nullptr) return;
            port->set_vlans(set);
        }
        if (port->get_vlans()->get_port_vlan(vlan) != nullptr) return;
        auto *entry = new EdmCiscoPortVlan();
        if (entry == nullptr) return;
        entry->set_vlan(vlan, native_of);
        port->get_vlans()->set_supported_vlan(entry);
    }

    /* An access port carries its access VLAN (VLAN 1 when none is named) and its voice VLAN. */
    void access_fill(EdmPort *port, const PortPlan &plan) {
        int32_t access = plan.access_vlan;
        if (access < 0 && !plan.members.empty()) access = plan.members.front();
        supported_add(port, vlan_get(access > 0 ? access : 1), nullptr);
        if (plan.voice_vlan > 0) supported_add(port, vlan_get(plan.voice_vlan), nullptr);
    }

    /* A trunk carries the allowed VLANs the device knows (JunOS: its members) and its native
     * VLAN (VLAN 1 on IOS when none is named) untagged. */
    void trunk_fill(EdmPort *port, const PortPlan &plan) {
        auto *trunk = new EdmCiscoPortTrunk();
        if (trunk == nullptr) return;
        trunk->set_trunk_status(kTrunkOn);
        trunk->set_tag_type(kTagTypeDot1q);
        auto *range = new EdmCiscoVlanRange();
        if (range != nullptr) {
            VlanSet allowed = plan.allowed_given ? plan.allowed : all_vlans();
            if (config_.junos()) {
                allowed.reset();
                for (int32_t v : plan.members) {
                    allowed.set(static_cast<std::size_t>(v));
                    vlan_get(v);
                }
            }
            const bool every = allowed == all_vlans();
            const std::string text = vlan_range_text(allowed);
            range->define_range(every ? nullptr : text.c_str());
            trunk->set_vlan_range(range);
        }
        port->set_trunk(trunk);
        const int32_t native = plan.native_vlan > 0 ? plan.native_vlan : (config_.junos() ? -1 : 1);
        EdmVlan *native_vlan = native > 0 ? vlan_get(native) : nullptr;
        const EdmLayer2Config *l2 = model_->get_layer2_configuration();
        for (int32_t k = 0, n = l2->get_num_of_vlans(); k < n; ++k) {
            EdmVlan *vlan = l2->get_nth_vlan(k);
            if (range != nullptr && range->within_range(vlan)) supported_add(port, vlan, vlan == native_vlan ? trunk : nullptr);
        }
        if (native_vlan != nullptr && port->get_vlans() != nullptr)
            if (EdmPortVlan *entry = port->get_vlans()->get_port_vlan(native_vlan)) entry->set_vlan(native_vlan, trunk);
    }

    const DeviceConfig &config_;
    EdmCiscoDevice *model_;
    std::unordered_map<int32_t, EdmVlan *> vlans_;
    std::unordered_map<std::string, PortPlan> plans_;
};

} // namespace

int32_t switch_device_type(const DeviceConfig &config) noexcept {
    switch (config.kind) {
    case DeviceKind::switch_l2:
        return RTRC_DEVICE_SWITCH;
    case DeviceKind::router_switch:
        return RTRC_DEVICE_ROUTER_SWITCH;
    case DeviceKind::firewall:
        return config.pix.module ? RTRC_DEVICE_FIREWALL_SWITCH : RTRC_DEVICE_FIREWALL;
    case DeviceKind::router:
    default:
        return RTRC_DEVICE_ROUTER;
    }
}

DeviceConfig switch_routed_part(const DeviceConfig &config) {
    DeviceConfig routed = config;
    routed.interfaces.clear();
    const std::vector<bool> ports = rtrcfg::switch_ports(config);
    for (std::size_t i = 0; i < config.interfaces.size(); ++i)
        if (!ports[i]) routed.interfaces.push_back(config.interfaces[i]);
    return routed;
}

void switch_model_apply(RtrT_Device *device, const DeviceConfig &config, const std::string &hostname, const char *file_name) {
    if (device == nullptr || (device->device_type != RTRC_DEVICE_SWITCH && device->device_type != RTRC_DEVICE_ROUTER_SWITCH))
        return;
    std::unique_ptr<EdmCiscoDevice> model(new EdmCiscoDevice());
    if (!model) return;
    /* The model is written only onto the node of its own name, and a node is named after the
     * host name with its dots turned into dashes. */
    std::string node_name = hostname;
    Dci_String_Convert_Dot_To_Dash(node_name.data());
    model->set_name(MtsString(node_name.c_str()));
    if (file_name != nullptr) {
        model->set_file_name(MtsString(file_name));
        VosT_Date date = 0;
        if (Vos_File_Mod_Date_Get(file_name, &date)) model->set_file_date(date);
    }
    SwitchModelBuilder(config, model.get()).build();
    device->edm_device_ptr = model.release();
}

namespace {

/* The device's management record, made when it has none; NULL when out of memory. */
RtrT_Edm_Common *management_common(RtrT_Device *device) {
    RtrT_Edm_Common *common = Rtr_Device_Common_Get(device);
    if (common == nullptr && (common = Rtr_Edm_Common_Create()) != nullptr) Rtr_Device_Common_Set(device, common);
    return common;
}

void text_replace(char **member, const char *text) {
    prg_mem_free(*member);
    *member = prg_string_copy(text);
}

/* The device's gateway routes (IOS "ip default-gateway", JunOS "system backup-router"): the first
 * is its primary gateway, the others secondary. `half` is the device type code that files them. */
void management_routes_apply(RtrT_Device *device, const DeviceConfig &config, int32_t half) {
    bool first = true;
    for (const rtrcfg::GatewayRoute &gw : config.gateway_routes) {
        RtrT_Edm_Common *common = management_common(device);
        RtrT_Edm_Switch_Management_Routing *route =
            common != nullptr ? Rtr_Edm_Switch_Management_Routing_Create_Add(common, half) : nullptr;
        if (route == nullptr) return;
        char dotted[16];
        Rtr_Address_Value_To_String(gw.gateway, dotted);
        text_replace(&route->gateway, dotted);
        if (gw.has_destination) {
            Rtr_Address_Value_To_String(gw.destination.value, dotted);
            text_replace(&route->destination, dotted);
            Rtr_Address_Value_To_String(gw.destination.mask, dotted);
            text_replace(&route->destination_mask, dotted);
        }
        route->primary = first ? 1 : 2;
        first = false;
    }
}

/* One management interface of the device with its address; `vlan` 0 for none. */
void management_interface_add(RtrT_Device *device, int32_t half, const std::string &name, const rtrcfg::Interface &intf,
                              int32_t vlan) {
    RtrT_Edm_Common *common = management_common(device);
    if (common == nullptr) return;
    RtrT_Edm_Switch_Management_Interface *mgmt = Rtr_Edm_Switch_Management_Interface_get(common, half, name.c_str());
    if (mgmt == nullptr) return;
    char dotted[16];
    Rtr_Address_Value_To_String(intf.primary.value, dotted);
    text_replace(&mgmt->address, dotted);
    Rtr_Address_Value_To_String(intf.primary.mask, dotted);
    text_replace(&mgmt->subnet_mask, dotted);
    mgmt->status = intf.shutdown ? 2 : 1;
    mgmt->vlan = vlan;
}

/* An out-of-band management port (JunOS fxp0, me0, em0; IOS-XR MgmtEth, NX-OS mgmt0), or a unit
 * of one. A JunOS port's address sits on its unit: unit 0 is named as the port itself. */
bool management_port(const DeviceConfig &config, const rtrcfg::Interface &intf, std::string &name) {
    if (config.syntax != rtrcfg::Syntax::ios && !config.junos()) return false;
    if (!intf.has_address || intf.primary.value == 0) return false;
    if (intf.kind == IntfKind::management) {
        name = intf.name;
        return true;
    }
    if (intf.parent.empty() || !config.junos() ||
        rtrcfg::intf_kind_from_name(intf.parent, rtrcfg::Vendor::juniper) != IntfKind::management)
        return false;
    name = intf.unit == 0 ? intf.parent : intf.name;
    return true;
}

/* A layer-2 switch is managed in band through its addressed VLAN interfaces. */
bool in_band_management(int32_t device_type, const rtrcfg::Interface &intf) {
    return device_type == RTRC_DEVICE_SWITCH && intf.kind == IntfKind::vlan && intf.has_address && intf.primary.value != 0;
}

} // namespace

/* A loopback address of a switch that does not route: its management plane takes it. */
static bool switch_loopback(int32_t device_type, const rtrcfg::Interface &intf) {
    return device_type == RTRC_DEVICE_SWITCH && intf.kind == IntfKind::loopback && intf.has_address && intf.primary.value != 0;
}

bool management_plane_takes(int32_t device_type, const DeviceConfig &config, const rtrcfg::Interface &intf) {
    std::string name;
    return management_port(config, intf, name) || in_band_management(device_type, intf) || switch_loopback(device_type, intf);
}

void management_plane_apply(RtrT_Device *device, const DeviceConfig &config) {
    if (device == nullptr) return;
    const int32_t type = device->device_type;
    const bool switching = type == RTRC_DEVICE_SWITCH || type == RTRC_DEVICE_ROUTER_SWITCH;
    if (!switching && type != RTRC_DEVICE_ROUTER && type != RTRC_DEVICE_FIREWALL) return;
    /* A switch's and a router-switch's management plane belongs to its switch part; a router's
     * and a firewall's to its router part, written on the node itself. */
    const int32_t half = switching ? RTRC_DEVICE_SWITCH : RTRC_DEVICE_ROUTER;
    management_routes_apply(device, config, half);
    std::string name;
    for (const rtrcfg::Interface &intf : config.interfaces) {
        if (management_port(config, intf, name)) {
            management_interface_add(device, half, name, intf, 0);
        } else if (in_band_management(type, intf)) {
            /* A layer-2 switch is managed in band through its addressed VLAN interfaces. */
            management_interface_add(device, half, intf.name, intf, intf.switch_port.vlan_number);
        } else if (switch_loopback(type, intf)) {
            /* And through its loopback addresses, which a switch that does not route has no
             * routing table for (a JunOS unit 0 is named as its interface). */
            management_interface_add(device, half, intf.unit == 0 && !intf.parent.empty() ? intf.parent : intf.name, intf, 0);
        }
    }
}

void switch_model_release(RtrT_Device *device) noexcept {
    if (device == nullptr) return;
    delete device->edm_device_ptr;
    device->edm_device_ptr = nullptr;
}

} // namespace rtrrec
