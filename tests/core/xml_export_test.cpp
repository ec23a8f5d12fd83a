/* Device XML export: the element tree written for fixture devices. */
#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <cstring>
#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "edm_device.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "import/rtr_options.h"
#include "mgmt/rtr_dns.h"
#include "run/device_xml_ports.h"
#include "support/pool_balance.h"

namespace {

/* One line per element, indented by depth: name then its properties in document order. */
void dump(xmlNodePtr node, int depth, std::string &out) {
    // Walks the whole sibling chain, so passing a node's children lists them all, and a null
    // pointer (a node with no children) adds nothing.
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        out += std::string(static_cast<size_t>(depth) * 2, ' ') + reinterpret_cast<const char *>(n->name);
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            // libxml2 returns a newly allocated string here, which has to go back through xmlFree.
            // It can also be null for an attribute with an empty value, which is then printed as a
            // bare "type=", as in the Vlan10 rows below.
            xmlChar *v = xmlNodeListGetString(n->doc, a->children, 1);
            out +=
                std::string(" ") + reinterpret_cast<const char *>(a->name) + "=" + (v ? reinterpret_cast<const char *>(v) : "");
            xmlFree(v);
        }
        out += "\n";
        dump(n->children, depth + 1, out);
    }
}

// Gives a test one router device whose description has hostname H and a vendor, plus an empty
// "network" tree to export into. The base SetUp runs before anything is created and the base
// TearDown after everything is released, so the fixture's own allocations and frees fall inside
// the base's span. Keep that nesting when adding members.
class XmlExportTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        // Import switches are process-wide globals. Tests here overwrite
        // RtrE_Subinterfaces_Create, so the values are kept and put back in TearDown to stop them
        // leaking into the next test.
        saved_subintf_ = RtrE_Subinterfaces_Create;
        saved_voip_ = RtrE_VoIP_Conf_Import;
        doc_ = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
        root_ = xmlNewNode(nullptr, reinterpret_cast<const xmlChar *>("network"));
        // From here the document owns the root, so xmlFreeDoc releases it together with all
        // exported nodes and "holder" elements still attached to it.
        xmlDocSetRootElement(doc_, root_);
        desc_ = Rtr_Description_Create();
        Rtr_Description_Hostname_Set(desc_, "H");
        // This text comes back in three exported rows: Vendor, System Description, and System
        // Object ID, where it is followed by " Generic".
        desc_->vendor_name = prg_string_copy("Cisco Systems");
        device_ = Rtr_Device_Create();
        device_->device_type = RTRC_DEVICE_ROUTER;
        Rtr_Device_Router_Set(device_, desc_);
    }
    void TearDown() override {
        // The device goes first and the description is then destroyed on its own, so a test must
        // not destroy either of them itself.
        Rtr_Device_Destroy(device_, 1);
        Rtr_Description_Destroy(desc_);
        xmlFreeDoc(doc_);
        RtrE_Subinterfaces_Create = saved_subintf_;
        RtrE_VoIP_Conf_Import = saved_voip_;
        PoolBalanceTest::TearDown();
    }
    // Fills in an interface the caller has just created and puts it in both lists of the
    // description. The same pointer is returned so that a test can still change it, for example to
    // set shutdown; tests do not free it. With a null addr the mask is ignored and ip_status stays
    // as the creating function left it.
    RtrT_Interface *physical(RtrT_Interface *intf, const char *name, int media, const char *addr, const char *mask) {
        Rtr_Interface_Name_Set(intf, name);
        intf->media_type = media;
        intf->creation_port_type = prg_string_copy("ethernet:100BaseT");
        if (addr) {
            Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, addr, mask);
            intf->ip_status = 1;
        }
        // The two lists feed different exports: an interface in the first list but not in the
        // second is missing from the physical port export, as Vlan10 shows below.
        Rtr_Description_Interface_Append(desc_, intf);
        Rtr_Description_Physical_Interface_Append(desc_, intf);
        return intf;
    }
    std::string exported() {
        // The export adds to whatever root_ already holds. A test that calls this more than once
        // has to empty root_ in between, or the earlier device is dumped again.
        Rtr_Device_XML_Export(device_, root_);
        std::string out;
        dump(root_->children, 0, out);
        return out;
    }
    xmlDocPtr doc_ = nullptr;
    xmlNodePtr root_ = nullptr;
    RtrT_Router_Desc *desc_ = nullptr;
    RtrT_Device *device_ = nullptr;
    int32_t saved_subintf_ = 0;
    VosT_Boolean saved_voip_ = 0;
};

} // namespace

