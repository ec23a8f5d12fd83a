/* The NetScreen writer on nodes of the shipped firewall model (and of trimmed models where a
 * table is missing): zones, policies, object groups, virtual routers with their routing
 * parameters and the interface rows of their routing-protocol tables. */
#include <algorithm>
#include <string>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_rip_records.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"

namespace attrs_test {
namespace {

// The tests share one pattern: create a node, fill the description that belongs to it, run
// Rtr_Attrs_Config_Netscreen, then read cells back by path. The helpers build only the smallest
// record, so a setting that a test does not mention keeps its creation value.
class NetscreenWriterTest : public AttrsTest {
protected:
    // EXPECT is used because ASSERT needs a function returning void. An invalid node therefore
    // fails the test, but the handle is still returned and the test runs on.
    EtsT_Obj_Handle firewall(const char *model = "firewall") {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "NS1", model);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    static RtrT_Netscreen_Parameters *params(RtrT_Router_Desc *d) {
        // The record is attached and returned in one step. The assignment does not release a
        // record already there, so call this once per description.
        return d->netscreen_params_ptr = Rtr_Netscreen_Parameters_Create();
    }
    /* A virtual router's device appended to the record; `name` NULL gives no virtual-router record. */
    static RtrT_Router_Desc *virtual_router(RtrT_Netscreen_Parameters *p, const char *name) {
        // The address of the list pointer is passed because the list is NULL in a new record and
        // the append has to store the list it creates.
        RtrT_Device *device = rtr_list_append(&p->virtual_routers, Rtr_Device_Create());
        Rtr_Device_Router_Set(device, Rtr_Description_Create());
        RtrT_Router_Desc *vr_desc = Rtr_Device_Router_Get(device);
        // Without the record the virtual router still has a device and a description, so it gets a
        // row, but there is nothing to take a name or flags from.
        if (name) {
            vr_desc->netscreen_vr_ptr = Rtr_Nscr_Virtual_Router_Create();
            vr_desc->netscreen_vr_ptr->name = prg_string_copy(name);
        }
        return vr_desc;
    }
    static RtrT_Zone *zone(RtrT_Netscreen_Parameters *p, const char *name) {
        RtrT_Zone *z = rtr_list_append(&p->zones, Rtr_Zone_Create());
        z->name = prg_string_copy(name);
        return z;
    }
    // True means that the cell holds a readable value, not that its row exists. A row whose cell
    // the writer skipped counts as false, as with the middle screen in the zone test.
    static bool has(EtsT_Obj_Handle n, const std::string &path) { return text(n, path) != "<unreadable>"; }
    static bool logged(const std::string &line) {
        // The messages are held in a local so that begin and end belong to the same container. The
        // match is by substring, so a caller can give just part of a line.
        const auto m = messages();
        return std::any_of(m.begin(), m.end(), [&](const std::string &e) { return e.find(line) != std::string::npos; });
    }
    // The prefixes end in a dot so that a column name can be added directly; a row is chosen by a
    // space and an index in brackets, counted from 0.
    const std::string ns = "Netscreen Parameters.";
    const std::string vr0 = "Netscreen Parameters.Virtual Routers [0].";
    const std::string vr1 = "Netscreen Parameters.Virtual Routers [1].";
};

// The first zone sets every field and the second almost none, so one run shows both what is
// written and what is left alone.
TEST_F(NetscreenWriterTest, ZonesWithTypeFlagsAndScreens) {
    const EtsT_Obj_Handle n = firewall();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Netscreen_Parameters *p = params(d);
    RtrT_Zone *tunnel = zone(p, "vpn-zone");
    // Type 1 is written as "Tunnel". The second zone has type 2, for which no Zone Type is
    // written.
    tunnel->zone_type = 1;
    tunnel->outer_zone = prg_string_copy("Untrust");
    tunnel->virtual_router = prg_string_copy("trust-vr");
    tunnel->pbr_policy = prg_string_copy("pbr1");
    tunnel->asymmetric_vpn = tunnel->intra_zone_blocking = tunnel->reassembly_for_alg = tunnel->tcp_rst = 1;
    rtr_list_append(&tunnel->screens, prg_string_copy("tear-drop"));
    // A NULL element between two names. It is inserted with the plain list call, which relies on
    // the append before it having created the list.
    prg_list_insert(tunnel->screens, nullptr, PRGC_LISTPOS_TAIL);
    rtr_list_append(&tunnel->screens, prg_string_copy("syn-flood"));
    zone(p, "Trust")->zone_type = 2;
    Rtr_Attrs_Config_Netscreen(d, n);

    const std::string z = ns + "Zone Configuration";
    EXPECT_EQ(count(n, z), 2);
    expect_texts(n, {{z + " [0].Name", "vpn-zone"},
                     {z + " [0].Zone Type", "Tunnel"},
                     {z + " [0].Outer Zone", "Untrust"},
                     {z + " [0].Virtual Router", "trust-vr"},
                     {z + " [0].Policy Based Routing", "pbr1"},
                     {z + " [0].Asymmetric VPN", "Enabled"},
                     {z + " [0].Intra-Zone Blocking", "Enabled"},
                     {z + " [0].Reassembly For ALG", "Enabled"},
                     {z + " [0].TCP RST", "Enabled"},
                     {z + " [0].Screen Configuration [0].Firewall Service Name", "tear-drop"},
                     {z + " [0].Screen Configuration [2].Firewall Service Name", "syn-flood"},
                     {z + " [1].Name", "Trust"}});
    // The row count follows the list length, so the NULL element takes up row 1 with no name and
    // "syn-flood" stays at row 2 instead of moving up.
    EXPECT_EQ(count(n, z + " [0].Screen Configuration"), 3);
    EXPECT_FALSE(has(n, z + " [0].Screen Configuration [1].Firewall Service Name"));
    // A flag of 0 leaves its cell unset; it is not written as "Disabled".
    for (const char *col : {"Zone Type", "Asymmetric VPN", "Intra-Zone Blocking", "Reassembly For ALG", "TCP RST"})
        EXPECT_FALSE(has(n, z + " [1]." + col)) << col;
    EXPECT_EQ(count(n, z + " [1].Screen Configuration"), 0);
}

TEST_F(NetscreenWriterTest, EmptyAndAbsentListsTable) {
    // The first case uses lists that exist but are empty, the second uses NULL lists. Neither
    // gives a zone row, but the policy table tells them apart.
    struct Case {
        bool zones_list, filters_list;
        int32_t zone_count;
        const char *policies;
    } cases[] = {{true, true, 0, "None"}, {false, false, 0, "<unreadable>"}};
    for (const Case &c : cases) {
        const EtsT_Obj_Handle n = firewall();
        RtrT_Router_Desc *d = desc(n);
        RtrT_Netscreen_Parameters *p = params(d);
        if (c.zones_list) p->zones = prg_list_create();
        if (!c.filters_list) { /* a new description has an empty list */
            // The pointer is cleared right after the release so that neither the writer nor the
            // later cleanup of the description meets a freed list.
            prg_list_destroy(d->packet_filter_lptr, 0);
            d->packet_filter_lptr = nullptr;
        }
        Rtr_Attrs_Config_Netscreen(d, n);
        EXPECT_EQ(count(n, ns + "Zone Configuration"), c.zone_count);
        const std::string pc = ns + "Global Configurations.Policy Configurations";
        // With an empty filter list the table cell itself reads "None". With no list the row count
        // is compared instead, turned into text so that both cases fit one EXPECT_EQ: "0" against
        // "0".
        EXPECT_EQ(c.filters_list ? text(n, pc) : std::to_string(count(n, pc)), c.filters_list ? c.policies : "0");
        EXPECT_EQ(count(n, ns + "Virtual Routers"), 0);
    }
    /* No NetScreen record: nothing at all, even on a node that has the tables. */
    const EtsT_Obj_Handle bare = firewall();
    RtrT_Router_Desc *d = desc(bare);
    // The filter is there so that the zero below can only come from the absent NetScreen record,
    // not from a lack of policies.
    rtr_list_append(&d->packet_filter_lptr, Rtr_Packet_Filter_Create());
    Rtr_Attrs_Config_Netscreen(d, bare);
    EXPECT_EQ(count(bare, ns + "Global Configurations.Policy Configurations"), 0);
}

TEST_F(NetscreenWriterTest, PoliciesAreThePacketFiltersAndGroupsThePixInstances) {
    const EtsT_Obj_Handle n = firewall();
    RtrT_Router_Desc *d = desc(n);
    ASSERT_NE(params(d), nullptr);
    // The description has no filter labelled "7" yet; the lookup adds one, which is why the table
    // later has exactly one row with that ID. The policies written come from this list and not
    // from the policies list of the NetScreen record.
    RtrT_Packet_Filter *policy = Rtr_Description_Packet_Filter_By_Label_Get(d, "7", nullptr);
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    // Action 2 is the value written as "Permit".
    Rtr_Packet_Filter_Entry_Action_Set(e, 2);
    e->source_zone = prg_string_copy("Trust");
    e->destination_zone = prg_string_copy("Untrust");
    Rtr_Packet_Filter_Insert(policy, e);
    Rtr_Attrs_Config_Netscreen(d, n);
    const std::string pc = ns + "Global Configurations.Policy Configurations";
    EXPECT_EQ(count(n, pc), 1);
    expect_texts(n, {{pc + " [0].Policy ID", "7"},
                     {pc + " [0].Policy Definitions [0].Action", "Permit"},
                     {pc + " [0].Policy Definitions [0].Source Zone", "Trust"},
                     {pc + " [0].Policy Definitions [0].Destination Zone", "Untrust"}});
    EXPECT_EQ(count(n, ns + "Global Configurations.Object Group Configuration.Network"), 0) << "no PIX instance";

    // The object groups are read from the PIX instance on the same description. The first run had
    // none and gave no Network rows; adding one and running the writer again on the same node
    // fills the table.
    d->pix_ptr = Rtr_PIX_Instance_Create();
    auto *g = rtr_list_append(&d->pix_ptr->network_object_groups, Rtr_PIX_Network_Object_Group_Create());
    g->name = prg_string_copy("web1");
    Rtr_Attrs_Config_Netscreen(d, n);
    EXPECT_EQ(text(n, ns + "Global Configurations.Object Group Configuration.Network [0].Name"), "web1");
}

TEST_F(NetscreenWriterTest, VirtualRoutersRowsParametersAndProtocolInterfaces) {
    const EtsT_Obj_Handle n = firewall();
    RtrT_Router_Desc *d = desc(n);
    // These interfaces belong to the firewall's description; the virtual routers get none of their
    // own. Only index 1, ethernet0/1, has BGP enabled, yet the BGP tables below still list all
    // three, so the flag does not filter rows.
    for (const char *name : {"ethernet0/0", "ethernet0/1", "ethernet0/2"}) physical(d, name)->bgp_enabled = 0;
    Rtr_Description_Physical_Interface_Access(d, 1)->bgp_enabled = 1;
    RtrT_Netscreen_Parameters *p = params(d);

    RtrT_Router_Desc *trust = virtual_router(p, "trust-vr");
    RtrT_Nscr_Virtual_Router *vr = trust->netscreen_vr_ptr;
    vr->sharable = 1;
    vr->default_virtual_router = 1;
    vr->max_routes = 500;
    vr->auto_route_export = 1;
    // The values sit on both sides of the accepted range, 1 to 99. The entries land in rows 0 to
    // 3, and the checks below find numbers in rows 1 and 2 only, since 0 and 100 are skipped.
    for (int32_t seq : {0, 1, 99, 100}) {
        // The group is created on the first pass alone, so all four entries go into "ag1".
        if (!vr->action_groups)
            rtr_list_append(&vr->action_groups, Rtr_Nscr_Action_Group_Create())->name = prg_string_copy("ag1");
        auto *g = static_cast<RtrT_Nscr_Action_Group *>(prg_list_access(vr->action_groups, 0));
        rtr_list_append(&g->entries, Rtr_Nscr_Action_Entry_Create())->sequence_number = seq;
    }
    // This policy keeps no name, which leaves row 0 without a Policy Name while "p2" keeps its
    // place in row 1.
    rtr_list_append(&vr->pbr_policies, Rtr_Nscr_PBR_Policy_Create());
    rtr_list_append(&vr->pbr_policies, Rtr_Nscr_PBR_Policy_Create())->name = prg_string_copy("p2");
    auto *entry = rtr_list_append(&static_cast<RtrT_Nscr_PBR_Policy *>(prg_list_access(vr->pbr_policies, 1))->entries,
                                  Rtr_Nscr_PBR_Policy_Entry_Create());
    entry->entry_id = 4;
    entry->match_group = prg_string_copy("mg1");
    // The rule is left as created, with import at 1, and so reads "Import from".
    rtr_list_append(&vr->route_import_export, Rtr_Nscr_Route_Import_Export_Create());
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_JUNIPER_JUNOS);
    // Process id "0" still gives the instance its row under Processes, but no Process Tag is
    // written for it.
    Rtr_OSPF_Process_ID_String_Set(ospf, "0");
    rtr_list_append(&trust->ospf_instance_lptr, ospf);

