/* AAA session information (the two decision operations), named method lists, session
 * configuration and the AAA interface table: what is found, created and reordered, and release
 * of everything with the record set. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_edm_common.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

// Exercises the AAA records held under security_router and checks which call finds, creates,
// reorders or removes an entry. The fixture builds a new record set before a test body and
// destroys it afterwards, so texts and lists attached to a record are released along with it. Test
// bodies change the records through the library calls or by direct field writes, then read the
// resulting lists by index. Order matters throughout, because the plain getters work on the tail
// entry of a list, so a create or a lookup that moves an entry changes what later calls see.
class AaaMethodListsTest : public PoolBalanceTest {
protected:
    // The base set-up runs first and the record set is created after it; TearDown mirrors this, so
    // the whole life of the record set lies between the two base calls.
    void SetUp() override {
        PoolBalanceTest::SetUp();
        common_ = Rtr_Edm_Common_Create();
    }
    // The record set must go before the base tear-down, otherwise its records would still be
    // allocated when the base finishes.
    void TearDown() override {
        Rtr_Edm_Common_Destroy(common_);
        PoolBalanceTest::TearDown();
    }
    // List elements are untyped, so the caller must name the type the list really holds; the cast
    // checks nothing.
    template <typename T>
    static T *at(PrgT_List *list, int32_t i) {
        return static_cast<T *>(prg_list_access(list, i));
    }
    // Flattens a list into its method names in order, so that one comparison checks both content
    // and position. A missing element or name becomes "(none)" instead of building a string from
    // null.
    static std::vector<std::string> names(const RtrT_Edm_AAA_Session_Method_Lists *ml) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(ml->methods); ++i) {
            const auto *m = at<RtrT_Edm_AAA_Session_Methods>(ml->methods, i);
            out.push_back(m && m->name ? m->name : "(none)");
        }
        return out;
    }
    // Reads through common_ on every call, so it is valid only between SetUp and TearDown.
    RtrT_Edm_Security *sec() { return common_->security_router; }
    RtrT_Edm_Common *common_ = nullptr;
};

// A list is matched by type text and session kind together. The last argument picks the end of the
// list: 0 appends and 1 puts the method in front.
TEST_F(AaaMethodListsTest, AuthMethodsAppendOrPrependToTheSameList) {
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, "login", "group tacacs+", 1, RTRC_AAA_SESSION_TELNET, 0);
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, "login", "local", 0, RTRC_AAA_SESSION_TELNET, 1);
    ASSERT_EQ(prg_list_size(sec()->aaa_session_information), 1);
    auto *s = at<RtrT_Edm_AAA_Session_Information>(sec()->aaa_session_information, 0);
    EXPECT_EQ(s->functionality, RTRC_AAA_AUTHENTICATION);
    ASSERT_EQ(prg_list_size(s->method_lists), 1);
    auto *ml = at<RtrT_Edm_AAA_Session_Method_Lists>(s->method_lists, 0);
    EXPECT_STREQ(ml->type, "login");
    EXPECT_EQ(ml->session_type, RTRC_AAA_SESSION_TELNET);
    EXPECT_EQ(ml->status, 0); /* not touched */
    EXPECT_EQ(names(ml), (std::vector<std::string>{"local", "group tacacs+"}));
    // The status argument lands on the method and travels with it: "local" came second with 0 and
    // now stands first, "group tacacs+" came first with 1.
    EXPECT_EQ(at<RtrT_Edm_AAA_Session_Methods>(ml->methods, 0)->status, 0);
    EXPECT_EQ(at<RtrT_Edm_AAA_Session_Methods>(ml->methods, 1)->status, 1);

    /* Type texts are exact (case matters); another session kind is another list. */
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, "LOGIN", "line", 1, RTRC_AAA_SESSION_TELNET, 0);
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, "login", "enable", 1, RTRC_AAA_SESSION_CONSOLE, 0);
    // Three lists now exist: login for telnet, LOGIN for telnet and login for console.
    EXPECT_EQ(prg_list_size(s->method_lists), 3);
    /* A null type never matches: each call makes a new list. */
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, nullptr, "none", 1, RTRC_AAA_SESSION_TELNET, 0);
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, nullptr, "none", 1, RTRC_AAA_SESSION_TELNET, 0);
    EXPECT_EQ(prg_list_size(s->method_lists), 5);

    /* Of two matching lists the last one gets the method. */
    RtrT_Edm_AAA_Session_Method_Lists *dup = Rtr_Edm_AAA_Session_Method_Lists_Create_Add(common_, 1);
    // The list was added to the only session entry, so filling in these two fields makes it a
    // second match for login over telnet. The type must be a heap copy because the record owns it.
    dup->type = prg_string_copy("login");
    dup->session_type = RTRC_AAA_SESSION_TELNET;
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, "login", "radius", 1, RTRC_AAA_SESSION_TELNET, 0);
    EXPECT_EQ(names(dup), (std::vector<std::string>{"radius"}));
    EXPECT_EQ(names(ml).size(), 2u);
}

