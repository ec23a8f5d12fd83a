/* Protocol-instance access of a router description: single records made on first use, LSP
 * lookups, IPX interface get-or-create and OSPF instance lookups. */
#include <gtest/gtest.h>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "core/rtr_fixed_defaults.h"
#include "core/rtr_interface.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mpls/rtr_mpls_instance.h"
#include "multicast/rtr_mc.h"
#include "qos/rtr_qos.h"
#include "routing/rtr_ospf_instance.h"
#include "support/pool_balance.h"

namespace {

// Checks how a router description hands out its protocol records. Get calls create a missing
// record once and store it, while Access calls mostly just report what is there. The helpers add
// LSPs and interfaces at the tail of the description's lists, which own them from then on. A
// record that a test takes out, by replacement or removal, is no longer covered by TearDown and
// must be destroyed by that test.
class DescriptionProtocolsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        desc_ = Rtr_Description_Create();
    }
    void TearDown() override {
        Rtr_Description_Destroy(desc_);
        PoolBalanceTest::TearDown();
    }
    RtrT_MPLS_LSP *add_lsp(const char *name, const char *tag) {
        RtrT_MPLS_Instance *mpls = Rtr_Description_MPLS_Instance_Get(desc_);
        // A new MPLS instance has no LSP list, and LspCountAndLookups relies on that state, so the
        // list is made only when the first LSP is added.
        if (!mpls->lsps) mpls->lsps = prg_list_create();
        RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
        lsp->name = prg_string_copy(name);
        lsp->tag = prg_string_copy(tag);
        // Adding at the tail makes the newest LSP the current one.
        prg_list_insert(mpls->lsps, lsp, PRGC_LISTPOS_TAIL);
        return lsp;
    }
    RtrT_Interface *add_intf(RtrT_Interface *intf, const char *name) {
        // The name is set before the append, so the interface can be found by name as soon as it
        // is in the description.
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Description_Interface_Append(desc_, intf);
        return intf;
    }
    RtrT_Router_Desc *desc_ = nullptr;
};

} // namespace

TEST_F(DescriptionProtocolsTest, SingleRecordsAreMadeOnceAndStored) {
    // Access comes first because it does not create. After the Get the same call returns the
    // stored record.
    EXPECT_EQ(Rtr_Description_QoS_Access(desc_), nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(desc_);
    ASSERT_NE(qos, nullptr);
    EXPECT_EQ(Rtr_Description_QoS_Get(desc_), qos);
    EXPECT_EQ(Rtr_Description_QoS_Access(desc_), qos);
    EXPECT_NE(qos->traffic_policies, nullptr);

    RtrT_MPLS_Instance *mpls = Rtr_Description_MPLS_Instance_Get(desc_);
    EXPECT_EQ(Rtr_Description_MPLS_Instance_Get(desc_), mpls);
    EXPECT_EQ(mpls->revert_timer, -1);
    EXPECT_EQ(mpls->srlg_exclude_mode, 2);

    RtrT_MC *mc = Rtr_Description_MC_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS);
    EXPECT_EQ(mc->multicast_routing, 1);
    EXPECT_EQ(mc->route_limit_threshold, -2.0);
    // The existing record comes back unchanged by the second code, so the code of the first caller
    // decides the defaults for good.
    EXPECT_EQ(Rtr_Description_MC_Get(desc_, RTRC_FIXED_DEFAULTS_IOS), mc) << "the vendor code only matters at creation";
    EXPECT_EQ(Rtr_Description_MC_Access(desc_), mc);

    RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(desc_);
    EXPECT_EQ(Rtr_Description_Legacy_SB_Instance_Get(desc_), sb);
    RtrT_Legacy_TB_Instance *tb = Rtr_Description_Legacy_TB_Instance_Get(desc_);
    EXPECT_EQ(Rtr_Description_Legacy_TB_Instance_Get(desc_), tb);

    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(desc_);
    EXPECT_EQ(ipx->default_route, 1);
    EXPECT_EQ(ipx->maximum_hops, 16);
    EXPECT_EQ(Rtr_IPX_Status_Get(ipx), 0);

    EXPECT_EQ(Rtr_Description_DLSW_Group_Get(desc_), nullptr) << "the group getters never create";
    EXPECT_EQ(Rtr_Description_RSRB_Group_Get(desc_), nullptr);

    // A null description is accepted by these two calls, giving null for the instance and 0 for
    // the count.
    EXPECT_EQ(Rtr_Description_MPLS_Instance_Access(nullptr), nullptr);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Count_Get(nullptr), 0);
}

