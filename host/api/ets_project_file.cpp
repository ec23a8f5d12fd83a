/* The project file: the whole network model as JSON, for people, tests and later runs.
 *
 *   {"format":"pellarin project","version":2,"name":...,
 *    "columns":{"0":"creation source","1":"IP Routing Parameters",...},
 *    "top":{"attributes":{...}},
 *    "subnets":[{"name","parent" (-1 = top, else an earlier subnet's index),"attributes"}],
 *    "nodes":  [{"name","model","subnet" (-1 = top),["aliases"],["ports"],["extended"],"attributes"}],
 *    "links":  [{"name","duplex","ends":[{"node" (index),"name","port"} x 2],"attributes"}],
 *    "objects":[{"name","model","subnet",["extended"],"attributes"}],
 *    "paths":  [{"name","model","nodes":[node index,...],["aliases"],["extended"],"attributes"}],
 *    "view":   {"selected":[node index,...],"zoom":node index}}
 *
 * "paths" (objects such as LSPs, installed over a list of nodes) is written only when the model
 * has some, so models without paths save as they always did; so is "view" (the nodes selected in
 * the editor, in selection order, and the node it is zoomed to) only when either is set.
 * "objects" holds the utility objects (such as "top.import_information"), which are no nodes.
 * "extended" lists the extended attributes an object added, in order, each {"name",
 * "description"} (a public description) or {"name","type"} (a value type); the attributes
 * that follow may then set them.
 *
 * Attributes hold only the values that were set (compounds as lists of row objects, symbols by
 * name), a row's plain values first and its tables with rows last, each in model order, so two
 * saves of one model are identical. A row object names its columns by short keys: "columns", at
 * the head of the file, gives each key its column name, one per line, numbered in the order the
 * rows first use them (a row {"4":"Gi0/0","5":"Shutdown"} of an interface table reads
 * {"Name":"Gi0/0","Status":"Shutdown"} when "4" is "Name" and "5" is "Status"). The names of a
 * model's columns repeat in every row: written once, they leave the file at about 55% of the size.
 * Each row is one line (its tables' rows on the lines below, without indentation), so a diff of
 * two saves shows the rows that changed; any JSON layout reads back alike.
 *
 * Version 1 files (rows keyed by the column names themselves, no "columns") still load.
 *
 * The file is written by hand: one pass numbers the column names, a second writes the rows; both
 * run over stretches of objects on a few threads and join the stretches in order, so the text
 * is the same on any number of threads. It is read with a SAX parser, the attributes of each
 * object straight into rows, so large models neither build a document tree nor hold it twice.
 * Loading builds a new model and installs it only when the whole file was read, so a damaged
 * file changes nothing. */
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ets_json_internal.h"
#include "ets_slab_source.h"
#include "ets_topo.h"
#include "prg_mem_stats.h"
#include "vos.h"
#include "vos_file_replace.h"

namespace ets {

void json_escape(std::string &out, std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    // Most texts are short plain ASCII: quoted in one append.
    if (text.size() <= 125) {
        char quoted[128];
        size_t n = 0;
        while (n < text.size()) {
            const unsigned char p = static_cast<unsigned char>(text[n]);
            if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
            quoted[n + 1] = static_cast<char>(p);
            ++n;
        }
        if (n == text.size()) {
            quoted[0] = quoted[n + 1] = '"';
            out.append(quoted, n + 2);
            return;
        }
    }
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII (most texts are nothing else) is copied a run at a time.
        size_t run = i;
        while (run < text.size()) {
            unsigned char p = static_cast<unsigned char>(text[run]);
            if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
            ++run;
        }
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            // Everything beyond ASCII is written as \u escapes, so files are plain ASCII and a
            // stray byte (a Latin-1 text) reads back as that character in every later save.
            size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
            bool ok = len > 0 && i + len <= text.size();
            uint32_t cp = len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
            for (size_t k = 1; ok && k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(text[i + k]);
                ok = (cc & 0xC0) == 0x80;
                cp = (cp << 6) | (cc & 0x3Fu);
            }
            static const uint32_t min_cp[5] = {0, 0, 0x80, 0x800, 0x10000};
            ok = ok && cp >= min_cp[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
            if (!ok) {
                cp = c;
                len = 1;
            }
            auto unit = [&](uint32_t u) {
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 15];
            };
            if (cp >= 0x10000) {
                unit(0xD800 + ((cp - 0x10000) >> 10));
                unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                unit(cp);
            }
            i += len;
        }
    }
    out += '"';
}

namespace {

// ---- saving ----------------------------------------------------------------------------------

// A double as format_double() writes it (the shortest "%g" text that reads back as the same
// value, ".0" added when it would read as an integer), without trying precisions one by one:
// the shortest round-trip text's digit count is that precision.
void append_double(std::string &out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char shortest[64];
    const char *end = std::to_chars(shortest, shortest + sizeof shortest, d, std::chars_format::scientific).ptr;
    int digits = 0;
    for (const char *p = shortest; p < end && *p != 'e'; ++p) digits += *p >= '0' && *p <= '9';
    char text[64];
    end = std::to_chars(text, text + sizeof text, d, std::chars_format::general, digits).ptr;
    const std::string_view written(text, static_cast<size_t>(end - text));
    out += written;
    if (written.find_first_of(".eEn") == std::string_view::npos) out += ".0";
}

// The short keys of the column names, in the order the names first appear in the file: a
// column's key is its index in the "columns" table at the head of the file. Declared columns are
// looked up by their definition and position (no text compared), undeclared ones by the address
// of their interned name first, then by name.
class ColumnKeys {
public:
    // The key indexes of the columns of `def`, by position (-1: not met yet).
    std::vector<int32_t> &of(const CompoundDef &def) {
        std::vector<int32_t> &keys = by_def_[&def];
        if (keys.size() < def.columns.size()) keys.resize(def.columns.size(), -1);
        return keys;
    }
    int32_t declared(std::vector<int32_t> &keys, const CompoundDef &def, int32_t pos) {
        int32_t &k = keys[static_cast<size_t>(pos)];
        if (k < 0) k = named(def.columns[static_cast<size_t>(pos)].name);
        return k;
    }
    int32_t named(const std::string &name) {
        if (auto it = by_address_.find(&name); it != by_address_.end()) return it->second;
        auto [it, added] = by_name_.try_emplace(name, static_cast<int32_t>(names_.size()));
        if (added) {
            names_.push_back(&it->first);
            std::string key = "\"" + std::to_string(it->second) + "\":";
            firsts_.push_back("{" + key);
            nexts_.push_back("," + key);
            texts_.push_back(std::move(key));
        }
        by_address_.emplace(&name, it->second);
        return it->second;
    }

    // Lookups once every column is numbered (they change nothing, so writers on several threads
    // may share them).
    const std::vector<int32_t> *known(const CompoundDef &def) const {
        auto it = by_def_.find(&def);
        return it == by_def_.end() ? nullptr : &it->second;
    }
    int32_t known_named(const std::string &name) const {
        if (auto it = by_address_.find(&name); it != by_address_.end()) return it->second;
        return by_name_.find(name)->second;
    }

    // `"17":`, the key with its colon as rows write it.
    const std::string &text(int32_t k) const { return texts_[static_cast<size_t>(k)]; }
    // The same behind the "{" of a row's first cell or the "," of a later one.
    const std::string &text(int32_t k, bool first) const { return (first ? firsts_ : nexts_)[static_cast<size_t>(k)]; }
    size_t size() const { return names_.size(); }
    const std::string &name(size_t k) const { return *names_[k]; }

private:
    std::unordered_map<const CompoundDef *, std::vector<int32_t>> by_def_;
    std::unordered_map<std::string, int32_t> by_name_;
    // Undeclared columns' names are interned and declared ones live in their definitions, so
    // one name is met at a few addresses only.
    std::unordered_map<const std::string *, int32_t> by_address_;
    std::vector<const std::string *> names_; // point into by_name_, whose keys stay in place
    std::vector<std::string> texts_, firsts_, nexts_;
};

bool has_rows(const Value &v) {
    const TableRef t = table_of(&v);
    return t && t.symbol().empty() && t.size() > 0;
}

// The columns a stretch of objects uses, in the order row writing first meets them (each at
// least once; a name may repeat). Stretches numbered apart and merged in file order number the
// names exactly as one pass over the whole model would.
class FirstUses {
public:
    struct Use {
        const CompoundDef *def; // a declared column: def's column `pos`
        int32_t pos;
        const std::string *name; // else an undeclared column's name
    };
    std::vector<Use> uses;

