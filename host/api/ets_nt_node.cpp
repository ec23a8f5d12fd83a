/* Node aliases, and the selection calls under the names the module uses (kept in ets_selection). */
#include "ets_nt_node.h"
#include "ets_selection.h"

#include "ets_internal.h"
#include "ets_topo.h"

namespace ets {
namespace {

// Keeps two things on network nodes, alias lists and port name/type pairs, and serves them through
// C entry points that turn exceptions into a plain failure result. Each node call starts by
// resolving its handle here: a stale handle, a non-object or an object of another kind, a utility
// included, gives null. Port texts are stored once per process in a shared table and nodes hold
// only numbers into it, so changing a port means expanding the numbers to strings, editing those
// and assigning the whole set again.
Object *node_of(const EtsT_Obj_Handle &h) {
    Object *o = object_of(rep_of(h));
    return o && o->kind == ObjKind::Node ? o : nullptr;
}

PrgT_List *aliases_get(const EtsT_Obj_Handle &h) {
    Object *o = node_of(h);
    if (!o || o->aliases().empty()) return nullptr;
    PrgT_List *list = prg_list_create();
    if (!list) return nullptr;
    // Only the pointer is passed on, without the view's length, so the alias storage must keep
    // each text NUL-terminated.
    for (std::string_view a : o->aliases()) prg_list_insert(list, prg_string_copy(a.data()), PRGC_LISTPOS_TAIL);
    return list;
}

int32_t aliases_set(const EtsT_Obj_Handle &h, PrgT_List *list) {
    Object *o = node_of(h);
    if (!o) return 0;
    // The new list is built aside and moved in last, so an exception while copying leaves the
    // node's old aliases in place.
    AliasList aliases;
    const int32_t n = list ? prg_list_size(list) : 0;
    for (int32_t i = 0; i < n; ++i)
        if (const char *a = static_cast<const char *>(prg_list_access(list, i))) aliases.push_back(a);
    aliases.shrink_to_fit();
    o->aliases() = std::move(aliases);
    return 1;
}

EtsT_Obj_Handle by_alias_find(const EtsT_Obj_Handle &h, const char *alias) {
    HandleRep r = rep_of(h);
    // model_of also accepts object handles, so the kind is tested first to admit a model handle
    // only.
    Model *m = r.kind == HKind::Model ? model_of(r) : nullptr;
    if (!m || !alias) return invalid_handle();
    // add_object appends to this list, so when two nodes share an alias the earlier one wins.
    for (uint64_t id : m->nodes) {
        const Object *o = m->get(id);
        if (!o || !o->installed) continue;
        for (std::string_view a : o->aliases())
            if (a == alias) return handle_of(HKind::Object, m->id, id);
    }
    return invalid_handle();
}

// A port's text as kept: a tab or line break becomes a blank.
std::string port_text_clean(const char *text) {
    std::string out = text ? text : "";
    for (char &c : out)
        if (c == '\t' || c == '\n') c = ' ';
    return out;
}

// The port texts kept for the process, by number; never destroyed, as nodes may let go of
// theirs during exit.
struct PortTexts {
    std::unordered_map<std::string, uint32_t> ids;
    // Points at the keys of `ids`. Rehashing an unordered_map doesn't move its elements and no
    // entry is erased, so the pointers stay valid.
    std::vector<const std::string *> texts;

