/* The links of a saved project as "a/port <-> b/port", the two ends in name order (for the tests
 * that read the project the built command saved). */
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

namespace test_support {

inline std::set<std::string> project_links(const nlohmann::json &model) {
    std::set<std::string> out;
    if (!model.is_object() || !model.contains("links")) return out;
    for (const nlohmann::json &link : model["links"]) {
        std::string ends[2];
        for (int e = 0; e < 2; ++e) ends[e] = link["ends"][e].value("name", "") + "/" + link["ends"][e].value("port", "");
        if (ends[1] < ends[0]) std::swap(ends[0], ends[1]);
        out.insert(ends[0] + " <-> " + ends[1]);
    }
    return out;
}

} // namespace test_support
