/* The route-map writer (see routemap_writer.h). Rows of every table here are appended one at a
 * time (rtr_attrs_row_append), so that a term whose matches give no row can be taken back by
 * setting the count down again. */
#include "routing/routemap_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "routing/routing_writers.h"
#include "routing/rtr_as_path_list.h"

namespace {

const char *const kActionSymbols[] = {"Next Term", "Next Route Map", "Permit", "Deny"};

int32_t rtr_rm_count(EtsT_Obj_Handle table_h) noexcept {
    int32_t c = 0;
    if (Ets_Obj_Attr_Get_Int(table_h, "count", &c) != 1 || c < 0) c = 0;
    return c;
}

const char *rtr_rm_text(const char *s) noexcept { return s ? s : ""; }

/* The texts joined by blanks; NULL for an absent or empty list. */
char *rtr_rm_join_alloc(const PrgT_List *lptr) noexcept {
    if (prg_list_size(lptr) <= 0) return nullptr;
    std::string joined;
    for (const char *s : rtr_list_of<const char>(lptr)) {
        if (!joined.empty()) joined += ' ';
        joined += rtr_rm_text(s);
    }
    char *out = static_cast<char *>(prg_mem_alloc(joined.size() + 1));
    if (out) std::memcpy(out, joined.c_str(), joined.size() + 1);
    return out;
}

/* Address and mask, each dotted, separated by a blank. */
std::string rtr_rm_address_text(const RtrT_Address *a) noexcept {
    char v[16] = {0}, m[16] = {0};
    Rtr_Address_Value_To_String(a->value, v);
    Rtr_Address_Value_To_String(a->mask, m);
    return std::string(v) + " " + m;
}

/* ---- match rows ---- */

void rtr_rm_direction(rtr_row &row, const RtrT_Policy_Match *m) noexcept {
    static const char *const kDirections[] = {"From", "To"};
    row.symbol_of("Direction", m->direction, 1, kDirections);
}

void rtr_rm_match_row(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *property, const char *condition,
                      const char *value) noexcept {
    rtr_row row(rtr_attrs_row_append(match_comp_h));
    row.text("Match Value", rtr_rm_text(value)).symbol("Match Property", property).symbol("Match Condition", condition);
    rtr_rm_direction(row, m);
}

} // namespace

void rtr_attrs_config_match_string(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *match_attr_str,
                                   const char *settostr) noexcept {
    rtr_rm_match_row(m, match_comp_h, match_attr_str, nullptr, settostr);
}

void rtr_attrs_config_match_number(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *match_attr_str,
                                   int32_t number, int32_t op) noexcept {
    static const char *const kConditions[] = {"Equals", "Not Equals", "Greater Than", "Less Than"};
    char value[16];
    std::snprintf(value, sizeof value, "%d", number);
    const bool named = op >= RTRC_POLICY_COMPARE_NOT_EQUAL && op <= RTRC_POLICY_COMPARE_LESS;
    rtr_rm_match_row(m, match_comp_h, match_attr_str, kConditions[named ? op : RTRC_POLICY_COMPARE_EQUAL], value);
}

char *rtr_attrs_config_str_from_prefix_filter_list(const PrgT_List *prefix_filter_lptr) noexcept {
    return rtr_rm_join_alloc(prefix_filter_lptr);
}

char *rtr_attrs_config_str_from_packet_filter_list(const PrgT_List *packet_filter_lptr) noexcept {
    return rtr_rm_join_alloc(packet_filter_lptr);
}

