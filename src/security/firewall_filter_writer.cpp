/* The firewall filter writer: the description's firewall filters into "Firewall Filter
 * Configuration" of the IP routing parameters row, one row per filter, with nested tables for
 * its terms, each term's matches (and their values) and action modifiers, and the term's action.
 * Empty lists leave their tables as the model had them (no "None", no "count"). */
#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "security/firewall_filter_writer.h"
#include "security/rtr_firewall_filter.h"
#include "security/security_writers.h"

namespace {

const char *rtr_fw_match_property(int32_t kind) noexcept {
    switch (kind) {
    case 1:
        return "Dest MAC";
    case 2:
        return "Source MAC";
    case 3:
        return "Dest Port";
    case 4:
        return "DSCP";
    case 6:
        return "Fragment Offset";
    case 7:
        return "ICMP Type";
    case 8:
        return "ICMP Code";
    case 11:
        return "Port";
    case 12:
        return "IP Precedence";
    case 13:
        return "Protocol";
    case 14:
        return "Source Port";
    case 15:
    case 18:
        return "IP Address";
    case 16:
    case 17:
        return "Dest IP Address";
    case 19:
    case 20:
        return "Source IP Address";
    case 21:
        return "Fragment-Flags";
    case 22:
        return "IP Options";
    case 23:
        return "TCP Flags";
    default:
        return nullptr;
    }
}

enum class value_form { none, text, integer, address, single_text };

value_form rtr_fw_match_form(int32_t kind) noexcept {
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 14:
    case 17:
    case 18:
    case 20:
        return value_form::text;
    case 6:
    case 7:
    case 8:
    case 12:
    case 13:
        return value_form::integer;
    case 15:
    case 16:
    case 19:
        return value_form::address;
    case 21:
    case 22:
    case 23:
        return value_form::single_text;
    default:
        return value_form::none;
    }
}

} // namespace

/* The nested tables of a filter ("Filter Configuration", "Match Info", "Set Info", "Match
 * Value(s)") are filled through rtr_attrs_sub_table_fill: an empty list leaves its table as the
 * model had it, and a table the model lacks is skipped (a trimmed model only loses that part). */

/* A text list (also the prefix-list names) as "Match Value(s)". */
void rtr_attrs_config_firewall_filter_term_match_string_list(EtsT_Obj_Handle match_obj_h, const PrgT_List *string_lptr) noexcept {
    rtr_attrs_sub_table_fill<const char>(match_obj_h, "Match Value(s)", string_lptr, rtr_bad_row::skip,
                                         [](const char *text, rtr_row &row) { row.text("Value", text); });
}

void rtr_attrs_config_firewall_filter_term_match_prefix_list(EtsT_Obj_Handle match_obj_h,
                                                             const PrgT_List *prefix_filter_lptr) noexcept {
    rtr_attrs_config_firewall_filter_term_match_string_list(match_obj_h, prefix_filter_lptr);
}

/* A number list as "Match Value(s)": no value of a filter's number match (a protocol, port, ICMP
 * type, precedence, fragment offset) is negative, so a negative element is the unset marker a
 * record holds and is left out, never written as a value the term matches. */
void rtr_attrs_config_firewall_filter_term_match_integer_list(EtsT_Obj_Handle match_obj_h,
                                                              const PrgT_List *integer_lptr) noexcept {
    rtr_attrs_sub_table_fill_if<const int32_t>(
        match_obj_h, "Match Value(s)", integer_lptr, [](const int32_t *value) { return *value >= 0; },
        [](const int32_t *value, rtr_row &row) { row.number_text("Value", *value); });
}

void rtr_attrs_config_firewall_filter_term_match_address(EtsT_Obj_Handle match_obj_h, const PrgT_List *address_lptr) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_Firewall_Filter_Term_Match_Address_Entry>(
        match_obj_h, "Match Value(s)", address_lptr, rtr_bad_row::skip,
        [](const RtrT_Firewall_Filter_Term_Match_Address_Entry *entry, rtr_row &row) { row.text("Value", entry->address); });
}

void rtr_attrs_config_firewall_filter_term_match(EtsT_Obj_Handle match_obj_h,
                                                 const RtrT_Firewall_Filter_Term_Match *match_ptr) noexcept {
    rtr_row row(match_obj_h);
    row.symbol("Match Condition", match_ptr->negated ? "Not Equals" : "Equals");
    const char *property = rtr_fw_match_property(match_ptr->kind);
    if (!property) return;
    row.symbol("Match Property", property);
    /* A prefix-list match is "Prefix List"; a negated one keeps "Not Equals", never turned into the
     * positive match it excludes (the model has no negated prefix-list condition: the JunOS
     * reader writes an excepted list as its prefixes). */
    if ((match_ptr->kind == 17 || match_ptr->kind == 18 || match_ptr->kind == 20) && !match_ptr->negated)
        row.symbol("Match Condition", "Prefix List");
    const auto *lptr = static_cast<const PrgT_List *>(match_ptr->value);
    switch (rtr_fw_match_form(match_ptr->kind)) {
    case value_form::text:
        rtr_attrs_config_firewall_filter_term_match_string_list(match_obj_h, lptr);
        break;
    case value_form::integer:
        rtr_attrs_config_firewall_filter_term_match_integer_list(match_obj_h, lptr);
        break;
    case value_form::address:
        rtr_attrs_config_firewall_filter_term_match_address(match_obj_h, lptr);
        break;
    case value_form::single_text: {
        /* The text must be set; a plugin that left it NULL gets an empty value row rather than a crash. */
        rtr_attrs_compound values(match_obj_h, "Match Value(s)");
        if (!values.ok()) break;
        values.count(1);
        rtr_row(values.row(0)).text("Value", static_cast<const char *>(match_ptr->value));
        break;
    }
    case value_form::none:
        break;
    }
}

