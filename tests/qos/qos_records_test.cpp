// QoS records: creation defaults, lookups and complete destruction.
#include <gtest/gtest.h>

#include "../core/core_pools.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"
#include "support/pool_balance.h"

namespace {

// Builds QoS records part by part and checks creation defaults, lookup results and complete
// destruction. cell makes the heap integers that serve as list elements, and the owner of the list
// frees them. The tests hang objects on a record, destroy it, and then look for leftovers in the
// typed pools and, in several cases, in the general memory count. Policers, shapers and drop
// profiles are referenced from more than one place but owned by the device record alone, so the
// other holders must not free them.
int32_t *cell(int32_t v) { return rtr_QoS_create_int_ptr(v); }

using QosRecords = PoolBalanceTest;

TEST_F(QosRecords, VendorDefaultsAndEmptyRecord) {
    rdv_default_values_init(); // the import run fills the default tables before any plugin runs
    struct Case {
        RtrT_Default_Values_Vendor_Os_Type os;
        int32_t v123, v124;
    };
    // The first row is the one that gets 0 and 1. The others expect -1 for both fields, including
    // the plain numbers cast to the enum, so a value without special treatment has to fall back to
    // -1.
    const Case cases[] = {{RTRC_DEFAULT_VALUES_CISCO_IOS_XR, 0, 1},
                          {RTRC_DEFAULT_VALUES_CISCO_IOS, -1, -1},
                          {static_cast<RtrT_Default_Values_Vendor_Os_Type>(3), -1, -1},
                          {static_cast<RtrT_Default_Values_Vendor_Os_Type>(5), -1, -1},
                          {static_cast<RtrT_Default_Values_Vendor_Os_Type>(42), -1, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.os));
        RtrT_QoS *qos = Rtr_QoS_Create(c.os);
        EXPECT_EQ(qos->create_default_first, c.v123);
        EXPECT_EQ(qos->create_default_second, c.v124);
        // Walks sixteen neighbouring members through the first one, so rate_limit_acls must stay
        // the first of sixteen list pointers placed one after another. Adding or moving a member
        // in that stretch changes what the loop checks.
        PrgT_List **lists = &qos->rate_limit_acls;
        for (int i = 0; i < 16; ++i) {
            // Stops the test on a missing list, since the next line reads it.
            ASSERT_NE(lists[i], nullptr);
            EXPECT_EQ(prg_list_size(lists[i]), 0);
        }
        // Create leaves the aliases out; a caller that wants them attaches a table of its own,
        // which Rtr_QoS_Destroy then frees.
        EXPECT_EQ(qos->code_point_aliases, nullptr);
        ASSERT_NE(qos->class_queues, nullptr);
        EXPECT_STREQ(qos->class_queues->class_names[0], "best-effort");
        EXPECT_STREQ(qos->class_queues->class_names[3], "network-control");
        EXPECT_EQ(Rtr_QoS_Class_Queue_Lookup_Queue(qos->class_queues, "assured-forwarding"), 2);
        EXPECT_EQ(Rtr_QoS_Class_Queue_Lookup_Queue(qos->class_queues, "nothing"), -1);
        // The class name comes back as a copy that the caller has to free, unlike the queue
        // lookup, which returns a number. For queue 4, past the four default queues, the result is
        // null and there is nothing to free.
        char *name = Rtr_QoS_Class_Queue_Lookup_Class(qos->class_queues, 1);
        EXPECT_STREQ(name, "expedited-forwarding");
        prg_mem_free(name);
        EXPECT_EQ(Rtr_QoS_Class_Queue_Lookup_Class(qos->class_queues, 4), nullptr);
        Rtr_QoS_Destroy(qos);
        // Checking inside the loop ties a leak to the vendor case that caused it.
        EXPECT_POOLS_EMPTY();
    }
    int32_t *c = cell(-1);
    EXPECT_EQ(*c, -1);
    prg_mem_free(c);
}

