/* The router write against the shipped "router" node model (not a trimmed test model): every
 * table the writing core fetches exists and every router-wide value it writes is accepted. */
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_device.h"
#include "ets_import_model.h"
#include "run/node_cache_writeback.h"

namespace attrs_test {

using AttrsRealModelTest = AttrsTest;

TEST_F(AttrsRealModelTest, RouterModelTakesEveryRouterWideWriteWithoutMessages) {
    const struct {
        const char *label;
        uint32_t router_id;
        int32_t across_vrfs;
        const char *router_id_text;
    } cases[] = {
        {"router ID 0, static routes across VRFs disabled", 0, 0, "Auto Assigned"},
        {"dotted router ID, across VRFs left", 0x0A000001, 1, "10.0.0.1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Ets_Msg_Entries_Clear();
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, c.label, "router");
        ASSERT_EQ(Ets_Obj_Invalid(n), 0);
        ports(n, {"Gi0/0", "Gi0/1"});
        // Gives the RIP interface table two rows, matching the two ports and the two interfaces
        // added below.
        Ets_Obj_Attr_Set(n, "RIP Parameters.Interface Information.count", 2);
        RtrT_Router_Desc *d = desc(n);
        d->router_id = c.router_id;
        d->static_routes_across_vrfs = c.across_vrfs;
        Rtr_Description_AS_Number_Set(d, 65001);
        Rtr_Description_OS_Version_Set(d, "15.2(4)M");
        d->multipath_threshold = 4;
        d->forwarding_policy_lptr = prg_list_create();
        // The trailing nullptr ends the variable argument list; without it the call would read
        // past the last name. The two names come back joined by a comma, as "p1,p2".
        prg_list_strings_append(d->forwarding_policy_lptr, "p1", "p2", nullptr);
        ASSERT_NE(rtr_fate_sharing_info_create(d, prg_string_copy("G1"), nullptr), nullptr);
        RtrT_Interface *gi0 = physical(d, "Gi0/0");
        Rtr_Interface_Status_Set(gi0, 1);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(gi0, "10.0.0.1", "255.255.255.0");
        Rtr_Interface_MTU_Set(gi0, 9000);
        physical(d, "Gi0/1");

        Rtr_Attrs_From_Description_Set(d, nullptr, 1);

        // The loop adds nothing to the strictness of the empty-list check after it. It prints each
        // message about a missing table or attribute on its own, which makes a failure easier to
        // read.
        for (const std::string &m : messages()) {
            EXPECT_EQ(m.find("Cannot access"), std::string::npos) << m;
            EXPECT_EQ(m.find("doesn't have attribute"), std::string::npos) << m;
        }
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(text(n, "IP Routing Parameters.Router ID"), c.router_id_text);
        EXPECT_EQ(text(n, "IP Routing Parameters.Autonomous System Number"), "65001");
        EXPECT_EQ(text(n, "IP Routing Parameters.Multipath Routes Threshold"), "4");
        EXPECT_EQ(text(n, "IP Routing Parameters.Forwarding Table Policies"), "p1,p2");
        EXPECT_EQ(text(n, "IP Routing Parameters.Static Routes Across VRFs"), c.across_vrfs == 0 ? "Disabled" : "Enabled");
        EXPECT_EQ(text(n, "IP Routing Parameters.Fate Sharing [0].Group Name"), "G1");
        EXPECT_EQ(text(n, "IP Routing Parameters.OS Version"), "15.2(4)M");
        EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].Address"), "10.0.0.1");
        EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [0].MTU"), "9000");
    }
}

/* Guards against a device kind whose node model lacks a table its writers fill: such a write is
 * refused without a word, and what the file configured (a firewall's BGP neighbours) is lost. Each
 * machine type the import writes with the router writers gets the node model the import gives
 * it, and that model must hold every protocol and management table the set-ups fetch. */
