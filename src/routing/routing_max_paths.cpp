/* The router's multipath threshold: the largest maximum-paths value configured in any routing
 * process of the description (BGP address families, EIGRP instances, IGRP, IS-IS, OSPF, RIP). */
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "routing/routing_writers.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"

namespace {

/* The largest value that `value_of` gives over the list's non-NULL elements, -1 skipped. */
template <typename Record, typename Get>
void list_max(const PrgT_List *list, int32_t &best, Get value_of) noexcept {
    for (const Record *rec : rtr_list_of<const Record>(list)) {
        if (!rec) continue;
        const int32_t v = value_of(*rec);
        if (v != -1 && v > best) best = v;
    }
}

} // namespace

int32_t rtr_attrs_routing_max_paths_get(const RtrT_Router_Desc *d) noexcept {
    if (!d) return 0;
    int32_t best = 0;
    if (d->bgp_ptr)
        list_max<RtrT_BGP_Address_Family>(d->bgp_ptr->af_lptr, best, [](const RtrT_BGP_Address_Family &af) {
            return af.global_af_props_ptr ? af.global_af_props_ptr->multipath_threshold : -1;
        });
    for (const RtrT_EIGRP_Process *p : rtr_list_of<const RtrT_EIGRP_Process>(d->eigrp_process_lptr))
        if (p) list_max<RtrT_EIGRP_Instance>(p->instances, best, [](const RtrT_EIGRP_Instance &in) { return in.maximum_paths; });
    list_max<RtrT_IGRP_Instance>(d->igrp_instance_lptr, best, [](const RtrT_IGRP_Instance &in) { return in.maximum_paths; });
    list_max<RtrT_ISIS_Instance>(d->isis_instance_lptr, best, [](const RtrT_ISIS_Instance &in) { return in.maximum_paths; });
    list_max<RtrT_OSPF_Instance>(d->ospf_instance_lptr, best, [](const RtrT_OSPF_Instance &in) { return in.max_paths; });
    list_max<RtrT_RIP_Instance>(d->rip_instance_lptr, best, [](const RtrT_RIP_Instance &in) { return in.max_paths; });
    return best;
}
