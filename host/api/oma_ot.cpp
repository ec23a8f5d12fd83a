/* Host output tables (see oma_ot.h): kept in memory, stored as JSON. */
#include "oma_ot.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Collects rows of text cells in memory and turns them into one JSON document, which the reader
// half loads back into the same table structure. On the writing side, a template's columns are
// copied into a table, cells gather in a pending row, and writing that row appends it to the
// table; closing the writer serialises everything. On the reading side, opening parses the whole
// document at once, and iterators then walk raw pointers to tables the reader owns. Templates,
// tables and iterators are held by unique_ptr, so handles given out stay valid while the owning
// vectors grow. Exceptions are caught inside the functions that allocate and become 0 or a null
// pointer.
struct OmaT_Ot_Template {
    std::vector<std::pair<std::string, std::string>> columns; // name, label
};

struct OmaT_Ot_Table {
    std::string site, name;
    std::vector<std::pair<std::string, std::string>> columns;
    std::vector<std::vector<std::string>> rows;
    // The pending row: building and building_set run parallel to columns, and row_reset must size
    // them before a cell is set.
    std::vector<std::string> building;
    std::vector<bool> building_set;
    // Parallel to rows, with the same shape, so an empty text that was set stays distinct from a
    // cell never set.
    std::vector<std::vector<bool>> set; // which cells hold a value
};

struct OmaT_Ot_Writer {
    std::string path;
    std::vector<std::unique_ptr<OmaT_Ot_Template>> templates;
    std::vector<std::unique_ptr<OmaT_Ot_Table>> tables;
};

struct OmaT_Ot_Iterator {
    OmaT_Ot_Reader *reader;
    std::vector<OmaT_Ot_Table *> tables;
    // Index into tables; equal to tables.size() once the iterator has run past the last one.
    size_t pos = 0;
};

struct OmaT_Ot_Reader {
    std::vector<std::unique_ptr<OmaT_Ot_Table>> tables;
    std::vector<std::unique_ptr<OmaT_Ot_Iterator>> iterators;
};

namespace {

using json = nlohmann::json;

// Uses assign, so it both sizes the pending row to the current columns and clears what the
// previous row left.
void row_reset(OmaT_Ot_Table *t) {
    t->building.assign(t->columns.size(), std::string());
    t->building_set.assign(t->columns.size(), false);
}

} // namespace

OmaT_Ot_Writer *Oma_Ot_Writer_Open(const char *path) noexcept {
    if (!path || !*path) return nullptr;
    try {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path folder = fs::path(path).parent_path();
        // A bare name such as "run1" has no parent folder and is accepted; "out/run1" needs "out"
        // to exist. Passing ec makes a failed lookup count as no directory instead of throwing.
        if (!folder.empty() && !fs::is_directory(folder, ec)) return nullptr;
        auto *w = new OmaT_Ot_Writer;
        w->path = path;
        return w;
    } catch (...) {
        return nullptr;
    }
}

int32_t Oma_Ot_Writer_Close(OmaT_Ot_Writer *writer) noexcept {
    if (!writer) return 0;
    int32_t ok = 0;
    try {
        // A braced list of key/value pairs becomes a JSON object, here one with an empty "tables"
        // array.
        json doc = {{"tables", json::array()}};
        for (const auto &t : writer->tables) {
            json jt = {{"site", t->site}, {"name", t->name}, {"columns", json::array()}, {"rows", json::array()}};
            for (const auto &[n, l] : t->columns) jt["columns"].push_back({{"name", n}, {"label", l}});
            for (size_t r = 0; r < t->rows.size(); ++r) {
                json row = json::array();
                // Unset cells are stored as null and set ones as strings, which is how the reader
                // rebuilds the set flags.
                for (size_t c = 0; c < t->rows[r].size(); ++c) row.push_back(t->set[r][c] ? json(t->rows[r][c]) : json(nullptr));
                jt["rows"].push_back(row);
            }
            doc["tables"].push_back(jt);
        }
        std::ofstream out(writer->path + ".ot", std::ios::trunc);
        out << doc.dump(1) << "\n";
        ok = out.good() ? 1 : 0;
    } catch (...) {
        ok = 0;
    }
    // The writer is released on failure too, so its handle and those of its templates and tables
    // are dead after this call whatever it returns.
    delete writer;
    return ok;
}

