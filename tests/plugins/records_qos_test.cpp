/* The QoS records the stand-in plugins build: IOS class maps, policy maps and interface
 * statements, statement forms that cannot be read (reported with file and line), the JunOS "set"
 * form of class-of-service and policers, problems found while building (in the order of the
 * configuration), and a configuration without QoS (no QoS record). */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/text/line_ledger.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "ets_msg.h"
#include "plugins/records_build_fixture.h"
#include "prg.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_defaults.h"
#include "qos/rtr_qos_interface.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"
#include "support/line_states.h"

namespace {

class QosRecordsBuildTest : public RecordsBuildTest {
protected:
    /* What the accounting made of each line of `text` once its device is built (as
     * support/line_states.h writes it: 'r' read, 'p' reported, 'n' nothing, '-' unaccounted), and
     * the lines read that no record took. */
    std::pair<std::string, std::vector<int32_t>> accounting(const std::string &text) {
        const rtrcfg::DeviceConfig config = built_config(text);
        return {test_support::line_states(text, config.ledger), config.ledger.unplaced()};
    }
};

/* The policy-class entries of a policy, by class name. */
std::vector<std::string> policy_classes(RtrT_QoS *qos, const char *policy) {
    std::vector<std::string> out;
    RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, policy);
    for (int32_t i = 0; p != nullptr && i < prg_list_size(p->classes); ++i)
        out.emplace_back(at<RtrT_QoS_Traffic_Policy_Class>(p->classes, i)->class_name);
    return out;
}

TEST_F(QosRecordsBuildTest, IosClassesPoliciesAndInterfaces) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "ip access-list extended WEB\n"
                               " permit tcp any any eq www\n"
                               "class-map match-any GOLD\n"
                               " match not ip dscp af11 ef 7\n"
                               " match access-group name WEB\n"
                               "class-map type inspect match-any FW\n"
                               " match protocol http\n"
                               "policy-map OUT\n"
                               " class GOLD\n"
                               "  set dscp cs3\n"
                               "  shape peak 128000\n"
                               "  police cir 8000 bc 1500 pir 16000 be 3000\n"
                               "   conform-action transmit\n"
                               "   exceed-action set-dscp-transmit af11\n"
                               "   violate-action drop\n"
                               "interface Ethernet0\n"
                               " ip address 10.1.1.1 255.255.255.0\n"
                               " service-policy output OUT\n"
                               " rate-limit output 64000 8000 8000 conform-action continue exceed-action drop\n"
                               " traffic-shape group 101 64000 8000 8000\n"
                               " traffic-shape adaptive 32000\n"
                               "!\nend\n");
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    ASSERT_EQ(prg_list_size(qos->traffic_classes), 1) << "an inspect class map is no QoS class";
    RtrT_QoS_Traffic_Class *gold = at<RtrT_QoS_Traffic_Class>(qos->traffic_classes, 0);
    EXPECT_EQ(gold->match_mode, RTR_QOS_CLASS_MATCH_ANY);
    ASSERT_EQ(prg_list_size(gold->matches), 2);
    RtrT_QoS_Traffic_Class_Match *dscp = at<RtrT_QoS_Traffic_Class_Match>(gold->matches, 0);
    EXPECT_EQ(dscp->type, RTR_QOS_MATCH_DSCP);
    EXPECT_EQ(dscp->match_not, 1);
    ASSERT_EQ(prg_list_size(dscp->value.list), 3);
    EXPECT_EQ(*at<int32_t>(dscp->value.list, 0), 10);
    EXPECT_EQ(*at<int32_t>(dscp->value.list, 1), 46);
    EXPECT_STREQ(at<RtrT_QoS_Traffic_Class_Match>(gold->matches, 1)->value.text, "WEB");

    RtrT_QoS_Traffic_Policy *out = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, "OUT");
    ASSERT_NE(out, nullptr);
    RtrT_QoS_Traffic_Policy_Class *entry = at<RtrT_QoS_Traffic_Policy_Class>(out->classes, 0);
    ASSERT_EQ(prg_list_size(entry->sets), 3);
    EXPECT_EQ(at<RtrT_QoS_Traffic_Policy_Class_Set>(entry->sets, 0)->value.number, 24); /* cs3 */
    RtrT_QoS_Traffic_Shaper *shaper =
        static_cast<RtrT_QoS_Traffic_Shaper *>(at<RtrT_QoS_Traffic_Policy_Class_Set>(entry->sets, 1)->value.profile);
    EXPECT_STREQ(shaper->name, "OUT/GOLD");
    EXPECT_EQ(shaper->mode, RTR_QOS_SHAPE_PEAK);
    /* "shape peak 128000" gives no burst or buffer: the device derives them, none is 0 */
    EXPECT_EQ(std::make_tuple(shaper->committed_burst, shaper->excess_burst, shaper->max_buffer), std::make_tuple(-1, -1, -1));
    RtrT_QoS_Policer *pol = Rtr_QoS_Policer_Find_By_Name(qos, "OUT/GOLD");
    ASSERT_NE(pol, nullptr);
    RtrT_QoS_Policer_Details *rule = at<RtrT_QoS_Policer_Details>(pol->details, 0);
    EXPECT_EQ(rule->peak_rate, 16000.0);
    EXPECT_EQ(rule->excess_burst, 3000);
    EXPECT_EQ(rule->exceed_set_type, 2);
    EXPECT_EQ(rule->exceed_set_value, 10);
    EXPECT_EQ(rule->violate_action, 1);

    RtrT_Interface *e0 = Rtr_Description_Interface_By_Name_Access(d, "Ethernet0");
    ASSERT_NE(e0, nullptr);
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(e0);
    ASSERT_NE(iq, nullptr);
    EXPECT_STREQ(at<char>(iq->outbound_policies, 0), "OUT");
    ASSERT_NE(iq->outbound_policer, nullptr);
    EXPECT_EQ(at<RtrT_QoS_Policer_Details>(iq->outbound_policer->details, 0)->conform_action, 2);
    ASSERT_EQ(prg_list_size(iq->traffic_shapers), 1);
    RtrT_QoS_Traffic_Shaper *group = at<RtrT_QoS_Traffic_Shaper>(iq->traffic_shapers, 0);
    EXPECT_EQ(group->acl_number, 101);
    EXPECT_EQ(group->becn_rate, 32000);
    EXPECT_EQ(std::make_tuple(group->committed_burst, group->excess_burst, group->max_buffer), std::make_tuple(8000, 8000, -1));
    /* the inspect class map is the zone-based firewall's (reported by its reader with the parse):
     * the QoS builder posts nothing of it */
    const std::vector<std::string> m = messages();
    EXPECT_TRUE(m.empty()) << testing::PrintToString(m);
}

// "no fair-queue" (what IOS writes on a serial interface that queues first in, first out) is
// read: it leaves the interface no fair-queueing profile, the one an earlier "fair-queue" made
// included, and makes no QoS settings of its own. It once was a line no reader took.
TEST_F(QosRecordsBuildTest, NoFairQueueLeavesTheInterfaceWithoutFairQueueing) {
    const std::string text = "hostname r1\n"                          // 1
                             "interface Serial0/0\n"                  // 2
                             " ip address 10.1.1.1 255.255.255.252\n" // 3
                             " no fair-queue\n"                       // 4
                             "interface Serial0/1\n"                  // 5
                             " ip address 10.1.1.5 255.255.255.252\n" // 6
                             " fair-queue 64 256 0\n"                 // 7
                             " fair-queue qos-group\n"                // 8
                             " hold-queue 100 out\n"                  // 9
                             " no fair-queue\n"                       // 10
                             "interface Serial0/2\n"                  // 11
                             " ip address 10.1.1.9 255.255.255.252\n" // 12
                             " fair-queue 32 128 0\n";                // 13
    RtrT_Router_Desc *d = make(text);
    ASSERT_NE(d, nullptr);
    RtrT_Interface *s0 = Rtr_Description_Interface_By_Name_Access(d, "Serial0/0");
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ(Rtr_Interface_Settings_QoS_Access(s0), nullptr) << "no QoS settings of its own";
    RtrT_Interface_QoS *s1 = Rtr_Interface_Settings_QoS_Access(Rtr_Description_Interface_By_Name_Access(d, "Serial0/1"));
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->flow_based_wfq_profile, nullptr);
    EXPECT_EQ(s1->dwfq_profile, nullptr);
    EXPECT_EQ(s1->hold_queue_out, 100) << "the interface's other settings stay";
    RtrT_Interface_QoS *s2 = Rtr_Interface_Settings_QoS_Access(Rtr_Description_Interface_By_Name_Access(d, "Serial0/2"));
    ASSERT_NE(s2, nullptr);
    ASSERT_NE(s2->flow_based_wfq_profile, nullptr);
    EXPECT_EQ(s2->flow_based_wfq_profile->dynamic_queues, 128);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    EXPECT_EQ(prg_list_size(qos->flow_based_wfq_profiles), 1) << "Serial0/1's profile went with it";
    EXPECT_EQ(prg_list_size(qos->dwfq_profiles), 0);
    const auto [states, unplaced] = accounting(text);
    EXPECT_EQ(states.find('-'), std::string::npos) << states;
    EXPECT_EQ(states.find('p'), std::string::npos) << states;
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
}

