/* Interface aggregation: parameter records, shared EtherChannel records and the member
 * post-processing with its messages. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "ets_msg.h"
#include "support/pool_balance.h"

namespace {

// Checks how a member interface is tied to its channel and how the channel's rate follows from its
// members. The fixture holds a router description named core1 with one channel interface; add()
// puts further interfaces into it, and member() also gives them the name of the channel they
// claim. Post-processing then looks that name up in the description, links the two and updates the
// channel. Messages go to a store shared by the whole process, so it is cleared before and after a
// test.
class AggregationTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        Ets_Msg_Entries_Clear();
        desc_ = Rtr_Description_Create();
        Rtr_Description_Hostname_Set(desc_, "core1");
        channel_ = add(Rtr_Interface_Aggregate_Create(), "Port-channel1", 0.0, RTRC_MEDIA_ETHERCHANNEL);
    }
    // The description owns the interfaces appended to it, so destroying it releases them and their
    // records. This has to come before the base class's TearDown, which closes the pool
    // accounting.
    void TearDown() override {
        Rtr_Description_Destroy(desc_);
        Ets_Msg_Entries_Clear();
        PoolBalanceTest::TearDown();
    }
    RtrT_Interface *add(RtrT_Interface *intf, const char *name, double rate, int media) {
        Rtr_Interface_Name_Set(intf, name);
        intf->data_rate = rate;
        intf->media_type = media;
        Rtr_Description_Interface_Append(desc_, intf);
        return intf;
    }
    // Stores the channel's name and no more. The pointer to the channel interface stays null until
    // post-processing resolves the name, which is what the tests below watch.
    RtrT_Interface *member(const char *name, double rate, int media, const char *channel_name) {
        RtrT_Interface *m = add(Rtr_Interface_Physical_Create(), name, rate, media);
        Rtr_Interface_EtherChannel_Parent_Name_Set(Rtr_Interface_EtherChannel_Get(m), channel_name);
        return m;
    }
    RtrT_Router_Desc *desc_ = nullptr;
    RtrT_Interface *channel_ = nullptr;
};

} // namespace

TEST_F(AggregationTest, ParameterRecordsHoldTheirInitialValues) {
    // The first Get makes the record and attaches it to the interface; the second Get and the
    // Access must return that same pointer.
    RtrT_Interface_EtherChannel *ethch = Rtr_Interface_EtherChannel_Get(channel_);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Get(channel_), ethch);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Access(channel_), ethch);
    EXPECT_EQ(ethch->reserved, -1);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(ethch), 0);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Eth_Parms_Access(ethch), nullptr);

    // Protocol 1 is kept as given, while 2, which is not accepted, is stored as 0.
    struct ProtocolCase {
        int given, stored;
    } protocols[] = {{1, 1}, {0, 0}, {2, 0}};
    for (const ProtocolCase &c : protocols) {
        SCOPED_TRACE(c.given);
        RtrT_Intf_Aggr_Eth_Params *eth = Rtr_Interface_EtherChannel_Eth_Parms_Create(c.given);
        EXPECT_EQ(eth->protocol, c.stored);
        Rtr_Interface_EtherChannel_Eth_Parms_Destroy(eth);
    }

    RtrT_Intf_Aggr_Eth_Params *eth = Rtr_Interface_EtherChannel_Eth_Parms_Get(ethch, 1);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Eth_Parms_Get(ethch, 0), eth); // the first creation wins
    RtrT_Interface_Aggr_LACP *lacp = Rtr_Interface_EtherChannel_Eth_LACP_Get(eth);
    EXPECT_EQ(lacp->mode, 5);
    EXPECT_EQ(lacp->port_priority, 32768);
    EXPECT_EQ(lacp->transmit_rate, 0);
    // Overwrites the mode in place: 5 from the plain creation becomes 4.
    Rtr_Interface_EtherChannel_Eth_LACP_Juniper_Defaults_Set(lacp);
    EXPECT_EQ(lacp->mode, 4);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Eth_PAGP_Access(eth), nullptr);
    // The record is hung on by hand, and from then on it belongs to the Ethernet parameters and
    // goes with the channel's record in TearDown.
    eth->pagp_ptr = Rtr_Interface_EtherChannel_Eth_PAGP_Create();
    EXPECT_EQ(eth->pagp_ptr->mode, 2);
    EXPECT_EQ(eth->pagp_ptr->silent, 1);

    RtrT_Interface_Channel_Aggr_Parm *parm = Rtr_Interface_Channel_Aggr_Parm_Get(ethch);
    EXPECT_EQ(parm->aggregation_type, 3);
    EXPECT_EQ(parm->minimum_links, 1);
    EXPECT_EQ(parm->distribution_algorithm, 9);
    EXPECT_EQ(parm->admin_key, -1);
    EXPECT_EQ(Rtr_Interface_Channel_Aggr_Parm_Access(ethch), parm);
    Rtr_Interface_EtherChannel_Ser_Parms_Get(ethch);

    // Without an owner there is nowhere to keep the record, so two calls give two separate records
    // and the caller has to destroy both.
    RtrT_Interface_Channel_Aggr_Parm *loose1 = Rtr_Interface_Channel_Aggr_Parm_Get(nullptr);
    RtrT_Interface_Channel_Aggr_Parm *loose2 = Rtr_Interface_Channel_Aggr_Parm_Get(nullptr);
    EXPECT_NE(loose1, loose2);
    Rtr_Interface_Channel_Aggr_Parm_Destroy(loose1);
    Rtr_Interface_Channel_Aggr_Parm_Destroy(loose2);
    EXPECT_EQ(Rtr_Interface_Channel_Aggr_Parm_Access(nullptr), nullptr);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Eth_Parms_Access(nullptr), nullptr);
    EXPECT_EQ(Rtr_Interface_EtherChannel_Eth_LACP_Access(nullptr), nullptr);
}

TEST_F(AggregationTest, ChannelNameIsKeptUnlessChanged) {
    RtrT_Interface_EtherChannel *ethch = Rtr_Interface_EtherChannel_Get(channel_);
    Rtr_Interface_EtherChannel_Parent_Name_Set(ethch, "Po1");
    // The raw pointer is kept to show that setting an equal name leaves the stored string alone: a
    // replaced string could have another address, and pointers taken earlier would dangle.
    char *kept = Rtr_Interface_EtherChannel_Parent_Name_Get(ethch);
    Rtr_Interface_EtherChannel_Parent_Name_Set(ethch, "Po1");
    EXPECT_EQ(Rtr_Interface_EtherChannel_Parent_Name_Get(ethch), kept);
    // An empty name is a value of its own and is stored as an empty string, not as null.
    Rtr_Interface_EtherChannel_Parent_Name_Set(ethch, "");
    EXPECT_STREQ(Rtr_Interface_EtherChannel_Parent_Name_Get(ethch), "");
}

TEST_F(AggregationTest, MemberPostProcessingDerivesTheChannelRate) {
    // One member joining and the state of the channel right after it. The message count is a
    // running total for the case, not the number added by this step.
    struct Step {
        const char *member;
        double rate;
        int media;
        double channel_rate;
        double channel_default_rate;
        int incompatible_messages;
    };
    // In the second case 1e9 followed by 1e8 does not match, so the rate drops to 0 and the
    // default becomes 2 * 1e8 = 2e8. The third member equals the first but cannot undo this: the
    // default grows to 3e8 and no second message appears. In the last case a first member without
    // a rate leaves the default at 0, and the next one brings it to 1e8 without a message.
    struct Case {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"compatible members add up",
         {{"Gi0/1", 1e9, RTRC_MEDIA_ETHERNET, 1e9, 0, 0}, {"Gi0/2", 1e9, RTRC_MEDIA_ETHERNET, 2e9, 0, 0}}},
        {"different rate falls back to 100M per member",
         {{"Gi0/1", 1e9, RTRC_MEDIA_ETHERNET, 1e9, 0, 0},
          {"Fa0/2", 1e8, RTRC_MEDIA_ETHERNET, 0, 2e8, 1},
          {"Gi0/3", 1e9, RTRC_MEDIA_ETHERNET, 0, 3e8, 1}}},
        {"different media type is incompatible",
         {{"Gi0/1", 1e9, RTRC_MEDIA_ETHERNET, 1e9, 0, 0}, {"Se0/2", 1e9, RTRC_MEDIA_SERIAL, 0, 2e8, 1}}},
        {"first member without rate leaves the channel at 0",
         {{"Gi0/1", 0, RTRC_MEDIA_ETHERNET, 0, 0, 0}, {"Gi0/2", 1e9, RTRC_MEDIA_ETHERNET, 0, 1e8, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh channel and an empty message store. The pair runs in this order
        // because the framework has already called SetUp and will call TearDown once more at the
        // end.
        TearDown();
        SetUp();
        int n = 0;
        for (const Step &s : c.steps) {
            SCOPED_TRACE(s.member);
            RtrT_Interface *m = member(s.member, s.rate, s.media, "port-CHANNEL1"); // case ignored
            EXPECT_EQ(rtr_parse_postproc_intf_ethch_member_ref(desc_, m), 1);
            EXPECT_EQ(m->ethch_ptr->channel_intf_ptr, channel_);
            EXPECT_EQ(channel_->data_rate, s.channel_rate);
            EXPECT_EQ(channel_->default_data_rate, s.channel_default_rate);
            // The counter may be advanced inside the macro because EXPECT_EQ evaluates its
            // arguments once. Incompatible members are counted too.
            EXPECT_EQ(Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(channel_->ethch_ptr), ++n);
            EXPECT_EQ(Ets_Msg_Entries_Count_Containing(
                          "EtherChannel interface Port-channel1 on core1 has incompatible member interfaces."),
                      s.incompatible_messages);
        }
        // The total is cumulative, so the last step tells whether the case raised a message at
        // all. Without this test the ASSERT would fail for the compatible cases, whose store is
        // empty.
        if (c.steps.back().incompatible_messages > 0) {
            const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(0);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->kind, ETSC_MSG_KIND_INFO);
            EXPECT_EQ(e->level, 0);
            EXPECT_STREQ(e->lines[0], "Device Import:");
            EXPECT_STREQ(e->lines[2], "1e+08 bps would be used as the default member interface data rate.");
        }
    }
}

TEST_F(AggregationTest, MissingChannelIsReportedAndNothingChanges) {
    RtrT_Interface *m = member("Gi0/1", 1e9, RTRC_MEDIA_ETHERNET, "Port-channel9");
    // Returns 0 when the name has no match, against 1 for a linked member.
    EXPECT_EQ(rtr_parse_postproc_intf_ethch_member_ref(desc_, m), 0);
    ASSERT_EQ(Ets_Msg_Entries_Count(), 1);
    const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(0);
    EXPECT_STREQ(e->lines[0], "Device Import:");
    EXPECT_STREQ(e->lines[1], "Ethernet interface Gi0/1 on core1 belongs to Port-channel9 which has not been configured.");
    EXPECT_EQ(m->ethch_ptr->channel_intf_ptr, nullptr);
    // The channel's own record comes into being when a member is linked, so after a failed lookup
    // it must still be missing.
    EXPECT_EQ(channel_->ethch_ptr, nullptr);
    EXPECT_EQ(channel_->data_rate, 0.0);
}

TEST_F(AggregationTest, SharedRecordIsReleasedOnce) {
    RtrT_Interface *a = add(Rtr_Interface_Physical_Create(), "Gi0/1", 0, RTRC_MEDIA_ETHERNET);
    RtrT_Interface *b = add(Rtr_Interface_Physical_Create(), "Gi0/2", 0, RTRC_MEDIA_ETHERNET);
    RtrT_Interface_EtherChannel *shared = Rtr_Interface_EtherChannel_Create();
    // Both interfaces now point at one record, which is why releasing it through one of them has
    // to clear the pointer in the other.
    Rtr_Interface_EtherChannel_Set(a, shared);
    Rtr_Interface_EtherChannel_Set(b, shared);
    Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(shared, a);
    Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(shared, b);
    // The second add of b must be ignored: three calls, two entries.
    Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(shared, b);
    EXPECT_EQ(prg_list_size(shared->ref_intf_lptr), 2);
    // A null record or a null interface is accepted and changes nothing.
    Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(nullptr, a);
    Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(shared, nullptr);

    Rtr_Interface_EtherChannel_Destroy(a->ethch_ptr); // as the first interface's destroy does
    EXPECT_EQ(a->ethch_ptr, nullptr);
    EXPECT_EQ(b->ethch_ptr, nullptr); // the description's destroy releases no record twice
}
