/* NAT and IPsec records the stand-in plugins build from IOS and JunOS statements: inline texts
 * for the statement forms and malformed ones, the shared fixture configurations read in place. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "records_build_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_srp.h"
#include "prg.h"
#include "security/rtr_ipsec.h"
#include "security/rtr_nat.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

using namespace rtrcfg;
namespace fs = std::filesystem;

namespace {

// Parses a configuration text, builds the device records from it and gives them back when the test
// ends. The records reached through desc belong to device, so no pointer taken from them may
// outlive this object.
struct Built {
    DeviceConfig config;
    RtrT_Device *device = nullptr;
    // Borrowed from device and null when no device was built, which is why the tests assert on
    // desc before they read any record.
    RtrT_Router_Desc *desc = nullptr;
    // Members are initialized in the order of declaration, so this one starts after config has
    // been parsed and before the constructor body builds the device. Moving it above config would
    // bring the parser's own work into the balance.
    pool_balance_check balance;

    // The caller names no platform: the same constructor takes IOS, ASA, PIX and JunOS texts, so
    // parse_any has to choose the reader from the text alone.
    explicit Built(const std::string &text) : config(parse_any(text)) {
        device = rtrrec::build_device(config, nullptr);
        desc = device ? Rtr_Device_Router_Get(device) : nullptr;
    }
    // The order matters: the check comes after the records are given back, since before that they
    // would still count as taken. Being in the destructor, both steps also run when an ASSERT
    // leaves the test early.
    ~Built() {
        rtrrec::release_device(device);
        balance.check();
    }
    // Finds an interface by the name its record holds. It passes desc on unchecked, so it is
    // called after desc has been asserted.
    RtrT_Interface *intf(const char *name) const { return Rtr_Description_Interface_By_Name_Access(desc, name); }
};

// Typed access to element i, counted from 0. The list keeps untyped pointers and the cast is
// unchecked, so T must be the type the list was filled with; a wrong T compiles and then reads
// foreign memory.
template <typename T>
T *nth(const PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

std::string text_at(const PrgT_List *list, int32_t i) {
    const char *t = nth<const char>(list, i);
    return t ? t : "<none>";
}

// Reads a whole file into a string. A file that cannot be opened gives an empty string and no
// error here, so a wrong name shows up later, in the expectations on the records.
std::string fixture(const fs::path &configs, const char *name) {
    std::ifstream in(configs / name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const char kIosEdge[] = "hostname edge\n"
                        "crypto isakmp policy 10\n encr 3des\n hash md5\n authentication pre-share\n group 5\n lifetime 3600\n"
                        "crypto isakmp key 0 s3cr3t-key address 192.0.2.2 255.255.255.255\n"
                        "crypto isakmp key other hostname peer.example.net\n"
                        "crypto isakmp identity hostname\n"
                        "crypto ipsec transform-set TS ah-sha-hmac esp-des esp-md5-hmac\n mode transport\n"
                        "crypto ipsec security-association lifetime kilobytes 8000\n"
                        "crypto dynamic-map DYN 5\n set transform-set TS\n"
                        "crypto map CM 10 ipsec-isakmp\n set peer 192.0.2.2\n set peer 192.0.2.3\n set transform-set TS\n"
                        " match address 120\n set pfs\n set security-association lifetime seconds 900\n"
                        "crypto map CM 20 ipsec-isakmp dynamic DYN\n"
                        "crypto map CM local-address GigabitEthernet0/1\n"
                        "crypto pki trustpoint TP\n enrollment terminal\n"
                        "interface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n ip nat inside\n"
                        "interface GigabitEthernet0/1\n ip address 192.0.2.1 255.255.255.252\n ip nat outside\n crypto map CM\n"
                        "interface GigabitEthernet0/2\n ip address 10.9.0.1 255.255.255.0\n"
                        "ip nat pool P1 198.51.100.1 198.51.100.9 prefix-length 28 type rotary\n"
                        "ip nat inside source route-map RM interface GigabitEthernet0/1 overload\n"
                        "ip nat outside source static 198.51.100.20 10.0.0.20\n"
                        "ip nat inside source static network 10.1.0.0 198.51.100.32 /27\n"
                        "ip nat inside source static tcp 10.0.0.5 80 198.51.100.5 8080 extendable\n"
                        "ip nat translation tcp-timeout 600\n"
                        "ip nat translation max-entries vrf BLUE 50\n"
                        "ip nat translation max-entries host 10.0.0.9 5\n";

// Walks the records of one configuration in the order NAT, interfaces, IPsec. The numeric fields
// are codes, and the same algorithm can have different codes in different records, so each
// expectation has to be read against its own record type.
TEST(NatIpsecRecords, IosStatementsFillNatAndIpsecRecords) {
    Built b(kIosEdge);
    ASSERT_NE(b.desc, nullptr);
    // Compares the whole issue text, so this also proves that the other statements of the
    // configuration raised no issue.
    EXPECT_EQ(issues_text(b.config), "line 26: enrollment: trustpoint setting has no place\n");

    const RtrT_NAT_Instance *nat = b.desc->nat_ptr;
    ASSERT_NE(nat, nullptr);
    const auto *pool = nth<RtrT_NAT_Pool>(nat->pool_list, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_STREQ(pool->name, "P1");
    const auto *entry = nth<RtrT_NAT_Pool_Entry>(pool->entry_list, 0);
    // The two ends of the range are joined into one text with a hyphen.
    EXPECT_STREQ(entry->addr_pool, "198.51.100.1-198.51.100.9");
    // The prefix length becomes a dotted mask: 28 one bits leave 4 host bits, a block of 16, so
    // the last byte is 256 - 16 = 240.
    EXPECT_STREQ(entry->mask, "255.255.255.240");
    // Code 4 stands for "type rotary"; "type match-host" gives 5 in the test of pool address lines
    // below.
    EXPECT_EQ(entry->pool_type, 4);
    // One translation for each of the four "source" statements. The pool and the "ip nat
    // translation" lines go to other records and do not add to this list.
    ASSERT_EQ(prg_list_size(nat->xlate_list), 4);
    const auto *rm = nth<RtrT_NAT_Xlate>(nat->xlate_list, 0);
    // Mode 2 comes from the overloaded translation to an interface address; the static statement
    // that follows has mode 0.
    EXPECT_EQ(rm->mode, 2);
    EXPECT_STREQ(rm->orig_pkt->src->route_map_name, "RM");
    // The flag says that the translated source is an interface's own address. The interface is
    // named on the packet, in intf_name, and not on the source.
    EXPECT_EQ(rm->xlated_pkt->src->interface, 1);
    EXPECT_STREQ(rm->xlated_pkt->intf_name, "GigabitEthernet0/1");
    const auto *out = nth<RtrT_NAT_Xlate>(nat->xlate_list, 1);
    EXPECT_EQ(out->mode, 0);
    EXPECT_EQ(out->direction, 0) << "outside source translates inbound";
    EXPECT_EQ(out->orig_pkt->src->address->value, 0xC6336414u);
    EXPECT_EQ(out->xlated_pkt->src->address->value, 0x0A000014u);
    const auto *net = nth<RtrT_NAT_Xlate>(nat->xlate_list, 2);
    // The "/27" of the network form becomes a numeric mask with 32 - 27 = 5 zero bits at the end,
    // which is 0xFFFFFFE0. Pool entries hold their mask as text instead.
    EXPECT_EQ(net->orig_pkt->src->address->mask, 0xFFFFFFE0u);
    EXPECT_EQ(net->extendable, 0);
    const auto *ext = nth<RtrT_NAT_Xlate>(nat->xlate_list, 3);
    EXPECT_EQ(ext->extendable, 1) << "a static translation marked extendable";
    EXPECT_EQ(ext->orig_pkt->src->address->value, 0x0A000005u);
    ASSERT_NE(nat->timeouts, nullptr);
    EXPECT_EQ(nat->timeouts->tcp, 600);
    // Once one timeout is configured the record exists, and the timeouts that were not given hold
    // -1. That keeps "not configured" apart from a configured 0.
    EXPECT_EQ(nat->timeouts->xlate, -1);
    ASSERT_NE(nat->max_entries, nullptr);
    // The two max-entries statements name a VRF and a host, so they go to lists of their own and
    // the general limit stays at -1, not set.
    EXPECT_EQ(nat->max_entries->general_limit, -1);
    EXPECT_STREQ(nth<RtrT_NAT_Limit>(nat->max_entries->vrf_limit_list, 0)->name, "BLUE");
    EXPECT_EQ(nth<RtrT_NAT_Limit>(nat->max_entries->host_limit_list, 0)->limit, 5);

    RtrT_Interface *lan = b.intf("GigabitEthernet0/0"), *wan = b.intf("GigabitEthernet0/1");
    ASSERT_TRUE(lan && wan);
    ASSERT_NE(lan->nat_ptr, nullptr);
    // IOS has no interface names of the firewall kind; the side given by "ip nat inside" or "ip
    // nat outside" is stored in that field.
    EXPECT_STREQ(lan->firewall_intf_name, "inside");
    EXPECT_STREQ(wan->firewall_intf_name, "outside");
    // The translations are device-wide statements, yet the outside interface lists the four of
    // them, including the one for outside sources.
    EXPECT_EQ(prg_list_size(wan->nat_ptr->xlate_list), 4);
    // An interface with no "ip nat" statement gets no NAT record at all, rather than an empty one.
    EXPECT_EQ(b.intf("GigabitEthernet0/2")->nat_ptr, nullptr);
    ASSERT_NE(wan->security_ptr, nullptr);
    EXPECT_STREQ(wan->security_ptr->crypto_map_set_str, "CM");
    // Security settings are likewise made when there is something to hold: the crypto map on the
    // outside interface makes them, and the inside one has none.
    EXPECT_EQ(lan->security_ptr, nullptr);

    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    // Identity 0 is the host name. The address is 1, as the PIX test below shows, and that is also
    // the starting value.
    EXPECT_EQ(ipsec->identity, 0);
    // The trustpoint's name is read although its enrollment setting was reported, so an
    // unsupported setting does not cost the block around it.
    EXPECT_STREQ(ipsec->certification_authority, "TP");
    EXPECT_EQ(ipsec->sa_lifetime_volume, 8000);
    const auto *ike = nth<RtrT_IPSec_IKE_Proposal>(ipsec->ike_proposals, 0);
    EXPECT_EQ(ike->priority, 10);
    // In an IKE proposal 3DES is encryption code 2 and MD5 is hash code 2. Method 3 is a
    // pre-shared key, while RSA signatures are 1 in the JunOS test.
    EXPECT_EQ(ike->encr_algo, 2);
    EXPECT_EQ(ike->auth_algo, 2);
    EXPECT_EQ(ike->auth_method, 3);
    EXPECT_EQ(ike->dh_group, 5);
    EXPECT_EQ(ike->lifetime, 3600);
    // Each "crypto isakmp key" statement becomes an IKE policy for its peer; the numbered "policy
    // 10" block is the proposal read above.
    ASSERT_EQ(prg_list_size(ipsec->ike_policies), 2);
    const auto *peer = nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 0);
    EXPECT_EQ(peer->peer_address, 0xC0000202u);
    EXPECT_STREQ(peer->auth_key, "s3cr3t-key") << "the clear key after its type digit 0";
    EXPECT_STREQ(nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 1)->peer_name, "peer.example.net");
    const auto *ts = nth<RtrT_IPSec_IPSec_Proposal>(ipsec->ipsec_proposals, 0);
    // The protocol codes are 1 for AH, 2 for ESP and 3 for both. This set has ah-sha-hmac next to
    // two ESP transforms, hence 3.
    EXPECT_EQ(ts->protocol, 3);
    EXPECT_EQ(ts->encr_algo, 1);
    // Code 4 is MD5 here, not the 2 it has in an IKE proposal. The set names two authentication
    // transforms, and the one kept is esp-md5-hmac, not ah-sha-hmac, which would give 3.
    EXPECT_EQ(ts->auth_algo, 4);
    // Mode 2 is transport, taken from the "mode" line under the transform set.
    EXPECT_EQ(ts->mode, 2);
    const auto *dyn = nth<RtrT_IPSec_Dynamic_Map_Set>(ipsec->dyn_map_sets, 0);
    EXPECT_STREQ(dyn->name, "DYN");
    EXPECT_EQ(prg_list_size(dyn->maps), 1);
    // One association per crypto map name. The statements for entry 10, entry 20 and the local
    // address share the name CM and so fill this one record.
    ASSERT_EQ(prg_list_size(ipsec->sas), 1);
    const auto *sa = nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0);
    EXPECT_STREQ(sa->name, "CM");
    EXPECT_STREQ(sa->local_address, "GigabitEthernet0/1");
    ASSERT_EQ(prg_list_size(sa->maps), 2);
    const auto *m10 = nth<RtrT_IPSec_Map>(sa->maps, 0);
    // Type 1 is an entry negotiated by IKE ("ipsec-isakmp"); a manual entry has type 0.
    EXPECT_EQ(m10->type, 1);
    EXPECT_EQ(m10->sequence_number, 10);
    EXPECT_STREQ(m10->access_list, "120");
    // Repeated "set peer" lines add to the list in the order written, so index 1 is the second
    // peer and the first one is not overwritten.
    EXPECT_EQ(text_at(m10->peers, 1), "192.0.2.3");
    EXPECT_EQ(text_at(m10->proposal_names, 0), "TS");
    // A bare "set pfs" names no group and is stored as group 1, so that perfect forward secrecy is
    // not mistaken for being off.
    EXPECT_EQ(m10->pfs_group, 1);
    EXPECT_EQ(m10->lifetime_timed, 900);
    // Entry 20 refers to the dynamic map set by name; the set's own entries stay in dyn_map_sets.
    EXPECT_STREQ(nth<RtrT_IPSec_Map>(sa->maps, 1)->dyn_map_set_name, "DYN");
}

// Each malformed statement has to be reported with its reason and leave no half-read record
// behind, and a key that stood in it must not turn up in the report.
TEST(NatIpsecRecords, MalformedStatementsAreReportedWithoutTheirKeys) {
    Built b("hostname bad\n"
            "crypto isakmp key 0 hidden-key-text address not-an-address\n"
            "crypto keyring KR\n pre-shared-key address 192.0.2.9 key\n"
            "crypto isakmp policy ten\n"
            "ip nat pool P 10.0.0.1 10.0.0.2 netmask 255.0.255.0x\n"
            "ip nat inside source list 1\n"
            "ip nat translation udp-timeout soon\n"
            "interface Gi0/0\n ip nat sideways\n");
    ASSERT_NE(b.desc, nullptr);
    // A set, because neither the order nor the number of the issues matters here. Reasons beyond
    // the listed ones are allowed too, such as the one about a keyring's name.
    std::set<std::string> reasons;
    for (const Issue &issue : b.config.issues) {
        // The key can leak by two ways, through the quoted statement or through the reason, so
        // both are searched; npos means that it was not found.
        EXPECT_EQ(issue.statement.find("hidden-key-text"), std::string::npos);
        EXPECT_EQ(issue.reason.find("hidden-key-text"), std::string::npos);
        reasons.insert(issue.reason);
    }
    // In the order of the text: "not-an-address", the key that ends at the word "key", priority
    // "ten", the netmask with a trailing x, the source list with no target, the timeout "soon" and
    // the side "sideways".
    for (const char *r : {"bad peer address", "missing key", "bad policy priority", "bad netmask", "expected pool or interface",
                          "bad timeout", "expected inside, outside or enable"})
        EXPECT_TRUE(reasons.count(r)) << r;
    EXPECT_EQ(b.desc->ipsec_ptr, nullptr) << "nothing readable was configured";
}

/* The interface's NAT side, crypto map and protecting profile: the first statement of each kind
 * counts, and the words compare as written. */
