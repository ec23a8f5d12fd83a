/* Interface layer-2 mappings and the process-wide PVC mapping table. */
#include "core/rtr_layer2.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/rtr_interface.h"
#include "core/rtr_layer2_internal.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// Keeps an interface's layer-2 mapping as a record with one encapsulation code and one list, and a
// string-keyed table of PVC mapping entries found by router and interface name. The code decides
// what the list's elements are, so the Add functions reach the list through rtr_layer2_list_for,
// which refuses a kind other than the record's, and Destroy picks the matching release by the same
// code. The table functions work on the table passed in; a process-wide pointer only remembers a
// shared one between callers. Records come from the pools set up here and go back through
// prg_mem_free.
RTR_POOL(RtrT_Interface_Layer2_Mappings, 16);
RTR_POOL(RtrT_Interface_Layer2_Mappings_FR_PVC, 16);
RTR_POOL(RtrT_Interface_Layer2_Mappings_ATM_PVC, 16);
RTR_POOL(RtrT_Interface_Layer2_Mappings_VLAN, 16);
RTR_POOL(RtrT_Interface_Layer2_PVC_Mapping_Entry, 8);

namespace {

// Stays NULL until Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get makes a table or Set installs
// one. The entry lookups never read it; they use the table their caller passes.
PrgT_String_Hash_Table *rtr_layer2_pvc_mapping_table = nullptr;

/* The list that an element of kind `encap` may be appended to: the record's list, made when
 * missing, with the record taking the kind when it had none; NULL when the record holds
 * another kind. */
PrgT_List *rtr_layer2_list_for(RtrT_Interface_Layer2_Mappings *rec, int32_t encap) noexcept {
    if (!rec) return nullptr;
    // The kind is stored before the list is made, so after a failed prg_list_create the record
    // already carries `encap`. The PVC Add functions rely on this order to tell a failed list from
    // a refused kind, since both come back as NULL.
    if (rec->encapsulation == RTRC_LAYER2_ENCAP_NONE) rec->encapsulation = encap;
    if (rec->encapsulation != encap) return nullptr;
    if (!rec->list_lptr) rec->list_lptr = prg_list_create();
    return rec->list_lptr;
}

/* The frame-relay PVC list of an interface, or NULL when it has none. */
PrgT_List *rtr_layer2_intf_fr_pvcs(RtrT_Interface *intf) noexcept {
    if (!intf || !intf->layer2_ptr) return nullptr;
    RtrT_Interface_Layer2_Mappings *rec = intf->layer2_ptr;
    // An empty list counts as no list, so the two functions that copy from it return NULL for an
    // interface without PVCs instead of making an empty result.
    if (rec->encapsulation != RTRC_LAYER2_ENCAP_FRAME_RELAY || prg_list_size(rec->list_lptr) == 0) return nullptr;
    return rec->list_lptr;
}

// The PVC owns its map-class text, which must go before the block that points to it. The shallow
// copies made by Rtr_Interface_Layer2_Mappings_FR_PVC_Get must not come here, because they share
// that text with the original.
void rtr_layer2_fr_pvc_destroy(RtrT_Interface_Layer2_Mappings_FR_PVC *pvc) noexcept {
    if (!pvc) return;
    prg_mem_free(pvc->map_class_str);
    prg_mem_free(pvc);
}

// The traffic contract is released with its PVC, so a contract may hang on one PVC only.
void rtr_layer2_atm_pvc_destroy(RtrT_Interface_Layer2_Mappings_ATM_PVC *pvc) noexcept {
    if (!pvc) return;
    prg_mem_free(pvc->contract_ptr);
    prg_mem_free(pvc);
}

// Also the cleanup for a half-built address in
// Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set, where address_ptr may still be NULL.
void rtr_layer2_pvc_mapping_address_destroy(RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *addr) noexcept {
    if (!addr) return;
    prg_mem_free(addr->address_ptr);
    prg_mem_free(addr);
}

// Adapts the typed entry destructor to the void pointer callback that the hash table's release
// takes.
void rtr_layer2_pvc_mapping_entry_free_proc(void *entry) {
    Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy(static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry *>(entry));
}

/* "<router>\t<interface>" in a temporary block; the caller frees it. */
struct rtr_layer2_key_free {
    void operator()(char *p) const noexcept { prg_mem_free(p); }
};
using rtr_layer2_key = std::unique_ptr<char, rtr_layer2_key_free>;

// The tab keeps name pairs apart that would otherwise run together: "r1" with "1a" and "r11" with
// "a" give different keys. Holds NULL when the allocation fails; both names must be non-NULL,
// which the one caller checks.
rtr_layer2_key rtr_layer2_pvc_mapping_key_make(const char *router_name, const char *intf_name) noexcept {
    // The 2 covers the tab and the terminator: "r1" and "Se0" need 2 + 3 + 2 = 7 bytes.
    size_t n = std::strlen(router_name) + std::strlen(intf_name) + 2;
    auto *key = static_cast<char *>(prg_mem_alloc(n));
    if (key) std::snprintf(key, n, "%s\t%s", router_name, intf_name);
    return rtr_layer2_key(key);
}

// Shared by the Access and Get functions: `create` decides whether a missing entry is added or
// reported as NULL. NULL also stands for a missing argument or a failed allocation, so with
// `create` false a caller cannot tell these from an absent entry.
RtrT_Interface_Layer2_PVC_Mapping_Entry *rtr_layer2_pvc_mapping_entry_find(PrgT_String_Hash_Table *table, const char *router_name,
                                                                           const char *intf_name, bool create) noexcept {
    if (!table || !router_name || !intf_name) return nullptr;
    rtr_layer2_key key = rtr_layer2_pvc_mapping_key_make(router_name, intf_name);
    if (!key) return nullptr;
    auto *entry = static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry *>(prg_string_hash_table_item_get(table, key.get()));
    if (!entry && create) {
        entry = Rtr_Interface_Layer2_PVC_Mapping_Entry_Create();
        // The entry keeps its own copy of the key, as the temporary one is freed when this
        // function returns.
        Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set(entry, key.get());
        // An entry whose key text could not be stored is given up here, before the insert, so the
        // table receives complete entries only. The test on `entry` comes first because Create may
        // have returned NULL.
        entry = rtr_create_done(entry, Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy, entry && entry->key_str);
        if (entry) prg_string_hash_table_item_insert(table, key.get(), entry, nullptr);
    }
    return entry;
}

} // namespace

