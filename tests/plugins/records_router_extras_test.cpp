/* Router statements with a place of their own or none: VLANs declared on plain routers (reported:
 * the router model has no VLAN table), the routing modules' redundancy mode, the IPv4 services of
 * JunOS units, and the VRF multicast statements and address families the records cannot hold
 * (reported with their lines, never merged into the global settings). */
#include "records_build_fixture.h"

#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "routing/rtr_bgp.h"

namespace {

class RouterExtrasTest : public RecordsBuildTest {};

/* The reasons of a parse, "line: reason" each, with the count of a repeated one. */
std::vector<std::string> issues_of(const rtrcfg::DeviceConfig &cfg) {
    std::vector<std::string> out;
    for (const rtrcfg::Issue &i : cfg.issues)
        out.push_back(std::to_string(i.line) + ": " + i.reason +
                      (i.count > 1 ? " (" + std::to_string(i.count) + " statements)" : std::string()));
    return out;
}

TEST_F(RouterExtrasTest, VlansDeclaredOnPlainRoutersAreReported) {
    struct Case {
        const char *name;
        const char *text;
        std::vector<std::string> issues;
    } const cases[] = {
        {"IOS router: one report, counting the declaring statements",
         "hostname r1\n"
         "vlan 10\n"
         " name USERS\n"
         "vlan 20,30-31\n"
         "interface GigabitEthernet0/0\n"
         " ip address 10.0.0.1 255.255.255.0\n",
         {"2: VLAN not read: a router has no VLAN table (2 statements)"}},
        {"JunOS router: the vlan-id line; a VLAN only named by a member is no declaration",
         "set system host-name j1\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
         "set vlans V10 vlan-id 10\n",
         {"3: VLAN not read: a router has no VLAN table"}},
        {"IOS switch keeps its VLANs",
         "hostname sw1\n"
         "vlan 10\n"
         "interface FastEthernet0/1\n"
         " switchport mode access\n"
         " switchport access vlan 10\n",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issues_of(rtrcfg::parse_any(c.text)), c.issues);
    }
}

TEST_F(RouterExtrasTest, RedundancyModeOfRoutingModules) {
    /* A routing module's own file (VLAN interfaces only): the mode goes to its redundancy record. */
    RtrT_Router_Desc *module = make("hostname msfc1\n"
                                    "redundancy\n"
                                    " mode rpr-plus\n"
                                    " main-cpu\n"
                                    "  auto-sync standard\n"
                                    "interface Vlan10\n"
                                    " ip address 10.10.0.2 255.255.255.0\n");
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->redundancy_ptr, nullptr);
    EXPECT_EQ(module->redundancy_ptr->redundancy_status, 1);
    EXPECT_EQ(module->redundancy_ptr->msfc_mode, 9);
    /* The block's other settings have no place in the model: each is reported with its line. */
    EXPECT_EQ(issues_of(rtrcfg::parse_any("hostname msfc1\nredundancy\n mode rpr-plus\n main-cpu\n  auto-sync standard\n")),
              (std::vector<std::string>{"4: redundancy setting not read: the model has no place for it",
                                        "5: in a block that is not read"}));

    /* A hybrid module's high availability: configuration synchronisation (mode 2) and
     * single-router mode (mode 5, whichever comes first). */
    struct Ha {
        const char *lines;
        int32_t mode;
    };
    for (const Ha &c : {Ha{"  config-sync\n", 2}, Ha{"  single-router-mode\n", 5}, Ha{"  config-sync\n  single-router-mode\n", 5},
                        Ha{"  single-router-mode\n  config-sync\n", 5}}) {
        SCOPED_TRACE(c.lines);
        RtrT_Router_Desc *ha = make(std::string("hostname msfc2\nredundancy\n high-availability\n") + c.lines +
                                    "interface Vlan10\n ip address 10.10.0.3 255.255.255.0\n");
        ASSERT_NE(ha, nullptr);
        ASSERT_NE(ha->redundancy_ptr, nullptr);
        EXPECT_EQ(ha->redundancy_ptr->high_availability, 1);
        EXPECT_EQ(ha->redundancy_ptr->msfc_mode, c.mode);
    }

    /* A plain router has no routing modules: the mode is reported, nothing recorded. */
    Ets_Msg_Entries_Clear();
    RtrT_Router_Desc *router = make("hostname asr\n"
                                    "redundancy\n"
                                    " mode sso\n"
                                    "interface GigabitEthernet0/0/0\n"
                                    " ip address 10.0.0.1 255.255.255.0\n");
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->redundancy_ptr, nullptr);
    bool reported = false;
    for (const std::string &m : messages())
        reported =
            reported || m.find("line 3: redundancy mode: not read: the device has no routing modules") != std::string::npos;
    EXPECT_TRUE(reported);

    const rtrcfg::DeviceConfig bad = rtrcfg::parse_any("hostname r\nredundancy\n mode hot\n");
    EXPECT_EQ(issues_of(bad), std::vector<std::string>{"3: unknown redundancy mode"});
    EXPECT_EQ(bad.redundancy_mode, -1);
}

