/* End to end, security: NAT and IPsec of nat-vpn, the firewalls of fw-site (contexts, PIX
 * options, firewall modules, management interfaces), the ASA fixtures, and the IPsec keys and
 * references of the reference-forms fixture. */
#include <gtest/gtest.h>

#include "networks_e2e.h"
#include "support/file_reports.h"
#include "support/json_rows.h"

using namespace import_e2e;

// Every sample network next to the source tree, read where it lies: the run, one node per
// device, the rows as the files say, and exactly the links their shared subnets call for.
// nat-vpn in detail: the IOS edge's NAT pools, translations, timeouts and NAT interface sides,
// its IKE policy, transform set and crypto map on the WAN interface; the SRX's IKE/IPsec VPN
// bound to its tunnel interface and its source, destination and static NAT rules.
TEST(ImportE2E, NatVpnRowsAndValues) {
    const Import &imp = example("nat-vpn");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "a clean import posts no warning";
    EXPECT_EQ(imp.run.err.find("example-psk-not-secret"), std::string::npos) << "keys stay out of messages";
    EXPECT_EQ(imp.model["nodes"].size(), 2u);
    const json *edge = node_named(imp.model, "edge");
    const json *srx = node_named(imp.model, "srx-branch");
    ASSERT_TRUE(edge && srx);
    ASSERT_EQ(imp.model["links"].size(), 1u) << "edge and srx-branch share their /30";

    const json &nat = (*edge)["attributes"]["NAT Parameters"][0];
    ASSERT_EQ(nat["Pool Configuration"].size(), 1u);
    EXPECT_EQ(nat["Pool Configuration"][0].value("Pool Name", ""), "PUBLIC");
    EXPECT_EQ(nat["Pool Configuration"][0]["Pool Configuration"][0].value("Address", ""), "198.51.100.64-198.51.100.79");
    EXPECT_EQ(nat["Pool Configuration"][0]["Pool Configuration"][0].value("Mask", ""), "255.255.255.240");
    const json &xl = nat["Translation Configuration"];
    ASSERT_EQ(xl.size(), 4u);
    EXPECT_EQ(xl[0]["Translated Packets"][0]["Source"][0].value("Pool", ""), "PUBLIC");
    EXPECT_EQ(xl[0]["Translation Parameters"][0].value("Translation Mode", ""), "Dynamic");
    EXPECT_EQ(xl[1]["Translation Parameters"][0].value("Translation Mode", ""), "Overload");
    EXPECT_EQ(xl[1]["Translated Packets"][0].value("Interface", ""), "GigabitEthernet0/1");
    EXPECT_EQ(xl[2]["Original Packets"][0]["Source"][0].value("IP Address", ""), "192.168.20.10");
    EXPECT_EQ(xl[2]["Original Packets"][0]["Source"][0].value("Subnet Mask", ""), "255.255.255.255");
    EXPECT_EQ(xl[2]["Translated Packets"][0]["Source"][0].value("IP Address", ""), "198.51.100.80");
    EXPECT_EQ(xl[2]["Translation Parameters"][0].value("Translation Mode", ""), "Static");
    EXPECT_EQ(xl[2]["Translation Parameters"][0].value("Extendable Static Translation", ""), "Enabled");
    EXPECT_EQ(xl[3]["Original Packets"][0].value("Protocol", ""), "TCP");
    EXPECT_EQ(xl[3]["Original Packets"][0]["Port"][0].value("Port", ""), "443");
    EXPECT_EQ(nat["Timeouts"][0].value("Dynamic Translations", ""), "Never");
    EXPECT_EQ(nat["Timeouts"][0].value("UDP", 0), 120);
    EXPECT_EQ(nat["Timeouts"][0]["Ports"][0].value("Timeout", 0), 30);
    EXPECT_EQ(nat["Maximum NAT Entries"][0].value("General NAT Limit", 0), 10000);
    const struct {
        const char *intf, *status;
    } sides[] = {{"GigabitEthernet0/0", "Inside"}, {"GigabitEthernet0/1", "Outside"}, {"GigabitEthernet0/2", "Inside"}};
    ASSERT_EQ(nat["Interface Information"].size(), std::size(sides)) << "a row only per NAT interface";
    for (const auto &c : sides) {
        SCOPED_TRACE(c.intf);
        const json *row = row_named(*edge, "NAT Parameters", "Interface Information", c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Status", ""), c.status);
        ASSERT_EQ((*row)["Translations"].size(), 4u);
        EXPECT_EQ((*row)["Translations"][3].value("Name", ""), "inside source static tcp 192.168.20.11 443 198.51.100.81 443");
    }

    const json &ipsec = (*edge)["attributes"]["IPSec Parameters"][0];
    const json &ike = ipsec["IPSec Information"][0]["IKE Parameters"][0];
    EXPECT_EQ(ike.value("Keepalive Interval", 0), 10);
    const json &prop = ike["IKE Proposals"][0]["Proposals"][0];
    EXPECT_EQ(prop.value("Priority", 0), 10);
    EXPECT_EQ(prop.value("Encryption Algorithm", ""), "AES");
    EXPECT_EQ(prop.value("DH Group", ""), "Group 2");
    EXPECT_EQ(prop.value("Lifetime", 0), 28800);
    EXPECT_EQ(ike["IKE Policies"][0].value("Remote Peer Name/Address", ""), "203.0.113.2");
    EXPECT_EQ(ike["IKE Policies"][0]["Authentication"][0].value("Authentication Key", ""), "example-psk-not-secret");
    const json &ts = ipsec["IPSec Information"][0]["IPSec Proposals/Transform Sets"][0]["Proposals/Transform Sets"][0];
    EXPECT_EQ(ts.value("Name", ""), "TS-AES");
    EXPECT_EQ(ts.value("Protocol", ""), "ESP");
    EXPECT_EQ(ts.value("Authentication Algorithm", ""), "HMAC-SHA1");
    const json &sa = ipsec["IPSec Information"][0]["Security Associations/Static Crypto Map Sets"][0];
    EXPECT_EQ(sa.value("Name", ""), "VPN");
    const json &cm = sa["Security Associations/Crypto Maps"][0];
    EXPECT_EQ(cm.value("Sequence Number", 0), 10);
    const json &props = cm["IKE SA/Crypto Map Properties"][0]["Static Crypto Map Properties"][0];
    EXPECT_EQ(props.value("Access List", ""), "110");
    EXPECT_EQ(props.value("Perfect Forward Secrecy", ""), "Group 2");
    EXPECT_EQ(props["Lifetime"][0].value("Timed", 0), 3600);
    EXPECT_EQ(props["Peers"][0].value("Peer", ""), "203.0.113.2");
    ASSERT_EQ(ipsec["Interface Information"].size(), 1u) << "a row only where a crypto map is applied";
    EXPECT_EQ(ipsec["Interface Information"][0].value("Name", ""), "GigabitEthernet0/1");
    EXPECT_EQ(ipsec["Interface Information"][0].value("Security Association/Crypto Map Set Name", ""), "VPN");

    const json &sipsec = (*srx)["attributes"]["IPSec Parameters"][0];
    const json &sike = sipsec["IPSec Information"][0]["IKE Parameters"][0];
    EXPECT_EQ(sike["IKE Proposals"][0]["Proposals"][0].value("Name", ""), "IKE-AES");
    EXPECT_EQ(sike["IKE Policies"][0].value("Remote Peer Name/Address", ""), "203.0.113.1");
    EXPECT_EQ(sike["IKE Policies"][0].value("IKE Proposals", ""), "IKE-AES");
    const json &vpn = sipsec["IPSec Information"][0]["Security Associations/Static Crypto Map Sets"][0];
    EXPECT_EQ(vpn.value("Name", ""), "TO-EDGE");
    const json &vprops =
        vpn["Security Associations/Crypto Maps"][0]["IKE SA/Crypto Map Properties"][0]["Static Crypto Map Properties"][0];
    EXPECT_EQ(vprops.value("IPSec Proposals/Transform Sets", ""), "ESP-AES");
    EXPECT_EQ(vprops["Peers"][0].value("Peer", ""), "203.0.113.1");
    ASSERT_EQ(sipsec["Tunnel Interfaces"].size(), 1u);
    EXPECT_EQ(sipsec["Tunnel Interfaces"][0].value("Security Association/Crypto Map Set Name", ""), "TO-EDGE");
    const json &snat = (*srx)["attributes"]["NAT Parameters"][0];
    const json &rules = snat["Translation Configuration"];
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].value("Translation ID", ""), "SNAT-LAN");
    EXPECT_EQ(rules[0]["Translated Packets"][0]["Source"][0].value("Interface", ""), "Yes");
    EXPECT_EQ(rules[1]["Translated Packets"][0]["Destination"][0].value("Pool", ""), "WEB");
    EXPECT_EQ(rules[1]["Translation Parameters"][0].value("Direction", ""), "Inbound");
    EXPECT_EQ(rules[2]["Translated Packets"][0]["Destination"][0].value("IP Address", ""), "10.20.0.20");
    const json *untrust = row_named(*srx, "NAT Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(untrust, nullptr);
    EXPECT_EQ((*untrust)["Translations"].size(), 3u);
}

