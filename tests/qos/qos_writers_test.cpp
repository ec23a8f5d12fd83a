/* "IP QoS Parameters": the frame writer's fetches and warnings and the interface rows. */
#include "../attrs/attrs_fixture.h"

#include <string>
#include <vector>

#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "ets_msg.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "qos/qos_writers.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_defaults.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"
#include "support/messages.h"
#include <climits>
#include <initializer_list>

namespace attrs_test {
namespace {

// Checks what the QoS writers put into the "IP QoS Parameters" attribute of a node. node()
// registers a model and creates a node from it; a test then fills the QoS record of a description
// by hand, calls Rtr_Attrs_Config_QoS for the tables or the interface functions for the interface
// rows, and reads the cells back by attribute path. Row numbers in the paths follow the order in
// which objects were inserted, so inserting earlier shifts the expectations. Warnings are part of
// the result as well, and several tests require that there are none.
class QosWriterTest : public AttrsTest {
protected:
    /* A node whose "IP QoS Parameters" is `qos_def` (JSON), or none when empty. */
    EtsT_Obj_Handle node(const std::string &qos_def = "\"qos_parameters\"") {
        // Counts across the whole test program, so each call registers its model under a new name
        // and the models of earlier tests are not met again.
        static int serial = 0;
        std::string name = "qos_test_router_" + std::to_string(++serial);
        std::string json = "{\"name\": \"" + name + "\", \"extends\": \"node\", \"machine_type\": \"router\", \"attributes\": {";
        // The definition is pasted into the JSON as it stands. A reference to a named type must
        // therefore bring its own quotes, as the default argument does, while an inline type
        // starts with a brace.
        if (!qos_def.empty()) json += "\"IP QoS Parameters\": " + qos_def;
        json += "}}";
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register(name.c_str(), json.c_str(), err, sizeof err), 1) << err;
        EtsT_Obj_Handle n;
        // The node is called R1 whatever the model name is; the warnings quote R1 as the router.
        Ets_Topo_Node_Create(&n, top_, "R1", name.c_str());
        return n;
    }
    /* The "QoS Scheme" rows of an interface row as "Type=Name" texts. */
    static std::vector<std::string> scheme(EtsT_Obj_Handle n, const std::string &row) {
        std::vector<std::string> out;
        const std::string base = "IP QoS Parameters.Interface Information [" + row + "].QoS Scheme";
        // Joins type and name per row, so a single vector comparison checks the number, the order
        // and the content of the rows.
        for (int32_t i = 0; i < count(n, base); ++i) {
            const std::string r = base + " [" + std::to_string(i) + "]";
            out.push_back(text(n, r + ".Type") + "=" + text(n, r + ".Name"));
        }
        return out;
    }
};

TEST_F(QosWriterTest, NoQosRecordTouchesNothing) {
    // The model has no QoS attribute, so a writer that went on without a QoS record would produce
    // a warning and fail the test.
    EtsT_Obj_Handle n = node("");
    RtrT_Router_Desc *d = desc(n);
    Rtr_Attrs_Config_QoS(d, n);
    Rtr_Attrs_Config_Physical_Interface_QoS(physical(d, "Gi0/0"), n);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, MissingAttributeAndTablesAreReportedInFetchOrder) {
    EtsT_Obj_Handle bare = node("");
    RtrT_Router_Desc *d = desc(bare);
    // The record has to exist, or the writer would return before it looks for the attribute.
    Rtr_Description_QoS_Get(d);
    Rtr_Attrs_Config_QoS(d, bare);
    // One message in total: a missing attribute ends the run, rather than giving a further warning
    // for each table beneath it.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("Cannot access QoS Parameters attribute table."), std::string::npos);

    Ets_Msg_Entries_Clear();
    // Declares twelve of the columns and leaves out the dropping, next hop, WFQ/DWFQ and DWRR
    // tables, which are the four warnings expected below.
    EtsT_Obj_Handle partial = node(R"({"type": "compound", "rows": 1, "open": false, "columns": {
        "Interface Information": "qos_interface_table", "Rate-Limit Access Control Lists": "open_table",
        "Priority Queue Profiles": "open_table", "Custom Queue Profiles": "open_table", "Traffic Classes": "open_table",
        "Policer Profiles": "open_table", "Traffic Shaping Profiles": "open_table", "RED/WRED Profiles": "open_table",
        "Forwarding Class Configuration": "open_table", "MDRR Profiles": "open_table",
        "Traffic Policies": "open_table", "Table Maps": "open_table"}})");
    RtrT_Router_Desc *d2 = desc(partial);
    Rtr_Description_QoS_Get(d2);
    // Taken before the run, because the check is about the difference: a failed fetch must not be
    // followed by an attempt to store that table.
    const int64_t dead_sets = Ets_Obj_Dead_Table_Sets_Count();
    Rtr_Attrs_Config_QoS(d2, partial);
    EXPECT_EQ(Ets_Obj_Dead_Table_Sets_Count(), dead_sets) << "a table whose fetch failed was set back";
    std::vector<std::string> m = messages();
    // The messages are indexed below, so a different number has to stop the test here.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NE(m[0].find("Cannot access Dropping Profiles under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[1].find("Cannot access Next Hop Configuration under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[2].find("Cannot access WFQ/DWFQ Profiles under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[3].find("Cannot access DWRR Profiles under QoS Parameters"), std::string::npos);
    EXPECT_NE(m[0].find("Error while processing the router (R1)."), std::string::npos);
}