namespace {

void rtr_attrs_config_match_as_path_list(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h,
                                         const char *property) noexcept {
    std::string joined;
    bool first = true;
    for (const RtrT_AS_Path_List *l : rtr_list_of<const RtrT_AS_Path_List>(m->slot1.lptr)) {
        std::string piece = (first ? "" : " ") + std::string(rtr_rm_text(Rtr_AS_Path_List_Label_Get(l)));
        if (piece.size() > 511) piece.resize(511);
        if (piece.size() + joined.size() + 1 >= 512) break;
        joined += piece;
        first = false;
    }
    rtr_rm_match_row(m, match_comp_h, property, "AS Path List", joined.c_str());
}

void rtr_attrs_config_match_as_path_regexp(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h,
                                           const char *property) noexcept {
    static const char *const kPositions[] = {"Starts With", "Ends With", "Contains", "Equals"};
    const int32_t pos = m->slot2.value;
    if (pos < 0 || pos > 3) return;
    rtr_rm_match_row(m, match_comp_h, property, kPositions[pos], m->slot1.text);
}

void rtr_attrs_config_match_community(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *property) noexcept {
    std::string joined;
    const int32_t n = prg_list_size(m->slot1.lptr);
    int32_t taken = 0;
    for (const char *community : rtr_list_of<const char>(m->slot1.lptr)) {
        const char *s = rtr_rm_text(community);
        if (joined.size() + std::strlen(s) >= 255) break;
        joined += s;
        if (++taken < n) joined += ' ';
    }
    rtr_rm_match_row(m, match_comp_h, property, "Contains", joined.c_str());
}

void rtr_attrs_config_match_community_list(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h,
                                           const char *property) noexcept {
    std::string name = rtr_rm_text(m->slot1.text);
    if (name.size() >= 255) name.resize(254);
    rtr_rm_match_row(m, match_comp_h, property, "Community List", name.c_str());
}

void rtr_attrs_config_match_interface(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *property) noexcept {
    const int32_t n = prg_list_size(m->slot1.lptr);
    if (n <= 0) return;
    std::string joined;
    bool first = true;
    for (const char *name : rtr_list_of<const char>(m->slot1.lptr)) {
        const char *s = rtr_rm_text(name);
        if (first) {
            joined.assign(s, std::min<size_t>(std::strlen(s), 255));
            first = false;
            continue;
        }
        if (joined.size() + std::strlen(s) + 2 >= 256) break;
        joined += ' ';
        joined += s;
    }
    rtr_rm_match_row(m, match_comp_h, property, n == 1 ? "Equals" : "Is One Of", joined.c_str());
}

/* Destination (kind 6) and next hop (kind 10): prefix lists and access lists, else the address. */
void rtr_attrs_config_match_destination_or_next_hop(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h,
                                                    bool next_hop) noexcept {
    const int32_t index = rtr_rm_count(match_comp_h);
    rtr_row row(rtr_attrs_row_append(match_comp_h));
    row.symbol("Match Property", next_hop ? "Next Hop" : "IP Address");
    char *prefixes = rtr_attrs_config_str_from_prefix_filter_list(m->slot1.lptr);
    char *acls = rtr_attrs_config_str_from_packet_filter_list(m->slot2.lptr);
    std::string value;
    const char *condition = nullptr;
    if (prefixes || acls) {
        condition = "Prefix Filter/Access List";
        value = prefixes && acls ? std::string(prefixes) + "," + acls : std::string(prefixes ? prefixes : acls);
    } else if (!next_hop && m->slot3.ptr) {
        condition = "Equals";
        value = rtr_rm_address_text(static_cast<const RtrT_Address *>(m->slot3.ptr));
    } else if (next_hop && m->slot3.text) {
        condition = "Equals";
        value = std::string(m->slot3.text).substr(0, 16) + " 255.255.255.255";
    }
    prg_mem_free(prefixes);
    prg_mem_free(acls);
    if (!condition) {
        rtr_attrs_rows_resize(match_comp_h, index); /* takes the row back */
        return;
    }
    row.symbol("Match Condition", condition).text("Match Value", value.c_str());
    rtr_rm_direction(row, m);
}

/* Source (kind 13) and address (kind 20): one row per name, then one for the address. */
void rtr_attrs_config_match_names_and_address(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const PrgT_List *prefixes,
                                              const PrgT_List *acls, const RtrT_Address *address) noexcept {
    for (const char *s : rtr_list_of<const char>(prefixes)) rtr_rm_match_row(m, match_comp_h, "IP Address", "Prefix Filter", s);
    for (const char *s : rtr_list_of<const char>(acls)) rtr_rm_match_row(m, match_comp_h, "IP Address", "IP Access List", s);
    if (address) rtr_rm_match_row(m, match_comp_h, "IP Address", "Equals", rtr_rm_address_text(address).c_str());
}

/* The row writers of the match kinds: each writes the rows of one match into "Match Info",
 * `property` being the "Match Property" of the kind's rows (NULL where the writer names its
 * own). */
using rtr_rm_match_writer = void (*)(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *property) noexcept;

void rtr_rm_match_text(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *property) noexcept {
    rtr_attrs_config_match_string(m, h, property, m->slot1.text);
}

void rtr_rm_match_value(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *property) noexcept {
    rtr_attrs_config_match_number(m, h, property, m->slot1.value, RTRC_POLICY_COMPARE_EQUAL);
}

/* A comparison and the number, packed in the first slot. */
void rtr_rm_match_compared(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *property) noexcept {
    rtr_attrs_config_match_number(m, h, property, m->slot1.pair[1], m->slot1.pair[0]);
}

void rtr_rm_match_origin(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *property) noexcept {
    const int32_t v = m->slot1.value;
    const char *origin = v == RTRC_POLICY_ORIGIN_IGP          ? "IGP"
                         : v == RTRC_POLICY_ORIGIN_EGP        ? "EGP"
                         : v == RTRC_POLICY_ORIGIN_INCOMPLETE ? "Incomplete"
                                                              : nullptr;
    if (origin) rtr_attrs_config_match_string(m, h, property, origin);
}

void rtr_rm_match_route_type(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *property) noexcept {
    static const char *const kTypes[] = {"Local", "Internal", "External", "External Type 1", "External Type 2"};
    static_assert(sizeof kTypes / sizeof kTypes[0] == RTRC_POLICY_ROUTE_TYPE_EXTERNAL_2 - RTRC_POLICY_ROUTE_TYPE_LOCAL + 1);
    const int32_t v = m->slot1.value;
    if (v >= RTRC_POLICY_ROUTE_TYPE_LOCAL && v <= RTRC_POLICY_ROUTE_TYPE_EXTERNAL_2)
        rtr_attrs_config_match_string(m, h, property, kTypes[v - RTRC_POLICY_ROUTE_TYPE_LOCAL]);
}

void rtr_rm_match_destination(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *) noexcept {
    rtr_attrs_config_match_destination_or_next_hop(m, h, false);
}
void rtr_rm_match_next_hop(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *) noexcept {
    rtr_attrs_config_match_destination_or_next_hop(m, h, true);
}
void rtr_rm_match_source(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *) noexcept {
    rtr_attrs_config_match_names_and_address(m, h, m->slot1.lptr, nullptr, static_cast<const RtrT_Address *>(m->slot2.ptr));
}
void rtr_rm_match_address(const RtrT_Policy_Match *m, EtsT_Obj_Handle h, const char *) noexcept {
    rtr_attrs_config_match_names_and_address(m, h, m->slot1.lptr, m->slot2.lptr, static_cast<const RtrT_Address *>(m->slot3.ptr));
}

/* The match kinds that write rows; an LSA match (8) and any other kind write none. */
const struct {
    RtrT_Policy_Match_Type kind;
    rtr_rm_match_writer write;
    const char *property;
} kMatchWriters[] = {
    {RTRC_POLICY_MATCH_AS_PATH_LIST, rtr_attrs_config_match_as_path_list, "AS Path"},
    {RTRC_POLICY_MATCH_AS_PATH_LENGTH, rtr_rm_match_value, "AS Path Length"},
    {RTRC_POLICY_MATCH_AS_PATH_REGEXP, rtr_attrs_config_match_as_path_regexp, "AS Path"},
    {RTRC_POLICY_MATCH_COMMUNITY, rtr_attrs_config_match_community, "Community"},
    {RTRC_POLICY_MATCH_COMMUNITY_LIST, rtr_attrs_config_match_community_list, "Community"},
    {RTRC_POLICY_MATCH_DESTINATION, rtr_rm_match_destination, nullptr},
    {RTRC_POLICY_MATCH_INTERFACE, rtr_attrs_config_match_interface, "Interface"},
    {RTRC_POLICY_MATCH_METRIC, rtr_rm_match_value, "Metric"},
    {RTRC_POLICY_MATCH_NEXT_HOP, rtr_rm_match_next_hop, nullptr},
    {RTRC_POLICY_MATCH_ORIGIN, rtr_rm_match_origin, "Origin"},
    {RTRC_POLICY_MATCH_ROUTE_TYPE, rtr_rm_match_route_type, "Route Type"},
    {RTRC_POLICY_MATCH_SOURCE, rtr_rm_match_source, nullptr},
    {RTRC_POLICY_MATCH_REDIST_PROTOCOL, rtr_rm_match_text, "Redistribution Protocol"},
    {RTRC_POLICY_MATCH_ROUTE_TAG, rtr_rm_match_text, "Route Tag"},
    {RTRC_POLICY_MATCH_SOURCE_PORT, rtr_rm_match_value, "Source Port"},
    {RTRC_POLICY_MATCH_DESTINATION_PORT, rtr_rm_match_value, "Destination Port"},
    {RTRC_POLICY_MATCH_IP_PRECEDENCE, rtr_rm_match_value, "IP Precedence"},
    {RTRC_POLICY_MATCH_PACKET_LENGTH, rtr_rm_match_compared, "Packet Length"},
    {RTRC_POLICY_MATCH_ADDRESS, rtr_rm_match_address, nullptr},
    {RTRC_POLICY_MATCH_NEIGHBOR, rtr_rm_match_text, "Neighbor"},
    {RTRC_POLICY_MATCH_ROUTE_POLICY, rtr_rm_match_text, "Route Policy"},
    {RTRC_POLICY_MATCH_RIB, rtr_rm_match_text, "RIB"},
    {RTRC_POLICY_MATCH_ADDRESS_FAMILY, rtr_rm_match_text, "Address Family"},
    {RTRC_POLICY_MATCH_COLOR, rtr_rm_match_text, "Color"},
    {RTRC_POLICY_MATCH_AREA, rtr_rm_match_text, "Area"},
    {RTRC_POLICY_MATCH_EXTERNAL, rtr_rm_match_value, "External"},
    {RTRC_POLICY_MATCH_GROUP_ADDRESS, rtr_rm_match_text, "Group Address"},
    {RTRC_POLICY_MATCH_HOST_IP, rtr_rm_match_text, "Host IP"},
    {RTRC_POLICY_MATCH_LEVEL, rtr_rm_match_value, "Level"},
};

void rtr_rm_match_dispatch(const RtrT_Policy_Match *m, EtsT_Obj_Handle h) noexcept {
    for (const auto &w : kMatchWriters)
        if (w.kind == m->kind) return w.write(m, h, w.property);
}

/* ---- set rows ---- */

const char *rtr_rm_number_operation(int32_t op) noexcept {
    switch (op) {
    case RTRC_POLICY_OP_SET:
        return "Set As [=]";
    case RTRC_POLICY_OP_ADD:
        return "Add To [+=]";
    case RTRC_POLICY_OP_SUBTRACT:
        return "Subtract From [-=]";
    default:
        return nullptr;
    }
}

/* A new "Set Info" row with its attribute and operation (NULL: none). */
rtr_row rtr_rm_set_row(EtsT_Obj_Handle set_comp_h, const char *attr_str, const char *operation) noexcept {
    rtr_row row(rtr_attrs_row_append(set_comp_h));
    row.symbol("Set Attribute", attr_str).symbol("Set Operation", operation);
    return row;
}

} // namespace