    uint32_t id(std::string text) {
        auto it = ids.find(text);
        if (it != ids.end()) return it->second;
        if (texts.size() >= UINT32_MAX) throw std::length_error("port texts");
        const auto id = static_cast<uint32_t>(texts.size());
        it = ids.emplace(std::move(text), id).first;
        texts.push_back(&it->first);
        return id;
    }
};

PortTexts &port_texts() {
    static auto *texts = new PortTexts;
    return *texts;
}

} // namespace

// No range check: `id` must have come from PortTexts::id.
const std::string &PortTypes::port_text(uint32_t id) { return *port_texts().texts[id]; }

// Stores port i's name number at 2i and its type number at 2i+1. With an empty text table, ports
// (eth0, ppp) and (eth1, ppp) give 0, 1, 2, 1. The limit on `count` keeps twice the count within
// 32 bits.
void PortTypes::assign(const std::pair<const char *, const char *> *ports, size_t count) {
    if (count > UINT32_MAX / 2) throw std::length_error("ports");
    std::unique_ptr<uint32_t[]> ids(count ? new uint32_t[2 * count] : nullptr);
    PortTexts &texts = port_texts();
    for (size_t i = 0; i < count; ++i) {
        ids[2 * i] = texts.id(port_text_clean(ports[i].first));
        ids[2 * i + 1] = texts.id(port_text_clean(ports[i].second));
    }
    // Replaced only after every text has its number, so a throw above leaves the previous ports
    // whole.
    ids_ = std::move(ids);
    count_ = static_cast<uint32_t>(count);
}

void node_port_types_set(Object &node, const std::pair<const char *, const char *> *ports, size_t count) {
    node.port_types().assign(ports, count);
}

std::vector<std::pair<std::string, std::string>> node_port_types_get(const Object &node) {
    std::vector<std::pair<std::string, std::string>> out;
    const PortTypes &p = node.port_types();
    out.reserve(p.size());
    for (size_t i = 0; i < p.size(); ++i) out.emplace_back(p.name(i), p.type(i));
    return out;
}

} // namespace ets

using namespace ets;

extern "C" {

PrgT_List *Ets_Nt_Node_Aliases_Get(EtsT_Obj_Handle node) noexcept {
    try {
        return aliases_get(node);
    } catch (...) {
        return nullptr;
    }
}

int32_t Ets_Nt_Node_Aliases_Set(EtsT_Obj_Handle node, PrgT_List *list) noexcept {
    try {
        return aliases_set(node, list);
    } catch (...) {
        return 0;
    }
}

EtsT_Obj_Handle Ets_Nt_Node_By_Alias_Find(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, const char *alias) noexcept {
    // Declared outside the try so that `out` receives the invalid handle on failure too.
    EtsT_Obj_Handle h;
    try {
        h = by_alias_find(model, alias);
    } catch (...) {
        h = invalid_handle();
    }
    if (out) *out = h;
    return h;
}

int32_t Ets_Nt_Node_Port_Types_Get(EtsT_Obj_Handle node, PrgT_List *names, PrgT_List *types) noexcept {
    try {
        Object *o = node_of(node);
        if (!o || !names || !types) return 0;
        const PortTypes &ports = o->port_types();
        for (size_t i = 0; i < ports.size(); ++i) {
            prg_list_insert(names, prg_string_copy(ports.name(i).c_str()), PRGC_LISTPOS_TAIL);
            prg_list_insert(types, prg_string_copy(ports.type(i).c_str()), PRGC_LISTPOS_TAIL);
        }
        return static_cast<int32_t>(ports.size());
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Nt_Node_Port_Type_Set(EtsT_Obj_Handle node, const char *port_name, const char *type) noexcept {
    try {
        Object *o = node_of(node);
        if (!o || !port_name || !type) return 0;
        // Works on copies because a kept text may be shared by many nodes; editing it in place
        // would change them all.
        auto ports = node_port_types_get(*o);
        for (auto &port : ports) {
            if (port.first != port_name) continue;
            port.second = type;
            std::vector<std::pair<const char *, const char *>> texts;
            texts.reserve(ports.size());
            // These pointers borrow from `ports`, which must stay unchanged until the set call
            // returns.
            for (const auto &[name, kind] : ports) texts.emplace_back(name.c_str(), kind.c_str());
            node_port_types_set(*o, texts.data(), texts.size());
            return 1;
        }
        return 0;
    } catch (...) {
        return 0;
    }
}

// The model's selection lives in ets_selection; the module reads it through these names.
int32_t Ets_Model_Selected_Count_Get(EtsT_Obj_Handle model) noexcept { return Ets_Model_Selection_Count_Get(model); }

// Adds no checks of its own; the answer for a bad model or list is decided in ets_selection.
int32_t Ets_Model_Selected_List_Get(EtsT_Obj_Handle model, EtsT_Obj_List *list) noexcept {
    return Ets_Model_Selection_List_Get(model, list);
}

} // extern "C"