TEST_F(XmlExportTest, RouterElementTree) {
    RtrE_Subinterfaces_Create = 1;
    RtrT_Interface *lo =
        physical(Rtr_Interface_Loopback_Create(), "Loopback0", RTRC_MEDIA_LOOPBACK, "1.1.1.1", "255.255.255.255");
    (void)lo;
    // Null0 ends up with neither a port nor an alias, while Loopback0 gets no port but does give
    // its address as alias 2.
    physical(Rtr_Interface_Physical_Create(), "Null0", 0, nullptr, nullptr);
    physical(Rtr_Interface_Physical_Create(), "Fa0/0", RTRC_MEDIA_ETHERNET, "10.0.0.1", "255.255.255.0");
    RtrT_Interface *down = physical(Rtr_Interface_Physical_Create(), "Fa0/1", RTRC_MEDIA_ETHERNET, "10.0.1.1", "255.255.255.0");
    down->shutdown = 1;
    RtrT_Interface *unnumbered = physical(Rtr_Interface_Physical_Create(), "Se0/0", RTRC_MEDIA_SERIAL, nullptr, nullptr);
    // Status 2 is written as "Unnumbered" with the mask "Auto Assigned", in contrast to status 1,
    // which physical() sets along with an address.
    unnumbered->ip_status = 2;
    // Exported as the alias AS_65000, placed after the hostname and before the interface
    // addresses.
    desc_->as_number = 65000;

    // The whole text is compared, so the order of elements and of their properties matters, and so
    // does the unbroken numbering of the aliases.
    EXPECT_EQ(
        exported(),
        "node name=H type=router min_match_score=20001.0 ignore_questions=true\n"
        "  port name=Fa0/0 type=ethernet:100BaseT\n"
        "    characteristic name=IP Address value=10.0.0.1\n"
        "    characteristic name=IP Subnet Mask value=255.255.255.0\n"
        "    characteristic name=Interface Name value=Fa0/0\n"
        "  port name=Fa0/1 type=ethernet:100BaseT\n"
        "    characteristic name=IP Address value=10.0.1.1\n"
        "    characteristic name=IP Subnet Mask value=255.255.255.0\n"
        "    characteristic name=Interface Name value=Fa0/1\n"
        "  port name=Se0/0 type=ethernet:100BaseT\n"
        "    characteristic name=IP Address value=Unnumbered\n"
        "    characteristic name=IP Subnet Mask value=Auto Assigned\n"
        "    characteristic name=Interface Name value=Se0/0\n"
        "  characteristic name=alias 0 value=H\n"
        "  characteristic name=alias 1 value=AS_65000\n"
        "  characteristic name=alias 2 value=1.1.1.1/32\n"
        "  characteristic name=alias 3 value=10.0.0.1/24\n"
        "  characteristic name=Model Attributes value=pellarin.gui64.i0 score=10000.0 comparison=Contains pass_to_devcr=false\n"
        "  characteristic name=System Object ID value=Cisco Systems Generic score=10000.0 comparison=Contains "
        "pass_to_devcr=true\n"
        "  characteristic name=Vendor value=Cisco Systems score=100.0 comparison=Equals pass_to_devcr=true\n"
        "  characteristic name=System Description value=Cisco Systems score=100.0 comparison=Contains pass_to_devcr=false\n"
        "  attr name=creation source value=DCI Import\n"
        "  attr name=creation data value=DCI.Configuration\n");
}

