/* Stand-ins of the host's shared device-import services (see dci_import.h). */
#include "dci_import.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "dci_link.h"
#include "dci_ma.h"
#include "vos_file.h"

namespace fs = std::filesystem;

// Serves the device import from process-wide state: a folder root, filed assessment records,
// counters, link options and one index over a file listing. Folder requests turn a kind into a
// path under the root, and a backup copy gets a name checked against the target folder's listing,
// so each new name must join that listing before the next is chosen. Records are filed in a
// compact form and expanded to the public fixed-size struct when read; creating or clearing the
// database drops both forms. The model-assistant cache is filled aside and then published through
// Dci_Ma_Cache_Set. No lock guards this state, so calls that share it must not overlap.
DciT_Mcr_Source_Info DciG_Mcr_Source_Info = {0, 0};

struct DciT_Log_Handle {
    // The open count just after this handle was made, so it is no unique key: open, open, close,
    // open gives 1, 2, 2.
    int32_t id;
};

namespace {

std::string dci_tfile_root;
// A filed record kept small: its two texts at their length instead of the record's fixed 1.3 KB
// (two records per device are filed, and nothing may read them during the import).
struct McrFiled {
    DciT_Mcr_Source_Info source;
    double date;
    int32_t status, severity, code, reserved;
    std::string hostname, file_name;
};
std::vector<McrFiled> dci_mcr_records;
// The records handed out, made from the filed ones when first read. A deque: a record handed out
// stays where it is while more are filed and read.
std::deque<DciT_Mcr_Record_Cfg_File> dci_mcr_read;

// Drops the filed and the expanded records together, as entry k of one mirrors entry k of the
// other. Pointers handed out by Dci_Model_Assessment_Records_Get dangle from here on.
void dci_mcr_records_clear() noexcept {
    dci_mcr_records.clear();
    dci_mcr_records.shrink_to_fit();
    dci_mcr_read.clear();
    dci_mcr_read.shrink_to_fit();
}
int32_t dci_log_open = 0;
int32_t dci_op_calls[4] = {};
int32_t dci_link_options[3] = {};

const char *dci_tfile_folder_name(int32_t kind) noexcept {
    switch (kind) {
    case DCIC_TFILE_KIND_OT_FILES:
        return "dci_ot_files";
    case DCIC_TFILE_KIND_CFG_BACKUP:
        return "dci_backup_configs";
    case DCIC_TFILE_KIND_ARP_FILES:
        return "dci_arp_files";
    default:
        return nullptr;
    }
}

fs::path dci_tfile_folder(int32_t kind) {
    const char *name = dci_tfile_folder_name(kind);
    fs::path root = dci_tfile_root.empty() ? fs::path(".") : fs::path(dci_tfile_root);
    // An unknown kind gives an empty path, not the root: callers test for it and stop, so a wrong
    // kind never creates or removes anything in the root itself.
    return name ? root / name : fs::path();
}

// A file name that stays inside its folder: separators become '_' and "", "." and ".." are
// replaced.
std::string dci_safe_name(const char *text, const char *fallback) {
    std::string name = text ? text : "";
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    // The fallback is returned as given, without the replacement of separators done above.
    if (name.empty() || name == "." || name == "..") name = fallback;
    return name;
}

// The entry texts of the last long listing asked about, by text, so that naming the backup copy
// of every device stays near-constant while the listing grows. Its callers add each new copy at
// the listing's tail: the index then only takes in the new tail entries. A listing that changed
// otherwise (another list, fewer entries, other first or last indexed entry) is indexed anew.
struct DciListingIndex {
    // Only compared, never read through: the list may be gone by the next question, and another
    // may then lie at the same address. That is why the count and the end entries are checked as
    // well.
    const PrgT_List *list = nullptr;
    int32_t count = 0;           // positions [0, count) are indexed
    const void *first = nullptr; // the entries at 0 and count - 1 when indexed, and their texts
    const void *last = nullptr;
    // Copies, because an entry's text can change while its pointer stays the same.
    std::string first_text, last_text;
    std::unordered_map<std::string, int32_t> positions; // text -> its first position
};

// One index serves the whole process, so asking about two long listings in turn indexes anew at
// each switch.
DciListingIndex dci_listing_index;

const char *dci_listing_entry(const PrgT_List *listing, int32_t i) {
    return static_cast<const char *>(prg_list_access(listing, i));
}

bool dci_listing_index_current(const DciListingIndex &ix, const PrgT_List *listing, int32_t size) {
    // These tests must come before the reads below: once they pass, position count - 1 exists in
    // the listing. A count of 0 marks an index that is new or was dropped on purpose.
    if (ix.list != listing || ix.count == 0 || size < ix.count) return false;
    const char *first = dci_listing_entry(listing, 0), *last = dci_listing_entry(listing, ix.count - 1);
    return first == ix.first && last == ix.last && (!first || ix.first_text == first) && (!last || ix.last_text == last);
}

// Brings the index up to the listing as it is now.
void dci_listing_index_update(DciListingIndex &ix, const PrgT_List *listing, int32_t size) {
    if (!dci_listing_index_current(ix, listing, size)) {
        ix.positions.clear();
        ix.list = listing;
        ix.count = 0;
    }
    // With 40 entries indexed and 41 present, the loop below reads only position 40. Returning
    // here also settles an empty listing, so size - 1 further down is a real position.
    if (ix.count == size) return;
    // emplace keeps the position already held for a repeated text, which makes it the first one.
    // The count moves only after the loop: if memory runs out midway, the new entries are simply
    // taken again next time. NULL entries are skipped.
    for (int32_t i = ix.count; i < size; ++i)
        if (const char *entry = dci_listing_entry(listing, i)) ix.positions.emplace(entry, i);
    ix.count = size;
    const char *first = dci_listing_entry(listing, 0), *last = dci_listing_entry(listing, size - 1);
    ix.first = first;
    ix.last = last;
    ix.first_text = first ? first : "";
    ix.last_text = last ? last : "";
}

bool dci_listing_has(const PrgT_List *listing, const std::string &name) {
    int32_t size = prg_list_size(listing);
    // Below this size the shared index is left untouched, so short listings do not displace the
    // one kept for a long listing.
    if (size < 32) { // short listings: a plain scan
        for (int32_t i = 0; i < size; ++i) {
            const char *entry = dci_listing_entry(listing, i);
            if (entry && name == entry) return true;
        }
        return false;
    }
    DciListingIndex &ix = dci_listing_index;
    // The first pass may meet a position whose text has changed since it was indexed. It then
    // drops the index, and the second pass looks in one built from the current entries.
    for (int pass = 0; pass < 2; ++pass) {
        dci_listing_index_update(ix, listing, size);
        auto it = ix.positions.find(name);
        if (it == ix.positions.end()) return false;
        // The position is checked against the live text, since the update compares only the first
        // and last indexed entries.
        const char *entry = dci_listing_entry(listing, it->second);
        if (entry && name == entry) return true;
        ix.count = 0; // the entry changed in place: index the listing anew and look again
    }
    return false;
}

} // namespace

