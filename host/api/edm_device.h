/* The host's device model for switch (layer-2) data: a device (EdmDevice, EdmCiscoDevice) with a
 * name, chassis text, source file name and date, the handle of the model node it is bound to,
 * and one layer-2 configuration (EdmLayer2Config) holding its ports (EdmPort) and VLANs
 * (EdmVlan). A port may carry a trunk (EdmPortTrunk with an EdmVlanRange) and a set of supported
 * VLANs (EdmPortVlans of EdmPortVlan, each referring to a VLAN of the configuration).
 *
 * Ownership: a device owns its name, chassis and file-name texts and its layer-2 configuration;
 * the configuration owns its ports and VLANs; a port owns its trunk and its VLAN set; a trunk
 * owns its range; a VLAN set owns its entries, which only refer to VLANs. Every object is made
 * with `new` from its class's host pool (named after the class, two objects per block; a failed
 * allocation gives NULL, never an exception) and released with `delete` through any base
 * pointer: the destructors are virtual, so `delete device` is the device's deleting destructor.
 *
 * Bound to a node (EdmObject::set_obj_handle), a device writes its layer-2 data onto it with
 * push_obj_attrs: one row per port in "Switch Port Information" and in "Switch Port Configuration"
 * (name, status, port type, PVID, supported VLANs with tagging), and one per VLAN in
 * "VLAN Information" (host/models/switch.json, router_switch.json).
 */
#ifndef PELLARIN_HOST_EDM_DEVICE_H
#define PELLARIN_HOST_EDM_DEVICE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ets_import_model.h"
#include "ets_obj.h"
#include "vos_file.h"

/* Class-specific allocation from the class's own pool; declared in every concrete class. */
#define EDM_POOLED(Class)                                                                                                        \
public:                                                                                                                          \
    static void *operator new(size_t size) noexcept;                                                                             \
    static void operator delete(void *ptr) noexcept;                                                                             \
                                                                                                                                 \
private:

struct _xmlNode; /* a libxml2 element */

/* The host string: a text or no text at all (get_str() NULL). Copies its text. */
class PRG_API MtsString {
    EDM_POOLED(MtsString)
public:
    MtsString() noexcept = default;
    explicit MtsString(const char *text) noexcept;
    MtsString(const MtsString &other) noexcept;
    MtsString &operator=(const MtsString &other) noexcept;
    ~MtsString();
    /* The text, or NULL when the string holds none. */
    const char *get_str() const noexcept { return text_; }
    void set_str(const char *text) noexcept;

private:
    char *text_ = nullptr;
};

/* The first operation of every device-model object: write its own data onto its bound node. */
class PRG_API EdmProtocol {
public:
    virtual ~EdmProtocol() = default;
    /* 1 when written, 0 when the object is bound to no valid node. */
    virtual int32_t push_obj_attrs() noexcept = 0;
};

/* Anything bound to a model node. */
class PRG_API EdmObject : public EdmProtocol {
public:
    EdmObject() noexcept;
    EtsT_Obj_Handle get_obj_handle() const noexcept { return obj_handle_; }
    void set_obj_handle(EtsT_Obj_Handle handle) noexcept { obj_handle_ = handle; }
    int32_t push_obj_attrs() noexcept override { return 0; }

private:
    EtsT_Obj_Handle obj_handle_;
};

/* A named object. The name object is absent until set_name. */
class PRG_API EdmNode : public EdmObject {
public:
    ~EdmNode() override;
    /* The name object, or NULL when no name was ever set. */
    const MtsString *get_name() const noexcept { return name_; }
    /* Stores a copy of the name (dots and all). */
    void set_name(const MtsString &name) noexcept;

private:
    MtsString *name_ = nullptr;
};

class EdmPort;
class EdmVlan;

/* A VLAN of a layer-2 configuration. */
class PRG_API EdmVlan {
    EDM_POOLED(EdmVlan)
public:
    virtual ~EdmVlan() = default;
    int32_t get_number() const noexcept { return number_; }
    void set_number(int32_t number) noexcept { number_ = number; }
    const MtsString &get_vlan_name() const noexcept { return name_; }
    void set_vlan_name(const MtsString &name) noexcept { name_ = name; }

private:
    int32_t number_ = -1;
    MtsString name_;
};

/* A set of VLAN numbers, "1-100,200" style; no range text means every VLAN (1 to 4094). */
class PRG_API EdmVlanRange {
    EDM_POOLED(EdmVlanRange)
public:
    virtual ~EdmVlanRange() = default;
    /* 1 when the text was understood; a bad text leaves the range empty and gives 0. */
    int32_t define_range(const char *range_text) noexcept;
    /* 1 when the VLAN's number lies in the range, else 0 (also for NULL). */
    int32_t within_range(const EdmVlan *vlan) const noexcept;

private:
    std::vector<std::pair<int32_t, int32_t>> spans_;
};

