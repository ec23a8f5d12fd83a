/* project_rows FILE: prints a saved project in the row-object form of test_support::project_json
 * (rows keyed by column name, keys in the file's order), each entry of a section on a line of its
 * own with ", " and ": " between its parts, for tests that match the project's text
 * (tests/app_import). */
#include <cstdio>
#include <string>

#include "support/project_file.h"

namespace {

using Json = nlohmann::ordered_json;

// `v` at `level` (0: the whole file): the file's entries and each section's rows on lines of
// their own, everything below an entry on its line.
void write(std::string &out, const Json &v, int level) {
    if (v.is_object()) {
        out += level == 0 ? "{\n  " : "{";
        bool first = true;
        for (const auto &[key, cell] : v.items()) {
            out += first ? "" : level == 0 ? ",\n  " : ", ";
            first = false;
            out += Json(key).dump() + ": ";
            write(out, cell, level + 1);
        }
        out += level == 0 ? "\n}\n" : "}";
    } else if (v.is_array()) {
        const bool lines = level == 1 && !v.empty();
        out += lines ? "[\n    " : "[";
        for (size_t i = 0; i < v.size(); ++i) {
            out += i == 0 ? "" : lines ? ",\n    " : ", ";
            write(out, v[i], level + 1);
        }
        out += lines ? "\n  ]" : "]";
    } else {
        out += v.dump();
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: project_rows FILE\n");
        return 2;
    }
    const Json j = test_support::project_json_file<Json>(argv[1]);
    if (!j.is_object()) {
        std::fprintf(stderr, "project_rows: %s is no project file\n", argv[1]);
        return 1;
    }
    std::string out;
    write(out, j, 0);
    std::fputs(out.c_str(), stdout);
    return 0;
}
