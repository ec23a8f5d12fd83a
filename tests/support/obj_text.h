/* What tests read back of model objects: an object as Ets_Obj_Print shows it, and the "Name"
 * cells of a node table in row order. */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ets_obj.h"

namespace test_support {

inline std::string obj_printed(EtsT_Obj_Handle h) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    if (!f) return {};
    Ets_Obj_Print(h, f, 0);
    std::fclose(f);
    std::string out(buf ? buf : "", buf ? size : 0);
    std::free(buf);
    return out;
}

// {"<no table>"} when `table` has no row count.
inline std::vector<std::string> table_names(EtsT_Obj_Handle node, const std::string &table) {
    std::vector<std::string> out;
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(node, (table + ".count").c_str(), &count) != 1) return {"<no table>"};
    for (int32_t i = 0; i < count; ++i) {
        char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
        Ets_Obj_Attr_Get(node, (table + "[" + std::to_string(i) + "].Name").c_str(), buf);
        out.emplace_back(buf);
    }
    return out;
}

} // namespace test_support