/* A port's trunk: status, tag type and the VLANs it may carry. */
class PRG_API EdmPortTrunk {
    EDM_POOLED(EdmPortTrunk)
public:
    virtual ~EdmPortTrunk();
    int32_t get_trunk_status() const noexcept { return trunk_status_; }
    void set_trunk_status(int32_t status) noexcept { trunk_status_ = status; }
    int32_t get_tag_type() const noexcept { return tag_type_; }
    void set_tag_type(int32_t tag_type) noexcept { tag_type_ = tag_type; }
    EdmVlanRange *get_vlan_range() const noexcept { return range_; }
    /* The trunk takes the range (a previous one is released). */
    void set_vlan_range(EdmVlanRange *range) noexcept;

private:
    int32_t trunk_status_ = 0;
    int32_t tag_type_ = 0;
    EdmVlanRange *range_ = nullptr;
};

/* One VLAN a port supports; refers to (does not own) the configuration's VLAN. */
class PRG_API EdmPortVlan {
    EDM_POOLED(EdmPortVlan)
public:
    virtual ~EdmPortVlan() = default;
    EdmVlan *get_vlan() const noexcept { return vlan_; }
    /* `native_of` names the trunk the VLAN is native on; NULL for a tagged VLAN. */
    void set_vlan(EdmVlan *vlan, EdmPortTrunk *native_of) noexcept {
        vlan_ = vlan;
        native_of_ = native_of;
    }
    EdmPortTrunk *get_native_trunk() const noexcept { return native_of_; }

private:
    EdmVlan *vlan_ = nullptr;
    EdmPortTrunk *native_of_ = nullptr;
};

/* The VLANs a port supports, in insertion order, at most one entry per VLAN. */
class PRG_API EdmPortVlans {
    EDM_POOLED(EdmPortVlans)
public:
    virtual ~EdmPortVlans();
    /* The entry of that VLAN, or NULL. */
    EdmPortVlan *get_port_vlan(const EdmVlan *vlan) const noexcept;
    /* Takes the entry; an entry without VLAN or of a VLAN already held is released instead.
     * 1 when added. */
    int32_t set_supported_vlan(EdmPortVlan *port_vlan) noexcept;
    int32_t get_num_of_vlans() const noexcept { return static_cast<int32_t>(entries_.size()); }
    EdmPortVlan *get_nth_vlan(int32_t index) const noexcept;

private:
    std::vector<EdmPortVlan *> entries_;
    std::unordered_map<const EdmVlan *, EdmPortVlan *> by_vlan_;
};

/* A switch port. */
class PRG_API EdmPort {
    EDM_POOLED(EdmPort)
public:
    virtual ~EdmPort();
    const MtsString &get_port_id() const noexcept { return port_id_; }
    void set_port_id(const MtsString &id) noexcept { port_id_ = id; }
    const MtsString &get_description() const noexcept { return description_; }
    void set_description(const MtsString &text) noexcept { description_ = text; }
    int32_t get_port_type() const noexcept { return port_type_; }
    void set_port_type(int32_t type) noexcept { port_type_ = type; }
    double get_port_speed() const noexcept { return port_speed_; }
    void set_port_speed(double bits_per_second) noexcept { port_speed_ = bits_per_second; }
    /* The rate a link on the port runs at: its speed, 0 when unknown. */
    double get_data_rate_for_link() const noexcept { return port_speed_; }
    /* The rate assumed for a link on the port: its speed, else that of 10 Mbit/s Ethernet. */
    double get_default_data_rate_for_link() const noexcept { return port_speed_ > 0.0 ? port_speed_ : 10000000.0; }
    int32_t get_duplex_mode() const noexcept { return duplex_mode_; }
    void set_duplex_mode(int32_t mode) noexcept { duplex_mode_ = mode; }
    /* 0 access, 1 trunk. */
    int32_t get_port_mode() const noexcept { return port_mode_; }
    void set_port_mode(int32_t mode) noexcept { port_mode_ = mode; }
    bool is_active() const noexcept { return active_; }
    void set_active(bool active) noexcept { active_ = active; }
    bool is_connected_by_ia_link() const noexcept { return ia_link_; }
    void set_connected_by_ia_link(bool connected) noexcept { ia_link_ = connected; }
    EdmPortTrunk *get_trunk() const noexcept { return trunk_; }
    /* The port takes the trunk (a previous one is released). */
    void set_trunk(EdmPortTrunk *trunk) noexcept;
    EdmPortVlans *get_vlans() const noexcept { return vlans_; }
    /* The port takes the set (a previous one is released). */
    void set_vlans(EdmPortVlans *vlans) noexcept;

private:
    MtsString port_id_;
    MtsString description_;
    int32_t port_type_ = 0;
    int32_t duplex_mode_ = 0;
    int32_t port_mode_ = 0;
    bool active_ = true;
    bool ia_link_ = false;
    double port_speed_ = 0.0;
    EdmPortTrunk *trunk_ = nullptr;
    EdmPortVlans *vlans_ = nullptr;
};

/* A device's layer-2 configuration: its ports (ids unique, looked up by exact id) and VLANs
 * (in insertion order; a number may appear twice). */
