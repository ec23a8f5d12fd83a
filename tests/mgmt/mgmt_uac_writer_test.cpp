/* The user access control writer on nodes of the shipped "router" model, through the
 * management entry of the attribute pass. */
#include "attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_uac.h"

namespace attrs_test {
namespace {

// Fills a router device with user names, enable passwords and a login password, runs the attribute
// pass, and checks which cells of "User Access Control." are written and which stay out. Passwords
// and secrets share one list in the device record, but the writer splits them into two tables,
// each with its own row numbers. Much of the checking is about omission: a level or encryption
// type that does not qualify must leave its cell unwritten while the rest of the row still
// appears. Records have to be complete before the pass runs.
class MgmtUacWriterTest : public AttrsTest {
protected:
    void TearDown() override {
        // The devices are destroyed before the base teardown, so their records are already gone
        // when it runs.
        for (RtrT_Device *d : devices_) Rtr_Device_Destroy(d, 1);
        AttrsTest::TearDown();
    }
    RtrT_Device *device() {
        RtrT_Device *dev = Rtr_Device_Create();
        devices_.push_back(dev);
        dev->device_type = 1;
        dev->vendor = DCIC_VENDOR_CISCO;
        Rtr_Device_Common_Set(dev, Rtr_Edm_Common_Create());
        return dev;
    }
    // Passwords and secrets use the same record, and the type decides the table: 0 goes to the
    // password table, 1 to the secret table. A null text leaves the encrypted password unset.
    static void enable(RtrT_Edm_Common *c, int32_t level, int32_t type, int32_t enc, const char *encrypted) {
        RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(c, 1);
        e->level = level;
        e->enable_type = type;
        e->encryption_type = enc;
        if (encrypted) e->encrypted_password = prg_string_copy(encrypted);
    }
    EtsT_Obj_Handle router() {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, "R1", "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    std::vector<RtrT_Device *> devices_;
};

const std::string uac = "User Access Control.";

TEST_F(MgmtUacWriterTest, UsersEnablePasswordsAndSecrets) {
    const EtsT_Obj_Handle n = router();
    RtrT_Device *dev = device();
    RtrT_Edm_Common *c = dev->edm_common_ptr;
    // The entry is looked up or added by user name, so two different names give the two rows
    // counted below.
    RtrT_Edm_UAC_Username_Database_Entry *u = Rtr_Edm_uac_username_database_entry_verify_add(c, 1, "admin");
    Rtr_Edm_uac_username_database_entry_password_set(u, "0822455D0A16");
    // An encryption value of 7 makes the user's "Format" read "Encrypted". No privilege level is
    // set for this user, so that cell must be missing, while the 3 given to the second user is
    // written.
    u->password_encryption = 7;
    RtrT_Edm_UAC_Username_Database_Entry *o = Rtr_Edm_uac_username_database_entry_verify_add(c, 1, "oper");
    o->privilege_level = 3;
    // The MD5 flag and its text go to a nested "Encryption" group of the user's row, apart from
    // the plain password fields.
    o->encryption_md5 = 1;
    o->encryption_password = prg_string_copy("$1$abcd$hash");
    enable(c, 15, 0, 0, "plainenc"); /* password, type 0: encrypted text but no "Encryption Type" */
    enable(c, 5, 0, 7, "0822");
    // This third entry is the first secret, so it becomes row 0 of the secret table, not row 2.
    enable(c, 15, 1, 5, "$1$x$y");
    enable(c, 7, 1, 7, "0999"); /* secret of type 7: neither "Encryption Type" nor the text */
    // Mode 2 is expected to read "Enabled"; the test below sets no mode and expects no cell.
    Rtr_Edm_Cisco_uac_localuser_auth_mode_set(c, 1, 2);

    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);

    EXPECT_EQ(text(n, uac + "Local User Authentication"), "Enabled");
    EXPECT_EQ(text(n, uac + "Cisco Login Password"), "<unreadable>");
    ASSERT_EQ(count(n, uac + "Username Database"), 2);
    expect_texts(n, {
                        {uac + "Username Database [0].Username", "admin"},
                        {uac + "Username Database [0].Format", "Encrypted"},
                        {uac + "Username Database [0].Privilege Level", "<unreadable>"},
                        {uac + "Username Database [1].Privilege Level", "3"},
                        {uac + "Username Database [1].Encryption.Format", "MD 5 Encrypted"},
                        {uac + "Username Database [1].Encryption.Password", "$1$abcd$hash"},
                    });
    const std::string pw = uac + "Cisco Privilege Level Password";
    const std::string sc = uac + "Cisco Privilege Level Secret";
    ASSERT_EQ(count(n, pw), 2);
    // Level 15 is left out of its row while level 5 is written. Encryption type 7 is written for a
    // password, though the secret table below omits it for the same number.
    expect_texts(n, {
                        {pw + " [0].Level", "<unreadable>"},
                        {pw + " [0].Encryption Type", "<unreadable>"},
                        {pw + " [0].Encrypted-Password", "plainenc"},
                        {pw + " [1].Level", "5"},
                        {pw + " [1].Encryption Type", "7"},
                    });
    ASSERT_EQ(count(n, sc), 2);
    expect_texts(n, {
                        {sc + " [0].Encryption Type", "5"},
                        {sc + " [0].Encrypted-Password", "$1$x$y"},
                        {sc + " [1].Level", "7"},
                        {sc + " [1].Encryption Type", "<unreadable>"},
                        {sc + " [1].Encrypted-Password", "<unreadable>"},
                    });
    /* Nothing about users or passwords reaches the message window. */
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// A lone secret must add nothing to the password table, which shows that the two counts are kept
// apart. The login password is set here and so its cell appears, unlike in the test above. With no
// users and no mode set, the database stays empty and the authentication cell unwritten.
TEST_F(MgmtUacWriterTest, OnlySecretsLeavePasswordCountAndModeZeroWritesNothing) {
    const EtsT_Obj_Handle n = router();
    RtrT_Device *dev = device();
    enable(dev->edm_common_ptr, 15, 1, 5, "$1$x$y");
    Rtr_Edm_uac_cisco_switch_login_pwd_set(dev->edm_common_ptr, 1, "login");
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
    EXPECT_EQ(text(n, uac + "Local User Authentication"), "<unreadable>");
    EXPECT_EQ(text(n, uac + "Cisco Login Password"), "login");
    EXPECT_EQ(count(n, uac + "Cisco Privilege Level Password"), 0);
    EXPECT_EQ(count(n, uac + "Cisco Privilege Level Secret"), 1);
    EXPECT_EQ(count(n, uac + "Username Database"), 0);
}

} // namespace
} // namespace attrs_test