TEST_F(QosRecordsBuildTest, UnreadableStatementsAreReportedWithFileAndLine) {
    RtrT_Router_Desc *d = make("hostname r1\n"                            // 1
                               "class-map C\n"                            // 2
                               " match ip dscp nonsense\n"                // 3
                               "policy-map P\n"                           // 4
                               " class C\n"                               // 5
                               "  police\n"                               // 6
                               "  shape average 99999999999\n"            // 7
                               "priority-list 1 interface Serial9 high\n" // 8
                               "queue-list 2 protocol ip 1 tcp nosuch\n"  // 9
                               "interface Ethernet0\n"                    // 10
                               " ip address 10.1.1.1 255.255.255.0\n"     // 11
                               " hold-queue 80 sideways\n"                // 12
                               "!\nend\n");
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> m = messages();
    /* a match-all class with a criterion not read is left out, with its policy class */
    const char *expect[] = {"line 2: class-map C: left out: the class would match more than the device's",
                            "line 3: match ip dscp: bad value",
                            "line 5: class C: left out: its class map is left out",
                            "line 6: police: missing rate",
                            "line 7: shape average: bad shaping rate",
                            "line 8: priority-list 1 interface: unknown interface",
                            "line 9: queue-list 2 protocol ip 1: refinement not read",
                            "line 12: hold-queue: bad hold queue"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) {
        /* A well-formed statement that is not read is not called malformed. */
        const std::string_view e = expect[i];
        const bool unread = e.ends_with("not read") || e.find("left out") != std::string_view::npos;
        EXPECT_NE(m[i].find(unread ? "A statement not read in file (r.cfg)" : "Skipped a malformed statement in file (r.cfg)"),
                  std::string::npos)
            << m[i];
        EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
    }
    /* The import goes on: what could be read is there. */
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Find_By_Name(qos, "C"), nullptr);
    EXPECT_NE(Rtr_QoS_PQ_List_Find(qos, 1), nullptr);
}

/* Names looked up while building (DSCP aliases) and statements that need an earlier one (a shaper
 * to adapt, a profile of one kind) are reported in the configuration's order, among the problems
 * found while reading. */