TEST(NatIpsecRecords, InterfaceStatementsFirstOfEachKind) {
    using Side = IntfNatIpsec::Side;
    // One interface body and what is expected from it. In several rows the first statement blocks
    // a later, readable one: "ip nat enable" gives Side::other although "inside" follows, and a
    // protection whose second word is not "profile" leaves profile Q unread.
    struct Case {
        const char *name;
        const char *body; /* the statements under "interface Tunnel1" */
        Side side;
        const char *crypto_map; /* nullptr: none read */
        const char *profile;    /* nullptr: none read */
        // Three states: nullptr when no destination statement was read, an empty string when the
        // statement had no address, otherwise the address.
        const char *destination;
    } cases[] = {
        {"inside", " ip nat inside\n", Side::inside, nullptr, nullptr, nullptr},
        {"first ip nat counts", " ip nat outside\n ip nat inside\n", Side::outside, nullptr, nullptr, nullptr},
        {"enable names no side", " ip nat enable\n ip nat inside\n", Side::other, nullptr, nullptr, nullptr},
        {"side word in any case", " ip nat Inside\n", Side::inside, nullptr, nullptr, nullptr},
        {"keyword case is free", " IP NAT outside\n CRYPTO MAP CM\n", Side::outside, "CM", nullptr, nullptr},
        {"first crypto map counts", " crypto map A\n crypto map B\n", Side::unset, "A", nullptr, nullptr},
        {"profile with its destination", " tunnel destination 192.0.2.7\n tunnel protection ipsec profile P\n", Side::unset,
         nullptr, "P", "192.0.2.7"},
        {"profile words in any case", " tunnel protection IPsec Profile P\n", Side::unset, nullptr, "P", nullptr},
        {"first protection counts", " tunnel protection ipsec profile P\n tunnel protection ipsec profile Q\n", Side::unset,
         nullptr, "P", nullptr},
        {"protection by another kind", " tunnel protection ipsec  IPSEC\n tunnel protection ipsec profile Q\n", Side::unset,
         nullptr, nullptr, nullptr},
        {"first destination counts, bare too", " tunnel destination\n tunnel destination 192.0.2.9\n", Side::unset, nullptr,
         nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Profile P and its transform set are defined ahead of the interface, and the interface
        // line comes last so that the case's body falls under it. The crypto maps CM, A and B have
        // no definition, so their names must be kept as written.
        Built b(std::string("hostname t\ncrypto ipsec profile P\n set transform-set TS\n"
                            "crypto ipsec transform-set TS esp-aes esp-sha-hmac\ninterface Tunnel1\n") +
                c.body);
        ASSERT_EQ(b.config.interfaces.size(), 1u);
        const IntfNatIpsec &ir = b.config.interfaces[0].nat_ipsec;
        EXPECT_EQ(ir.nat_side, c.side);
        EXPECT_EQ(ir.crypto_map.value_or("<none>"), c.crypto_map ? c.crypto_map : "<none>");
        EXPECT_EQ(ir.ipsec_profile.value_or("<none>"), c.profile ? c.profile : "<none>");
        EXPECT_EQ(ir.tunnel_destination.value_or("<none>"), c.destination ? c.destination : "<none>");
        RtrT_Interface *rec = b.intf("Tunnel1");
        ASSERT_NE(rec, nullptr);
        // No security settings and settings without a name both end up as a null pointer here.
        const char *set = rec->security_ptr ? rec->security_ptr->crypto_map_set_str : nullptr;
        // The record has one field for two kinds of protection: the crypto map's name, or else the
        // name of the protecting profile. EXPECT_STREQ takes two null pointers as equal, which
        // covers the rows with neither.
        EXPECT_STREQ(set, c.crypto_map ? c.crypto_map : c.profile);
    }
}

// Three shared configurations are read for the links that span statements: keyring keys to peers,
// profiles to tunnels, and tunnel destinations back to the profiles' entries.
TEST(NatIpsecRecords, FixtureTunnelsProtectedByProfilesAndKeyringKeys) {
    SHARED_DATA_DIR(configs, "fixtures/ios-nat-ipsec/configs");
    Built b(fixture(configs, "cisco_host"));
    ASSERT_NE(b.desc, nullptr);
    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    EXPECT_EQ(ipsec->keepalive_interval, 10);
    EXPECT_EQ(prg_list_size(ipsec->ike_proposals), 2);
    ASSERT_EQ(prg_list_size(ipsec->ike_policies), 2);
    EXPECT_EQ(nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 0)->peer_address, 0x05060708u);
    EXPECT_STREQ(nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 0)->auth_key, "abcdefghijklmnop");
    EXPECT_EQ(prg_list_size(ipsec->ipsec_proposals), 2);
    ASSERT_EQ(prg_list_size(ipsec->sas), 2);
    // An IPsec profile becomes a security association under the profile's name, with its settings
    // in a map entry, so it has the same shape as a crypto map.
    const auto *profile = nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0);
    EXPECT_STREQ(profile->name, "ipsec-vpn-222222");
    const auto *map = nth<RtrT_IPSec_Map>(profile->maps, 0);
    EXPECT_EQ(text_at(map->proposal_names, 0), "ipsec-prop-vpn-222222");
    EXPECT_EQ(map->pfs_group, 2);
    // A profile names no peer of its own. The address comes from the tunnel that uses the profile,
    // so the build has to connect interfaces and profiles before this entry is complete.
    EXPECT_EQ(text_at(map->peers, 0), "1.2.3.4") << "the protected tunnel's destination";
    RtrT_Interface *tunnel1 = b.intf("Tunnel1");
    ASSERT_NE(tunnel1, nullptr);
    ASSERT_NE(tunnel1->security_ptr, nullptr);
    // The tunnel refers to its profile by name, and that name must equal the association's name
    // checked above.
    EXPECT_STREQ(tunnel1->security_ptr->crypto_map_set_str, "ipsec-vpn-222222");

    // A second device while b is still alive. Local objects are destroyed in reverse order, so
    // this one and the NAT device below are given back before the balance of b is checked.
    Built onprem(fixture(configs, "onprem-router.txt"));
    ASSERT_NE(onprem.desc, nullptr);
    ASSERT_NE(onprem.desc->ipsec_ptr, nullptr);
    const auto *sa = nth<RtrT_IPSec_Security_Association>(onprem.desc->ipsec_ptr->sas, 0);
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(nth<RtrT_IPSec_Map>(sa->maps, 0)->lifetime_timed, 3600);
    // Hash code 1 in an IKE proposal is SHA, as in the firewall test below.
    EXPECT_EQ(nth<RtrT_IPSec_IKE_Proposal>(onprem.desc->ipsec_ptr->ike_proposals, 0)->auth_algo, 1);

    Built nat(fixture(configs, "ios-nat-table"));
    ASSERT_NE(nat.desc, nullptr);
    ASSERT_NE(nat.desc->nat_ptr, nullptr);
    // First entry of the first pool. Its mask is text whatever its length; this one has 9 one
    // bits, 8 in the first octet and 1 in the second.
    EXPECT_STREQ(nth<RtrT_NAT_Pool_Entry>(nth<RtrT_NAT_Pool>(nat.desc->nat_ptr->pool_list, 0)->entry_list, 0)->mask,
                 "255.128.0.0");
    // A translation that selects its sources by access list keeps the list's name as text, even
    // when the name is a number.
    EXPECT_STREQ(nth<RtrT_NAT_Xlate>(nat.desc->nat_ptr->xlate_list, 0)->orig_pkt->src->acl_name, "1");
}