TEST_F(QosWriterTest, FullModelGivesNoWarning) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    Rtr_Description_QoS_Get(d);
    // With an empty record the writer still fetches its tables, so silence shows that the default
    // model has the columns it asks for.
    Rtr_Attrs_Config_QoS(d, n);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, PhysicalRowWithSchemeInOrder) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_Interface *empty = physical(d, "Gi0/0");
    // This interface has a QoS record with nothing set. It still gets a row, with N/A for the
    // bandwidth and no scheme entries.
    Rtr_Interface_Settings_QoS_Get(empty);
    RtrT_Interface *busy = physical(d, "Gi0/1");
    RtrT_Interface_QoS *q = Rtr_Interface_Settings_QoS_Get(busy);
    prg_list_insert(q->outbound_policies, prg_string_copy("OUT1"), -1);
    prg_list_insert(q->outbound_policies, prg_string_copy("OUT2"), -1);
    prg_list_insert(q->inbound_policies, prg_string_copy("IN"), -1);
    q->priority_list = 3;
    q->max_reserved_bandwidth = 75;
    q->hold_queue_out = 100;
    RtrT_QoS_DWFQ_Profile *dw = Rtr_QoS_DWFQ_Profile_Create();
    Rtr_QoS_DWFQ_Profile_Name_Set(dw, "DW");
    // The type decides the label in the scheme: a profile for QoS groups appears as "DWFQ (Class
    // Based)".
    dw->type = RTR_QOS_DWFQ_QOS_GROUP;
    prg_list_insert(qos->dwfq_profiles, dw, -1);
    q->dwfq_profile = dw;
    RtrT_QoS_Traffic_Shaper *s = Rtr_QoS_Traffic_Shaper_Create();
    Rtr_QoS_Traffic_Shaper_Name_Set(s, "SH");
    prg_list_insert(qos->traffic_shapers, s, -1);
    prg_list_insert(q->traffic_shapers, s, -1);
    Rtr_Attrs_Config_Physical_Interface_QoS(physical(d, "Gi0/9"), n); // no QoS record: no row
    Rtr_Attrs_Config_Physical_Interface_QoS(empty, n);
    Rtr_Attrs_Config_Physical_Interface_QoS(busy, n);

    // Three interfaces are written but there are two rows, as Gi0/9 has no QoS record.
    EXPECT_EQ(count(n, "IP QoS Parameters.Interface Information"), 2);
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [0].Name"), "Gi0/0");
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [0].Maximum Reserved Bandwidth"), "N/A");
    EXPECT_EQ(count(n, "IP QoS Parameters.Interface Information [0].QoS Scheme"), 0);
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [1].Maximum Reserved Bandwidth"), "75");
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [1].Hold Queue Capacity [0].Outbound"), "100");
    // The writer sets this order, not the test: outbound policies, inbound policies, queueing,
    // DWFQ, then shaping. Policies of one direction keep their list order, so OUT1 comes before
    // OUT2.
    const std::vector<std::string> want = {"Outbound Traffic Policy=OUT1", "Outbound Traffic Policy=OUT2",
                                           "Inbound Traffic Policy=IN",    "Priority Queuing=3",
                                           "DWFQ (Class Based)=DW",        "Traffic Shaping=SH"};
    EXPECT_EQ(scheme(n, "1"), want);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, EtherChannelMemberFallsBackPerMechanism) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_Interface *channel = physical(d, "Port-channel1");
    RtrT_Interface_QoS *cq = Rtr_Interface_Settings_QoS_Get(channel);
    // The member has an outbound policy of its own, so "A" must not show up in its row; the other
    // mechanisms below are set on the channel alone.
    prg_list_insert(cq->outbound_policies, prg_string_copy("A"), -1);
    prg_list_insert(cq->inbound_policies, prg_string_copy("CIN"), -1);
    // The member's own priority_list is still -1, which counts as not given, so the channel's 5 is
    // taken.
    cq->priority_list = 5;
    cq->inbound_policer = Rtr_QoS_Policer_Get(qos, "P");
    RtrT_Interface *member = physical(d, "Gi0/2");
    RtrT_Interface_QoS *mq = Rtr_Interface_Settings_QoS_Get(member);
    prg_list_insert(mq->outbound_policies, prg_string_copy("OWN"), -1);
    /* The member's own record holds an inbound list with nothing in it: the channel's is taken. */
    ASSERT_NE(mq->inbound_policies, nullptr);
    ASSERT_EQ(prg_list_size(mq->inbound_policies), 0);
    // This link is what the writer follows to reach the channel's settings.
    Rtr_Interface_Settings_EtherChannel_Get(member)->channel_intf_ptr = channel;
    Rtr_Attrs_Config_Physical_Interface_QoS(member, n);
    // The fallback is decided per mechanism: one row comes from the member and three from the
    // channel. Falling back as a whole would show either "OWN" alone or "A" in its place.
    const std::vector<std::string> want = {"Outbound Traffic Policy=OWN", "Inbound Traffic Policy=CIN", "Priority Queuing=5",
                                           "Inbound Policing=P"};
    EXPECT_EQ(scheme(n, "0"), want);
}

