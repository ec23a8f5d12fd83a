/* Rows of the appended and nested interface kinds written through the router write entry
 * against the shipped "router" node model (loopbacks, subinterfaces, tunnels, VLAN and
 * aggregate interfaces), and the MPLS/RSVP/LDP row writers' value rules. */
#include "attrs/intf_kinds.h"
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "mpls/rtr_services_intf_params.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_rip_records.h"

namespace attrs_test {

// Exercises the write entry end to end: a test builds a node, fills the router description tied to
// it, calls the writer once and reads the node's cells back as text. The helpers share one
// convention: the port names given to router() become the first rows of the routing and protocol
// tables, in that order, so "[0]" in an expected path is the first name. Description records have
// to be complete before write() runs, since the checks read the node and not the description.
// Records that a test hangs on an interface by hand are taken off again after the write where the
// test still owns them.
class IntfKindsTest : public AttrsTest {
protected:
    // The checks here are EXPECT and not ASSERT because a gtest ASSERT returns without a value and
    // so cannot stand in a function that returns the node.
    EtsT_Obj_Handle router(std::initializer_list<const char *> names) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "R1", "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        ports(n, names);
        // Each protocol table gets the same names in the same order, so one row index means the
        // same port in all of them. A protocol added to these tests needs its table listed here,
        // or its interface rows will have no named row to match.
        for (const char *proto : {"OSPF Parameters", "RIP Parameters", "IGRP Parameters", "EIGRP Parameters", "IS-IS Parameters",
                                  "MPLS Parameters", "RSVP Protocol Parameters", "LDP Parameters"}) {
            const std::string table = std::string(proto) + ".Interface Information";
            // The count comes first because it creates the rows that the loop below then names by
            // index.
            Ets_Obj_Attr_Set(n, (table + ".count").c_str(), static_cast<int32_t>(names.size()));
            int32_t i = 0;
            for (const char *name : names) Ets_Obj_Attr_Set(n, (table + " [" + std::to_string(i++) + "].Name").c_str(), name);
        }
        return n;
    }
    // Returns the interface it was given, so that a call can wrap the creation of an interface and
    // still yield the pointer to keep.
    static RtrT_Interface *with_address(RtrT_Interface *intf, const char *address, const char *mask) {
        Rtr_Interface_Status_Set(intf, 1);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, address, mask);
        return intf;
    }
    // Creates, names and appends a loopback. It gets no address and no status here, so a test that
    // wants a loopback with protocol rows passes the result through with_address().
    static RtrT_Interface *loopback(RtrT_Router_Desc *d, const char *name) {
        RtrT_Interface *intf = Rtr_Interface_Loopback_Create();
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Description_Interface_Append(d, intf);
        return intf;
    }
    // The type argument selects the kind of router written. The tests leave it at 1, except the
    // VLAN test, which passes 4.
    static void write(RtrT_Router_Desc *d, int32_t type = 1) { Rtr_Attrs_From_Description_Set(d, nullptr, type); }
};