// JunOS spreads one tunnel over gateway, policy, proposal and VPN statements that refer to each
// other by name. The test follows these references into the records, and follows the NAT rule
// through its zones to an interface.
TEST(NatIpsecRecords, JunosSecurityStatementsInBothForms) {
    // Some names are loose ends on purpose of the expectations: proposal P2 has no definition,
    // policy SPARE has no gateway, and rule R2 has an address that cannot be read.
    const char *set_form = "set system host-name srx\n"
                           "set interfaces ge-0/0/0 unit 0 family inet address 192.0.2.1/30\n"
                           "set interfaces ge-0/0/1 unit 0 family inet address 10.1.0.1/24\n"
                           "set interfaces st0 unit 1 family inet\n"
                           "set security ike proposal P1 authentication-method rsa-signatures\n"
                           "set security ike proposal P1 encryption-algorithm 3des-cbc\n"
                           "set security ike policy POL mode aggressive\n"
                           "set security ike policy POL proposals [ P1 P2 ]\n"
                           "set security ike policy POL pre-shared-key ascii-text \"k-e-y\"\n"
                           "set security ike policy SPARE mode main\n"
                           "set security ike gateway GW ike-policy POL\n"
                           "set security ike gateway GW address peer.example.net\n"
                           "set security ipsec proposal E1 protocol ah\n"
                           "set security ipsec policy IP proposals E1\n"
                           "set security ipsec policy IP perfect-forward-secrecy keys group1\n"
                           "set security ipsec vpn V1 bind-interface st0.1\n"
                           "set security ipsec vpn V1 ike gateway GW\n"
                           "set security ipsec vpn V1 ike ipsec-policy IP\n"
                           "set security nat source pool SP address 198.51.100.1/32 to 198.51.100.4/32\n"
                           "set security nat source rule-set RS from zone trust\n"
                           "set security nat source rule-set RS to zone untrust\n"
                           "set security nat source rule-set RS rule R1 match source-address 10.1.0.0/24\n"
                           "set security nat source rule-set RS rule R1 then source-nat pool SP\n"
                           "set security nat source rule-set RS rule R2 match source-address bad\n"
                           "set security zones security-zone trust interfaces ge-0/0/1.0\n"
                           "set security zones security-zone untrust interfaces ge-0/0/0.0\n";
    Built b(set_form);
    ASSERT_NE(b.desc, nullptr);
    // The one issue is rule R2's address. Neither the undefined proposal P2 nor the unused policy
    // SPARE is reported.
    ASSERT_EQ(b.config.issues.size(), 1u);
    EXPECT_EQ(b.config.issues[0].reason, "bad match address; the rule is left out");
    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    // These are the codes of the IOS records: method 1 for RSA signatures and encryption 2 for
    // 3DES.
    const auto *p1 = nth<RtrT_IPSec_IKE_Proposal>(ipsec->ike_proposals, 0);
    EXPECT_STREQ(p1->name, "P1");
    EXPECT_EQ(p1->auth_method, 1);
    EXPECT_EQ(p1->encr_algo, 2);
    // Policies that a gateway uses come first and the others follow, so index 0 is POL with the
    // gateway's data and index 1 is SPARE.
    ASSERT_EQ(prg_list_size(ipsec->ike_policies), 2) << "the gateway's policy, and the unused one";
    const auto *gw = nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 0);
    // The record joins two statements' data: the peer from gateway GW, and the mode, key and
    // proposals from policy POL. The gateway's address is a host name, so it goes to peer_name.
    EXPECT_STREQ(gw->peer_name, "peer.example.net");
    // Mode 2 is aggressive.
    EXPECT_EQ(gw->ike_mode, 2);
    // The quotes around the key belong to the JunOS syntax and are not part of the stored key.
    EXPECT_STREQ(gw->auth_key, "k-e-y");
    // The bracketed list is kept as names in order. P2 stays in it although no such proposal is
    // defined.
    EXPECT_EQ(text_at(gw->proposal_names, 1), "P2");
    EXPECT_EQ(nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 1)->peer_name, nullptr);
    EXPECT_EQ(nth<RtrT_IPSec_IPSec_Proposal>(ipsec->ipsec_proposals, 0)->protocol, 1);
    const auto *vpn = nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0);
    EXPECT_STREQ(vpn->name, "V1");
    const auto *map = nth<RtrT_IPSec_Map>(vpn->maps, 0);
    // The peer is found by way of the VPN: V1 names gateway GW, and GW gives the address. The
    // proposal takes the other way, from V1 to policy IP and from there to E1.
    EXPECT_EQ(text_at(map->peers, 0), "peer.example.net");
    EXPECT_EQ(text_at(map->proposal_names, 0), "E1");
    // "keys group1" becomes the plain number 1, the same form as on IOS.
    EXPECT_EQ(map->pfs_group, 1);

    const RtrT_NAT_Instance *nat = b.desc->nat_ptr;
    ASSERT_NE(nat, nullptr);
    // The "/32" is dropped from both ends, so a JunOS range has the same text form as an IOS pool.
    EXPECT_STREQ(nth<RtrT_NAT_Pool_Entry>(nth<RtrT_NAT_Pool>(nat->pool_list, 0)->entry_list, 0)->addr_pool,
                 "198.51.100.1-198.51.100.4");
    // The rule's name becomes the translation's identifier. Rule R2 was left out because of its
    // address, so it must not stand in this list with part of its match.
    const auto *r1 = nth<RtrT_NAT_Xlate>(nat->xlate_list, 0);
    EXPECT_STREQ(r1->xlate_id, "R1");
    EXPECT_EQ(r1->orig_pkt->src->address->value, 0x0A010000u);
    EXPECT_STREQ(r1->xlated_pkt->src->pool_name, "SP");
    // The zone lists the logical interface ge-0/0/0.0, and the NAT settings are found on the
    // record of the physical name without its unit.
    RtrT_Interface *untrust = b.intf("ge-0/0/0");
    ASSERT_NE(untrust, nullptr);
    ASSERT_NE(untrust->nat_ptr, nullptr) << "source NAT applies on the egress zone";
    // This compares pointers, not contents: the interface lists the very record of the device's
    // list. A copy would fail here, and a change made to the record is seen from both places.
    EXPECT_EQ(nth<RtrT_NAT_Xlate>(untrust->nat_ptr->xlate_list, 0), r1);
    // The zone in the rule set's "from" statement gets no NAT record.
    EXPECT_EQ(b.intf("ge-0/0/1")->nat_ptr, nullptr);
}

