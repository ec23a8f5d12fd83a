/* Saved show-command listings as text: the captures of a session log (prompts, abbreviations,
 * forms that are not read, the other family's prompts), a listing told by its content and named
 * by its file, and the reading of "show standby" and "show version" output (IOS and CatOS). */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/listings/show_capture.h"

namespace {

using rtrcfg::show::Capture;
using rtrcfg::show::Command;
using rtrcfg::show::Family;

// One log goes through captures_find twice, once for each family, so the test shows both what a
// family takes and what it leaves to the other. Commands are recognised in shortened form ("sh ip
// ro", "sh stand") and behind "do" at a configuration prompt, while "enable", "terminal length 0"
// and "exit" yield no capture at all.
TEST(ShowCapture, SessionLogCommandsPromptsAndAbbreviations) {
    // The position of every string here matters: the expected line numbers below count these lines
    // from 1, so a line put in or taken out shifts the rows that follow it. "sh ip ro" is the
    // third line and the JunOS prompt the fifteenth.
    const std::string log = "r1.lab>enable\n"
                            "r1.lab#terminal length 0\n"
                            "r1.lab#sh ip ro vrf red ospf 10\n"
                            "Gateway of last resort is not set\n"
                            "r1.lab#sh stand\n"
                            "Gi0/0 - Group 1\n"
                            "  State is Active\n"
                            "r1.lab(config)#do sh ver\n"
                            "Processor board ID X1\n"
                            "r1.lab#show ip arp\n"
                            "r1.lab#show standby brief\n"
                            "r1.lab#show ip route 10.0.0.0\n"
                            "r1.lab#show cdp neighbors detail\n"
                            "Device ID: r2\n"
                            "ops@mx1> show route\n"
                            "inet.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
                            "r1.lab#exit\n";
    const std::vector<Capture> c = rtrcfg::show::captures_find(log, "/x/whatever.log", Family::ios, false);
    // What one capture of the log must hold; the device is the same for all rows and is checked in
    // the loop.
    struct Want {
        Command command;
        // Line of the prompt that carries the command, counted from 1.
        int32_t line;
        const char *first_output; /* "" for none */
    };
    // Rows stand in the order of the log. A form that is known but not read, such as "show standby
    // brief" or a route lookup for one address, still gives a capture, marked unread, so it has
    // its row and ends the output before it.
    const Want want[] = {
        {Command::ip_route, 3, "Gateway of last resort is not set\n"},
        {Command::standby, 5, "Gi0/0 - Group 1\n"},
        {Command::version, 8, "Processor board ID X1\n"},
        {Command::arp, 10, ""},
        {Command::unread, 11, ""},
        {Command::unread, 12, ""},
        {Command::cdp, 13, "Device ID: r2\n"},
    };
    // The size has to be asserted, not merely expected: a failure leaves the test here, before the
    // loop indexes want by the positions of c.
    ASSERT_EQ(c.size(), std::size(want)) << "the JunOS prompt ends the CDP capture and is not the IOS plugin's";
    for (std::size_t i = 0; i < c.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].command, want[i].command);
        EXPECT_EQ(c[i].device, "r1.lab");
        EXPECT_EQ(c[i].line, want[i].line);
        EXPECT_EQ(c[i].output_line, want[i].line + 1);
        // Just the beginning is compared, over the length of the wanted text, so a row need not
        // repeat a whole listing. An output shorter than that gives a shorter piece and fails the
        // comparison without reading past its end.
        EXPECT_EQ(c[i].output.substr(0, std::string(want[i].first_output).size()), want[i].first_output);
    }
    // The qualifiers typed after "sh ip ro" are kept with the capture: "vrf red" as typed, "ospf"
    // in capitals, and the process number 10 as a number.
    EXPECT_EQ(c[0].vrf, "red");
    EXPECT_EQ(c[0].protocol, "OSPF");
    EXPECT_EQ(c[0].protocol_id, 10);
    EXPECT_EQ(c[1].output, "Gi0/0 - Group 1\n  State is Active\n");

    // The same text read for JunOS gives the one listing after "ops@mx1>", although IOS prompts
    // stand before and after it. The device is the part after the "@"; the user name is dropped.
    const std::vector<Capture> j = rtrcfg::show::captures_find(log, "/x/whatever.log", Family::junos, false);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].command, Command::junos_route);
    EXPECT_EQ(j[0].device, "mx1");
}

