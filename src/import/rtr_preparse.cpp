/* Pre-parse state records: creation, destruction, the interface and VLAN sub-records, the
 * text setters, the frame-relay map class list, the shallow copy and the loads from a parsed
 * device. */
#include "import/rtr_preparse.h"

#include <cstring>
#include <initializer_list>

#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_layer2.h"
#include "core/rtr_record.h"
#include "edm_device.h"
#include "import/rtr_msfc.h"
#include "vos.h"

namespace {

// Replaces the text unless it equals the stored one in the case-insensitive comparison of
// non-empty texts; a NULL state or text changes nothing.
void rtr_preparse_text_set_ci(char **field, const char *text) noexcept {
    if (!text) return;
    // Equality is tested only when both texts are non-empty. With "Core1" stored, "core1" returns
    // here and the stored spelling stays. With "" on either side the copy goes ahead, so an empty
    // text replaces a stored name by an empty string, not by NULL.
    if (*field && *field[0] && text[0] && prg_string_order_case_insensitive(*field, text) == 0) return;
    // The copy is made before the old text is released, so a caller may pass the stored text
    // itself.
    char *copy = prg_string_copy(text);
    prg_mem_free(*field);
    *field = copy;
}

} // namespace

RtrT_Preparser_State *Rtr_Preparser_State_Create(void) noexcept {
    FIN("Rtr_Preparser_State_Create (void)");
    auto *state = rtr_plain_alloc<RtrT_Preparser_State>();
    if (!state) return nullptr;
    // These two starting values travel with the shallow copy; nothing in this file branches on
    // them.
    state->plugin_value2 = 3;
    state->plugin_value3 = 2;
    return state;
}

// Releases what the state owns: its texts, interface table, VLAN records and frame-relay map
// classes. paired_msfc_ptr is not followed, so the paired state outlives this call. A record from
// Rtr_Preparse_State_Shallow_Copy must not come here, because its texts and VLAN list belong to
// the original.
void Rtr_Preparser_State_Destroy(RtrT_Preparser_State *state_ptr) noexcept {
    FIN("Rtr_Preparser_State_Destroy (state_ptr)");
    if (!state_ptr) return;
    for (char *text : {state_ptr->file_name, state_ptr->device_key, state_ptr->sup_type, state_ptr->designated_msfc,
                       state_ptr->non_designated_msfc})
        prg_mem_free(text);
    // The table is the state's whether or not the plugin set the guard: the import loop creates
    // one itself when it loads the device's interfaces.
    prg_string_hash_table_free_proc(state_ptr->intf_hptr, Rtr_Preparser_State_Intf_Destroy_Void);
    // Each VLAN record owns a text, so the records go one by one through their own destroy. The
    // list is empty by the time it is released itself.
    if (PrgT_List *vlans = state_ptr->vlan_lptr) {
        while (vlans->size > 0)
            Rtr_Preparser_Vlan_State_Destroy(static_cast<RtrT_Preparser_Vlan_State *>(prg_list_remove(vlans, PRGC_LISTPOS_TAIL)));
        prg_list_destroy(vlans, 0);
    }
    prg_mem_free(state_ptr->secondary_msfc_file);
    Rtr_Preparser_FR_Map_Classes_Destroy(state_ptr->fr_map_class_lptr);
    prg_mem_free(state_ptr->domain_name);
    prg_mem_free(state_ptr);
}

void Rtr_Preparser_State_Destroy_Void(void *state_ptr) noexcept {
    Rtr_Preparser_State_Destroy(static_cast<RtrT_Preparser_State *>(state_ptr));
}

RtrT_Preparser_State_Intf *Rtr_Preparser_State_Intf_Create(void) noexcept {
    auto *intf = rtr_plain_alloc<RtrT_Preparser_State_Intf>();
    // The loaders below overwrite this type with the router or switch-port one, so an entry that
    // still has it was not filled by them.
    if (intf) intf->type = RTRC_PREPARSER_INTF_PLUGIN;
    return intf;
}

