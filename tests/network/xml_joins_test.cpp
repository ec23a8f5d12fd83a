/* The joining elements of the XML network description on small networks: links of every kind,
 * the cloud, switch and edge-LAN nodes they reach, data-rate choices and their messages,
 * EtherChannel member counts, paths and PVC demands, and the whole document of a fixture network. */
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/rtr_aggregation.h"
#include "core/rtr_layer2.h"
#include "import/rtr_options.h"
#include "import/rtr_summary.h"
#include "network/rtr_topo_build.h"
#include "network/rtr_topo_link.h"
#include "network_fixture.h"
#include "run/rtr_network_xml_doc.h"
#include "run/rtr_network_xml_joins.h"
#include "support/messages.h"
#include "xml_fixture.h"

namespace network_test {
namespace {

/* The value of the attr child of that name, "<none>" when absent. */
std::string attr(xmlNodePtr n, const std::string &name) {
    for (xmlNodePtr c : elements(n, "attr"))
        if (prop(c, "name") == name) return prop(c, "value");
    return "<none>";
}

// Gives each test an empty document whose root stands in for the subnet, so the export functions
// for links, PVCs and paths can be called one at a time. A test makes devices, calls write_links
// and reads the elements under root_. The graph, the router states and the document stay in
// members, because later steps of a test use them again and TearDown releases them.
class XmlJoins : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // TearDown restores these by index, so the order here and there must stay the same.
        saved_ = {RtrE_L3_Only_Import, RtrE_Incremental_Import, RtrE_Subinterfaces_Create};
        doc_ = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
        root_ = xmlNewDocNode(doc_, nullptr, reinterpret_cast<const xmlChar *>("subnet"), nullptr);
        // From here the document owns the root, and xmlFreeDoc releases it with everything the
        // exports add below it.
        xmlDocSetRootElement(doc_, root_);
    }
    void TearDown() override {
        RtrE_L3_Only_Import = saved_[0];
        RtrE_Incremental_Import = saved_[1];
        RtrE_Subinterfaces_Create = saved_[2];
        // Tests may leave topo_ null. The graph goes before the loose interfaces, since its link
        // states hold pointers to interfaces.
        if (topo_) rtr_IP_topo_destroy(topo_);
        prg_list_destroy(routers_, 0);
        prg_list_destroy(descs_, 0);
        xmlFreeDoc(doc_);
        for (RtrT_Interface *i : loose_) Rtr_Interface_Destroy(i);
        NetworkTest::TearDown();
    }
    /* Builds the graph of the devices made so far and writes its links under the root. */
    void write_links() {
        // The build reads descriptions, not devices, and fills routers_ with one state per router
        // in the order the devices were made. A second call in the same test needs both lists
        // emptied and topo_ destroyed first, or the old descriptions would be inserted again.
        for (RtrT_Device *d : devices_) prg_list_insert(descs_, d->rtr_desc_ptr, PRGC_LISTPOS_TAIL);
        topo_ = rtr_network_topo_build(descs_, routers_);
        rtr_network_xml_links_export(doc_, root_, topo_, routers_);
    }
    xmlNodePtr element_named(const char *element, const std::string &name) {
        // Searches direct children of the root and returns the first match; callers must check for
        // null before they read the node.
        for (xmlNodePtr c : elements(root_, element))
            if (prop(c, "name") == name) return c;
        return nullptr;
    }
    /* An EtherChannel with `members` member ports (interfaces outside any description). */
    RtrT_Interface *channel(RtrT_Device *d, const char *name, const char *addr, int members) {
        RtrT_Interface *ch = intf(d, name, 14, addr, "255.255.255.0");
        RtrT_Interface_EtherChannel *settings = Rtr_Interface_EtherChannel_Get(ch);
        // The list is created even for 0 members, so that case is an empty list and not a missing
        // one.
        settings->member_lptr = prg_list_create();
        for (int i = 0; i < members; ++i) {
            RtrT_Interface *m = Rtr_Interface_Physical_Create();
            // No description refers to a member port, so it is recorded here for TearDown to
            // destroy.
            loose_.push_back(m);
            prg_list_insert(settings->member_lptr, m, PRGC_LISTPOS_TAIL);
        }
        return ch;
    }

