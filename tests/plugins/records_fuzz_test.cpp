/* Random and mutated configuration text through the record builders: whatever the parsers make of
 * it, building and destroying the device and the pre-parse state neither crashes nor leaks. */
#include "common/entry/plugin_entry.h"
#include "common/ir/config_ir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_layer2.h"
#include "import/rtr_preparse.h"
#include "prg.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

using namespace rtrcfg;
namespace fs = std::filesystem;

namespace {

// Well-formed texts that mutate() damages: IOS statements, JunOS in braces and JunOS "set" lines.
// Starting from valid text matters, since a few edits then leave much of the structure standing
// for the builders to work on, which random bytes would seldom do.
const char *kSeeds[] = {
    "hostname r1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n"
    " ip address 10.0.1.1 255.255.255.0 secondary\n!\ninterface GigabitEthernet0/0.10\n encapsulation dot1Q 10\n"
    " ip address 10.10.0.1 255.255.255.0\n!\ninterface Serial0/0.1 point-to-point\n ip unnumbered Loopback0\n"
    "!\ninterface Loopback0\n ip address 1.1.1.1 255.255.255.255\n!\nend\n",
    "system { host-name j1; }\ninterfaces {\n ge-0/0/0 { unit 0 { family inet { address 10.0.0.2/24; } } "
    "unit 5 { vlan-id 5; family inet { address 10.5.0.1/24; } } }\n lo0 { unit 0 { family inet { address "
    "2.2.2.2/32; } } }\n irb { unit 100 { family inet { address 10.100.0.1/24; } } }\n}\n",
    "set system host-name j2\nset interfaces ae0 unit 0 family inet address 10.9.0.1/30\n"
    "set interfaces ge-0/0/1 ether-options 802.3ad ae0\nset interfaces fxp0 unit 0 family inet address 192.168.0.1/24\n",
    /* aggregation and layer-2 mappings: port channels, frame relay, ATM PVCs, aeN with LACP */
    "hostname l2\ninterface GigabitEthernet0/1\n channel-group 1 mode active\n!\ninterface Port-channel1\n"
    " ip address 10.0.0.1 255.255.255.0\n!\ninterface GigabitEthernet0/2\n channel-group 2 mode desirable\n!\n"
    "interface Serial0/0\n encapsulation frame-relay\n frame-relay map ip 10.2.0.2 200 broadcast\n!\n"
    "interface Serial0/0.100 point-to-point\n frame-relay interface-dlci 100\n  class FR\n!\n"
    "interface ATM0/0.1 point-to-point\n pvc WAN 1/100\n  protocol ip 10.3.0.2 broadcast\n  vbr-nrt 2000 1000 64\n!\nend\n",
    "interfaces {\n ge-0/0/1 { gigether-options { 802.3ad ae0; } }\n ae0 { vlan-tagging; aggregated-ether-options { "
    "minimum-links 2; lacp { active; } }\n unit 10 { vlan-id 10; family inet { address 10.0.10.1/24; } } }\n}\n",
};

// The five built-in texts come first, so the list is never empty and the caller may take an index
// modulo its size. Samples come after them, in whatever order the directory walk yields.
std::vector<std::string> seed_texts() {
    std::vector<std::string> seeds(std::begin(kSeeds), std::end(kSeeds));
    // The sample configurations add seeds when they are present; the built-in ones suffice.
    {
        const fs::path dir = test_support::shared_data_path("samples");
        std::error_code ec;
        // With the error code passed in, a directory that can't be opened gives an empty walk
        // instead of an exception, and the built-in seeds stand alone.
        if (test_support::shared_data_widens("samples"))
            for (const auto &entry : fs::recursive_directory_iterator(dir, ec)) {
                // Only files lying directly in a directory named "configs" count as seeds.
                if (!entry.is_regular_file() || entry.path().parent_path().filename() != "configs") continue;
                std::string text, error;
                if (read_config_file(entry.path().c_str(), kMaxConfigBytes, text, error)) seeds.push_back(std::move(text));
                // The cap counts the built-in seeds too: with five of them, at most seven samples
                // are added.
                if (seeds.size() >= 12) break;
            }
    }
    return seeds;
}

// Works on a copy, so one seed serves many rounds. Edits build on each other, each one seeing the
// text the last one left.
std::string mutate(const std::string &seed, std::mt19937 &rng) {
    std::string text = seed;
    // Gives an index in 0 to n - 1. Zero is answered without a draw, because n - 1 would wrap
    // round to the largest size_t.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const char *tokens[] = {" unit 0",
                            " ip address",
                            " 999.1.1.1",
                            "/33",
                            " {",
                            "}",
                            ";",
                            "\n",
                            "interface ",
                            " secondary",
                            " vlan-id -4",
                            " encapsulation dot1Q",
                            ".0",
                            "\0",
                            "\xff",
                            " shutdown",
                            " pvc 1/",
                            " frame-relay map ip 10.0.0.1 ",
                            " frame-relay interface-dlci ",
                            " channel-group 3 mode ",
                            " 802.3ad ae",
                            " lacp",
                            " native"};
    // pick(8) gives 0 to 7, so one to eight edits are made; the loop ends early once the text is
    // empty, as no byte is left to index.
    const int edits = 1 + static_cast<int>(pick(8));
    for (int e = 0; e < edits && !text.empty(); ++e) {
        switch (pick(5)) {
        case 0: /* flip a byte */
            text[pick(text.size())] = static_cast<char>(pick(256));
            break;
        case 1: /* truncate */
            // The new length is always below the old one and may be 0.
            text.resize(pick(text.size()));
            break;
        case 2: { /* insert a token */
            const char *t = tokens[pick(std::size(tokens))];
            // The NUL token measures as length 0, so its first character is tested and a length of
            // 1 is passed. The position may equal the size, which appends.
            text.insert(pick(text.size() + 1), t, t[0] == '\0' ? 1 : std::char_traits<char>::length(t));
            break;
        }
        case 3: { /* duplicate a slice elsewhere */
            // The start is drawn first since the length depends on it: 10 bytes from the end, the
            // slice has 0 to 9 bytes; far from the end, at most 199.
            const std::size_t from = pick(text.size()), len = pick(std::min<std::size_t>(200, text.size() - from));
            text.insert(pick(text.size() + 1), text.substr(from, len));
            break;
        }
        default: /* delete a slice */
            text.erase(pick(text.size()), pick(64));
            break;
        }
    }
    return text;
}

