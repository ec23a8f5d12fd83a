/* The AAA writer on nodes of the shipped "router" model, through the management entry of the
 * attribute pass. */
#include <string>

#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt_writer_fixture.h"

namespace attrs_test {
namespace {

using MgmtAaaWriterTest = MgmtWriterTest;

// Builds AAA records on a device, has the writer turn them into attributes of a model node, and
// reads those attributes back as text. Each test fills its records first, then calls write(), then
// checks paths that start with this prefix, so a record changed after write() has no effect on the
// handle already returned. A cell the writer leaves alone reads back as "<unreadable>", and a
// table without rows has a count of 0. Many inputs are chosen in pairs, one value that has a text
// and one that has none, to pin down which codes are written.
const std::string aaa = "AAA Parameters.";

// Session information comes from the method setters alone; no general information record is made
// here, and that decides which parts of the AAA row may appear.
TEST_F(MgmtAaaWriterTest, SessionInformationWithoutGeneralInformation) {
    RtrT_Edm_Common *c = device();
    // This call and the next share functionality, type and session, so they gather in one "login"
    // row with two methods. The "enable" call differs in type and opens the second row, which
    // gives the count of 2 below.
    Rtr_Edm_AAA_Set_Auth_Methods(c, 1, RTRC_AAA_AUTHENTICATION, "login", "group radius", 1, RTRC_AAA_SESSION_ALL, 0);
    Rtr_Edm_AAA_Set_Auth_Methods(c, 1, RTRC_AAA_AUTHENTICATION, "login", "local", 0, RTRC_AAA_SESSION_ALL, 0);
    // The cast makes a session code without a text. The row must still be written, with just its
    // Session cell left out.
    Rtr_Edm_AAA_Set_Auth_Methods(c, 1, RTRC_AAA_AUTHENTICATION, "enable", "line", 1, static_cast<RtrT_Edm_AAA_Session_Types>(7),
                                 0);
    // Accounting takes two method names in one call, a single status for the row, and a notice
    // text as its last argument.
    Rtr_Edm_AAA_Set_Author_Acct_Methods(c, 1, RTRC_AAA_ACCOUNTING, "exec", "group a", "group b", 1, RTRC_AAA_SESSION_TELNET,
                                        "start-stop");
    // Authorization uses the same setter as accounting but passes no notice, so the last argument
    // is null.
    Rtr_Edm_AAA_Set_Author_Acct_Methods(c, 1, RTRC_AAA_AUTHORIZATION, "commands", "group t", "none", 0, RTRC_AAA_SESSION_CONSOLE,
                                        nullptr);
    Rtr_Edm_aaa_method_list_create_add(c, 1)->functionality = RTRC_AAA_AUTHENTICATION; /* not written without general info */
    // This status of 1 would read "Enabled" if general information existed, as the named-lists
    // test shows. Here it must leave no trace.
    Rtr_Edm_aaa_pre_auth_get(c, 1)->status = 1;
    const EtsT_Obj_Handle n = write();

    // The row's own status is written although the test made no general information record.
    EXPECT_EQ(text(n, aaa + "Status"), "Enabled");
    const std::string auth = aaa + "Session Information.Authentication Information";
    ASSERT_EQ(count(n, auth), 2);
    EXPECT_EQ(text(n, auth + " [0].Type"), "login");
    EXPECT_EQ(text(n, auth + " [0].Session"), "All");
    ASSERT_EQ(count(n, auth + " [0].Methods"), 2);
    EXPECT_EQ(text(n, auth + " [0].Methods [0].Name"), "group radius");
    EXPECT_EQ(text(n, auth + " [0].Methods [0].Status"), "Enabled");
    EXPECT_EQ(text(n, auth + " [0].Methods [1].Status"), "Disabled");
    // For authentication the status belongs to each method, 1 for "group radius" and 0 for
    // "local", so the row itself carries none.
    EXPECT_EQ(text(n, auth + " [0].Status"), "<unreadable>");
    EXPECT_EQ(text(n, auth + " [1].Session"), "<unreadable>"); /* session type 7 */

    const std::string acct = aaa + "Session Information.Accounting Information";
    ASSERT_EQ(count(n, acct), 1);
    EXPECT_EQ(text(n, acct + " [0].Status"), "Enabled");
    EXPECT_EQ(text(n, acct + " [0].Accounting Notice"), "start-stop");
    // An accounting row puts its first method name in the single "Method" cell and leaves the
    // "Methods" table empty.
    EXPECT_EQ(text(n, acct + " [0].Method"), "group a");
    // The Telnet session passed to the setter is not shown on accounting rows, while the console
    // session of the authorization row below is.
    EXPECT_EQ(text(n, acct + " [0].Session"), "<unreadable>");
    EXPECT_EQ(count(n, acct + " [0].Methods"), 0);

    const std::string author = aaa + "Session Information.Authorization Information";
    ASSERT_EQ(count(n, author), 1);
    EXPECT_EQ(text(n, author + " [0].Session"), "Console");
    EXPECT_EQ(text(n, author + " [0].Status"), "Disabled");
    // Authorization is the reverse of authentication: both names become method rows, but the
    // status of 0 is shown on the row and the methods have none.
    ASSERT_EQ(count(n, author + " [0].Methods"), 2);
    EXPECT_EQ(text(n, author + " [0].Methods [1].Name"), "none");
    EXPECT_EQ(text(n, author + " [0].Methods [1].Status"), "<unreadable>");

    // The method list and the preauthentication record made above both exist on the device;
    // without general information neither reaches the node.
    EXPECT_EQ(count(n, aaa + "Method List Configuration.Authentication Method Lists"), 0);
    EXPECT_EQ(text(n, aaa + "Preauthentication.Status"), "<unreadable>");
}

TEST_F(MgmtAaaWriterTest, UntouchedGeneralInformationWritesOnlyStatus) {
    // The getter creates the record on first use, and nothing is set on it, so the checks below
    // see the values a new record starts with.
    Rtr_Edm_aaa_gen_info_get(device(), 1);
    const EtsT_Obj_Handle n = write();
    EXPECT_EQ(text(n, aaa + "Status"), "Enabled");
    // Unset texts and flags leave their cells alone instead of writing an empty text or
    // "Disabled".
    EXPECT_EQ(text(n, aaa + "Authentication.Banner"), "<unreadable>");
    EXPECT_EQ(text(n, aaa + "Accounting.Delay-Start"), "<unreadable>");
    EXPECT_EQ(count(n, aaa + "Groups.Task Group"), 0);
    EXPECT_EQ(count(n, aaa + "Interface Information"), 0);

    /* Status other than 1: nothing. */
    Rtr_Edm_aaa_gen_info_get(device(), 1)->status = 2;
    // The check reads the handle returned by this second write(), not n. Across these tests an
    // untouched record reads "Enabled", a status of 0 reads "Disabled", and 2 has no text.
    EXPECT_EQ(text(write(), aaa + "Status"), "<unreadable>");
}

TEST_F(MgmtAaaWriterTest, GeneralInformationAndGroups) {
    RtrT_Edm_Common *c = device();
    RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(c, 1);
    // The two lengths sit on either side of the text limit: 511 characters come back whole, while
    // 512 are not written at all, not even cut short.
    g->banner = prg_string_copy(std::string(511, 'b').c_str());
    g->fail_message = prg_string_copy(std::string(512, 'f').c_str());
    g->default_task_group = prg_string_copy("ops");
    g->delay_start = 1;
    g->nested_accounting = 2; /* only 1 counts */
    g->suppress_null_username = 1;
    g->new_info_update = 1;
    g->update_interval = 30;
    RtrT_Edm_AAA_Task_Group *tg = Rtr_Edm_AAA_Task_Group_Create();
    tg->name = prg_string_copy("netops");
    // The entry comes from a plain allocation, so the next line assigns the whole struct before
    // the list takes it. After the name come seven flags: the single 0 reads "Do Not Inherit"
    // under Operator, the single 1 reads "Inherit" under Root LR, and -1 leaves a cell such as Net
    // Admin alone.
    auto *inh = static_cast<RtrT_Edm_AAA_Task_Group_Inherit *>(prg_mem_alloc(sizeof(RtrT_Edm_AAA_Task_Group_Inherit)));
    *inh = {prg_string_copy("base"), -1, 0, -1, -1, 1, -1, -1};
    list_append(&tg->inherit_list, inh);
    // No task type is set on this one, so its Task Type cell must stay unwritten, while type 2 on
    // the second reads "Execute".
    RtrT_Edm_AAA_Task_Config *t1 = Rtr_Edm_AAA_Task_Config_Create();
    t1->task_id = prg_string_copy("bgp");
    RtrT_Edm_AAA_Task_Config *t2 = Rtr_Edm_AAA_Task_Config_Create();
    t2->task_id = prg_string_copy("ospf");
    t2->task_type = 2;
    list_append(&tg->task_config_list, t1);
    list_append(&tg->task_config_list, t2);
    list_append(&g->task_group_list, tg);
    // The list is made by hand before anything is appended, whereas the other lists here go
    // straight to list_append. Exactly one user group row must still come out.
    g->user_group_list = prg_list_create(); /* existing but empty */
    RtrT_Edm_AAA_User_Group *ug = Rtr_Edm_AAA_User_Group_Create();
    ug->name = prg_string_copy("admins");
    // A user group inherits by name only, so its list holds plain strings, not structs with flags
    // as in the task group's list.
    list_append(&ug->inherit_list, prg_string_copy("root-system"));
    list_append(&g->user_group_list, ug);
    const EtsT_Obj_Handle n = write();

    EXPECT_EQ(text(n, aaa + "Authentication.Banner"), std::string(511, 'b'));
    expect_texts(n, {
                        {aaa + "Authentication.Fail Message", "<unreadable>"},
                        {aaa + "Authentication.Default Task Group", "ops"},
                        {aaa + "Accounting.Delay-Start", "Enabled"},
                        {aaa + "Accounting.Nested Accounting", "<unreadable>"},
                        {aaa + "Accounting.Suppress Null Username", "Enabled"},
                        {aaa + "Accounting.Update Information.New Information Update", "Enabled"},
                        {aaa + "Accounting.Update Information.Interval", "30"},
                    });
    const std::string tgp = aaa + "Groups.Task Group";
    ASSERT_EQ(count(n, tgp), 1);
    EXPECT_EQ(text(n, tgp + " [0].Task Group Name"), "netops");
    ASSERT_EQ(count(n, tgp + " [0].Inherit Task Group"), 1);
    EXPECT_EQ(text(n, tgp + " [0].Inherit Task Group [0].Task Group Name"), "base");
    EXPECT_EQ(text(n, tgp + " [0].Inherit Task Group [0].Operator"), "Do Not Inherit");
    EXPECT_EQ(text(n, tgp + " [0].Inherit Task Group [0].Root LR"), "Inherit");
    EXPECT_EQ(text(n, tgp + " [0].Inherit Task Group [0].Net Admin"), "<unreadable>");
    // Rows keep the order of the appends, so "bgp" is row 0 and "ospf" is row 1.
    ASSERT_EQ(count(n, tgp + " [0].Task Configuration"), 2);
    EXPECT_EQ(text(n, tgp + " [0].Task Configuration [0].Task ID"), "bgp");
    EXPECT_EQ(text(n, tgp + " [0].Task Configuration [0].Task Type"), "<unreadable>");
    EXPECT_EQ(text(n, tgp + " [0].Task Configuration [1].Task Type"), "Execute");
    ASSERT_EQ(count(n, aaa + "Groups.User Group"), 1);
    EXPECT_EQ(text(n, aaa + "Groups.User Group [0].User Group Name"), "admins");
    EXPECT_EQ(text(n, aaa + "Groups.User Group [0].Inherit User Group [0].User Group Name"), "root-system");
}

// Fills each table that hangs on general information in one go and checks that records land in the
// right table, in creation order.
TEST_F(MgmtAaaWriterTest, NamedListsPreauthDnisAndInterfaces) {
    RtrT_Edm_Common *c = device();
    // Status 0 turns the row's Status to "Disabled" but does not hold back the tables below it.
    Rtr_Edm_aaa_gen_info_get(c, 1)->status = 0;
    struct {
        RtrT_Edm_AAA_Functionality f;
        const char *name;
    } lists[] = {{RTRC_AAA_ACCOUNTING, "acct1"}, {RTRC_AAA_AUTHENTICATION, "auth2"}, {RTRC_AAA_ACCOUNTING, "acct3"}};
    for (const auto &l : lists) {
        RtrT_Edm_AAA_Method_List_Configuration *m = Rtr_Edm_aaa_method_list_create_add(c, 1);
        m->functionality = l.f;
        // The new record may already own a name, so that buffer is released before the pointer is
        // replaced; otherwise it would be lost.
        prg_mem_free(m->name);
        m->name = prg_string_copy(l.name);
        m->type = prg_string_copy("exec");
        // Notice and broadcast are set on all three lists, the authentication one included, to
        // show that an authentication row leaves the notice out.
        m->accounting_notice = 3;
        m->broadcast = 1;
        list_append(&m->methods, prg_string_copy("group x"));
    }
    Rtr_Edm_aaa_method_list_create_add(c, 1)->functionality = static_cast<RtrT_Edm_AAA_Functionality>(9); /* no row */

    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(c, 1);
    pa->status = 1;
    pa->call_guard_accept = 1; /* no timeout: neither is written */
    pa->server_group = prg_string_copy("pre");
    list_append(&pa->bypass_dnis_list, prg_string_copy("dg1"));
    // The next line sets the codes in one assignment. They read back as "CLID" and "Required" for
    // the two 2s, "Enabled" for the 1 and "v.120" for the 4.
    RtrT_Edm_AAA_Pre_Auth_Group_Config *pe = Rtr_Edm_aaa_pre_auth_group_create_add(c, 1);
    *pe = {2, 2, 1, prg_string_copy("pw"), 4};

    RtrT_Edm_AAA_DNIS_Server_Mapping *map = Rtr_Edm_aaa_dnis_server_map_info_get(c, 1);
    map->status = 1;
    // The entry's type is never set, so its Type cell must stay unwritten while the cells around
    // it are filled.
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *me = Rtr_Edm_aaa_dnis_serv_map_params_create_add(c, 1);
    me->dnis_number = prg_string_copy("5551234");
    me->functionality = RTRC_AAA_ACCOUNTING;
    me->server_group = prg_string_copy("acct-servers");
    me->broadcast = 1;
    me->accounting_notice = 2;

    Rtr_Edm_aaa_intf_table_entry_create_add(c, 1)->name = prg_string_copy("Serial0");
    // The getter takes no interface argument, yet its record shows up under "Serial0". The
    // interface entry therefore has to be created first.
    RtrT_Edm_AAA_Methods_Per_Interface_Configuration *ic = Rtr_Edm_method_for_intf_config_get(c, 1);
    ic->functionality = RTRC_AAA_AUTHORIZATION;
    ic->call_in = 1;
    list_append(&ic->protocol_list, prg_string_copy("ppp"));
    const EtsT_Obj_Handle n = write();

    EXPECT_EQ(text(n, aaa + "Status"), "Disabled"); /* status 0: AAA turned off */
    const std::string mlc = aaa + "Method List Configuration.";
    ASSERT_EQ(count(n, mlc + "Authentication Method Lists"), 1);
    EXPECT_EQ(text(n, mlc + "Authentication Method Lists [0].Name"), "auth2");
    EXPECT_EQ(text(n, mlc + "Authentication Method Lists [0].Accounting Notice"), "<unreadable>");
    // The lists were created as acct1, auth2, acct3. The writer splits them by functionality, so
    // acct1 and acct3 become rows 0 and 1 here and auth2 is row 0 of its own table.
    ASSERT_EQ(count(n, mlc + "Accounting Method Lists"), 2);
    expect_texts(n, {
                        {mlc + "Accounting Method Lists [0].Name", "acct1"},
                        {mlc + "Accounting Method Lists [1].Name", "acct3"},
                        {mlc + "Accounting Method Lists [1].Accounting Notice", "Stop-Failure"},
                        {mlc + "Accounting Method Lists [1].Broadcast", "Enabled"},
                        {mlc + "Accounting Method Lists [1].Methods [0].Name", "group x"},
                    });
    EXPECT_EQ(count(n, mlc + "Authorization Method Lists"), 0);

    const std::string pre = aaa + "Preauthentication.";
    expect_texts(n, {
                        {pre + "Status", "Enabled"},
                        {pre + "Server Group", "pre"},
                        {pre + "Call Guard Timer.Timeout", "<unreadable>"},
                        {pre + "Call Guard Timer.Action", "<unreadable>"},
                        {pre + "By-Pass Preauth [0].DNIS Group Name", "dg1"},
                        {pre + "Preauth Parameters [0].Method", "CLID"},
                        {pre + "Preauth Parameters [0].Condition", "Required"},
                        {pre + "Preauth Parameters [0].Accept-Stop", "Enabled"},
                        {pre + "Preauth Parameters [0].Call-Type", "v.120"},
                    });

    const std::string dn = aaa + "DNIS-Server Group Mapping.";
    EXPECT_EQ(text(n, dn + "Status"), "Enabled");
    ASSERT_EQ(count(n, dn + "Mapping Information"), 1);
    expect_texts(n, {
                        {dn + "Mapping Information [0].DNIS Number", "5551234"},
                        {dn + "Mapping Information [0].Functionality", "Accounting"},
                        {dn + "Mapping Information [0].Type", "<unreadable>"},
                        {dn + "Mapping Information [0].Accounting Information.Broadcast", "Enabled"},
                        {dn + "Mapping Information [0].Accounting Information.Accounting Notices", "Start-Stop"},
                    });

    const std::string in = aaa + "Interface Information";
    // The method list on this interface was given no name, and the writer puts "Default" in its
    // place.
    ASSERT_EQ(count(n, in), 1);
    expect_texts(n, {
                        {in + " [0].Name", "Serial0"},
                        {in + " [0].Method Lists [0].Name", "Default"},
                        {in + " [0].Method Lists [0].Functionality", "Authorization"},
                        {in + " [0].Method Lists [0].Call-In Value", "Enabled"},
                        {in + " [0].Method Lists [0].Protocols [0].List", "ppp"},
                    });
}

TEST_F(MgmtAaaWriterTest, CallGuardTimerWithTimeout) {
    RtrT_Edm_Common *c = device();
    Rtr_Edm_aaa_gen_info_get(c, 1);
    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(c, 1);
    // Counterpart of the previous test, where the accept flag without a timeout wrote neither
    // cell. With a timeout of 20 both the Timeout and the Action appear.
    pa->call_guard_timeout = 20;
    pa->call_guard_accept = 1;
    const EtsT_Obj_Handle n = write();
    EXPECT_EQ(text(n, aaa + "Preauthentication.Call Guard Timer.Timeout"), "20");
    EXPECT_EQ(text(n, aaa + "Preauthentication.Call Guard Timer.Action"), "Accept");
    // The preauthentication status was not touched, so the timer cells are written without a
    // Status beside them.
    EXPECT_EQ(text(n, aaa + "Preauthentication.Status"), "<unreadable>");
}

} // namespace
} // namespace attrs_test