TEST_F(DescriptionProtocolsTest, IpxSetReplacesTheReferenceWithoutDestroying) {
    // The old record is kept in a local before the Set. The Set overwrites the only reference in
    // the description, and without this pointer the record could not be freed.
    RtrT_IPX *old_ipx = Rtr_Description_IPX_Instance_Get(desc_);
    RtrT_IPX *new_ipx = Rtr_IPX_Create();
    // From here new_ipx belongs to the description and is destroyed with it in TearDown.
    Rtr_Description_IPX_Instance_Set(desc_, new_ipx);
    EXPECT_EQ(Rtr_Description_IPX_Instance_Access(desc_), new_ipx);
    Rtr_IPX_Destroy(old_ipx); // still alive: the caller owns it now
}

TEST_F(DescriptionProtocolsTest, LspCountAndLookups) {
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Count_Get(desc_), 0);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Current_Get(desc_), nullptr);
    Rtr_Description_MPLS_Instance_Get(desc_);
    // Three states all have to work: no instance, an instance without a list, and a filled list.
    // The first two both count as 0 and have no current LSP.
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Count_Get(desc_), 0) << "no LSP list yet";
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Current_Get(desc_), nullptr);
    EXPECT_EQ(Rtr_Description_MPLS_Named_Path_Current_Get(desc_), nullptr);

    RtrT_MPLS_LSP *a = add_lsp("A", "t1");
    RtrT_MPLS_LSP *b = add_lsp("B", "t2");
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Count_Get(desc_), 2);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Current_Get(desc_), b);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_By_Index_Access(desc_, 0), a);
    // With two LSPs the valid positions are 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(Rtr_Description_MPLS_LSP_By_Index_Access(desc_, 2), nullptr);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_By_Tag_Access(desc_, "t2"), b);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_By_Name_Access(desc_, "a"), nullptr) << "names compare case-sensitively";
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Access_Core(desc_, "A", 1, 0), a);
    // Unlike the label lookups on the description's filter lists, finding A leaves it at position
    // 0, and B stays current.
    EXPECT_EQ(Rtr_Description_MPLS_LSP_By_Index_Access(desc_, 0), a) << "nothing is reordered";
    EXPECT_STREQ(Rtr_MPLS_LSP_Tag_Get(a), "t1");

    // The LSP is unlinked and handed to the caller. The count drops from 2 to 1, A becomes current
    // as the new tail, and b must be destroyed here.
    EXPECT_EQ(Rtr_Description_MPLS_LSP_By_Tag_Access_Remove(desc_, "t2"), b);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Count_Get(desc_), 1);
    EXPECT_EQ(Rtr_Description_MPLS_LSP_Current_Get(desc_), a);
    Rtr_MPLS_LSP_Destroy(b);

    RtrT_MPLS_Instance *mpls = Rtr_Description_MPLS_Instance_Access(desc_);
    // The named path list is also absent on a new instance and has to be created before the first
    // insert.
    mpls->named_paths = prg_list_create();
    RtrT_MPLS_Named_Path *path = Rtr_MPLS_Named_Path_Create();
    prg_list_insert(mpls->named_paths, path, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_Description_MPLS_Named_Path_Current_Get(desc_), path);
}

