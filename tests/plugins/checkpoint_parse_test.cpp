/* The reader of Check Point management exports: recognising an object database and rule bases by
 * their content, the objects, services, communities, global properties and rules it keeps, the
 * gateway a database stands for, the rule-base files of the database's folder, and faults
 * (truncation, stray parentheses, unknown values, runaway nesting) reported with their lines. */
#include "common/ir/config_ir.h"
#include "config_test_util.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using rtrcfg::Syntax;

// The tests below assert counts taken from this text, so an edit here moves them: gw-a has two
// interfaces and a subinterface, gw-b has one. The object srv has neither :type nor :netmask, so
// both must be derived, and mesh gives its IKE phase 1 values but no IPsec ones, which must then
// read as unset.
const char *const kObjects = R"((
	:netobj (netobj
		: (gw-a
			:type (gateway)
			:os_name (Gaia)
			:products ( :firewall (true) :vpn (false) )
			:interfaces (
				: ( :officialname (eth0) :ipaddr (192.0.2.1) :netmask (255.255.255.0)
					:secondary_addresses ( : ( :ipaddr (192.0.2.2) :netmask (255.255.255.0) ) )
				)
				: ( :officialname (eth1) :ipaddr (10.0.0.1) :netmask (255.255.255.0)
					:inside_networks ( : (ReferenceObject :Name (lan)) )
					:subinterfaces ( : ( :officialname (eth1.7) :ipaddr (10.0.7.1) :netmask (255.255.255.0) ) )
				)
			)
		)
		: (gw-b :type (gateway) :interfaces ( : ( :officialname (wan) :ipaddr (203.0.113.1) :netmask (255.255.255.252) ) ) )
		: (lan :type (network) :ipaddr (10.0.0.0) :netmask (255.255.0.0))
		: (srv :AdminInfo ( :ClassName (host_plain) ) :ipaddr (10.0.0.9))
	)
	:servobj (servobj
		: (http :type (Tcp) :port (80))
		: (dns :type (Udp) :port (53) :either_port (true))
	)
	:communities (communities
		: (mesh :type (meshed) :participant_gateways ( : (ReferenceObject :Name (gw-a)) : (ReferenceObject :Name (gw-b)) )
			:ike_p1 ( :ike_p1_enc_alg (AES-256) :ike_p1_hash_alg (SHA1) :ike_p1_rekey_time (720) ) )
		: (hub :type (star) :central_gateways ( : (ReferenceObject :Name (gw-a)) ) :satellite_routing (to_center_only))
	)
	:props (props
		: (firewall_properties :fw_rip (false) :fw_icmp (true) :fw_icmp_position (before last) :nat_automatic_arp (false)
			:log_sla_violation (Alert) :vpnnet_nat_policy (no_nat))
	)
)
)";

// The names used here (lan, http, mesh, gw-b) are defined in kObjects, so the two texts fit
// together. The second rule is disabled and the first is the one rule with an :install cell; the
// gateway choice and the rule numbers checked below depend on both.
const char *const kRules = R"((rule-base "##Edge"
	:rule ( :action ( : (accept) ) :src ( : (ReferenceObject :Name (lan)) ) :dst ( : (Any) ) :services ( : (ReferenceObject :Name (http)) )
		:track ( : Alert ) :install ( : (ReferenceObject :Name (gw-b)) ) )
	:rule ( :disabled (true) :action ( : (accept) ) )
	:rule ( :action ( : (session_auth) ) :through ( : (ReferenceObject :Name (mesh)) ) :tunnel (t1) )
	:rule_adtr ( :src_adtr ( : (ReferenceObject :Name (lan)) ) :src_adtr_translated ( : (ReferenceObject :Name (gw-b)) :adtr_method (adtr_method_hide) ) )
)
)";

