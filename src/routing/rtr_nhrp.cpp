/* NHRP settings of an interface: the record in the interface's slot, its setters and lists. */
#include "routing/rtr_nhrp.h"

#include "core/rtr_interface.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// Keeps the NHRP settings of an interface in one record that is created on first request and freed
// with its lists and texts. The setters write plain values into it and ignore a null record.
// Servers, static mappings, multicast destinations and access list numbers go to the tails of four
// lists, and the record owns them from then on. Mappings and multicast destinations are removed by
// value: the caller supplies a key, and a matching entry is unlinked and destroyed.
RTR_POOL(RtrT_Interface_NHRP, 96);
RTR_POOL(RtrT_NHRP_Server, 16);
RTR_POOL(RtrT_NHRP_Next_Hop_Mapping, 16);

namespace {

// Takes the address of the list pointer so that a list made here lands in the record. A null
// element still creates the list but inserts nothing.
void nhrp_append(PrgT_List **list, void *elem) noexcept {
    if (!*list) *list = prg_list_create();
    if (elem) prg_list_insert(*list, elem, PRGC_LISTPOS_TAIL);
}

} // namespace

// Not a pure query: the first call for an interface gives it an NHRP record with the defaults, so
// a caller that only wants to know whether one exists should look at nhrp_ptr.
RtrT_Interface_NHRP *Rtr_Interface_NHRP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_NHRP_Get (intf_ptr)");
    if (!intf_ptr) return nullptr;
    return rtr_record_get_or_create(&intf_ptr->nhrp_ptr, Rtr_Interface_NHRP_Create);
}

// The record starts with caching and recording on and with the limits that
// Rtr_NHRP_Packet_Limit_Set(n, 5, 10) would store: 5 packets, interval 10.
RtrT_Interface_NHRP *Rtr_Interface_NHRP_Create(void) noexcept {
    FIN("Rtr_Interface_NHRP_Create ()");
    RtrT_Interface_NHRP *n = rtr_pool_alloc<RtrT_Interface_NHRP>();
    if (!n) return nullptr;
    n->server_caching = 1;
    n->server_lptr = prg_list_create();
    n->static_mapping_lptr = prg_list_create();
    n->multicast_dest_lptr = prg_list_create();
    n->access_list_lptr = prg_list_create();
    n->max_send_interval = 10;
    n->max_send_packets = 5;
    n->holdtime = 7200;
    n->record = 1;
    return rtr_create_done(n, Rtr_Interface_NHRP_Destroy, n->server_lptr, n->static_mapping_lptr, n->multicast_dest_lptr,
                           n->access_list_lptr);
}

void Rtr_Interface_NHRP_Destroy(RtrT_Interface_NHRP *n) noexcept {
    FIN("Rtr_Interface_NHRP_Destroy (nhrp_intf_ptr)");
    if (!n) return;
    rtr_list_destroy_with<RtrT_NHRP_Server>(n->server_lptr, Rtr_NHRP_Server_Destroy);
    rtr_list_destroy_with<RtrT_NHRP_Next_Hop_Mapping>(n->static_mapping_lptr, Rtr_NHRP_Static_Next_Hop_Mapping_Destroy);
    rtr_list_destroy_with<RtrT_Address>(n->multicast_dest_lptr, Rtr_Address_Destroy);
    // The elements are bare int32_t cells from Rtr_NHRP_Access_List_Add, so freeing each block is
    // enough and no destroy routine is passed.
    prg_list_destroy(n->access_list_lptr, 1);
    prg_mem_free(n->authentication);
    prg_mem_free(n->responding_interface);
    prg_mem_free(n);
}

// A double holds every unsigned 32-bit value exactly, including those above 2147483647 that an
// int32_t cannot.
void Rtr_NHRP_Network_ID_Set(RtrT_Interface_NHRP *n, double network_id) noexcept {
    if (n) n->network_id = network_id;
}
void Rtr_NHRP_Server_Mode_Set(RtrT_Interface_NHRP *n, VosT_Boolean server_only) noexcept {
    if (n) n->server_only = server_only;
}
void Rtr_NHRP_Server_Caching_Set(RtrT_Interface_NHRP *n, VosT_Boolean caching) noexcept {
    if (n) n->server_caching = caching;
}
void Rtr_NHRP_Multicast_Dynamic_Mapping_Set(RtrT_Interface_NHRP *n, VosT_Boolean dynamic) noexcept {
    if (n) n->multicast_dynamic = dynamic;
}
void Rtr_NHRP_Registration_Unique_Set(RtrT_Interface_NHRP *n, VosT_Boolean unique) noexcept {
    if (n) n->registration_unique = unique;
}
void Rtr_NHRP_Holdtime_Set(RtrT_Interface_NHRP *n, int32_t holdtime) noexcept {
    if (n) n->holdtime = holdtime;
}
void Rtr_NHRP_Record_Set(RtrT_Interface_NHRP *n, VosT_Boolean record) noexcept {
    if (n) n->record = record;
}

// Packets come first and the interval second; both are int32_t, so swapped arguments would compile
// unnoticed.
void Rtr_NHRP_Packet_Limit_Set(RtrT_Interface_NHRP *n, int32_t packets, int32_t interval) noexcept {
    if (!n) return;
    n->max_send_packets = packets;
    n->max_send_interval = interval;
}

void Rtr_NHRP_Authentication_String_Set(RtrT_Interface_NHRP *n, const char *text) noexcept {
    FIN("Rtr_NHRP_Authentication_String_Set (nhrp_intf_ptr, text)");
    if (n) rtr_text_set(&n->authentication, text);
}

