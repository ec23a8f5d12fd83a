/* The BGP policy-list writers: AS-path access lists into "AS Path Lists", community lists into
 * "Community Lists" and extended-community lists into "Extended Community Lists" of the routing
 * parameters row, one row per list with a nested table of one row per entry. AS-path and
 * community lists are written only when the configuration defines them (a list a route map
 * only names is left out); extended-community lists are all written. The community writer
 * rewrites the well-known community names of the records to their upper-case form in place. */
#include "routing/policy_list_writer.h"

#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "routing/routing_writers.h"

namespace {

const char *const kPermitDeny[] = {"Deny", "Permit"};      /* action codes 1 and 2 */
const char *const kListTypes[] = {"Standard", "Expanded"}; /* type codes 0 and 1 */

/* The most characters a joined "Community Number" holds. */
constexpr std::size_t kCommunityNumberMax = 255;
/* The joined route-target and site-of-origin texts stay below this many characters. */
constexpr std::size_t kExtCommunityJoinLimit = 1023;

/* Upper-cases the first occurrence of `lower` in the text in place (the upper-case names have
 * the same length), so the record keeps the well-known name as the model writes it. */
void rtr_community_name_upper(char *text, const char *lower, const char *upper) noexcept {
    if (char *at = std::strstr(text, lower)) std::memcpy(at, upper, std::strlen(upper));
}

void rtr_community_well_known_upper(char *text) noexcept {
    if (!text) return;
    rtr_community_name_upper(text, "no-export-subconfed", "NO_EXPORT_SUBCONFED");
    rtr_community_name_upper(text, "no-advertise", "NO_ADVERTISE");
    rtr_community_name_upper(text, "no-export", "NO_EXPORT");
}

/* The values of a community group, upper-cased as they are reached and joined by "," (no
 * blank); a value that would push the text past its space is left out with the ones after it. */
rtr_join rtr_community_group_join() noexcept {
    rtr_join how;
    how.limit = kCommunityNumberMax;
    how.past_limit = rtr_join::overflow::stop;
    how.text_of = [](void *value, char *, size_t) -> const char * {
        rtr_community_well_known_upper(static_cast<char *>(value));
        return static_cast<char *>(value);
    };
    return how;
}

/* Route targets or sites of origin joined by ", " (a NULL value an empty one); a value or
 * separator that would bring the text to the limit is left out with the warning `too_long`,
 * the rest is still joined. */
rtr_join rtr_ext_community_join(const RtrT_Router_Desc *rtr_desc, const char *too_long) noexcept {
    rtr_join how;
    how.separator = ", ";
    how.null_elements = rtr_join::nulls::empty;
    how.separators = rtr_join::placing::between;
    how.limit = kExtCommunityJoinLimit - 1;
    how.past_limit = rtr_join::overflow::drop;
    how.overflow_warning = too_long;
    how.warn_desc = rtr_desc;
    return how;
}

/* The common scheme of the three list writers: rows for the selected lists of `list`, or the
 * symbol "None" when none was written (also when the attribute is missing). */
template <typename List, typename Select, typename RowFn>
void rtr_policy_lists_write(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc, const PrgT_List *list, const char *column,
                            const char *missing, Select select, RowFn write_row) noexcept {
    rtr_attrs_compound table(routing_row_h, column);
    bool written = false;
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc, missing);
    } else {
        table.count(0);
        for (List *l : rtr_list_of<List>(list)) {
            if (!l || !select(l)) continue;
            write_row(rtr_attrs_row_append(table.table()), l);
            written = true;
        }
    }
    if (written) return; /* set back at the end of the scope */
    table.keep_unset();
    rtr_row(routing_row_h).symbol(column, "None");
}

} // namespace

/* "AS Path Lists [i]": "List Name", "AS Path Configuration" rows ("Match Expression", "Action"). */
void rtr_attrs_config_as_path_list(EtsT_Obj_Handle as_path_list_obj_h, RtrT_AS_Path_List *as_path_list_ptr) noexcept {
    if (!as_path_list_ptr) return;
    rtr_row list_row(as_path_list_obj_h);
    list_row.text("List Name", as_path_list_ptr->label);
    rtr_attrs_compound table(as_path_list_obj_h, "AS Path Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_NO_AS_PATH_CONFIGURATION);
        return;
    }
    if (prg_list_size(as_path_list_ptr->entry_lptr) <= 0) {
        table.keep_unset();
        list_row.symbol("AS Path Configuration", "None");
        return;
    }
    rtr_attrs_rows_fill<const RtrT_AS_Path_List_Entry>(
        table.table(), as_path_list_ptr->entry_lptr, rtr_bad_row::skip, [](const RtrT_AS_Path_List_Entry *e, rtr_row &row) {
            row.text("Match Expression", e->regular_expression).symbol_of("Action", e->action, 1, kPermitDeny);
        });
}