// fw-site: a single-context ASA with its firewall parameters (interfaces with names and security
// levels, names, object groups, access lists with every entry), NAT rows and routes by interface
// name; and a multi-context system configuration whose security contexts carry their own
// interface, firewall and routing rows, read from the files their config-url names.
TEST(ImportE2E, FwSiteFirewallAndSecurityContexts) {
    const Import &imp = example("fw-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "a clean import posts no warning";
    // Every statement is read but the failover pair's (the records hold no failover settings):
    // each report names one of those.
    std::istringstream log(imp.run.err);
    for (std::string line, next; std::getline(log, line);) {
        if (line.find("malformed") == std::string::npos) continue;
        ASSERT_TRUE(std::getline(log, next));
        EXPECT_TRUE(next.find("failover not read") != std::string::npos ||
                    next.find("standby address not read") != std::string::npos)
            << next;
    }
    // Read with subfolders, the contexts' own files come in only as rows of their firewall module:
    // asa-edge, fw-core, pix-branch and fwsm-core.
    EXPECT_EQ(imp.model["nodes"].size(), 4u);
    EXPECT_EQ(node_named(imp.model, "tenant-a"), nullptr);
    EXPECT_EQ(node_named(imp.model, "web"), nullptr);

    const json *edge = node_named(imp.model, "asa-edge");
    ASSERT_NE(edge, nullptr);
    const json &fw = (*edge)["attributes"]["Firewall Parameters"][0];
    EXPECT_EQ(fw.value("Floodguard", ""), "Enabled");
    const json &intfs = fw["Interface Information"];
    ASSERT_EQ(intfs.size(), 5u) << "three physical interfaces, a redundant pair and a port channel";
    EXPECT_EQ(intfs[0].value("Alias", ""), "outside");
    EXPECT_EQ(intfs[0].value("Security Level", -1), 0);
    EXPECT_EQ(intfs[1].value("Alias", ""), "inside");
    EXPECT_EQ(intfs[1].value("Security Level", -1), 100);
    EXPECT_EQ(intfs[2].value("Security Level", -1), 50);

    const json &og = fw["Object Group Configuration"][0];
    ASSERT_EQ(og["Names"].size(), 2u);
    EXPECT_EQ(og["Names"][0].value("IP Address", ""), "192.0.2.10");
    EXPECT_EQ(og["Names"][0].value("Hostname", ""), "web-public");
    ASSERT_EQ(og["Network"].size(), 5u) << "three objects and two groups";
    ASSERT_EQ(og["Network"][2]["Configuration"].size(), 4u) << "a range as the blocks that cover it";
    EXPECT_EQ(og["Network"][2]["Configuration"][0].value("Address", ""), "10.10.8.10");
    EXPECT_EQ(og["Network"][2]["Configuration"][0].value("Mask", ""), "255.255.255.254");
    EXPECT_EQ(og["Network"][2]["Configuration"][3].value("Address", ""), "10.10.8.20");
    EXPECT_EQ(og["Network"][3].value("Name", ""), "ADMIN-HOSTS");
    EXPECT_EQ(og["Network"][3]["Configuration"][1].value("Mask", ""), "255.255.255.0");
    ASSERT_EQ(og["Network"][4]["Sub-Groups"].size(), 2u) << "an object and a nested group";
    EXPECT_EQ(og["Network"][4]["Sub-Groups"][1].value("Group Names", ""), "ADMIN-HOSTS");
    ASSERT_EQ(og["Service"].size(), 2u);
    ASSERT_EQ(og["Service"][1]["Port Configuration"].size(), 3u);
    EXPECT_EQ(og["Service"][1]["Port Configuration"][2].value("Port Number/Range", ""), "8080-8081");
    EXPECT_EQ(og["Service"][1]["Port Configuration"][2].value("Type", ""), "TCP");
    EXPECT_EQ(og["Protocol"][0]["Protocols"].size(), 2u);
    EXPECT_EQ(og["ICMP Type"][0]["ICMP Types"][1].value("ICMP Type", ""), "echo-reply");

    const json &defs = fw["Access List Configuration"][0]["Access List Definitions"];
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].value("List Name", ""), "OUTSIDE-IN");
    const json &in = defs[0]["List Configuration"];
    ASSERT_EQ(in.size(), 4u) << "every entry; the remark is no entry";
    EXPECT_EQ(in[0]["Destination Address"][0].value("Network Object Group", ""), "WEB-SERVER");
    EXPECT_EQ(in[0]["Destination Port"][0].value("Service Object Group", ""), "WEB-PORTS");
    EXPECT_EQ(in[2]["Protocol"][0].value("Protocol Object Group", ""), "TUNNELS");
    EXPECT_EQ(in[3].value("Action", ""), "Deny");
    EXPECT_EQ(in[3].value("Track", ""), "Log");
    const json &out = defs[1]["List Configuration"];
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["Destination Port"][0]["Port"][0].value("Port Value", 0), 22) << "a port by name";

    const json &xl = (*edge)["attributes"]["NAT Parameters"][0]["Translation Configuration"];
    ASSERT_EQ(xl.size(), 2u);
    EXPECT_EQ(xl[0]["Translation Parameters"][0].value("Translation Mode", ""), "Static");
    EXPECT_EQ(xl[0]["Translated Packets"][0]["Source"][0].value("IP Address", ""), "192.0.2.10");
    EXPECT_EQ(xl[1]["Translation Parameters"][0].value("Translation Mode", ""), "Overload");
    // NAT rows: each translation on the interfaces of its real and mapped sides.
    const json &nat_rows = (*edge)["attributes"]["NAT Parameters"][0]["Interface Information"];
    ASSERT_EQ(nat_rows.size(), 3u);
    EXPECT_EQ(nat_rows[0].value("Name", ""), "GigabitEthernet0/0");
    EXPECT_EQ(nat_rows[0].value("Status", ""), "N/A") << "a firewall interface";
    EXPECT_EQ(nat_rows[0]["Translations"].size(), 2u);
    EXPECT_EQ(nat_rows[2]["Translations"].size(), 1u);
    const json &ip = (*edge)["attributes"]["IP Routing Parameters"][0];
    ASSERT_EQ(ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ip["Static Routing Table"][0].value("Next Hop", ""), "192.0.2.1");
    EXPECT_EQ(ip["Interface Information"][0]["Packet Filter"][0].value("Receive Filter", ""), "OUTSIDE-IN");

    const json *core = node_named(imp.model, "fw-core");
    ASSERT_NE(core, nullptr);
    const json &pix = (*core)["attributes"]["PIX Parameters"][0];
    EXPECT_EQ(pix.value("Mode", ""), "Routed Firewall");
    ASSERT_EQ(pix["Resource Classes"].size(), 1u);
    EXPECT_EQ(pix["Resource Classes"][0]["Resource Limit"][1].value("Rated", ""), "Enabled");
    const json &ctx = pix["Context Parameters"];
    ASSERT_EQ(ctx.size(), 3u);
    EXPECT_EQ(ctx[0].value("Name", ""), "admin");
    EXPECT_EQ(ctx[1].value("Name", ""), "tenant-a");
    EXPECT_EQ(ctx[1].value("Resource Class", ""), "gold");
    EXPECT_EQ(ctx[1].value("Description", ""), "tenant A web farm");
    const json &tenant_ip = ctx[1]["IP Routing Parameters"][0];
    ASSERT_EQ(tenant_ip["Interface Information"].size(), 2u);
    EXPECT_EQ(tenant_ip["Interface Information"][0].value("Address", ""), "198.51.100.2");
    ASSERT_EQ(tenant_ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(tenant_ip["Static Routing Table"][1].value("Destination Address", ""), "10.31.0.0");
    const json &tenant_fw = ctx[1]["Firewall Parameters"][0];
    EXPECT_EQ(tenant_fw["Interface Information"][1].value("Alias", ""), "inside");
    EXPECT_EQ(tenant_fw["Object Group Configuration"][0]["Network"][0].value("Name", ""), "TENANT-SERVERS");
    EXPECT_EQ(ctx[0]["IP Routing Parameters"][0]["Static Routing Table"][0].value("Next Hop", ""), "10.0.100.254");
    const json &tenant_acl = tenant_fw["Access List Configuration"][0]["Access List Definitions"];
    ASSERT_EQ(tenant_acl.size(), 1u) << "a context's access lists in its own firewall parameters";
    EXPECT_EQ(tenant_acl[0].value("List Name", ""), "TENANT-IN");
    EXPECT_EQ(tenant_acl[0]["List Configuration"][0]["Destination Address"][0].value("Network Object Group", ""),
              "TENANT-SERVERS");
}

