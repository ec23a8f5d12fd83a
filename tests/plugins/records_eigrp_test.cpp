// EIGRP interface records the stand-in plugins build: the classic interface statements and the
// "af-interface" blocks of a named-mode process fill the same per-AS entries (timers, bandwidth
// percent, split horizon, summaries, authentication, passive interfaces), "af-interface default"
// gives its values to every interface of the family that does not set them itself, what the model
// has no place for is reported with its line (never with a key), and a subinterface's
// point-to-point or multipoint scope decides its timers on a slow link.
#include "plugins/records_build_fixture.h"

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "routing/rtr_igp_records.h"

namespace {

using EigrpRecordsTest = RecordsBuildTest;

const char kInterfaces[] = "hostname r-eigrp\n"
                           "interface GigabitEthernet0/0\n"
                           " ip address 10.6.0.1 255.255.255.0\n";
const char kSecondInterface[] = "interface GigabitEthernet0/1\n"
                                " ip address 10.6.1.1 255.255.255.0\n";

/* The AS entry of `as` on the interface, or NULL. */
const RtrT_Interface_EIGRP_AS *as_entry(RtrT_Router_Desc *desc, const char *name, int32_t as) {
    const RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(Rtr_Description_Interface_By_Name_Access(desc, name));
    if (eigrp == nullptr) return nullptr;
    for (int32_t i = 0; i < prg_list_size(eigrp->as_lptr); ++i)
        if (at<RtrT_Interface_EIGRP_AS>(eigrp->as_lptr, i)->as_number == as)
            return at<RtrT_Interface_EIGRP_AS>(eigrp->as_lptr, i);
    return nullptr;
}

std::vector<std::string> passive_names(RtrT_Router_Desc *desc) {
    std::vector<std::string> out;
    const auto *process = at<RtrT_EIGRP_Process>(desc->eigrp_process_lptr, 0);
    const auto *instance = process != nullptr ? at<RtrT_EIGRP_Instance>(process->instances, 0) : nullptr;
    if (instance == nullptr) return out;
    for (int32_t i = 0; i < prg_list_size(instance->passive_interfaces); ++i)
        out.emplace_back(at<char>(instance->passive_interfaces, i));
    return out;
}

} // namespace