void rtr_attrs_config_routemap_set_string(EtsT_Obj_Handle set_comp_h, const char *attr_str, const char *val_str) noexcept {
    rtr_rm_set_row(set_comp_h, attr_str, nullptr).text("Set Value", rtr_rm_text(val_str));
}

void rtr_attrs_config_routemap_set_number(EtsT_Obj_Handle set_comp_h, const char *attr_str, RtrT_Policy_Slot operation) noexcept {
    char value[16];
    std::snprintf(value, sizeof value, "%d", operation.pair[1]);
    rtr_rm_set_row(set_comp_h, attr_str, rtr_rm_number_operation(operation.pair[0])).text("Set Value", value);
}

void rtr_attrs_config_routemap_set_string_operator(EtsT_Obj_Handle set_comp_h, const char *attr_str, const char *val_str,
                                                   int32_t op) noexcept {
    static const char *const kOps[] = {"Set As [=]", "Not Equal To [!=]", "Matches", "Does Not Match"};
    const char *operation =
        (op >= RTRC_POLICY_OP_SET && op <= RTRC_POLICY_OP_NOT_MATCHES) ? kOps[op - RTRC_POLICY_OP_SET] : nullptr;
    rtr_rm_set_row(set_comp_h, attr_str, operation).text("Set Value", rtr_rm_text(val_str));
}

