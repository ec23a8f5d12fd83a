/* The IOS-style dialect a configuration is read as: each form only one dialect writes, alone in a
 * small file that is otherwise plain IOS, makes the file that dialect's; forms every dialect
 * writes make none. The shared corpora's files are read as the system they come from. */
#include "common/ir/config_ir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/shared_data.h"

using namespace rtrcfg;

namespace {

enum class Dialect { ios, ios_xr, nx_os, eos, firewall };

const char *name(Dialect d) {
    switch (d) {
    case Dialect::ios:
        return "IOS";
    case Dialect::ios_xr:
        return "IOS-XR";
    case Dialect::nx_os:
        return "NX-OS";
    case Dialect::eos:
        return "EOS-style";
    case Dialect::firewall:
        return "firewall";
    }
    return "?";
}

/* What the parse of `text` made of it; a text not read as an IOS-style configuration fails. */
Dialect dialect_of(const std::string &text) {
    const DeviceConfig cfg = parse_any(text);
    EXPECT_EQ(cfg.syntax, Syntax::ios) << text;
    const int flags = static_cast<int>(cfg.ios_xr) + static_cast<int>(cfg.nx_os) + static_cast<int>(cfg.eos);
    EXPECT_LE(flags, 1) << "one dialect at most: " << text;
    if (cfg.kind == DeviceKind::firewall) return Dialect::firewall;
    if (cfg.ios_xr) return Dialect::ios_xr;
    if (cfg.nx_os) return Dialect::nx_os;
    if (cfg.eos) return Dialect::eos;
    return Dialect::ios;
}

/* A small file: a host name, the form, an addressed interface. */
std::string with_form(const std::string &form) {
    return "hostname d1\n!\n" + form + "\n!\ninterface Loopback0\n ip address 10.0.0.1 255.255.255.255\n!\nend\n";
}

struct Case {
    const char *form;
    Dialect dialect;
};

constexpr Case kForms[] = {
    /* IOS-XR: heads, the policy language, its lists and groups, its own blocks and names */
    {"!! IOS XR Configuration 7.3.2", Dialect::ios_xr},
    {"!RANCID-CONTENT-TYPE: cisco-xr", Dialect::ios_xr},
    {"route-policy PASS\n  pass\nend-policy", Dialect::ios_xr},
    {"prefix-set NETS\n  10.0.0.0/8 le 24\nend-set", Dialect::ios_xr},
    {"as-path-set PATHS\n  ios-regex '_65000$'\nend-set", Dialect::ios_xr},
    {"community-set COMMS\n  65000:1\nend-set", Dialect::ios_xr},
    {"extcommunity-set rt RTS\n  65000:1\nend-set", Dialect::ios_xr},
    {"ipv4 access-list EDGE\n 10 permit ipv4 any any", Dialect::ios_xr},
    {"taskgroup ops\n task read bgp", Dialect::ios_xr},
    {"usergroup ops\n taskgroup ops", Dialect::ios_xr},
    {"vrf CUST\n address-family ipv4 unicast", Dialect::ios_xr},
    {"router static\n address-family ipv4 unicast\n  0.0.0.0/0 10.0.0.2", Dialect::ios_xr},
    {"router bgp 65000\n neighbor-group PEERS\n  remote-as 65001", Dialect::ios_xr},
    {"router bgp 65000\n af-group AF address-family ipv4 unicast\n  next-hop-self", Dialect::ios_xr},
    {"interface Bundle-Ether1\n ipv4 address 10.1.0.1 255.255.255.0", Dialect::ios_xr},
    {"interface MgmtEth0/RP0/CPU0/0\n shutdown", Dialect::ios_xr},
    {"interface GigabitEthernet0/0/0/1\n ipv4 virtual address 10.2.0.254", Dialect::ios_xr},
    {"multicast-routing\n address-family ipv4\n  interface all enable", Dialect::ios_xr},
    {"commit", Dialect::ios_xr},
    /* NX-OS */
    {"!Command: show running-config", Dialect::nx_os},
    {"!RANCID-CONTENT-TYPE: cisco-nx", Dialect::nx_os},
    {"feature ospf", Dialect::nx_os},
    {"vrf context CUST\n  rd 65000:1", Dialect::nx_os},
    {"version 9.3(8) Bios:version 05.45", Dialect::nx_os},
    {"vpc domain 10\n  peer-keepalive destination 10.9.0.2", Dialect::nx_os},
    {"role name ops\n  rule 1 permit read", Dialect::nx_os},
    /* EOS-style systems */
    {"!RANCID-CONTENT-TYPE: arista", Dialect::eos},
    {"management api http-commands\n   no shutdown", Dialect::eos},
    {"management ssh\n   idle-timeout 600", Dialect::eos},
    {"daemon TerminAttr\n   no shutdown", Dialect::eos},
    {"service routing protocols model multi-agent", Dialect::eos},
    {"vrf instance CUST", Dialect::eos},
    /* PIX/ASA firewalls */
    {"ASA Version 9.8(4)", Dialect::firewall},
    {"PIX Version 6.3(5)", Dialect::firewall},
    {"same-security-traffic permit inter-interface", Dialect::firewall},
    {"interface GigabitEthernet0/1\n nameif outside\n security-level 0\n ip address 192.0.2.1 255.255.255.0", Dialect::firewall},
    /* forms every dialect writes, or IOS alone */
    {"!RANCID-CONTENT-TYPE: cisco", Dialect::ios},
    {"version 15.2", Dialect::ios},
    {"vrf definition CUST\n rd 65000:1", Dialect::ios},
    {"ip vrf CUST\n rd 65000:1", Dialect::ios},
    {"route-map RM permit 10\n match ip address 1", Dialect::ios},
    {"router bgp 65000\n neighbor 10.0.0.2 remote-as 65001", Dialect::ios},
    {"router pim sparse-mode", Dialect::ios},
    {"device-tracking policy P\n security-level inspect", Dialect::ios},
    {"end", Dialect::ios},
};

} // namespace