    xmlDocPtr doc_ = nullptr;
    xmlNodePtr root_ = nullptr;
    RtrtopoT_Topology *topo_ = nullptr;
    PrgT_List *routers_ = prg_list_create();
    PrgT_List *descs_ = prg_list_create();
    std::vector<RtrT_Interface *> loose_;
    std::vector<VosT_Boolean> saved_;
};

// Three routers on one LAN, a point-to-point link and an edge LAN: each edge is one link written
// once, the switch once with a port per edge, and links follow the nodes.
TEST_F(XmlJoins, LinksSwitchAndEdgeLan) {
    RtrT_Device *r1 = device("r1"), *r2 = device("r2.lab"), *r3 = device("r3");
    Rtr_Interface_Data_Rate_Set(intf(r1, "Serial0/0", 3, "10.0.0.1", "255.255.255.252"), 1544000);
    Rtr_Interface_Data_Rate_Set(intf(r2, "Serial0/0", 3, "10.0.0.2", "255.255.255.252"), 1544000);
    for (auto [d, a] : {std::pair{r1, "10.1.0.1"}, {r2, "10.1.0.2"}, {r3, "10.1.0.3"}})
        intf(d, "FastEthernet0/0", 4, a, "255.255.255.0");
    RtrT_Interface *edge = intf(r3, "FastEthernet0/1", 4, "10.2.0.1", "255.255.255.0");
    write_links();

    std::vector<std::string> order;
    for (xmlNodePtr c : elements(root_))
        order.push_back(std::string(reinterpret_cast<const char *>(c->name)) + ":" + prop(c, "name"));
    const std::vector<std::string> want = {
        "node:10_1_0_0/24",
        "node:10_2_0_0/24",
        "link:r1 / Serial0/0 (10_0_0_1) <-> r2_lab / Serial0/0 (10_0_0_2)",
        "link:r1 / FastEthernet0/0 (10_1_0_1) <-> 10_1_0_0/24",
        "link:r2_lab / FastEthernet0/0 (10_1_0_2) <-> 10_1_0_0/24",
        "link:r3 / FastEthernet0/0 (10_1_0_3) <-> 10_1_0_0/24",
        "link:r3 / FastEthernet0/1 (10_2_0_1) <-> 10_2_0_0/24",
    };
    // The order matters to the checks below, which pick links by index: 0 is the serial link, 1 to
    // 3 go to the switch and 4 goes to the edge LAN.
    EXPECT_EQ(order, want);

    xmlNodePtr sw = element_named("node", "10_1_0_0/24");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(prop(sw, "type"), "<none>") << "typed only when subinterfaces are created";
    EXPECT_EQ(prop(sw, "min_match_score"), "strict matching");
    std::vector<std::string> ports;
    for (xmlNodePtr p : elements(sw, "port")) ports.push_back(prop(p, "name") + "/" + prop(p, "ifclass"));
    EXPECT_EQ(ports, (std::vector<std::string>{"IF0/switch", "IF1/switch", "IF2/switch"}));
    EXPECT_EQ(children(sw).back(), "attr[creation data=DCI.Inferred]");
    bool alias = false;
    // The alias keeps the dotted form of the subnet, unlike the node name, and is looked for at
    // any position among the children.
    for (const std::string &c : children(sw)) alias |= c == "characteristic[alias 0=10.1.0.0/24]";
    EXPECT_TRUE(alias);

    xmlNodePtr p2p = elements(root_, "link")[0];
    EXPECT_EQ(prop(p2p, "srcNode"), "r1");
    EXPECT_EQ(prop(p2p, "destNode"), "r2_lab") << "the description's host name";
    EXPECT_EQ(prop(p2p, "destPort"), "Serial0/0");
    EXPECT_EQ(prop(p2p, "model"), "ppp_adv");
    EXPECT_EQ(prop(p2p, "ignore_questions"), "true");
    // The rate is written with six significant digits: 1544000 needs seven, so it turns into
    // exponent form, while 512000 in DifferentRates still prints in full.
    EXPECT_EQ(attr(p2p, "data rate"), "1.544e+06");
    EXPECT_EQ(attr(p2p, "creation source"), "DCI Import");
    EXPECT_NE(attr(p2p, "Node B Interface Aliases [0]"), "<none>");

    std::vector<std::string> dest_ports;
    // Ports are handed out in link order, so the link at index i ends on port IF(i-1), matching
    // the ports declared on the switch.
    for (int i = 1; i <= 3; ++i) dest_ports.push_back(prop(elements(root_, "link")[i], "destPort"));
    EXPECT_EQ(dest_ports, (std::vector<std::string>{"IF0", "IF1", "IF2"}));
    // These interfaces have no data rate set, and an unset rate gives the 10BaseT model even
    // though the interface is named FastEthernet.
    EXPECT_EQ(prop(elements(root_, "link")[1], "model"), "10BaseT");
    EXPECT_EQ(attr(elements(root_, "link")[1], "data rate"), "<none>") << "no rate on an Ethernet link";

    xmlNodePtr lan = element_named("node", "10_2_0_0/24");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(prop(lan, "type"), "LAN");
    const std::vector<std::string> lan_children = children(lan);
    EXPECT_EQ(lan_children.front(), "characteristic[enclosed nodes=1]");
    EXPECT_EQ(lan_children.back(), "characteristic[alias 0=10.2.0.1/24]");
    EXPECT_EQ(edge->reserved_word_2, 1) << "the edge LAN owns the address now";
    xmlNodePtr edge_link = elements(root_, "link")[4];
    EXPECT_EQ(prop(edge_link, "destNode"), "10_2_0_0/24");
    // The LAN node is joined as a whole, so its link carries no destination port, unlike the links
    // to the switch.
    EXPECT_EQ(prop(edge_link, "destPort"), "<none>");
    EXPECT_EQ(attr(edge_link, "line style"), "dashed");
}