TEST_F(QosRecords, InterfaceRecordDefaultsAndDestroyLeavesShapers) {
    RtrT_QoS *qos = Rtr_QoS_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    RtrT_Interface_QoS *iq = Rtr_QoS_Interface_Create();
    // In these fields -1 stands for a setting that was not given; the interface writer shows this
    // one as N/A.
    EXPECT_EQ(iq->max_reserved_bandwidth, -1);
    EXPECT_EQ(iq->priority_list, -1);
    EXPECT_EQ(iq->custom_list, -1);
    EXPECT_EQ(iq->hold_queue_in, -1);
    EXPECT_EQ(iq->hold_queue_out, -1);
    EXPECT_EQ(iq->outbound_policer, nullptr);
    EXPECT_EQ(iq->dwfq_profile, nullptr);
    // Sizes are not negative, so a sum of zero means that all three lists are empty.
    EXPECT_EQ(prg_list_size(iq->outbound_policies) + prg_list_size(iq->inbound_policies) + prg_list_size(iq->traffic_shapers), 0);
    RtrT_QoS_Traffic_Shaper *shaper = Rtr_QoS_Traffic_Shaper_Create();
    EXPECT_EQ(shaper->acl_number, -1);
    Rtr_QoS_Traffic_Shaper_Name_Set(shaper, "S");
    prg_list_insert(qos->traffic_shapers, shaper, -1);
    // The same shaper now hangs on the device record and on the interface record, but only the
    // first owns it. The policy lists below differ: they hold copied names that go with the
    // interface record.
    prg_list_insert(iq->traffic_shapers, shaper, -1);
    prg_list_insert(iq->outbound_policies, prg_string_copy("OUT"), -1);
    prg_list_insert(iq->inbound_policies, prg_string_copy("IN"), -1);
    // The interface record goes first on purpose. If it freed the shaper, the next check would
    // read freed memory and Rtr_QoS_Destroy would free the shaper a second time.
    Rtr_QoS_Interface_Destroy(iq);
    EXPECT_STREQ(shaper->name, "S"); // still the device record's
    Rtr_QoS_Destroy(qos);
    EXPECT_POOLS_EMPTY();
    EXPECT_EQ(prg_mem_general_live_count(), 0);
}

TEST_F(QosRecords, QueueListsLookupsAndTextSetters) {
    RtrT_QoS *qos = Rtr_QoS_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    RtrT_QoS_Rate_Limit_ACL *acl = Rtr_QoS_Rate_Limit_ACL_Create();
    EXPECT_EQ(acl->acl_number, 0);
    EXPECT_EQ(acl->precedence, -1);
    EXPECT_EQ(acl->exp_value, -1);
    Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(acl, "00aa.bb");
    char *kept = acl->mac_address;
    Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(acl, "00aa.bb");
    // Setting an equal text keeps the stored copy, pointer included. The next call changes nothing
    // but the case and does replace the text, so the comparison is exact.
    EXPECT_EQ(acl->mac_address, kept);
    Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(acl, "00AA.BB");
    EXPECT_STREQ(acl->mac_address, "00AA.BB");
    Rtr_QoS_Rate_Limit_ACL_Mask_Set(acl, "ffff");
    prg_list_insert(qos->rate_limit_acls, acl, -1);

    RtrT_QoS_PQ_List *pq[3];
    for (int i = 0; i < 3; ++i) {
        pq[i] = Rtr_QoS_PQ_List_Create();
        pq[i]->list_number = i == 2 ? 1 : i + 1; // 1, 2, 1
        prg_list_insert(qos->pq_lists, pq[i], -1);
    }
    EXPECT_EQ(pq[0]->queues[3].queue_limit, 0);
    EXPECT_EQ(pq[0]->default_queue, 0);
    // Find leaves the order alone, whereas Access moves its hit to the tail: the lists 0, 1, 2
    // become 1, 2, 0. The later Find for number 1 therefore meets pq[2] before pq[0].
    EXPECT_EQ(Rtr_QoS_PQ_List_Find(qos, 1), pq[0]);
    EXPECT_EQ(prg_list_access(qos->pq_lists, 0), pq[0]);
    EXPECT_EQ(Rtr_QoS_PQ_List_Access(qos, 1), pq[0]);
    EXPECT_EQ(prg_list_access(qos->pq_lists, 0), pq[1]);
    EXPECT_EQ(prg_list_access(qos->pq_lists, 2), pq[0]);
    EXPECT_EQ(Rtr_QoS_PQ_List_Find(qos, 1), pq[2]); // the first in the current order
    EXPECT_EQ(Rtr_QoS_PQ_List_Find(qos, 9), nullptr);
    EXPECT_EQ(Rtr_QoS_PQ_List_Find(nullptr, 1), nullptr);

    RtrT_QoS_Queue_Match *m = Rtr_QoS_Queue_Match_Create();
    m->match_type = RTR_QOS_QUEUE_MATCH_PROTOCOL;
    m->protocol = Rtr_QoS_Queue_Match_Protocol_Info_Create();
    Rtr_QoS_Queue_Match_Protocol_Name_Set(m->protocol, "ip");
    prg_list_insert(pq[0]->queues[0].matches, m, -1);

    RtrT_QoS_CQ_List *cql = Rtr_QoS_CQ_List_Create();
    cql->list_number = 7;
    RtrT_QoS_CQ *cq = Rtr_QoS_CQ_Create();
    cq->queue_number = 3;
    RtrT_QoS_Queue_Match *m2 = Rtr_QoS_Queue_Match_Create();
    // The match type is left as created here, yet the protocol record still has to be released
    // with the match.
    m2->protocol = Rtr_QoS_Queue_Match_Protocol_Info_Create();
    Rtr_QoS_Queue_Match_Protocol_Name_Set(m2->protocol, "tcp");
    prg_list_insert(cq->matches, m2, -1);
    prg_list_insert(cql->queues, cq, -1);
    prg_list_insert(qos->cq_lists, cql, -1);
    EXPECT_EQ(Rtr_QoS_CQ_List_Find(qos, 7), cql);
    // Queues are found in two steps, by list number on the record and then by queue number within
    // that list.
    EXPECT_EQ(Rtr_QoS_CQ_Find(cql, 3), cq);
    EXPECT_EQ(Rtr_QoS_CQ_Find(cql, 4), nullptr);
    Rtr_QoS_Destroy(qos);
    EXPECT_POOLS_EMPTY();
}