// fw-site: a PIX 6 firewall with content filters, outbound lists applied to an interface,
// established-connection rules, system options, idle durations and per-interface fragment and
// anti-spoof settings; and a firewall module (FWSM) imported as a firewall switch whose security
// contexts, read from a subfolder, carry their own VLAN interface, routing and access-list rows.
TEST(ImportE2E, FwSitePixOptionsAndFirewallModule) {
    const Import &imp = example("fw-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *pix = node_named(imp.model, "pix-branch");
    ASSERT_NE(pix, nullptr);
    const json &fw = (*pix)["attributes"]["Firewall Parameters"][0];
    const json &rows = fw["Interface Information"];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value("Alias", ""), "outside");
    EXPECT_EQ(rows[0].value("Anti-Spoof Check", ""), "Enabled");
    EXPECT_EQ(rows[0]["Fragment Packets"][0].value("Maximum Fragments Per Packet", -1), 12);
    EXPECT_EQ(rows[0]["Fragment Packets"][0].value("Database Size", -1), 400);
    EXPECT_EQ(rows[0]["Fragment Packets"][0].value("Timeout ", -1), 3);
    EXPECT_EQ(rows[1].value("Security Level", -1), 100);
    ASSERT_EQ(rows[1]["Filter Parameters"].size(), 1u);
    EXPECT_EQ(rows[1]["Filter Parameters"][0].value("Outbound List ID", -1), 10);
    EXPECT_EQ((*pix)["attributes"]["IP Routing Parameters"][0]["Interface Information"][0].value("Address", ""), "172.16.60.2");

    const json &filters = fw["Filter Configuration"][0];
    ASSERT_EQ(filters["URL"].size(), 2u);
    EXPECT_EQ(filters["URL"][0].value("Port", ""), "http");
    EXPECT_EQ(filters["URL"][0].value("Long URL Action", ""), "Truncate");
    EXPECT_EQ(filters["URL"][1].value("Except", ""), "Enabled");
    EXPECT_EQ(filters["Java"][0].value("Port Number/Range", ""), "80");
    EXPECT_EQ(filters["FTP"][0].value("Interact-Block", ""), "Enabled");
    EXPECT_EQ(filters["Active X"].size(), 1u);
    const json &conn = fw["Connection Configuration"][0];
    ASSERT_EQ(conn["Outbound Configuration"].size(), 1u);
    ASSERT_EQ(conn["Outbound Configuration"][0]["Configuration"].size(), 3u);
    EXPECT_EQ(conn["Outbound Configuration"][0]["Configuration"][2].value("Permit/Deny/Except", ""), "Except");
    EXPECT_EQ(conn["Established Configurations"][0].value("Permit From Port/Range", ""), "1024-65535");
    EXPECT_EQ(conn["Maximum Idle Durations"][0].value("Translation", ""), "03:00:00");
    EXPECT_EQ(conn["Maximum Idle Durations"][0].value("User Auth Absolute", ""), "00:05:00");
    const json &opts = fw["System Options"][0];
    EXPECT_EQ(opts.value("TCP MSS", -1), 1380);
    EXPECT_EQ(opts.value("No DNS Alias", ""), "Inbound");
    ASSERT_EQ(opts["Connection Permit Configuration"].size(), 2u);
    EXPECT_EQ(opts["Connection Permit Configuration"][0].value("Type", ""), "IPSec");
    EXPECT_EQ(opts["No Proxy ARP List"][0].value("Interface Name", ""), "dmz");
    EXPECT_EQ(fw["Object Group Configuration"][0]["Names"].size(), 2u);
    EXPECT_EQ(fw["Access List Configuration"][0]["Access List Definitions"][0]["List Configuration"].size(), 2u);

    const json *fwsm = node_named(imp.model, "fwsm-core");
    ASSERT_NE(fwsm, nullptr);
    EXPECT_EQ((*fwsm)["attributes"].value("icon name", ""), "cisco_firewall_switch") << "a firewall switch";
    const json &module = (*fwsm)["attributes"]["PIX Parameters"][0];
    EXPECT_EQ(module.value("Mode", ""), "Routed Firewall");
    const json &ctx = module["Context Parameters"];
    ASSERT_EQ(ctx.size(), 2u);
    EXPECT_EQ(ctx[1].value("Host Name", ""), "web");
    EXPECT_EQ(ctx[1].value("Resource Class", ""), "silver");
    // The module's interfaces are VLAN interfaces: routing rows with their addresses and filters.
    const json &web_vlans = ctx[1]["IP Routing Parameters"][0]["VLAN Interfaces"];
    ASSERT_EQ(web_vlans.size(), 2u);
    EXPECT_EQ(web_vlans[0].value("Address", ""), "192.0.2.66");
    EXPECT_EQ(web_vlans[0]["Packet Filter"][0].value("Receive Filter", ""), "WEB-IN");
    const json &web_fw = ctx[1]["Firewall Parameters"][0];
    ASSERT_EQ(web_fw["Access List Configuration"][0]["Access List Definitions"].size(), 1u);
    EXPECT_EQ(web_fw["Access List Configuration"][0]["Access List Definitions"][0]["List Configuration"].size(), 2u);
    ASSERT_EQ(ctx[1]["IP Routing Parameters"][0]["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ctx[0]["IP Routing Parameters"][0]["Static Routing Table"][0].value("Next Hop", ""), "10.0.200.254");
}

// fw-site: the ASA's management plane (syslog hosts behind an interface, SNMP host and community,
// server groups of each protocol with their hosts, method lists per console access, users with
// their privilege, SSH and Telnet access by network), its interfaces in the ASA forms (a standby
// address, a redundant pair, a port channel and its subinterface named with "nameif", members
// without names), and a transparent security context with its bridge group.
TEST(ImportE2E, FwSiteAsaManagementInterfacesAndTransparentContext) {
    const Import &imp = example("fw-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *edge = node_named(imp.model, "asa-edge");
    ASSERT_NE(edge, nullptr);
    const json &a = (*edge)["attributes"];

    EXPECT_EQ(a["Logging"][0].value("Status", ""), "Enabled");
    const json &options = a["Logging"][0]["Logging Options"][0];
    const json &syslog = options["Syslog Servers"][0];
    ASSERT_EQ(syslog["Server(s)"].size(), 2u);
    EXPECT_EQ(syslog["Server(s)"][0].value("Server Name", ""), "10.10.0.20");
    EXPECT_EQ(syslog["Server(s)"][1].value("Server Name", ""), "10.20.0.30");
    EXPECT_EQ(syslog.value("Severity Level", ""), "Informational (6)");

    const json &snmp = a["SNMP Parameters"][0];
    EXPECT_EQ(snmp["Communities"][0].value("Community String", ""), "example-ro");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("Host", ""), "10.10.0.25");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("SNMP Version", ""), "2c");
    EXPECT_EQ(snmp["Descriptions"][0].value("Location Information", ""), "rack 4, example site");

    const json &tacacs = a["TACACS+ Parameters"][0];
    EXPECT_EQ(tacacs["Server Information"][0].value("Key", ""), "example-tacacs-key");
    EXPECT_EQ(tacacs["Groups"][0].value("Name", ""), "TACSRV");
    EXPECT_EQ(tacacs["Groups"][0]["Server Information"][0].value("Server Identifier", ""), "10.10.0.40");
    const json &radius = a["RADIUS Parameters"][0];
    EXPECT_EQ(radius["Server Information"][0].value("Server Identifier", ""), "10.10.0.41");
    EXPECT_EQ(radius["Groups"][0].value("Name", ""), "RADSRV");

    const json &aaa = a["AAA Parameters"][0];
    EXPECT_EQ(aaa.value("Status", ""), "Enabled");
    const json &lists = aaa["Method List Configuration"][0];
    ASSERT_EQ(lists["Authentication Method Lists"].size(), 2u);
    EXPECT_EQ(lists["Authentication Method Lists"][0].value("Name", ""), "console");
    EXPECT_EQ(lists["Authentication Method Lists"][0].value("Type", ""), "ssh");
    EXPECT_EQ(lists["Authentication Method Lists"][0]["Methods"][0].value("Name", ""), "group TACSRV");
    EXPECT_EQ(lists["Authentication Method Lists"][0]["Methods"][1].value("Name", ""), "local");
    EXPECT_EQ(lists["Authorization Method Lists"].size(), 1u);
    EXPECT_EQ(lists["Accounting Method Lists"].size(), 1u);

    const json &users = a["User Access Control"][0]["Username Database"];
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].value("Username", ""), "admin");
    EXPECT_EQ(users[1].value("Username", ""), "operator");
    EXPECT_EQ(users[1].value("Privilege Level", -1), 5);

    const json &lines = a["Line Information"];
    ASSERT_EQ(lines.size(), 2u) << "SSH and Telnet sessions";
    EXPECT_EQ(lines[0]["Transport Services"][0]["Incoming"][0].value("Protocols", ""), "ssh");
    EXPECT_EQ(lines[0]["Access-Class"][0].value("Name", ""), "10.10.0.0 255.255.255.0 inside");
    EXPECT_EQ(lines[1]["Transport Services"][0]["Incoming"][0].value("Protocols", ""), "telnet");

    // Every interface named with "nameif" is a firewall interface row; members without a name
    // are not.
    const json &rows = a["Firewall Parameters"][0]["Interface Information"];
    const auto firewall_row = [&rows](const std::string &name) -> const json * {
        for (const json &r : rows)
            if (r.value("Name", "") == name) return &r;
        return nullptr;
    };
    ASSERT_NE(firewall_row("GigabitEthernet0/0"), nullptr);
    EXPECT_EQ(firewall_row("GigabitEthernet0/3"), nullptr);
    EXPECT_EQ(firewall_row("GigabitEthernet0/5"), nullptr);
    const json *redundant = firewall_row("Redundant1");
    ASSERT_NE(redundant, nullptr);
    EXPECT_EQ(redundant->value("Alias", ""), "partners");
    EXPECT_EQ(redundant->value("Security Level", -1), 40);
    const json *channel = firewall_row("Port-channel1");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->value("Alias", ""), "backbone");
    ASSERT_EQ((*channel)["Subinterface Information"].size(), 1u);
    const json &guests = (*channel)["Subinterface Information"][0];
    EXPECT_EQ(guests.value("Name", ""), "Port-channel1.30");
    EXPECT_EQ(guests.value("Alias", ""), "guests");
    EXPECT_EQ(guests.value("Security Level", -1), 20);
    // The standby address belongs to the failover peer: the interface (the redundant pair, an
    // aggregate of its two members) keeps its own address, and the standby address and the
    // failover statements are reported.
    const json &ip = a["IP Routing Parameters"][0];
    bool partners_address = false;
    for (const json &r : ip["Aggregate Interfaces"])
        partners_address = partners_address || (r.value("Name", "") == "Redundant1" && r.value("Address", "") == "10.40.0.1");
    EXPECT_TRUE(partners_address);
    EXPECT_NE(imp.run.err.find("standby address not read"), std::string::npos);
    EXPECT_NE(imp.run.err.find("failover not read"), std::string::npos);

    const json *core = node_named(imp.model, "fw-core");
    ASSERT_NE(core, nullptr);
    const json &ctx = (*core)["attributes"]["PIX Parameters"][0]["Context Parameters"];
    ASSERT_EQ(ctx.size(), 3u);
    EXPECT_EQ(ctx[2].value("Name", ""), "tenant-b");
    const json &tb = ctx[2]["Transparent Bridge Parameters"];
    ASSERT_TRUE(tb.is_array()) << "a transparent context's bridge instance, not \"None\": " << tb.dump();
    ASSERT_FALSE(tb.empty());
    EXPECT_EQ(ctx[1].value("Transparent Bridge Parameters", ""), "None") << "a routed context";
}