class PRG_API EdmLayer2Config {
    EDM_POOLED(EdmLayer2Config)
public:
    virtual ~EdmLayer2Config();
    int32_t get_num_of_ports() const noexcept { return static_cast<int32_t>(ports_.size()); }
    EdmPort *get_nth_port(int32_t index) const noexcept;
    /* The port of that id, or NULL. */
    EdmPort *get_port_by_id(const char *port_id) const noexcept;
    /* Takes the port. A port without id or with the id of a port already held is released
     * instead (0); 1 when added. */
    int32_t add_port(EdmPort *port) noexcept;
    int32_t get_num_of_vlans() const noexcept { return static_cast<int32_t>(vlans_.size()); }
    EdmVlan *get_nth_vlan(int32_t index) const noexcept;
    /* Takes the VLAN; 1 when added, 0 for NULL. */
    int32_t add_vlan(EdmVlan *vlan) noexcept;

private:
    std::vector<EdmPort *> ports_;
    std::unordered_map<std::string, EdmPort *> port_by_id_;
    std::vector<EdmVlan *> vlans_;
};

/* A switch: name (EdmNode), chassis, source file, layer-2 configuration. */
class PRG_API EdmDevice : public EdmNode {
    EDM_POOLED(EdmDevice)
public:
    ~EdmDevice() override;
    const char *get_chassis_str() const noexcept { return chassis_.get_str(); }
    void set_chassis_str(const char *chassis) noexcept { chassis_.set_str(chassis); }
    /* The file-name object, or NULL when no file name was ever set. */
    const MtsString *get_file_name() const noexcept { return file_name_; }
    void set_file_name(const MtsString &file_name) noexcept;
    VosT_Date get_file_date() const noexcept { return file_date_; }
    void set_file_date(VosT_Date date) noexcept { file_date_ = date; }
    EdmLayer2Config *get_layer2_configuration() const noexcept { return layer2_; }
    /* The device takes the configuration; a previous one is released with its ports and VLANs. */
    void add_layer2_configuration(EdmLayer2Config *config) noexcept;
    /* The port of that id in the layer-2 configuration, or NULL. */
    EdmPort *get_port_by_id(const char *port_id) const noexcept;
    /* Writes the ports and VLANs onto the bound node. */
    int32_t push_obj_attrs() noexcept override;
    /* Writes one "port" element per switch port under `parent` (a libxml2 element): "name" the
     * port id, "type" by its speed, "ifclass" "switch" when `set_ifclass` is 1, and the
     * "characteristic" children "Port Name", "Description" and "VLANs" (as the import object's
     * ports carry them). Nothing for a NULL parent or a device without layer-2 configuration. */
    virtual void xml_ports_export(int32_t set_ifclass, struct _xmlNode *parent) noexcept;
    /* Adds one port per switch port to the import object: named by the port id, typed by its
     * speed ("ethernet:10BaseT" ... "ethernet:10GBaseX"), interface class "switch" when
     * `set_ifclass` is 1 (none when 0), with the characteristics "Port Name", "Description" and
     * "VLANs". Nothing for a NULL object or a device without layer-2 configuration. */
    virtual void import_object_ports_add(int32_t set_ifclass, EtsT_Nt_Import_Object *object) noexcept;

private:
    MtsString chassis_;
    MtsString *file_name_ = nullptr;
    VosT_Date file_date_ = 0;
    EdmLayer2Config *layer2_ = nullptr;
};

/* The Cisco flavours: the same data, their own pools. */
class PRG_API EdmCiscoVlan final : public EdmVlan {
    EDM_POOLED(EdmCiscoVlan)
};
class PRG_API EdmCiscoVlanRange final : public EdmVlanRange {
    EDM_POOLED(EdmCiscoVlanRange)
};
class PRG_API EdmCiscoPortTrunk final : public EdmPortTrunk {
    EDM_POOLED(EdmCiscoPortTrunk)
};
class PRG_API EdmCiscoPortVlan final : public EdmPortVlan {
    EDM_POOLED(EdmCiscoPortVlan)
};
class PRG_API EdmCiscoPortVlans final : public EdmPortVlans {
    EDM_POOLED(EdmCiscoPortVlans)
};
class PRG_API EdmCiscoPort final : public EdmPort {
    EDM_POOLED(EdmCiscoPort)
};
class PRG_API EdmCiscoLayer2Config final : public EdmLayer2Config {
    EDM_POOLED(EdmCiscoLayer2Config)
};
class PRG_API EdmCiscoDevice final : public EdmDevice {
    EDM_POOLED(EdmCiscoDevice)
public:
    /* The device's name object (EdmNode::get_name). */
    const MtsString *get_hostname() const noexcept { return get_name(); }
    /* Adds the port to the layer-2 configuration (made when the device has none). `slot` and
     * `module_mask` place it on a module: 0 and all bits set mean no particular one. 1 when
     * added; a port that cannot be added is released. */
    int32_t add_port(EdmPort *port, int32_t slot, uint32_t module_mask) noexcept;
};

#endif
