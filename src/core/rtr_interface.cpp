/* Interface records: kind constructors, texts, scalars, rates, MTUs and the per-protocol settings
 * slots. The release (run/rtr_records_destroy.cpp), the settings slots that make other families'
 * records (in each family's folder) and the link rates that follow the import options
 * (import/rtr_options_device.cpp) live where those are known. */
#include "core/rtr_interface.h"
#include "core/rtr_interface_internal.h"

#include <cstring>

#include "core/rtr_address.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_mpls_intf.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_srp.h"
#include "core/rtr_text.h"
#include "vos.h"

namespace {

// Common path of the name, description, backup name, creation port type and VRF name setters. A
// field that already holds an equal text is left as it is. The setters do not use the result.
int rtr_interface_text_replace(char **field, const char *text) {
    return rtr_text_replace_unless_equal_with(field, text, rtr_interface_string);
}

// The entry starts at -1, the value Rtr_Interface_Protocol_MTU_Get also answers for a protocol
// without an entry. The caller must fill protocol_str, because the search passes over entries that
// have none.
RtrT_Interface_Protocol_MTU *rtr_interface_protocol_mtu_create() {
    auto *entry = static_cast<RtrT_Interface_Protocol_MTU *>(prg_mem_alloc(sizeof(RtrT_Interface_Protocol_MTU)));
    if (entry) entry->mtu = -1;
    return entry;
}

/* Position of the protocol's entry from the head, or -1. */
int32_t rtr_interface_protocol_mtu_find(const PrgT_List *list, const char *proto_str) {
    int32_t pos = 0;
    for (RtrT_Interface_Protocol_MTU *entry : rtr_list_of<RtrT_Interface_Protocol_MTU>(list)) {
        if (entry && entry->protocol_str && proto_str && std::strcmp(entry->protocol_str, proto_str) == 0) return pos;
        // Skipped entries are counted too, because the callers use the result as a list position:
        // with a NULL element at 0 and "IP" at 1 the answer must be 1.
        ++pos;
    }
    return -1;
}

/* Releases an interface that rtr_interface_create (or a kind's Create) made but did not hand
 * out: its address and MTU lists, its tunnel settings and its own texts. The full release of a
 * filled interface is Rtr_Interface_Destroy. */
void rtr_interface_parts_destroy(RtrT_Interface *intf) {
    if (!intf) return;
    rtr_list_destroy_with<RtrT_Address>(intf->address_lptr, Rtr_Address_Destroy);
    rtr_list_destroy_with<RtrT_Interface_Protocol_MTU>(intf->protocol_mtu_lptr, rtr_interface_protocol_mtu_destroy);
    // Filled by the tunnel Create alone; for the other kinds, and when making the settings failed,
    // the pointer passed is NULL.
    Rtr_Interface_Tunnel_Params_Destroy(intf->tunnel_params_ptr);
    // The one text a creator here fills before its last step that can fail. A creator that fills
    // another owned field that early must have it released here as well.
    prg_mem_free(intf->encapsulation);
    prg_mem_free(intf);
}

// Base of every kind: a pooled record with its unset values marked, one empty address and an "IP"
// MTU entry. Each part is made only if the one it hangs on exists, and the outcome is judged once
// at the end, so an incomplete interface is released and NULL returned.
RtrT_Interface *rtr_interface_create() {
    RtrT_Interface *intf = rtr_pool_alloc<RtrT_Interface>();
    if (!intf) return nullptr;
    // -1 marks a value that was not configured, since 0 could be a real setting. The speed and
    // data rates are not marked this way and start at 0.
    intf->bandwidth = -1.0;
    intf->dsu_bandwidth = -1.0;
    intf->delay = -1.0;
    intf->mtu = -1;
    intf->directed_broadcast = -1;
    intf->mask_reply = -1;
    intf->redirects = -1;
    intf->icmp_unreachables = -1;
    intf->l2_transport_status = -1;
    intf->l2_transport_protocol = 0;
    intf->address_lptr = prg_list_create();
    // The address list gets its first element at once, so a finished interface has an address
    // record at position 0 before any address is known.
    RtrT_Address *primary = intf->address_lptr ? Rtr_Address_Create() : nullptr;
    if (primary) prg_list_insert(intf->address_lptr, primary, PRGC_LISTPOS_TAIL);
    intf->protocol_mtu_lptr = prg_list_create();
    // A new interface answers 1500 for protocol "IP" while its own MTU is still -1; the two values
    // are kept apart and neither setter updates the other.
    RtrT_Interface_Protocol_MTU *ip_mtu = intf->protocol_mtu_lptr ? rtr_interface_protocol_mtu_create() : nullptr;
    if (ip_mtu) {
        ip_mtu->protocol_str = prg_string_copy("IP");
        ip_mtu->mtu = 1500;
        // Inserted before the copy of "IP" is checked, so that if the copy failed the entry is
        // released together with the list.
        prg_list_insert(intf->protocol_mtu_lptr, ip_mtu, PRGC_LISTPOS_TAIL);
    }
    return rtr_create_done(intf, rtr_interface_parts_destroy, intf->address_lptr, primary, intf->protocol_mtu_lptr, ip_mtu,
                           ip_mtu && ip_mtu->protocol_str);
}

RtrT_Interface *rtr_interface_create_kind(int kind, int media_type) {
    RtrT_Interface *intf = rtr_interface_create();
    // No NULL check is needed here: both setters ignore a NULL interface, so a failed creation
    // passes straight through to the caller. A media type of 0 means leave it as created.
    Rtr_Interface_Type_Set(intf, kind);
    if (media_type) Rtr_Interface_Media_Type_Set(intf, media_type);
    return intf;
}

// The field is shared: a logical subinterface keeps its parent in it, every other kind its list of
// subinterfaces. Call this for a logical subinterface only, or the list pointer is lost.
void rtr_interface_parent_interface_set(RtrT_Interface *intf, RtrT_Interface *parent) { intf->parent_or_subintfs = parent; }

/* Appends `sub` to the parent's subinterface list (made on the first); false when the list
 * cannot be made. */
bool rtr_interface_subinterface_append(RtrT_Interface *parent, RtrT_Interface *sub) {
    // The parent must not itself be a logical subinterface, because its field would then hold an
    // interface and be used as a list; the Create below rejects that case first.
    if (!parent->parent_or_subintfs) parent->parent_or_subintfs = prg_list_create();
    if (!parent->parent_or_subintfs) return false;
    prg_list_insert(static_cast<PrgT_List *>(parent->parent_or_subintfs), sub, PRGC_LISTPOS_TAIL);
    return true;
}

/* Get-or-create of a settings slot. */
template <typename T, typename MakeFn>
T *rtr_interface_slot_get(T **slot, MakeFn make) {
    // If make fails the slot stays NULL and NULL is returned, so the next call tries again. Once
    // filled, the same record is returned on each call.
    if (!*slot) *slot = make();
    return *slot;
}

} // namespace

