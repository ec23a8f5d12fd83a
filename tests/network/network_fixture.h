/* Fixtures of the network-construction tests: a fresh model per test with node models that
 * carry the tables network construction reads and writes ("Import Information", interface tables
 * with "Layer 2 Mappings"), devices built through the exported record calls a plugin makes, and
 * helpers that fill interface rows of nodes directly. */
#ifndef PELLARIN_TESTS_NETWORK_FIXTURE_H
#define PELLARIN_TESTS_NETWORK_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "dci_link.h"
#include "ets_layout.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "support/cell_text.h"

namespace network_test {

// Builds the two sides that network construction brings together: devices with router
// descriptions, and nodes whose attribute tables can be filled row by row. The JSON pieces nest,
// this one going into the interface tables and those into the router model, so a change here
// reaches every interface table. SetUp registers the node models, creates the model and clears
// shared service state. Tests then call device(), intf(), node() and row(), and check the outcome
// through the cell readers or link_ends(). TearDown puts the subinterface switch back and frees
// the devices.
inline const char *kL2 = R"({"type": "compound", "rows": 1, "open": true, "columns": {
  "Frame Relay PVC Mapping": {"type": "compound", "rows": 0, "open": true,
     "columns": {"Frame Relay PVC Name": "text", "IP Address": "text", "Broadcast": "enabled"}},
  "ATM PVC Mapping": {"type": "compound", "rows": 0, "open": true,
     "columns": {"ATM PVC Name": "text", "Frame Relay PVC Name": "text", "IP Address": "text"}}}})";

inline std::string interface_table_json() {
    // The inner table is built first because the outer one embeds it. It has no subinterface
    // column of its own, so nesting ends after one level.
    std::string sub = std::string(R"({"type": "compound", "rows": 0, "open": true, "columns": {
      "Name": "text", "Status": "status", "Address": "address", "Subnet Mask": "address", "Layer 2 Mappings": )") +
                      kL2 + "}}";
    return std::string(R"({"type": "compound", "rows": 0, "open": true, "columns": {
      "Name": "text", "Status": "status", "Address": "address", "Subnet Mask": "address",
      "Subinterface Information": )") +
           sub + R"(, "Layer 2 Mappings": )" + kL2 + "}}";
}

// The J delimiter is needed because a symbol such as "Configuration (Layer 3)" holds a closing
// parenthesis followed by a quote, which would end a plain raw string.
inline const char *kImportInfo = R"J({"type": "compound", "rows": 0, "columns": {
  "Type": {"type": "symbol", "default": "Full", "symbols": {"Full": 0, "Configlet": 1}},
  "Vendor": {"type": "symbol", "default": "Generic", "symbols": {"Cisco Systems": 0, "Juniper Networks": 1, "Generic": 2}},
  "Files": {"type": "compound", "rows": 0, "columns": {
     "Type": {"type": "symbol", "default": "Configuration", "symbols": {"Configuration": 0,
        "Configuration (Layer 3)": 1, "Forwarding Table": 2, "Configuration (Layer 3) Secondary": 3,
        "Configuration (FWSM)": 4, "ARP Table": 5, "Show Listings": 6, "Rule Base": 7}},
     "File": "text", "Description": "text", "Timestamp": "text"}}}})J";

