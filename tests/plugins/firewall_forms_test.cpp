/* Access-list entries, filter terms and policy terms whose match conditions the model has no
 * place for are left out, never written broader than configured; the conditions it has a place
 * for are read in every form the devices write (IOS, IOS-XR and NX-OS lists, ASA lists, JunOS
 * filters in braces and "set" form). An entry left out carries its report, naming the
 * condition's words. */
#include "common/ir/config_ir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rtrcfg;

namespace {

/* The one list statement of the IOS list the text's line `line` holds. */
const AclListStatement *list_statement(const DeviceConfig &cfg, int32_t line) {
    for (const AclListStatement &st : cfg.acl.lists)
        if (st.line == line) return &st;
    return nullptr;
}

/* IOS-style entries (numbered, named, IOS-XR and NX-OS lists): a condition the model holds is
 * read; a flag, time range, TTL or packet length it has no place for leaves the entry out,
 * reported with the words; options that match nothing (a log tag, a counter, a reflexive list)
 * are reported and the entry read without them. */
TEST(AclNothingWidened, IosEntries) {
    struct Case {
        const char *list;   /* the list's header line; "" for a numbered entry */
        const char *entry;  /* the entry line */
        bool read;          /* the entry is read (else left out) */
        const char *words;  /* the words of its report; "" for none */
        const char *reason; /* the report's reason when read; nullptr: none */
    } const cases[] = {
        {"", "access-list 101 permit tcp any any rst", false, "rst", nullptr},
        {"", "access-list 101 permit tcp any any match-any +syn +fin", false, "match-any +syn +fin", nullptr},
        {"", "access-list 101 permit tcp any any match-all +syn -ack", true, "", nullptr},
        {"", "access-list 101 deny tcp any any eq 22 time-range WORK", false, "time-range WORK", nullptr},
        {"", "access-list 101 permit ip any any ttl eq 1", false, "ttl eq 1", nullptr},
        {"", "access-list 101 permit ip any any dscp zz", false, "dscp zz", nullptr},
        {"", "access-list 101 permit icmp any any frobnicate", false, "frobnicate", nullptr},
        {"", "access-list 101 permit icmp any any port-unreachable log", true, "", nullptr},
        {"", "access-list 101 permit udp any any eq 53 log DNS-TAG", true, "log DNS-TAG", "log tag has no place in the model"},
        {"", "access-list 10 permit 10.0.0.0 0.0.0.255 log", true, "", nullptr},
        {"", "access-list 10 permit 10.0.0.0 0.0.0.255 frob", false, "frob", nullptr},
        {"ip access-list extended EDGE", " permit tcp any any established reflect R timeout 300", true, "reflect R timeout 300",
         "reflexive access list has no place in the model"},
        {"ipv4 access-list XR", " 10 permit tcp any any eq 22 counter C", true, "counter C", "counter has no place in the model"},
        {"ipv4 access-list XR", " 20 deny ipv4 any any ttl eq 255", false, "ttl eq 255", nullptr},
        {"ipv4 access-list XR", " 30 permit udp host 10.0.0.1 any packet-length eq 100", false, "packet-length eq 100", nullptr},
        {"ipv4 access-list XR", " 40 permit ipv4 10.0.0.0/8 any nexthop1 ipv4 10.1.1.1", true, "nexthop1 ipv4 10.1.1.1",
         "forwarding to a next hop has no place in the model"},
        {"ip access-list NX", "  10 permit tcp any any eq 443 psh", false, "psh", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string head = std::string("hostname r1\n") + (*c.list ? std::string(c.list) + "\n" : "");
        const DeviceConfig cfg = parse_any(head + c.entry + "\n");
        const int32_t line = *c.list ? 3 : 2;
        const AclListStatement *st = list_statement(cfg, line);
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->kind == AclListStatement::Kind::entry, c.read);
        EXPECT_EQ(st->words, c.words);
        if (!c.read) EXPECT_STREQ(st->reason, kConditionLeftOut);
        else if (c.reason != nullptr) EXPECT_STREQ(st->reason, c.reason);
        else EXPECT_EQ(st->reason, nullptr);
        /* marked where it is stored: the entry, or the report its builder posts (which raises
         * the line's state then) */
        EXPECT_EQ(cfg.ledger.state(line), LineState::read);
    }
}

/* ASA access-list entries: an ICMP type, a time range or an option the firewall's rows have no
 * place for leave the entry out; "log" with its level and interval is read, an inactive entry is
 * not read. */
TEST(AclNothingWidened, AsaEntries) {
    struct Case {
        const char *entry;
        bool read;
        const char *reason; /* the issue; "" for none */
    } const cases[] = {
        {"access-list A extended permit tcp any any eq 80 log 6 interval 300", true, ""},
        {"access-list A extended permit icmp any any echo-reply", false,
         "left out: condition not representable (echo-reply)|filtering nothing: every entry of the list is left out"},
        {"access-list A extended permit icmp any any 3 4 log", false,
         "left out: condition not representable (3 4)|filtering nothing: every entry of the list is left out"},
        {"access-list A extended deny tcp any any eq 80 time-range NIGHT log", false,
         "left out: condition not representable (time-range NIGHT)|left out: traffic this entry denied now meets the next "
         "entries|filtering nothing: every entry of the list is left out"},
        {"access-list A extended permit tcp any any eq 80 frob", false,
         "left out: condition not representable (frob)|filtering nothing: every entry of the list is left out"},
        {"access-list A standard permit host 10.0.0.5 frob", false,
         "left out: condition not representable (frob)|filtering nothing: every entry of the list is left out"},
        {"access-list A extended deny ip any any inactive", false, "inactive entry not read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const DeviceConfig cfg = parse_any(std::string("ASA Version 9.12(4)\nhostname fw\n") + c.entry + "\n");
        EXPECT_EQ(cfg.pix.aces.size(), c.read ? 1u : 0u);
        EXPECT_EQ(cfg.ledger.state(3), c.read ? LineState::read : LineState::reported);
        std::string reasons;
        for (const Issue &i : cfg.issues) reasons += (reasons.empty() ? "" : "|") + i.reason;
        EXPECT_EQ(reasons, c.reason);
    }
}

/* The lines of the JunOS policy IR for one filter term or policy term. */
std::vector<const JunosPolicyLine *> term_lines(const DeviceConfig &cfg) {
    std::vector<const JunosPolicyLine *> out;
    for (const JunosPolicyLine &l : cfg.junos_policy)
        if (l.kind == JunosPolicyLine::Kind::filter_term || l.kind == JunosPolicyLine::Kind::policy_term) out.push_back(&l);
    return out;
}

/* JunOS filter conditions: ranges, "-except" forms, named ICMP codes and bare host addresses are
 * read (a range of many values as the few it leaves out, negated); a condition the filter records
 * have no place for leaves its whole term out, every line of it reported. */
TEST(FilterNothingWidened, JunosFilterTerms) {
    struct Case {
        const char *from;  /* the term's condition, after "from" */
        bool read;         /* the term is kept */
        int32_t code;      /* the match kind read */
        bool negated;      /* the match is negated */
        const char *value; /* its first value as text */
    } const cases[] = {
        {"ttl 1", false, 0, false, ""},
        {"packet-length 0-64", false, 0, false, ""},
        {"interface ge-0/0/0.0", false, 0, false, ""},
        {"destination-port-except 22", true, kFwDestPort, true, "22"},
        {"source-port [ 1024-65535 ssh ]", true, kFwSourcePort, false, "1024-65535"},
        {"fragment-offset 1-8191", true, kFwFragmentOffset, true, "0"},
        {"fragment-offset 100-200", false, 0, false, ""},
        {"fragment-offset-except 0", true, kFwFragmentOffset, true, "0"},
        {"icmp-code port-unreachable", true, kFwIcmpCode, false, "3"},
        {"icmp-type [ echo-request 13-14 ]", true, kFwIcmpType, false, "8"},
        {"protocol-except tcp", true, kFwProtocol, true, "6"},
        {"precedence 1-7", true, kFwPrecedence, false, "1"},
        {"icmp-type 1-254", true, kFwIcmpType, true, "0"},
        {"source-address 1.2.3.6", true, kFwSourceAddress, false, "1.2.3.6/32"},
        {"destination-address 10.1.0.0/16 except", false, 0, false, ""}, /* an except alone matches nothing */
        {"source-prefix-list TRUSTED except", false, 0, false, ""},      /* a list the file does not define */
        {"dscp-except af11", true, kFwDscp, true, "10"},
    };
    for (const Case &c : cases) {
        for (const bool braces : {false, true}) {
            SCOPED_TRACE(std::string(c.from) + (braces ? " (braces)" : " (set)"));
            const std::string text =
                braces ? std::string("system { host-name j1; }\nfirewall {\n    family inet {\n        filter F {\n"
                                     "            term T {\n                from {\n                    ") +
                             c.from + ";\n                }\n                then discard;\n            }\n        }\n    }\n}\n"
                       : std::string("set system host-name j1\nset firewall family inet filter F term T from ") + c.from +
                             "\nset firewall family inet filter F term T then discard\n";
            const DeviceConfig cfg = parse_any(text);
            const std::vector<const JunosPolicyLine *> lines = term_lines(cfg);
            ASSERT_FALSE(lines.empty());
            const JunosPolicyLine *condition = nullptr;
            int32_t conditions_left_out = 0;
            for (const JunosPolicyLine *l : lines) {
                EXPECT_EQ(l->left_out, !c.read) << "the term is left out whole, or kept whole";
                if (l->op == JunosPolicyLine::Op::fw_ints || l->op == JunosPolicyLine::Op::fw_texts ||
                    l->op == JunosPolicyLine::Op::fw_address)
                    condition = l;
                if (l->reason != nullptr && std::string_view(l->reason).starts_with("left out: ")) ++conditions_left_out;
                if (!c.read && l->op == JunosPolicyLine::Op::discard) {
                    EXPECT_STREQ(l->reason, "left out with its term: a condition of the term is not representable");
                }
            }
            EXPECT_EQ(conditions_left_out, c.read ? 0 : 1);
            if (!c.read) continue;
            ASSERT_NE(condition, nullptr);
            EXPECT_EQ(condition->code, c.code);
            EXPECT_EQ(condition->negated, c.negated);
            const std::string first = condition->op == JunosPolicyLine::Op::fw_ints    ? std::to_string(condition->ints.at(0))
                                      : condition->op == JunosPolicyLine::Op::fw_texts ? condition->texts.at(0)
                                                                                       : condition->text;
            EXPECT_EQ(first, c.value);
            EXPECT_EQ(cfg.ledger.state(condition->line), LineState::read);
        }
    }
}

/* A JunOS policy term with a condition the model has no place for is left out whole; the
 * conditions and actions it holds are read otherwise. A term left out that rejected says that
 * the routes it rejected go on. */
TEST(FilterNothingWidened, JunosPolicyTerms) {
    const DeviceConfig cfg = parse_any("set system host-name j1\n"
                                       "set policy-options policy-statement P term A from instance BLUE\n"
                                       "set policy-options policy-statement P term A then reject\n"
                                       "set policy-options policy-statement P term B from protocol static\n"
                                       "set policy-options policy-statement P term B then accept\n"
                                       "set policy-options policy-statement P term C from prefix-list-filter PL orlonger\n"
                                       "set policy-options policy-statement P term C then accept\n"
                                       "set policy-options policy-statement P description \"edge\"\n");
    std::vector<std::string> seen;
    bool deny_said = false; /* the term's second report, on the line that left it out */
    for (const JunosPolicyLine &l : cfg.junos_policy) {
        seen.push_back(std::to_string(l.line) + (l.left_out ? " out" : " in") + (l.reason ? std::string(": ") + l.reason : ""));
        if (l.deny_left_out) deny_said = deny_said || l.line == 2;
    }
    EXPECT_TRUE(deny_said);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "2 out: left out: condition not representable",
                        "3 out: left out with its term: a condition of the term is not representable",
                        "4 in",
                        "5 in",
                        "6 out: left out: condition not representable",
                        "7 out: left out with its term: a condition of the term is not representable",
                        "8 in: not read: the model has no place for it",
                    }));
}

