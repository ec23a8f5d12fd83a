/* Preferences and the environment database: typed values by group and key in memory, loaded
 * from and written to a JSON file whose objects keep their keys sorted, so that two writes of
 * the same preferences are identical. */
#include "prg_pref.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "vos.h"

namespace {

using json = nlohmann::json;

// Keeps typed values in a two-level map of group and key, and carries them between callers'
// untyped pointers and a JSON file. Lookups by group and key go through find, which calls ready,
// so the first access may itself load the file named by the environment. Setters change memory
// only; nothing reaches the disk until prg_env_db_write. The functions share one Store that has no
// lock of its own, so calls must not overlap. An entry of the file that cannot be read is held as
// raw JSON, hidden from the getters, and goes out again at the next write.
struct Pref {
    int32_t type = PRGC_PREF_TYPE_STRING;
    std::string text;
    std::vector<std::string> list;
    int32_t integer = 0;
    double real = 0.0;
    bool toggle = false;
    std::string description;
    std::optional<json> raw; // an entry of the file that could not be read: written back as it was
};

using Group = std::map<std::string, Pref>;

// load_file sets damaged, which makes prg_env_db_write refuse, so a file that could not be
// understood keeps its contents. Once env_checked is set, by the first ready, by choosing a file
// or by a reset, the environment variable is no longer consulted.
struct Store {
    std::map<std::string, Group> groups;
    std::string path;
    bool has_path = false;
    bool damaged = false;
    bool read_only = false;
    bool env_checked = false;
};

// Allocated once and never deleted, so the preferences can still be used by code that runs during
// static destruction at exit.
Store &store() {
    static auto *s = new Store;
    return *s;
}

// These names are what the file's "type" field holds, so changing one makes existing entries
// unreadable. The nullptr for an unknown code is also the validity test of
// prg_preference_value_set.
const char *type_name(int32_t type) {
    switch (type) {
    case PRGC_PREF_TYPE_STRING:
        return "string";
    case PRGC_PREF_TYPE_STRLIST:
        return "string list";
    case PRGC_PREF_TYPE_INTEGER:
        return "integer";
    case PRGC_PREF_TYPE_REAL:
        return "real";
    case PRGC_PREF_TYPE_TOGGLE:
        return "toggle";
    default:
        return nullptr;
    }
}

// Counts on the type codes running without a gap from 0 to PRGC_PREF_TYPE_TOGGLE: for a code
// between them without a name, type_name would give nullptr, which must not be compared with a
// std::string.
int32_t type_from_name(const std::string &name) {
    for (int32_t t = 0; t <= PRGC_PREF_TYPE_TOGGLE; ++t)
        if (name == type_name(t)) return t;
    return -1;
}

bool load_file(Store &s, const std::string &path);

// The first use without a file chosen by the app reads PELLARIN_PREFS.
Store &ready() {
    Store &s = store();
    if (!s.env_checked) {
        // Set before the load, so a file that fails to load is reported once and not tried again
        // at each access.
        s.env_checked = true;
        const char *env = std::getenv("PELLARIN_PREFS");
        if (!s.has_path && env && *env) {
            s.path = env;
            s.has_path = true;
            // The result can be dropped here: after a failure the groups are empty and the damaged
            // flag is what later stops the write.
            load_file(s, s.path);
        }
    }
    return s;
}

// A raw entry counts as missing. The pointer goes into the map, whose nodes do not move when
// others are inserted, so it holds until this entry is erased or the groups are cleared.
Pref *find(const char *group, const char *key) {
    if (!group || !key) return nullptr;
    Store &s = ready();
    auto g = s.groups.find(group);
    if (g == s.groups.end()) return nullptr;
    auto p = g->second.find(key);
    return p == g->second.end() || p->second.raw ? nullptr : &p->second;
}

// Copies a preference into the caller's value by the requested type; false when the stored
// type cannot be read that way.
bool read_as(const Pref &p, int32_t type, void *value) {
    switch (type) {
    case PRGC_PREF_TYPE_STRING:
        if (p.type != PRGC_PREF_TYPE_STRING) return false;
        prg_string_copy_to_buffer(static_cast<char *>(value), PRGC_PREF_TEXT_SIZE, p.text.c_str());
        return true;
    case PRGC_PREF_TYPE_STRLIST:
        if (p.type != PRGC_PREF_TYPE_STRLIST) return false;
        for (const std::string &t : p.list) prg_list_insert(static_cast<PrgT_List *>(value), prg_string_copy(t.c_str()), -1);
        return true;
    case PRGC_PREF_TYPE_INTEGER:
        if (p.type == PRGC_PREF_TYPE_INTEGER) *static_cast<int32_t *>(value) = p.integer;
        else if (p.type == PRGC_PREF_TYPE_TOGGLE) *static_cast<int32_t *>(value) = p.toggle ? 1 : 0;
        else return false;
        return true;
    // Only the widening direction is offered: each int32_t is exact as a double, while a stored
    // real asked for as an integer is refused above, since its fraction would be lost.
    case PRGC_PREF_TYPE_REAL:
        if (p.type == PRGC_PREF_TYPE_REAL) *static_cast<double *>(value) = p.real;
        else if (p.type == PRGC_PREF_TYPE_INTEGER) *static_cast<double *>(value) = p.integer;
        else return false;
        return true;
    case PRGC_PREF_TYPE_TOGGLE:
        if (p.type == PRGC_PREF_TYPE_TOGGLE) *static_cast<VosT_Boolean *>(value) = p.toggle ? VOSC_TRUE : VOSC_FALSE;
        else if (p.type == PRGC_PREF_TYPE_INTEGER) *static_cast<VosT_Boolean *>(value) = p.integer != 0;
        else return false;
        return true;
    default:
        return false;
    }
}

json to_json(const Pref &p) {
    // Must come before the switch: a raw entry still has the default type of string and would
    // otherwise be written as an empty text.
    if (p.raw) return *p.raw;
    json v;
    switch (p.type) {
    case PRGC_PREF_TYPE_STRING:
        v = p.text;
        break;
    case PRGC_PREF_TYPE_STRLIST:
        v = p.list;
        break;
    case PRGC_PREF_TYPE_INTEGER:
        v = p.integer;
        break;
    case PRGC_PREF_TYPE_REAL:
        v = p.real;
        break;
    default:
        v = p.toggle;
        break;
    }
    // Each inner pair begins with a string, so the JSON library makes an object of this list and
    // not an array. An integer 5 becomes an entry with type "integer", value 5 and its
    // description.
    return json{{"type", type_name(p.type)}, {"value", std::move(v)}, {"description", p.description}};
}

// Reads one entry of the file: {"type", "value", "description"}, or a bare value whose type is
// taken from its JSON kind. False when it cannot be read.
bool from_json(const json &j, Pref &p) {
    // v is the JSON that holds the value: the entry itself when it is bare, or its "value" member
    // once the object form is recognised. The checks below then serve both forms.
    const json *v = &j;
    int32_t type = -1;
    if (j.is_object()) {
        if (!j.contains("value") || !j.contains("type") || !j["type"].is_string()) return false;
        type = type_from_name(j["type"].get<std::string>());
        if (type < 0) return false;
        v = &j["value"];
        if (j.contains("description")) {
            if (!j["description"].is_string()) return false;
            p.description = j["description"].get<std::string>();
        }
    } else if (j.is_boolean()) type = PRGC_PREF_TYPE_TOGGLE;
    else if (j.is_number_integer()) type = PRGC_PREF_TYPE_INTEGER;
    else if (j.is_number_float()) type = PRGC_PREF_TYPE_REAL;
    else if (j.is_string()) type = PRGC_PREF_TYPE_STRING;
    else if (j.is_array()) type = PRGC_PREF_TYPE_STRLIST;
    else return false;
    // The type is now fixed, either declared or inferred: a bare 3 is an integer and a bare 3.0 a
    // real. Below, the value must also fit a declared type, so "integer" with a text value fails.
    p.type = type;
    switch (type) {
    case PRGC_PREF_TYPE_STRING:
        if (!v->is_string()) return false;
        p.text = v->get<std::string>();
        return true;
    case PRGC_PREF_TYPE_STRLIST:
        if (!v->is_array()) return false;
        for (const json &e : *v) {
            // On failure p.list may already hold earlier elements, so the caller must discard p
            // after a false.
            if (!e.is_string()) return false;
            p.list.push_back(e.get<std::string>());
        }
        return true;
    case PRGC_PREF_TYPE_INTEGER: {
        if (!v->is_number_integer()) return false;
        int64_t n = v->get<int64_t>();
        // A number such as 3000000000 is above 2147483647, so the entry is refused and kept raw
        // instead of being cut to 32 bits.
        if (n < INT32_MIN || n > INT32_MAX) return false;
        p.integer = static_cast<int32_t>(n);
        return true;
    }
    case PRGC_PREF_TYPE_REAL:
        // Any JSON number will do, so an entry of type "real" whose value was typed by hand as 2
        // still reads as 2.0.
        if (!v->is_number()) return false;
        p.real = v->get<double>();
        return true;
    default:
        if (v->is_boolean()) p.toggle = v->get<bool>();
        else if (v->is_number_integer()) p.toggle = v->get<int64_t>() != 0;
        else return false;
        return true;
    }
}

// Replaces everything in memory. False means that the file as a whole was refused; single
// unreadable entries still give true.
bool load_file(Store &s, const std::string &path) {
    s.groups.clear();
    s.damaged = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true; // no file yet: it is created at the next write
    json doc;
    try {
        doc = json::parse(in);
    } catch (const std::exception &) {
        // A parse error becomes a null document, so it shares the path below with valid JSON of
        // the wrong kind. An empty file ends here too, because parsing it throws.
        doc = nullptr;
    }
    if (!doc.is_object()) {
        s.damaged = true;
        Vos_Error_Print(0, "Preferences file cannot be read", path.c_str(),
                        "It is not a JSON object of preference groups; it will not be overwritten.", nullptr);
        return false;
    }
    // Every group is checked before the first entry is stored, so one bad group refuses the file
    // as a whole, before any message about a single entry is printed.
    for (auto &[gname, gval] : doc.items()) {
        if (!gval.is_object()) {
            s.damaged = true;
            Vos_Error_Print(0, "Preferences file cannot be read", path.c_str(),
                            "A preference group is not a JSON object; the file will not be overwritten.", nullptr);
            s.groups.clear();
            return false;
        }
    }
    for (auto &[gname, gval] : doc.items()) {
        // Creates the group even when it has no entries, so an empty group of the file is still
        // there after a rewrite.
        Group &g = s.groups[gname];
        for (auto &[key, val] : gval.items()) {
            Pref p;
            if (!from_json(val, p)) {
                std::string where = gname + " / " + key;
                Vos_Error_Print(0, "Preferences file: entry cannot be read; left unchanged", path.c_str(), where.c_str(),
                                nullptr);
                // from_json may have filled p in part, so a fresh Pref carries the entry. Its raw
                // member alone marks it as unreadable.
                Pref keep;
                keep.raw = val;
                g[key] = std::move(keep);
                continue;
            }
            g[key] = std::move(p);
        }
    }
    return true;
}

json to_document(const Store &s) {
    json doc = json::object();
    for (auto &[gname, g] : s.groups) {
        // Assigning an object first makes a group without entries come out as {} and not as null.
        json &jg = doc[gname] = json::object();
        for (auto &[key, p] : g) jg[key] = to_json(p);
    }
    return doc;
}

// Writes a temporary file beside the target and renames it into place, so a failed write leaves
// the old file whole. Being in the same directory keeps the rename within one file system, and the
// process id keeps two processes from writing to the same temporary file.
bool write_file(const Store &s) {
    // The text is complete before any file is opened: dump throws on text that is not valid UTF-8,
    // and prg_env_db_write then returns 0 with the disk untouched.
    std::string text = to_document(s).dump(2) + "\n";
    std::string tmp = s.path + ".tmp" + std::to_string(static_cast<long>(getpid()));
    FILE *f = std::fopen(tmp.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing flushes buffered data and can fail on a full disk, so its result counts. It stands
    // before ok in the condition so that the file is closed even after a short write.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), s.path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        Vos_Error_Print(0, "Preferences file cannot be written", s.path.c_str(), std::strerror(errno), nullptr);
    }
    return ok;
}

// Builds the new value aside and moves it into p only on success, so a refused value leaves p as
// it was. The caller's pointer must match the type code; nothing here can check that.
bool set_value(Pref &p, int32_t type, const void *value) {
    Pref n;
    n.type = type;
    switch (type) {
    case PRGC_PREF_TYPE_STRING:
        n.text = static_cast<const char *>(value);
        break;
    case PRGC_PREF_TYPE_STRLIST: {
        const PrgT_List *l = static_cast<const PrgT_List *>(value);
        for (int32_t i = 0; i < prg_list_size(l); ++i) {
            const char *t = static_cast<const char *>(prg_list_access(l, i));
            // A NULL item is stored as an empty text, which keeps the positions of the items after
            // it.
            n.list.emplace_back(t ? t : "");
        }
        break;
    }
    case PRGC_PREF_TYPE_INTEGER:
        n.integer = *static_cast<const int32_t *>(value);
        break;
    case PRGC_PREF_TYPE_REAL:
        n.real = *static_cast<const double *>(value);
        // JSON has no NaN or infinity; the library would write null, which from_json could not
        // read back as a real.
        if (!std::isfinite(n.real)) return false;
        break;
    case PRGC_PREF_TYPE_TOGGLE:
        n.toggle = *static_cast<const VosT_Boolean *>(value) != 0;
        break;
    default:
        return false;
    }
    p = std::move(n);
    return true;
}

} // namespace