/* IOS crypto forms the device takes that the records have no place for: reported as not read,
 * with what the statement gives that the records hold read. */
TEST(NatIpsecRecords, IosCryptoFormsWithoutAPlaceAreNotRead) {
    const struct {
        const char *name, *text, *issues;
    } cases[] = {
        {"IKEv2 lists of algorithms and groups: the first of each read",
         "crypto ikev2 proposal P\n encryption aes-cbc-256 aes-cbc-128\n integrity sha1 md5\n group 14 19\n",
         "line 3: encryption: encryption algorithms after the first not read: the model holds one\n"
         "line 4: integrity: integrity algorithms after the first not read: the model holds one\n"
         "line 5: group: DH groups after the first not read: the model holds one\n"},
        {"an IKE lifetime without a limit", "crypto ikev2 policy 10\n lifetime seconds none\n",
         "line 3: lifetime: an unlimited lifetime not read: the model has no place for it\n"},
        {"an IPsec lifetime without a volume limit",
         "crypto ipsec profile X\n set security-association lifetime kilobytes disable\n",
         "line 3: set security-association: a lifetime without a volume limit not read: the model has no place for it\n"},
        {"transforms the model has no place for, named with their key lengths",
         "crypto ipsec transform-set T2 esp-gcm 256 esp-sha-hmac comp-lzs\n",
         "line 2: crypto ipsec transform-set T2: transforms esp-gcm 256 comp-lzs not read: the model has no place for them\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Built b(std::string("hostname r1\n") + c.text);
        ASSERT_NE(b.desc, nullptr);
        // The comparison is exact, so a further issue, or one less, fails the row as well.
        EXPECT_EQ(issues_text(b.config), c.issues);
    }
}

/* JunOS forms the device takes that an earlier reader called malformed: a pool of bare
 * addresses (each a /32) or a range of them, a destination pool's address with its port, an
 * IPsec proposal of AH and ESP together ("bundle"); in both forms. */
TEST(NatIpsecRecords, JunosBareAddressPoolsAndBundleProposals) {
    // The same pools as in the braces text below, but with the range written without "/32". Both
    // texts have to lead to equal records.
    const char *set_form = "set system host-name srx2\n"
                           "set security ipsec proposal B protocol bundle\n"
                           "set security nat source pool P2 address 10.10.10.10 to 10.10.10.20\n"
                           "set security nat source pool P3 address 10.10.10.30\n"
                           "set security nat destination pool D address 10.0.0.5 port 8080\n";
    const char *braces = "system { host-name srx2; }\n"
                         "security {\n"
                         "    ipsec { proposal B { protocol bundle; } }\n"
                         "    nat {\n"
                         "        source {\n"
                         "            pool P2 { address { 10.10.10.10/32 to 10.10.10.20/32; } }\n"
                         "            pool P3 { address { 10.10.10.30; } }\n"
                         "        }\n"
                         "        destination { pool D { address 10.0.0.5 port 8080; } }\n"
                         "    }\n"
                         "}\n";
    for (const char *text : {set_form, braces}) {
        // This compares pointers, which is enough because the loop runs over these same two
        // pointers.
        SCOPED_TRACE(text == set_form ? "set" : "braces");
        Built b(text);
        ASSERT_NE(b.desc, nullptr);
        // The message reads issues[0], which does not exist when the list is empty. That works
        // because the streamed part of the expectation is evaluated on failure, when there is at
        // least one issue.
        EXPECT_TRUE(b.config.issues.empty()) << b.config.issues[0].statement << ": " << b.config.issues[0].reason;
        ASSERT_NE(b.desc->ipsec_ptr, nullptr);
        // A bundle is AH and ESP together, which has the same code 3 as an IOS transform set with
        // both.
        EXPECT_EQ(nth<RtrT_IPSec_IPSec_Proposal>(b.desc->ipsec_ptr->ipsec_proposals, 0)->protocol, 3);
        const RtrT_NAT_Instance *nat = b.desc->nat_ptr;
        ASSERT_NE(nat, nullptr);
        // Source and destination pools share one list: P2 and P3 from the source part, then D.
        ASSERT_EQ(prg_list_size(nat->pool_list), 3);
        // A single address gives a range text without a hyphen, and an address without a length
        // counts as a /32, so the mask is 255.255.255.255. The port is text, and null when the
        // pool has none.
        const struct {
            const char *name, *range, *mask, *port;
        } pools[] = {{"P2", "10.10.10.10-10.10.10.20", "255.255.255.255", nullptr},
                     {"P3", "10.10.10.30", "255.255.255.255", nullptr},
                     {"D", "10.0.0.5", "255.255.255.255", "8080"}};
        for (int32_t i = 0; i < 3; ++i) {
            const auto *pool = nth<RtrT_NAT_Pool>(nat->pool_list, i);
            EXPECT_STREQ(pool->name, pools[i].name);
            const auto *entry = nth<RtrT_NAT_Pool_Entry>(pool->entry_list, 0);
            ASSERT_NE(entry, nullptr);
            EXPECT_STREQ(entry->addr_pool, pools[i].range);
            EXPECT_STREQ(entry->mask, pools[i].mask);
            // For P2 and P3 both sides are null, which EXPECT_STREQ accepts as equal.
            EXPECT_STREQ(entry->port, pools[i].port);
        }
    }
    /* a pool address that is none is refused, as the device refuses it */
    Built bad("set system host-name srx3\nset security nat source pool P address 10.10.10.300\n");
    ASSERT_EQ(bad.config.issues.size(), 1u);
    EXPECT_EQ(bad.config.issues[0].reason, "bad pool address");
}

} // namespace

