// The project file: the whole network model as JSON, for people, tests and later runs.
//
//   {"format":"pellarin project","version":2,"name":...,
//    "columns":{"0":"creation source","1":"IP Routing Parameters",...},
//    "top":{"attributes":{...}},
//    "subnets":[{"name","parent" (-1 = top, else an earlier subnet's index),"attributes"}],
//    "nodes":  [{"name","model","subnet" (-1 = top),["aliases"],["extended"],"attributes"}],
//    "links":  [{"name","duplex","ends":[{"node" (index),"name","port"} x 2],"attributes"}],
//    "objects":[{"name","model","subnet",["extended"],"attributes"}],
//    "paths":  [{"name","model","nodes":[node index,...],["aliases"],["extended"],"attributes"}]}
//
// "paths" (objects such as LSPs, installed over a list of nodes) is written only when the model
// has some, so models without paths save as they always did.
// "objects" holds the utility objects (such as "top.import_information"), which are no nodes.
// "extended" lists the extended attributes an object added, in order, each {"name",
// "description"} (a public description) or {"name","type"} (a value type); the attributes
// that follow may then set them.
//
// Attributes hold only the values that were set (compounds as lists of row objects, symbols by
// name), a row's plain values first and its tables with rows last, each in model order, so two
// saves of one model are identical. A row object names its columns by short keys: "columns", at
// the head of the file, gives each key its column name, one per line, numbered in the order the
// rows first use them (a row {"4":"Gi0/0","5":"Shutdown"} of an interface table reads
// {"Name":"Gi0/0","Status":"Shutdown"} when "4" is "Name" and "5" is "Status"). The names of a
// model's columns repeat in every row: written once, they leave the file at about 55% of the size.
// Each row is one line (its tables' rows on the lines below, without indentation), so a diff of
// two saves shows the rows that changed; any JSON layout reads back alike.
//
// Version 1 files (rows keyed by the column names themselves, no "columns") still load.
//
// The file is written by hand in one pass over the rows (after one pass that numbers the column
// names) and read with a SAX parser one object at a time, so large models neither build a
// document tree nor hold it twice. Loading builds a new model and installs it only when the
// whole file was read, so a damaged file changes nothing.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "ets_json_internal.h"
#include "ets_topo.h"
#include "vos.h"
#include "vos_file_replace.h"

namespace ets {

void json_escape(std::string &out, std::string_view text) {
    static const char hex[] = "0123456789abcdef";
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
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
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
// looked up by their definition and position (no text compared), undeclared ones by name.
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
        auto [it, added] = by_name_.try_emplace(name, static_cast<int32_t>(names_.size()));
        if (added) {
            names_.push_back(&it->first);
            std::string key = "\"" + std::to_string(it->second) + "\":";
            texts_.push_back(std::move(key));
        }
        return it->second;
    }
    // `"17":`, the key with its colon as rows write it.
    const std::string &text(int32_t k) const { return texts_[static_cast<size_t>(k)]; }
    size_t size() const { return names_.size(); }
    const std::string &name(size_t k) const { return *names_[k]; }

private:
    std::unordered_map<const CompoundDef *, std::vector<int32_t>> by_def_;
    std::unordered_map<std::string, int32_t> by_name_;
    std::vector<const std::string *> names_; // point into by_name_, whose keys stay in place
    std::vector<std::string> texts_;
};