TEST_F(DescriptionProtocolsTest, IpxInterfaceGetOrCreate) {
    RtrT_Interface *eth = add_intf(Rtr_Interface_Physical_Create(), "Ethernet0");
    // The subinterface is created from its parent, so eth must exist first. The IPX records later
    // follow the same nesting.
    RtrT_Interface *sub = add_intf(Rtr_Interface_Logical_Subinterface_Create(eth), "Ethernet0.1");
    add_intf(Rtr_Interface_Loopback_Create(), "Loopback0");

    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Access(desc_, "Ethernet0"), nullptr);
    // Get does not create the missing parent record by itself. The IPX interface of Ethernet0 has
    // to be made first, after which the same call succeeds below.
    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Get(desc_, "Ethernet0.1"), nullptr) << "the parent has no IPX interface";
    ASSERT_NE(desc_->ipx_ptr, nullptr) << "the IPX record is made even so";
    EXPECT_EQ(Rtr_IPX_Num_Interfaces_Get(desc_->ipx_ptr), 0);

    // The lower-case name finds Ethernet0, so interface names are matched without regard to case.
    RtrT_IPX_Interface *ipx_eth = Rtr_Description_IPX_Interface_By_Name_Get(desc_, "ethernet0");
    ASSERT_NE(ipx_eth, nullptr);
    EXPECT_EQ(ipx_eth->intf_ptr, eth);
    RtrT_IPX_Interface *ipx_sub = Rtr_Description_IPX_Interface_By_Name_Get(desc_, "Ethernet0.1");
    ASSERT_NE(ipx_sub, nullptr);
    EXPECT_EQ(ipx_sub->intf_ptr, sub);
    EXPECT_EQ(Rtr_IPX_Interface_Subinterface_Access(ipx_eth, 0), ipx_sub) << "inside the parent's record";
    // The count covers top-level IPX interfaces only. The subinterface lives inside its parent, so
    // two IPX interfaces still give 1.
    EXPECT_EQ(Rtr_IPX_Num_Interfaces_Get(desc_->ipx_ptr), 1);
    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Get(desc_, "Ethernet0.1"), ipx_sub);
    // A lookup by name also descends into the subinterfaces, although they are not in the
    // top-level list.
    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Access(desc_, "Ethernet0.1"), ipx_sub);
    EXPECT_STREQ(Rtr_IPX_Interface_Name_Get(ipx_sub), "Ethernet0.1");

    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Get(desc_, "Loopback0"), nullptr) << "other kinds get none";
    // Serial9 is not an interface of the description, and Get creates IPX records only for
    // interfaces that already exist.
    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Get(desc_, "Serial9"), nullptr);
}

TEST_F(DescriptionProtocolsTest, OspfInstancesByProcessIdIgnoringCase) {
    auto add = [&](const char *pid) {
        RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
        ospf->process_id = pid ? prg_string_copy(pid) : nullptr;
        prg_list_insert(desc_->ospf_instance_lptr, ospf, PRGC_LISTPOS_TAIL);
        return ospf;
    };
    // An instance without a process id sits at the head, so every search below has to step over a
    // null id before it reaches its match.
    add(nullptr);
    RtrT_OSPF_Instance *ten = add("10");
    RtrT_OSPF_Instance *core = add("Core");
    PrgT_List *list = desc_->ospf_instance_lptr;

    EXPECT_EQ(Rtr_Description_OSPF_Instance_Access(list, "core"), core);
    // A null id finds nothing, even though the first instance has a null id itself. Here two
    // absent ids do not count as equal.
    EXPECT_EQ(Rtr_Description_OSPF_Instance_Access(list, nullptr), nullptr);
    EXPECT_EQ(Rtr_Description_OSPF_Instance_Access(nullptr, "10"), nullptr);
    EXPECT_EQ(Rtr_Description_OSPF_Instance_Access_Remove(list, "10", 0), ten);
    EXPECT_EQ(prg_list_size(list), 3) << "flag 0 leaves the list";
    // The list goes from 3 to 2 and the instance passes intact to the caller, who has to destroy
    // it.
    EXPECT_EQ(Rtr_Description_OSPF_Instance_Remove(list, "10"), ten);
    EXPECT_EQ(prg_list_size(list), 2);
    EXPECT_STREQ(Rtr_OSPF_Process_ID_String_Get(ten), "10");
    Rtr_OSPF_Instance_Destroy(ten);
}

TEST_F(DescriptionProtocolsTest, IsisInstancesByPosition) {
    // A new description has no IS-IS instances, so even position 0 is out of range and gives null.
    EXPECT_EQ(Rtr_Description_Num_ISIS_Instances_Get(desc_), 0);
    EXPECT_EQ(Rtr_Description_ISIS_Instance_Access(desc_, 0), nullptr);
}
