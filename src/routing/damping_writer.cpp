/* The damping and route-policy writers: the description's BGP damping templates into
 * "Damping Configuration" (one row per template), and its route-policy-language record into
 * row 0 of "Route Policy Configuration" (definition file, policy names, set names). The
 * route-policy writer consumes the record once it has written it. */
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_description.h"
#include "routing/routing_writers.h"
#include "routing/rtr_policy_damping.h"

namespace {

/* One name table of row 0 ("Policies"/"Policy Name", "Sets"/"Set Name"): a row per name; a
 * missing table, and each name the table does not take, is reported under the router. */
void rtr_route_policy_names_write(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle row0_h, const PrgT_List *names, const char *table,
                                  const char *column, const char *no_table, const char *no_cell) noexcept {
    if (prg_list_size(names) <= 0) return;
    rtr_attrs_compound names_table(row0_h, table);
    if (!names_table.ok()) {
        rtr_attrs_warn_1line(rtr_desc, no_table);
        return;
    }
    rtr_attrs_rows_fill<const char>(names_table.table(), names, rtr_bad_row::skip, [&](const char *name, rtr_row &row) {
        if (!row.text(column, name).ok()) rtr_attrs_warn_1line(rtr_desc, no_cell);
    });
}

} // namespace

/* "Damping Configuration": "Name", "Half Life", "Reuse", "Supress", "Max Supress Time" per
 * template, unset (-1) numbers left out. Nothing at all without templates. */
void rtr_attrs_config_damping(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept {
    if (!rtr_desc || prg_list_size(rtr_desc->damping_template_lptr) <= 0) return;
    rtr_attrs_sub_table_fill<const RtrT_Policy_Damping_Template>(ip_routing_comp_h, "Damping Configuration",
                                                                 rtr_desc->damping_template_lptr, rtr_bad_row::skip,
                                                                 [](const RtrT_Policy_Damping_Template *t, rtr_row &row) {
                                                                     row.text("Name", t->name)
                                                                         .integer("Half Life", t->half_life)
                                                                         .integer("Reuse", t->reuse)
                                                                         .integer("Supress", t->suppress)
                                                                         .integer("Max Supress Time", t->max_suppress_time);
                                                                 });
}

/* "Route Policy Configuration [0]": "RPL Definition File", "Policies" ("Policy Name"), "Sets"
 * ("Set Name"). The record is freed and the description's reference cleared once written; a
 * missing attribute leaves it with the description. */
void rtr_attrs_config_route_policies(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept {
    if (!rtr_desc || !rtr_desc->route_policy_ptr) return;
    RtrT_Route_Policy *rp = rtr_desc->route_policy_ptr;
    {
        rtr_attrs_compound table(ip_routing_comp_h, "Route Policy Configuration");
        if (!table.ok()) {
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NO_ROUTE_POLICY_CONFIGURATION);
            return;
        }
        const EtsT_Obj_Handle row0 = table.row();
        if (!rtr_row(row0).text("RPL Definition File", rp->definition_file ? rp->definition_file : "").ok())
            rtr_attrs_warn_1line(rtr_desc, RTR_MSG_NO_RPL_DEFINITION_FILE);
        rtr_route_policy_names_write(rtr_desc, row0, rp->policy_lptr, "Policies", "Policy Name", RTR_MSG_NO_ROUTE_POLICIES,
                                     RTR_MSG_NO_POLICY_NAME);
        rtr_route_policy_names_write(rtr_desc, row0, rp->set_lptr, "Sets", "Set Name", RTR_MSG_NO_ROUTE_POLICY_SETS,
                                     RTR_MSG_NO_SET_NAME);
    }
    Rtr_Route_Policy_Destroy(rp);
    rtr_desc->route_policy_ptr = nullptr;
}