// Compares two loopbacks that both run OSPF, one with an address and one without. Both get a row
// in the IP table, but the missing address takes the second out of the OSPF table and turns its
// protocol list into "None".
TEST_F(IntfKindsTest, LoopbacksGetAppendedRowsAndReducedOspfRows) {
    EtsT_Obj_Handle n = router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    // OSPF needs a process on the router as well as active interface settings. RIP gets no process
    // here, yet it is still expected in the protocol list.
    prg_list_insert(d->ospf_instance_lptr, Rtr_OSPF_Instance_Create(0), -1);
    RtrT_Interface *lo0 = with_address(loopback(d, "Loopback0"), "192.168.255.1", "255.255.255.255");
    Rtr_Interface_Description_Set(lo0, "router id");
    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Get(lo0, 5);
    ospf->active = 1;
    // The list goes into a buffer inside the record because the write edits it there: "1,2,1" is
    // "1,2" afterwards, which the last check of this test reads from the record itself.
    std::snprintf(ospf->process_list_str, sizeof ospf->process_list_str, "1,2,1");
    RtrT_Address_Value area = 0;
    ospf->area_ptr = &area;
    // RIP is switched on after OSPF, but the expected text is "RIP,OSPF": the order of the list
    // comes from the writer and not from the order of these settings.
    Rtr_Interface_Settings_RIP_Get(lo0)->active = 1;
    RtrT_Interface *lo1 = loopback(d, "Loopback1"); /* no IP address */
    Rtr_Interface_Settings_OSPF_Get(lo1, 5)->active = 1;

    write(d);
    // The pointer was borrowed from the local variable above, so it is dropped as soon as the
    // write has read it. Otherwise the description would keep an address that dies with the test
    // body.
    ospf->area_ptr = nullptr;

    const std::string ip = "IP Routing Parameters.Loopback Interfaces";
    // An ASSERT, because the checks below index rows 0 and 1 and would mean nothing if the table
    // had another size.
    ASSERT_EQ(count(n, ip), 2);
    EXPECT_EQ(text(n, ip + " [0].Name"), "Loopback0");
    EXPECT_EQ(text(n, ip + " [0].Address"), "192.168.255.1");
    EXPECT_EQ(text(n, ip + " [0].Subnet Mask"), "255.255.255.255");
    EXPECT_EQ(text(n, ip + " [0].Description"), "router id");
    EXPECT_EQ(text(n, ip + " [0].Routing Protocol(s)"), "RIP,OSPF") << "RIP is listed though it gets no row";
    EXPECT_EQ(text(n, ip + " [1].Name"), "Loopback1");
    EXPECT_EQ(text(n, ip + " [1].Address"), "No IP Address");
    EXPECT_EQ(text(n, ip + " [1].Routing Protocol(s)"), "None");

    const std::string o = "OSPF Parameters.Loopback Interfaces";
    ASSERT_EQ(count(n, o), 1) << "the loopback without IP address gets no protocol row";
    EXPECT_EQ(text(n, o + " [0].Name"), "Loopback0");
    EXPECT_EQ(text(n, o + " [0].Status"), "Enabled");
    EXPECT_EQ(text(n, o + " [0].Area ID"), "0.0.0.0");
    EXPECT_EQ(text(n, o + " [0].Process Tag(s)"), "1,2");
    EXPECT_STREQ(ospf->process_list_str, "1,2") << "de-duplicated in place";
}

// The flag does not remove the row, it keeps it from being filled: the table still grows to one
// row, but the name never arrives in it.
TEST_F(IntfKindsTest, LoopbackWithSuppressionFlagStaysEmpty) {
    EtsT_Obj_Handle n = router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    with_address(loopback(d, "Loopback0"), "10.9.9.9", "255.255.255.255")->skip_row = 1;
    write(d);
    EXPECT_EQ(count(n, "IP Routing Parameters.Loopback Interfaces"), 1);
    // Compared with NE because the point is that the writer's name is missing. What the model
    // shows in an unfilled row is left open.
    EXPECT_NE(text(n, "IP Routing Parameters.Loopback Interfaces [0].Name"), "Loopback0");
}