/* ---- construction and destruction ---- */

RtrT_Interface *Rtr_Interface_Physical_Create(void) noexcept {
    FIN("Rtr_Interface_Physical_Create ()");
    // The kind alone does not settle the media type, so it is left at 0 until
    // Rtr_Interface_Media_Type_Set is called.
    return rtr_interface_create_kind(RTRC_INTF_PHYSICAL, 0);
}

RtrT_Interface *Rtr_Interface_Aggregate_Create(void) noexcept {
    FIN("Rtr_Interface_Aggregate_Create ()");
    return rtr_interface_create_kind(RTRC_INTF_AGGREGATE, 0);
}

RtrT_Interface *Rtr_Interface_BVI_Create(void) noexcept {
    FIN("Rtr_Interface_BVI_Create ()");
    return rtr_interface_create_kind(RTRC_INTF_BVI, 0);
}

RtrT_Interface *Rtr_Interface_Virtual_Template_Create(void) noexcept {
    FIN("Rtr_Interface_Virtual_Template_Create ()");
    return rtr_interface_create_kind(RTRC_INTF_VIRTUAL_TEMPLATE, 0);
}

RtrT_Interface *Rtr_Interface_Loopback_Create(void) noexcept {
    FIN("Rtr_Interface_Loopback_Create ()");
    // Kind and media type are both set because readers differ in which they test:
    // rtr_loopback_address_get finds a loopback by its media type and would miss one that had only
    // the kind.
    return rtr_interface_create_kind(RTRC_INTF_LOOPBACK, RTRC_MEDIA_LOOPBACK);
}

