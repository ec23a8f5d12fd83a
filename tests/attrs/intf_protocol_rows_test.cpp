/* Protocol rows of physical interfaces written through the router write entry against the
 * shipped "router" node model: membership and "Routing Protocol(s)", OSPF (process-tag
 * de-duplication, timers), EIGRP (per-AS tables), IGRP, RIP, IS-IS (per-level compounds), HSRP
 * (appended rows, unset values left alone) and the IPsec interface rows. */
#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_srp.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "run/intf_protocol_writers.h"

namespace attrs_test {

// Turns per-interface protocol settings into node cells and checks both the protocol's own row and
// the "Routing Protocol(s)" text of the IP row. Most tests go through write(); a few call a single
// row writer or helper directly, where the full path would hide the rule under test. Membership
// has two sources that the tests set up separately: flags on the interface, and processes on the
// router whose networks, passive lists or AS numbers apply to it. Ports are matched to rows by
// name, so the names given to router() and those put into the description have to agree. Where the
// message log is checked, its whole content is compared, so an extra message fails the test.
class IntfProtocolRowsTest : public AttrsTest {
protected:
    /* A node of the shipped router model with ports in the routing and protocol tables. */
    EtsT_Obj_Handle router(std::initializer_list<const char *> names, const char *node_name = "R1") {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, node_name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        ports(n, names);
        for (const char *proto :
             {"OSPF Parameters", "RIP Parameters", "IGRP Parameters", "EIGRP Parameters", "IS-IS Parameters"}) {
            // Rows are created by setting the count and then named by index, which puts a port at
            // the same position in each protocol table and in the routing table.
            const std::string table = std::string(proto) + ".Interface Information";
            Ets_Obj_Attr_Set(n, (table + ".count").c_str(), static_cast<int32_t>(names.size()));
            int32_t i = 0;
            for (const char *name : names) Ets_Obj_Attr_Set(n, (table + " [" + std::to_string(i++) + "].Name").c_str(), name);
        }
        return n;
    }
    // Gives the port status 1 and an address with a 24-bit mask. Tests that need a port without an
    // address call physical() instead, because several protocols are not considered at all without
    // one.
    static RtrT_Interface *numbered(RtrT_Router_Desc *d, const char *name, const char *address) {
        RtrT_Interface *intf = physical(d, name);
        Rtr_Interface_Status_Set(intf, 1);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, address, "255.255.255.0");
        return intf;
    }
    static void write(RtrT_Router_Desc *d) { Rtr_Attrs_From_Description_Set(d, nullptr, 1); }
};

