/* The run's address registry: an address two devices configure is reported once per later
 * device, naming both devices, interfaces, files and lines; routing instances keep their
 * addresses apart; a reset forgets everything. */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ets_msg.h"
#include "import/rtr_address_registry.h"

namespace {

// Feeds the registry sequences of notes and checks three results against each other: what each
// call returns, how many entries the message window holds, and the text of its last entry. Small
// tables cover who is reported against whom, and a bulk run covers growth. ip() puts the first
// octet in the top byte, so ip(10, 0, 0, 1) is 0x0A000001. The registry and the message window
// outlive a single call, so the order of notes within a case decides which device counts as the
// first holder.
constexpr uint32_t ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return a << 24 | b << 16 | c << 8 | d; }

// Arguments of one call plus its expected result. A null vrf and an empty one mean the same: the
// first case notes null, then "", and expects a duplicate.
struct Note {
    const char *vrf;
    uint32_t address;
    const char *device, *intf, *file;
    int32_t line;
    int32_t duplicate; /* what Note returns */
};

/* The last entry of the message window, its three lines joined by " | ". */
std::string last_message() {
    const int32_t n = Ets_Msg_Entries_Count();
    if (n == 0) return "";
    const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(n - 1);
    std::string out;
    // The separator goes before each line but the first, so lines a, b, c give "a | b | c".
    for (int32_t i = 0; i < e->line_count; ++i) out += (i ? " | " : "") + std::string(e->lines[i]);
    return out;
}

// An address left over from another test in the process would turn a first note into a duplicate,
// hence the clearing on both sides.
class AddressRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        Rtr_Address_Registry_Reset();
        Ets_Msg_Entries_Clear();
    }
    void TearDown() override {
        Rtr_Address_Registry_Reset();
        Ets_Msg_Entries_Clear();
    }
};