TEST_F(XmlExportTest, PortAddressTextsAndPhysicalVersusLogicalExport) {
    // No address and no status set: this is the "No IP Address" case, to be told apart from the
    // numbered interface with a zero address next to it.
    RtrT_Interface *no_ip = physical(Rtr_Interface_Physical_Create(), "Gi0/0", RTRC_MEDIA_ETHERNET, nullptr, nullptr);
    RtrT_Interface *zero = physical(Rtr_Interface_Physical_Create(), "Gi0/1", RTRC_MEDIA_ETHERNET, nullptr, nullptr);
    zero->ip_status = 1; // numbered, primary still 0
    // Built without physical(), so it has no creation port type and its port is written with an
    // empty type.
    RtrT_Interface *vlan = Rtr_Interface_Physical_Create();
    Rtr_Interface_Name_Set(vlan, "Vlan10");
    vlan->media_type = RTRC_MEDIA_VLAN;
    Rtr_Description_Interface_Append(desc_, vlan); // not in the physical view

    // subintf and flag change together in this table. With both at 1 the ports carry ifclass=ip
    // and Vlan10 is left out; with both at 0 there is no ifclass and Vlan10 is written.
    struct Case {
        const char *name;
        int32_t subintf;
        int flag;
        const char *expected;
    } cases[] = {
        {"physical ip ports", 1, 1,
         "port name=Gi0/0 type=ethernet:100BaseT ifclass=ip\n"
         "  characteristic name=IP Address value=No IP Address\n"
         "  characteristic name=IP Subnet Mask value=Auto Assigned\n"
         "  characteristic name=Interface Name value=Gi0/0\n"
         "port name=Gi0/1 type=ethernet:100BaseT ifclass=ip\n"
         "  characteristic name=IP Address value=Auto Assigned\n"
         "  characteristic name=IP Subnet Mask value=Auto Assigned\n"
         "  characteristic name=Interface Name value=Gi0/1\n"},
        {"logical export writes VLAN interfaces too", 0, 0,
         "port name=Gi0/0 type=ethernet:100BaseT\n"
         "  characteristic name=IP Address value=No IP Address\n"
         "  characteristic name=IP Subnet Mask value=Auto Assigned\n"
         "  characteristic name=Interface Name value=Gi0/0\n"
         "port name=Gi0/1 type=ethernet:100BaseT\n"
         "  characteristic name=IP Address value=Auto Assigned\n"
         "  characteristic name=IP Subnet Mask value=Auto Assigned\n"
         "  characteristic name=Interface Name value=Gi0/1\n"
         "port name=Vlan10 type=\n"
         "  characteristic name=IP Address value=No IP Address\n"
         "  characteristic name=IP Subnet Mask value=Auto Assigned\n"
         "  characteristic name=Interface Name value=Vlan10\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrE_Subinterfaces_Create = c.subintf;
        // A new holder for each case keeps the ports of the previous case out of the dump.
        xmlNodePtr holder = xmlNewChild(root_, nullptr, reinterpret_cast<const xmlChar *>("holder"), nullptr);
        rtr_description_xml_ports_export(desc_, c.flag, holder);
        std::string out;
        dump(holder->children, 0, out);
        EXPECT_EQ(out, c.expected);
    }
    (void)no_ip;
}

TEST_F(XmlExportTest, SecondHostnameTakesAliasOne) {
    Rtr_Description_Hostname_Set(desc_, "H2"); // the first hostname stays H
    xmlNodePtr holder = xmlNewChild(root_, nullptr, reinterpret_cast<const xmlChar *>("holder"), nullptr);
    rtr_description_xml_aliases_export(device_, holder);
    std::string out;
    dump(holder->children, 0, out);
    EXPECT_EQ(out, "characteristic name=alias 0 value=H\n"
                   "characteristic name=alias 1 value=H2\n");
}

TEST_F(XmlExportTest, SwitchTypesGetNoAliasesAndNoDescriptionPorts) {
    physical(Rtr_Interface_Physical_Create(), "Fa0/0", RTRC_MEDIA_ETHERNET, "10.0.0.1", "255.255.255.0");
    // Changed after the interface is in place, so the description has a port and an address to
    // offer and the device type alone keeps them out.
    device_->device_type = RTRC_DEVICE_FR_ATM_SWITCH;
    std::string out = exported();
    // The line break and two spaces match a port directly under the device node, at depth 1.
    EXPECT_EQ(out.find("\n  port "), std::string::npos);
    EXPECT_EQ(out.find("alias"), std::string::npos);
    // Shows that a node was really written; an empty export would pass the two absence checks
    // above.
    EXPECT_NE(out.find("attr name=creation data value=DCI.Configuration"), std::string::npos);
}

TEST_F(XmlExportTest, DomainSecondHostnameAndRedundantModuleAliases) {
    auto *dns = static_cast<RtrT_DNS *>(prg_mem_alloc(sizeof(RtrT_DNS)));
    dns->domain_lptr = prg_list_create();
    prg_list_strings_append(dns->domain_lptr, "D1", "D2", nullptr);
    // The default domain follows the listed ones, so H.D3 comes after H.D1 and H.D2.
    dns->default_domain_str = prg_string_copy("D3");
    desc_->dns_ptr = dns;
    auto *red = static_cast<RtrT_DMSFC_Redundancy_Info *>(prg_mem_alloc(sizeof(RtrT_DMSFC_Redundancy_Info)));
    red->non_designated_msfc_name = prg_string_copy("H-msfc2");
    desc_->redundancy_ptr = red;
    RtrT_Interface *vlan = physical(Rtr_Interface_Physical_Create(), "Vlan1", RTRC_MEDIA_VLAN, "10.1.1.1", "255.255.255.0");
    vlan->alt_address_lptr = prg_list_create();
    auto *alt = static_cast<RtrT_Address *>(prg_mem_alloc(sizeof(RtrT_Address)));
    alt->value = 0x0a010102u;
    alt->mask = 0xffffff00u;
    prg_list_insert(vlan->alt_address_lptr, alt, -1);

    struct Case {
        const char *name;
        int32_t dual_msfc;
        const char *expected;
    } cases[] = {
        {"single module", 0,
         "characteristic name=alias 0 value=H\n"
         "characteristic name=alias 1 value=H.D1\n"
         "characteristic name=alias 2 value=H.D2\n"
         "characteristic name=alias 3 value=H.D3\n"
         "characteristic name=alias 4 value=10.1.1.1/24\n"},
        {"dual module", 1,
         "characteristic name=alias 0 value=H\n"
         "characteristic name=alias 1 value=H-msfc2\n"
         "characteristic name=alias 2 value=H.D1\n"
         "characteristic name=alias 3 value=H.D2\n"
         "characteristic name=alias 4 value=H.D3\n"
         "characteristic name=alias 5 value=10.1.1.1/24\n"
         "characteristic name=alias 6 value=10.1.1.2/24\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases export the same description with just this value changed, so the export must
        // leave the description as it found it.
        desc_->dual_msfc = c.dual_msfc;
        xmlNodePtr holder = xmlNewChild(root_, nullptr, reinterpret_cast<const xmlChar *>("holder"), nullptr);
        rtr_description_xml_aliases_export(device_, holder);
        std::string out;
        dump(holder->children, 0, out);
        EXPECT_EQ(out, c.expected);
    }

    // Neither record is released by the description's destroy today: release them here.
    prg_list_destroy(dns->domain_lptr, 1);
    dns->domain_lptr = nullptr;
    prg_mem_free(dns->default_domain_str);
    dns->default_domain_str = nullptr;
    prg_mem_free(red->non_designated_msfc_name);
    prg_mem_free(red);
    // The record was just freed, and TearDown still destroys the description, which must not be
    // left holding a dangling pointer.
    desc_->redundancy_ptr = nullptr;
}

// A switch writes its switch model's ports; a router-switch writes them with the interface class
// "switch" before its router ports, or the placeholder port in a layer-3-only full import.
TEST_F(XmlExportTest, SwitchModelPortsOfSwitchesAndRouterSwitches) {
    // The router side's port has a different name from the model's Gi0/1, so the output tells
    // which side a port came from.
    physical(Rtr_Interface_Physical_Create(), "Gi0/24", RTRC_MEDIA_ETHERNET, "10.0.0.1", "255.255.255.0");
    auto *model = new EdmCiscoDevice();
    model->set_name(MtsString("H"));
    auto *port = new EdmCiscoPort();
    port->set_port_id(MtsString("Gi0/1"));
    port->set_description(MtsString("to r1"));
    // The port type follows from the speed: 1e9 bits per second gives ethernet:1000BaseX.
    port->set_port_speed(1e9);
    model->add_port(port, 0, ~0u);
    device_->edm_device_ptr = model;
    // The fixture does not save these two globals, so the test does it itself.
    const int32_t saved_l3 = RtrE_L3_Only_Import, saved_incr = RtrE_Incremental_Import;
    RtrE_Incremental_Import = 0;
    struct Case {
        int32_t type, l3_only;
        const char *first_port;
        bool router_port;
    } cases[] = {
        {RTRC_DEVICE_SWITCH, 0, "port name=Gi0/1 type=ethernet:1000BaseX\n", false},
        {RTRC_DEVICE_ROUTER_SWITCH, 0, "port name=Gi0/1 type=ethernet:1000BaseX ifclass=switch\n", true},
        {RTRC_DEVICE_ROUTER_SWITCH, 1, "port name=Dummy type=ethernet:10BaseT ifclass=switch\n", true},
    };
    for (const Case &c : cases) {
        // Joins type and flag into one number, so the two router-switch cases differ in the last
        // digit of the trace.
        SCOPED_TRACE(c.type * 10 + c.l3_only);
        device_->device_type = c.type;
        RtrE_L3_Only_Import = c.l3_only;
        // Empties the tree left by the previous case, since exported() appends. The next pointer
        // is read before the node is freed, and the node is unlinked first because xmlFreeNode
        // does not detach it from its parent.
        xmlNodePtr child = root_->children;
        while (child) {
            xmlNodePtr next = child->next;
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            child = next;
        }
        const std::string out = exported();
        const size_t at = out.find("\n  port ");
        ASSERT_NE(at, std::string::npos) << out;
        // Skipping 3 characters passes the line break and the two spaces. The expected text ends
        // in a line break, so the plain switch case also proves that no ifclass follows the type.
        EXPECT_EQ(out.substr(at + 3, std::strlen(c.first_port)), c.first_port) << out;
        // Description and Port Name come from the model's port, so they are not looked for when
        // the placeholder stands in for it.
        if (!c.l3_only) {
            EXPECT_NE(out.find("characteristic name=Description value=to r1"), std::string::npos) << out;
            EXPECT_NE(out.find("characteristic name=Port Name value=Gi0/1"), std::string::npos) << out;
        }
        // Checks both directions: Gi0/24 must appear for a router-switch and must be absent for a
        // plain switch.
        EXPECT_EQ(out.find("port name=Gi0/24") != std::string::npos, c.router_port) << out;
    }
    RtrE_L3_Only_Import = saved_l3;
    RtrE_Incremental_Import = saved_incr;
    // Detached before the delete, so that the device's destroy in TearDown does not meet a freed
    // model.
    device_->edm_device_ptr = nullptr;
    delete model;
}