// Both builders run on the same parsed configuration, and each may return null only when no syntax
// was recognised. Everything made here is released before returning, so rounds don't build on each
// other.
void build_and_release(const std::string &text) {
    DeviceConfig cfg = parse_any(text);
    RtrT_Device *device = rtrrec::build_device(cfg, "/fuzz/file.cfg");
    RtrT_Preparser_State *state = rtrrec::build_preparse_state(cfg, "/fuzz/file.cfg");
    EXPECT_EQ(device == nullptr, cfg.syntax == Syntax::none);
    EXPECT_EQ(state == nullptr, cfg.syntax == Syntax::none);
    rtrrec::release_device(device);
    // The PVC mapping table is reached through a global accessor, not through the device or the
    // state, so it is destroyed separately. Setting the pointer to null keeps the next round from
    // finding the destroyed table.
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access());
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
    Rtr_Preparser_State_Destroy(state);
}

} // namespace

TEST(RecordsFuzz, MutatedAndRandomText) {
    // Taken before anything is built, so that the check at the end compares against the state
    // before the first round.
    const pool_balance_check balance;
    // A fixed seed makes a failing round repeatable with the same build and the same seed texts.
    std::mt19937 rng(20240607);
    const std::vector<std::string> seeds = seed_texts();
    // Seeds are taken in turn: with the built-in five alone, each is mutated 300 times.
    for (int round = 0; round < 1500; ++round) {
        const std::string &seed = seeds[round % seeds.size()];
        SCOPED_TRACE(round);
        build_and_release(mutate(seed, rng));
    }
    // Pure noise, from 0 to 4000 bytes with NULs among them, covers the empty text and text of no
    // known syntax, where both builders are expected to return null.
    for (int round = 0; round < 200; ++round) {
        std::string noise(std::uniform_int_distribution<int>(0, 4000)(rng), '\0');
        for (char &c : noise) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        build_and_release(noise);
    }
    balance.check();
}
