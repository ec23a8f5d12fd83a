/* Local user access control records: find-or-add by exact user name, the current entries,
 * the enable-password lookup and the security-record settings, with everything released. */
#include <gtest/gtest.h>

#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_uac.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

class UacRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        common_ = Rtr_Edm_Common_Create();
    }
    void TearDown() override {
        Rtr_Edm_Common_Destroy(common_);
        PoolBalanceTest::TearDown();
    }
    RtrT_Edm_Common *common_ = nullptr;
};

TEST_F(UacRecordsTest, VerifyAddFindsExactNameAndMakesItCurrent) {
    // Device type 1 leads to the router's security record. An unknown name is added with privilege
    // level 15 and a known one is returned as it is, so the repeated call below leaves the count
    // at 1.
    RtrT_Edm_UAC_Username_Database_Entry *admin = Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, "admin");
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(admin->privilege_level, 15);
    EXPECT_EQ(Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, "admin"), admin);
    EXPECT_EQ(prg_list_size(common_->security_router->uac_username_database), 1);
    // These additions move the current entry away from admin. Without them, the later check that
    // finding admin makes it current again would prove nothing.
    Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, "oper");
    Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, "guest");
    // Names are compared with case, so "Admin" becomes a fourth entry.
    RtrT_Edm_UAC_Username_Database_Entry *upper = Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, "Admin");
    EXPECT_NE(upper, admin);
    EXPECT_EQ(prg_list_size(common_->security_router->uac_username_database), 4);
    EXPECT_EQ(Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, "admin"), admin);
    EXPECT_EQ(Rtr_Edm_uac_username_entry_get(common_, 1), admin);
    EXPECT_EQ(Rtr_Edm_uac_username_database_entry_verify_add(common_, 1, nullptr), nullptr);
    // Device type 5 has no security record to add to, so the result is null.
    EXPECT_EQ(Rtr_Edm_uac_username_database_entry_verify_add(common_, 5, "x"), nullptr);

    Rtr_Edm_uac_username_database_entry_password_set(admin, "pw1");
    // Keeps the address, not the text, to show that setting an equal password leaves the stored
    // copy alone. The pointer must not be read after "pw2" has replaced that copy.
    const char *stored = admin->password;
    Rtr_Edm_uac_username_database_entry_password_set(admin, "pw1");
    EXPECT_EQ(admin->password, stored);
    Rtr_Edm_uac_username_database_entry_password_set(admin, "pw2");
    EXPECT_STREQ(admin->password, "pw2");
    // Null clears the password; it does not mean "leave as it is".
    Rtr_Edm_uac_username_database_entry_password_set(admin, nullptr);
    EXPECT_EQ(admin->password, nullptr);
}

TEST_F(UacRecordsTest, EnableLookupFindsPasswordsOnly) {
    // With no entry yet, the get creates one, with level 15.
    RtrT_Edm_UAC_Cisco_Enable_Password_Secret *secret = Rtr_Edm_uac_cisco_enable_password_secret_get(common_, 2);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->level, 15);
    secret->enable_type = 1;
    RtrT_Edm_Security *sec = common_->security_switch;
    // The entry has exactly this level and this type, and is still not found: the lookup passes
    // over entries whose type is 1.
    EXPECT_EQ(Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(sec, 15, 1), nullptr);
    RtrT_Edm_UAC_Cisco_Enable_Password_Secret *pw5 = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(common_, 4);
    // The type is left as created, which the lookup for type 0 below relies on.
    pw5->level = 5;
    Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(common_, 2);
    // Finding pw5 makes it current although another entry was added after it. The get and the
    // removal below both act on that current entry, so three entries become two and level 5 is
    // gone.
    EXPECT_EQ(Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(sec, 5, 0), pw5);
    EXPECT_EQ(Rtr_Edm_uac_cisco_enable_password_secret_get(common_, 2), pw5);
    Rtr_Edm_uac_cisco_enable_password_secret_curr_remove(sec);
    EXPECT_EQ(prg_list_size(sec->uac_enable_password_secret), 2);
    EXPECT_EQ(Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(sec, 5, 0), nullptr);
    Rtr_Edm_uac_cisco_enable_password_secret_curr_remove(nullptr);
    EXPECT_EQ(Rtr_Edm_uac_cisco_enable_password_secret_by_type_access(nullptr, 15, 0), nullptr);

    Rtr_Edm_uac_cisco_switch_login_pwd_set(common_, 2, "login1");
    Rtr_Edm_uac_cisco_switch_login_pwd_set(common_, 2, "login2");
    EXPECT_STREQ(sec->switch_login_password, "login2");
    Rtr_Edm_Cisco_uac_localuser_auth_mode_set(common_, 2, 3);
    // 0 is a value like the others and overwrites the 3.
    Rtr_Edm_Cisco_uac_localuser_auth_mode_set(common_, 2, 0);
    EXPECT_EQ(sec->local_user_auth_mode, 0);
}

} // namespace
