/* Random and mutated text fed to both parsers: nothing crashes, hangs or breaks the
 * representation's invariants. Fixed seeds and fixed numbers of inputs, so every run reads the
 * same texts whatever the machine's speed. */
#include "common/ir/config_ir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace rtrcfg;

namespace {

/* How many texts each part feeds: enough for every mutation and vocabulary word to come up many
 * times, few enough for a sanitizer build. */
constexpr int kRandomTexts = 3000;
constexpr int kVocabularyTexts = 1000;
constexpr int kMutatedTexts = 2000;

// One IOS-style text, one JunOS text in braces and one in set form, covering a wide range of
// statements so that a mutation tends to land inside something a parser reads.
// MutatedConfigurations picks an entry by index modulo the array size, so a new seed joins the
// rotation without further changes.
const char *kSeeds[] = {
    "!\nversion 15.2\nhostname f1\n!\nbanner motd ^C\nhello\n^C\ninterface GigabitEthernet0/0\n"
    " description x\n ip address 10.0.0.1 255.255.255.0\n ip address 10.0.1.1 255.255.255.0 secondary\n"
    " encapsulation dot1Q 10\n bandwidth 1000\n mtu 1500\n ip ospf cost 5\n shutdown\n!\n"
    "interface Serial0/0.1 point-to-point\n ip unnumbered Loopback0\n!\nrouter ospf 1\n network 10.0.0.0 0.0.0.255 area 0\n"
    "!\nrouter bgp 65000\n neighbor 1.1.1.1 remote-as 1\n address-family ipv4 vrf a\n  neighbor 2.2.2.2 activate\n"
    " exit-address-family\n!\nip route 0.0.0.0 0.0.0.0 10.0.0.2 5 name d\nvlan 10,20-22\n name v\nmacro name m\nx\n@\nend\n",
    "system {\n    host-name f2;\n}\ninterfaces {\n    ge-0/0/0 {\n        description \"a b\";\n        unit 0 {\n"
    "            vlan-id 5;\n            family inet {\n                address 10.0.0.1/24 { primary; }\n"
    "            }\n        }\n    }\n    inactive: xe-0/0/1 { disable; }\n}\nrouting-options {\n"
    "    static { route 0.0.0.0/0 next-hop [ 1.1.1.1 2.2.2.2 ]; }\n}\nprotocols { ospf { area 0 { interface ge-0/0/0.0 { metric "
    "5; } } }\n"
    "  bgp { group g { peer-as 2; neighbor 3.3.3.3; } } }\n/* c */ routing-instances { r { interface ge-0/0/0.0; } }\n",
    "#\nset system host-name f3\nset interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
    "set interfaces ae0 unit 1 vlan-id 7\nset routing-options static route 10.0.0.0/8 discard\n"
    "set protocols bgp group g neighbor 1.2.3.4 peer-as 5\ndeactivate interfaces ge-0/0/0\n"
    "set routing-instances x routing-options static route 1.0.0.0/8 next-hop 2.2.2.2\n",
};

// Keywords of both syntaxes stand beside bare delimiters and awkward values, so random strings of
// them open blocks, quotes, comments and banners that may not be closed. "99999999999999999999" is
// larger than any 64-bit integer, and "\x03" is the single control character that "^C" writes as
// two.
const char *kVocab[] = {
    "interface",
    "router",
    "ospf",
    "bgp",
    "ip",
    "address",
    "route",
    "hostname",
    "set",
    "system",
    "host-name",
    "interfaces",
    "unit",
    "family",
    "inet",
    "{",
    "}",
    ";",
    "[",
    "]",
    "\"",
    "!",
    "#",
    "/*",
    "*/",
    "banner",
    "motd",
    "^C",
    "\x03",
    "10.0.0.1",
    "255.255.255.0",
    "10.0.0.0/8",
    "0",
    "-1",
    "99999999999999999999",
    "GigabitEthernet0/0",
    "ge-0/0/0",
    "lo0",
    "secondary",
    "network",
    "neighbor",
    "remote-as",
    "area",
    "encapsulation",
    "dot1Q",
    "vlan",
    "10-4094",
    "address-family",
    "exit-address-family",
    "end",
    "inactive:",
    "deactivate",
    "routing-instances",
    "routing-options",
    "static",
    "next-hop",
    "protocols",
    "macro",
    "name",
    "@",
    "description",
    "shutdown",
    "disable",
    "vlan-id",
    "mtu",
    "speed",
    "1g",
};

// Holds only what must be true of the result for any text at all, since the callers feed garbage
// and have no expected values. The expectations are non-fatal, so one broken rule does not hide
// the next.
void check(const DeviceConfig &cfg) {
    EXPECT_LE(cfg.issues.size(), kMaxIssues);
    // A text that is not recognised must leave no half-read interfaces or processes behind.
    if (cfg.syntax == Syntax::none) {
        EXPECT_TRUE(cfg.interfaces.empty());
        EXPECT_TRUE(cfg.processes.empty());
    }
    for (const Interface &i : cfg.interfaces) EXPECT_FALSE(i.name.empty());
}

// Each text goes to both parsers whatever it looks like, so each also meets the other's syntax,
// and then through parse_any, which chooses for itself.
void feed(const std::string &text) {
    check(parse_ios(text));
    check(parse_junos(text));
    check(parse_any(text));
}

// The text comes by value, so the seed stays intact, and the generator by reference, so successive
// calls continue one sequence. Rounds build on each other: a later round works on what the earlier
// ones left, which may be an empty string.
std::string mutate(std::mt19937 &rng, std::string text) {
    auto pick = [&](std::size_t n) {
        // Gives 0 to n - 1. The test for zero is needed because n - 1 would wrap to the largest
        // size_t, and the distribution would then return huge indices.
        return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    int rounds = 1 + static_cast<int>(pick(8));
    for (int r = 0; r < rounds; ++r) {
        // The position may equal the size, meaning the end of the text. resize, erase and insert
        // accept that; one more would make erase and insert throw std::out_of_range.
        std::size_t pos = pick(text.size() + 1);
        switch (pick(7)) {
        case 0: /* truncate */
            text.resize(pos);
            break;
        case 1: /* delete a range */
            // erase stops at the end of the text by itself, so a count of up to 63 needs no
            // clamping.
            text.erase(pos, pick(64));
            break;
        case 2: /* duplicate a range */
            // substr makes a separate copy before the insertion starts, so the copied range may
            // overlap the place it goes to.
            text.insert(pos, text.substr(pick(text.size() + 1), pick(200)));
            break;
        case 3: /* random bytes */
            // The text grows with each byte, so the insertion point is drawn again from the
            // current size every time.
            for (std::size_t n = pick(16); n > 0; --n)
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(pick(text.size() + 1)), static_cast<char>(pick(256)));
            break;
        case 4: /* a vocabulary word */
            // The spaces around the word keep it from merging with its neighbours into one token.
            text.insert(pos, std::string(" ") + kVocab[pick(std::size(kVocab))] + " ");
            break;
        case 5: /* flip a byte */
            // The mask is 1 to 255 and so not zero, which means the chosen byte really changes. An
            // empty text has no byte to index.
            if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 + pick(255));
            break;
        case 6: /* a line break */
            text.insert(pos, pick(2) ? "\n" : "\r");
            break;
        }
    }
    return text;
}