/* An IOS-XR session names the route processor before the host name ("RP/0/RP0/CPU0:xrl1#"): the
 * listing is the host's; its "show route" and "show arp" are the IOS listings' forms. */
TEST(ShowCapture, IosXrPromptsAndCommands) {
    // The part before the host name differs between rows (RP0, RSP0, a plain 0), and xrl1 must
    // come out of all of them. The second row shows that "ipv4 unicast" between the VRF and the
    // protocol disturbs neither, and the last that a lookup for one prefix is unread, as it is for
    // IOS.
    const struct {
        const char *line;
        Command command;
        const char *vrf, *protocol;
    } cases[] = {
        {"RP/0/RP0/CPU0:xrl1#show route", Command::ip_route, "", ""},
        {"RP/0/RSP0/CPU0:xrl1#sh route vrf RED ipv4 unicast ospf 1", Command::ip_route, "RED", "OSPF"},
        {"RP/0/0/CPU0:xrl1#show arp", Command::arp, "", ""},
        {"RP/0/RP0/CPU0:xrl1#show route 10.0.0.0/8", Command::unread, "", ""},
    };
    // Every row becomes a log of its own, made of the prompt line and one line of output. The file
    // is called "s.log", so a device taken from the file name in place of the prompt would show as
    // "s".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Capture> got = rtrcfg::show::captures_find(
            std::string(c.line) + "\nGateway of last resort is not set\n", "/x/s.log", Family::ios, false);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].device, "xrl1");
        EXPECT_EQ(got[0].command, c.command);
        EXPECT_EQ(got[0].vrf, c.vrf);
        EXPECT_EQ(got[0].protocol, c.protocol);
    }
}

/* The JunOS forms of "show arp" whose output lists the whole table in the columns the reader
 * knows are read; the others are recognised and not read. */
TEST(ShowCapture, JunosArpForms) {
    // A trailing "| no-more" and a "vpn" qualifier leave the command readable; "expiration-time"
    // and "hostname" do not.
    const struct {
        const char *typed;
        Command command;
    } cases[] = {
        {"show arp", Command::junos_arp},
        {"show arp no-resolve", Command::junos_arp},
        {"sh arp no-resolve | no-more", Command::junos_arp},
        {"show arp vpn RED no-resolve", Command::junos_arp},
        {"show arp expiration-time", Command::unread},
        {"show arp hostname 10.0.0.1", Command::unread},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The column header is the same in all rows, so the typed words alone decide between
        // junos_arp and unread.
        const std::string log = std::string("ops@mx1> ") + c.typed + "\nMAC Address       Address         Interface     Flags\n";
        const std::vector<Capture> got = rtrcfg::show::captures_find(log, "/x/mx1.log", Family::junos, false);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].command, c.command);
    }
    // No prompt here, so there is no command to go by and no host name: the header line gives the
    // command and the file name "mx1.txt" gives the device.
    const std::vector<Capture> bare = rtrcfg::show::captures_find(
        "MAC Address       Address         Interface     Flags\n00:05:85:8b:bc:22 10.1.1.1 ge-0/0/0.0 none\n", "/saved/mx1.txt",
        Family::junos, false);
    ASSERT_EQ(bare.size(), 1u) << "a listing without prompt is told by its columns";
    EXPECT_EQ(bare[0].command, Command::junos_arp);
    EXPECT_EQ(bare[0].device, "mx1");
}