// The record owns its name, its secondary address list with the elements, and its layer-2
// mappings. Whoever hands over one of these pointers must give up its own claim, as the router
// loader does by clearing the interface's layer2_ptr.
void Rtr_Preparser_State_Intf_Destroy(RtrT_Preparser_State_Intf *intf_ptr) noexcept {
    if (!intf_ptr) return;
    prg_mem_free(intf_ptr->name);
    prg_list_destroy(intf_ptr->sec_address_lptr, 1);
    Rtr_Interface_Layer2_Mappings_Destroy(intf_ptr->layer2_ptr);
    prg_mem_free(intf_ptr);
}

// The void pointer form lets the string hash table call it for each entry when a state's interface
// table is released.
void Rtr_Preparser_State_Intf_Destroy_Void(void *intf_ptr) noexcept {
    Rtr_Preparser_State_Intf_Destroy(static_cast<RtrT_Preparser_State_Intf *>(intf_ptr));
}

// Stores a copy without any equality test, so a change of case alone takes effect, unlike the
// state's text setters. No table is re-keyed here: set the name before inserting the entry under
// it.
void Rtr_Preparser_State_Intf_Name_Set(RtrT_Preparser_State_Intf *intf_ptr, const char *name) noexcept {
    if (!intf_ptr || !name) return;
    char *copy = prg_string_copy(name);
    prg_mem_free(intf_ptr->name);
    intf_ptr->name = copy;
}

char *Rtr_Preparser_State_Intf_Name_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->name : nullptr;
}

void Rtr_Preparser_State_Intf_Type_Set(RtrT_Preparser_State_Intf *intf_ptr, RtrT_Preparser_Intf_Type type) noexcept {
    if (intf_ptr) intf_ptr->type = type;
}

RtrT_Preparser_Intf_Type Rtr_Preparser_State_Intf_Type_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept {
    // -1 means no record; 0 would not do, since it is the type of a switch port.
    return intf_ptr ? intf_ptr->type : -1;
}

void Rtr_Preparser_State_Intf_Addr_Set(RtrT_Preparser_State_Intf *intf_ptr, PrgT_Ip_Address addr) noexcept {
    if (intf_ptr) intf_ptr->primary_address = addr;
}

PrgT_Ip_Address Rtr_Preparser_State_Intf_Addr_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->primary_address : PrgT_Ip_Address{0, 0};
}

// The list is stored by pointer, not copied, and belongs to the record from here on: the record's
// destroy releases it together with its elements.
void Rtr_Preparser_State_Intf_Sec_Addr_Set(RtrT_Preparser_State_Intf *intf_ptr, PrgT_List *list) noexcept {
    if (intf_ptr) intf_ptr->sec_address_lptr = list;
}

PrgT_List *Rtr_Preparser_State_Intf_Sec_Addr_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->sec_address_lptr : nullptr;
}

void Rtr_Preparser_State_Intf_Speed_Set(RtrT_Preparser_State_Intf *intf_ptr, double speed) noexcept {
    if (intf_ptr) intf_ptr->speed = speed;
}

double Rtr_Preparser_State_Intf_Speed_Get(RtrT_Preparser_State_Intf *intf_ptr) noexcept {
    // -1.0 marks a missing record, which keeps it apart from 0.0, the speed a loaded router
    // interface has when its rate is unknown.
    return intf_ptr ? intf_ptr->speed : -1.0;
}

// The entry returned still belongs to the state's table. NULL covers an unknown name as well as a
// state whose table was never created.
RtrT_Preparser_State_Intf *Rtr_Preparser_State_Intf_By_Name_Access(RtrT_Preparser_State *state_ptr, const char *name) noexcept {
    if (!state_ptr || !name || !state_ptr->intf_hptr) return nullptr;
    return static_cast<RtrT_Preparser_State_Intf *>(prg_string_hash_table_item_get(state_ptr->intf_hptr, name));
}

