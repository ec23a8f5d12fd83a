/* Device node creation: names, hierarchy, the import object's ports, aliases and
 * characteristics, existing nodes, and node-status records. */
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/rtr_address.h"
#include "dci_import.h"
#include "ets_import_model.h"
#include "mgmt/rtr_dns.h"
#include "network/rtr_import_info.h"
#include "network/rtr_network_node.h"
#include "network/rtr_network_ports.h"
#include "network_fixture.h"
#include "run/rtr_network_import.h"
#include "vos_file.h"

namespace network_test {
namespace {

// Checks how devices become nodes. Most tests build a device with the fixture's helpers, pass it
// to the import with an import model and perhaps a table of existing nodes, and then compare the
// node, the import object and the node-status records. Others call one step alone on a bare import
// object, such as ports, aliases, characteristics or creation markers, and the last two run a
// whole batch. The import model is created after the network model and destroyed before the base
// teardown. Status records are cleared for each test, so counts start at zero.
class NodeImport : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        imp_ = Ets_Nt_Import_Model_Create();
        Dci_Model_Assessment_Records_Clear();
    }
    void TearDown() override {
        Ets_Nt_Import_Model_Destroy(imp_);
        NetworkTest::TearDown();
    }
    EtsT_Nt_Import_Model *imp_ = nullptr;

    std::string hname(EtsT_Obj_Handle h) {
        char *s = Ets_Obj_Hname_Get(h, 0);
        std::string out = s ? s : "<none>";
        prg_mem_free(s);
        return out;
    }
};

TEST_F(NodeImport, DottedHostnameBecomesDashedNodeUnderImportedNetwork) {
    RtrT_Device *d = device("core.r1");
    EtsT_Obj_Handle n = Rtr_Network_Import_Device(imp_, d, nullptr);
    ASSERT_FALSE(Ets_Obj_Invalid(n));
    // Dots separate the levels of a hierarchical name, so a dot kept in the node name would read
    // as one more level below "Imported Network".
    EXPECT_EQ(text(n, "name"), "core-r1");
    EXPECT_EQ(hname(n), "Imported Network.core-r1");
    // The description takes over the dashed name, but the status record checked below still
    // reports the original "core.r1".
    EXPECT_STREQ(Rtr_Description_Hostname_Get(d->rtr_desc_ptr), "core-r1");
    ASSERT_NE(Ets_Nt_Import_Model_Object_Find(imp_, "Imported Network.core-r1"), nullptr);
    EXPECT_EQ(Ets_Nt_Import_Object_Cutoff_Score_Get(Ets_Nt_Import_Model_Object_Find(imp_, "Imported Network.core-r1")), 20001.0);
    EXPECT_EQ(Dci_Model_Assessment_Records_Count(), 1);
    EXPECT_STREQ(Dci_Model_Assessment_Records_Get(0)->hostname, "core.r1");
    EXPECT_EQ(Dci_Model_Assessment_Records_Get(0)->code, 101);
}

TEST_F(NodeImport, ImportedNetworkIsTheFirstChildSubnetAndEachDeviceIsConvertedOnce) {
    EtsT_Obj_Handle other;
    // With a subnet already present, index 0 proves that "Imported Network" is put in front and
    // not appended.
    Ets_Topo_Subnet_Create(&other, top_, "Earlier");
    EtsT_Obj_Handle a = Rtr_Network_Import_Device(imp_, device("a"), nullptr);
    EtsT_Obj_Handle b = Rtr_Network_Import_Device(imp_, device("b"), nullptr);
    ASSERT_FALSE(Ets_Obj_Invalid(a));
    ASSERT_FALSE(Ets_Obj_Invalid(b));
    EtsT_Obj_Handle first;
    Ets_Topo_Child_Get(&first, top_, ETSC_OBJTYPE_SUBNET, 0);
    EXPECT_EQ(text(first, "name"), "Imported Network");
    EXPECT_EQ(Ets_Topo_Child_Count_Get(first, ETSC_OBJTYPE_NODE), 2);
    // Both calls share one import model, so this also shows that importing b does not convert a a
    // second time.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE), 2);
    // "Earlier" and a single "Imported Network": the second import reuses the subnet that the
    // first one made.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_SUBNET), 2);
}