RtrT_Interface *Rtr_Interface_Tunnel_Create(void) noexcept {
    FIN("Rtr_Interface_Tunnel_Create ()");
    RtrT_Interface *intf = rtr_interface_create_kind(RTRC_INTF_TUNNEL, RTRC_MEDIA_TUNNEL);
    if (!intf) return nullptr;
    // A tunnel is handed out only together with its settings record; if that cannot be made, the
    // interface is released and the caller gets NULL.
    intf->tunnel_params_ptr = Rtr_Interface_Tunnel_Params_Create();
    return rtr_create_done(intf, rtr_interface_parts_destroy, intf->tunnel_params_ptr);
}

RtrT_Interface *Rtr_Interface_Management_Create(void) noexcept {
    FIN("Rtr_Interface_Management_Create ()");
    return rtr_interface_create_kind(RTRC_INTF_MANAGEMENT, RTRC_MEDIA_MANAGEMENT);
}

RtrT_Interface *Rtr_Interface_Logical_Subinterface_Create(RtrT_Interface *physical_intf_ptr) noexcept {
    FIN("Rtr_Interface_Logical_Subinterface_Create (physical_intf_ptr)");
    /* A subinterface's slot holds its parent, not a list: a subinterface of one would break
     * both. */
    if (!physical_intf_ptr || physical_intf_ptr->kind == RTRC_INTF_LOGICAL_SUBINTERFACE) return nullptr;
    RtrT_Interface *sub = rtr_interface_create_kind(RTRC_INTF_LOGICAL_SUBINTERFACE, 0);
    if (!sub) return nullptr;
    // Encapsulation and media type are inherited together, and only when the parent has an
    // encapsulation; otherwise the subinterface keeps media type 0. Both are taken at this moment,
    // so later changes to the parent do not reach it.
    if (physical_intf_ptr->encapsulation) {
        sub->encapsulation = prg_string_copy(physical_intf_ptr->encapsulation);
        // The subinterface is not in the parent's list yet, so it can be released here without
        // leaving a pointer behind.
        if (!sub->encapsulation) {
            rtr_interface_parts_destroy(sub);
            return nullptr;
        }
        Rtr_Interface_Media_Type_Set(sub, physical_intf_ptr->media_type);
    }
    /* Linked to its parent last, once nothing more can fail. */
    if (!rtr_interface_subinterface_append(physical_intf_ptr, sub)) {
        rtr_interface_parts_destroy(sub);
        return nullptr;
    }
    // Second half of the link: the parent's list already holds the subinterface, and now the
    // subinterface's own slot names the parent. Code that separates the two must undo both halves.
    // The subinterface is not entered in any router description here.
    rtr_interface_parent_interface_set(sub, physical_intf_ptr);
    return sub;
}

/* ---- texts ---- */

void Rtr_Interface_Name_Set(RtrT_Interface *intf_ptr, const char *name_str) noexcept {
    FIN("Rtr_Interface_Name_Set (intf_ptr, name_str)");
    // NULL is ignored rather than taken as a request to clear the name.
    if (intf_ptr && name_str) rtr_interface_text_replace(&intf_ptr->name, name_str);
}

// This is the stored pointer, not a copy; setting a different name replaces it.
char *Rtr_Interface_Name_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->name : nullptr; }

void Rtr_Interface_Description_Set(RtrT_Interface *intf_ptr, const char *description_str) noexcept {
    FIN("Rtr_Interface_Description_Set (intf_ptr, description_str)");
    if (intf_ptr && description_str) rtr_interface_text_replace(&intf_ptr->description, description_str);
}

char *Rtr_Interface_Description_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->description : nullptr;
}

void Rtr_Interface_Backup_Interface_Name_Set(RtrT_Interface *intf_ptr, const char *backup_intf_name_str) noexcept {
    FIN("Rtr_Interface_Backup_Interface_Name_Set (intf_ptr, backup_intf_name_str)");
    if (intf_ptr && backup_intf_name_str) rtr_interface_text_replace(&intf_ptr->backup_intf_name, backup_intf_name_str);
}

char *Rtr_Interface_Backup_Interface_Name_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->backup_intf_name : nullptr;
}

void Rtr_Interface_Creation_Port_Type_Set(RtrT_Interface *intf_ptr, const char *port_type_str) noexcept {
    FIN("Rtr_Interface_Creation_Port_Type_Set (intf_ptr, port_type_str)");
    if (intf_ptr && port_type_str) rtr_interface_text_replace(&intf_ptr->creation_port_type, port_type_str);
}

char *Rtr_Interface_Creation_Port_Type_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->creation_port_type : nullptr;
}