namespace {

/* A community or extended-community setting: "Set Value" by community code, "Set Operation" by
 * community operation. */
void rtr_rm_set_community(EtsT_Obj_Handle set_comp_h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    static const char *const kWellKnown[] = {"NO_EXPORT", "NO_ADVERTISE", "NO_EXPORT_SUB_CONFED", "INTERNET"};
    static const char *const kOps[] = {"Set As [=]", "Add To [+=]", "Subtract From [-=]"};
    const int32_t code = s[0].value;
    const int32_t op = s[2].value;
    rtr_row row = rtr_rm_set_row(set_comp_h, attribute,
                                 (op >= RTRC_COMMUNITY_OP_SET && op <= RTRC_COMMUNITY_OP_DELETE) ? kOps[op] : nullptr);
    if (code >= RTRC_COMMUNITY_NO_EXPORT && code <= RTRC_COMMUNITY_INTERNET) row.symbol("Set Value", kWellKnown[code]);
    else row.text("Set Value", s[1].text);
}

/* The row writers of the set kinds: each writes one action's row into "Set Info", `attribute`
 * being the "Set Attribute" the kind's row names. */
using rtr_rm_set_writer = void (*)(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept;

void rtr_rm_set_text(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    rtr_attrs_config_routemap_set_string(h, attribute, s[0].text);
}

/* Text kinds that write no row without their text. */
void rtr_rm_set_text_if_any(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    if (s[0].text) rtr_attrs_config_routemap_set_string(h, attribute, s[0].text);
}

void rtr_rm_set_number(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    rtr_attrs_config_routemap_set_number(h, attribute, s[0]);
}

void rtr_rm_set_as_path(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    if (s[0].value == RTRC_POLICY_AS_PATH_PREPEND)
        rtr_rm_set_row(h, attribute, "Prepend").text("Set Value", rtr_rm_text(s[1].text));
}

void rtr_rm_set_metric_type(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    const int32_t type = s[0].pair[1];
    if (type == RTRC_POLICY_METRIC_TYPE_EXTERNAL) rtr_attrs_config_routemap_set_string(h, attribute, "External");
    else if (type == RTRC_POLICY_METRIC_TYPE_INTERNAL) rtr_attrs_config_routemap_set_string(h, attribute, "Internal");
    else if (type == RTRC_POLICY_METRIC_TYPE_1 || type == RTRC_POLICY_METRIC_TYPE_2)
        rtr_attrs_config_routemap_set_number(h, attribute, s[0]);
}

/* The five EIGRP metric values, in the second, fourth ... tenth slots. */
void rtr_rm_set_eigrp_metric(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.0f, %.0f, %.0f, %.0f, %.0f", s[1].real, s[3].real, s[5].real, s[7].real, s[9].real);
    rtr_rm_set_row(h, attribute, "Set As [=]").text("Set Value", buf);
}

void rtr_rm_set_next_hop_lsp(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    rtr_attrs_config_routemap_set_string_operator(h, attribute, s[1].text, s[0].value);
}

void rtr_rm_set_origin(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    const int32_t code = s[0].pair[0];
    const int32_t as = s[0].pair[1];
    char buf[32];
    if (code == RTRC_POLICY_ORIGIN_IGP) rtr_attrs_config_routemap_set_string(h, attribute, "IGP");
    else if (code == RTRC_POLICY_ORIGIN_INCOMPLETE) rtr_attrs_config_routemap_set_string(h, attribute, "Incomplete");
    else if (code == RTRC_POLICY_ORIGIN_EGP) {
        if (as == RTRC_POLICY_ORIGIN_NO_AS) std::snprintf(buf, sizeof buf, "EGP");
        else std::snprintf(buf, sizeof buf, "EGP %d", as);
        rtr_attrs_config_routemap_set_string(h, attribute, buf);
    }
}

/* A tag is always set, whatever the first slot's operator half holds: its tag. */
void rtr_rm_set_route_tag(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    RtrT_Policy_Slot tag{};
    tag.pair[0] = RTRC_POLICY_OP_SET;
    tag.pair[1] = s[0].pair[0];
    rtr_attrs_config_routemap_set_number(h, attribute, tag);
}

/* An IGP metric offset, always added. */
void rtr_rm_set_igp_offset(EtsT_Obj_Handle h, const RtrT_Policy_Slot *s, const char *attribute) noexcept {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", s[1].real);
    rtr_rm_set_row(h, attribute, "Add To [+=]").text("Set Value", buf);
}

/* The set kinds that write a row; kinds 3, 16 to 19 and any other write none. */
const struct {
    RtrT_Policy_Action_Type kind;
    rtr_rm_set_writer write;
    const char *attribute;
} kSetWriters[] = {
    {RTRC_POLICY_SET_AS_PATH, rtr_rm_set_as_path, "AS Path"},
    {RTRC_POLICY_SET_COMMUNITY, rtr_rm_set_community, "Community"},
    {RTRC_POLICY_SET_INTERFACE, rtr_rm_set_text_if_any, "Interface Name"},
    {RTRC_POLICY_SET_LOCAL_PREF, rtr_rm_set_number, "Local Preference"},
    {RTRC_POLICY_SET_METRIC, rtr_rm_set_number, "Metric"},
    {RTRC_POLICY_SET_METRIC_TYPE, rtr_rm_set_metric_type, "Metric Type"},
    {RTRC_POLICY_SET_EIGRP_METRIC, rtr_rm_set_eigrp_metric, "Metric"},
    {RTRC_POLICY_SET_NEXT_HOP, rtr_rm_set_text, "Next Hop"},
    {RTRC_POLICY_SET_NEXT_HOP_LSP, rtr_rm_set_next_hop_lsp, "Next Hop LSP"},
    {RTRC_POLICY_SET_ORIGIN, rtr_rm_set_origin, "Origin"},
    {RTRC_POLICY_SET_ROUTE_TAG, rtr_rm_set_route_tag, "Route Tag"},
    {RTRC_POLICY_SET_WEIGHT, rtr_rm_set_number, "Weight"},
    {RTRC_POLICY_SET_IP_PRECEDENCE, rtr_rm_set_number, "IP Precedence"},
    {RTRC_POLICY_SET_IP_TOS, rtr_rm_set_number, "IP ToS"},
    {RTRC_POLICY_SET_DEFAULT_INTERFACE, rtr_rm_set_text_if_any, "Default Interface Name"},
    {RTRC_POLICY_SET_DEFAULT_NEXT_HOP, rtr_rm_set_text, "Default Next Hop"},
    {RTRC_POLICY_SET_EXT_COMMUNITY, rtr_rm_set_community, "Extcommunity"},
    {RTRC_POLICY_SET_COS_NEXT_HOP_MAP, rtr_rm_set_text_if_any, "CoS Next Hop Map"},
    {RTRC_POLICY_SET_METRIC_IGP, rtr_rm_set_igp_offset, "Metric IGP"},
    {RTRC_POLICY_SET_METRIC_MIN_IGP, rtr_rm_set_igp_offset, "Metric Min IGP"},
    {RTRC_POLICY_SET_COLOR, rtr_rm_set_text, "Color"},
    {RTRC_POLICY_SET_NEXT_HOP_IN_VRF, rtr_rm_set_text, "Next Hop (In-Vrf)"},
    {RTRC_POLICY_SET_DAMPING, rtr_rm_set_text_if_any, "Damping"},
    {RTRC_POLICY_SET_PREFERENCE, rtr_rm_set_number, "Preference"},
    {RTRC_POLICY_SET_TYPE, rtr_rm_set_number, "Type"},
};

} // namespace

void rtr_attrs_config_routemap_set_community(EtsT_Obj_Handle set_comp_h, const RtrT_Policy_Slot *set_community_ptr,
                                             int32_t is_ext_community) noexcept {
    rtr_rm_set_community(set_comp_h, set_community_ptr, is_ext_community ? "Extcommunity" : "Community");
}

void rtr_attrs_config_routemap_set_info(EtsT_Obj_Handle h, const RtrT_Policy_Action *a) noexcept {
    if (!a) return;
    for (const auto &w : kSetWriters)
        if (w.kind == a->kind) return w.write(h, a->slot, w.attribute);
}

namespace {

void rtr_rm_sets_write(EtsT_Obj_Handle owner_h, const char *column, const PrgT_List *actions) noexcept {
    if (prg_list_size(actions) <= 0) return;
    rtr_attrs_compound table(owner_h, column);
    if (!table.ok()) return;
    for (const RtrT_Policy_Action *a : rtr_list_of<const RtrT_Policy_Action>(actions))
        rtr_attrs_config_routemap_set_info(table.table(), a);
}

} // namespace

void rtr_attrs_config_routemap_sets(EtsT_Obj_Handle routemap_obj_h, RtrT_Policy_Term *term_ptr) noexcept {
    if (term_ptr) rtr_rm_sets_write(routemap_obj_h, "Set Info", term_ptr->action_lptr);
}

void rtr_attrs_config_routemap_default_sets(EtsT_Obj_Handle routemap_row_h, RtrT_Policy *policy_ptr) noexcept {
    if (policy_ptr) rtr_rm_sets_write(routemap_row_h, "Default Set Info", policy_ptr->default_set_action_lptr);
}

int32_t rtr_attrs_config_routemap_matches(EtsT_Obj_Handle term_row_h, RtrT_Policy_Term *term_ptr) noexcept {
    rtr_attrs_compound table(term_row_h, "Match Info");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NO_MATCH_INFO);
        return 1;
    }
    if (!term_ptr || prg_list_size(term_ptr->match_lptr) <= 0) {
        table.keep_unset();
        rtr_row(term_row_h).symbol("Match Info", "None");
        return 0;
    }
    for (const RtrT_Policy_Match *m : rtr_list_of<const RtrT_Policy_Match>(term_ptr->match_lptr))
        if (m) rtr_rm_match_dispatch(m, table.table());
    table.set_back();
    return rtr_rm_count(table.table()) == 0 ? 1 : 0;
}