TEST_F(NodeImport, DevicesWithoutHostnameAreNumberedAcrossRuns) {
    EtsT_Obj_Handle n0 = Rtr_Network_Import_Device(imp_, device(nullptr), nullptr);
    EtsT_Obj_Handle n1 = Rtr_Network_Import_Device(imp_, device(nullptr), nullptr);
    ASSERT_FALSE(Ets_Obj_Invalid(n0));
    const std::string first = text(n0, "name");
    ASSERT_EQ(first.rfind("Unknown_Device_", 0), 0u);
    // The counter lasts as long as the process, and tests run earlier may have moved it. The start
    // is therefore read from the first name, and later names are checked relative to it.
    const int k = std::atoi(first.c_str() + std::strlen("Unknown_Device_"));
    // Regression: the names carried a blank and a line end ("Unknown_Device_0 \n").
    EXPECT_EQ(first, "Unknown_Device_" + std::to_string(k));
    EXPECT_EQ(text(n1, "name"), "Unknown_Device_" + std::to_string(k + 1));
    // A second run in the same process goes on counting.
    EtsT_Nt_Import_Model *next = Ets_Nt_Import_Model_Create();
    // A new import model does not restart the numbering, so names from two runs do not collide.
    EtsT_Obj_Handle n2 = Rtr_Network_Import_Device(next, device(nullptr), nullptr);
    EXPECT_EQ(text(n2, "name"), "Unknown_Device_" + std::to_string(k + 2));
    Ets_Nt_Import_Model_Destroy(next);
}

TEST_F(NodeImport, DeviceWhoseTypeStoresNoHostnameGetsNoNode) {
    // Made without the device() helper, so it has no router description, is not on the fixture's
    // list, and is destroyed at the end of the test.
    RtrT_Device *d = Rtr_Device_Create();
    d->device_type = 8; // a type the hostname setter ignores
    EtsT_Obj_Handle n = Rtr_Network_Import_Device(imp_, d, nullptr);
    EXPECT_TRUE(Ets_Obj_Invalid(n));
    // The import stops before anything is recorded: there is no import object and no status record
    // either.
    EXPECT_EQ(Ets_Nt_Import_Model_Object_Count_Get(imp_), 0);
    EXPECT_EQ(Dci_Model_Assessment_Records_Count(), 0);
    Rtr_Device_Destroy(d, 1);
}

TEST_F(NodeImport, MergeKeepsTheExistingNodesPlace) {
    EtsT_Obj_Handle site;
    Ets_Topo_Subnet_Create(&site, top_, "Site");
    EtsT_Obj_Handle old = node("r9", site);
    // The table reflects the nodes present when it is built, so r9 has to be created first.
    PrgT_String_Hash_Table *existing = rtr_network_incremental_create_hash();
    ASSERT_NE(existing, nullptr);
    EtsT_Obj_Handle n = Rtr_Network_Import_Device(imp_, device("r9"), existing);
    EXPECT_TRUE(Ets_Obj_Equal(n, old));
    // The node stays under "Site". Without the table the device would get a new node under
    // "Imported Network".
    EXPECT_EQ(hname(n), "Site.r9");
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE), 1);
    // The table's values are allocated on the heap, so they are released together with it through
    // prg_mem_free.
    prg_string_hash_table_free_proc(existing, prg_mem_free);
}

