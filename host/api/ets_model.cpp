// Node models: attribute definitions read from JSON data files (host/models/<model>.json, plus
// the shared definitions of common.json), or registered from text by tests. A model may extend
// another; a compound may "use" a shared definition and add columns to it.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

#include "ets_json_internal.h"
#include "ets_topo.h"
#include "vos.h"

#ifndef PELLARIN_DEFAULT_MODEL_DIR
#define PELLARIN_DEFAULT_MODEL_DIR "host/models"
#endif

namespace ets {

// ---- definitions -------------------------------------------------------------------------------

const int32_t *AttrDef::symbol_code(std::string_view text) const {
    // The result points into symbols, so it is good only while this definition stays as it is.
    // Null means the text is not declared, which a returned code could not express because 0 is a
    // legal code.
    for (const auto &s : symbols)
        if (s.first == text) return &s.second;
    return nullptr;
}

// The reverse lookup of symbol_code. Where two texts share one code, the text listed first is the
// one returned.
const std::string *AttrDef::symbol_text(int32_t code) const {
    for (const auto &s : symbols)
        if (s.second == code) return &s.first;
    return nullptr;
}

namespace {
// Symbol texts, one copy each. They come only from model files and from writes checked against
// the declared symbols, so the set stays small; it lives as long as the process.
const std::string *symbol_intern(std::string_view text) {
    // A node-based set keeps its elements in place when it rehashes, so the pointers handed out
    // stay good as more texts are added. Nothing may be erased from it, as each Symbol holds a
    // bare pointer into it.
    static std::unordered_set<std::string, std::hash<std::string>, std::equal_to<>> texts;
    auto it = texts.find(std::string(text));
    if (it == texts.end()) it = texts.emplace(text).first;
    return &*it;
}
} // namespace

// Stores a pointer to the one interned copy, so symbols set to equal texts hold the same pointer.
// An empty text is kept as null and adds nothing to the set.
Symbol &Symbol::operator=(std::string_view text) {
    text_ = text.empty() ? nullptr : symbol_intern(text);
    return *this;
}

const std::string &Symbol::str() const {
    // The function returns a reference, so the null case needs a string that outlives the call.
    static const std::string none;
    return text_ ? *text_ : none;
}

// The index stores positions and reads the names back from columns through the callback, so the
// two must be changed together. *pos is written on every call and is negative when the column is
// not declared.
const AttrDef *CompoundDef::find(std::string_view col, int32_t *pos) const {
    *pos = index.find(col, [this](int32_t p) -> const std::string & { return columns[static_cast<size_t>(p)].name; });
    return *pos < 0 ? nullptr : &columns[static_cast<size_t>(*pos)];
}

const Value *column_default(const CompoundDef &def, int32_t pos) {
    // The negative test comes first because the cast would turn -1, find's answer for an unknown
    // column, into a huge number.
    if (pos < 0 || static_cast<size_t>(pos) >= def.columns.size()) return nullptr;
    return &def.columns[static_cast<size_t>(pos)].default_value;
}

// A definition with no declared columns that accepts any key: in row_from_json every key misses
// find and lands among the row's extras. One instance is shared by all users for the life of the
// process.
const std::shared_ptr<const CompoundDef> &open_def() {
    static const std::shared_ptr<const CompoundDef> def = [] {
        auto d = std::make_shared<CompoundDef>();
        d->name = "(open)";
        d->open = true;
        d->default_row = Row::make();
        return std::shared_ptr<const CompoundDef>(d);
    }();
    return def;
}

// The model around open_def, for nodes whose attributes are not declared anywhere. Its name is
// empty.
const std::shared_ptr<const NodeModel> &open_model() {
    static const std::shared_ptr<const NodeModel> m = [] {
        auto nm = std::make_shared<NodeModel>();
        nm->name = "";
        nm->root = open_def();
        return std::shared_ptr<const NodeModel>(nm);
    }();
    return m;
}

// The opposite of open_model: the root has no columns and is not marked open, so row_from_json
// refuses any key for it. node_model_get hands it out for the name "NONE" before it looks at files
// or registered texts.
const std::shared_ptr<const NodeModel> &none_model() {
    static const std::shared_ptr<const NodeModel> m = [] {
        auto def = std::make_shared<CompoundDef>();
        def->name = "NONE";
        def->default_row = Row::make();
        auto nm = std::make_shared<NodeModel>();
        nm->name = "NONE";
        nm->root = def;
        return std::shared_ptr<const NodeModel>(nm);
    }();
    return m;
}

// ---- JSON values -------------------------------------------------------------------------------

static int32_t int32_from_json(const json &j, const std::string &where) {
    // true and false are accepted wherever an integer is expected, and become 1 and 0.
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        // The unsigned value is tested by itself because reading it as int64_t can wrap:
        // 18446744073709551615 would arrive in v as -1 and pass the signed test below.
        if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
            throw json_error(where + ": integer out of range");
        if (v < INT32_MIN || v > INT32_MAX) throw json_error(where + ": integer out of range");
        return static_cast<int32_t>(v);
    }
    throw json_error(where + ": an integer is expected");
}

