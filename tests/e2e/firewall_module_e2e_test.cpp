/* End to end for firewall modules with security contexts: `pellarin import` of a system
 * configuration and its contexts' files written by the test, then the saved project and the
 * message window. A context's own SNMP and IPsec settings land on its row of "Context
 * Parameters", and a context whose configuration file the import cannot read is named with the
 * "config-url" it looked for (without the user and password a URL may carry). */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"

using nlohmann::json;
using test_support::ImportRun;
using test_support::node_named;

namespace {

/* The row of the module's "Context Parameters" named `name`; an empty object when there is none. */
json context_row(const json &model, const std::string &host, const std::string &name) {
    const json *node = node_named(model, host);
    if (!node) return json::object();
    for (const json &row : (*node)["attributes"]["PIX Parameters"][0]["Context Parameters"])
        if (row.value("Name", "") == name) return row;
    return json::object();
}

void run_ok(const ImportRun &r) { ASSERT_TRUE(test_support::ran_cleanly(r)); }

} // namespace

// A module of two contexts: "web" sets an SNMP community, a trap host and a location, and an
// IPsec transform set; "mgmt" sets neither. Each context's row shows its own settings only.
TEST(FirewallModuleE2E, ContextsShowTheirOwnSnmpAndIpsecSettings) {
    const ImportRun r = test_support::import_files(PELLARIN_E2E_BIN, "fw-ctx-snmp",
                                                   {{"cisco/fwsm.cfg", "FWSM Version 4.1(5) <system>\n"
                                                                       "hostname fwsm-snmp\n"
                                                                       "interface vlan100\n"
                                                                       "interface vlan200\n"
                                                                       "context mgmt\n"
                                                                       "  allocate-interface vlan100\n"
                                                                       "  config-url disk:/mgmt.cfg\n"
                                                                       "context web\n"
                                                                       "  allocate-interface vlan200\n"
                                                                       "  config-url disk:/web.cfg\n"},
                                                    {"cisco/mgmt.cfg", "FWSM Version 4.1(5) <context>\n"
                                                                       "hostname mgmt\n"
                                                                       "interface vlan100\n"
                                                                       " nameif inside\n"
                                                                       " security-level 100\n"
                                                                       " ip address 10.50.0.1 255.255.255.0\n"},
                                                    {"cisco/web.cfg", "FWSM Version 4.1(5) <context>\n"
                                                                      "hostname web\n"
                                                                      "interface vlan200\n"
                                                                      " nameif inside\n"
                                                                      " security-level 100\n"
                                                                      " ip address 10.40.0.1 255.255.255.0\n"
                                                                      "snmp-server community webro\n"
                                                                      "snmp-server host inside 10.40.0.9 community webro\n"
                                                                      "snmp-server location web-ctx\n"
                                                                      "crypto ipsec transform-set TS esp-aes esp-sha-hmac\n"}});
    run_ok(r);
    const json web = context_row(r.model, "fwsm-snmp", "web");
    ASSERT_TRUE(web.contains("SNMP Parameters")) << web.dump();
    const json &snmp = web["SNMP Parameters"];
    ASSERT_TRUE(snmp.is_array() && !snmp.empty()) << "not \"Disabled\": " << snmp.dump();
    EXPECT_EQ(snmp[0].value("Status", ""), "Enabled");
    EXPECT_EQ(snmp[0]["Communities"][0].value("Community String", ""), "webro");
    EXPECT_EQ(snmp[0]["SNMP Host(s)"][0].value("Host", ""), "10.40.0.9");
    EXPECT_EQ(snmp[0]["Descriptions"][0].value("Location Information", ""), "web-ctx");
    const json &ipsec = web["IPSec Parameters"];
    ASSERT_TRUE(ipsec.is_array() && !ipsec.empty()) << "not \"None\": " << ipsec.dump();
    EXPECT_NE(ipsec.dump().find("\"TS\""), std::string::npos) << ipsec.dump();

    const json mgmt = context_row(r.model, "fwsm-snmp", "mgmt");
    ASSERT_EQ(mgmt.value("Host Name", ""), "mgmt") << mgmt.dump();
    EXPECT_EQ(mgmt.value("SNMP Parameters", json()), "Disabled");
    EXPECT_EQ(mgmt.value("IPSec Parameters", json()), "None");
    EXPECT_EQ(mgmt.value("AAA Parameters", json()), "Not Configured");
}

// Contexts whose "config-url" leads to no file the import reads: a missing file beside the system
// configuration, a file on a server (its user and password never shown) and a path out of the
// system configuration's folder. Each is named with its line and URL and imports with its name,
// description and resource class; the context whose file is there imports whole, unreported.
TEST(FirewallModuleE2E, ContextsWithoutTheirFileAreNamedWithTheirConfigUrl) {
    const ImportRun r = test_support::import_files(PELLARIN_E2E_BIN, "fw-ctx-missing",
                                                   {{"cisco/asa.cfg", "ASA Version 9.8(4) <system>\n"
                                                                      "hostname asa-sys\n"
                                                                      "interface GigabitEthernet0/0\n"
                                                                      "context here\n"
                                                                      " allocate-interface GigabitEthernet0/0\n"
                                                                      " config-url disk0:/here.cfg\n"
                                                                      "context gone\n"
                                                                      " description kept by name\n"
                                                                      " config-url disk0:/contexts/gone.cfg\n"
                                                                      "context remote\n"
                                                                      " config-url ftp://backup:s3cret@10.9.9.9/ctx/remote.cfg\n"
                                                                      "context outside\n"
                                                                      " config-url disk0:/../outside.cfg\n"},
                                                    {"cisco/here.cfg", "ASA Version 9.8(4) <context>\n"
                                                                       "hostname here\n"
                                                                       "interface GigabitEthernet0/0\n"
                                                                       " nameif inside\n"
                                                                       " security-level 100\n"
                                                                       " ip address 10.60.0.1 255.255.255.0\n"}});
    run_ok(r);
    EXPECT_EQ(r.err.find("s3cret"), std::string::npos) << "a password in the message window: " << r.err;
    EXPECT_EQ(r.err.find("security context here"), std::string::npos) << r.err;
    const std::vector<std::pair<std::string, std::string>> reported = {
        {"gone", "line 9: config-url disk0:/contexts/gone.cfg: looked for as cisco/contexts/gone.cfg: cannot open the file"},
        {"remote", "line 11: config-url ftp://10.9.9.9/ctx/remote.cfg: a file on a server is not fetched"},
        {"outside", "line 13: config-url disk0:/../outside.cfg: it names no file in the system configuration's folder"},
    };
    for (const auto &[context, line] : reported) {
        SCOPED_TRACE(context);
        EXPECT_NE(r.err.find("The configuration of security context " + context + " was not read, in file (cisco/asa.cfg)"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
        EXPECT_EQ(context_row(r.model, "asa-sys", context).value("Name", ""), context);
    }
    EXPECT_EQ(context_row(r.model, "asa-sys", "gone").value("Description", ""), "kept by name");
    EXPECT_EQ(context_row(r.model, "asa-sys", "here").value("Host Name", ""), "here");
}