// Unlike the authentication call, this one takes up to two methods and stores the status and the
// options on the list itself.
TEST_F(AaaMethodListsTest, AuthorAcctMethodsUpdateTheFirstMatchingList) {
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, "exec", "group a", "group b", 1, RTRC_AAA_SESSION_ALL,
                                        "start-stop");
    // A null second method adds nothing and null options keep the earlier "start-stop", but the
    // status is overwritten, here from 1 to 0.
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, "exec", "local", nullptr, 0, RTRC_AAA_SESSION_ALL,
                                        nullptr);
    auto *s = at<RtrT_Edm_AAA_Session_Information>(sec()->aaa_session_information, 0);
    ASSERT_EQ(prg_list_size(s->method_lists), 1);
    auto *ml = at<RtrT_Edm_AAA_Session_Method_Lists>(s->method_lists, 0);
    EXPECT_EQ(names(ml), (std::vector<std::string>{"group a", "group b", "local"}));
    EXPECT_EQ(ml->status, 0);
    EXPECT_STREQ(ml->options, "start-stop");
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, "exec", "", "tail", 1, RTRC_AAA_SESSION_ALL,
                                        "stop-only");
    // One name was added to the three already there, at the tail, while new non-null options
    // replaced the old ones.
    EXPECT_EQ(names(ml).back(), "tail");
    EXPECT_EQ(names(ml).size(), 4u);
    EXPECT_STREQ(ml->options, "stop-only");
    EXPECT_EQ(ml->status, 1);
    /* No methods at all: the list still gets its status. */
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, "exec", nullptr, nullptr, 0, RTRC_AAA_SESSION_ALL,
                                        nullptr);
    EXPECT_EQ(ml->status, 0);
    EXPECT_EQ(names(ml).size(), 4u);
    /* A null type makes a new list per call. */
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, nullptr, nullptr, nullptr, 1, RTRC_AAA_SESSION_ALL,
                                        nullptr);
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, nullptr, nullptr, nullptr, 1, RTRC_AAA_SESSION_ALL,
                                        nullptr);
    // The exec list plus one new list for each of the two null-type calls gives three.
    EXPECT_EQ(prg_list_size(s->method_lists), 3);
    auto *last = at<RtrT_Edm_AAA_Session_Method_Lists>(s->method_lists, 2);
    EXPECT_EQ(last->type, nullptr);
    // The methods list is created even when no method is given, so it is empty rather than null.
    ASSERT_NE(last->methods, nullptr);
    EXPECT_EQ(prg_list_size(last->methods), 0);
}

// Four calls use three functionalities; the second accounting call reuses entry 1 without moving
// it, which leaves that entry with two lists, exec and network.
TEST_F(AaaMethodListsTest, SessionEntriesPerFunctionalityInCallOrder) {
    Rtr_Edm_AAA_Set_Auth_Methods(common_, 1, RTRC_AAA_AUTHENTICATION, "login", "local", 1, RTRC_AAA_SESSION_TELNET, 0);
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, "exec", "a", nullptr, 1, RTRC_AAA_SESSION_ALL, nullptr);
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_AUTHORIZATION, "exec", "b", nullptr, 1, RTRC_AAA_SESSION_ALL,
                                        nullptr);
    Rtr_Edm_AAA_Set_Author_Acct_Methods(common_, 1, RTRC_AAA_ACCOUNTING, "network", "c", nullptr, 1, RTRC_AAA_SESSION_ALL,
                                        nullptr);
    PrgT_List *list = sec()->aaa_session_information;
    ASSERT_EQ(prg_list_size(list), 3);
    EXPECT_EQ(at<RtrT_Edm_AAA_Session_Information>(list, 0)->functionality, RTRC_AAA_AUTHENTICATION);
    EXPECT_EQ(at<RtrT_Edm_AAA_Session_Information>(list, 1)->functionality, RTRC_AAA_ACCOUNTING);
    EXPECT_EQ(at<RtrT_Edm_AAA_Session_Information>(list, 2)->functionality, RTRC_AAA_AUTHORIZATION);
    EXPECT_EQ(prg_list_size(at<RtrT_Edm_AAA_Session_Information>(list, 1)->method_lists), 2);

    /* The current entry and its current method list. */
    EXPECT_EQ(Rtr_Edm_AAA_Session_Information_Get(common_, 1), at<RtrT_Edm_AAA_Session_Information>(list, 2));
    RtrT_Edm_AAA_Session_Method_Lists *cur = Rtr_Edm_AAA_Session_Method_Lists_Get(common_, 1);
    ASSERT_NE(cur, nullptr);
    EXPECT_STREQ(cur->type, "exec");
    /* Session config: get-or-create, stored once. */
    RtrT_Edm_AAA_Session_Config *cfg = Rtr_Edm_AAA_Session_Config_Get(common_, 1);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(Rtr_Edm_AAA_Session_Config_Get(common_, 1), cfg);
    // Both texts are heap copies owned by the configuration, which stays attached to the record
    // set and is released with it.
    cfg->first_text = prg_string_copy("x");
    cfg->second_text = prg_string_copy("y");
    Rtr_Edm_AAA_Session_Config_Destroy(nullptr);
    Rtr_Edm_AAA_Session_Information_Destroy(nullptr);
}