void rtr_attrs_config_firewall_filter_term_set(EtsT_Obj_Handle set_obj_h,
                                               const RtrT_Firewall_Filter_Term_Action_Modifier *set_ptr) noexcept {
    const char *text = static_cast<const char *>(set_ptr->value);
    const char *attribute = nullptr;
    const char *value = nullptr;
    switch (set_ptr->kind) {
    case 0:
        attribute = "Count";
        value = text;
        break;
    case 1:
        attribute = "Forwarding Class";
        value = text;
        break;
    case 2:
        attribute = "Log";
        value = "Enabled";
        break;
    case 3: {
        int32_t priority;
        std::memcpy(&priority, &set_ptr->value, sizeof priority);
        attribute = "Loss Priority";
        value = priority == 1 ? "Low" : "High";
        break;
    }
    case 4:
        attribute = "Policer";
        value = text;
        break;
    case 5:
        attribute = "Sample";
        value = "Enabled";
        break;
    case 6:
        attribute = "Syslog";
        value = "Enabled";
        break;
    case 7:
        attribute = "IpSec_sa";
        value = text;
        break;
    case 8:
        attribute = "Next Hop";
        value = text;
        break;
    default:
        return;
    }
    rtr_row(set_obj_h).symbol("Set Attribute", attribute).text("Set Value", value);
}

void rtr_attrs_config_firewall_filter_term(EtsT_Obj_Handle term_obj_h, const RtrT_Firewall_Filter_Term *term_ptr) noexcept {
    rtr_row row(term_obj_h);
    row.text("Term Name", term_ptr->name);
    rtr_attrs_sub_table_fill<const RtrT_Firewall_Filter_Term_Match>(
        term_obj_h, "Match Info", term_ptr->match_lptr, rtr_bad_row::skip,
        [](const RtrT_Firewall_Filter_Term_Match *m, EtsT_Obj_Handle match_row) {
            rtr_attrs_config_firewall_filter_term_match(match_row, m);
        });
    rtr_attrs_sub_table_fill<const RtrT_Firewall_Filter_Term_Action_Modifier>(
        term_obj_h, "Set Info", term_ptr->modifier_lptr, rtr_bad_row::skip,
        [](const RtrT_Firewall_Filter_Term_Action_Modifier *s, EtsT_Obj_Handle set_row) {
            rtr_attrs_config_firewall_filter_term_set(set_row, s);
        });
    static const char *const actions[] = {"Accept", "Discard", "Next Term", "Reject"};
    row.symbol_of("Action", term_ptr->action, 0, actions);
}

void rtr_attrs_config_firewall_filter(const RtrT_Firewall_Filter *firewall_filter_ptr,
                                      EtsT_Obj_Handle firewall_filter_obj_h) noexcept {
    rtr_row(firewall_filter_obj_h).text("Filter Name", firewall_filter_ptr->name);
    /* A filter holding no term (every term of the file's left out) says so: its implicit discard
     * takes every packet. */
    if (prg_list_size(firewall_filter_ptr->term_lptr) == 0) {
        rtr_attrs_compound(firewall_filter_obj_h, "Filter Configuration").count(0);
        return;
    }
    rtr_attrs_sub_table_fill<const RtrT_Firewall_Filter_Term>(
        firewall_filter_obj_h, "Filter Configuration", firewall_filter_ptr->term_lptr, rtr_bad_row::skip,
        [](const RtrT_Firewall_Filter_Term *t, EtsT_Obj_Handle term_row) { rtr_attrs_config_firewall_filter_term(term_row, t); });
}

extern "C" void Rtr_Attrs_Config_Firewall_Filters(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept {
    /* Every description starts with an empty list: a router without filters leaves the table as
     * the model had it and is not reported for a model that lacks it. */
    if (!rtr_desc_ptr || prg_list_size(rtr_desc_ptr->firewall_filter_lptr) == 0) return;
    const PrgT_List *filters = rtr_desc_ptr->firewall_filter_lptr;
    rtr_attrs_compound_or_warn(rtr_obj_h, "Firewall Filter Configuration", rtr_desc_ptr,
                               RTR_MSG_FIREWALL_NO_FILTER_CONFIGURATION_TABLE, [filters](rtr_attrs_compound &table) {
                                   rtr_attrs_rows_fill<const RtrT_Firewall_Filter>(
                                       table.table(), filters, rtr_bad_row::skip,
                                       [](const RtrT_Firewall_Filter *f, EtsT_Obj_Handle filter_row) {
                                           rtr_attrs_config_firewall_filter(f, filter_row);
                                       });
                               });
}