    // With no virtual-router record, the second row has neither Name nor Sharable and no import or
    // export rules, while the protocol tables are still filled from its description.
    RtrT_Router_Desc *untrust = virtual_router(p, nullptr);
    RtrT_RIP_Instance *rip = rtr_list_append(&untrust->rip_instance_lptr, Rtr_RIP_Instance_Create());
    // Family 2 with sub-family 1 is written as "VPNv4 - Any".
    rip->afi = 2;
    rip->safi = 1;
    RtrT_RIP_Instance *rip2 = rtr_list_append(&untrust->rip_instance_lptr, Rtr_RIP_Instance_Create());
    // For family 1 with sub-family 3 the writer sets nothing, so row 1 shows the default from the
    // model, "IPv4 - Any".
    rip2->afi = 1;
    rip2->safi = 3;
    Rtr_Attrs_Config_Netscreen(d, n);

    EXPECT_EQ(count(n, ns + "Virtual Routers"), 2);
    const std::string ip0 = vr0 + "IP Routing Parameters.";
    // "Extended Access List" reads "None" because a new description carries an empty packet filter
    // list, the same result as for the policy table in the empty-list case.
    expect_texts(n, {{vr0 + "Name", "trust-vr"},
                     {vr0 + "Sharable", "Enabled"},
                     {ip0 + "Default Virtual Router", "Yes"},
                     {ip0 + "Route Options.Maximum Routes", "500"},
                     {ip0 + "Route Options.Auto Route Export", "Enabled"},
                     {ip0 + "Extended Access List", "None"},
                     {ip0 + "Action Groups [0].Name", "ag1"},
                     {ip0 + "Action Groups [0].Definition [1].Sequence Number", "1"},
                     {ip0 + "Action Groups [0].Definition [2].Sequence Number", "99"},
                     {ip0 + "Policy Based Routing [1].Policy Name", "p2"},
                     {ip0 + "Policy Based Routing [1].Policy Configuration [0].Entry ID", "4"},
                     {ip0 + "Policy Based Routing [1].Policy Configuration [0].Match Group Name", "mg1"},
                     {ip0 + "Route Import/Export [0].Import from/Export to", "Import from"}});
    for (int i : {0, 3}) EXPECT_FALSE(has(n, ip0 + "Action Groups [0].Definition [" + std::to_string(i) + "].Sequence Number"));
    EXPECT_FALSE(has(n, ip0 + "Policy Based Routing [0].Policy Name"));
    // The default flag is written directly under IP Routing Parameters, as checked above, and not
    // among the route options.
    EXPECT_FALSE(has(n, ip0 + "Route Options.Default Virtual Router"));
    EXPECT_FALSE(has(n, ip0 + "Route-Lookup Preference.Source Routing"));
    EXPECT_FALSE(has(n, vr1 + "Name"));
    EXPECT_FALSE(has(n, vr1 + "Sharable"));
    EXPECT_EQ(count(n, vr1 + "IP Routing Parameters.Route Import/Export"), 0);

