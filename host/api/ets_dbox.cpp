// The dialog runtime: definitions (JSON), binding of procedures by name, dialogs and their
// controls, tables and popups, the scripted user, file choosers and the edit pad.
#include "ets_dbox.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "ets_dbox_internal.h"
#include "ets_msg.h"
#include "vos.h"

#ifndef PELLARIN_DEFAULT_DIALOG_DIR
// Runs dialogs without a screen: a JSON definition becomes a dialog with controls, and text
// scripts take the user's part. Ets_Dbox_Load finds the definition, binds procedure names to
// functions and sends the open message; play then turns script actions into changed control state
// and calls of the bound procedures. Shared state sits in one Runtime, whose sets of live dialogs
// and controls let the C functions ignore handles that have gone. A closed dialog leaves those
// sets at once, but its memory stays until the outermost Enter ends, so code that runs procedures
// must hold an Enter.
#define PELLARIN_DEFAULT_DIALOG_DIR "host/dialogs"
#endif

namespace {

using json = nlohmann::json;

// ---- definitions ------------------------------------------------------------------------------

enum class Sig {
    Handler,
    // Such a procedure gets just the dialog and the message number; submessage, control and data
    // are dropped.
    Event,
    Dialog,
    CellText,
    // With the owned kinds call_text copies the returned text and then frees it with prg_mem_free;
    // with the plain kinds the text stays the procedure's.
    CellTextOwned,
    RowText,
    RowTextOwned,
    Cell,
    Row,
    CellStore,
    TreeInit,
    TreeClick
};

struct SigName {
    const char *name;
    Sig sig;
};
constexpr SigName kSigNames[] = {
    {"handler", Sig::Handler},
    {"event", Sig::Event},
    {"dialog", Sig::Dialog},
    {"cell_text", Sig::CellText},
    {"cell_text_owned", Sig::CellTextOwned},
    {"row_text", Sig::RowText},
    {"row_text_owned", Sig::RowTextOwned},
    {"cell", Sig::Cell},
    {"row", Sig::Row},
    {"cell_store", Sig::CellStore},
    {"tree_init", Sig::TreeInit},
    {"tree_click", Sig::TreeClick},
};

struct BindingDef {
    std::string proc;
    Sig sig = Sig::Handler;
};

// The JSON "value" fills either text or value, depending on whether it is a string.
struct CtlDef {
    std::string name, type, label, group, text;
    bool enabled = true, visible = true;
    int32_t value = 0;
    int32_t columns = 1;
    std::vector<std::string> entries;
    std::map<std::string, BindingDef> bindings; // by role: click, display, tooltip, store, init
};

// ok and cancel name controls of this dialog or are empty; definition_from refuses a name that no
// control has.
struct DboxDef {
    std::string name, title, ok, cancel;
    std::optional<BindingDef> proc;
    std::vector<CtlDef> controls;
};

// Later code picks a control's behaviour by comparing these texts, so a new type also has to be
// added where role_signatures and run_action test for it.
const char *const kCtlTypes[] = {"button", "toggle", "radio", "text", "label", "list", "combo", "area", "table", "tree"};

// Default and allowed signatures of each role on each kind of control.
bool role_signatures(const std::string &type, const std::string &role, Sig &def, std::vector<Sig> &allowed) {
    // The signature chosen here decides the type a function pointer is cast to when it is called.
    // A role may therefore allow only the signatures its caller handles: call_cell_click, for one,
    // treats everything but Row as Cell.
    if (role == "click") {
        if (type == "table") {
            def = Sig::Cell;
            allowed = {Sig::Cell, Sig::Row};
        } else if (type == "tree") {
            def = Sig::TreeClick;
            allowed = {Sig::TreeClick};
        } else {
            def = Sig::Handler;
            allowed = {Sig::Handler, Sig::Dialog};
        }
        return true;
    }
    if ((role == "display" || role == "tooltip") && type == "table") {
        def = Sig::CellText;
        allowed = {Sig::CellText, Sig::CellTextOwned, Sig::RowText, Sig::RowTextOwned};
        return true;
    }
    if (role == "store" && type == "table") {
        def = Sig::CellStore;
        allowed = {Sig::CellStore};
        return true;
    }
    if (role == "right_click" && type == "tree") {
        def = Sig::TreeClick;
        allowed = {Sig::TreeClick};
        return true;
    }
    if (role == "init" && type == "tree") {
        def = Sig::TreeInit;
        allowed = {Sig::TreeInit};
        return true;
    }
    // Makes definition_from refuse the role for this type, for example "store" on a button.
    return false;
}

// Reads "proc" or {"proc": ..., "signature": ...}; throws a message on failure.
BindingDef binding_from(const json &j, Sig def, const std::vector<Sig> &allowed, const std::string &where) {
    BindingDef b;
    // Stands when the JSON gives a bare name or an object without "signature".
    b.sig = def;
    if (j.is_string()) {
        b.proc = j.get<std::string>();
    } else if (j.is_object() && j.contains("proc") && j["proc"].is_string()) {
        b.proc = j["proc"].get<std::string>();
        if (j.contains("signature")) {
            if (!j["signature"].is_string()) throw std::runtime_error(where + ": signature is not a text");
            std::string s = j["signature"].get<std::string>();
            bool found = false;
            for (const SigName &n : kSigNames)
                if (s == n.name) {
                    b.sig = n.sig;
                    found = true;
                }
            if (!found) throw std::runtime_error(where + ": unknown signature \"" + s + "\"");
        }
    } else {
        throw std::runtime_error(where + ": a procedure name or {\"proc\", \"signature\"} is expected");
    }
    if (b.proc.empty()) throw std::runtime_error(where + ": empty procedure name");
    // Tested after the name was looked up, since a known signature may still not fit: "cell_text"
    // exists but is refused for the click of a button.
    if (std::find(allowed.begin(), allowed.end(), b.sig) == allowed.end())
        throw std::runtime_error(where + ": this signature cannot be used here");
    return b;
}

std::string text_field(const json &j, const char *key, const std::string &where) {
    // A missing field and an empty text give the same result; a field of another JSON type is an
    // error.
    if (!j.contains(key)) return "";
    if (!j[key].is_string()) throw std::runtime_error(where + ": \"" + key + "\" is not a text");
    return j[key].get<std::string>();
}

bool names_contains(const DboxDef &d, const std::string &name) {
    return std::any_of(d.controls.begin(), d.controls.end(), [&](const CtlDef &c) { return c.name == name; });
}

// Gives a complete definition or throws, so register_json does not store half of one. Wrong types
// met by the JSON library's own get calls throw too and end in the same catch.
DboxDef definition_from(const json &j) {
    if (!j.is_object()) throw std::runtime_error("a dialog definition is a JSON object");
    DboxDef d;
    d.name = text_field(j, "name", "dialog");
    if (d.name.empty()) throw std::runtime_error("the dialog has no \"name\"");
    std::string where = "dialog " + d.name;
    d.title = text_field(j, "title", where);
    d.ok = text_field(j, "ok", where);
    d.cancel = text_field(j, "cancel", where);
    if (j.contains("proc")) d.proc = binding_from(j["proc"], Sig::Handler, {Sig::Handler, Sig::Event}, where + " proc");
    if (j.contains("controls")) {
        if (!j["controls"].is_array()) throw std::runtime_error(where + ": \"controls\" is not a list");
        std::unordered_set<std::string> names;
        for (const json &jc : j["controls"]) {
            if (!jc.is_object()) throw std::runtime_error(where + ": a control is not an object");
            CtlDef c;
            c.name = text_field(jc, "name", where);
            if (c.name.empty()) throw std::runtime_error(where + ": a control has no name");
            std::string cw = where + " control " + c.name;
            // Names must be unique because a loaded dialog finds its controls through a map from
            // name to control, where a second one would hide the first.
            if (!names.insert(c.name).second) throw std::runtime_error(cw + ": name used twice");
            c.type = text_field(jc, "type", cw);
            if (std::none_of(std::begin(kCtlTypes), std::end(kCtlTypes), [&](const char *t) { return c.type == t; }))
                throw std::runtime_error(cw + ": unknown type \"" + c.type + "\"");
            c.label = text_field(jc, "label", cw);
            c.group = text_field(jc, "group", cw);
            if (jc.contains("enabled")) c.enabled = jc["enabled"].get<bool>();
            if (jc.contains("visible")) c.visible = jc["visible"].get<bool>();
            if (jc.contains("columns")) c.columns = jc["columns"].get<int32_t>();
            if (jc.contains("value")) {
                // By JSON type: "abc" sets the text, true sets the value 1, and 5 sets the value
                // 5.
                if (jc["value"].is_string()) c.text = jc["value"].get<std::string>();
                else if (jc["value"].is_boolean()) c.value = jc["value"].get<bool>();
                else c.value = jc["value"].get<int32_t>();
            }
            if (jc.contains("entries"))
                for (const json &e : jc["entries"]) c.entries.push_back(e.get<std::string>());
            // Other keys of the control are ignored, but one of these roles on a type that does
            // not have it is an error.
            for (const char *role : {"click", "display", "tooltip", "store", "init", "right_click"}) {
                if (!jc.contains(role)) continue;
                Sig def;
                std::vector<Sig> allowed;
                if (!role_signatures(c.type, role, def, allowed))
                    throw std::runtime_error(cw + ": a " + c.type + " has no \"" + role + "\" procedure");
                c.bindings[role] = binding_from(jc[role], def, allowed, cw + " " + role);
            }
            d.controls.push_back(std::move(c));
        }
    }
    // Checked after the controls are read, because the dialog names its OK and cancel controls
    // from outside the list and needs all of them known.
    for (const std::string *ref : {&d.ok, &d.cancel})
        if (!ref->empty() && !names_contains(d, *ref)) throw std::runtime_error(where + ": no control \"" + *ref + "\"");
    return d;
}

// ---- dialogs and controls ---------------------------------------------------------------------

struct Binding {
    std::string proc;
    Sig sig = Sig::Handler;
    // Null when no function of that name was found. The binding then acts as if it were absent,
    // both in EtsT_Ctl::binding and in call_dbox_proc.
    EtsT_Proc fn = nullptr;
};

} // namespace