TEST_F(QosWriterTest, SubinterfaceGoesUnderItsParentRow) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *parent = physical(d, "Gi0/3");
    // The subinterface is tied to its parent on creation, which is how the writer learns under
    // which row it belongs.
    RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
    Rtr_Interface_Name_Set(sub, "Gi0/3.10");
    Rtr_Description_Interface_Append(d, sub);
    Rtr_Interface_Settings_QoS_Get(sub)->custom_list = 2;
    Rtr_Attrs_Config_Subinterface_QoS(sub, n); // no parent row yet: one holding only the name
    Rtr_Attrs_Config_Subinterface_QoS(sub, n); // the parent row is found (case-insensitive)
    EXPECT_EQ(count(n, "IP QoS Parameters.Interface Information"), 1);
    const std::string subs = "IP QoS Parameters.Interface Information [0].Subinterface Information";
    EXPECT_EQ(text(n, "IP QoS Parameters.Interface Information [0].Name"), "Gi0/3");
    // The parent row is reused, but a subinterface row is added on each call without looking for
    // an equal one, so writing the same subinterface twice gives two rows.
    EXPECT_EQ(count(n, subs), 2);
    expect_texts(n, {
                        {subs + " [1].Name", "Gi0/3.10"},
                        {subs + " [1].QoS Scheme [0].Type", "Custom Queuing"},
                        {subs + " [1].QoS Scheme [0].Name", "2"},
                    });
}

/* ---- the table writers of the QoS frame ---- */

int32_t *int_cell(int32_t v) { return rtr_QoS_create_int_ptr(v); }
// Boxes each value in a heap cell of its own. The list is handed to a match or profile, which then
// frees both the list and its cells.
PrgT_List *int_list(std::initializer_list<int32_t> values) {
    PrgT_List *l = prg_list_create();
    for (int32_t v : values) prg_list_insert(l, int_cell(v), -1);
    return l;
}

TEST_F(QosWriterTest, EmptyRecordLeavesCountedTablesAlone) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    Rtr_Description_QoS_Get(d);
    // Gives three tables two rows in advance to see which ones an empty record resets.
    Ets_Obj_Attr_Set(n, "IP QoS Parameters.Traffic Classes.count", 2);
    Ets_Obj_Attr_Set(n, "IP QoS Parameters.Table Maps.count", 2);
    Ets_Obj_Attr_Set(n, "IP QoS Parameters.WFQ/DWFQ Profiles.Class-based DWFQ Profiles.count", 2);
    Rtr_Attrs_Config_QoS(d, n);
    // Traffic Classes keeps its two rows when the record has no classes, whereas the two tables
    // below are set to zero. The writers thus differ in whether they set the row count for an
    // empty list.
    EXPECT_EQ(count(n, "IP QoS Parameters.Traffic Classes"), 2);
    EXPECT_EQ(count(n, "IP QoS Parameters.Table Maps"), 0);
    EXPECT_EQ(count(n, "IP QoS Parameters.WFQ/DWFQ Profiles.Class-based DWFQ Profiles"), 0);
    // The forwarding classes come from the default queue names that the record gets on creation,
    // so this table is filled even when nothing was configured.
    EXPECT_EQ(text(n, "IP QoS Parameters.Forwarding Class Configuration [3].Forwarding Class"), "network-control");
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosWriterTest, QueueingTables) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_Interface *e0 = physical(d, "Ethernet0");
    RtrT_QoS_Rate_Limit_ACL *prec = Rtr_QoS_Rate_Limit_ACL_Create(), *mac = Rtr_QoS_Rate_Limit_ACL_Create();
    // No precedence is set, so the field keeps its -1 from creation and the Value cell is expected
    // to be empty instead of showing -1.
    prec->acl_number = 1;
    prec->match_type = RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE;
    mac->acl_number = 100;
    mac->match_type = RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS;
    Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(mac, "0000.0c00.1111");
    Rtr_QoS_Rate_Limit_ACL_Mask_Set(mac, "07");
    prg_list_insert(qos->rate_limit_acls, prec, -1);
    prg_list_insert(qos->rate_limit_acls, mac, -1);

    RtrT_QoS_PQ_List *pq = Rtr_QoS_PQ_List_Create();
    pq->list_number = 10;
    pq->default_queue = 7;
    pq->queues[1].queue_limit = -1;
    RtrT_QoS_Queue_Match *im = Rtr_QoS_Queue_Match_Create();
    im->match_type = RTR_QOS_QUEUE_MATCH_INTERFACE;
    // The match borrows the interface, and the writer shows the interface's name as the match
    // value.
    im->interface = e0;
    prg_list_insert(pq->queues[0].matches, im, -1);
    RtrT_QoS_Queue_Match *pm = Rtr_QoS_Queue_Match_Create();
    pm->match_type = RTR_QOS_QUEUE_MATCH_PROTOCOL;
    pm->protocol = Rtr_QoS_Queue_Match_Protocol_Info_Create();
    Rtr_QoS_Queue_Match_Protocol_Name_Set(pm->protocol, "ip");
    // One property code fills two columns: 3 gives "Packet Size" with the operator "Less Than",
    // and the 512 goes into a column of its own.
    pm->protocol->packet_property = 3;
    pm->protocol->value = 512;
    prg_list_insert(pq->queues[0].matches, pm, -1);
    prg_list_insert(qos->pq_lists, pq, -1);

    // The second list has no queues. It still gets a profile row, but with zero configuration
    // rows.
    RtrT_QoS_CQ_List *cq = Rtr_QoS_CQ_List_Create(), *empty = Rtr_QoS_CQ_List_Create();
    cq->list_number = 3;
    cq->default_queue = 2;
    RtrT_QoS_CQ *q = Rtr_QoS_CQ_Create();
    q->queue_number = 1;
    q->byte_count = 3000;
    q->queue_limit = -1;
    prg_list_insert(cq->queues, q, -1);
    prg_list_insert(qos->cq_lists, cq, -1);
    prg_list_insert(qos->cq_lists, empty, -1);

    Rtr_Attrs_Config_QoS(d, n);
    const std::string rl = "IP QoS Parameters.Rate-Limit Access Control Lists";
    EXPECT_EQ(count(n, rl), 2);
    expect_texts(n, {
                        {rl + " [0].Type", "Precedence"},
                        {rl + " [0].Value", ""},
                        {rl + " [1].Type", "MAC Address"},
                        {rl + " [1].Value", "0000.0c00.1111"},
                        {rl + " [1].Mask", "07"},
                    });
    // A priority list has four fixed queues, so the configuration row index is the queue index: 0
    // is the highest and 3 is "Low". The matches of a queue are nested under its row in list
    // order.
    const std::string pqp = "IP QoS Parameters.Priority Queue Profiles [0]";
    EXPECT_EQ(text(n, pqp + ".List Number"), "10");
    EXPECT_EQ(text(n, pqp + ".Default Queue"), "None"); // 7 has no symbol
    expect_texts(n, {
                        {pqp + ".Configuration [3].Queue Priority", "Low"},
                        {pqp + ".Configuration [0].Queue Limit", "0"},
                        {pqp + ".Configuration [0].Match Info [0].Match Property", "Interface"},
                        {pqp + ".Configuration [0].Match Info [0].Match Value", "Ethernet0"},
                        {pqp + ".Configuration [0].Match Info [1].Packet Property", "Packet Size"},
                        {pqp + ".Configuration [0].Match Info [1].Match Operator", "Less Than"},
                        {pqp + ".Configuration [0].Match Info [1].Value", "512"},
                    });
    const std::string cqp = "IP QoS Parameters.Custom Queue Profiles";
    expect_texts(n, {
                        {cqp + " [0].List Number", "3"},
                        {cqp + " [0].Default Queue", "2"},
                        {cqp + " [0].Configuration [0].Number of Bytes Allowed", "3000"},
                    });
    EXPECT_EQ(count(n, cqp + " [1].Configuration"), 0);
}