/* "prefix-list-filter LIST MODIFIER" is a route filter of each prefix of the list with the
 * modifier, in both JunOS forms, the list defined before or after the policy; a list not
 * configured, empty, of IPv6 prefixes or made by "apply-path" leaves the term out. */
TEST(FilterNothingWidened, JunosPrefixListFilters) {
    struct Case {
        const char *name;
        const char *text;
        const char *filters; /* the route filters of the term's condition, "|"-joined; "out" */
    } const cases[] = {
        {"set form, list after",
         "set policy-options policy-statement P term A from prefix-list-filter PL orlonger\n"
         "set policy-options policy-statement P term A then accept\n"
         "set policy-options prefix-list PL 10.1.0.0/16\n"
         "set policy-options prefix-list PL 10.2.0.0/16\n",
         "10.1.0.0/16 orlonger|10.2.0.0/16 orlonger"},
        {"upto",
         "set policy-options prefix-list PL 10.1.0.0/16\n"
         "set policy-options policy-statement P term A from prefix-list-filter PL upto /24\n",
         "10.1.0.0/16 upto /24"},
        {"braces form",
         "policy-options {\n prefix-list PL { 192.0.2.0/24; }\n policy-statement P {\n  term A {\n"
         "   from prefix-list-filter PL longer;\n   then accept;\n  }\n }\n}\n",
         "192.0.2.0/24 longer"},
        {"list not configured", "set policy-options policy-statement P term A from prefix-list-filter NONE orlonger\n", "out"},
        {"IPv6 list",
         "set policy-options prefix-list V6 2001:db8::/32\n"
         "set policy-options policy-statement P term A from prefix-list-filter V6 orlonger\n",
         "out"},
        {"apply-path naming no statement",
         "set policy-options prefix-list AP apply-path \"protocols bgp group <*> neighbor <*>\"\n"
         "set policy-options policy-statement P term A from prefix-list-filter AP orlonger\n",
         "out"},
        {"apply-path expanded",
         "set policy-options prefix-list AP apply-path \"protocols bgp group <*> neighbor <*>\"\n"
         "set policy-options policy-statement P term A from prefix-list-filter AP orlonger\n"
         "set protocols bgp group G neighbor 192.0.2.1 peer-as 65001\n",
         "192.0.2.1/32 orlonger"},
        {"apply-path in braces, the statements after it",
         "policy-options {\n prefix-list NTP { apply-path \"system ntp server <*>\"; }\n"
         " policy-statement P { term A { from prefix-list-filter NTP orlonger; then accept; } }\n}\n"
         "system { ntp { server 10.9.9.1; server 10.9.9.2 prefer; } }\n",
         "10.9.9.1/32 orlonger|10.9.9.2/32 orlonger"},
        {"unknown modifier",
         "set policy-options prefix-list PL 10.1.0.0/16\n"
         "set policy-options policy-statement P term A from prefix-list-filter PL through 10.1.1.0/24\n",
         "out"},
    };
    for (const Case &c : cases) {
        const DeviceConfig cfg =
            parse_any(std::string(c.text).starts_with("set ") ? std::string("set system host-name j1\n") + c.text
                                                              : std::string("system { host-name j1; }\n") + c.text);
        std::string filters = "none";
        for (const JunosPolicyLine &l : cfg.junos_policy) {
            /* left out: its words, or the report naming the list the file does not define */
            if (l.left_out && (l.words.rfind("prefix-list-filter", 0) == 0 ||
                               (l.op == JunosPolicyLine::Op::route_filter && !l.prefix_list.empty())))
                filters = "out";
            if (l.op != JunosPolicyLine::Op::route_filter || l.left_out) continue;
            filters.clear();
            for (const std::string &f : l.texts) filters += (filters.empty() ? "" : "|") + f;
        }
        EXPECT_EQ(filters, c.filters) << c.name;
    }
}