/* Writes the VLAN numbers of the record, ", "-separated, into buf of `size` bytes; a number
 * that does not fit whole is left out with everything after it. */
void rtr_layer2_vlan_ids_to_buffer(RtrT_Interface_Layer2_Mappings *rec, char *buf, size_t size) noexcept {
    // The buffer is ended before the record is looked at, so a NULL record or an empty list gives
    // an empty text and not leftover bytes.
    if (!buf || size == 0) return;
    buf[0] = '\0';
    if (!rec) return;
    size_t used = 0;
    bool first = true;
    // The list is read as VLAN elements without a look at the encapsulation, so the record must be
    // a VLAN one.
    for (RtrT_Interface_Layer2_Mappings_VLAN *vlan : rtr_list_of<RtrT_Interface_Layer2_Mappings_VLAN>(rec->list_lptr)) {
        if (!vlan) continue;
        char item[32];
        int n = std::snprintf(item, sizeof item, first ? "%d" : ", %d", vlan->vlan_number);
        // Reaching `size` exactly is already too much, because the terminator needs a byte too.
        // With size 8 and VLANs 10, 20 and 30, "10" makes used 2 and ", 20" makes it 6; ", 30"
        // would make it 10, so the text ends as "10, 20".
        if (n < 0 || used + static_cast<size_t>(n) >= size) break;
        // The extra byte copies the item's terminator, so the text is complete after each round
        // and the loop can stop anywhere.
        std::memcpy(buf + used, item, static_cast<size_t>(n) + 1);
        used += static_cast<size_t>(n);
        first = false;
    }
}

extern "C" {

// No kind is chosen here: the first Add call fixes it while the encapsulation is still none, or
// Encapsulation_Set does. NULL when the pool has no block.
RtrT_Interface_Layer2_Mappings *Rtr_Interface_Layer2_Mappings_Create(void) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_Create ()");
    return rtr_pool_alloc<RtrT_Interface_Layer2_Mappings>();
}