    void row(const Row &r, const CompoundDef &def) {
        DefState &st = state_of(def);
        // Every declared column met already and no undeclared one: the row can only lead to
        // columns of the tables under it.
        if (st.unseen == 0 && r.extra().empty()) {
            if (!st.nests) return;
            for (const auto &[pos, v] : r.cells) {
                if (static_cast<size_t>(pos) >= def.columns.size()) break;
                if (!v.unset() && has_rows(v)) rows(v);
            }
            return;
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[pos, v] : r.cells) {
                if (static_cast<size_t>(pos) >= def.columns.size()) break;
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                if (!st.seen[static_cast<size_t>(pos)]) {
                    st.seen[static_cast<size_t>(pos)] = 1;
                    --st.unseen;
                    uses.push_back({&def, pos, nullptr});
                }
                if (pass == 1) rows(v);
            }
            for (const ExtraCell &e : r.extra()) {
                const Value &v = e.value();
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                if (names_.insert(&e.name()).second) uses.push_back({nullptr, 0, &e.name()});
                if (pass == 1) rows(v);
            }
        }
    }
    void clear() {
        uses.clear();
        seen_.clear();
        names_.clear();
        for (Recent &r : recent_) r = Recent{};
    }

private:
    // What a stretch has met of one definition's declared columns.
    struct DefState {
        std::vector<char> seen;
        size_t unseen = 0;
        bool nests = false; // a column may hold a table
    };
    struct Recent {
        const CompoundDef *def = nullptr;
        DefState *state = nullptr;
    };

    // The state of `def`, through the few definitions met last (rows alternate between a
    // table's definition and those of the tables under it).
    DefState &state_of(const CompoundDef &def) {
        for (const Recent &r : recent_)
            if (r.def == &def) return *r.state;
        auto [it, made] = seen_.try_emplace(&def);
        DefState &st = it->second;
        if (made) {
            st.seen.assign(def.columns.size(), 0);
            st.unseen = def.columns.size();
            for (const AttrDef &ad : def.columns)
                if (ad.type == Type::Compound) st.nests = true;
        }
        recent_[next_recent_++ % std::size(recent_)] = Recent{&def, &st};
        return st;
    }

    void rows(const Value &v) {
        const TableRef t = table_of(&v);
        for (size_t i = 0; i < t.size(); ++i) row(*t[i], *t.def());
    }

    std::unordered_map<const CompoundDef *, DefState> seen_;
    std::unordered_set<const std::string *> names_;
    Recent recent_[4];
    size_t next_recent_ = 0;
};

// Rows as JSON text, their columns named by the keys of a numbered ColumnKeys.
class RowWriter {
public:
    RowWriter(std::string &buf, const ColumnKeys &keys) : buf_(buf), keys_(keys) {}

    // An object's attributes: its root row.
    void attributes(const Row &r, const CompoundDef &def) { row(r, def, true); }

private:
    // A cell value; `typed` is 0 under an undeclared column, whose values are read back by
    // their JSON type alone (so symbols stay numbers there).
    void value(const Value &v, const AttrDef *ad, bool typed) {
        if (const TableRef t = table_of(&v)) {
            if (!t.symbol().empty()) {
                json_escape(buf_, t.symbol().str());
                return;
            }
            if (t.size() == 0) {
                buf_ += "[]";
                return;
            }
            // One row per line: a row's plain cells stand on its line, a nested table's rows
            // each on a line of their own below it.
            buf_ += '[';
            for (size_t i = 0; i < t.size(); ++i) {
                buf_ += i ? ",\n" : "\n";
                row(*t[i], *t.def(), typed && ad);
            }
            buf_ += ']';
            return;
        }
        if (typed && ad) {
            const std::string *sym = nullptr;
            if (const int32_t *i = get_if<int32_t>(&v)) sym = ad->symbol_text(*i);
            if (sym && ad->type != Type::Text) {
                json_escape(buf_, *sym);
                return;
            }
        }
        if (const int32_t *i = get_if<int32_t>(&v)) {
            char digits[16];
            buf_.append(digits, std::to_chars(digits, digits + sizeof digits, *i).ptr);
        } else if (const double *d = get_if<double>(&v)) append_double(buf_, *d);
        else if (v.is_text()) json_escape(buf_, v.text());
        else buf_ += "null";
    }

    // A row as one JSON object on the current line (its nested tables break the line), its
    // columns named by their keys.
    void row(const Row &r, const CompoundDef &def, bool typed) {
        bool any = false;
        const std::vector<int32_t> *keys = nullptr; // looked up at the first cell
        // Plain values first, then the tables with rows, so the row's line holds all its own
        // values; each group in model order.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[pos, v] : r.cells) {
                if (static_cast<size_t>(pos) >= def.columns.size()) break;
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                const AttrDef &ad = def.columns[static_cast<size_t>(pos)];
                if (!keys) keys = keys_.known(def);
                buf_ += keys_.text((*keys)[static_cast<size_t>(pos)], !any);
                any = true;
                value(v, &ad, typed);
            }
            for (const ExtraCell &e : r.extra()) {
                const Value &v = e.value();
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                buf_ += keys_.text(keys_.known_named(e.name()), !any);
                any = true;
                value(v, nullptr, false);
            }
        }
        buf_ += any ? "}" : "{}";
    }

    std::string &buf_;
    const ColumnKeys &keys_;
};

// How many threads a save writes on: PELLARIN_SAVE_THREADS when set (1 writes on the calling
// thread alone), else one per core but the calling thread's, at least 2 and at most 7 (the
// calling thread only joins their text and hands it to the file).
size_t save_threads() {
    if (const char *env = std::getenv("PELLARIN_SAVE_THREADS")) {
        const long n = std::strtol(env, nullptr, 10);
        if (n >= 1) return static_cast<size_t>(std::min(n, 16L));
    }
    const size_t hardware = std::thread::hardware_concurrency();
    if (hardware <= 1) return 1;
    return std::clamp<size_t>(hardware - 1, 2, 7);
}

// A few worker threads kept for one save. run() hands them the stretches [0, count) of a job,
// at most `window` ahead of the stretch the calling thread takes next, and gives the calling
// thread each finished stretch in order. Threads are started once per save: starting them per
// batch costs more than the work (each new stack is faulted in afresh). A wake-up is a system
// call, and a costly one in a virtual machine, so nobody is woken who is not waiting: a worker
// that finishes a stretch wakes the calling thread only when it waits for that stretch, and the
// calling thread wakes one sleeping worker when the window has room, which wakes the next.
class Crew {
public:
    explicit Crew(size_t workers) {
        for (size_t t = 0; t < workers; ++t) threads_.emplace_back([this] { serve(); });
    }
    ~Crew() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        work_ready_.notify_all();
        for (std::thread &t : threads_) t.join();
    }
    bool idle() const { return threads_.empty(); }
    size_t size() const { return threads_.size(); }

    // job(c) makes stretch c on a worker; take(c) takes it on the calling thread, in order.
    void run(size_t count, size_t window, const std::function<void(size_t)> &job, const std::function<void(size_t)> &take) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            job_ = &job;
            count_ = count;
            window_ = window;
            next_ = taken_ = 0;
            finished_.assign(window, SIZE_MAX);
            failed_ = nullptr;
        }
        work_ready_.notify_all();
        std::exception_ptr failed;
        for (size_t c = 0; c < count; ++c) {
            {
                std::unique_lock<std::mutex> hold(lock_);
                // While stretch c is not done, this thread makes the next stretch nobody has
                // started (the writers are the slower side), else it waits.
                while (finished_[c % window] != c && !failed_) {
                    if (may_start()) {
                        make_one(hold);
                        continue;
                    }
                    wanted_ = c;
                    stretch_done_.wait(hold, [&] { return finished_[c % window] == c || failed_; });
                    wanted_ = kNone;
                }
                if (failed_) break;
            }
            try {
                take(c);
            } catch (...) {
                failed = std::current_exception();
                break;
            }
            std::lock_guard<std::mutex> hold(lock_);
            taken_ = c + 1;
            if (idle_ > 0 && may_start()) work_ready_.notify_one();
        }
        // Stop handing out stretches and wait for the ones in hand, so the job outlives them.
        std::unique_lock<std::mutex> hold(lock_);
        count_ = next_;
        if (busy_ != 0) {
            wanted_ = kAll;
            stretch_done_.wait(hold, [&] { return busy_ == 0; });
            wanted_ = kNone;
        }
        job_ = nullptr;
        if (!failed) failed = failed_;
        if (failed) std::rethrow_exception(failed);
    }

private:
    bool may_start() const { return job_ && next_ < count_ && next_ < taken_ + window_; }

    // Makes the next stretch, the lock released meanwhile; wakes the calling thread when it
    // waits for that stretch (or for the last ones, or a failure).
    void make_one(std::unique_lock<std::mutex> &hold) {
        const size_t c = next_++;
        ++busy_;
        // Pass the wake-up on while there is more to do.
        if (idle_ > 0 && may_start()) work_ready_.notify_one();
        const std::function<void(size_t)> *job = job_;
        hold.unlock();
        std::exception_ptr failed;
        try {
            (*job)(c);
        } catch (...) {
            failed = std::current_exception();
        }
        hold.lock();
        --busy_;
        if (failed && !failed_) failed_ = failed;
        finished_[c % window_] = c;
        if (wanted_ == c || (wanted_ == kAll && busy_ == 0) || (failed && wanted_ != kNone)) stretch_done_.notify_one();
    }

    void serve() {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            if (!stop_ && !may_start()) {
                ++idle_;
                work_ready_.wait(hold, [&] { return stop_ || may_start(); });
                --idle_;
            }
            if (stop_) return;
            make_one(hold);
        }
    }

    static constexpr size_t kNone = SIZE_MAX, kAll = SIZE_MAX - 1;
    std::vector<std::thread> threads_;
    std::mutex lock_;
    std::condition_variable work_ready_, stretch_done_;
    const std::function<void(size_t)> *job_ = nullptr;
    size_t count_ = 0, window_ = 1, next_ = 0, taken_ = 0, busy_ = 0;
    size_t idle_ = 0;              // workers waiting for a stretch to start
    size_t wanted_ = kNone;        // the stretch the calling thread waits for, kAll for the last ones
    std::vector<size_t> finished_; // per slot: the stretch last finished in it
    std::exception_ptr failed_;
    bool stop_ = false;
};

