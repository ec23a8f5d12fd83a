// Model-assistant file state: read, write, copy and merge model-assistant files, and the list
// operations over their locations, link specifications and router-switch specifications.
#include "network/rtr_ma_file_state.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "network/rtr_network_messages.h"
#include "vos.h"

namespace {

// Working file of Rtr_Ma_File_State_Duplicate. read_blocks recognises it by this exact name, so
// both must use the constant.
constexpr const char kTempName[] = "temp_assist_work";
constexpr const char kStateStrings[] = "(RTR) RtrT_Ma_File_State string";

PrgT_Mem_Pool *state_pool() {
    static PrgT_Mem_Pool *p = prg_pmo_define("(RTR) RtrT_Ma_File_State_pmh", sizeof(RtrT_Ma_File_State), 4);
    return p;
}
PrgT_Mem_Pool *location_pool() {
    static PrgT_Mem_Pool *p = prg_pmo_define("rtr_ma_location", sizeof(RtrT_Ma_Location), 10);
    return p;
}

char *state_string(const char *text) noexcept {
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    auto *copy = static_cast<char *>(prg_cmo_alloc(prg_cmo_define(kStateStrings), n + 1));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// A new location has type 5, meaning no valid type, and null strings, so location_destroy can take
// it at any stage of filling. While the type is 5, Rtr_Ma_Location_Data_Set refuses data.
RtrT_Ma_Location *location_create() noexcept {
    auto *loc = static_cast<RtrT_Ma_Location *>(prg_pmo_alloc(location_pool()));
    if (loc) {
        std::memset(loc, 0, sizeof *loc);
        loc->type = 5;
    }
    return loc;
}

// Takes void * because prg_list_clear calls it for each element. Null is accepted, which lets
// callers pass the result of a failed location_create.
void location_destroy(void *p) noexcept {
    auto *loc = static_cast<RtrT_Ma_Location *>(p);
    if (!loc) return;
    prg_mem_free(loc->name);
    prg_mem_free(loc->data);
    prg_mem_free(loc);
}

void rtr_ma_file_state_location_destroy(RtrT_Ma_File_State *s) noexcept {
    // The elements are released first, through their own destroy procedure; the 0 in the next call
    // then frees the list alone. The link and router-switch versions below work the same way.
    prg_list_clear(s->location_lptr, location_destroy);
    prg_list_destroy(s->location_lptr, 0);
    s->location_lptr = nullptr;
}
void rtr_ma_file_state_link_destroy(RtrT_Ma_File_State *s) noexcept {
    prg_list_clear(s->link_lptr, Dci_Ma_Link_Destroy_Void);
    prg_list_destroy(s->link_lptr, 0);
    s->link_lptr = nullptr;
}
void rtr_ma_file_state_rtr_switch_destroy(RtrT_Ma_File_State *s) noexcept {
    prg_list_clear(s->rtr_switch_lptr, Dci_Ma_Rtr_Switch_Destroy_Void);
    prg_list_destroy(s->rtr_switch_lptr, 0);
    s->rtr_switch_lptr = nullptr;
}

// Appends a location for each entry that parses. A rejected entry adds two lines to the error
// list, the reason with the entry's index counted from 0 and then the entry itself, and reading
// goes on with the next one.
void rtr_ma_file_state_location_read(RtrT_Ma_File_State *s, const char *file_name, PrgT_List *error_lptr) noexcept {
    PrgT_List *entries = prg_list_create();
    Ets_Ma_Block_Read(file_name, "location_specifications", entries);
    for (int32_t i = 0, n = prg_list_size(entries); i < n; ++i) {
        const auto *nv = rtr_list_at<const DciT_Ma_Name_Value>(entries, i);
        RtrT_Ma_Location *loc = location_create();
        if (!loc || !nv) {
            // One of the two may exist without the other, so a location made for a missing entry
            // is released here.
            location_destroy(loc);
            continue;
        }
        char message[1024] = "";
        if (rtr_ma_location_entry_parse(loc, nv, message)) {
            prg_list_insert(s->location_lptr, loc, PRGC_LISTPOS_TAIL);
            continue;
        }
        // The rejected location is in no list, so it must be released before the test for an error
        // list, or it would leak whenever the caller passes none.
        location_destroy(loc);
        if (!error_lptr) continue;
        char line[2200];
        std::snprintf(line, sizeof line, RTR_MSG_MA_ENTRY_ERROR_FMT, static_cast<int>(i), message);
        prg_list_strings_append(error_lptr, line, nullptr);
        std::snprintf(line, sizeof line, "\t  %s : %s", nv->name, nv->value);
        prg_list_strings_append(error_lptr, line, nullptr);
    }
    Dci_Ma_Name_Value_Destroy(entries);
}

void rtr_ma_file_state_link_read(RtrT_Ma_File_State *s, const char *file_name, PrgT_List *error_lptr) noexcept {
    // The load and unload calls bracket both the block read and the conversion of its entries.
    // Keep them paired if an early return is ever added here.
    Ets_Ma_File_Load(file_name, 0, 0);
    PrgT_List *entries = prg_list_create();
    Ets_Ma_Block_Read(file_name, "link_specifications", entries);
    Dci_Ma_Link_Load_Name_Value_Process(entries, s->link_lptr, error_lptr);
    Ets_Ma_File_Unload(file_name);
    Dci_Ma_Name_Value_Destroy(entries);
}

void rtr_ma_file_state_rtr_switch_read(RtrT_Ma_File_State *s, const char *file_name, PrgT_List *error_lptr) noexcept {
    PrgT_List *entries = prg_list_create();
    Ets_Ma_Block_Read(file_name, "router_switch_specifications", entries);
    Dci_Ma_Rtr_Switch_Load_Name_Value_Process(entries, s->rtr_switch_lptr, error_lptr);
    Dci_Ma_Name_Value_Destroy(entries);
}

int32_t rtr_ma_file_state_link_write(RtrT_Ma_File_State *s, const char *file_name) noexcept {
    // An empty list counts as success and leaves the file untouched. A state with neither links
    // nor router-switch specifications therefore creates no file at all, a case
    // Rtr_Ma_File_State_Duplicate has to handle.
    if (prg_list_size(s->link_lptr) == 0) return 1;
    PrgT_List *entries = prg_list_create();
    Dci_Ma_Link_Save_Name_Value_Process(s->link_lptr, entries);
    const int32_t ok = Ets_Ma_Block_Write(file_name, "link_specifications", entries, 1);
    Dci_Ma_Name_Value_Destroy(entries);
    return ok ? 1 : 0;
}

int32_t rtr_ma_file_state_rtr_switch_write(RtrT_Ma_File_State *s, const char *file_name) noexcept {
    if (prg_list_size(s->rtr_switch_lptr) == 0) return 1;
    PrgT_List *entries = prg_list_create();
    Dci_Ma_Rtr_Switch_Save_Name_Value_Process(s->rtr_switch_lptr, entries);
    const int32_t ok = Ets_Ma_Block_Write(file_name, "router_switch_specifications", entries, 1);
    Dci_Ma_Name_Value_Destroy(entries);
    return ok ? 1 : 0;
}

// Reads one file into `s` (steps 2-5 of a read after the parse succeeded).
void read_blocks(RtrT_Ma_File_State *s, const char *file_name, PrgT_List *error_lptr) noexcept {
    // Rtr_Ma_File_State_Write puts out only links and router-switch specifications, so the working
    // file has no location block to read.
    if (std::strcmp(file_name, kTempName) != 0) rtr_ma_file_state_location_read(s, file_name, error_lptr);
    rtr_ma_file_state_link_read(s, file_name, error_lptr);
    rtr_ma_file_state_rtr_switch_read(s, file_name, error_lptr);
}

} // namespace

// `file_name` may be null. The state then has no name of its own, and Rtr_Ma_File_State_Write
// needs a target from its caller.
RtrT_Ma_File_State *rtr_ma_file_state_create(const char *file_name) noexcept {
    auto *s = static_cast<RtrT_Ma_File_State *>(prg_pmo_alloc(state_pool()));
    if (!s) return nullptr;
    // These four fields are all set before the state goes to rtr_create_done together with its
    // destroy procedure, because that procedure reads every one of them.
    s->location_lptr = prg_list_create();
    s->link_lptr = prg_list_create();
    s->rtr_switch_lptr = prg_list_create();
    s->file_name = state_string(file_name);
    return rtr_create_done(s, Rtr_Ma_File_State_Destroy, s->location_lptr, s->link_lptr, s->rtr_switch_lptr,
                           rtr_copied(file_name, s->file_name));
}

RtrT_Ma_File_State *Rtr_Ma_File_State_Create(void) noexcept { return rtr_ma_file_state_create(nullptr); }

// Null is accepted; the cache relies on this when it replaces a state that was never built. The
// state owns its list elements as well as the lists, so pointers obtained from the Nth_Get and
// Find functions end with it.
void Rtr_Ma_File_State_Destroy(RtrT_Ma_File_State *s) noexcept {
    if (!s) return;
    rtr_ma_file_state_location_destroy(s);
    rtr_ma_file_state_link_destroy(s);
    rtr_ma_file_state_rtr_switch_destroy(s);
    prg_mem_free(s->file_name);
    prg_mem_free(s);
}

// Returns a state the caller must destroy, or null when the file cannot be parsed or memory runs
// out. Faulty entries do not make the read fail: they are reported in `error_lptr`, which may be
// null, and the rest of the file is still used.
RtrT_Ma_File_State *Rtr_Ma_File_State_Read(const char *file_name, PrgT_List *error_lptr) noexcept {
    FIN("Rtr_Ma_File_State_Read (file_name, error_lptr)");
    if (!file_name) return nullptr;
    // The parse result serves here as the test that the file is readable, with a second attempt
    // under other flags. The blocks themselves are read by file name in read_blocks.
    void *parse = prg_tfile_parse(file_name, 137);
    if (!parse) parse = prg_tfile_parse(file_name, 107);
    if (!parse) {
        char line[1200];
        std::snprintf(line, sizeof line, RTR_MSG_MA_FILE_UNREADABLE_FMT, file_name);
        if (error_lptr) prg_list_strings_append(error_lptr, line, nullptr);
        return nullptr;
    }
    RtrT_Ma_File_State *s = rtr_ma_file_state_create(file_name);
    if (s) read_blocks(s, file_name, error_lptr);
    // Reached even when no state could be created, so the parse result is released on both paths.
    prg_file_parse_destroy(parse);
    return s;
}

// Merges the files in list order. A file that cannot be read is skipped after its error line, so
// the result can be an empty state; null means only that the result state itself could not be
// made.
RtrT_Ma_File_State *Rtr_Ma_File_State_Multiple_Read(PrgT_List *file_lptr, const char *name, PrgT_List *error_lptr) noexcept {
    RtrT_Ma_File_State *result = Rtr_Ma_File_State_Create();
    if (!result) return nullptr;
    // The state was created without a name, so there is no earlier string to free.
    if (name) result->file_name = state_string(name);
    for (const char *file : rtr_list_of<const char>(file_lptr)) {
        RtrT_Ma_File_State *one = Rtr_Ma_File_State_Read(file, error_lptr);
        if (!one) continue;
        rtr_ma_file_state_append(result, one);
        // Append stored clones and not the entries themselves, which is why the single-file state
        // can be destroyed straight away.
        Rtr_Ma_File_State_Destroy(one);
    }
    return result;
}

// Writes links first, then router-switch specifications, and stops at the first failure, so a 0
// may leave the link block already written. Locations are not written. Without `file_name` the
// state's own name is the target.
int32_t Rtr_Ma_File_State_Write(RtrT_Ma_File_State *s, const char *file_name) noexcept {
    if (!s) return 0;
    const char *target = file_name ? file_name : s->file_name;
    if (!target) return 0;
    if (!rtr_ma_file_state_link_write(s, target)) return 0;
    if (!rtr_ma_file_state_rtr_switch_write(s, target)) return 0;
    return 1;
}

// The caller owns the copy. It carries links and router-switch specifications but no locations,
// and its file name is that of the working file, so pass an explicit target when writing it.
RtrT_Ma_File_State *Rtr_Ma_File_State_Duplicate(RtrT_Ma_File_State *s) noexcept {
    if (!s) return nullptr;
    // The copy is made through a file; a state with nothing to write would read back the stale
    // contents of an older temporary file, so start from none.
    Ets_Ma_File_Remove(kTempName);
    if (!Rtr_Ma_File_State_Write(s, kTempName)) return nullptr;
    // Collected only to satisfy the reader; the messages are dropped with the list.
    PrgT_List *errors = prg_list_create();
    RtrT_Ma_File_State *copy = Rtr_Ma_File_State_Read(kTempName, errors);
    if (!copy) copy = rtr_ma_file_state_create(kTempName); // nothing was written: an empty copy
    Ets_Ma_File_Remove(kTempName);
    prg_list_destroy(errors, 1);
    return copy;
}

// Adds clones of everything in `src`, which stays unchanged. Links pass a uniqueness check, so the
// one already in `dst` wins, while locations and router-switch specifications are added even if
// equal ones exist. Appending a state to itself is refused because the loops would grow the lists
// they walk.
void rtr_ma_file_state_append(RtrT_Ma_File_State *dst, const RtrT_Ma_File_State *src) noexcept {
    if (!dst || !src || dst == src) return;
    for (const RtrT_Ma_Location *from : rtr_list_of<const RtrT_Ma_Location>(src->location_lptr)) {
        RtrT_Ma_Location *loc = location_create();
        if (!from || !loc) {
            location_destroy(loc);
            continue;
        }
        Rtr_Ma_Location_Name_Set(loc, from->name);
        // The type must be set before the data: the new location still has type 5, and
        // Rtr_Ma_Location_Data_Set would refuse the text.
        Rtr_Ma_Location_Type_Set(loc, from->type);
        Rtr_Ma_Location_Data_Set(loc, from->data);
        prg_list_insert(dst->location_lptr, loc, PRGC_LISTPOS_TAIL);
    }
    for (const DciT_Ma_Link *from : rtr_list_of<const DciT_Ma_Link>(src->link_lptr)) {
        DciT_Ma_Link *link = Dci_Ma_Link_Create();
        if (!link) continue;
        Dci_Ma_Link_Clone(link, from);
        // A result of 0 means the list did not take the clone, so nobody else would release it.
        if (!Dci_Ma_Link_Unique_Add(dst->link_lptr, link)) Dci_Ma_Link_Destroy(link);
    }
    for (const DciT_Ma_Rtr_Switch *from : rtr_list_of<const DciT_Ma_Rtr_Switch>(src->rtr_switch_lptr)) {
        DciT_Ma_Rtr_Switch *spec = Dci_Ma_Rtr_Switch_Create();
        if (!spec) continue;
        Dci_Ma_Rtr_Switch_Clone(spec, from);
        prg_list_insert(dst->rtr_switch_lptr, spec, PRGC_LISTPOS_TAIL);
    }
}

// Fills `loc` from one name and value pair and returns 1 if it is usable. `message` must hold at
// least 1024 bytes and has meaning only after a 0, since the missing-name text is written in
// advance and remains there on success. After a 0 the location may be partly filled, and the
// caller discards it.
int32_t rtr_ma_location_entry_parse(RtrT_Ma_Location *loc, const DciT_Ma_Name_Value *entry, char *message) noexcept {
    if (!loc || !entry || !message) return 0;
    Rtr_Ma_Location_Name_Set(loc, entry->name ? entry->name : "");
    std::snprintf(message, 1024, RTR_MSG_MA_LOCATION_NO_NAME);
    if (!entry->name || !*entry->name) return 0;
    // The value must split into exactly two parts, type and data. "CityState:Boston" does;
    // "LatLong:10:20" gives three parts and is rejected, so the data cannot contain a colon.
    PrgT_List *parts = prg_str_decomp(entry->value ? entry->value : "", ":");
    int32_t ok = 0;
    if (prg_list_size(parts) != 2) {
        std::snprintf(message, 1024, RTR_MSG_MA_LOCATION_BAD_FORM);
    } else {
        auto *type_text = rtr_list_at<char>(parts, 0);
        auto *data_text = rtr_list_at<char>(parts, 1);
        Dci_String_Whitespace_Clean(type_text);
        static const char *const kTypes[] = {"CityState", "PhoneExchange", "LatLong"};
        // The type is the position in kTypes: "PhoneExchange" gives 1 and "LatLong" gives 2. The
        // comparison is case-sensitive, so "latlong" stays at 5 and is reported as a bad type.
        int32_t type = 5;
        for (int32_t t = 0; t < 3; ++t)
            if (std::strcmp(type_text, kTypes[t]) == 0) type = t;
        // Stored before the data, which Rtr_Ma_Location_Data_Set accepts only once the type is not
        // 5.
        loc->type = type;
        if (type == 5) {
            std::snprintf(message, 1024, RTR_MSG_MA_LOCATION_BAD_TYPE_FMT, type_text);
        } else {
            Dci_String_Whitespace_Clean(data_text);
            Rtr_Ma_Location_Data_Set(loc, data_text);
            if (!*data_text) std::snprintf(message, 1024, RTR_MSG_MA_LOCATION_NO_DATA);
            else ok = 1;
        }
    }
    // Frees the part strings too, so `type_text` and `data_text` end here; the location and the
    // message hold their own copies.
    prg_list_destroy(parts, 1);
    return ok;
}

// ---- links -------------------------------------------------------------------------------------

int32_t Rtr_Ma_File_State_Link_Count_Get(const RtrT_Ma_File_State *s) noexcept { return s ? prg_list_size(s->link_lptr) : 0; }

DciT_Ma_Link *Rtr_Ma_File_State_Link_Nth_Get(const RtrT_Ma_File_State *s, int32_t index) noexcept {
    // Only negative indexes are stopped here; the upper end is left to rtr_list_at.
    return s && index >= 0 ? rtr_list_at<DciT_Ma_Link>(s->link_lptr, index) : nullptr;
}

// After a 1 the state owns the link. After a 0 it was not added, and the caller still has to
// release it.
int32_t Rtr_Ma_File_State_Link_Add(RtrT_Ma_File_State *s, DciT_Ma_Link *link) noexcept {
    return s ? Dci_Ma_Link_Unique_Add(s->link_lptr, link) : 0;
}

void Rtr_Ma_File_State_Link_Remove(RtrT_Ma_File_State *s, DciT_Ma_Link *link) noexcept {
    if (!s || !link) return;
    const int32_t i = rtr_list_index_of(s->link_lptr, link);
    // A link that is not in this state's list is left alone and not destroyed, since it belongs to
    // someone else.
    if (i < 0) return;
    prg_list_remove(s->link_lptr, i);
    Dci_Ma_Link_Destroy(link);
}

// Returns the first link with this host and port at either end. Both must come from the same end:
// for r1/e0 to r2/e1, "r2" with "e1" matches but "r1" with "e1" does not. The caller must check
// which end matched, as the link is returned as stored.
DciT_Ma_Link *Rtr_Ma_File_State_Link_Find(const RtrT_Ma_File_State *s, const char *hostname, const char *port) noexcept {
    if (!s || !hostname || !port) return nullptr;
    auto eq = [](const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; };
    for (DciT_Ma_Link *l : rtr_list_of<DciT_Ma_Link>(s->link_lptr)) {
        if (!l) continue;
        if (eq(l->src_hostname, hostname) && eq(l->src_port, port)) return l;
        if (eq(l->dst_hostname, hostname) && eq(l->dst_port, port)) return l;
    }
    return nullptr;
}

// Compares the ends only in the order given; Rtr_Ma_File_State_Link_Match adds the reverse order.
DciT_Ma_Link *rtr_ma_file_state_link_match_1way(const RtrT_Ma_File_State *s, const DciT_Ma_Link *link) noexcept {
    if (!s || !link) return nullptr;
    for (DciT_Ma_Link *l : rtr_list_of<DciT_Ma_Link>(s->link_lptr)) {
        if (l && Dci_Ma_Link_Compare_Proc(l, link) == 0) return l;
    }
    return nullptr;
}

// Exchanges the pointers without copying any text, so ownership stays within the link and a second
// call restores it.
void rtr_ma_file_state_link_ends_swap(DciT_Ma_Link *l) noexcept {
    if (!l) return;
    std::swap(l->src_hostname, l->dst_hostname);
    std::swap(l->src_port, l->dst_port);
}

// Finds a link whichever way round it was stored: a search for r2/e1 to r1/e0 also finds r1/e0 to
// r2/e1. The result belongs to the state. Null can also mean that the swapped copy could not be
// made.
DciT_Ma_Link *Rtr_Ma_File_State_Link_Match(const RtrT_Ma_File_State *s, const DciT_Ma_Link *link) noexcept {
    if (!s || !link) return nullptr;
    if (DciT_Ma_Link *hit = rtr_ma_file_state_link_match_1way(s, link)) return hit;
    DciT_Ma_Link *swapped = Dci_Ma_Link_Create();
    if (!swapped) return nullptr;
    // The ends are swapped on a clone because the caller's link is const and must keep its
    // direction.
    Dci_Ma_Link_Clone(swapped, link);
    rtr_ma_file_state_link_ends_swap(swapped);
    DciT_Ma_Link *hit = rtr_ma_file_state_link_match_1way(s, swapped);
    Dci_Ma_Link_Destroy(swapped);
    return hit;
}

// ---- router-switch specifications and locations --------------------------------------------

int32_t Rtr_Ma_File_State_Rtr_Switch_Count_Get(void *ma_state) noexcept {
    // The parameter is void *, the type rtr_ma_cache_get returns, so callers can pass the cache
    // without knowing the state's type.
    auto *s = static_cast<RtrT_Ma_File_State *>(ma_state);
    return s ? prg_list_size(s->rtr_switch_lptr) : 0;
}

DciT_Ma_Rtr_Switch *Rtr_Ma_File_State_Rtr_Switch_Nth_Get(void *ma_state, int32_t index) noexcept {
    auto *s = static_cast<RtrT_Ma_File_State *>(ma_state);
    return s && index >= 0 ? rtr_list_at<DciT_Ma_Rtr_Switch>(s->rtr_switch_lptr, index) : nullptr;
}

void Rtr_Ma_File_State_Rtr_Switch_Add(RtrT_Ma_File_State *s, DciT_Ma_Rtr_Switch *spec) noexcept {
    // The state takes ownership and releases the specification when destroyed. Unlike links, no
    // check for duplicates is made.
    if (s && spec) prg_list_insert(s->rtr_switch_lptr, spec, PRGC_LISTPOS_TAIL);
}

int32_t Rtr_Ma_File_State_Location_Count_Get(const RtrT_Ma_File_State *s) noexcept {
    return s ? prg_list_size(s->location_lptr) : 0;
}

RtrT_Ma_Location *Rtr_Ma_Location_Get_Nth(const RtrT_Ma_File_State *s, int32_t index) noexcept {
    return s && index >= 0 ? rtr_list_at<RtrT_Ma_Location>(s->location_lptr, index) : nullptr;
}

const char *Rtr_Ma_Location_Name_Get(const RtrT_Ma_Location *l) noexcept { return l ? l->name : nullptr; }

int32_t Rtr_Ma_Location_Name_Set(RtrT_Ma_Location *l, const char *name) noexcept {
    if (!l || !name) return 0;
    // The copy is made before the old name is freed, so passing the location's own name works. A
    // null name is refused above and keeps the old one.
    char *copy = prg_string_copy(name);
    prg_mem_free(l->name);
    l->name = copy;
    return 1;
}

// A null location reads as type 5, the same as one without a valid type.
int32_t Rtr_Ma_Location_Type_Get(const RtrT_Ma_Location *l) noexcept { return l ? l->type : 5; }

int32_t Rtr_Ma_Location_Type_Set(RtrT_Ma_Location *l, int32_t type) noexcept {
    if (!l) return 0;
    // The value is not range-checked. Changing it to 5 keeps the stored data but hides it from
    // Rtr_Ma_Location_Data_Get and blocks new data.
    l->type = type;
    return 1;
}

const char *Rtr_Ma_Location_Data_Get(const RtrT_Ma_Location *l) noexcept { return l && l->type != 5 ? l->data : nullptr; }

int32_t Rtr_Ma_Location_Data_Set(RtrT_Ma_Location *l, const char *data) noexcept {
    if (!l || l->type == 5) return 0;
    // Null data clears the stored text. As with the name, copying comes before freeing so that the
    // location's own data may be passed.
    char *copy = data ? prg_string_copy(data) : nullptr;
    prg_mem_free(l->data);
    l->data = copy;
    return 1;
}

// Only takes the element out of the list; releasing it remains the caller's task. An element that
// is not in the list is ignored.
void rtr_ma_list_elem_remove(PrgT_List *list, void *elem) noexcept {
    const int32_t i = rtr_list_index_of(list, elem);
    if (i >= 0) prg_list_remove(list, i);
}