// One struct serves all control types, and the type decides which fields matter: lines for an
// area, entries and selected for a list or combo, the row, column and popup fields for a table,
// root and marks for a tree.
struct EtsT_Ctl {
    EtsT_Dbox *dbox = nullptr;
    std::string name, type, label, group, text;
    bool enabled = true, visible = true;
    int32_t value = 0;
    int32_t columns = 1;
    std::vector<std::string> lines, entries;
    // An index into entries, -1 when none is selected; a combo may then still hold a typed text.
    int32_t selected = -1;
    // A row of -1 means that no cell is selected or being edited.
    int32_t rows = 0, sel_row = -1, sel_col = -1, edit_row = -1, edit_col = -1;
    bool popup_open = false;
    int32_t popup_row = -1, popup_col = -1;
    std::vector<std::string> popup;
    // Nothing is drawn; refresh calls are counted here so that they can be read back.
    int32_t refreshes = 0;
    // Linked both ways: the element's root_of points back to this control.
    // ets_ctl_tree_root_forget undoes both sides, so change them together.
    EtsT_Tree_Element *root = nullptr;
    EtsT_Tree_Ctl_Marks marks;
    std::map<std::string, Binding> bindings;

    // Gives null both for a role the definition does not name and for one whose procedure was not
    // found, so callers need a single test.
    const Binding *binding(const char *role) const {
        auto it = bindings.find(role);
        return it == bindings.end() || !it->second.fn ? nullptr : &it->second;
    }
};

struct EtsT_Dbox {
    std::string name, title, ok, cancel, help_file;
    void *state = nullptr;
    EtsT_Dbox *parent = nullptr;
    bool visible = true, closed = false, modal = false;
    int32_t help_shown = 0;
    uint64_t shown_at = 0; // the runtime's show count when Ets_Dbox_Show last showed it
    int32_t bounds[4] = {0, 0, 0, 0};
    int32_t action = ETSC_DBOX_CLOSED_NONE; // the way a close during the running action counts
    // Stays at none while the dialog is open; close_dbox sets it and play and Ets_Dbox_Block read
    // it from the closed dialog.
    int32_t closed_way = ETSC_DBOX_CLOSED_NONE;
    Binding proc;
    std::vector<std::unique_ptr<EtsT_Ctl>> ctls;
    // Points into ctls. The controls are held by pointer there, so these addresses do not change
    // when the vector grows or the dialog moves to the dead list.
    std::unordered_map<std::string, EtsT_Ctl *> by_name;
};

namespace {

// One parsed script line. Which fields are filled depends on the verb, and "confirm" keeps its
// answer in row.
struct Action {
    std::string verb, ctl, text;
    int32_t row = 0, col = 0;
    int32_t line = 0;
};
using Script = std::vector<Action>;

struct Runtime {
    // By the name inside the definition, not by file name.
    std::map<std::string, DboxDef> defs;
    std::string dir;
    bool dir_set = false;
    std::unordered_map<std::string, EtsT_Proc> procs;
    EtsT_Dbox_Proc_Lookup lookup = nullptr;
    void *lookup_data = nullptr;
    // Searched in the order added when a procedure is looked up by name.
    std::vector<void *> modules;

    std::vector<EtsT_Dbox *> open; // in opening order
    std::vector<std::unique_ptr<EtsT_Dbox>> owned;
    // Closed dialogs waiting for the outermost Enter to end.
    std::vector<std::unique_ptr<EtsT_Dbox>> dead;
    // Handles are looked up here by address, without reading what they point to, so even a handle
    // whose dialog has been released can be tested.
    std::unordered_set<const EtsT_Dbox *> live_dboxes;
    std::unordered_set<const EtsT_Ctl *> live_ctls;
    int32_t depth = 0;

    // By dialog name; each Ets_Dbox_Block takes one script from the front.
    std::map<std::string, std::deque<Script>> queued;
    std::string script_error;
    std::map<std::string, int32_t> last_close;