void rtr_attrs_config_routemap_configuration(EtsT_Obj_Handle routemap_row_h, RtrT_Policy *policy_ptr) noexcept {
    rtr_attrs_compound table(routemap_row_h, "Map Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NO_MAP_CONFIGURATION);
        return;
    }
    const int32_t n = policy_ptr ? prg_list_size(policy_ptr->term_lptr) : 0;
    if (n <= 0) {
        table.keep_unset();
        rtr_row(routemap_row_h).symbol("Map Configuration", "None");
        return;
    }
    table.count(0);
    int32_t i = -1; /* a nameless term is named by its position */
    for (RtrT_Policy_Term *term : rtr_list_of<RtrT_Policy_Term>(policy_ptr->term_lptr)) {
        ++i;
        const int32_t c = rtr_rm_count(table.table());
        const EtsT_Obj_Handle row_h = rtr_attrs_row_append(table.table());
        /* Term names are bounded like every other text cell of the table (255 characters). */
        char term_text[256];
        const char *name = Rtr_Policy_Term_Name_Get(term);
        if (name) std::snprintf(term_text, sizeof term_text, "%s", name);
        else std::snprintf(term_text, sizeof term_text, "%d", i);
        rtr_row row(row_h);
        row.text("Term", term_text);
        if (term) row.symbol_of("Action", term->term_action, 0, kActionSymbols);
        const int32_t remove = rtr_attrs_config_routemap_matches(row_h, term);
        rtr_attrs_config_routemap_sets(row_h, term);
        if (remove) table.count(c); /* a term whose matches give no row is taken back */
    }
}

