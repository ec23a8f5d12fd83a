/* The router's multipath threshold over the maximum-paths values of every routing process. */
#include <gtest/gtest.h>

#include "core/rtr_description.h"
#include "routing/routing_writers.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "support/pool_balance.h"

namespace {

using RoutingMaxPaths = PoolBalanceTest;

TEST_F(RoutingMaxPaths, LargestConfiguredValueOfAnyProtocol) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(nullptr), 0);
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(d), 0);

    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    ospf->max_paths = -1; // not configured: skipped
    prg_list_insert(d->ospf_instance_lptr, ospf, -1);
    RtrT_IGRP_Instance *igrp = Rtr_IGRP_Instance_Create();
    igrp->maximum_paths = 3;
    prg_list_insert(d->igrp_instance_lptr, igrp, -1);
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(d), 3);

    RtrT_EIGRP_Process *p = Rtr_EIGRP_Process_Create();
    RtrT_EIGRP_Instance *a = Rtr_EIGRP_Instance_Create(), *b = Rtr_EIGRP_Instance_Create();
    a->maximum_paths = 2;
    b->maximum_paths = 6; // the second instance of the process counts too
    prg_list_insert(p->instances, a, -1);
    prg_list_insert(p->instances, b, -1);
    prg_list_insert(d->eigrp_process_lptr, p, -1);
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(d), 6);

    RtrT_ISIS_Instance *isis = Rtr_ISIS_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    isis->maximum_paths = 8;
    prg_list_insert(d->isis_instance_lptr, isis, -1);
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(d), 8);

    d->bgp_ptr = Rtr_BGP_Create();
    RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
    af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    af->global_af_props_ptr->multipath_threshold = 12;
    prg_list_insert(d->bgp_ptr->af_lptr, af, -1);
    prg_list_insert(d->bgp_ptr->af_lptr, Rtr_BGP_Address_Family_Create(), -1); // no global properties
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(d), 12);

    ospf->max_paths = 16;
    EXPECT_EQ(rtr_attrs_routing_max_paths_get(d), 16);
    Rtr_Description_Destroy(d);
}

} // namespace