TEST_F(QosRecordsBuildTest, ProblemsFoundWhileBuildingKeepTheConfigurationOrder) {
    RtrT_Router_Desc *d = make("hostname r1\n"                                                           // 1
                               "policy-map P\n"                                                          // 2
                               " class C\n"                                                              // 3
                               "  set dscp nosuch\n"                                                     // 4
                               "  bandwidth\n"                                                           // 5
                               "  police 8000 conform-action set-dscp-transmit bad exceed-action drop\n" // 6
                               "  random-detect dscp zz 10 20\n"                                         // 7
                               "interface Ethernet0\n"                                                   // 8
                               " ip address 10.1.1.1 255.255.255.0\n"                                    // 9
                               " traffic-shape adaptive 1000\n"                                          // 10
                               " traffic-shape rate 100000\n"                                            // 11
                               " traffic-shape adaptive 2000\n"                                          // 12
                               "class-map C\n"                                                           // 13
                               "!\nend\n");
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> m = messages();
    const char *expect[] = {
        "line 4: set dscp: bad DSCP value", "line 5: bandwidth: missing bandwidth",
        "line 6: conform-action set-dscp-transmit bad: policing action not read: the stage is saved as transmit",
        "line 7: random-detect dscp: bad thresholds", "line 10: traffic-shape adaptive: form not read"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
    /* the policer is there with what was read before the action */
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    RtrT_QoS_Policer *p = Rtr_QoS_Policer_Find_By_Name(qos, "P/C");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(prg_list_size(p->details), 1);
    EXPECT_EQ(at<RtrT_QoS_Policer_Details>(p->details, 0)->average_rate, 8000);
    RtrT_Interface *e0 = Rtr_Description_Interface_By_Name_Access(d, "Ethernet0");
    ASSERT_NE(e0, nullptr);
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(e0);
    ASSERT_NE(iq, nullptr);
    ASSERT_EQ(prg_list_size(iq->traffic_shapers), 1);
    EXPECT_EQ(at<RtrT_QoS_Traffic_Shaper>(iq->traffic_shapers, 0)->becn_rate, 2000);
}

TEST_F(QosRecordsBuildTest, JunosProfileKindClashAndUnknownAliasAreReported) {
    make("set system host-name j1\n"                                                                           // 1
         "set class-of-service drop-profiles D fill-level 50 drop-probability 20\n"                            // 2
         "set class-of-service drop-profiles D interpolate fill-level [ 10 20 ]\n"                             // 3
         "set class-of-service rewrite-rules dscp R forwarding-class be loss-priority low code-point nosuch\n" // 4
         "set class-of-service classifiers dscp C forwarding-class be loss-priority low code-points [ 000001 nosuch ]\n");
    const std::vector<std::string> m = messages();
    const char *expect[] = {"line 3: class-of-service drop-profiles D interpolate: interpolation in a segmented profile",
                            "line 4: class-of-service rewrite-rules dscp R forwarding-class: bad code point",
                            "line 5: class-of-service classifiers dscp C forwarding-class: bad code point"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
}

/* JunOS takes class of service for an interface the file configures nowhere else (it applies
 * once the interface exists): with no port to hold it, it is reported as not read, never as
 * malformed; the file's own interfaces keep theirs. */
TEST_F(QosRecordsBuildTest, JunosClassOfServiceOfAnInterfaceTheFileDoesNotConfigure) {
    RtrT_Router_Desc *d =
        make("set system host-name j1\n"                                        // 1
             "set interfaces ge-0/0/0 unit 0 family inet address 10.2.0.1/24\n" // 2
             "set class-of-service classifiers dscp C forwarding-class be loss-priority low code-points 000000\n"
             "set class-of-service interfaces ae1 unit 0 classifiers dscp default\n"  // 4
             "set class-of-service interfaces ae1 shaping-rate 10m\n"                 // 5
             "set class-of-service interfaces ge-0/0/0 unit 0 classifiers dscp C\n"); // 6
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> m = messages();
    const char *expect[] = {"line 4: class-of-service interfaces ae1 unit 0 classifiers: not read: the file configures no "
                            "interface of this name",
                            "line 5: class-of-service interfaces ae1 shaping-rate: not read: the file configures no interface "
                            "of this name"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (const char *said : expect) {
        const auto it = std::find_if(m.begin(), m.end(), [&](const std::string &x) { return x.find(said) != std::string::npos; });
        ASSERT_NE(it, m.end()) << said << "\n" << testing::PrintToString(m);
        EXPECT_EQ(it->rfind("Device Configuration Import : A statement not read", 0), 0u) << *it;
    }
    RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
    ASSERT_NE(ge, nullptr);
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(ge);
    ASSERT_NE(iq, nullptr);
    ASSERT_EQ(prg_list_size(iq->inbound_policies), 1);
    EXPECT_STREQ(at<char>(iq->inbound_policies, 0), "C");
}

TEST_F(QosRecordsBuildTest, JunosSetFormAndNoQos) {
    RtrT_Router_Desc *d =
        make("set system host-name j1\n"
             "set interfaces ge-0/0/0 unit 0 family inet address 10.2.0.1/24\n"
             "set interfaces ge-0/0/0 unit 0 family inet policer output P\n"
             "set firewall policer P if-exceeding bandwidth-limit 2m\n"
             "set firewall policer P if-exceeding burst-size-limit 10k\n"
             "set firewall policer P then discard\n"
             "set class-of-service forwarding-classes class gold queue-num 2\n"
             "set class-of-service drop-profiles D interpolate fill-level 10\n"
             "set class-of-service drop-profiles D interpolate fill-level 90\n"
             "set class-of-service drop-profiles D interpolate drop-probability 0\n"
             "set class-of-service drop-profiles D interpolate drop-probability 100\n"
             "set class-of-service schedulers S transmit-rate 10m\n"
             "set class-of-service schedulers S buffer-size temporal 2000\n"
             "set class-of-service schedulers S drop-profile-map loss-priority any protocol non-tcp drop-profile D\n"
             "set class-of-service interfaces ge-0/0/0 scheduler-map M\n"
             "set class-of-service scheduler-maps M forwarding-class gold scheduler S\n");
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    EXPECT_STREQ(qos->class_queues->class_names[2], "gold");
    RtrT_QoS_Drop_Profile *drop = Rtr_QoS_Drop_Profile_Find_by_Name(qos, "D");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->mode, RTR_QOS_DROP_MODE_INTERPOLATED);
    EXPECT_EQ(prg_list_size(drop->values), 2);
    EXPECT_EQ(*at<int32_t>(drop->probabilities, 1), 100);
    RtrT_QoS_DWRR_Profile *s = Rtr_QoS_DWRR_Profile_Find_By_Name(qos, "S");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bandwidth_type, RTR_QOS_BANDWIDTH_ABSOLUTE);
    EXPECT_EQ(s->bandwidth_value, 10000000);
    EXPECT_EQ(s->queue_limit_type, RTR_QOS_QUEUE_LIMIT_TEMPORAL);
    EXPECT_EQ(s->queue_limit_value, 2000);
    ASSERT_EQ(prg_list_size(s->drop_profile_maps), 1);
    EXPECT_EQ(at<RtrT_QoS_DWRR_Profile_Drop_Profile_Map>(s->drop_profile_maps, 0)->protocol, 2);
    RtrT_QoS_Policer *p = Rtr_QoS_Policer_Find_By_Name(qos, "P");
    ASSERT_NE(p, nullptr);
    RtrT_QoS_Policer_Details *rule = at<RtrT_QoS_Policer_Details>(p->details, 0);
    EXPECT_EQ(rule->average_rate, 2000000.0);
    EXPECT_EQ(rule->conform_burst, 10000);
    EXPECT_EQ(rule->exceed_action, 1);
    RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
    ASSERT_NE(ge, nullptr);
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(ge);
    ASSERT_NE(iq, nullptr);
    EXPECT_EQ(iq->outbound_policer, p);
    EXPECT_STREQ(at<char>(iq->outbound_policies, 0), "M");

    RtrT_Router_Desc *plain = make("hostname r2\ninterface Ethernet0\n ip address 10.1.1.1 255.255.255.0\n!\nend\n");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Rtr_Description_QoS_Access(plain), nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QosRecordsBuildTest, IosTableMapsAndTheSetsThatUseThem) {
    RtrT_Router_Desc *d = make("hostname r1\n"                                       // 1
                               "table-map TM1\n"                                     // 2
                               " map from 0 to 8\n"                                  // 3
                               " map from 46 to 40\n"                                // 4
                               " default ignore\n"                                   // 5
                               "table-map TM2\n"                                     // 6
                               " default 3\n"                                        // 7
                               "table-map TM3\n"                                     // 8
                               " map from 5\n"                                       // 9
                               "policy-map MARK\n"                                   // 10
                               " class class-default\n"                              // 11
                               "  set dscp cos table TM1\n"                          // 12
                               "  set mpls experimental imposition dscp table TM2\n" // 13
                               "  set qos-group mpls exp topmost table TM1\n"        // 14
                               "  set precedence dscp table TM1\n"                   // 15
                               "!\nend\n");
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    ASSERT_EQ(prg_list_size(qos->table_maps), 3);
    const RtrT_QoS_Table_Map *tm1 = at<RtrT_QoS_Table_Map>(qos->table_maps, 0);
    EXPECT_STREQ(tm1->name, "TM1");
    EXPECT_EQ(tm1->default_mapping, -1);
    ASSERT_EQ(prg_list_size(tm1->mappings), 2);
    EXPECT_EQ(at<RtrT_QoS_Table_Map_Mapping>(tm1->mappings, 1)->original_value, 46);
    EXPECT_EQ(at<RtrT_QoS_Table_Map_Mapping>(tm1->mappings, 1)->new_value, 40);
    EXPECT_EQ(at<RtrT_QoS_Table_Map>(qos->table_maps, 1)->default_mapping, 3);
    EXPECT_EQ(at<RtrT_QoS_Table_Map>(qos->table_maps, 2)->default_mapping, -2) << "copy unless told";

    RtrT_QoS_Traffic_Policy *policy = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, "MARK");
    ASSERT_NE(policy, nullptr);
    const RtrT_QoS_Traffic_Policy_Class *entry = at<RtrT_QoS_Traffic_Policy_Class>(policy->classes, 0);
    ASSERT_EQ(prg_list_size(entry->sets), 3);
    struct Want {
        int32_t type;
        const char *text, *text2;
    };
    const Want want[] = {{7, "TM1", nullptr}, {13, nullptr, "TM2"}, {22, "TM1", nullptr}};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RtrT_QoS_Traffic_Policy_Class_Set *set = at<RtrT_QoS_Traffic_Policy_Class_Set>(entry->sets, i);
        EXPECT_EQ(set->type, want[i].type);
        if (want[i].text) {
            EXPECT_STREQ(set->value.text, want[i].text);
        }
        EXPECT_STREQ(set->text2, want[i].text2);
    }
    const std::vector<std::string> m = messages();
    const char *expect[] = {"line 9: map from: expected from VALUE to VALUE",
                            "line 15: set precedence dscp table: mapping not read"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
}

/* Each top-level statement closes the block before it, whether it opens a QoS block, one that is
 * not QoS, or fails: nested lines never land on an earlier class or table map, and issues keep
 * their configuration order. */
