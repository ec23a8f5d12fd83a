/* OSPF area records the stand-in plugins add to each OSPF instance: one per area named by a
 * network statement, a JunOS area block or an "area N stub|nssa" statement. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "prg.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "support/pool_balance.h"

#include <map>
#include <string>

namespace {

// Runs router configuration texts through parse_any and build_device, then compares the OSPF
// instance, area and interface records of the built device with literal expected values. The tests
// share no device: one is built for each text, read through its router description and released
// again. The default values are set before a pool balance check is opened, and that check is
// closed only after the device has been released, so records still held would show up as an
// imbalance. The same order has to be kept in any test added here.
struct Want {
    RtrT_Address_Value id;
    // Compared exactly with the record's own values: {2, 0, 1, 0} wants area 2 not to be an NSSA,
    // to be a stub and to have summaries off.
    int nssa, stub, summaries;
};

// The comparison is by position, so the expected areas must be given in the order of the record
// list. The text must configure exactly one OSPF instance.
void check_areas(const char *text, std::initializer_list<Want> want) {
    // This comes before the balance check is opened, so anything the defaults allocate lies
    // outside the measured span.
    rdv_default_values_init();
    const pool_balance_check balance(pool_balance_scope::pools_only);
    RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
    ASSERT_NE(device, nullptr);
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    ASSERT_EQ(prg_list_size(desc->ospf_instance_lptr), 1);
    auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
    // The count is asserted first because the loop below takes one record per expected area. It
    // also catches an area the text should not have produced.
    ASSERT_EQ(prg_list_size(ospf->areas), static_cast<int32_t>(want.size()));
    int32_t i = 0;
    for (const Want &w : want) {
        // The trace has to be set before the index is advanced in the next statement, or a failure
        // would name the following area.
        SCOPED_TRACE(i);
        auto *a = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, i++));
        EXPECT_EQ(a->area_id, w.id);
        EXPECT_EQ(a->nssa, w.nssa);
        EXPECT_EQ(a->stub, w.stub);
        EXPECT_EQ(a->summaries, w.summaries);
    }
    // The device goes before the balance is checked, since its records would otherwise still count
    // as held.
    rtrrec::release_device(device);
    balance.check();
}

TEST(OspfAreaRecords, IosNetworksAndAreaTypes) {
    check_areas("hostname r1\n"
                "interface FastEthernet0/0\n ip address 10.1.12.1 255.255.255.252\n"
                "router ospf 1\n"
                " area 2 stub no-summary\n"
                " area 0.0.0.3 nssa\n"
                " network 10.1.12.0 0.0.0.3 area 0\n"
                " network 172.16.1.0 0.0.0.255 area 1\n"
                " network 172.16.2.0 0.0.0.255 area 0.0.0.1\n"
                " network 172.16.3.0 0.0.0.255 area 2\n",
                {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 1, 0}, {3, 1, 0, 1}});
}

// Area 5 is named by two lines and gives one record. The plain backbone is expected with summaries
// 0 here, where the IOS text above gives 1 for an ordinary area, so the two expectations cannot be
// exchanged.
TEST(OspfAreaRecords, JunosAreaBlocks) {
    check_areas("set system host-name j1\n"
                "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
                "set protocols ospf area 0.0.0.0 interface ge-0/0/0.0\n"
                "set protocols ospf area 0.0.0.5 stub no-summaries\n"
                "set protocols ospf area 0.0.0.5 interface ge-0/0/1.0\n",
                {{0, 0, 0, 0}, {5, 0, 1, 0}});
}

// A JunOS NSSA's default route ("default-lsa default-metric N; metric-type 1|2") reaches its
// area record, and the lines of the NSSA block that do not speak of summaries never turn a
// "no-summaries" back on, in whichever order the block gives them.
TEST(OspfAreaRecords, JunosNssaDefaultRouteKeepsNoSummaries) {
    // The metric type is stored one lower than it is written: "metric-type 1" is expected as 0 and
    // "metric-type 2" as 1. The first text uses the brace form and the other two the "set" form,
    // so both spellings have to lead to the same fields.
    const struct {
        const char *form, *text;
        int32_t summaries, metric, type;
    } cases[] = {
        {"no-summaries first",
         "system { host-name j1; }\n"
         "protocols { ospf { area 0.0.0.7 { nssa { no-summaries; default-lsa { default-metric 15; metric-type 1; } } "
         "interface ge-0/0/0.0; } } }\n",
         0, 15, 0},
        {"default-lsa first",
         "set system host-name j1\n"
         "set protocols ospf area 0.0.0.7 nssa default-lsa default-metric 25\n"
         "set protocols ospf area 0.0.0.7 nssa default-lsa metric-type 2\n"
         "set protocols ospf area 0.0.0.7 nssa no-summaries\n",
         0, 25, 1},
        {"summaries kept",
         "set system host-name j1\n"
         "set protocols ospf area 0.0.0.7 nssa\n"
         "set protocols ospf area 0.0.0.7 nssa default-lsa default-metric 5\n",
         1, 5, -2},
    };
    rdv_default_values_init();
    // Device and balance check belong to one pass, so an imbalance is reported under the name of
    // the text that caused it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        const pool_balance_check balance(pool_balance_scope::pools_only);
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(c.text), "j1.conf");
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        ASSERT_EQ(prg_list_size(desc->ospf_instance_lptr), 1);
        auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
        // The "set" texts name area 7 on two or three lines, and these must add to one record
        // instead of making one each.
        ASSERT_EQ(prg_list_size(ospf->areas), 1);
        auto *a = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, 0));
        EXPECT_EQ(a->nssa, 1);
        EXPECT_EQ(a->summaries, c.summaries);
        // Expected in all three cases, since each text has a "default-lsa" line; the third gives
        // only a metric and still originates the route.
        EXPECT_EQ(a->nssa_default_originate, 1);
        EXPECT_EQ(a->nssa_default_metric, c.metric);
        if (c.type != -2) { /* -2: the file gives none */
            EXPECT_EQ(a->nssa_default_metric_type, c.type);
        }
        rtrrec::release_device(device);
        balance.check();
    }
}

