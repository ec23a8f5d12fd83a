/* The RADIUS, TACACS+ and Kerberos writers on nodes of the shipped "router" model, through the
 * management entry of the attribute pass. */
#include "attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_tacacs.h"

namespace attrs_test {
namespace {

// Drives the RADIUS, TACACS+ and Kerberos writers by filling records on a device, running the
// attribute pass on a "router" node and reading the cells back by path. device() supplies a device
// with an empty common record set and router() supplies the node; the test joins the two in
// Rtr_Attrs_From_EDM_Common_Set once the records are complete. The fixture owns the devices and
// destroys them in TearDown before the base class cleans up, so the test bodies free neither
// devices nor records. Cells the writer leaves alone read "<unreadable>".
class MgmtAuthServerWriterTest : public AttrsTest {
protected:
    void TearDown() override {
        for (RtrT_Device *d : devices_) Rtr_Device_Destroy(d, 1);
        AttrsTest::TearDown();
    }
    // The device is put on the teardown list as soon as it exists. Its type of 1 agrees with the 1
    // the tests pass to the record getters, and the common record set is attached by hand because
    // those getters work on it.
    RtrT_Device *device() {
        RtrT_Device *dev = Rtr_Device_Create();
        devices_.push_back(dev);
        dev->device_type = 1;
        dev->vendor = DCIC_VENDOR_CISCO;
        Rtr_Device_Common_Set(dev, Rtr_Edm_Common_Create());
        return dev;
    }
    // Nodes of one test share the topology top_, so a test that needs several passes its own
    // names. A failed creation is reported, but the test goes on with the handle.
    EtsT_Obj_Handle router(const char *name = "R1") {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    std::vector<RtrT_Device *> devices_;
};

// The trailing dot is part of each prefix; attribute names are appended directly.
const std::string radius = "RADIUS Parameters.";
const std::string tacacs = "TACACS+ Parameters.";
const std::string kerberos = "Kerberos Parameters.";

// Host h1 has only a name and an alias, and h2 has values of its own, so the rows show which cells
// come from the host, which from the configuration, and which stay empty.
TEST_F(MgmtAuthServerWriterTest, RadiusHostsFallBackToGlobalsAndGroupServersAreDotted) {
    const EtsT_Obj_Handle n = router();
    RtrT_Device *dev = device();
    RtrT_Edm_Common *c = dev->edm_common_ptr;
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(c, 1);
    cfg->key = prg_string_copy("globalkey");
    cfg->key_type = 7;
    // Mode 3 reads "Both"; the next test leaves the mode untouched and gets no text.
    cfg->vsa_mode = 3;
    cfg->optional_password = 1;
    cfg->source_interface = prg_string_copy("Loopback0");
    RtrT_Edm_Radius_Host_Information *h1 = Rtr_Edm_radius_host_info_create_add(c, 1);
    Rtr_Radius_Host_Information_Name_Set(h1, "10.9.9.1");
    // The alias is a static array, not a prg_string_copy like the other texts, so it outlives the
    // record and must not be freed with it.
    static char alias[] = "radius-a";
    // prg_list_insert takes the list itself, not the address of the pointer, so the list has to
    // exist before the insert.
    h1->alias_list = prg_list_create();
    prg_list_insert(h1->alias_list, alias, PRGC_LISTPOS_TAIL);
    RtrT_Edm_Radius_Host_Information *h2 = Rtr_Edm_radius_host_info_create_add(c, 1);
    Rtr_Radius_Host_Information_Name_Set(h2, "10.9.9.2");
    h2->auth_port = 1812;
    h2->retransmit = 7;
    h2->non_standard = 1;
    h2->key = prg_string_copy("hostkey");
    RtrT_Edm_Radius_Group_Table *g = Rtr_Edm_radius_group_table_create_add(c, 1);
    g->name = prg_string_copy("RAD-GRP");
    g->deadtime = -1;
    // The call names no group, and the server appears under RAD-GRP, so the group table has to be
    // created before its servers.
    RtrT_Edm_Radius_Server_Information *s = Rtr_Edm_radius_group_server_info_create_add(c, 1);
    s->address = 0x0A000001u;
    s->acct_port = 1813;
    // With -1 the Timeout cell is left alone. The retry count is not set here at all and still
    // reads "3".
    s->timeout = -1;

    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);