static Table table_from_json(const std::shared_ptr<const CompoundDef> &def, const AttrDef *ad, const json &j,
                             const std::string &where) {
    Table t;
    t.def = def;
    // A string in place of the rows makes a table that holds only a symbol and no rows. "None" is
    // accepted for every table; any other text must be declared by the attribute, so an open
    // table, which comes with a null ad, takes "None" alone.
    if (j.is_string()) {
        std::string sym = j.get<std::string>();
        if (sym != "None" && !(ad && ad->symbol_code(sym))) throw json_error(where + ": unknown symbol \"" + sym + "\"");
        t.symbol = sym;
        return t;
    }
    if (!j.is_array()) throw json_error(where + ": a list of rows is expected");
    t.rows = RowsP::with_capacity(j.size());
    size_t i = 0;
    for (const auto &r : j) {
        // The row number goes into the path, so an error deep in nested tables names its place, as
        // in "model.table [2].column".
        t.rows.push_back(row_from_json(def, r, where + " [" + std::to_string(i) + "]"));
        ++i;
    }
    return t;
}

// Converts by the declared type, and by the JSON type when ad is null. It recurses through
// table_from_json and row_from_json, so one call converts a whole nested table. JSON null gives an
// unset value for any type.
Value value_from_json(const AttrDef *ad, const json &j, const std::string &where) {
    if (j.is_null()) return Value();
    if (!ad) { // undeclared column of an open table: the JSON type decides
        if (j.is_boolean() || j.is_number_integer()) return int32_from_json(j, where);
        if (j.is_number_float()) return j.get<double>();
        if (j.is_string()) return Value(j.get_ref<const std::string &>());
        // A list below an undeclared column is itself read as an open table, so nothing further
        // down needs a declaration either.
        if (j.is_array()) return Value(table_from_json(open_def(), nullptr, j, where));
        throw json_error(where + ": unexpected value");
    }
    switch (ad->type) {
    case Type::Integer:
        // A number may be written by its symbol text: with symbols {"Off": 0, "On": 1}, "On" is
        // stored as 1. The text itself is not kept.
        if (j.is_string()) {
            const int32_t *code = ad->symbol_code(j.get<std::string>());
            if (!code) throw json_error(where + ": unknown symbol \"" + j.get<std::string>() + "\"");
            return *code;
        }
        return int32_from_json(j, where);
    case Type::Double:
        if (j.is_string()) {
            const int32_t *code = ad->symbol_code(j.get<std::string>());
            if (!code) throw json_error(where + ": unknown symbol \"" + j.get<std::string>() + "\"");
            return static_cast<double>(*code);
        }
        // Integers pass as well, so 3 is read as 3.0.
        if (!j.is_number()) throw json_error(where + ": a number is expected");
        return j.get<double>();
    case Type::Text:
        if (!j.is_string()) throw json_error(where + ": a text is expected");
        return Value(j.get_ref<const std::string &>());
    case Type::Compound:
        return Value(table_from_json(ad->compound, ad, j, where));
    }
    throw json_error(where + ": unexpected value"); // NEVER: every type is handled above
}