// Runs work(i, state) for the items [0, n) in stretches of `per_chunk` items, on the crew's
// threads (on the calling thread when it has none), and hands each stretch's state to
// done(state) in item order on the calling thread. A few stretches are in hand at a time, so
// what they hold stays small; prepare(state) readies each one's state on the calling thread
// first. `work` only reads what the threads share.
template <class State, class Work, class Done, class Prepare>
void in_chunks(Crew &crew, size_t n, size_t per_chunk, Work &&work, Done &&done, Prepare &&prepare) {
    if (crew.idle() || n < 2 * per_chunk) {
        State s;
        for (size_t i = 0; i < n; ++i) {
            work(i, s);
            if ((i + 1) % per_chunk == 0 || i + 1 == n) done(s);
        }
        return;
    }
    // Each stretch's state on cache lines of its own: threads appending to neighbouring
    // strings would otherwise fight over the lines that hold their sizes.
    struct alignas(64) Slot {
        State s;
    };
    // Stretches in hand: two per thread keep them busy and hold little memory.
    const size_t window = std::max<size_t>(8, 2 * crew.size());
    std::vector<Slot> slots(window);
    for (Slot &slot : slots) prepare(slot.s);
    const std::function<void(size_t)> job = [&](size_t c) {
        const size_t first = c * per_chunk, last = std::min(n, first + per_chunk);
        for (size_t i = first; i < last; ++i) work(i, slots[c % window].s);
    };
    const std::function<void(size_t)> take = [&](size_t c) { done(slots[c % window].s); };
    crew.run((n + per_chunk - 1) / per_chunk, window, job, take);
}

class Writer {
public:
    explicit Writer(FILE *f) : f_(f) { buf_.reserve(1 << 20); }
    std::string &buf() { return buf_; }
    ColumnKeys &keys() { return keys_; }
    void maybe_flush() {
        if (buf_.size() >= (1 << 20)) flush();
    }
    bool flush() {
        if (!buf_.empty()) put(buf_.data(), buf_.size());
        buf_.clear();
        return ok_;
    }
    bool ok() const { return ok_; }
    // Text made apart (on another thread), written after what the buffer holds. A long text goes
    // to the file as it is instead of being copied into the buffer first.
    void append(std::string &text) {
        if (text.size() >= (1 << 16) || buf_.size() + text.size() >= (1 << 20)) {
            flush();
            if (text.size() >= (1 << 16)) {
                put(text.data(), text.size());
                // A stretch's text keeps its room for the next stretch made in its slot; one
                // that outgrew it (a stretch of big devices) goes back to it: a slot per stretch
                // in hand, each holding the largest text it ever made, would add tens of MB.
                if (text.capacity() > kStretchRoom) {
                    std::string().swap(text);
                    room(text);
                } else {
                    text.clear();
                }
                return;
            }
        }
        buf_ += text;
        text.clear();
    }

    // Numbers the columns of the objects' rows in the order the file meets them.
    void number(Crew &crew, const std::vector<const Object *> &objects) {
        in_chunks<FirstUses>(
            crew, objects.size(), 256, [&](size_t i, FirstUses &s) { s.row(*objects[i]->attrs, *objects[i]->model->root); },
            [&](FirstUses &s) {
                for (const FirstUses::Use &u : s.uses) {
                    if (u.def) keys_.declared(keys_.of(*u.def), *u.def, u.pos);
                    else keys_.named(*u.name);
                }
                s.clear();
            },
            [](FirstUses &) {});
    }

    // The entries [0, n) of a section, each written by entry(i, text) (after numbering), in
    // order, `per_stretch` entries to a stretch (a few dozen KB of text each: smaller ones cost
    // more in hand-overs than they gain).
    template <class Entry>
    void entries(Crew &crew, size_t n, size_t per_stretch, Entry &&entry) {
        in_chunks<std::string>(
            crew, n, per_stretch, entry, [&](std::string &text) { append(text); }, room);
    }

private:
    // The room of a stretch's text. It is taken on the calling thread, which joins the texts,
    // before a stretch is made in it: a save thread that grew its own texts would take that
    // memory from its own heap, where it stays once the thread is done (a few MB per thread).
    static constexpr size_t kStretchRoom = 1 << 19;
    static void room(std::string &text) { text.reserve(kStretchRoom); }

    // Writes to the file, and every few MB asks the kernel to start writing what the file has so
    // far out to the disk: the sync that must precede replacing the project then waits for the
    // last stretch only, instead of the whole file after the last byte (a third of a second for
    // a 200 MB project here). The request does not wait for the disk; a failing one changes
    // nothing, the sync still covers every byte.
    void put(const char *data, size_t size) {
        if (std::fwrite(data, 1, size, f_) != size) ok_ = false;
        written_ += size;
#ifdef __linux__
        constexpr off_t kWritebackStep = 8 << 20;
        if (ok_ && written_ - writeback_from_ >= kWritebackStep) {
            if (std::fflush(f_) != 0) {
                ok_ = false;
                return;
            }
            (void)sync_file_range(fileno(f_), writeback_from_, written_ - writeback_from_, SYNC_FILE_RANGE_WRITE);
            writeback_from_ = written_;
        }
#endif
    }

    FILE *f_;
    std::string buf_;
    ColumnKeys keys_;
    bool ok_ = true;
    off_t written_ = 0;        // bytes given to the file
    off_t writeback_from_ = 0; // the first byte no write-out was asked for yet
};

// The "extended" entry of an object whose model has extended attributes, with its separator.
void write_extended(std::string &b, const NodeModel &nm) {
    if (nm.extended.empty()) return;
    b += ",\"extended\":[";
    for (size_t i = 0; i < nm.extended.size(); ++i) {
        const ExtendedAttr &e = nm.extended[i];
        b += i ? ",{\"name\":" : "{\"name\":";
        json_escape(b, e.name);
        if (e.public_desc.empty()) {
            b += ",\"type\":" + std::to_string(e.value_type) + "}";
        } else {
            b += ",\"description\":";
            json_escape(b, e.public_desc);
            b += '}';
        }
    }
    b += ']';
}

void write_aliases(std::string &b, const Object &o) {
    if (o.aliases().empty()) return;
    b += ",\"aliases\":[";
    bool first = true;
    for (std::string_view a : o.aliases()) {
        if (!first) b += ',';
        first = false;
        json_escape(b, a);
    }
    b += ']';
}

// A node's ports as [name, type] pairs, when it was made with any.
void write_port_types(std::string &b, const Object &o) {
    if (o.port_types().empty()) return;
    b += ",\"ports\":[";
    const PortTypes &ports = o.port_types();
    for (size_t i = 0; i < ports.size(); ++i) {
        b += i ? ",[" : "[";
        json_escape(b, ports.name(i));
        b += ',';
        json_escape(b, ports.type(i));
        b += ']';
    }
    b += ']';
}

void append_index(std::string &b, int64_t i) {
    char digits[24];
    b.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
}

// An entry's line up to its name (and its model), and its end from its extended attributes on.
void entry_head(std::string &t, size_t i, const Object &o, bool with_model) {
    t += i ? ",\n{\"name\":" : "\n{\"name\":";
    json_escape(t, o.name);
    if (!with_model) return;
    t += ",\"model\":";
    json_escape(t, o.model->name);
}
void entry_tail(std::string &t, const Object &o, const ColumnKeys &keys) {
    write_extended(t, *o.model);
    t += ",\"attributes\":";
    RowWriter(t, keys).attributes(*o.attrs, *o.model->root);
    t += '}';
}

// The position of each object of a list (the model's subnets or nodes) by its id. Lists hold
// their objects in creation order and ids grow with every object made, so a list is sorted by id
// and is searched as it is; a list that is not gets a sorted copy of (id, position) pairs, one
// block, instead of a hash table of small nodes scattered over the heap.
class IdIndex {
public:
    explicit IdIndex(const std::vector<uint64_t> &ids) : ids_(ids) {
        if (std::is_sorted(ids.begin(), ids.end())) return;
        pairs_.reserve(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) pairs_.emplace_back(ids[i], static_cast<int64_t>(i));
        std::sort(pairs_.begin(), pairs_.end());
    }
    // The position of `id`, -1 when the list does not hold it.
    int64_t find(uint64_t id) const {
        if (pairs_.empty()) {
            const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
            return it != ids_.end() && *it == id ? it - ids_.begin() : -1;
        }
        const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair<uint64_t, int64_t>(id, INT64_MIN));
        return it != pairs_.end() && it->first == id ? it->second : -1;
    }
    // The same for an object that must be in the list (a link's end, a path's hop).
    int64_t at(uint64_t id) const {
        const int64_t i = find(id);
        if (i < 0) throw std::out_of_range("an object names node " + std::to_string(id) + ", which the model does not hold");
        return i;
    }