void Rtr_Preparser_Secondary_MSFC_File_Name_Set(RtrT_Preparser_State *state_ptr, const char *name) noexcept {
    if (state_ptr) rtr_preparse_text_set_ci(&state_ptr->secondary_msfc_file, name);
}

void Rtr_Preparser_State_Domain_Name_Set(RtrT_Preparser_State *state_ptr, const char *name) noexcept {
    if (state_ptr) rtr_preparse_text_set_ci(&state_ptr->domain_name, name);
}

char *Rtr_Preparser_State_Domain_Name_Get(RtrT_Preparser_State *state_ptr) noexcept {
    return state_ptr ? state_ptr->domain_name : nullptr;
}

// Stores the pointer only. The router loader releases an earlier list before it calls this, and
// the state's destroy releases the one held last.
void Rtr_Preparser_FR_Map_Classes_Set(RtrT_Preparser_State *state_ptr, PrgT_List *list) noexcept {
    if (state_ptr) state_ptr->fr_map_class_lptr = list;
}

RtrT_Frame_Relay_Map_Class *Rtr_Preparse_State_FR_Map_Class_By_Name_Get(RtrT_Preparser_State *state_ptr,
                                                                        const char *name) noexcept {
    if (!state_ptr || !name || !state_ptr->fr_map_class_lptr) return nullptr;
    PrgT_List *list = state_ptr->fr_map_class_lptr;
    for (int32_t i = 0; i < list->size; ++i) {
        auto *map_class = rtr_list_at<RtrT_Frame_Relay_Map_Class>(list, i);
        // The comparison is case-sensitive and the first match in list order wins; entries without
        // a name are passed over.
        if (map_class && map_class->name && std::strcmp(map_class->name, name) == 0) return map_class;
    }
    return nullptr;
}

void Rtr_Preparser_FR_Map_Classes_Destroy(PrgT_List *list) noexcept {
    if (!list) return;
    while (list->size > 0) {
        auto *map_class = static_cast<RtrT_Frame_Relay_Map_Class *>(prg_list_remove(list, PRGC_LISTPOS_HEAD));
        // The removal has already shortened the list, so skipping an empty element still lets the
        // loop end.
        if (!map_class) continue;
        prg_mem_free(map_class->name);
        prg_mem_free(map_class);
    }
    prg_list_destroy(list, 0);
}

RtrT_Preparser_Vlan_State *Rtr_Preparser_Vlan_State_Create(void) noexcept {
    auto *vlan = rtr_plain_alloc<RtrT_Preparser_Vlan_State>();
    if (!vlan) return nullptr;
    vlan->value1 = vlan->value2 = vlan->value3 = -1;
    return vlan;
}

void Rtr_Preparser_Vlan_State_Destroy(RtrT_Preparser_Vlan_State *vlan_ptr) noexcept {
    if (!vlan_ptr) return;
    prg_mem_free(vlan_ptr->text);
    prg_mem_free(vlan_ptr);
}

// Copies values and pointers, not the texts or the VLAN list behind them, so the copy is usable
// only while the original lives. The interface table, frame-relay map classes, secondary MSFC
// file, domain name and paired state are not carried over. Release the copy with
// Rtr_Preparse_State_Shallow_Destroy.
RtrT_Preparser_State *Rtr_Preparse_State_Shallow_Copy(RtrT_Preparser_State state) noexcept {
    auto *copy = rtr_plain_alloc<RtrT_Preparser_State>();
    if (!copy) return nullptr;
    copy->file_name = state.file_name;
    copy->device_key = state.device_key;
    copy->sup_type = state.sup_type;
    copy->designated_msfc = state.designated_msfc;
    copy->non_designated_msfc = state.non_designated_msfc;
    copy->msfc_paired = state.msfc_paired;
    copy->plugin_value1 = state.plugin_value1;
    copy->link_count = state.link_count;
    copy->device_type = state.device_type;
    copy->plugin_value2 = state.plugin_value2;
    copy->plugin_value3 = state.plugin_value3;
    copy->intf_table_guard = state.intf_table_guard;
    copy->plugin_value4 = state.plugin_value4;
    copy->msfc_mode_selector = state.msfc_mode_selector;
    copy->msfc_mode = state.msfc_mode;
    copy->vlan_lptr = state.vlan_lptr;
    return copy;
}