class Writer {
public:
    explicit Writer(FILE *f) : f_(f) { buf_.reserve(1 << 20); }
    std::string &buf() { return buf_; }
    ColumnKeys &keys() { return keys_; }
    void maybe_flush() {
        if (buf_.size() >= (1 << 20)) flush();
    }
    bool flush() {
        if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size()) ok_ = false;
        buf_.clear();
        return ok_;
    }
    bool ok() const { return ok_; }

    // A cell value; `typed` is 0 under an undeclared column, whose values are read back by
    // their JSON type alone (so symbols stay numbers there).
    void value(const Value &v, const AttrDef *ad, bool typed) {
        if (const Table *t = get_if<Table>(&v)) {
            if (!t->symbol.empty()) {
                json_escape(buf_, t->symbol.str());
                return;
            }
            if (t->size() == 0) {
                buf_ += "[]";
                return;
            }
            // One row per line: a row's plain cells stand on its line, a nested table's rows
            // each on a line of their own below it.
            std::vector<int32_t> &keys = keys_.of(*t->def);
            buf_ += '[';
            for (size_t i = 0; i < t->size(); ++i) {
                buf_ += i ? ",\n" : "\n";
                row(*(*t->rows)[i], *t->def, keys, typed && ad);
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
        }
        else if (const double *d = get_if<double>(&v)) append_double(buf_, *d);
        else if (v.is_text()) json_escape(buf_, v.text());
        else buf_ += "null";
    }

    static bool has_rows(const Value &v) {
        const Table *t = get_if<Table>(&v);
        return t && t->symbol.empty() && t->size() > 0;
    }

    // An object's attributes: its root row.
    void attributes(const Row &r, const CompoundDef &def) { row(r, def, keys_.of(def), true); }

    // A row as one JSON object on the current line (its nested tables break the line), its
    // columns named by their keys.
    void row(const Row &r, const CompoundDef &def, std::vector<int32_t> &keys, bool typed) {
        bool any = false;
        // Plain values first, then the tables with rows, so the row's line holds all its own
        // values; each group in model order.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[pos, v] : r.cells) {
                if (static_cast<size_t>(pos) >= def.columns.size()) break;
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                const AttrDef &ad = def.columns[static_cast<size_t>(pos)];
                buf_ += any ? ',' : '{';
                any = true;
                buf_ += keys_.text(keys_.declared(keys, def, pos));
                value(v, &ad, typed);
            }
            for (const auto &[name, v] : r.extra) {
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                buf_ += any ? ',' : '{';
                any = true;
                buf_ += keys_.text(keys_.named(name));
                value(v, nullptr, false);
            }
        }
        buf_ += any ? "}" : "{}";
    }

    // The column keys of a row and its tables in the order row() meets them, so the keys
    // number the names in the order a reader of the file first sees them.
    void number(const Row &r, const CompoundDef &def, std::vector<int32_t> &keys) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[pos, v] : r.cells) {
                if (static_cast<size_t>(pos) >= def.columns.size()) break;
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                keys_.declared(keys, def, pos);
                if (pass == 1) number_rows(v);
            }
            for (const auto &[name, v] : r.extra) {
                if (v.unset() || has_rows(v) != (pass == 1)) continue;
                keys_.named(name);
                if (pass == 1) number_rows(v);
            }
        }
    }
    void number_attributes(const Row &r, const CompoundDef &def) { number(r, def, keys_.of(def)); }

private:
    void number_rows(const Value &v) {
        const Table *t = get_if<Table>(&v);
        std::vector<int32_t> &keys = keys_.of(*t->def);
        for (size_t i = 0; i < t->size(); ++i) number(*(*t->rows)[i], *t->def, keys);
    }

    FILE *f_;
    std::string buf_;
    ColumnKeys keys_;
    bool ok_ = true;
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
    if (o.aliases.empty()) return;
    b += ",\"aliases\":[";
    for (size_t k = 0; k < o.aliases.size(); ++k) {
        if (k) b += ',';
        json_escape(b, o.aliases[k]);
    }
    b += ']';
}

void write_paths(Writer &w, const Model &m, const std::unordered_map<uint64_t, int64_t> &node_index) {
    if (m.paths.empty()) return;
    std::string &b = w.buf();
    b += ",\n\"paths\":[";
    for (size_t i = 0; i < m.paths.size(); ++i) {
        const Object &p = *m.get(m.paths[i]);
        b += i ? ",\n{\"name\":" : "\n{\"name\":";
        json_escape(b, p.name);
        b += ",\"model\":";
        json_escape(b, p.model->name);
        b += ",\"nodes\":[";
        auto hops = m.path_hops.find(p.id);
        if (hops != m.path_hops.end())
            for (size_t k = 0; k < hops->second.size(); ++k) {
                if (k) b += ',';
                b += std::to_string(node_index.at(hops->second[k]));
            }
        b += ']';
        write_aliases(b, p);
        write_extended(b, *p.model);
        b += ",\"attributes\":";
        w.attributes(*p.attrs, *p.model->root);
        b += '}';
        w.maybe_flush();
    }
    b += ']';
}

// Every object of the model in the order the file lists them.
template <class F> void for_each_object(const Model &m, F &&f) {
    f(*m.get(m.top));
    for (const auto *list : {&m.subnets, &m.nodes, &m.links, &m.utilities, &m.paths})
        for (uint64_t id : *list) f(*m.get(id));
}

