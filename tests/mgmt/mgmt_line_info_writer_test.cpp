/* The line information writer on nodes of the shipped "router" model, through the management
 * entry of the attribute pass: the management "Line Information" table and the AAA row's. */
#include <string>

#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_line_table.h"
#include "mgmt_writer_fixture.h"

namespace attrs_test {
namespace {

using MgmtLineInfoWriterTest = MgmtWriterTest;

// Fills the line table of a device and checks the two tables the writer makes from it. The general
// table gets a row for each of the lines in creation order, while the AAA table gets a row just
// for the line that carries its own method lists. The same line can therefore have different row
// numbers in the two tables. Line entries must be created before the lists that belong to them,
// because the per-line creator works on the record set and takes no line.
const std::string li = "Line Information";
const std::string aaa_li = "AAA Parameters.Line Information";

TEST_F(MgmtLineInfoWriterTest, WithoutLineTableBothTablesStayEmpty) {
    // A security record exists but has no line table, so the writer must cope with the missing
    // table and add no rows.
    Rtr_Edm_Security_get(device(), 1);
    const EtsT_Obj_Handle n = write();
    EXPECT_EQ(count(n, li), 0);
    EXPECT_EQ(count(n, aaa_li), 0);
}

TEST_F(MgmtLineInfoWriterTest, LinesAndPerLineMethodLists) {
    RtrT_Edm_Common *c = device();
    // Login type, status and absolute timeout stay as created. They read "Line Password", no text
    // and "1440".
    RtrT_Edm_Line_Table_Entry *con = Rtr_Edm_line_table_entry_create_add(c, 1); /* as created */
    con->line_number = 0;
    con->line_type = 3;

    RtrT_Edm_Line_Table_Entry *vty = Rtr_Edm_line_table_entry_create_add(c, 1);
    // With is_range set, the ends 0 and 4 form the text "0-4"; a line without it shows its
    // line_number alone, such as "0".
    vty->is_range = 1;
    vty->range_first = 0;
    vty->range_last = 4;
    vty->status = 0;
    vty->login_type = 2;
    // 9 and the 10001 used further down are both left unwritten, while the created value of 1440
    // is written, so the accepted timeouts have a lower and an upper limit.
    vty->absolute_timeout = 9;
    vty->password = prg_string_copy("linepw");
    // Only this entry sets the flag, and only this entry gets a row in the AAA table.
    vty->has_line_methods = 1;
    // The call does not say which line it means. Both lists end up under the "0-4" line, so they
    // are added here, before aux is created.
    RtrT_Edm_AAA_Methods_Per_Line_Configuration *m1 = Rtr_Edm_method_per_line_create_add(c, 1);
    m1->name = prg_string_copy("vty-auth");
    m1->functionality = 1; /* no "Functionality" */
    m1->one_time_password = 1;
    RtrT_Edm_AAA_Methods_Per_Line_Configuration *m2 = Rtr_Edm_method_per_line_create_add(c, 1);
    m2->type = prg_string_copy("commands 15");
    m2->functionality = 3;
    // One Time Passwords reads "Enabled" for 1 and has no text for 7.
    m2->one_time_password = 7;
    // The incoming and outgoing lists share one Access-Class table, incoming first: "10" is row 0,
    // "20" row 1 and "21" row 2. Only outgoing rows show a direction.
    list_append(&vty->access_class_in, prg_string_copy("10"));
    list_append(&vty->access_class_out, prg_string_copy("20"));
    list_append(&vty->access_class_out, prg_string_copy("21"));
    vty->transport_in = prg_list_create();
    // This helper takes the list itself, so transport_in is created just before. The protocols
    // keep their order, and the outgoing list, never filled, gives no rows.
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(vty->transport_in, prg_string_copy("ssh"));
    Rtr_Line_Table_Entry_Protocol_Services_Unique_Add(vty->transport_in, prg_string_copy("telnet"));
    RtrT_Edm_Line_VTY_Pool_Config *pool = Rtr_Edm_Line_VTY_Pool_Config_Create();
    pool->name = prg_string_copy("pool1");
    // -1 leaves First VTY unwritten. The last one is not set here and reads "4".
    pool->first_vty = -1;
    list_append(&vty->vty_pools, pool);

    RtrT_Edm_Line_Table_Entry *aux = Rtr_Edm_line_table_entry_create_add(c, 1);
    aux->line_number = 5;
    aux->line_type = 2;
    aux->absolute_timeout = 10001;
    const EtsT_Obj_Handle n = write();

    ASSERT_EQ(count(n, li), 3);
    expect_texts(n, {
                        {li + " [0].Line Number/Range", "0"},
                        {li + " [0].Line Type", "Console"},
                        {li + " [0].Login Type", "Line Password"},
                        {li + " [0].Status", "<unreadable>"},
                        {li + " [0].Absolute Timeout", "1440"},
                        {li + " [1].Line Number/Range", "0-4"},
                        {li + " [1].Line Type", "VTY"},
                        {li + " [1].Status", "Disabled"},
                        {li + " [1].Line Password", "linepw"},
                        {li + " [1].Login Type", "Local"},
                        {li + " [1].Absolute Timeout", "<unreadable>"},
                    });
    ASSERT_EQ(count(n, li + " [1].Access-Class"), 3);
    EXPECT_EQ(text(n, li + " [1].Access-Class [0].Name"), "10");
    EXPECT_EQ(text(n, li + " [1].Access-Class [0].Direction"), "<unreadable>");
    EXPECT_EQ(text(n, li + " [1].Access-Class [2].Name"), "21");
    EXPECT_EQ(text(n, li + " [1].Access-Class [2].Direction"), "OUT");
    ASSERT_EQ(count(n, li + " [1].Transport Services.Incoming"), 2);
    EXPECT_EQ(text(n, li + " [1].Transport Services.Incoming [1].Protocols"), "telnet");
    EXPECT_EQ(count(n, li + " [1].Transport Services.Outgoing"), 0);
    ASSERT_EQ(count(n, li + " [1].VTY Pool"), 1);
    expect_texts(n, {
                        {li + " [1].VTY Pool [0].Name", "pool1"},
                        {li + " [1].VTY Pool [0].First VTY", "<unreadable>"},
                        {li + " [1].VTY Pool [0].Last VTY", "4"},
                        {li + " [2].Line Number/Range", "5"},
                        {li + " [2].Absolute Timeout", "<unreadable>"},
                    });

    // The "0-4" line is row 1 in the general table but row 0 here, since the console line before
    // it has no method lists.
    ASSERT_EQ(count(n, aaa_li), 1);
    EXPECT_EQ(text(n, aaa_li + " [0].Line Number/Range"), "0-4");
    ASSERT_EQ(count(n, aaa_li + " [0].Method Lists"), 2);
    expect_texts(n, {
                        {aaa_li + " [0].Method Lists [0].Name", "vty-auth"},
                        {aaa_li + " [0].Method Lists [0].Functionality", "<unreadable>"},
                        {aaa_li + " [0].Method Lists [0].One Time Passwords", "Enabled"},
                        {aaa_li + " [0].Method Lists [1].Type", "commands 15"},
                        {aaa_li + " [0].Method Lists [1].Functionality", "Authorization"},
                        {aaa_li + " [0].Method Lists [1].One Time Passwords", "<unreadable>"},
                    });
}

} // namespace
} // namespace attrs_test