// The function is noexcept, so a failed allocation is swallowed; the former root then stays in
// force.
void Dci_Utility_Tfile_Root_Set(const char *root) noexcept {
    try {
        dci_tfile_root = root ? root : "";
    } catch (...) {}
}

// The pointer belongs to the stored root and may be invalid after the next
// Dci_Utility_Tfile_Root_Set.
const char *Dci_Utility_Tfile_Root_Get(void) noexcept { return dci_tfile_root.c_str(); }

int32_t Dci_Utility_Cfg_File_Full_Path_Name_Get(const char *name, char *path, int32_t kind) noexcept {
    try {
        fs::path folder = dci_tfile_folder(kind);
        if (folder.empty()) return 0;
        std::error_code ec;
        // The name is made safe before it is joined, so "a/b.cfg" is looked up as "a_b.cfg"
        // directly in the folder and "../x" as ".._x".
        fs::path target = name ? folder / dci_safe_name(name, "file") : folder;
        // The overloads with an error code report a missing or unreadable entry as false instead
        // of throwing. The caller's buffer is not written on this way out.
        if (name ? !fs::is_regular_file(target, ec) : !fs::is_directory(target, ec)) return 0;
        if (path) prg_string_copy_to_buffer(path, 1024, target.string().c_str());
        return 1;
    } catch (...) {
        return 0;
    }
}

char *Dci_Utility_Create_Tfile_Dir(int32_t kind, int32_t *created) noexcept {
    try {
        fs::path folder = dci_tfile_folder(kind);
        if (folder.empty()) return nullptr;
        std::error_code ec;
        // create_directories returns false without an error when the folder is already there, so
        // `made` tells a new folder from an old one and only `ec` tells a failure.
        bool made = fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder, ec)) return nullptr;
        if (created) *created = made ? 1 : 0;
        return prg_string_copy(folder.string().c_str());
    } catch (...) {
        return nullptr;
    }
}

