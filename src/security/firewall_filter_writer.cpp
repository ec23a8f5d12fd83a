/* The firewall filter writer: the description's firewall filters into "Firewall Filter
 * Configuration" of the IP routing parameters row, one row per filter, with nested tables for
 * its terms, each term's matches (and their values) and action modifiers, and the term's action.
 * Empty lists leave their tables as the model had them (no "None", no "count"). */
#include <cstdio>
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

/* Fetches table `column` of `parent`, sets its "count" to n and calls fill(row, i) for each row;
 * then sets the table back and releases it. A missing table is skipped: the nested tables of a
 * filter are declared by the model, and a trimmed model only loses that part. */
template <typename Fill>
void rtr_fw_table_write(EtsT_Obj_Handle parent, const char *column, int32_t n, Fill fill) noexcept {
    if (n < 1) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(parent, column, table.out()) == 0) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table.get(), i);
        fill(row_h, i);
    }
    Ets_Obj_Attr_Set(parent, column, table.get());
}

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

/* A text list (also the prefix-list names) as "Match Value(s)". */
void rtr_attrs_config_firewall_filter_term_match_string_list(EtsT_Obj_Handle match_obj_h, const PrgT_List *string_lptr) noexcept {
    rtr_fw_table_write(match_obj_h, "Match Value(s)", prg_list_size(string_lptr), [&](EtsT_Obj_Handle row_h, int32_t k) {
        if (const char *text = rtr_list_at<const char>(string_lptr, k)) Ets_Obj_Attr_Set(row_h, "Value", text);
    });
}

void rtr_attrs_config_firewall_filter_term_match_prefix_list(EtsT_Obj_Handle match_obj_h,
                                                             const PrgT_List *prefix_filter_lptr) noexcept {
    rtr_attrs_config_firewall_filter_term_match_string_list(match_obj_h, prefix_filter_lptr);
}

void rtr_attrs_config_firewall_filter_term_match_integer_list(EtsT_Obj_Handle match_obj_h,
                                                              const PrgT_List *integer_lptr) noexcept {
    rtr_fw_table_write(match_obj_h, "Match Value(s)", prg_list_size(integer_lptr), [&](EtsT_Obj_Handle row_h, int32_t k) {
        const auto *value = rtr_list_at<const int32_t>(integer_lptr, k);
        if (!value) return;
        char text[16];
        std::snprintf(text, sizeof text, "%d", *value);
        Ets_Obj_Attr_Set(row_h, "Value", text);
    });
}

void rtr_attrs_config_firewall_filter_term_match_address(EtsT_Obj_Handle match_obj_h, const PrgT_List *address_lptr) noexcept {
    rtr_fw_table_write(match_obj_h, "Match Value(s)", prg_list_size(address_lptr), [&](EtsT_Obj_Handle row_h, int32_t k) {
        const auto *entry = rtr_list_at<const RtrT_Firewall_Filter_Term_Match_Address_Entry>(address_lptr, k);
        if (entry && entry->address) Ets_Obj_Attr_Set(row_h, "Value", entry->address);
    });
}

void rtr_attrs_config_firewall_filter_term_match(EtsT_Obj_Handle match_obj_h,
                                                 const RtrT_Firewall_Filter_Term_Match *match_ptr) noexcept {
    Ets_Obj_Attr_Symbol_Set(match_obj_h, "Match Condition", match_ptr->negated ? "Not Equals" : "Equals");
    const char *property = rtr_fw_match_property(match_ptr->kind);
    if (!property) return;
    Ets_Obj_Attr_Symbol_Set(match_obj_h, "Match Property", property);
    if (match_ptr->kind == 17 || match_ptr->kind == 18 || match_ptr->kind == 20)
        Ets_Obj_Attr_Symbol_Set(match_obj_h, "Match Condition", "Prefix List");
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
        const char *text = static_cast<const char *>(match_ptr->value);
        rtr_fw_table_write(match_obj_h, "Match Value(s)", 1, [&](EtsT_Obj_Handle row_h, int32_t) {
            if (text) Ets_Obj_Attr_Set(row_h, "Value", text);
        });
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
    Ets_Obj_Attr_Symbol_Set(set_obj_h, "Set Attribute", attribute);
    if (value) Ets_Obj_Attr_Set(set_obj_h, "Set Value", value);
}

void rtr_attrs_config_firewall_filter_term(EtsT_Obj_Handle term_obj_h, const RtrT_Firewall_Filter_Term *term_ptr) noexcept {
    if (term_ptr->name) Ets_Obj_Attr_Set(term_obj_h, "Term Name", term_ptr->name);
    rtr_fw_table_write(term_obj_h, "Match Info", prg_list_size(term_ptr->match_lptr), [&](EtsT_Obj_Handle row_h, int32_t i) {
        if (const auto *m = rtr_list_at<const RtrT_Firewall_Filter_Term_Match>(term_ptr->match_lptr, i))
            rtr_attrs_config_firewall_filter_term_match(row_h, m);
    });
    rtr_fw_table_write(term_obj_h, "Set Info", prg_list_size(term_ptr->modifier_lptr), [&](EtsT_Obj_Handle row_h, int32_t i) {
        if (const auto *s = rtr_list_at<const RtrT_Firewall_Filter_Term_Action_Modifier>(term_ptr->modifier_lptr, i))
            rtr_attrs_config_firewall_filter_term_set(row_h, s);
    });
    static const char *const actions[] = {"Accept", "Discard", "Next Term", "Reject"};
    if (term_ptr->action >= 0 && term_ptr->action <= 3) Ets_Obj_Attr_Symbol_Set(term_obj_h, "Action", actions[term_ptr->action]);
}

void rtr_attrs_config_firewall_filter(const RtrT_Firewall_Filter *firewall_filter_ptr,
                                      EtsT_Obj_Handle firewall_filter_obj_h) noexcept {
    if (firewall_filter_ptr->name) Ets_Obj_Attr_Set(firewall_filter_obj_h, "Filter Name", firewall_filter_ptr->name);
    const PrgT_List *terms = firewall_filter_ptr->term_lptr;
    rtr_fw_table_write(firewall_filter_obj_h, "Filter Configuration", prg_list_size(terms),
                       [&](EtsT_Obj_Handle row_h, int32_t j) {
                           if (const auto *t = rtr_list_at<const RtrT_Firewall_Filter_Term>(terms, j))
                               rtr_attrs_config_firewall_filter_term(row_h, t);
                       });
}

extern "C" void Rtr_Attrs_Config_Firewall_Filters(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept {
    /* Every description starts with an empty list: a router without filters leaves the table as
     * the model had it and is not reported for a model that lacks it. */
    if (!rtr_desc_ptr || prg_list_size(rtr_desc_ptr->firewall_filter_lptr) == 0) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(rtr_obj_h, "Firewall Filter Configuration", table.out()) == 0) {
        rtr_attrs_warn_1line(rtr_desc_ptr, RTR_MSG_FIREWALL_NO_FILTER_CONFIGURATION_TABLE);
        return;
    }
    const PrgT_List *filters = rtr_desc_ptr->firewall_filter_lptr;
    const int32_t n = prg_list_size(filters);
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table.get(), i);
        if (const auto *f = rtr_list_at<const RtrT_Firewall_Filter>(filters, i)) rtr_attrs_config_firewall_filter(f, row_h);
    }
    Ets_Obj_Attr_Set(rtr_obj_h, "Firewall Filter Configuration", table.get());
}