/* A router node model with the tables network construction uses. */
inline std::string router_model_json(const char *name) {
    // The four interface tables share this one layout, so row() can fill each of them with the
    // same column names.
    const std::string itab = interface_table_json();
    return std::string(R"({"name": ")") + name + R"(", "machine_type": "router", "attributes": {
      "creation source": "text", "creation data": "text", "creation timestamp": "text",
      "x position": "double", "y position": "double",
      "Import Information": )" +
           kImportInfo + R"(,
      "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
        "Interface Information": )" +
           itab + R"(, "Aggregate Interfaces": )" + itab + R"(,
        "VLAN Interfaces": )" +
           itab + R"(, "Loopback Interfaces": )" + itab + R"(}}}})";
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        char err[512] = "";
        // All three models get the same attributes and differ only in name. A failed registration
        // is fatal, so the test body does not run on a missing model.
        for (const char *name : {"router", "router_switch", "firewall"})
            ASSERT_EQ(Ets_Node_Model_Register(name, router_model_json(name).c_str(), err, sizeof err), 1) << err;
        Ets_Model_New(&model_, "test");
        // The top object belongs to the model just created, so this has to follow Ets_Model_New.
        Ets_Topo_Top_Get(&top_, model_);
        Ets_Layout_Reset();
        // Recorded calls and messages are kept outside the model, so a new model alone would not
        // clear them.
        Dci_Link_Service_Calls_Reset();
        Ets_Msg_Entries_Clear();
        // Saved before it is overwritten, so a test may change the switch without restoring it.
        saved_subifs_ = RtrE_Subinterfaces_Create;
        RtrE_Subinterfaces_Create = 0;
    }
    void TearDown() override {
        RtrE_Subinterfaces_Create = saved_subifs_;
        Dci_Link_Infer_Mem_Cleanup();
        for (RtrT_Device *d : devices_) {
            // The description is reached through the device, so it has to go before the device
            // does.
            Rtr_Description_Destroy(d->rtr_desc_ptr);
            Rtr_Device_Destroy(d, 1);
        }
    }

    /* A device of that type with a router description; `orig` NULL leaves the original hostname
     * unset. Destroyed at teardown. */
    RtrT_Device *device(const char *orig, int32_t type = RTRC_DEVICE_ROUTER) {
        RtrT_Device *d = Rtr_Device_Create();
        // The type comes before the hostname, since the hostname setter ignores some device types.
        d->device_type = type;
        RtrT_Router_Desc *desc = Rtr_Description_Create();
        Rtr_Device_Router_Set(d, desc);
        if (orig) {
            Rtr_Device_Orig_Hostname_Set(d, orig);
            // The name is kept twice: an import may rewrite the one in the description, while the
            // original stays as given.
            Rtr_Description_Hostname_Set(desc, orig);
        }
        // From here the fixture owns the device. A test that destroys a device itself has to
        // create it without this helper.
        devices_.push_back(d);
        return d;
    }

    /* An interface of the description (physical view too unless `sub_of` is given). */
    RtrT_Interface *intf(RtrT_Device *d, const char *name, int media, const char *addr = nullptr, const char *mask = nullptr,
                         RtrT_Interface *sub_of = nullptr) {
        // A subinterface is created from its parent, so the parent must have been made first.
        RtrT_Interface *i = sub_of ? Rtr_Interface_Logical_Subinterface_Create(sub_of) : Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(i, name);
        Rtr_Interface_Media_Type_Set(i, media);
        if (addr) {
            Rtr_Interface_Primary_IP_Address_From_Strings_Set(i, addr, mask);
            // Status 1 is set only together with an address. Without one the status stays as
            // created, and a test that needs another value sets it itself.
            Rtr_Interface_Status_Set(i, 1);
        }
        Rtr_Description_Interface_Append(d->rtr_desc_ptr, i);
        // Subinterfaces stay out of the physical list, so code that walks that list meets only the
        // parent.
        if (!sub_of) Rtr_Description_Physical_Interface_Append(d->rtr_desc_ptr, i);
        return i;
    }

    /* A node of the "router" model below `parent` (the top object when invalid). */
    EtsT_Obj_Handle node(const char *name, EtsT_Obj_Handle parent = Ets_Obj_Invalid_Get(nullptr)) {
        EtsT_Obj_Handle n;
        // Naming a parent such as a "Site" subnet lets a test place a node outside the top level.
        Ets_Topo_Node_Create(&n, Ets_Obj_Invalid(parent) ? top_ : parent, name, "router");
        return n;
    }

    /* Appends a row to "IP Routing Parameters [0].<table>" of a node; returns its index. */
    int row(EtsT_Obj_Handle n, const char *name, const char *addr, const char *mask, const char *table = "Interface Information",
            const char *status = nullptr) {
        std::string base = std::string("IP Routing Parameters [0].") + table;
        int32_t count = 0;
        Ets_Obj_Attr_Get(n, (base + ".count").c_str(), &count);
        // The count is raised first so that the new row exists before its cells are set. With two
        // rows present the count becomes 3, the cells go to row [2], and 2 is returned.
        Ets_Obj_Attr_Set(n, (base + ".count").c_str(), count + 1);
        std::string r = base + " [" + std::to_string(count) + "].";
        Ets_Obj_Attr_Set(n, (r + "Name").c_str(), name);
        // A null address or mask leaves the cell at its default, so tests can build incomplete
        // rows.
        if (addr) Ets_Obj_Attr_Set(n, (r + "Address").c_str(), addr);
        if (mask) Ets_Obj_Attr_Set(n, (r + "Subnet Mask").c_str(), mask);
        // The status is set by its symbol name, which needs a different setter from the text
        // cells.
        if (status) Ets_Obj_Attr_Symbol_Set(n, (r + "Status").c_str(), status);
        return count;
    }

    /* Appends a subinterface row below row `parent_row` of "Interface Information". */
    void subrow(EtsT_Obj_Handle n, int parent_row, const char *name, const char *addr, const char *mask) {
        // The parent row is an index as row() returns it for its default table. Rows of the
        // aggregate, VLAN and loopback tables cannot be reached this way.
        std::string base =
            "IP Routing Parameters [0].Interface Information [" + std::to_string(parent_row) + "].Subinterface Information";
        int32_t count = 0;
        Ets_Obj_Attr_Get(n, (base + ".count").c_str(), &count);
        // Grows the table before filling it, as row() does, but counts only the rows below this
        // one parent.
        Ets_Obj_Attr_Set(n, (base + ".count").c_str(), count + 1);
        std::string r = base + " [" + std::to_string(count) + "].";
        Ets_Obj_Attr_Set(n, (r + "Name").c_str(), name);
        if (addr) Ets_Obj_Attr_Set(n, (r + "Address").c_str(), addr);
        if (mask) Ets_Obj_Attr_Set(n, (r + "Subnet Mask").c_str(), mask);
    }

    /* The cell readers of support/cell_text.h. */
    static std::string text(EtsT_Obj_Handle h, const std::string &path) { return test_support::cell_text(h, path); }
    static int32_t integer(EtsT_Obj_Handle h, const std::string &path) { return test_support::cell_integer(h, path); }
    static double real(EtsT_Obj_Handle h, const std::string &path) { return test_support::cell_real(h, path); }

    /* "a <-> b" descriptions of every link of the model: "nodeA:portA|nodeB:portB". */
    std::vector<std::string> link_ends() {
        std::vector<std::string> out;
        for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK); i < n; ++i) {
            EtsT_Obj_Handle l = Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_LINK, i);
            std::string s;
            for (int e = 0; e < 2; ++e) {
                EtsT_Obj_Handle nd;
                // Cleared for each end, so the name of the first port cannot show up at the
                // second.
                char port[256] = "";
                Ets_Topo_Link_End_Get(l, e, &nd, port, sizeof port);
                // End 0 is written first, so expected strings have to follow the direction in
                // which the link is stored.
                s += (e ? "|" : "") + text(nd, "name") + ":" + port;
            }
            out.push_back(s);
        }
        return out;
    }

    EtsT_Obj_Handle model_{}, top_{};
    std::vector<RtrT_Device *> devices_;
    int32_t saved_subifs_ = 0;
};

} // namespace network_test

#endif