OmaT_Ot_Template *Oma_Ot_Writer_Template_Add(OmaT_Ot_Writer *writer) noexcept {
    if (!writer) return nullptr;
    try {
        writer->templates.push_back(std::make_unique<OmaT_Ot_Template>());
        return writer->templates.back().get();
    } catch (...) {
        return nullptr;
    }
}

int32_t Oma_Ot_Template_Column_Add(OmaT_Ot_Template *tmpl, const char *name, const char *label, const char *, int32_t,
                                   void *) noexcept {
    if (!tmpl || !name) return 0;
    try {
        tmpl->columns.emplace_back(name, label ? label : "");
        return 1;
    } catch (...) {
        return 0;
    }
}

OmaT_Ot_Table *Oma_Ot_Writer_Table_Add(OmaT_Ot_Writer *writer, int32_t, int32_t, const char *site, const char *name,
                                       OmaT_Ot_Template *tmpl) noexcept {
    if (!writer || !tmpl) return nullptr;
    try {
        auto t = std::make_unique<OmaT_Ot_Table>();
        t->site = site ? site : "";
        t->name = name ? name : "";
        // The columns are copied, so columns added to the template later do not reach this table.
        t->columns = tmpl->columns;
        row_reset(t.get());
        writer->tables.push_back(std::move(t));
        return writer->tables.back().get();
    } catch (...) {
        return nullptr;
    }
}

int32_t Oma_Ot_Table_Cell_Value_Set(OmaT_Ot_Table *table, const char *column, const char *text) noexcept {
    if (!table || !column) return 0;
    try {
        // The first column of that name wins when names repeat. Setting a cell again before the
        // row is written replaces its value, and a null text makes it unset again.
        for (size_t c = 0; c < table->columns.size(); ++c)
            if (table->columns[c].first == column) {
                table->building[c] = text ? text : "";
                table->building_set[c] = text != nullptr;
                return 1;
            }
    } catch (...) {}
    return 0;
}

