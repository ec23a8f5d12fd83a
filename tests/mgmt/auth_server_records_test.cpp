/* RADIUS, TACACS+ and Kerberos records: defaults, current entries, the keyed lookups (case
 * rules and move-to-tail), what the device-level operations create, and release of
 * everything with the record set. */
#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_tacacs.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

class AuthServerRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        common_ = Rtr_Edm_Common_Create();
    }
    void TearDown() override {
        Rtr_Edm_Common_Destroy(common_);
        PoolBalanceTest::TearDown();
    }
    template <typename T>
    static T *at(PrgT_List *list, int32_t i) {
        return static_cast<T *>(prg_list_access(list, i));
    }
    RtrT_Edm_Common *common_ = nullptr;
};

TEST_F(AuthServerRecordsTest, RadiusDefaultsHostLookupsAndRemoval) {
    EXPECT_EQ(Rtr_Edm_radius_config_access(common_, 1), nullptr);
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(common_, 1);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(common_->security_router->radius, cfg);
    EXPECT_EQ(Rtr_Edm_radius_config_access(common_, 1), cfg);
    EXPECT_EQ(cfg->retransmit, -1);
    EXPECT_EQ(cfg->timeout, -1);
    EXPECT_EQ(cfg->deadtime, 0);
    EXPECT_EQ(cfg->dead_criteria_time, 60);
    EXPECT_EQ(cfg->dead_criteria_tries, 100);
    EXPECT_EQ(Rtr_Edm_radius_config_get(common_, 3), nullptr);

    RtrT_Edm_Radius_Host_Information *a = Rtr_Edm_radius_host_info_get(common_, 1); /* no list: created */
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->auth_port, 1645);
    EXPECT_EQ(a->acct_port, 1646);
    EXPECT_EQ(a->timeout, -1);
    Rtr_Radius_Host_Information_Name_Set(a, "Srv1");
    RtrT_Edm_Radius_Host_Information *b = Rtr_Edm_radius_host_info_create_add(common_, 1);
    Rtr_Radius_Host_Information_Name_Set(b, "Srv1");
    const char *kept = b->name;
    Rtr_Radius_Host_Information_Name_Set(b, "Srv1");
    EXPECT_EQ(b->name, kept);
    Rtr_Edm_radius_host_info_create_add(common_, 1)->name = prg_string_copy("other");

    /* By name: the later of two equal names, order unchanged. */
    EXPECT_EQ(Rtr_Edm_radius_host_info_by_name_access(common_, 1, "Srv1"), b);
    EXPECT_EQ(at<RtrT_Edm_Radius_Host_Information>(cfg->host_list, 0), a);
    EXPECT_EQ(Rtr_Edm_radius_host_info_by_name_access(common_, 1, "srv1"), nullptr);
    /* Match: the earlier one, moved to the tail; case and ports count. */
    EXPECT_EQ(Rtr_Edm_radius_host_info_match(cfg, "srv1", 1646, 1645), nullptr);
    EXPECT_EQ(Rtr_Edm_radius_host_info_match(cfg, "Srv1", 1645, 1646), nullptr);
    EXPECT_EQ(Rtr_Edm_radius_host_info_match(cfg, "Srv1", 1646, 1645), a);
    EXPECT_EQ(Rtr_Edm_radius_host_info_get(common_, 1), a);
    EXPECT_EQ(at<RtrT_Edm_Radius_Host_Information>(cfg->host_list, 0), b);
    /* By address: ignores case. */
    EXPECT_EQ(Rtr_Edm_radius_host_info_by_addr_access(cfg, "OTHER")->name, std::string("other"));
    EXPECT_EQ(Rtr_Edm_radius_host_info_by_addr_access(cfg, nullptr), nullptr);

    /* Aliases: the list belongs to the host, the texts do not. */
    static char alias[] = "alias-1";
    a->alias_list = prg_list_create();
    prg_list_insert(a->alias_list, alias, PRGC_LISTPOS_TAIL);
    a->key = prg_string_copy("k");

    for (int i = 0; i < 3; ++i) Rtr_Edm_radius_host_info_curr_remove_destroy(cfg);
    EXPECT_EQ(prg_list_size(cfg->host_list), 0);
    EXPECT_EQ(Rtr_Edm_radius_host_info_get(common_, 1), nullptr); /* empty list: nothing created */
    Rtr_Edm_radius_host_info_curr_remove_destroy(cfg);
    Rtr_Edm_radius_host_info_curr_remove_destroy(nullptr);
    EXPECT_STREQ(alias, "alias-1");
}