// IOS NSSA options reach the area record: a translation line of its own changes none of the
// area's other values, a default route originated without a metric carries none (the border's
// own choice), and "no-redistribution" stops the redistribution into the area.
TEST(OspfAreaRecords, IosNssaOptions) {
    // In the first case the second "area 3 nssa" line repeats the type without its options, and
    // summaries and redistribution must both stay 0. A metric of -1 is a real expected value,
    // meaning that none was given, while -2 leaves the comparison out. Without a written metric
    // type the record is expected to hold 1, the value for type 2; "metric-type 1" gives 0.
    const struct {
        const char *form, *lines;
        int32_t summaries, redistribute, originate, metric, type;
    } cases[] = {
        {"translation line after the area's own",
         " area 3 nssa no-summary no-redistribution\n area 3 nssa translate type7 always\n", 0, 0, 0, -2, -2},
        {"default route without a metric", " area 3 nssa default-information-originate\n", 1, 1, 1, -1, 1},
        {"default route with metric and type", " area 3 nssa default-information-originate metric-type 1 metric 7\n", 1, 1, 1, 7,
         0},
    };
    rdv_default_values_init();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        const pool_balance_check balance(pool_balance_scope::pools_only);
        // The text has no interface and no network statement, so the area record can only come
        // from the "area 3" lines.
        const std::string text = std::string("hostname r1\nrouter ospf 1\n") + c.lines;
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
        ASSERT_NE(ospf, nullptr);
        // One record even for the first case, where two lines name area 3.
        ASSERT_EQ(prg_list_size(ospf->areas), 1);
        auto *a = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, 0));
        EXPECT_EQ(a->nssa, 1);
        EXPECT_EQ(a->summaries, c.summaries);
        EXPECT_EQ(a->redistribute_into_nssa, c.redistribute);
        EXPECT_EQ(a->nssa_default_originate, c.originate);
        if (c.metric != -2) { /* -2: not originated, not looked at */
            EXPECT_EQ(a->nssa_default_metric, c.metric);
        }
        if (c.type != -2) {
            EXPECT_EQ(a->nssa_default_metric_type, c.type);
        }
        rtrrec::release_device(device);
        balance.check();
    }
}