void rtr_attrs_config_routemap(EtsT_Obj_Handle routemap_comp_h, RtrT_Policy *policy_ptr) noexcept {
    if (!policy_ptr) return;
    const EtsT_Obj_Handle row_h = rtr_attrs_row_append(routemap_comp_h);
    rtr_row row(row_h);
    row.text("Map Label", rtr_rm_text(Rtr_Policy_Label_Get(policy_ptr)));
    rtr_attrs_config_routemap_configuration(row_h, policy_ptr);
    row.symbol_of("Default Action", policy_ptr->default_action, 0, kActionSymbols);
    rtr_attrs_config_routemap_default_sets(row_h, policy_ptr);
}

/* A policy only named where a policy of another form is used is no route map of its own. */
void rtr_attrs_config_routemaps_core(PrgT_List *routemap_lptr, EtsT_Obj_Handle routemaps_comp_h) noexcept {
    for (RtrT_Policy *p : rtr_list_of<RtrT_Policy>(routemap_lptr))
        if (p && p->type_code != RTRC_POLICY_TYPE_REFERENCE) rtr_attrs_config_routemap(routemaps_comp_h, p);
}

void rtr_attrs_config_routemaps(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept {
    if (!rtr_desc || prg_list_size(rtr_desc->policy_lptr) <= 0) return;
    rtr_attrs_compound table(ip_routing_comp_h, "Route Map Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NO_ROUTE_MAP_CONFIGURATION);
        return;
    }
    rtr_attrs_config_routemaps_core(rtr_desc->policy_lptr, table.table());
    if (rtr_rm_count(table.table()) == 0) table.keep_unset();
}