namespace {

/* Manual crypto map entries: each "set session-key" direction a record of its own, with its
 * protocol, SPI and keys, and the algorithms of the entry's transform set. */
TEST(NatIpsecRecords, ManualSessionKeysAreDirectionRecords) {
    // Five directions, of which three can be read. SPI 12 is refused, since IPsec reserves the
    // values 1 to 255, and "sideways" is no direction. Both refused lines carry a key, so they
    // also show whether a report repeats it.
    Built b("hostname man\n"
            "crypto ipsec transform-set TS-M esp-3des esp-md5-hmac\n"
            "crypto map MAN 20 ipsec-manual\n"
            " set peer 192.0.2.7\n"
            " set transform-set TS-M\n"
            " match address 150\n"
            " set session-key inbound esp 300 cipher 0123456789abcdef authenticator 00112233445566778899aabbccddeeff\n"
            " set session-key outbound esp 301 cipher fedcba9876543210\n"
            " set session-key inbound ah 400 abcdef0123456789\n"
            " set session-key outbound esp 12 cipher 0011\n"
            " set session-key sideways esp 500 cipher 0011\n");
    ASSERT_NE(b.desc, nullptr);
    std::set<std::string> reasons;
    for (const Issue &issue : b.config.issues) {
        // "0011" is the key of both refused lines and also the start of the first line's
        // authenticator, so one search covers the three.
        EXPECT_EQ(issue.statement.find("0011"), std::string::npos) << "no key in a report";
        reasons.insert(issue.reason);
    }
    // The set has to match exactly, so the three readable directions must raise no other reason.
    EXPECT_EQ(reasons, (std::set<std::string>{"bad SPI", "expected inbound or outbound"}));
    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    ASSERT_EQ(prg_list_size(ipsec->sas), 1);
    const auto *map = nth<RtrT_IPSec_Map>(nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0)->maps, 0);
    // Type 0 marks a manual entry. Its keys are under manual_props, which the test asserts before
    // going on.
    EXPECT_EQ(map->type, 0);
    ASSERT_NE(map->manual_props, nullptr);
    // The refused lines leave no record, not even an empty one, and the readable ones keep their
    // order.
    ASSERT_EQ(prg_list_size(map->manual_props->directions), 3);
    // Direction is 0 for inbound and 1 for outbound; protocol is 1 for AH and 2 for ESP. TS-M
    // supplies 3DES (2) and MD5 (4), but an algorithm is set just where a key of its kind was
    // given: the outbound ESP line has no authenticator, so its auth_algo is 0 in spite of the
    // set's MD5.
    struct Want {
        int32_t direction, protocol, spi, auth_algo, encr_algo;
        const char *auth_key, *encr_key;
    } const want[] = {
        {0, 2, 300, 4, 2, "00112233445566778899aabbccddeeff", "0123456789abcdef"},
        {1, 2, 301, 0, 2, nullptr, "fedcba9876543210"},
        {0, 1, 400, 4, 0, "abcdef0123456789", nullptr},
    };
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto *d = nth<RtrT_IPSec_Manual_Map_Direction_Properties>(map->manual_props->directions, i);
        EXPECT_EQ(d->direction, want[i].direction);
        EXPECT_EQ(d->protocol, want[i].protocol);
        EXPECT_EQ(d->spi, want[i].spi);
        EXPECT_EQ(d->auth_algo, want[i].auth_algo);
        EXPECT_EQ(d->encr_algo, want[i].encr_algo);
        // A direction without this kind of key holds a null pointer, not an empty text.
        EXPECT_STREQ(d->auth_key, want[i].auth_key);
        EXPECT_STREQ(d->encr_key, want[i].encr_key);
    }
}

} // namespace