RowP row_from_json(const std::shared_ptr<const CompoundDef> &def, const json &j, const std::string &where) {
    if (!j.is_object()) throw json_error(where + ": a row object is expected");
    // An empty object takes the definition's default row and builds no row of its own.
    if (j.empty()) return def->default_row;
    // Capacity for the declared cells only: a definition with 5 columns and an object with 8 keys
    // reserves 5. Keys that match no column are stored as extras, outside these cells.
    RowP row = Row::make(std::min<size_t>(j.size(), def->columns.size()));
    for (const auto &[key, val] : j.items()) {
        int32_t pos = -1;
        const AttrDef *ad = def->find(key, &pos);
        std::string here = where + "." + key;
        if (ad) {
            Value v = value_from_json(ad, val, here);
            // An unset value gets no slot, so a column given as null ends up the same as a column
            // left out.
            if (!v.unset()) Row::cell_slot(row, pos) = std::move(v); // null: unset
        } else if (def->open) {
            Value v = value_from_json(nullptr, val, here);
            if (!v.unset()) Row::extra_mut(row).emplace_back(key, std::move(v));
        } else {
            throw json_error(where + ": no attribute \"" + key + "\" in " + def->name);
        }
    }
    Row::share_common(row);
    return row;
}

// ---- model files -------------------------------------------------------------------------------

namespace {

// What models are made from and what has been made. loaded is derived from the other members, so a
// change to the folder or to a registered text must drop the entries it affects, or node_model_get
// would keep returning the old models.
struct Registry {
    std::map<std::string, std::shared_ptr<const NodeModel>> loaded;
    std::map<std::string, std::string> registered; // name -> JSON text given by a test
    std::string dir;
    bool dir_set = false;
};

Registry &registry() {
    static Registry r;
    return r;
}

std::string model_dir() {
    Registry &r = registry();
    // The folder set by call wins over the environment variable, which wins over the built-in
    // default. The variable is read on each call, but models already in loaded are not read again
    // when it changes.
    if (r.dir_set) return r.dir;
    const char *env = std::getenv("PELLARIN_MODEL_DIR");
    if (env && *env) return env;
    return PELLARIN_DEFAULT_MODEL_DIR;
}

// Model names become file names: keep them inside the model folder.
bool model_name_safe(const std::string &name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    // The cast matters for bytes above 127: std::isalnum is undefined for negative values, which a
    // plain char may hold.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    // Single dots inside a name are allowed, so "v1.2" passes while "a..b" does not.
    return name.find("..") == std::string::npos;
}

json read_json_file(const std::string &path, bool *found) {
    std::ifstream in(path, std::ios::binary);
    *found = static_cast<bool>(in);
    if (!in) return json();
    try {
        return json::parse(in);
    } catch (const nlohmann::json::exception &e) {
        throw json_error(path + ": " + e.what());
    }
}

json model_source(const std::string &name) {
    Registry &r = registry();
    // A registered text takes precedence over a file of the same name and needs no folder at all.
    // The name check comes after this lookup because only a file name is built from it.
    auto it = r.registered.find(name);
    if (it != r.registered.end()) {
        try {
            return json::parse(it->second);
        } catch (const nlohmann::json::exception &e) {
            throw json_error("node model \"" + name + "\": " + e.what());
        }
    }
    if (!model_name_safe(name)) throw json_error("node model \"" + name + "\": not a valid model name");
    bool found = false;
    json j = read_json_file(model_dir() + "/" + name + ".json", &found);
    if (!found) throw json_error("node model \"" + name + "\": no file " + model_dir() + "/" + name + ".json");
    if (!j.is_object()) throw json_error("node model \"" + name + "\": the file holds no model object");
    return j;
}

// The table a compound's value from JSON holds.
Table table_in(const Value &v) { return table_of(&v).table(); }

// Builds definitions while the shared and inherited definitions are in scope.
class Builder {
public:
    // Filled in order from common.json, the ancestors and the model itself. A later definition
    // replaces an earlier one of the same name as a whole; the two are not merged.
    json definitions = json::object();

    void add_definitions(const json &defs, const std::string &where) {
        if (defs.is_null()) return;
        if (!defs.is_object()) throw json_error(where + ": \"definitions\" must be an object");
        for (const auto &[k, v] : defs.items()) definitions[k] = v;
    }