TEST_F(AuthServerRecordsTest, RadiusGroupsAndServers) {
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_get(common_, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_create_add(common_, 1), nullptr);
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_access(common_, 1);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->group_list, nullptr);

    RtrT_Edm_Radius_Group_Table *g1 = Rtr_Edm_radius_group_table_entry_get(common_, 1);
    g1->name = prg_string_copy("grp1");
    g1->vrf_name = prg_string_copy("mgmt");
    RtrT_Edm_Radius_Server_Information *s = Rtr_Edm_radius_group_server_info_get(common_, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->auth_port, 1645);
    EXPECT_EQ(s->acct_port, 1646);
    EXPECT_EQ(s->timeout, 5);
    EXPECT_EQ(s->retransmit, 3);
    s->address = Rtr_Address_String_To_Value("10.0.0.1");
    s->host_name = prg_string_copy("aaa1");
    RtrT_Edm_Radius_Server_Information *s2 = Rtr_Edm_radius_group_server_info_create_add(common_, 1);
    s2->address = Rtr_Address_String_To_Value("10.0.0.2");
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_match(g1, "010.0.0.1", 1646, 1645), nullptr);
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_match(g1, "10.0.0.1", 1645, 1646), nullptr);
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_match(g1, "10.0.0.1", 1646, 1645), s);
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_access(g1, -1), s);
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_access(g1, 0), s2);
    EXPECT_EQ(Rtr_Edm_radius_group_server_info_access(nullptr, 0), nullptr);

    RtrT_Edm_Radius_Group_Table *g2 = Rtr_Edm_radius_group_table_create_add(common_, 1);
    g2->name = prg_string_copy("grp2");
    EXPECT_EQ(Rtr_Edm_radius_group_table_by_name_access(cfg, "GRP1"), nullptr);
    EXPECT_EQ(Rtr_Edm_radius_group_table_by_name_access(cfg, "grp1"), g1);
    EXPECT_EQ(Rtr_Edm_radius_group_table_entry_get(common_, 1), g1);
    Rtr_Edm_radius_group_server_info_curr_remove(g1);
    EXPECT_EQ(prg_list_size(g1->server_list), 1);
    Rtr_Edm_radius_group_table_curr_remove(cfg); /* g1 with its server */
    EXPECT_EQ(Rtr_Edm_radius_group_table_entry_get(common_, 1), g2);
    /* g2 stays: released with the record set */
}

TEST_F(AuthServerRecordsTest, TacacsDefaultsGroupsAndAddresses) {
    /* The address insertion creates the security record, configuration and an unnamed group. */
    Rtr_Edm_tacacs_group_table_address_insert(common_, 2, "10.1.1.1");
    ASSERT_NE(common_->security_switch, nullptr);
    RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_access(common_, 2);
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->directed_request, 0);
    EXPECT_EQ(cfg->timeout, -1);
    ASSERT_EQ(prg_list_size(cfg->group_list), 1);
    RtrT_Edm_TACACS_Group_Table *unnamed = Rtr_Edm_tacacs_group_access(cfg);
    EXPECT_EQ(unnamed->name, nullptr);
    EXPECT_STREQ(at<char>(unnamed->address_list, 0), "10.1.1.1");

    RtrT_Edm_TACACS_Group_Table *admins = Rtr_Edm_tacacs_group_table_create_add(common_, 2);
    admins->name = prg_string_copy("ADMINS");
    Rtr_Edm_tacacs_group_table_address_insert(common_, 2, "10.2.2.2");
    EXPECT_EQ(Rtr_Edm_tacacs_group_table_by_name_access(cfg, nullptr), unnamed);
    Rtr_Edm_tacacs_group_table_address_insert(common_, 2, "10.1.1.9"); /* into the found group */
    EXPECT_EQ(prg_list_size(unnamed->address_list), 2);
    EXPECT_EQ(Rtr_Edm_tacacs_group_table_by_name_access(cfg, "admins"), admins);
    EXPECT_STREQ(Rtr_Edm_tacacs_group_table_address_access(cfg, "10.2.2.2"), "10.2.2.2");
    EXPECT_EQ(Rtr_Edm_tacacs_group_table_address_access(cfg, "10.1.1.1"), nullptr);
    Rtr_Edm_tacacs_group_table_address_curr_remove(cfg);
    EXPECT_EQ(prg_list_size(admins->address_list), 0);
    Rtr_Edm_tacacs_group_table_address_curr_remove(cfg);

    RtrT_Edm_TACACS_Host_Information *h = Rtr_Edm_tacacs_host_info_get(common_, 2);
    EXPECT_EQ(h->port, 49);
    EXPECT_EQ(h->timeout, -1);
    h->name = prg_string_copy("TacHost");
    h->key = prg_string_copy("hostkey");
    Rtr_Edm_tacacs_host_info_create_add(common_, 2)->name = prg_string_copy("second");
    EXPECT_EQ(Rtr_Edm_tacacs_host_info_by_addr_access(cfg, "tachost"), nullptr);
    EXPECT_EQ(Rtr_Edm_tacacs_host_info_by_addr_access(cfg, "TacHost"), h);
    EXPECT_EQ(Rtr_Edm_tacacs_host_info_get(common_, 2), h);
    Rtr_Edm_tacacs_host_info_curr_remove_destroy(cfg);
    EXPECT_EQ(prg_list_size(cfg->host_list), 1);

    cfg->key = prg_string_copy("global");
    Rtr_Edm_tacacs_config_key_reset(cfg);
    EXPECT_EQ(cfg->key, nullptr);
    Rtr_Edm_tacacs_config_key_reset(cfg);
    Rtr_Edm_tacacs_config_key_reset(nullptr);
    Rtr_Edm_tacacs_group_table_curr_remove(cfg);
    EXPECT_EQ(Rtr_Edm_tacacs_group_access(cfg), unnamed);
}