char *Dci_Utility_Create_Cfg_Temp_Dir(void) noexcept {
    try {
        const fs::path root = dci_tfile_root.empty() ? fs::path(".") : fs::path(dci_tfile_root);
        std::error_code ec;
        // Tries "dci_cfg_temp", then "dci_cfg_temp_1" up to "dci_cfg_temp_999", and gives up after
        // that.
        for (int n = 0; n < 1000; ++n) {
            const fs::path folder = root / (n == 0 ? std::string("dci_cfg_temp") : "dci_cfg_temp_" + std::to_string(n));
            if (fs::exists(folder, ec)) continue;
            // True only when this call made the folder. If another process creates it after the
            // check above, the result is false and the next number is tried, so two runs do not
            // share a folder.
            if (fs::create_directories(folder, ec) && !ec) return prg_string_copy(folder.string().c_str());
        }
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

int32_t Dci_Utility_Temp_To_Tfile_Dir_Copy(const char *temp_dir, const char *dest_dir,
                                           const PrgT_String_Hash_Table *file_to_host) noexcept {
    if (!temp_dir || !dest_dir) return 0;
    int32_t copied = 0;
    PrgT_List *names = prg_dir_contents(temp_dir);
    // A snapshot of the destination, kept up to date by hand below; the folder is not read again
    // for each file.
    PrgT_List *listing = prg_dir_contents(dest_dir);
    try {
        std::error_code ec;
        for (int32_t i = 0, n = prg_list_size(names); i < n; ++i) {
            const char *name = static_cast<const char *>(prg_list_access(names, i));
            const fs::path source = fs::path(temp_dir) / (name ? name : "");
            // Subfolders and other entries that are not regular files are passed over and not
            // counted.
            if (!name || !fs::is_regular_file(source, ec)) continue;
            const char *host =
                file_to_host ? static_cast<const char *>(prg_string_hash_table_item_get(file_to_host, name)) : nullptr;
            // With "cfg.txt" already in the destination and host "r1", the copy becomes
            // "cfg_r1.txt". Without a host the fallback inside the naming function is used.
            char *target = Dci_Utility_Modify_Cfg_Name_If_Duplicate(name, listing, host ? host : "");
            if (!target) continue;
            if (Vos_File_Copy_Quiet(source.string().c_str(), (fs::path(dest_dir) / target).string().c_str()) == 1) {
                ++copied;
                // The listing takes over the name, so later files of this batch see it as used and
                // it is released with the listing. A failed copy leaves its name free, and the
                // text is released at once.
                prg_list_insert(listing, target, PRGC_LISTPOS_TAIL);
            } else {
                prg_mem_free(target);
            }
        }
    } catch (...) {}
    // Placed after the try block so that both lists are released when an exception cut the copying
    // short; the files copied until then still count.
    prg_list_destroy(listing, 1);
    prg_list_destroy(names, 1);
    return copied;
}

void Dci_Utility_Tfile_Dir_Contents_Delete(const char *path) noexcept {
    if (!path) return;
    try {
        std::error_code ec;
        // A folder that cannot be opened gives an empty iteration, and a file that cannot be
        // removed is passed over. Stepping the iterator can still throw, which ends the work
        // early.
        for (const auto &entry : fs::directory_iterator(path, ec))
            if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    } catch (...) {}
}

void prg_tfile_remove(const char *name, int32_t kind) noexcept {
    if (!name) return;
    try {
        fs::path folder = dci_tfile_folder(kind);
        // Name and kind must agree: the call acts only when `name` is the folder name of `kind`,
        // as "dci_backup_configs" is for DCIC_TFILE_KIND_CFG_BACKUP. Any other pair does nothing.
        if (folder.empty() || folder.filename() != dci_safe_name(name, "")) return;
        std::error_code ec;
        if (fs::is_directory(folder, ec) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
    } catch (...) {}
}

char *Dci_Utility_Modify_Cfg_Name_If_Duplicate(const char *name, const PrgT_List *listing, const char *hostname) noexcept {
    try {
        char base[1024];
        Vos_File_Base_Name_Get(name ? name : "", base, sizeof base);
        std::string file = dci_safe_name(base, "config");
        if (!dci_listing_has(listing, file)) return prg_string_copy(file.c_str());
        std::string stem = file, ext;
        // The last dot splits the name, so "a.tar.gz" gives "a.tar" and ".gz". A dot in first
        // place does not count: ".cfg" is all stem and gets its suffix at the end.
        if (size_t dot = file.rfind('.'); dot != std::string::npos && dot > 0) {
            stem = file.substr(0, dot);
            ext = file.substr(dot);
        }
        std::string candidate = stem + "_" + dci_safe_name(hostname, "device") + ext;
        // Numbering starts at 2 because the plain candidate is the first. With "r.cfg" taken and
        // host "core/1", the tries are "r_core_1.cfg", "r_core_1_2.cfg", "r_core_1_3.cfg". The
        // chosen name is not added to the listing; that is the caller's part.
        for (int32_t n = 2; dci_listing_has(listing, candidate); ++n)
            candidate = stem + "_" + dci_safe_name(hostname, "device") + "_" + std::to_string(n) + ext;
        return prg_string_copy(candidate.c_str());
    } catch (...) {
        return nullptr;
    }
}

char *Dci_Utility_Base_Name_Get(const char *path) noexcept {
    if (!path) return nullptr;
    char base[1024];
    Vos_File_Base_Name_Get(path, base, sizeof base);
    return prg_string_copy(base);
}

void Dci_Utility_Set_Incremental_Import_Option(int32_t) noexcept {}

namespace {
int32_t dci_import_kind = 0;
}

int32_t Dci_Utility_Import_Type_Current_Get(int32_t *a, int32_t *b, int32_t *c) noexcept {
    for (int32_t *out : {a, b, c})
        if (out) *out = 0;
    return dci_import_kind;
}

void Dci_Utility_Import_Type_Current_Set(int32_t kind) noexcept { dci_import_kind = kind; }

// ---- model assessment ----------------------------------------------------------------------

void Dci_Mcr_Record_Cfg_File_Init(DciT_Mcr_Record_Cfg_File *record, const char *hostname, const char *file_name, double date,
                                  int32_t status, int32_t severity, int32_t code) noexcept {
    if (!record) return;
    // Clears `reserved` and the unused tails of both text fields, which the assignments below do
    // not set.
    std::memset(record, 0, sizeof *record);
    // Copied now, so a later change of the global affects only records initialised after it.
    record->source = DciG_Mcr_Source_Info;
    prg_string_copy_to_buffer(record->hostname, sizeof record->hostname, hostname ? hostname : "");
    prg_string_copy_to_buffer(record->file_name, sizeof record->file_name, file_name ? file_name : "");
    record->date = date;
    record->status = status;
    record->severity = severity;
    record->code = code;
}

// Both arguments are ignored: every call starts from an empty database.
void dci_create_model_assessment_database(int32_t, int32_t) noexcept { dci_mcr_records_clear(); }

void dci_destroy_model_assessment_database(void) noexcept {}

void dci_model_assessment_add_record(const DciT_Mcr_Record_Cfg_File *record) noexcept {
    if (!record) return;
    try {
        /* The texts as the record holds them: up to their terminator, within their fields. */
        const std::string_view host(record->hostname, strnlen(record->hostname, sizeof record->hostname));
        const std::string_view file(record->file_name, strnlen(record->file_name, sizeof record->file_name));
        // The record is copied, so the caller may reuse its own at once. If memory runs out it is
        // not filed, and the count stays as it was.
        dci_mcr_records.push_back(McrFiled{record->source, record->date, record->status, record->severity, record->code,
                                           record->reserved, std::string(host), std::string(file)});
    } catch (...) {}
}

int32_t Dci_Model_Assessment_Records_Count(void) noexcept { return static_cast<int32_t>(dci_mcr_records.size()); }

const DciT_Mcr_Record_Cfg_File *Dci_Model_Assessment_Records_Get(int32_t i) noexcept {
    if (i < 0 || i >= static_cast<int32_t>(dci_mcr_records.size())) return nullptr;
    try {
        // Expands every record up to `i`, not just that one, to keep positions equal in both
        // containers: with two expanded, asking for 4 builds 2, 3 and 4.
        while (dci_mcr_read.size() <= static_cast<size_t>(i)) {
            const McrFiled &f = dci_mcr_records[dci_mcr_read.size()];
            // The only step in the loop that can throw comes before any field is filled, so a
            // failure leaves no half-filled record behind.
            DciT_Mcr_Record_Cfg_File &r = dci_mcr_read.emplace_back();
            std::memset(&r, 0, sizeof r);
            r.source = f.source;
            // Copies at most one byte less than the field holds; the zeroing above supplies the
            // terminator.
            std::memcpy(r.hostname, f.hostname.data(), std::min(f.hostname.size(), sizeof r.hostname - 1));
            std::memcpy(r.file_name, f.file_name.data(), std::min(f.file_name.size(), sizeof r.file_name - 1));
            r.date = f.date;
            r.status = f.status;
            r.severity = f.severity;
            r.code = f.code;
            r.reserved = f.reserved;
        }
    } catch (...) {
        return nullptr;
    }
    // Valid until the records are cleared or the database is created again.
    return &dci_mcr_read[static_cast<size_t>(i)];
}

void Dci_Model_Assessment_Records_Clear(void) noexcept { dci_mcr_records_clear(); }

void Dci_Model_Assessment_Attr_Set(EtsT_Obj_Handle, const char *) noexcept {}

// ---- import log -------------------------------------------------------------------------------

DciT_Log_Handle *Dci_Log_File_Open(int32_t, int32_t) noexcept {
    auto *handle = static_cast<DciT_Log_Handle *>(prg_mem_alloc(sizeof(DciT_Log_Handle)));
    // Counted only when the allocation succeeded, so the count matches the handles that
    // Dci_Log_Store_Close will get back.
    if (handle) handle->id = ++dci_log_open;
    return handle;
}

void Dci_Utility_Log_File_Init(void) noexcept {}

void Dci_Log_Store_Handle_Set(DciT_Log_Handle *) noexcept {}

void Dci_Log_Store_Close(DciT_Log_Handle *handle) noexcept {
    if (!handle) return;
    --dci_log_open;
    // The handle is gone after this; closing it a second time would be an error of the caller and
    // would also upset the count.
    prg_mem_free(handle);
}

void Dci_Utility_Log_File_Close(void) noexcept {}

int32_t Dci_Log_Open_Count(void) noexcept { return dci_log_open; }

// ---- operations ---------------------------------------------------------------------------

void Dci_Pre_Op_Custom_Run_Dci(void) noexcept { ++dci_op_calls[0]; }
void Dci_Post_Op_Custom_Run_Dci(void) noexcept { ++dci_op_calls[1]; }
void Dci_Post_Op_Configuration_Load(PrgT_List *, VosT_Boolean *) noexcept { ++dci_op_calls[2]; }
void Dci_Post_Op_Configuration_Invoke(PrgT_List *) noexcept { ++dci_op_calls[3]; }

int32_t Dci_Op_Calls_Count(int32_t which) noexcept { return which >= 0 && which < 4 ? dci_op_calls[which] : 0; }

// The run's model-assistant cache: the interfaces the run's model-assistant files join with link
// specifications, keyed "host:interface" with the dots of the host name made "_" (as the module
// spells a host name in its records). An interface listed here takes a serial port type while
// "device_import.create_serial_cloud" allows it.
void dci_ma_cache_destroy(void) noexcept {
    DciT_Ma_Cache *cache = dci_ma_cache_get();
    if (!cache) return;
    // Unpublished before anything is freed, so dci_ma_cache_get cannot return a cache that is
    // being taken apart.
    Dci_Ma_Cache_Set(nullptr);
    prg_string_hash_table_free(cache->intf_hptr);
    prg_mem_free(cache);
}

void dci_ma_cache_create(const PrgT_List *files) noexcept {
    // Done before the check for files, so a run without files ends with no cache instead of
    // keeping the previous run's.
    dci_ma_cache_destroy();
    if (prg_list_size(files) <= 0) return;
    auto *cache = static_cast<DciT_Ma_Cache *>(prg_mem_alloc(sizeof(DciT_Ma_Cache)));
    if (!cache) return;
    cache->intf_hptr = prg_string_hash_table_create(64, 50);
    // Static storage shared by all keys: it outlives the table, and nobody may free it as an item.
    static char listed[] = "listed"; // any non-NULL item: the table answers whether a key is there
    auto end_add = [&](const char *host, const char *port) {
        if (!host || !*host || !port || !*port) return;
        std::string key = std::string(host) + ":" + port;
        // The loop stops at the end of the host part, so dots in the port survive: "r1.lab" and
        // "ge-0/0/0.1" give "r1_lab:ge-0/0/0.1". Lookups must build their key the same way.
        for (size_t i = 0, n = std::strlen(host); i < n; ++i)
            if (key[i] == '.') key[i] = '_';
        // Receives whatever item the key had before. It is ignored, because an interface named by
        // two links maps to the same item either way.
        void *old = nullptr;
        prg_string_hash_table_item_insert(cache->intf_hptr, key.c_str(), listed, &old);
    };
    for (int32_t f = 0, nf = prg_list_size(files); f < nf; ++f) {
        const char *file = static_cast<const char *>(prg_list_access(files, f));
        PrgT_List *entries = prg_list_create(), *links = prg_list_create(), *errors = prg_list_create();
        try {
            if (file && Ets_Ma_Block_Read(file, "link_specifications", entries)) {
                Dci_Ma_Link_Load_Name_Value_Process(entries, links, errors);
                for (int32_t i = 0, n = prg_list_size(links); i < n; ++i) {
                    const auto *link = static_cast<const DciT_Ma_Link *>(prg_list_access(links, i));
                    end_add(Dci_Ma_Link_Src_Hostname_Get(link), Dci_Ma_Link_Src_Port_Get(link));
                    end_add(Dci_Ma_Link_Dst_Hostname_Get(link), Dci_Ma_Link_Dst_Port_Get(link));
                }
            }
        } catch (...) {
            // Out of memory: the interfaces listed so far.
        }
        // These releases stand outside the try block, so each file's lists are freed after a
        // failure too. The links go through their own destructor first, which leaves an empty list
        // to destroy.
        Dci_Ma_Name_Value_Destroy(entries);
        prg_list_clear(links, Dci_Ma_Link_Destroy_Void);
        prg_list_destroy(links, 0);
        prg_list_destroy(errors, 1);
    }
    // Published only once all files are read, so no caller sees a partly filled table.
    Dci_Ma_Cache_Set(cache);
}

// ---- link options ---------------------------------------------------------------------------

void Dci_Link_Push_Convert_To_Serial_Pref(int32_t pref) noexcept { dci_link_options[0] = pref; }
void Dci_Link_Infer_Set_Tunnel_Cloud_Create(int32_t create) noexcept { dci_link_options[1] = create; }
void Dci_Vrf_Int_For_Link_Inference_Set(int32_t use) noexcept { dci_link_options[2] = use; }
void Dci_Init_Create_Sw_To_Conn_Aggr_Intf_Pref_Store(void) noexcept {}

int32_t Dci_Link_Option_Get(int32_t which) noexcept { return which >= 0 && which < 3 ? dci_link_options[which] : 0; }

// ---- web requests -----------------------------------------------------------------------------

int32_t Dci_Brix_Is_Brix_Mode(void) noexcept { return 0; }
void Dci_Brix_Configlet_Val_File_Output_Set(const char *, const char *, const char *) noexcept {}
PrgT_List *Dci_Brix_Configlet_Summary_List_Create(void) noexcept { return nullptr; }
void Dci_Brix_Configlet_Summary_Destroy(void) noexcept {}

int32_t Dci_File_Is_Ascii_Textfile(const char *path, double max_binary) noexcept {
    if (!path) return 0;
    std::FILE *f = std::fopen(path, "rb");
    if (!f) return 0;
    unsigned char buf[4096];
    // Only this first block is judged; whatever follows it in a longer file has no influence.
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    size_t odd = 0;
    for (size_t i = 0; i < n; ++i) {
        // One NUL decides at once, whatever fraction the caller allows.
        if (buf[i] == 0) return 0;
        // Bytes from 128 up are not counted, so accented or UTF-8 text passes even with a limit of
        // 0.
        if (buf[i] < 32 && buf[i] != '\t' && buf[i] != '\n' && buf[i] != '\r' && buf[i] != '\f') ++odd;
    }
    // With a limit of 0.01 and a full block of 4096 bytes the bound is 40.96, so 40 control
    // characters pass and 41 do not.
    return n == 0 || static_cast<double>(odd) <= max_binary * static_cast<double>(n) ? 1 : 0;
}
char *Dci_Brix_Configlet_Val_Create_Mapping_File(void) noexcept { return nullptr; }
int32_t Sa_Brix_Context_Get(void) noexcept { return 0; }
void Sa_Brix_Current_Request_Log_Add(DciT_Log_Handle *, const char *) noexcept {}

const char *Dci_Ma_Rtr_Switch_Router_Hostname_Get(const DciT_Ma_Rtr_Switch *spec) noexcept {
    // The text stays owned by the specification's owner; the caller must not free it or keep it
    // longer than that.
    return spec ? spec->router_hostname : nullptr;
}

const char *Dci_Ma_Rtr_Switch_Switch_Hostname_Get(const DciT_Ma_Rtr_Switch *spec) noexcept {
    return spec ? spec->switch_hostname : nullptr;
}