    // Resolves "use" chains into one spec: the used definition's keys, overlaid by this spec's;
    // columns merge (the used ones first).
    json expand(const json &spec, const std::string &where, int depth = 0) {
        // The limit also ends a definition that uses itself, directly or through others, which
        // would otherwise recurse without end.
        if (depth > 32) throw json_error(where + ": \"use\" nests too deeply");
        if (spec.is_string()) {
            std::string s = spec.get<std::string>();
            // Built-in type names are tested first, so a definition called "text" can't be reached
            // by a plain string, though "use" still finds it.
            if (is_type_name(s)) return json{{"type", s}};
            if (!definitions.contains(s)) throw json_error(where + ": unknown type or definition \"" + s + "\"");
            return expand(definitions[s], where, depth + 1);
        }
        if (!spec.is_object()) throw json_error(where + ": an attribute is a type name or an object");
        // Only this level is resolved. The specs inside "columns" stay as written until attr
        // expands each of them in turn.
        if (!spec.contains("use")) return spec;
        const json &use = spec["use"];
        if (!use.is_string() || !definitions.contains(use.get<std::string>()))
            throw json_error(where + ": unknown definition in \"use\"");
        json base = expand(definitions[use.get<std::string>()], where, depth + 1);
        for (const auto &[k, v] : spec.items()) {
            if (k == "use") continue;
            // Columns merge by name, each one replaced whole: a used definition with columns a and
            // b, overlaid by columns b and c, gives the used a, the new b and c. Any other key,
            // such as "symbols" or "range", replaces the used one entirely.
            if (k == "columns" && base.contains("columns") && base["columns"].is_object() && v.is_object()) {
                for (const auto &[ck, cv] : v.items()) base["columns"][ck] = cv;
            } else {
                base[k] = v;
            }
        }
        return base;
    }

    static bool is_type_name(const std::string &s) {
        return s == "integer" || s == "double" || s == "text" || s == "compound" || s == "symbol";
    }

    // Turns one spec into a definition. A compound goes on to compound(), which calls back here
    // for each of its columns, so nested tables are built from the inside out. Symbols and type
    // must be set before any default is read, as value_from_json looks at both.
    AttrDef attr(const std::string &name, const json &raw, const std::string &where) {
        json spec = expand(raw, where);
        AttrDef ad;
        ad.name = name;
        // The type may be left out: a spec with "columns" is then a compound and any other is a
        // text.
        std::string type = spec.value("type", spec.contains("columns") ? "compound" : "text");
        if (spec.contains("symbols")) {
            const json &syms = spec["symbols"];
            if (!syms.is_object()) throw json_error(where + ": \"symbols\" must map symbol texts to codes");
            for (const auto &[s, c] : syms.items()) ad.symbols.emplace_back(s, int32_from_json(c, where + " symbol " + s));
        }
        // "symbol" is not a type of its own but another spelling of integer.
        if (type == "integer" || type == "symbol") {
            ad.type = Type::Integer;
            ad.default_value = int32_t{0};
        } else if (type == "double") {
            ad.type = Type::Double;
            ad.default_value = 0.0;
        } else if (type == "text") {
            ad.type = Type::Text;
            ad.default_value = Value(std::string_view());
        } else if (type == "compound") {
            ad.type = Type::Compound;
            ad.compound = compound(name, spec, where);
        } else {
            throw json_error(where + ": unknown type \"" + type + "\"");
        }
        if (spec.contains("range")) {
            const json &r = spec["range"];
            if (ad.type != Type::Integer && ad.type != Type::Double) throw json_error(where + ": only a number has a range");
            // Equal bounds are accepted, so [5, 5] is a legal range. Both are kept as doubles, for
            // integer attributes too.
            if (!r.is_array() || r.size() != 2 || !r[0].is_number() || !r[1].is_number() ||
                r[0].get<double>() > r[1].get<double>())
                throw json_error(where + ": \"range\" must be [low, high]");
            ad.ranged = true;
            ad.range_low = r[0].get<double>();
            ad.range_high = r[1].get<double>();
        }
        if (ad.type == Type::Compound) {
            // The starting table is chosen in steps: "initial" if given, otherwise "rows" default
            // rows, with one row when neither is there. "rows" is not looked at when "initial" is
            // present.
            Table t;
            t.def = ad.compound;
            if (spec.contains("initial")) {
                t = table_in(value_from_json(&ad, spec["initial"], where + " initial"));
            } else {
                int32_t n = spec.contains("rows") ? int32_from_json(spec["rows"], where + " rows") : 1;
                if (n < 0 || n > 100000) throw json_error(where + ": \"rows\" out of range");
                if (n > 0) t.rows = RowsP::make(static_cast<size_t>(n), ad.compound->default_row);
            }
            if (spec.contains("default")) {
                const json &d = spec["default"];
                if (!d.is_string()) throw json_error(where + ": a compound's default is a symbol");
                // This replaces the table built above: the default is then a table with the symbol
                // and no rows, whatever "initial" or "rows" said.
                t = table_in(value_from_json(&ad, d, where + " default"));
            }
            ad.default_value = Value(std::move(t));
        } else if (spec.contains("default")) {
            ad.default_value = value_from_json(&ad, spec["default"], where + " default");
        }
        return ad;
    }