private:
    const std::vector<uint64_t> &ids_;
    std::vector<std::pair<uint64_t, int64_t>> pairs_; // only when ids_ is not sorted
};

// The model as the file's text. The column table is numbered first; then the entries of each
// section are written in stretches on a few threads and joined in order, so the text is the
// same on any number of threads.
// The editor's view of the model's nodes; nothing when no node is selected or zoomed to.
void write_view(std::string &b, const Model &m, const IdIndex &node_index) {
    std::vector<int64_t> selected;
    for (uint64_t oid : m.selected)
        if (const int64_t i = node_index.find(oid); i >= 0) selected.push_back(i);
    const int64_t zoom = node_index.find(m.zoom_target);
    if (selected.empty() && zoom < 0) return;
    b += ",\n\"view\":{\"selected\":[";
    for (size_t k = 0; k < selected.size(); ++k) {
        if (k) b += ',';
        append_index(b, selected[k]);
    }
    b += ']';
    if (zoom >= 0) {
        b += ",\"zoom\":";
        append_index(b, zoom);
    }
    b += '}';
}

void write_model(Writer &w, const Model &m) {
    const size_t threads = save_threads();
    Crew crew(threads > 1 && m.nodes.size() + m.links.size() >= 64 ? threads : 0);
    const IdIndex subnet_index(m.subnets), node_index(m.nodes);
    auto parent_of = [&](const Object &o) { return subnet_index.find(o.parent); };
    // Every object of the model in the order the file lists them.
    std::vector<const Object *> all;
    all.reserve(1 + m.subnets.size() + m.nodes.size() + m.links.size() + m.utilities.size() + m.paths.size());
    all.push_back(m.get(m.top));
    for (const auto *list : {&m.subnets, &m.nodes, &m.links, &m.utilities, &m.paths})
        for (uint64_t id : *list) all.push_back(m.get(id));
    const Object *const *subnets = all.data() + 1, *const *nodes = subnets + m.subnets.size(),
                        *const *links = nodes + m.nodes.size(), *const *utilities = links + m.links.size(),
                        *const *paths = utilities + m.utilities.size();

    // The column table first: every name the rows use, numbered in the order they meet them.
    w.number(crew, all);
    const ColumnKeys &keys = w.keys();
    std::string &b = w.buf();
    b += "{\"format\":\"pellarin project\",\"version\":2,\"name\":";
    json_escape(b, m.name);
    b += ",\n\"columns\":{";
    for (size_t k = 0; k < keys.size(); ++k) {
        b += k ? ",\n" : "\n";
        b += keys.text(static_cast<int32_t>(k));
        json_escape(b, keys.name(k));
        w.maybe_flush();
    }
    const Object *top = all[0];
    b += "},\n\"top\":{\"attributes\":";
    RowWriter(b, keys).attributes(*top->attrs, *top->model->root);
    b += "},\n\"subnets\":[";
    w.entries(crew, m.subnets.size(), 64, [&](size_t i, std::string &t) {
        const Object &s = *subnets[i];
        entry_head(t, i, s, false);
        t += ",\"parent\":";
        append_index(t, parent_of(s));
        entry_tail(t, s, keys);
    });
    b += "],\n\"nodes\":[";
    w.entries(crew, m.nodes.size(), 4, [&](size_t i, std::string &t) {
        const Object &n = *nodes[i];
        entry_head(t, i, n, true);
        t += ",\"subnet\":";
        append_index(t, parent_of(n));
        write_aliases(t, n);
        write_port_types(t, n);
        entry_tail(t, n, keys);
    });
    b += "],\n\"links\":[";
    w.entries(crew, m.links.size(), 256, [&](size_t i, std::string &t) {
        const Object &l = *links[i];
        entry_head(t, i, l, false);
        t += l.duplex ? ",\"duplex\":true,\"ends\":[" : ",\"duplex\":false,\"ends\":[";
        for (int e = 0; e < 2; ++e) {
            const Object *end = m.get(l.end[e]);
            t += e ? ",{\"node\":" : "{\"node\":";
            append_index(t, node_index.at(l.end[e]));
            t += ",\"name\":";
            json_escape(t, end ? end->name : "");
            t += ",\"port\":";
            json_escape(t, l.port[e].str());
            t += '}';
        }
        t += ']';
        entry_tail(t, l, keys);
    });
    b += "],\n\"objects\":[";
    w.entries(crew, m.utilities.size(), 64, [&](size_t i, std::string &t) {
        const Object &u = *utilities[i];
        entry_head(t, i, u, true);
        t += ",\"subnet\":";
        append_index(t, parent_of(u));
        entry_tail(t, u, keys);
    });
    b += ']';
    // "paths" is written only when the model has some.
    if (!m.paths.empty()) {
        b += ",\n\"paths\":[";
        w.entries(crew, m.paths.size(), 64, [&](size_t i, std::string &t) {
            const Object &p = *paths[i];
            entry_head(t, i, p, true);
            t += ",\"nodes\":[";
            auto hops = m.path_hops.find(p.id);
            if (hops != m.path_hops.end())
                for (size_t k = 0; k < hops->second.size(); ++k) {
                    if (k) t += ',';
                    append_index(t, node_index.at(hops->second[k]));
                }
            t += ']';
            write_aliases(t, p);
            entry_tail(t, p, keys);
        });
        b += ']';
    }
    write_view(b, m, node_index);
    b += "}\n";
}

// The project file is replaced only by a complete, synced copy: a save that fails at any step
// (no space left, a file-size limit) reports the failure and keeps the previous project file.
bool save(const Model &m, const std::string &path, std::string *err) {
    char tmp[4096] = "";
    FILE *f = Vos_File_Replace_Open(path.c_str(), "wb", tmp, sizeof tmp);
    if (!f) {
        *err = "cannot write " + std::string(tmp[0] ? tmp : path.c_str()) + ": " + std::strerror(errno);
        return false;
    }
    Writer w(f);
    write_model(w, m);
    int saved_errno = 0;
    if (!w.flush()) {
        saved_errno = errno ? errno : EIO;
        Vos_File_Replace_Abort(f, tmp);
    } else if (Vos_File_Replace_Commit(f, tmp, path.c_str(), &saved_errno) == 1) {
        return true;
    }
    *err = "cannot write " + path + ": " + std::strerror(saved_errno);
    return false;
}

// ---- loading ---------------------------------------------------------------------------------

// The file in blocks, as the input iterator the JSON parser reads its characters through (it
// takes them one at a time: a stream's per-character calls cost more than the parse).
class BlockReader {
public:
    explicit BlockReader(FILE *f) : f_(f) {}
    class Iter {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char *;
        using reference = const char &;
        Iter() = default;
        explicit Iter(BlockReader *r) : r_(r) {}
        const char &operator*() const { return r_->buf_[r_->pos_]; }
        Iter &operator++() {
            ++r_->pos_;
            return *this;
        }
        // Only ever compared with the end.
        bool operator==(const Iter &o) const { return at_end() == o.at_end(); }
        bool operator!=(const Iter &o) const { return !(*this == o); }

    private:
        bool at_end() const { return !r_ || (r_->pos_ >= r_->len_ && !r_->fill()); }
        BlockReader *r_ = nullptr;
    };
    Iter begin() { return Iter(this); }
    Iter end() { return Iter(); }

private:
    bool fill() {
        if (done_) return false;
        len_ = std::fread(buf_.data(), 1, buf_.size(), f_);
        pos_ = 0;
        done_ = len_ == 0;
        return !done_;
    }
    FILE *f_;
    std::vector<char> buf_ = std::vector<char>(1 << 16);
    size_t pos_ = 0, len_ = 0;
    bool done_ = false;
};

// Reads the project file one SAX event at a time. Entries ("top" and one entry of a section)
// are built as small JSON objects, but their "attributes", which hold nearly all of the file,
// go straight into rows: the row of each object is built while it is read, against the
// definition its entry's fields before "attributes" give (name, model, extended attributes).
// An entry whose fields do not come first (a file edited by hand) is read the slower way, as a
// JSON object converted afterwards. Messages are the same either way: a fault in the attributes
// is kept and reported where the entry's other checks would have reached them.
class Loader : public nlohmann::json_sax<json> {
public:
    explicit Loader(std::string path) : path_(std::move(path)), model_(make_model("Untitled")) {}

    std::unique_ptr<Model> take() { return std::move(model_); }
    const std::string &error() const { return error_; }
    bool complete() const { return state_ == State::Done && format_seen_; }