/* "policy-options prefix-list NAME apply-path PATH": the list holds the last word of each
 * statement of the file PATH names ("<*>" any word, "<ge-*>" the words it matches), an address as
 * a /32, each once, inherited statements too, wherever the statements stand; a path that gives no
 * IPv4 address is reported with why, never as malformed. */
TEST(JunosPrefixLists, ApplyPathTakesTheFilesOwnStatements) {
    struct Case {
        const char *name;
        const char *text;    /* after the host name, set form */
        const char *entries; /* the list's entries, "|"-joined */
        const char *issue;   /* the report on the apply-path line; "" for none */
    } const cases[] = {
        {"bgp neighbours of every group and instance",
         "set policy-options prefix-list PEERS apply-path \"protocols bgp group <*> neighbor <*>\"\n"
         "set protocols bgp group A neighbor 192.0.2.1 peer-as 65001\n"
         "set protocols bgp group A neighbor 192.0.2.1 description one\n"
         "set protocols bgp group B neighbor 192.0.2.9\n"
         "set routing-instances R protocols bgp group C neighbor 198.51.100.1\n",
         "192.0.2.1/32|192.0.2.9/32", ""},
        {"a wildcard of part of a word",
         "set policy-options prefix-list ADDR apply-path \"interfaces <ge-*> unit <*> family inet address <*>\"\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.1.0.1/24\n"
         "set interfaces xe-0/0/0 unit 0 family inet address 10.2.0.1/24\n",
         "10.1.0.0/24", ""},
        {"a group's statements where they apply",
         "set groups G protocols bgp group A neighbor 192.0.2.5\n"
         "set apply-groups G\n"
         "set policy-options prefix-list PEERS apply-path \"protocols bgp group <*> neighbor <*>\"\n",
         "192.0.2.5/32", ""},
        {"a path naming no statement", "set policy-options prefix-list NTP apply-path \"system ntp server <*>\"\n", "",
         "not read: the path names no statement of the file"},
        {"IPv6 neighbours only",
         "set policy-options prefix-list PEERS apply-path \"protocols bgp group <*> neighbor <*>\"\n"
         "set protocols bgp group A neighbor 2001:db8::1\n",
         "", "not read: the path gives IPv6 addresses only, which no IPv4 prefix list holds"},
        {"words that are no address",
         "set policy-options prefix-list NAMES apply-path \"protocols bgp group <*>\"\n"
         "set protocols bgp group A neighbor 192.0.2.1\n",
         "", "not read: the statements the path names give no address"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceConfig cfg = parse_any(std::string("set system host-name j1\n") + c.text);
        std::string entries, issue;
        int32_t line = 0;
        for (const PrefixListStatement &p : cfg.prefix_lists) {
            char dotted[16];
            format_ipv4(p.prefix.value, dotted);
            entries +=
                (entries.empty() ? "" : "|") + std::string(dotted) + "/" + std::to_string(__builtin_popcount(p.prefix.mask));
        }
        for (const Issue &i : cfg.issues)
            if (i.statement.find("apply-path") != std::string::npos) issue = i.reason, line = i.line;
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(issue, c.issue);
        for (const Issue &i : cfg.issues) EXPECT_EQ(i.reason.find("malformed"), std::string::npos) << i.reason;
        /* the apply-path line is read where it made entries, else reported */
        int32_t at = 0;
        for (std::size_t n = 0, start = 0; start < std::string_view(c.text).size(); ++n) {
            const std::string_view text(c.text);
            const std::size_t end = text.find('\n', start);
            if (text.substr(start, end - start).find("apply-path") != std::string_view::npos) at = static_cast<int32_t>(n) + 2;
            start = end + 1;
        }
        EXPECT_EQ(cfg.ledger.state(at), *c.issue ? LineState::reported : LineState::read);
        if (*c.issue) {
            EXPECT_EQ(line, at);
        }
    }
}

/* The addresses and prefix lists of one JunOS filter field ("source-address" with
 * "source-prefix-list", the destination's, "address" with "prefix-list") are one longest-match
 * list ending in an implicit "0.0.0.0/0 except". The term keeps them as address rows only where
 * the rows give the same verdict (positive rows alternatives, "Not Equals" rows all holding, an
 * except list written as its prefixes); otherwise it is left out with the reason. Both forms. */
TEST(FilterNothingWidened, JunosAddressFieldsAreOneLongestMatchList) {
    struct Case {
        const char *name;
        std::vector<std::string> from; /* the field's statements, after "from", in file order */
        const char *kept;              /* the rows the term keeps ("code[!]=values", "|"-joined), or "out: REPORT" */
    } const cases[] = {
        {"routing-engine guard",
         {"source-address 0.0.0.0/0", "source-prefix-list PEERS except"},
         "19=0.0.0.0/0|19!=192.0.2.1/32,192.0.2.2/32"},
        {"destination list except",
         {"destination-address 0.0.0.0/0", "destination-prefix-list PEERS except"},
         "16=0.0.0.0/0|16!=192.0.2.1/32,192.0.2.2/32"},
        {"except beside a positive it lies in",
         {"destination-address 10.0.0.0/8", "destination-address 10.1.0.0/16 except", "destination-address 172.16.0.0/12"},
         "16=10.0.0.0/8|16!=10.1.0.0/16|16=172.16.0.0/12"},
        {"positive list beside an except",
         {"source-prefix-list PEERS", "source-address 10.0.0.0/8 except"},
         "20=PEERS|19!=10.0.0.0/8"},
        {"the implicit end written out", {"source-address 10.0.0.0/8", "source-address 0.0.0.0/0 except"}, "19=10.0.0.0/8"},
        {"fields apart",
         {"source-address 10.0.0.0/8", "destination-address 0.0.0.0/0", "destination-address 10.9.0.0/16 except"},
         "19=10.0.0.0/8|16=0.0.0.0/0|16!=10.9.0.0/16"},
        {"a lone except",
         {"source-address 10.20.0.0/16 except"},
         "out: left out: the condition matches no packet (source-address: every entry is an except, and the list ends in "
         "0.0.0.0/0 except)"},
        {"an except list alone",
         {"source-prefix-list PEERS except"},
         "out: left out: the condition matches no packet (source-prefix-list: every entry is an except, and the list ends in "
         "0.0.0.0/0 except)"},
        {"a prefix inside an except inside a prefix",
         {"destination-address 10.0.0.0/8", "destination-address 10.1.0.0/16 except", "destination-address 10.1.1.0/24"},
         "out: left out: condition not representable (10.1.1.0/24 inside 10.1.0.0/16 except: the longest match has no place in "
         "the model)"},
        {"a list's prefix inside an except",
         {"source-prefix-list PEERS", "source-address 192.0.2.0/24 except"},
         "out: left out: condition not representable (192.0.2.1/32 inside 192.0.2.0/24 except: the longest match has no place "
         "in the model)"},
        {"either address with an except",
         {"address 0.0.0.0/0", "address 10.40.0.0/16 except"},
         "out: left out: condition not representable (address 10.40.0.0/16 except: the device tests the source and the "
         "destination apart)"},
        {"either list with an except",
         {"address 0.0.0.0/0", "prefix-list PEERS except"},
         "out: left out: condition not representable (prefix-list PEERS except: the device tests the source and the "
         "destination apart)"},
        {"a list the file does not define",
         {"source-address 0.0.0.0/0", "source-prefix-list NONE except"},
         "out: left out: condition not representable (source-prefix-list NONE except: the prefix list is not defined in the "
         "file)"},
    };
    const std::string lists =
        "set policy-options prefix-list PEERS 192.0.2.1/32\nset policy-options prefix-list PEERS 192.0.2.2\n";
    const std::string lists_braces = "policy-options { prefix-list PEERS { 192.0.2.1/32; 192.0.2.2; } }\n";
    for (const Case &c : cases) {
        for (const bool braces : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (braces ? " (braces)" : " (set)"));
            std::string text;
            if (braces) {
                /* as JunOS shows it: a block per keyword holding its values */
                text = "system { host-name j1; }\n" + lists_braces + "firewall { family inet { filter F { term T {\n from {\n";
                std::vector<std::string> keywords;
                for (const std::string &f : c.from)
                    if (std::find(keywords.begin(), keywords.end(), f.substr(0, f.find(' '))) == keywords.end())
                        keywords.push_back(f.substr(0, f.find(' ')));
                for (const std::string &k : keywords) {
                    text += "  " + k + " {\n";
                    for (const std::string &f : c.from)
                        if (f.substr(0, f.find(' ')) == k) text += "   " + f.substr(f.find(' ') + 1) + ";\n";
                    text += "  }\n";
                }
                text += " }\n then discard;\n} } } }\n";
            } else {
                text = "set system host-name j1\n" + lists;
                for (const std::string &f : c.from) text += "set firewall family inet filter F term T from " + f + "\n";
                text += "set firewall family inet filter F term T then discard\n";
            }
            const DeviceConfig cfg = parse_any(text);
            std::string kept, report;
            for (const JunosPolicyLine *l : term_lines(cfg)) {
                if (l->left_out && l->reason != nullptr && std::string_view(l->reason).starts_with("left out: ") &&
                    report.empty()) {
                    report = "out: " + std::string(l->reason) + " (" + l->words + ")";
                    EXPECT_TRUE(l->deny_left_out) << "the term discarded: its traffic meets the next terms";
                }
                if (l->left_out || (l->op != JunosPolicyLine::Op::fw_address && l->op != JunosPolicyLine::Op::fw_texts)) continue;
                std::string values = l->texts.empty() || l->op == JunosPolicyLine::Op::fw_texts ? l->text : "";
                for (const std::string &x : l->texts) values += (values.empty() ? "" : ",") + x;
                kept += (kept.empty() ? "" : "|") + std::to_string(l->code) + (l->negated ? "!=" : "=") + values;
            }
            EXPECT_EQ(report.empty() ? kept : report, c.kept);
            for (const JunosPolicyLine *l : term_lines(cfg)) EXPECT_TRUE(cfg.ledger.accounted(l->line)) << "line " << l->line;
        }
    }
}