TEST_F(QosWriterTest, TrafficClassMatchRows) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_QoS_Traffic_Class *c = Rtr_QoS_Traffic_Class_Get(qos, "VOICE");
    c->match_mode = RTR_QOS_CLASS_MATCH_ANY;
    // Appends to VOICE and returns the match so that the caller can fill the field its type uses.
    // The order of the calls fixes the row numbers checked below.
    auto add = [c](int32_t type, int32_t match_not = 0) {
        RtrT_QoS_Traffic_Class_Match *m = Rtr_QoS_Traffic_Class_Match_Create();
        m->type = type;
        m->match_not = match_not;
        prg_list_insert(c->matches, m, -1);
        return m;
    };
    RtrT_QoS_Traffic_Class_Match *rtp = add(13);
    // number is the lowest port and number2 the length, so the range runs from 16384 to 16384 +
    // 16383 = 32767. It is written as two open bounds, greater than 16383 and less than 32768.
    rtp->value.number = 16384;
    rtp->value.number2 = 16383;
    // Covers the ways a code point is shown: 10 and 46 have names, 999 stands for the default, and
    // 7 has no name and stays a number.
    add(11)->value.list = int_list({10, 46, 999, 7});
    RtrT_QoS_Traffic_Class_Match *len = add(15, 1);
    len->value.number = 100;
    len->value.number2 = 200;
    RtrT_QoS_Traffic_Class_Match *acl = add(1, 1);
    acl->value.text = prg_string_copy("101");
    RtrT_QoS_Traffic_Class_Match *any = add(7);
    // The 1 takes precedence over the list beside it, so the cell reads "Any" and the 46 is not
    // shown.
    any->value.number = 1;
    any->value_list = int_list({46});
    // Makes the joined text longer than its cell text may be. Seven numbers with their commas take
    // 56 characters, and 7 more fit before the limit of 63, so 80000000 loses its last digit and
    // the 9 is dropped.
    add(3)->value.list = int_list({1000000, 2000000, 3000000, 4000000, 5000000, 6000000, 7000000, 80000000, 9});
    RtrT_QoS_Traffic_Class_Match *wide = add(13, 1); /* lowest port and length at the 32-bit limit */
    // Being negated, this match describes the ports outside the range: less than 2147483647, or
    // greater than 2147483647 + 2147483647 = 4294967294. That sum does not fit a signed 32-bit
    // number, so the writer has to compute in a wider type.
    wide->value.number = INT32_MAX;
    wide->value.number2 = INT32_MAX;
    // Type 0 names no property and gives the row "None" with an empty value.
    add(0);
    add(12)->value.list = int_list({}); /* regression: showed the CoS text of the row before */
    RtrT_QoS_Traffic_Class *plain = Rtr_QoS_Traffic_Class_Get(qos, "EMPTY");
    plain->match_mode = 2; /* neither any nor all */
    Rtr_Attrs_Config_QoS(d, n);

    const std::string tc = "IP QoS Parameters.Traffic Classes [0]";
    EXPECT_EQ(text(n, tc + ".Class Name"), "VOICE");
    EXPECT_EQ(text(n, tc + ".Match Mode"), "Any");
    const std::string mi = tc + ".Match Info";
    // Nine matches give twelve rows, because the two RTP ranges and the packet length take two
    // rows each. From the first range on, row numbers therefore run ahead of match numbers.
    EXPECT_EQ(count(n, mi), 12);
    struct Row {
        int r;
        const char *cond, *prop, *value;
    };
    const Row rows[] = {
        {0, "Greater Than", "RTP Range", "16383"},
        {1, "Less Than", "RTP Range", "32768"},
        {2, "Equals", "DSCP", "AF11,EF,Default,7"},
        {3, "Greater Than", "Packet Size", "100"},
        {4, "Less Than", "Packet Size", "200"},
        {5, "Not Equals", "ACL", "101"},
        {6, "Equals", "DSCP", "Any"},
        {7, "Equals", "802.1Q/ISL CoS", "1000000,2000000,3000000,4000000,5000000,6000000,7000000,8000000"},
        {8, "Less Than", "RTP Range", "2147483647"},
        {9, "Greater Than", "RTP Range", "4294967294"},
        {10, "Equals", "None", ""},
        {11, "Equals", "Precedence", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.r);
        const std::string r = mi + " [" + std::to_string(row.r) + "]";
        EXPECT_EQ(text(n, r + ".Match Condition"), row.cond);
        EXPECT_EQ(text(n, r + ".Match Property"), row.prop);
        EXPECT_EQ(text(n, r + ".Match Value"), row.value);
    }
    // A mode that is neither of the two known ones is shown as "None".
    EXPECT_EQ(text(n, "IP QoS Parameters.Traffic Classes [1].Match Mode"), "None");
    EXPECT_EQ(count(n, "IP QoS Parameters.Traffic Classes [1].Match Info"), 0);
}