TEST_F(NodeImport, ReimportOfModifiedDevicesSkipsUnchangedOnes) {
    EtsT_Obj_Handle old = node("r7");
    const VosT_Date recorded = 1700000000;
    char when[64] = "";
    // The date is stored on the node as local time text, so the test makes it with a library
    // formatter and does not write it out by hand.
    Vos_Date_To_Str_Local_No_Day(recorded, when, sizeof when);
    // The fields are separated by semicolons: vendor, file name, date. This has to be on the node
    // before the import compares dates.
    rtr_network_build_import_information_field_add(old, (std::string("Cisco;r7.cfg;") + when).c_str(), 0);
    PrgT_String_Hash_Table *existing = rtr_network_incremental_create_hash();
    const VosT_Boolean saved_mod = RtrE_Incr_Mod_Date, saved_incr = RtrE_Incremental_Import;
    // Both switches are on for this test: the run is incremental and compares modification dates.
    RtrE_Incr_Mod_Date = 1;
    RtrE_Incremental_Import = 1;
    struct Case {
        const char *name;
        // An equal date counts as unchanged and the device is skipped. A file 3600 seconds newer
        // is imported.
        VosT_Date file_date;
        bool imported;
    } cases[] = {{"unchanged", recorded, false}, {"newer file", recorded + 3600, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new import model for each case keeps the object of one pass out of the count of the
        // next.
        EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
        Dci_Model_Assessment_Records_Clear();
        RtrT_Device *d = device("r7");
        Rtr_Description_File_Date_Set(d->rtr_desc_ptr, c.file_date);
        EtsT_Obj_Handle n = Rtr_Network_Import_Device(imp, d, existing);
        EXPECT_EQ(Ets_Obj_Invalid(n), c.imported ? 0 : 1);
        EXPECT_EQ(Ets_Nt_Import_Model_Object_Count_Get(imp), c.imported ? 1 : 0);
        // A skipped device still leaves one status record, unlike the device without a usable
        // hostname above, which leaves none.
        EXPECT_EQ(Dci_Model_Assessment_Records_Count(), 1);
        Ets_Nt_Import_Model_Destroy(imp);
    }
    // Teardown does not reset these two switches, so a changed value would leak into the tests
    // that follow.
    RtrE_Incr_Mod_Date = saved_mod;
    RtrE_Incremental_Import = saved_incr;
    prg_string_hash_table_free_proc(existing, prg_mem_free);
}

// The result is null and not an empty table. That is the same value other tests pass to mean that
// there are no existing nodes.
TEST_F(NodeImport, ExistingNodeTableOfAnEmptyModelIsNull) { EXPECT_EQ(rtr_network_incremental_create_hash(), nullptr); }

TEST_F(NodeImport, PortsSkipLoopbacksVoicePortsAndUntypedInterfaces) {
    RtrT_Device *d = device("r1");
    RtrT_Interface *lo = intf(d, "Loopback0", RTRC_MEDIA_LOOPBACK, "1.1.1.1", "255.255.255.255");
    RtrT_Interface *ser = intf(d, "Serial0/0", 3, "10.1.1.1", "255.255.255.252");
    RtrT_Interface *voice = intf(d, "Voice0", 3);
    RtrT_Interface *unnum = intf(d, "Serial0/1", 3);
    // Status 2 without an address gives "Unnumbered", while status 1 without an address gives
    // "Auto Assigned".
    Rtr_Interface_Status_Set(unnum, 2);
    RtrT_Interface *zero = intf(d, "Serial0/2", 3);
    Rtr_Interface_Status_Set(zero, 1);
    intf(d, "Serial0/3", 3); // no creation port type: no port
    // The loopback gets a port type too, so its missing port can only come from being a loopback.
    // Serial0/3 is the one left without a type.
    for (RtrT_Interface *i : {lo, ser, unnum, zero}) Rtr_Interface_Creation_Port_Type_Set(i, "serial:DS1");
    // The voice interface does have a port type, so it is not dropped for lack of one.
    Rtr_Interface_Creation_Port_Type_Set(voice, "Circuit_Switched");

    EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("Imported Network.r1", 0, imp_);
    rtr_network_incremental_device_ports_export(o, d);
    // Three of six interfaces remain, in the order in which they were added.
    ASSERT_EQ(Ets_Nt_Import_Object_Port_Count_Get(o), 3);
    struct Expect {
        const char *name, *address, *mask;
    } expected[] = {{"Serial0/0", "10.1.1.1", "255.255.255.252"},
                    {"Serial0/1", "Unnumbered", "Auto Assigned"},
                    {"Serial0/2", "Auto Assigned", "Auto Assigned"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EtsT_Nt_Import_Port *p = Ets_Nt_Import_Object_Port_Get(o, i);
        EXPECT_STREQ(Ets_Nt_Import_Port_Name_Get(p), expected[i].name);
        EXPECT_STREQ(Ets_Nt_Import_Port_Type_Get(p), "serial:DS1");
        // On a plain router the interface class stays null. The router-switch test below expects
        // "ip".
        EXPECT_EQ(Ets_Nt_Import_Port_Ifclass_Get(p), nullptr);
        const char *value = nullptr;
        EXPECT_STREQ(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, 0, &value), "IP Address");
        EXPECT_STREQ(value, expected[i].address);
        EXPECT_STREQ(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, 1, &value), "IP Subnet Mask");
        EXPECT_STREQ(value, expected[i].mask);
        EXPECT_STREQ(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, 2, &value), "Interface Name");
        EXPECT_STREQ(value, expected[i].name);
    }
}