void Rtr_Interface_VRF_Name_Set(RtrT_Interface *intf_ptr, const char *VRF_name_buf) noexcept {
    FIN("Rtr_Interface_VRF_Name_Set (intf_ptr, VRF_name_buf)");
    if (intf_ptr && VRF_name_buf) rtr_interface_text_replace(&intf_ptr->vrf_name, VRF_name_buf);
}

void Rtr_Interface_VRF_Name_Reset(RtrT_Interface *intf_ptr, const char *vrf_name) noexcept {
    FIN("Rtr_Interface_VRF_Name_Reset (intf_ptr, vrf_name)");
    // The name is cleared only if it is still the one given, compared exactly. An interface in
    // "RED" is untouched by a reset of "BLUE", so dropping one VRF cannot undo an assignment to
    // another.
    if (intf_ptr && vrf_name && intf_ptr->vrf_name && std::strcmp(intf_ptr->vrf_name, vrf_name) == 0)
        rtr_text_free(&intf_ptr->vrf_name);
}

void Rtr_Interface_Vrf_Sitemap_Set(RtrT_Interface *intf_ptr, const char *sitemap_str) noexcept {
    FIN("Rtr_Interface_Vrf_Sitemap_Set (intf_ptr, sitemap_str)");
    // Uses the plain text helper, without the rtr_interface_string argument that the name and
    // description setters pass. An equal text is still left in place.
    if (intf_ptr && sitemap_str) rtr_text_replace_unless_equal(&intf_ptr->vrf_sitemap, sitemap_str);
}

char *Rtr_Interface_Vrf_Sitemap_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->vrf_sitemap : nullptr;
}

void Rtr_Interface_Security_Zone_Set(RtrT_Interface *intf_ptr, const char *zone_str) noexcept {
    FIN("Rtr_Interface_Security_Zone_Set (intf_ptr, zone_str)");
    // Unlike the setters above, this stores a new copy even when the text is equal, so a pointer
    // from the getter must not be kept across a call.
    if (intf_ptr && zone_str) rtr_text_set(&intf_ptr->security_zone, zone_str);
}

char *Rtr_Interface_Security_Zone_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->security_zone : nullptr;
}

void Rtr_Interface_Mapping_Virtual_Template_Intf_Set(RtrT_Interface *intf_ptr, const char *vt_name_str) noexcept {
    FIN("Rtr_Interface_Mapping_Virtual_Template_Intf_Set (intf_ptr, vt_name_str)");
    // The one text setter here that does not filter a NULL text; it goes on to rtr_text_set, which
    // decides what becomes of the old value.
    if (intf_ptr) rtr_text_set(&intf_ptr->vt_mapping, vt_name_str);
}

char *Rtr_Interface_Mapping_Virtual_Template_Intf_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->vt_mapping : nullptr;
}

/* ---- scalars ---- */

int Rtr_Interface_Type_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->kind : -1; }

// Changes the kind and nothing else. The kind also decides how parent_or_subintfs is read, so do
// not switch to or from a logical subinterface while that field is filled.
void Rtr_Interface_Type_Set(RtrT_Interface *intf_ptr, int intf_kind) noexcept {
    if (intf_ptr) intf_ptr->kind = intf_kind;
}

void Rtr_Interface_Media_Type_Set(RtrT_Interface *intf_ptr, int intf_type) noexcept {
    if (intf_ptr) intf_ptr->media_type = intf_type;
}

int Rtr_Interface_Media_Type_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->media_type : 0; }

// Takes a media type, not an interface. Loopback, tunnel and management types are neither serial
// nor Ethernet and get 0 from both tests, and so does a new type until it is added to one of the
// lists.
int Rtr_Interface_Media_Type_Is_Serial(int interface_media_type) noexcept {
    switch (interface_media_type) {
    case RTRC_MEDIA_FRAME_RELAY:
    case RTRC_MEDIA_SERIAL:
    case RTRC_MEDIA_ATM:
    case RTRC_MEDIA_HSSI:
    case RTRC_MEDIA_ASYNC:
    case RTRC_MEDIA_CHANNEL:
    case RTRC_MEDIA_MULTILINK:
        return 1;
    default:
        return 0;
    }
}