/* A JunOS quoted string is one word whatever blanks it holds, its escapes undone, in both forms:
 * a filter, term, policy, community or prefix list named so keeps its whole name (a name cut at
 * its blank made a term with no condition that accepted everything) and the words after it keep
 * their meaning; an interface description keeps its escaped quote. */
TEST(JunosQuotedNames, OneWordWithItsEscapes) {
    struct Case {
        const char *name;
        const char *set_text;    /* the statements in set form */
        const char *braces_text; /* the same in braces form */
    } const cases[] = {
        {"filter and term",
         "set firewall family inet filter \"edge in\" term \"block bad\" from source-address 10.9.0.0/16\n"
         "set firewall family inet filter \"edge in\" term \"block bad\" then discard\n",
         "firewall { family inet { filter \"edge in\" { term \"block bad\" {\n from { source-address 10.9.0.0/16; }\n"
         " then discard;\n } } } }\n"},
        {"policy term", "set policy-options policy-statement \"to peers\" term \"reject bad\" then reject\n",
         "policy-options { policy-statement \"to peers\" { term \"reject bad\" { then reject; } } }\n"},
        {"escaped quote", "set firewall filter F term \"say \\\"hi\\\"\" then accept\n",
         "firewall { filter F { term \"say \\\"hi\\\"\" { then accept; } } }\n"},
        {"prefix list and community",
         "set policy-options prefix-list \"bad nets\" 10.66.0.0/16\n"
         "set policy-options community \"no export\" members 65000:1\n"
         "set interfaces ge-0/0/0 description \"to \\\"core\\\" a\"\n",
         "policy-options { prefix-list \"bad nets\" { 10.66.0.0/16; }\n community \"no export\" members 65000:1; }\n"
         "interfaces { ge-0/0/0 { description \"to \\\"core\\\" a\"; } }\n"},
    };
    for (const Case &c : cases) {
        for (const bool braces : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (braces ? " (braces)" : " (set)"));
            const DeviceConfig cfg = parse_any(braces ? std::string("system { host-name j1; }\n") + c.braces_text
                                                      : std::string("set system host-name j1\n") + c.set_text);
            std::vector<std::string> seen;
            for (const JunosPolicyLine &l : cfg.junos_policy)
                seen.push_back(l.name + "|" + l.term + "|" + std::to_string(static_cast<int>(l.op)) +
                               (l.reason != nullptr ? std::string("|") + l.reason : ""));
            for (const PrefixListStatement &p : cfg.prefix_lists) seen.push_back("prefix list " + p.name);
            for (const PolicyListStatement &p : cfg.policy_lists) seen.push_back("community " + p.name);
            for (const Interface &i : cfg.interfaces)
                if (!i.description.empty()) seen.push_back("description " + i.description);
            for (const Issue &i : cfg.issues) seen.push_back("issue " + i.statement + ": " + i.reason);
            const auto op = [](JunosPolicyLine::Op o) { return std::to_string(static_cast<int>(o)); };
            std::vector<std::string> expected;
            if (std::string_view(c.name) == "filter and term") {
                expected = {"edge in|block bad|" + op(JunosPolicyLine::Op::fw_address),
                            "edge in|block bad|" + op(JunosPolicyLine::Op::discard)};
                if (braces) /* the blocks' headers: the filter, the term, its "from" */
                    expected.insert(expected.begin(), {"edge in||" + op(JunosPolicyLine::Op::none),
                                                       "edge in|block bad|" + op(JunosPolicyLine::Op::none),
                                                       "edge in|block bad|" + op(JunosPolicyLine::Op::none)});
            } else if (std::string_view(c.name) == "policy term") {
                expected = {"to peers|reject bad|" + op(JunosPolicyLine::Op::reject)};
                if (braces)
                    expected.insert(expected.begin(), {"to peers||" + op(JunosPolicyLine::Op::none),
                                                       "to peers|reject bad|" + op(JunosPolicyLine::Op::none)});
            } else if (std::string_view(c.name) == "escaped quote") {
                expected = {"F|say \"hi\"|" + op(JunosPolicyLine::Op::accept)};
                if (braces)
                    expected.insert(expected.begin(),
                                    {"F||" + op(JunosPolicyLine::Op::none), "F|say \"hi\"|" + op(JunosPolicyLine::Op::none)});
            } else {
                expected = {"prefix list bad nets", "community no export", "description to \"core\" a"};
            }
            EXPECT_EQ(seen, expected);
        }
    }
}

