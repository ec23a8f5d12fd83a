/* The rows of a saved project as the end-to-end tests read them (the JSON of
 * support/project_file.h: a table is an array of rows, a row an object of cells): a cell as text,
 * a table, its row 0, the row whose column holds a name, and a row reached by a path of tables
 * and row numbers. Each gives an empty value (or NULL) where the project holds nothing, and none
 * indexes past what is there, so that a missing row fails the test that asked instead of ending
 * the program. */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace test_support {

/* The cell `name` of `row` as text: a text, or a number written out; "" when the row has no
 * such cell (or is no row). */
inline std::string cell(const nlohmann::json &row, const char *name) {
    if (!row.is_object() || !row.contains(name)) return "";
    const nlohmann::json &v = row[name];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return "";
}

/* True when the row has the cell `name`, of any value. */
inline bool has_cell(const nlohmann::json &row, const char *name) { return row.is_object() && row.contains(name); }

/* The table `name` of `row`; an empty one when the row has none (a symbol such as "None"). */
inline const nlohmann::json &table(const nlohmann::json &row, const char *name) {
    static const nlohmann::json none = nlohmann::json::array();
    return row.is_object() && row.contains(name) && row[name].is_array() ? row[name] : none;
}

/* Row 0 of the table `name` of `row`; an empty object when there is none. */
inline const nlohmann::json &first_row(const nlohmann::json &row, const char *name) {
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json &t = table(row, name);
    return t.empty() ? none : t[0];
}

/* The first row of `rows` whose `column` holds `name`; NULL when none does. */
inline const nlohmann::json *row_named(const nlohmann::json &rows, const char *column, const std::string &name) {
    if (!rows.is_array()) return nullptr;
    for (const nlohmann::json &r : rows)
        if (cell(r, column) == name) return &r;
    return nullptr;
}

/* The row reached from `row` by `path`, a table's name then a row number, as often as written
 * ({"Map Configuration", 0, "Match Info", 0}); NULL when a table or row on the way is missing. */
inline const nlohmann::json *row_at(const nlohmann::json &row, std::initializer_list<std::variant<const char *, int>> path) {
    const nlohmann::json *at = &row;
    for (const auto &step : path) {
        if (const char *const *name = std::get_if<const char *>(&step)) {
            if (!at->is_object() || !at->contains(*name)) return nullptr;
            at = &(*at)[*name];
        } else {
            const int i = std::get<int>(step);
            if (!at->is_array() || i < 0 || static_cast<std::size_t>(i) >= at->size()) return nullptr;
            at = &(*at)[static_cast<std::size_t>(i)];
        }
    }
    return at;
}

} // namespace test_support