TEST_F(QosRecordsBuildTest, IosBlocksCloseAtTheNextTopLevelStatement) {
    RtrT_Router_Desc *d = make("hostname r1\n"               // 1
                               "class-map match-any A\n"     // 2
                               " match dscp ef\n"            // 3
                               "class-map type inspect B\n"  // 4
                               " match protocol http\n"      // 5
                               " description not A\n"        // 6
                               "table-map T\n"               // 7
                               " map from 1 to 2\n"          // 8
                               "class-map type qos\n"        // 9
                               " map from 3 to 4\n"          // 10
                               " default 5\n"                // 11
                               "class-map match-all\n"       // 12
                               " description not T either\n" // 13
                               " match dscp af11\n"          // 14
                               "class-map C\n"               // 15
                               " description two  words\n"   // 16
                               " map from x\n"               // 17
                               "policy-map P\n"              // 18
                               " class C\n"                  // 19
                               " description one\n"          // 20
                               "  set dscp 10\n"             // 21
                               " class A\n"                  // 22
                               "  set dscp 12\n"             // 23
                               "!\nend\n");
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    ASSERT_EQ(prg_list_size(qos->traffic_classes), 2);
    const RtrT_QoS_Traffic_Class *a = at<RtrT_QoS_Traffic_Class>(qos->traffic_classes, 0);
    EXPECT_STREQ(a->name, "A");
    EXPECT_EQ(a->match_mode, RTR_QOS_CLASS_MATCH_ANY);
    EXPECT_EQ(prg_list_size(a->matches), 1);
    EXPECT_EQ(a->description, nullptr);
    const RtrT_QoS_Traffic_Class *c = at<RtrT_QoS_Traffic_Class>(qos->traffic_classes, 1);
    EXPECT_STREQ(c->name, "C");
    EXPECT_EQ(c->match_mode, RTR_QOS_CLASS_MATCH_ALL);
    EXPECT_STREQ(c->description, "two  words");

    ASSERT_EQ(prg_list_size(qos->table_maps), 1);
    const RtrT_QoS_Table_Map *t = at<RtrT_QoS_Table_Map>(qos->table_maps, 0);
    EXPECT_EQ(prg_list_size(t->mappings), 1);
    EXPECT_EQ(t->default_mapping, -2);

    /* A policy map's description closes the class before it. */
    const RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, "P");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->description, "one");
    ASSERT_EQ(prg_list_size(p->classes), 2);
    EXPECT_EQ(prg_list_size(at<RtrT_QoS_Traffic_Policy_Class>(p->classes, 0)->sets), 0);
    EXPECT_EQ(prg_list_size(at<RtrT_QoS_Traffic_Policy_Class>(p->classes, 1)->sets), 1);

    const std::vector<std::string> m = messages();
    /* the lines under a header that is not read are reported with it, and so is a line no row
     * of its block takes; the inspect class map of lines 4-6 is the zone-based firewall's */
    const char *expect[] = {"line 9: class-map type qos: missing class name",
                            "line 10: map from: in a block that is not read",
                            "line 11: default 5: in a block that is not read",
                            "line 12: class-map match-all: missing class name",
                            "line 13: description not: in a block that is not read",
                            "line 14: match dscp: in a block that is not read",
                            "line 17: map: not read",
                            "line 21: set dscp: in a block that is not read"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
}

TEST_F(QosRecordsBuildTest, IosXrQueueingBecomesMdrrProfiles) {
    RtrT_Router_Desc *d = make("hostname xr1\n"
                               "policy-map CORE\n"
                               " class VOICE\n"
                               "  priority level 2\n"
                               "  police rate percent 20\n"
                               " !\n"
                               " class DATA\n"
                               "  bandwidth remaining percent 40\n"
                               "  queue-limit 500 packets\n"
                               " !\n"
                               " class VIDEO\n"
                               "  bandwidth 20 mbps\n"
                               " !\n"
                               " class class-default\n"
                               "  bandwidth percent 10\n"
                               "  queue-limit 100 ms\n"
                               " !\n"
                               " end-policy-map\n"
                               "!\n"
                               "interface GigabitEthernet0/0/0/0\n"
                               " ipv4 address 10.9.0.1 255.255.255.0\n"
                               " service-policy output CORE\n"
                               "!\n"
                               "class-map match-any VOICE\n"
                               "class-map match-any DATA\n"
                               "class-map match-any VIDEO\n"
                               "end\n");
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    EXPECT_EQ(prg_list_size(qos->class_based_wfq_profiles), 0) << "XR queueing is no class-based WFQ";
    struct Want {
        const char *name;
        int32_t bandwidth_type, bandwidth_value, priority, queue_limit;
    };
    const Want want[] = {{"CORE/VOICE", RTR_QOS_BANDWIDTH_UNSET, -1, 1, -1},
                         {"CORE/DATA", RTR_QOS_BANDWIDTH_REMAINING, 40, 0, 500},
                         {"CORE/VIDEO", RTR_QOS_BANDWIDTH_ABSOLUTE, 20000, 0, -1},
                         {"CORE/class-default", RTR_QOS_BANDWIDTH_RELATIVE, 10, 0, -1}};
    ASSERT_EQ(prg_list_size(qos->mdrr_profiles), 4);
    for (const Want &w : want) {
        SCOPED_TRACE(w.name);
        const RtrT_QoS_MDRR_Profile *p = Rtr_QoS_MDRR_Profile_Find_By_Name(qos, w.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->bandwidth_type, w.bandwidth_type);
        EXPECT_EQ(p->bandwidth_value, w.bandwidth_value);
        EXPECT_EQ(p->priority, w.priority);
        EXPECT_EQ(p->queue_limit, w.queue_limit);
    }
    /* Each class names its profile. */
    RtrT_QoS_Traffic_Policy *policy = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, "CORE");
    const RtrT_QoS_Traffic_Policy_Class *data = at<RtrT_QoS_Traffic_Policy_Class>(policy->classes, 1);
    ASSERT_EQ(prg_list_size(data->sets), 1);
    EXPECT_EQ(at<RtrT_QoS_Traffic_Policy_Class_Set>(data->sets, 0)->type, RTR_QOS_SET_MDRR_PROFILE);
    EXPECT_STREQ(at<RtrT_QoS_Traffic_Policy_Class_Set>(data->sets, 0)->value.text, "CORE/DATA");
    const std::vector<std::string> m = messages();
    const char *expect[] = {
        "line 4: priority level 2: a level below the first has no place in the model: the class is a priority class",
        "line 16: queue-limit: queue limit not read"};
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
}

TEST_F(QosRecordsBuildTest, JunosNextHopMapsInBothForms) {
    const char *braces = "system { host-name j1; }\n"
                         "class-of-service {\n"
                         "    forwarding-policy {\n"
                         "        next-hop-map NHM {\n"
                         "            forwarding-class gold { lsp-next-hop [ to-pe2 to-pe3 ]; }\n"
                         "            forwarding-class silver { next-hop 10.1.1.2; }\n"
                         "            forwarding-class bronze { discard; }\n"
                         "        }\n"
                         "    }\n"
                         "}\n";
    const char *set = "set system host-name j1\n"
                      "set class-of-service forwarding-policy next-hop-map NHM forwarding-class gold lsp-next-hop to-pe2\n"
                      "set class-of-service forwarding-policy next-hop-map NHM forwarding-class gold lsp-next-hop to-pe3\n"
                      "set class-of-service forwarding-policy next-hop-map NHM forwarding-class silver next-hop 10.1.1.2\n"
                      "set class-of-service forwarding-policy next-hop-map NHM forwarding-class bronze discard\n";
    for (const char *text : {braces, set}) {
        SCOPED_TRACE(text);
        RtrT_Router_Desc *d = make(text);
        ASSERT_NE(d, nullptr);
        RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
        ASSERT_NE(qos, nullptr);
        ASSERT_EQ(prg_list_size(qos->next_hop_maps), 1);
        const RtrT_QoS_Next_Hop_Map *map = at<RtrT_QoS_Next_Hop_Map>(qos->next_hop_maps, 0);
        EXPECT_STREQ(map->name, "NHM");
        ASSERT_EQ(prg_list_size(map->forwarding_classes), 2) << "discard has no place";
        const RtrT_QoS_Forwarding_Class *gold = at<RtrT_QoS_Forwarding_Class>(map->forwarding_classes, 0);
        EXPECT_STREQ(gold->name, "gold");
        ASSERT_EQ(prg_list_size(gold->next_hops), 2);
        EXPECT_NE(at<RtrT_QoS_Next_Hop>(gold->next_hops, 1)->type, 0);
        EXPECT_STREQ(at<RtrT_QoS_Next_Hop>(gold->next_hops, 1)->value, "to-pe3");
        const RtrT_QoS_Forwarding_Class *silver = at<RtrT_QoS_Forwarding_Class>(map->forwarding_classes, 1);
        EXPECT_EQ(at<RtrT_QoS_Next_Hop>(silver->next_hops, 0)->type, 0);
        EXPECT_STREQ(at<RtrT_QoS_Next_Hop>(silver->next_hops, 0)->value, "10.1.1.2");
        /* the class sent to discard: reported, not passed over */
        const std::vector<std::string> m = messages();
        ASSERT_EQ(m.size(), 1u) << testing::PrintToString(m);
        EXPECT_NE(m[0].find(": class-of-service forwarding-policy next-hop-map NHM: not read: the model has no place for it"),
                  std::string::npos)
            << m[0];
        Ets_Msg_Entries_Clear();
    }
}

} // namespace

