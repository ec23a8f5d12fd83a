/* Device records: creation, plain members, dispatch by device type to the router description,
 * vendor names, secondary configuration information. The release is in
 * run/rtr_records_destroy.cpp, the machine-type name in import/rtr_options_device.cpp. */
#include "core/rtr_device.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_description_intf.h"
#include "core/rtr_extended_attr.h"
#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "dci_perf.h"
#include "edm_device.h"
#include "vos.h"
#include "vos_file.h"

// Lets callers treat a device as one record although its data may sit in two places: the router
// description (rtr_desc_ptr) and the device-model object (edm_device_ptr). Most accessors first
// test for NULL, then use the device type, through tables or small predicates, to pick the side
// that answers. Some types have both sides, so setter and getter of one property must agree on the
// side or on a fallback. Building the trunk port needs a layer 2 configuration on the model, which
// the VLAN function can supply. Secondary configuration texts and companion files live in lists on
// the device itself.
RTR_POOL(RtrT_Device, 8);

namespace {

/* Which side an operation uses for a device type. */
enum class rtr_side { none, desc, model };

/* Host-name setter and getter, chassis setter/getter: per device type 1..11. */
constexpr rtr_side kHostnameSet[12] = {rtr_side::none,  rtr_side::desc,  rtr_side::model, rtr_side::desc,
                                       rtr_side::model, rtr_side::desc,  rtr_side::model, rtr_side::desc,
                                       rtr_side::none,  rtr_side::model, rtr_side::desc,  rtr_side::desc};
// Differs from the host-name table in slot 7 alone: that type keeps a host name in its description
// but has no chassis side, so setting its chassis does nothing and reading it gives NULL. Slot 0
// is only a filler that lets the type number serve directly as index.
constexpr rtr_side kChassis[12] = {rtr_side::none,  rtr_side::desc,  rtr_side::model, rtr_side::desc,
                                   rtr_side::model, rtr_side::desc,  rtr_side::model, rtr_side::none,
                                   rtr_side::none,  rtr_side::model, rtr_side::desc,  rtr_side::desc};

// The range test comes before the index, so type 0 or 12 yields `other` instead of reading outside
// the usable slots. A new device type needs a longer table in both places and a higher bound here.
rtr_side rtr_device_side(const rtr_side (&table)[12], RtrT_Device_Type type, rtr_side other) {
    return type >= 1 && type <= 11 ? table[type] : other;
}

/* Types whose host name is read from the device-model object. */
bool rtr_device_hostname_from_model(RtrT_Device_Type type) {
    // The getter relies on this list and not on kHostnameSet, so a type moved from one side to the
    // other has to be changed in both.
    return type == RTRC_DEVICE_SWITCH || type == RTRC_DEVICE_ROUTER_SWITCH || type == RTRC_DEVICE_FIREWALL_SWITCH ||
           type == RTRC_DEVICE_FR_ATM_SWITCH;
}

/* The text of a device-model string: NULL without the object, "" when it holds no text. */
char *rtr_device_model_text(const MtsString *text) noexcept {
    // One shared byte stands for every empty text. It is writable only because the callers return
    // char *, and nobody may write to it or free it.
    static char empty[1] = "";
    if (!text) return nullptr;
    // The pointer leads into the string object, which keeps ownership; the cast only drops const
    // for the older char * signatures.
    return text->get_str() ? const_cast<char *>(text->get_str()) : empty;
}

/* Types whose ports are looked up in the description, and in the switch model. */
bool rtr_device_ports_in_desc(RtrT_Device_Type type) {
    // RTRC_DEVICE_ROUTER_SWITCH and RTRC_DEVICE_FIREWALL_SWITCH are in this set and in the next
    // one, so a port lookup for them may go through both sides.
    return type == RTRC_DEVICE_ROUTER || type == RTRC_DEVICE_ROUTER_LIKE || type == RTRC_DEVICE_ROUTER_SWITCH ||
           type == RTRC_DEVICE_FIREWALL || type == RTRC_DEVICE_FIREWALL_SWITCH || type == RTRC_DEVICE_SERVER ||
           type == RTRC_DEVICE_WORKSTATION;
}
bool rtr_device_ports_in_model(RtrT_Device_Type type) {
    return type == RTRC_DEVICE_SWITCH || type == RTRC_DEVICE_ROUTER_SWITCH || type == RTRC_DEVICE_FIREWALL_SWITCH;
}

/* The switch model when it is a Cisco device, else NULL. */
EdmCiscoDevice *rtr_device_cisco_model(const RtrT_Device *device_ptr) noexcept {
    // The class of the object decides, not the device's vendor code. A device without a model also
    // gives NULL, since dynamic_cast of a null pointer is null, so callers need only one test.
    return device_ptr ? dynamic_cast<EdmCiscoDevice *>(device_ptr->edm_device_ptr) : nullptr;
}

// Indexed by the information type, 0 to 7, and used both to write an entry and to find it again.
// The search compares the prefix without its semicolon, so no prefix may be the beginning of
// another one; a new "IP" would also match the "IP Route" entries.
constexpr const char *kSecondaryConfigPrefixes[8] = {"Configuration", "CiscoWorks", "CDP",  "IP Route",
                                                     "ARP",           "Version",    "VLAN", "Redundancy"};

// Indexed directly by vendor code, so the order must follow the DciT_Vendor values. Too few names
// would still compile and leave null pointers at the end. Codes 6, 7 and 8 share one name, so a
// name cannot be turned back into a single code.
constexpr const char *kVendorNames[DCIC_VENDOR_NONE] = {"3Com",
                                                        "Alcatel",
                                                        "AMD",
                                                        "Avici",
                                                        "Brocade",
                                                        "Cabletron",
                                                        "Cisco Systems",
                                                        "Cisco Systems",
                                                        "Cisco Systems",
                                                        "Dell",
                                                        "Equipe",
                                                        "Extreme Networks",
                                                        "Foundry Networks",
                                                        "HP",
                                                        "Unknown",
                                                        "IBM",
                                                        "Juniper Networks",
                                                        "Intel",
                                                        "Lucent",
                                                        "Ascend",
                                                        "Marconi Communications",
                                                        "NEC",
                                                        "Nortel",
                                                        "Nokia",
                                                        "Netscreen",
                                                        "N.E.T",
                                                        "Riverstone Networks",
                                                        "Sonus Networks",
                                                        "Sun Microsystems",
                                                        "Tellabs",
                                                        "Juniper Networks",
                                                        "Huawei"};

} // namespace