TEST_F(NodeImport, RouterSwitchVlanInterfacesGetNoPortAndOthersGetClassIp) {
    // The same two interfaces are built for both device types, so a different result can only come
    // from the type.
    for (int32_t type : {RTRC_DEVICE_ROUTER, RTRC_DEVICE_ROUTER_SWITCH}) {
        SCOPED_TRACE(type);
        RtrT_Device *d = device("rs", type);
        Rtr_Interface_Creation_Port_Type_Set(intf(d, "Vlan10", RTRC_MEDIA_VLAN, "10.0.0.1", "255.255.255.0"), "ethernet:10BaseT");
        Rtr_Interface_Creation_Port_Type_Set(intf(d, "Gi0/1", 4, "10.0.1.1", "255.255.255.0"), "ethernet:1000BaseX");
        // Both objects live in one import model, so they need different names.
        EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname(type == 1 ? "x.r" : "x.rs", 0, imp_);
        rtr_network_incremental_device_ports_export(o, d);
        if (type == RTRC_DEVICE_ROUTER) {
            EXPECT_EQ(Ets_Nt_Import_Object_Port_Count_Get(o), 2);
        } else {
            // Vlan10 is left out on the router switch, so Gi0/1 moves up to index 0.
            ASSERT_EQ(Ets_Nt_Import_Object_Port_Count_Get(o), 1);
            EXPECT_STREQ(Ets_Nt_Import_Port_Ifclass_Get(Ets_Nt_Import_Object_Port_Get(o, 0)), "ip");
        }
    }
}

TEST_F(NodeImport, SubinterfacesGetPortsOnlyWhenNotCreatedSeparately) {
    RtrT_Device *d = device("r1");
    RtrT_Interface *p = intf(d, "Serial0/0", 3);
    RtrT_Interface *s = intf(d, "Serial0/0.1", 3, "10.0.0.1", "255.255.255.252", p);
    Rtr_Interface_Creation_Port_Type_Set(p, "serial:DS1");
    Rtr_Interface_Creation_Port_Type_Set(s, "serial:DS1");
    for (int32_t create : {1, 0}) {
        SCOPED_TRACE(create);
        // With 1 only the parent gets a port. With 0 the subinterface gets one as well, which
        // makes two. The base teardown restores the switch.
        RtrE_Subinterfaces_Create = create;
        EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname(create ? "a.r" : "b.r", 0, imp_);
        rtr_network_incremental_device_ports_export(o, d);
        EXPECT_EQ(Ets_Nt_Import_Object_Port_Count_Get(o), create ? 1 : 2);
    }
}

TEST_F(NodeImport, RouterAliasesInOrder) {
    RtrT_Device *d = device("core.r1");
    // This record lives on the stack and is only lent to the description. It has to be detached
    // before teardown destroys the description.
    RtrT_DNS dns{};
    dns.domain_lptr = prg_list_create();
    prg_list_insert(dns.domain_lptr, const_cast<char *>("a.net"), -1);
    d->rtr_desc_ptr->dns_ptr = &dns;
    Rtr_Description_AS_Number_Set(d->rtr_desc_ptr, 65001);
    intf(d, "Loopback0", RTRC_MEDIA_LOOPBACK, "1.1.1.1", "255.255.255.255");
    RtrT_Interface *e = intf(d, "Gi0/0", 4, "10.0.0.1", "255.255.255.0");
    Rtr_Interface_Secondary_IP_Address_From_Strings_Add(e, "10.9.0.1", "255.255.0.0");
    RtrT_Interface *down = intf(d, "Gi0/1", 4, "10.1.0.1", "255.255.255.0");
    Rtr_Interface_Shutdown(down);
    // Stands in for the renaming done by an import, so the original and the current hostname
    // differ.
    Rtr_Description_Hostname_Set(d->rtr_desc_ptr, "core-r1");

    EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("Imported Network.core-r1", 0, imp_);
    rtr_network_incremental_device_aliases_add(o, d);
    d->rtr_desc_ptr->dns_ptr = nullptr;
    prg_list_destroy(dns.domain_lptr, 0);

    const char *expected[] = {"core_r1", "core-r1", "core_r1.a.net", "AS_65001", "1.1.1.1", "10.0.0.1/24", "10.9.0.1/16"};
    ASSERT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const char *value = nullptr;
        // Aliases are numbered from 0 without gaps, so the shut-down interface uses up no number.
        EXPECT_EQ(std::string(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, i, &value, nullptr, nullptr, nullptr)),
                  "alias " + std::to_string(i));
        EXPECT_STREQ(value, expected[i]);
    }
}