void Rtr_Interface_Layer2_Mappings_Destroy(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_Destroy (layer2_intf_ptr)");
    if (!layer2_intf_ptr) return;
    // The encapsulation is the only record of the element type, so it must still match what was
    // put in the list. Frame-relay and ATM PVCs own further blocks and need their own destructors;
    // the kinds below them are released by the list itself.
    switch (layer2_intf_ptr->encapsulation) {
    case RTRC_LAYER2_ENCAP_FRAME_RELAY:
        rtr_list_destroy_with<RtrT_Interface_Layer2_Mappings_FR_PVC>(layer2_intf_ptr->list_lptr, rtr_layer2_fr_pvc_destroy);
        break;
    case RTRC_LAYER2_ENCAP_ATM:
        rtr_list_destroy_with<RtrT_Interface_Layer2_Mappings_ATM_PVC>(layer2_intf_ptr->list_lptr, rtr_layer2_atm_pvc_destroy);
        break;
    case RTRC_LAYER2_ENCAP_VLAN:
    case RTRC_LAYER2_ENCAP_BRIDGE_GROUP:
    case RTRC_LAYER2_ENCAP_OTHER:
        prg_list_destroy(layer2_intf_ptr->list_lptr, 1);
        break;
    default:
        // No list belongs to encapsulation 0; any other code is a plugin's own and its list
        // cannot be released safely without knowing its elements.
        break;
    }
    prg_mem_free(layer2_intf_ptr);
}

// A NULL record gives 0, the same answer as a record without an encapsulation.
int Rtr_Interface_Layer2_Mappings_Encapsulation_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_Encapsulation_Get (layer2_intf_ptr)");
    return layer2_intf_ptr ? layer2_intf_ptr->encapsulation : 0;
}

// Changes the code only and leaves the list as it is. Set it before elements are added: a later
// change would make Destroy and the readers treat the existing elements as another type.
void Rtr_Interface_Layer2_Mappings_Encapsulation_Set(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                     int layer2_encapsulation_type) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_Encapsulation_Set (layer2_intf_ptr, layer2_encapsulation_type)");
    if (layer2_intf_ptr) layer2_intf_ptr->encapsulation = layer2_encapsulation_type;
}

// Takes effect only on a record that is already VLAN, so on a new record it has to follow VLAN_Add
// or Encapsulation_Set. The mark belongs to the whole record and not to one VLAN of its list.
void Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mapping_Set_Native_VLAN (layer2_intf_ptr)");
    if (layer2_intf_ptr && layer2_intf_ptr->encapsulation == RTRC_LAYER2_ENCAP_VLAN) layer2_intf_ptr->native_vlan = 1;
}

// Appends without looking for the same number, so adding VLAN 10 twice leaves two elements. A
// record of another kind, or a failed allocation, drops the call with no report to the caller.
void Rtr_Interface_Layer2_Mappings_VLAN_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr, int VLAN_number,
                                            int tag_type) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_VLAN_Add (layer2_intf_ptr, VLAN_number, tag_type)");
    PrgT_List *list = rtr_layer2_list_for(layer2_intf_ptr, RTRC_LAYER2_ENCAP_VLAN);
    if (!list) return;
    auto *vlan = rtr_pool_alloc<RtrT_Interface_Layer2_Mappings_VLAN>();
    if (!vlan) return;
    vlan->vlan_number = VLAN_number;
    vlan->tag_type = tag_type;
    prg_list_insert(list, vlan, PRGC_LISTPOS_TAIL);
}

// Answers with the VLAN added first, since VLAN_Add appends at the tail: after adding 30 and then
// 10 the result is 30. With no first element it is -1.
int Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get (layer2_intf_ptr)");
    if (!layer2_intf_ptr) return -1;
    auto *vlan = rtr_list_at<RtrT_Interface_Layer2_Mappings_VLAN>(layer2_intf_ptr->list_lptr, 0);
    return vlan ? vlan->vlan_number : -1;
}

// The size cannot be passed in, so the caller's buffer must hold at least
// RTRC_LAYER2_VLAN_IDS_BUF_SIZE bytes. A longer list is cut after the last number that fits whole.
void Rtr_Interface_Layer2_Mappings_VLAN_Identifiers_As_String_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                                  char *VLAN_ids_buf) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_VLAN_Identifiers_As_String_Get (layer2_intf_ptr, VLAN_ids_buf)");
    rtr_layer2_vlan_ids_to_buffer(layer2_intf_ptr, VLAN_ids_buf, RTRC_LAYER2_VLAN_IDS_BUF_SIZE);
}

