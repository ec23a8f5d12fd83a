/* VRRP interface rows written through the router write entry against the shipped "router" node
 * model: one row per interface with its groups, neutral values left to the model, virtual
 * addresses, tracked objects, and subinterface rows under their parent's row. */
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_default_values.h"
#include "routing/rtr_vrrp.h"
#include "routing/vrrp_writer.h"

namespace attrs_test {

// Fills VRRP records on described interfaces, sends the description through the router write entry
// and reads the resulting cells back by path. The fixture loads the default values before each
// test, since the records are created from them. The first test covers the cells of groups on two
// physical interfaces, the second the placing of subinterface rows. Records must be complete
// before write() is called, as the cells are checked only after that one call.
class IntfVrrpRowsTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        rdv_default_values_init(); /* the records take the vendor defaults, as in an import run */
    }
    static RtrT_Interface *numbered(RtrT_Router_Desc *d, const char *name, const char *address) {
        RtrT_Interface *intf = physical(d, name);
        Rtr_Interface_Status_Set(intf, 1);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, address, "255.255.255.0");
        return intf;
    }
    static PrgT_List *texts(std::initializer_list<const char *> items) {
        PrgT_List *l = prg_list_create();
        // Each literal is copied, so the list holds strings of its own. Inserting at the tail
        // keeps the given order, which matters because the first address becomes the primary one.
        for (const char *t : items) prg_list_insert(l, prg_string_copy(t), PRGC_LISTPOS_TAIL);
        return l;
    }
    static void write(RtrT_Router_Desc *d) { Rtr_Attrs_From_Description_Set(d, nullptr, 1); }
};

