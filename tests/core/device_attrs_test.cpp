/* The device attribute entry's node settings: the configured host name as the "hostname"
 * attribute and as an alias, and the node's icon from the mapping file. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "edm_device.h"
#include "ets_nt_node.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_logging.h"
#include "prg_gdf.h"
#include "run/rtr_device_attrs.h"
#include "support/cell_text.h"

namespace {

using test_support::cell_text;

namespace fs = std::filesystem;

// Copies the node's aliases into plain strings, in list order. The list that
// Ets_Nt_Node_Aliases_Get hands back is the caller's to release, so the texts are copied out
// before it is destroyed.
std::vector<std::string> aliases_of(EtsT_Obj_Handle node) {
    std::vector<std::string> out;
    PrgT_List *list = Ets_Nt_Node_Aliases_Get(node);
    for (int32_t i = 0; i < prg_list_size(list); ++i) out.emplace_back(static_cast<const char *>(prg_list_access(list, i)));
    prg_list_destroy(list, 1);
    return out;
}

// Gives each test a model with a top object, and a temporary directory for a mapping file. The
// process id in the directory name keeps parallel test runs apart. Records made by router() are
// collected in devices_ and released in TearDown, so tests do not release them.
class DeviceNodeSettings : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("device_attrs_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Ets_Model_New(&model_, "device_attrs");
        Ets_Topo_Top_Get(&top_, model_);
        // The icon mapping is global and stays loaded once read. It is dropped here so that a
        // mapping left by an earlier test cannot answer this one's lookups.
        rtr_icon_support_destroy_global_state();
    }
    void TearDown() override {
        rtr_icon_support_destroy_global_state();
        // Null goes back to the host's own data folder. Without it the setting would still point
        // into the directory removed below.
        prg_gdf_dir_set(nullptr);
        for (RtrT_Device *d : devices_) {
            // Destroying the device does not release its description, so both are destroyed here.
            // The description goes first because its pointer is read from the device.
            Rtr_Description_Destroy(d->rtr_desc_ptr);
            Rtr_Device_Destroy(d, 1);
        }
        fs::remove_all(dir_);
    }
    // A router as a plugin leaves it (host name set as configured) and as the node creation
    // renames it (dots to dashes).
    RtrT_Device *router(const char *configured, const char *node_name) {
        RtrT_Device *d = Rtr_Device_Create();
        d->device_type = RTRC_DEVICE_ROUTER;
        Rtr_Device_Router_Set(d, Rtr_Description_Create());
        Rtr_Device_Orig_Hostname_Set(d, configured);
        // Setting the name twice leaves the record with a first and a current host name. The alias
        // rule looks at both: with "edge" and then "edge-2", the configured "edge" still counts as
        // a name already known.
        Rtr_Device_Hostname_Set(d, configured);
        Rtr_Device_Hostname_Set(d, node_name);
        devices_.push_back(d);
        return d;
    }
    EtsT_Obj_Handle node(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        return n;
    }
    // Writes the mapping file and points the data folder at it. The unnamed stream closes at the
    // end of its statement, so the text is on disk before a lookup can read it. A mapping already
    // loaded is not dropped here; the icon lookup test relies on that.
    void mapping(const std::string &text) {
        std::ofstream(dir_ / "vendor_node_icon_mapping.gdf") << text;
        prg_gdf_dir_set(dir_.c_str());
    }
    fs::path dir_;
    EtsT_Obj_Handle model_{}, top_{};
    std::vector<RtrT_Device *> devices_;
};

TEST_F(DeviceNodeSettings, ConfiguredHostNameIsWrittenAndBecomesTheFirstAlias) {
    RtrT_Device *d = router("r1.lab", "r1-lab");
    EtsT_Obj_Handle n = node("r1-lab");
    PrgT_List *list = prg_list_create();
    // The element is a heap copy rather than the literal, because the list is later destroyed
    // together with its elements.
    prg_list_insert(list, prg_string_copy("old"), PRGC_LISTPOS_TAIL);
    Ets_Nt_Node_Aliases_Set(n, list);
    prg_list_destroy(list, 1);

    Rtr_Device_Orig_Hostname_Attr_Set(d, n);
    EXPECT_EQ(cell_text(n, "hostname"), "r1.lab");
    // The configured name goes in front of the aliases the node already had, and "old" is kept
    // behind it.
    EXPECT_EQ(aliases_of(n), (std::vector<std::string>{"r1.lab", "old"}));
    EtsT_Obj_Handle found = Ets_Nt_Node_By_Alias_Find(nullptr, model_, "r1.lab");
    ASSERT_FALSE(Ets_Obj_Invalid(found));
    EXPECT_EQ(cell_text(found, "name"), "r1-lab");
    // The form with the dot turned into an underscore must not become an alias; just the
    // configured spelling does.
    EXPECT_TRUE(Ets_Obj_Invalid(Ets_Nt_Node_By_Alias_Find(nullptr, model_, "r1_lab")));
}

TEST_F(DeviceNodeSettings, AHostNameEqualToTheFormattedNamesAddsNoAlias) {
    struct Case {
        const char *configured, *node_name;
    } cases[] = {{"core", "core"}, {"edge", "edge-2"}}; // equal to the current, then to the first name
    for (const Case &c : cases) {
        SCOPED_TRACE(c.configured);
        RtrT_Device *d = router(c.configured, c.node_name);
        EtsT_Obj_Handle n = node(c.node_name);
        Rtr_Device_Orig_Hostname_Attr_Set(d, n);
        // The attribute is written even when the alias is left out, so the two results are checked
        // apart.
        EXPECT_EQ(cell_text(n, "hostname"), c.configured);
        EXPECT_TRUE(aliases_of(n).empty());
    }
    // Without a configured host name nothing is written at all.
    RtrT_Device *bare = router("x", "x");
    // router() always sets a configured name, so it is taken away by hand. The pointer must be
    // nulled as well, since a dangling one would still count as a configured name.
    prg_mem_free(bare->orig_hostname);
    bare->orig_hostname = nullptr;
    EtsT_Obj_Handle n = node("x");
    Rtr_Device_Orig_Hostname_Attr_Set(bare, n);
    EXPECT_EQ(cell_text(n, "hostname"), "");
}

TEST_F(DeviceNodeSettings, IconLookupTriesChassisThenVendorThenMachineType) {
    // A key is a machine type, or a vendor or chassis followed by "/" and the machine type; the
    // icon name follows the ':'. The firewall row has one ':' too many, so a firewall lookup finds
    // nothing, and the last line gives no entry either.
    mapping("# icons\n"
            "router:plain_router\n"
            "Cisco Systems/router:cisco_router\n"
            "7200/router:c7200\n"
            "firewall:fw:extra\n" // two ':': ignored
            "no separator\n");
    // The most specific key wins. With chassis "7200" the key "7200/router" answers whatever the
    // vendor is. A vendor without a row of its own falls back to "router", and an empty chassis
    // counts as none. Without a machine type there is no answer, even when vendor and chassis are
    // given, because each key needs it.
    struct Case {
        const char *machine, *vendor, *chassis, *icon;
    } cases[] = {
        {"router", "Cisco Systems", nullptr, "cisco_router"},
        {"router", "Juniper Networks", nullptr, "plain_router"},
        {"router", "Cisco Systems", "7200", "c7200"},
        {"router", "Juniper Networks", "7200", "c7200"},
        {"router", nullptr, "", "plain_router"},
        {"firewall", "Cisco Systems", nullptr, nullptr},
        {"switch", "Cisco Systems", nullptr, nullptr},
        {nullptr, "Cisco Systems", "7200", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.machine ? c.machine : "(none)") + "/" + (c.vendor ? c.vendor : "-") + "/" +
                     (c.chassis ? c.chassis : "-"));
        const char *icon = rtr_icon_support_get_icon(c.machine, c.vendor, c.chassis);
        if (c.icon) {
            ASSERT_NE(icon, nullptr);
            EXPECT_STREQ(icon, c.icon);
        } else {
            EXPECT_EQ(icon, nullptr);
        }
    }
    // The loaded mapping stays until the database is dropped; then a changed file is read again.
    mapping("router:new_router\n");
    // The file already says "new_router" here, yet the old answer proves that lookups do not read
    // it again.
    EXPECT_STREQ(rtr_icon_support_get_icon("router", "Juniper Networks", nullptr), "plain_router");
    rtr_icon_support_destroy_global_state();
    EXPECT_STREQ(rtr_icon_support_get_icon("router", "Juniper Networks", nullptr), "new_router");
}

TEST_F(DeviceNodeSettings, TheNodeTakesItsIconFromTheShippedMapping) {
    // SetUp has dropped any loaded mapping, so the first icon lookup below reads the file from
    // this folder and not from the temporary one.
    prg_gdf_dir_set(nullptr); // the host's own data folder
    RtrT_Device *cisco = router("c1", "c1");
    Rtr_Device_Vendor_Name_Set(cisco, "Cisco Systems");
    RtrT_Device *juniper = router("j1", "j1");
    Rtr_Device_Vendor_Name_Set(juniper, "Juniper Networks");
    RtrT_Device *other = router("o1", "o1");
    Rtr_Device_Vendor_Name_Set(other, "Acme");
    // router() makes a router record, so the type is changed afterwards. The expected icon follows
    // this new type, as the vendor has no icon of its own.
    other->device_type = RTRC_DEVICE_FIREWALL;
    EtsT_Obj_Handle nc = node("c1"), nj = node("j1"), no = node("o1");
    Rtr_Device_Icon_Set(cisco, nc);
    Rtr_Device_Icon_Set(juniper, nj);
    Rtr_Device_Icon_Set(other, no);
    EXPECT_EQ(cell_text(nc, "icon name"), "cisco_router");
    EXPECT_EQ(cell_text(nj, "icon name"), "juniper_router");
    EXPECT_EQ(cell_text(no, "icon name"), "firewall");
}

// Firewalls and firewall switches run the router writers, and both take their management plane
// (filed in the router half) onto the node.
TEST_F(DeviceNodeSettings, FirewallsAndFirewallSwitchesWriteTheirManagementPlane) {
    for (int32_t type : {RTRC_DEVICE_FIREWALL, RTRC_DEVICE_FIREWALL_SWITCH}) {
        SCOPED_TRACE(type);
        // The type is part of the name so that the nodes of the two passes differ under the same
        // top object.
        const std::string name = "fw" + std::to_string(type);
        RtrT_Device *d = router(name.c_str(), name.c_str());
        d->device_type = type;
        RtrT_Edm_Common *common = Rtr_Edm_Common_Create();
        Rtr_Device_Common_Set(d, common);
        // The logging record is asked for with the router type although the device is a firewall.
        // If the writers looked under the device's own type, the syslog server would not reach the
        // node.
        Rtr_Logging_Syslog_Host_Create_Add(Rtr_Edm_logging_get(common, RTRC_DEVICE_ROUTER, 0), "10.1.0.20");
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name.c_str(), "firewall");
        ASSERT_EQ(Rtr_Device_Attrs_Set(d, n), 1);
        EXPECT_EQ(cell_text(n, "Logging.Logging Options.Syslog Servers.Server(s) [0].Server Name"), "10.1.0.20");
    }
}

// A router switch is native when its switch part and its routing part came from one file.
TEST_F(DeviceNodeSettings, NativeWhenBothPartsCameFromOneFile) {
    // A file name that is not set never matches, even though the other part has one. Two names
    // that are set but empty do match, so the rule tells "not set" from "empty".
    struct Case {
        const char *name;
        const char *switch_file, *routing_file; // NULL: not set
        int32_t native;
    } cases[] = {
        {"one file", "sw.cfg", "sw.cfg", 1},
        {"two files", "sw.cfg", "msfc.cfg", 0},
        {"no switch file", nullptr, "sw.cfg", 0},
        {"no routing file", "sw.cfg", nullptr, 0},
        {"empty switch file name against empty", "", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Device *d = router("s", "s");
        d->device_type = RTRC_DEVICE_ROUTER_SWITCH;
        auto *model = new EdmCiscoDevice();
        if (c.switch_file) model->set_file_name(MtsString(c.switch_file));
        d->edm_device_ptr = model;
        if (c.routing_file) Rtr_Description_Import_Source_Filename_Set(d->rtr_desc_ptr, c.routing_file);
        EXPECT_EQ(Rtr_Device_Is_Native_IOS_Device(d), c.native);
        delete model;
        // The model lives for one pass only. The pointer is cleared because the record itself
        // stays in devices_ until TearDown and must not keep a deleted model.
        d->edm_device_ptr = nullptr;
    }
    EXPECT_EQ(Rtr_Device_Is_Native_IOS_Device(nullptr), 0);
}

} // namespace