TEST_F(RouterExtrasTest, JunosUnitIpv4ServicesInBothForms) {
    const char *const forms[] = {
        "set system host-name j1\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
        "set interfaces ge-0/0/0 unit 0 family inet no-redirects\n"
        "set interfaces ge-0/0/0 unit 0 family inet targeted-broadcast forward-only\n"
        "set interfaces ge-0/0/0 unit 0 family inet filter input EDGE-IN\n"
        "set interfaces ge-0/0/0 unit 0 family inet filter output EDGE-OUT\n"
        "set interfaces ge-0/0/1 unit 0 family inet address 10.0.1.1/24\n",
        "system { host-name j1; }\n"
        "interfaces {\n"
        "    ge-0/0/0 {\n"
        "        unit 0 {\n"
        "            family inet {\n"
        "                no-redirects;\n"
        "                targeted-broadcast forward-only;\n"
        "                filter { input EDGE-IN; output EDGE-OUT; }\n"
        "                address 10.0.0.1/24;\n"
        "            }\n"
        "        }\n"
        "    }\n"
        "    ge-0/0/1 { unit 0 { family inet { address 10.0.1.1/24; } } }\n"
        "}\n",
    };
    for (const char *text : forms) {
        SCOPED_TRACE(text);
        RtrT_Router_Desc *d = make(text);
        ASSERT_NE(d, nullptr);
        RtrT_Interface *ge0 = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
        ASSERT_NE(ge0, nullptr);
        EXPECT_EQ(ge0->redirects, 0);
        EXPECT_EQ(ge0->directed_broadcast, 1);
        EXPECT_STREQ(ge0->in_filter_name, "EDGE-IN");
        EXPECT_STREQ(ge0->out_filter_name, "EDGE-OUT");
        RtrT_Interface *ge1 = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/1");
        ASSERT_NE(ge1, nullptr);
        EXPECT_EQ(ge1->redirects, -1) << "nothing configured: unset";
        EXPECT_EQ(ge1->directed_broadcast, -1);
        EXPECT_EQ(ge1->in_filter_name, nullptr);
    }
}

/* VRF multicast and the address families the records have no place for are reported once by
 * their statement or block header, and their contents stay out of the global settings. */
TEST_F(RouterExtrasTest, UnheldVrfMulticastAndAddressFamiliesAreReported) {
    const char *text = "hostname pe\n"
                       "ip multicast-routing\n"
                       "ip multicast-routing vrf BLUE\n"
                       "ip pim vrf BLUE rp-address 10.9.9.9\n"
                       "ip msdp vrf BLUE peer 10.8.8.8\n"
                       "ip pim rp-address 10.1.1.1\n"
                       "router bgp 65000\n"
                       " neighbor 10.0.0.2 remote-as 65000\n"
                       " address-family ipv6 vrf BLUE\n"
                       "  neighbor 2001:db8::2 activate\n"
                       "  redistribute connected\n"
                       " exit-address-family\n"
                       " address-family ipv4 mdt\n"
                       "  neighbor 10.0.0.2 activate\n"
                       " exit-address-family\n"
                       " address-family ipv4 multicast vrf BLUE\n"
                       "  network 10.20.0.0 mask 255.255.0.0\n"
                       " exit-address-family\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    EXPECT_EQ(issues_of(cfg), (std::vector<std::string>{"3: VRF multicast not read", "4: VRF multicast not read",
                                                        "5: VRF multicast not read", "9: address family not read",
                                                        "10: in a block that is not read", "11: in a block that is not read",
                                                        "13: address family not read", "14: in a block that is not read"}));
    ASSERT_EQ(cfg.multicast.static_rps.size(), 1u) << "the VRF's RP is not the global one";
    RtrT_Router_Desc *d = make(text);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->bgp_ptr, nullptr);
    bool multicast_vrf = false;
    for (int32_t i = 0; i < prg_list_size(d->bgp_ptr->af_lptr); ++i) {
        const auto *af = at<RtrT_BGP_Address_Family>(d->bgp_ptr->af_lptr, i);
        EXPECT_NE(af->af, 0);
        if (af->af == 1 && af->af_type == 3 && af->vrf_name != nullptr && std::string(af->vrf_name) == "BLUE")
            multicast_vrf = true;
    }
    EXPECT_TRUE(multicast_vrf) << "IPv4 multicast of a VRF has its place";
}

} // namespace
