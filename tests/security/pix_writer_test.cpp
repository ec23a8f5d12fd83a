/* The PIX parameters, object-group, firewall access-list and firewall-module writers through the
 * attribute pass on nodes of the shipped firewall model. */
#include <string>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "routing/rtr_packet_filter.h"
#include "run/pix_fwsm_writer.h"
#include "run/rtr_description_lists.h"
#include "security/pix_writer.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"

namespace attrs_test {
namespace {

class PixWriterTest : public AttrsTest {
protected:
    EtsT_Obj_Handle firewall(const char *name = "FW1") {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "firewall");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    RtrT_PIX_Instance *pix(RtrT_Router_Desc *d) { return d->pix_ptr = Rtr_PIX_Instance_Create(); }
    static bool has(EtsT_Obj_Handle n, const std::string &path) { return text(n, path) != "<unreadable>"; }
    const std::string fw = "Firewall Parameters.";
    const std::string og = "Firewall Parameters.Object Group Configuration.";
};

TEST_F(PixWriterTest, FreshInstanceWritesFloodguardOnlyAndOptionsAsSet) {
    const EtsT_Obj_Handle bare = firewall("bare");
    pix(desc(bare));
    Rtr_Attrs_From_Description_Set(descs_.back(), nullptr, 1);
    EXPECT_EQ(text(bare, fw + "Floodguard"), "Enabled");
    EXPECT_FALSE(has(bare, fw + "System Options.TCP MSS"));
    EXPECT_EQ(count(bare, og + "Names"), 0);

    const EtsT_Obj_Handle n = firewall();
    RtrT_PIX_Instance *p = pix(desc(n));
    p->floodguard = 0;
    p->tcp_mss = 0;
    p->ipsec_compatible = 1;
    p->no_dns_alias = 2;
    for (const char *t : {"pptp", "PPTP", "l2tp"}) rtr_list_append(&p->connection_permits, prg_string_copy(t));
    p->max_idle_duration = Rtr_PIX_Max_Idle_Duration_Create();
    p->max_idle_duration->translation = prg_string_copy("0:05:00");
    p->max_idle_duration->connection = prg_string_copy("12:00:00");
    p->max_idle_duration->udp = prg_string_copy("5");
    auto *out = rtr_list_append(&p->outbound_connections, Rtr_PIX_Outbound_Connection_Create());
    out->list_id = 7;
    out->params = prg_list_create();
    rtr_list_append(&p->outbound_connections, Rtr_PIX_Outbound_Connection_Create())->list_id = 8;
    p->filters = Rtr_PIX_Filters_Create();
    rtr_list_append(&p->filters->url, Rtr_PIX_URL_Filter_Create())->except = 1;
    Rtr_Attrs_From_Description_Set(descs_.back(), nullptr, 1);

    expect_texts(n, {{fw + "Floodguard", "Disabled"},
                     {fw + "System Options.TCP MSS", "0"},
                     {fw + "System Options.IPSec Compatible", "Enable"},
                     {fw + "System Options.No DNS Alias", "Outbound"},
                     {fw + "System Options.Connection Permit Configuration [0].Type", "PPTP"},
                     {fw + "System Options.Connection Permit Configuration [2].Type", "L2TP"},
                     {fw + "Connection Configuration.Maximum Idle Durations.Translation", "00:05:00"},
                     {fw + "Connection Configuration.Maximum Idle Durations.Connection", "12:00:00"},
                     {fw + "Connection Configuration.Maximum Idle Durations.UDP", "5"},
                     {fw + "Connection Configuration.Outbound Configuration [1].List ID", "8"},
                     {fw + "Filter Configuration.URL [0].Except", "Enabled"}});
    EXPECT_EQ(count(n, fw + "System Options.Connection Permit Configuration"), 3);
    EXPECT_FALSE(has(n, fw + "System Options.Connection Permit Configuration [1].Type")) << "letter case counts";
    EXPECT_EQ(count(n, fw + "Connection Configuration.Outbound Configuration [0].Configuration"), 0);
    EXPECT_FALSE(has(n, fw + "Filter Configuration.URL [0].Long URL Action"));
    EXPECT_STREQ(p->max_idle_duration->translation, "00:05:00") << "converted in place";
    char *again = p->max_idle_duration->translation;
    rtr_attrs_convert_max_idle_durations_to_std_format(&p->max_idle_duration->translation);
    EXPECT_EQ(p->max_idle_duration->translation, again) << "a second pass leaves it";
}

TEST_F(PixWriterTest, ObjectGroupsIncludedThenExcludedRows) {
    const EtsT_Obj_Handle n = firewall();
    RtrT_PIX_Instance *p = pix(desc(n));
    auto *g = rtr_list_append(&p->network_object_groups, Rtr_PIX_Network_Object_Group_Create());
    g->name = prg_string_copy("NETS");
    g->security_zone = prg_string_copy("trust"); // the open group row reports the path
    for (uint32_t mask : {0u, 0xffffff00u}) {
        RtrT_Address *a = rtr_list_append(&g->addresses, Rtr_Address_Create());
        a->value = 0x0a000000u;
        a->mask = mask;
    }
    rtr_list_append(&g->excluded_addresses, Rtr_Address_Create())->value = 0x0a000005u;
    rtr_list_append(&g->excluded_sub_groups, prg_string_copy("A"));
    rtr_list_append(&g->excluded_sub_groups, prg_string_copy("B"));
    auto *s = rtr_list_append(&p->service_object_groups, Rtr_PIX_Service_Object_Group_Create());
    s->name = prg_string_copy("SVC");
    s->ports = prg_list_create();
    auto *port = rtr_list_append(&s->excluded_ports, Rtr_PIX_Service_Object_Group_Port_Values_Create());
    port->port = prg_string_copy("1000-2000");
    Rtr_Attrs_From_Description_Set(descs_.back(), nullptr, 1);

    const std::string net = og + "Network [0].";
    EXPECT_EQ(count(n, net + "Configuration"), 3);
    EXPECT_EQ(count(n, net + "Sub-Groups"), 2);
    expect_texts(n, {{net + "Configuration [0].Mask", "Not Configured"},
                     {net + "Configuration [1].Mask", "255.255.255.0"},
                     {net + "Configuration [2].Address", "10.0.0.5"},
                     {net + "Configuration [2].Include/Exclude", "Exclude"},
                     {net + "Sub-Groups [1].Include/Exclude", "Exclude"}});
    EXPECT_FALSE(has(n, net + "Configuration [0].Include/Exclude"));
    EXPECT_EQ(text(n, net + "Security Zone"), "trust");
    EXPECT_EQ(count(n, og + "Service [0].Port Configuration"), 1);
    EXPECT_EQ(text(n, og + "Service [0].Port Configuration [0].Port Number/Range"), "1000-2000");
    EXPECT_FALSE(has(n, og + "Service [0].Port Configuration [0].Type")) << "type 2 writes no type";
}

RtrT_Packet_Filter_Entry *entry(RtrT_Packet_Filter *f, int32_t protocol) {
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    Rtr_Packet_Filter_Entry_Action_Set(e, 2);
    if (protocol != 999) Rtr_Packet_Filter_Entry_Protocol_Set(e, protocol);
    Rtr_Packet_Filter_Insert(f, e);
    return e;
}

TEST_F(PixWriterTest, AccessListsRowsProtocolsAndEitherPortPairs) {
    const EtsT_Obj_Handle none = firewall("none");
    pix(desc(none));
    Rtr_Attrs_From_Description_Set(descs_.back(), nullptr, 1);
    EXPECT_LE(count(none, fw + "Access List Configuration.Access List Definitions"), 0) << "nothing written back";

    const EtsT_Obj_Handle n = firewall();
    RtrT_Router_Desc *d = desc(n);
    pix(d);
    RtrT_Packet_Filter *f = Rtr_Description_Packet_Filter_By_Label_Get(d, "OUT", nullptr);
    RtrT_Packet_Filter_Entry *grouped = entry(f, 6);
    grouped->src_network_object_group = prg_string_copy("G");
    grouped->source_interface = prg_string_copy("inside");
    RtrT_Packet_Filter_Entry *either = entry(f, 17);
    either->either_port = 1;
    either->either_port_service_object_group = prg_string_copy("PORTS");
    f->either_port_entries = 5; // the plugin's count is wrong: rows follow the entries
    for (int32_t protocol : {0, -1, 135, 47, 256}) entry(f, protocol);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string l = fw + "Access List Configuration.Access List Definitions [0].";
    EXPECT_EQ(text(n, l + "List Name"), "OUT");
    ASSERT_EQ(count(n, l + "List Configuration"), 8);
    const std::string r = l + "List Configuration ";
    expect_texts(n, {{r + "[0].Source Address.Network Object Group", "G"},
                     {r + "[0].Source Address.IP Address", "Not Configured"},
                     {r + "[1].Source Port.Service Object Group", "PORTS"},
                     {r + "[2].Destination Port.Service Object Group", "PORTS"},
                     {r + "[2].Protocol.Protocol", "UDP"},
                     {r + "[4].Protocol.Protocol", "Any"},
                     {r + "[5].Protocol.Protocol", "IP"},
                     {r + "[6].Protocol.Protocol", "47"},
                     {r + "[7].Protocol.Protocol", "<Not Set>"},
                     {r + "[7].Source Address", "Any"}});
    EXPECT_EQ(test_support::cell_text_or_unset(n, r + "[0].Source Address.Interface"), test_support::kNotWritten)
        << "the group wins over the interface";
    EXPECT_FALSE(has(n, r + "[3].Protocol.Protocol")) << "protocol 0 is no protocol";
}

TEST_F(PixWriterTest, FirewallModuleContextsAndMode) {
    const EtsT_Obj_Handle n = firewall();
    RtrT_Router_Desc *d = desc(n);
    RtrT_PIX_FWSM_Instance *fwsm = d->pix_fwsm_ptr = Rtr_PIX_FWSM_Instance_Create();
    fwsm->mode = 1;
    auto *rc = rtr_list_append(&fwsm->resource_classes, Rtr_PIX_FWSM_Resource_Class_Create());
    rc->name = prg_string_copy("gold");
    auto *lim = rtr_list_append(&rc->limits, Rtr_PIX_FWSM_Resource_Limit_Create());
    lim->resource = prg_string_copy("conns");
    lim->rated = 2;
    // First context: no device; second: a device without a PIX instance; third: PIX, routed;
    // fourth: PIX, transparent. The third decides the mode.
    Rtr_PIX_FWSM_Context_Description_Set(Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "bare"), "no device");
    for (const char *name : {"plain", "routed", "transparent"}) {
        RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, name);
        ctx->device = Rtr_Device_Create();
        RtrT_Router_Desc *cd = Rtr_Description_Create();
        Rtr_Device_Router_Set(ctx->device, cd);
        physical(cd, "GigabitEthernet0/0");
        if (std::string(name) != "plain") pix(cd)->transparent = std::string(name) == "transparent";
    }
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string m = "PIX Parameters.";
    EXPECT_EQ(text(n, m + "Mode"), "Routed Firewall");
    EXPECT_EQ(fwsm->mode, 0);
    EXPECT_EQ(text(n, m + "Resource Classes [0].Resource Limit [0].Resource Name"), "conns");
    EXPECT_FALSE(has(n, m + "Resource Classes [0].Resource Limit [0].Rated")) << "only 1 is rated";
    ASSERT_EQ(count(n, m + "Context Parameters"), 4);
    expect_texts(n, {{m + "Context Parameters [0].Description", "no device"},
                     {m + "Context Parameters [1].SNMP Parameters", "Disabled"},
                     {m + "Context Parameters [2].Firewall Parameters.Floodguard", "Enabled"},
                     {m + "Context Parameters [3].IP Routing Parameters.Interface Information [0].Name", "GigabitEthernet0/0"}});
    EXPECT_FALSE(has(n, m + "Context Parameters [0].IPSec Parameters")) << "no defaults without a device";
}