/* The same settings written in classic mode and in named mode give the same records. */
TEST_F(EigrpRecordsTest, NamedModeFillsTheClassicRecords) {
    const struct {
        const char *name, *text;
    } forms[] = {
        {"classic", " ip hello-interval eigrp 100 2\n"
                    " ip hold-time eigrp 100 30\n"
                    " ip bandwidth-percent eigrp 100 25\n"
                    " no ip split-horizon eigrp 100\n"
                    " ip summary-address eigrp 100 10.0.0.0 255.0.0.0\n"
                    " ip authentication mode eigrp 100 md5\n"
                    " ip authentication key-chain eigrp 100 KC1\n"
                    "interface GigabitEthernet0/1\n"
                    " ip address 10.6.1.1 255.255.255.0\n"
                    " ip hello-interval eigrp 100 10\n"
                    " ip hold-time eigrp 100 30\n"
                    "router eigrp 100\n"
                    " network 10.0.0.0\n"
                    " passive-interface GigabitEthernet0/1\n"},
        {"named", "interface GigabitEthernet0/1\n"
                  " ip address 10.6.1.1 255.255.255.0\n"
                  "router eigrp CAMPUS\n"
                  " !\n"
                  " address-family ipv4 unicast autonomous-system 100\n"
                  "  !\n"
                  "  af-interface default\n"
                  "   hello-interval 10\n"
                  "   hold-time 30\n"
                  "   passive-interface\n"
                  "  exit-af-interface\n"
                  "  !\n"
                  "  af-interface GigabitEthernet0/0\n"
                  "   no passive-interface\n"
                  "   hello-interval 2\n"
                  "   bandwidth-percent 25\n"
                  "   no split-horizon\n"
                  "   summary-address 10.0.0.0 255.0.0.0\n"
                  "   authentication mode md5\n"
                  "   authentication key-chain KC1\n"
                  "  exit-af-interface\n"
                  "  !\n"
                  "  topology base\n"
                  "   variance 2\n"
                  "  exit-af-topology\n"
                  "  network 10.0.0.0\n"
                  " exit-address-family\n"},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.name);
        const std::string text = std::string(kInterfaces) + f.text;
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        for (const rtrcfg::Issue &issue : cfg.issues) ADD_FAILURE() << issue.statement << ": " << issue.reason;
        RtrT_Router_Desc *desc = make(text);
        ASSERT_NE(desc, nullptr);
        ASSERT_EQ(prg_list_size(desc->eigrp_process_lptr), 1);
        EXPECT_EQ(at<RtrT_EIGRP_Process>(desc->eigrp_process_lptr, 0)->process_id, 100);

        const RtrT_Interface_EIGRP_AS *gi0 = as_entry(desc, "GigabitEthernet0/0", 100);
        ASSERT_NE(gi0, nullptr);
        EXPECT_EQ(gi0->hello_interval, 2.0);
        EXPECT_EQ(gi0->hold_time, 30.0) << "from the default block in named mode";
        EXPECT_EQ(gi0->bandwidth_percent, 25.0);
        EXPECT_EQ(gi0->split_horizon, 0);
        EXPECT_EQ(gi0->auth_mode, 1);
        EXPECT_STREQ(gi0->key_chain_str, "KC1");
        ASSERT_EQ(prg_list_size(gi0->summary_lptr), 1);
        const auto *summary = at<RtrT_EIGRP_Summary_Info>(gi0->summary_lptr, 0);
        EXPECT_EQ(summary->address, 0x0a000000u);
        EXPECT_STREQ(summary->mask_text, "255.0.0.0");

        const RtrT_Interface_EIGRP_AS *gi1 = as_entry(desc, "GigabitEthernet0/1", 100);
        ASSERT_NE(gi1, nullptr);
        EXPECT_EQ(gi1->hello_interval, 10.0);
        EXPECT_EQ(gi1->hold_time, 30.0);
        EXPECT_EQ(gi1->bandwidth_percent, 50.0) << "the vendor's";
        EXPECT_EQ(gi1->split_horizon, 1);
        EXPECT_EQ(gi1->auth_mode, 0);
        EXPECT_EQ(gi1->key_chain_str, nullptr);
        EXPECT_EQ(prg_list_size(gi1->summary_lptr), 0);

        EXPECT_EQ(passive_names(desc), std::vector<std::string>{"GigabitEthernet0/1"});
    }
}

/* What an af-interface block says that the model has no place for, or that names no interface
 * of the family, is reported with its line; the readable part of a statement is still read, and
 * no key reaches a report. */