namespace {

/* An ASA's one-line crypto map statements fill one entry per map and sequence; IKEv1 and IKEv2
 * policies are IKE proposals (DH groups 14 and up included), IKEv1 transform sets and IKEv2 IPsec
 * proposals transform sets; the map is applied on the interface its nameif names, the first
 * trustpoint is the certification authority, and what has no place is reported by its keywords. */
TEST(NatIpsecRecords, FirewallCryptoStatementsFillOneEntryPerMapAndSequence) {
    // The numbers at the right are the configuration's line numbers, which the expected issues
    // below use. They have to be counted again when a line is added or removed.
    Built b("ASA Version 9.8(4)\n"                                                   // 1
            "hostname asa-vpn\n"                                                     // 2
            "interface GigabitEthernet0/0\n nameif outside\n security-level 0\n"     // 3-5
            " ip address 192.0.2.2 255.255.255.0\n"                                  // 6
            "interface GigabitEthernet0/1\n nameif inside\n security-level 100\n"    // 7-9
            " ip address 10.10.0.1 255.255.255.0\n"                                  // 10
            "crypto ipsec ikev1 transform-set TS-AES esp-aes-256 esp-sha-hmac\n"     // 11
            "crypto ipsec ikev1 transform-set TS-AES mode transport\n"               // 12
            "crypto ipsec ikev2 ipsec-proposal P2\n"                                 // 13
            " protocol esp encryption aes-256 aes\n"                                 // 14
            " protocol esp integrity sha-1\n"                                        // 15
            "crypto ipsec security-association lifetime seconds 28800\n"             // 16
            "crypto ipsec security-association lifetime kilobytes 4608000\n"         // 17
            "crypto map OUT-MAP 10 match address VPN-ACL\n"                          // 18
            "crypto map OUT-MAP 10 set peer 198.51.100.1 198.51.100.2\n"             // 19
            "crypto map OUT-MAP 10 set ikev1 transform-set TS-AES\n"                 // 20
            "crypto map OUT-MAP 10 set pfs group14\n"                                // 21
            "crypto map OUT-MAP 10 set security-association lifetime seconds 3600\n" // 22
            "crypto map OUT-MAP 20 set peer 203.0.113.9\n"                           // 23
            "crypto map OUT-MAP 20 set ikev2 ipsec-proposal P2\n"                    // 24
            "crypto map OUT-MAP 20 set reverse-route\n"                              // 25
            "crypto map OUT-MAP interface outside\n"                                 // 26
            "crypto ca trustpoint CORP-CA\n"                                         // 27
            " enrollment url http://10.10.0.5:80\n"                                  // 28
            "crypto ikev1 enable outside\n"                                          // 29
            "crypto ikev1 policy 10\n"                                               // 30
            " authentication pre-share\n encryption aes-256\n hash sha\n"            // 31-33
            " group 14\n lifetime 86400\n"                                           // 34-35
            "crypto ikev2 policy 10\n"                                               // 36
            " encryption aes-256\n integrity sha\n group 19\n"                       // 37-39
            " prf sha\n lifetime seconds 43200\n"                                    // 40-41
            "crypto isakmp nat-traversal 30\n");                                     // 42
    ASSERT_NE(b.desc, nullptr);
    EXPECT_EQ(issues_text(b.config), "line 14: protocol esp: algorithms after the first not read: the model holds one\n"
                                     "line 25: crypto map OUT-MAP 20 set reverse-route: crypto map setting has no place\n"
                                     "line 28: enrollment: trustpoint setting has no place\n"
                                     "line 40: prf: IKE proposal setting has no place\n"
                                     "line 42: crypto isakmp nat-traversal: crypto statement has no place\n");
    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    // "crypto ikev1 enable" turns the status to 1; "no crypto isakmp enable" gives 0 in the IOS
    // test below.
    EXPECT_EQ(ipsec->ike_status, 1);
    EXPECT_STREQ(ipsec->certification_authority, "CORP-CA");
    // The device-wide lifetimes are kept here, and entry 10 keeps its own 3600 seconds beside them
    // instead of replacing them.
    EXPECT_EQ(ipsec->sa_lifetime_timed, 28800);
    EXPECT_EQ(ipsec->sa_lifetime_volume, 4608000);

    ASSERT_EQ(prg_list_size(ipsec->sas), 1);
    const auto *sa = nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0);
    EXPECT_STREQ(sa->name, "OUT-MAP");
    ASSERT_EQ(prg_list_size(sa->maps), 2) << "one entry per sequence, however many lines";
    const auto *m10 = nth<RtrT_IPSec_Map>(sa->maps, 0);
    EXPECT_EQ(m10->type, 1);
    EXPECT_EQ(m10->sequence_number, 10);
    EXPECT_STREQ(m10->access_list, "VPN-ACL");
    // One "set peer" statement with two addresses fills the list just as two IOS statements would.
    ASSERT_EQ(prg_list_size(m10->peers), 2);
    EXPECT_EQ(text_at(m10->peers, 1), "198.51.100.2");
    EXPECT_EQ(text_at(m10->proposal_names, 0), "TS-AES");
    EXPECT_EQ(m10->pfs_group, 14);
    EXPECT_EQ(m10->lifetime_timed, 3600);
    const auto *m20 = nth<RtrT_IPSec_Map>(sa->maps, 1);
    EXPECT_EQ(m20->sequence_number, 20);
    EXPECT_EQ(text_at(m20->peers, 0), "203.0.113.9");
    // Transform sets and IKEv2 IPsec proposals are named in the same list, so a reader of the
    // entry need not know which kind it uses.
    EXPECT_EQ(text_at(m20->proposal_names, 0), "P2");
    // No "match address" was given for sequence 20, so the access list is null and is not taken
    // over from sequence 10.
    EXPECT_EQ(m20->access_list, nullptr);

    ASSERT_EQ(prg_list_size(ipsec->ipsec_proposals), 2);
    const auto *ts = nth<RtrT_IPSec_IPSec_Proposal>(ipsec->ipsec_proposals, 0);
    EXPECT_STREQ(ts->name, "TS-AES");
    // Code 3 is AES; the key length of esp-aes-256 is not part of it. Authentication 3 is SHA on
    // the IPsec scale, where the IKE proposals below use 1.
    EXPECT_EQ(ts->encr_algo, 3);
    EXPECT_EQ(ts->auth_algo, 3);
    EXPECT_EQ(ts->protocol, 2);
    EXPECT_EQ(ts->mode, 2) << "the one-line mode statement";
    const auto *p2 = nth<RtrT_IPSec_IPSec_Proposal>(ipsec->ipsec_proposals, 1);
    EXPECT_STREQ(p2->name, "P2");
    // "protocol esp encryption aes-256 aes" keeps its first algorithm. The integrity name sha-1
    // leads to the same code as esp-sha-hmac.
    EXPECT_EQ(p2->encr_algo, 3);
    EXPECT_EQ(p2->auth_algo, 3);
    EXPECT_EQ(p2->protocol, 2);

    // Proposals are told apart by IKE version as well as by priority. Matching on priority 10
    // alone would merge these two and lose group 14 or group 19.
    ASSERT_EQ(prg_list_size(ipsec->ike_proposals), 2);
    const auto *v1 = nth<RtrT_IPSec_IKE_Proposal>(ipsec->ike_proposals, 0);
    EXPECT_EQ(v1->priority, 10);
    EXPECT_EQ(v1->auth_method, 3);
    EXPECT_EQ(v1->encr_algo, 3);
    EXPECT_EQ(v1->auth_algo, 1);
    EXPECT_EQ(v1->dh_group, 14);
    EXPECT_EQ(v1->lifetime, 86400);
    const auto *v2 = nth<RtrT_IPSec_IKE_Proposal>(ipsec->ike_proposals, 1);
    EXPECT_EQ(v2->priority, 10) << "apart from the IKEv1 policy of the same priority";
    EXPECT_EQ(v2->auth_algo, 1);
    EXPECT_EQ(v2->dh_group, 19);
    EXPECT_EQ(v2->lifetime, 43200);

    // The map is applied to "outside", which is a nameif. The build has to translate it to the
    // interface that carries that name, and the record is found here under its hardware name.
    RtrT_Interface *outside = b.intf("GigabitEthernet0/0");
    ASSERT_NE(outside, nullptr);
    ASSERT_NE(outside->security_ptr, nullptr);
    EXPECT_STREQ(outside->security_ptr->crypto_map_set_str, "OUT-MAP");
    EXPECT_EQ(b.intf("GigabitEthernet0/1")->security_ptr, nullptr);
}

/* PIX 6: "isakmp ..." without "crypto", the policy one setting a line, the map one-line forms and
 * the CA identity. */
