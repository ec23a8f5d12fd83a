/* A saved project file as the tests read it: JSON whose rows are objects keyed by column name.
 * The file names each column once in its "columns" table and keys the rows' cells by short keys;
 * project_json() puts the names back in place of the keys and drops the table, so a test reads
 * every project file (of any version) in the row-object form. Json is nlohmann::json (keys
 * sorted) or nlohmann::ordered_json (keys in the file's order). */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace test_support {

namespace detail {

using Columns = std::unordered_map<std::string, std::string>;

/* A value of a row: lists of rows are rows again, everything else stays. A key the table does
 * not list stays as it is (the test then sees it). */
template <class Json>
Json project_rows_named(const Json &v, const Columns &columns) {
    if (v.is_array()) {
        Json out = Json::array();
        for (const Json &r : v) out.push_back(project_rows_named(r, columns));
        return out;
    }
    if (!v.is_object()) return v;
    Json out = Json::object();
    for (const auto &[key, cell] : v.items()) {
        const auto name = columns.find(key);
        out[name == columns.end() ? key : name->second] = project_rows_named(cell, columns);
    }
    return out;
}

} // namespace detail

/* The project file's text as JSON in the row-object form (a discarded value when it is no JSON). */
template <class Json = nlohmann::json>
Json project_json(const std::string &text) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("columns") || !j["columns"].is_object()) return j;
    detail::Columns columns;
    for (const auto &[key, name] : j["columns"].items())
        if (name.is_string()) columns[key] = name.template get<std::string>();
    auto name_rows = [&](Json &entry) {
        if (entry.is_object() && entry.contains("attributes"))
            entry["attributes"] = detail::project_rows_named(entry["attributes"], columns);
    };
    if (j.contains("top")) name_rows(j["top"]);
    for (const char *section : {"subnets", "nodes", "links", "objects", "paths"})
        if (j.contains(section) && j[section].is_array())
            for (Json &entry : j[section]) name_rows(entry);
    j.erase("columns");
    j["version"] = 1; // the version whose rows are keyed by column name
    return j;
}

/* The same, read from the file at `path` (a discarded value when it cannot be read). */
template <class Json = nlohmann::json>
Json project_json_file(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Json(Json::value_t::discarded);
    std::ostringstream text;
    text << in.rdbuf();
    return project_json<Json>(text.str());
}

} // namespace test_support