// Puts two subinterfaces under one physical port and looks for them one level down, inside the
// parent's row. They appear in the order they were appended: "gi0/1.100" at [0] and "Gi0/1.200" at
// [1].
TEST_F(IntfKindsTest, SubinterfaceRowsAreNestedUnderTheParent) {
    EtsT_Obj_Handle n = router({"Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    prg_list_insert(d->ospf_instance_lptr, Rtr_OSPF_Instance_Create(0), -1);
    // The parent has no address and no protocol of its own. The nested OSPF row therefore cannot
    // come from the parent's settings, only from the subinterface's.
    RtrT_Interface *parent = physical(d, "Gi0/1");
    RtrT_Interface *sub = with_address(Rtr_Interface_Logical_Subinterface_Create(parent), "10.2.100.1", "255.255.255.0");
    // The name keeps its lower case in the written row, as the OSPF check expects. Ignoring case
    // applies to finding the rows, not to what is stored in them.
    Rtr_Interface_Name_Set(sub, "gi0/1.100"); /* row lookups ignore case */
    Rtr_Description_Interface_Append(d, sub);
    // OSPF is set on this subinterface alone, so its sibling's "None" also shows that the setting
    // does not spread within one parent.
    Rtr_Interface_Settings_OSPF_Get(sub, 5)->active = 1;
    RtrT_Interface *bare = Rtr_Interface_Logical_Subinterface_Create(parent); /* no IP: no RIP test */
    Rtr_Interface_Name_Set(bare, "Gi0/1.200");
    Rtr_Description_Interface_Append(d, bare);
    Rtr_Interface_Settings_RIP_Get(bare)->active = 1;

    write(d);

    const std::string s = "IP Routing Parameters.Interface Information [0].Subinterface Information";
    ASSERT_EQ(count(n, s), 2);
    expect_texts(n, {
                        {s + " [0].Address", "10.2.100.1"},
                        {s + " [0].MTU", "Same as Parent"},
                        {s + " [0].Routing Protocol(s)", "OSPF"},
                        {s + " [1].Routing Protocol(s)", "None"},
                        {"OSPF Parameters.Interface Information [0].Subinterface Information [0].Name", "gi0/1.100"},
                        {"OSPF Parameters.Interface Information [0].Subinterface Information [0].Status", "Enabled"},
                    });
}

// Runs one tunnel per mode code and checks the same set of parameters each time, so a rule that
// depended on the mode by mistake would show. Codes 1, 2, 5 and 9 have a symbol of their own. For
// 6 and 0 the cell keeps what the model had, which happens to read the same as code 1.
TEST_F(IntfKindsTest, TunnelParametersFollowTheirValueRules) {
    struct Case {
        int32_t mode;
        const char *symbol;
    } cases[] = {{1, "GRE"}, {2, "mGRE"}, {5, "IPSec"}, {9, "L2TPv3 (Multipoint)"},
                 {6, "GRE"}, {0, "GRE"}}; /* unwritten: the model's default */
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EtsT_Obj_Handle n = router({"Gi0/0"});
        RtrT_Router_Desc *d = desc(n);
        RtrT_Interface *tun = Rtr_Interface_Tunnel_Create();
        Rtr_Interface_Name_Set(tun, "Tunnel0");
        Rtr_Description_Interface_Append(d, tun);
        RtrT_Interface_Tunnel_Params *p = tun->tunnel_params_ptr;
        p->mode = c.mode;
        // The address is one 32-bit number with the first octet on top: 0x0A, 0x00, 0x00, 0x01
        // reads 10.0.0.1. The destination is left unset, and its cell is expected to stay
        // unwritten.
        p->src_address = 0x0A000001;
        // Zero is a valid key and has to reach the node, so a test for "non-zero" in the writer
        // would break this case.
        p->gre_key = 0;
        p->passenger_proto_lptr = prg_list_create();
        // The nullptr ends the variable argument list; without it the call would read past the
        // last string.
        prg_list_strings_append(p->passenger_proto_lptr, "IP", "IPX", nullptr);
        // Of the two addresses, the second is the one that must appear in the physical address
        // column.
        Rtr_Interface_Tunnel_Multipoint_Dest_Add(p, "1.1.1.1", "2.2.2.2");
        write(d);
        const std::string t = "IP Routing Parameters.Tunnel Interfaces [0].Tunnel Information [0].";
        EXPECT_EQ(text(n, "IP Routing Parameters.Tunnel Interfaces [0].Name"), "Tunnel0");
        EXPECT_EQ(text(n, t + "Tunnel Mode"), c.symbol);
        EXPECT_EQ(text(n, t + "Tunnel Source"), "10.0.0.1");
        EXPECT_EQ(test_support::cell_text_or_unset(n, t + "Tunnel Destination"), test_support::kNotWritten);
        EXPECT_EQ(text(n, t + "GRE Tunnel Key"), "0") << "only -1 is unset";
        EXPECT_EQ(text(n, t + "Time-to-live (TTL)"), "0") << "-1 leaves the model's value";
        EXPECT_EQ(text(n, t + "Passenger Protocol(s)"), "IP,IPX");
        EXPECT_EQ(text(n, t + "Multipoint Tunnel Destinations [0].Tunnel Physical Address"), "2.2.2.2");
        // Empties the message entries, so that nothing logged for this mode is carried into the
        // next one.
        Ets_Msg_Entries_Clear();
    }
}

/* Service interface and BVI rows, one case per line: a service interface's directed broadcast
 * (unset, drop, forward), its service parameters (none, left at their creation values, IES,
 * VPRN) and RIP with and without the node's RIP table of service interfaces; a BVI's bridge
 * group, written only from a bridge-group mapping that holds a group. */
TEST_F(IntfKindsTest, ServiceAndBviRowsFollowTheirValueRules) {
    // Lies outside the service type codes used by the cases (0, 1 and 2) and also differs from -1,
    // which the other columns use for unset. It stands for having no record at all, which is a
    // different case from a record with unset values.
    constexpr int32_t kNoParams = -2;
    struct Case {
        const char *what;
        int32_t kind;               /* RTRC_INTF_SERVICE or RTRC_INTF_BVI */
        int32_t directed_broadcast; /* service */
        int32_t service_type;       /* kNoParams: no parameters record */
        int32_t service_id;
        bool rip, rip_table;
        int32_t encapsulation;                                               /* BVI: layer-2 mapping code, -1 none */
        int32_t group;                                                       /* BVI: bridge group added, -1 none */
        // An initializer_list does not own its elements. The pairs live as long as the cases array
        // because that array is initialised directly with braces. Giving Case a constructor, or
        // copying a Case to somewhere that outlives the array, would leave this member dangling.
        std::initializer_list<std::pair<std::string, std::string>> expected; /* cells of the row */
        int32_t rip_rows;                                                    /* -99: no RIP table */
    };
    // The text that text() gives in these cases for a cell the writer left alone. Cases use it to
    // state that a column must stay unwritten.
    const std::string absent = "<unreadable>";
    // Type and number are judged separately. Type 0 gives "IES", 1 gives "VPRN" and 2 writes no
    // type; number -1 writes no ID whatever the type is. So type 0 with -1 still shows "IES" and
    // has no ID, while 1 with 400 shows both. Entries are positional: a field inserted into Case
    // shifts the values after it in all of them.
    const Case cases[] = {
        {"directed broadcast unset",
         RTRC_INTF_SERVICE,
         -1,
         kNoParams,
         -1,
         false,
         true,
         -1,
         -1,
         {{"Interface Configurations [0].Directed Broadcast", absent}, {"Service ID", absent}, {"Service Type", absent}},
         0},
        {"directed broadcast drop",
         RTRC_INTF_SERVICE,
         0,
         kNoParams,
         -1,
         false,
         true,
         -1,
         -1,
         {{"Interface Configurations [0].Directed Broadcast", "Drop"}},
         0},
        {"directed broadcast forward",
         RTRC_INTF_SERVICE,
         1,
         kNoParams,
         -1,
         false,
         true,
         -1,
         -1,
         {{"Interface Configurations [0].Directed Broadcast", "Forward"}},
         0},
        {"parameters at their creation values",
         RTRC_INTF_SERVICE,
         -1,
         2,
         -1,
         false,
         true,
         -1,
         -1,
         {{"Service ID", absent}, {"Service Type", absent}, {"Routing Protocol(s)", "None"}},
         0},
        {"VPRN 400",
         RTRC_INTF_SERVICE,
         -1,
         1,
         400,
         false,
         true,
         -1,
         -1,
         {{"Service ID", "400"}, {"Service Type", "VPRN"}, {"Address", "172.16.40.1"}, {"Subnet Mask", "255.255.255.0"}},
         0},
        {"IES 300", RTRC_INTF_SERVICE, -1, 0, 300, false, true, -1, -1, {{"Service ID", "300"}, {"Service Type", "IES"}}, 0},
        {"IES without a number",
         RTRC_INTF_SERVICE,
         -1,
         0,
         -1,
         false,
         true,
         -1,
         -1,
         {{"Service ID", absent}, {"Service Type", "IES"}},
         0},
        {"RIP with the table", RTRC_INTF_SERVICE, -1, 1, 400, true, true, -1, -1, {{"Routing Protocol(s)", "RIP"}}, 1},
        {"RIP without the table", RTRC_INTF_SERVICE, -1, 1, 400, true, false, -1, -1, {{"Routing Protocol(s)", "RIP"}}, -99},
        {"BVI with a VLAN mapping",
         RTRC_INTF_BVI,
         -1,
         kNoParams,
         -1,
         false,
         true,
         RTRC_LAYER2_ENCAP_VLAN,
         -1,
         {{"Bridge Group ID", absent}},
         0},
        {"BVI with an empty group list",
         RTRC_INTF_BVI,
         -1,
         kNoParams,
         -1,
         false,
         true,
         RTRC_LAYER2_ENCAP_BRIDGE_GROUP,
         -1,
         {{"Bridge Group ID", absent}},
         0},
        {"BVI in bridge group 7",
         RTRC_INTF_BVI,
         -1,
         kNoParams,
         -1,
         false,
         true,
         RTRC_LAYER2_ENCAP_BRIDGE_GROUP,
         7,
         {{"Bridge Group ID", "7"}},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The set names attributes to leave out of the model. With it the node has no RIP table
        // for service interfaces, and the write has to get through without one while still listing
        // RIP in the IP row.
        EtsT_Obj_Handle n =
            node(c.rip_table ? std::set<std::string>{} : std::set<std::string>{"RIP Parameters/Service Interfaces"});
        RtrT_Router_Desc *d = desc(n);
        // Each case has a RIP process. When a case expects no RIP row, the reason is therefore the
        // interface not running RIP, and not a router without it.
        prg_list_insert(d->rip_instance_lptr, Rtr_RIP_Instance_Create(), -1);
        RtrT_Interface *intf = c.kind == RTRC_INTF_BVI ? Rtr_Interface_BVI_Create() : Rtr_Interface_Physical_Create();
        intf->kind = c.kind; /* no constructor makes a service interface */
        Rtr_Interface_Name_Set(intf, "acme-north");
        Rtr_Description_Interface_Append(d, intf);
        with_address(intf, "172.16.40.1", "255.255.255.0");
        intf->directed_broadcast = c.directed_broadcast;
        // The pointer stays as the constructor left it when a case has no record, so the writer is
        // also run on an interface without service parameters.
        if (c.service_type != kNoParams) {
            intf->service_ptr = Rtr_Services_Interface_Params_Create();
            intf->service_ptr->value_a = c.service_type;
            intf->service_ptr->value_h = c.service_id;
        }
        if (c.rip) Rtr_Interface_Settings_RIP_Get(intf)->active = 1;
        // The getter is called just for cases that name a mapping code, so that asking for the
        // record does not itself give a service interface one.
        if (c.encapsulation >= 0) {
            RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(intf);
            Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, c.encapsulation);
            // The VLAN case gets a real mapping with content, which shows that the bridge group
            // column depends on the mapping code and not on the mapping being empty.
            if (c.encapsulation == RTRC_LAYER2_ENCAP_VLAN) Rtr_Interface_Layer2_Mappings_VLAN_Add(l2, 10, 0);
            // Group -1 adds nothing, which leaves a bridge-group mapping with an empty list. That
            // must not produce an ID either.
            if (c.group >= 0) Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(l2, c.group);
        }

        write(d);
        /* What the interface's destroy leaves to its owners. */
        Rtr_Services_Interface_Params_Destroy(intf->service_ptr);
        // Cleared along with the record, so that the later teardown of the description does not
        // meet a pointer to freed memory. The layer-2 record below is handled the same way.
        intf->service_ptr = nullptr;
        Rtr_Interface_Layer2_Mappings_Destroy(intf->layer2_ptr);
        intf->layer2_ptr = nullptr;

        const std::string table = c.kind == RTRC_INTF_BVI ? "BVI Interfaces" : "Service Interfaces";
        const std::string row = "IP Routing Parameters." + table + " [0].";
        // One interface must give exactly one row, in the table of its own kind; the column checks
        // below depend on that row being there.
        ASSERT_EQ(count(n, "IP Routing Parameters." + table), 1);
        EXPECT_EQ(text(n, row + "Name"), "acme-north");
        for (const auto &[column, expected] : c.expected) {
            SCOPED_TRACE(column);
            EXPECT_EQ(text(n, row + column), expected);
        }
        // Covers three outcomes with one number: 1 for a row, 0 for an empty table and -99 when
        // the node has no such table.
        EXPECT_EQ(count(n, "RIP Parameters." + table), c.rip_rows);
        if (c.rip_rows == 1) {
            EXPECT_EQ(text(n, "RIP Parameters." + table + " [0].Name"), "acme-north");
        }
        Ets_Msg_Entries_Clear();
    }
}

TEST_F(IntfKindsTest, VlanInterfacesOnlyOnRouterSwitches) {
    EtsT_Obj_Handle n = router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    // The second and third names differ only in case. The match is case-sensitive here, unlike row
    // lookup, so the second is dropped and the third is kept. The survivor lands at [1] directly
    // after Vlan10, leaving no gap.
    for (const char *name : {"Vlan10", "Unassigned (VLAN)", "unassigned (vlan)"}) {
        RtrT_Interface *v = physical(d, name);
        Rtr_Interface_Media_Type_Set(v, RTRC_MEDIA_VLAN);
        RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(v);
        Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_VLAN);
        Rtr_Interface_Layer2_Mappings_VLAN_Add(l2, 10, 0);
        Rtr_Interface_Shutdown(v);
        // Set after the shutdown, so that the interface is shut down and yet operationally up. The
        // two columns must show this as "Shutdown" and "Up", each from its own field.
        Rtr_Interface_Operational_Status_Set(v, 2);
    }
    write(d, 4);
    const std::string v = "IP Routing Parameters.VLAN Interfaces";
    ASSERT_EQ(count(n, v), 2) << "only the exact name \"Unassigned (VLAN)\" is skipped";
    expect_texts(n, {
                        {v + " [0].Name", "Vlan10"},
                        {v + " [0].VLAN Identifier", "10"},
                        {v + " [0].Status", "Shutdown"},
                        {v + " [0].Operational Status", "Up"},
                        {v + " [1].Name", "unassigned (vlan)"},
                    });
    // The layer-2 records are released by hand, as in the service and BVI test. The comma keeps
    // both steps inside the one-statement loop body, so each pointer is cleared together with its
    // record.
    for (RtrT_Interface *i : rtr_list_of<RtrT_Interface>(d->interfaces_lptr))
        Rtr_Interface_Layer2_Mappings_Destroy(i->layer2_ptr), i->layer2_ptr = nullptr;
}