// Separates a list that does not exist yet, which a get creates, from one that exists but is
// empty, which a get leaves alone.
TEST_F(AaaMethodListsTest, SessionGetsOnAFreshRecord) {
    /* No entry: get creates one; no method-list list: get creates one; empty list: null. */
    RtrT_Edm_AAA_Session_Method_Lists *ml = Rtr_Edm_AAA_Session_Method_Lists_Get(common_, 1);
    ASSERT_NE(ml, nullptr);
    EXPECT_EQ(prg_list_size(sec()->aaa_session_information), 1);
    auto *s = Rtr_Edm_AAA_Session_Information_Get(common_, 1);
    EXPECT_EQ(s->functionality, 0);
    // Removing an element hands it back to the caller, so it has to be destroyed here; the record
    // set no longer reaches it.
    Rtr_Edm_AAA_Session_Method_Lists_Destroy(
        static_cast<RtrT_Edm_AAA_Session_Method_Lists *>(prg_list_remove(s->method_lists, PRGC_LISTPOS_TAIL)));
    EXPECT_EQ(Rtr_Edm_AAA_Session_Method_Lists_Get(common_, 1), nullptr);
    EXPECT_EQ(prg_list_size(s->method_lists), 0);
    EXPECT_EQ(Rtr_Edm_AAA_Session_Information_Get(common_, 3), nullptr);
}

// Covers lookup by functionality, type and name, the move to the tail that a hit causes, and
// removal of the current entry.
TEST_F(AaaMethodListsTest, NamedMethodListsLookupAndRemoval) {
    RtrT_Edm_AAA_Method_List_Configuration *a = Rtr_Edm_aaa_method_list_get(common_, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->name, "Default");
    EXPECT_EQ(a->functionality, 0);
    a->functionality = RTRC_AAA_AUTHENTICATION;
    a->type = prg_string_copy("login");
    // The default name is heap text owned by the record, so it is freed before the pointer is
    // replaced; otherwise it would leak.
    prg_mem_free(a->name);
    a->name = prg_string_copy("Vty");
    PrgT_List *methods = prg_list_create();
    prg_list_insert(methods, prg_string_copy("local"), PRGC_LISTPOS_TAIL);
    a->methods = methods;
    RtrT_Edm_AAA_Method_List_Configuration *b = Rtr_Edm_aaa_method_list_create_add(common_, 1);
    b->functionality = RTRC_AAA_ACCOUNTING;
    b->type = prg_string_copy("login");
    EXPECT_EQ(Rtr_Edm_aaa_method_list_get(common_, 1), b);

    // Type and name match regardless of case here, unlike the session method lists. The hit also
    // moves the entry to the tail: the order a, b becomes b, a, which the next line checks at
    // index 1.
    EXPECT_EQ(Rtr_AAA_Method_List_By_Type_Access(sec(), RTRC_AAA_AUTHENTICATION, "LOGIN", "vty"), a);
    EXPECT_EQ(at<RtrT_Edm_AAA_Method_List_Configuration>(sec()->aaa_method_lists, 1), a);
    // Type and name fit entry a, but the functionality differs, so there is no match.
    EXPECT_EQ(Rtr_AAA_Method_List_By_Type_Access(sec(), RTRC_AAA_AUTHORIZATION, "login", "Vty"), nullptr);
    EXPECT_EQ(Rtr_AAA_Method_List_By_Type_Access(sec(), RTRC_AAA_ACCOUNTING, "login", "default"), b);
    EXPECT_EQ(Rtr_AAA_Method_List_By_Type_Access(sec(), RTRC_AAA_ACCOUNTING, nullptr, "Default"), nullptr);
    EXPECT_EQ(Rtr_AAA_Method_List_By_Type_Access(nullptr, RTRC_AAA_ACCOUNTING, "login", "Default"), nullptr);

    Rtr_AAA_Method_List_Curr_Remove(sec());
    Rtr_AAA_Method_List_Curr_Remove(sec());
    Rtr_AAA_Method_List_Curr_Remove(sec()); /* empty: nothing */
    Rtr_AAA_Method_List_Curr_Remove(nullptr);
    // Two removals emptied the list of two, yet the list itself remains, so the get returns null.
    // The first get of this test had no list and created an entry.
    EXPECT_EQ(Rtr_Edm_aaa_method_list_get(common_, 1), nullptr);
    EXPECT_EQ(prg_list_size(sec()->aaa_method_lists), 0);

    /* All-destroy releases lists with texts. */
    PrgT_List *standalone = prg_list_create();
    RtrT_Edm_AAA_Method_List_Configuration *c = Rtr_AAA_Method_List_Configuration_Create();
    c->type = prg_string_copy("exec");
    c->methods = prg_list_create();
    prg_list_insert(c->methods, prg_string_copy("m"), PRGC_LISTPOS_TAIL);
    prg_list_insert(standalone, c, PRGC_LISTPOS_TAIL);
    Rtr_AAA_Method_List_All_Destroy(standalone);
    Rtr_AAA_Method_List_All_Destroy(nullptr);
}

