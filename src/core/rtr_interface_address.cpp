/* Interface addresses, alias texts and the IMA, passive-interface and aggregate lookups. */
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_internal.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/rtr_aggregation.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

// Reads and edits the address records of an interface, builds the texts it can be known by, and
// answers name and membership questions about channels. The address functions go through a few
// local helpers that work on a bare list, so the same logic serves the main and the alternate
// list. Position decides the role of a record, so a primary has to be in place before secondaries
// are accepted. Even the primary getters may change the list, since they fill an empty one with a
// zero record. Alias building uses those getters to match a peer against frame relay circuits.
constexpr const char *kAutoAssigned = "Auto Assigned";

/* The head record of an address list, inserting a 0/0 record first when the list is empty; NULL
 * without a list or when the record cannot be made. */
RtrT_Address *rtr_intf_list_primary_get(PrgT_List *list) {
    // A missing list is not created here, because the caller holds the pointer that would have to
    // be updated; the alternate list is made beforehand by rtr_intf_alt_list_get.
    if (!list) return nullptr;
    if (prg_list_size(list) == 0) {
        RtrT_Address *head = Rtr_Address_Create();
        if (!head) return nullptr;
        prg_list_insert(list, head, PRGC_LISTPOS_HEAD);
    }
    return rtr_list_at<RtrT_Address>(list, 0);
}

// Creates the alternate list on first use and stores it in the interface. The interface is
// dereferenced unchecked, so callers test it for NULL first.
PrgT_List *rtr_intf_alt_list_get(RtrT_Interface *intf) {
    if (!intf->alt_address_lptr) intf->alt_address_lptr = prg_list_create();
    return intf->alt_address_lptr;
}

void rtr_intf_list_secondary_add(PrgT_List *list, const char *ip_address_str, const char *ip_mask_str) {
    // On an empty list the tail is also entry 0, so the new record would become the primary; the
    // address is dropped instead.
    if (prg_list_size(list) == 0) return;
    RtrT_Address *address = Rtr_Address_Create();
    if (!address) return;
    Rtr_Address_Parse(ip_address_str, ip_mask_str, address);
    prg_list_insert(list, address, PRGC_LISTPOS_TAIL);
}

// Compares numbers, not spelling: both texts are converted first, and value and mask must both
// agree. A NULL record matches nothing.
bool rtr_intf_address_named(const RtrT_Address *address, const char *ip_address_str, const char *ip_mask_str) {
    return address && address->value == Rtr_Address_String_To_Value(ip_address_str) &&
           address->mask == Rtr_Address_String_To_Value(ip_mask_str);
}

/* Steps 2 to 5 of the removals, at position pos (-2 head, -1 tail) of both lists. */
void rtr_intf_address_access_remove(PrgT_List *list, int32_t pos, const char *ip_address_str, const char *ip_mask_str,
                                    PrgT_List *alt_list, const char *alt_ip_address_str, const char *alt_ip_mask_str) {
    // All checks come before the first removal, so a mismatch in either list leaves both as they
    // were.
    if (prg_list_size(list) == 0) return;
    if (!rtr_intf_address_named(static_cast<RtrT_Address *>(prg_list_access(list, pos)), ip_address_str, ip_mask_str)) return;
    // One alternate text is enough to require a match in the alternate list. With both NULL the
    // comparison is skipped and the main texts alone decide.
    if (alt_list && (alt_ip_address_str || alt_ip_mask_str)) {
        if (prg_list_size(alt_list) == 0) return;
        if (!rtr_intf_address_named(static_cast<RtrT_Address *>(prg_list_access(alt_list, pos)), alt_ip_address_str,
                                    alt_ip_mask_str))
            return;
    }
    // prg_list_remove only unlinks the record and hands it back, so it is destroyed separately.
    // The same pos is used in both lists to keep paired entries in step.
    Rtr_Address_Destroy(static_cast<RtrT_Address *>(prg_list_remove(list, pos)));
    if (alt_list) Rtr_Address_Destroy(static_cast<RtrT_Address *>(prg_list_remove(alt_list, pos)));
}