TEST_F(AttrsRealModelTest, EveryRoutingDeviceKindsModelHoldsEveryTableItsWritersFill) {
    const struct {
        const char *machine_type;
        int32_t device_type;
        bool management; /* management tables on the node (a firewall switch keeps them in its switch part) */
    } cases[] = {
        {"router", 1, true},   {"multi-service switch", 1, true}, {"router switch", 4, true}, {"multi-module switch", 4, true},
        {"firewall", 5, true}, {"firewall switch", 6, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.machine_type);
        Ets_Msg_Entries_Clear();
        // The model is taken from the import's own mapping and not spelled out here, so remapping
        // a machine type to a model that lacks a table fails this test.
        const char *model = Ets_Nt_Import_Node_Model_For_Machine_Type(c.machine_type);
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, c.machine_type, model);
        ASSERT_EQ(Ets_Obj_Invalid(n), 0);
        ports(n, {"Gi0/0"});
        RtrT_Router_Desc *d = desc(n);
        RtrT_Attrs_IP_H h;
        ASSERT_EQ(rtr_attrs_IP_H_init(d, &h, c.device_type), 1);
        const struct {
            const char *table;
            int32_t flag;
        } flags[] = {
            {"OSPF", h.ospf_flag},   {"BGP", h.bgp_flag},        {"RIP", h.rip_flag},
            {"IGRP", h.igrp_flag},   {"EIGRP", h.eigrp_flag},    {"IS-IS", h.isis_flag},
            {"MPLS", h.mpls_flag},   {"RSVP", h.rsvp_flag},      {"LDP", h.ldp_flag},
            {"HSRP", h.hsrp_flag},   {"VRRP", h.vrrp_flag},      {"IPsec", h.ipsec_flag},
            {"IPX", h.ipx_flag},     {"RSRB", h.rsrb_flag},      {"DLSw+", h.dlsw_flag},
            {"bridging", h.tb_flag}, {"NAT", h.nat_flag},        {"firewall", h.firewall_flag},
            {"PIX", h.pix_flag},     {"VRF", h.vrf_flag},        {"BGP-based", h.bgp_based_flag},
            {"NHRP", h.nhrp_flag},   {"NetScreen", h.nscr_flag},
        };
        // The flags are checked with EXPECT and labelled by table, so one run lists all the tables
        // a model lacks. A set-up that returns 1 is not enough, since it can succeed with some
        // flags clear.
        for (const auto &f : flags) EXPECT_EQ(f.flag, 1) << f.table;
        rtr_attrs_IP_H_destroy(&h);
        if (c.management) {
            // A zero-filled local device with only its description attached. It has no management
            // records, so the flags below depend on the tables of the node model and not on
            // configured data. Being a local, it must not be passed to Rtr_Device_Destroy.
            RtrT_Device device{};
            device.rtr_desc_ptr = d;
            RtrT_Attrs_IP_H m;
            // The management set-up is given a cleared cache, whereas rtr_attrs_IP_H_init above
            // takes an uninitialised one. Using a second cache also keeps protocol flags from the
            // first set-up out of these checks.
            rtr_attrs_IP_H_clear(&m);
            ASSERT_EQ(rtr_attrs_edm_common_IP_H_init(&device, &m, n, c.device_type), 1);
            const struct {
                const char *table;
                int32_t flag;
            } mgmt[] = {
                {"SNMP", m.snmp_flag},         {"timestamps", m.timestamp_flag},
                {"logging", m.logging_flag},   {"management IP", m.mgmt_ip_flag},
                {"RADIUS", m.radius_flag},     {"TACACS+", m.tacacs_flag},
                {"Kerberos", m.kerberos_flag}, {"AAA", m.aaa_flag},
                {"lines", m.line_info_flag},   {"user access", m.uac_flag},
            };
            for (const auto &f : mgmt) EXPECT_EQ(f.flag, 1) << f.table;
            rtr_attrs_edm_common_IP_H_destroy(&m);
        }
        // Applies to the firewall switch too: its management tables are not checked, but its
        // protocol set-up must still raise no message.
        EXPECT_EQ(messages(), std::vector<std::string>{});
    }
}

} // namespace attrs_test
