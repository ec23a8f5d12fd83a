/* Backup copies made ahead of the file loop by a helper thread (see the header). */
#include "import/rtr_backup_ahead.h"
#include "import/rtr_import_reimport.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "dci_import.h"

namespace {

// What became of one file's early copy. Only the helper moves an entry out of Copying; only the
// importing thread moves it out of Made or Failed.
enum RtrE_Ahead_State : int {
    rtr_ahead_pending, // not started; the importing thread may still claim it
    rtr_ahead_copying, // the helper is copying it
    rtr_ahead_made,    // copied; the copy waits to be taken
    rtr_ahead_failed,  // the copy failed; what it left is ours to remove
    rtr_ahead_left,    // nothing of ours is there (claimed before the helper came, or the name was in use)
    rtr_ahead_done,    // taken by the loop, or removed
};

struct RtrT_Ahead_Entry {
    std::string source;
    std::string target;         // folder/name
    size_t name_at = 0;         // where the name starts in target
    VosT_Date date = -1;        // the copy's modification time, once made
    VosT_Date source_date = -1; // the source's, read by the helper before it copied
    bool source_dated = false;
    std::atomic<int> state{rtr_ahead_pending};

    std::string_view name() const { return std::string_view(target).substr(name_at); }
};

RtrT_Backup_Ahead *rtr_backup_ahead_running = nullptr;

} // namespace

struct RtrT_Backup_Ahead {
    std::string folder;
    std::unique_ptr<RtrT_Ahead_Entry[]> entries;
    int32_t count = 0;
    std::unordered_map<std::string_view, int32_t> by_source, by_name;
    std::atomic<bool> stop{false};
    // The furthest file the loop has asked about. The helper keeps within kLead files of it, so
    // that a copy is made shortly before the loop reads the file, as the loop's own copy would
    // be, and a loop that stops early leaves few copies to remove.
    std::atomic<int32_t> reached{-1};
    static constexpr int32_t kLead = 64;
    std::thread helper;

    void run() noexcept {
        for (int32_t i = 0; i < count && !stop.load(std::memory_order_relaxed); ++i) {
            for (int32_t r = reached.load(std::memory_order_acquire); i > r + kLead; r = reached.load(std::memory_order_acquire))
                reached.wait(r, std::memory_order_acquire);
            RtrT_Ahead_Entry &e = entries[i];
            int expected = rtr_ahead_pending;
            if (!e.state.compare_exchange_strong(expected, rtr_ahead_copying, std::memory_order_acquire)) continue;
            int result = rtr_ahead_failed;
            e.source_dated = Vos_File_Mod_Date_Get(e.source.c_str(), &e.source_date) != 0;
            // A file that is there already is not ours: the loop's own copy decides what to do with it.
            if (Vos_File_Verify(e.target.c_str())) result = rtr_ahead_left;
            else if (Vos_File_Copy_Quiet(e.source.c_str(), e.target.c_str())) {
                rtr_stored_copy_time_settle(e.target.c_str());
                Vos_File_Mod_Date_Get(e.target.c_str(), &e.date);
                result = rtr_ahead_made;
            }
            e.state.store(result, std::memory_order_release);
            e.state.notify_all();
        }
    }

    // The entry's final state as far as the helper goes: a pending entry is claimed, a copying
    // one waited for.
    int settle(RtrT_Ahead_Entry &e) noexcept {
        int s = e.state.load(std::memory_order_acquire);
        if (s == rtr_ahead_pending && e.state.compare_exchange_strong(s, rtr_ahead_left, std::memory_order_acquire))
            return rtr_ahead_left;
        return copied(e, s);
    }

    // The entry's state once a copy the helper is making (state `s`) is done.
    static int copied(RtrT_Ahead_Entry &e, int s) noexcept {
        while (s == rtr_ahead_copying) {
            e.state.wait(rtr_ahead_copying, std::memory_order_acquire);
            s = e.state.load(std::memory_order_acquire);
        }
        return s;
    }

    void reach(int32_t i) noexcept {
        if (i <= reached.load(std::memory_order_relaxed)) return;
        reached.store(i, std::memory_order_release);
        reached.notify_one();
    }

    void remove(RtrT_Ahead_Entry &e) noexcept {
        const int s = settle(e);
        if (s == rtr_ahead_made || s == rtr_ahead_failed) Vos_File_Remove(e.target.c_str());
        if (s != rtr_ahead_done) e.state.store(rtr_ahead_done, std::memory_order_relaxed);
    }
};