/* The PIX columns of interface rows: a row per interface with PIX settings, in interface order;
 * unset values leave their cells; a context's access lists land in its own firewall parameters. */
TEST_F(PixWriterTest, InterfaceRowsCarryThePixSettingsAndContextsTheirAccessLists) {
    const EtsT_Obj_Handle n = firewall();
    ports(n, {"Ethernet0", "Ethernet1", "Ethernet2"});
    RtrT_Router_Desc *d = desc(n);
    pix(d);
    RtrT_Interface *outside = physical(d, "Ethernet0");
    outside->pix_ptr = Rtr_PIX_Interface_Create();
    outside->pix_ptr->security_level = 0;
    outside->pix_ptr->anti_spoof = 1;
    outside->pix_ptr->frag_settings = Rtr_PIX_Interface_Frag_Settings_Create();
    outside->firewall_intf_name = prg_string_copy("outside");
    physical(d, "Ethernet1"); /* no PIX settings: no row */
    RtrT_Interface *inside = physical(d, "Ethernet2");
    inside->pix_ptr = Rtr_PIX_Interface_Create();
    auto *f = rtr_list_append(&inside->pix_ptr->filters, Rtr_PIX_Interface_Filter_Create());
    f->list_id = 7;
    rtr_list_append(&inside->pix_ptr->filters, Rtr_PIX_Interface_Filter_Create())->dest = 1;
    inside->pix_ptr->inside_networks = prg_list_create();
    rtr_list_append(&inside->pix_ptr->inside_networks, prg_string_copy("LAN"));
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string r = fw + "Interface Information";
    ASSERT_EQ(count(n, r), 2);
    expect_texts(n, {{r + " [0].Name", "Ethernet0"},
                     {r + " [0].Alias", "outside"},
                     {r + " [0].Security Level", "0"},
                     {r + " [0].Anti-Spoof Check", "Enabled"},
                     {r + " [0].Fragment Packets.Maximum Fragments Per Packet", "24"},
                     {r + " [0].Fragment Packets.Database Size", "200"},
                     {r + " [0].Fragment Packets.Timeout ", "5"},
                     {r + " [1].Name", "Ethernet2"},
                     {r + " [1].Filter Parameters [0].Outbound List ID", "7"},
                     {r + " [1].Filter Parameters [1].Type", "Outgoing Destination"},
                     {r + " [1].Inside Networks [0].Network Group Name", "LAN"}});
    EXPECT_FALSE(has(n, r + " [1].Security Level")) << "-1 writes nothing";
    EXPECT_FALSE(has(n, r + " [1].Anti-Spoof Check"));
    EXPECT_FALSE(has(n, r + " [1].Filter Parameters [0].Type")) << "flag 0 writes only the list id";
    EXPECT_EQ(count(n, r + " [0].Filter Parameters"), 0);

    const EtsT_Obj_Handle m = firewall("FWSM");
    RtrT_Router_Desc *md = desc(m);
    RtrT_PIX_FWSM_Instance *fwsm = md->pix_fwsm_ptr = Rtr_PIX_FWSM_Instance_Create();
    RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "web");
    ctx->device = Rtr_Device_Create();
    RtrT_Router_Desc *cd = Rtr_Description_Create();
    Rtr_Device_Router_Set(ctx->device, cd);
    physical(cd, "Vlan200");
    pix(cd);
    RtrT_Packet_Filter *acl = Rtr_Description_Packet_Filter_By_Label_Get(cd, "WEB-IN", nullptr);
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    Rtr_Packet_Filter_Entry_Action_Set(e, 2);
    Rtr_Packet_Filter_Insert(acl, e);
    Rtr_Attrs_From_Description_Set(md, nullptr, 1);
    const std::string c =
        "PIX Parameters.Context Parameters [0].Firewall Parameters.Access List Configuration.Access List Definitions";
    EXPECT_EQ(text(m, c + " [0].List Name"), "WEB-IN");
    EXPECT_EQ(text(m, c + " [0].List Configuration [0].Action"), "Permit");
}