// Without a prompt, captures_find has to tell the command from the text itself and the device from
// the path. The directory goes, and so does the rest from the first dot: "/saved/core-sw.lab.txt"
// gives "core-sw". A prompt's name is treated differently, since "r1.lab#" keeps its domain in the
// first test.
TEST(ShowCapture, ListingWithoutPromptIsToldByItsContentAndNamedByItsFile) {
    struct Case {
        const char *name;
        const char *text;
        Command command;
    };
    // Each text holds little more than the heading or first lines of its listing, so recognition
    // must not depend on complete output. The three ARP headings differ in wording and column
    // order, yet give the same command.
    const Case cases[] = {
        {"routes", "Codes: L - local, C - connected\n\nGateway of last resort is not set\n", Command::ip_route},
        {"arp", "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n", Command::arp},
        {"standby", "Vlan10 - Group 5\n  State is Standby\n", Command::standby},
        {"version", "Cisco IOS Software, Version 15.2(4)M6\nProcessor board ID FTX1\n", Command::version},
        {"cdp", "Device ID: sw1\nInterface: Gi0/1,  Port ID (outgoing port): Gi0/2\n", Command::cdp},
        {"NX-OS routes", "IP Route Table for VRF \"default\"\n0.0.0.0/0, ubest/mbest: 1/0\n", Command::ip_route},
        {"NX-OS arp", "IP ARP Table for context default\nAddress  Age  MAC Address  Interface  Flags\n", Command::arp},
        {"IOS-XR arp", "Address  Age  Hardware Addr  State  Type  Interface\n", Command::arp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Capture> got = rtrcfg::show::captures_find(c.text, "/saved/core-sw.lab.txt", Family::ios, false);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].command, c.command);
        EXPECT_EQ(got[0].device, "core-sw");
        // There is no prompt line to point at, so the capture is placed at the first line of the
        // text.
        EXPECT_EQ(got[0].line, 1);
        // The last argument says that the text is a configuration. With it set, the same text that
        // was recognised just above must give nothing.
        EXPECT_TRUE(rtrcfg::show::captures_find(c.text, "/saved/core-sw.cfg", Family::ios, true).empty())
            << "a configuration holds listings only after prompts";
    }
    // The reverse case: the flag is not set, but the text is a configuration, and nothing in it
    // may pass for a listing.
    EXPECT_TRUE(rtrcfg::show::captures_find("hostname r1\ninterface Gi0/0\n", "r1.cfg", Family::ios, false).empty());
    // The pager prompt is the last thing in the text and has no newline after it, so it must be
    // found on an unfinished line.
    const std::vector<Capture> more = rtrcfg::show::captures_find(
        "r1#show ip arp\nInternet  10.0.0.1  -  aaaa.bbbb.cccc  ARPA  Gi0/0\n --More-- ", "f", Family::ios, false);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_TRUE(more[0].more_prompt) << "a pager prompt marks the output as cut";
}