/* "import default" in the set form: the default table's forwarding classes are the ones the file
 * gives the queues, a code point the classifier maps itself keeps its own entry (and a second
 * loss priority of one forwarding class gets a class of its own), and a scheduler map no
 * statement defines is reported, not named by the interface. */
TEST_F(QosRecordsBuildTest, JunosImportDefaultTakesTheFilesClassNames) {
    RtrT_Router_Desc *d =
        make("set system host-name j1\n"                                           // 1
             "set interfaces ge-0/0/0 unit 0 family inet address 10.2.0.1/24\n"    // 2
             "set class-of-service forwarding-classes queue 0 be-data\n"           // 3
             "set class-of-service classifiers inet-precedence P import default\n" // 4
             "set class-of-service classifiers inet-precedence P forwarding-class be-data loss-priority high code-points 101\n"
             "set class-of-service rewrite-rules ieee-802.1 R import default\n"             // 6
             "set class-of-service interfaces ge-0/0/0 scheduler-map NO-MAP\n"              // 7
             "set class-of-service interfaces ge-0/0/0 unit 0 rewrite-rules ieee-802.1 R\n" // 8
             "set class-of-service rewrite-rules exp E import default\n");                  // 9
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    auto points = [&](const char *cls) {
        std::vector<int32_t> out;
        RtrT_QoS_Traffic_Class *c = Rtr_QoS_Traffic_Class_Find_By_Name(qos, cls);
        if (c == nullptr) return out;
        for (int32_t m = 0; m < prg_list_size(c->matches); ++m) {
            PrgT_List *list = at<RtrT_QoS_Traffic_Class_Match>(c->matches, m)->value.list;
            for (int32_t i = 0; i < prg_list_size(list); ++i) out.push_back(*at<int32_t>(list, i));
        }
        return out;
    };
    using V = std::vector<int32_t>;
    EXPECT_EQ(points("P-be-data"), (V{5}));
    EXPECT_EQ(points("P-be-data-low"), (V{0, 2, 3, 4}));
    EXPECT_EQ(points("P-assured-forwarding"), (V{1}));
    EXPECT_EQ(points("P-network-control-high"), (V{7}));
    EXPECT_EQ(Rtr_QoS_Traffic_Class_Find_By_Name(qos, "P-expedited-forwarding"), nullptr) << "5 is the file's own";

    /* The vendor's three-bit default rewrite of 802.1p and EXP: the high loss priority of each
     * forwarding class one above its low one, as the default classifier reads them back. */
    for (const char *rule : {"R", "E"}) {
        SCOPED_TRACE(rule);
        RtrT_QoS_Traffic_Policy *r = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, rule);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(prg_list_size(r->classes), 8);
        auto rewritten = [&](const char *entry) {
            RtrT_QoS_Traffic_Policy_Class *e = Rtr_QoS_Traffic_Policy_Class_By_Name_Access(r, entry);
            return e != nullptr ? at<RtrT_QoS_Traffic_Policy_Class_Set>(e->sets, 0)->value.number : -1;
        };
        const struct {
            const char *entry;
            int32_t value;
        } defaults[] = {{"be-data low", 0},
                        {"be-data high", 1},
                        {"expedited-forwarding low", 2},
                        {"expedited-forwarding high", 3},
                        {"assured-forwarding low", 4},
                        {"assured-forwarding high", 5},
                        {"network-control low", 6},
                        {"network-control high", 7}};
        for (const auto &d : defaults) EXPECT_EQ(rewritten(d.entry), d.value) << d.entry;
    }

    RtrT_Interface *ge = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
    ASSERT_NE(ge, nullptr);
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(ge);
    ASSERT_NE(iq, nullptr);
    ASSERT_EQ(prg_list_size(iq->outbound_policies), 1);
    EXPECT_STREQ(at<char>(iq->outbound_policies, 0), "R");
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 7: class-of-service interfaces ge-0/0/0 scheduler-map: undefined scheduler map"), std::string::npos)
        << m[0];
    /* The default tables live across imports; the test's allocations are counted without them. */
    Rtr_QoS_Def_Classifier_Prec_Destroy();
}

namespace {

const char *const kClassFates = "hostname r1\n"                                              // 1
                                "class-map match-all SG\n"                                   // 2
                                " match security-group source tag 10\n"                      // 3
                                "class-map match-all WEBDSCP\n"                              // 4
                                " description web af21\n"                                    // 5
                                " match dscp af21\n"                                         // 6
                                " match security-group source tag 11\n"                      // 7
                                "class-map match-any EF-OR-SG\n"                             // 8
                                " match dscp ef\n"                                           // 9
                                " match security-group source tag 12\n"                      // 10
                                "class-map match-all NESTED\n"                               // 11
                                " match class-map SG\n"                                      // 12
                                "class-map match-any EVERY\n"                                // 13
                                " match dscp cs1\n"                                          // 14
                                " match any\n"                                               // 15
                                "class-map match-all LEN\n"                                  // 16
                                " match packet length min 100 max 200\n"                     // 17
                                "policy-map DROPPER\n"                                       // 18
                                " class SG\n"                                                // 19
                                "  drop\n"                                                   // 20
                                " class WEBDSCP\n"                                           // 21
                                "  police 8000 conform-action transmit exceed-action drop\n" // 22
                                " class EF-OR-SG\n"                                          // 23
                                "  set dscp cs5\n"                                           // 24
                                " class NESTED\n"                                            // 25
                                "  drop\n"                                                   // 26
                                " class EVERY\n"                                             // 27
                                "  set precedence 1\n"                                       // 28
                                " class LEN\n"                                               // 29
                                "  drop\n"                                                   // 30
                                "interface Ethernet0\n"                                      // 31
                                " ip address 10.1.1.1 255.255.255.0\n"                       // 32
                                " service-policy input DROPPER\n"                            // 33
                                "!\nend\n";

} // namespace

/* A class whose criteria are not all read is left out when without them it would take packets
 * the device's does not (a match-all class with one not read, a match-any class with none read,
 * a class naming a left-out class), with the policy classes that name it: the policy never drops
 * or polices every packet for a criterion it could not read. A match-any class with "match any"
 * takes every packet and keeps no criterion. Every line ends placed or reported. */
TEST_F(QosRecordsBuildTest, ClassesThatWouldMatchMoreAreLeftOutWithTheirPolicyClasses) {
    RtrT_Router_Desc *d = make(kClassFates);
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    std::vector<std::string> classes;
    for (int32_t i = 0; i < prg_list_size(qos->traffic_classes); ++i)
        classes.emplace_back(at<RtrT_QoS_Traffic_Class>(qos->traffic_classes, i)->name);
    EXPECT_EQ(classes, (std::vector<std::string>{"EF-OR-SG", "EVERY", "LEN"}));
    RtrT_QoS_Traffic_Class *ef = Rtr_QoS_Traffic_Class_Find_By_Name(qos, "EF-OR-SG");
    ASSERT_EQ(prg_list_size(ef->matches), 1);
    EXPECT_EQ(*at<int32_t>(at<RtrT_QoS_Traffic_Class_Match>(ef->matches, 0)->value.list, 0), 46);
    EXPECT_EQ(prg_list_size(Rtr_QoS_Traffic_Class_Find_By_Name(qos, "EVERY")->matches), 0) << "match any: every packet";
    /* a packet length's bounds are written as open bounds: the device's own lengths are in */
    const RtrT_QoS_Traffic_Class_Match *len =
        at<RtrT_QoS_Traffic_Class_Match>(Rtr_QoS_Traffic_Class_Find_By_Name(qos, "LEN")->matches, 0);
    EXPECT_EQ(std::make_pair(len->value.number, len->value.number2), std::make_pair(99, 201));
    EXPECT_EQ(policy_classes(qos, "DROPPER"), (std::vector<std::string>{"EF-OR-SG", "EVERY", "LEN"}));
    EXPECT_EQ(Rtr_QoS_Policer_Find_By_Name(qos, "DROPPER/WEBDSCP"), nullptr);

    const std::vector<std::string> m = messages();
    const char *expect[] = {
        "line 2: class-map SG: left out: the class would match more than the device's",
        "line 3: match security-group: match criterion not read|The statement occurs 3 times, on lines 3, 7 and 10.",
        "line 4: class-map WEBDSCP: left out: the class would match more than the device's",
        "line 5: description web: left out with its class",
        "line 6: match dscp: left out with its class",
        "line 11: class-map NESTED: left out: the class would match more than the device's",
        "line 12: match class-map: left out with its class",
        "line 19: class SG: left out: its class map is left out",
        "line 20: drop: left out with its class|The statement occurs 2 times, on lines 20 and 26.",
        "line 21: class WEBDSCP: left out: its class map is left out",
        "line 22: police 8000: left out with its class",
        "line 25: class NESTED: left out: its class map is left out",
    };
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
    const auto [states, unplaced] = accounting(kClassFates);
    EXPECT_EQ(states.find('-'), std::string::npos) << states;
    EXPECT_EQ(unplaced, std::vector<int32_t>{}) << "match any is placed with its class";
}

