/* Firewall filter records (ownership, names) and their writer through the attribute pass. */
#include <cstring>

#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_firewall_filter.h"
#include "support/pool_balance.h"

namespace attrs_test {
namespace {

char *copy(const char *s) { return prg_string_copy(s); }

PrgT_List *texts(std::initializer_list<const char *> items) {
    PrgT_List *l = prg_list_create();
    for (const char *s : items) prg_list_insert(l, copy(s), -1);
    return l;
}

PrgT_List *integers(std::initializer_list<int32_t> items) {
    PrgT_List *l = prg_list_create();
    for (int32_t v : items) {
        auto *p = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
        *p = v;
        prg_list_insert(l, p, -1);
    }
    return l;
}

PrgT_List *addresses(std::initializer_list<const char *> items) {
    PrgT_List *l = prg_list_create();
    for (const char *s : items) {
        RtrT_Firewall_Filter_Term_Match_Address_Entry *e = Rtr_Firewall_Filter_Term_Match_Address_Entry_Create();
        e->address = copy(s);
        prg_list_insert(l, e, -1);
    }
    return l;
}

RtrT_Firewall_Filter_Term_Match *match(RtrT_Firewall_Filter_Term *t, int32_t kind, void *value, int32_t negated = 0) {
    RtrT_Firewall_Filter_Term_Match *m = Rtr_Firewall_Filter_Term_Match_Create();
    m->kind = kind;
    m->value = value;
    m->negated = negated;
    prg_list_insert(t->match_lptr, m, -1);
    return m;
}

void modifier(RtrT_Firewall_Filter_Term *t, int32_t kind, const char *text, int32_t number = 0) {
    RtrT_Firewall_Filter_Term_Action_Modifier *m = Rtr_Firewall_Filter_Term_Action_Modifier_Create();
    m->kind = kind;
    if (kind == 3) std::memcpy(&m->value, &number, sizeof number);
    else if (text) m->value = copy(text);
    prg_list_insert(t->modifier_lptr, m, -1);
}

RtrT_Firewall_Filter_Term *term(RtrT_Firewall_Filter *f, const char *name) {
    RtrT_Firewall_Filter_Term *t = Rtr_Firewall_Filter_Term_Create();
    if (name) Rtr_Firewall_Filter_Term_Name_Set(t, name);
    prg_list_insert(f->term_lptr, t, -1);
    return t;
}

using FirewallFilterRecords = PoolBalanceTest;

TEST_F(FirewallFilterRecords, NamesKeepAnEqualCopyAndReplaceADifferentOne) {
    RtrT_Firewall_Filter *f = Rtr_Firewall_Filter_Create();
    Rtr_Firewall_Filter_Name_Set(f, "edge-in");
    char *held = f->name;
    Rtr_Firewall_Filter_Name_Set(f, "edge-in");
    EXPECT_EQ(f->name, held);
    Rtr_Firewall_Filter_Name_Set(f, "Edge-in");
    EXPECT_STREQ(f->name, "Edge-in");
    RtrT_Firewall_Filter_Term *t = term(f, "t1");
    EXPECT_EQ(t->action, RTRC_FW_ACTION_ACCEPT);
    Rtr_Firewall_Filter_Term_Name_Set(t, "t2");
    EXPECT_STREQ(t->name, "t2");
    Rtr_Firewall_Filter_Destroy(f);
}

/* Every value form is released by its owner's destroy: every pool, string category and general
 * allocation is back at its count (and ASan reports any double free). */
TEST_F(FirewallFilterRecords, DestroyReleasesEveryValueForm) {
    const pool_balance_check balance;
    RtrT_Firewall_Filter *f = Rtr_Firewall_Filter_Create();
    RtrT_Firewall_Filter_Term *t = term(f, "all");
    for (int32_t k : {1, 2, 3, 4, 11, 14, 17, 18, 20}) match(t, k, texts({"a", "b"}));
    for (int32_t k : {6, 7, 8, 12, 13}) match(t, k, integers({1, -2}));
    for (int32_t k : {15, 16, 19}) match(t, k, addresses({"10.0.0.0/8", "192.0.2.1/32"}));
    for (int32_t k : {21, 22, 23, 26}) match(t, k, copy("x"));
    for (int32_t k : {5, 9, 10, 24, 25, 27, 99}) match(t, k, nullptr);
    match(t, 3, nullptr); // a list kind whose plugin made no list
    for (int32_t k : {0, 1, 4, 7, 8}) modifier(t, k, "name");
    modifier(t, 1, nullptr);
    for (int32_t k : {2, 3, 5, 6, 42}) modifier(t, k, nullptr, 1);
    t->action = RTRC_FW_ACTION_WITH_TEXT;
    t->action_value = copy("routing-instance blue");
    RtrT_Firewall_Filter_Term *plain = term(f, nullptr);
    plain->action = RTRC_FW_ACTION_DISCARD;
    plain->action_value = const_cast<char *>("not owned"); // not released for other actions
    EXPECT_EQ(prg_list_size(t->match_lptr), 29);
    EXPECT_EQ(prg_list_size(t->modifier_lptr), 11);
    Rtr_Firewall_Filter_Destroy(f);
    Rtr_Firewall_Filter_Destroy(nullptr);
    balance.check(" " + pool_balance_report());
}

TEST_F(FirewallFilterRecords, DescriptionGetOrCreateAndDestroy) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    RtrT_Firewall_Filter *f = Rtr_Description_Firewall_By_Label_Get(d, "protect-re");
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->name, "protect-re");
    EXPECT_EQ(prg_list_size(f->term_lptr), 0);
    EXPECT_EQ(Rtr_Description_Firewall_By_Label_Get(d, "protect-re"), f);
    term(f, "t")->action = RTRC_FW_ACTION_REJECT;
    Rtr_Description_Destroy(d);
}

