/* The switch IP management writer on a node of the shipped "switch" model, through the
 * management entry of the attribute pass. */
#include "attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_switch_mgmt.h"

namespace attrs_test {
namespace {

// Builds one switch device with four management interfaces and one gateway, runs the attribute
// pass on a "switch" node, and compares the resulting rows with the records. The interfaces are
// fetched by name, which adds them to the device, and their rows are expected in that same order.
// Fields the test leaves alone show what a new record yields. The fixture holds the device so that
// teardown can destroy it.
class MgmtSwitchIpWriterTest : public AttrsTest {
protected:
    void TearDown() override {
        // The test can stop at its node check before any device exists, so the pointer may still
        // be null here.
        if (dev_) Rtr_Device_Destroy(dev_, 1);
        AttrsTest::TearDown();
    }
    RtrT_Device *dev_ = nullptr;
};

TEST_F(MgmtSwitchIpWriterTest, InterfacesAndGatewaysReachTheSwitch) {
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Create(&n, top_, "S1", "switch");
    ASSERT_EQ(Ets_Obj_Invalid(n), 0);
    dev_ = Rtr_Device_Create();
    dev_->device_type = 2;
    dev_->vendor = DCIC_VENDOR_CISCO;
    Rtr_Device_Common_Set(dev_, Rtr_Edm_Common_Create());
    RtrT_Edm_Common *c = dev_->edm_common_ptr;
    // The status of this interface is not touched, and its row must still read "Up"; the one below
    // is set to 0 to get "Down".
    RtrT_Edm_Switch_Management_Interface *sc0 = Rtr_Edm_Switch_Management_Interface_get(c, 2, "sc0");
    sc0->address = prg_string_copy("10.0.0.5");
    sc0->subnet_mask = prg_string_copy("255.255.255.0");
    // The number is written with a prefix, so 12 becomes "VLAN12".
    sc0->vlan = 12;
    Rtr_Edm_Switch_Management_Interface_get(c, 2, "FXP0")->status = 0;
    // This name and the next differ only in their last character, a letter and a digit. They must
    // stay two separate interfaces, and both must be typed "Out-band".
    Rtr_Edm_Switch_Management_Interface_get(c, 2, "mel");
    Rtr_Edm_Switch_Management_Interface_get(c, 2, "me1"); // CatOS's out-of-band port by its own name
    RtrT_Edm_Switch_Management_Routing *r = Rtr_Edm_Switch_Management_Routing_Create_Add(c, 2);
    // Only the address is given, so metric "0" and status "Secondary" come from the record as
    // created.
    r->gateway = prg_string_copy("10.0.0.1");

    Rtr_Attrs_From_EDM_Common_Set(dev_, nullptr, n, 2);

    const std::string p = "Switch System Management Parameters.Management IP Parameters.";
    ASSERT_EQ(count(n, p + "Interface Information"), 4);
    expect_texts(n, {
                        {p + "Interface Information [0].Name", "sc0"},
                        {p + "Interface Information [0].Status", "Up"},
                        {p + "Interface Information [0].Address", "10.0.0.5"},
                        {p + "Interface Information [0].VLAN Membership", "VLAN12"},
                        {p + "Interface Information [0].Interface Type", "<unreadable>"},
                        {p + "Interface Information [1].Interface Type", "<unreadable>"},
                        {p + "Interface Information [1].Status", "Down"},
                        {p + "Interface Information [2].Interface Type", "Out-band"},
                        {p + "Interface Information [3].Interface Type", "Out-band"},
                    });
    ASSERT_EQ(count(n, p + "Gateway Information"), 1);
    expect_texts(n, {
                        {p + "Gateway Information [0].Address", "10.0.0.1"},
                        {p + "Gateway Information [0].Metric", "0"},
                        {p + "Gateway Information [0].Status", "Secondary"},
                    });
}

} // namespace
} // namespace attrs_test