TEST_F(QosWriterTest, TrafficPolicySetRows) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_QoS_Policer *pol = Rtr_QoS_Policer_Get(qos, "Police-1");
    RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Get(qos, "WAN-OUT");
    RtrT_QoS_Traffic_Policy_Class *e = Rtr_QoS_Traffic_Policy_Class_Create();
    e->class_name = prg_string_copy("VOICE");
    prg_list_insert(p->classes, e, -1);
    prg_list_insert(p->classes, Rtr_QoS_Traffic_Policy_Class_Create(), -1); /* no class name, no actions */
    // Appends an action to the VOICE entry and returns it so that its value can be set in the same
    // statement. One call makes one row, so the sequence below is also the row order of the
    // expectations.
    auto set = [e](int32_t type) {
        RtrT_QoS_Traffic_Policy_Class_Set *s = Rtr_QoS_Traffic_Policy_Class_Set_Create();
        s->type = type;
        prg_list_insert(e->sets, s, -1);
        return s;
    };
    set(33);
    set(1);
    set(6)->value.number = 46;
    set(10)->value.number = 999;
    set(3)->value.number = 7;
    set(24)->value.profile = pol;
    set(13)->text2 = prg_string_copy("dscp");
    set(31);
    set(11)->value.number = 5;
    set(25); /* regression: a missing profile reference was read as a record */
    set(28)->value.text = prg_string_copy(std::string(300, 'f').c_str()); /* regression: overran its buffer */
    Rtr_Attrs_Config_QoS(d, n);
    const std::string si = "IP QoS Parameters.Traffic Policies [0].Configuration [0].Set Info";
    EXPECT_EQ(text(n, "IP QoS Parameters.Traffic Policies [0].Policy Name"), "WAN-OUT");
    EXPECT_EQ(text(n, "IP QoS Parameters.Traffic Policies [0].Configuration [0].Class Name"), "VOICE");
    // One row per action, including those with an unknown type or without a value; dropping such a
    // row would shift the ones behind it.
    EXPECT_EQ(count(n, si), 11);
    // The text of 300 characters is cut to 255 rather than written in full or left out.
    EXPECT_EQ(text(n, si + " [10].Set Value"), std::string(255, 'f'));
    // Property and value for rows 0 to 9; row 10, the long text, is checked above. DSCP 46 is
    // shown as EF and 999 as Default. ATM CLP is written as 1 although the action holds 7, and a
    // profile action without a profile keeps its row with an empty value.
    const char *expect[][2] = {{"None", ""},
                               {"Drop", ""},
                               {"DSCP", "EF"},
                               {"DSCP", "Default"},
                               {"ATM CLP", "1"},
                               {"Policer Profile", "Police-1"},
                               {"MPLS EXP Imposition from DSCP", "dscp"},
                               {"Packet Loss Priority", ""},
                               {"Precedence", "5"},
                               {"RED/WRED Profile", ""}};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(n, si + " [" + std::to_string(i) + "].Set Property"), expect[i][0]);
        EXPECT_EQ(text(n, si + " [" + std::to_string(i) + "].Set Value"), expect[i][1]);
    }
    // The entry without actions gets its configuration row but no set rows.
    EXPECT_EQ(count(n, "IP QoS Parameters.Traffic Policies [0].Configuration [1].Set Info"), 0);
}