void Rtr_NHRP_Responding_Interface_Set(RtrT_Interface_NHRP *n, const char *intf_name) noexcept {
    FIN("Rtr_NHRP_Responding_Interface_Set (nhrp_intf_ptr, intf_name)");
    if (n) rtr_text_set(&n->responding_interface, intf_name);
}

// The server is not attached to an interface yet; Rtr_NHRP_Server_Add does that and passes
// ownership to the record.
RtrT_NHRP_Server *Rtr_NHRP_Server_Create(RtrT_Address address, RtrT_Address supported_network) noexcept {
    FIN("Rtr_NHRP_Server_Create (address, supported_network)");
    RtrT_NHRP_Server *s = rtr_pool_alloc<RtrT_NHRP_Server>();
    if (!s) return nullptr;
    s->address = address;
    s->supported_network = supported_network;
    return s;
}

void Rtr_NHRP_Server_Add(RtrT_Interface_NHRP *n, RtrT_NHRP_Server *server_ptr) noexcept {
    if (n) nhrp_append(&n->server_lptr, server_ptr);
}
int32_t Rtr_NHRP_Server_Remove(void * /*unused_ptr*/) noexcept { return 0; }
void Rtr_NHRP_Server_Destroy(RtrT_NHRP_Server *server_ptr) noexcept { prg_mem_free(server_ptr); }

RtrT_NHRP_Next_Hop_Mapping *Rtr_NHRP_Static_Next_Hop_Mapping_Create(const char *protocol_addr_str, const char *nbma_addr_str,
                                                                    const char *protocol_mask_str) noexcept {
    FIN("Rtr_NHRP_Static_Next_Hop_Mapping_Create (protocol_addr_str, nbma_addr_str, protocol_mask_str)");
    RtrT_NHRP_Next_Hop_Mapping *m = rtr_pool_alloc<RtrT_NHRP_Next_Hop_Mapping>();
    if (!m) return nullptr;
    Rtr_Address_Parse(protocol_addr_str, protocol_mask_str, &m->protocol_address);
    // The NBMA side always gets the host mask; only the protocol address takes a mask from the
    // caller.
    Rtr_Address_Parse(nbma_addr_str, "255.255.255.255", &m->nbma_address);
    return m;
}

void Rtr_NHRP_Static_Next_Hop_Mapping_Add(RtrT_Interface_NHRP *n, RtrT_NHRP_Next_Hop_Mapping *mapping_ptr) noexcept {
    if (n) nhrp_append(&n->static_mapping_lptr, mapping_ptr);
}
void Rtr_NHRP_Static_Next_Hop_Mapping_Destroy(RtrT_NHRP_Next_Hop_Mapping *mapping_ptr) noexcept { prg_mem_free(mapping_ptr); }

int32_t Rtr_NHRP_Static_Next_Hop_Mapping_Remove(RtrT_Interface_NHRP *n, const RtrT_NHRP_Next_Hop_Mapping *key) noexcept {
    FIN("Rtr_NHRP_Static_Next_Hop_Mapping_Remove (nhrp_intf_ptr, key_ptr)");
    if (!n || !key) return 0;
    // The protocol address, its mask and the NBMA address must all agree. The NBMA mask is left
    // out, as the create routine passes the same one each time. The key is only read and stays
    // with the caller.
    return rtr_list_remove_first<RtrT_NHRP_Next_Hop_Mapping>(
        n->static_mapping_lptr,
        [key](const RtrT_NHRP_Next_Hop_Mapping *m) {
            return Rtr_Address_Value_Get(m->protocol_address) == Rtr_Address_Value_Get(key->protocol_address) &&
                   Rtr_Address_Mask_Get(m->protocol_address) == Rtr_Address_Mask_Get(key->protocol_address) &&
                   Rtr_Address_Value_Get(m->nbma_address) == Rtr_Address_Value_Get(key->nbma_address);
        },
        Rtr_NHRP_Static_Next_Hop_Mapping_Destroy);
}

void Rtr_NHRP_Multicast_Destination_Add(RtrT_Interface_NHRP *n, RtrT_Address *address_ptr) noexcept {
    if (n) nhrp_append(&n->multicast_dest_lptr, address_ptr);
}

// Only the address value is compared, so the mask of the key has no influence on which destination
// goes.
int32_t Rtr_NHRP_Multicast_Destination_Remove(RtrT_Interface_NHRP *n, const RtrT_Address *key) noexcept {
    FIN("Rtr_NHRP_Multicast_Destination_Remove (nhrp_intf_ptr, key_ptr)");
    if (!n || !key) return 0;
    return rtr_list_remove_first<RtrT_Address>(
        n->multicast_dest_lptr, [key](const RtrT_Address *a) { return Rtr_Address_Value_Get(*a) == Rtr_Address_Value_Get(*key); },
        Rtr_Address_Destroy);
}

void Rtr_NHRP_Access_List_Add(RtrT_Interface_NHRP *n, int32_t access_list) noexcept {
    FIN("Rtr_NHRP_Access_List_Add (nhrp_intf_ptr, access_list)");
    if (!n) return;
    // The list stores pointers, so each number needs a heap cell of its own. Duplicates are kept:
    // adding 101 twice gives two cells.
    auto *cell = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    if (!cell) return;
    *cell = access_list;
    nhrp_append(&n->access_list_lptr, cell);
}