TEST_F(AuthServerRecordsTest, KerberosLookupsAndPorts) {
    EXPECT_EQ(Rtr_Edm_kerberos_server_info_access(common_, 1, "R", "h", 88), nullptr);
    EXPECT_EQ(common_->security_router, nullptr); /* lookups through the set create nothing */
    RtrT_Edm_Kerberos_Server_Information *s = Rtr_Edm_kerberos_server_info_get(common_, 1);
    EXPECT_EQ(s->port, 88);
    RtrT_Edm_Kerberos_Server_Information *plain = Rtr_Kerberos_Server_Information_Create();
    EXPECT_EQ(plain->port, 0);
    Rtr_Kerberos_Server_Information_Destroy(plain);
    Rtr_Kerberos_Server_Information_Destroy(nullptr);
    s->realm_name = prg_string_copy("EXAMPLE.COM");
    s->host_identifier = prg_string_copy("kdc1");
    Rtr_Edm_kerberos_server_info_create_add(common_, 1);
    EXPECT_EQ(Rtr_Edm_kerberos_server_info_access(common_, 1, "example.com", "KDC1", 750), nullptr);
    EXPECT_EQ(Rtr_Edm_kerberos_server_info_access(common_, 1, "example.com", "KDC1", 88), s);
    EXPECT_EQ(Rtr_Edm_kerberos_server_info_get(common_, 1), s);

    RtrT_Edm_Kerberos_Host_Realm_Mapping *m = Rtr_Edm_kerberos_host_realm_map_create_add(common_, 1);
    m->host_name = prg_string_copy("host.example.com");
    m->realm_name = prg_string_copy("EXAMPLE.COM");
    EXPECT_EQ(Rtr_Edm_kerberos_host_realm_map_access(common_, 1, "HOST.example.com", "example.com"), m);
    EXPECT_EQ(Rtr_Edm_kerberos_host_realm_map_access(common_, 1, "host.example.com", nullptr), nullptr);

    RtrT_Edm_Security *sec = common_->security_router;
    RtrT_Edm_Kerberos_Instance_Privilege_Mapping *ip0 = Rtr_Edm_kerberos_instance_privilege_mapping_create_add(common_, 1);
    EXPECT_EQ(ip0->privilege_level, 0);
    RtrT_Edm_Kerberos_Instance_Privilege_Mapping *ip1 = Rtr_Edm_kerberos_instance_privilege_mapping_create_add(common_, 1);
    ip1->instance = prg_string_copy("Admin");
    EXPECT_EQ(Rtr_Edm_kerberos_instance_privilege_mapping_by_name_access(sec, "admin"), ip1);
    EXPECT_EQ(Rtr_Edm_kerberos_instance_privilege_mapping_by_name_access(sec, nullptr), ip0);

    RtrT_Edm_Kerberos_SRVTAB_Entires *e = Rtr_Edm_kerberos_srvtab_entries_create_add(common_, 1);
    e->principal = prg_string_copy("host/R1@EXAMPLE.COM");
    e->principal_version = 2;
    e->encrypted_keytab = prg_string_copy("secret-keytab");
    Rtr_Edm_kerberos_srvtab_entries_create_add(common_, 1);
    EXPECT_EQ(Rtr_Edm_kerberos_srvtab_entries_by_id_access(sec, "HOST/R1@EXAMPLE.COM", 2), nullptr);
    EXPECT_EQ(Rtr_Edm_kerberos_srvtab_entries_by_id_access(sec, "host/R1@EXAMPLE.COM", 3), nullptr);
    EXPECT_EQ(Rtr_Edm_kerberos_srvtab_entries_by_id_access(sec, "host/R1@EXAMPLE.COM", 2), e);

    Rtr_Edm_kerberos_srvtab_entries_curr_remove(sec);
    Rtr_Edm_kerberos_instance_privilege_mapping_curr_remove(sec);
    Rtr_Edm_kerberos_host_realm_map_curr_remove_destroy(common_, 1);
    Rtr_Edm_kerberos_server_info_curr_remove_destroy(common_, 1);
    RtrT_Edm_Kerberos_Configuration *cfg = sec->kerberos;
    EXPECT_EQ(prg_list_size(cfg->srvtab_list), 1);
    EXPECT_EQ(prg_list_size(cfg->instance_privilege_list), 1);
    EXPECT_EQ(prg_list_size(cfg->host_realm_list), 0);
    EXPECT_EQ(prg_list_size(cfg->server_list), 1);
    Rtr_Edm_kerberos_server_info_curr_remove_destroy(common_, 4); /* switch part: nothing there */
    cfg->local_realm = prg_string_copy("EXAMPLE.COM");
    cfg->private_des_key = prg_string_copy("0123456789abcdef");
}

} // namespace