TEST_F(QosWriterTest, PolicerAndShaperRows) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_QoS_Policer *p = Rtr_QoS_Policer_Get(qos, "P");
    // A policer without details, which has to give a profile row with an empty details table.
    Rtr_QoS_Policer_Get(qos, "NO-RULES");
    RtrT_QoS_Policer_Details *r = Rtr_QoS_Policer_Details_Create();
    r->match_type = RTR_QOS_POLICER_MATCH_DSCP;
    r->match_value = 46;
    r->average_rate = 8000;
    // Equal to the average rate on purpose: the writer then shows the words "Average Rate" in the
    // peak column instead of 8000.
    r->peak_rate = 8000;
    r->conform_burst = 1500;
    r->excess_burst = 3000;
    // The action has a marking attached: set type 2 with value 10 is shown as AF11 next to
    // "Transmit". Nothing is set for exceeding traffic, whose row below reads "None".
    r->conform_action = 3;
    r->conform_set_type = 2;
    r->conform_set_value = 10;
    r->violate_action = 1;
    prg_list_insert(p->details, r, -1);
    RtrT_QoS_Traffic_Shaper *s = Rtr_QoS_Traffic_Shaper_Create();
    Rtr_QoS_Traffic_Shaper_Name_Set(s, "S");
    s->committed_rate = 64000;
    // Mode 2 has no label, so the cell is expected to read "None".
    s->mode = 2;
    s->becn_rate = -1;
    prg_list_insert(qos->traffic_shapers, s, -1);
    RtrT_QoS_Traffic_Shaper *given = Rtr_QoS_Traffic_Shaper_Create(); /* "CIR 8000 0 500" */
    Rtr_QoS_Traffic_Shaper_Name_Set(given, "GIVEN");
    given->committed_rate = 64000;
    given->committed_burst = 8000;
    given->excess_burst = 0;
    given->max_buffer = 500;
    prg_list_insert(qos->traffic_shapers, given, -1);
    Rtr_Attrs_Config_QoS(d, n);
    const std::string pd = "IP QoS Parameters.Policer Profiles [0].Policer Details [0]";
    expect_texts(n, {
                        {pd + ".Match Value", "EF"},
                        {pd + ".Match Property", "DSCP"},
                        {pd + ".Bandwidth Type", "Absolute"},
                        {pd + ".Peak Information Rate", "Average Rate"},
                        {pd + ".Excess Burst Size", "3000"},
                    });
    // The three rows stand for conforming, exceeding and violating traffic in that order. They are
    // written even where no action was given, so the row index identifies the traffic type.
    EXPECT_EQ(count(n, pd + ".Action Configuration"), 3);
    expect_texts(n, {
                        {pd + ".Action Configuration [0].Set Value", "AF11"},
                        {pd + ".Action Configuration [0].Action", "Transmit"},
                        {pd + ".Action Configuration [1].Traffic Type", "Exceed"},
                        {pd + ".Action Configuration [1].Action", "None"},
                        {pd + ".Action Configuration [2].Action", "Drop"},
                    });
    EXPECT_EQ(count(n, "IP QoS Parameters.Policer Profiles [1].Policer Details"), 0);
    const std::string sp = "IP QoS Parameters.Traffic Shaping Profiles [0]";
    // Read as a number rather than as text, so the check does not depend on how the cell formats a
    // rate.
    double cir = 0;
    Ets_Obj_Attr_Get(n, (sp + ".Committed Information Rate").c_str(), &cir);
    EXPECT_EQ(cir, 64000.0);
    EXPECT_EQ(text(n, sp + ".Mode"), "None");
    EXPECT_EQ(text(n, sp + ".FECN Adaptive"), "Disabled");
    /* Bursts and a buffer the configuration leaves out are the device's to derive: the model's
     * cells stay as they are; given ones are written, 0 included. */
    const std::string gp = "IP QoS Parameters.Traffic Shaping Profiles [1]";
    for (const char *column : {".Committed Burst Size", ".Excess Burst Size", ".Maximum Buffer"})
        EXPECT_EQ(test_support::cell_text_or_unset(n, sp + column), test_support::kNotWritten) << column;
    expect_texts(n, {
                        {gp + ".Committed Burst Size", "8000"},
                        {gp + ".Excess Burst Size", "0"},
                        {gp + ".Maximum Buffer", "500"},
                    });
}