// VLAN and EtherChannel count as Ethernet, whereas RTRC_MEDIA_CHANNEL belongs to the serial group
// despite the similar name.
int Rtr_Interface_Media_Type_Is_Ethernet(int interface_media_type) noexcept {
    switch (interface_media_type) {
    case RTRC_MEDIA_ETHERNET:
    case RTRC_MEDIA_VLAN:
    case RTRC_MEDIA_ETHERCHANNEL:
        return 1;
    default:
        return 0;
    }
}

void Rtr_Interface_Status_Set(RtrT_Interface *intf_ptr, int intf_status) noexcept {
    if (!intf_ptr) return;
    intf_ptr->ip_status = intf_status;
    // The flag tells a status that was set from the initial 0, which the getter cannot do. Nothing
    // in this file clears it again.
    intf_ptr->flags |= RTRC_INTF_FLAG_STATUS_SET;
}

int Rtr_Interface_Status_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->ip_status : 0; }

// Shutdown, the IP status and the operational status are three separate fields. Changing one
// leaves the others as they were, so a reader has to ask for the one it means.
void Rtr_Interface_Shutdown(RtrT_Interface *intf_ptr) noexcept {
    if (intf_ptr) intf_ptr->shutdown = 1;
}

void Rtr_Interface_Active(RtrT_Interface *intf_ptr) noexcept {
    if (intf_ptr) intf_ptr->shutdown = 0;
}

int Rtr_Interface_Is_Shutdown(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->shutdown : 0; }

void Rtr_Interface_Operational_Status_Set(RtrT_Interface *intf_ptr, int operational_status) noexcept {
    if (intf_ptr) intf_ptr->oper_status = operational_status;
}

int Rtr_Interface_Operational_Status_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->oper_status : 0; }

void Rtr_Interface_Scope_Set(RtrT_Interface *intf_ptr, int intf_scope) noexcept {
    if (intf_ptr) intf_ptr->scope = intf_scope;
}

int Rtr_Interface_Scope_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->scope : 0; }

// The way to tell configured values from initial ones: the status and MTU setters each raise a bit
// here, while a vendor default MTU does not.
int Rtr_Interface_Flags_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->flags : 0; }

void Rtr_Interface_PPP_Multilink_Status_Set(RtrT_Interface *intf_ptr, int status) noexcept {
    if (intf_ptr) intf_ptr->ppp_multilink_status = status;
}

int Rtr_Interface_PPP_Multilink_Status_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->ppp_multilink_status : 0;
}

// The shared field is cast without looking at the kind. Call this only for a logical subinterface;
// for any other kind the result would be a list seen as an interface.
RtrT_Interface *Rtr_Interface_Parent_Interface_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? static_cast<RtrT_Interface *>(intf_ptr->parent_or_subintfs) : nullptr;
}

// The reverse of the parent getter, for every kind except a logical subinterface. NULL also means
// that no subinterface has been added yet. The list is the interface's own, so changes to it are
// changes to the interface.
PrgT_List *Rtr_Interface_Subinterfaces_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? static_cast<PrgT_List *>(intf_ptr->parent_or_subintfs) : nullptr;
}

/* ---- rates ---- */

void Rtr_Interface_Speed_Set(RtrT_Interface *intf_ptr, double intf_speed) noexcept {
    if (intf_ptr) intf_ptr->speed = intf_speed;
}
// 0.0 stands both for a NULL interface and for a speed that was never set.
double Rtr_Interface_Speed_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->speed : 0.0; }

void Rtr_Interface_Data_Rate_Set(RtrT_Interface *intf_ptr, double data_rate) noexcept {
    if (intf_ptr) intf_ptr->data_rate = data_rate;
}
double Rtr_Interface_Data_Rate_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->data_rate : 0.0; }

void Rtr_Interface_Bandwidth_Set(RtrT_Interface *intf_ptr, double bandwidth) noexcept {
    if (intf_ptr) intf_ptr->bandwidth = bandwidth;
}
// A NULL interface gives the same -1.0 as an unset bandwidth, so one test for a negative value
// covers both. The DSU bandwidth and delay getters follow the same rule.
double Rtr_Interface_Bandwidth_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->bandwidth : -1.0; }

void Rtr_Interface_Dsu_Bandwidth_Set(RtrT_Interface *intf_ptr, double dsu_bandwidth) noexcept {
    if (intf_ptr) intf_ptr->dsu_bandwidth = dsu_bandwidth;
}
double Rtr_Interface_Dsu_Bandwidth_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->dsu_bandwidth : -1.0;
}