    bool null() override { return rows_on_ ? row_value(Scalar{}) : value(json(nullptr)); }
    bool boolean(bool v) override { return rows_on_ ? row_fallback(json(v)) : value(json(v)); }
    bool number_integer(number_integer_t v) override {
        if (!rows_on_) return value(json(v));
        Scalar s;
        s.kind = Scalar::Int;
        s.i = v;
        return row_value(s);
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (!rows_on_) return value(json(v));
        if (v > static_cast<number_unsigned_t>(INT64_MAX)) return row_fallback(json(v));
        Scalar s;
        s.kind = Scalar::Int;
        s.i = static_cast<int64_t>(v);
        s.is_unsigned = true;
        return row_value(s);
    }
    bool number_float(number_float_t v, const string_t &) override {
        if (!rows_on_) return value(json(v));
        Scalar s;
        s.kind = Scalar::Float;
        s.d = v;
        return row_value(s);
    }
    bool string(string_t &v) override {
        if (!rows_on_) return value(json(v));
        Scalar s;
        s.kind = Scalar::Text;
        s.text = &v;
        return row_value(s);
    }
    bool binary(binary_t &) override { return fail("unexpected binary value"); }
    bool start_object(std::size_t) override {
        if (rows_on_) return row_start(false);
        if (state_ == State::Start && stack_.empty() && !building_) {
            state_ = State::Root;
            return true;
        }
        if (attrs_next_) {
            attrs_next_ = false;
            if (rows_begin()) return true;
        }
        return value(json::object());
    }
    bool key(string_t &k) override {
        if (rows_on_) return row_key(k);
        if (building_) {
            if (stack_.size() == 1) { // a field of the entry
                in_attributes_ = k == "attributes";
                attrs_next_ = in_attributes_;
            } else if (in_attributes_ && version_ >= 2) { // a row's column, by its key
                const std::string *name = column_of(k);
                if (!name) return fail("no column \"" + k + "\" in \"columns\"");
                key_ = *name;
                return true;
            }
            key_ = k;
            return true;
        }
        if (state_ != State::Root) return fail("unexpected key \"" + k + "\"");
        if (!format_seen_ && k != "format") return fail("not a pellarin project file (it does not begin with \"format\")");
        root_key_ = k;
        return true;
    }
    bool end_object() override {
        if (rows_on_) return row_end(false);
        if (building_) return close();
        if (state_ == State::Root) {
            state_ = State::Done;
            return true;
        }
        return fail("unexpected end of object");
    }
    bool start_array(std::size_t) override {
        if (rows_on_) return row_start(true);
        attrs_next_ = false;
        if (!building_ && state_ == State::Root) {
            if (root_key_ == "subnets" || root_key_ == "nodes" || root_key_ == "links" || root_key_ == "objects" ||
                root_key_ == "paths") {
                state_ = State::Section;
                section_ = root_key_;
                return true;
            }
        }
        return value(json::array());
    }
    bool end_array() override {
        if (rows_on_) return row_end(true);
        if (building_) return close();
        if (state_ == State::Section) {
            state_ = State::Root;
            return true;
        }
        return fail("unexpected end of list");
    }
    bool parse_error(std::size_t pos, const std::string &, const nlohmann::detail::exception &ex) override {
        if (error_.empty()) error_ = "not valid JSON near byte " + std::to_string(pos) + " (" + ex.what() + ")";
        return false;
    }

private:
    enum class State { Start, Root, Section, Done };