// An interface's own "ip ospf N area X" names its area for process N even where a network
// statement of N covers it (that of another process does not); "mpls ldp sync" of a process
// synchronises LDP on each of its interfaces and on no other.
TEST(OspfAreaRecords, InterfaceAreaAndProcessLdpSync) {
    rdv_default_values_init();
    const pool_balance_check balance(pool_balance_scope::pools_only);
    RtrT_Device *device =
        rtrrec::build_device(rtrcfg::parse_any("hostname r1\n"
                                               "interface GigabitEthernet0/0\n ip address 10.1.0.1 255.255.255.0\n"
                                               " ip ospf 1 area 4\n"
                                               "interface GigabitEthernet0/1\n ip address 10.1.1.1 255.255.255.0\n"
                                               " ip ospf 2 area 9\n"
                                               "interface GigabitEthernet0/2\n ip address 10.1.2.1 255.255.255.0\n"
                                               "interface GigabitEthernet0/3\n ip address 10.9.0.1 255.255.255.0\n"
                                               "router ospf 1\n mpls ldp sync\n network 10.1.0.0 0.0.255.255 area 0\n"
                                               "router ospf 2\n network 10.9.0.0 0.0.0.255 area 9\n"),
                             "r.cfg");
    ASSERT_NE(device, nullptr);
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    const struct {
        const char *name, *area, *processes;
        int32_t sync;
    } want[] = {
        {"GigabitEthernet0/0", "0.0.0.4", "1", 1},
        {"GigabitEthernet0/1", "0.0.0.0", "1,2", 1},
        {"GigabitEthernet0/2", "0.0.0.0", "1", 1},
        {"GigabitEthernet0/3", "0.0.0.9", "2", 0},
    };
    for (const auto &w : want) {
        SCOPED_TRACE(w.name);
        // The lookup is by name, so the table does not depend on the order of the interface
        // records.
        const RtrT_Interface_OSPF *o = Rtr_Interface_Settings_OSPF_Access(Rtr_Description_Interface_By_Name_Access(desc, w.name));
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->area_str, w.area);
        EXPECT_STREQ(o->process_list_str, w.processes);
        EXPECT_EQ(o->mpls_ldp_sync, w.sync);
    }
    /* process 1 knows area 4 through its interface */
    auto *p1 = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
    // Area 0 comes from the network statement and area 4 from the interface line. Area 9 belongs
    // to process 2 and must not be counted here.
    ASSERT_EQ(prg_list_size(p1->areas), 2);
    EXPECT_EQ(static_cast<RtrT_OSPF_Area *>(prg_list_access(p1->areas, 1))->area_id, 4u);
    EXPECT_EQ(p1->mpls_ldp_sync, 1);
    rtrrec::release_device(device);
    balance.check();
}