// The capture is filled in by hand, so standby_read is tested apart from the search for prompts.
// The first group has the current wording, the second the older one, which puts state, priority
// and preemption on one line, and the third is a bare heading.
TEST(ShowCapture, StandbyCurrentAndOlderForms) {
    Capture c;
    c.command = Command::standby;
    // Line of the log on which the output starts. standby_read adds to it the position within the
    // output, so that groups and issues point into the log and not into the excerpt.
    c.output_line = 10;
    c.output = "GigabitEthernet0/0 - Group 1\n"
               "  State is Active\n"
               "  Virtual IP address is 10.0.0.254\n"
               "    Secondary virtual IP address 10.0.0.253\n"
               "  Active virtual MAC address is 0000.0c07.ac01 (MAC In Use)\n"
               "    Local virtual MAC address is 0000.0c07.ac01 (v1 default)\n"
               "  Hello time 250 msec, hold time 750 msec\n"
               "  Preemption enabled, delay min 30 secs, sync 10 secs\n"
               "  Active router is local\n"
               "  Standby router is 10.0.0.2, priority 100 (expires in 9.728 sec)\n"
               "  Priority 110 (configured 110)\n"
               "    Track interface Serial0/0 state Down decrement 20\n"
               "    Track object 7 state Up decrement 5\n"
               "  Group name is \"edge\" (cfgd)\n"
               "Ethernet0 - Group 2\n"
               "  Local state is Standby, priority 90, may preempt\n"
               "  Hellotime 3 sec, holdtime 10 sec\n"
               "  Virtual IP address is 10.1.0.254 configured\n"
               "  Active router is 10.1.0.1 expires in 8.192\n"
               "    MAC address is 0010.7b3a.9f01\n"
               "  Standby router is local\n"
               "  Virtual mac address is 0000.0c07.ac02\n"
               "Vlan9 - Group 3\n";
    const rtrcfg::show::StandbyListing s = rtrcfg::show::standby_read(c);
    // A heading alone opens a group: "Vlan9 - Group 3" counts although nothing follows it.
    ASSERT_EQ(s.groups.size(), 3u);
    const rtrcfg::show::StandbyGroup &a = s.groups[0];
    EXPECT_EQ(a.interface, "GigabitEthernet0/0");
    EXPECT_EQ(a.line, 10);
    EXPECT_EQ(a.state, "Active");
    ASSERT_EQ(a.virtual_addresses.size(), 1u);
    // Addresses are held as numbers with the first octet highest: 0A is 10 and FE is 254, so this
    // is 10.0.0.254.
    EXPECT_EQ(a.virtual_addresses[0], 0x0A0000FEu);
    ASSERT_EQ(a.secondary_addresses.size(), 1u);
    EXPECT_EQ(a.active_mac, "0000.0c07.ac01");
    EXPECT_EQ(a.local_mac, "0000.0c07.ac01");
    // Timers are in seconds whatever unit is listed: "250 msec" becomes 0.25 here, and "3 sec" in
    // the second group stays 3.
    EXPECT_DOUBLE_EQ(a.hello, 0.25);
    EXPECT_DOUBLE_EQ(a.hold, 0.75);
    EXPECT_EQ(a.preempt, 1);
    // "delay min 30 secs, sync 10 secs" is two values; the minimum goes into preempt_delay and the
    // other into preempt_sync.
    EXPECT_DOUBLE_EQ(a.preempt_delay, 30.0);
    EXPECT_DOUBLE_EQ(a.preempt_sync, 10.0);
    EXPECT_TRUE(a.active.local);
    // The address is read without the comma after it, and the priority on the same line belongs to
    // the standby router, not to this group, whose own is 110.
    EXPECT_EQ(a.standby.address, "10.0.0.2");
    EXPECT_EQ(a.standby.priority, 100);
    EXPECT_EQ(a.current_priority, 110);
    EXPECT_EQ(a.configured_priority, 110);
    // The listing tracks an interface and an object. The interface alone becomes a track; the
    // object is reported among the issues below.
    ASSERT_EQ(a.tracks.size(), 1u);
    EXPECT_EQ(a.tracks[0].interface, "Serial0/0");
    // 0 stands for the listed "Down".
    EXPECT_EQ(a.tracks[0].state, 0);
    EXPECT_EQ(a.tracks[0].decrement, 20);
    EXPECT_EQ(a.name, "edge");

    const rtrcfg::show::StandbyGroup &b = s.groups[1];
    EXPECT_EQ(b.state, "Standby,") << "the state word as listed; the state code takes the comma";
    // The older form has no priority line, so both the priority and "may preempt" come from the
    // state line.
    EXPECT_EQ(b.current_priority, 90);
    EXPECT_EQ(b.preempt, 1);
    EXPECT_DOUBLE_EQ(b.hello, 3.0);
    EXPECT_EQ(b.active.address, "10.1.0.1");
    // Two addresses that are easily confused: active.mac is the active router's own, from the
    // indented line below "Active router", while active_mac is the group's virtual one, from
    // "Virtual mac address".
    EXPECT_EQ(b.active.mac, "0010.7b3a.9f01");
    EXPECT_TRUE(b.standby.local);
    EXPECT_EQ(b.active_mac, "0000.0c07.ac02");

    ASSERT_EQ(s.issues.size(), 1u);
    EXPECT_EQ(s.issues[0].line, 22);
    EXPECT_EQ(s.issues[0].reason, "tracked objects are not read");
    EXPECT_TRUE(s.truncated) << "the last group stops before its state";
}

// A full listing is read first and then the same listing cut off before its hardware line, to show
// that values which are missing stay apart from values which were read.
TEST(ShowCapture, VersionFieldsAndACutListing) {
    Capture c;
    c.command = Command::version;
    c.output = "Cisco IOS Software, C2900 Software (C2900-UNIVERSALK9-M), Version 15.4(3)M2, RELEASE SOFTWARE (fc2)\n"
               "ROM: System Bootstrap, Version 15.0(1r)M16, RELEASE SOFTWARE (fc1)\n"
               "core.lab uptime is 1 week, 2 days\n"
               "cisco CISCO2911/K9 (revision 1.0) with 487424K/36864K bytes of memory.\n"
               "Processor board ID FTX1840A0B1\n"
               "255K bytes of non-volatile configuration memory.\n"
               "250880K bytes of ATA System CompactFlash 0 (Read/Write)\n";
    const rtrcfg::show::VersionListing v = rtrcfg::show::version_read(c);
    // The ROM line also contains "Version", with 15.0(1r)M16; the version of the running software
    // is the one on the first line.
    EXPECT_EQ(v.os_version, "15.4(3)M2");
    EXPECT_EQ(v.uptime_host, "core.lab");
    EXPECT_EQ(v.serial, "FTX1840A0B1");
    // "487424K/36864K" is split at the slash into dram and dram_io. The sizes are in K, without
    // conversion.
    EXPECT_EQ(v.dram, 487424);
    EXPECT_EQ(v.dram_io, 36864);
    EXPECT_EQ(v.nvram, 255);
    EXPECT_EQ(v.flash, 250880);
    EXPECT_FALSE(v.truncated);
    EXPECT_TRUE(v.supervisor.empty()) << "a router has no supervisor";

    // This keeps the first three lines: software, ROM and uptime. The memory sizes and the board
    // ID all stood after the cut.
    c.output = c.output.substr(0, c.output.find("cisco CISCO2911"));
    const rtrcfg::show::VersionListing cut = rtrcfg::show::version_read(c);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.dram, -1) << "no size read is no size";
    EXPECT_TRUE(cut.serial.empty());
}