// With subinterfaces created, clouds are typed by their switch kind and listed in the summary; a
// switch of one edge is a LAN.
TEST_F(XmlJoins, TypedCloudsAndSummary) {
    RtrE_Subinterfaces_Create = 1;
    RtrT_Summary *summary = Rtr_Summary_Create();
    // The exporter reports inferred nodes to the summary installed here. It has to be uninstalled
    // before it is destroyed at the end, or the global would keep a dangling pointer.
    Rtr_Summary_Set(summary);
    RtrT_Device *r1 = device("r1"), *r2 = device("r2"), *r3 = device("r3");
    intf(r1, "Serial0/0", 1, "10.9.0.1", "255.255.255.0");
    intf(r2, "Serial0/0", 1, "10.9.0.2", "255.255.255.0");
    intf(r3, "Serial0/0", 1, "10.9.0.3", "255.255.255.0");
    intf(r1, "Ethernet0", 4, "10.8.0.1", "255.255.255.0");
    intf(r1, "Ethernet1", 4, "10.8.0.2", "255.255.255.0"); /* two of one router: a switch of two edges */
    write_links();
    xmlNodePtr cloud = element_named("node", "10_9_0_0/24");
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(prop(cloud, "type"), "cloud");
    EXPECT_EQ(prop(elements(root_, "link")[0], "model"), "FR_link_adv");
    ASSERT_NE(summary->inferred_devices, nullptr);
    ASSERT_EQ(prg_list_size(summary->inferred_devices), 2);
    auto *entry = static_cast<RtrT_Summary_Inferred_Device *>(prg_list_access(summary->inferred_devices, 0));
    EXPECT_STREQ(entry->name, "10_9_0_0/24");
    EXPECT_EQ(entry->kind, 1);
    Rtr_Summary_Set(nullptr);
    Rtr_Summary_Destroy(summary);
}

// One router-to-router link: media and rate of each end, then what the link must show. A rate of 0
// means that no rate is set on that interface.
struct RateCase {
    const char *title;
    int media_a;
    double rate_a;
    int media_b;
    double rate_b;
    const char *model;
    const char *data_rate;
    const char *message; /* a line the message window must hold, or nullptr for no message */
};