// Covers both sides of an aggregate: the port-channel with a subinterface, and a member port with
// its own LACP settings. Neither side's settings are filled in by the test, so the expected values
// are those the records are created with.
TEST_F(IntfKindsTest, AggregateRowChannelParametersAndMemberPort) {
    EtsT_Obj_Handle n = router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    prg_list_insert(d->ospf_instance_lptr, Rtr_OSPF_Instance_Create(0), -1);
    RtrT_Interface *po = with_address(Rtr_Interface_Aggregate_Create(), "10.5.0.1", "255.255.255.0");
    Rtr_Interface_Name_Set(po, "Port-channel1");
    Rtr_Description_Interface_Append(d, po);
    // The calls are made for their effect: the getters create the channel record and its
    // parameters when asked. Minimum Links then has a value to write, while the aggregation type
    // stays unset and its cell unreadable.
    Rtr_Interface_Channel_Aggr_Parm_Get(Rtr_Interface_EtherChannel_Get(po)); /* fresh: minimum links 1 only */
    RtrT_Interface *sub = with_address(Rtr_Interface_Logical_Subinterface_Create(po), "10.6.0.1", "255.255.255.0");
    Rtr_Interface_Name_Set(sub, "Port-channel1.10");
    Rtr_Description_Interface_Append(d, sub);
    Rtr_Interface_Settings_OSPF_Get(sub, 5)->active = 1; /* the aggregate itself runs no OSPF */
    RtrT_Interface *gi = physical(d, "Gi0/0");
    RtrT_Interface_EtherChannel *m = Rtr_Interface_EtherChannel_Get(gi);
    // The presence of this record makes the member's protocol read "LACP". Mode, priority 32768
    // and speed are its creation values, as nothing is assigned here.
    Rtr_Interface_EtherChannel_Eth_LACP_Get(Rtr_Interface_EtherChannel_Eth_Parms_Get(m, 0));

    write(d);

    const std::string a = "IP Routing Parameters.Aggregate Interfaces [0].";
    EXPECT_EQ(text(n, a + "Name"), "Port-channel1");
    EXPECT_EQ(text(n, a + "Aggregation Parameters.Minimum Links"), "1");
    EXPECT_EQ(text(n, a + "Aggregation Parameters.Aggregation Type"), "<unreadable>");
    EXPECT_EQ(text(n, a + "Subinterface Information [0].Name"), "Port-channel1.10");
    const std::string o = "OSPF Parameters.Aggregate Interfaces";
    // The OSPF row of the aggregate exists just to hold its subinterface. Without the parent row
    // there would be no place to nest the subinterface in.
    ASSERT_EQ(count(n, o), 1);
    EXPECT_EQ(text(n, o + " [0].Name"), "Port-channel1") << "parent row appended holding only its name";
    EXPECT_EQ(text(n, o + " [0].Subinterface Information [0].Name"), "Port-channel1.10");
    const std::string e = "IP Routing Parameters.Interface Information [0].Aggregation Parameters.Ethernet Parameters.";
    EXPECT_EQ(text(n, e + "Protocol"), "LACP");
    EXPECT_EQ(text(n, e + "LACP Parameters.Mode"), "Active");
    EXPECT_EQ(text(n, e + "LACP Parameters.Port Priority"), "32768");
    EXPECT_EQ(text(n, e + "LACP Parameters.Transmit Speed"), "Fast");
}

