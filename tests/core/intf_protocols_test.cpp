/* Routing-protocol settings of an interface: initial values, EIGRP AS entries and Cisco timer
 * defaults, IS-IS and OSPF defaults by medium and scope, text setters and complete release. */
#include <gtest/gtest.h>

#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "prg.h"
#include "routing/rtr_intf_protocol_entries.h"
#include "support/pool_balance.h"

namespace {

using IntfProtocolsTest = PoolBalanceTest;

// Fixes the values a fresh settings record starts with. Most use -1 for "not configured", so that
// a later step can fill in a default without overwriting a configured value, and 0 remains a real
// setting.
TEST_F(IntfProtocolsTest, NewRecordsCarryTheirInitialValues) {
    RtrT_Interface_RIP *rip = Rtr_Interface_RIP_Create();
    EXPECT_EQ(rip->split_horizon, 2);
    EXPECT_EQ(rip->cost, 1);
    EXPECT_EQ(prg_list_size(rip->offset_list_lptr), 0);
    Rtr_Interface_RIP_Destroy(rip);

    RtrT_Interface_ISIS *isis = Rtr_Interface_ISIS_Create();
    EXPECT_EQ(isis->hello_padding[0], 1);
    EXPECT_EQ(isis->hello_padding[1], 1);
    EXPECT_EQ(isis->fastflood_threshold[0], 10);
    EXPECT_EQ(isis->fastflood_threshold[1], 10);
    EXPECT_EQ(isis->tag, -1);
    EXPECT_EQ(isis->level[1].password_str, nullptr);
    for (const RtrT_Interface_ISIS_Level_Info &level : isis->level) {
        /* nothing configured per level: unset, not 0 */
        EXPECT_EQ(level.priority, -1);
        EXPECT_EQ(level.metric, -1);
        EXPECT_EQ(level.te_metric, -1);
        EXPECT_EQ(level.csnp_interval, -1.0);
        EXPECT_EQ(level.hello_interval, -1.0);
    }
    Rtr_Interface_ISIS_Destroy(isis);

    RtrT_Interface_OSPF *ospf = Rtr_Interface_OSPF_Create(5);
    EXPECT_EQ(ospf->active, -1);
    EXPECT_EQ(ospf->cost, -1);
    EXPECT_EQ(ospf->priority, -1);
    EXPECT_EQ(ospf->network_type, -1);
    EXPECT_EQ(ospf->hello_interval, -1.0);
    EXPECT_EQ(ospf->dead_interval, -1.0);
    EXPECT_EQ(ospf->te_metric, -1);
    EXPECT_EQ(ospf->db_filter_all_out, 0);
    EXPECT_EQ(ospf->mpls_ldp_sync, 0);
    EXPECT_EQ(ospf->multi_area_status, 0);
    // The process list is text held in the record itself, so "none" shows as an empty string, not
    // as a null pointer.
    EXPECT_EQ(ospf->process_list_str[0], 0);
    Rtr_Interface_OSPF_Destroy(ospf);

    RtrT_Interface_EIGRP_AS *as = Rtr_Interface_EIGRP_AS_Create();
    // An entry made by the plain create function starts with ready timers of 5 and 15. The Cisco
    // variant tested next leaves them at -1 instead.
    EXPECT_EQ(as->hello_interval, 5.0);
    EXPECT_EQ(as->hold_time, 15.0);
    Rtr_Interface_EIGRP_AS_Destroy(as);
    Rtr_Interface_RIP_Destroy(nullptr);
    Rtr_Interface_EIGRP_Destroy(nullptr);
}

TEST_F(IntfProtocolsTest, CiscoASEntriesAppendWithUnsetTimersAndRepeat) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    // The first call also creates the interface's EIGRP settings, which a new interface does not
    // have. The second appends another entry for the same AS number, as no search for an existing
    // one is made.
    RtrT_Interface_EIGRP_AS *a = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(100, intf);
    RtrT_Interface_EIGRP_AS *b = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(100, intf);
    ASSERT_NE(intf->eigrp_ptr, nullptr);
    EXPECT_EQ(prg_list_size(intf->eigrp_ptr->as_lptr), 2);
    EXPECT_EQ(prg_list_access(intf->eigrp_ptr->as_lptr, -1), b);
    // The timers stay unset because the defaults depend on bandwidth, medium and scope; they are
    // filled in later by a separate call.
    EXPECT_EQ(a->hello_interval, -1.0);
    EXPECT_EQ(a->hold_time, -1.0);
    EXPECT_EQ(a->bandwidth_percent, 50.0);
    EXPECT_EQ(a->split_horizon, 1);
    EXPECT_EQ(a->vendor_flag, 1);
    Rtr_Interface_Destroy(intf);
}

