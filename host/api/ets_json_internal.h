/* JSON conversions of the host object model, shared by the node-model loader and the project
 * file (never by callers). Failures throw ets::json_error with a message for a person; the
 * exported functions catch it. */
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ets_internal.h"

namespace ets {

using json = nlohmann::ordered_json;

struct json_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value for a cell of attribute `ad` (NULL: an undeclared column of an open table) from JSON:
// numbers, texts, symbol names for attributes with symbols, lists of row objects for compounds.
// `where` names the place in messages.
Value value_from_json(const AttrDef *ad, const json &j, const std::string &where);
// A row of `def` from a JSON object of column -> value.
RowP row_from_json(const std::shared_ptr<const CompoundDef> &def, const json &j, const std::string &where);

} // namespace ets