// The list elements are bare int32_t blocks, one per group id, and not records as for the other
// kinds.
void Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                                    int bridge_group_id) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_Bridge_Group_Add (layer2_intf_ptr, bridge_group_id)");
    PrgT_List *list = rtr_layer2_list_for(layer2_intf_ptr, RTRC_LAYER2_ENCAP_BRIDGE_GROUP);
    if (!list) return;
    auto *id = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    if (!id) return;
    *id = bridge_group_id;
    prg_list_insert(list, id, PRGC_LISTPOS_TAIL);
}

// The first group added, or -1 without one. The element is read as an int32_t whatever the
// encapsulation says, so the record must hold bridge groups.
int Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get (layer2_intf_ptr)");
    if (!layer2_intf_ptr) return -1;
    auto *id = rtr_list_at<int32_t>(layer2_intf_ptr->list_lptr, 0);
    return id ? *id : -1;
}

RtrT_Interface_Layer2_Mappings_ATM_PVC *Rtr_Interface_Layer2_Mappings_ATM_PVC_Create(void) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_ATM_PVC_Create ()");
    return rtr_pool_alloc<RtrT_Interface_Layer2_Mappings_ATM_PVC>();
}

// The caller stores the result in a PVC's contract_ptr, and from then on the PVC's release frees
// it.
RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract *Rtr_Interface_Layer2_Mappings_ATM_PVC_Contract_Create(void) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_ATM_PVC_Contract_Create ()");
    auto *c = static_cast<RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract *>(
        prg_mem_alloc(sizeof(RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract)));
    if (!c) return nullptr;
    // Every value starts at -1, so a parameter that was never configured stays distinct from a
    // configured 0.
    c->category = -1;
    c->pcr = c->mcr = c->scr = c->mbs = -1.0;
    return c;
}

// Ownership of the PVC depends on the record. If its kind is ATM, or was none and becomes ATM
// here, the PVC is taken over even when this fails; with a NULL record or one of another kind, say
// VLAN, it stays with the caller, who can learn which by reading the encapsulation.
void Rtr_Interface_Layer2_Mappings_ATM_PVC_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                               RtrT_Interface_Layer2_Mappings_ATM_PVC *pvc_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_ATM_PVC_Add (layer2_intf_ptr, pvc_ptr)");
    if (!pvc_ptr) return;
    if (PrgT_List *list = rtr_layer2_list_for(layer2_intf_ptr, RTRC_LAYER2_ENCAP_ATM))
        prg_list_insert(list, pvc_ptr, PRGC_LISTPOS_TAIL);
    else if (layer2_intf_ptr && layer2_intf_ptr->encapsulation == RTRC_LAYER2_ENCAP_ATM)
        rtr_layer2_atm_pvc_destroy(pvc_ptr); /* taken over, but its list could not be made */
}

RtrT_Interface_Layer2_Mappings_FR_PVC *Rtr_Interface_Layer2_Mappings_FR_PVC_Create(void) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_FR_PVC_Create ()");
    auto *pvc = rtr_pool_alloc<RtrT_Interface_Layer2_Mappings_FR_PVC>();
    if (!pvc) return nullptr;
    // Marks the DLCI as not yet set, since 0 is itself a possible number.
    pvc->dlci = -1;
    return pvc;
}

// Follows the ownership rule of the ATM variant: a frame-relay record takes the PVC over in every
// case, while a NULL record or one of another kind leaves it with the caller.
void Rtr_Interface_Layer2_Mappings_FR_PVC_Add(RtrT_Interface_Layer2_Mappings *layer2_intf_ptr,
                                              RtrT_Interface_Layer2_Mappings_FR_PVC *pvc_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_FR_PVC_Add (layer2_intf_ptr, pvc_ptr)");
    if (!pvc_ptr) return;
    if (PrgT_List *list = rtr_layer2_list_for(layer2_intf_ptr, RTRC_LAYER2_ENCAP_FRAME_RELAY))
        prg_list_insert(list, pvc_ptr, PRGC_LISTPOS_TAIL);
    else if (layer2_intf_ptr && layer2_intf_ptr->encapsulation == RTRC_LAYER2_ENCAP_FRAME_RELAY)
        rtr_layer2_fr_pvc_destroy(pvc_ptr); /* taken over, but its list could not be made */
}