/* A context row whose routing table lacks "Static Routing Table" cannot be set up: the tables the
 * set-up fetched before it stopped are released (the fixture checks no table copy stays live). */
TEST_F(PixWriterTest, ContextWhoseSetUpStopsReleasesItsTables) {
    const char *model = R"({"name": "fwsm_ctx_no_routes", "extends": "node", "machine_type": "firewall",
        "attributes": {"PIX Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
            "Context Parameters": {"type": "compound", "rows": 0, "open": true, "columns": {
                "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
                    "Interface Information": {"type": "compound", "rows": 0, "open": true},
                    "VLAN Interfaces": {"type": "compound", "rows": 0, "open": true},
                    "BVI Interfaces": {"type": "compound", "rows": 0, "open": true}}}}}}}}})";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("fwsm_ctx_no_routes", model, err, sizeof err), 1) << err;
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Create(&n, top_, "FWSM", "fwsm_ctx_no_routes");
    ASSERT_EQ(Ets_Obj_Invalid(n), 0);
    RtrT_PIX_FWSM_Instance *fwsm = Rtr_PIX_FWSM_Instance_Create();
    RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "web");
    ctx->device = Rtr_Device_Create();
    RtrT_Router_Desc *cd = Rtr_Description_Create();
    Rtr_Device_Router_Set(ctx->device, cd);
    physical(cd, "Vlan200");

    EtsT_Obj_Handle pix_table, pix_row;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "PIX Parameters", &pix_table), 1);
    Ets_Topo_Child_Get(&pix_row, pix_table, ETSC_OBJTYPE_ROW, 0);
    rtr_attrs_config_pix_fwsm_contexts(fwsm, pix_row);
    Ets_Obj_Attr_Set(n, "PIX Parameters", pix_table);
    Ets_Obj_Destroy(pix_table);

    EXPECT_EQ(text(n, "PIX Parameters.Context Parameters [0].Name"), "web");
    bool reported = false;
    for (const std::string &m : messages()) reported = reported || m.find("Static Routing Table") != std::string::npos;
    EXPECT_TRUE(reported) << "the missing table is reported";
    Rtr_PIX_FWSM_Instance_Destroy(fwsm); /* with the context's device and description */
}

} // namespace
} // namespace attrs_test