TEST(NatIpsecRecords, PixIsakmpStatementsAndCaIdentity) {
    // On PIX 6 the interface names and addresses are global statements, not lines under an
    // interface, and the enabled interface and the crypto map refer to the nameif.
    Built b("PIX Version 6.3(5)\n"
            "interface ethernet0 auto\ninterface ethernet1 100full\n"
            "nameif ethernet0 outside security0\nnameif ethernet1 inside security100\n"
            "hostname pix-vpn\n"
            "ip address outside 172.16.60.2 255.255.255.0\nip address inside 10.50.0.1 255.255.255.0\n"
            "crypto ipsec transform-set TS esp-3des esp-md5-hmac\n"
            "crypto map VPN 10 ipsec-isakmp\n"
            "crypto map VPN 10 match address 101\n"
            "crypto map VPN 10 set peer 172.16.70.1\n"
            "crypto map VPN 10 set transform-set TS\n"
            "crypto map VPN interface outside\n"
            "crypto ca identity CORP 10.50.0.9:cgi-bin/pkiclient.exe\n"
            "isakmp enable outside\n"
            "isakmp key pix-secret-key address 172.16.70.1 netmask 255.255.255.255 no-xauth no-config-mode\n"
            "isakmp identity address\n"
            "isakmp policy 10 authentication pre-share\n"
            "isakmp policy 10 encryption 3des\n"
            "isakmp policy 10 hash md5\n"
            "isakmp policy 10 group 2\n"
            "isakmp policy 10 lifetime 86400\n"
            "isakmp nat-traversal 20\n");
    ASSERT_NE(b.desc, nullptr);
    // The CA's name is read and its address reported. The options after the key's netmask,
    // no-xauth and no-config-mode, raise no issue.
    EXPECT_EQ(issues_text(b.config), "line 15: crypto ca identity CORP: CA address has no place\n"
                                     "line 24: isakmp nat-traversal: crypto statement has no place\n");
    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    EXPECT_STREQ(ipsec->certification_authority, "CORP");
    // The five "isakmp policy 10" lines are collected under their priority; a record per line
    // would give five proposals with one setting each.
    ASSERT_EQ(prg_list_size(ipsec->ike_proposals), 1) << "one proposal, a setting a line";
    const auto *p = nth<RtrT_IPSec_IKE_Proposal>(ipsec->ike_proposals, 0);
    EXPECT_EQ(p->priority, 10);
    EXPECT_EQ(p->auth_method, 3);
    EXPECT_EQ(p->encr_algo, 2);
    EXPECT_EQ(p->auth_algo, 2);
    EXPECT_EQ(p->dh_group, 2);
    EXPECT_EQ(p->lifetime, 86400);
    ASSERT_EQ(prg_list_size(ipsec->ike_policies), 1);
    EXPECT_EQ(nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 0)->peer_address, 0xAC104601u);
    EXPECT_EQ(ipsec->identity, 1) << "the address, as the records start";
    ASSERT_EQ(prg_list_size(ipsec->sas), 1);
    const auto *sa = nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0);
    // The four lines with sequence 10 fill one entry. The line that applies the map to an
    // interface has no sequence and adds none.
    ASSERT_EQ(prg_list_size(sa->maps), 1);
    const auto *map = nth<RtrT_IPSec_Map>(sa->maps, 0);
    EXPECT_STREQ(map->access_list, "101");
    EXPECT_EQ(text_at(map->peers, 0), "172.16.70.1");
    EXPECT_EQ(text_at(map->proposal_names, 0), "TS");
    // The configuration writes "ethernet0", while the record is looked up as "Ethernet0".
    RtrT_Interface *outside = b.intf("Ethernet0");
    ASSERT_NE(outside, nullptr);
    ASSERT_NE(outside->security_ptr, nullptr);
    EXPECT_STREQ(outside->security_ptr->crypto_map_set_str, "VPN");
}

/* IOS: "no crypto isakmp enable" turns IKE off; a self-signed trustpoint is no certification
 * authority (the next one is); the statements without a place are reported by their keywords, a
 * key never. */
TEST(NatIpsecRecords, IosIkeOffTrustpointsAndStatementsWithoutAPlace) {
    Built b("hostname r1\n"                                                     // 1
            "no crypto isakmp enable\n"                                         // 2
            "crypto pki trustpoint TP-self-signed-1\n"                          // 3
            " enrollment selfsigned\n"                                          // 4
            " revocation-check none\n"                                          // 5
            "crypto pki trustpoint CORP\n"                                      // 6
            " enrollment url http://ca.example.net\n"                           // 7
            "crypto pki trustpoint SPARE\n"                                     // 8
            "crypto pki certificate chain TP-self-signed-1\n"                   // 9
            " certificate self-signed 01\n  30820222 30820190\n  \tquit\n"      // 10-12
            "crypto isakmp policy 20\n encr aes 256\n hash sha256\n group 24\n" // 13-16
            " group 31\n"                                                       // 17
            "crypto isakmp profile PROF\n match identity address 192.0.2.1\n"   // 18-19
            "crypto keyring KR\n description peers\n"                           // 20-21
            " pre-shared-key address 192.0.2.1 key keyring-secret\n"            // 22
            "crypto ipsec transform-set TS esp-sha256-hmac esp-aes 256\n"       // 23
            "crypto map CM 10 ipsec-isakmp\n set pfs group5\n"                  // 24-25
            " set session-key inbound esp 300 cipher session-secret\n"          // 26
            " reverse-route static\n"                                           // 27
            "no crypto isakmp enable GigabitEthernet0/0\n");                    // 28
    ASSERT_NE(b.desc, nullptr);
    EXPECT_EQ(issues_text(b.config),
              "line 4: enrollment: not read: a self-signed trustpoint is no certification authority\n"
              "line 5: revocation-check: trustpoint setting has no place\n"
              "line 7: enrollment: trustpoint setting has no place\n"
              "line 8: crypto pki trustpoint SPARE: second certification authority has no place\n"
              "line 9: crypto pki certificate: crypto statement has no place\n"
              "line 10: certificate self-signed: in a block that is not read\n"
              "line 11: 30820222 30820190: in a block that is not read\n"
              "line 12: quit: in a block that is not read\n"
              "line 15: hash: hash algorithm has no place\n"
              "line 17: group: DH group has no place\n"
              "line 18: crypto isakmp profile: crypto statement has no place\n"
              "line 19: match identity address: in a block that is not read\n"
              "line 20: crypto keyring KR: a keyring's name has no place in the model (its keys are read)\n"
              "line 21: description: keyring setting has no place\n"
              "line 23: crypto ipsec transform-set TS: transform esp-sha256-hmac not read: the model has no place for it\n"
              "line 27: reverse-route: crypto map setting has no place\n"
              "line 28: no crypto isakmp enable: IKE disabled on one interface has no place\n");
    // The exact comparison above covers this already; the search states the rule by itself, so it
    // still holds if the expected text is changed.
    for (const char *secret : {"keyring-secret", "session-secret"})
        EXPECT_EQ(issues_text(b.config).find(secret), std::string::npos) << secret;
    const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
    ASSERT_NE(ipsec, nullptr);
    EXPECT_EQ(ipsec->ike_status, 0);
    // TP-self-signed-1 comes first but is passed over as self-signed. CORP takes the place, and
    // SPARE, the third, is then reported as a second authority.
    EXPECT_STREQ(ipsec->certification_authority, "CORP");
    const auto *p = nth<RtrT_IPSec_IKE_Proposal>(ipsec->ike_proposals, 0);
    EXPECT_EQ(p->encr_algo, 3);
    // SHA-256 has no code in the record, so the field stays at 0. It must not fall back to the
    // code of another hash.
    EXPECT_EQ(p->auth_algo, 0);
    // Group 31 is refused and changes nothing, so the group 24 read before it remains.
    EXPECT_EQ(p->dh_group, 24) << "the last group read stays";
    const auto *ts = nth<RtrT_IPSec_IPSec_Proposal>(ipsec->ipsec_proposals, 0);
    // In "esp-aes 256" the number has to be consumed together with its transform; read alone it
    // would be reported as an unknown one. The set's esp-sha256-hmac has no code, which leaves
    // auth_algo at 0.
    EXPECT_EQ(ts->encr_algo, 3) << "the key length after esp-aes belongs to it";
    EXPECT_EQ(ts->auth_algo, 0);
    const auto *map = nth<RtrT_IPSec_Map>(nth<RtrT_IPSec_Security_Association>(ipsec->sas, 0)->maps, 0);
    EXPECT_EQ(map->pfs_group, 5);
}

/* IOS static translations keep "no-alias", "no-payload" and "add-route"; a pool whose line gives
 * no range takes the "address" lines under it, one entry each. PIX "alias" is a dual
 * translation. */