// Frees the record alone; everything it points to stays with the original state.
void Rtr_Preparse_State_Shallow_Destroy(RtrT_Preparser_State *copy_ptr) noexcept { prg_mem_free(copy_ptr); }

// ---- loading from a parsed device ---------------------------------------------------------------

namespace {

// The description's interfaces, type 1; the state takes over the description's frame-relay
// map classes and each interface's layer-2 mappings, which the description's destroy then no
// longer finds.
void rtr_preparse_router_intfs_load(RtrT_Preparser_State *state_ptr, RtrT_Router_Desc *desc) noexcept {
    if (desc->fr_map_class_lptr) {
        // An earlier list of the state (from the plugin's pre-parse pass) gives way to the
        // parsed one instead of being lost.
        if (state_ptr->fr_map_class_lptr && state_ptr->fr_map_class_lptr != desc->fr_map_class_lptr)
            Rtr_Preparser_FR_Map_Classes_Destroy(state_ptr->fr_map_class_lptr);
        // When the state already holds this very list, the test above keeps it from being released
        // just before it is stored again.
        Rtr_Preparser_FR_Map_Classes_Set(state_ptr, desc->fr_map_class_lptr);
        desc->fr_map_class_lptr = nullptr;
    }
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc->interfaces_lptr)) {
        if (!intf) continue;
        RtrT_Preparser_State_Intf *entry = Rtr_Preparser_State_Intf_Create();
        // Out of memory ends the load early: entries inserted so far stay in the table, and the
        // remaining interfaces keep their mappings.
        if (!entry) return;
        // An interface without a name is stored under "", so of several unnamed ones only the last
        // remains.
        entry->name = prg_string_copy(intf->name ? intf->name : "");
        entry->type = RTRC_PREPARSER_INTF_ROUTER;
        /* The address and mask as they are (their dotted texts read back give the same values). */
        if (const RtrT_Address *primary = Rtr_Interface_Primary_IP_Address_Get(intf)) {
            entry->primary_address.value = primary->value;
            entry->primary_address.mask = primary->mask;
        }
        // No media default is applied. With data_rate 0.0 and bandwidth 1544000.0, the speed is
        // 1544000.0 if RtrE_Use_Bandwidth is 1; if it is 0 the speed is 0.0.
        entry->speed = Rtr_Interface_Data_Rate_For_Link_Get(intf);
        // The state takes the layer-2 mappings over; the interface's destroy leaves them alone.
        entry->layer2_ptr = intf->layer2_ptr;
        intf->layer2_ptr = nullptr;
        void *old = nullptr;
        // An entry that was in the table before this load, such as one from the plugin, is
        // displaced in the same way as a duplicate interface.
        prg_string_hash_table_item_insert(state_ptr->intf_hptr, entry->name, entry, &old);
        // Two interfaces of one name: the later one is kept, the earlier released, not lost.
        if (old && old != entry) Rtr_Preparser_State_Intf_Destroy(static_cast<RtrT_Preparser_State_Intf *>(old));
    }
}