TEST(ConfigFuzz, RandomBytes) {
    // The standard fixes the numbers mt19937 gives for a seed, but not how a distribution maps
    // them, so another standard library can produce other texts from the same seed.
    std::mt19937 rng(12345);
    for (int i = 0; i < kRandomTexts; ++i) {
        std::size_t len = std::uniform_int_distribution<std::size_t>(0, 2048)(rng);
        std::string text(len, '\0');
        // Drawn as int because uniform_int_distribution is not defined for character types; the
        // cast then covers all 256 byte values, NUL included.
        for (char &c : text) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        feed(text);
    }
}

TEST(ConfigFuzz, RandomVocabulary) {
    std::mt19937 rng(777);
    for (int i = 0; i < kVocabularyTexts; ++i) {
        std::string text;
        std::size_t words = std::uniform_int_distribution<std::size_t>(0, 300)(rng);
        for (std::size_t w = 0; w < words; ++w) {
            text += kVocab[std::uniform_int_distribution<std::size_t>(0, std::size(kVocab) - 1)(rng)];
            int sep = std::uniform_int_distribution<int>(0, 5)(rng);
            // One word in six ends its line, one in six also indents the next line by a space, as
            // inside an IOS block, and four in six stay on the same line.
            text += sep == 0 ? "\n" : sep == 1 ? "\n " : " ";
        }
        feed(text);
    }
}