// Zero stands for "no address known", for masks as well as values. The buffer needs 16 bytes: a
// dotted text takes up to 15 characters plus the terminator, while the fixed text needs 14 bytes.
void rtr_intf_address_text(RtrT_Address_Value value, char *buf) {
    if (value == 0) std::strcpy(buf, kAutoAssigned);
    else Rtr_Address_Value_To_String(value, buf);
}

} // namespace

/* ---- addresses ---- */

void Rtr_Interface_Primary_IP_Address_From_Strings_Set(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                       const char *ip_mask_str) noexcept {
    FIN("Rtr_Interface_Primary_IP_Address_From_Strings_Set (intf_ptr, ip_address_str, ip_mask_str)");
    if (!intf_ptr) return;
    Rtr_Address_Parse(ip_address_str, ip_mask_str, rtr_intf_list_primary_get(intf_ptr->address_lptr));
}

void Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                                 const char *ip_mask_str) noexcept {
    FIN("Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set (intf_ptr, ip_address_str, ip_mask_str)");
    if (!intf_ptr) return;
    // The alternate list is created if needed before its head is requested, so this call works on
    // an interface that never had one.
    Rtr_Address_Parse(ip_address_str, ip_mask_str, rtr_intf_list_primary_get(rtr_intf_alt_list_get(intf_ptr)));
}

void Rtr_Interface_Primary_IP_Address_Set(RtrT_Interface *intf_ptr, RtrT_Address address) noexcept {
    FIN("Rtr_Interface_Primary_IP_Address_Set (intf_ptr, address)");
    if (!intf_ptr) return;
    // The contents are copied into the existing head record and the record itself stays in the
    // list, so a pointer obtained earlier from the getter sees the new address.
    if (RtrT_Address *head = rtr_intf_list_primary_get(intf_ptr->address_lptr)) *head = address;
}

RtrT_Address *Rtr_Interface_Primary_IP_Address_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Primary_IP_Address_Get (intf_ptr)");
    return intf_ptr ? rtr_intf_list_primary_get(intf_ptr->address_lptr) : nullptr;
}

RtrT_Address *Rtr_Interface_DMSFC_Primary_IP_Address_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_DMSFC_Primary_IP_Address_Get (intf_ptr)");
    // Unlike the setter, this does not create the alternate list, so NULL tells the caller that
    // the interface has none. An existing but empty list still gains a 0/0 head.
    if (!intf_ptr || !intf_ptr->alt_address_lptr) return nullptr;
    return rtr_intf_list_primary_get(intf_ptr->alt_address_lptr);
}

RtrT_Address_Value Rtr_Interface_Primary_IP_Address_Value_Get(RtrT_Interface *intf_ptr) noexcept {
    // This read can change the interface: an empty list goes from 0 to 1 entry, after which
    // secondary addresses are accepted. A result of 0 means either no interface or no address set.
    RtrT_Address *primary = Rtr_Interface_Primary_IP_Address_Get(intf_ptr);
    return primary ? primary->value : 0;
}

uint32_t Rtr_Interface_Primary_IP_Address_Mask_Get(RtrT_Interface *intf_ptr) noexcept {
    RtrT_Address *primary = Rtr_Interface_Primary_IP_Address_Get(intf_ptr);
    return primary ? primary->mask : 0;
}

void Rtr_Interface_Primary_IP_Address_Value_As_String_Get(RtrT_Interface *intf_ptr, char *ip_address_value_buf) noexcept {
    if (ip_address_value_buf) rtr_intf_address_text(Rtr_Interface_Primary_IP_Address_Value_Get(intf_ptr), ip_address_value_buf);
}

void Rtr_Interface_Primary_IP_Address_Mask_As_String_Get(RtrT_Interface *intf_ptr, char *ip_address_mask_buf) noexcept {
    if (ip_address_mask_buf) rtr_intf_address_text(Rtr_Interface_Primary_IP_Address_Mask_Get(intf_ptr), ip_address_mask_buf);
}