void write_model(Writer &w, const Model &m) {
    std::unordered_map<uint64_t, int64_t> subnet_index, node_index;
    for (size_t i = 0; i < m.subnets.size(); ++i) subnet_index[m.subnets[i]] = static_cast<int64_t>(i);
    for (size_t i = 0; i < m.nodes.size(); ++i) node_index[m.nodes[i]] = static_cast<int64_t>(i);
    auto parent_of = [&](const Object &o) -> int64_t {
        auto it = subnet_index.find(o.parent);
        return it == subnet_index.end() ? -1 : it->second;
    };
    // The column table first: every name the rows use, numbered in the order they meet them.
    for_each_object(m, [&](const Object &o) { w.number_attributes(*o.attrs, *o.model->root); });
    std::string &b = w.buf();
    const Object *top = m.get(m.top);
    b += "{\"format\":\"pellarin project\",\"version\":2,\"name\":";
    json_escape(b, m.name);
    b += ",\n\"columns\":{";
    for (size_t k = 0; k < w.keys().size(); ++k) {
        b += k ? ",\n" : "\n";
        b += w.keys().text(static_cast<int32_t>(k));
        json_escape(b, w.keys().name(k));
        w.maybe_flush();
    }
    b += "},\n\"top\":{\"attributes\":";
    w.attributes(*top->attrs, *top->model->root);
    b += "},\n\"subnets\":[";
    for (size_t i = 0; i < m.subnets.size(); ++i) {
        const Object &s = *m.get(m.subnets[i]);
        b += i ? ",\n{\"name\":" : "\n{\"name\":";
        json_escape(b, s.name);
        b += ",\"parent\":" + std::to_string(parent_of(s));
        write_extended(b, *s.model);
        b += ",\"attributes\":";
        w.attributes(*s.attrs, *s.model->root);
        b += '}';
        w.maybe_flush();
    }
    b += "],\n\"nodes\":[";
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const Object &n = *m.get(m.nodes[i]);
        b += i ? ",\n{\"name\":" : "\n{\"name\":";
        json_escape(b, n.name);
        b += ",\"model\":";
        json_escape(b, n.model->name);
        b += ",\"subnet\":" + std::to_string(parent_of(n));
        write_aliases(b, n);
        write_extended(b, *n.model);
        b += ",\"attributes\":";
        w.attributes(*n.attrs, *n.model->root);
        b += '}';
        w.maybe_flush();
    }
    b += "],\n\"links\":[";
    for (size_t i = 0; i < m.links.size(); ++i) {
        const Object &l = *m.get(m.links[i]);
        b += i ? ",\n{\"name\":" : "\n{\"name\":";
        json_escape(b, l.name);
        b += l.duplex ? ",\"duplex\":true,\"ends\":[" : ",\"duplex\":false,\"ends\":[";
        for (int e = 0; e < 2; ++e) {
            const Object *end = m.get(l.end[e]);
            b += e ? ",{\"node\":" : "{\"node\":";
            b += std::to_string(node_index.at(l.end[e])) + ",\"name\":";
            json_escape(b, end ? end->name : "");
            b += ",\"port\":";
            json_escape(b, l.port[e]);
            b += '}';
        }
        b += ']';
        write_extended(b, *l.model);
        b += ",\"attributes\":";
        w.attributes(*l.attrs, *l.model->root);
        b += '}';
        w.maybe_flush();
    }
    b += "],\n\"objects\":[";
    for (size_t i = 0; i < m.utilities.size(); ++i) {
        const Object &u = *m.get(m.utilities[i]);
        b += i ? ",\n{\"name\":" : "\n{\"name\":";
        json_escape(b, u.name);
        b += ",\"model\":";
        json_escape(b, u.model->name);
        b += ",\"subnet\":" + std::to_string(parent_of(u));
        write_extended(b, *u.model);
        b += ",\"attributes\":";
        w.attributes(*u.attrs, *u.model->root);
        b += '}';
        w.maybe_flush();
    }
    b += ']';
    write_paths(w, m, node_index);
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

class Loader : public nlohmann::json_sax<json> {
public:
    explicit Loader(std::string path) : path_(std::move(path)), model_(make_model("Untitled")) {}

    std::unique_ptr<Model> take() { return std::move(model_); }
    const std::string &error() const { return error_; }
    bool complete() const { return state_ == State::Done && format_seen_; }