TEST_F(NodeImport, AddressAliasesCarryTheMasksPrefixLength) {
    // The prefix length as the address module computes it, -1 for a mask whose ones have gaps.
    struct Case {
        const char *mask;
        const char *alias;
    };
    const Case cases[] = {{"255.255.255.255", "10.0.0.1/32"}, {"255.255.255.254", "10.0.0.1/31"},
                          {"255.255.255.0", "10.0.0.1/24"},   {"255.0.0.0", "10.0.0.1/8"},
                          {"128.0.0.0", "10.0.0.1/1"},        {"255.0.255.0", "10.0.0.1/-1"},
                          {"0.255.255.255", "10.0.0.1/-1"},   {"255.255.255.253", "10.0.0.1/-1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        RtrT_Device *d = device("r1");
        RtrT_Interface *e = intf(d, "Gi0/0", 4, "10.0.0.1", c.mask);
        // An interface that is down would give no alias, so the status is checked before the alias
        // is compared.
        ASSERT_EQ(Rtr_Interface_Status_Get(e), 1);
        // The mask is part of the object name, which gives every case an object of its own in the
        // shared import model.
        EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname((std::string("m.") + c.mask).c_str(), 0, imp_);
        rtr_network_incremental_rtr_aliases_add(o, d->rtr_desc_ptr);
        ASSERT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), 2); // the hostname, the address
        const char *value = nullptr;
        Ets_Nt_Import_Object_Characteristic_Nth_Get(o, 1, &value, nullptr, nullptr, nullptr);
        EXPECT_STREQ(value, c.alias);
        const std::string prefix = std::string(c.alias).substr(std::strlen("10.0.0.1/"));
        // Ties the written expectation to the address module, so the table above cannot drift from
        // what that module computes.
        EXPECT_EQ(prefix, std::to_string(Rtr_Address_Mask_Prefix_Length_Compute(Rtr_Address_String_To_Value(c.mask))));
    }
}

TEST_F(NodeImport, OverlongDomainIsLeftOutInsteadOfOverrunning) {
    // Guards the 512-byte alias buffer against a domain name from the configuration.
    RtrT_Device *d = device("r1");
    // 600 characters are more than the 512-byte buffer holds, even before the hostname is put in
    // front.
    const std::string long_domain(600, 'd');
    RtrT_DNS dns{};
    dns.domain_lptr = prg_list_create();
    prg_list_insert(dns.domain_lptr, const_cast<char *>(long_domain.c_str()), -1);
    d->rtr_desc_ptr->dns_ptr = &dns;
    EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("x.r1", 0, imp_);
    rtr_network_incremental_rtr_aliases_add(o, d->rtr_desc_ptr);
    // Detached first, because the list and the record end with this test while the description
    // lives until teardown.
    d->rtr_desc_ptr->dns_ptr = nullptr;
    prg_list_destroy(dns.domain_lptr, 0);
    // The alias with the domain is dropped as a whole and not cut short, since a shortened name
    // could match the wrong thing.
    EXPECT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), 1); // the hostname only
}

TEST_F(NodeImport, MatchingCharacteristics) {
    RtrT_Device *d = device("r1");
    Rtr_Device_Vendor_Name_Set(d, "Cisco Systems");
    Rtr_Device_Chassis_Set(d, "");
    // This flag is what adds the "Available Attributes" entry with the value "all".
    d->all_attrs_available = 1;
    EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("x.r1", 0, imp_);
    rtr_network_incremental_device_characteristics_add(o, d);
    struct Expect {
        const char *name, *value;
        double score;
        const char *comparison;
        // The order, the score and the pass are all checked. Only "Model Attributes" belongs to
        // pass 0, the other three to pass 1.
        int32_t pass;
    } expected[] = {{"Model Attributes", RTRC_MODEL_ATTRIBUTES_RELEASE, 10000.0, "Contains", 0},
                    {"System Object ID", "Cisco Systems Generic", 10000.0, "Contains", 1},
                    {"Vendor", "Cisco Systems", 100.0, "Equals", 1},
                    {"Available Attributes", "all", 100.0, "Contains", 1}};
    ASSERT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].name);
        const char *value = nullptr, *comparison = nullptr;
        double score = 0;
        // The start values of all four outputs differ from every expected value, so an output that
        // is left unset fails the check.
        int32_t pass = -1;
        EXPECT_STREQ(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, i, &value, &score, &comparison, &pass), expected[i].name);
        EXPECT_STREQ(value, expected[i].value);
        EXPECT_EQ(score, expected[i].score);
        EXPECT_STREQ(comparison, expected[i].comparison);
        EXPECT_EQ(pass, expected[i].pass);
    }
}