RtrT_Device *Rtr_Device_Create(void) noexcept {
    FIN("Rtr_Device_Create ()");
    RtrT_Device *device = rtr_pool_alloc<RtrT_Device>();
    if (!device) return nullptr;
    // Has to be set explicitly, because code 0 is a real vendor in the name table and not "no
    // vendor".
    device->vendor = DCIC_VENDOR_NONE;
    device->extended_attr_list = prg_list_create();
    return rtr_create_done(device, prg_mem_free, device->extended_attr_list); /* nothing else is made yet */
}

// Replaces the pointer and nothing more: a description already attached is not destroyed, so a
// caller that swaps it must still hold the old one.
void Rtr_Device_Router_Set(RtrT_Device *device_ptr, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (device_ptr) device_ptr->rtr_desc_ptr = rtr_desc_ptr;
}
RtrT_Router_Desc *Rtr_Device_Router_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->rtr_desc_ptr : nullptr;
}

// As with the description, the previous record is not released here.
void Rtr_Device_Common_Set(RtrT_Device *device_ptr, RtrT_Edm_Common *common_ptr) noexcept {
    if (device_ptr) device_ptr->edm_common_ptr = common_ptr;
}
RtrT_Edm_Common *Rtr_Device_Common_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->edm_common_ptr : nullptr;
}

void Rtr_Device_Orig_Hostname_Set(RtrT_Device *device_ptr, const char *hostname_str) noexcept {
    // A NULL name leaves the stored one in place, so this call cannot clear it.
    if (device_ptr && hostname_str) rtr_text_set(&device_ptr->orig_hostname, hostname_str);
}
char *Rtr_Device_Orig_Hostname_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->orig_hostname : nullptr;
}

RtrT_Device_Type Rtr_Device_Device_Type_Get(const RtrT_Device *device_ptr) noexcept {
    // 0 lies below the valid types 1 to 11, so a NULL device falls through the later type tests as
    // "no side".
    return device_ptr ? device_ptr->device_type : 0;
}

