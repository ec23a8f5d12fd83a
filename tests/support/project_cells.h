/* For the end-to-end tests that read a saved project: that a row leaves a column unwritten,
 * checked so that it cannot pass for another reason (a row that is not there, a misspelt
 * column). */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/e2e_import.h"

namespace test_support {

namespace detail {

/* Every quoted text of the node models (host/models) and of the module's sources (src/), read
 * once: a superset of the column names a writer can fill, open tables' columns included, which
 * only a writer names. */
inline const std::unordered_set<std::string> &named_columns() {
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> out;
        namespace fs = std::filesystem;
        auto read_quoted = [&out](const fs::path &file) {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::size_t i = text.find('"'); i != std::string::npos;) {
                std::size_t end = i + 1;
                while (end < text.size() && text[end] != '"' && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
                if (end >= text.size()) break;
                if (text[end] == '"') out.insert(text.substr(i + 1, end - i - 1));
                i = text.find('"', end + 1);
            }
        };
        std::error_code ec;
        for (const char *folder : {"host/models", "src"})
            for (fs::recursive_directory_iterator it(source_dir() / folder, ec), last; !ec && it != last; it.increment(ec)) {
                const std::string ext = it->path().extension().string();
                if (it->is_regular_file() && (ext == ".json" || ext == ".cpp" || ext == ".h")) read_quoted(it->path());
            }
        return out;
    }();
    return names;
}

} // namespace detail

/* Success when `row`, a row of a saved project, holds no cell `column`. A failure when the row
 * is missing (no object, or an object without a single cell: a lost row reads as an empty one)
 * or when neither a node model nor a writer names `column`, so that neither passes for "not
 * written". */
inline ::testing::AssertionResult absent(const nlohmann::json &row, const std::string &column) {
    if (!row.is_object() || row.empty()) return ::testing::AssertionFailure() << "no row to look for \"" << column << "\" in";
    if (!detail::named_columns().contains(column))
        return ::testing::AssertionFailure() << "no node model or writer names a column \"" << column << "\"";
    if (row.contains(column)) return ::testing::AssertionFailure() << "\"" << column << "\" holds " << row[column].dump();
    return ::testing::AssertionSuccess();
}

} // namespace test_support