// Router-to-router links with different rates: which side the link is modelled on, and the
// message that says so.
TEST_F(XmlJoins, DifferentRates) {
    // Between Ethernet and VLAN the Ethernet end decides, whichever side it is on: 1e7 on A gives
    // 10BaseT, 1e9 on B gives 1000BaseX, both without a message. Where two ends of the same media
    // differ, the lower rate is used and reported: 1e9 against 1e8 gives 100BaseT, and 2e6 against
    // 64000 gives 64000. Ethernet rows expect no data rate because the model name already carries
    // the speed.
    const RateCase cases[] = {
        {"Ethernet and VLAN", 4, 1e7, 8, 1e8, "10BaseT", "<none>", nullptr},
        {"VLAN and Ethernet", 8, 1e8, 4, 1e9, "1000BaseX", "<none>", nullptr},
        {"two Ethernets", 4, 1e9, 4, 1e8, "100BaseT", "<none>",
         "Connecting Ethernet ports on a and b with different data rates."},
        {"two serials with rates", 3, 2e6, 3, 64000, "ppp_adv", "64000",
         "Connecting ports on a and b with different data rates."},
        {"only B has a rate", 3, 0, 3, 512000, "ppp_adv", "512000", nullptr},
        /* an Ethernet faster than 10 Gbit/s is the fastest Ethernet link model, not a 10BaseT one */
        {"two 100G Ethernets", 4, 1e11, 4, 1e11, "10Gbps_Ethernet", "<none>", nullptr},
    };
    for (const RateCase &c : cases) {
        SCOPED_TRACE(c.title);
        // Messages pile up across cases, so without this an earlier case's text could satisfy a
        // later one or break its check for an empty window.
        Ets_Msg_Entries_Clear();
        RtrT_Device *a = device("a"), *b = device("b");
        RtrT_Interface *ia = intf(a, "P0", c.media_a, "10.0.0.1", "255.255.255.252");
        RtrT_Interface *ib = intf(b, "P0", c.media_b, "10.0.0.2", "255.255.255.252");
        if (c.rate_a) Rtr_Interface_Data_Rate_Set(ia, c.rate_a);
        if (c.rate_b) Rtr_Interface_Data_Rate_Set(ib, c.rate_b);
        write_links();
        ASSERT_EQ(elements(root_, "link").size(), 1u);
        xmlNodePtr link = elements(root_, "link")[0];
        EXPECT_EQ(prop(link, "model"), c.model);
        EXPECT_EQ(attr(link, "data rate"), c.data_rate);
        bool found = false;
        // The text is matched as a part of the entry. The null test comes first because find must
        // not be given a null pointer.
        for (const std::string &m : message_entries()) found |= c.message && m.find(c.message) != std::string::npos;
        if (c.message) EXPECT_TRUE(found);
        else EXPECT_TRUE(message_entries().empty());
        /* a fresh graph, document and devices for the next case */
        rtr_IP_topo_destroy(topo_);
        // Cleared so that TearDown does not destroy the same graph again if a later case stops
        // before its build.
        topo_ = nullptr;
        while (prg_list_size(routers_)) prg_list_remove(routers_, 0);
        while (prg_list_size(descs_)) prg_list_remove(descs_, 0);
        // xmlFreeNode does not detach a node from its parent, so it is unlinked first; otherwise
        // the root would keep a pointer to freed memory.
        xmlUnlinkNode(link);
        xmlFreeNode(link);
        for (RtrT_Device *d : devices_) {
            // The description is reached through the device, so it has to go first.
            Rtr_Description_Destroy(d->rtr_desc_ptr);
            Rtr_Device_Destroy(d, 1);
        }
        // The devices are gone, so their pointers must leave the list before write_links walks it
        // again for the next case.
        devices_.clear();
    }
}

// EtherChannels: six members are counted as four with a message; none makes the rate 0.
TEST_F(XmlJoins, EtherChannelMembers) {
    RtrT_Device *a = device("a"), *b = device("b"), *c = device("c");
    channel(a, "Port-channel1", "10.0.0.1", 6);
    channel(b, "Port-channel1", "10.0.0.2", 6);
    channel(c, "Port-channel2", "10.3.0.1", 0);
    // The rate of 1e9 selects the Gigabit model for a and b. The channel of c keeps no rate and so
    // falls to the Fast EtherChannel model.
    for (RtrT_Interface *i : {Rtr_Description_Interface_By_Name_Access(a->rtr_desc_ptr, "Port-channel1"),
                              Rtr_Description_Interface_By_Name_Access(b->rtr_desc_ptr, "Port-channel1")})
        Rtr_Interface_Data_Rate_Set(i, 1e9);
    write_links();
    const std::vector<xmlNodePtr> links = elements(root_, "link");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(prop(links[0], "model"), "Gig_EthCh_adv");
    EXPECT_EQ(attr(links[0], "Number of Gigabit EtherChannels"), "4");
    EXPECT_EQ(prop(links[1], "model"), "Fast_EthCh_adv");
    EXPECT_EQ(attr(links[1], "data rate"), "0");
    // With no members the count attribute is left out altogether, so the model's default applies,
    // as the message says.
    EXPECT_EQ(attr(links[1], "Number of Fast EtherChannels"), "<none>");
    int too_many = 0, none = 0;
    for (const std::string &m : message_entries()) {
        // The whole text is compared, including the device name, so b's channel, which also has
        // six members, does not add to this count.
        too_many += m == "Router import:\nEtherChannel interface Port-channel1 on a has 6 member interfaces.|Quorvex models "
                         "can support EtherChannel interfaces with only up to 4 member interfaces.|An EtherChannel link "
                         "with 4 members would be used when connecting this interface.";
        none += m == "Router import:|EtherChannel interface Port-channel2 on c has no member interfaces.|A Fast EtherChannel "
                     "link with the default parameters would be used when connecting this interface.";
    }
    EXPECT_EQ(too_many, 1);
    EXPECT_EQ(none, 1);
}

