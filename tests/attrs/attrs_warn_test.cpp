/* The message forms of attribute-writing problems and the shared handle and address helpers. */
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs_fixture.h"

namespace attrs_test {

using AttrsWarnTest = AttrsTest;

// A message has three parts joined by "|". Without a router the problem text moves up into the
// first part. The two helpers treat an empty router name differently: the one-line form prints
// "()", while the interface form needs both names and otherwise falls back to a headline without
// any.
TEST_F(AttrsWarnTest, RouterAndInterfaceHeadlines) {
    EtsT_Obj_Handle named = node({}, "router", "R1");
    EtsT_Obj_Handle unnamed = node({}, "router", "");
    RtrT_Router_Desc *d = desc(named);
    RtrT_Router_Desc *empty = desc(unnamed);
    RtrT_Interface *intf = physical(d, "Gi0/1");
    RtrT_Interface *nameless = Rtr_Interface_Physical_Create();
    Rtr_Description_Interface_Append(d, nameless);

    rtr_attrs_warn_1line(nullptr, "problem");
    rtr_attrs_warn_1line(d, "problem");
    rtr_attrs_warn_1line(empty, "problem");
    rtr_attrs_intf_warn(d, intf, "l1", "l2");
    rtr_attrs_intf_warn(empty, intf, "l1", "l2");
    rtr_attrs_intf_warn(d, nameless, "l1", "l2");
    rtr_attrs_intf_warn(nullptr, nullptr, "l1", "l2");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "problem||",
                              "Error while processing the router (R1).|problem|",
                              "Error while processing the router ().|problem|",
                              "Error while processing interface (Gi0/1) on router (R1).|l1|l2",
                              "Error while processing router interface.|l1|l2",
                              "Error while processing router interface.|l1|l2",
                              "Error while processing router interface.|l1|l2",
                          }));
}

// Both orders of two different addresses give -1, so the result tells equal from different and
// cannot be used for sorting.
TEST_F(AttrsWarnTest, AddressCompareAnswersOnlyEquality) {
    const RtrT_Address_Value a = 0x0A000001, b = 0x0A000002;
    EXPECT_EQ(rtr_attrs_ip_addresses_compare(&a, &a), 0);
    EXPECT_EQ(rtr_attrs_ip_addresses_compare(&a, &b), -1);
    EXPECT_EQ(rtr_attrs_ip_addresses_compare(&b, &a), -1);
}

TEST_F(AttrsWarnTest, SafeDestroyReleasesFetchedCopiesAndSkipsInvalid) {
    EtsT_Obj_Handle n = node();
    EtsT_Obj_Handle invalid;
    Ets_Obj_Invalid_Get(&invalid);
    // Runs before the live-copy count is taken, so the check for exactly one more copy below also
    // shows that an invalid handle leaves the count alone.
    rtr_attrs_safe_Ets_Obj_Destroy(invalid);
    EtsT_Obj_Handle table;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IP Routing Parameters", &table), 1);
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_ + 1);
    rtr_attrs_safe_Ets_Obj_Destroy(table);
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_);
}

TEST_F(AttrsWarnTest, RowHelperSkipsUnsetValuesAndReportsFirstFailureOnce) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *intf = physical(d, "Gi0/1");
    ports(n, {"Gi0/1"});
    // The guard owns the fetched table and releases it at the end of the scope. The rows built
    // from ip.get() only borrow the handle, so the guard has to outlive them.
    rtr_handle_guard ip;
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IP Routing Parameters.Interface Information", ip.out()), 1);
    rtr_row row(ip.get(), 0, "IP Routing Parameters");
    // A NULL text and an integer of -1 count as unset and are skipped, so "uplink" and the MTU of
    // 1500 survive. The first "Status" value is refused and recorded, and the calls after it can
    // still be chained.
    row.text("Description", "uplink")
        .text("Description", nullptr)
        .integer("MTU", -1)
        .symbol("Status", "Bogus")
        .symbol("Status", "Also bogus");
    EXPECT_FALSE(row.ok());
    EXPECT_STREQ(row.failed_column(), "Status");
    // The same recorded failure is worded in two ways: the router form names the table passed to
    // the constructor, the interface form only the column. Two refused values still give one line
    // per report.
    row.report_router(d);
    row.report_interface(d, intf);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Error while processing the router (R1).|IP Routing Parameters doesn't have attribute 'Status'|",
                              "Error while processing interface (Gi0/1) on router (R1).|Attribute \"Status\" is not "
                              "configured correctly.|Make sure you are using the latest model library.",
                          }));
    EXPECT_EQ(text(ip.get(), "Description"), "uplink");
    EXPECT_EQ(text(ip.get(), "MTU"), "1500");

    // Row 7 does not exist in this table, so the helper must answer that it is not valid instead
    // of extending the table.
    rtr_row missing(ip.get(), 7);
    EXPECT_FALSE(missing.valid());
}

} // namespace attrs_test