// Gives one port a mix of set and unset OSPF values and a second port nothing but the passive
// flag. Set values must arrive, zero included, and unset ones must leave their cells alone.
TEST_F(IntfProtocolRowsTest, OspfRowDeduplicatesProcessTagsAndWritesTimers) {
    EtsT_Obj_Handle n = router({"Gi0/0", "Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    prg_list_insert(d->ospf_instance_lptr, Rtr_OSPF_Instance_Create(0), -1);
    RtrT_Interface *gi0 = numbered(d, "Gi0/0", "10.0.0.1");
    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Get(gi0, 5);
    ospf->active = 1;
    // No dead interval is set, but 40.0 is expected below, four times this value. The transmission
    // delay is unset too and stays unwritten.
    ospf->hello_interval = 10.0;
    ospf->cost = 20;
    // Zero is a real priority and has to be written. It must not be taken for "not set".
    ospf->priority = 0;
    ospf->network_type = 2;
    // Later repeats are dropped and the first occurrences keep their order, so "1,2,1,3" becomes
    // "1,2,3" both in the cell and in this buffer.
    std::strcpy(ospf->process_list_str, "1,2,1,3");
    // The area is given as text here; the loopback test gives it as a number through a pointer.
    // The writer has to handle either form.
    ospf->area_str = prg_string_copy("0.0.0.1");
    RtrT_Interface *gi1 = numbered(d, "Gi0/1", "10.0.1.1");
    RtrT_Interface_OSPF *passive = Rtr_Interface_Settings_OSPF_Get(gi1, 5);
    passive->active = 0; /* passive only through its own flag: no membership, no row */
    passive->passive = 1;

    write(d);

    const std::string row = "OSPF Parameters.Interface Information [0].";
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Routing Protocol(s)"), "OSPF");
    EXPECT_EQ(text(n, row + "Status"), "Enabled");
    EXPECT_EQ(text(n, row + "Process Tag(s)"), "1,2,3");
    EXPECT_STREQ(ospf->process_list_str, "1,2,3");
    EXPECT_EQ(real_at(n, row + "Timers.Hello Interval"), 10.0);
    EXPECT_EQ(real_at(n, row + "Timers.Router Dead Interval"), 40.0);
    EXPECT_EQ(text(n, row + "Timers.Interface Transmission Delay"), "<unreadable>") << "unset delay stays unwritten";
    expect_texts(n, {
                        {row + "Cost", "20"},
                        {row + "Router Priority", "0"},
                        {row + "Type", "Point To Multipoint"},
                        {row + "Area ID", "0.0.0.1"},
                        {"IP Routing Parameters.Interface Information [1].Routing Protocol(s)", "None"},
                    });
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Tries the list cleaner on its own. "10" must survive although it is longer than one character,
// the empty list stays empty, and "A,a" keeps both because tags are compared with case.
TEST_F(IntfProtocolRowsTest, ProcessTagDeduplication) {
    const struct {
        const char *in, *out;
    } cases[] = {{"1,2,1,3", "1,2,3"}, {"10", "10"}, {"", ""}, {"a,a,a", "a"}, {"A,a", "A,a"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        // The function rewrites its argument, so each case is copied into a writable buffer. A
        // string literal must not be passed to it.
        char list[RTRC_INTF_PROTO_LIST_LEN];
        std::strcpy(list, c.in);
        rtr_attrs_remove_duplicates_from_ospf_process_id_list(list);
        EXPECT_STREQ(list, c.out);
    }
}

// Sets up one EIGRP process with two instances and gives the interface a settings record for just
// one of the two AS numbers. The per-AS tables must end up with one entry per AS, keyed in the
// same order throughout, with the missing AS filled from defaults.
TEST_F(IntfProtocolRowsTest, EigrpRowsKeyEveryPerAsTableByAS) {
    EtsT_Obj_Handle n = router({"Se0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_EIGRP_Process *process = Rtr_EIGRP_Process_Create();
    process->process_id = 65000;
    // An instance with AS number 0 has none of its own and takes the process number. The instances
    // 0 and 10 under process 65000 therefore read "65000,10".
    for (int32_t as : {0, 10}) {
        RtrT_EIGRP_Instance *instance = Rtr_EIGRP_Instance_Create();
        instance->as_number = as;
        RtrT_EIGRP_Network *net = Rtr_EIGRP_Network_Create();
        net->address = Rtr_Address_String_To_Value("192.168.1.0");
        prg_list_insert(instance->networks, net, -1);
        prg_list_insert(process->instances, instance, -1);
    }
    prg_list_insert(d->eigrp_process_lptr, process, -1);
    RtrT_Interface *se = numbered(d, "Se0/0", "192.168.1.200");
    se->media_type = RTRC_MEDIA_SERIAL;
    // At 64000 on a serial line the link counts as slow, so hello is 60 and hold time 180. Neither
    // number is set by the test.
    se->bandwidth = 64000.0;
    // Uses 65000, the number the first instance resolves to. The writer must find this record
    // again and not add a second entry for the same AS.
    RtrT_Interface_EIGRP_AS *first = Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(65000, se);
    for (const char *a : {"10.1.0.0", "10.2.0.0"}) {
        // The memory is raw until the assignment of an empty value that follows. That step has to
        // come before the fields are set, so that the ones not mentioned here are zero.
        auto *s = static_cast<RtrT_EIGRP_Summary_Info *>(prg_mem_alloc(sizeof(RtrT_EIGRP_Summary_Info)));
        *s = {};
        s->address = Rtr_Address_String_To_Value(a);
        s->mask_text = prg_string_copy("255.255.0.0");
        prg_list_insert(first->summary_lptr, s, -1);
    }
    first->auth_mode = 2;

    write(d);

    const std::string row = "EIGRP Parameters.Interface Information [0].";
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Routing Protocol(s)"), "EIGRP");
    EXPECT_EQ(text(n, row + "AS(es)"), "65000,10");
    // Two and not three: the existing record and the instance with AS 0 are the same AS.
    EXPECT_EQ(count(n, row + "Hello Interval"), 2) << "one entry per AS, 65000 reused";
    EXPECT_EQ(text(n, row + "Hello Interval [0].AS"), "65000");
    EXPECT_EQ(real_at(n, row + "Hello Interval [0].Hello Interval"), 60.0);
    EXPECT_EQ(text(n, row + "Hold Time [1].AS"), "10");
    EXPECT_EQ(real_at(n, row + "Hold Time [1].Hold Time"), 180.0);
    EXPECT_EQ(text(n, row + "Bandwidth Percent [0].Percent"), "50");
    EXPECT_EQ(text(n, row + "Split Horizon [1].Split Horizon"), "Enabled");
    EXPECT_EQ(count(n, row + "Summary Addresses"), 2);
    EXPECT_EQ(text(n, row + "Summary Addresses [1].Address"), "10.2.0.0");
    // Both summaries hang on the record for 65000, so both rows carry that number and AS 10 adds
    // none.
    EXPECT_EQ(text(n, row + "Summary Addresses [1].AS"), "65000");
    EXPECT_EQ(text(n, row + "Authentication [0].Mode"), "<unreadable>") << "mode 2 writes no mode";
    EXPECT_EQ(text(n, row + "Authentication [0].Key Chain"), "None");
    // AS 10 has no record and gets the default "None", whereas the unsupported mode code on 65000
    // leaves its cell alone. The two cases must not be folded into one.
    EXPECT_EQ(text(n, row + "Authentication [1].Mode"), "None");
    EXPECT_EQ(text(n, row + "Status"), "Enabled");
}

// Calls the EIGRP row writer directly on interfaces that have nothing but the AS list text.
// Without AS records the tables must still be keyed, one entry for 100 and one for 200, and the
// hello time must depend on the link.
TEST_F(IntfProtocolRowsTest, EigrpAsListOnlyGivesKeyedRowsAndSlowLinkHello) {
    EtsT_Obj_Handle n = router({"Se0/0", "Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *se = physical(d, "Se0/0");
    se->media_type = RTRC_MEDIA_SERIAL;
    se->bandwidth = 64000.0;
    RtrT_Interface *gi = physical(d, "Gi0/0");
    gi->media_type = RTRC_MEDIA_ETHERNET;
    gi->bandwidth = 100000000.0;
    // Both interfaces get the same list, so differences between their rows come from media type
    // and bandwidth alone.
    for (RtrT_Interface *intf : {se, gi}) std::strcpy(Rtr_Interface_Settings_EIGRP_Get(intf)->as_list_str, "100,200");
    for (int32_t i = 0; i < 2; ++i) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, Ets_Topo_Child_Get(nullptr, n, 0, 0), 0, 0);
        EtsT_Obj_Handle table;
        // The order in this loop is fetch the table, fill a row in it, set the table back on the
        // node, destroy the handle. The handle has to stay alive until the set has used it.
        ASSERT_EQ(Ets_Obj_Attr_Get(n, "EIGRP Parameters.Interface Information", &table), 1);
        // Row i belongs to the i-th name given to router(): 0 is Se0/0 and 1 is Gi0/0. The pairing
        // with the settings in the next call depends on this.
        Ets_Topo_Child_Get(&row, table, ETSC_OBJTYPE_ROW, i);
        rtr_run_intf_config_interface_EIGRP(row, (i == 0 ? se : gi)->eigrp_ptr, i == 0 ? se : gi);
        Ets_Obj_Attr_Set(n, "EIGRP Parameters.Interface Information", table);
        Ets_Obj_Destroy(table);
    }
    const std::string se_row = "EIGRP Parameters.Interface Information [0].";
    const std::string gi_row = "EIGRP Parameters.Interface Information [1].";
    EXPECT_EQ(text(n, se_row + "Hello Interval [1].AS"), "200");
    EXPECT_EQ(real_at(n, se_row + "Hello Interval [1].Hello Interval"), 60.0);
    EXPECT_EQ(text(n, se_row + "Split Horizon [0].AS"), "100");
    EXPECT_EQ(count(n, se_row + "Summary Addresses"), 0);
    EXPECT_EQ(text(n, gi_row + "Hello Interval [0].AS"), "100");
    // The fast Ethernet link gets its AS key but no hello value, so the model's own stays in
    // force. The slow serial line above gets 60.
    EXPECT_EQ(text(n, gi_row + "Hello Interval [0].Hello Interval"), "<unreadable>");
    EXPECT_EQ(text(n, gi_row + "AS(es)"), "100,200");
}

// Runs three protocols on one port to fix the order of the protocol text, "IGRP,RIP,OSPF",
// although RIP and OSPF are switched on by flags and IGRP is not.
TEST_F(IntfProtocolRowsTest, IgrpAndRipRowsAndProtocolList) {
    EtsT_Obj_Handle n = router({"Gi0/0", "Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    for (int32_t as : {100, 200}) {
        RtrT_IGRP_Instance *igrp = Rtr_IGRP_Instance_Create();
        igrp->as_number = as;
        prg_list_strings_append(igrp->networks, "10.0.0.0", nullptr);
        prg_list_strings_append(igrp->passive_interfaces, "Gi0/0", nullptr);
        prg_list_insert(d->igrp_instance_lptr, igrp, -1);
    }
    RtrT_RIP_Instance *rip_instance = Rtr_RIP_Instance_Create();
    prg_list_insert(d->rip_instance_lptr, rip_instance, -1);
    prg_list_insert(d->ospf_instance_lptr, Rtr_OSPF_Instance_Create(0), -1);
    RtrT_Interface *gi0 = numbered(d, "Gi0/0", "10.1.2.3");
    RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(gi0);
    rip->active = 1;
    // Send code 3 means both versions. Receive code 7 has no meaning, so its cell is left alone
    // and one message is logged.
    rip->send_version = 3;
    rip->receive_version = 7;
    // Code 2 stands for an explicit "off" and is written as "Disabled".
    rip->triggered = 2;
    rip->cost = 16;
    Rtr_Interface_Settings_OSPF_Get(gi0, 5)->active = 1;
    RtrT_Interface *gi1 = physical(d, "Gi0/1"); /* no IP address: no IGRP, EIGRP or RIP test */
    Rtr_Interface_Settings_RIP_Get(gi1)->active = 1;

    write(d);

    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Routing Protocol(s)"), "IGRP,RIP,OSPF");
    EXPECT_EQ(text(n, "IGRP Parameters.Interface Information [0].AS(es)"), "100,200");
    EXPECT_EQ(text(n, "IGRP Parameters.Interface Information [0].Silent Mode"), "Enabled");
    const std::string rip_row = "RIP Parameters.Interface Information [0].";
    expect_texts(n, {
                        {rip_row + "Status", "Enabled"},
                        {rip_row + "Send Version", "Version1&2"},
                        {rip_row + "Receive Version", "<unreadable>"},
                        {rip_row + "Triggered Extension", "Disabled"},
                        {rip_row + "Cost", "16"},
                        {rip_row + "Advertisement Mode", "Split Horizon with Poison Reverse"},
                        {"IP Routing Parameters.Interface Information [1].Routing Protocol(s)", "None"},
                    });
    // The bars separate the parts of a message, so this one has text in its first part only. It
    // comes from the receive version; the valid send version adds none.
    EXPECT_EQ(messages(), std::vector<std::string>{"RIP version value is invalid.||"});
}

// Combines a running port with partly filled settings and a second port known just from the
// process's passive list. Values are kept per level, and a level that was never configured must
// leave its cell alone instead of showing 0.
TEST_F(IntfProtocolRowsTest, IsisRowWritesPerLevelCompounds) {
    EtsT_Obj_Handle n = router({"Gi0/0", "Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    // The hostname is needed for the message at the end, which names the router.
    Rtr_Description_Hostname_Set(d, "R1");
    RtrT_ISIS_Instance *instance = Rtr_ISIS_Instance_Create(0);
    instance->process_tag = prg_string_copy("core");
    // This code and the interface's circuit type below are numbered differently: 1 here gives
    // "Level-2-only" on the passive port, while 2 on the interface gives "Level-1-2". Do not share
    // one table between them.
    instance->is_type = 1;
    prg_list_strings_append(instance->passive_interfaces, "Gi0/1", nullptr);
    prg_list_insert(d->isis_instance_lptr, instance, -1);
    RtrT_Interface *gi0 = numbered(d, "Gi0/0", "10.0.0.1");
    RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Get(gi0);
    isis->active = 1;
    isis->circuit_type = 2;
    // Level 2 is passive and level 1 is not. The row has a single silent mode cell, so the writer
    // settles on "Disabled" and reports the conflict.
    isis->level2_passive = 1;
    // Index 0 is level 1 and index 1 is level 2. A TE metric of -1 is not left out but written as
    // "IGP Metric", unlike the -1 for the retransmit interval below, which writes nothing.
    isis->level[0].te_metric = -1;
    isis->level[1].te_metric = 20;
    isis->level[1].metric = 30;
    isis->retransmit_throttle_interval = -1;
    // The level argument counts from 0 as well, so 1 sets the password that is read back as
    // Level-2.
    Rtr_Interface_ISIS_Level_Password_Set(isis, 1, "secret");
    numbered(d, "Gi0/1", "10.0.1.1"); /* not running, no settings, passive in the instance */

    write(d);

    const std::string row = "IS-IS Parameters.Interface Information [0].";
    expect_texts(n, {
                        {"IP Routing Parameters.Interface Information [0].Routing Protocol(s)", "IS-IS"},
                        {row + "Status", "Enabled"},
                        {row + "Silent Mode", "Disabled"},
                        {row + "Circuit Type", "Level-1-2"},
                        {row + "TE Metrics.Level-1", "IGP Metric"},
                        {row + "TE Metrics.Level-2", "20"},
                        {row + "Metrics.Level-2", "30"},
                        {row + "Authentication.Level-2 Password", "secret"},
                        {row + "Mesh Group", "<unreadable>"}, /* never configured: group 0 would be a group */
                        {row + "Tag", "<unreadable>"},
                        {row + "Hello Padding.Level-1", "Enabled"},
                        {row + "Fastflood Threshold.Level-2", "10"},
                        {row + "LDP Synchronization.Level-1", "Disabled"},
                        {row + "Timers.Hello Multiplier.Level-1", "<unreadable>"},
                        {row + "Timers.Retransmit Throttle Interval", "<unreadable>"},
                        /* per-level values never configured: not written as 0 */
                        {row + "Metrics.Level-1", "<unreadable>"},
                        {row + "Priority.Level-1", "<unreadable>"},
                        {row + "Priority.Level-2", "<unreadable>"},
                        {row + "Timers.CSNP Interval.Level-1", "<unreadable>"},
                        {row + "Timers.Hello Interval.Level-2", "<unreadable>"},
                    });
    EXPECT_EQ(text(n, row + "Timers.LSP Interval"), "<unreadable>") << "never configured: not written as 0";
    const std::string passive = "IS-IS Parameters.Interface Information [1].";
    EXPECT_EQ(text(n, passive + "Silent Mode"), "Enabled");
    EXPECT_EQ(text(n, passive + "Process"), "core");
    EXPECT_EQ(text(n, passive + "Circuit Type"), "Level-2-only");
    EXPECT_EQ(text(n, passive + "Status"), "Disabled") << "not running: the model's status stays";
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Router Config Import:|ISIS interface Gi0/0 on router R1 has one level that is active "
                                       "and another level that is passive.|Setting interface's Silent Mode to Disabled."});
}

// Per-level priorities: each level's own, 0 ("never the designated system") included; an unset
// level is left to the model.
TEST_F(IntfProtocolRowsTest, IsisPriorityPerLevel) {
    // -1 means unset and is expected to leave the cell unreadable. 0 is a value like others and
    // must be written, so the writer has to test for negative and not for zero.
    const struct {
        int32_t level1, level2;
        const char *text1, *text2;
    } cases[] = {{0, 90, "0", "90"}, {-1, 127, "<unreadable>", "127"}, {64, -1, "64", "<unreadable>"}};
    // Gives the node of each pass its own name: R1, R2 and R3.
    int k = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.level1) + "/" + std::to_string(c.level2));
        EtsT_Obj_Handle n = router({"Gi0/0"}, ("R" + std::to_string(++k)).c_str());
        RtrT_Router_Desc *d = desc(n);
        prg_list_insert(d->isis_instance_lptr, Rtr_ISIS_Instance_Create(0), -1);
        RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Get(numbered(d, "Gi0/0", "10.0.0.1"));
        isis->active = 1;
        isis->level[0].priority = c.level1;
        isis->level[1].priority = c.level2;
        write(d);
        const std::string row = "IS-IS Parameters.Interface Information [0].Priority.";
        EXPECT_EQ(text(n, row + "Level-1"), c.text1);
        EXPECT_EQ(text(n, row + "Level-2"), c.text2);
    }
}

// Uses two groups on one port, the first with nothing set and the second nearly full, so that set
// and unset columns can be compared within one table. router() makes no HSRP rows; they are
// appended in interface order, and groups in list order.
TEST_F(IntfProtocolRowsTest, HsrpRowsAreAppendedAndUnsetValuesLeftToTheModel) {
    EtsT_Obj_Handle n = router({"Gi0/0", "Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *gi0 = numbered(d, "Gi0/0", "10.0.0.1");
    RtrT_Interface *gi1 = numbered(d, "Gi0/1", "10.0.1.1");
    for (RtrT_Interface *intf : {gi0, gi1}) {
        intf->hsrp_ptr = Rtr_Interface_HSRP_Create();
        intf->hsrp_ptr->active = 1;
    }
    RtrT_HSRP_Group *plain = Rtr_HSRP_Group_Create(); /* every value unset */
    prg_list_insert(gi0->hsrp_ptr->group_lptr, plain, -1);
    RtrT_HSRP_Group *full = Rtr_HSRP_Group_Create();
    full->number = 5;
    full->priority = 110;
    // Too small to be written: the hello cell stays unreadable while the hold time of 12.0 beside
    // it goes through. One refused timer must not hold back the other.
    full->hello_interval = 0.01;
    full->hold_time = 12.0;
    full->preempt = 1;
    full->preempt_delay = 30.0;
    full->virtual_addr_lptr = prg_list_create();
    // The first address becomes the primary one and the rest are joined with a comma and a blank.
    // It equals the port's own address, and that does not remove it from the list.
    for (const char *a : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) {
        // The record is allocated raw and then assigned as a whole, which sets the second field to
        // 0.
        auto *addr = static_cast<RtrT_Address *>(prg_mem_alloc(sizeof(RtrT_Address)));
        *addr = {Rtr_Address_String_To_Value(a), 0};
        prg_list_insert(full->virtual_addr_lptr, addr, -1);
    }
    full->tracked_intf_lptr = prg_list_create();
    // The same interface is tracked twice with different decrements. Both rows must appear, 10
    // before 20, so tracked names are not merged.
    for (int32_t decrement : {10, 20}) {
        RtrT_HSRP_Tracked_Interface *t = Rtr_HSRP_Tracked_Intf_Create();
        Rtr_HSRP_Tracked_Interface_Name_Set(t, "Se0/0");
        t->priority_decrement = decrement;
        prg_list_insert(full->tracked_intf_lptr, t, -1);
    }
    prg_list_insert(gi0->hsrp_ptr->group_lptr, full, -1);
    gi1->hsrp_ptr->icmp_redirects_ptr = Rtr_HSRP_ICMP_Redirects_Create();
    // Set on the interface and not on a group, but shown in the group's virtual address row. That
    // is why this port needs a group, even one without any values.
    gi1->hsrp_ptr->use_intf_mac = 1;
    prg_list_insert(gi1->hsrp_ptr->group_lptr, Rtr_HSRP_Group_Create(), -1);

    write(d);

    ASSERT_EQ(count(n, "HSRP Parameters"), 2);
    EXPECT_EQ(text(n, "HSRP Parameters [0].Interface Name"), "Gi0/0");
    EXPECT_EQ(text(n, "HSRP Parameters [1].Interface Name"), "Gi0/1");
    EXPECT_EQ(text(n, "HSRP Parameters [0].Status"), "Enabled");
    const std::string g0 = "HSRP Parameters [0].Group Information [0].";
    // Number and priority are checked through the helper that tells an unwritten cell apart from a
    // written one, because a model default in the cell would otherwise look like a written value.
    EXPECT_EQ(test_support::cell_text_or_unset(n, g0 + "Number"), test_support::kNotWritten) << "unset group number";
    EXPECT_EQ(test_support::cell_text_or_unset(n, g0 + "Interface Priority"), test_support::kNotWritten) << "unset priority";
    EXPECT_EQ(text(n, g0 + "Timers [0].Advertisement Interval"), "<unreadable>");
    EXPECT_EQ(text(n, g0 + "Preemption Parameters [0].Delay"), "<unreadable>");
    EXPECT_EQ(text(n, g0 + "Preemption Parameters [0].Sync Delay"), "<unreadable>");
    EXPECT_EQ(text(n, g0 + "Virtual Address Information [0].Primary IP Address"), "No IP Address");
    const std::string g1 = "HSRP Parameters [0].Group Information [1].";
    EXPECT_EQ(text(n, g1 + "Number"), "5");
    EXPECT_EQ(text(n, g1 + "Interface Priority"), "110");
    EXPECT_EQ(text(n, g1 + "Timers [0].Hello Interval"), "<unreadable>");
    EXPECT_EQ(real_at(n, g1 + "Timers [0].Hold Time"), 12.0);
    EXPECT_EQ(text(n, g1 + "Preemption Parameters [0].Status"), "Enabled");
    EXPECT_EQ(real_at(n, g1 + "Preemption Parameters [0].Delay"), 30.0);
    expect_texts(n, {
                        {g1 + "Virtual Address Information [0].Primary IP Address", "10.0.0.1"},
                        {g1 + "Virtual Address Information [0].Secondary IP Addresses", "10.0.0.2, 10.0.0.3"},
                        {g1 + "Tracking Information [0].Interface Name", "Se0/0"},
                        {g1 + "Tracking Information [0].Priority Decrement", "10"},
                        {g1 + "Tracking Information [1].Priority Decrement", "20"},
                        {"HSRP Parameters [1].ICMP Redirects [0].Status", "Enabled"},
                        {"HSRP Parameters [1].ICMP Redirects [0].Redirect to HSRP Router", "<unreadable>"},
                    });
    EXPECT_EQ(text(n, "HSRP Parameters [1].Group Information [0].Virtual Address Information [0].MAC Address"),
              "Use interface MAC address");
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Runs in two halves. First the full write gives a physical port its IPsec row; then the
// subinterface and tunnel writers are called directly on a hand-made cache, where the reuse of a
// parent row can be watched.
TEST_F(IntfProtocolRowsTest, IpsecRowsNamePhysicalInterfacesAndNestSubinterfaces) {
    EtsT_Obj_Handle n = router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *gi0 = numbered(d, "Gi0/0", "10.0.0.1");
    gi0->security_ptr = Rtr_Interface_Security_Create();
    gi0->security_ptr->crypto_map_set_str = prg_string_copy("VPN");
    gi0->security_ptr->crypto_connect_vlan = 12;

    write(d);

    EXPECT_EQ(text(n, "IPSec Parameters.Interface Information [0].Name"), "Gi0/0");
    EXPECT_EQ(text(n, "IPSec Parameters.Interface Information [0].Security Association/Crypto Map Set Name"), "VPN");
    EXPECT_EQ(text(n, "IPSec Parameters.Interface Information [0].Crypto Connect VLAN"), "12");

    /* Subinterfaces directly: the parent's row is appended once and reused (ignoring case). */
    RtrT_Attrs_IP_H cache;
    // Clearing must come before the flag and the handles are filled in, since it would wipe them.
    // The row writers take their target tables from this cache and not from the node.
    rtr_attrs_IP_H_clear(&cache);
    cache.ipsec_flag = 1;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IPSec Parameters.Interface Information", &cache.ipsec_intf_info_h), 1);
    // Empties the table, so that the row left by the write above does not count in the checks
    // below.
    Ets_Obj_Attr_Set(cache.ipsec_intf_info_h, "count", 0);
    // Gi0/2 has no row yet, so the first subinterface has to append one. The second must find it
    // and nest beside the first: one parent row with two children, not two parents.
    RtrT_Interface *parent = physical(d, "Gi0/2");
    for (const char *name : {"Gi0/2.10", "Gi0/2.20"}) {
        RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
        Rtr_Interface_Name_Set(sub, name);
        Rtr_Description_Interface_Append(d, sub);
        sub->security_ptr = Rtr_Interface_Security_Create();
        rtr_attrs_config_subinterface_security(&cache, sub);
    }
    RtrT_Interface *tunnel = Rtr_Interface_Tunnel_Create();
    Rtr_Interface_Name_Set(tunnel, "Tunnel0");
    Rtr_Description_Interface_Append(d, tunnel);
    tunnel->security_ptr = Rtr_Interface_Security_Create();
    // The same VLAN number that was written for the physical port must not appear for a tunnel.
    tunnel->security_ptr->crypto_connect_vlan = 12;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IPSec Parameters.Tunnel Interfaces", &cache.ipsec_tunnel_h), 1);
    rtr_attrs_config_tunnel_interface_security(&cache, tunnel);
    // With an empty path, count() gives the number of rows of the table behind the handle itself.
    EXPECT_EQ(count(cache.ipsec_intf_info_h, ""), 1);
    EXPECT_EQ(text(cache.ipsec_intf_info_h, "Name"), "Gi0/2");
    EXPECT_EQ(count(cache.ipsec_intf_info_h, "Subinterface Information"), 2);
    EXPECT_EQ(text(cache.ipsec_intf_info_h, "Subinterface Information [1].Name"), "Gi0/2.20");
    EXPECT_EQ(text(cache.ipsec_tunnel_h, "Name"), "Tunnel0");
    EXPECT_EQ(text(cache.ipsec_tunnel_h, "Crypto Connect VLAN"), "<unreadable>");
    // The two handles were fetched by this test, so it also destroys them, after the last read
    // through them. They are never set back on the node.
    Ets_Obj_Destroy(cache.ipsec_intf_info_h);
    Ets_Obj_Destroy(cache.ipsec_tunnel_h);
}

// Covers the columns that do not belong to one protocol. The serial port has settings for them,
// and the Ethernet port is there for the cases where information is missing.
TEST_F(IntfProtocolRowsTest, CommonSettingsColumns) {
    EtsT_Obj_Handle n = router({"Se0/0", "Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *se = numbered(d, "Se0/0", "10.0.0.1");
    se->media_type = RTRC_MEDIA_SERIAL;
    // Stored in bits per second and written divided by 1000, so 1544000 reads "1544". The data
    // rate below is scaled the same way, 100000000 to 100000, while the delay goes through
    // unchanged.
    se->bandwidth = 1544000.0;
    se->delay = 20000.0;
    // The name counts when its flag is set. The outgoing filter has both and is written; the
    // incoming one has a name without the flag.
    se->out_filter_set = 1;
    se->out_filter_name = prg_string_copy("101");
    se->in_filter_name = prg_string_copy("ignored"); /* flag clear: not written */
    // Zero is an explicit "Drop" and has to be written. The mask reply setting is not touched and
    // stays unreadable.
    se->directed_broadcast = 0;
    se->l2_transport_status = 1;
    // Status 1 and protocol 2 are expected to read "Enabled" and "PVST" in the nested transport
    // row.
    se->l2_transport_protocol = 2;
    se->data_rate = 100000000.0;
    RtrT_Interface *gi = numbered(d, "Gi0/0", "10.0.1.1");
    gi->bandwidth = 999.0; /* no media type: no metric information */

    write(d);

    const std::string se_row = "IP Routing Parameters.Interface Information [0].";
    const std::string gi_row = "IP Routing Parameters.Interface Information [1].";
    EXPECT_EQ(text(n, se_row + "Metric Information.Bandwidth"), "1544");
    EXPECT_EQ(real_at(n, se_row + "Metric Information.Delay"), 20000.0);
    expect_texts(n, {
                        {se_row + "Packet Filter.Send Filter", "101"},
                        {se_row + "Packet Filter.Receive Filter", "<unreadable>"},
                        {se_row + "Interface Configurations.Directed Broadcast", "Drop"},
                        {se_row + "Interface Configurations.Mask Reply", "<unreadable>"},
                        {se_row + "Interface Configurations.Layer 2 Transport [0].Status", "Enabled"},
                        {se_row + "Interface Configurations.Layer 2 Transport [0].Layer 2 Protocol", "PVST"},
                    });
    EXPECT_EQ(real_at(n, se_row + "Interface Speed"), 100000.0);
    EXPECT_EQ(text(n, gi_row + "Metric Information.Bandwidth"), "<unreadable>");
    // Without filters the whole compound holds the symbol "None", which is read by its own call
    // because there is no cell below it to look at. The buffer starts empty, so a read that fails
    // does not pass for "None".
    char symbol[64] = "";
    Ets_Obj_Attr_Symbol_Get(n, (gi_row + "Packet Filter").c_str(), symbol);
    EXPECT_STREQ(symbol, "None");
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

/* A metric table of more than one row is a model the writer does not know: it says so and leaves
 * every row of the table as it was, while the interface's other columns are written. */
TEST_F(IntfProtocolRowsTest, MetricInformationOfTwoRowsIsReportedAndLeftUnwritten) {
    EtsT_Obj_Handle n = router({"Se0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *se = numbered(d, "Se0/0", "10.0.0.1");
    se->media_type = RTRC_MEDIA_SERIAL;
    se->bandwidth = 1544000.0;
    se->delay = 20000.0;
    const std::string metric = "IP Routing Parameters.Interface Information [0].Metric Information";
    // Asserted, because the test proves nothing if the model refuses a second row and the table
    // keeps its usual size.
    ASSERT_EQ(Ets_Obj_Attr_Set(n, (metric + ".count").c_str(), 2), 1);

    write(d);

    // The writer must neither shrink the table to a size it knows nor fill one of the two rows.
    EXPECT_EQ(count(n, metric), 2);
    for (const char *row : {" [0].", " [1]."}) {
        EXPECT_EQ(text(n, metric + row + "Bandwidth"), "<unreadable>") << row;
        EXPECT_EQ(text(n, metric + row + "Delay"), "<unreadable>") << row;
    }
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Address"), "10.0.0.1");
    const std::vector<std::string> logged = messages();
    // The size is asserted before the first entry is read, and it also shows that the problem is
    // reported once and not once per row.
    ASSERT_EQ(logged.size(), 1u);
    // Searches for the text instead of comparing the whole entry, since an entry can carry further
    // parts around it.
    EXPECT_NE(logged[0].find(RTR_MSG_METRIC_INFO_BAD), std::string::npos) << logged[0];
}

} // namespace attrs_test
