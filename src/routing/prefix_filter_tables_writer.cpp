/* The description's prefix filters into the routing parameters: standard access lists (auxiliary
 * id "access-list") into "Standard ACL Configuration", every other filter into "Prefix Filter
 * Configuration", one row per list in description order. A table without rows gets "None". */
#include <initializer_list>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "routing/prefix_filter_row_writer.h"
#include "routing/routing_writers.h"

namespace {

/* One of the two target tables, held from the start, and the rows written to it so far. */
struct filter_table {
    using row_writer = void (*)(EtsT_Obj_Handle, RtrT_Prefix_Filter *) noexcept;
    filter_table(EtsT_Obj_Handle owner_h, const char *a, const char *attr_warn, const char *row_warn, row_writer w) noexcept
        : attr(a), no_attr_warn(attr_warn), no_row_warn(row_warn), row_write(w), table(owner_h, a) {
        fetched = table.ok() && Ets_Obj_Invalid(table.table()) == 0;
        /* Rows are appended from the first: the model's own rows are dropped. */
        if (fetched) table.count(0);
    }
    const char *attr;         /* attribute on the routing parameters */
    const char *no_attr_warn; /* the table could not be fetched */
    const char *no_row_warn;  /* a row could not be fetched */
    row_writer row_write;
    rtr_attrs_compound table;
    bool fetched = false;
    bool warned = false;
    int32_t rows = 0;
};

} // namespace

void rtr_attrs_config_prefix_filter_tables(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept {
    filter_table prefix{ip_routing_comp_h, "Prefix Filter Configuration", RTR_MSG_ACL_NO_PREFIX_FILTER_CONFIGURATION,
                        RTR_MSG_ACL_NO_PREFIX_FILTER_ROW, rtr_attrs_config_prefix_filter_row};
    filter_table std_acl{ip_routing_comp_h, "Standard ACL Configuration", RTR_MSG_ACL_NO_STD_CONFIGURATION,
                         RTR_MSG_STD_ACL_NO_ROW, rtr_attrs_config_std_acl};

    const PrgT_List *filters = rtr_desc ? rtr_desc->prefix_filter_lptr : nullptr;
    for (RtrT_Prefix_Filter *filter : rtr_list_of<RtrT_Prefix_Filter>(filters)) {
        if (!filter) continue;
        filter_table &t = rtr_text_exact(filter->auxiliary_id, "access-list") ? std_acl : prefix;
        if (!t.fetched) {
            if (!t.warned) rtr_attrs_warn_1line(rtr_desc, t.no_attr_warn);
            t.warned = true;
            continue;
        }
        const EtsT_Obj_Handle row_h = rtr_attrs_row_append(t.table.table());
        if (Ets_Obj_Invalid(row_h)) {
            rtr_attrs_warn_1line(rtr_desc, t.no_row_warn);
            break;
        }
        ++t.rows;
        t.row_write(row_h, filter);
    }

    for (filter_table *t : {&prefix, &std_acl}) {
        if (t->rows > 0) {
            t->table.set_back();
        } else {
            t->table.keep_unset();
            rtr_row(ip_routing_comp_h).symbol(t->attr, "None");
        }
    }
}