/* Policers as NX-OS saves them (rates with units, bursts in time, "conform ... violate ...") and
 * as IOS-XE writes a rate in bit/s: the rule's rates, bursts and actions; a marking the model has
 * no place for keeps its stage transmitting and is reported, and so is a burst in time of a rate
 * in percent. Without a peak rate NX-OS polices with two colours: the violate action (drop
 * unless written) takes all that exceeds the committed rate. */
TEST_F(QosRecordsBuildTest, NxosAndIosXePolicersKeepTheirRatesBurstsAndActions) {
    RtrT_Router_Desc *d = make("hostname nx1\n"                                                              // 1
                               "feature interface-vlan\n"                                                    // 2
                               "policy-map type qos PM\n"                                                    // 3
                               "  class CM-B\n"                                                              // 4
                               "    police cir 50 mbps bc 200 ms conform transmit violate drop\n"            // 5
                               "  class CM-C\n"                                                              // 6
                               "    police cir percent 10 bc 200 ms conform transmit violate drop\n"         // 7
                               "  class CM-D\n"                                                              // 8
                               "    police cir 8 mbps conform set-cos-transmit 3 exceed drop violate drop\n" // 9
                               "  class CM-E\n"                                                              // 10
                               "    police rate 2000000 bps burst 10000 bytes\n"                             // 11
                               "  class CM-F\n"                                                              // 12
                               "    police cir 8 mbps conform transmit exceed transmit violate drop\n"       // 13
                               "  class CM-G\n"                                                              // 14
                               "    police cir 8 mbps conform transmit violate set-prec-transmit 1\n"        // 15
                               "class-map type qos CM-B\nclass-map type qos CM-C\nclass-map type qos CM-D\n"
                               "class-map type qos CM-E\nclass-map type qos CM-F\nclass-map type qos CM-G\n");
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    struct Want {
        const char *name;
        double rate;
        int32_t relative, burst, conform, exceed, violate;
    };
    const Want want[] = {
        {"PM/CM-B", 5e7, 0, 1250000, RTR_QOS_POLICER_ACTION_TRANSMIT, RTR_QOS_POLICER_ACTION_DROP, RTR_QOS_POLICER_ACTION_DROP},
        {"PM/CM-C", 10, 1, -1, RTR_QOS_POLICER_ACTION_TRANSMIT, RTR_QOS_POLICER_ACTION_DROP, RTR_QOS_POLICER_ACTION_DROP},
        {"PM/CM-D", 8e6, 0, -1, RTR_QOS_POLICER_ACTION_TRANSMIT, RTR_QOS_POLICER_ACTION_DROP, RTR_QOS_POLICER_ACTION_DROP},
        {"PM/CM-E", 2e6, 0, 10000, RTR_QOS_POLICER_ACTION_TRANSMIT, RTR_QOS_POLICER_ACTION_DROP, RTR_QOS_POLICER_ACTION_DROP},
        /* without a peak rate NX-OS applies the violate action to all above the committed rate */
        {"PM/CM-F", 8e6, 0, -1, RTR_QOS_POLICER_ACTION_TRANSMIT, RTR_QOS_POLICER_ACTION_DROP, RTR_QOS_POLICER_ACTION_DROP},
        {"PM/CM-G", 8e6, 0, -1, RTR_QOS_POLICER_ACTION_TRANSMIT, RTR_QOS_POLICER_ACTION_TRANSMIT,
         RTR_QOS_POLICER_ACTION_TRANSMIT},
    };
    for (const Want &w : want) {
        SCOPED_TRACE(w.name);
        RtrT_QoS_Policer *p = Rtr_QoS_Policer_Find_By_Name(qos, w.name);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(prg_list_size(p->details), 1);
        const RtrT_QoS_Policer_Details *r = at<RtrT_QoS_Policer_Details>(p->details, 0);
        EXPECT_EQ(r->average_rate, w.rate);
        EXPECT_EQ(r->bandwidth_relative, w.relative);
        EXPECT_EQ(r->conform_burst, w.burst);
        EXPECT_EQ(std::make_tuple(r->conform_action, r->exceed_action, r->violate_action),
                  std::make_tuple(w.conform, w.exceed, w.violate));
        EXPECT_EQ(r->conform_set_type, RTR_QOS_POLICER_SET_NONE);
        EXPECT_EQ(std::make_pair(r->exceed_set_type, r->exceed_set_value),
                  std::make_pair(r->violate_set_type, r->violate_set_value))
            << "a two-colour policer marks what exceeds as what violates";
    }
    const std::vector<std::string> m = messages();
    const char *expect[] = {
        "line 7: police cir percent 10: a burst in time of a rate in percent has no place in the model",
        "line 9: conform set-cos-transmit 3: the marking has no place in the model: kept as transmit",
        "line 13: exceed transmit: not read: without a peak rate the device applies the violate action above the committed rate",
    };
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
}

namespace {

/* The action entries of a policy's class as "KIND" or "KIND=NUMBER" (markings), in order. */
std::vector<std::string> class_actions(RtrT_QoS *qos, const char *policy, const char *cls) {
    std::vector<std::string> out;
    RtrT_QoS_Traffic_Policy *p = Rtr_QoS_Traffic_Policy_Find_By_Name(qos, policy);
    for (int32_t i = 0; p != nullptr && i < prg_list_size(p->classes); ++i) {
        RtrT_QoS_Traffic_Policy_Class *e = at<RtrT_QoS_Traffic_Policy_Class>(p->classes, i);
        if (std::string_view(e->class_name) != cls) continue;
        for (int32_t k = 0; k < prg_list_size(e->sets); ++k) {
            const RtrT_QoS_Traffic_Policy_Class_Set *s = at<RtrT_QoS_Traffic_Policy_Class_Set>(e->sets, k);
            const bool number = s->type == RTR_QOS_SET_DSCP || s->type == RTR_QOS_SET_PRECEDENCE;
            out.push_back(std::to_string(s->type) + (number ? "=" + std::to_string(s->value.number) : ""));
        }
    }
    return out;
}

/* Whether some message holds each of `texts` (a report's file line and reason). */
void expect_reports(const std::vector<std::string> &m, std::initializer_list<const char *> texts) {
    for (const char *t : texts)
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const std::string &x) { return x.find(t) != std::string::npos; }))
            << t << "\n"
            << testing::PrintToString(m);
}

} // namespace