    // Reads only "open", "port_rows" and "columns", so the caller must have expanded the spec
    // first. An error in any column throws, and the half-built definition is dropped with it.
    std::shared_ptr<const CompoundDef> compound(const std::string &name, const json &spec, const std::string &where) {
        auto def = std::make_shared<CompoundDef>();
        def->name = name;
        def->open = spec.value("open", false);
        def->port_rows = spec.value("port_rows", true);
        def->default_row = Row::make();
        if (spec.contains("columns")) {
            const json &cols = spec["columns"];
            if (!cols.is_object()) throw json_error(where + ": \"columns\" must be an object");
            for (const auto &[cname, cspec] : cols.items()) {
                // The size before push_back is the position the new column is about to get, so
                // this must stay ahead of the next line.
                def->index.add(cname, static_cast<int32_t>(def->columns.size()));
                def->columns.push_back(attr(cname, cspec, where + "." + cname));
            }
        }
        return def;
    }
};

// The model's JSON with its ancestors' attributes and definitions folded in.
void collect(const std::string &name, json &attrs, Builder &b, std::string &machine_type, bool &utility, int depth) {
    // Stops a chain of models that extend each other in a circle.
    if (depth > 16) throw json_error("node model \"" + name + "\": \"extends\" nests too deeply");
    json src = model_source(name);
    if (src.contains("extends")) {
        if (!src["extends"].is_string()) throw json_error("node model \"" + name + "\": bad \"extends\"");
        // The ancestors are folded in before this model's own keys, so that everything below
        // overrides what they gave.
        collect(src["extends"].get<std::string>(), attrs, b, machine_type, utility, depth + 1);
    }
    if (src.contains("utility")) {
        if (!src["utility"].is_boolean()) throw json_error("node model \"" + name + "\": \"utility\" must be true or false");
        utility = src["utility"].get<bool>();
    }
    if (src.contains("machine_type") && src["machine_type"].is_string()) machine_type = src["machine_type"].get<std::string>();
    // Attributes are gathered unexpanded and resolved only after the whole chain is read. A model
    // that redefines a shared definition therefore also changes the inherited attributes that use
    // it.
    b.add_definitions(src.value("definitions", json()), "node model \"" + name + "\"");
    if (src.contains("attributes")) {
        if (!src["attributes"].is_object()) throw json_error("node model \"" + name + "\": \"attributes\" must be an object");
        // An attribute that an ancestor also has is replaced whole. To keep the ancestor's columns
        // and add to them, both have to go through a shared definition and "use".
        for (const auto &[k, v] : src["attributes"].items()) attrs[k] = v;
    }
}

// Runs in a fixed order: common definitions, then the chain of models, then the build. Building
// any earlier would miss definitions that come later in the chain.
std::shared_ptr<const NodeModel> build_model(const std::string &name) {
    Builder b;
    bool found = false;
    json common = read_json_file(model_dir() + "/common.json", &found);
    if (found && common.is_object()) b.add_definitions(common.value("definitions", json()), "common.json");
    json attrs = json::object();
    std::string machine_type;
    bool utility = false;
    collect(name, attrs, b, machine_type, utility, 0);
    auto nm = std::make_shared<NodeModel>();
    nm->name = name;
    nm->machine_type = machine_type;
    nm->utility = utility;
    // The root is treated as one big compound whose columns are the node's attributes. The spec
    // has no "open" key, so a node of a file model refuses undeclared attributes.
    json root_spec = {{"type", "compound"}, {"columns", attrs}};
    nm->root = b.compound(name, root_spec, "node model \"" + name + "\"");
    return nm;
}

// The definition of an extended attribute `name` made from public description `desc`: the
// descriptions are the "descriptions" of the model file "extended_attributes".
AttrDef public_ext_attr(const std::string &name, const std::string &desc) {
    json src = model_source("extended_attributes");
    // Points into src, which must therefore stay alive and unchanged until attr has read the
    // description.
    const json *descs = src.contains("descriptions") ? &src["descriptions"] : nullptr;
    if (!descs || !descs->is_object() || !descs->contains(desc))
        throw json_error("no extended attribute description \"" + desc + "\"");
    Builder b;
    bool found = false;
    json common = read_json_file(model_dir() + "/common.json", &found);
    if (found && common.is_object()) b.add_definitions(common.value("definitions", json()), "common.json");
    b.add_definitions(src.value("definitions", json()), "extended_attributes");
    return b.attr(name, (*descs)[desc], "extended attribute description \"" + desc + "\"");
}

// Covers 0 integer, 1 double and 2 text, with the same defaults that attr gives these types. Any
// other value type throws, which node_model_extend reports as its error text.
AttrDef typed_ext_attr(const std::string &name, int32_t value_type) {
    AttrDef ad;
    ad.name = name;
    switch (value_type) {
    case 0:
        ad.type = Type::Integer;
        ad.default_value = int32_t{0};
        break;
    case 1:
        ad.type = Type::Double;
        ad.default_value = 0.0;
        break;
    case 2:
        ad.type = Type::Text;
        ad.default_value = Value(std::string_view());
        break;
    default:
        throw json_error("unknown extended attribute value type " + std::to_string(value_type));
    }
    return ad;
}

// Derived models by base, attribute and description, shared while objects use them.
std::map<std::string, std::weak_ptr<const NodeModel>> &derived_models() {
    // The pointers are weak, so the cache itself keeps no model alive; an entry expires when the
    // last user lets go.
    static std::map<std::string, std::weak_ptr<const NodeModel>> m;
    return m;
}

} // namespace