/* Of a quoted string's backslashes only the escapes of its quoting go (a quote, a backslash): a
 * community's regular expression keeps "\?" and "\." whole, in both forms. */
TEST(JunosQuotedNames, RegularExpressionKeepsItsEscapes) {
    for (const char *text : {"set system host-name j1\n"
                             "set policy-options community RX members \"^_200_5?(1-3)*\\?:[^3]+$\"\n"
                             "set policy-options community DOT members \"^65000:1\\..*$\"\n"
                             "set policy-options community Q members \"a\\\"b\\\\c\"\n",
                             "system { host-name j1; }\npolicy-options {\n"
                             " community RX members \"^_200_5?(1-3)*\\?:[^3]+$\";\n"
                             " community DOT members \"^65000:1\\..*$\";\n"
                             " community Q members \"a\\\"b\\\\c\";\n}\n"}) {
        SCOPED_TRACE(text);
        const DeviceConfig cfg = parse_any(text);
        std::vector<std::string> seen;
        for (const PolicyListStatement &p : cfg.policy_lists)
            seen.push_back(p.name + " " + (p.expanded ? p.text : p.values.empty() ? "" : p.values.front()));
        EXPECT_EQ(seen, (std::vector<std::string>{"RX ^_200_5?(1-3)*\\?:[^3]+$", "DOT ^65000:1\\..*$", "Q a\"b\\c"}));
    }
}

} // namespace