// The lines of an IOS-XR "area N" block are the area's: its type, its ranges (prefix form) and
// its LDP synchronisation, which holds for the area's interfaces alone.
TEST(OspfAreaRecords, IosXrAreaBlockLines) {
    rdv_default_values_init();
    const pool_balance_check balance(pool_balance_scope::pools_only);
    // Only area 1 carries type, range and synchronisation lines, and each area has one interface.
    // A setting that leaked from one block into the other would therefore show on the wrong
    // interface.
    RtrT_Device *device =
        rtrrec::build_device(rtrcfg::parse_any("hostname xr1\n"
                                               "interface GigabitEthernet0/0/0/0\n ipv4 address 10.1.0.1 255.255.255.0\n!\n"
                                               "interface GigabitEthernet0/0/0/1\n ipv4 address 10.2.0.1 255.255.255.0\n!\n"
                                               "router ospf 1\n"
                                               " area 0\n"
                                               "  interface GigabitEthernet0/0/0/0\n"
                                               "  !\n"
                                               " !\n"
                                               " area 1\n"
                                               "  stub no-summary\n"
                                               "  range 10.2.0.0/16 not-advertise\n"
                                               "  mpls ldp sync\n"
                                               "  interface GigabitEthernet0/0/0/1\n"
                                               "  !\n"
                                               " !\n"
                                               "!\n"),
                             "xr1.cfg");
    ASSERT_NE(device, nullptr);
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
    ASSERT_NE(ospf, nullptr);
    ASSERT_EQ(prg_list_size(ospf->areas), 2);
    // Position 1 is the second area, after area 0.
    auto *a1 = static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, 1));
    EXPECT_EQ(a1->area_id, 1u);
    EXPECT_EQ(a1->stub, 1);
    EXPECT_EQ(a1->summaries, 0);
    EXPECT_EQ(a1->mpls_ldp_sync, 1);
    ASSERT_EQ(prg_list_size(a1->ranges), 1);
    auto *range = static_cast<RtrT_OSPF_Range *>(prg_list_access(a1->ranges, 0));
    EXPECT_EQ(range->address, 0x0A020000u);
    EXPECT_EQ(range->mask, 0xFFFF0000u);
    EXPECT_EQ(range->advertise, 0);
    // Comparing with 1 lets any other value count as not synchronised, so the first interface need
    // not hold exactly 0.
    for (const auto &[name, sync] : {std::pair{"GigabitEthernet0/0/0/0", false}, std::pair{"GigabitEthernet0/0/0/1", true}}) {
        SCOPED_TRACE(name);
        const RtrT_Interface_OSPF *o = Rtr_Interface_Settings_OSPF_Access(Rtr_Description_Interface_By_Name_Access(desc, name));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->mpls_ldp_sync == 1, sync);
    }
    rtrrec::release_device(device);
    balance.check();
}

// Area texts of network statements: a number becomes the dotted area ID (up to 2^32-1), a
// dotted quad stays; a statement naming anything else is reported and makes nothing (no area
// record, no network record, no membership).
TEST(OspfAreaRecords, AreaNumbersAndDottedFormsGiveOneId) {
    rdv_default_values_init();
    struct Case {
        const char *area;
        bool is_area;
        // Looked at only when is_area is true; the rejected texts carry 0 as filler.
        RtrT_Address_Value id;
        const char *intf_area; // the interface's area text; NULL: not in OSPF
    };
    const Case cases[] = {
        {"0", true, 0, "0.0.0.0"},
        {"7", true, 7, "0.0.0.7"},
        {"256", true, 256, "0.0.1.0"},
        {"16909060", true, 0x01020304u, "1.2.3.4"},
        {"4294967295", true, 0xFFFFFFFFu, "255.255.255.255"},
        {"3232235777", true, 0xC0A80101u, "192.168.1.1"},
        {"10.20.30.40", true, 0x0A141E28u, "10.20.30.40"},
        {"0.0.0.0", true, 0, "0.0.0.0"},
        {"4294967296", false, 0, nullptr},
        {"1.2.3", false, 0, nullptr},
        {"1.2.3.256", false, 0, nullptr},
        {"backbone", false, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.area);
        const pool_balance_check balance(pool_balance_scope::pools_only);
        const std::string text = std::string("hostname r1\n"
                                             "interface FastEthernet0/0\n ip address 10.1.12.1 255.255.255.0\n"
                                             "router ospf 1\n network 10.1.12.0 0.0.0.255 area ") +
                                 c.area + "\n";
        // The parsed configuration is kept in a variable because its issues are examined before
        // the device is built from it.
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        if (c.is_area) {
            EXPECT_TRUE(cfg.issues.empty());
        } else {
            // Exactly one issue is required before the first is read, which also rules out
            // reporting the same statement twice.
            ASSERT_EQ(cfg.issues.size(), 1u);
            EXPECT_EQ(cfg.issues[0].statement, "network");
            EXPECT_EQ(cfg.issues[0].reason, "unreadable OSPF area");
            // Lines count from 1: hostname, interface, ip address, router ospf, and then the
            // network statement.
            EXPECT_EQ(cfg.issues[0].line, 5);
        }
        RtrT_Device *device = rtrrec::build_device(cfg, "r.cfg");
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        // The "router ospf 1" line makes its instance even when its only network statement is
        // rejected.
        ASSERT_EQ(prg_list_size(desc->ospf_instance_lptr), 1);
        auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc->ospf_instance_lptr, 0));
        ASSERT_EQ(prg_list_size(ospf->areas), c.is_area ? 1 : 0);
        EXPECT_EQ(prg_list_size(ospf->actual_networks), c.is_area ? 1 : 0);
        if (c.is_area) {
            EXPECT_EQ(static_cast<RtrT_OSPF_Area *>(prg_list_access(ospf->areas, 0))->area_id, c.id);
        }
        // Index 0 is the only interface the text configures, and its address lies inside the
        // network statement.
        const RtrT_Interface_OSPF *settings = Rtr_Interface_Settings_OSPF_Access(Rtr_Description_Interface_Access(desc, 0));
        if (c.intf_area == nullptr) {
            // An interface outside OSPF may have no settings at all or settings that are not
            // active; both are accepted.
            EXPECT_TRUE(settings == nullptr || settings->active != 1);
        } else {
            ASSERT_NE(settings, nullptr);
            EXPECT_STREQ(settings->area_str, c.intf_area);
        }
        rtrrec::release_device(device);
        balance.check();
    }
}

