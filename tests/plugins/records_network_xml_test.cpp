/* The XML network description imported into the model: devices built by the stand-in plugins'
 * record builder from IOS texts and converted into nodes as an import does, then the description
 * written and imported by the host. Nothing is doubled: the devices' nodes, the subnet, a link
 * the build made already. */
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dci_import.h"
#include "dci_link.h"
#include "ets_import_model.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "records_build_fixture.h"
#include "run/rtr_network_import.h"
#include "run/rtr_network_xml_doc.h"
#include "support/cell_text.h"

namespace {

using test_support::cell_text;

namespace fs = std::filesystem;

const char *kR1 = "hostname r1\n"
                  "interface Serial0/0\n ip address 10.1.12.1 255.255.255.252\n"
                  "interface FastEthernet0/0\n ip address 10.1.0.1 255.255.255.0\n"
                  "interface FastEthernet0/1\n ip address 192.168.1.1 255.255.255.0\n";
const char *kR2 = "hostname r2\n"
                  "interface Serial0/0\n ip address 10.1.12.2 255.255.255.252\n"
                  "interface FastEthernet0/0\n ip address 10.1.0.2 255.255.255.0\n";
const char *kR3 = "hostname r3.lab\n"
                  "interface FastEthernet0/0\n ip address 10.1.0.3 255.255.255.0\n";

std::string prop(xmlNodePtr n, const char *name) {
    xmlChar *v = xmlGetProp(n, reinterpret_cast<const xmlChar *>(name));
    std::string out = v ? reinterpret_cast<const char *>(v) : "";
    xmlFree(v);
    return out;
}

/* The elements named `element` anywhere below `n`. */
void elements(xmlNodePtr n, const char *element, std::vector<xmlNodePtr> *out) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (std::string(reinterpret_cast<const char *>(c->name)) == element) out->push_back(c);
        elements(c, element, out);
    }
}

class NetworkXmlCreate : public PoolBalanceTest {
protected:
    void SetUp() override {
        rdv_default_values_init();
        Ets_Msg_Entries_Clear();
        Dci_Model_Assessment_Records_Clear();
        PoolBalanceTest::SetUp();
        Ets_Model_New(&model_, "xml");
        /* The host's temporary folder is this test's own. */
        if (const char *t = std::getenv("TMPDIR")) saved_tmp_ = t;
        fs::create_directories(tmp_);
        setenv("TMPDIR", tmp_.c_str(), 1);
        devices_ = prg_list_create();
    }
    void TearDown() override {
        for (int32_t i = 0; i < prg_list_size(devices_); ++i) rtrrec::release_device(at<RtrT_Device>(devices_, i));
        prg_list_destroy(devices_, 0);
        Dci_Model_Assessment_Records_Clear();
        if (saved_tmp_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", saved_tmp_.c_str(), 1);
        fs::remove_all(tmp_);
        PoolBalanceTest::TearDown();
    }
    void device(const char *config, const char *file) {
        RtrT_Device *d = rtrrec::build_device(rtrcfg::parse_any(config), file);
        ASSERT_NE(d, nullptr);
        prg_list_insert(devices_, d, PRGC_LISTPOS_TAIL);
    }
    /* The model's nodes by name, with how many carry each name. */
    std::map<std::string, int> node_names() const {
        std::map<std::string, int> out;
        for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE); i < n; ++i)
            ++out[cell_text(Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_NODE, i), "name")];
        return out;
    }
    /* How many links of the model join port `pa` of the node named `a` and port `pb` of `b`. */
    int links_between(const std::string &a, const std::string &pa, const std::string &b, const std::string &pb) const {
        EtsT_Obj_Handle na, nb;
        Ets_Topo_Node_Find(&na, model_, a.c_str());
        Ets_Topo_Node_Find(&nb, model_, b.c_str());
        EtsT_Obj_List *list = Ets_Obj_List_Create();
        Ets_Topo_Connect_List_Get(na, nb, ETSC_OBJTYPE_ANY, list);
        int hits = 0;
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(list); ++i) {
            EtsT_Obj_Handle l, n0, n1;
            char p0[256] = "", p1[256] = "";
            Ets_Obj_List_Object_Get(&l, list, i);
            Ets_Topo_Link_End_Get(l, 0, &n0, p0, sizeof p0);
            Ets_Topo_Link_End_Get(l, 1, &n1, p1, sizeof p1);
            if ((Ets_Obj_Equal(n0, na) && pa == p0 && pb == p1) || (Ets_Obj_Equal(n0, nb) && pb == p0 && pa == p1)) ++hits;
        }
        Ets_Obj_List_Destroy(list);
        return hits;
    }

    EtsT_Obj_Handle model_{};
    PrgT_List *devices_ = nullptr;
    fs::path tmp_ = fs::temp_directory_path() / ("pellarin-xmlcreate-" + std::to_string(::getpid()));
    std::string saved_tmp_;
};