    bool fail(const std::string &why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    // A value: part of the element being built, or the start of one.
    bool value(json v) {
        attrs_next_ = false;
        if (state_ == State::Start || state_ == State::Done) return fail("not a pellarin project file");
        bool container = v.is_object() || v.is_array();
        json *slot = nullptr;
        if (!building_) {
            building_ = true;
            element_ = std::move(v);
            slot = &element_;
        } else {
            slot = add_to(*stack_.back(), key_, std::move(v));
        }
        if (container) {
            stack_.push_back(slot);
            return true;
        }
        return stack_.empty() ? finish() : true;
    }

    // `v` added to a list, or to an object under `key`; where it now lies.
    static json *add_to(json &parent, const std::string &key, json v) {
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        json &slot = parent[key];
        slot = std::move(v);
        return &slot;
    }

    bool close() {
        stack_.pop_back();
        return stack_.empty() ? finish() : true;
    }

    // One complete element: a top-level value or one entry of a section.
    bool finish() {
        building_ = false;
        try {
            if (state_ == State::Section) element(section_, element_);
            else top_value(root_key_, element_);
        } catch (const std::exception &e) {
            return fail(e.what());
        }
        element_ = json();
        read_ = ReadAttrs{};
        return true;
    }

    // The column name a row key of a version 2 file stands for (NULL: none). Keys are the
    // numbers 0, 1, 2 ... as saves write them, found by index; others by text.
    const std::string *column_of(const std::string &k) const {
        size_t n = 0;
        if (key_number(k, &n)) return n < column_by_number_.size() ? column_by_number_[n] : nullptr;
        auto it = columns_.find(k);
        return it == columns_.end() ? nullptr : &it->second;
    }
    // A key written as a number without leading zeros.
    static bool key_number(const std::string &k, size_t *n) {
        if (k.empty() || k.size() > 9 || (k[0] == '0' && k.size() > 1)) return false;
        *n = 0;
        for (char c : k) {
            if (c < '0' || c > '9') return false;
            *n = *n * 10 + static_cast<size_t>(c - '0');
        }
        return true;
    }

    // ---- attributes read straight into rows ----

    // A scalar of the file.
    struct Scalar {
        enum Kind { Null, Int, Float, Text } kind = Null;
        int64_t i = 0;
        bool is_unsigned = false;
        double d = 0;
        const std::string *text = nullptr;
        json as_json() const {
            switch (kind) {
            case Int:
                return is_unsigned ? json(static_cast<uint64_t>(i)) : json(i);
            case Float:
                return json(d);
            case Text:
                return json(*text);
            default:
                return json(nullptr);
            }
        }
    };

    // An open row (a JSON object) or an open table (a list of rows) of the attributes.
    struct Frame {
        bool list = false;
        std::shared_ptr<const CompoundDef> def; // the row's definition, or the list's rows'
        const AttrDef *ad = nullptr;            // a list: its column (NULL: undeclared)
        // a row:
        int32_t index = -1; // its place in its list (-1: the object's own row)
        uint32_t keys = 0;  // keys met, null values included
        size_t first_cell = 0, first_extra = 0;
        std::vector<int32_t> *positions = nullptr; // def's column position by row key number (-2: not looked up)
        const AttrDef *cur_ad = nullptr;           // the column of the key just read
        int32_t cur_pos = -1;
        const std::string *cur_name = nullptr;
        // a list:
        size_t first_row = 0;
    };

    // A column of the object's own row that its definition lacks as the row is read: kept as
    // JSON and placed once the entry is complete (an extended attribute listed after
    // "attributes", or the "Import Information" of older saves, may declare it).
    struct Unplaced {
        uint32_t ordinal;
        const std::string *name;
        json value;
    };

    // What was read of an entry's "attributes".
    struct ReadAttrs {
        bool done = false;
        std::shared_ptr<const CompoundDef> def; // read against
        std::string where;
        uint32_t keys = 0;
        std::vector<std::pair<int32_t, Value>> cells;
        std::vector<Unplaced> unplaced;
        std::string error; // the first fault met, at the own row's key `error_at`
        uint32_t error_at = 0;
    };

    // The definition and the message prefix of the entry being built, when its fields before
    // "attributes" give them without fault; else the attributes are read as JSON.
    bool rows_begin() {
        if (stack_.size() != 1) return false;
        const json &e = element_;
        std::shared_ptr<const CompoundDef> def;
        std::string where;
        try {
            if (state_ == State::Root) {
                if (root_key_ != "top") return false;
                where = "top";
                def = model_->get(model_->top)->model->root;
            } else {
                std::string counted;
                if (section_ == "subnets") counted = "subnet " + std::to_string(model_->subnets.size());
                else if (section_ == "nodes") counted = "node " + std::to_string(file_nodes_.size());
                else if (section_ == "objects") counted = "object " + std::to_string(model_->utilities.size());
                else if (section_ == "links") counted = "link " + std::to_string(model_->links.size());
                else if (section_ == "paths") counted = "path " + std::to_string(model_->paths.size());
                else return false;
                if (!e.contains("name") || !e["name"].is_string()) return false;
                where = counted + " \"" + e["name"].get<std::string>() + "\"";
                std::shared_ptr<const NodeModel> nm = open_model();
                if (section_ == "nodes" || section_ == "objects" || section_ == "paths") {
                    if (!e.contains("model") || !e["model"].is_string()) return false;
                    nm = node_model_get(e["model"].get<std::string>(), nullptr);
                    if (!nm) return false;
                }
                if (e.contains("extended")) nm = extended_of(e, nm, where);
                def = nm->root;
            }
        } catch (const std::exception &) {
            return false;
        }
        read_ = ReadAttrs{};
        read_.def = def;
        read_.where = std::move(where);
        rows_on_ = true;
        skip_ = 0;
        stashing_ = false;
        frames_.clear();
        cells_.clear();
        extras_.clear();
        list_rows_.clear();
        push_row(def, -1);
        return true;
    }

    void push_row(const std::shared_ptr<const CompoundDef> &def, int32_t index) {
        Frame f;
        f.def = def;
        f.index = index;
        f.first_cell = cells_.size();
        f.first_extra = extras_.size();
        if (version_ >= 2) {
            auto &[held, pos] = positions_[def.get()];
            if (!held) held = def; // kept alive, so no other definition takes its address
            if (pos.size() < column_by_number_.size()) pos.resize(column_by_number_.size(), -2);
            f.positions = &pos;
        }
        frames_.push_back(std::move(f));
    }

    // Where the current value of row frame `k` sits, as messages name it.
    std::string where_at(size_t k, bool cell) const {
        std::string w = read_.where;
        for (size_t i = 0; i <= k; ++i) {
            const Frame &f = frames_[i];
            if (f.list) continue;
            if (f.index >= 0) w += " [" + std::to_string(f.index) + "]";
            if (i < k || cell) w += "." + *f.cur_name;
        }
        return w;
    }

    // Keeps the first fault of the attributes and passes over the rest of them.
    bool row_fault(const std::string &why, size_t open) {
        if (read_.error.empty()) {
            read_.error = why;
            read_.error_at = frames_.empty() ? 0 : frames_[0].keys;
        }
        skip_ = open;
        frames_.clear();
        if (skip_ == 0) rows_on_ = false, read_.done = true;
        return true;
    }

    // The fault value_from_json finds in `j` for the current column of the top row frame.
    bool row_fallback(const json &j) {
        if (skip_) return true;
        if (stashing_) return stash_value(j);
        Frame &f = frames_.back();
        if (f.list)
            return row_fault(where_at(frames_.size() - 2, true) + " [" + std::to_string(list_rows_.size() - f.first_row) +
                                 "]: a row object is expected",
                             frames_.size());
        static const std::string nowhere;
        try {
            set_cell(f, value_from_json(f.cur_ad, j, nowhere));
        } catch (const std::exception &) {
            // Once more with the place named (made only for a fault).
            try {
                value_from_json(f.cur_ad, j, where_at(frames_.size() - 1, true));
            } catch (const std::exception &e) {
                return row_fault(e.what(), frames_.size());
            }
        }
        return true;
    }

    void set_cell(Frame &f, Value v) {
        if (v.unset()) return;
        if (f.cur_ad) cells_.emplace_back(f.cur_pos, std::move(v));
        else extras_.emplace_back(f.cur_name, std::move(v));
    }

    bool row_value(const Scalar &s) {
        if (skip_) return true;
        if (stashing_) return stash_value(s.as_json());
        Frame &f = frames_.back();
        if (f.list) return row_fallback(s.as_json());
        const AttrDef *ad = f.cur_ad;
        // The common cases without a JSON value; the rest (and every fault) through
        // value_from_json, which has the messages.
        switch (s.kind) {
        case Scalar::Null:
            return true; // unset
        case Scalar::Int:
            if (s.i < INT32_MIN || s.i > INT32_MAX) break;
            if (!ad || ad->type == Type::Integer) {
                set_cell(f, Value(static_cast<int32_t>(s.i)));
                return true;
            }
            if (ad->type == Type::Double) {
                set_cell(f, Value(static_cast<double>(s.i)));
                return true;
            }
            break;
        case Scalar::Float:
            if (!ad || ad->type == Type::Double) {
                set_cell(f, Value(s.d));
                return true;
            }
            break;
        case Scalar::Text:
            if (!ad || ad->type == Type::Text) {
                set_cell(f, Value(std::string_view(*s.text)));
                return true;
            }
            if (ad->type == Type::Integer) {
                if (const int32_t *code = ad->symbol_code(*s.text)) {
                    set_cell(f, Value(*code));
                    return true;
                }
            }
            if (ad->type == Type::Compound && (*s.text == "None" || ad->symbol_code(*s.text))) {
                Table t; // a symbol instead of rows
                t.def = ad->compound;
                t.symbol = *s.text;
                set_cell(f, Value(std::move(t)));
                return true;
            }
            break;
        }
        return row_fallback(s.as_json());
    }

    bool row_key(const std::string &k) {
        if (skip_) return true;
        if (stashing_) { // a column of a row inside an unplaced value
            if (version_ < 2) {
                key_ = k;
                return true;
            }
            const std::string *name = column_of(k);
            if (!name) return fail("no column \"" + k + "\" in \"columns\"");
            key_ = *name;
            return true;
        }
        Frame &f = frames_.back();
        const std::string *name = &k;
        int32_t pos = -2; // not looked up yet
        if (version_ >= 2) {
            name = column_of(k);
            if (!name) return fail("no column \"" + k + "\" in \"columns\"");
            size_t n = 0;
            if (key_number(k, &n) && n < f.positions->size()) { // the definition's position, found once
                int32_t &known = (*f.positions)[n];
                if (known == -2) f.def->find(*name, &known);
                pos = known;
            }
        }
        if (pos == -2) f.def->find(*name, &pos);
        ++f.keys;
        if (pos >= 0) {
            f.cur_ad = &f.def->columns[static_cast<size_t>(pos)];
            f.cur_pos = pos;
            f.cur_name = &f.cur_ad->name;
            return true;
        }
        f.cur_ad = nullptr;
        f.cur_pos = -1;
        f.cur_name = &column_name_intern(*name);
        if (frames_.size() == 1) { // the object's own row: placed once the entry is complete
            stashing_ = true;
            read_.unplaced.push_back(Unplaced{f.keys, f.cur_name, json()});
            return true;
        }
        if (f.def->open) return true;
        return row_fault(where_at(frames_.size() - 1, false) + ": no attribute \"" + *name + "\" in " + f.def->name,
                         frames_.size());
    }

    bool row_start(bool array) {
        if (skip_) {
            ++skip_;
            return true;
        }
        if (stashing_) return stash_value(array ? json::array() : json::object());
        Frame &f = frames_.back();
        if (f.list) {
            if (array) {
                row_fallback(json::array());
                ++skip_; // pass over the list's inside
                return true;
            }
            const int32_t index = static_cast<int32_t>(list_rows_.size() - f.first_row);
            std::shared_ptr<const CompoundDef> def = f.def;
            push_row(def, index);
            return true;
        }
        if (array && f.cur_ad && f.cur_ad->type == Type::Compound) {
            Frame l;
            l.list = true;
            l.def = f.cur_ad->compound;
            l.ad = f.cur_ad;
            l.first_row = list_rows_.size();
            frames_.push_back(std::move(l));
            return true;
        }
        if (array && !f.cur_ad) {
            Frame l;
            l.list = true;
            l.def = open_def();
            l.first_row = list_rows_.size();
            frames_.push_back(std::move(l));
            return true;
        }
        if (skip_ == 0 && !row_fallback(array ? json::array() : json::object())) return false;
        ++skip_; // the fault was kept: pass over the container's inside
        return true;
    }

    bool row_end(bool array) {
        if (skip_) {
            if (--skip_ == 0) {
                rows_on_ = false;
                read_.done = true;
            }
            return true;
        }
        if (stashing_) return stash_close();
        Frame f = std::move(frames_.back());
        frames_.pop_back();
        if (array) {
            Table t;
            t.def = f.def;
            t.rows = RowsP::with_capacity(list_rows_.size() - f.first_row);
            for (size_t i = f.first_row; i < list_rows_.size(); ++i) t.rows.push_back(std::move(list_rows_[i]));
            list_rows_.resize(f.first_row);
            set_cell(frames_.back(), Value(std::move(t)));
            return true;
        }
        if (frames_.empty()) { // the object's own row: completed with the entry
            read_.keys = f.keys;
            read_.cells.assign(std::make_move_iterator(cells_.begin()), std::make_move_iterator(cells_.end()));
            cells_.clear();
            rows_on_ = false;
            read_.done = true;
            return true;
        }
        list_rows_.push_back(make_row(*f.def, f.keys, f.first_cell, f.first_extra));
        return true;
    }

    // A row of the cells read since `first_cell`, as row_from_json makes it.
    RowP make_row(const CompoundDef &def, uint32_t keys, size_t first_cell, size_t first_extra) {
        if (keys == 0) {
            cells_.resize(first_cell);
            extras_.resize(first_extra);
            return def.default_row;
        }
        RowP row = Row::make(std::min<size_t>(keys, def.columns.size()));
        for (size_t i = first_cell; i < cells_.size(); ++i) Row::cell_slot(row, cells_[i].first) = std::move(cells_[i].second);
        if (first_extra < extras_.size()) {
            ExtraCells &extra = Row::extra_mut(row);
            for (size_t i = first_extra; i < extras_.size(); ++i)
                extra.emplace_back(*extras_[i].first, std::move(extras_[i].second));
        }
        cells_.resize(first_cell);
        extras_.resize(first_extra);
        Row::share_common(row);
        return row;
    }

    // An unplaced column's value, kept as JSON.
    bool stash_value(json v) {
        bool container = v.is_object() || v.is_array();
        json *slot;
        if (stash_stack_.empty()) {
            read_.unplaced.back().value = std::move(v);
            slot = &read_.unplaced.back().value;
        } else {
            slot = add_to(*stash_stack_.back(), key_, std::move(v));
        }
        if (container) stash_stack_.push_back(slot);
        else if (stash_stack_.empty()) stashing_ = false;
        return true;
    }
    bool stash_close() {
        stash_stack_.pop_back();
        if (stash_stack_.empty()) stashing_ = false;
        return true;
    }

    // The object's own row once its entry is complete: `def` is the definition its entry gives.
    RowP placed_attributes(const std::shared_ptr<const CompoundDef> &def, const std::string &where) {
        ReadAttrs &r = read_;
        if (r.keys == 0 && r.error.empty()) return def->default_row;
        if (def != r.def) {
            // Extended attributes only add columns after the ones the row was read against.
            bool prefix = def->columns.size() >= r.def->columns.size();
            for (size_t i = 0; prefix && i < r.def->columns.size(); ++i)
                prefix = def->columns[i].name == r.def->columns[i].name && def->columns[i].type == r.def->columns[i].type;
            if (!prefix) throw json_error(where + ": \"attributes\" stand before the fields that give their model");
        }
        RowP row = Row::make(std::min<size_t>(r.keys, def->columns.size()));
        for (auto &[pos, v] : r.cells) Row::cell_slot(row, pos) = std::move(v);
        for (Unplaced &u : r.unplaced) {
            if (!r.error.empty() && u.ordinal > r.error_at) break;
            int32_t pos = -1;
            if (const AttrDef *ad = def->find(*u.name, &pos)) {
                Value v = value_from_json(ad, u.value, where + "." + *u.name);
                if (!v.unset()) Row::cell_slot(row, pos) = std::move(v);
            } else if (def->open) {
                Value v = value_from_json(nullptr, u.value, where + "." + *u.name);
                if (!v.unset()) Row::extra_mut(row).emplace_back(*u.name, std::move(v));
            } else {
                throw json_error(where + ": no attribute \"" + *u.name + "\" in " + def->name);
            }
        }
        if (!r.error.empty()) throw json_error(r.error);
        Row::share_common(row);
        return row;
    }

    // ---- entries ----

    static std::string text_of(const json &j, const char *key, const std::string &where) {
        if (!j.contains(key) || !j[key].is_string()) throw json_error(where + ": \"" + key + "\" must be a text");
        return j[key].get<std::string>();
    }

    static int64_t index_of(const json &j, const char *key, const std::string &where) {
        if (!j.contains(key) || !j[key].is_number_integer()) throw json_error(where + ": \"" + key + "\" must be an index");
        return j[key].get<int64_t>();
    }

    // Whether the entry's attributes name "Import Information" (which older saves did not list
    // as extended).
    bool names_import_information(const json &j) const {
        if (read_.done) {
            for (const Unplaced &u : read_.unplaced)
                if (*u.name == "Import Information") return true;
            return false;
        }
        return j.contains("attributes") && j["attributes"].is_object() && j["attributes"].contains("Import Information");
    }

    // The model with the extended attributes the entry lists added, in order.
    std::shared_ptr<const NodeModel> extended_of(const json &j, std::shared_ptr<const NodeModel> nm,
                                                 const std::string &where) const {
        if (!j.contains("extended")) {
            // Saves made while node models declared "Import Information" carry its rows
            // without listing it: it is the public "II_Attr" attribute.
            int32_t pos = -1;
            if (names_import_information(j) && !nm->root->find("Import Information", &pos) && !nm->root->open) {
                std::string why;
                auto ext = node_model_extend(nm, ExtendedAttr{"Import Information", "II_Attr", 2}, &why);
                if (!ext) throw json_error(where + ": " + why);
                return ext;
            }
            return nm;
        }
        if (!j["extended"].is_array()) throw json_error(where + ": \"extended\" must be a list");
        for (const json &e : j["extended"]) {
            if (!e.is_object()) throw json_error(where + ": every extended attribute must be an object");
            ExtendedAttr ext;
            ext.name = text_of(e, "name", where + " extended attribute");
            if (e.contains("description")) {
                ext.public_desc = text_of(e, "description", where + " extended attribute \"" + ext.name + "\"");
            } else {
                if (!e.contains("type") || !e["type"].is_number_integer())
                    throw json_error(where + " extended attribute \"" + ext.name + "\": needs a \"description\" or a \"type\"");
                ext.value_type = static_cast<int32_t>(e["type"].get<int64_t>());
            }
            std::string why;
            nm = node_model_extend(nm, ext, &why);
            if (!nm) throw json_error(where + ": " + why);
        }
        return nm;
    }

    RowP attributes_of(const json &j, const std::shared_ptr<const CompoundDef> &def, const std::string &where) {
        if (read_.done) return placed_attributes(def, where);
        if (!j.contains("attributes")) return def->default_row;
        return row_from_json(def, j["attributes"], where);
    }

    void top_value(const std::string &key, const json &v) {
        if (key == "format") {
            if (!v.is_string() || v.get<std::string>() != "pellarin project")
                throw json_error("not a pellarin project file (format is not \"pellarin project\")");
            format_seen_ = true;
        } else if (key == "version") {
            if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 2)
                throw json_error("unsupported project file version " + v.dump());
            version_ = static_cast<int>(v.get<int64_t>());
        } else if (key == "columns" && version_ >= 2) {
            if (!v.is_object()) throw json_error("\"columns\" must be an object of column names");
            for (const auto &[k, name] : v.items()) {
                if (!name.is_string()) throw json_error("\"columns\": \"" + k + "\" must name a column");
                std::string &kept = columns_[k];
                kept = name.get<std::string>();
                size_t n = 0;
                if (key_number(k, &n)) {
                    if (n >= column_by_number_.size()) column_by_number_.resize(n + 1, nullptr);
                    column_by_number_[n] = &kept;
                }
            }
        } else if (key == "name") {
            if (!v.is_string()) throw json_error("\"name\" must be a text");
            model_->name = v.get<std::string>();
        } else if (key == "view") {
            view_of(v);
        } else if (key == "top") {
            if (!v.is_object()) throw json_error("\"top\" must be an object");
            Object *top = model_->get(model_->top);
            top->attrs = attributes_of(v, top->model->root, "top");
        } else {
            throw json_error("unknown entry \"" + key + "\"");
        }
    }