TEST_F(QosWriterTest, CongestionAndFairQueueingRows) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    RtrT_QoS_WRED_Profile *w = Rtr_QoS_WRED_Profile_By_Name_Get(qos, "W");
    w->match_type = RTR_QOS_WRED_MATCH_DSCP;
    RtrT_QoS_WRED_Params *t = Rtr_QoS_WRED_Params_Create();
    // Although the profile matches on DSCP, 3 has no code point name and is shown as the number
    // itself.
    t->value = 3;
    prg_list_insert(w->params, t, -1);
    RtrT_QoS_Drop_Profile *ip = Rtr_QoS_Drop_Profile_Create();
    Rtr_QoS_Drop_Profile_Name_Set(ip, "I");
    ip->mode = RTR_QOS_DROP_MODE_INTERPOLATED;
    ip->values = int_list({20, 40, 60});
    // The probabilities exist as an empty list, which has to give an empty text and leave the fill
    // levels "20,40,60" untouched.
    ip->probabilities = int_list({});
    prg_list_insert(qos->drop_profiles, ip, -1);
    for (const char *name : {"F1", "F2"}) {
        RtrT_QoS_Flow_Based_WFQ_Profile *f = Rtr_QoS_Flow_Based_WFQ_Profile_Create();
        Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(f, name);
        // Picks the count by the digit in the name: F1 gets 15, which the writer shows as 0, and
        // F2 gets 4096, which it shows unchanged.
        f->dynamic_queues = name[1] == '1' ? 15 : 4096;
        prg_list_insert(qos->flow_based_wfq_profiles, f, -1);
    }
    int serial = 0;
    // Makes D1 to D4 in this order. Type 0 is written to the flow-based table and types 1 and 2 to
    // the class-based one, so D1 and D3 part from D2 and D4.
    for (int32_t type : {0, 1, 0, 2}) {
        RtrT_QoS_DWFQ_Profile *p = Rtr_QoS_DWFQ_Profile_Create();
        Rtr_QoS_DWFQ_Profile_Name_Set(p, ("D" + std::to_string(++serial)).c_str());
        p->type = type;
        // Limits are given to D2 alone; D4 is left as created, to show that its limit cells are
        // not written.
        if (type == 1) {
            p->aggregate_limit = 200;
            p->individual_limit = 40;
        }
        prg_list_insert(qos->dwfq_profiles, p, -1);
    }
    RtrT_QoS_Class_Based_WFQ_Profile *cb = Rtr_QoS_Class_Based_WFQ_Profile_Create();
    Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(cb, "CB");
    prg_list_insert(qos->class_based_wfq_profiles, cb, -1);
    Rtr_Attrs_Config_QoS(d, n);
    const std::string wr = "IP QoS Parameters.RED/WRED Profiles [0]";
    expect_texts(n, {
                        {wr + ".Match Property", "DSCP"},
                        {wr + ".Threshold [0].Match Value", "3"},
                        {wr + ".Flow Based.Status", "Disabled"},
                        {"IP QoS Parameters.Dropping Profiles [0].Configuration [0].Queue Fill Level Range", "20,40,60"},
                        {"IP QoS Parameters.Dropping Profiles [0].Configuration [0].Drop Probability Range", ""},
                    });
    const std::string wfq = "IP QoS Parameters.WFQ/DWFQ Profiles.";
    // The flow-based table joins two lists of the record: F1 and F2 come first, then the
    // flow-based DWFQ profiles D1 and D3, which puts D3 in row 3.
    EXPECT_EQ(count(n, wfq + "Flow-based WFQ/DWFQ Profiles"), 4);
    expect_texts(n, {
                        {wfq + "Flow-based WFQ/DWFQ Profiles [0].Dynamic Queues", "0"},
                        {wfq + "Flow-based WFQ/DWFQ Profiles [1].Dynamic Queues", "4096"},
                        {wfq + "Flow-based WFQ/DWFQ Profiles [3].Name", "D3"},
                    });
    // D2 and D4 are renumbered from zero here, so row 0 carries the limits 200 and 40, and row 1
    // is the type 2 profile shown as "ToS".
    EXPECT_EQ(count(n, wfq + "Class-based DWFQ Profiles"), 2);
    expect_texts(n, {
                        {wfq + "Class-based DWFQ Profiles [1].Match Property", "ToS"},
                        {wfq + "Class-based DWFQ Profiles [0].Aggregate Queue Limit", "200"},
                        {wfq + "Class-based DWFQ Profiles [0].Individual Queue Limit", "40"},
                        /* a profile that sets no limit leaves both to the model */
                        {wfq + "Class-based DWFQ Profiles [1].Aggregate Queue Limit", test_support::kNotWritten},
                        {wfq + "Class-based DWFQ Profiles [1].Individual Queue Limit", test_support::kNotWritten},
                        {wfq + "Class-based WFQ Profiles [0].Bandwidth Value", "Not Used"},
                        {wfq + "Class-based WFQ Profiles [0].Bandwidth Type", "None"},
                    });
}