// A JunOS area block names its interfaces in any case; a name no interface has adds no
// membership. Few interfaces and many (searched another way) alike.
TEST(OspfAreaRecords, JunosAreaInterfacesFoundWhateverTheirCase) {
    rdv_default_values_init();
    for (const int count : {3, 40}) {
        SCOPED_TRACE(count);
        const pool_balance_check balance(pool_balance_scope::pools_only);
        std::string text = "set system host-name j1\n";
        // Keyed by the name as the interface was configured, in lower case and without the unit,
        // whatever spelling the area line uses.
        std::map<std::string, std::string> want;
        for (int i = 0; i < count; ++i) {
            const std::string name = "ge-0/0/" + std::to_string(i);
            text += "set interfaces " + name + " unit 0 family inet address 10.0." + std::to_string(i) + ".1/30\n";
            // Every third interface is left out, so 2 of 3 and 27 of 40 are expected as members.
            if (i % 3 == 2) continue; // not in OSPF
            std::string written = name;
            // The spelling varies with the index: 0 is written GE-0/0/0, 1 is Ge-0/0/1, and 4
            // keeps ge-0/0/4. The unchanged form occurs only in the run of 40.
            if (i % 3 == 0) written = "GE" + name.substr(2);
            if (i % 6 == 1) written = "Ge" + name.substr(2);
            // Each interface gets an area of its own, i + 1, so a match with the wrong interface
            // shows up as a wrong area text.
            text += "set protocols ospf area " + std::to_string(i + 1) + " interface " + written + ".0\n";
            want[name] = "0.0.0." + std::to_string(i + 1);
        }
        // No interface ge-0/0/99 is configured, so this line must add no entry to the map
        // collected below.
        text += "set protocols ospf area 99 interface ge-0/0/99.0\n";
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "j.cfg");
        ASSERT_NE(device, nullptr);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        std::map<std::string, std::string> areas;
        for (int32_t i = 0; i < Rtr_Description_Num_Interfaces_Get(desc); ++i) {
            RtrT_Interface *rec = Rtr_Description_Interface_Access(desc, i);
            const RtrT_Interface_OSPF *settings = Rtr_Interface_Settings_OSPF_Access(rec);
            const char *name = Rtr_Interface_Name_Get(rec);
            // The name is tested first because a null pointer cannot become a string key. A
            // missing area text is recorded as empty, which then fails the comparison instead of
            // crashing.
            if (name != nullptr && settings != nullptr && settings->active == 1)
                areas[name] = settings->area_str != nullptr ? settings->area_str : "";
        }
        // Comparing whole maps finds missing members, unexpected ones and wrong areas at once.
        EXPECT_EQ(areas, want);
        rtrrec::release_device(device);
        balance.check();
    }
}

} // namespace