    Object *container(int64_t index, const std::string &where) {
        if (index == -1) return model_->get(model_->top);
        if (index < 0 || static_cast<size_t>(index) >= model_->subnets.size())
            throw json_error(where + ": no subnet " + std::to_string(index) + " before it");
        return model_->get(model_->subnets[static_cast<size_t>(index)]);
    }

    void element(const std::string &section, const json &e) {
        if (!e.is_object()) throw json_error(section + ": every entry must be an object");
        if (section == "subnets") {
            std::string where = "subnet " + std::to_string(model_->subnets.size());
            std::string name = text_of(e, "name", where);
            where += " \"" + name + "\"";
            Object *p = container(index_of(e, "parent", where), where);
            Object *s = add_object(*model_, ObjKind::Subnet, name, p->id, extended_of(e, open_model(), where));
            s->attrs = attributes_of(e, s->model->root, where);
        } else if (section == "nodes" || section == "objects") {
            bool is_node = section == "nodes";
            std::string where =
                (is_node ? "node " + std::to_string(file_nodes_.size()) : "object " + std::to_string(model_->utilities.size()));
            std::string name = text_of(e, "name", where);
            where += " \"" + name + "\"";
            std::string model_name = text_of(e, "model", where);
            Object *p = container(index_of(e, "subnet", where), where);
            std::string why;
            auto nm = node_model_get(model_name, &why);
            if (!nm) throw json_error(where + ": " + why);
            if (!is_node && !nm->utility) throw json_error(where + ": model \"" + model_name + "\" is no utility model");
            nm = extended_of(e, nm, where);
            RowP attrs = attributes_of(e, nm->root, where);
            // A file whose nodes hold a utility object (older saves) still loads: it becomes
            // one, and link ends keep counting the file's node entries.
            Object *n = add_object(*model_, ObjKind::Node, name, p->id, nm);
            n->attrs = std::move(attrs);
            if (is_node) file_nodes_.push_back(n->kind == ObjKind::Node ? n->id : 0);
            aliases_of(e, where, *n);
            port_types_of(e, where, *n);
        } else if (section == "paths") {
            path_element(e);
        } else {
            std::string where = "link " + std::to_string(model_->links.size());
            std::string name = text_of(e, "name", where);
            where += " \"" + name + "\"";
            if (!e.contains("ends") || !e["ends"].is_array() || e["ends"].size() != 2)
                throw json_error(where + ": \"ends\" must list two ends");
            Object *ends[2];
            std::string ports[2];
            for (int k = 0; k < 2; ++k) {
                const json &end = e["ends"][static_cast<size_t>(k)];
                std::string ew = where + " end " + std::to_string(k);
                if (!end.is_object()) throw json_error(ew + ": must be an object");
                int64_t idx = index_of(end, "node", ew);
                if (idx < 0 || static_cast<size_t>(idx) >= file_nodes_.size() || !file_nodes_[static_cast<size_t>(idx)])
                    throw json_error(ew + ": no node " + std::to_string(idx));
                ends[k] = model_->get(file_nodes_[static_cast<size_t>(idx)]);
                if (end.contains("name") && (!end["name"].is_string() || end["name"].get<std::string>() != ends[k]->name))
                    throw json_error(ew + ": node " + std::to_string(idx) + " is not named as the end says");
                if (end.contains("port")) {
                    if (!end["port"].is_string()) throw json_error(ew + ": \"port\" must be a text");
                    ports[k] = end["port"].get<std::string>();
                }
            }
            bool duplex = true;
            if (e.contains("duplex")) {
                if (!e["duplex"].is_boolean()) throw json_error(where + ": \"duplex\" must be true or false");
                duplex = e["duplex"].get<bool>();
            }
            auto lm = extended_of(e, open_model(), where);
            RowP attrs = attributes_of(e, lm->root, where);
            Object *l = add_object(*model_, ObjKind::Link, name, 0, lm);
            l->parent = ends[0]->parent == ends[1]->parent ? ends[0]->parent : model_->top;
            l->attrs = std::move(attrs);
            link_connect(*model_, *l, *ends[0], ports[0], *ends[1], ports[1], duplex);
        }
    }

