/* "HSRP Operational Data" of a node from the description's operational records, written through
 * the router write entry against the shipped "router" model: interfaces, group states, routers,
 * priorities, preemption, timers, addresses and tracked interfaces, and the unset values left. */
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "routing/rtr_igp_records.h"

namespace attrs_test {

// Checks how HSRP operational records end up as attributes on a router node. Each test creates a
// node, takes its description, fills in records by hand, and then calls write, which runs the
// router write entry on that description. The results are read back from the node by attribute
// path, so records have to be complete before write is called. The helpers keep no state between
// calls.
class HsrpOperDataTest : public AttrsTest {
protected:
    static void write(RtrT_Router_Desc *d) { Rtr_Attrs_From_Description_Set(d, nullptr, 1); }
    // Takes the address of the list field so that the first call can create the list in the record
    // itself; later calls append at the tail, which keeps the addresses in call order.
    static void address_add(PrgT_List **l, const char *a) {
        if (*l == nullptr) *l = prg_list_create();
        RtrT_Address *r = Rtr_Address_Create();
        r->value = Rtr_Address_String_To_Value(a);
        prg_list_insert(*l, r, PRGC_LISTPOS_TAIL);
    }
};

TEST_F(HsrpOperDataTest, InterfacesAndGroupsWithTheirState) {
    EtsT_Obj_Handle n = protocol_router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface_HSRP_Operational_Data *gi0 = Rtr_Interface_HSRP_Operational_Data_Get(d, "Gi0/0");
    // The lookup itself adds the interface record: its result is dropped here, yet two interface
    // rows are expected below.
    Rtr_Interface_HSRP_Operational_Data_Get(d, "Gi0/1"); /* no groups: the name only */
    RtrT_HSRP_Group *g1 = Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(gi0, 1);
    g1->state = 5;
    g1->priority = 110;
    g1->current_priority = 90;
    g1->preempt = 0;
    g1->hello_interval = 3.0;
    g1->hold_time = 10.0;
    g1->active_router_address_str = prg_string_copy("10.0.0.3");
    g1->active_router_priority = 120;
    // Primary addresses are expected joined in one cell, in insertion order, while the secondary
    // address gets a row of its own table.
    for (const char *a : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) address_add(&g1->virtual_addr_lptr, a);
    address_add(&g1->secondary_addr_lptr, "10.0.1.1");
    g1->tracked_intf_lptr = prg_list_create();
    RtrT_HSRP_Tracked_Interface *t = Rtr_HSRP_Tracked_Intf_Create();
    Rtr_HSRP_Tracked_Interface_Name_Set(t, "Se0/0");
    prg_list_insert(g1->tracked_intf_lptr, t, PRGC_LISTPOS_TAIL);
    RtrT_HSRP_Group *g2 = Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(gi0, 2);
    g2->state = 6;
    // Only the hello interval is unset here, but both timer cells are expected unreadable: a hold
    // time of 10.0 is not written without its hello interval.
    g2->hello_interval = -1.0;
    g2->hold_time = 10.0;

    write(d);

    ASSERT_EQ(count(n, "HSRP Operational Data"), 2);
    // Groups become rows in the order they were first looked up, so g is group 1 at row 0 and h is
    // group 2 at row 1.
    const std::string g = "HSRP Operational Data [0].Group Information [0].";
    const std::string h = "HSRP Operational Data [0].Group Information [1].";
    expect_texts(n, {
                        {"HSRP Operational Data [0].Interface Name", "Gi0/0"},
                        {"HSRP Operational Data [1].Interface Name", "Gi0/1"},
                        {g + "Number", "1"},
                        {g + "State", "Init or Disabled"},
                        {g + "Active Router [0].Address", "10.0.0.3"},
                        {g + "Active Router [0].Priority", "120"},
                        {g + "Standby Router [0].Priority", "<unreadable>"},
                        {g + "Priority [0].Configured", "110"},
                        {g + "Priority [0].Current", "90"},
                        {g + "Preemption Parameters [0].Status", "Disabled"},
                        {g + "Virtual Address Information [0].Primary IP Address", "10.0.0.1, 10.0.0.2, 10.0.0.3"},
                        {g + "Virtual Address Information [0].Secondary IP Addresses [0].Secondary IP Address", "10.0.1.1"},
                        {g + "Tracking Information [0].Interface Name", "Se0/0"},
                        {g + "Tracking Information [0].Priority Decrement", "<unreadable>"},
                        {h + "Number", "2"},
                        {h + "Timers [0].Hello Interval", "<unreadable>"},
                        {h + "Timers [0].Hold Time", "<unreadable>"},
                    });
    EXPECT_EQ(real_at(n, g + "Timers [0].Hello Interval"), 3.0);
    EXPECT_EQ(real_at(n, g + "Timers [0].Hold Time"), 10.0);
    EXPECT_EQ(text(n, h + "State"), "Init or Disabled") << "state 6 leaves the model's default";
    EXPECT_EQ(text(n, g + "Tracking Information [0].State"), "Down") << "state -1 leaves the model's default";
    // Values left unset must be passed over silently, without any message.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(HsrpOperDataTest, AnEmptyListIsNotConfigured) {
    EtsT_Obj_Handle n = protocol_router({"Gi0/0"});
    RtrT_Router_Desc *d = desc(n);
    // The list exists but holds no interface, and the table attribute itself then reads as a
    // symbol.
    d->hsrp_oper_data_lptr = prg_list_create();
    write(d);
    EXPECT_EQ(text(n, "HSRP Operational Data"), "Not Configured");
}

} // namespace attrs_test