void Rtr_Interface_Delay_Set(RtrT_Interface *intf_ptr, double delay) noexcept {
    if (intf_ptr) intf_ptr->delay = delay;
}
double Rtr_Interface_Delay_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->delay : -1.0; }

// Kept apart from data_rate: Rtr_Interface_Data_Rate_Get does not fall back on this value, so a
// caller that wants the default must ask for it.
void Rtr_Interface_Default_Data_Rate_Set(RtrT_Interface *intf_ptr, double data_rate) noexcept {
    if (intf_ptr) intf_ptr->default_data_rate = data_rate;
}
double Rtr_Interface_Default_Data_Rate_Get(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->default_data_rate : 0.0;
}

/* ---- MTU ---- */

void Rtr_Interface_MTU_Set(RtrT_Interface *intf_ptr, int mtu) noexcept {
    if (!intf_ptr) return;
    intf_ptr->mtu = mtu;
    // Marks the MTU as configured, which separates it from a vendor default of the same size.
    intf_ptr->flags |= RTRC_INTF_FLAG_MTU_SET;
}

// Leaves the flag alone and does not test it. Called after Rtr_Interface_MTU_Set it would
// overwrite the configured size while the flag still says configured, so defaults belong before
// the configured value.
void Rtr_Interface_MTU_Vendor_Default_Set(RtrT_Interface *intf_ptr, int mtu) noexcept {
    if (intf_ptr) intf_ptr->mtu = mtu;
}

void Rtr_Interface_MTU_Reset(RtrT_Interface *intf_ptr) noexcept {
    if (!intf_ptr) return;
    // Goes back to unset, not to the vendor default. After a default of 4470 and a set of 9000, a
    // reset gives -1 with the flag cleared, and the default has to be applied again if it is
    // wanted.
    intf_ptr->mtu = -1;
    intf_ptr->flags &= ~RTRC_INTF_FLAG_MTU_SET;
}

int Rtr_Interface_MTU_Get(const RtrT_Interface *intf_ptr) noexcept { return intf_ptr ? intf_ptr->mtu : -1; }

void Rtr_Interface_Protocol_MTU_Set(RtrT_Interface *intf_ptr, const char *proto_str, int mtu) noexcept {
    FIN("Rtr_Interface_Protocol_MTU_Set (intf_ptr, proto_str, mtu)");
    if (!intf_ptr || !proto_str) return;
    if (!intf_ptr->protocol_mtu_lptr) intf_ptr->protocol_mtu_lptr = prg_list_create();
    if (!intf_ptr->protocol_mtu_lptr) return;
    // An existing entry is changed in place, so setting a protocol twice keeps one entry. On a new
    // interface "IP" is found at 0 and its 1500 overwritten, while "CLNS" gives -1 and is appended
    // at position 1.
    int32_t pos = rtr_interface_protocol_mtu_find(intf_ptr->protocol_mtu_lptr, proto_str);
    if (pos >= 0) {
        rtr_list_at<RtrT_Interface_Protocol_MTU>(intf_ptr->protocol_mtu_lptr, pos)->mtu = mtu;
        return;
    }
    RtrT_Interface_Protocol_MTU *entry = rtr_interface_protocol_mtu_create();
    if (entry) entry->protocol_str = prg_string_copy(proto_str);
    // The entry joins the list only once its name is copied, since a nameless one could never be
    // found or reset. If the entry itself could not be made, the destroy call receives NULL.
    if (!entry || !entry->protocol_str) {
        rtr_interface_protocol_mtu_destroy(entry);
        return;
    }
    entry->mtu = mtu;
    prg_list_insert(intf_ptr->protocol_mtu_lptr, entry, PRGC_LISTPOS_TAIL);
}

int Rtr_Interface_Protocol_MTU_Get(const RtrT_Interface *intf_ptr, const char *proto_str) noexcept {
    FIN("Rtr_Interface_Protocol_MTU_Get (intf_ptr, proto_str)");
    if (!intf_ptr) return -1;
    int32_t pos = rtr_interface_protocol_mtu_find(intf_ptr->protocol_mtu_lptr, proto_str);
    // There is no fallback to the interface's own MTU: -1 means that the protocol has no entry,
    // and the caller chooses what to use instead. A NULL protocol name ends here too, because it
    // matches nothing.
    if (pos < 0) return -1;
    return rtr_list_at<RtrT_Interface_Protocol_MTU>(intf_ptr->protocol_mtu_lptr, pos)->mtu;
}

