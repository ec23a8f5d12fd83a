// OSPF area records the stand-in plugins add to each OSPF instance: one per area named by a
// network statement, a JunOS area block or an "area N stub|nssa" statement.
#include "common/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "support/pool_balance.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"

namespace {

struct Want { RtrT_Address_Value id; int nssa, stub, summaries; };

void check_areas(const char *text, std::initializer_list<Want> want)
{
    rdv_default_values_init();
    const pool_balance_check balance(pool_balance_scope::pools_only);
    RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
    ASSERT_NE(device, nullptr);
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    ASSERT_EQ(prg_list_size(desc->ospf_instance_lptr), 1);
    auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
    ASSERT_EQ(prg_list_size(ospf->areas), static_cast<int32_t>(want.size()));
    int32_t i = 0;
    for (const Want &w : want) {
        SCOPED_TRACE(i);
        auto *a = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, i++));
        EXPECT_EQ(a->area_id, w.id);
        EXPECT_EQ(a->nssa, w.nssa);
        EXPECT_EQ(a->stub, w.stub);
        EXPECT_EQ(a->summaries, w.summaries);
    }
    rtrrec::release_device(device);
    balance.check();
}

TEST(OspfAreaRecords, IosNetworksAndAreaTypes)
{
    check_areas("hostname r1\n"
                "interface FastEthernet0/0\n ip address 10.1.12.1 255.255.255.252\n"
                "router ospf 1\n"
                " area 2 stub no-summary\n"
                " area 0.0.0.3 nssa\n"
                " network 10.1.12.0 0.0.0.3 area 0\n"
                " network 172.16.1.0 0.0.0.255 area 1\n"
                " network 172.16.2.0 0.0.0.255 area 0.0.0.1\n"
                " network 172.16.3.0 0.0.0.255 area 2\n",
                {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 1, 0}, {3, 1, 0, 1}});
}

TEST(OspfAreaRecords, JunosAreaBlocks)
{
    check_areas("set system host-name j1\n"
                "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
                "set protocols ospf area 0.0.0.0 interface ge-0/0/0.0\n"
                "set protocols ospf area 0.0.0.5 stub no-summaries\n"
                "set protocols ospf area 0.0.0.5 interface ge-0/0/1.0\n",
                {{0, 0, 0, 0}, {5, 0, 1, 0}});
}

} // namespace