bool public_ext_desc_exists(const std::string &desc) {
    // Asked once per imported device: the names are read once per source (a registered text or
    // the model folder's file), not parsed again on every call.
    struct Names {
        bool valid = false;
        std::string key;
        std::set<std::string, std::less<>> names;
    };
    static Names cache;
    try {
        Registry &r = registry();
        auto reg = r.registered.find("extended_attributes");
        // The key holds the entire registered text, so registering a different text refreshes the
        // names by itself. The prefix keeps a registered text from being taken for a folder.
        std::string key = reg != r.registered.end() ? "registered:" + reg->second : "file:" + model_dir();
        if (!cache.valid || cache.key != key) {
            json src = model_source("extended_attributes");
            std::set<std::string, std::less<>> names;
            if (src.contains("descriptions") && src["descriptions"].is_object())
                for (const auto &[k, v] : src["descriptions"].items()) names.insert(k);
            // Marked invalid while names and key are exchanged, so the cache never counts as good
            // with one new and one old.
            cache.valid = false;
            cache.names = std::move(names);
            cache.key = std::move(key);
            cache.valid = true;
        }
        return cache.names.count(desc) != 0;
    } catch (const std::exception &) {
        // A source that is absent or does not parse answers false. The failure is not remembered,
        // so the next call tries the source again.
        return false;
    }
}

// Returns a model equal to base plus one attribute and leaves base untouched, since other objects
// may be using it. Asking again for the same addition returns the same model while someone still
// holds it. On failure it returns null, with the reason in err when err is given.
std::shared_ptr<const NodeModel> node_model_extend(const std::shared_ptr<const NodeModel> &base, const ExtendedAttr &ext,
                                                   std::string *err) {
    try {
        if (!base || ext.name.empty()) throw json_error("no object or no attribute name");
        int32_t pos = -1;
        if (base->root->find(ext.name, &pos)) throw json_error("the object already has attribute \"" + ext.name + "\"");
        // The key names the file model (kept alive by every model derived from it) and the whole
        // list of attributes added to it, so equal keys always mean equal definitions.
        const NodeModel *origin = base->base ? base->base.get() : base.get();
        std::string key = std::to_string(reinterpret_cast<uintptr_t>(origin));
        auto key_add = [&key](const ExtendedAttr &e) {
            key += '\x1f' + e.name + '\x1e' + (e.public_desc.empty() ? "#" + std::to_string(e.value_type) : e.public_desc);
        };
        // The order of additions is part of the key: adding a then b differs from b then a,
        // because the two models have their columns at different positions.
        for (const ExtendedAttr &e : base->extended) key_add(e);
        key_add(ext);
        auto &cache = derived_models();
        // The lookup creates an empty entry when there is none; its lock fails just as that of an
        // expired one does, and the entry is filled further down.
        if (auto hit = cache[key].lock()) return hit;
        AttrDef ad =
            ext.public_desc.empty() ? typed_ext_attr(ext.name, ext.value_type) : public_ext_attr(ext.name, ext.public_desc);
        // Copying the root and appending keeps every existing position: with 12 columns, the old
        // ones stay at 0 to 11 and the new one gets 12.
        auto root = std::make_shared<CompoundDef>(*base->root);
        root->index.add(ad.name, static_cast<int32_t>(root->columns.size()));
        root->columns.push_back(std::move(ad));
        auto nm = std::make_shared<NodeModel>();
        nm->name = base->name;
        nm->machine_type = base->machine_type;
        nm->utility = base->utility;
        nm->root = std::move(root);
        // Always the file model, never another derived one. However many attributes are added,
        // base is one step away and extended lists all the additions in order.
        nm->base = base->base ? base->base : base;
        nm->extended = base->extended;
        nm->extended.push_back(ext);
        std::shared_ptr<const NodeModel> out = nm;
        // The sweep below runs only when the size is a multiple of 64 above 64, so first at 128
        // entries. The new entry survives it because out still holds the model.
        cache[key] = out;
        // Forget the entries no object uses any more, so the cache stays as small as the models in use.
        if (cache.size() > 64 && cache.size() % 64 == 0)
            for (auto it = cache.begin(); it != cache.end();) it = it->second.expired() ? cache.erase(it) : std::next(it);
        return out;
    } catch (const std::exception &e) {
        if (err) *err = e.what();
        return nullptr;
    }
}

