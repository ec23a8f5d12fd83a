/* The host's data-file reader. */
#include "prg_gdf.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// The host's own data files (host/data of the source tree unless the build says otherwise).
#ifndef PELLARIN_DEFAULT_DATA_DIR
#define PELLARIN_DEFAULT_DATA_DIR "."
#endif

namespace {
// Reads a named data file line by line into a new list of copied texts. The folder set by the
// caller is kept in one static string; while that is empty, each read falls back to the
// environment and then to the built-in folder.
std::string &prg_gdf_dir() {
    static std::string dir;
    return dir;
}
} // namespace

void prg_gdf_dir_set(const char *dir) { prg_gdf_dir() = dir ? dir : ""; }

PrgT_List *prg_gdf_read(const char *name) {
    try {
        // Refuses folder separators and any "..", so even "a..b" is rejected.
        if (!name || !*name || std::strchr(name, '/') || std::strchr(name, '\\') || std::strstr(name, "..")) return nullptr;
        std::string dir = prg_gdf_dir();
        if (dir.empty()) {
            const char *env = std::getenv("PELLARIN_DATA_DIR");
            dir = env && *env ? env : PELLARIN_DEFAULT_DATA_DIR;
        }
        std::ifstream in(dir + "/" + name + ".gdf");
        if (!in) return nullptr;
        PrgT_List *list = prg_list_create();
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            // Only a "#" in the first column marks a comment; a line of blanks is kept as an
            // entry.
            if (line.empty() || line[0] == '#') continue;
            prg_list_insert(list, prg_string_copy(line.c_str()), PRGC_LISTPOS_TAIL);
        }
        return list;
    } catch (...) {
        return nullptr;
    }
}