class FirewallFilterWriterTest : public AttrsTest {
protected:
    EtsT_Obj_Handle router() {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "R1", "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
};

TEST_F(FirewallFilterWriterTest, FiltersTermsMatchesAndModifiersInListOrder) {
    const EtsT_Obj_Handle n = router();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Firewall_Filter *f = Rtr_Description_Firewall_By_Label_Get(d, "edge");
    RtrT_Firewall_Filter_Term *t1 = term(f, "block-bad");
    match(t1, 19, addresses({"10.0.0.0/8", "172.16.0.0/12"}));
    match(t1, 13, integers({6, -1}), 1); // -1 is the unset marker, no protocol: never written as one
    match(t1, 20, texts({"bogons"}), 1); // an excepted list stays negated: never the list it excludes
    match(t1, 17, texts({"peers"}));
    match(t1, 23, copy("syn & !ack"));
    match(t1, 5, nullptr, 1);
    modifier(t1, 0, "bad-count");
    modifier(t1, 3, nullptr, 0);
    modifier(t1, 3, nullptr, 1);
    modifier(t1, 1, nullptr);
    modifier(t1, 6, nullptr);
    t1->action = RTRC_FW_ACTION_DISCARD;
    term(f, "rest"); // action never set: accept; no matches, no modifiers
    RtrT_Firewall_Filter_Term *t3 = term(f, "text-action");
    t3->action = RTRC_FW_ACTION_WITH_TEXT;
    t3->action_value = copy("routing-instance blue");
    Rtr_Description_Firewall_By_Label_Get(d, "empty");

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string t = "IP Routing Parameters.Firewall Filter Configuration";
    ASSERT_EQ(count(n, t), 2);
    const std::string f0 = t + " [0].Filter Configuration";
    EXPECT_EQ(count(n, f0), 3);
    const std::string m = f0 + " [0].Match Info";
    EXPECT_EQ(count(n, m), 6);
    const struct {
        std::string path, expected;
    } cells[] = {
        {t + " [0].Filter Name", "edge"},
        {t + " [1].Filter Name", "empty"},
        {f0 + " [0].Term Name", "block-bad"},
        {f0 + " [0].Action", "Discard"},
        {f0 + " [1].Action", "Accept"},
        {f0 + " [2].Action", "<unreadable>"},
        {m + " [0].Match Condition", "Equals"},
        {m + " [0].Match Property", "Source IP Address"},
        {m + " [0].Match Value(s) [0].Value", "10.0.0.0/8"},
        {m + " [0].Match Value(s) [1].Value", "172.16.0.0/12"},
        {m + " [1].Match Condition", "Not Equals"},
        {m + " [1].Match Property", "Protocol"},
        {m + " [1].Match Value(s) [0].Value", "6"},
        {m + " [2].Match Condition", "Not Equals"},
        {m + " [2].Match Property", "Source IP Address"},
        {m + " [2].Match Value(s) [0].Value", "bogons"},
        {m + " [3].Match Condition", "Prefix List"},
        {m + " [3].Match Property", "Dest IP Address"},
        {m + " [3].Match Value(s) [0].Value", "peers"},
        {m + " [4].Match Property", "TCP Flags"},
        {m + " [4].Match Value(s) [0].Value", "syn & !ack"},
        {m + " [5].Match Condition", "Not Equals"},
        {m + " [5].Match Property", "<unreadable>"},
        {f0 + " [0].Set Info [0].Set Attribute", "Count"},
        {f0 + " [0].Set Info [0].Set Value", "bad-count"},
        {f0 + " [0].Set Info [1].Set Value", "High"},
        {f0 + " [0].Set Info [2].Set Value", "Low"},
        {f0 + " [0].Set Info [3].Set Attribute", "Forwarding Class"},
        {f0 + " [0].Set Info [3].Set Value", "<unreadable>"},
        {f0 + " [0].Set Info [4].Set Attribute", "Syslog"},
        {f0 + " [0].Set Info [4].Set Value", "Enabled"},
    };
    for (const auto &c : cells) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(text(n, c.path), c.expected);
    }
    EXPECT_EQ(count(n, m + " [1].Match Value(s)"), 1);
    EXPECT_EQ(count(n, m + " [4].Match Value(s)"), 1);
    EXPECT_EQ(count(n, m + " [5].Match Value(s)"), 0);
    EXPECT_EQ(count(n, f0 + " [1].Match Info"), 0);
    EXPECT_EQ(count(n, t + " [1].Filter Configuration"), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(FirewallFilterWriterTest, NoFiltersLeaveTheTableAndLogNothing) {
    const EtsT_Obj_Handle n = router();
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Firewall Filter Configuration.count", 1);
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Firewall Filter Configuration [0].Filter Name", "kept");
    RtrT_Router_Desc *d = desc(n);
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(text(n, "IP Routing Parameters.Firewall Filter Configuration [0].Filter Name"), "kept");
    prg_list_destroy(d->firewall_filter_lptr, 0); // the description made an empty list; none at all is ignored too
    d->firewall_filter_lptr = nullptr;
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    EXPECT_EQ(count(n, "IP Routing Parameters.Firewall Filter Configuration"), 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(FirewallFilterWriterTest, MissingTableIsReportedOnceAndTheImportGoesOn) {
    const EtsT_Obj_Handle n = node(); // the trimmed test model has no firewall filter table
    RtrT_Router_Desc *d = desc(n);
    term(Rtr_Description_Firewall_By_Label_Get(d, "edge"), "t");
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    int found = 0;
    for (const std::string &line : messages())
        if (line.find("Cannot access Firewall Filter Configuration attribute table.") != std::string::npos) ++found;
    EXPECT_EQ(found, 1);
}

} // namespace
} // namespace attrs_test