// Builds a model on first use and returns the same instance from then on. err is written only on
// failure, and a failure is not cached, so a file added later is found by the next call.
std::shared_ptr<const NodeModel> node_model_get(const std::string &name, std::string *err) {
    if (name == "NONE") return none_model();
    Registry &r = registry();
    auto it = r.loaded.find(name);
    if (it != r.loaded.end()) return it->second;
    try {
        auto nm = build_model(name);
        r.loaded[name] = nm;
        return nm;
    } catch (const std::exception &e) {
        if (err) *err = e.what();
        return nullptr;
    }
}

} // namespace ets

using namespace ets;

extern "C" {

void Ets_Node_Model_Dir_Set(const char *dir) noexcept {
    FIN("Ets_Node_Model_Dir_Set (dir)");
    try {
        Registry &r = registry();
        // A null dir drops the setting and goes back to the environment variable or the built-in
        // default.
        r.dir_set = dir != nullptr;
        r.dir = dir ? dir : "";
        // The models came from the previous folder and must be read again. Objects that hold one
        // keep it through their shared pointer, and registered texts stay in force.
        r.loaded.clear();
    } catch (...) {}
}

int32_t Ets_Node_Model_Register(const char *name, const char *json_text, char *err, size_t err_size) noexcept {
    FIN("Ets_Node_Model_Register (name, json_text, err, err_size)");
    try {
        if (!name || !*name || !json_text) throw json_error("a node model needs a name and a definition");
        Registry &r = registry();
        std::string saved;
        bool had = r.registered.count(name) != 0;
        // The earlier text is kept until the new one has proved to build.
        if (had) saved = r.registered[name];
        r.registered[name] = json_text;
        // Without this, node_model_get below would return the model built from the old text and
        // the new text would go unchecked.
        r.loaded.erase(name);
        std::string why;
        if (!node_model_get(name, &why)) {
            // A failed registration leaves the earlier text in place, or no entry if there was
            // none. The old model was dropped from loaded and is rebuilt from that text when next
            // asked for.
            if (had) r.registered[name] = saved;
            else r.registered.erase(name);
            throw json_error(why);
        }
        // Models extending this one must be rebuilt on their next use.
        for (auto it = r.loaded.begin(); it != r.loaded.end();) it = it->first == name ? std::next(it) : r.loaded.erase(it);
        return 1;
    } catch (const std::exception &e) {
        // The error buffer is optional; the return value alone tells success from failure.
        if (err && err_size) prg_string_copy_to_buffer(err, err_size, e.what());
        return 0;
    }
}

int32_t Ets_Node_Model_Exists(const char *name) noexcept {
    FIN("Ets_Node_Model_Exists (name)");
    if (!name) return 0;
    try {
        // This builds the model rather than just looking for its file, so a model with an error in
        // its definition counts as not existing. A model that builds stays loaded for later use.
        return node_model_get(name, nullptr) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
