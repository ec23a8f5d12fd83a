// What the writer tests read back of a cell: its text (or "<unreadable>"), its symbol, its integer
// or real value (or -999), whether anything was written into it, the row count of a table (or
// -99), and a table of {path, expected text} checked cell by cell.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ets_obj.h"

namespace test_support {

inline std::string cell_text(EtsT_Obj_Handle h, const std::string &path) {
    char buf[1024] = "";
    if (Ets_Obj_Attr_Get_Text(h, path.c_str(), buf, sizeof buf) != 1) return "<unreadable>";
    return buf;
}

// The symbol a cell holds, or its text (as cell_text) when it holds none.
inline std::string cell_symbol(EtsT_Obj_Handle h, const std::string &path) {
    char buf[1024] = "";
    if (Ets_Obj_Attr_Symbol_Get(h, path.c_str(), buf, sizeof buf) != 1) return cell_text(h, path);
    return buf;
}

// The integer / real value of a cell; -999 when it cannot be read.
inline int32_t cell_integer(EtsT_Obj_Handle h, const std::string &path) {
    int32_t v = -999;
    return Ets_Obj_Attr_Get_Int(h, path.c_str(), &v) == 1 ? v : -999;
}
inline double cell_real(EtsT_Obj_Handle h, const std::string &path) {
    double v = -999.0;
    return Ets_Obj_Attr_Get_Double(h, path.c_str(), &v) == 1 ? v : -999.0;
}

// True when a value was written into the cell. A cell nothing wrote reads as its column's
// default, which cell_text cannot tell from the same value written: a writer that leaves an
// unconfigured value to the model is checked with this (or kNotWritten in a table of texts).
inline bool cell_is_set(EtsT_Obj_Handle h, const std::string &path) { return Ets_Obj_Attr_Written(h, path.c_str()) == 1; }

// In a table of {path, expected text}: the cell must hold nothing written (cell_is_set false).
inline constexpr const char *kNotWritten = "<not written>";

// The cell's text (as cell_text), or kNotWritten when nothing was written into it; a path that
// cannot be read (a misspelt column, a missing row) gives "<unreadable>", so that a kNotWritten
// pin does not pass for a cell that is not there.
inline std::string cell_text_or_unset(EtsT_Obj_Handle h, const std::string &path) {
    const std::string text = cell_text(h, path);
    if (text == "<unreadable>") return text;
    return cell_is_set(h, path) ? text : kNotWritten;
}

// "count" of `path` ("" for the object itself); -99 when it cannot be read.
inline int32_t cell_count(EtsT_Obj_Handle h, const std::string &path) {
    int32_t n = -99;
    Ets_Obj_Attr_Get_Int(h, (path.empty() ? std::string("count") : path + ".count").c_str(), &n);
    return n;
}

// Each row checked as EXPECT_EQ(cell_text(h, path), expected), with the path in the failure trace.
inline void expect_cell_texts(EtsT_Obj_Handle h, std::initializer_list<std::pair<std::string, std::string>> rows) {
    for (const auto &[path, expected] : rows) {
        SCOPED_TRACE(path);
        EXPECT_EQ(expected == kNotWritten ? cell_text_or_unset(h, path) : cell_text(h, path), expected);
    }
}

} // namespace test_support
