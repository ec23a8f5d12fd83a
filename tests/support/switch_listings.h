// Switches and their saved listings that more than one end-to-end test reads.
#pragma once

namespace test_support {

/* cat65: a switch of a trunk port and an access port in VLAN 10, whose routing modules (msfc-a
 * and msfc-b) have VLAN 10 interfaces. */
inline constexpr const char kCat65Config[] = "hostname cat65\n"
                                             "interface GigabitEthernet1/1\n"
                                             " switchport mode trunk\n"
                                             "interface GigabitEthernet1/2\n"
                                             " switchport access vlan 10\n"
                                             "end\n";

/* The "show module" listing of cat65, a switch with two routing modules: it names the modules'
 * serial numbers (SAL0951C3CA and SAL0951C3CB, which their "show version" listings give) and the
 * switch's supervisor engine (Sup 720). */
inline constexpr const char kCat65ModuleListing[] =
    "cat65#show module\n"
    "Mod Ports Card Type                              Model              Serial No.\n"
    "--- ----- -------------------------------------- ------------------ -----------\n"
    "  5    2  Supervisor Engine 720 (Active)         WS-SUP720-3BXL     SAL0951A1AA\n"
    "  6    2  Supervisor Engine 720 (Hot)            WS-SUP720-3BXL     SAL0951A1AB\n"
    "\n"
    "Mod  Sub-Module                  Model              Serial       Hw     Status\n"
    "---- --------------------------- ------------------ ----------- ------- -------\n"
    "  5  Policy Feature Card 3       WS-F6K-PFC3BXL     SAL0951B2BA  1.8    Ok\n"
    "  5  MSFC3 Daughterboard         WS-SUP720          SAL0951C3CA  2.5    Ok\n"
    "  6  MSFC3 Daughterboard         WS-SUP720          SAL0951C3CB  2.5    Ok\n";

} // namespace test_support