// Returns a new list of shallow copies that the caller releases. The copies' map_class_str still
// points into the interface's PVCs, so it must not be freed through a copy, nor used once the PVC
// is gone.
PrgT_List *Rtr_Interface_Layer2_Mappings_FR_PVC_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_FR_PVC_Get (intf_ptr)");
    PrgT_List *pvcs = rtr_layer2_intf_fr_pvcs(intf_ptr);
    if (!pvcs) return nullptr;
    PrgT_List *copies = prg_list_create();
    for (RtrT_Interface_Layer2_Mappings_FR_PVC *pvc : rtr_list_of<RtrT_Interface_Layer2_Mappings_FR_PVC>(pvcs)) {
        if (!pvc) continue;
        auto *copy =
            static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_mem_alloc(sizeof(RtrT_Interface_Layer2_Mappings_FR_PVC)));
        // A failed prg_list_create is caught here too, at the first PVC. Either failure drops
        // everything built so far, so the caller gets a full result or NULL, not a partial one.
        if (!copies || !copy) {
            prg_mem_free(copy);
            prg_list_destroy(copies, 1);
            return nullptr;
        }
        *copy = *pvc; // the map-class text stays the PVC's
        // Inserting at the head turns the order round: PVCs stored as 100, 200, 300 come back as
        // 300, 200, 100.
        prg_list_insert(copies, copy, PRGC_LISTPOS_HEAD);
    }
    return copies;
}

// Gives the DLCI numbers as separately allocated int32_t blocks, which the caller releases with
// the list. They share nothing with the PVCs and outlive them. An unset DLCI shows up as -1.
PrgT_List *Rtr_Interface_Layer2_Mappings_FR_PVC_DLCI_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_Mappings_FR_PVC_DLCI_Get (intf_ptr)");
    PrgT_List *pvcs = rtr_layer2_intf_fr_pvcs(intf_ptr);
    if (!pvcs) return nullptr;
    PrgT_List *dlcis = prg_list_create();
    for (RtrT_Interface_Layer2_Mappings_FR_PVC *pvc : rtr_list_of<RtrT_Interface_Layer2_Mappings_FR_PVC>(pvcs)) {
        if (!pvc) continue;
        auto *dlci = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
        if (!dlcis || !dlci) {
            prg_mem_free(dlci);
            prg_list_destroy(dlcis, 1);
            return nullptr;
        }
        *dlci = pvc->dlci;
        // Head insertion, so the numbers come out in the same reversed order as the copies of
        // FR_PVC_Get, and the two results can be matched by position.
        prg_list_insert(dlcis, dlci, PRGC_LISTPOS_HEAD);
    }
    return dlcis;
}

// Makes the table on first use and returns the same one afterwards, until Set replaces it. A
// caller that only wants to look should use Access, which creates nothing.
PrgT_String_Hash_Table *Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get(void) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get ()");
    if (!rtr_layer2_pvc_mapping_table) rtr_layer2_pvc_mapping_table = prg_string_hash_table_create(1024, 64);
    return rtr_layer2_pvc_mapping_table;
}

PrgT_String_Hash_Table *Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(void) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access ()");
    return rtr_layer2_pvc_mapping_table;
}

// Only swaps the pointer; a table installed before is not released, so the caller must still hold
// it or have destroyed it. NULL makes the next Get start a new table.
void Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(PrgT_String_Hash_Table *hash_table_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set (hash_table_ptr)");
    rtr_layer2_pvc_mapping_table = hash_table_ptr;
}

// Releases the entries along with the table. The process-wide pointer is not changed, so when the
// shared table is destroyed, a Set with NULL has to follow before anyone calls Get or Access.
void Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(PrgT_String_Hash_Table *hash_table_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy (hash_table_ptr)");
    prg_string_hash_table_free_proc(hash_table_ptr, rtr_layer2_pvc_mapping_entry_free_proc);
}

RtrT_Interface_Layer2_PVC_Mapping_Entry *Rtr_Interface_Layer2_PVC_Mapping_Entry_Create(void) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_Create ()");
    auto *entry = rtr_pool_alloc<RtrT_Interface_Layer2_PVC_Mapping_Entry>();
    if (!entry) return nullptr;
    entry->address_lptr = prg_list_create();
    // Without its address list the entry is given up, so a non-NULL result always has one.
    return rtr_create_done(entry, Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy, entry->address_lptr);
}