    // An entry without a value stands for a cancelled chooser.
    std::deque<std::optional<std::string>> chooser_answers;
    std::string chooser_title, chooser_start;
    int32_t pad_count = 0;
    std::string pad_path, pad_title;
    int32_t scripting = 0, raw_play = 0;
    uint64_t shows = 0; // Ets_Dbox_Show calls so far
};

// Made on first use and not deleted, so dialogs and registered procedures can still be reached
// while static objects are destroyed at exit.
Runtime &rt() {
    static auto *r = new Runtime;
    return *r;
}

// Every entry that may run module procedures holds one; closed dialogs are released when the
// outermost one ends, so a handler may close its own dialog and return safely.
struct Enter {
    // For example, a script played from outside holds depth 1 and a click inside it depth 2. A
    // dialog closed by that click's handler stays in dead until play returns and the depth is 0
    // again.
    Enter() { ++rt().depth; }
    ~Enter() {
        if (--rt().depth == 0) rt().dead.clear();
    }
    Enter(const Enter &) = delete;
    Enter &operator=(const Enter &) = delete;
};

bool dbox_alive(const EtsT_Dbox *d) { return d && rt().live_dboxes.count(d) != 0; }
bool ctl_alive(const EtsT_Ctl *c) { return c && rt().live_ctls.count(c) != 0; }

// The name becomes part of a file path, so only letters, digits, "_", "-" and "." pass and the
// first character may not be a dot: "net-1.2" is accepted, "a/b" and "../x" are not.
bool plain_name(const char *name) {
    if (!name || !*name || name[0] == '.') return false;
    for (const char *p = name; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_' && *p != '-' && *p != '.') return false;
    return true;
}

std::string definitions_dir() {
    Runtime &r = rt();
    // A folder set by call wins over the environment variable, and that wins over the built-in
    // default. An empty variable counts as not set.
    if (r.dir_set) return r.dir;
    const char *env = std::getenv("PELLARIN_DIALOG_DIR");
    return env && *env ? env : PELLARIN_DEFAULT_DIALOG_DIR;
}

bool register_json(const std::string &text, const std::string &origin) {
    try {
        DboxDef d = definition_from(json::parse(text));
        std::string name = d.name;
        // Replaces an earlier definition of the same name. Dialogs already loaded keep the texts
        // and controls they copied.
        rt().defs[name] = std::move(d);
        return true;
    } catch (const std::exception &e) {
        Vos_Error_Print(0, "Dialog definition cannot be read", origin.c_str(), e.what(), nullptr);
        return false;
    }
}

const DboxDef *definition_find(const char *name) {
    Runtime &r = rt();
    auto it = r.defs.find(name);
    // A definition registered in code or read before wins over the file, so a changed file is not
    // read again until Ets_Dbox_Definitions_Clear.
    if (it != r.defs.end()) return &it->second;
    std::string path = definitions_dir() + "/" + name + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    if (!register_json(ss.str(), path)) return nullptr;
    it = r.defs.find(name);
    // register_json stores under the name inside the JSON. If "a.json" says its name is "b", then
    // "b" is now registered but the search for "a" still fails.
    if (it == r.defs.end()) {
        Vos_Error_Print(0, "Dialog definition names another dialog", path.c_str(), name, nullptr);
        return nullptr;
    }
    return &it->second;
}

Binding bind_proc(const BindingDef &b, const std::string &dbox_name) {
    Binding out{b.proc, b.sig, Ets_Dbox_Proc_Find(b.proc.c_str())};
    // A missing procedure is reported but does not stop the load; the role then does nothing when
    // used.
    if (!out.fn)
        Vos_Error_Print(0, "Dialog procedure not found", ("dialog " + dbox_name).c_str(), ("procedure " + b.proc).c_str(),
                        nullptr);
    return out;
}

// Sends one message to the dialog's own procedure; without one the message is dropped. The Enter
// keeps the dialog's memory in place if the procedure closes it.
void call_dbox_proc(EtsT_Dbox *d, int32_t message, int32_t submessage, const char *control, void *data) {
    if (!d->proc.fn) return;
    Enter guard;
    if (d->proc.sig == Sig::Event) reinterpret_cast<EtsT_Dbox_Event_Proc>(d->proc.fn)(d, message);
    else reinterpret_cast<EtsT_Dbox_Handler_Proc>(d->proc.fn)(d, message, submessage, control, data);
}

void call_click(EtsT_Ctl *c) {
    const Binding *b = c->binding("click");
    if (!b) return;
    Enter guard;
    EtsT_Dbox *d = c->dbox;
    std::string name = c->name; // the control may be released by the handler
    // Definitions allow just these two kinds for a click outside tables and trees, so the default
    // case is not reached by a control read from JSON.
    switch (b->sig) {
    case Sig::Dialog:
        reinterpret_cast<EtsT_Dbox_Dialog_Proc>(b->fn)(d);
        break;
    case Sig::Handler:
        reinterpret_cast<EtsT_Dbox_Handler_Proc>(b->fn)(d, ETSC_DBOX_MSG_CONTROL, 0, name.c_str(), nullptr);
        break;
    default:
        break;
    }
}

void call_cell_click(EtsT_Ctl *c, int32_t row, int32_t col) {
    const Binding *b = c->binding("click");
    if (!b) return;
    Enter guard;
    std::string name = c->name;
    // A row procedure does not get the column.
    if (b->sig == Sig::Row) reinterpret_cast<EtsT_Dbox_Row_Proc>(b->fn)(c->dbox, name.c_str(), row);
    else reinterpret_cast<EtsT_Dbox_Cell_Proc>(b->fn)(c->dbox, name.c_str(), row, col);
}

// The runtime keeps no cell texts. The store procedure has to keep the new text, and the display
// procedure has to give it back when asked.
void call_store(EtsT_Ctl *c, int32_t row, int32_t col, const std::string &text) {
    const Binding *b = c->binding("store");
    if (!b) return;
    Enter guard;
    std::string name = c->name;
    reinterpret_cast<EtsT_Dbox_Cell_Store_Proc>(b->fn)(c->dbox, name.c_str(), row, col, text.c_str());
}

// The text a display or tooltip procedure gives; nullopt when it gives none.
std::optional<std::string> call_text(EtsT_Ctl *c, const char *role, int32_t row, int32_t col) {
    const Binding *b = c->binding(role);
    if (!b) return std::nullopt;
    Enter guard;
    std::string name = c->name;
    const char *t = nullptr;
    if (b->sig == Sig::RowText || b->sig == Sig::RowTextOwned)
        t = reinterpret_cast<EtsT_Dbox_Row_Text_Proc>(b->fn)(c->dbox, name.c_str(), row);
    else t = reinterpret_cast<EtsT_Dbox_Cell_Text_Proc>(b->fn)(c->dbox, name.c_str(), row, col);
    if (!t) return std::nullopt;
    // Copied before the free below, and so that the result does not depend on a buffer the
    // procedure may use again at its next call.
    std::string out = t;
    if (b->sig == Sig::CellTextOwned || b->sig == Sig::RowTextOwned) prg_mem_free(const_cast<char *>(t));
    return out;
}

void close_dbox(EtsT_Dbox *d, int32_t way) {
    // The close message below is sent while the dialog is still live, so its procedure may ask for
    // the same close again; the closed flag ends that second call here.
    if (!dbox_alive(d) || d->closed) return;
    Enter guard;
    d->closed = true;
    // An explicit way wins, then the way of the running action, then "other". If the OK button's
    // handler calls Ets_Dbox_Destroy, way is none and action is OK, so the dialog counts as closed
    // by OK; the same call outside a press gives "other".
    d->closed_way = way != ETSC_DBOX_CLOSED_NONE ? way : d->action != ETSC_DBOX_CLOSED_NONE ? d->action : ETSC_DBOX_CLOSED_OTHER;
    // Must come before the dialog leaves the live sets, or the procedure could no longer read its
    // state and controls through the C functions.
    call_dbox_proc(d, ETSC_DBOX_MSG_CLOSE, 0, nullptr, nullptr);
    Runtime &r = rt();
    try {
        r.last_close[d->name] = d->closed_way;
    } catch (...) {}
    for (auto &c : d->ctls) {
        // The element may outlive the control, so the link between them is cut before the control
        // goes.
        if (c->root) ets_ctl_tree_root_forget(c.get(), c->root);
        r.live_ctls.erase(c.get());
    }
    r.live_dboxes.erase(d);
    r.open.erase(std::remove(r.open.begin(), r.open.end(), d), r.open.end());
    auto it = std::find_if(r.owned.begin(), r.owned.end(), [&](auto &p) { return p.get() == d; });
    if (it != r.owned.end()) {
        r.dead.push_back(std::move(*it)); // released when the outermost runtime entry ends
        r.owned.erase(it);
    }
}

// Setting a radio clears the others of its group; clearing one leaves the others alone, so a group
// can end up with none set. Radios without a group do not affect each other.
void set_radio(EtsT_Ctl *c, int32_t value) {
    c->value = value;
    if (value == 0 || c->group.empty()) return;
    for (auto &o : c->dbox->ctls)
        if (o.get() != c && o->type == "radio" && o->group == c->group) o->value = 0;
}

// ---- scripts ----------------------------------------------------------------------------------

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes a whole decimal number only: "12" passes, "12x" and "3000000000" (above the 32-bit limit)
// fail. On failure out is left as it was.
bool parse_int(const std::string &t, int32_t &out) {
    if (t.empty()) return false;
    char *end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    if (*end || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Splits off the next blank-separated word of `rest`.
std::string next_word(std::string &rest) {
    // From "  click apply" it returns "click" and leaves " apply" in rest, so repeated calls walk
    // through the line.
    size_t b = rest.find_first_not_of(" \t");
    if (b == std::string::npos) {
        rest.clear();
        return "";
    }
    size_t e = rest.find_first_of(" \t", b);
    std::string w = rest.substr(b, e == std::string::npos ? std::string::npos : e - b);
    rest = e == std::string::npos ? "" : rest.substr(e);
    return w;
}

// The last argument: a "quoted" text with \" and \\ escapes, or the rest of the line.
std::string last_text(const std::string &rest) {
    size_t b = rest.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    // Unquoted text loses the blanks around it but keeps those inside. Quotes are needed for outer
    // blanks, a line break or an empty text that is meant to be seen.
    if (rest[b] != '"') {
        size_t e = rest.find_last_not_of(" \t\r");
        return rest.substr(b, e - b + 1);
    }
    std::string out;
    size_t i = b + 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        if (rest[i] == '\\' && i + 1 < rest.size()) {
            ++i;
            // Backslash and n give a line break; any other character after a backslash stands for
            // itself, which covers the quote and the backslash.
            out += rest[i] == 'n' ? '\n' : rest[i];
        } else {
            out += rest[i];
        }
    }
    // The loop stops at the closing quote or at the end of the line; reaching the end means that
    // the quote is missing.
    if (i >= rest.size()) throw ScriptError("unterminated quoted text");
    if (rest.find_first_not_of(" \t\r", i + 1) != std::string::npos) throw ScriptError("text after the quoted text");
    return out;
}

// Reads the whole script before any action runs, so a mistake in the last line keeps the first
// from being played. Whether a control exists is not checked here but when its action runs.
Script parse_script(const char *text) {
    Script s;
    std::istringstream in(text ? text : "");
    std::string line;
    int32_t n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that the number in a message is the line in the
        // script's text.
        ++n;
        try {
            std::string rest = line;
            Action a;
            a.line = n;
            a.verb = next_word(rest);
            if (a.verb.empty() || a.verb[0] == '#') continue;
            // These helpers take words from the front of rest, so their calls must follow the
            // order of the arguments in the line.
            auto need_ctl = [&] {
                a.ctl = next_word(rest);
                if (a.ctl.empty()) throw ScriptError("a control name is expected");
            };
            auto need_int = [&](int32_t &v, const char *what) {
                if (!parse_int(next_word(rest), v)) throw ScriptError(std::string("a number is expected for ") + what);
            };
            auto no_more = [&] {
                if (rest.find_first_not_of(" \t\r") != std::string::npos) throw ScriptError("unexpected text at the end");
            };
            if (a.verb == "click") {
                need_ctl();
                no_more();
            } else if (a.verb == "set") {
                need_ctl();
                // May be empty, unlike a path or a tree element: "set" with no text clears a text
                // field.
                a.text = last_text(rest);
            } else if (a.verb == "select" || a.verb == "cell-click") {
                need_ctl();
                need_int(a.row, "the row");
                need_int(a.col, "the column");
                no_more();
            } else if (a.verb == "row-click") {
                need_ctl();
                need_int(a.row, "the row");
                no_more();
            } else if (a.verb == "cell-store" || a.verb == "choose") {
                need_ctl();
                need_int(a.row, "the row");
                need_int(a.col, "the column");
                a.text = last_text(rest);
            } else if (a.verb == "ok" || a.verb == "cancel" || a.verb == "close" || a.verb == "file-cancel") {
                no_more();
            } else if (a.verb == "confirm") {
                need_int(a.row, "the answer");
                no_more();
            } else if (a.verb == "file") {
                a.text = last_text(rest);
                if (a.text.empty()) throw ScriptError("a path is expected");
            } else if (a.verb == "tree-select" || a.verb == "tree-select-add" || a.verb == "tree-click" ||
                       a.verb == "tree-right-click" || a.verb == "tree-check") {
                need_ctl();
                a.text = last_text(rest);
                if (a.text.empty()) throw ScriptError("an element path is expected");
            } else {
                throw ScriptError("unknown action \"" + a.verb + "\"");
            }
            s.push_back(std::move(a));
        } catch (const ScriptError &e) {
            // Adds the line number in one place, so the checks above throw plain messages.
            throw ScriptError("line " + std::to_string(n) + ": " + e.what());
        }
    }
    return s;
}

// Tested when the action runs, because an earlier action's procedure may have enabled, shown or
// hidden the control. Every failure throws ScriptError, which play turns into the script's error.
EtsT_Ctl *usable_ctl(EtsT_Dbox *d, const Action &a, std::initializer_list<const char *> types) {
    auto it = d->by_name.find(a.ctl);
    if (it == d->by_name.end()) throw ScriptError("no control \"" + a.ctl + "\"");
    EtsT_Ctl *c = it->second;
    if (std::none_of(types.begin(), types.end(), [&](const char *t) { return c->type == t; }))
        throw ScriptError("control \"" + a.ctl + "\" is a " + c->type + " and cannot take \"" + a.verb + "\"");
    if (!c->enabled) throw ScriptError("control \"" + a.ctl + "\" is disabled");
    if (!c->visible) throw ScriptError("control \"" + a.ctl + "\" is hidden");
    return c;
}

void press(EtsT_Dbox *d, const std::string &ctl, int32_t way) {
    Action a;
    a.verb = way == ETSC_DBOX_CLOSED_OK ? "ok" : "cancel";
    a.ctl = ctl;
    EtsT_Ctl *c = usable_ctl(d, a, {"button"});
    // Set before the click, so that a close from inside the handler counts as this button's way.
    // The check of the control comes first, so a refused press leaves action alone.
    d->action = way;
    call_click(c);
    // Reset so that a later close is not taken for this press. If the handler closed the dialog,
    // its way is already recorded.
    if (dbox_alive(d)) d->action = ETSC_DBOX_CLOSED_NONE;
}

// Changes the control's state first and calls its procedure afterwards, as the procedure may read
// the new state. An action that cannot be done throws ScriptError before its procedure is called.
void run_action(EtsT_Dbox *d, const Action &a) {
    Runtime &r = rt();
    if (a.verb == "click") {
        EtsT_Ctl *c = usable_ctl(d, a, {"button", "toggle", "radio", "text", "area", "label"});
        if (c->type == "toggle") c->value = !c->value;
        else if (c->type == "radio") set_radio(c, 1);
        call_click(c);
    } else if (a.verb == "set") {
        EtsT_Ctl *c = usable_ctl(d, a, {"toggle", "radio", "text", "list", "combo", "area"});
        if (c->type == "toggle" || c->type == "radio") {
            int32_t v = 0;
            if (!parse_int(a.text, v)) throw ScriptError("control \"" + a.ctl + "\" takes a number");
            // Any number but 0 counts as 1. Setting a radio to 0 clears it without choosing
            // another.
            if (c->type == "radio") set_radio(c, v != 0);
            else c->value = v != 0;
        } else if (c->type == "list" || c->type == "combo") {
            // The text is tried as an entry first and as an index second. With the entries "10"
            // and "20", setting "20" picks index 1 by its text and setting "0" picks index 0,
            // which is "10".
            auto hit = std::find(c->entries.begin(), c->entries.end(), a.text);
            int32_t idx = -1;
            if (hit != c->entries.end()) idx = static_cast<int32_t>(hit - c->entries.begin());
            else if (!parse_int(a.text, idx) || idx < 0 || idx >= static_cast<int32_t>(c->entries.size())) {
                if (c->type == "list") throw ScriptError("control \"" + a.ctl + "\" offers no \"" + a.text + "\"");
                // A combo takes typed text that is not among its entries: the selection becomes -1
                // and the text is kept. A list refuses it.
                idx = -1;
            }
            c->selected = idx;
            c->text = idx >= 0 ? c->entries[static_cast<size_t>(idx)] : a.text;
        } else if (c->type == "area") {
            c->lines.clear();
            // One line for each line break: "a", a break and "b" give two lines, and an empty text
            // gives none.
            std::istringstream in(a.text);
            for (std::string l; std::getline(in, l);) c->lines.push_back(l);
        } else {
            c->text = a.text;
        }
        // Every kind of "set" ends with the click procedure, which a "radio" or "toggle" also gets
        // when clicked.
        call_click(c);
    } else if (a.verb == "select") {
        EtsT_Ctl *c = usable_ctl(d, a, {"table"});
        // Only remembers the cell and calls no procedure; "cell-click" does both. The row is not
        // compared with the table's row count.
        c->sel_row = a.row;
        c->sel_col = a.col;
    } else if (a.verb == "cell-click" || a.verb == "row-click") {
        EtsT_Ctl *c = usable_ctl(d, a, {"table"});
        c->sel_row = a.row;
        // "row-click" reads no column, so column 0 is selected.
        c->sel_col = a.col;
        call_cell_click(c, a.row, a.col);
    } else if (a.verb == "cell-store" || a.verb == "choose") {
        EtsT_Ctl *c = usable_ctl(d, a, {"table"});
        if (!c->binding("store")) throw ScriptError("table \"" + a.ctl + "\" takes no stores");
        if (a.verb == "choose") {
            // A choice must name the cell the popup was opened for, so a script notices when the
            // table opened none or opened it elsewhere.
            if (!c->popup_open || c->popup_row != a.row || c->popup_col != a.col)
                throw ScriptError("no popup is open on \"" + a.ctl + "\" at that cell");
            if (std::find(c->popup.begin(), c->popup.end(), a.text) == c->popup.end())
                throw ScriptError("the popup offers no \"" + a.text + "\"");
            // Closed before the store procedure runs, so that a popup the procedure opens is not
            // closed again here.
            c->popup_open = false;
            c->popup.clear();
        }
        call_store(c, a.row, a.col, a.text);
    } else if (a.verb == "ok") {
        if (d->ok.empty()) throw ScriptError("the dialog has no OK control");
        press(d, d->ok, ETSC_DBOX_CLOSED_OK);
    } else if (a.verb == "cancel") {
        // Without a cancel control the dialog is closed directly, whereas "ok" needs a control to
        // press.
        if (d->cancel.empty()) close_dbox(d, ETSC_DBOX_CLOSED_CANCEL);
        else press(d, d->cancel, ETSC_DBOX_CLOSED_CANCEL);
    } else if (a.verb == "close") {
        // Closes without pressing a button, so the way recorded is "other" unless a press is still
        // running.
        Ets_Send(d, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
    } else if (a.verb == "confirm") {
        // The answer is queued, so the line has to come before the action that asks the question.
        // The same holds for "file" and "file-cancel".
        Ets_Msg_Confirm_Answer_Push(a.row);
    } else if (a.verb == "file") {
        r.chooser_answers.emplace_back(a.text);
    } else if (a.verb == "file-cancel") {
        r.chooser_answers.emplace_back(std::nullopt);
    } else if (a.verb.rfind("tree-", 0) == 0) {
        EtsT_Ctl *c = usable_ctl(d, a, {"tree"});
        EtsT_Tree_Element *e = Ets_Ctl_Tree_Element_Find(c, a.text.c_str());
        if (!e) {
            /* Names what the element's parent holds, so that a script can be put right. */
            std::string known;
            const size_t bar = a.text.rfind('|');
            if (EtsT_Tree_Element *parent =
                    bar == std::string::npos ? nullptr : Ets_Ctl_Tree_Element_Find(c, a.text.substr(0, bar).c_str()))
                for (int32_t i = 0, n = Ets_Tree_Element_Child_Count(parent); i < n; ++i) {
                    const char *t = Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(parent, i));
                    known += std::string(i ? ", \"" : " (its parent holds \"") + (t ? t : "") + "\"";
                }
            if (!known.empty()) known += ")";
            throw ScriptError("tree \"" + a.ctl + "\" has no element \"" + a.text + "\"" + known);
        }
        // Handled before the selection below, so a check box click does not go through it.
        if (a.verb == "tree-check") {
            if (Mmi_Ctl_Tree_Checkmark_Click(c, e) == 0) throw ScriptError("element \"" + a.text + "\" has no check box");
            return;
        }
        // 1 adds the element to the selection and 0 selects it alone.
        Ets_Ctl_Tree_Element_Select(c, e, a.verb == "tree-select-add" ? 1 : 0);
        const char *role = a.verb == "tree-click" ? "click" : a.verb == "tree-right-click" ? "right_click" : nullptr;
        if (!role) return;
        const Binding *b = c->binding(role);
        if (!b) throw ScriptError("tree \"" + a.ctl + "\" has no " + role + " procedure");
        // Runs under the Enter that play holds, so the dialog and the control's name stay in
        // memory even if the procedure closes the dialog.
        reinterpret_cast<EtsT_Dbox_Tree_Click_Proc>(b->fn)(d, c->name.c_str(), e);
    }
}

// The dialog an action showed in place of `d`: when the action hid `d`, the open visible dialog
// shown last since the show count `before`, else NULL.
EtsT_Dbox *shown_instead(const EtsT_Dbox *d, uint64_t before) {
    if (!dbox_alive(d) || d->visible) return nullptr;
    EtsT_Dbox *shown = nullptr;
    // The highest count above before wins: with before at 4, a dialog shown as 5 and another as 6,
    // the second is taken. A dialog that was only loaded has a count of 0 and is not considered.
    for (EtsT_Dbox *o : rt().open)
        if (o != d && dbox_alive(o) && o->visible && o->shown_at > before && (!shown || o->shown_at > shown->shown_at)) shown = o;
    return shown;
}

// Plays the actions in turn. An action that hides the dialog and shows another in its place (a
// dialog of two forms, such as the router browser's modes) hands the rest of the script to the
// dialog shown, as a user goes on in the window in front of them.
int32_t play(EtsT_Dbox *d, const Script &s) {
    // Also keeps a dialog that closes during the script readable for the return value at the end.
    Enter guard;
    std::string name = d->name;
    for (const Action &a : s) {
        if (!dbox_alive(d)) break;
        // Taken before the action, so that only dialogs shown by this action count as its
        // replacement.
        const uint64_t before = rt().shows;
        try {
            run_action(d, a);
        } catch (const ScriptError &e) {
            std::string msg = "dialog " + name + ", line " + std::to_string(a.line) + ": " + e.what();
            rt().script_error = msg;
            Vos_Error_Print(0, "Dialog script error", msg.c_str(), nullptr, nullptr);
            // The remaining actions are dropped. The dialog itself is not closed here.
            return ETSC_DBOX_SCRIPT_ERROR;
        }
        if (EtsT_Dbox *shown = shown_instead(d, before)) {
            d = shown;
            name = d->name;
        }
    }
    // Speaks of the dialog the script ended on, which may not be the one it began with. None means
    // that it is still open.
    return dbox_alive(d) ? ETSC_DBOX_CLOSED_NONE : d->closed_way;
}

int32_t chooser(const char *title, const char *start, EtsT_File_Chooser_Select_Proc select_proc,
                EtsT_File_Chooser_Close_Proc close_proc, void *client) {
    Runtime &r = rt();
    std::optional<std::string> answer;
    try {
        r.chooser_title = title ? title : "";
        r.chooser_start = start ? start : "";
        if (!r.chooser_answers.empty()) {
            answer = std::move(r.chooser_answers.front());
            // The answer leaves the queue before any procedure runs, so a procedure that opens
            // another chooser gets the next answer.
            r.chooser_answers.pop_front();
        }
    } catch (...) {
        answer.reset();
    }
    // An empty queue counts as a cancel, so a chooser that no script expected returns instead of
    // waiting.
    if (!answer) {
        if (close_proc) close_proc(client, 1);
        return 0;
    }
    // A choice without a select procedure gives 1. The close procedure comes last and does not
    // change the result.
    int32_t result = select_proc ? select_proc(client, answer->c_str(), "") : 1;
    if (close_proc) close_proc(client, 0);
    return result;
}

// Writes a remembered cell to the optional outputs, or -1, -1 when none is set (row < 0);
// 1 when there is one.
int32_t cell_out(int32_t cell_row, int32_t cell_col, int32_t *row, int32_t *column) {
    bool has = cell_row >= 0;
    if (row) *row = has ? cell_row : -1;
    if (column) *column = has ? cell_col : -1;
    return has ? 1 : 0;
}

} // namespace

EtsT_Tree_Ctl_Marks *ets_ctl_tree_marks(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? &ctl->marks : nullptr; }

bool ets_ctl_alive(const EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl); }