extern "C" {

int32_t prg_preference_value_get(int32_t type, const char *group, const char *key, const char *, int32_t, void *value) noexcept {
    if (!value) return 0;
    try {
        const Pref *p = find(group, key);
        return p && read_as(*p, type, value) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t prg_preference_value_set(int32_t type, const char *group, const char *key, const char *description, int32_t,
                                 const void *value) noexcept {
    if (!group || !key || !value || !type_name(type)) return 0;
    try {
        Store &s = ready();
        if (s.read_only) return 0;
        Pref p;
        if (!set_value(p, type, value)) return 0;
        p.description = description ? description : "";
        // Reached only after the value was converted, so a refused set creates neither group nor
        // key. It also replaces a raw entry, since the new Pref has no raw JSON.
        s.groups[group][key] = std::move(p);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t prg_preference_text_get(const char *group, const char *key, char *buffer, size_t size) noexcept {
    if (!buffer || size == 0) return 0;
    try {
        const Pref *p = find(group, key);
        if (!p || p->type != PRGC_PREF_TYPE_STRING) return 0;
        prg_string_copy_to_buffer(buffer, size, p->text.c_str());
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t prg_preference_type_get(const char *group, const char *key) noexcept {
    try {
        const Pref *p = find(group, key);
        return p ? p->type : -1;
    } catch (...) {
        return -1;
    }
}

// The text belongs to the stored Pref, so removing the preference or loading another file ends the
// pointer as well.
const char *prg_preference_description_get(const char *group, const char *key) noexcept {
    try {
        const Pref *p = find(group, key);
        return p ? p->description.c_str() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Erases from the map without going through find, so a raw entry can be removed too and is then no
// longer written back. A group that loses its last key stays and is written as an empty object.
int32_t prg_preference_remove(const char *group, const char *key) noexcept {
    if (!group || !key) return 0;
    try {
        Store &s = ready();
        auto g = s.groups.find(group);
        return g != s.groups.end() && g->second.erase(key) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t prg_env_attr_value_get(int32_t type, const char *name, void *value) noexcept {
    if (!name || !value) return 0;
    try {
        for (auto &[gname, g] : ready().groups) {
            auto p = g.find(name);
            // The first group with a readable entry of this name decides, even when its type does
            // not fit: with a string in group "a" and an integer in "b", asking for an integer
            // gives 0. Raw entries are passed over, so a later group can still answer.
            if (p != g.end() && !p->second.raw) return read_as(p->second, type, value) ? 1 : 0;
        }
        return 0;
    } catch (...) {
        return 0;
    }
}

int32_t prg_env_db_write(void) noexcept {
    try {
        Store &s = ready();
        if (s.read_only) return 0;
        if (!s.has_path) return 1;
        if (s.damaged) {
            Vos_Error_Print(0, "Preferences not saved: the preferences file was damaged when it was read", s.path.c_str(),
                            nullptr, nullptr);
            return 0;
        }
        return write_file(s) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t prg_preferences_file_set(const char *path) noexcept {
    try {
        Store &s = store();
        // Keeps ready from consulting the environment later, so the app's choice holds, even a
        // choice of NULL.
        s.env_checked = true;
        s.groups.clear();
        s.damaged = false;
        s.has_path = path != nullptr;
        s.path = path ? path : "";
        // Groups as (!path || load_file(...)) ? 1 : 0, so with NULL nothing is loaded and the call
        // succeeds.
        return !path || load_file(s, s.path) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

const char *prg_preferences_file_get(void) noexcept {
    Store &s = ready();
    return s.has_path ? s.path.c_str() : nullptr;
}

void prg_preferences_reset(void) noexcept {
    Store &s = store();
    // Marked as checked, not unchecked: after a reset the preferences stay in memory only, even
    // when the environment names a file.
    s.env_checked = true;
    s.groups.clear();
    s.path.clear();
    s.has_path = false;
    s.damaged = false;
    s.read_only = false;
}

// Goes through ready, so a file named by the environment is loaded before the flag is set.
// Choosing another file does not clear the flag.
void prg_preferences_read_only_set(int32_t read_only) noexcept { ready().read_only = read_only != 0; }

int32_t prg_preferences_count(void) noexcept {
    int32_t n = 0;
    // Raw entries are left out, so the count covers just what the getters can find.
    for (auto &[gname, g] : ready().groups)
        for (auto &[key, p] : g) n += !p.raw;
    return n;
}

} // extern "C"
