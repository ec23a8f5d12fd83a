/* Device extended attributes written onto nodes: added when the node lacks them, set in list
 * order, entries without name or value skipped, existing attributes only set. */
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_device.h"
#include "core/rtr_extended_attr.h"
#include "support/cell_text.h"

namespace attrs_test {

namespace {

using test_support::cell_text;

} // namespace

class AttrsExtendedTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        dev_ = Rtr_Device_Create();
    }
    void TearDown() override {
        Rtr_Device_Destroy(dev_, 1);
        AttrsTest::TearDown();
    }
    RtrT_Device *dev_ = nullptr;
};

TEST_F(AttrsExtendedTest, DeviceAttributesBecomeNodeAttributes) {
    EtsT_Obj_Handle n = node();
    Rtr_Device_Extended_Attr_Add(dev_, "Asset Tag", "A-17");
    Rtr_Device_Extended_Attr_Add(dev_, "creation data", "from the device"); // the model has it
    Rtr_Device_Extended_Attr_Add(dev_, "Site", "first");
    Rtr_Device_Extended_Attr_Add(dev_, "Site", "Lyon");       // replaced in place
    RtrT_Extended_Attr *unnamed = Rtr_Extended_Attr_Create(); // skipped: no name
    Rtr_Extended_Attr_Value_Set(unnamed, "orphan");
    prg_list_insert(dev_->extended_attr_list, unnamed, PRGC_LISTPOS_TAIL);
    RtrT_Extended_Attr *no_value = Rtr_Extended_Attr_Create(); // skipped: no value
    Rtr_Extended_Attr_Name_Set(no_value, "Empty");
    prg_list_insert(dev_->extended_attr_list, no_value, PRGC_LISTPOS_TAIL);

    Rtr_Attrs_Extended_Attr_From_Device_Set(dev_, n);
    EXPECT_EQ(cell_text(n, "Asset Tag"), "A-17");
    EXPECT_EQ(cell_text(n, "creation data"), "from the device");
    EXPECT_EQ(cell_text(n, "Site"), "Lyon");
    EXPECT_EQ(Ets_Obj_Attr_Exists(n, "Empty"), 0);

    // A second write of changed values sets the attributes the node now has.
    Rtr_Device_Extended_Attr_Add(dev_, "Asset Tag", "A-18");
    Rtr_Attrs_Extended_Attr_From_Device_Set(dev_, n);
    EXPECT_EQ(cell_text(n, "Asset Tag"), "A-18");

    // Nothing happens for a NULL device, an invalid node or a device without attributes.
    Rtr_Attrs_Extended_Attr_From_Device_Set(nullptr, n);
    Rtr_Attrs_Extended_Attr_From_Device_Set(dev_, Ets_Obj_Invalid_Get(nullptr));
    RtrT_Device *bare = Rtr_Device_Create();
    Rtr_Attrs_Extended_Attr_From_Device_Set(bare, n);
    Rtr_Device_Destroy(bare, 1);
    EXPECT_EQ(cell_text(n, "Asset Tag"), "A-18");
}

} // namespace attrs_test
