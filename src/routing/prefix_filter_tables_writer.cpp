/* The description's prefix filters into the routing parameters: standard access lists (auxiliary
 * id "access-list") into "Standard ACL Configuration", every other filter into "Prefix Filter
 * Configuration", one row per list in description order. A table without rows gets "None". */
#include <cstring>
#include <initializer_list>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "routing/prefix_filter_row_writer.h"
#include "routing/routing_writers.h"

namespace {

/* One of the two target tables and the rows written to it so far. */
struct filter_table {
    using row_writer = void (*)(EtsT_Obj_Handle, RtrT_Prefix_Filter *) noexcept;
    filter_table(const char *a, const char *attr_warn, const char *row_warn, row_writer w) noexcept
        : attr(a), no_attr_warn(attr_warn), no_row_warn(row_warn), row_write(w) {}
    const char *attr;         /* attribute on the routing parameters */
    const char *no_attr_warn; /* the table could not be fetched */
    const char *no_row_warn;  /* a row could not be fetched */
    row_writer row_write;
    rtr_attrs_table_guard h;
    bool fetched = false;
    bool warned = false;
    int32_t rows = 0;
};

} // namespace

void rtr_attrs_config_prefix_filter_tables(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept {
    filter_table prefix{"Prefix Filter Configuration", RTR_MSG_ACL_NO_PREFIX_FILTER_CONFIGURATION,
                        RTR_MSG_ACL_NO_PREFIX_FILTER_ROW, rtr_attrs_config_prefix_filter_row};
    filter_table std_acl{"Standard ACL Configuration", RTR_MSG_ACL_NO_STD_CONFIGURATION, RTR_MSG_STD_ACL_NO_ROW,
                         rtr_attrs_config_std_acl};
    for (filter_table *t : {&prefix, &std_acl})
        t->fetched = Ets_Obj_Attr_Get(ip_routing_comp_h, t->attr, t->h.out()) == 1 && Ets_Obj_Invalid(t->h.get()) == 0;

    const PrgT_List *filters = rtr_desc ? rtr_desc->prefix_filter_lptr : nullptr;
    const int32_t n = prg_list_size(filters);
    for (int32_t i = 0; i < n; ++i) {
        auto *filter = static_cast<RtrT_Prefix_Filter *>(prg_list_access(filters, i));
        if (!filter) continue;
        const char *aux = filter->auxiliary_id;
        filter_table &t = (aux && std::strcmp(aux, "access-list") == 0) ? std_acl : prefix;
        if (!t.fetched) {
            if (!t.warned) rtr_attrs_warn_1line(rtr_desc, t.no_attr_warn);
            t.warned = true;
            continue;
        }
        Ets_Obj_Attr_Set(t.h.get(), "count", t.rows + 1);
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(t.h.get(), t.rows);
        if (Ets_Obj_Invalid(row_h)) {
            rtr_attrs_warn_1line(rtr_desc, t.no_row_warn);
            break;
        }
        ++t.rows;
        t.row_write(row_h, filter);
    }

    for (filter_table *t : {&prefix, &std_acl}) {
        if (t->rows > 0) Ets_Obj_Attr_Set(ip_routing_comp_h, t->attr, t->h.get());
        else Ets_Obj_Attr_Symbol_Set(ip_routing_comp_h, t->attr, "None");
    }
}