void Rtr_Interface_Secondary_IP_Address_From_Strings_Add(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                         const char *ip_mask_str) noexcept {
    FIN("Rtr_Interface_Secondary_IP_Address_From_Strings_Add (intf_ptr, ip_address_str, ip_mask_str)");
    if (intf_ptr) rtr_intf_list_secondary_add(intf_ptr->address_lptr, ip_address_str, ip_mask_str);
}

void Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add(RtrT_Interface *intf_ptr, const char *ip_address_str,
                                                                   const char *ip_mask_str) noexcept {
    FIN("Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add (intf_ptr, ip_address_str, ip_mask_str)");
    // The alternate list may be created here, but a new list is empty and the helper then adds
    // nothing. The alternate primary must therefore be set before its secondaries.
    if (intf_ptr) rtr_intf_list_secondary_add(rtr_intf_alt_list_get(intf_ptr), ip_address_str, ip_mask_str);
}

void Rtr_Interface_Secondary_IP_Address_Add(RtrT_Interface *intf_ptr, RtrT_Address address) noexcept {
    FIN("Rtr_Interface_Secondary_IP_Address_Add (intf_ptr, address)");
    // Same rule as for the text form: without a primary at entry 0 the address is ignored.
    if (!intf_ptr || prg_list_size(intf_ptr->address_lptr) == 0) return;
    RtrT_Address *record = Rtr_Address_Create();
    if (!record) return;
    *record = address;
    prg_list_insert(intf_ptr->address_lptr, record, PRGC_LISTPOS_TAIL);
}

void Rtr_Interface_Primary_IP_Address_Access_Remove(PrgT_List *ip_address_lptr, const char *ip_address_str,
                                                    const char *ip_mask_str, PrgT_List *alt_ip_address_lptr,
                                                    const char *alt_ip_address_str, const char *alt_ip_mask_str) noexcept {
    FIN("Rtr_Interface_Primary_IP_Address_Access_Remove (...)");
    // The primary goes only when it stands alone. With entries A, B and C, removing A would move B
    // to entry 0 and silently make it the primary, so the call does nothing.
    if (prg_list_size(ip_address_lptr) != 1) return;
    rtr_intf_address_access_remove(ip_address_lptr, PRGC_LISTPOS_HEAD, ip_address_str, ip_mask_str, alt_ip_address_lptr,
                                   alt_ip_address_str, alt_ip_mask_str);
}

void Rtr_Interface_Secondary_IP_Address_Access_Remove(PrgT_List *ip_address_lptr, const char *ip_address_str,
                                                      const char *ip_mask_str, PrgT_List *alt_ip_address_lptr,
                                                      const char *alt_ip_address_str, const char *alt_ip_mask_str) noexcept {
    FIN("Rtr_Interface_Secondary_IP_Address_Access_Remove (...)");
    rtr_intf_address_access_remove(ip_address_lptr, PRGC_LISTPOS_TAIL, ip_address_str, ip_mask_str, alt_ip_address_lptr,
                                   alt_ip_address_str, alt_ip_mask_str);
}

/* ---- aliases ---- */

void Rtr_Interface_Alias_Information_Set(RtrT_Interface *intf_ptr, const char *alias_info_str) noexcept {
    FIN("Rtr_Interface_Alias_Information_Set (intf_ptr, alias_info_str)");
    if (!intf_ptr || !alias_info_str) return;
    // The copy is made before the old text is freed, so passing the interface's own alias_info is
    // harmless.
    char *copy = rtr_interface_string(alias_info_str);
    prg_mem_free(intf_ptr->alias_info);
    intf_ptr->alias_info = copy;
}

char *rtr_interface_dlci_alias_create(const char *intf_name_str, int dlci) noexcept {
    const char *name = intf_name_str ? intf_name_str : "";
    // The first pass only measures, the second writes, so both formats must stay identical. For
    // "Serial0" and 102 the text is "DLCI:Serial0-dlci-102": n is 21 and 22 bytes are allocated. A
    // NULL name is treated as empty.
    int n = std::snprintf(nullptr, 0, "DLCI:%s-dlci-%d", name, dlci);
    if (n < 0) return nullptr;
    auto *text = static_cast<char *>(prg_mem_alloc(static_cast<size_t>(n) + 1));
    if (text) std::snprintf(text, static_cast<size_t>(n) + 1, "DLCI:%s-dlci-%d", name, dlci);
    return text;
}