// Only the pointer is stored; a table set earlier is not released.
void Rtr_Device_Perf_Metrics_Set(RtrT_Device *device_ptr, PrgT_String_Hash_Table *perf_metrics) noexcept {
    if (device_ptr) device_ptr->perf_metrics = perf_metrics;
}
PrgT_String_Hash_Table *Rtr_Device_Perf_Metrics_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->perf_metrics : nullptr;
}

void Rtr_Device_Intf_Default_Type_Set(RtrT_Device *device_ptr, RtrT_Intf_Type intf_type) noexcept {
    if (device_ptr) device_ptr->intf_default_type = intf_type;
}
RtrT_Intf_Type Rtr_Device_Intf_Default_Type_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? device_ptr->intf_default_type : 0;
}

void Rtr_Device_Hostname_Set(RtrT_Device *device_ptr, const char *hostname_str) noexcept {
    FIN("Rtr_Device_Hostname_Set (device_ptr, hostname_str)");
    if (!device_ptr) return;
    // A type outside 1 to 11 maps to `none`, and the name is then dropped without notice. The same
    // happens to a model-side type without a model object, apart from the firewall switch handled
    // below.
    switch (rtr_device_side(kHostnameSet, device_ptr->device_type, rtr_side::none)) {
    case rtr_side::desc:
        Rtr_Description_Hostname_Set(device_ptr->rtr_desc_ptr, hostname_str);
        break;
    case rtr_side::model:
        /* The switch model keeps the name as given, dots and all. A firewall switch without one
         * (read into its description alone) keeps it in its description, where it is read. */
        if (device_ptr->edm_device_ptr) device_ptr->edm_device_ptr->set_name(MtsString(hostname_str));
        else if (device_ptr->device_type == RTRC_DEVICE_FIREWALL_SWITCH && device_ptr->rtr_desc_ptr)
            Rtr_Description_Hostname_Set(device_ptr->rtr_desc_ptr, hostname_str);
        break;
    case rtr_side::none:
        break;
    }
}

char *Rtr_Device_Hostname_Get(const RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Hostname_Get (device_ptr)");
    if (!device_ptr) return nullptr;
    // Two cases lead to the description: a type that is not read from the model, and a model that
    // is missing or has no name object. A name object that exists but holds no text does not fall
    // back; it answers "".
    if (rtr_device_hostname_from_model(device_ptr->device_type) && device_ptr->edm_device_ptr) {
        /* Without a name object on the device-model side the description's name answers. */
        if (const MtsString *name = device_ptr->edm_device_ptr->get_name()) return rtr_device_model_text(name);
    }
    return Rtr_Description_Hostname_Get(device_ptr->rtr_desc_ptr);
}

void Rtr_Device_Chassis_Set(RtrT_Device *device_ptr, const char *chassis_str) noexcept {
    FIN("Rtr_Device_Chassis_Set (device_ptr, chassis_str)");
    if (!device_ptr) return;
    // Unlike the host name, a chassis text has no fallback: when the object on the chosen side is
    // missing, the text is dropped.
    switch (rtr_device_side(kChassis, device_ptr->device_type, rtr_side::none)) {
    case rtr_side::desc:
        if (device_ptr->rtr_desc_ptr) Rtr_Description_Chassis_Type_Set(device_ptr->rtr_desc_ptr, chassis_str);
        break;
    case rtr_side::model:
        if (device_ptr->edm_device_ptr) device_ptr->edm_device_ptr->set_chassis_str(chassis_str);
        break;
    case rtr_side::none:
        break;
    }
}

char *Rtr_Device_Chassis_Get(const RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Chassis_Get (device_ptr)");
    if (!device_ptr) return nullptr;
    // Uses the same table as the setter, so a value is read from the side it was written to. NULL
    // covers a missing object as well as a type without a chassis; a text that is returned stays
    // with its owner.
    switch (rtr_device_side(kChassis, device_ptr->device_type, rtr_side::none)) {
    case rtr_side::desc:
        return device_ptr->rtr_desc_ptr ? device_ptr->rtr_desc_ptr->chassis_type : nullptr;
    case rtr_side::model:
        return device_ptr->edm_device_ptr ? const_cast<char *>(device_ptr->edm_device_ptr->get_chassis_str()) : nullptr;
    case rtr_side::none:
        break;
    }
    return nullptr;
}

