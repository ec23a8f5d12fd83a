/* Date texts of the prg package and the listing of a project's files by kind. */
#include "prg_date_tfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ets_project.h"
#include "vos_date_internal.h"
#include "vos_file.h"

using vos_date::month_names;

// Converts dates between seconds since 1970 and local-time text, and lists the files of one kind
// beside the current project file. The two conversions mirror each other, so a text made here
// reads back through the parser's first pattern. Both report failure by returning 0. The listing
// takes its folder from the current project path and hands the caller a sorted list of copied
// names.
int32_t prg_date_to_string_convert(double date, char *buf, size_t size) {
    if (!buf || size == 0) return 0;
    buf[0] = '\0';
    if (!(date >= 0.0 && date <= 4102444800.0)) return 0; // 1970 .. 2100
    std::time_t t = static_cast<std::time_t>(date);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s %02d %d", tm.tm_hour, tm.tm_min, tm.tm_sec, month_names[tm.tm_mon % 12],
                  tm.tm_mday, tm.tm_year + 1900);
    if (std::strlen(text) >= size) return 0;
    std::strcpy(buf, text);
    return 1;
}

int32_t prg_date_from_string_convert(const char *text, double *date) {
    if (!text || !date) return 0;
    int hour = 0, min = 0, sec = 0, day = 0, year = 0;
    char month[8] = "";
    // All six fields must match; %7s leaves room for the terminator in month[8].
    if (std::sscanf(text, " %d:%d:%d %7s %d %d", &hour, &min, &sec, month, &day, &year) == 6) {
        std::time_t t = 0;
        // A text of this shape with impossible fields fails here and is not retried with the
        // general parser below.
        if (!vos_date::local_fields_to_time(year, vos_date::month_index(month), day, hour, min, sec, &t)) return 0;
        *date = static_cast<double>(t);
        return 1;
    }
    // Parsed into a local first, so *date keeps its old value on failure.
    VosT_Date d = -1;
    if (!Vos_Date_From_Single_String_Core(text, &d, 0)) return 0;
    *date = static_cast<double>(d);
    return 1;
}

PrgT_List *prg_tfile_name_list_get(int32_t kind) {
    PrgT_List *list = prg_list_create();
    // Kind 24: the ".gdf" files; kind 139: the selection sets (".sel").
    if (!list || (kind != PRGC_TFILE_KIND_IMPORT_SUMMARY && kind != 139)) return list;
    const char *extension = kind == 139 ? ".sel" : ".gdf";
    const char *project = Ets_Project_File_Get();
    if (!project || !*project) return list;
    try {
        namespace fs = std::filesystem;
        fs::path folder = fs::path(project).parent_path();
        // A project path without a folder part has an empty parent, which means the current
        // folder.
        if (folder.empty()) folder = ".";
        std::vector<std::string> names;
        std::error_code ec;
        // The error_code overloads end the loop on a folder error instead of throwing.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fec;
            // The extension match is exact, so "a.GDF" is passed over; so is a file named just
            // ".gdf", which has no extension.
            if (!it->is_regular_file(fec) || it->path().extension() != extension) continue;
            names.push_back(it->path().stem().string());
        }
        // Directory order is unspecified; sorting makes the result repeatable.
        std::sort(names.begin(), names.end());
        for (const std::string &n : names)
            if (char *copy = prg_string_copy(n.c_str())) prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
    } catch (...) {
        // Out of memory or an unreadable folder: the names found so far.
    }
    return list;
}