// Configurations live inside a table entry, so an entry has to be created before a configuration
// can be.
TEST_F(AaaMethodListsTest, InterfaceTableEntriesAndConfigurations) {
    EXPECT_EQ(Rtr_Edm_aaa_interface_table_entry_get(common_, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_method_for_intf_config_get(common_, 1), nullptr); /* no entry: nothing created */
    EXPECT_EQ(Rtr_Edm_method_per_interface_create_add(common_, 1), nullptr);
    EXPECT_EQ(sec()->aaa_interface_table, nullptr);

    RtrT_Edm_AAA_Interface_Table_Entry *e1 = Rtr_Edm_aaa_intf_table_entry_create_add(common_, 1);
    ASSERT_NE(e1, nullptr);
    e1->name = prg_string_copy("Serial0");
    // With an entry present the same get now creates a configuration with default values, and a
    // repeated call returns that one instead of adding another.
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *c = Rtr_Edm_method_for_intf_config_get(common_, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->name, "Default");
    EXPECT_EQ(c->functionality, RTRC_AAA_AUTHENTICATION);
    EXPECT_EQ(c->call_in, 0);
    EXPECT_EQ(c->protocol_list, nullptr);
    EXPECT_EQ(Rtr_Edm_method_for_intf_config_get(common_, 1), c);

    RtrT_Edm_AAA_Interface_Table_Entry *e2 = Rtr_Edm_aaa_intf_table_entry_create_add(common_, 1);
    EXPECT_EQ(Rtr_Edm_aaa_interface_table_entry_get(common_, 1), e2);
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *x = Rtr_Edm_method_per_interface_create_add(common_, 1);
    // Both configurations go to e2, the tail entry, so e1 keeps its single one.
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *y = Rtr_Edm_method_per_interface_create_add(common_, 1);
    EXPECT_EQ(prg_list_size(e2->method_config_list), 2);
    EXPECT_EQ(prg_list_size(e1->method_config_list), 1);
    for (auto *cfg : {x, y}) {
        cfg->protocol_list = prg_list_create();
        prg_list_insert(cfg->protocol_list, prg_string_copy("ppp"), PRGC_LISTPOS_TAIL);
        prg_list_insert(cfg->protocol_list, prg_string_copy("arap"), PRGC_LISTPOS_TAIL);
    }
    EXPECT_EQ(Rtr_Edm_method_for_intf_config_access(e2, 0), x);
    // Index -1 means the tail, which is y of the two; index 5 is past the end and gives null.
    EXPECT_EQ(Rtr_Edm_method_for_intf_config_access(e2, -1), y);
    EXPECT_EQ(Rtr_Edm_method_for_intf_config_access(e2, 5), nullptr);
    EXPECT_EQ(Rtr_Edm_method_for_intf_config_access(nullptr, 0), nullptr);

    /* An entry destroyed on its own releases its configurations and their protocols. */
    Rtr_AAA_Interface_Table_Entry_Destroy(
        static_cast<RtrT_Edm_AAA_Interface_Table_Entry *>(prg_list_remove(sec()->aaa_interface_table, PRGC_LISTPOS_TAIL)));
    Rtr_AAA_Interface_Table_Entry_Destroy(nullptr);
    Rtr_AAA_Methods_Per_Interface_Configuration_Destroy(nullptr);
    // With e2 taken out, e1 is the tail again and therefore the current entry.
    EXPECT_EQ(Rtr_Edm_aaa_interface_table_entry_get(common_, 1), e1);
}

} // namespace