    // The saved view: node indexes of the file, after its nodes.
    void view_of(const json &v) {
        if (!v.is_object()) throw json_error("\"view\" must be an object");
        auto node_at = [&](const json &i) {
            if (!i.is_number_integer()) throw json_error("\"view\" must name nodes by their index");
            const int64_t idx = i.get<int64_t>();
            if (idx < 0 || static_cast<size_t>(idx) >= file_nodes_.size() || !file_nodes_[static_cast<size_t>(idx)])
                throw json_error("\"view\": no node " + std::to_string(idx));
            return file_nodes_[static_cast<size_t>(idx)];
        };
        if (v.contains("selected")) {
            if (!v["selected"].is_array()) throw json_error("\"view\": \"selected\" must list node indexes");
            for (const json &i : v["selected"]) {
                const uint64_t oid = node_at(i);
                if (model_->selected_ids.insert(oid).second) model_->selected.push_back(oid);
            }
        }
        if (v.contains("zoom")) model_->zoom_target = node_at(v["zoom"]);
    }

    static void port_types_of(const json &e, const std::string &where, Object &o) {
        if (!e.contains("ports")) return;
        const char *bad = ": \"ports\" must be a list of [name, type] pairs of texts";
        if (!e["ports"].is_array()) throw json_error(where + bad);
        std::vector<std::pair<std::string, std::string>> ports;
        for (const json &p : e["ports"]) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) throw json_error(where + bad);
            ports.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
        }
        std::vector<std::pair<const char *, const char *>> texts;
        texts.reserve(ports.size());
        for (const auto &[name, type] : ports) texts.emplace_back(name.c_str(), type.c_str());
        node_port_types_set(o, texts.data(), texts.size());
    }

    static void aliases_of(const json &e, const std::string &where, Object &o) {
        if (!e.contains("aliases")) return;
        if (!e["aliases"].is_array()) throw json_error(where + ": \"aliases\" must be a list of texts");
        for (const json &a : e["aliases"]) {
            if (!a.is_string()) throw json_error(where + ": \"aliases\" must be a list of texts");
            o.aliases().push_back(a.get<std::string>());
        }
    }

    // A path of the file: a free-standing object of its model, installed over its nodes.
    void path_element(const json &e) {
        std::string where = "path " + std::to_string(model_->paths.size());
        std::string name = text_of(e, "name", where);
        where += " \"" + name + "\"";
        std::string model_name = text_of(e, "model", where);
        std::string why;
        auto nm = node_model_get(model_name, &why);
        if (!nm) throw json_error(where + ": " + why);
        nm = extended_of(e, nm, where);
        if (!e.contains("nodes") || !e["nodes"].is_array() || e["nodes"].size() < 2)
            throw json_error(where + ": \"nodes\" must list two nodes or more");
        std::vector<uint64_t> hops;
        for (const json &n : e["nodes"]) {
            if (!n.is_number_integer()) throw json_error(where + ": \"nodes\" must list node indexes");
            const int64_t idx = n.get<int64_t>();
            if (idx < 0 || static_cast<size_t>(idx) >= file_nodes_.size() || !file_nodes_[static_cast<size_t>(idx)])
                throw json_error(where + ": no node " + std::to_string(idx));
            hops.push_back(file_nodes_[static_cast<size_t>(idx)]);
        }
        RowP attrs = attributes_of(e, nm->root, where);
        Object *p = add_object(*model_, ObjKind::Path, name, 0, nm);
        p->attrs = std::move(attrs);
        aliases_of(e, where, *p);
        path_install(*model_, *p, hops);
    }

    std::string path_;
    std::unique_ptr<Model> model_;
    State state_ = State::Start;
    std::string root_key_, section_, key_;
    bool format_seen_ = false;
    bool building_ = false;
    int version_ = 1;
    bool in_attributes_ = false;                           // the entry's field being built is its "attributes"
    std::unordered_map<std::string, std::string> columns_; // column key -> column name
    std::vector<const std::string *> column_by_number_;    // the same, for keys 0, 1, 2 ...
    bool attrs_next_ = false;                              // the entry's "attributes" come next
    // Attributes read into rows: on while the object's own row is open; `skip_` counts the
    // containers left to pass over after a fault; `stashing_` while an unplaced column's value
    // is read as JSON.
    bool rows_on_ = false, stashing_ = false;
    size_t skip_ = 0;
    std::vector<Frame> frames_;
    std::vector<std::pair<int32_t, Value>> cells_;              // cells of the open rows
    std::vector<std::pair<const std::string *, Value>> extras_; // their undeclared cells
    std::vector<RowP> list_rows_;                               // rows of the open tables
    std::vector<json *> stash_stack_;
    ReadAttrs read_;
    std::unordered_map<const CompoundDef *, std::pair<std::shared_ptr<const CompoundDef>, std::vector<int32_t>>> positions_;
    json element_;
    std::vector<json *> stack_;
    std::string error_;
    std::vector<uint64_t> file_nodes_; // object id of each "nodes" entry (0: not a node)
};

bool load(const std::string &path, std::string *err) {
    std::unique_ptr<FILE, int (*)(FILE *)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) {
        *err = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    Loader loader(path);
    BlockReader reader(in.get());
    bool parsed = false;
    try {
        parsed = json::sax_parse(reader.begin(), reader.end(), &loader);
    } catch (const std::exception &e) {
        if (loader.error().empty()) *err = path + ": " + e.what();
    }
    if (!parsed || !loader.complete()) {
        if (err->empty()) *err = path + ": " + (loader.error().empty() ? "not a pellarin project file" : loader.error());
        return false;
    }
    auto m = loader.take();
    Model *old = current_model();
    if (old) m->id = next_id();
    install_model(std::move(m));
    return true;
}

void error_out(char *err, size_t size, const std::string &text) {
    if (err && size) prg_string_copy_to_buffer(err, size, text.c_str());
}

} // namespace
} // namespace ets

using namespace ets;

extern "C" {

int32_t Ets_Project_Save(EtsT_Obj_Handle model, const char *path, char *err, size_t err_size) noexcept {
    FIN("Ets_Project_Save (model, path, err, err_size)");
    try {
        HandleRep r = rep_of(model);
        Model *m = r.kind == HKind::Model ? model_of(r) : nullptr;
        if (!m || !path || !*path) {
            error_out(err, err_size, m ? "no project file name" : "no model to save");
            return 0;
        }
        const bool timings = std::getenv("PELLARIN_TIMINGS") != nullptr;
        if (timings) {
            const struct mallinfo2 heap = mallinfo2();
            std::fprintf(stderr,
                         "Memory before the save: resident %.1f MB (at most %.1f MB so far), model blocks %.1f MB "
                         "(%.1f MB of them free), heap in use %.1f MB (%.1f MB mapped)\n",
                         prg_mem_process_mb("VmRSS"), prg_mem_process_mb("VmHWM"),
                         static_cast<double>(slab_memory_taken()) / 1048576.0,
                         static_cast<double>(block_memory_idle()) / 1048576.0,
                         static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0,
                         static_cast<double>(heap.arena + heap.hblkhd) / 1048576.0);
        }
        std::string why;
        if (!save(*m, path, &why)) {
            error_out(err, err_size, why);
            return 0;
        }
        if (timings)
            std::fprintf(stderr, "Memory after the save: resident %.1f MB (at most %.1f MB so far)\n",
                         prg_mem_process_mb("VmRSS"), prg_mem_process_mb("VmHWM"));
        return 1;
    } catch (const std::exception &e) {
        error_out(err, err_size, e.what());
        return 0;
    }
}

int32_t Ets_Project_Load(const char *path, EtsT_Obj_Handle *out, char *err, size_t err_size) noexcept {
    FIN("Ets_Project_Load (path, out, err, err_size)");
    try {
        if (!path || !*path) {
            error_out(err, err_size, "no project file name");
            return 0;
        }
        std::string why;
        if (!load(path, &why)) {
            error_out(err, err_size, why);
            return 0;
        }
        Ets_Model_Current_Get(out, 0);
        return 1;
    } catch (const std::exception &e) {
        error_out(err, err_size, e.what());
        return 0;
    }
}

} // extern "C"