TEST(ConfigFuzz, MutatedConfigurations) {
    std::mt19937 rng(4242);
    for (int i = 0; i < kMutatedTexts; ++i) feed(mutate(rng, kSeeds[static_cast<std::size_t>(i) % std::size(kSeeds)]));
}

// Large and degenerate inputs are read whole without a deep recursion; how their reading time
// grows with their size is measured in bench/bench_config_parse.cpp.
TEST(ConfigFuzz, LargeAndDegenerateInputs) {
    // The texts are built once by lambdas called on the spot. The loop below recognises two rows
    // by their position, 0 and 6, so inserting or reordering rows means changing those indices
    // too.
    struct Case {
        const char *name;
        std::string text;
    } cases[] = {
        {"many interfaces",
         [] {
             std::string t = "hostname big\n";
             for (int i = 0; i < 20000; ++i)
                 t += "interface GigabitEthernet0/" + std::to_string(i) + "\n ip address 10.0.0.1 255.255.255.0\n!\n";
             return t;
         }()},
        {"one huge line", "hostname x\ninterface " + std::string(4 << 20, 'a') + "\n"},
        {"deep nesting", "system { host-name d; }\n" + std::string(200000, '{') + std::string(200000, '}')},
        {"deep named nesting",
         [] {
             std::string t = "system { host-name d; }\ninterfaces {\n";
             for (int i = 0; i < 50000; ++i) t += "a {\n";
             return t;
         }()},
        {"unterminated banners",
         [] {
             std::string t = "hostname b\n";
             for (int i = 0; i < 50000; ++i) t += "banner motd ^C\n";
             return t;
         }()},
        {"many set lines",
         [] {
             std::string t = "set system host-name s\n";
             for (int i = 0; i < 20000; ++i)
                 t += "set interfaces ge-0/0/" + std::to_string(i) + " unit 0 family inet address 10.0.0.1/24\n";
             // These deactivations name ge-0/1/N, while the set lines name ge-0/0/N, so none of
             // them matches an interface given above.
             for (int i = 0; i < 1000; ++i) t += "deactivate interfaces ge-0/1/" + std::to_string(i) + "\n";
             return t;
         }()},
        {"many malformed statements",
         [] {
             std::string t = "hostname m\ninterface Ethernet0\n";
             // Every pass adds two bad statements: a last octet of 300 or more and an MTU of 0 to
             // 59. That makes 40000 faults but only two kinds.
             for (int i = 0; i < 20000; ++i)
                 t += " ip address 10.0.0." + std::to_string(300 + i) + " 255.255.255.0\n mtu " + std::to_string(i % 60) + "\n";
             return t;
         }()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_any(c.text);
        check(cfg);
        if (&c == &cases[0]) {
            EXPECT_EQ(cfg.interfaces.size(), 20000u);
        }
        if (&c == &cases[6]) {
            // Equal statement and reason share one entry, so 40000 faults leave two issues counted
            // 20000 times each. The size is asserted first because the next line indexes the list.
            ASSERT_EQ(cfg.issues.size(), 2u);
            EXPECT_EQ(cfg.issues[0].count, 20000);
        }
    }
}

} // namespace