// The ASA fixtures: firewall nodes with interfaces by name and security level, object groups,
// access lists with every entry, NAT rows and static routes where the files configure them.
TEST(ImportE2E, AsaFixturesGiveFirewallParameters) {
    SHARED_DATA_DIR(dir, "fixtures/asa-fixtures/configs");
    const Import &imp = imported(dir, "asa-fixtures");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    for (const json &node : imp.model["nodes"]) {
        if (node.contains("attributes") && node["attributes"].contains("IP Routing Parameters")) {
            EXPECT_TRUE(node["attributes"].contains("Firewall Parameters")) << node.value("name", "");
        }
    }

    const json *intf = node_named(imp.model, "asa-interface");
    ASSERT_NE(intf, nullptr);
    const json &rows = (*intf)["attributes"]["Firewall Parameters"][0]["Interface Information"];
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].value("Alias", ""), "ifname");
    EXPECT_EQ(rows[0].value("Security Level", -1), 95);

    /* an entry naming a service object of an ICMP type (no service group row holds it), and one
     * naming objects the file does not define, are left out and reported: kept, they would name
     * an empty or a missing group */
    const json *acl = node_named(imp.model, "asa-acl-object");
    ASSERT_NE(acl, nullptr);
    for (const char *said : {"line 21: access-list acl1: left out: condition not representable (service icmp echo in os1)",
                             "line 23: access-list acl2: left out: network object onfake1 is not defined",
                             "line 21: access-list acl1: filtering nothing: every entry of the list is left out"})
        EXPECT_NE(imp.run.err.find(said), std::string::npos) << said;

    const json *nested = node_named(imp.model, "asa-nested-network-object-group");
    ASSERT_NE(nested, nullptr);
    EXPECT_GE((*nested)["attributes"]["Firewall Parameters"][0]["Object Group Configuration"][0]["Network"].size(), 2u);

    const json *nat = node_named(imp.model, "asa-nat-object-static");
    ASSERT_NE(nat, nullptr);
    EXPECT_FALSE((*nat)["attributes"]["NAT Parameters"][0]["Translation Configuration"].empty());

    const json *routes = node_named(imp.model, "asa-static-route");
    ASSERT_NE(routes, nullptr);
    EXPECT_FALSE((*routes)["attributes"]["IP Routing Parameters"][0]["Static Routing Table"].empty());
}

