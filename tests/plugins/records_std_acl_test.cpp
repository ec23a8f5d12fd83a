/* IOS standard access lists reach the router description as prefix filters marked "access-list"
 * (the form the standard-ACL writers read) and only so; extended lists do not. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "prg.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_prefix_filter.h"
#include "run/rtr_description_lists.h"

namespace {

// Puts the first part into the top byte, so ip(192, 168, 1, 0) is 0xC0A80100. The parts are
// unsigned because 192 << 24 does not fit a signed 32-bit int; they are not masked, so each must
// be 0 to 255.
constexpr uint32_t ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return (a << 24) | (b << 16) | (c << 8) | d; }

// Descriptions handed to a test belong to devices that the fixture collects and releases in
// TearDown, so they stay usable until the test ends, also after a failed assertion.
class StdAclRecordsBuildTest : public PoolBalanceTest {
protected:
    void SetUp() override { rdv_default_values_init(); }
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
    }
    // EXPECT_NE is used with an explicit return because ASSERT_NE can stand only in a function
    // returning void. A failed build gives null, which the caller has to check before using the
    // description.
    RtrT_Router_Desc *make(const std::string &text) {
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
        EXPECT_NE(device, nullptr);
        if (device == nullptr) return nullptr;
        devices_.push_back(device);
        return Rtr_Device_Router_Get(device);
    }
    /* Labels of the prefix filters marked "access-list", in description order. */
    static std::vector<std::string> standard_labels(const RtrT_Router_Desc *d) {
        // The mark is compared only after the null test, as a filter made from an "ip prefix-list"
        // need not carry one and a std::string cannot be built from null.
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(d->prefix_filter_lptr); ++i) {
            const auto *f = static_cast<const RtrT_Prefix_Filter *>(prg_list_access(d->prefix_filter_lptr, i));
            if (f->auxiliary_id != nullptr && std::string(f->auxiliary_id) == "access-list") out.emplace_back(f->label);
        }
        return out;
    }

private:
    std::vector<RtrT_Device *> devices_;
};

// The entries of list 10 are split by a line of list 110, so they have to be gathered under one
// label. "ip prefix-list 10" shares that label on purpose, to show that the mark keeps the two
// apart.
TEST_F(StdAclRecordsBuildTest, StandardListsBecomePrefixFiltersMarkedAccessList) {
    RtrT_Router_Desc *d = make("hostname r1\n"
                               "access-list 10 permit 192.168.1.0 0.0.0.255\n"
                               "access-list 10 deny any log\n"
                               "access-list 110 permit tcp any any eq 80\n"
                               "access-list 10 permit host 10.0.0.1\n"
                               "access-list 1300 permit 172.16.0.5\n"
                               "ip access-list standard MGMT\n"
                               " permit 10.9.0.0 0.0.255.255\n"
                               " remark not an entry\n"
                               "ip access-list standard EMPTY\n"
                               "ip access-list extended WEB\n"
                               " permit ip any any\n"
                               "ip prefix-list 10 permit 10.0.0.0/8\n"
                               "end\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(standard_labels(d), (std::vector<std::string>{"10", "1300", "MGMT", "EMPTY"}));

    RtrT_Prefix_Filter *ten = Rtr_Description_Prefix_Filter_By_Label_Access(d, "10", "access-list");
    ASSERT_NE(ten, nullptr);
    const struct {
        RtrT_Action action;
        uint32_t value, mask;
        int32_t log;
    } expected[] = {
        {RTRC_ACTION_PERMIT, ip(192, 168, 1, 0), ip(0, 0, 0, 255), 0}, // the wildcard as written
        {RTRC_ACTION_DENY, 0, 0xFFFFFFFFu, 1},                         // any: every address
        {RTRC_ACTION_PERMIT, ip(10, 0, 0, 1), 0, 0},                   // host: wildcard 0
    };
    // Has to end the test on a mismatch, because the loop below reads entries 0 to 2.
    ASSERT_EQ(prg_list_size(ten->entry_lptr), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto *e = static_cast<const RtrT_Prefix_Filter_Entry *>(prg_list_access(ten->entry_lptr, i));
        EXPECT_EQ(e->action, expected[i].action);
        EXPECT_EQ(e->ip_address.value, expected[i].value);
        EXPECT_EQ(e->ip_address.mask, expected[i].mask);
        EXPECT_EQ(e->log, expected[i].log);
    }
    // A standard address without wildcard is a host.
    RtrT_Prefix_Filter *l1300 = Rtr_Description_Prefix_Filter_By_Label_Access(d, "1300", "access-list");
    ASSERT_NE(l1300, nullptr);
    ASSERT_EQ(prg_list_size(l1300->entry_lptr), 1);
    EXPECT_EQ(static_cast<const RtrT_Prefix_Filter_Entry *>(prg_list_access(l1300->entry_lptr, 0))->ip_address.mask, 0u);
    // The remark line is not counted, so one entry is left. EMPTY below still becomes a filter,
    // with an entry list of size 0.
    EXPECT_EQ(prg_list_size(Rtr_Description_Prefix_Filter_By_Label_Access(d, "MGMT", "access-list")->entry_lptr), 1);
    EXPECT_EQ(prg_list_size(Rtr_Description_Prefix_Filter_By_Label_Access(d, "EMPTY", "access-list")->entry_lptr), 0);

    // A standard list is no packet filter (the extended table does not show it); the prefix list
    // of the same name stays apart.
    EXPECT_EQ(Rtr_Description_Packet_Filter_By_Label_Access(d, "10"), nullptr);
    EXPECT_EQ(Rtr_Description_Packet_Filter_By_Label_Access(d, "MGMT"), nullptr);
    EXPECT_EQ(Rtr_Packet_Filter_Num_Entries_Get(Rtr_Description_Packet_Filter_By_Label_Access(d, "110")), 1);
    // A null mark asks for the unmarked filter. Its single entry tells it from the access list of
    // the same label, which has three.
    RtrT_Prefix_Filter *prefix_list = Rtr_Description_Prefix_Filter_By_Label_Access(d, "10", nullptr);
    ASSERT_NE(prefix_list, nullptr);
    EXPECT_EQ(prg_list_size(prefix_list->entry_lptr), 1);
}

} // namespace