TEST(NatIpsecRecords, StaticTranslationOptionsAndPoolAddressLines) {
    // The numbers at the right are the line numbers of the expected issues. Pool MH gets its
    // ranges from the lines under it, and pool EMPTY has no range anywhere.
    Built b("hostname r1\n"                                                             // 1
            "ip nat pool MH prefix-length 24 type match-host\n"                         // 2
            " address 10.1.1.1 10.1.1.20\n"                                             // 3
            " address 10.1.1.30 10.1.1.40\n"                                            // 4
            " address 10.1.1.50\n"                                                      // 5
            "ip nat pool EMPTY netmask 255.255.255.0\n"                                 // 6
            "ip nat inside source static 10.0.0.5 198.51.100.5 no-alias no-payload\n"   // 7
            "ip nat outside source static 198.51.100.9 10.0.0.9 add-route\n"            // 8
            "ip nat inside source static 10.0.0.6 198.51.100.6 vrf BLUE extendable\n"); // 9
    ASSERT_NE(b.desc, nullptr);
    EXPECT_EQ(issues_text(b.config), "line 5: address: bad address range\n"
                                     "line 9: ip nat: static translation option has no place\n");
    const RtrT_NAT_Instance *nat = b.desc->nat_ptr;
    ASSERT_NE(nat, nullptr);
    ASSERT_EQ(prg_list_size(nat->pool_list), 2);
    const auto *mh = nth<RtrT_NAT_Pool>(nat->pool_list, 0);
    // Two entries from three address lines, since the line with the single address adds none.
    ASSERT_EQ(prg_list_size(mh->entry_list), 2);
    const auto *e0 = nth<RtrT_NAT_Pool_Entry>(mh->entry_list, 0);
    EXPECT_STREQ(e0->addr_pool, "10.1.1.1-10.1.1.20");
    // Prefix length and type stand on the pool's own line and are carried to the entries made from
    // the lines below it.
    EXPECT_STREQ(e0->mask, "255.255.255.0");
    EXPECT_EQ(e0->pool_type, 5);
    EXPECT_STREQ(nth<RtrT_NAT_Pool_Entry>(mh->entry_list, 1)->addr_pool, "10.1.1.30-10.1.1.40");
    const auto *empty = nth<RtrT_NAT_Pool>(nat->pool_list, 1);
    // A pool without any range still has one entry, with a null range, so code that walks the
    // entries must expect addr_pool to be null.
    ASSERT_EQ(prg_list_size(empty->entry_list), 1);
    EXPECT_EQ(nth<RtrT_NAT_Pool_Entry>(empty->entry_list, 0)->addr_pool, nullptr);

    // Alias and payload start at 1 and are cleared by "no-alias" and "no-payload", while add_route
    // and extendable start at 0 and are set by their words. The second row shows the starting
    // values of the first two next to add-route.
    struct Want {
        int32_t alias, payload, add_route, extendable;
    } const want[] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}};
    // Asserted ahead of the loop, because the loop reads three elements without checking them for
    // null.
    ASSERT_EQ(prg_list_size(nat->xlate_list), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto *x = nth<RtrT_NAT_Xlate>(nat->xlate_list, i);
        EXPECT_EQ(x->alias, want[i].alias);
        EXPECT_EQ(x->payload, want[i].payload);
        EXPECT_EQ(x->add_route, want[i].add_route);
        EXPECT_EQ(x->extendable, want[i].extendable);
    }
}

/* "crypto connect vlan N" on a port: the interface VLAN its IPsec module serves, on the port's
 * security settings; the first statement counts (a second is reported), and a VLAN out of range
 * is reported. */
TEST(NatIpsecRecords, CryptoConnectVlanOfAPort) {
    // The rows include the edge of the range: 4094 is the last VLAN accepted and 4095 the first
    // one refused.
    struct Case {
        const char *name;
        const char *body; /* the statements under "interface GigabitEthernet1/1" */
        int32_t vlan;     /* 0: no security settings of the port */
        const char *issues;
    } const cases[] = {
        {"one statement", " crypto connect vlan 92\n", 92, ""},
        {"first counts", " crypto connect vlan 92\n crypto connect vlan 93\n", 92,
         "line 6: crypto connect vlan: a second crypto connect VLAN not read: the first one stands\n"},
        {"beside a crypto map", " crypto map CM\n crypto connect vlan 4094\n", 4094, ""},
        {"VLAN out of range", " crypto connect vlan 4095\n", 0, "line 5: crypto connect vlan: bad VLAN\n"},
        {"VLAN missing", " crypto connect vlan\n", 0, "line 5: crypto connect vlan: bad VLAN\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Built b(std::string("hostname c7600\ncrypto dynamic-map DYN 10\n set transform-set TS\n"
                            "interface GigabitEthernet1/1\n") +
                c.body);
        ASSERT_NE(b.desc, nullptr);
        EXPECT_EQ(issues_text(b.config), c.issues);
        RtrT_Interface *port = b.intf("GigabitEthernet1/1");
        ASSERT_NE(port, nullptr);
        // A port without security settings counts as VLAN 0 here, which is no usable VLAN and so
        // cannot be mixed up with one that was read.
        EXPECT_EQ(port->security_ptr ? port->security_ptr->crypto_connect_vlan : 0, c.vlan);
    }
}

/* A JunOS IKE policy's certificate settings in both forms: the device's certificate and the peer's
 * certification authority on the gateway's policy, the first PKI CA profile as the device's
 * certification authority; trusting every authority, the certificate encoding and a second CA
 * profile are reported. */
TEST(NatIpsecRecords, JunosIkePolicyCertificatesInBothForms) {
    // The same settings as in the set form below. Policy ANY trusts by "use-all", and OLD names
    // its authority by index; neither is used by a gateway.
    const char *const braces = "system {\n    host-name srx-cert;\n}\n"
                               "security {\n"
                               "    pki {\n"
                               "        ca-profile ROOT-CA {\n            ca-identity ROOT-CA;\n        }\n"
                               "        ca-profile OTHER-CA {\n            ca-identity OTHER-CA;\n        }\n"
                               "    }\n"
                               "    ike {\n"
                               "        policy CERT {\n"
                               "            certificate {\n"
                               "                local-certificate srx-cert;\n"
                               "                trusted-ca ca-profile ROOT-CA;\n"
                               "                peer-certificate-type x509-signature;\n"
                               "            }\n"
                               "        }\n"
                               "        policy ANY {\n"
                               "            certificate {\n                trusted-ca use-all;\n            }\n"
                               "        }\n"
                               "        policy OLD {\n"
                               "            certificate {\n                trusted-ca ca-index 2;\n            }\n"
                               "        }\n"
                               "        gateway GW {\n            ike-policy CERT;\n            address 192.0.2.9;\n        }\n"
                               "    }\n"
                               "}\n";
    const char *const set_form = "set system host-name srx-cert\n"
                                 "set security pki ca-profile ROOT-CA ca-identity ROOT-CA\n"
                                 "set security pki ca-profile OTHER-CA ca-identity OTHER-CA\n"
                                 "set security ike policy CERT certificate local-certificate srx-cert\n"
                                 "set security ike policy CERT certificate trusted-ca ca-profile ROOT-CA\n"
                                 "set security ike policy CERT certificate peer-certificate-type x509-signature\n"
                                 "set security ike policy ANY certificate trusted-ca use-all\n"
                                 "set security ike policy OLD certificate trusted-ca ca-index 2\n"
                                 "set security ike gateway GW ike-policy CERT\n"
                                 "set security ike gateway GW address 192.0.2.9\n";
    for (const char *text : {braces, set_form}) {
        SCOPED_TRACE(text == braces ? "braces" : "set");
        Built b(text);
        ASSERT_NE(b.desc, nullptr);
        // A multiset keeps repeated reasons, so an issue reported twice fails. The order is left
        // out of the comparison, which lets both forms share one expectation.
        std::multiset<std::string> reasons;
        for (const Issue &issue : b.config.issues) reasons.insert(issue.reason);
        EXPECT_EQ(reasons,
                  (std::multiset<std::string>{"second certification authority has no place", "certificate setting has no place",
                                              "trusting every certification authority has no place"}));
        const RtrT_IPSec_Security *ipsec = b.desc->ipsec_ptr;
        ASSERT_NE(ipsec, nullptr);
        EXPECT_STREQ(ipsec->certification_authority, "ROOT-CA");
        ASSERT_EQ(prg_list_size(ipsec->ike_policies), 3) << "the gateway's policy, then the two no gateway uses";
        const auto *gw = nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 0);
        EXPECT_EQ(gw->peer_address, 0xC0000209u);
        ASSERT_NE(gw->certificates, nullptr);
        EXPECT_STREQ(gw->certificates->certificate_id, "srx-cert");
        EXPECT_STREQ(gw->certificates->peer_ca_id, "ROOT-CA");
        // No statement gives a hash, so the field stays null while the other two are filled.
        EXPECT_EQ(gw->certificates->certificate_hash, nullptr);
        EXPECT_EQ(nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 1)->certificates, nullptr) << "use-all names no authority";
        // A policy with just one certificate setting still gets the record, with the device's own
        // certificate null. The authority's index is kept as the text "2", in the same field that
        // holds a profile name elsewhere.
        const auto *old = nth<RtrT_IPSec_IKE_Policy>(ipsec->ike_policies, 2);
        ASSERT_NE(old->certificates, nullptr);
        EXPECT_EQ(old->certificates->certificate_id, nullptr);
        EXPECT_STREQ(old->certificates->peer_ca_id, "2");
    }
}

} // namespace