    bool null() override { return value(json(nullptr)); }
    bool boolean(bool v) override { return value(json(v)); }
    bool number_integer(number_integer_t v) override { return value(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return value(json(v)); }
    bool number_float(number_float_t v, const string_t &) override { return value(json(v)); }
    bool string(string_t &v) override { return value(json(v)); }
    bool binary(binary_t &) override { return fail("unexpected binary value"); }
    bool start_object(std::size_t) override {
        if (state_ == State::Start && stack_.empty() && !building_) {
            state_ = State::Root;
            return true;
        }
        return value(json::object());
    }
    bool key(string_t &k) override {
        if (building_) {
            if (stack_.size() == 1) { // a field of the entry
                in_attributes_ = k == "attributes";
            } else if (in_attributes_ && version_ >= 2) { // a row's column, by its key
                auto it = columns_.find(k);
                if (it == columns_.end()) return fail("no column \"" + k + "\" in \"columns\"");
                key_ = it->second;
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
        if (building_) return close();
        if (state_ == State::Root) {
            state_ = State::Done;
            return true;
        }
        return fail("unexpected end of object");
    }
    bool start_array(std::size_t) override {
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
        if (state_ == State::Start || state_ == State::Done) return fail("not a pellarin project file");
        bool container = v.is_object() || v.is_array();
        json *slot = nullptr;
        if (!building_) {
            building_ = true;
            element_ = std::move(v);
            slot = &element_;
        } else {
            json *parent = stack_.back();
            if (parent->is_array()) {
                parent->push_back(std::move(v));
                slot = &parent->back();
            } else {
                (*parent)[key_] = std::move(v);
                slot = &(*parent)[key_];
            }
        }
        if (container) {
            stack_.push_back(slot);
            return true;
        }
        return stack_.empty() ? finish() : true;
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
        return true;
    }

    static std::string text_of(const json &j, const char *key, const std::string &where) {
        if (!j.contains(key) || !j[key].is_string()) throw json_error(where + ": \"" + key + "\" must be a text");
        return j[key].get<std::string>();
    }

    static int64_t index_of(const json &j, const char *key, const std::string &where) {
        if (!j.contains(key) || !j[key].is_number_integer())
            throw json_error(where + ": \"" + key + "\" must be an index");
        return j[key].get<int64_t>();
    }

    // The model with the extended attributes the entry lists added, in order.
    static std::shared_ptr<const NodeModel> extended_of(const json &j, std::shared_ptr<const NodeModel> nm,
                                                        const std::string &where) {
        if (!j.contains("extended")) {
            // Saves made while node models declared "Import Information" carry its rows
            // without listing it: it is the public "II_Attr" attribute.
            int32_t pos = -1;
            if (j.contains("attributes") && j["attributes"].is_object() && j["attributes"].contains("Import Information") &&
                !nm->root->find("Import Information", &pos) && !nm->root->open) {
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

    static RowP attributes_of(const json &j, const std::shared_ptr<const CompoundDef> &def, const std::string &where) {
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
                columns_[k] = name.get<std::string>();
            }
        } else if (key == "name") {
            if (!v.is_string()) throw json_error("\"name\" must be a text");
            model_->name = v.get<std::string>();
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
            std::string where = (is_node ? "node " + std::to_string(file_nodes_.size())
                                         : "object " + std::to_string(model_->utilities.size()));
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

    static void aliases_of(const json &e, const std::string &where, Object &o) {
        if (!e.contains("aliases")) return;
        if (!e["aliases"].is_array()) throw json_error(where + ": \"aliases\" must be a list of texts");
        for (const json &a : e["aliases"]) {
            if (!a.is_string()) throw json_error(where + ": \"aliases\" must be a list of texts");
            o.aliases.push_back(a.get<std::string>());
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
    bool in_attributes_ = false; // the entry's field being built is its "attributes"
    std::unordered_map<std::string, std::string> columns_; // column key -> column name
    json element_;
    std::vector<json *> stack_;
    std::string error_;
    std::vector<uint64_t> file_nodes_; // object id of each "nodes" entry (0: not a node)
};

bool load(const std::string &path, std::string *err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *err = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    Loader loader(path);
    bool parsed = false;
    try {
        parsed = json::sax_parse(in, &loader);
    } catch (const std::exception &e) {
        if (loader.error().empty()) *err = path + ": " + e.what();
    }
    if (!parsed || !loader.complete()) {
        if (err->empty())
            *err = path + ": " + (loader.error().empty() ? "not a pellarin project file" : loader.error());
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
        std::string why;
        if (!save(*m, path, &why)) {
            error_out(err, err_size, why);
            return 0;
        }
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