// A policy map entered a second time (a file that repeats it, or a configlet) changes the classes
// it names where they stand, as the router does: one entry per class in its first place, whose
// marking, bandwidth and policer the later statements replace. It once gave four class entries,
// two WFQ profiles and a policer with two rules, the first of which decided.
TEST_F(QosRecordsBuildTest, PolicyMapEnteredAgainChangesItsClassesInPlace) {
    const struct {
        const char *os, *text;
        bool wfq; /* IOS: the class's bandwidth is a class-based WFQ profile */
    } cases[] = {
        {"IOS",
         "hostname r1\n"
         "class-map match-all C1\n match dscp cs1\nclass-map match-all C2\n match dscp af21\n"
         "policy-map P29\n class C1\n  set dscp cs1\n class C2\n  bandwidth percent 10\n  police cir 8000\n"
         "policy-map P29\n class C1\n  set dscp af41\n class C2\n  bandwidth percent 20\n  police cir 16000\n"
         "   exceed-action set-dscp-transmit af11\n",
         true},
        {"NX-OS",
         "hostname nx1\nfeature interface-vlan\n"
         "class-map type qos match-all C1\n  match dscp 8\nclass-map type qos match-all C2\n  match dscp 18\n"
         "policy-map type qos P29\n  class C1\n    set dscp 8\n  class C2\n    police cir 8000 bps\n"
         "policy-map type qos P29\n  class C1\n    set dscp 34\n  class C2\n    police cir 16000 bps\n",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.os);
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(c.text);
        ASSERT_NE(d, nullptr);
        RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
        ASSERT_NE(qos, nullptr);
        EXPECT_EQ(policy_classes(qos, "P29"), (std::vector<std::string>{"C1", "C2"}));
        EXPECT_EQ(class_actions(qos, "P29", "C1"), std::vector<std::string>{"6=34"}) << "set dscp af41 replaces cs1";
        ASSERT_EQ(prg_list_size(qos->policers), 1);
        RtrT_QoS_Policer *pol = at<RtrT_QoS_Policer>(qos->policers, 0);
        EXPECT_STREQ(pol->name, "P29/C2");
        ASSERT_EQ(prg_list_size(pol->details), 1) << "the policer given again replaces the rule";
        EXPECT_EQ(at<RtrT_QoS_Policer_Details>(pol->details, 0)->average_rate, 16000.0);
        if (c.wfq) {
            EXPECT_EQ(at<RtrT_QoS_Policer_Details>(pol->details, 0)->exceed_set_value, 10) << "af11";
            ASSERT_EQ(prg_list_size(qos->class_based_wfq_profiles), 1);
            const RtrT_QoS_Class_Based_WFQ_Profile *wfq = at<RtrT_QoS_Class_Based_WFQ_Profile>(qos->class_based_wfq_profiles, 0);
            EXPECT_STREQ(wfq->name, "P29/C2");
            EXPECT_EQ(std::make_pair(wfq->bandwidth_type, wfq->bandwidth_value), std::make_pair(2, 20));
        }
        EXPECT_EQ(class_actions(qos, "P29", "C2").size(), c.wfq ? 2u : 1u) << "one action of each kind";
        EXPECT_EQ(messages(), std::vector<std::string>{});
    }
}

/* A base configuration and, after it, the statements a configlet would add. */
const char *const kQosNoForms = "hostname r1\n"                        // 1
                                "class-map match-any CM\n"             // 2
                                " match dscp ef\n"                     // 3
                                " match dscp af41\n"                   // 4
                                "class-map match-all UNUSED\n"         // 5
                                " match dscp cs1\n"                    // 6
                                "class-map match-all USED\n"           // 7
                                " match dscp cs2\n"                    // 8
                                "policy-map CHILD\n"                   // 9
                                " class class-default\n"               // 10
                                "  shape average 1000000\n"            // 11
                                "policy-map P\n"                       // 12
                                " class CM\n"                          // 13
                                "  set dscp cs5\n"                     // 14
                                "  police cir 8000\n"                  // 15
                                "  service-policy CHILD\n"             // 16
                                " class USED\n"                        // 17
                                "  bandwidth percent 10\n"             // 18
                                "policy-map SPARE\n"                   // 19
                                " class USED\n"                        // 20
                                "  drop\n"                             // 21
                                "interface Ethernet0\n"                // 22
                                " ip address 10.1.1.1 255.255.255.0\n" // 23
                                " service-policy output P\n"           // 24
                                " service-policy input SPARE\n"        // 25
                                "class-map match-any CM\n"             // 26
                                " no match dscp ef\n"                  // 27
                                " match dscp cs3\n"                    // 28
                                " no match dscp cs7\n"                 // 29
                                "no class-map UNUSED\n"                // 30
                                "no class-map USED\n"                  // 31
                                "no policy-map CHILD\n"                // 32
                                "policy-map P\n"                       // 33
                                " class CM\n"                          // 34
                                "  no set dscp\n"                      // 35
                                "  no police\n"                        // 36
                                " no class USED\n"                     // 37
                                "interface Ethernet0\n"                // 38
                                " no service-policy input SPARE\n"     // 39
                                " service-policy output P\n"           // 40
                                "no policy-map SPARE\n"                // 41
                                "no policy-map NOPE\n";                // 42

// The "no" forms a configlet uses change the model as the router changes its configuration: a
// class map's criterion goes, a class map or policy map nothing uses goes (with its classes'
// profiles), one in use stays (the router refuses, reported), a policy's class and a class's
// marking and policer go, an interface's policy goes; applied again, a policy is applied once.
// What finds nothing to remove is reported.
TEST_F(QosRecordsBuildTest, NoFormsChangeClassAndPolicyMapsAsTheDeviceDoes) {
    RtrT_Router_Desc *d = make(kQosNoForms);
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    std::vector<std::string> classes;
    for (int32_t i = 0; i < prg_list_size(qos->traffic_classes); ++i)
        classes.emplace_back(at<RtrT_QoS_Traffic_Class>(qos->traffic_classes, i)->name);
    EXPECT_EQ(classes, (std::vector<std::string>{"CM", "USED"}));
    RtrT_QoS_Traffic_Class *cm = Rtr_QoS_Traffic_Class_Find_By_Name(qos, "CM");
    std::vector<int32_t> points;
    for (int32_t i = 0; i < prg_list_size(cm->matches); ++i)
        points.push_back(*at<int32_t>(at<RtrT_QoS_Traffic_Class_Match>(cm->matches, i)->value.list, 0));
    EXPECT_EQ(points, (std::vector<int32_t>{34, 24})) << "ef removed, cs3 added";
    std::vector<std::string> policies;
    for (int32_t i = 0; i < prg_list_size(qos->traffic_policies); ++i)
        policies.emplace_back(at<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, i)->name);
    EXPECT_EQ(policies, (std::vector<std::string>{"CHILD", "P"}));
    EXPECT_EQ(policy_classes(qos, "P"), std::vector<std::string>{"CM"});
    EXPECT_EQ(class_actions(qos, "P", "CM"), std::vector<std::string>{std::to_string(RTR_QOS_SET_SERVICE_POLICY)});
    EXPECT_EQ(prg_list_size(qos->policers), 0) << "the policer goes with its action";
    EXPECT_EQ(prg_list_size(qos->class_based_wfq_profiles), 0) << "P/USED goes with its class";
    EXPECT_EQ(prg_list_size(qos->traffic_shapers), 1) << "CHILD stays";
    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(Rtr_Description_Interface_By_Name_Access(d, "Ethernet0"));
    ASSERT_NE(iq, nullptr);
    EXPECT_EQ(prg_list_size(iq->outbound_policies), 1) << "applied again: once";
    EXPECT_EQ(prg_list_size(iq->inbound_policies), 0);

    const std::vector<std::string> m = messages();
    const char *expect[] = {
        "A statement not read in file (r.cfg)|line 29: no match: removes nothing: the class map has no such criterion",
        "A statement not read in file (r.cfg)|line 31: no class-map: not read: policy map P uses the class map, and the "
        "router refuses to remove it: the class map stays",
        "A statement not read in file (r.cfg)|line 32: no policy-map: not read: policy map P applies the policy map in class "
        "CM, and the router refuses to remove it: the policy map stays",
        "A statement not read in file (r.cfg)|line 42: no policy-map: removes nothing: the file defines no policy map of that "
        "name",
    };
    ASSERT_EQ(m.size(), std::size(expect)) << testing::PrintToString(m);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NE(m[i].find(expect[i]), std::string::npos) << m[i];
    const auto [states, unplaced] = accounting(kQosNoForms);
    EXPECT_EQ(states.find('-'), std::string::npos) << states;
    EXPECT_EQ(unplaced, std::vector<int32_t>{});
}