int32_t Oma_Ot_Table_Row_Write(OmaT_Ot_Table *table) noexcept {
    if (!table) return 0;
    try {
        table->rows.push_back(table->building);
        table->set.push_back(table->building_set);
        // Clears the pending row so that values do not carry over into the next one.
        row_reset(table);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Oma_Ot_Table_Row_Count_Get(OmaT_Ot_Table *table) noexcept { return table ? static_cast<int32_t>(table->rows.size()) : 0; }

int32_t Oma_Ot_Table_Cell_Value_Get(OmaT_Ot_Table *table, int32_t row, int32_t column, char **text) noexcept {
    if (text) *text = nullptr;
    if (!table || row < 0 || column < 0 || static_cast<size_t>(row) >= table->rows.size() ||
        static_cast<size_t>(column) >= table->columns.size())
        return 0;
    // An unset cell leaves *text null yet still returns 1, while a position out of range returns
    // 0.
    if (text && table->set[row][column]) *text = prg_string_copy(table->rows[row][column].c_str());
    return 1;
}

const char *Oma_Ot_Table_Site_Get(OmaT_Ot_Table *table) noexcept { return table ? table->site.c_str() : nullptr; }
const char *Oma_Ot_Table_Name_Get(OmaT_Ot_Table *table) noexcept { return table ? table->name.c_str() : nullptr; }
void Oma_Ot_Table_Destroy(OmaT_Ot_Table *) noexcept {}

OmaT_Ot_Reader *Oma_Ot_Reader_Open(const char *path) noexcept {
    if (!path) return nullptr;
    try {
        std::ifstream in(std::string(path) + ".ot");
        if (!in) return nullptr;
        // With exceptions turned off, malformed text gives a discarded value, which is tested
        // next.
        json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.contains("tables") || !doc["tables"].is_array()) return nullptr;
        auto reader = std::make_unique<OmaT_Ot_Reader>();
        for (const json &jt : doc["tables"]) {
            auto t = std::make_unique<OmaT_Ot_Table>();
            t->site = jt.value("site", "");
            t->name = jt.value("name", "");
            for (const json &c : jt.value("columns", json::array()))
                t->columns.emplace_back(c.value("name", ""), c.value("label", ""));
            for (const json &r : jt.value("rows", json::array())) {
                std::vector<std::string> row(t->columns.size());
                std::vector<bool> set(t->columns.size(), false);
                // Rows are fitted to the column count: with three columns, ["a", null] gives one
                // set cell and two unset ones, and surplus cells are dropped. Values that are not
                // strings count as unset.
                for (size_t c = 0; c < row.size() && c < r.size(); ++c)
                    if (r[c].is_string()) {
                        row[c] = r[c].get<std::string>();
                        set[c] = true;
                    }
                t->rows.push_back(std::move(row));
                t->set.push_back(std::move(set));
            }
            row_reset(t.get());
            reader->tables.push_back(std::move(t));
        }
        return reader.release();
    } catch (...) {
        return nullptr;
    }
}

int32_t Oma_Ot_Reader_Attach(OmaT_Ot_Reader *reader, const char *) noexcept { return reader ? 1 : 0; }
void Oma_Ot_Reader_Detach(OmaT_Ot_Reader *) noexcept {}
void Oma_Ot_Reader_Close(OmaT_Ot_Reader *reader) noexcept { delete reader; }

// The iterator keeps a snapshot of matching tables in file order. The reader owns it, so it ends
// when the reader closes.
OmaT_Ot_Iterator *Oma_Ot_Reader_Iterator_Create(OmaT_Ot_Reader *reader, int32_t, const char *site, int32_t) noexcept {
    if (!reader) return nullptr;
    try {
        auto it = std::make_unique<OmaT_Ot_Iterator>();
        it->reader = reader;
        for (const auto &t : reader->tables)
            if (!site || t->site == site) it->tables.push_back(t.get());
        if (it->tables.empty()) return nullptr;
        reader->iterators.push_back(std::move(it));
        return reader->iterators.back().get();
    } catch (...) {
        return nullptr;
    }
}

OmaT_Ot_Table *Oma_Ot_Reader_Iterator_Table_Get(OmaT_Ot_Iterator *it, int32_t) noexcept {
    return it && it->pos < it->tables.size() ? it->tables[it->pos] : nullptr;
}

int32_t Oma_Ot_Reader_Iterator_Table_Name_Get(OmaT_Ot_Iterator *it, char *buf, int32_t max) noexcept {
    OmaT_Ot_Table *t = Oma_Ot_Reader_Iterator_Table_Get(it, 0);
    // The terminator is not counted in max, so buf needs max + 1 bytes: "abc" fits a max of 3 and
    // writes 4 bytes.
    if (!t || !buf || max < 0 || t->name.size() > static_cast<size_t>(max)) return 0;
    std::memcpy(buf, t->name.c_str(), t->name.size() + 1);
    return 1;
}

// With two tables, the first call moves to the second and returns 1; the next returns 0 and leaves
// no current table. Further calls stay there.
int32_t Oma_Ot_Reader_Iterator_Forward(OmaT_Ot_Iterator *it) noexcept {
    if (!it || it->pos >= it->tables.size()) return 0;
    ++it->pos;
    return it->pos < it->tables.size() ? 1 : 0;
}

// Does nothing, since the reader releases its iterators when it closes.
void Oma_Ot_Reader_Iterator_Destroy(OmaT_Ot_Iterator *) noexcept {}