// A layer-3-only import that is not incremental names VLAN link ends "Dummy".
TEST_F(XmlJoins, DummyVlanEndsInLayer3OnlyImport) {
    // TearDown restores both options. The dummy name depends on the pair: layer-3-only on and
    // incremental off.
    RtrE_L3_Only_Import = 1;
    RtrE_Incremental_Import = 0;
    RtrT_Device *a = device("a"), *b = device("b");
    intf(a, "Vlan10", 8, "10.0.0.1", "255.255.255.252");
    intf(b, "GigabitEthernet0/1", 4, "10.0.0.2", "255.255.255.252");
    write_links();
    ASSERT_EQ(elements(root_, "link").size(), 1u);
    // Just the VLAN end loses its name; the Ethernet end of the same link keeps its own.
    EXPECT_EQ(prop(elements(root_, "link")[0], "srcPort"), "Dummy");
    EXPECT_EQ(prop(elements(root_, "link")[0], "destPort"), "GigabitEthernet0/1");
}

// PVC demands: frame relay at both ends, frame relay to ATM, and a demand that a link between
// different media on A's interface suppresses; each written PVC is counted at both ends.
TEST_F(XmlJoins, PvcDemands) {
    RtrT_Device *hub = device("hub"), *s1 = device("spoke1"), *s2 = device("spoke2");
    // The hub and spoke1 are frame relay (media 1) and spoke2 is ATM (media 5), so one subnet
    // yields both demand models.
    RtrT_Interface *h = intf(hub, "Serial0/0", 1, "10.5.0.1", "255.255.255.0");
    intf(s1, "Serial0/0", 1, "10.5.0.2", "255.255.255.0");
    intf(s2, "ATM0/0", 5, "10.5.0.3", "255.255.255.0");
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(h);
    Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_FRAME_RELAY);
    // The map to the hub's own address (10.5.0.1, the usual self-map of a frame-relay
    // interface) makes no PVC.
    for (uint32_t far : {0x0a050002u, 0x0a050001u, 0x0a050003u}) {
        RtrT_Interface_Layer2_Mappings_FR_PVC *pvc = Rtr_Interface_Layer2_Mappings_FR_PVC_Create();
        pvc->address = far;
        Rtr_Interface_Layer2_Mappings_FR_PVC_Add(l2, pvc);
    }
    write_links();
    ASSERT_EQ(prg_list_size(topo_->pvcs), 2);
    // The PVC table is a global. The test sets it to null so that the export starts a new one and
    // the counts below hold just this test's demands; the old table is put back afterwards.
    PrgT_String_Hash_Table *saved = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
    rtr_network_xml_pvcs_export(doc_, root_, topo_);
    std::vector<std::string> demands;
    for (xmlNodePtr d : elements(root_, "demand"))
        demands.push_back(prop(d, "name") + " " + prop(d, "model") + " " + prop(d, "srcNode") + " " + prop(d, "destNode"));
    EXPECT_EQ(demands, (std::vector<std::string>{
                           "hub / Serial0/0 <-> spoke1 / Serial0/0 fr_pvc Imported Network.hub Imported Network.spoke1",
                           "hub / Serial0/0 <-> spoke2 / ATM0/0 atm_fr_pvc Imported Network.hub Imported Network.spoke2"}));
    xmlNodePtr first = elements(root_, "demand")[0];
    EXPECT_NE(attr(first, "Source Node Interface Aliases [0]"), "<none>");
    EXPECT_NE(attr(first, "Destination Node Interface Aliases [0]"), "<none>");
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
    ASSERT_NE(table, nullptr);
    // A PVC adds one at both of its ends: the hub takes part in both demands and reaches 2, while
    // spoke2 has one.
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, "hub", "Serial0/0")->pvc_count, 2);
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, "spoke2", "ATM0/0")->pvc_count, 1);
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(table);
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(saved);

    /* A router-to-router link of different media on the hub's interface suppresses the demand. */
    RtrT_Topo_Router_State *hub_state = static_cast<RtrT_Topo_Router_State *>(prg_list_access(routers_, 0));
    RtrT_Topo_Router_State *s2_state = static_cast<RtrT_Topo_Router_State *>(prg_list_access(routers_, 2));
    // Kind 1 joins two routers. The ends are the hub's frame-relay interface and spoke2's ATM
    // interface, the media mismatch that the export looks for on A's interface.
    RtrT_Topo_Link_State *mixed = rtr_network_link_state_create();
    *mixed = RtrT_Topo_Link_State{
        1, 0, h, hub_state->vertex, Rtr_Description_Interface_By_Name_Access(s2->rtr_desc_ptr, "ATM0/0"), s2_state->vertex};
    rtr_IP_topo_edge_add(topo_, hub_state->vertex, s2_state->vertex, mixed);
    // The second export writes under its own element, so its demands are not mixed with the two
    // already under the root. Being a child of the root, it is freed with the document.
    xmlNodePtr holder = xmlNewDocNode(doc_, nullptr, reinterpret_cast<const xmlChar *>("h"), nullptr);
    xmlAddChild(root_, holder);
    saved = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
    rtr_network_xml_pvcs_export(doc_, holder, topo_);
    ASSERT_EQ(elements(holder, "demand").size(), 1u) << "the frame-relay PVC between equal media stays";
    // The demand to spoke1 remains because both of its ends are frame relay; the atm_fr_pvc demand
    // to spoke2 is the one dropped.
    EXPECT_EQ(prop(elements(holder, "demand")[0], "model"), "fr_pvc");
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access());
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(saved);
    h->layer2_ptr = nullptr; /* the interface does not release its mappings */
    Rtr_Interface_Layer2_Mappings_Destroy(l2);
}