namespace {

/* The reports of the file `name` at `line`, one a line. */
std::string reports_at(const Import &imp, const std::string &name, int line) {
    return test_support::reports_at_line(imp.run.err, name, line);
}

/* "PEER=KEY" of each IKE policy row ("PEER=" where the row keeps no key), in row order. */
std::string ike_peers_and_keys(const json &node) {
    std::string out;
    const json *ike =
        test_support::row_at(node["attributes"], {"IPSec Parameters", 0, "IPSec Information", 0, "IKE Parameters", 0});
    for (const json &p : ike != nullptr ? test_support::table(*ike, "IKE Policies") : json::array())
        out += test_support::cell(p, "Remote Peer Name/Address") + "=" +
               test_support::cell(test_support::first_row(p, "Authentication"), "Authentication Key") + " ";
    return out;
}

} // namespace

// reference-forms: a pre-shared key the file gives encrypted (IOS type 6, JunOS "$9$") is no key
// the model can hold: its peer is kept without it, reported; a clear key (type 0, no type, a JunOS
// ascii-text key) is kept. A JunOS VPN or gateway naming a gateway or policy the file does not
// define is left out (the device commits none), each reported at the line naming it.
TEST(ImportE2E, EncryptedPreSharedKeysAndVpnReferences) {
    const Import &imp = imported(source_dir() / "tests" / "e2e" / "reference-forms", "reference-forms");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *ios = node_named(imp.model, "rf-ipsec");
    const json *srx = node_named(imp.model, "rf-srx");
    ASSERT_TRUE(ios && srx);
    EXPECT_EQ(ike_peers_and_keys(*ios), "198.51.100.224= 198.51.100.225=clear-text-key 198.51.100.226=plain-key "
                                        "198.51.100.227= 198.51.100.228=keyring-clear ");
    EXPECT_EQ(ike_peers_and_keys(*srx), "198.51.100.231= 198.51.100.232=clear-key-text ") << "no policy of GW-LOST";
    const char *const encrypted = "not read: an encrypted pre-shared key has no place in the model";
    for (const auto &[file, line] : {std::pair{"rf-ipsec.cfg", 7}, std::pair{"rf-ipsec.cfg", 11}, std::pair{"rf-srx.conf", 69}}) {
        SCOPED_TRACE(std::string(file) + ":" + std::to_string(line));
        const std::string at = reports_at(imp, file, line);
        EXPECT_NE(at.find(encrypted), std::string::npos) << at;
        EXPECT_EQ(at.find("$9$"), std::string::npos) << "a report never shows the key";
        EXPECT_EQ(at.find("FLgBaJ"), std::string::npos) << "a report never shows the key";
    }

    std::string sets;
    const json *info = test_support::row_at((*srx)["attributes"], {"IPSec Parameters", 0, "IPSec Information", 0});
    ASSERT_NE(info, nullptr);
    for (const json &sa : test_support::table(*info, "Security Associations/Static Crypto Map Sets"))
        sets += test_support::cell(sa, "Name") + " ";
    EXPECT_EQ(sets, "TO-HQ ");
    const struct {
        int line;
        const char *report;
    } refused[] = {
        {87,
         "left out: IKE policy NOPE-IKE is not defined in the file, and the device commits no gateway naming a missing policy"},
        {110, "left out: IKE gateway UNDEFINED is not defined in the file"},
        {116, "left out: IKE gateway GW-LOST is not defined in the file (or is left out)"},
        {123, "left out: IPsec policy NOPE-IPSEC is not defined in the file"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.line);
        EXPECT_NE(reports_at(imp, "rf-srx.conf", r.line).find(r.report), std::string::npos)
            << reports_at(imp, "rf-srx.conf", r.line);
    }
}