// Every family hung on the record, with the texts and lists each owns, goes with Rtr_QoS_Destroy.
TEST_F(QosRecords, DestroyReleasesEveryFamily) {
    RtrT_QoS *qos = Rtr_QoS_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    RtrT_QoS_Traffic_Class *tc = Rtr_QoS_Traffic_Class_Get(qos, "VOICE");
    EXPECT_EQ(tc->match_mode, RTR_QOS_CLASS_MATCH_ALL);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Get(qos, "VOICE"), tc);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Find_By_Name(qos, "voice"), nullptr);
    Rtr_QoS_Traffic_Class_Description_Set(tc, "rtp");
    struct M {
        int32_t type;
        int kind;
    }; // 0 text, 1 list, 2 value_list, 3 numbers
    // The type decides where a match keeps its value, and destruction has to follow the same rule.
    // The rows cover text, a list inside value, a separate value_list, and plain numbers with
    // nothing to free.
    for (M mk : {M{1, 0}, M{3, 1}, M{7, 2}, M{13, 3}, M{23, 0}, M{11, 1}, M{0, 3}}) {
        RtrT_QoS_Traffic_Class_Match *m = Rtr_QoS_Traffic_Class_Match_Create();
        m->type = mk.type;
        if (mk.kind == 0) m->value.text = prg_string_copy("x");
        if (mk.kind == 1) {
            m->value.list = prg_list_create();
            prg_list_insert(m->value.list, cell(3), -1);
        }
        if (mk.kind == 2) {
            // The list lies beside value rather than in it. The number acts as a flag next to the
            // list: the writer test sets it to 1 and gets "Any" instead of the listed points.
            m->value.number = 0;
            m->value_list = prg_list_create();
            prg_list_insert(m->value_list, cell(46), -1);
        }
        prg_list_insert(tc->matches, m, -1);
    }
    RtrT_QoS_Traffic_Policy *tp = Rtr_QoS_Traffic_Policy_Get(qos, "WAN");
    EXPECT_STREQ(Rtr_QoS_Traffic_Policy_Name_Get(tp), "WAN");
    RtrT_QoS_Traffic_Policy_Class *pc = Rtr_QoS_Traffic_Policy_Class_Create();
    pc->class_name = prg_string_copy("VOICE");
    RtrT_QoS_Policer *pol = Rtr_QoS_Policer_Get(qos, "P1");
    prg_list_insert(pol->details, Rtr_QoS_Policer_Details_Create(), -1);
    EXPECT_EQ(Rtr_QoS_Policer_By_Name_Access(qos, "p1"), pol);
    // Each type stores something different: 2 owns a text, 6 holds a plain number, 13 owns text2,
    // and 24 borrows the policer. Destruction has to free the two texts and leave pol to the
    // policer list.
    for (int32_t t : {2, 6, 13, 24}) {
        RtrT_QoS_Traffic_Policy_Class_Set *s = Rtr_QoS_Traffic_Policy_Class_Set_Create();
        s->type = t;
        if (t == 2) s->value.text = prg_string_copy("CHILD");
        if (t == 6) s->value.number = 46;
        if (t == 13) s->text2 = prg_string_copy("dscp");
        if (t == 24) s->value.profile = pol;
        prg_list_insert(pc->sets, s, -1);
    }
    prg_list_insert(tp->classes, pc, -1);

    RtrT_QoS_WRED_Profile *w = Rtr_QoS_WRED_Profile_Create();
    Rtr_QoS_WRED_Profile_Name_Set(w, "W");
    prg_list_insert(w->params, Rtr_QoS_WRED_Params_Create(), -1);
    w->flow_based = Rtr_QoS_WRED_Flow_Based_Params_Create();
    prg_list_insert(qos->wred_profiles, w, -1);
    // Mode 1 keeps value records in its list, while 2 and 0 keep integer cells, and 2 has a second
    // list of probabilities. Destruction has to treat the elements according to the mode.
    for (int32_t mode : {1, 2, 0}) {
        RtrT_QoS_Drop_Profile *d = Rtr_QoS_Drop_Profile_Create();
        Rtr_QoS_Drop_Profile_Name_Set(d, "D");
        d->mode = mode;
        d->values = prg_list_create();
        if (mode == 1) prg_list_insert(d->values, Rtr_QoS_Drop_Profile_Value_Discrete_Create(), -1);
        else prg_list_insert(d->values, cell(50), -1);
        if (mode == 2) {
            d->probabilities = prg_list_create();
            prg_list_insert(d->probabilities, cell(10), -1);
        }
        prg_list_insert(qos->drop_profiles, d, -1);
    }
    RtrT_QoS_DWFQ_Profile *dw = Rtr_QoS_DWFQ_Profile_Create();
    EXPECT_EQ(dw->aggregate_limit, -1);
    prg_list_insert(dw->groups, Rtr_QoS_DWFQ_Profile_Group_Properties_Create(), -1);
    Rtr_QoS_DWFQ_Profile_Name_Set(dw, "DW");
    prg_list_insert(qos->dwfq_profiles, dw, -1);
    RtrT_QoS_Flow_Based_WFQ_Profile *fw = Rtr_QoS_Flow_Based_WFQ_Profile_Create();
    Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(fw, "FW");
    prg_list_insert(qos->flow_based_wfq_profiles, fw, -1);
    RtrT_QoS_Class_Based_WFQ_Profile *cw = Rtr_QoS_Class_Based_WFQ_Profile_Create();
    Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(cw, "CW");
    prg_list_insert(qos->class_based_wfq_profiles, cw, -1);

    RtrT_QoS_DWRR_Profile *dr = Rtr_QoS_DWRR_Profile_Get(qos, "be");
    EXPECT_EQ(dr->queue_limit_type, RTR_QOS_QUEUE_LIMIT_UNSET);
    EXPECT_EQ(Rtr_QoS_DWRR_Profile_Find_By_Name(qos, "be"), dr);
    RtrT_QoS_DWRR_Profile_Drop_Profile_Map *map = Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create();
    // The map borrows the drop profile, which stays owned by qos->drop_profiles.
    map->drop_profile = static_cast<RtrT_QoS_Drop_Profile *>(prg_list_access(qos->drop_profiles, 0));
    prg_list_insert(dr->drop_profile_maps, map, -1);
    RtrT_QoS_MDRR_Profile *md = Rtr_QoS_MDRR_Profile_Get(qos, "M");
    EXPECT_EQ(md->bandwidth_value, -1);
    EXPECT_EQ(md->queue_limit, -1);
    RtrT_QoS_Table_Map *tm = Rtr_QoS_Table_Map_Get(qos, "T");
    // A table map starts at -2, not at the -1 used by the profiles above.
    EXPECT_EQ(tm->default_mapping, -2);
    prg_list_insert(tm->mappings, Rtr_QoS_Table_Map_Mapping_Create(), -1);
    RtrT_QoS_Next_Hop_Map *nh = Rtr_QoS_Next_Hop_Map_Create();
    nh->name = prg_string_copy("NH");
    nh->forwarding_classes = prg_list_create();
    // The forwarding class is taken straight from general memory instead of from a create
    // function, so the test sets its name and list itself. Both go with the map.
    auto *fc = static_cast<RtrT_QoS_Forwarding_Class *>(prg_mem_alloc(sizeof(RtrT_QoS_Forwarding_Class)));
    fc->name = prg_string_copy("ef");
    fc->next_hops = prg_list_create();
    RtrT_QoS_Next_Hop *hop = Rtr_QoS_Next_Hop_Create();
    Rtr_QoS_Next_Hop_Set_Type(hop, 1);
    hop->value = prg_string_copy("lsp1");
    prg_list_insert(fc->next_hops, hop, -1);
    prg_list_insert(nh->forwarding_classes, fc, -1);
    prg_list_insert(qos->next_hop_maps, nh, -1);

    qos->code_point_aliases = Rtr_QoS_Code_Point_Alias_Create();
    Rtr_QoS_Code_Point_Alias_Init(qos->code_point_aliases);
    Rtr_QoS_Class_Queue_Set_Class(qos->class_queues, 2, "gold");
    // Index 9 lies outside the queues and has to be ignored without a write.
    Rtr_QoS_Class_Queue_Set_Class(qos->class_queues, 9, "ignored");
    EXPECT_EQ(Rtr_QoS_Class_Queue_Lookup_Queue(qos->class_queues, "gold"), 2);

    Rtr_QoS_Destroy(qos);
    EXPECT_POOLS_EMPTY();
    // The second count covers general memory, such as the integer cells, which the pool check does
    // not cover.
    EXPECT_EQ(prg_mem_general_live_count(), 0);
}