// Group 0 on Gi0/0 keeps its defaults, group 10 sets nearly every field, and group 1 on Gi0/1 uses
// the Junos defaults. Comparing the first two shows which values are written and which are left
// out.
TEST_F(IntfVrrpRowsTest, GroupsWriteTheirValuesAndLeaveNeutralOnesToTheModel) {
    EtsT_Obj_Handle n = protocol_router({"Gi0/0", "Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *gi0 = numbered(d, "Gi0/0", "10.0.0.2");
    RtrT_Interface *gi1 = numbered(d, "Gi0/1", "10.0.1.2");
    RtrT_Interface_VRRP *v0 = Rtr_Interface_Settings_VRRP_Get(gi0, RTRC_DEFAULT_VALUES_CISCO_IOS);
    // The ID is neutral as well: 0 leaves the "Number" cell unwritten, whereas ID 10 below is
    // written as "10".
    Rtr_VRRP_Group_For_ID_Get(v0, 0, RTRC_DEFAULT_VALUES_CISCO_IOS); /* every value neutral */
    RtrT_VRRP_Group *full = Rtr_VRRP_Group_For_ID_Get(v0, 10, RTRC_DEFAULT_VALUES_CISCO_IOS);
    full->status = 1;
    full->priority = 120;
    full->advertisement_interval = 3.0;
    // The untouched group 0 reads "Enabled" for preemption, so 0 here proves that a value
    // differing from the default reaches the cell.
    full->preemption = 0;
    full->preemption_hold_time = 5.0;
    full->auth_type = 2;
    full->auth_key = prg_string_copy("k3y");
    full->accept_data = 1;
    full->master_delay_mode = 1;
    full->description = prg_string_copy("front door");
    full->virtual_addr_lptr = texts({"10.0.0.1", "10.0.0.2", "10.0.0.3"});
    full->tracked_intf_lptr = prg_list_create();
    // Tracked by name with object ID 0, and its tracking option is left at the default, which
    // reads "None".
    RtrT_VRRP_Tracked_Interface *t =
        Rtr_VRRP_Get_Tracked_Interface_With_ID(full->tracked_intf_lptr, 0, "Se0/0", RTRC_DEFAULT_VALUES_CISCO_IOS);
    t->priority_cost = 10;
    // With ID 4 the object number is written as "4". Option 0 is a real choice and not a neutral
    // value: it reads "Line Protocol".
    Rtr_VRRP_Get_Tracked_Interface_With_ID(full->tracked_intf_lptr, 4, "Se0/1", RTRC_DEFAULT_VALUES_CISCO_IOS)->tracking_option =
        0;
    v0->interface_delay = 2.0;
    RtrT_Interface_VRRP *v1 = Rtr_Interface_Settings_VRRP_Get(gi1, RTRC_DEFAULT_VALUES_JUNIPER_JUNOS);
    RtrT_VRRP_Group *junos = Rtr_VRRP_Group_For_ID_Get(v1, 1, RTRC_DEFAULT_VALUES_JUNIPER_JUNOS);
    // With this flag set the interval cell holds the text "Learn from Virtual Router Master" in
    // place of a number.
    junos->learn_adv_interval = 1;
    // This differs from having no list: group 0, which is given none, reads "No IP Address" as its
    // primary, while the empty list leaves an empty text there. The secondary cell reads "No IP
    // Address" in both cases.
    junos->virtual_addr_lptr = prg_list_create(); /* a list, but empty */

    write(d);

    // Checked with an assertion because the paths below index both rows.
    ASSERT_EQ(count(n, "VRRP Parameters.Interface Information"), 2);
    // The paths nest: interface row, then group row, then a one-row compound such as "Timers [0]".
    // Groups appear in the order they were created, so index 1 is group 10.
    const std::string r0 = "VRRP Parameters.Interface Information [0].";
    const std::string g0 = r0 + "Group Information [0].";
    const std::string g1 = r0 + "Group Information [1].";
    const std::string j = "VRRP Parameters.Interface Information [1].Group Information [0].";
    expect_texts(n, {
                        {r0 + "Interface Name", "Gi0/0"},
                        {r0 + "Status", "Enabled"},
                        {r0 + "Standby Delay [0].Router Reload Delay", "<unreadable>"},
                        {g0 + "Status", "Disabled"},
                        {g0 + "Number", test_support::kNotWritten},
                        {g0 + "Interface Priority", test_support::kNotWritten},
                        {g0 + "Preemption Parameters [0].Status", "Enabled"},
                        {g0 + "Ping Reply", "Disabled"},
                        {g0 + "Timers [0].Master Int Inherit", "Disabled"},
                        {g0 + "Authentication [0].Key Encryption", "Disabled"},
                        {g0 + "Accept Data", "Disabled"},
                        {g0 + "Virtual Address Information [0].Primary IP Address", "No IP Address"},
                        {g0 + "Virtual Address Information [0].Secondary IP Addresses", "No IP Address"},
                        {g1 + "Description", "front door"},
                        {g1 + "Status", "Enabled"},
                        {g1 + "Number", "10"},
                        {g1 + "Interface Priority", "120"},
                        {g1 + "Timers [0].Master Delay Mode", "Delay"},
                        {g1 + "Authentication [0].Type", "MD5"},
                        {g1 + "Authentication [0].Key", "k3y"},
                        {g1 + "Preemption Parameters [0].Status", "Disabled"},
                        {g1 + "Accept Data", "Enabled"},
                        {g1 + "Virtual Address Information [0].Primary IP Address", "10.0.0.1"},
                        {g1 + "Virtual Address Information [0].Secondary IP Addresses", "10.0.0.2, 10.0.0.3"},
                        {g1 + "Tracking Information [0].Interface Name", "Se0/0"},
                        {g1 + "Tracking Information [0].Object Number", "<unreadable>"},
                        {g1 + "Tracking Information [0].Priority Cost", "<unreadable>"},
                        {g1 + "Tracking Information [0].Tracking Option", "None"},
                        {g1 + "Tracking Information [1].Object Number", "4"},
                        {g1 + "Tracking Information [1].Tracking Option", "Line Protocol"},
                        {j + "Status", "Enabled"},
                        {j + "Timers [0].Advertisement Interval", "Learn from Virtual Router Master"},
                        {j + "Virtual Address Information [0].Primary IP Address", ""}, /* an empty list writes no primary */
                        {j + "Virtual Address Information [0].Secondary IP Addresses", "No IP Address"},
                    });
    // Delays, intervals and hold times are compared as numbers, through real_at, and not as text.
    EXPECT_EQ(real_at(n, r0 + "Standby Delay [0].Interface Delay"), 2.0);
    // The default interval of group 0 must stay unwritten, while the 3.0 set on group 10 must
    // arrive.
    EXPECT_EQ(test_support::cell_text_or_unset(n, g0 + "Timers [0].Advertisement Interval"), test_support::kNotWritten);
    EXPECT_EQ(real_at(n, g1 + "Timers [0].Advertisement Interval"), 3.0);
    EXPECT_EQ(real_at(n, g1 + "Preemption Parameters [0].Hold Time"), 5.0);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Three subinterfaces share one parent, and only the two with an enabled VRRP record may get a
// row. The parent is given no VRRP record here, yet it needs a row of its own to hold theirs.
TEST_F(IntfVrrpRowsTest, SubinterfacesHangUnderTheirParentsRow) {
    EtsT_Obj_Handle n = protocol_router({"Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *parent = physical(d, "Gi0/1");
    for (const char *name : {"Gi0/1.10", "Gi0/1.20"}) {
        RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
        Rtr_Interface_Name_Set(sub, name);
        Rtr_Description_Interface_Append(d, sub);
        // Fetching the record and one group is enough to get a row: nothing else is set, and the
        // status still reads "Enabled".
        Rtr_VRRP_Group_For_ID_Get(Rtr_Interface_Settings_VRRP_Get(sub, RTRC_DEFAULT_VALUES_CISCO_IOS), 3,
                                  RTRC_DEFAULT_VALUES_CISCO_IOS);
    }
    RtrT_Interface *off = Rtr_Interface_Logical_Subinterface_Create(parent); /* VRRP record not enabled */
    Rtr_Interface_Name_Set(off, "Gi0/1.30");
    Rtr_Description_Interface_Append(d, off);
    // The record exists but is switched off, which separates this case from an interface that has
    // no record at all.
    Rtr_Interface_Settings_VRRP_Get(off, RTRC_DEFAULT_VALUES_CISCO_IOS)->enabled = 0;

    write(d);

    // One row at the top level shows that the subinterfaces are not written beside their parent.
    ASSERT_EQ(count(n, "VRRP Parameters.Interface Information"), 1);
    const std::string s = "VRRP Parameters.Interface Information [0].Subinterface Information";
    // Two rows and not three, since Gi0/1.30 is skipped.
    ASSERT_EQ(count(n, s), 2);
    // The rows follow the order in which the subinterfaces were appended, and group ID 3 shows up
    // as the number of the first group row.
    expect_texts(n, {
                        {"VRRP Parameters.Interface Information [0].Interface Name", "Gi0/1"},
                        {s + " [0].Name", "Gi0/1.10"},
                        {s + " [0].Status", "Enabled"},
                        {s + " [0].Group Information [0].Number", "3"},
                        {s + " [1].Name", "Gi0/1.20"},
                    });
    // Skipping the disabled subinterface must not raise a message either.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

} // namespace attrs_test