void Rtr_Device_Vendor_Name_Set(RtrT_Device *device_ptr, const char *vendor_str) noexcept {
    FIN("Rtr_Device_Vendor_Name_Set (device_ptr, vendor_str)");
    if (!device_ptr || !device_ptr->rtr_desc_ptr) return;
    RtrT_Device_Type type = device_ptr->device_type;
    // Types 6, 7 and 8 are refused, as is anything outside 1 to 11. The device's vendor code is
    // not touched, so text and code can differ, and the getter then prefers the text.
    if (type < 1 || type > 11 || type == 6 || type == 7 || type == 8) return;
    rtr_text_set(&device_ptr->rtr_desc_ptr->vendor_name, vendor_str);
}

const char *Rtr_Device_Vendor_Name_Get(const RtrT_Device *device_ptr) noexcept {
    // A NULL device gets a fixed vendor name, whereas an existing device without any vendor data
    // gets "Unknown"; callers cannot use "Unknown" to detect NULL.
    if (!device_ptr) return "Cisco Systems";
    // The description's text wins over the code. The result may therefore be a constant or a
    // string owned by the description: do not free it, and do not keep it across a change of the
    // vendor text.
    if (device_ptr->rtr_desc_ptr && device_ptr->rtr_desc_ptr->vendor_name) return device_ptr->rtr_desc_ptr->vendor_name;
    if (device_ptr->vendor == DCIC_VENDOR_NONE) return "Unknown";
    return Rtr_Device_Vendor_To_String_Name_Get(device_ptr->vendor);
}

const char *Rtr_Device_Vendor_To_String_Name_Get(DciT_Vendor vendor) noexcept {
    // DCIC_VENDOR_NONE is the table's size, so it is the first code outside and gives "Unknown",
    // as negative codes do.
    return vendor >= 0 && vendor < DCIC_VENDOR_NONE ? kVendorNames[vendor] : "Unknown";
}

char *Rtr_Device_Source_File_Get(const RtrT_Device *device_ptr) noexcept {
    if (!device_ptr) return nullptr;
    // Only the plain switch is read from its model. A router switch or firewall switch answers
    // from its description even when it has a model too.
    if (device_ptr->device_type == RTRC_DEVICE_SWITCH) {
        const EdmDevice *model = device_ptr->edm_device_ptr;
        return model ? rtr_device_model_text(model->get_file_name()) : nullptr;
    }
    return device_ptr->rtr_desc_ptr ? device_ptr->rtr_desc_ptr->import_source_file : nullptr;
}

void Rtr_Device_Source_File_Set(RtrT_Device *device_ptr, const char *file_name) noexcept {
    if (!device_ptr) return;
    // The same split as in the getter, so the name is found again. A switch without a model drops
    // it and returns here, leaving any description unchanged.
    if (device_ptr->device_type == RTRC_DEVICE_SWITCH) {
        if (device_ptr->edm_device_ptr) device_ptr->edm_device_ptr->set_file_name(MtsString(file_name));
        return;
    }
    Rtr_Description_Import_Source_Filename_Set(device_ptr->rtr_desc_ptr, file_name);
}

// The second file name exists only in the description, whatever the device type, so a switch that
// has a model alone gives NULL.
char *Rtr_Device_Second_Source_File_Get(const RtrT_Device *device_ptr) noexcept {
    return device_ptr && device_ptr->rtr_desc_ptr ? device_ptr->rtr_desc_ptr->second_source_file : nullptr;
}

void Rtr_Device_Second_Source_File_Set(RtrT_Device *device_ptr, const char *file_name) noexcept {
    if (device_ptr) Rtr_Description_Import_Second_Source_Filename_Set(device_ptr->rtr_desc_ptr, file_name);
}

// The argument is ignored: every device, NULL included, gets the same constant text, which must
// not be freed.
const char *Rtr_Device_Score_Get(const RtrT_Device *) noexcept { return "20001.0"; }