TEST_F(EigrpRecordsTest, NamedModeStatementsWithoutAPlaceAreReported) {
    const std::string text = std::string(kInterfaces) + kSecondInterface +
                             "interface GigabitEthernet0/2\n"
                             " ip address 192.168.9.1 255.255.255.0\n"
                             "router eigrp CAMPUS\n"
                             " address-family ipv4 unicast autonomous-system 100\n"
                             "  af-interface GigabitEthernet0/0\n"
                             "   no next-hop-self\n"
                             "   authentication mode hmac-sha-256 7 SECRETKEY\n"
                             "   summary-address 172.16.0.0/16 leak-map LM\n"
                             "   hello-interval x\n"
                             "  exit-af-interface\n"
                             "  af-interface GigabitEthernet0/9\n"
                             "   hello-interval 3\n"
                             "  exit-af-interface\n"
                             "  af-interface GigabitEthernet0/2\n"
                             "   hello-interval 4\n"
                             "  exit-af-interface\n"
                             "  network 10.0.0.0\n"
                             " exit-address-family\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    const struct {
        int32_t line;
        const char *statement, *reason;
    } parsed[] = {
        {11, "no next-hop-self", "EIGRP interface setting not read"},
        {12, "authentication mode", "HMAC-SHA-256 authentication has no place in the model; not read"},
        {13, "summary-address", "a summary's leak map has no place in the model; not read"},
        {14, "hello-interval", "unreadable EIGRP interface value"},
    };
    ASSERT_EQ(cfg.issues.size(), std::size(parsed));
    for (std::size_t i = 0; i < std::size(parsed); ++i) {
        SCOPED_TRACE(parsed[i].statement);
        EXPECT_EQ(cfg.issues[i].line, parsed[i].line);
        EXPECT_EQ(cfg.issues[i].statement, parsed[i].statement);
        EXPECT_EQ(cfg.issues[i].reason, parsed[i].reason);
    }

    RtrT_Router_Desc *desc = make(text);
    ASSERT_NE(desc, nullptr);
    const RtrT_Interface_EIGRP_AS *gi0 = as_entry(desc, "GigabitEthernet0/0", 100);
    ASSERT_NE(gi0, nullptr);
    ASSERT_EQ(prg_list_size(gi0->summary_lptr), 1) << "the summary of a statement with a leak map";
    EXPECT_EQ(at<RtrT_EIGRP_Summary_Info>(gi0->summary_lptr, 0)->address, 0xac100000u);
    EXPECT_EQ(gi0->auth_mode, 0);
    EXPECT_EQ(as_entry(desc, "GigabitEthernet0/2", 100), nullptr) << "192.168.9.1 is not in the family";

    const std::vector<std::string> posted = messages();
    const struct {
        const char *line, *report;
    } built[] = {
        {"line 16: ", "af-interface GigabitEthernet0/9: no such interface in the file; not read"},
        {"line 19: ", "af-interface GigabitEthernet0/2: the interface runs no EIGRP of this family; not read"},
    };
    for (const auto &b : built) {
        bool found = false;
        for (const std::string &m : posted) found = found || m.find(std::string(b.line) + b.report) != std::string::npos;
        EXPECT_TRUE(found) << b.report;
    }
    for (const std::string &m : posted) EXPECT_EQ(m.find("SECRETKEY"), std::string::npos) << m;
    for (const rtrcfg::Issue &issue : cfg.issues) EXPECT_EQ(issue.statement.find("SECRETKEY"), std::string::npos);
}

/* A subinterface's "point-to-point" or "multipoint" sets its scope: on a slow link the EIGRP
 * timers are 5/15 on a point-to-point subinterface and 60/180 on a multipoint one, or one that
 * states neither. */
TEST_F(EigrpRecordsTest, SubinterfaceScopeDecidesSlowLinkTimers) {
    const struct {
        const char *name, *header;
        int32_t scope;
        double hello, hold;
    } cases[] = {
        {"point-to-point", "interface Serial0/2.1 point-to-point\n", 1, 5.0, 15.0},
        {"multipoint", "interface Serial0/2.1 multipoint\n", 2, 60.0, 180.0},
        {"not stated", "interface Serial0/2.1\n", 0, 60.0, 180.0},
        {"name in two words", "interface Serial 0/2.1 point-to-point\n", 1, 5.0, 15.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string("hostname r-scope\n"
                                             "interface Serial0/2\n"
                                             " no ip address\n") +
                                 c.header +
                                 " bandwidth 56\n"
                                 " ip address 10.5.1.1 255.255.255.252\n"
                                 "router eigrp 100\n"
                                 " network 10.0.0.0\n";
        RtrT_Router_Desc *desc = make(text);
        ASSERT_NE(desc, nullptr);
        RtrT_Interface *sub = Rtr_Description_Interface_By_Name_Access(desc, "Serial0/2.1");
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(Rtr_Interface_Scope_Get(sub), c.scope);
        Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults(sub);
        const RtrT_Interface_EIGRP_AS *as = as_entry(desc, "Serial0/2.1", 100);
        ASSERT_NE(as, nullptr);
        EXPECT_EQ(as->hello_interval, c.hello);
        EXPECT_EQ(as->hold_time, c.hold);
    }
}