/* "Community Lists [i]": number, type, "Community Number Groups" rows ("Community Number",
 * "Permit/Deny"). */
void rtr_attrs_config_bgp_community_list(EtsT_Obj_Handle list_obj_h, RtrT_Community_List *list_ptr,
                                         RtrT_Router_Desc *rtr_desc) noexcept {
    if (!list_ptr) return;
    rtr_row(list_obj_h)
        .text("Community List Number", list_ptr->label)
        .symbol_of("Community List Type", list_ptr->type, 0, kListTypes);
    rtr_attrs_compound table(list_obj_h, "Community Number Groups");
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NO_COMMUNITY_NUMBER_GROUPS);
        return;
    }
    /* A list without entries empties the table the model gave it. */
    table.count(prg_list_size(list_ptr->entry_lptr));
    rtr_attrs_rows_fill<RtrT_Community_List_Entry>(
        table.table(), list_ptr->entry_lptr, rtr_bad_row::skip, [](RtrT_Community_List_Entry *e, rtr_row &row) {
            const RtrT_Community_Group *g = e->community_group_ptr;
            if (g && prg_list_size(g->communities_lptr) > 0)
                row.texts_joined("Community Number", g->communities_lptr, rtr_community_group_join());
            else row.text("Community Number", e->regular_expression);
            row.symbol_of("Permit/Deny", e->action, 1, kPermitDeny);
        });
}

/* "Extended Community Lists [i]": number, type, "List Configuration" rows ("Route Target",
 * "Site of Origin", "Match Expression", "Permit/Deny"). */
void rtr_attrs_config_ext_community_list(EtsT_Obj_Handle list_obj_h, RtrT_Ext_Community_List *list_ptr,
                                         RtrT_Router_Desc *rtr_desc) noexcept {
    if (!list_ptr) return;
    rtr_row(list_obj_h)
        .text("Community List Number", list_ptr->label)
        .symbol_of("Community List Type", list_ptr->type, 0, kListTypes);
    rtr_attrs_compound table(list_obj_h, "List Configuration");
    if (!table.ok()) {
        rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NO_EXT_COMMUNITY_CONFIGURATION);
        return;
    }
    /* A list without entries empties the table the model gave it. */
    table.count(prg_list_size(list_ptr->entry_lptr));
    rtr_attrs_rows_fill<const RtrT_Ext_Community_List_Entry>(
        table.table(), list_ptr->entry_lptr, rtr_bad_row::skip, [rtr_desc](const RtrT_Ext_Community_List_Entry *e, rtr_row &row) {
            if (const RtrT_Ext_Community_Group *g = e->community_group_ptr) {
                row.texts_joined("Route Target", g->route_target_lptr,
                                 rtr_ext_community_join(rtr_desc, RTR_MSG_ROUTE_TARGET_TOO_LONG))
                    .texts_joined("Site of Origin", g->site_of_origin_lptr,
                                  rtr_ext_community_join(rtr_desc, RTR_MSG_SITE_OF_ORIGIN_TOO_LONG));
            }
            row.text("Match Expression", e->regular_expression).symbol_of("Permit/Deny", e->action, 1, kPermitDeny);
        });
}

/* "AS Path Lists" of the routing row: the defined AS-path lists, or "None". */
void rtr_attrs_config_as_path_lists(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    rtr_policy_lists_write<RtrT_AS_Path_List>(
        routing_row_h, rtr_desc, rtr_desc->as_path_list_lptr, "AS Path Lists", RTR_MSG_NO_AS_PATH_LISTS,
        [](const RtrT_AS_Path_List *l) { return l->defined == 1; },
        [](EtsT_Obj_Handle row, RtrT_AS_Path_List *l) { rtr_attrs_config_as_path_list(row, l); });
}

/* "Community Lists" of the routing row: the defined community lists, or "None". */
void rtr_attrs_config_community_lists(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    rtr_policy_lists_write<RtrT_Community_List>(
        routing_row_h, rtr_desc, rtr_desc->community_list_lptr, "Community Lists", RTR_MSG_NO_COMMUNITY_LISTS,
        [](const RtrT_Community_List *l) { return l->defined == 1; },
        [rtr_desc](EtsT_Obj_Handle row, RtrT_Community_List *l) { rtr_attrs_config_bgp_community_list(row, l, rtr_desc); });
}

/* "Extended Community Lists" of the routing row: every extended-community list, or "None". */
void rtr_attrs_config_ext_community_lists(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    rtr_policy_lists_write<RtrT_Ext_Community_List>(
        routing_row_h, rtr_desc, rtr_desc->ext_community_list_lptr, "Extended Community Lists", RTR_MSG_NO_COMMUNITY_LISTS,
        [](const RtrT_Ext_Community_List *) { return true; },
        [rtr_desc](EtsT_Obj_Handle row, RtrT_Ext_Community_List *l) { rtr_attrs_config_ext_community_list(row, l, rtr_desc); });
}