TEST_F(IntfProtocolsTest, CiscoTimerDefaultsFollowBandwidthMediumScopeAndKind) {
    // A rate counts as slow up to and including 1544000: one more bit per second gives 5 and 15,
    // and so does an unset rate of -1. On a slow link the scope decides. Scope 2 gives 60 and 180
    // even for a tunnel, scope 1 gives 5 and 15, and under scope 0 the serial tunnel gets the
    // short timers while the physical interface and the subinterface get the long ones.
    const struct {
        const char *name;
        int kind, media, scope;
        double bandwidth;
        double hello, hold;
    } cases[] = {
        {"slow serial physical, scope 0", RTRC_INTF_PHYSICAL, RTRC_MEDIA_SERIAL, 0, 1544000.0, 60.0, 180.0},
        {"slow serial subinterface, scope 0", RTRC_INTF_LOGICAL_SUBINTERFACE, RTRC_MEDIA_SERIAL, 0, 1544000.0, 60.0, 180.0},
        {"slow serial tunnel, scope 0", RTRC_INTF_TUNNEL, RTRC_MEDIA_SERIAL, 0, 1544000.0, 5.0, 15.0},
        {"just above a T1", RTRC_INTF_PHYSICAL, RTRC_MEDIA_SERIAL, 0, 1544001.0, 5.0, 15.0},
        {"unset bandwidth", RTRC_INTF_PHYSICAL, RTRC_MEDIA_SERIAL, 0, -1.0, 5.0, 15.0},
        {"slow multipoint tunnel", RTRC_INTF_TUNNEL, RTRC_MEDIA_FRAME_RELAY, 2, 64000.0, 60.0, 180.0},
        {"slow point-to-point", RTRC_INTF_PHYSICAL, RTRC_MEDIA_ATM, 1, 64000.0, 5.0, 15.0},
        {"slow, unknown scope: unchanged", RTRC_INTF_PHYSICAL, RTRC_MEDIA_SERIAL, 3, 64000.0, -1.0, -1.0},
        {"Ethernet, unknown scope", RTRC_INTF_PHYSICAL, RTRC_MEDIA_ETHERNET, 3, 64000.0, 5.0, 15.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Interface *intf = Rtr_Interface_Physical_Create();
        intf->kind = c.kind;
        intf->media_type = c.media;
        intf->scope = c.scope;
        intf->bandwidth = c.bandwidth;
        RtrT_Interface_EIGRP_AS *as = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(1, intf);
        // Has a hello time but no hold time. The two are filled in independently: on the slow
        // serial case the hold time becomes 180 from the table, not 30 as three times the
        // configured 10.
        RtrT_Interface_EIGRP_AS *half = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(2, intf);
        half->hello_interval = 10.0;
        // Both timers are configured, so this entry must come through each case unchanged.
        RtrT_Interface_EIGRP_AS *both = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(3, intf);
        both->hello_interval = 7.0;
        both->hold_time = 21.0;
        // One call, made after the timers are in place, handles the three entries of the
        // interface. In the unknown scope case on a slow serial line it sets nothing, so the
        // missing timers remain -1.
        Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults(intf);
        EXPECT_EQ(as->hello_interval, c.hello);
        EXPECT_EQ(as->hold_time, c.hold);
        EXPECT_EQ(half->hello_interval, 10.0);
        EXPECT_EQ(half->hold_time, c.hold);
        EXPECT_EQ(both->hello_interval, 7.0);
        EXPECT_EQ(both->hold_time, 21.0);
        Rtr_Interface_Destroy(intf);
    }
    Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults(nullptr);
}

TEST_F(IntfProtocolsTest, DefaultTypesByMediumAndScope) {
    RtrT_Interface_ISIS *isis = Rtr_Interface_ISIS_Create();
    // The same record is used throughout, so each call must overwrite the previous type: medium 4
    // sets 1 and medium 7 then brings it back to 0. A medium of -1 is accepted and gives 0.
    for (auto [media, type] : {std::pair{9, 1}, {14, 1}, {4, 1}, {7, 0}, {15, 0}, {0, 0}, {-1, 0}}) {
        Rtr_Interface_ISIS_Default_Interface_Type_Set(isis, media);
        EXPECT_EQ(Rtr_Interface_ISIS_Interface_Type_Get(isis), type) << "media " << media;
    }
    Rtr_Interface_ISIS_Destroy(isis);

    const struct {
        // A scope of 1 or 2 decides by itself: medium 4 gives type 0 under the first and 3 under
        // the second. With scope 0 the medium decides, and -1 means that it has no default, the
        // same value a new record carries.
        int scope, media, type;
    } ospf_cases[] = {{1, 4, 0}, {2, 4, 3}, {0, 13, 0}, {0, 10, -1}, {0, 0, -1}, {0, 1, 3}, {0, 8, 1}, {0, 16, -1}};
    for (const auto &c : ospf_cases) {
        RtrT_Interface *intf = Rtr_Interface_Physical_Create();
        intf->scope = c.scope;
        intf->media_type = c.media;
        Rtr_Interface_OSPF_Default_Network_Type_Set(intf); /* no settings: nothing */
        EXPECT_EQ(intf->ospf_ptr, nullptr);
        // Get creates the missing settings, so the second call has a record to write to; the first
        // one did not create it.
        Rtr_Interface_Settings_OSPF_Get(intf, 0);
        Rtr_Interface_OSPF_Default_Network_Type_Set(intf);
        EXPECT_EQ(Rtr_Interface_OSPF_Network_Type_Get(intf->ospf_ptr), c.type) << "scope " << c.scope << " media " << c.media;
        Rtr_Interface_Destroy(intf);
    }
}

TEST_F(IntfProtocolsTest, ProcessIdAndPasswordSetters) {
    RtrT_Interface_ISIS *isis = Rtr_Interface_ISIS_Create();
    Rtr_Interface_ISIS_Process_ID_Set(isis, "1");
    // A different text replaces the old one. Setting "2" again keeps the stored copy at the same
    // address, and an empty text clears the ID to null.
    Rtr_Interface_ISIS_Process_ID_Set(isis, "2");
    EXPECT_STREQ(isis->process_id_str, "2");
    char *kept = isis->process_id_str;
    Rtr_Interface_ISIS_Process_ID_Set(isis, "2");
    EXPECT_EQ(isis->process_id_str, kept);
    Rtr_Interface_ISIS_Process_ID_Set(isis, "");
    EXPECT_EQ(isis->process_id_str, nullptr);

    Rtr_Interface_ISIS_Process_ID_Reset(isis, "x"); /* nothing stored: nothing happens */
    Rtr_Interface_ISIS_Process_ID_Set(isis, "Core");
    // A null argument does not mean "clear whatever is there". The reset needs the stored ID and
    // compares without case, so "CORE" removes "Core".
    Rtr_Interface_ISIS_Process_ID_Reset(isis, nullptr);
    EXPECT_STREQ(isis->process_id_str, "Core");
    Rtr_Interface_ISIS_Process_ID_Reset(isis, "CORE");
    EXPECT_EQ(isis->process_id_str, nullptr);

    Rtr_Interface_ISIS_Level_Password_Set(isis, 0, "one");
    // Unlike the process ID, an empty password is stored as an empty text. Code must therefore
    // tell null, no password, from an empty one.
    Rtr_Interface_ISIS_Level_Password_Set(isis, 1, "");
    EXPECT_STREQ(isis->level[0].password_str, "one");
    EXPECT_STREQ(isis->level[1].password_str, "");
    Rtr_Interface_ISIS_Level_Password_Reset(isis, 0);
    EXPECT_EQ(isis->level[0].password_str, nullptr);
    EXPECT_NE(isis->level[1].password_str, nullptr);
    Rtr_Interface_ISIS_Level_Password_Set(isis, 0, "one");
    // The level array has two elements, 0 and 1. Passing 2 to the reset means both of them, so it
    // is not used as an index.
    Rtr_Interface_ISIS_Level_Password_Reset(isis, 2);
    EXPECT_EQ(isis->level[0].password_str, nullptr);
    EXPECT_EQ(isis->level[1].password_str, nullptr);
    // Both texts are left in place on purpose, so the destroy has a password and a process ID to
    // free.
    Rtr_Interface_ISIS_Level_Password_Set(isis, 0, "left");
    Rtr_Interface_ISIS_Process_ID_Set(isis, "kept");
    Rtr_Interface_ISIS_Destroy(isis); /* releases what is left */
}

TEST_F(IntfProtocolsTest, DestroyReleasesEveryEntryTextAndList) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    // Two AS entries with two summaries each, so the release has to walk an outer and an inner
    // list rather than free just the first element.
    for (int as_number : {10, 20}) {
        RtrT_Interface_EIGRP_AS *as = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(as_number, intf);
        Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(as, "chain");
        // The second key chain replaces the first, whose copy must be freed at that moment, since
        // nothing points to it afterwards.
        Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(as, "chain2");
        for (int i = 0; i < 2; ++i) {
            // These entries are allocated by hand and then cleared, so that pointers not filled in
            // below are null when the destroy looks at them. The cast back from void is needed
            // because prg_mem_alloc returns untyped memory.
            auto *summary = static_cast<RtrT_EIGRP_Summary_Info *>(prg_mem_alloc(sizeof(RtrT_EIGRP_Summary_Info)));
            *summary = {};
            summary->mask_text = prg_string_copy("255.255.0.0");
            summary->display_mask_text = prg_string_copy("x");
            prg_list_insert(as->summary_lptr, summary, -1);
        }
    }
    auto *offset = static_cast<RtrT_EIGRP_Offset_List *>(prg_mem_alloc(sizeof(RtrT_EIGRP_Offset_List)));
    *offset = {};
    // The text is an allocated copy owned by the entry, so it must be freed before the entry
    // itself is.
    offset->access_list = prg_string_copy("10");
    prg_list_insert(intf->eigrp_ptr->offset_list_lptr, offset, -1);
    intf->eigrp_ptr->send_filter_str = prg_string_copy("out");

    // Get creates the RIP settings together with their lists, so entries can be inserted straight
    // away.
    RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(intf);
    auto *rip_offset = static_cast<RtrT_RIP_Offset_List *>(prg_mem_alloc(sizeof(RtrT_RIP_Offset_List)));
    *rip_offset = {};
    rip_offset->access_list_str = prg_string_copy("20");
    prg_list_insert(rip->offset_list_lptr, rip_offset, -1);
    // The null ends the variable argument list; without it the append would read past the last
    // address.
    prg_list_strings_append(rip->neighbor_lptr, "10.0.0.1", "10.0.0.2", nullptr);

    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Get(intf, 0);
    // The test creates this list itself and hands it to the OSPF settings, which then have to free
    // both the strings and the list.
    ospf->multi_area_lptr = prg_list_create();
    prg_list_strings_append(ospf->multi_area_lptr, "1", "2", nullptr);
    ospf->area_str = prg_string_copy("0");
    ospf->neighbor_acl_str = prg_string_copy("NBR");
    Rtr_Interface_Settings_IGRP_Get(intf)->receive_filter_str = prg_string_copy("in");
    Rtr_Interface_Destroy(intf); /* the pool balance check catches anything left */
}

} // namespace