TEST_F(QosRecords, CodePointAliases) {
    RtrT_QoS_Code_Point_Alias *a = Rtr_QoS_Code_Point_Alias_Create();
    Rtr_QoS_Code_Point_Alias_Init(a);
    struct Case {
        uint32_t kind;
        const char *name;
        int32_t cp;
    };
    // The kind selects a table, so one name has several values: "ef" is 46 under 0, 2 under 1 and
    // 5 under 2. A name missing from its table, or a kind past the last table, gives -1.
    for (const Case &c : {Case{0, "af41", 34}, Case{0, "ef", 46}, Case{2, "ef", 5}, Case{1, "ef", 2}, Case{3, "af12", 5},
                          Case{2, "af12", -1}, Case{4, "ef", -1}}) {
        SCOPED_TRACE(std::to_string(c.kind) + c.name);
        EXPECT_EQ(Rtr_QoS_Code_Point_Alias_Lookup(a, c.kind, c.name), c.cp);
    }
    Rtr_QoS_Code_Point_Alias_Insert(a, 0, "ef", 40); // replaces; the old cell is freed
    // Kind 7 has no table, so nothing is stored; had a cell been allocated for it, the final
    // memory count would show it.
    Rtr_QoS_Code_Point_Alias_Insert(a, 7, "x", 1);
    EXPECT_EQ(Rtr_QoS_Code_Point_Alias_Lookup(a, 0, "ef"), 40);
    Rtr_QoS_Code_Point_Alias_Destroy(a);
    EXPECT_EQ(prg_mem_general_live_count(), 0);
}

// The description creates its QoS record on request and destroys interfaces before it.
TEST_F(QosRecords, DescriptionOwnsRecords) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_Interface *i = Rtr_Interface_Physical_Create();
    Rtr_Description_Interface_Append(d, i);
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Get(i);
    iq->outbound_policer = Rtr_QoS_Policer_Get(qos, "P");
    RtrT_QoS_Traffic_Shaper *s = Rtr_QoS_Traffic_Shaper_Create();
    prg_list_insert(qos->traffic_shapers, s, -1);
    // The policer and the shaper are reachable through both the interface and the QoS record.
    // Since the interface goes first, it must drop these pointers without freeing what they point
    // at.
    prg_list_insert(iq->traffic_shapers, s, -1);
    Rtr_Description_Destroy(d);
    EXPECT_POOLS_EMPTY();
}

} // namespace