/* The serial is the word after "Processor board ID" without the comma or full stop that older
 * releases put after it; that is the serial CDP reports. */
TEST(ShowCapture, SerialWithoutTrailingPunctuation) {
    // The second row has a number in brackets between the serial and the comma; it must not become
    // part of the serial.
    const struct {
        const char *line;
        const char *serial;
    } cases[] = {
        {"Processor board ID 1234, with hardware revision 00000000\n", "1234"},
        {"Processor board ID JAD05230YJJ (3364012586), with hardware revision 0000\n", "JAD05230YJJ"},
        {"Processor board ID FOC0903Z0P8.\n", "FOC0903Z0P8"},
        {"Processor board ID FTX1840A0B1\n", "FTX1840A0B1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        Capture cap;
        cap.command = Command::version;
        // A software line goes in front so that the text begins as "show version" output does and
        // the row's line is not read alone.
        cap.output = std::string("Cisco IOS Software, Version 12.2(8)T\n") + c.line;
        EXPECT_EQ(rtrcfg::show::version_read(cap).serial, c.serial);
    }
}

/* "show module" of both families: the routing modules' serial numbers (in a sub-module table, or
 * in a serial-number table of its own keyed by module number) and the supervisor's type, as one
 * of the three known types or as listed; a switch's "show version" naming its image tells the
 * type too. */
TEST(ShowCapture, ModuleListingsGiveRoutingModuleSerialsAndTheSupervisor) {
    struct Case {
        const char *name, *output, *supervisor;
        // Compared as a list, so the order of the listing counts and a serial taken twice would
        // fail.
        std::vector<std::string> serials;
    };
    // In the first listing the serials come from the MSFC3 rows, and neither the supervisors' nor
    // the Policy Feature Card's may appear. In the second, modules 15 and 16 are routing modules
    // by the first table, and their serials stand in the second under those numbers. The third
    // loses "(Active)" from the supervisor's name and has no routing module, which is an empty
    // list and not a truncated listing.
    const Case cases[] = {
        {"native",
         "Mod Ports Card Type                              Model              Serial No.\n"
         "--- ----- -------------------------------------- ------------------ -----------\n"
         "  5    2  Supervisor Engine 720 (Active)         WS-SUP720-3BXL     SAL0951A1AA\n"
         "  6    2  Supervisor Engine 720 (Hot)            WS-SUP720-3BXL     SAL0951A1AB\n"
         "\n"
         "Mod MAC addresses                       Hw    Fw           Sw           Status\n"
         "--- ---------------------------------- ------ ------------ ------------ -------\n"
         "  5  0011.2233.4455 to 0011.2233.4457   5.3   8.5(2)       12.2(33)SXI  Ok\n"
         "\n"
         "Mod  Sub-Module                  Model              Serial       Hw     Status\n"
         "---- --------------------------- ------------------ ----------- ------- -------\n"
         "  5  Policy Feature Card 3       WS-F6K-PFC3BXL     SAL0951B2BA  1.8    Ok\n"
         "  5  MSFC3 Daughterboard         WS-SUP720          SAL0951C3CA  2.5    Ok\n"
         "  6  MSFC3 Daughterboard         WS-SUP720          SAL0951C3CB  2.5    Ok\n",
         "Sup 720",
         {"SAL0951C3CA", "SAL0951C3CB"}},
        {"catos",
         "Mod Slot Ports Module-Type               Model               Sub Status\n"
         "--- ---- ----- ------------------------- ------------------- --- --------\n"
         "1   1    2     1000BaseX Supervisor      WS-X6K-SUP2-2GE     yes ok\n"
         "15  1    1     Multilayer Switch Feature WS-F6K-MSFC2        no  ok\n"
         "2   2    2     1000BaseX Supervisor      WS-X6K-SUP2-2GE     yes standby\n"
         "16  2    1     Multilayer Switch Feature WS-F6K-MSFC2        no  ok\n"
         "\n"
         "Mod Module-Name          Serial-Num\n"
         "--- -------------------- -----------\n"
         "1                        SAD04250A8X\n"
         "15                       SAD04250AA1\n"
         "2                        SAD04250A8Y\n"
         "16                       SAD04250AA2\n",
         "Sup 2",
         {"SAD04250AA1", "SAD04250AA2"}},
        {"other supervisor, no routing module",
         "Mod Ports Card Type                              Model              Serial No.\n"
         "--- ----- -------------------------------------- ------------------ -----------\n"
         "  1    9  Supervisor Engine 32 8GE (Active)      WS-SUP32-GE-3B     SAL1111A1AA\n",
         "Supervisor Engine 32 8GE",
         {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Capture c;
        c.command = Command::module;
        c.output = k.output;
        const rtrcfg::show::ModuleListing m = rtrcfg::show::module_read(c);
        EXPECT_EQ(m.routing_module_serials, k.serials);
        EXPECT_EQ(m.supervisor, k.supervisor);
        EXPECT_FALSE(m.truncated);
    }
    // No module table here: "s72033_rp" in the image name is what gives the supervisor.
    Capture v;
    v.command = Command::version;
    v.output = "Cisco IOS Software, s72033_rp Software (s72033_rp-ADVENTERPRISEK9_WAN-M), Version 12.2(33)SXJ1\n"
               "cat65 uptime is 4 weeks\n";
    EXPECT_EQ(rtrcfg::show::version_read(v).supervisor, "Sup 720");

    // The first listing again, now behind a prompt, to show that captures_find knows the shortened
    // "sh mod" and labels the output for module_read.
    const std::vector<Capture> found =
        rtrcfg::show::captures_find("cat65#sh mod\n" + std::string(cases[0].output), "cat65.log", Family::ios, false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].command, Command::module);
    EXPECT_EQ(found[0].device, "cat65");
}

/* CatOS: the enable prompt "name> (enable)", "show version" with the chassis serial number, the
 * software version and the memory table, and CDP entries that name the local port first; a
 * "show version" without prompt is told by its content. */
TEST(ShowCapture, CatosEnablePromptVersionAndCdp) {
    // Kept apart from the log because it is used twice, once after a prompt and once as a file of
    // its own. Its module row carries another serial and the supervisor's model, so the chassis
    // serial must be picked from the line above.
    const std::string version = "WS-C6509 Software, Version NmpSW: 8.4(11)\n"
                                "Hardware Version: 2.0  Model: WS-C6509  Serial #: SCA0412345A\n"
                                "Mod Port Model               Serial #    Versions\n"
                                "--- ---- ------------------- ----------- ------------\n"
                                "1   2    WS-X6K-SUP2-2GE     SAD04250A8X Hw : 3.9\n"
                                "       DRAM                    FLASH                   NVRAM\n"
                                "Module Total   Used    Free    Total   Used    Free    Total Used  Free\n"
                                "------ ------- ------- ------- ------- ------- ------- ----- ----- -----\n"
                                "1      131072K  70583K  60489K  16384K  14083K   2301K  512K  271K  241K\n";
    // "(enable)" stands between the prompt sign and the command and must not be taken as typed.
    // The last line is a prompt without a command: it ends the CDP output and makes no capture of
    // its own.
    const std::string log = "cat6509> (enable) sh ver\n" + version +
                            "cat6509> (enable) show cdp neighbors detail\n"
                            "Port (Our Port): 3/1\n"
                            "Device-ID: edge1\n"
                            "Platform: cisco 2811\n"
                            "Port-ID (Port on Neighbors's Device): GigabitEthernet0/0\n"
                            "Port (Our Port): 3/2\n"
                            "Device-ID: sw7(SAL123)\n"
                            "Port-ID (Port on Neighbors's Device): 1/1\n"
                            "cat6509> (enable)\n";
    const std::vector<Capture> found = rtrcfg::show::captures_find(log, "session.log", Family::ios, false);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].device, "cat6509");
    ASSERT_EQ(found[0].command, Command::version);
    EXPECT_EQ(found[1].command, Command::cdp);
    // Both ways of finding the listing must lead to the same values, so one loop checks them. The
    // at(0) throws if nothing was found, which fails the test instead of reading an empty vector.
    for (const Capture &c : {found[0], rtrcfg::show::captures_find(version, "cat6509.txt", Family::ios, false).at(0)}) {
        ASSERT_EQ(c.command, Command::version);
        EXPECT_EQ(c.device, "cat6509");
        const rtrcfg::show::VersionListing v = rtrcfg::show::version_read(c);
        EXPECT_EQ(v.serial, "SCA0412345A");
        EXPECT_EQ(v.os_version, "8.4(11)");
        EXPECT_EQ(v.supervisor, "Sup 2");
        // The memory row repeats Total, Used and Free for each kind of memory; the three sizes are
        // the Total columns, 131072, 16384 and 512.
        EXPECT_EQ(v.dram, 131072);
        EXPECT_EQ(v.flash, 16384);
        EXPECT_EQ(v.nvram, 512);
        EXPECT_FALSE(v.truncated);
    }
    const rtrcfg::show::CdpListing cdp = rtrcfg::show::cdp_read(found[1]);
    // "Port (Our Port)" opens an entry here, before the device is named. Port 3/2 therefore
    // belongs to sw7, which follows it, and not to edge1 above.
    ASSERT_EQ(cdp.neighbors.size(), 2u);
    EXPECT_EQ(cdp.neighbors[0].device, "edge1");
    EXPECT_EQ(cdp.neighbors[0].interface, "3/1");
    EXPECT_EQ(cdp.neighbors[0].port, "GigabitEthernet0/0");
    // "sw7(SAL123)" is two values: the name before the bracket and the serial inside it.
    EXPECT_EQ(cdp.neighbors[1].device, "sw7");
    EXPECT_EQ(cdp.neighbors[1].serial, "SAL123");
    EXPECT_EQ(cdp.neighbors[1].interface, "3/2");
    /* A CatOS software line without its memory table is a listing cut short. */
    Capture cut;
    cut.output = "WS-C6509 Software, Version NmpSW: 8.4(11)\n";
    EXPECT_TRUE(rtrcfg::show::version_read(cut).truncated);
}