TEST_F(IntfKindsTest, RsvpMplsLdpRowValues) {
    // A code without a symbol gives a null pointer, also for 47, which lies between two codes that
    // have one. Callers have to test the result before using it as a string.
    EXPECT_STREQ(rtr_attrs_dscp_symbol(46), "EF");
    EXPECT_STREQ(rtr_attrs_dscp_symbol(48), "CS6/NC1");
    EXPECT_EQ(rtr_attrs_dscp_symbol(0), nullptr);
    EXPECT_EQ(rtr_attrs_dscp_symbol(47), nullptr);

    // How the reservable bandwidth is written depends on two fields. With percent 1 and no base,
    // 75.0 becomes "75%" and 75.5 is rounded to "76%". With percent 1 and base 2000, it is 75
    // percent of 2000, so "1500". With percent 0, 1000.0 is multiplied by 1000 into "1000000". A
    // value of -1 writes nothing.
    struct Case {
        int32_t percent;
        double base, reservable, per_flow;
        const char *max_reservable, *max_flow;
    } cases[] = {
        {1, -1.0, 75.0, 100.0, "75%", "100%"},
        {0, -1.0, 1000.0, -1.0, "1000000", "<unreadable>"},
        {1, 2000.0, 75.0, -1.0, "1500", "<unreadable>"},
        {1, -1.0, 75.5, -1.0, "76%", "<unreadable>"},
        {1, -1.0, 1e30, -1.0, "<unreadable>", "<unreadable>"}, /* does not fit: left out */
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max_reservable);
        EtsT_Obj_Handle n = router({"Gi0/0"});
        RtrT_Router_Desc *d = desc(n);
        // Spelled in another case than the table's "Gi0/0", so the checks on row [0] also prove
        // that protocol rows are found regardless of case.
        RtrT_Interface *gi = physical(d, "GI0/0");
        RtrT_Interface_RSVP *rsvp = Rtr_Interface_Settings_RSVP_Get(gi);
        rsvp->status = 1;
        rsvp->percent = c.percent;
        rsvp->base_bandwidth = c.base;
        rsvp->max_reservable_bw = c.reservable;
        rsvp->max_bw_per_flow = c.per_flow;
        rsvp->signalling_dscp = 46;
        RtrT_Interface_MPLS *mpls = Rtr_Interface_Settings_MPLS_Get(gi);
        mpls->status = 1; /* TE link cost left as born: unset */
        // A list that exists but is empty means membership in all groups, so the empty list is
        // itself a setting here.
        mpls->srlg_lptr = prg_list_create();
        RtrT_Interface_LDP *ldp = Rtr_Interface_Settings_LDP_Get(gi);
        ldp->status = 1;
        // The interval is cut to a whole number, 5.9 to "5", whereas the RSVP percentage above is
        // rounded. The two rules should not be merged.
        ldp->hello_interval = 5.9; /* the hold time left as born: unset */
        write(d);
        const std::string r = "RSVP Protocol Parameters.Interface Information [0].";
        EXPECT_EQ(text(n, r + "RSVP Status"), "Enabled");
        EXPECT_EQ(text(n, r + "Maximum Reservable BW"), c.max_reservable);
        EXPECT_EQ(text(n, r + "Maximum Bandwidth Per Flow"), c.max_flow);
        EXPECT_EQ(text(n, r + "Signalling DSCP"), "EF");
        EXPECT_EQ(text(n, "MPLS Parameters.Interface Information [0].SRLG Membership"), "All Groups");
        EXPECT_EQ(text(n, "MPLS Parameters.Interface Information [0].Status"), "Enabled");
        EXPECT_EQ(text(n, "MPLS Parameters.Interface Information [0].TE Link Cost"), "<unreadable>");
        EXPECT_EQ(text(n, "LDP Parameters.Interface Information [0].Discovery Configuration [0].Hello Interval"), "5");
        Ets_Msg_Entries_Clear();
    }
}

} // namespace attrs_test