TEST_F(NodeImport, CreationMarkersSkipInventoryServerNodes) {
    EtsT_Obj_Handle a = node("a"), b = node("b");
    // Marks b as created by another source. The marker has to be in place before the attributes
    // are set.
    Ets_Obj_Attr_Set(b, "creation data", "TOVISI.Configuration");
    EtsT_Obj_List *list = Ets_Obj_List_Create();
    Ets_Obj_List_Insert(list, a, -1);
    Ets_Obj_List_Insert(list, b, -1);
    rtr_network_incremental_attr_set(list);
    Ets_Obj_List_Destroy(list);
    EXPECT_EQ(text(a, "creation source"), "DCI Import");
    EXPECT_EQ(text(a, "creation data"), "DCI.Configuration");
    // The time of the run is not known in advance, so the test only asks for some text.
    EXPECT_NE(text(a, "creation timestamp"), "");
    EXPECT_EQ(text(b, "creation data"), "TOVISI.Configuration");
    // The node is passed over as a whole: besides keeping its creation data, it gets no creation
    // source.
    EXPECT_EQ(text(b, "creation source"), "");
}

TEST_F(NodeImport, BatchEntryConvertsAListOfDevices) {
    PrgT_List *list = prg_list_create();
    prg_list_insert(list, device("b1"), -1);
    prg_list_insert(list, device("b2"), -1);
    // The batch call takes no import model from the caller and returns a list of nodes that the
    // caller destroys.
    EtsT_Obj_List *converted = rtr_network_incremental_create_with_no_hostname_check(nullptr, list);
    EXPECT_EQ(Ets_Obj_List_Count_Get(converted), 2);
    // Index 1 is the second device, so the markers reach the whole batch and not just its first
    // node.
    EXPECT_EQ(text(Ets_Obj_List_Object_Get(nullptr, converted, 1), "creation source"), "DCI Import");
    Ets_Obj_List_Destroy(converted);
    // The devices belong to the fixture, so the list is destroyed without its entries.
    prg_list_destroy(list, 0);
}

// A batch reimport with backups on: the devices' files go through a temporary folder into the
// backup folder, which the run leaves behind without the temporary folder.
TEST_F(NodeImport, BatchReimportBacksUpThroughATemporaryFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("pellarin-batch-backup-" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process id would add unexpected names to the
    // comparison at the end.
    fs::remove_all(root);
    fs::create_directories(root / "configs");
    std::ofstream(root / "configs" / "b1.cfg") << "hostname b1\n";
    Dci_Utility_Tfile_Root_Set(root.string().c_str());
    // Saved in the order in which the switches are set below, and restored by the same index.
    const VosT_Boolean saved[] = {RtrE_Backup_Files, RtrE_Incremental_Import, RtrE_Incremental_Merge};
    RtrE_Backup_Files = 1;
    RtrE_Incremental_Import = 1;
    RtrE_Incremental_Merge = 0;
    RtrT_Device *d = device("b1");
    // The description tells the backup which file belongs to the device, so the file has to exist
    // before the batch runs.
    Rtr_Description_Import_Source_Filename_Set(d->rtr_desc_ptr, (root / "configs" / "b1.cfg").string().c_str());
    PrgT_List *list = prg_list_create();
    prg_list_insert(list, d, -1);
    EtsT_Obj_List *converted = rtr_network_incremental_create_with_no_hostname_check(nullptr, list);
    EXPECT_EQ(Ets_Obj_List_Count_Get(converted), 1);
    Ets_Obj_List_Destroy(converted);
    prg_list_destroy(list, 0);
    RtrE_Backup_Files = saved[0];
    RtrE_Incremental_Import = saved[1];
    RtrE_Incremental_Merge = saved[2];
    // Reset before the folder is deleted, so later tests do not work below a path that is gone.
    Dci_Utility_Tfile_Root_Set(nullptr);
    std::set<std::string> left;
    // Collects files and folders as paths relative to the root. A set makes the result independent
    // of the order in which the directory is walked.
    for (const auto &e : fs::recursive_directory_iterator(root)) left.insert(fs::relative(e.path(), root).string());
    // The sets must be equal, so a temporary folder left behind would fail the test. The source
    // file is still in "configs", so the backup copies it and does not move it.
    EXPECT_EQ(left, (std::set<std::string>{"configs", "configs/b1.cfg", "dci_backup_configs", "dci_backup_configs/b1.cfg"}));
    fs::remove_all(root);
}

} // namespace
} // namespace network_test
