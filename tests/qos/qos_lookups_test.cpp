/* QoS record lookups and removals: which element each finds, how it reorders its list, and that
 * removals destroy exactly what they take; the default code-point tables and JunOS schedulers. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/core_pools.h"
#include "core/rtr_interface.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_defaults.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"
#include "support/pool_balance.h"

namespace {

// Drives a QoS record through its lookups and removals and checks both the returned pointer and
// the list order left behind. The fixture owns one record and the interfaces its matches point at;
// the tests fill the lists by hand. Access lookups move the element they find to the tail, and the
// Curr_Remove calls then take the tail, so an earlier lookup decides what a later removal
// destroys, and inserting or looking up something in between changes the outcome. TearDown frees
// everything and checks the pools, which exposes elements unlinked but not destroyed. The default
// code-point tables live outside the record, so the last test destroys them itself.
class QosLookups : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        qos_ = Rtr_QoS_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    }
    // The pools are counted after both the record and the interfaces are gone, since either one
    // still alive would be reported as a leak.
    void TearDown() override {
        Rtr_QoS_Destroy(qos_);
        for (RtrT_Interface *i : intfs_) Rtr_Interface_Destroy(i);
        EXPECT_POOLS_EMPTY();
        PoolBalanceTest::TearDown();
    }
    // Keeps each interface in intfs_ because the matches only borrow the pointer: in the first
    // test e0 hangs on three matches, yet it is freed once, in TearDown.
    RtrT_Interface *intf(const char *name) {
        RtrT_Interface *i = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(i, name);
        intfs_.push_back(i);
        return i;
    }
    static RtrT_QoS_Queue_Match *intf_match(RtrT_Interface *i) {
        RtrT_QoS_Queue_Match *m = Rtr_QoS_Queue_Match_Create();
        m->match_type = RTR_QOS_QUEUE_MATCH_INTERFACE;
        m->interface = i;
        return m;
    }
    // The result belongs to the caller until it is inserted into a match list. Name, property and
    // value together are what a protocol removal compares, so two matches that differ in prop
    // alone are different entries.
    static RtrT_QoS_Queue_Match *proto_match(const char *name, int32_t prop, int32_t value) {
        RtrT_QoS_Queue_Match *m = Rtr_QoS_Queue_Match_Create();
        m->match_type = RTR_QOS_QUEUE_MATCH_PROTOCOL;
        m->protocol = Rtr_QoS_Queue_Match_Protocol_Info_Create();
        Rtr_QoS_Queue_Match_Protocol_Name_Set(m->protocol, name);
        m->protocol->packet_property = prop;
        m->protocol->value = value;
        return m;
    }
    // Lists the names in list order, so one comparison covers both content and order. The cast is
    // unchecked: T has to be the element type of the list. A null name becomes a marker text,
    // because a std::string cannot be built from a null pointer.
    template <typename T>
    static std::vector<std::string> names(PrgT_List *list) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(list); ++i) {
            const char *n = static_cast<T *>(prg_list_access(list, i))->name;
            out.push_back(n ? n : "<null>");
        }
        return out;
    }
    RtrT_QoS *qos_ = nullptr;
    std::vector<RtrT_Interface *> intfs_;
};

TEST_F(QosLookups, PriorityAndCustomMatchRemovals) {
    RtrT_Interface *e0 = intf("Ethernet0");
    RtrT_QoS_PQ_List *pq = Rtr_QoS_PQ_List_Create();
    prg_list_insert(qos_->pq_lists, pq, -1);
    // Gives each removal a near miss that has to survive: e0 sits in queue 0 and in queue 3, and
    // queue 1 holds two ip entries that differ only in packet_property, 3 against 2.
    prg_list_insert(pq->queues[0].matches, intf_match(e0), -1);
    prg_list_insert(pq->queues[3].matches, intf_match(e0), -1);
    prg_list_insert(pq->queues[1].matches, proto_match("ip", 3, 512), -1);
    prg_list_insert(pq->queues[1].matches, proto_match("ip", 2, 512), -1);

    Rtr_QoS_PQ_Match_Interface_Remove(pq, e0); // only the high queue's entry
    EXPECT_EQ(prg_list_size(pq->queues[0].matches), 0);
    EXPECT_EQ(prg_list_size(pq->queues[3].matches), 1);

    // The probe serves as a search key. Its upper-case name still matches the stored "ip", so
    // protocol names compare without regard to case, while property 3 singles out one of the two
    // entries.
    RtrT_QoS_Queue_Match *probe = proto_match("IP", 3, 512);
    Rtr_QoS_PQ_Match_Protocol_Remove(pq, probe); // same refinement only
    ASSERT_EQ(prg_list_size(pq->queues[1].matches), 1);
    EXPECT_EQ(static_cast<RtrT_QoS_Queue_Match *>(prg_list_access(pq->queues[1].matches, 0))->protocol->packet_property, 2);
    // The probe was never put in a list, so the record will not free it.
    Rtr_QoS_Queue_Match_Destroy(probe);

    // Type 2 takes the protocol match left in queue 1 and leaves the interface match in queue 3,
    // which shows that the type is compared and the queues are not simply emptied.
    Rtr_QoS_PQ_Match_By_Type_Remove(pq, 2);
    EXPECT_EQ(prg_list_size(pq->queues[1].matches), 0);
    EXPECT_EQ(prg_list_size(pq->queues[3].matches), 1);

    RtrT_QoS_CQ_List *cq = Rtr_QoS_CQ_List_Create();
    prg_list_insert(qos_->cq_lists, cq, -1);
    RtrT_QoS_CQ *q1 = Rtr_QoS_CQ_Create(), *q2 = Rtr_QoS_CQ_Create();
    prg_list_insert(cq->queues, q1, -1);
    prg_list_insert(cq->queues, q2, -1);
    // Three equal neighbours expose a removal loop that steps past the element sliding into the
    // freed slot; such a loop would leave one of them behind.
    for (int i = 0; i < 3; ++i) prg_list_insert(q1->matches, proto_match("tcp", 5, 23), -1);
    prg_list_insert(q2->matches, intf_match(e0), -1);
    prg_list_insert(q2->matches, proto_match("udp", 6, 53), -1);
    Rtr_QoS_CQ_Match_Interface_Remove(cq, e0);
    EXPECT_EQ(prg_list_size(q2->matches), 1);
    Rtr_QoS_CQ_Match_By_Type_Remove(cq, 2); // all four protocol matches, across queues
    EXPECT_EQ(prg_list_size(q1->matches), 0);
    EXPECT_EQ(prg_list_size(q2->matches), 0);
    // Null arguments have to be ignored; these calls pass by returning.
    Rtr_QoS_PQ_Match_By_Type_Remove(nullptr, 1);
    Rtr_QoS_CQ_Match_Protocol_Remove(nullptr, nullptr);
}

TEST_F(QosLookups, TrafficClassLookupsAndCurrentRemovals) {
    Rtr_QoS_Traffic_Class_Get(qos_, "A");
    Rtr_QoS_Traffic_Class_Get(qos_, "Voice");
    // Get compares the exact name, so "Voice" and "voice" become two classes and the list holds
    // three.
    Rtr_QoS_Traffic_Class_Get(qos_, "voice");
    EXPECT_EQ(prg_list_size(qos_->traffic_classes), 3);
    // Access on traffic classes is exact as well: neither "Voice" nor "voice" answers to "VOICE".
    // Policies and policers differ here, as their access lookups ignore case.
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Access(qos_, "VOICE"), nullptr);
    // Finding A moves it from the front to the tail: A, Voice, voice becomes Voice, voice, A. That
    // makes A the target of the removal below.
    RtrT_QoS_Traffic_Class *a = Rtr_QoS_Traffic_Class_Access(qos_, "A");
    EXPECT_EQ(names<RtrT_QoS_Traffic_Class>(qos_->traffic_classes), (std::vector<std::string>{"Voice", "voice", "A"}));
    // The class is destroyed along with its list entry, so the pointer a must not be read after
    // this call.
    Rtr_QoS_Traffic_Class_Curr_Remove(qos_); // removes A
    EXPECT_EQ(names<RtrT_QoS_Traffic_Class>(qos_->traffic_classes), (std::vector<std::string>{"Voice", "voice"}));
    (void)a;

    RtrT_QoS_Traffic_Class *c = Rtr_QoS_Traffic_Class_Get(qos_, "Voice");
    // Appends a match to c with its own copy of the text, because the match frees its text when it
    // is destroyed. A null text stays null.
    auto add = [c](int32_t type, const char *text, int32_t match_not) {
        RtrT_QoS_Traffic_Class_Match *m = Rtr_QoS_Traffic_Class_Match_Create();
        m->type = type;
        m->value.text = text ? prg_string_copy(text) : nullptr;
        m->match_not = match_not;
        prg_list_insert(c->matches, m, -1);
        return m;
    };
    RtrT_QoS_Traffic_Class_Match *gig = add(10, "GIG0/1", 0);
    add(10, nullptr, 0);
    add(10, "Gig0/1", 1);
    // The wanted text stands exactly only in the negated entry, while gig differs in case. Getting
    // gig back shows that the text compare ignores case; the moved entry then lies at the tail,
    // behind the two others.
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_Input_Interface_Access(c, 10, "Gig0/1", 0), gig);
    EXPECT_EQ(prg_list_access(c->matches, -1), gig);
    // The same text under type 17 finds nothing, since the type has to agree too.
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_Protocol_Access(c, 17, "Gig0/1", 0), nullptr);

    RtrT_QoS_Traffic_Class_Match *any_null = Rtr_QoS_Traffic_Class_Match_Create();
    // A match of the searched type without a value_list; the precedence lookup has to step over it
    // rather than read the missing list.
    any_null->type = 16;
    prg_list_insert(c->matches, any_null, -1);
    RtrT_QoS_Traffic_Class_Match *prec12 = Rtr_QoS_Traffic_Class_Match_Create();
    prec12->type = 12;
    // Type 12 keeps its numbers in value.list, whereas the lookup goes through value_list. That is
    // why the search for type 12 and value 5 below returns null although a 5 is stored.
    prec12->value.list = prg_list_create();
    prg_list_insert(prec12->value.list, rtr_QoS_create_int_ptr(5), -1);
    prg_list_insert(c->matches, prec12, -1);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_IP_Precedence(c, 16, 5, 0), nullptr);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_IP_Precedence(c, 12, 5, 0), nullptr);
    RtrT_QoS_Traffic_Class_Match *prec16 = Rtr_QoS_Traffic_Class_Match_Create();
    prec16->type = 16;
    prec16->value_list = prg_list_create();
    prg_list_insert(prec16->value_list, rtr_QoS_create_int_ptr(3), -1);
    prg_list_insert(prec16->value_list, rtr_QoS_create_int_ptr(5), -1);
    prg_list_insert(c->matches, prec16, -1);
    // An empty match goes behind prec16 so that finding prec16 at the tail afterwards proves a
    // move and not its insertion position.
    prg_list_insert(c->matches, Rtr_QoS_Traffic_Class_Match_Create(), -1);
    // The list holds 3 and then 5, so the lookup has to go beyond the first number to succeed.
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_IP_Precedence(c, 16, 5, 0), prec16);
    EXPECT_EQ(prg_list_access(c->matches, -1), prec16);

    RtrT_QoS_Traffic_Class_Match *len = Rtr_QoS_Traffic_Class_Match_Create();
    len->type = 15;
    len->value.number = 100;
    // The second bound takes part in the comparison: 100 with -1 finds this match, 100 with 200
    // does not.
    len->value.number2 = -1;
    prg_list_insert(c->matches, len, -1);
    prg_list_insert(c->matches, Rtr_QoS_Traffic_Class_Match_Create(), -1);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_Packet_Length(c, 15, 100, -1, 0), len);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_Packet_Length(c, 15, 100, 200, 0), nullptr);
    int32_t before = prg_list_size(c->matches);
    // The failed search for 200 did not reorder the list, so the length match found before it is
    // still the tail.
    Rtr_QoS_Traffic_Class_Match_Curr_Remove_Destroy(c); // the length match just found
    EXPECT_EQ(prg_list_size(c->matches), before - 1);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Match_Packet_Length(c, 15, 100, -1, 0), nullptr);
    Rtr_QoS_Traffic_Class_Curr_Remove(nullptr);
    Rtr_QoS_Traffic_Class_Match_Curr_Remove_Destroy(nullptr);
}

TEST_F(QosLookups, PoliciesAndReferenceCheck) {
    RtrT_QoS_Traffic_Policy *p1 = Rtr_QoS_Traffic_Policy_Get(qos_, "Police-In");
    RtrT_QoS_Traffic_Policy *p2 = Rtr_QoS_Traffic_Policy_Get(qos_, "police-in");
    EXPECT_NE(p1, p2);
    // This lookup ignores case, unlike Get. Both policies would fit "POLICE-IN", and the first in
    // list order wins, which is p1; it then moves behind p2.
    EXPECT_EQ(Rtr_QoS_Traffic_Policy_By_Name_Access(qos_, "POLICE-IN"), p1);
    EXPECT_EQ(prg_list_access(qos_->traffic_policies, -1), p1);
    RtrT_QoS_Traffic_Policy *unnamed = Rtr_QoS_Traffic_Policy_Create();
    prg_list_insert(qos_->traffic_policies, unnamed, 0);
    // A null name is a valid key here and finds the policy that has no name. The move to the tail
    // sets up the Curr_Remove near the end of the test.
    EXPECT_EQ(Rtr_QoS_Traffic_Policy_By_Name_Access(qos_, nullptr), unnamed);

    auto entry = [](RtrT_QoS_Traffic_Policy *p, const char *cls) {
        RtrT_QoS_Traffic_Policy_Class *e = Rtr_QoS_Traffic_Policy_Class_Create();
        e->class_name = prg_string_copy(cls);
        prg_list_insert(p->classes, e, -1);
        return e;
    };
    entry(p1, "other");
    RtrT_QoS_Traffic_Policy_Class *voice = entry(p1, "Voice");
    entry(p1, "last");
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Is_Referenced(qos_, "VOICE"), 1);
    EXPECT_EQ(prg_list_access(p1->classes, -1), voice); // the positive answer reorders
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Is_Referenced(qos_, "nowhere"), 0);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Is_Referenced(nullptr, "Voice"), 0);

    RtrT_QoS_Traffic_Class *parent = Rtr_QoS_Traffic_Class_Get(qos_, "parent");
    RtrT_QoS_Traffic_Class_Match *nested = Rtr_QoS_Traffic_Class_Match_Create();
    // A type 2 match names another class in its text. Such nesting counts as a reference just like
    // a policy entry does, again without regard to case.
    nested->type = 2;
    nested->value.text = prg_string_copy("child");
    prg_list_insert(parent->matches, nested, -1);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Is_Referenced(qos_, "Child"), 1);

    // By-type access: 6, 24, 6 -> the first 6 moves behind: 24, 6, 6
    RtrT_QoS_Policer *pol = Rtr_QoS_Policer_Get(qos_, "Police-1");
    int32_t kinds[] = {6, 24, 6};
    std::vector<RtrT_QoS_Traffic_Policy_Class_Set *> sets;
    for (int32_t k : kinds) {
        RtrT_QoS_Traffic_Policy_Class_Set *s = Rtr_QoS_Traffic_Policy_Class_Set_Create();
        s->type = k;
        // The set borrows the policer from the record, so destroying the set must leave it in
        // place.
        if (k == 24) s->value.profile = pol;
        prg_list_insert(voice->sets, s, -1);
        sets.push_back(s);
    }
    EXPECT_EQ(Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(voice, 6), sets[0]);
    EXPECT_EQ(prg_list_access(voice->sets, 0), sets[1]);
    // Takes sets[0], which the access above moved to the tail, and leaves the 24 and the second 6.
    Rtr_QoS_Traffic_Policy_Class_Set_Curr_Remove(voice);
    EXPECT_EQ(prg_list_size(voice->sets), 2);
    // voice is still the tail of p1 since the reference check moved it there, so it goes together
    // with its remaining sets.
    Rtr_QoS_Traffic_Policy_Class_Curr_Remove(p1); // the policer stays with the QoS record
    EXPECT_EQ(Rtr_QoS_Policer_Find_By_Name(qos_, "Police-1"), pol);
    Rtr_QoS_Traffic_Policy_Curr_Remove(qos_); // the unnamed policy, last found
    EXPECT_EQ(Rtr_QoS_Traffic_Policy_By_Name_Access(qos_, nullptr), nullptr);
    EXPECT_EQ(prg_list_size(qos_->traffic_policies), 2);
    EXPECT_EQ(Rtr_QoS_Traffic_Policy_Name_Get(nullptr), nullptr);
}

TEST_F(QosLookups, ProfileLookups) {
    // Policers: exact lookups take the exact name, the access lookup the first ignoring case.
    RtrT_QoS_Policer *p1 = Rtr_QoS_Policer_Get(qos_, "p1");
    RtrT_QoS_Policer *P1 = Rtr_QoS_Policer_Get(qos_, "P1");
    EXPECT_EQ(Rtr_QoS_Policer_Find_By_Name(qos_, "P1"), P1);
    // Although an exact "P1" exists, the earlier p1 is returned and moved to the tail, so the
    // removal below leaves P1 alone in the list.
    EXPECT_EQ(Rtr_QoS_Policer_By_Name_Access(qos_, "P1"), p1);
    Rtr_QoS_Policer_Curr_Remove(qos_);
    EXPECT_EQ(names<RtrT_QoS_Policer>(qos_->policers), (std::vector<std::string>{"P1"}));

    RtrT_QoS_WRED_Profile *w = Rtr_QoS_WRED_Profile_By_Name_Get(qos_, "Gold");
    Rtr_QoS_WRED_Profile_By_Name_Get(qos_, "Silver");
    // For WRED profiles even Get ignores case: "GOLD" returns the Gold profile instead of creating
    // a third one, and moves it behind Silver.
    EXPECT_EQ(Rtr_QoS_WRED_Profile_By_Name_Get(qos_, "GOLD"), w);
    EXPECT_EQ(prg_list_access(qos_->wred_profiles, -1), w);
    prg_list_insert(qos_->wred_profiles, Rtr_QoS_WRED_Profile_Create(), 0);
    // Unlike policies and DWFQ profiles, an unnamed WRED profile is not found by a null name. The
    // list keeps its order, so Gold stays the tail for the removal below.
    EXPECT_EQ(Rtr_QoS_WRED_Profile_By_Name_Access(qos_, nullptr), nullptr);
    prg_list_insert(w->params, Rtr_QoS_WRED_Params_Create(), -1);
    EXPECT_NE(Rtr_QoS_WRED_Params_By_Value_Access(w->params, 0), nullptr);
    Rtr_QoS_WRED_Params_Curr_Remove(w->params);
    EXPECT_EQ(prg_list_size(w->params), 0);
    Rtr_QoS_WRED_Profile_Curr_Remove(qos_);
    EXPECT_EQ(Rtr_QoS_WRED_Profile_By_Name_Access(qos_, "Gold"), nullptr);

    RtrT_QoS_DWFQ_Profile *unnamed = Rtr_QoS_DWFQ_Profile_Create();
    prg_list_insert(qos_->dwfq_profiles, unnamed, -1);
    RtrT_QoS_DWFQ_Profile *named = Rtr_QoS_DWFQ_Profile_Create();
    Rtr_QoS_DWFQ_Profile_Name_Set(named, "D1");
    prg_list_insert(qos_->dwfq_profiles, named, -1);
    EXPECT_EQ(Rtr_QoS_DWFQ_Profile_By_Name_Access(qos_, nullptr), unnamed);
    for (int32_t g : {4, 7, 4}) {
        RtrT_QoS_DWFQ_Profile_Group_Properties *gp = Rtr_QoS_DWFQ_Profile_Group_Properties_Create();
        gp->group_number = g;
        // Numbers the groups 0, 1, 2 by position, so that the two groups numbered 4 can be told
        // apart: Find has to return the one carrying 0.
        gp->relative_bandwidth = static_cast<int32_t>(prg_list_size(named->groups));
        prg_list_insert(named->groups, gp, -1);
    }
    EXPECT_EQ(Rtr_QoS_DWFQ_Profile_Group_Properties_Find_By_Group_Number(named, 4)->relative_bandwidth, 0);
    EXPECT_EQ(Rtr_QoS_DWFQ_Profile_Group_Properties_Find_By_Group_Number(named, 7)->relative_bandwidth, 1);
    Rtr_QoS_DWFQ_Profile_Curr_Remove(qos_); // the unnamed one, moved to the tail
    EXPECT_EQ(names<RtrT_QoS_DWFQ_Profile>(qos_->dwfq_profiles), (std::vector<std::string>{"D1"}));

    RtrT_QoS_Flow_Based_WFQ_Profile *f = Rtr_QoS_Flow_Based_WFQ_Profile_Create();
    Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(f, "F");
    prg_list_insert(qos_->flow_based_wfq_profiles, f, -1);
    EXPECT_EQ(Rtr_QoS_Flow_Based_WFQ_Profile_By_Name_Access(qos_, "f"), f);
    Rtr_QoS_Flow_Based_WFQ_Profile_Remove(qos_);
    EXPECT_EQ(prg_list_size(qos_->flow_based_wfq_profiles), 0);

    RtrT_QoS_Drop_Profile *d = Rtr_QoS_Drop_Profile_Create();
    Rtr_QoS_Drop_Profile_Name_Set(d, "Low");
    prg_list_insert(qos_->drop_profiles, d, -1);
    EXPECT_EQ(Rtr_QoS_Drop_Profile_Find_by_Name(qos_, "Low"), d);
    EXPECT_EQ(Rtr_QoS_Drop_Profile_Find_by_Name(qos_, "low"), nullptr);
}

TEST_F(QosLookups, DefaultTablesAndJunosSchedulers) {
    EXPECT_EQ(Rtr_QoS_Def_Classifier_DSCP_Get_Queue("46"), -1); // not built yet
    // Asking for the code points builds the table on first use. The returned list is separate from
    // the table: it is destroyed here, and the lookups below still answer.
    PrgT_List *keys = Rtr_QoS_Def_Classifier_DSCP_Code_Points_Get();
    EXPECT_EQ(prg_list_size(keys), 6);
    prg_list_destroy(keys, 1);
    EXPECT_EQ(Rtr_QoS_Def_Classifier_DSCP_Get_Queue("46"), 1);
    EXPECT_EQ(Rtr_QoS_Def_Classifier_DSCP_Get_PLP("46"), 0);
    // A code point that is not among the six keys gives -1, the same answer as a table not yet
    // built.
    EXPECT_EQ(Rtr_QoS_Def_Classifier_DSCP_Get_Queue("0"), -1);
    Rtr_QoS_Def_Classifier_Prec_Init();
    EXPECT_EQ(Rtr_QoS_Def_Classifier_Prec_Get_Queue("1"), 2);
    EXPECT_EQ(Rtr_QoS_Def_Classifier_Prec_Get_Queue("7"), 3);
    EXPECT_EQ(Rtr_QoS_Def_Classifier_Prec_Get_PLP("7"), 1);
    keys = Rtr_QoS_Def_Classifier_EXP_Code_Points_Get();
    EXPECT_EQ(prg_list_size(keys), 8);
    prg_list_destroy(keys, 1);
    Rtr_QoS_Def_Classifier_8021P_Init();
    EXPECT_EQ(Rtr_QoS_Def_Classifier_8021P_Get_PLP("3"), 1);
    Rtr_QoS_Def_Rewrite_DSCP_Init();
    EXPECT_EQ(Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(1, 1), 46);
    EXPECT_EQ(Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(3, 1), 56);
    EXPECT_EQ(Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(2, 1), 12);
    // There is no entry for this pair, since the default queues run from 0 to 3; a missing pair
    // gives -1.
    EXPECT_EQ(Rtr_QoS_Def_Rewrite_DSCP_Get_Code_Point(4, 0), -1);
    Rtr_QoS_Def_Classifier_DSCP_Destroy();
    EXPECT_EQ(Rtr_QoS_Def_Classifier_DSCP_Get_Queue("46"), -1);
    keys = Rtr_QoS_Def_Classifier_DSCP_Code_Points_Get(); // rebuilt afresh
    EXPECT_EQ(prg_list_size(keys), 6);
    prg_list_destroy(keys, 1);
    // These tables are not part of qos_, so nothing in TearDown would free them; what the test
    // built has to be destroyed here.
    Rtr_QoS_Def_Classifier_DSCP_Destroy();
    Rtr_QoS_Def_Classifier_Prec_Destroy();
    Rtr_QoS_Def_Classifier_EXP_Destroy();
    Rtr_QoS_Def_Classifier_8021P_Destroy();
    Rtr_QoS_Def_Rewrite_DSCP_Destroy();

    Rtr_QoS_Jun_Default_DWRR_Profiles_Create(qos_);
    // A second call must add nothing, as the name lists below show, and a null record is ignored.
    Rtr_QoS_Jun_Default_DWRR_Profiles_Create(qos_);
    Rtr_QoS_Jun_Default_DWRR_Profiles_Create(nullptr);
    EXPECT_EQ(names<RtrT_QoS_DWRR_Profile>(qos_->dwrr_profiles),
              (std::vector<std::string>{"Default-Network Control", "Default-Best Effort"}));
    EXPECT_EQ(names<RtrT_QoS_Drop_Profile>(qos_->drop_profiles),
              (std::vector<std::string>{"Default-Terminal", "Default-Terminal"}));
    auto *be = Rtr_QoS_DWRR_Profile_Find_By_Name(qos_, "Default-Best Effort");
    EXPECT_EQ(be->bandwidth_type, RTR_QOS_BANDWIDTH_RELATIVE);
    EXPECT_EQ(be->bandwidth_value, 95);
    EXPECT_EQ(be->queue_limit_value, 95);
    EXPECT_EQ(prg_list_size(be->drop_profile_maps), 2);
    EXPECT_NE(Rtr_QoS_Traffic_Policy_Find_By_Name(qos_, "Default-Scheduler-Map"), nullptr);
}

} // namespace