TEST(CheckpointParse, DetectedByContentOnly) {
    struct Case {
        std::string text;
        Syntax syntax;
    };
    // A byte-order mark and blank lines before the opening parenthesis must not hide an export.
    // The negative cases share its surface, with parentheses, a colon word or a section name, but
    // lack its structure.
    const Case cases[] = {
        {kObjects, Syntax::checkpoint},
        {kRules, Syntax::checkpoint},
        {std::string("\xEF\xBB\xBF") + "\n\n  " + kRules, Syntax::checkpoint},
        {std::string(kObjects) + kRules, Syntax::checkpoint},
        {"(defun f (x) (* x x))\n", Syntax::none}, // a list, but no export
        {"( :comment (a list of words) )\n", Syntax::none},
        {"hostname r1\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n", Syntax::ios},
        {"The :netobj ( section holds the network objects.\n", Syntax::none}, // prose naming a section
    };
    // The failure message is cut to 60 characters, as it would otherwise print a whole database.
    for (const Case &c : cases) EXPECT_EQ(rtrcfg::detect_syntax(c.text), c.syntax) << c.text.substr(0, 60);
}

TEST(CheckpointParse, ObjectDatabaseAndRuleBaseInOneText) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(std::string(kObjects) + kRules);
    ASSERT_EQ(cfg.syntax, Syntax::checkpoint);
    // The streamed part of a gtest check is evaluated when the check fails, so issues[0] is read
    // only if there is an issue.
    EXPECT_TRUE(cfg.issues.empty()) << cfg.issues[0].reason;
    const rtrcfg::CheckpointConfig &cp = cfg.checkpoint;
    EXPECT_TRUE(cp.objects);
    EXPECT_FALSE(cp.rulebase_only);
    EXPECT_EQ(cfg.kind, rtrcfg::DeviceKind::firewall);

    // The rules are installed on gw-b only: the device is gw-b, with its interface.
    EXPECT_EQ(cp.gateway, "gw-b");
    EXPECT_EQ(cfg.hostname, "gw-b");
    ASSERT_EQ(cfg.interfaces.size(), 1u);
    EXPECT_EQ(cfg.interfaces[0].name, "wan");
    EXPECT_EQ(cfg.interfaces[0].primary.value, ip("203.0.113.1"));

    const rtrcfg::CpNetObject *gw = cp.object_named("GW-A");
    ASSERT_NE(gw, nullptr) << "names are looked up ignoring case";
    ASSERT_EQ(gw->interfaces.size(), 2u);
    // The interface's own address and its one secondary address share this list, giving 2.
    EXPECT_EQ(gw->interfaces[0].addresses.size(), 2u);
    // The flag is kept apart from the list: eth0 has no :inside_networks at all, which differs
    // from giving an empty one.
    EXPECT_FALSE(gw->interfaces[0].inside_networks_given);
    EXPECT_EQ(gw->interfaces[1].inside_networks, std::vector<std::string>{"lan"});
    ASSERT_EQ(gw->interfaces[1].subinterfaces.size(), 1u);
    EXPECT_EQ(gw->interfaces[1].subinterfaces[0].name, "eth1.7");
    // Products hold three states: 1 for (true), 0 for (false) and -1 when the product is not
    // named. A -1 must not be treated as a no.
    EXPECT_EQ(gw->products[0], 1);
    EXPECT_EQ(gw->products[1], 0);
    EXPECT_EQ(gw->products[2], -1) << "a product the file does not name stays unset";
    const rtrcfg::CpNetObject *srv = cp.object_named("srv");
    ASSERT_NE(srv, nullptr);
    EXPECT_EQ(srv->type, "host") << "the class name gives the type";
    // srv has no :netmask, so a host gets all 32 bits set.
    EXPECT_EQ(srv->address.mask, 0xFFFFFFFFu);

    ASSERT_NE(cp.service_named("dns"), nullptr);
    EXPECT_TRUE(cp.service_named("dns")->either_port);
    ASSERT_EQ(cp.communities.size(), 2u);
    EXPECT_FALSE(cp.communities[0].star);
    // Algorithms are stored as numeric codes, here 5 for AES-256 and, in the next check, 1 for
    // SHA1. The rekey time keeps the number written, 720.
    EXPECT_EQ(cp.communities[0].ike_encryption, 5);
    EXPECT_EQ(cp.communities[0].ike_hash, 1);
    EXPECT_EQ(cp.communities[0].ike_rekey, 720);
    // mesh has no IPsec proposal, and -1 keeps that apart from a real code such as 0.
    EXPECT_EQ(cp.communities[0].ipsec_encryption, -1);
    EXPECT_TRUE(cp.communities[1].star);
    EXPECT_EQ(cp.communities[1].satellite_routing, 2);

    const rtrcfg::CpGlobalProperties &p = cp.properties;
    EXPECT_TRUE(cp.properties_given);
    // An implied rule folds its switch and its position into one number: 0 is off, -1 is not
    // given, and a rule that is on takes its placement code. So :fw_icmp (true) with "before last"
    // becomes 2 in slot 6.
    EXPECT_EQ(p.implied[3], 0) << "RIP off";
    EXPECT_EQ(p.implied[6], 2) << "ICMP before last";
    EXPECT_EQ(p.implied[0], -1);
    EXPECT_EQ(p.nat[2], 0);
    EXPECT_EQ(p.log[3], "Alert");
    // no_nat is stored as 0, a given value, while the security counterpart that the text leaves
    // out stays at -1.
    EXPECT_EQ(p.vpn_net_nat, 0);
    EXPECT_EQ(p.vpn_net_security, -1);

    ASSERT_EQ(cp.rule_bases.size(), 1u);
    // The stored name drops the quotes and the leading ## of "##Edge".
    EXPECT_EQ(cp.rule_bases[0].name, "Edge");
    ASSERT_EQ(cp.rules.size(), 2u) << "the disabled rule is left out";
    EXPECT_EQ(cp.rules[0].action, 2);
    EXPECT_EQ(cp.rules[0].track, 4);
    EXPECT_TRUE(cp.rules[0].destination.any());
    // Rules keep their position in the rule base, not in the list. The disabled second rule is
    // dropped but still counted, so the entry at index 1 has number 3.
    EXPECT_EQ(cp.rules[1].number, 3);
    EXPECT_EQ(cp.rules[1].action, 8);
    EXPECT_EQ(cp.rules[1].through.names, std::vector<std::string>{"mesh"});
    EXPECT_EQ(cp.rules[1].tunnel, "t1");
    // A :rule_adtr entry goes to a list of its own and does not add to the two access rules above.
    // Its hide method is stored as 1.
    ASSERT_EQ(cp.nat_rules.size(), 1u);
    EXPECT_EQ(cp.nat_rules[0].source_method, 1);
}