const char *const kQosUndefinedNames =
    "hostname r1\n"                                                                                           // 1
    "ip access-list extended QA\n"                                                                            // 2
    " deny tcp any any eq 80 ttl eq 1\n"                                                                      // 3
    " permit ip any any\n"                                                                                    // 4
    "class-map match-all CA\n"                                                                                // 5
    " match access-group name QA\n"                                                                           // 6
    "class-map match-all CN\n"                                                                                // 7
    " match access-group name NOPE\n"                                                                         // 8
    "class-map match-any CM\n"                                                                                // 9
    " match access-group name NOPE\n"                                                                         // 10
    " match dscp ef\n"                                                                                        // 11
    "policy-map P\n"                                                                                          // 12
    " class CA\n"                                                                                             // 13
    "  police cir 8000\n"                                                                                     // 14
    " class CN\n"                                                                                             // 15
    "  drop\n"                                                                                                // 16
    " class CM\n"                                                                                             // 17
    "  service-policy NOPE-CHILD\n"                                                                           // 18
    "  set dscp af41\n"                                                                                       // 19
    "interface Serial0/0\n"                                                                                   // 20
    " ip address 10.1.1.1 255.255.255.252\n"                                                                  // 21
    " service-policy output NOPE-PM\n"                                                                        // 22
    " service-policy input P\n"                                                                               // 23
    " rate-limit output access-group 197 8000 8000 8000 conform-action transmit exceed-action drop\n"         // 24
    " rate-limit input access-group rate-limit 5 8000 8000 8000 conform-action transmit exceed-action drop\n" // 25
    " rate-limit input dscp 46 8000 8000 8000 conform-action transmit exceed-action drop\n"                   // 26
    " rate-limit input qos-group 3 16000 8000 8000 conform-action transmit exceed-action drop\n"              // 27
    "priority-list 1 protocol ip high list 199\n"                                                             // 28
    "priority-list 1 protocol ip medium tcp www\n"                                                            // 29
    "queue-list 2 protocol ip 1 list 198\n"                                                                   // 30
    "queue-list 2 protocol ip 2 tcp telnet\n"                                                                 // 31
    "priority-list 1 protocol ip medium tcp www\n";                                                           // 32

// Names the file does not define, and an access list the model holds wider than the device's
// (a deny entry it cannot hold is left out): a class over such a list matches what the device's
// does not, so a match-all class is left out with its policy class and a match-any class keeps
// its other criteria; a queue list's entry and a rate limit over one are left out; the router
// refuses a policy map (or child policy) it does not hold. Each is reported with what the model
// now does. Named ports of queue lists and the DSCP and QoS-group rate limits are read.
TEST_F(QosRecordsBuildTest, UndefinedAndWidenedListsAndPoliciesGiveTheDevicesVerdict) {
    RtrT_Router_Desc *d = make(kQosUndefinedNames);
    ASSERT_NE(d, nullptr);
    RtrT_QoS *qos = Rtr_Description_QoS_Access(d);
    ASSERT_NE(qos, nullptr);
    ASSERT_EQ(prg_list_size(qos->traffic_classes), 1);
    RtrT_QoS_Traffic_Class *cm = at<RtrT_QoS_Traffic_Class>(qos->traffic_classes, 0);
    EXPECT_STREQ(cm->name, "CM");
    ASSERT_EQ(prg_list_size(cm->matches), 1);
    EXPECT_EQ(at<RtrT_QoS_Traffic_Class_Match>(cm->matches, 0)->type, RTR_QOS_MATCH_DSCP);
    EXPECT_EQ(policy_classes(qos, "P"), std::vector<std::string>{"CM"});
    EXPECT_EQ(class_actions(qos, "P", "CM"), std::vector<std::string>{"6=34"}) << "no child policy the router refused";

    RtrT_Interface_QoS *iq = Rtr_Interface_Settings_QoS_Access(Rtr_Description_Interface_By_Name_Access(d, "Serial0/0"));
    ASSERT_NE(iq, nullptr);
    EXPECT_EQ(prg_list_size(iq->outbound_policies), 0);
    EXPECT_EQ(prg_list_size(iq->inbound_policies), 1);
    EXPECT_EQ(iq->outbound_policer, nullptr);
    ASSERT_NE(iq->inbound_policer, nullptr);
    std::vector<std::pair<int32_t, int32_t>> rules;
    for (int32_t i = 0; i < prg_list_size(iq->inbound_policer->details); ++i) {
        const RtrT_QoS_Policer_Details *r = at<RtrT_QoS_Policer_Details>(iq->inbound_policer->details, i);
        rules.emplace_back(r->match_type, r->match_value);
    }
    EXPECT_EQ(rules,
              (std::vector<std::pair<int32_t, int32_t>>{{RTR_QOS_POLICER_MATCH_DSCP, 46}, {RTR_QOS_POLICER_MATCH_QOS_GROUP, 3}}));

    RtrT_QoS_PQ_List *pq = Rtr_QoS_PQ_List_Find(qos, 1);
    ASSERT_NE(pq, nullptr);
    EXPECT_EQ(prg_list_size(pq->queues[0].matches), 0) << "the entry over list 199 is left out";
    ASSERT_EQ(prg_list_size(pq->queues[1].matches), 1) << "given twice: one entry";
    const RtrT_QoS_Queue_Match_Protocol_Info *www = at<RtrT_QoS_Queue_Match>(pq->queues[1].matches, 0)->protocol;
    EXPECT_EQ(std::make_pair(www->packet_property, www->value), std::make_pair(int32_t{RTR_QOS_PACKET_TCP_PORT}, 80));
    RtrT_QoS_CQ_List *cq = Rtr_QoS_CQ_List_Find(qos, 2);
    ASSERT_NE(cq, nullptr);
    EXPECT_EQ(Rtr_QoS_CQ_Find(cq, 1), nullptr) << "the entry over list 198 is left out";
    RtrT_QoS_CQ *q2 = Rtr_QoS_CQ_Find(cq, 2);
    ASSERT_NE(q2, nullptr);
    ASSERT_EQ(prg_list_size(q2->matches), 1);
    EXPECT_EQ(at<RtrT_QoS_Queue_Match>(q2->matches, 0)->protocol->value, 23);

    expect_reports(
        messages(),
        {"line 5: class-map CA: left out: the class would match more than the device's",
         "line 6: match access-group: access list QA not read: it lost a deny entry the model cannot hold, so it "
         "takes packets the device's does not",
         "line 7: class-map CN: left out: the class would match more than the device's",
         "line 8: match access-group: access list NOPE not read: the file does not define it",
         "line 10: match access-group: access list NOPE not read: the file does not define it: no criterion of the "
         "class, which keeps its others",
         "line 13: class CA: left out: its class map is left out", "line 15: class CN: left out: its class map is left out",
         "line 18: service-policy NOPE-CHILD: policy map NOPE-CHILD not read: the file defines no policy map of that name, and "
         "the router refuses to apply it: the class keeps no child policy",
         "line 22: service-policy output: policy map NOPE-PM not read: the file defines no policy map of that name, "
         "and the router refuses to apply it: the interface keeps no outbound policy",
         "line 24: rate-limit output: access list 197 not read: the file does not define it: the interface keeps no "
         "outbound rate limit of this statement",
         "line 25: rate-limit input: rate-limit access list 5 not read: the file does not define it",
         "line 28: priority-list 1: access list 199 not read: the file does not define it: the entry is left out",
         "line 30: queue-list 2: access list 198 not read: the file does not define it: the entry is left out"});
    const auto [states, unplaced] = accounting(kQosUndefinedNames);
    EXPECT_EQ(states.find('-'), std::string::npos) << states;
    EXPECT_EQ(unplaced, std::vector<int32_t>{});
}
