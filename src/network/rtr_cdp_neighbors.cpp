/* CDP neighbour tables: the records the plugins fill, the relation table kept from both sides,
 * the serial-number table and the lookup of imported devices by CDP name. */
#include <cctype>
#include <cstring>
#include <string>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "import/rtr_state.h"
#include "network/rtr_cdp.h"
#include "vos.h"

namespace {

// Stays null until Rtr_CDP_Neighbors_Hash_Table_Get is first called, which lets callers of the
// Access function tell that no neighbour was recorded through it.
PrgT_String_Hash_Table *cdp_neighbors_hptr = nullptr;
PrgT_String_Hash_Table *cdp_serial_numbers_hptr = nullptr;

// The pool is defined on the first call and shared by later ones, as the static local is
// initialised once.
PrgT_Mem_Pool *entry_pool() {
    static PrgT_Mem_Pool *p =
        prg_pmo_define("(RTR) RtrT_CDP_Neighbors_Hash_Table_Entry_pmh", sizeof(RtrT_CDP_Neighbors_Hash_Table_Entry), 8);
    return p;
}
PrgT_Mem_Pool *neighbor_pool() {
    static PrgT_Mem_Pool *p = prg_pmo_define("(RTR) RtrT_CDP_Neighbor_pmh", sizeof(RtrT_CDP_Neighbor), 8);
    return p;
}
PrgT_Mem_Pool *detail_pool() {
    static PrgT_Mem_Pool *p =
        prg_pmo_define("(RTR) RtrT_CDP_Neigbor_Detail_Instance_Info_pmh", sizeof(RtrT_CDP_Neigbor_Detail_Instance_Info), 8);
    return p;
}

// A zero-filled copy of `text` from the string category of one record type.
char *rtr_CDP_neighbors_hash_table_entry_string_alloc(const char *category, const char *text) noexcept {
    PrgT_Mem_Pool *cat = prg_cmo_define(category);
    const size_t n = std::strlen(text);
    auto *copy = static_cast<char *>(prg_cmo_alloc(cat, n + 1));
    // Only the n text bytes are copied; the terminator is the last byte of the zero-filled block.
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

constexpr const char kEntryStrings[] = "(RTR) RtrT_CDP_Neighbors_Hash_Table_Entry string";
constexpr const char kNeighborStrings[] = "(RTR) RtrT_CDP_Neighbor string";

// The string-setter rule: an equal text changes nothing; otherwise the old text goes and a copy
// (or nothing) is stored.
void string_set(char **field, const char *text, const char *category) noexcept {
    rtr_text_replace_unless_equal_with(
        field, text, [category](const char *t) { return rtr_CDP_neighbors_hash_table_entry_string_alloc(category, t); });
}

// Keys are compared exactly, case included, and a null key on either side matches nothing.
bool has_neighbor_key(const RtrT_CDP_Neighbors_Hash_Table_Entry *entry, const char *device_key) noexcept {
    for (const RtrT_CDP_Neighbor *nb : rtr_list_of<const RtrT_CDP_Neighbor>(entry->neighbors_lptr)) {
        if (nb && nb->device_key && device_key && std::strcmp(nb->device_key, device_key) == 0) return true;
    }
    return false;
}

RtrT_CDP_Neighbors_Hash_Table_Entry *entry_new(PrgT_String_Hash_Table *table, const char *key) noexcept {
    RtrT_CDP_Neighbors_Hash_Table_Entry *entry = Rtr_CDP_Neighbors_Hash_Table_Entry_Create();
    if (!entry) return nullptr;
    // The entry carries its own copy of the key because link inference receives only the entry and
    // splits this text into device and interface.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Key_Set(entry, key);
    prg_string_hash_table_item_insert(table, key, entry, nullptr);
    return entry;
}

RtrT_Preparser_State *device_by_key(RtrT_State *state_ptr, const char *key) noexcept {
    return Rtr_State_Device_By_Key_Access(state_ptr, key);
}

} // namespace

// ---- the two table pointers --------------------------------------------------------------------

PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Hash_Table_Get(void) noexcept {
    if (!cdp_neighbors_hptr) cdp_neighbors_hptr = prg_string_hash_table_create(1024, 1024);
    return cdp_neighbors_hptr;
}

// May return null, unlike the Get function, and creates nothing.
PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Hash_Table_Access(void) noexcept { return cdp_neighbors_hptr; }

// Only the pointer is replaced; a table set earlier is not freed, so its release is up to the
// caller.
void Rtr_CDP_Neighbors_Hash_Table_Set(PrgT_String_Hash_Table *htptr) noexcept { cdp_neighbors_hptr = htptr; }

// Gives the entry destructor the void pointer signature that the table's free call expects.
void rtr_CDP_neighbors_hash_table_free_proc(void *entry) noexcept {
    Rtr_CDP_Neighbors_Hash_Table_Entry_Destroy(static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(entry));
}

// Frees the table passed in but leaves the module's pointer alone. When that is the same table,
// the caller must follow with Rtr_CDP_Neighbors_Hash_Table_Set(nullptr).
void Rtr_CDP_Neighbors_Hash_Table_Destroy(PrgT_String_Hash_Table *cdp_neighbors_htptr) noexcept {
    prg_string_hash_table_free_proc(cdp_neighbors_htptr, rtr_CDP_neighbors_hash_table_free_proc);
}

PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get(void) noexcept {
    if (!cdp_serial_numbers_hptr) cdp_serial_numbers_hptr = prg_string_hash_table_create(1024, 1024);
    return cdp_serial_numbers_hptr;
}

PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(void) noexcept { return cdp_serial_numbers_hptr; }

void Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Set(PrgT_String_Hash_Table *htptr) noexcept { cdp_serial_numbers_hptr = htptr; }

void Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Destroy(PrgT_String_Hash_Table *htptr) noexcept {
    // The values here are plain strings, so the general memory free is enough as their destructor.
    prg_string_hash_table_free_proc(htptr, prg_mem_free);
}

// Unlike the destroy call that takes a table, this also resets the pointer, so it can be called
// again and the next Get starts with a new table.
void Rtr_CDP_Neighbors_Serial_Hash_Destroy(void) noexcept {
    if (!cdp_serial_numbers_hptr) return;
    Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Destroy(cdp_serial_numbers_hptr);
    cdp_serial_numbers_hptr = nullptr;
}

// ---- relations ----------------------------------------------------------------------------------

void Rtr_CDP_Neighbors_Hash_Table_Entry_Add(PrgT_String_Hash_Table *table, const char *key_str,
                                            RtrT_CDP_Neighbor *record) noexcept {
    // Takes over the record whatever happens: it is either put in the entry's list or destroyed,
    // so the caller must not touch it afterwards. A relation is stored under both keys:
    // "sw1;Gi0/1" with neighbour "rtr1;Gi0/2" also gives "rtr1;Gi0/2" the neighbour "sw1;Gi0/1".
    FIN("Rtr_CDP_Neighbors_Hash_Table_Entry_Add (cdp_neighbors_htptr, key_str, cdp_neighbor_ptr)");
    if (!record) return;
    if (!table || !key_str || !record->device_key) {
        Rtr_CDP_Neighbor_Destroy(record);
        return;
    }
    auto *entry = static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(prg_string_hash_table_item_get(table, key_str));
    if (entry) {
        if (has_neighbor_key(entry, record->device_key)) {
            // Already recorded: the table keeps the first report; this record is not needed.
            Rtr_CDP_Neighbor_Destroy(record);
            return;
        }
    } else {
        entry = entry_new(table, key_str);
        if (!entry) {
            Rtr_CDP_Neighbor_Destroy(record);
            return;
        }
    }
    prg_list_insert(entry->neighbors_lptr, record, PRGC_LISTPOS_TAIL);

    // The reverse side: the neighbour's side knows this side.
    const std::string reverse_key = record->device_key;
    auto *reverse =
        static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(prg_string_hash_table_item_get(table, reverse_key.c_str()));
    if (!reverse) reverse = entry_new(table, reverse_key.c_str());
    // From here on a failed allocation loses just the reverse side; the reported record is already
    // in place.
    if (!reverse) return;
    RtrT_CDP_Neighbor *back = Rtr_CDP_Neighbor_Create();
    if (!back) return;
    // The back record gets a key but no platform, and link inference uses that to tell it from a
    // reported one.
    Rtr_CDP_Neighbor_Device_Key_Set(back, key_str);
    // The stored key is compared instead of key_str because the setter may have changed it:
    // "sw1.lab;Gi0/1" is held as "sw1_lab;Gi0/1", and the raw text would miss an equal record.
    if (has_neighbor_key(reverse, back->device_key)) {
        Rtr_CDP_Neighbor_Destroy(back);
        return;
    }
    prg_list_insert(reverse->neighbors_lptr, back, PRGC_LISTPOS_TAIL);
}

RtrT_CDP_Neighbors_Hash_Table_Entry *Rtr_CDP_Neighbors_Hash_Table_Entry_Create(void) noexcept {
    auto *entry = static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(prg_pmo_alloc(entry_pool()));
    if (!entry) return nullptr;
    // The key is set to null before anything else can use the entry, since both the key setter and
    // the destructor read it.
    entry->key = nullptr;
    entry->neighbors_lptr = prg_list_create();
    return rtr_create_done(entry, Rtr_CDP_Neighbors_Hash_Table_Entry_Destroy, entry->neighbors_lptr);
}

void Rtr_CDP_Neighbors_Hash_Table_Entry_Key_Set(RtrT_CDP_Neighbors_Hash_Table_Entry *entry, const char *key_str) noexcept {
    if (entry) string_set(&entry->key, key_str, kEntryStrings);
}

void Rtr_CDP_Neighbors_Hash_Table_Entry_Destroy(RtrT_CDP_Neighbors_Hash_Table_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->key);
    // The records own strings and a list of their own, so each is taken out and given to its
    // destructor before the emptied list is released.
    while (prg_list_size(entry->neighbors_lptr) > 0)
        Rtr_CDP_Neighbor_Destroy(static_cast<RtrT_CDP_Neighbor *>(prg_list_remove(entry->neighbors_lptr, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(entry->neighbors_lptr, 0);
    prg_mem_free(entry);
}

RtrT_CDP_Neighbor *Rtr_CDP_Neighbor_Create(void) noexcept {
    auto *nb = static_cast<RtrT_CDP_Neighbor *>(prg_pmo_alloc(neighbor_pool()));
    if (!nb) return nullptr;
    // Zeroing makes the text fields null, which the setters and the destructor rely on, and a
    // domain length of 0 means that no domain part was seen.
    std::memset(nb, 0, sizeof *nb);
    nb->details_lptr = prg_list_create();
    return rtr_create_done(nb, Rtr_CDP_Neighbor_Destroy, nb->details_lptr);
}

void Rtr_CDP_Neighbor_Device_Key_Set(RtrT_CDP_Neighbor *nb, const char *device_key_str) noexcept {
    if (!nb) return;
    if (nb->device_key && device_key_str && std::strcmp(nb->device_key, device_key_str) == 0) return;
    // The copy is made (and read) before the old key goes: the new key may be a part of it.
    char *key = device_key_str ? rtr_CDP_neighbors_hash_table_entry_string_alloc(kNeighborStrings, device_key_str) : nullptr;
    prg_mem_free(nb->device_key);
    nb->device_key = key;
    if (!key) return;
    const char *dot = std::strchr(key, '.');
    const char *semi = std::strchr(key, ';');
    // A dot counts only in the device part. In "sw1;Gi0/1.10" it comes after the ';' and belongs
    // to the interface name, which must stay as it is to be found in the configuration.
    if (dot && (!semi || dot < semi)) {
        const size_t end = semi ? static_cast<size_t>(semi - key) : std::strlen(key);
        // The length includes the first dot: in "sw1.lab.local;Gi0/1" the dot is at 3 and the ';'
        // at 13, giving 10, and the key becomes "sw1_lab_local;Gi0/1". Swapping characters one for
        // one keeps the length valid for cutting the domain off later.
        nb->domain_length = static_cast<int32_t>(end - static_cast<size_t>(dot - key));
        for (size_t i = 0; i < end; ++i)
            if (nb->device_key[i] == '.') nb->device_key[i] = '_';
    }
}

// A record without a platform is ignored by link inference and by the MSFC combination, so this
// field decides whether a neighbour is worked on at all.
void Rtr_CDP_Neighbor_Device_Platform_Set(RtrT_CDP_Neighbor *nb, const char *text) noexcept {
    if (nb) string_set(&nb->device_platform, text, kNeighborStrings);
}

void Rtr_CDP_Neighbor_Device_Serial_Number_Set(RtrT_CDP_Neighbor *nb, const char *text) noexcept {
    if (nb) string_set(&nb->device_serial_number, text, kNeighborStrings);
}

void Rtr_CDP_Neighbor_Destroy(RtrT_CDP_Neighbor *nb) noexcept {
    if (!nb) return;
    prg_mem_free(nb->device_key);
    prg_mem_free(nb->device_platform);
    prg_mem_free(nb->device_serial_number);
    prg_list_destroy(nb->details_lptr, 1);
    prg_mem_free(nb);
}

RtrT_CDP_Neigbor_Detail_Instance_Info *Rtr_CDP_Neighbor_Detail_Instance_Create(void) noexcept {
    auto *d = static_cast<RtrT_CDP_Neigbor_Detail_Instance_Info *>(prg_pmo_alloc(detail_pool()));
    if (d) std::memset(d, 0, sizeof *d);
    return d;
}

// Leaves the record empty but allocated, ready to be filled again. The four texts must be null or
// owned by the record beforehand, so raw memory may not be passed in.
void Rtr_CDP_Neighbor_Detail_Instance_Mem_Clear_Init(RtrT_CDP_Neigbor_Detail_Instance_Info *d) noexcept {
    if (!d) return;
    prg_mem_free(d->text1);
    prg_mem_free(d->text2);
    prg_mem_free(d->text3);
    prg_mem_free(d->text4);
    std::memset(d, 0, sizeof *d);
}

void Rtr_CDP_Neighbor_Detail_Instance_Destroy(RtrT_CDP_Neigbor_Detail_Instance_Info *d) noexcept {
    if (!d) return;
    Rtr_CDP_Neighbor_Detail_Instance_Mem_Clear_Init(d);
    prg_mem_free(d);
}

// ---- devices by CDP name ----------------------------------------------------------------------

RtrT_Preparser_State *rtr_CDP_device_with_subdomain_access(RtrT_State *state_ptr, const char *device_name_str) noexcept {
    // Drops one '_' part at a time from the end and returns the first device found, so the longest
    // match wins: "sw1_lab_local" is tried as "sw1_lab" and then "sw1". The full name is not tried
    // here; the caller has done that already.
    if (!state_ptr || !device_name_str) return nullptr;
    try {
        std::string name = device_name_str;
        for (size_t cut = name.rfind('_'); cut != std::string::npos; cut = name.rfind('_')) {
            // Each pass shortens the name to just before its last '_', so the loop ends once none
            // is left.
            name.resize(cut);
            if (RtrT_Preparser_State *found = device_by_key(state_ptr, name.c_str())) return found;
        }
    } catch (...) {}
    return nullptr;
}

// Tries the name as given, then its shortened forms, then the same two steps in upper case and in
// lower case. A device keyed "Sw1" is therefore not found from "SW1", because mixed case is not
// guessed.
RtrT_Preparser_State *Rtr_CDP_Device_By_Name_Access(RtrT_State *state_ptr, const char *device_name_str) noexcept {
    FIN("Rtr_CDP_Device_By_Name_Access (state_ptr, device_name_str)");
    if (!state_ptr || !device_name_str) return nullptr;
    if (RtrT_Preparser_State *s = device_by_key(state_ptr, device_name_str)) return s;
    if (RtrT_Preparser_State *s = rtr_CDP_device_with_subdomain_access(state_ptr, device_name_str)) return s;
    try {
        for (int upper = 1; upper >= 0; --upper) {
            // Each pass starts again from the given name.
            std::string name = device_name_str;
            for (char &c : name)
                c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                            : std::tolower(static_cast<unsigned char>(c)));
            if (RtrT_Preparser_State *s = device_by_key(state_ptr, name.c_str())) return s;
            // Without a '_' there is nothing to cut, and the shortened lookup would find nothing.
            if (name.find('_') != std::string::npos)
                if (RtrT_Preparser_State *s = rtr_CDP_device_with_subdomain_access(state_ptr, name.c_str())) return s;
        }
    } catch (...) {}
    return nullptr;
}