TEST_F(QosWriterTest, SchedulerAndMapRows) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_QoS *qos = Rtr_Description_QoS_Get(d);
    // Adds the two default profiles first, which puts plain in row 2 and rem in row 3 of the DWRR
    // table. It also adds the drop profiles that the default profiles refer to.
    Rtr_QoS_Jun_Default_DWRR_Profiles_Create(qos);
    RtrT_QoS_DWRR_Profile *plain = Rtr_QoS_DWRR_Profile_Get(qos, "plain");
    RtrT_QoS_DWRR_Profile *rem = Rtr_QoS_DWRR_Profile_Get(qos, "rem");
    // A remainder has no number to show, so the limit value cell carries the word "Remainder".
    rem->queue_limit_type = RTR_QOS_QUEUE_LIMIT_REMAINDER;
    /* regression: a map without its drop profile was read as a record */
    prg_list_insert(plain->drop_profile_maps, Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create(), -1);
    // The MDRR rows follow in this order: M in row 0 without a bandwidth, share in row 1 with one,
    // and remainder in row 2 with a type but no value.
    Rtr_QoS_MDRR_Profile_Get(qos, "M");
    /* regression: the percentage of a remaining-bandwidth share was dropped */
    RtrT_QoS_MDRR_Profile *share = Rtr_QoS_MDRR_Profile_Get(qos, "share");
    share->bandwidth_type = RTR_QOS_BANDWIDTH_REMAINING;
    share->bandwidth_value = 40;
    // The value stays at its -1 from creation. The type alone must not lead to a written value, so
    // the cell has to remain untouched.
    Rtr_QoS_MDRR_Profile_Get(qos, "remainder")->bandwidth_type = RTR_QOS_BANDWIDTH_REMAINING;
    RtrT_QoS_Table_Map *tm = Rtr_QoS_Table_Map_Get(qos, "T");
    tm->default_mapping = 7;
    // Renames queue 2, and since the forwarding class table has one row per queue, the new name
    // has to appear in row 2.
    Rtr_QoS_Class_Queue_Set_Class(qos->class_queues, 2, "gold");
    RtrT_QoS_Next_Hop_Map *nh = Rtr_QoS_Next_Hop_Map_Create();
    nh->name = prg_string_copy("NHM");
    nh->forwarding_classes = prg_list_create();
    // Allocated directly from general memory, so the name and the list of next hops have to be set
    // here before the writer reads them.
    auto *fc = static_cast<RtrT_QoS_Forwarding_Class *>(prg_mem_alloc(sizeof(RtrT_QoS_Forwarding_Class)));
    fc->name = prg_string_copy("gold");
    fc->next_hops = prg_list_create();
    RtrT_QoS_Next_Hop *hop = Rtr_QoS_Next_Hop_Create();
    // The type chooses the label: 2 is shown as "LSP Next Hop", with the text below as its value.
    Rtr_QoS_Next_Hop_Set_Type(hop, 2);
    hop->value = prg_string_copy("lsp-a");
    prg_list_insert(fc->next_hops, hop, -1);
    prg_list_insert(nh->forwarding_classes, fc, -1);
    prg_list_insert(qos->next_hop_maps, nh, -1);
    Rtr_Attrs_Config_QoS(d, n);
    const std::string dw = "IP QoS Parameters.DWRR Profiles";
    // Rows 0 and 2 are set against each other: the default profile has its bandwidth, limit and
    // priority written, while the bandwidth and priority cells of plain stay unset.
    expect_texts(n, {
                        {dw + " [0].Name", "Default-Network Control"},
                        {dw + " [0].Bandwidth Type", "Relative"},
                        {dw + " [0].Bandwidth Value", "5"},
                        {dw + " [0].Queue Configuration.Queue Limit Type", "Relative"},
                        {dw + " [0].Dropping Profile Map [0].Dropping Profile", "Default-Terminal"},
                        {dw + " [0].Dropping Profile Map [0].Match Protocol", "Any"},
                        {dw + " [0].Priority", "Low"},
                        /* a profile that gives no rate or priority shows none */
                        {dw + " [2].Priority", test_support::kNotWritten},
                        {dw + " [2].Bandwidth Type", test_support::kNotWritten},
                        {dw + " [2].Bandwidth Value", test_support::kNotWritten},
                    });
    // The map without a drop profile keeps its row and has an empty name, while rem, which has no
    // map, gets no row.
    EXPECT_EQ(count(n, dw + " [2].Dropping Profile Map"), 1);
    EXPECT_EQ(text(n, dw + " [2].Dropping Profile Map [0].Dropping Profile"), "");
    EXPECT_EQ(count(n, dw + " [3].Dropping Profile Map"), 0);
    expect_texts(n, {
                        {dw + " [3].Queue Configuration.Queue Limit Value", "Remainder"},
                        {"IP QoS Parameters.Dropping Profiles [0].Configuration [0].Drop Probability Range", "100"},
                        /* a profile nothing gave a bandwidth shows none */
                        {"IP QoS Parameters.MDRR Profiles [0].Bandwidth Value", test_support::kNotWritten},
                        {"IP QoS Parameters.MDRR Profiles [0].Priority", "Disabled"},
                        {"IP QoS Parameters.MDRR Profiles [1].Bandwidth Type", "Remaining Percentage"},
                        {"IP QoS Parameters.MDRR Profiles [1].Bandwidth Value", "40"},
                    });
    EXPECT_EQ(test_support::cell_text_or_unset(n, "IP QoS Parameters.MDRR Profiles [2].Bandwidth Value"),
              test_support::kNotWritten)
        << "the model's own value, not -1";
    EXPECT_EQ(text(n, "IP QoS Parameters.Table Maps [0].Default Mapping"), "7");
    EXPECT_EQ(text(n, "IP QoS Parameters.Forwarding Class Configuration [2].Forwarding Class"), "gold");
    const std::string nhm = "IP QoS Parameters.Next Hop Map Configuration [0]";
    expect_texts(n, {
                        {nhm + ".Map Name", "NHM"},
                        {nhm + ".Specifications [0].Next Hops [0].Type", "LSP Next Hop"},
                        {nhm + ".Specifications [0].Next Hops [0].Value", "lsp-a"},
                    });
}

} // namespace
} // namespace attrs_test