/* Degenerate texts find nothing or little and never read past their end. */
TEST(ShowCapture, DegenerateTexts) {
    std::string binary(4096, '\0');
    // 131 is odd, so 256 steps in a row run through all 256 byte values, and the 4096 bytes hold
    // the full set sixteen times, with null bytes, newlines and values above 127 among them.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 131 + 7) % 256);
    const std::string many = [] {
        std::string t;
        // The state line lacks its word and the hello time is no number, so the group is
        // recognised while both of its details fail to read.
        for (int i = 0; i < 2000; ++i) t += "r1#sh stand\nGi0/0 - Group 1\n  State is\n  Hello time x sec\n";
        return t;
    }();
    // Nothing is compared in this loop; it is enough that the calls return. The texts break off at
    // different points of a prompt and its command, and one has a prompt name of 100000
    // characters.
    for (const std::string &text :
         {std::string(), std::string("#"), std::string("r1#"), std::string("r1#sh"), std::string("r1#show version"),
          std::string(100000, 'x').append("#show ip route"), binary, many}) {
        for (Family family : {Family::ios, Family::junos}) {
            for (Capture &c : rtrcfg::show::captures_find(text, "f.txt", family, false)) {
                // The output is given to both readers whatever command it was captured for, so
                // each also meets text that is not its own kind.
                c.command = Command::standby;
                (void)rtrcfg::show::standby_read(c);
                (void)rtrcfg::show::version_read(c);
            }
        }
    }
    const std::vector<Capture> got = rtrcfg::show::captures_find(many, "f", Family::ios, false);
    // The same command from the same device is repeated 2000 times, and every prompt must open a
    // capture of its own; they are not merged.
    ASSERT_EQ(got.size(), 2000u);
    const rtrcfg::show::StandbyListing s = rtrcfg::show::standby_read(got[0]);
    // The missing state adds no issue, it marks the listing as truncated; the one issue is the
    // hello time.
    ASSERT_EQ(s.issues.size(), 1u);
    EXPECT_EQ(s.issues[0].reason, "the timers cannot be read");
    EXPECT_TRUE(s.truncated) << "a group without its state";
}

} // namespace