    /* Every protocol table of both virtual routers has the firewall's three interfaces. */
    for (const std::string &v : {vr0, vr1})
        for (const char *proto : {"RIP Parameters", "OSPF Parameters", "BGP Parameters"}) {
            const std::string t = v + "IP Routing Protocols." + proto + ".Interface Information";
            SCOPED_TRACE(t);
            EXPECT_EQ(count(n, t), 3);
            // Checking the last row as well as the count shows that the interfaces keep the order
            // in which they were added.
            EXPECT_EQ(text(n, t + " [2].Name"), "ethernet0/2");
        }
    const std::string proto0 = vr0 + "IP Routing Protocols.";
    const std::string proto1 = vr1 + "IP Routing Protocols.";
    EXPECT_EQ(count(n, proto0 + "OSPF Parameters.Processes"), 1);
    EXPECT_FALSE(has(n, proto0 + "OSPF Parameters.Processes [0].Process Tag")) << "process id 0";
    EXPECT_EQ(count(n, proto0 + "RIP Parameters.Process Parameters"), 0);
    EXPECT_EQ(count(n, proto1 + "RIP Parameters.Process Parameters"), 2);
    EXPECT_EQ(text(n, proto1 + "RIP Parameters.Process Parameters [0].Address Family"), "VPNv4 - Any");
    EXPECT_EQ(text(n, proto1 + "RIP Parameters.Process Parameters [1].Address Family"), "IPv4 - Any") << "model default";
    EXPECT_EQ(count(n, proto1 + "OSPF Parameters.Processes"), 0);
}

TEST_F(NetscreenWriterTest, BgpInterfacesAreEnabledByTheirFlag) {
    const EtsT_Obj_Handle n = firewall();
    RtrT_Router_Desc *d = desc(n);
    // Rows follow the order of creation, so ethernet1 is row 0 and ethernet2 is row 1. The flag is
    // read from the firewall's interfaces, while the BGP record sits on the virtual router's
    // description.
    physical(d, "ethernet1")->bgp_enabled = 1;
    physical(d, "ethernet2")->bgp_enabled = 0;
    RtrT_Router_Desc *vr = virtual_router(params(d), "trust-vr");
    vr->bgp_ptr = Rtr_BGP_Create();
    Rtr_Attrs_Config_Netscreen(d, n);
    const std::string t = vr0 + "IP Routing Protocols.BGP Parameters.Interface Information";
    EXPECT_EQ(text(n, t + " [0].Status"), "Enabled");
    EXPECT_EQ(text(n, t + " [1].Status"), "Disabled");
}

TEST_F(NetscreenWriterTest, MissingTablesAreReportedAndTheRestWritten) {
    // The model keeps zones, virtual routers, the static routing table and the RIP parameters. It
    // has no Global Configurations, no access list tables and no OSPF or BGP parameters, so each
    // of those fetches has to fail without stopping the writer.
    const char *model = R"({"name": "ns_trimmed", "extends": "node", "machine_type": "firewall", "attributes": {
        "Netscreen Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
            "Zone Configuration": "open_table",
            "Virtual Routers": {"use": "open_table", "columns": {
                "IP Routing Parameters": {"use": "open_row", "columns": {"Static Routing Table": "open_table"}},
                "IP Routing Protocols": {"use": "open_row", "columns": {"RIP Parameters": "protocol_parameters"}}}}}}}})";
    char err[512] = "";
    // Registration returns 1 on success; on failure the text in err is added to the test output.
    // ASSERT stops here because a node of this model could not be created otherwise.
    ASSERT_EQ(Ets_Node_Model_Register("ns_trimmed", model, err, sizeof err), 1) << err;
    const EtsT_Obj_Handle n = firewall("ns_trimmed");
    RtrT_Router_Desc *d = desc(n);
    physical(d, "ethernet1");
    RtrT_Netscreen_Parameters *p = params(d);
    zone(p, "Trust");
    RtrT_Router_Desc *vr = virtual_router(p, "trust-vr");
    // An OSPF instance gives the writer data for a table that the model does not have.
    rtr_list_append(&vr->ospf_instance_lptr, Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_JUNIPER_JUNOS));
    Rtr_Attrs_Config_Netscreen(d, n);

    // The RIP interface row is written late, inside the virtual router, so finding it shows that
    // the writer carried on after the Global Configurations table was not found.
    expect_texts(n, {
                        {ns + "Zone Configuration [0].Name", "Trust"},
                        {vr0 + "Name", "trust-vr"},
                        {vr0 + "IP Routing Protocols.RIP Parameters.Interface Information [0].Name", "ethernet1"},
                    });
    // These texts must match the logged messages letter for letter, spelling included, because
    // logged searches for them as they stand.
    for (const char *line :
         {"Cannot access Global Configurations attribute", "Cannot access the attribute for the Access List Configuration Table.",
          "Cannot access Extended Access List attribute", "Cannot access OSPF Parameters",
          "Cannot access OSPF Paramters attribute", "Cannot access BGP Parameters"})
        EXPECT_TRUE(logged(line)) << line;
    // The trimmed model has no Route Import/Export table either, but this virtual router has no
    // rules, so the writer does not ask for the table and reports nothing.
    EXPECT_FALSE(logged("Route Import/Export")) << "no rules, no fetch";
}

} // namespace
} // namespace attrs_test