// Fills at most the outputs that the type and the pointers passed in allow, and leaves the others
// as they were. Callers should set both to NULL beforehand, because a type with neither side
// writes nothing.
void Rtr_Device_Port_By_Name_Access(RtrT_Device *device_ptr, const char *port_name, RtrT_Interface **intf_pptr,
                                    EdmPort **port_pptr) noexcept {
    FIN("Rtr_Device_Port_By_Name_Access (device_ptr, port_name, intf_pptr, port_pptr)");
    if (!device_ptr) return;
    const RtrT_Device_Type type = device_ptr->device_type;
    if (rtr_device_ports_in_model(type) && port_pptr) {
        *port_pptr = device_ptr->edm_device_ptr ? device_ptr->edm_device_ptr->get_port_by_id(port_name) : nullptr;
        // A port found in the model ends the search, so for a router switch *intf_pptr is then not
        // written. On a miss *port_pptr is already NULL and the description is tried.
        if (*port_pptr) return;
    }
    if (!rtr_device_ports_in_desc(type) || !intf_pptr) return;
    const RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    // The list of all interfaces comes first. The physical view is asked only after a miss, which
    // still finds an interface that was appended to that view alone.
    RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(desc, port_name);
    *intf_pptr = intf ? intf : Rtr_Description_Physical_Interface_By_Name_Access(desc, port_name);
}

EtsT_Obj_Handle Rtr_Device_Obj_Handle_Get(const RtrT_Device *device_ptr) noexcept {
    // Starting from the invalid handle gives each early exit and each missing object a defined
    // result.
    EtsT_Obj_Handle handle = Ets_Obj_Invalid_Get(nullptr);
    if (!device_ptr) return handle;
    switch (device_ptr->device_type) {
    case RTRC_DEVICE_SWITCH:
        if (device_ptr->edm_device_ptr) handle = device_ptr->edm_device_ptr->get_obj_handle();
        break;
    case RTRC_DEVICE_ROUTER:
    // Types that have both sides are identified by their description's handle; the model's handle
    // serves the plain switch only.
    case RTRC_DEVICE_ROUTER_LIKE:
    case RTRC_DEVICE_ROUTER_SWITCH:
    case RTRC_DEVICE_FIREWALL:
    case RTRC_DEVICE_FIREWALL_SWITCH:
    case RTRC_DEVICE_SERVER:
    case RTRC_DEVICE_WORKSTATION:
        if (device_ptr->rtr_desc_ptr) handle = device_ptr->rtr_desc_ptr->obj_handle;
        break;
    default:
        break;
    }
    return handle;
}

void Rtr_Device_Supported_Vlans_Set(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Supported_Vlans_Set (device_ptr)");
    EdmCiscoDevice *model = rtr_device_cisco_model(device_ptr);
    // The model test must stay first: it is also the NULL test for device_ptr, which the following
    // conditions dereference.
    if (!model || !device_ptr->rtr_desc_ptr || !device_ptr->rtr_desc_ptr->interfaces_lptr) return;
    EdmLayer2Config *config = new EdmCiscoLayer2Config();
    if (!config) return;
    /* Attached first, so the device gets a new (possibly empty) configuration. */
    model->add_layer2_configuration(config);
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(device_ptr->rtr_desc_ptr->interfaces_lptr)) {
        RtrT_Interface_Layer2_Mappings *layer2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf);
        // Interfaces without layer 2 mappings, or with another encapsulation, contribute nothing.
        if (!layer2 || Rtr_Interface_Layer2_Mappings_Encapsulation_Get(layer2) != RTRC_LAYER2_ENCAP_VLAN) continue;
        const int vlan_id = Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(layer2);
        // -1 marks an interface whose VLAN identifier is not set.
        if (vlan_id == -1) continue;
        EdmVlan *vlan = new EdmCiscoVlan();
        if (!vlan) continue;
        vlan->set_number(vlan_id);
        // One call is made per matching interface, with no check for repeats here: interfaces with
        // identifiers 10, 20, 20 and -1 lead to three calls. The VLAN is handed over and not
        // deleted here.
        config->add_vlan(vlan);
    }
}