void ets_ctl_tree_root_forget(EtsT_Ctl *ctl, EtsT_Tree_Element *root) noexcept {
    // Each side is cleared only if it still points to the other, so a link that has since been
    // made to another control or element is left alone.
    if (ctl && ctl->root == root) ctl->root = nullptr;
    if (root && root->root_of == ctl) root->root_of = nullptr;
}

extern "C" {

// ---- definitions and binding ------------------------------------------------------------------

int32_t Ets_Dbox_Definition_Register(const char *json_text) noexcept {
    if (!json_text) return 0;
    try {
        return register_json(json_text, "(registered in code)") ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void Ets_Dbox_Definitions_Dir_Set(const char *dir) noexcept {
    try {
        // Null goes back to the environment variable or the default folder.
        rt().dir_set = dir != nullptr;
        rt().dir = dir ? dir : "";
    } catch (...) {
        rt().dir_set = false;
    }
}

void Ets_Dbox_Definitions_Clear(void) noexcept { rt().defs.clear(); }

// A later registration of the same name replaces the earlier one, but dialogs already loaded keep
// the function they were bound to.
int32_t Ets_Dbox_Proc_Register(const char *name, EtsT_Proc proc) noexcept {
    if (!name || !proc) return 0;
    try {
        rt().procs[name] = proc;
        return 1;
    } catch (...) {
        return 0;
    }
}

void Ets_Dbox_Proc_Lookup_Set(EtsT_Dbox_Proc_Lookup lookup, void *data) noexcept {
    rt().lookup = lookup;
    rt().lookup_data = data;
}

int32_t Ets_Dbox_Module_Add(void *module_handle) noexcept {
    if (!module_handle) return 0;
    try {
        // The handle is only used for dlsym and is not closed here, so the module must stay loaded
        // while it is in the list and while dialogs are bound to its functions.
        rt().modules.push_back(module_handle);
        return 1;
    } catch (...) {
        return 0;
    }
}

// Affects later searches only; open dialogs keep their bound functions.
void Ets_Dbox_Procs_Clear(void) noexcept {
    Runtime &r = rt();
    r.procs.clear();
    r.lookup = nullptr;
    r.lookup_data = nullptr;
    r.modules.clear();
}

EtsT_Proc Ets_Dbox_Proc_Find(const char *name) noexcept {
    if (!name || !*name) return nullptr;
    Runtime &r = rt();
    try {
        // Registered names come first, then the lookup function, the added modules and last the
        // process itself, so a registered procedure can stand in for a module's function of the
        // same name.
        auto it = r.procs.find(name);
        if (it != r.procs.end()) return it->second;
    } catch (...) {
        return nullptr;
    }
    if (r.lookup)
        if (EtsT_Proc p = r.lookup(name, r.lookup_data)) return p;
    for (void *m : r.modules)
        if (void *sym = dlsym(m, name)) return reinterpret_cast<EtsT_Proc>(sym);
    // Finds symbols the program exports and those of libraries loaded with global scope; a module
    // opened with local scope has to be added by Ets_Dbox_Module_Add.
    return reinterpret_cast<EtsT_Proc>(dlsym(RTLD_DEFAULT, name));
}

// ---- dialogs ----------------------------------------------------------------------------------

EtsT_Dbox *Ets_Dbox_Load(EtsT_Dbox *parent, const char *name, void *state) noexcept {
    try {
        if (!plain_name(name)) {
            Vos_Error_Print(0, "Dialog cannot be loaded: not a dialog name", name ? name : "(none)", nullptr, nullptr);
            return nullptr;
        }
        const DboxDef *def = definition_find(name);
        if (!def) {
            Vos_Error_Print(0, "Dialog cannot be loaded: no definition", name, definitions_dir().c_str(), nullptr);
            return nullptr;
        }
        // The open and init procedures may close the dialog. Without this guard it would be
        // released while the loop over its controls below is still running.
        Enter guard;
        Runtime &r = rt();
        auto d = std::make_unique<EtsT_Dbox>();
        d->name = def->name;
        d->title = def->title;
        d->ok = def->ok;
        d->cancel = def->cancel;
        d->state = state;
        // A parent that has already gone is dropped rather than stored.
        d->parent = dbox_alive(parent) ? parent : nullptr;
        if (def->proc) d->proc = bind_proc(*def->proc, d->name);
        for (const CtlDef &cd : def->controls) {
            auto c = std::make_unique<EtsT_Ctl>();
            c->dbox = d.get();
            c->name = cd.name;
            c->type = cd.type;
            c->label = cd.label;
            c->group = cd.group;
            c->text = cd.text;
            c->enabled = cd.enabled;
            c->visible = cd.visible;
            c->value = cd.value;
            c->columns = cd.columns;
            c->entries = cd.entries;
            for (auto &[role, b] : cd.bindings) c->bindings[role] = bind_proc(b, d->name);
            d->by_name[c->name] = c.get();
            d->ctls.push_back(std::move(c));
        }
        EtsT_Dbox *p = d.get();
        // The dialog and its controls are entered as live before the open message, because the C
        // functions its procedure calls refuse unknown handles.
        r.open.push_back(p);
        r.live_dboxes.insert(p);
        for (auto &c : p->ctls) r.live_ctls.insert(c.get());
        r.owned.push_back(std::move(d));
        call_dbox_proc(p, ETSC_DBOX_MSG_OPEN, 0, nullptr, nullptr);
        // Trees are filled after the open message, so their procedures find the state set there.
        // The dialog is tested again before each one, as any of these procedures may close it.
        for (auto &c : p->ctls)
            if (dbox_alive(p) && c->type == "tree")
                if (const Binding *b = c->binding("init")) reinterpret_cast<EtsT_Dbox_Tree_Init_Proc>(b->fn)(p, c->name.c_str());
        // Null also when the dialog closed itself while opening, although its procedures have run
        // by then.
        return dbox_alive(p) ? p : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Returns 1 only for a close by way of OK; a failed load, a cancel and any other way give 0.
int32_t Ets_Dbox_Load_Blocking(EtsT_Dbox *parent, const char *name, void *state) noexcept {
    Enter guard;
    EtsT_Dbox *d = Ets_Dbox_Load(parent, name, state);
    return d && Ets_Dbox_Block(d) == ETSC_DBOX_CLOSED_OK ? 1 : 0;
}

// Does not wait for a user: it plays one queued script, then cancels whatever is still open, and
// returns the way the dialog closed.
int32_t Ets_Dbox_Block(EtsT_Dbox *dbox) noexcept {
    if (!dbox_alive(dbox)) return ETSC_DBOX_CLOSED_NONE;
    Enter guard;
    Runtime &r = rt();
    try {
        auto q = r.queued.find(dbox->name);
        if (q != r.queued.end() && !q->second.empty()) {
            // Moved out of the queue before playing, since the script may block on another dialog
            // of the same name, which then takes the next script.
            Script s = std::move(q->second.front());
            q->second.pop_front();
            play(dbox, s);
        }
        // Still open after the script, or no script was queued. Pressing the cancel control lets
        // its handler tidy up as for a user; a disabled or hidden one is passed over.
        if (dbox_alive(dbox) && !dbox->cancel.empty()) {
            auto it = dbox->by_name.find(dbox->cancel);
            if (it != dbox->by_name.end() && it->second->enabled && it->second->visible)
                press(dbox, dbox->cancel, ETSC_DBOX_CLOSED_CANCEL);
        }
    } catch (...) {}
    // Covers a missing cancel control and a handler that left the dialog open.
    if (dbox_alive(dbox)) close_dbox(dbox, ETSC_DBOX_CLOSED_CANCEL);
    return dbox->closed_way; // still readable: released when the outermost entry ends
}

void Ets_Dbox_Destroy(EtsT_Dbox *dbox) noexcept {
    try {
        // None lets close_dbox take the way from the running action, so a handler need not know
        // which button called it.
        close_dbox(dbox, ETSC_DBOX_CLOSED_NONE);
    } catch (...) {}
}

int32_t Ets_Send(EtsT_Dbox *dbox, int32_t, int32_t message, int32_t submessage, void *data) noexcept {
    if (!dbox_alive(dbox)) return 0;
    try {
        // The host's close request is not passed on as such; the dialog's procedure gets the close
        // message instead. With another submessage it is delivered like any other message.
        if (message == ETSC_DBOX_MSG_HOST_CLOSE && submessage == 1) close_dbox(dbox, ETSC_DBOX_CLOSED_NONE);
        else call_dbox_proc(dbox, message, submessage, nullptr, data);
        return 1;
    } catch (...) {
        return 0;
    }
}

void *Ets_Dbox_State_Get(EtsT_Dbox *dbox) noexcept { return dbox_alive(dbox) ? dbox->state : nullptr; }

void Ets_Dbox_State_Set(EtsT_Dbox *dbox, void *state) noexcept {
    if (dbox_alive(dbox)) dbox->state = state;
}

EtsT_Ctl *Ets_Dbox_Ctl_Get(EtsT_Dbox *dbox, const char *name) noexcept {
    if (!dbox_alive(dbox) || !name) return nullptr;
    try {
        auto it = dbox->by_name.find(name);
        return it == dbox->by_name.end() ? nullptr : it->second;
    } catch (...) {
        return nullptr;
    }
}

const char *Ets_Dbox_Name_Get(EtsT_Dbox *dbox) noexcept { return dbox_alive(dbox) ? dbox->name.c_str() : nullptr; }

void Ets_Dbox_Title_Set(EtsT_Dbox *dbox, const char *title) noexcept {
    if (!dbox_alive(dbox)) return;
    try {
        dbox->title = title ? title : "";
    } catch (...) {}
}

const char *Ets_Dbox_Title_Get(EtsT_Dbox *dbox) noexcept { return dbox_alive(dbox) ? dbox->title.c_str() : nullptr; }

void Ets_Dbox_Super_Modal_Set(EtsT_Dbox *dbox, int32_t modal) noexcept {
    if (dbox_alive(dbox)) dbox->modal = modal != 0;
}

void Ets_Dbox_Refresh(EtsT_Dbox *) noexcept {}

void Ets_Dbox_Show(EtsT_Dbox *dbox) noexcept {
    if (!dbox_alive(dbox)) return;
    dbox->visible = true;
    // The count rises even when the dialog was visible already, so the dialog shown last has the
    // highest number, which shown_instead relies on.
    dbox->shown_at = ++rt().shows;
}

void Ets_Dbox_Hide(EtsT_Dbox *dbox) noexcept {
    if (dbox_alive(dbox)) dbox->visible = false;
}

int32_t Ets_Dbox_Is_Visible(EtsT_Dbox *dbox) noexcept { return dbox_alive(dbox) && dbox->visible ? 1 : 0; }

void Ets_Dbox_Help_File_Set(EtsT_Dbox *dbox, const char *file) noexcept {
    if (!dbox_alive(dbox)) return;
    try {
        dbox->help_file = file ? file : "";
    } catch (...) {}
}

void Ets_Dbox_Help_File_Show(EtsT_Dbox *dbox) noexcept {
    if (dbox_alive(dbox)) ++dbox->help_shown;
}

const char *Ets_Dbox_Help_File_Get(EtsT_Dbox *dbox) noexcept { return dbox_alive(dbox) ? dbox->help_file.c_str() : ""; }

int32_t Ets_Dbox_Help_Shown_Count(EtsT_Dbox *dbox) noexcept { return dbox_alive(dbox) ? dbox->help_shown : 0; }

void Ets_Dbox_Bounds_Get(EtsT_Dbox *dbox, int32_t *left, int32_t *top, int32_t *right, int32_t *bottom) noexcept {
    bool alive = dbox_alive(dbox);
    int32_t *out[4] = {left, top, right, bottom};
    // Any output may be null. For a dialog that has gone the others are set to 0, so the caller
    // does not read unset values.
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = alive ? dbox->bounds[i] : 0;
}

void Ets_Dbox_Bounds_Set(EtsT_Dbox *dbox, int32_t left, int32_t top, int32_t right, int32_t bottom) noexcept {
    if (!dbox_alive(dbox)) return;
    dbox->bounds[0] = left;
    dbox->bounds[1] = top;
    dbox->bounds[2] = right;
    dbox->bounds[3] = bottom;
}

// Asks through Ets_Msg_Confirm and calls at most one of the two procedures: the first for a
// non-zero answer, the second for 0. The answer is returned in both cases.
int32_t Ets_Confirm_Basic_Open(const char *question, void *state, EtsT_Confirm_Proc ok_proc,
                               EtsT_Confirm_Proc cancel_proc) noexcept {
    Enter guard;
    int32_t answer = Ets_Msg_Confirm(nullptr, "Confirm", question ? question : "", nullptr, nullptr);
    if (answer && ok_proc) ok_proc(state);
    else if (!answer && cancel_proc) cancel_proc(state);
    return answer;
}

int32_t Ets_Dbox_Open_Count(void) noexcept { return static_cast<int32_t>(rt().open.size()); }

EtsT_Dbox *Ets_Dbox_Open_Find(const char *name) noexcept {
    if (!name) return nullptr;
    auto &open = rt().open;
    // Several open dialogs may share a name; the one opened last is found.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->name == name) return *it;
    return nullptr;
}

void Ets_Dbox_Close_All(void) noexcept {
    Enter guard;
    // Newest first, so that a dialog opened from another closes before it.
    while (!rt().open.empty()) {
        // Read anew in each round, because a close procedure may close or open other dialogs and
        // so change the list.
        EtsT_Dbox *d = rt().open.back();
        try {
            close_dbox(d, ETSC_DBOX_CLOSED_CANCEL);
        } catch (...) {}
        if (!rt().open.empty() && rt().open.back() == d) rt().open.pop_back(); // defensive: never loop forever
    }
}

// ---- scripts ----------------------------------------------------------------------------------

int32_t Ets_Dbox_Script_Queue(const char *dbox_name, const char *script) noexcept {
    if (!dbox_name) return 0;
    try {
        // Parsed when queued, so a mistake shows up here and not when the dialog blocks. A null
        // script counts as an empty one: it is queued, and the block that takes it goes straight
        // to cancel.
        Script s = parse_script(script);
        rt().queued[dbox_name].push_back(std::move(s));
        return 1;
    } catch (const std::exception &e) {
        std::string msg = std::string("dialog ") + dbox_name + ", " + e.what();
        try {
            rt().script_error = msg;
        } catch (...) {}
        Vos_Error_Print(0, "Dialog script error", msg.c_str(), nullptr, nullptr);
        return 0;
    }
}

int32_t Ets_Dbox_Script_Play(EtsT_Dbox *dbox, const char *script) noexcept {
    // A dialog that has gone gives the same result as a script mistake, but leaves the error text
    // unchanged.
    if (!dbox_alive(dbox)) return ETSC_DBOX_SCRIPT_ERROR;
    try {
        Script s = parse_script(script);
        return play(dbox, s);
    } catch (const std::exception &e) {
        std::string msg = "dialog " + dbox->name + ", " + e.what();
        try {
            rt().script_error = msg;
        } catch (...) {}
        Vos_Error_Print(0, "Dialog script error", msg.c_str(), nullptr, nullptr);
        return ETSC_DBOX_SCRIPT_ERROR;
    }
}

void Ets_Dbox_Scripts_Clear(void) noexcept {
    rt().queued.clear();
    rt().script_error.clear();
}

const char *Ets_Dbox_Script_Error_Get(void) noexcept { return rt().script_error.c_str(); }

int32_t Ets_Dbox_Last_Close_Get(const char *dbox_name) noexcept {
    if (!dbox_name) return ETSC_DBOX_CLOSED_NONE;
    try {
        auto &m = rt().last_close;
        // Kept by name after the dialog is released, so dialogs that share a name overwrite each
        // other's entry.
        auto it = m.find(dbox_name);
        return it == m.end() ? ETSC_DBOX_CLOSED_NONE : it->second;
    } catch (...) {
        return ETSC_DBOX_CLOSED_NONE;
    }
}

// ---- controls ---------------------------------------------------------------------------------

const char *Ets_Ctl_Name_Get(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->name.c_str() : nullptr; }

void Ets_Ctl_Enable(EtsT_Ctl *ctl) noexcept {
    if (ctl_alive(ctl)) ctl->enabled = true;
}

// Keeps scripts from using the control; code can still change its value and text.
void Ets_Ctl_Disable(EtsT_Ctl *ctl) noexcept {
    if (ctl_alive(ctl)) ctl->enabled = false;
}

void Ets_Ctl_Show(EtsT_Ctl *ctl) noexcept {
    if (ctl_alive(ctl)) ctl->visible = true;
}

void Ets_Ctl_Hide(EtsT_Ctl *ctl) noexcept {
    if (ctl_alive(ctl)) ctl->visible = false;
}

int32_t Ets_Ctl_Is_Enabled(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) && ctl->enabled ? 1 : 0; }

int32_t Ets_Ctl_Is_Visible(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) && ctl->visible ? 1 : 0; }

void Ets_Ctl_Refresh(EtsT_Ctl *ctl) noexcept {
    if (ctl_alive(ctl)) ++ctl->refreshes;
}

int32_t Ets_Ctl_Refresh_Count(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->refreshes : 0; }

void Ets_Ctl_Label_Set(EtsT_Ctl *ctl, const char *label) noexcept {
    if (!ctl_alive(ctl)) return;
    try {
        ctl->label = label ? label : "";
    } catch (...) {}
}

const char *Ets_Ctl_Label_Get(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->label.c_str() : nullptr; }

int32_t Ets_Ctl_Value_Int_Get(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->value : 0; }

void Ets_Ctl_Value_Int_Set(EtsT_Ctl *ctl, int32_t value) noexcept {
    if (!ctl_alive(ctl)) return;
    // A radio goes through set_radio so that its group stays consistent; other types keep the
    // number as given. No procedure is called, unlike for a scripted "set".
    if (ctl->type == "radio") set_radio(ctl, value != 0);
    else ctl->value = value;
}

int32_t Ets_Ctl_Value_Str_Get(EtsT_Ctl *ctl, char *buffer, int32_t max_chars) noexcept {
    if (!ctl_alive(ctl) || !buffer || max_chars < 0) return 0;
    // The buffer needs room for max_chars and the terminating zero: with max_chars 10 it must hold
    // 11 bytes.
    prg_string_copy_to_buffer(buffer, static_cast<size_t>(max_chars) + 1, ctl->text.c_str());
    return 1;
}

void Ets_Ctl_Value_Str_Set(EtsT_Ctl *ctl, const char *text) noexcept {
    if (!ctl_alive(ctl)) return;
    try {
        ctl->text = text ? text : "";
    } catch (...) {}
}

int32_t Ets_Ctl_Value_Strlist_Get(EtsT_Ctl *ctl, PrgT_List *list) noexcept {
    if (!ctl_alive(ctl) || !list) return 0;
    // The list is not emptied first; it gains one new text for each line.
    for (const std::string &l : ctl->lines) prg_list_insert(list, prg_string_copy(l.c_str()), -1);
    return 1;
}

void Ets_Ctl_Value_Strlist_Set(EtsT_Ctl *ctl, const PrgT_List *list) noexcept {
    if (!ctl_alive(ctl)) return;
    try {
        ctl->lines.clear();
        for (int32_t i = 0; i < prg_list_size(list); ++i) {
            const char *t = static_cast<const char *>(prg_list_access(list, i));
            ctl->lines.emplace_back(t ? t : "");
        }
    } catch (...) {}
}

void Ets_Ctl_Entries_Set(EtsT_Ctl *ctl, const PrgT_List *entries) noexcept {
    if (!ctl_alive(ctl)) return;
    try {
        ctl->entries.clear();
        // An old index could point past the new entries or at another text, so the selection is
        // dropped. The control's own text stays as it was.
        ctl->selected = -1;
        for (int32_t i = 0; i < prg_list_size(entries); ++i) {
            const char *t = static_cast<const char *>(prg_list_access(entries, i));
            ctl->entries.emplace_back(t ? t : "");
        }
    } catch (...) {}
}

int32_t Ets_Ctl_Entries_Count(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? static_cast<int32_t>(ctl->entries.size()) : 0; }

const char *Ets_Ctl_Entry_Get(EtsT_Ctl *ctl, int32_t i) noexcept {
    if (!ctl_alive(ctl) || i < 0 || i >= static_cast<int32_t>(ctl->entries.size())) return nullptr;
    return ctl->entries[static_cast<size_t>(i)].c_str();
}

int32_t Ets_Ctl_Selected_Item_Get(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->selected : -1; }

void Ets_Ctl_Selected_Item_Set(EtsT_Ctl *ctl, int32_t index) noexcept {
    if (!ctl_alive(ctl)) return;
    // An index outside the entries clears the selection and leaves the text alone. A valid one
    // also copies the entry into the text of a list or combo, so that both ways of reading the
    // control agree.
    ctl->selected = index >= 0 && index < static_cast<int32_t>(ctl->entries.size()) ? index : -1;
    if (ctl->selected >= 0 && (ctl->type == "combo" || ctl->type == "list")) {
        try {
            ctl->text = ctl->entries[static_cast<size_t>(ctl->selected)];
        } catch (...) {}
    }
}

// ---- tables -----------------------------------------------------------------------------------

int32_t Ets_Ctl_Table_Row_Count_Get(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->rows : 0; }

void Ets_Ctl_Table_Row_Count_Set(EtsT_Ctl *ctl, int32_t rows) noexcept {
    // Only the number is kept, and a negative one becomes 0. Cell texts are asked of the display
    // procedure when needed.
    if (ctl_alive(ctl)) ctl->rows = std::max(rows, 0);
}

void Ets_Ctl_Table_Cell_Select(EtsT_Ctl *ctl, int32_t row, int32_t column) noexcept {
    if (!ctl_alive(ctl)) return;
    // A negative row clears the selection, as cell_out reads it as no cell.
    ctl->sel_row = row;
    ctl->sel_col = column;
}

int32_t Ets_Ctl_Table_Selected_Cell_Get(EtsT_Ctl *ctl, int32_t *row, int32_t *column) noexcept {
    return ctl_alive(ctl) ? cell_out(ctl->sel_row, ctl->sel_col, row, column) : cell_out(-1, -1, row, column);
}

void Ets_Ctl_Table_Cell_Scroll_To(EtsT_Ctl *, int32_t, int32_t) noexcept {}

void Ets_Ctl_Table_Cell_Refresh(EtsT_Ctl *ctl, int32_t, int32_t) noexcept {
    if (ctl_alive(ctl)) ++ctl->refreshes;
}

void Ets_Ctl_Table_Cell_Edit_Start(EtsT_Ctl *ctl, int32_t row, int32_t column) noexcept {
    if (!ctl_alive(ctl)) return;
    // Only remembers the cell; the new text arrives through the store procedure, for example by
    // the script's "cell-store".
    ctl->edit_row = row;
    ctl->edit_col = column;
}

int32_t Ets_Ctl_Table_Edit_Cell_Get(EtsT_Ctl *ctl, int32_t *row, int32_t *column) noexcept {
    return ctl_alive(ctl) ? cell_out(ctl->edit_row, ctl->edit_col, row, column) : cell_out(-1, -1, row, column);
}

void Ets_Ctl_Table_Popup_Open(EtsT_Ctl *ctl, int32_t row, int32_t column, const PrgT_List *choices) noexcept {
    if (!ctl_alive(ctl)) return;
    try {
        ctl->popup.clear();
        for (int32_t i = 0; i < prg_list_size(choices); ++i) {
            const char *t = static_cast<const char *>(prg_list_access(choices, i));
            ctl->popup.emplace_back(t ? t : "");
        }
        // Set after the choices were copied, so a failed copy leaves the popup closed and not half
        // filled. A popup that was open before is replaced.
        ctl->popup_open = true;
        ctl->popup_row = row;
        ctl->popup_col = column;
    } catch (...) {
        ctl->popup_open = false;
    }
}

int32_t Ets_Ctl_Table_Popup_Count(EtsT_Ctl *ctl) noexcept {
    // -1 tells a closed popup from an open one without choices, which gives 0.
    return ctl_alive(ctl) && ctl->popup_open ? static_cast<int32_t>(ctl->popup.size()) : -1;
}

const char *Ets_Ctl_Table_Popup_Choice_Get(EtsT_Ctl *ctl, int32_t i) noexcept {
    if (!ctl_alive(ctl) || !ctl->popup_open || i < 0 || i >= static_cast<int32_t>(ctl->popup.size())) return nullptr;
    return ctl->popup[static_cast<size_t>(i)].c_str();
}

int32_t Ets_Ctl_Table_Cell_Text_Get(EtsT_Ctl *ctl, int32_t row, int32_t column, char *buffer, size_t size) noexcept {
    if (!buffer || size == 0) return 0;
    // Emptied before the other checks, so the caller finds a terminated text even when the result
    // is 0.
    buffer[0] = '\0';
    if (!ctl_alive(ctl)) return 0;
    try {
        // The procedure is asked at each call and nothing is kept, so the text follows the
        // caller's data without a refresh.
        auto t = call_text(ctl, "display", row, column);
        if (!t) return 0;
        prg_string_copy_to_buffer(buffer, size, t->c_str());
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Ctl_Table_Cell_Tooltip_Get(EtsT_Ctl *ctl, int32_t row, int32_t column, char *buffer, size_t size) noexcept {
    if (!buffer || size == 0) return 0;
    buffer[0] = '\0';
    if (!ctl_alive(ctl)) return 0;
    try {
        // As for the cell's text, but a table without a tooltip procedure, or a cell without a
        // tooltip, gives 0 and an empty buffer.
        auto t = call_text(ctl, "tooltip", row, column);
        if (!t) return 0;
        prg_string_copy_to_buffer(buffer, size, t->c_str());
        return 1;
    } catch (...) {
        return 0;
    }
}

// ---- trees ------------------------------------------------------------------------------------

EtsT_Tree_Element *Ets_Ctl_Tree_Root_Element_Get(EtsT_Ctl *ctl) noexcept { return ctl_alive(ctl) ? ctl->root : nullptr; }

void Ets_Ctl_Tree_Root_Element_Set(EtsT_Ctl *ctl, EtsT_Tree_Element *root) noexcept {
    if (!ctl_alive(ctl)) return;
    // The old root is let go first, so a null or dead new root leaves the control with no tree.
    if (ctl->root) ets_ctl_tree_root_forget(ctl, ctl->root);
    if (!ets_tree_element_alive(root)) return;
    // A root belongs to one control at a time; it is taken from its former control before the new
    // link is made.
    if (root->root_of) ets_ctl_tree_root_forget(root->root_of, root);
    ctl->root = root;
    root->root_of = ctl;
}

// ---- file chooser, edit pad, scripting modes --------------------------------------------------

int32_t Ets_File_Chooser_Open_Create(const char *title, int32_t, const char *start_dir, const char *,
                                     EtsT_File_Chooser_Select_Proc select_proc, EtsT_File_Chooser_Close_Proc close_proc,
                                     void *client) noexcept {
    return chooser(title, start_dir, select_proc, close_proc, client);
}

int32_t Ets_File_Chooser_Save_Create(const char *title, int32_t, const char *start_dir, const char *,
                                     EtsT_File_Chooser_Select_Proc select_proc, EtsT_File_Chooser_Close_Proc close_proc,
                                     void *client) noexcept {
    // Opening and saving draw on the same queue of answers, so answers must be queued in the order
    // the choosers will appear.
    return chooser(title, start_dir, select_proc, close_proc, client);
}

void Ets_File_Chooser_Answer_Push(const char *path) noexcept {
    try {
        if (path) rt().chooser_answers.emplace_back(std::string(path));
        else rt().chooser_answers.emplace_back(std::nullopt);
    } catch (...) {}
}

const char *Ets_File_Chooser_Last_Title_Get(void) noexcept { return rt().chooser_title.c_str(); }

const char *Ets_File_Chooser_Last_Start_Get(void) noexcept { return rt().chooser_start.c_str(); }

void Ets_Edit_Pad_File_Open(const char *path, const char *title, int32_t) noexcept {
    Runtime &r = rt();
    try {
        // No window opens; the path, the title and the count are kept for reading back.
        r.pad_path = path ? path : "";
        r.pad_title = title ? title : "";
        ++r.pad_count;
    } catch (...) {}
}

int32_t Ets_Edit_Pad_Open_Count(void) noexcept { return rt().pad_count; }

const char *Ets_Edit_Pad_Last_Path_Get(void) noexcept { return rt().pad_path.c_str(); }

int32_t Ets_Gui_Is_Scripting_Mode(void) noexcept { return rt().scripting; }

int32_t Mmi_Gui_Is_Raw_Scripting_Play_Mode(void) noexcept { return rt().raw_play; }

void Ets_Gui_Scripting_Mode_Set(int32_t on) noexcept { rt().scripting = on ? 1 : 0; }

void Mmi_Gui_Raw_Scripting_Play_Mode_Set(int32_t on) noexcept { rt().raw_play = on ? 1 : 0; }

void Ets_Dbox_Runtime_Reset(void) noexcept {
    // Comes first, because the close procedures may still queue answers, open the pad or record a
    // way of closing, all of which is cleared below. Definitions and registered procedures are
    // kept.
    Ets_Dbox_Close_All();
    Runtime &r = rt();
    r.queued.clear();
    r.script_error.clear();
    r.last_close.clear();
    r.chooser_answers.clear();
    r.chooser_title.clear();
    r.chooser_start.clear();
    r.pad_count = 0;
    r.pad_path.clear();
    r.pad_title.clear();
    r.scripting = 0;
    r.raw_play = 0;
    ets_tree_pads_reset();
}

} // extern "C"