TEST_F(AddressRegistry, ReportsAnAddressOfTwoDevicesWithBothPlaces) {
    struct Case {
        const char *name;
        std::vector<Note> notes;
        const char *message; /* the last message posted, "" for none */
    } cases[] = {
        {"two devices, one address",
         {{nullptr, ip(10, 0, 0, 1), "A", "Gi0/0", "/n/a.cfg", 6, 0}, {"", ip(10, 0, 0, 1), "B", "Gi0/1", "/n/b.cfg", 3, 1}},
         "Device Configuration Import : Two devices configure the address 10.0.0.1/24 | on B (Gi0/1), file /n/b.cfg line 3 | "
         "and on A (Gi0/0), file /n/a.cfg line 6"},
        {"routing instances keep their addresses apart",
         {{"red", ip(10, 0, 0, 1), "A", "Gi0/0", "/n/a.cfg", 6, 0},
          {nullptr, ip(10, 0, 0, 1), "B", "Gi0/1", "/n/b.cfg", 3, 0},
          {"blue", ip(10, 0, 0, 1), "C", "Gi0/2", "/n/c.cfg", 4, 0},
          {"red", ip(10, 0, 0, 1), "D", "", "/n/d.cfg", 0, 1}},
         "Device Configuration Import : Two devices configure the address 10.0.0.1/24 (routing instance red) | on D, file "
         "/n/d.cfg | and on A (Gi0/0), file /n/a.cfg line 6"},
        {"one device's own address twice is none",
         {{nullptr, ip(10, 0, 0, 1), "A", "Gi0/0", "/n/a.cfg", 6, 0}, {nullptr, ip(10, 0, 0, 1), "A", "Gi0/1", "/n/a.cfg", 9, 0}},
         ""},
        {"a device noted again after another keeps its own name and file",
         {{nullptr, ip(10, 0, 0, 1), "A", "Gi0/0", "/n/a.cfg", 6, 0},
          {nullptr, ip(10, 0, 0, 2), "B", "Gi0/0", "/n/b.cfg", 2, 0},
          {nullptr, ip(10, 0, 0, 3), "A", "Loopback0", "/n/a.cfg", 12, 0},
          {nullptr, ip(10, 0, 0, 3), "C", "Gi0/0", "/n/c.cfg", 5, 1}},
         "Device Configuration Import : Two devices configure the address 10.0.0.3/24 | on C (Gi0/0), file /n/c.cfg line 5 | "
         "and on A (Loopback0), file /n/a.cfg line 12"},
        {"no device or no address is no note",
         {{nullptr, ip(10, 0, 0, 1), nullptr, "Gi0/0", "/n/a.cfg", 6, 0},
          {nullptr, 0, "A", "Gi0/0", "/n/a.cfg", 6, 0},
          {nullptr, 0, "B", "Gi0/0", "/n/b.cfg", 6, 0},
          {nullptr, ip(10, 0, 0, 1), "B", "Gi0/0", "/n/b.cfg", 6, 0}},
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rtr_Address_Registry_Reset();
        Ets_Msg_Entries_Clear();
        int32_t duplicates = 0;
        for (const Note &n : c.notes) {
            EXPECT_EQ(Rtr_Address_Registry_Note(n.vrf, n.address, 24, n.device, n.intf, n.file, n.line), n.duplicate)
                << (n.device ? n.device : "(no device)");
            duplicates += n.duplicate;
        }
        // One message per duplicate: the routing instance case returns 0, 0, 0, 1, so the window
        // must hold one entry.
        EXPECT_EQ(Ets_Msg_Entries_Count(), duplicates);
        EXPECT_EQ(last_message(), c.message);
    }
}

TEST_F(AddressRegistry, AResetForgetsEveryAddress) {
    EXPECT_EQ(Rtr_Address_Registry_Note(nullptr, ip(10, 0, 0, 1), 24, "A", "Gi0/0", "/n/a.cfg", 6), 0);
    EXPECT_EQ(Rtr_Address_Registry_Count(), 1);
    Rtr_Address_Registry_Reset();
    EXPECT_EQ(Rtr_Address_Registry_Count(), 0);
    // Without the reset this would return 1, since A held the address.
    EXPECT_EQ(Rtr_Address_Registry_Note(nullptr, ip(10, 0, 0, 1), 24, "B", "Gi0/0", "/n/b.cfg", 6), 0);
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
}

/* Enough devices for the table to grow many times: every address keeps its first device,
 * interface, file and line through each growth, and a second device configuring any of them is
 * reported with them. Addresses differ in every byte, and routing instances share addresses. */
TEST_F(AddressRegistry, EveryAddressKeepsItsFirstHolderAsTheTableGrows) {
    constexpr int kDevices = 6000, kPerDevice = 6;
    const char *intfs[] = {"Loopback0", "GigabitEthernet0/0", "GigabitEthernet0/1", "Vlan10"};
    // Distinct for every pair of d and k: d fills the two middle octets and k shifts the outer
    // ones. Device 5999 = 23 * 256 + 111 with k = 5 gives 15.23.111.6.
    auto address = [](int d, int k) { return ip(10 + k, (d >> 8) & 0xff, d & 0xff, 1 + k); };
    auto vrf = [](int k) { return k % 3 == 2 ? "cust" : ""; };
    auto device = [](const char *prefix, int d) { return prefix + std::to_string(d); };
    for (int d = 0; d < kDevices; ++d) {
        // Both strings die with the iteration, yet the second loop expects their text in the
        // messages, so the registry cannot lean on the caller's buffers.
        const std::string name = device("r", d), file = "/n/" + name + ".cfg";
        for (int k = 0; k < kPerDevice; ++k)
            ASSERT_EQ(
                Rtr_Address_Registry_Note(vrf(k), address(d, k), 32, name.c_str(), intfs[(d + k) % 4], file.c_str(), 10 + k), 0)
                << name << " " << k;
    }
    EXPECT_EQ(Rtr_Address_Registry_Count(), kDevices * kPerDevice);
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
    for (int d = 0; d < kDevices; ++d) {
        const std::string name = device("s", d), file = "/n/" + name + ".cfg";
        for (int k = 0; k < kPerDevice; ++k) {
            // ASSERT ends the test at the first mismatch instead of printing up to 36000 of them.
            ASSERT_EQ(Rtr_Address_Registry_Note(vrf(k), address(d, k), 32, name.c_str(), "Gi1/0", file.c_str(), 20), 1)
                << name << " " << k;
            const std::string first = "and on r" + std::to_string(d) + " (" + intfs[(d + k) % 4] + "), file /n/r" +
                                      std::to_string(d) + ".cfg line " + std::to_string(10 + k);
            ASSERT_NE(last_message().find(first), std::string::npos) << last_message();
        }
    }
    // Still 36000: a reported duplicate adds no entry.
    EXPECT_EQ(Rtr_Address_Registry_Count(), kDevices * kPerDevice);
}

} // namespace