// Builds a port that matches no interface of the description and gives it the VLANs of the
// existing layer 2 configuration. Fill that configuration first, for example with
// Rtr_Device_Supported_Vlans_Set, or the port ends up without VLANs. Every call adds another port.
void Rtr_Device_Layer2_Trunk_Port_Add(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Layer2_Trunk_Port_Add (device_ptr)");
    EdmCiscoDevice *model = rtr_device_cisco_model(device_ptr);
    EdmLayer2Config *config = model ? model->get_layer2_configuration() : nullptr;
    // Also covers a NULL device and a model of another class, as both leave config NULL.
    if (!config) return;
    EdmPort *port = new EdmCiscoPort();
    EdmPortTrunk *trunk = new EdmCiscoPortTrunk();
    EdmVlanRange *range = new EdmCiscoVlanRange();
    // All three objects are made before any is linked to another, so they can be dropped here one
    // by one; deleting a null pointer has no effect.
    if (!port || !trunk || !range) {
        delete port;
        delete trunk;
        delete range;
        return;
    }
    port->set_port_id(MtsString("Dummy"));
    port->set_port_type(1);
    port->set_port_speed(10000000.0);
    port->set_duplex_mode(2);
    trunk->set_trunk_status(0);
    trunk->set_tag_type(3);
    range->define_range(nullptr);
    trunk->set_vlan_range(range);
    // The count is read once, which holds because the loop only reads the configuration and
    // changes nothing but the port.
    for (int32_t i = 0, n = config->get_num_of_vlans(); i < n; ++i) {
        EdmVlan *vlan = config->get_nth_vlan(i);
        if (range->within_range(vlan) != 1) continue;
        // The port's VLAN set is made when the first VLAN within the range turns up and is reused
        // after that, so a port with no such VLAN gets no new set.
        EdmPortVlans *vlans = port->get_vlans();
        if (!vlans) {
            vlans = new EdmCiscoPortVlans();
            if (!vlans) break;
            port->set_vlans(vlans);
        }
        // A VLAN that the set already reports is skipped, so one that appears repeatedly in the
        // configuration is not entered again.
        if (vlans->get_port_vlan(vlan)) continue;
        EdmPortVlan *port_vlan = new EdmCiscoPortVlan();
        if (!port_vlan) break;
        // The entry refers to the configuration's own VLAN object; no second VLAN is created for
        // the port.
        port_vlan->set_vlan(vlan, nullptr);
        vlans->set_supported_vlan(port_vlan);
    }
    port->set_trunk(trunk);
    port->set_port_mode(1);
    // The port is added last, when its trunk, mode and VLANs are in place, so the model does not
    // receive a half-built one.
    model->add_port(port, 0, UINT32_MAX);
}

void Rtr_Device_Secondary_Config_Info_Add(RtrT_Device *device_ptr, int info_type, const char *info_str) noexcept {
    FIN("Rtr_Device_Secondary_Config_Info_Add (device_ptr, info_type, info_str)");
    if (!device_ptr || !info_str || info_type < 0 || info_type > 7) return;
    const char *prefix = kSecondaryConfigPrefixes[info_type];
    // Room for the prefix, the semicolon, the text and the closing zero: type 2 ("CDP") with "abc"
    // needs 3 + 1 + 3 + 1 = 8 bytes and is stored as "CDP;abc".
    size_t n = std::strlen(prefix) + 1 + std::strlen(info_str) + 1;
    auto *entry = static_cast<char *>(prg_mem_alloc(n));
    if (!entry) return;
    std::snprintf(entry, n, "%s;%s", prefix, info_str);
    if (!device_ptr->secondary_config_info_list) device_ptr->secondary_config_info_list = prg_list_create();
    // Inserting at the head puts the newest entry first, so a later text of the same type hides
    // the earlier ones from the lookup without removing them.
    prg_list_insert(device_ptr->secondary_config_info_list, entry, PRGC_LISTPOS_HEAD);
}

char *Rtr_Device_Secondary_Config_Info_Access(const RtrT_Device *device_ptr, int info_type) noexcept {
    FIN("Rtr_Device_Secondary_Config_Info_Access (device_ptr, info_type)");
    if (!device_ptr || info_type < 0 || info_type > 7) return nullptr;
    const char *prefix = kSecondaryConfigPrefixes[info_type];
    size_t prefix_len = std::strlen(prefix);
    for (const char *entry : rtr_list_of<const char>(device_ptr->secondary_config_info_list)) {
        // The scan runs from the head and stops at the first match, which is the entry added last
        // for that type.
        if (!entry || std::strncmp(entry, prefix, prefix_len) != 0) continue;
        // Cuts at the first semicolon. None of the prefixes contains one, so semicolons inside the
        // text survive: "ARP;a;b" gives "a;b".
        const char *semi = std::strchr(entry, ';');
        // The caller receives a copy of its own and must free it; the entry stays in the list. An
        // empty stored text comes back as "", while NULL means that no entry was found or that the
        // copy failed.
        return prg_string_copy(semi ? semi + 1 : "");
    }
    return nullptr;
}