// Changes the text inside the entry only. The table files the entry under the key given at
// insertion, so a new text here does not move it.
void Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set(RtrT_Interface_Layer2_PVC_Mapping_Entry *entry_ptr,
                                                    const char *key_str) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set (entry_ptr, key_str)");
    if (!entry_ptr || !key_str) return;
    rtr_text_replace_unless_equal_with(&entry_ptr->key_str, key_str, rtr_pool_string<RtrT_Interface_Layer2_PVC_Mapping_Entry>);
}

// Does not take the entry out of a table. An entry that has been inserted is released through the
// table's destruction; calling this on it directly would leave the table with a dangling pointer.
void Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy(RtrT_Interface_Layer2_PVC_Mapping_Entry *entry_ptr) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy (entry_ptr)");
    if (!entry_ptr) return;
    prg_mem_free(entry_ptr->key_str);
    rtr_list_destroy_with<RtrT_Interface_Layer2_PVC_Mapping_Entry_Address>(entry_ptr->address_lptr,
                                                                           rtr_layer2_pvc_mapping_address_destroy);
    prg_mem_free(entry_ptr);
}

// Lookup only: an unknown pair of names gives NULL and leaves the table unchanged.
RtrT_Interface_Layer2_PVC_Mapping_Entry *Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(PrgT_String_Hash_Table *hash_table_ptr,
                                                                                       const char *router_name_str,
                                                                                       const char *intf_name_str) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_Access (hash_table_ptr, router_name_str, intf_name_str)");
    return rtr_layer2_pvc_mapping_entry_find(hash_table_ptr, router_name_str, intf_name_str, false);
}

// Adds an entry when the pair is unknown, so even a query makes the table grow. The entry belongs
// to the table, and the caller must not free it.
RtrT_Interface_Layer2_PVC_Mapping_Entry *Rtr_Interface_Layer2_PVC_Mapping_Entry_Get(PrgT_String_Hash_Table *hash_table_ptr,
                                                                                    const char *router_name_str,
                                                                                    const char *intf_name_str) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_Get (hash_table_ptr, router_name_str, intf_name_str)");
    return rtr_layer2_pvc_mapping_entry_find(hash_table_ptr, router_name_str, intf_name_str, true);
}

// The block comes back without any field set here; the caller has to fill address_ptr and
// broadcast before the address joins an entry.
RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *Rtr_Interface_Layer2_PVC_Mapping_Entry_Address_Create(void) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_Address_Create ()");
    return static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *>(
        prg_mem_alloc(sizeof(RtrT_Interface_Layer2_PVC_Mapping_Entry_Address)));
}

// Adds an address with each call and replaces none: setting the same address twice leaves two
// elements in the entry's list.
void Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(PrgT_String_Hash_Table *hash_table_ptr, const char *router_name_str,
                                                           const char *intf_name_str, uint32_t ip_address,
                                                           uint32_t broadcast) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set (hash_table_ptr, router_name_str, intf_name_str, ip_address, "
        "broadcast)");
    RtrT_Interface_Layer2_PVC_Mapping_Entry *entry =
        rtr_layer2_pvc_mapping_entry_find(hash_table_ptr, router_name_str, intf_name_str, true);
    if (!entry) return;
    // The entry is already in the table at this point, so a failure from here on leaves it there
    // without the new address.
    RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *addr = Rtr_Interface_Layer2_PVC_Mapping_Entry_Address_Create();
    if (addr) addr->address_ptr = static_cast<uint32_t *>(prg_mem_alloc(sizeof(uint32_t)));
    addr = rtr_create_done(addr, rtr_layer2_pvc_mapping_address_destroy, addr && addr->address_ptr);
    if (!addr) return;
    *addr->address_ptr = ip_address;
    addr->broadcast = static_cast<int32_t>(broadcast);
    rtr_list_append(&entry->address_lptr, addr, rtr_layer2_pvc_mapping_address_destroy);
}

// Creates the entry when the pair is unknown, so PVCs can be counted before any address is set.
// The count is separate from the address list, and nothing here ties the two together.
void Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(PrgT_String_Hash_Table *hash_table_ptr, const char *router_name_str,
                                                           const char *intf_name_str) noexcept {
    FIN("Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr (hash_table_ptr, router_name_str, intf_name_str)");
    if (RtrT_Interface_Layer2_PVC_Mapping_Entry *entry =
            rtr_layer2_pvc_mapping_entry_find(hash_table_ptr, router_name_str, intf_name_str, true))
        ++entry->pvc_count;
}

} // extern "C"