PrgT_List *Rtr_Interface_Alias_List_Get(const char *vendor_name_str, RtrT_Interface *intf_ptr,
                                        RtrT_Interface *peer_intf_ptr) noexcept {
    FIN("Rtr_Interface_Alias_List_Get (vendor_name_str, intf_ptr, peer_intf_ptr)");
    PrgT_List *aliases = prg_list_create();
    // Without an interface the caller still gets a list, just an empty one, to be destroyed as
    // usual.
    if (!intf_ptr) return aliases;
    for (RtrT_Address *address : rtr_list_of<RtrT_Address>(intf_ptr->address_lptr)) {
        if (!address || address->value == 0) continue;
        // Sized for the longest address: 15 characters plus terminator in dotted, and 3 more for
        // "IP:" in text, which makes 19 of its 20 bytes.
        char dotted[16], text[20];
        Rtr_Address_Value_To_String(address->value, dotted);
        std::snprintf(text, sizeof text, "IP:%s", dotted);
        prg_list_insert(aliases, rtr_interface_string(text), PRGC_LISTPOS_TAIL);
    }
    /* The name alias is built in a 224-byte buffer; a longer name and alias information are
     * cut there rather than written past it. */
    char name_alias[224];
    const char *name = intf_ptr->name ? intf_ptr->name : "";
    const char *info = intf_ptr->alias_info ? intf_ptr->alias_info : "";
    // With this vendor name, a physical or aggregate interface is listed under its unit 0:
    // "ge-0/0/0" gives "IFName:ge-0/0/0.0". Other kinds, such as logical subinterfaces, keep their
    // name unchanged.
    bool juniper_unit = vendor_name_str && std::strcmp(vendor_name_str, "Juniper Networks") == 0 &&
                        (intf_ptr->kind == RTRC_INTF_PHYSICAL || intf_ptr->kind == RTRC_INTF_AGGREGATE);
    std::snprintf(name_alias, sizeof name_alias, juniper_unit ? "IFName:%s.0%s" : "IFName:%s%s", name, info);
    prg_list_insert(aliases, rtr_interface_string(name_alias), PRGC_LISTPOS_TAIL);

    if (peer_intf_ptr) {
        PrgT_List *pvcs = Rtr_Interface_Layer2_Mappings_FR_PVC_Get(intf_ptr);
        if (pvcs) {
            RtrT_Address_Value peer_value = Rtr_Interface_Primary_IP_Address_Value_Get(peer_intf_ptr);
            for (RtrT_Interface_Layer2_Mappings_FR_PVC *pvc : rtr_list_of<RtrT_Interface_Layer2_Mappings_FR_PVC>(pvcs)) {
                // A circuit with address 0 is not tied to a neighbour and fits any peer; otherwise
                // its address must equal the peer's primary.
                if (!pvc || (pvc->address != 0 && pvc->address != peer_value)) continue;
                if (pvc->dlci == -1) continue;
                // For a logical subinterface the alias carries the parent's name, so "Serial0.1"
                // on parent "Serial0" yields a text starting "DLCI:Serial0-dlci-".
                const RtrT_Interface *named =
                    intf_ptr->kind == RTRC_INTF_LOGICAL_SUBINTERFACE ? Rtr_Interface_Parent_Interface_Get(intf_ptr) : intf_ptr;
                prg_list_insert(aliases, rtr_interface_dlci_alias_create(named ? named->name : nullptr, pvc->dlci),
                                PRGC_LISTPOS_TAIL);
                // Only the first fitting circuit gives an alias, so the order of the mappings
                // matters when several fit.
                break;
            }
            // The circuit list belongs to this call and is released with its entries. The alias is
            // a separate text and stays valid.
            prg_list_destroy(pvcs, 1);
        }
    }
    return aliases;
}