namespace {

/* True when `file_name` is one of the device's configuration files. */
bool rtr_device_config_file_is(const RtrT_Device *device_ptr, const char *file_name) noexcept {
    // Names are compared as exact text, case included, so two spellings of one path count as
    // different files. A missing name matches nothing.
    auto same = [file_name](const char *f) { return f && std::strcmp(f, file_name) == 0; };
    if (same(Rtr_Device_Source_File_Get(device_ptr)) || same(Rtr_Device_Second_Source_File_Get(device_ptr))) return true;
    const RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    // The getter above looked at one side only, chosen by device type. This test and the model
    // test below cover the other side, so a device with both is checked against both of its files.
    if (desc && same(desc->import_source_file)) return true;
    const EdmDevice *model = device_ptr->edm_device_ptr;
    return model && same(rtr_device_model_text(model->get_file_name()));
}

// Looks at the name alone: a file already listed under another kind is still known.
bool rtr_device_companion_known(const RtrT_Device *device_ptr, const char *file_name) noexcept {
    return rtr_list_find<RtrT_Device_Companion_File>(device_ptr->companion_file_list, [file_name](const auto *f) {
               return f->file_name && std::strcmp(f->file_name, file_name) == 0;
           }) != nullptr;
}

} // namespace

void Rtr_Device_Companion_File_Destroy(RtrT_Device_Companion_File *file) noexcept {
    if (!file) return;
    // The name goes first, because its pointer is stored in the record freed next.
    prg_mem_free(file->file_name);
    prg_mem_free(file);
}

void Rtr_Device_Companion_File_Add(RtrT_Device *device_ptr, const char *file_name, int32_t kind) noexcept {
    if (!device_ptr || !file_name || !*file_name) return;
    // A configuration file of the device never becomes its own companion, and a repeated name is
    // ignored. Adding "x.txt" with kind 1 and then with kind 2 therefore leaves a single entry of
    // kind 1.
    if (rtr_device_config_file_is(device_ptr, file_name) || rtr_device_companion_known(device_ptr, file_name)) return;
    auto *file = rtr_plain_alloc<RtrT_Device_Companion_File>();
    if (!file) return;
    file->file_name = prg_string_copy(file_name);
    file->kind = kind;
    VosT_Date date = -1;
    // A file whose modification date cannot be read is still recorded, with date -1; the reset
    // discards whatever the failed call may have left in the variable.
    if (!Vos_File_Mod_Date_Get(file_name, &date)) date = -1;
    file->date = date;
    // Entries without a name must not reach the list, so a failed copy discards the whole record.
    if (!file->file_name) {
        Rtr_Device_Companion_File_Destroy(file);
        return;
    }
    rtr_list_append(&device_ptr->companion_file_list, file, Rtr_Device_Companion_File_Destroy);
}

PrgT_List *Rtr_Device_Companion_File_List_Get(const RtrT_Device *device_ptr) noexcept {
    // This is the device's own list and not a copy, so changing it changes the device.
    return device_ptr ? device_ptr->companion_file_list : nullptr;
}

void Rtr_Device_Companion_Files_Move(RtrT_Device *to, RtrT_Device *from) noexcept {
    // The test for the same device is essential: each entry taken from the head would be appended
    // to the same list again, and the loop would not end.
    if (!to || !from || to == from) return;
    // Drains the source from its head, so moved files keep their order. With a, b in the source
    // and b in the target, the target ends as b, a and the source is empty.
    while (prg_list_size(from->companion_file_list) > 0) {
        auto *file = static_cast<RtrT_Device_Companion_File *>(prg_list_remove(from->companion_file_list, PRGC_LISTPOS_HEAD));
        // The checks are made against the target, since a companion of one device may be a
        // configuration file of the other. If the target already lists the name, its own entry
        // stays, with its kind and date.
        if (file && file->file_name && !rtr_device_config_file_is(to, file->file_name) &&
            !rtr_device_companion_known(to, file->file_name)) {
            rtr_list_append(&to->companion_file_list, file, Rtr_Device_Companion_File_Destroy);
            // The entry now belongs to the target; without this jump it would be destroyed below
            // while still listed.
            continue;
        }
        // An entry that was not moved is in neither list any more, so it has to be released here.
        Rtr_Device_Companion_File_Destroy(file);
    }
}