    expect_texts(n, {
                        {radius + "Optional-Password", "Enabled"},
                        {radius + "VSA", "Both"},
                        {radius + "Source Interface", "Loopback0"},
                        {radius + "Key.String", "globalkey"},
                        {radius + "Key.Type", "7"},
                    });
    const std::string si = radius + "Server Information";
    ASSERT_EQ(count(n, si), 2);
    // Each case names a row, a cell and the expected text; row 0 is h1 and row 1 is h2. The values
    // 0, 60 and 100 in row 0 were not set by this test. They belong to the configuration, since
    // the next test sets its fields to -1 and the cells it checks vanish.
    struct Case {
        int row;
        const char *attr;
        const char *want;
    } cases[] = {
        {0, "Server Identifier", "10.9.9.1"},
        {0, "Authentication Port", "<unreadable>"},
        {0, "Accounting Port", "<unreadable>"},
        /* neither the host nor the configuration gives them: no vendor's default is written */
        {0, "Timeout", "<unreadable>"},
        {0, "Retries", "<unreadable>"},
        {0, "Deadtime", "0"},
        {0, "Dead Criteria.Time", "60"},
        {0, "Dead Criteria.Number of Tries", "100"},
        {0, "Alias [0].Server Identifier", "radius-a"},
        {0, "Type", "<unreadable>"},
        {1, "Authentication Port", "1812"},
        {1, "Retries", "7"},
        {1, "Key", "hostkey"},
        {1, "Type", "Non-Standard"},
    };
    for (const Case &k : cases) {
        // The trace puts row and attribute into a failure message, which the shared EXPECT line
        // could not tell apart.
        SCOPED_TRACE(std::to_string(k.row) + " " + k.attr);
        EXPECT_EQ(text(n, si + " [" + std::to_string(k.row) + "]." + k.attr), k.want);
    }
    const std::string grp = radius + "Groups [0].";
    expect_texts(n, {
                        {grp + "Name", "RAD-GRP"},
                        {grp + "Deadtime Interval", "<unreadable>"}, /* -1 is unset: the cell is left */
                        {grp + "Server Information [0].Server Identifier", "10.0.0.1"},
                        {grp + "Server Information [0].Accounting Port", "1813"},
                        {grp + "Server Information [0].Timeout", "<unreadable>"},
                        {grp + "Server Information [0].Retries", "3"},
                    });
    EXPECT_EQ(messages(), std::vector<std::string>{}); /* keys never reach the message window */
}

TEST_F(MgmtAuthServerWriterTest, RadiusGlobalTimeoutAndDisabledDeadCriteria) {
    const EtsT_Obj_Handle n = router();
    RtrT_Device *dev = device();
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(dev->edm_common_ptr, 1);
    // The host gets no timeout of its own, so the configuration's 10 must appear in the host's
    // row. This is the fallback that had nothing to supply in the previous test.
    cfg->timeout = 10;
    // -1 switches off the deadtime and both dead criteria, which otherwise show 0, 60 and 100 in
    // the host rows.
    cfg->deadtime = -1;
    cfg->dead_criteria_time = -1;
    cfg->dead_criteria_tries = -1;
    Rtr_Radius_Host_Information_Name_Set(Rtr_Edm_radius_host_info_create_add(dev->edm_common_ptr, 1), "h");
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
    expect_texts(n, {
                        {radius + "Server Information [0].Timeout", "10"},
                        {radius + "Server Information [0].Deadtime", "<unreadable>"},
                        {radius + "Server Information [0].Dead Criteria.Time", "<unreadable>"},
                        {radius + "VSA", "<unreadable>"},
                    });
    EXPECT_EQ(count(n, radius + "Groups"), 0);
}

// Checks the directed-request codes one by one on fresh devices, then the host and group rows on
// another device.
TEST_F(MgmtAuthServerWriterTest, TacacsDirectedRequestCodesAndHostTimeouts) {
    // Codes 1 and 4 share one text, and 2 and 9 have none, so the mapping is neither one to one
    // nor without gaps.
    struct Case {
        int32_t code;
        const char *want;
    } cases[] = {{0, "Disabled"},    {1, "No-Truncate"}, {2, "<unreadable>"}, {3, "Restricted and No-Truncate"},
                 {4, "No-Truncate"}, {9, "<unreadable>"}};
    int i = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.code);
        // The nodes are named T0 to T5 because they lie in one topology. With a new node and a new
        // device per case, no cell from an earlier code can satisfy a later check.
        const EtsT_Obj_Handle n = router(("T" + std::to_string(i++)).c_str());
        RtrT_Device *dev = device();
        Rtr_Edm_tacacs_config_get(dev->edm_common_ptr, 1)->directed_request = k.code;
        Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);
        EXPECT_EQ(text(n, tacacs + "Directed Request"), k.want);
    }

    const EtsT_Obj_Handle n = router("T-hosts");
    RtrT_Device *dev = device();
    RtrT_Edm_Common *c = dev->edm_common_ptr;
    RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_get(c, 1);
    cfg->key = prg_string_copy("tackey");
    RtrT_Edm_TACACS_Host_Information *a = Rtr_Edm_tacacs_host_info_create_add(c, 1);
    a->name = prg_string_copy("10.5.5.1");
    // A timeout of 1001 is not written, although the port of the same host is, so one rejected
    // value does not stop the rest of the row.
    a->timeout = 1001;
    a->port = 4949;
    Rtr_Edm_tacacs_host_info_create_add(c, 1); /* no name: the rest of this host is skipped */
    RtrT_Edm_TACACS_Host_Information *b = Rtr_Edm_tacacs_host_info_create_add(c, 1);
    b->name = prg_string_copy("10.5.5.2");
    RtrT_Edm_TACACS_Group_Table *g = Rtr_Edm_tacacs_group_table_create_add(c, 1);
    g->name = prg_string_copy("TAC-GRP");
    g->deadtime = -1;
    // The addresses go in without naming a group, so TAC-GRP must already have been created; they
    // keep their order and come out as rows 0 and 1.
    Rtr_Edm_tacacs_group_table_address_insert(c, 1, "10.5.5.1");
    Rtr_Edm_tacacs_group_table_address_insert(c, 1, "10.5.5.2");
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);

    EXPECT_EQ(text(n, tacacs + "Key"), "tackey");
    const std::string si = tacacs + "Server Information";
    // The host without a name still takes up a row. That is why host b is found at index 2, not 1.
    ASSERT_EQ(count(n, si), 3);
    expect_texts(n, {
                        {si + " [0].Port", "4949"},
                        {si + " [0].Timeout", "<unreadable>"},
                        {si + " [1].Timeout", "<unreadable>"},
                        {si + " [2].Server Identifier", "10.5.5.2"},
                        {si + " [2].Timeout", "<unreadable>"}, /* no timeout anywhere: none written */
                        {si + " [2].Port", "<unreadable>"},
                        {tacacs + "Groups [0].Name", "TAC-GRP"},
                        {tacacs + "Groups [0].Deadtime Interval", "<unreadable>"},
                    });
    ASSERT_EQ(count(n, tacacs + "Groups [0].Server Information"), 2);
    EXPECT_EQ(text(n, tacacs + "Groups [0].Server Information [1].Server Identifier"), "10.5.5.2");
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(MgmtAuthServerWriterTest, KerberosRowAndSubTables) {
    const EtsT_Obj_Handle n = router();
    RtrT_Device *dev = device();
    RtrT_Edm_Common *c = dev->edm_common_ptr;
    RtrT_Edm_Kerberos_Configuration *cfg = Rtr_Edm_kerberos_config_get(c, 1);
    cfg->local_realm = prg_string_copy("EXAMPLE.COM");
    cfg->auth_mandatory = 1;
    // 2 has no text for this flag and leaves the cell alone, while the same number in
    // preauthentication below selects "encrypted-kerberos-timestamp".
    cfg->credentials_forward = 2;
    cfg->preauthentication = 2;
    cfg->private_des_key = prg_string_copy("des-key");
    RtrT_Edm_Kerberos_Server_Information *s = Rtr_Edm_kerberos_server_info_create_add(c, 1);
    s->realm_name = prg_string_copy("EXAMPLE.COM");
    s->host_identifier = prg_string_copy("kdc1");
    // This record skips the create_add call and goes into the list as first created, with port 0,
    // which is written as "0". The server made by create_add above gets no Port Number cell, so
    // the two ways of creating a record start from different ports.
    prg_list_insert(cfg->server_list, Rtr_Kerberos_Server_Information_Create(), PRGC_LISTPOS_TAIL); /* port 0 */
    // The first mapping sets only the instance and its level reads "0"; the second sets the level
    // to 1 and that cell is left alone.
    Rtr_Edm_kerberos_instance_privilege_mapping_create_add(c, 1)->instance = prg_string_copy("admin");
    Rtr_Edm_kerberos_instance_privilege_mapping_create_add(c, 1)->privilege_level = 1;
    // The principal version is not set, so its cell stays unwritten while key type and keytab
    // appear.
    RtrT_Edm_Kerberos_SRVTAB_Entires *e = Rtr_Edm_kerberos_srvtab_entries_create_add(c, 1);
    e->principal = prg_string_copy("host/r1");
    e->key_type = 1;
    e->encrypted_keytab = prg_string_copy("keytab");
    Rtr_Attrs_From_EDM_Common_Set(dev, nullptr, n, 1);

    expect_texts(n, {
                        {kerberos + "Local Realm", "EXAMPLE.COM"},
                        {kerberos + "Kerberos Auth-Mandatory", "Enabled"},
                        {kerberos + "Credentials Forward", "<unreadable>"},
                        {kerberos + "Preauthentication", "encrypted-kerberos-timestamp"},
                        {kerberos + "Private DES Key", "des-key"},
                    });
    ASSERT_EQ(count(n, kerberos + "Server Information"), 2);
    expect_texts(n, {
                        {kerberos + "Server Information [0].Host Identifier", "kdc1"},
                        {kerberos + "Server Information [0].Port Number", "<unreadable>"},
                        {kerberos + "Server Information [1].Port Number", "0"},
                    });
    // No host-realm record was created, so the table must have no row, not an empty one.
    EXPECT_EQ(count(n, kerberos + "Host-Realm Mapping"), 0);
    expect_texts(n, {
                        {kerberos + "Instance-Privilege Mapping [0].Privilege-Level", "0"},
                        {kerberos + "Instance-Privilege Mapping [1].Privilege-Level", "<unreadable>"},
                        {kerberos + "SRVTABs Entries [0].Key Type", "1"},
                        {kerberos + "SRVTABs Entries [0].Principal Version", "<unreadable>"},
                        {kerberos + "SRVTABs Entries [0].Encrypted Keytab", "keytab"},
                    });
}

} // namespace
} // namespace attrs_test