// The switch model's ports, type 0, at their speeds (the host's layer-2 configuration keeps
// port channels among its ports). A name the table holds already keeps its entry.
void rtr_preparse_switch_ports_load(RtrT_Preparser_State *state_ptr, const EdmDevice *model) noexcept {
    const EdmLayer2Config *config = model->get_layer2_configuration();
    if (!config) return;
    for (int32_t i = 0, n = config->get_num_of_ports(); i < n; ++i) {
        const EdmPort *port = config->get_nth_port(i);
        if (!port) continue;
        const char *id = port->get_port_id().get_str();
        // The router interfaces are loaded first, so a port that shares a name with one of them
        // leaves that entry's address, speed and type alone. Testing before the entry is created
        // means there is nothing to release on a skip.
        if (Rtr_Preparser_State_Intf_By_Name_Access(state_ptr, id ? id : "")) continue;
        RtrT_Preparser_State_Intf *entry = Rtr_Preparser_State_Intf_Create();
        if (!entry) return;
        entry->name = prg_string_copy(id ? id : "");
        // The name is the table key, so an entry whose name could not be copied is never inserted.
        if (!entry->name) {
            Rtr_Preparser_State_Intf_Destroy(entry);
            return;
        }
        entry->type = RTRC_PREPARSER_INTF_SWITCH_PORT;
        entry->speed = port->get_port_speed();
        void *old = nullptr;
        prg_string_hash_table_item_insert(state_ptr->intf_hptr, entry->name, entry, &old);
    }
}

} // namespace

// Fills the state's interface table from the device, creating it only when absent so that existing
// entries stay. Router interfaces go in before switch ports, which gives them precedence on equal
// names. Load a device once: the first call moves the layer-2 mappings out of its interfaces, and
// a second would replace the entries with ones lacking them.
void Rtr_Preparser_State_Device_Intf_Load(RtrT_Preparser_State *state_ptr, RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Preparser_State_Device_Intf_Load (state_ptr, device_ptr)");
    if (!state_ptr || !device_ptr) return;
    if (!state_ptr->intf_hptr) state_ptr->intf_hptr = prg_string_hash_table_create(20, 25);
    if (!state_ptr->intf_hptr) return;
    if (RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr) rtr_preparse_router_intfs_load(state_ptr, desc);
    if (const EdmDevice *model = device_ptr->edm_device_ptr) rtr_preparse_switch_ports_load(state_ptr, model);
}

void Rtr_Preparser_State_Device_DMSFC_Load(RtrT_Preparser_State *state_ptr, RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Preparser_State_Device_DMSFC_Load (state_ptr, device_ptr)");
    if (!state_ptr || !device_ptr) return;
    RtrT_Preparser_State *source = state_ptr;
    // The MSFC data comes from this state if it is marked paired, otherwise from its paired state
    // if that one is. With neither marked, the device stays untouched.
    if (state_ptr->msfc_paired != 1) {
        source = state_ptr->paired_msfc_ptr;
        if (!source || source->msfc_paired != 1) return;
    }
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    if (!desc) return;
    // For a router switch this flag turns the machine type from "router switch" into "multi-module
    // switch". It is set before the redundancy record is fetched, so it holds even when there is
    // none.
    desc->dual_msfc = 1;
    RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Get(desc);
    if (!info) return;
    // The redundancy record gets its own copies, because the states go on owning and later
    // releasing their texts.
    auto replace = [](char **field, const char *text) {
        char *copy = prg_string_copy(text);
        prg_mem_free(*field);
        *field = copy;
    };
    // The supervisor type is taken from the state passed in, even when the MSFC names come from
    // the paired one. A text that is missing leaves the record's value as it was.
    if (state_ptr->sup_type) replace(&info->supervisor_type, state_ptr->sup_type);
    // The mode is copied only from a paired state; when the state is its own source, the record
    // keeps the mode it has.
    if (source != state_ptr) info->msfc_mode = source->msfc_mode;
    if (source->designated_msfc) replace(&info->designated_msfc_name, source->designated_msfc);
    if (source->non_designated_msfc) replace(&info->non_designated_msfc_name, source->non_designated_msfc);
}