TEST(IosDialect, EachFormAloneTellsItsDialect) {
    for (const Case &c : kForms) {
        SCOPED_TRACE(c.form);
        EXPECT_STREQ(name(dialect_of(with_form(c.form))), name(c.dialect));
    }
}

/* The archive tool's head names the dialect whatever the statements look like: a file it calls
 * an EOS-style system's is one, though it writes a bare "vrf NAME" as IOS-XR does. */
TEST(IosDialect, TheArchiveHeadDecides) {
    EXPECT_STREQ(name(dialect_of("!RANCID-CONTENT-TYPE: arista\n" + with_form("vrf CUST"))), "EOS-style");
    EXPECT_STREQ(name(dialect_of("!RANCID-CONTENT-TYPE: cisco-nx\n" + with_form("route-policy P\nend-policy"))), "NX-OS");
    /* a form deep in the file counts: a route policy after the interfaces */
    EXPECT_STREQ(name(dialect_of(with_form("") + "route-policy PASS\n  pass\nend-policy\n")), "IOS-XR");
}

namespace {

std::string file_text(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

/* The shared corpora's IOS-style files are read as the system they come from: the IOS-XR
 * fixtures (most only by their archive head), the unit cases named for IOS-XR, the ASA fixtures,
 * the EOS-style data-centre network and the NX-OS user roles; every other IOS-style file as IOS. */
TEST(IosDialect, SharedFilesReadAsTheirSystem) {
    SHARED_DATA_DIR(realworld, "realworld");
    SHARED_DATA_DIR(fixtures, "fixtures");
    const auto expected = [](const std::filesystem::path &path) {
        const std::string p = path.generic_string(), file = path.filename().string();
        if (p.find("/xr-fixtures/") != std::string::npos || file.rfind("ios_xr_", 0) == 0) return Dialect::ios_xr;
        if (p.find("/asa-fixtures/") != std::string::npos) return Dialect::firewall;
        if (p.find("/dc-as-reuse/") != std::string::npos) return Dialect::eos;
        if (file == "cisco_role") return Dialect::nx_os;
        return Dialect::ios;
    };
    int read = 0;
    for (const char *part : {"realworld", "fixtures", "samples"}) {
        const std::filesystem::path root = test_support::shared_data_path(part);
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file() || it->path().generic_string().find("/configs/") == std::string::npos) continue;
            const std::string text = file_text(it->path());
            if (detect_syntax(text) != Syntax::ios) continue;
            SCOPED_TRACE(it->path().string());
            ++read;
            EXPECT_STREQ(name(dialect_of(text)), name(expected(it->path())));
        }
    }
    EXPECT_GT(read, 250);
}