// Paths: one element per path with its hops, static or dynamic model.
TEST_F(XmlJoins, Paths) {
    // Paths need no devices or links here, so the graph is made by hand instead of by write_links.
    // Storing it in topo_ leaves its release to TearDown.
    topo_ = rtr_IP_topo_create(rtr_topo_destroy_state_proc);
    // The third argument selects the model: 1 gives the static one and 0, used for lsp2, the
    // dynamic one. The path starts with the node passed here, and further hops are appended in
    // order.
    RtrtopoT_Path *p = rtr_IP_topo_path_add(topo_, "lsp1", 1, rtr_IP_topo_path_node_create("r1", 0), nullptr, nullptr);
    rtr_IP_topo_path_add_node(p, rtr_IP_topo_path_node_create("r2", 0));
    rtr_IP_topo_path_add(topo_, "lsp2", 0, rtr_IP_topo_path_node_create("r3", 0), nullptr, nullptr);
    rtr_network_xml_paths_export(doc_, root_, topo_);
    const std::vector<xmlNodePtr> paths = elements(root_, "path");
    ASSERT_EQ(paths.size(), 2u);
    // Looking paths up by name keeps the test independent of the order in which the graph returns
    // them.
    std::map<std::string, xmlNodePtr> by_name;
    for (xmlNodePtr x : paths) by_name[prop(x, "name")] = x;
    // Checked first because operator[] on a missing name would insert a null node and hand it to
    // prop.
    ASSERT_TRUE(by_name.count("lsp1") && by_name.count("lsp2"));
    EXPECT_EQ(prop(by_name["lsp1"], "model"), "MPLS_E-LSP_STATIC");
    EXPECT_EQ(prop(by_name["lsp2"], "model"), "MPLS_E-LSP_DYNAMIC");
    // Hops come before the attributes and in path order, each with the subnet name in front of the
    // router name.
    EXPECT_EQ(children(by_name["lsp1"]),
              (std::vector<std::string>{"path-element[Imported Network.r1]", "path-element[Imported Network.r2]",
                                        "attr[arrowheads=tail]", "attr[creation source=DCI Import]",
                                        "attr[creation data=DCI.Configuration]"}));
}

} // namespace
} // namespace network_test