TEST_F(NetworkXmlCreate, DescriptionJoinsTheImportedDevicesWithoutDoublingThem) {
    device(kR1, "r1.cfg");
    device(kR2, "r2.cfg");
    device(kR3, "r3.cfg");
    /* Each device becomes its node as the import loop makes it (a dotted name dashed). */
    EtsT_Nt_Import_Model *staging = Ets_Nt_Import_Model_Create();
    for (int32_t i = 0; i < prg_list_size(devices_); ++i)
        EXPECT_FALSE(Ets_Obj_Invalid(Rtr_Network_Import_Device(staging, at<RtrT_Device>(devices_, i), nullptr)));
    Ets_Nt_Import_Model_Destroy(staging);
    /* The serial link as the network build made it, and a marker the description must not undo. */
    EtsT_Obj_Handle r1, r2, built;
    Ets_Topo_Node_Find(&r1, model_, "r1");
    Ets_Topo_Node_Find(&r2, model_, "r2");
    Ets_Topo_Link_Create(&built, r1, "Serial0/0", r2, "Serial0/0", "built", 1);
    Ets_Obj_Attr_Set_Text(r1, "creation data", "kept");

    rtr_network_xml_create(nullptr, devices_);

    /* What the description holds (the host's temporary file), read back. */
    xmlDocPtr doc = xmlReadFile((tmp_ / "rtr_import_xml_network.xml").c_str(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    std::vector<xmlNodePtr> nodes, links;
    elements(xmlDocGetRootElement(doc), "node", &nodes);
    elements(xmlDocGetRootElement(doc), "link", &links);
    std::set<std::string> described;
    for (xmlNodePtr n : nodes) described.insert(prop(n, "name"));
    EXPECT_EQ(described, (std::set<std::string>{"r1", "r2", "r3-lab", "10_1_0_0/24", "192_168_1_0/24"}));
    ASSERT_EQ(links.size(), 5u) << "serial, three to the shared LAN, one to the edge LAN";
    auto check = [&] {
        EtsT_Obj_Handle top, subnet;
        Ets_Topo_Top_Get(&top, model_);
        ASSERT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_SUBNET), 1);
        Ets_Topo_Child_Get(&subnet, top, ETSC_OBJTYPE_SUBNET, 0);
        EXPECT_EQ(cell_text(subnet, "name"), "Imported Network");
        std::map<std::string, int> want;
        for (const std::string &n : described) want[n] = 1;
        EXPECT_EQ(node_names(), want) << "every described node once";
        for (xmlNodePtr l : links)
            EXPECT_EQ(links_between(prop(l, "srcNode"), prop(l, "srcPort"), prop(l, "destNode"), prop(l, "destPort")), 1)
                << prop(l, "name");
        EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), 5);
        EXPECT_EQ(cell_text(r1, "creation data"), "kept");
        EXPECT_EQ(Ets_Msg_Entries_Count_Containing("XML import:"), 0);
    };
    check();
    /* The joining nodes: the shared LAN a cloud with a port per router, the edge LAN a LAN. */
    struct Joining {
        const char *name, *model;
        int32_t ports;
    } joining[] = {{"10_1_0_0/24", "cloud", 3}, {"192_168_1_0/24", "lan", 0}};
    for (const Joining &j : joining) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Find(&n, model_, j.name);
        char model[64] = "";
        Ets_Obj_Attr_Symbol_Get(n, "model", model, sizeof model);
        EXPECT_STREQ(model, j.model) << j.name;
        EXPECT_EQ(Ets_Nt_Node_Port_Count_Get(n), j.ports) << j.name;
        EXPECT_EQ(cell_text(n, "creation data"), "DCI.Inferred") << j.name;
    }

    rtr_network_xml_create(nullptr, devices_);
    SCOPED_TRACE("written and imported again");
    check();
    xmlFreeDoc(doc);
}

} // namespace