/* ---- lookups ---- */

RtrT_Interface *Rtr_Interface_IMA_By_Group_Access(RtrT_Router_Desc *rtr_desc_ptr, int32_t ima_group) noexcept {
    FIN("Rtr_Interface_IMA_By_Group_Access (rtr_desc_ptr, ima_group)");
    if (!rtr_desc_ptr) return nullptr;
    char key[24];
    // The key is lower case, so only the interface name needs folding during the comparison.
    std::snprintf(key, sizeof key, "ima%d", ima_group);
    size_t key_len = std::strlen(key);
    for (int32_t i = 0, n = Rtr_Description_Num_Interfaces_Get(rtr_desc_ptr); i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc_ptr, i);
        if (!intf || intf->kind != RTRC_INTF_AGGREGATE || !intf->name) continue;
        /* Compared case-insensitively in place; the group number must not run on into
         * another digit, so group 1 does not find IMA12. */
        for (const char *p = intf->name; *p; ++p) {
            // Each position in the name is tried as a start, so a prefix is allowed: for group 1,
            // "ATM2/IMA1" matches at offset 5. The test of p[k] stops the scan at the end of the
            // name.
            size_t k = 0;
            while (k < key_len && p[k] && std::tolower(static_cast<unsigned char>(p[k])) == key[k]) ++k;
            if (k == key_len && !std::isdigit(static_cast<unsigned char>(p[k]))) return intf;
        }
    }
    return nullptr;
}

int Rtr_Interface_passive_interface_str_access(PrgT_List *passive_lptr, const char *interface_str) noexcept {
    FIN("Rtr_Interface_passive_interface_str_access (passive_lptr, interface_str)");
    if (!passive_lptr || !interface_str) return 0;
    for (int32_t i = 0, n = prg_list_size(passive_lptr); i < n; ++i) {
        auto *text = rtr_list_at<char>(passive_lptr, i);
        if (text && std::strcmp(text, interface_str) == 0) {
            // The same pointer is taken out and put back, so no text is copied or freed. Positions
            // shift, which is harmless only because the loop returns at once.
            prg_list_remove(passive_lptr, i);
            prg_list_insert(passive_lptr, text, PRGC_LISTPOS_TAIL);
            return 1;
        }
    }
    return 0;
}

int Rtr_Interface_Is_In_Aggregate(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Is_In_Aggregate (intf_ptr)");
    // The slot is read directly, so asking the question does not create settings on an interface
    // that has none.
    if (!intf_ptr || !intf_ptr->ethch_ptr) return 0;
    return Rtr_Interface_EtherChannel_Parent_Name_Get(intf_ptr->ethch_ptr) != nullptr;
}

int Rtr_Interface_Interface_Is_Aggr_Member(RtrT_Interface *aggr_intf_ptr, RtrT_Interface *member_intf_ptr) noexcept {
    FIN("Rtr_Interface_Interface_Is_Aggr_Member (aggr_intf_ptr, member_intf_ptr)");
    if (!aggr_intf_ptr) return 0;
    RtrT_Interface_EtherChannel *ethch = Rtr_Interface_EtherChannel_Access(aggr_intf_ptr);
    if (!ethch) return 0;
    // Members are compared by pointer, so another record with the same name does not count.
    return rtr_list_index_of(Rtr_Interface_EtherChannel_Member_List_Get(ethch), member_intf_ptr) >= 0 ? 1 : 0;
}

RtrT_Interface *Rtr_Interface_EtherChannel_Parent_Interface_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Parent_Interface_Get (intf_ptr)");
    if (!intf_ptr) return nullptr;
    RtrT_Interface_EtherChannel *ethch = Rtr_Interface_Settings_EtherChannel_Get(intf_ptr);
    // Falling back to the interface itself lets callers use the result without a NULL check,
    // provided they passed an interface.
    return ethch && ethch->parent_intf_ptr ? ethch->parent_intf_ptr : intf_ptr;
}
