/* A fixture for the management writers: router devices with a management record, each written
 * into a node of the shipped "router" model through the management entry of the attribute
 * pass; the devices are destroyed and every pool is checked back at its start. */
#pragma once

#include <string>
#include <vector>

#include "attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_edm_common.h"
#include "support/list_append.h"

namespace attrs_test {

using test_support::list_append;

class MgmtWriterTest : public AttrsTest {
protected:
    void TearDown() override {
        for (RtrT_Device *d : devices_) Rtr_Device_Destroy(d, 1);
        AttrsTest::TearDown();
    }
    /* A new Cisco router device with an empty management record. */
    RtrT_Edm_Common *device() {
        RtrT_Device *dev = Rtr_Device_Create();
        devices_.push_back(dev);
        dev->device_type = 1;
        dev->vendor = DCIC_VENDOR_CISCO;
        Rtr_Device_Common_Set(dev, Rtr_Edm_Common_Create());
        return dev->edm_common_ptr;
    }
    /* Writes the last device into a new "router" node and returns the node. */
    EtsT_Obj_Handle write() {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, ("R" + std::to_string(devices_.size())).c_str(), "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        Rtr_Attrs_From_EDM_Common_Set(devices_.back(), nullptr, n, 1);
        return n;
    }
    std::vector<RtrT_Device *> devices_;
};

} // namespace attrs_test