// Faults are reported with their line; the text never makes the reader fail or overrun.
TEST(CheckpointParse, FaultsReportedWithTheirLines) {
    struct Case {
        const char *what;
        std::string text;
        int32_t line;
        const char *reason;
    };
    const Case cases[] = {
        {"truncated", "(\n\t:netobj (netobj\n\t\t: (gw :type (gateway)\n", 4, "ends inside"},
        {"stray parenthesis", "(\n\t:netobj (netobj)\n)\n)\n", 4, "closing parenthesis"},
        {"bad address", "(\n\t:netobj (netobj\n\t\t: (h :type (host)\n\t\t\t:ipaddr (10.0.0.300))\n\t)\n)\n", 4, "IPv4"},
        {"unknown action", "(rule-base \"##X\"\n\t:rule (\n\t\t:action ( : (bounce) )\n\t)\n)\n", 3, "unknown action"},
        {"negated cell", "(rule-base \"##X\"\n\t:rule ( :action ( : (accept) )\n\t\t:src ( : (a) :op ('not in') )\n\t)\n)\n", 3,
         "negated"},
        {"placement", "(\n\t:props (props\n\t\t:fw_rip (true)\n\t\t:fw_rip_position (middle)\n\t)\n)\n", 4, "placement"},
        {"unclosed quote", "(rule-base \"##X\n)\n", 1, "quote"},
    };
    for (const Case &c : cases) {
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        ASSERT_EQ(cfg.syntax, Syntax::checkpoint) << c.what;
        ASSERT_FALSE(cfg.issues.empty()) << c.what;
        bool found = false;
        // Line and reason must match in the same issue. Further issues are allowed, since one
        // fault can lead to others.
        for (const rtrcfg::Issue &i : cfg.issues)
            found = found || (i.line == c.line && i.reason.find(c.reason) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": " << cfg.issues[0].line << " " << cfg.issues[0].reason;
    }
    // Runaway nesting, and every prefix of a real text, are read without a crash.
    const rtrcfg::DeviceConfig deep = rtrcfg::parse_any("(\n:netobj (" + std::string(100000, '(') + "\n");
    // A hundred thousand open parentheses could exhaust the stack of a reader that recursed for
    // each level without a limit.
    EXPECT_EQ(deep.syntax, Syntax::checkpoint);
    EXPECT_FALSE(deep.issues.empty());
    const std::string whole = std::string(kObjects) + kRules;
    // Steps of 7 bytes cut the text at 1, 8, 15 and so on, inside words, quotes and lists alike.
    // The results are discarded because surviving the call is the whole check.
    for (std::size_t n = 1; n < whole.size(); n += 7) (void)rtrcfg::parse_any(whole.substr(0, n));
}

// A database takes the rule bases of its folder, found by their content whatever their names;
// other files are passed over.
TEST(CheckpointParse, RuleBasesOfTheFolderJoinTheDatabase) {
    namespace fs = std::filesystem;
    // The process ID in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("cp-parse-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(dir / "db.txt") << kObjects;
    std::ofstream(dir / "policy.any") << kRules;
    std::ofstream(dir / "r1.cfg") << "hostname r1\n";
    // This file starts with the words of a rule base but is prose, so it must not count as a
    // companion.
    std::ofstream(dir / "notes.txt") << "(rule-base is what the export calls a policy)\n";

    const std::string db = (dir / "db.txt").string();
    rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(kObjects);
    EXPECT_EQ(cfg.checkpoint.gateway, "gw-a") << "alone: the first gateway with interfaces";
    EXPECT_EQ(cfg.interfaces.size(), 3u) << "eth0, eth1 and its subinterface";
    // Completion works on an already parsed database and changes it in place: it adds the folder's
    // rules and then chooses the gateway again, so gw-a gives way to gw-b.
    rtrcfg::checkpoint_complete(cfg, db.c_str());
    EXPECT_EQ(cfg.checkpoint.rules.size(), 2u);
    ASSERT_EQ(cfg.checkpoint.companion_files.size(), 1u);
    EXPECT_EQ(fs::path(cfg.checkpoint.companion_files[0]).filename(), "policy.any");
    EXPECT_EQ(cfg.checkpoint.gateway, "gw-b") << "the rules name the gateway they are installed on";
    EXPECT_TRUE(rtrcfg::parse_any(kRules).checkpoint.rulebase_only);
    fs::remove_all(dir);
}

// A database read again from its stored copy takes the rule bases it was read with, not those of
// the folder of copies (which holds other databases' too); none given, it takes none.
TEST(CheckpointParse, AGivenListOfRuleBasesReplacesTheFolder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("cp-given-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "db.C") << kObjects;
    std::ofstream(dir / "mine.fws") << kRules;
    // A second copy of the same rules makes a wrong pick visible: reading the whole folder would
    // give two companion files where the list names one.
    std::ofstream(dir / "another.fws") << kRules;
    std::ofstream(dir / "r1.cfg") << "hostname r1\n";
    const std::string db = (dir / "db.C").string();
    struct Case {
        const char *name;
        std::vector<std::string> given;
        size_t rules;
        std::vector<std::string> read;
    } const cases[] = {
        {"its own", {(dir / "mine.fws").string()}, 2, {"mine.fws"}},
        {"none", {}, 0, {}},
        {"a configuration among them", {(dir / "r1.cfg").string(), (dir / "mine.fws").string()}, 2, {"mine.fws"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Completion adds to the configuration, so every case starts from a fresh parse.
        rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(kObjects);
        // An empty list and no list mean different things: a pointer to an empty list reads no
        // rule base, while leaving the argument out, as below, searches the folder.
        rtrcfg::config_complete(cfg, db.c_str(), &c.given);
        EXPECT_EQ(cfg.checkpoint.rules.size(), c.rules);
        std::vector<std::string> read;
        // The paths hold the temporary folder, which differs between runs, so file names alone are
        // compared.
        for (const std::string &f : cfg.checkpoint.companion_files) read.push_back(fs::path(f).filename().string());
        EXPECT_EQ(read, c.read);
    }
    rtrcfg::DeviceConfig all = rtrcfg::parse_any(kObjects);
    rtrcfg::config_complete(all, db.c_str());
    EXPECT_EQ(all.checkpoint.companion_files.size(), 2u) << "from the folder: both";
    fs::remove_all(dir);
}

} // namespace
