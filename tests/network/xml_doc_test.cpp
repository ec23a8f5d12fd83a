/* The XML network description: the document's element tree for a small network of devices, the
 * devices a layer-3-only import leaves out, and the naming helpers of joining elements. */
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <string>
#include <vector>

#include "import/rtr_options.h"
#include "network/rtr_topo_link.h"
#include "network_fixture.h"
#include "run/rtr_network_xml_doc.h"
#include "xml_fixture.h"

namespace network_test {
namespace {

// Exports a device list to a file in the test's temporary directory and reads it back with
// libxml2, so the checks run on the parsed document and not on the exporter's own tree. The
// layer-3-only option is a global that the test switches in its loop: the fixture copies it at
// construction and puts it back in TearDown, which also removes the file.
class XmlDoc : public NetworkTest {
protected:
    void TearDown() override {
        RtrE_L3_Only_Import = saved_l3_;
        std::remove(path_.c_str());
        NetworkTest::TearDown();
    }
    xmlDocPtr write(PrgT_List *devices) {
        EXPECT_EQ(rtr_network_xml_export(nullptr, devices, path_.c_str()), 1);
        // With options 0 libxml2 records the DOCTYPE as the internal subset but does not load the
        // DTD it names. The result is null on a parse failure; otherwise the caller owns it and
        // must release it with xmlFreeDoc.
        return xmlReadFile(path_.c_str(), nullptr, 0);
    }
    std::string path_ = ::testing::TempDir() + "netb_network.xml";
    VosT_Boolean saved_l3_ = RtrE_L3_Only_Import;
};

TEST_F(XmlDoc, NetworkSubnetDevicesAndSpan) {
    for (VosT_Boolean l3_only : {0, 1}) {
        SCOPED_TRACE(l3_only ? "layer 3 only" : "full");
        RtrE_L3_Only_Import = l3_only;
        PrgT_List *devices = prg_list_create();
        RtrT_Device *r1 = device("r1"), *sw = device("sw1", RTRC_DEVICE_SWITCH), *r2 = device("r2");
        intf(r1, "Serial0/0", 3, "10.1.0.1", "255.255.255.252");
        for (RtrT_Device *d : {r1, sw, r2}) prg_list_insert(devices, d, -1);
        xmlDocPtr doc = write(devices);
        prg_list_destroy(devices, 0);
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(doc->intSubset, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char *>(doc->intSubset->name), "network");
        const std::string system_id = reinterpret_cast<const char *>(doc->intSubset->SystemID);
        // Just the last 16 characters are compared, the length of \etc\network.dtd, so the
        // directory in front of them may vary.
        EXPECT_EQ(system_id.substr(system_id.size() - 16), "\\etc\\network.dtd");
        xmlNodePtr root = xmlDocGetRootElement(doc);
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char *>(root->name), "network");
        ASSERT_EQ(children(root), std::vector<std::string>{"subnet[Imported Network]"});
        std::vector<std::string> want = {"attr[creation source=DCI Import]", "attr[creation data=DCI.Inferred]", "node[r1]"};
        // The switch is the one device the option drops, which leaves 12 children in the full
        // import and 11 in the layer-3-only one.
        if (!l3_only) want.push_back("node[sw1]");
        /* r1's lone serial subnet is an edge LAN, written with its link after the devices. */
        for (const char *tail :
             {"node[r2]", "node[10_1_0_0/30]", "link[r1 / Serial0/0 (10_1_0_1) <-> 10_1_0_0/30]", "characteristic[units=Meters]",
              "attr[x position=0]", "attr[y position=0]", "attr[x span=0.000898335]", "attr[y span=0.000898335]"})
            want.push_back(tail);
        // The parser keeps white space between elements as text nodes, so the root's first child
        // may be text; in that case the first element child is the subnet.
        EXPECT_EQ(children(root->children->type == XML_ELEMENT_NODE ? root->children : xmlFirstElementChild(root)), want);
        xmlFreeDoc(doc);
    }
}

TEST(XmlNames, TunnelCloudNameAndLinkColours) {
    char name[256] = "10_1_2_0/24";
    rtr_tunnel_cloud_name_build(name);
    EXPECT_STREQ(name, "Layer3_10_1_2_0/24");
    std::string longest(250, 'x');
    std::snprintf(name, sizeof name, "%s", longest.c_str());
    rtr_tunnel_cloud_name_build(name);
    // The prefix has 7 characters and 7 + 250 = 257 does not fit the 256-byte array, so 255
    // characters and the terminator remain.
    EXPECT_EQ(std::string(name).size(), 255u) << "cut to the buffer";
    struct Case {
        int32_t code;
        const char *colour;
    } cases[] = {{1, "RGB003"}, {3, "RGB003"}, {13, "RGB003"}, {14, "RGB003"},
                 {2, "RGB303"}, {5, "RGB330"}, {4, "RGB000"},  {-1, "RGB000"}};
    for (const Case &c : cases) EXPECT_STREQ(rtr_network_xml_link_color_from_technology_type(c.code), c.colour) << c.code;
}

TEST(XmlNames, LinkModelByMediaRateAndLink) {
    RtrT_Interface *fr = Rtr_Interface_Physical_Create(), *serial = Rtr_Interface_Physical_Create();
    Rtr_Interface_Media_Type_Set(fr, 1);
    Rtr_Interface_Media_Type_Set(serial, 3);
    auto link = [](int32_t kind, int32_t cloud, RtrT_Interface *a, RtrT_Interface *b) {
        RtrT_Topo_Link_State *l = rtr_network_link_state_create();
        *l = RtrT_Topo_Link_State{kind, cloud, a, nullptr, b, nullptr};
        return l;
    };
    RtrT_Topo_Link_State *to_atm_cloud = link(2, 1, fr, nullptr);
    RtrT_Topo_Link_State *to_fr_cloud = link(2, 0, fr, nullptr);
    RtrT_Topo_Link_State *fr_to_serial = link(1, 0, fr, serial);
    // For media 1 and 5 the far end decides as well as the media. Media 1 gives FR_link_adv
    // without a link or towards cloud kind 0, but ppp_adv towards cloud kind 1 or a serial
    // interface. Media 5 gives ATM_adv towards kind 1 and ppp_adv towards kind 0.
    struct Case {
        int32_t media;
        double rate;
        const RtrT_Topo_Link_State *link;
        const char *model;
    } cases[] = {{1, 0, nullptr, "FR_link_adv"},     {1, 0, to_fr_cloud, "FR_link_adv"},
                 {1, 0, to_atm_cloud, "ppp_adv"},    {1, 0, fr_to_serial, "ppp_adv"},
                 {5, 0, to_atm_cloud, "ATM_adv"},    {5, 0, to_fr_cloud, "ppp_adv"},
                 {4, 1e8, nullptr, "100BaseT"},      {8, 1e10, nullptr, "10Gbps_Ethernet"},
                 {4, 5e6, nullptr, "10BaseT"},       {14, 1e9, nullptr, "Gig_EthCh_adv"},
                 {14, 0, nullptr, "Fast_EthCh_adv"}, {2, 0, nullptr, "FDDI"},
                 {6, 0, nullptr, "TR_adv"},          {3, 0, nullptr, "ppp_adv"},
                 {16, 0, nullptr, "ppp_adv"}};
    for (const Case &c : cases)
        EXPECT_STREQ(rtr_network_xml_link_model_name_from_intf_media_type(c.media, c.rate, c.link), c.model)
            << c.media << " " << c.rate;
    // The links borrow their interfaces: all three point at fr, which is released once,
    // afterwards.
    for (RtrT_Topo_Link_State *l : {to_atm_cloud, to_fr_cloud, fr_to_serial}) rtr_network_link_state_destroy(l);
    for (RtrT_Interface *i : {fr, serial}) Rtr_Interface_Destroy(i);
}

} // namespace
} // namespace network_test