void Rtr_Interface_Protocol_MTU_Reset(RtrT_Interface *intf_ptr, const char *proto_str) noexcept {
    FIN("Rtr_Interface_Protocol_MTU_Reset (intf_ptr, proto_str)");
    if (!intf_ptr) return;
    int32_t pos = rtr_interface_protocol_mtu_find(intf_ptr->protocol_mtu_lptr, proto_str);
    // The entry is taken out of the list before it is released, so the list never holds a freed
    // element. After a reset of "IP" the getter answers -1, not the initial 1500, and a later set
    // appends a new entry at the tail.
    if (pos >= 0)
        rtr_interface_protocol_mtu_destroy(
            static_cast<RtrT_Interface_Protocol_MTU *>(prg_list_remove(intf_ptr->protocol_mtu_lptr, pos)));
}

/* ---- settings slots ---- */

RtrT_Interface_OSPF *Rtr_Interface_Settings_OSPF_Access(const RtrT_Interface *intf_ptr) noexcept {
    // The Access functions only read their slot. NULL means no interface or no settings made so
    // far, so asking does not leave an empty record behind.
    return intf_ptr ? intf_ptr->ospf_ptr : nullptr;
}

RtrT_Interface_RIP *Rtr_Interface_Settings_RIP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->rip_ptr : nullptr;
}

RtrT_Interface_IGRP *Rtr_Interface_Settings_IGRP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->igrp_ptr : nullptr;
}

RtrT_Interface_EIGRP *Rtr_Interface_Settings_EIGRP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->eigrp_ptr : nullptr;
}

RtrT_Interface_ISIS *Rtr_Interface_Settings_ISIS_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->isis_ptr : nullptr;
}

RtrT_Interface_MPLS *Rtr_Interface_Settings_MPLS_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->mpls_ptr : nullptr;
}

RtrT_Interface_LDP *Rtr_Interface_Settings_LDP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->ldp_ptr : nullptr;
}

RtrT_Interface_RSVP *Rtr_Interface_Settings_RSVP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->rsvp_ptr : nullptr;
}

RtrT_Interface_HSRP *Rtr_Interface_Settings_HSRP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->hsrp_ptr : nullptr;
}

RtrT_Interface_QoS *Rtr_Interface_Settings_QoS_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->qos_ptr : nullptr;
}

RtrT_Interface_EtherChannel *Rtr_Interface_Settings_EtherChannel_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_EtherChannel_Get (intf_ptr)");
    // Makes the record on first use, so the interface has EtherChannel settings from then on. To
    // find out whether it has them, use the Access function, which returns this same record
    // afterwards. NULL comes back for a NULL interface or a failed creation.
    return intf_ptr ? rtr_interface_slot_get(&intf_ptr->ethch_ptr, Rtr_Interface_EtherChannel_Create) : nullptr;
}
RtrT_Interface_EtherChannel *Rtr_Interface_Settings_EtherChannel_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->ethch_ptr : nullptr;
}

RtrT_Interface_Layer2_Mappings *Rtr_Interface_Settings_Layer2_Mappings_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_Layer2_Mappings_Get (intf_ptr)");
    // Same get-or-create rule as for EtherChannel: the record stays in the interface's slot, and
    // the caller gets that pointer, not one of its own to release.
    return intf_ptr ? rtr_interface_slot_get(&intf_ptr->layer2_ptr, Rtr_Interface_Layer2_Mappings_Create) : nullptr;
}
RtrT_Interface_Layer2_Mappings *Rtr_Interface_Settings_Layer2_Mappings_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->layer2_ptr : nullptr;
}

RtrT_Interface_MC *Rtr_Interface_Settings_MC_Access(const RtrT_Interface *intf_ptr) noexcept {
    // The interface is const because no slot is filled here, but the record returned is writable
    // and changes to it take effect on the interface.
    return intf_ptr ? intf_ptr->mc_ptr : nullptr;
}

RtrT_Interface_VRRP *Rtr_Interface_Settings_VRRP_Access(const RtrT_Interface *intf_ptr) noexcept {
    return intf_ptr ? intf_ptr->vrrp_ptr : nullptr;
}

RtrT_Interface_Security *Rtr_Interface_Settings_Security_Access(const RtrT_Interface *intf_ptr) noexcept {
    // Separate from the security zone text, which sits directly on the interface and can be set
    // while this slot is still NULL.
    return intf_ptr ? intf_ptr->security_ptr : nullptr;
}