RtrT_Backup_Ahead *rtr_backup_ahead_start(const char *folder, const PrgT_List *listing, const RtrT_Backup_Ahead_File *files,
                                          int32_t count) noexcept {
    if (!folder || !*folder || !files || count <= 0) return nullptr;
    try {
        auto ahead = std::make_unique<RtrT_Backup_Ahead>();
        ahead->folder = folder;
        ahead->entries = std::make_unique<RtrT_Ahead_Entry[]>(static_cast<size_t>(count));
        ahead->by_source.reserve(static_cast<size_t>(count));
        ahead->by_name.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            if (!files[i].source || !*files[i].source) continue;
            char base[1024];
            Vos_File_Base_Name_Get(files[i].source, base, sizeof base);
            char *name = Dci_Utility_Modify_Cfg_Name_If_Duplicate(base, listing, files[i].hostname);
            if (!name) continue;
            RtrT_Ahead_Entry &e = ahead->entries[ahead->count];
            e.target = ahead->folder + "/";
            e.name_at = e.target.size();
            e.target += name;
            prg_mem_free(name);
            // Two files of one name: the second gets its name from its device's host name, which
            // only the loop knows (the entry is made again for the next file).
            if (!ahead->by_name.emplace(e.name(), ahead->count).second) continue;
            e.source = files[i].source;
            ahead->by_source.emplace(e.source, ahead->count++);
        }
        if (ahead->count == 0) return nullptr;
        RtrT_Backup_Ahead *a = ahead.get();
        ahead->helper = std::thread([a] { a->run(); });
        return ahead.release();
    } catch (...) {
        return nullptr; // no memory or no thread: the loop copies every file itself
    }
}

bool rtr_backup_ahead_take(RtrT_Backup_Ahead *ahead, const char *source, const char *folder, const char *name,
                           VosT_Date *date) noexcept {
    if (!ahead || !source || !folder || !name) return false;
    auto it = ahead->by_source.find(source);
    if (it == ahead->by_source.end()) return false;
    ahead->reach(it->second);
    RtrT_Ahead_Entry &e = ahead->entries[it->second];
    if (e.state.load(std::memory_order_acquire) == rtr_ahead_done) return false;
    if (ahead->settle(e) == rtr_ahead_made && e.name() == name && ahead->folder == folder) {
        e.state.store(rtr_ahead_done, std::memory_order_relaxed);
        if (date) *date = e.date;
        return true;
    }
    ahead->remove(e);
    return false;
}

bool rtr_backup_ahead_source_date(RtrT_Backup_Ahead *ahead, const char *source, VosT_Date *date) noexcept {
    if (!ahead || !source || !date) return false;
    auto it = ahead->by_source.find(source);
    if (it == ahead->by_source.end()) return false;
    ahead->reach(it->second);
    RtrT_Ahead_Entry &e = ahead->entries[it->second];
    int s = e.state.load(std::memory_order_acquire);
    // Not started: reading the date here is cheaper than keeping the helper from the copy.
    if (s == rtr_ahead_pending || s == rtr_ahead_done) return false;
    s = RtrT_Backup_Ahead::copied(e, s);
    if (s == rtr_ahead_done || !e.source_dated) return false;
    *date = e.source_date;
    return true;
}

void rtr_backup_ahead_withdraw(RtrT_Backup_Ahead *ahead, const char *folder, const char *name) noexcept {
    // The folder's spelling is not compared: the same folder may be named otherwise, and giving up
    // a copy made ahead only costs the loop the copy.
    if (!ahead || !folder || !name) return;
    auto it = ahead->by_name.find(name);
    if (it == ahead->by_name.end()) return;
    RtrT_Ahead_Entry &e = ahead->entries[it->second];
    if (e.state.load(std::memory_order_acquire) != rtr_ahead_done) ahead->remove(e);
}

void rtr_backup_ahead_finish(RtrT_Backup_Ahead *ahead) noexcept {
    if (!ahead) return;
    if (rtr_backup_ahead_running == ahead) rtr_backup_ahead_running = nullptr;
    ahead->stop.store(true, std::memory_order_relaxed);
    ahead->reach(INT32_MAX - RtrT_Backup_Ahead::kLead);
    if (ahead->helper.joinable()) ahead->helper.join();
    for (int32_t i = 0; i < ahead->count; ++i)
        if (ahead->entries[i].state.load(std::memory_order_relaxed) != rtr_ahead_done) ahead->remove(ahead->entries[i]);
    delete ahead;
}

RtrT_Backup_Ahead *rtr_backup_ahead_current() noexcept { return rtr_backup_ahead_running; }

void rtr_backup_ahead_current_set(RtrT_Backup_Ahead *ahead) noexcept { rtr_backup_ahead_running = ahead; }
