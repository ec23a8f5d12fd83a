/* PIX/ASA records: creation values, lookups and their match rules, destroys that leave nothing
 * behind; firewall-module records and security contexts. */
#include <gtest/gtest.h>

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"
#include "support/pool_balance.h"

namespace {

class PixRecordsTest : public PoolBalanceTest {};

RtrT_PIX_Network_Object_Group *net_group(PrgT_List **list, const char *name, const char *zone = nullptr) {
    auto *g = Rtr_PIX_Network_Object_Group_Create();
    g->name = name ? prg_string_copy(name) : nullptr;
    if (zone) Rtr_PIX_Network_Object_Group_Security_Zone_Set(g, zone);
    return rtr_list_append(list, g);
}

TEST_F(PixRecordsTest, NewRecordsCarryTheirCreationValues) {
    RtrT_PIX_Instance *pix = Rtr_PIX_Instance_Create();
    EXPECT_EQ(pix->tcp_mss, -1);
    EXPECT_EQ(pix->floodguard, 1);
    EXPECT_EQ(pix->no_dns_alias, 0);
    EXPECT_EQ(pix->transparent, 0);
    EXPECT_EQ(pix->network_object_groups, nullptr);
    EXPECT_EQ(pix->filters, nullptr);
    Rtr_PIX_Instance_Destroy(pix);

    RtrT_PIX_Service_Object_Group *svc = Rtr_PIX_Service_Object_Group_Create();
    EXPECT_EQ(svc->service_type, RTRC_PIX_SERVICE_TCP_UDP);
    Rtr_PIX_Service_Object_Group_Destroy(svc);
    RtrT_PIX_Service_Object_Group_Port_Values *port = Rtr_PIX_Service_Object_Group_Port_Values_Create();
    EXPECT_EQ(port->type, RTRC_PIX_SERVICE_TCP_UDP);
    Rtr_PIX_Service_Object_Group_Port_Values_Destroy(port);
    Rtr_PIX_Service_Object_Group_Port_Values_Destroy(nullptr);

    RtrT_PIX_Interface_Frag_Settings *frag = Rtr_PIX_Interface_Frag_Settings_Create();
    EXPECT_EQ(frag->max_fragments, 24);
    EXPECT_EQ(frag->database_size, 200);
    EXPECT_EQ(frag->timeout, 5);
    RtrT_PIX_Interface *intf = Rtr_PIX_Interface_Create();
    EXPECT_EQ(intf->security_level, -1);
    EXPECT_EQ(intf->frag_settings, nullptr);
    EXPECT_EQ(intf->inside_networks, nullptr);
    intf->frag_settings = frag;
    rtr_list_append(&intf->inside_networks, prg_string_copy("inside-nets"));
    rtr_list_append(&intf->filters, Rtr_PIX_Interface_Filter_Create());
    Rtr_PIX_Interface_Destroy(intf);

    RtrT_PIX_Outbound_Connection_Param *param = Rtr_PIX_Outbound_Connection_Param_Create();
    EXPECT_EQ(param->action, -1);
    PrgT_List *params = nullptr;
    rtr_list_append(&params, param);
    EXPECT_EQ(Rtr_PIX_Outbound_Connection_Param_Access(params, nullptr, nullptr, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(Rtr_PIX_Outbound_Connection_Param_Access(params, nullptr, nullptr, nullptr, nullptr, -1), param);
    rtr_list_destroy_with<RtrT_PIX_Outbound_Connection_Param>(params, Rtr_PIX_Outbound_Connection_Param_Destroy);
    Rtr_PIX_Outbound_Connection_Param_Destroy(nullptr);
}

TEST_F(PixRecordsTest, NetworkGroupLookupsCompareExactlyAndRemovesIgnoreCase) {
    RtrT_PIX_Instance *pix = Rtr_PIX_Instance_Create();
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Access(pix, "A"), nullptr); // no list yet
    RtrT_PIX_Network_Object_Group *unnamed = net_group(&pix->network_object_groups, nullptr);
    RtrT_PIX_Network_Object_Group *first = net_group(&pix->network_object_groups, "Web");
    RtrT_PIX_Network_Object_Group *second = net_group(&pix->network_object_groups, "Web", "dmz");
    net_group(&pix->network_object_groups, "Web", "trust");

    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Access(pix, "Web"), first);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Access(pix, "web"), nullptr);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_By_Zone_Access(pix, "Web", "dmz"), second);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_By_Zone_Access(pix, "Web", nullptr), first);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_By_Zone_Access(pix, "Web", "untrust"), nullptr);

    // The remove ignores case, and a NULL name takes out the unnamed group.
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Remove(pix->network_object_groups, "web"), first);
    Rtr_PIX_Network_Object_Group_Destroy(first);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Remove(pix->network_object_groups, nullptr), unnamed);
    Rtr_PIX_Network_Object_Group_Destroy(unnamed);

    // Zone setter keeps the stored text when it is unchanged.
    char *zone = Rtr_PIX_Network_Object_Group_Security_Zone_Get(second);
    Rtr_PIX_Network_Object_Group_Security_Zone_Set(second, "dmz");
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Security_Zone_Get(second), zone);

    // Addresses: a mask of 0 matches only entries with mask 0.
    RtrT_Address *a = Rtr_Address_Create();
    a->value = 0x0a000001;
    a->mask = 0xffffff00;
    rtr_list_append(&second->addresses, a);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Address_Access(second->addresses, 0x0a000001, 0), nullptr);
    EXPECT_EQ(Rtr_PIX_Network_Object_Group_Address_Access(second->addresses, 0x0a000001, 0xffffff00), a);
    rtr_list_append(&second->excluded_sub_groups, prg_string_copy("other"));
    Rtr_PIX_Instance_Destroy(pix);
}

TEST_F(PixRecordsTest, ServiceProtocolAndIcmpGroupRemoves) {
    RtrT_PIX_Instance *pix = Rtr_PIX_Instance_Create();
    auto *svc = rtr_list_append(&pix->service_object_groups, Rtr_PIX_Service_Object_Group_Create());
    svc->name = prg_string_copy("Web-Ports");
    svc->service_type = RTRC_PIX_SERVICE_TCP;
    auto *port = rtr_list_append(&svc->ports, Rtr_PIX_Service_Object_Group_Port_Values_Create());
    port->port = prg_string_copy("www");
    EXPECT_EQ(Rtr_PIX_Service_Object_Group_Remove(pix->service_object_groups, "Web-Ports", RTRC_PIX_SERVICE_UDP), nullptr);
    EXPECT_EQ(prg_list_size(pix->service_object_groups), 1);
    EXPECT_EQ(Rtr_PIX_Service_Object_Group_Access(pix, "Web-Ports"), svc);

    auto *icmp = rtr_list_append(&pix->icmp_object_groups, Rtr_PIX_ICMP_Object_Group_Create());
    icmp->name = prg_string_copy("Ping");
    EXPECT_EQ(Rtr_PIX_ICMP_Object_Group_Remove(pix->icmp_object_groups, "ping"), nullptr);

    auto *proto = rtr_list_append(&pix->protocol_object_groups, Rtr_PIX_Protocol_Object_Group_Create());
    proto->name = prg_string_copy("Tunnels");
    rtr_list_append(&proto->protocols, prg_string_copy("gre"));
    EXPECT_EQ(Rtr_PIX_Protocol_Object_Group_Access(pix, "Tunnels"), proto);
    EXPECT_EQ(Rtr_PIX_Protocol_Object_Group_Remove(pix->protocol_object_groups, "TUNNELS"), proto);
    Rtr_PIX_Protocol_Object_Group_Destroy(proto);

    auto *alias = rtr_list_append(&pix->address_aliases, Rtr_PIX_Address_Alias_Create());
    alias->address = 0xc0a80101;
    alias->name = prg_string_copy("gw");
    EXPECT_EQ(Rtr_PIX_Addr_Alias_From_Name_Access(pix->address_aliases, "gw"), alias);
    EXPECT_EQ(Rtr_PIX_Addr_Alias_From_Name_Access(pix->address_aliases, nullptr), nullptr);
    EXPECT_EQ(Rtr_PIX_Addr_Alias_From_Addr_Access(pix->address_aliases, 0xc0a80101), alias);
    rtr_list_append(&pix->connection_permits, prg_string_copy("pptp"));
    Rtr_PIX_Instance_Destroy(pix);
}

TEST_F(PixRecordsTest, FilterAndConnectionLookups) {
    RtrT_PIX_Instance *pix = Rtr_PIX_Instance_Create();
    pix->filters = Rtr_PIX_Filters_Create();
    auto *bare = rtr_list_append(&pix->filters->ftp, Rtr_PIX_FTP_Filter_Create());
    auto *ftp = rtr_list_append(&pix->filters->ftp, Rtr_PIX_FTP_Filter_Create());
    ftp->port = prg_string_copy("ftp");
    ftp->local_addr = prg_string_copy("10.0.0.0");
    EXPECT_EQ(Rtr_PIX_FTP_Filter_Access(pix->filters->ftp, nullptr, nullptr, nullptr, nullptr, nullptr), bare);
    EXPECT_EQ(Rtr_PIX_FTP_Filter_Access_Remove(pix->filters->ftp, "FTP", "10.0.0.0", nullptr, nullptr, nullptr, 0), ftp);
    EXPECT_EQ(prg_list_size(pix->filters->ftp), 2);
    EXPECT_EQ(Rtr_PIX_FTP_Filter_Access_Remove(pix->filters->ftp, "FTP", "10.0.0.0", nullptr, nullptr, nullptr, 1), ftp);
    EXPECT_EQ(prg_list_size(pix->filters->ftp), 1);
    Rtr_PIX_FTP_Filter_Destroy(ftp);
    rtr_list_append(&pix->filters->url, Rtr_PIX_URL_Filter_Create())->port = prg_string_copy("80");

    pix->max_idle_duration = Rtr_PIX_Max_Idle_Duration_Create();
    pix->max_idle_duration->uauth_absolute = prg_string_copy("0:05:00");

    auto *estab = rtr_list_append(&pix->estab_connections, Rtr_PIX_Estab_Connection_Create());
    estab->dest_protocol = prg_string_copy("tcp");
    RtrT_PIX_Estab_Connection tmpl{};
    char port[] = "80";
    tmpl.dest_port = port;
    EXPECT_EQ(Rtr_PIX_Estab_Connection_Remove(pix->estab_connections, &tmpl), nullptr);
    char proto[] = "TCP";
    tmpl = RtrT_PIX_Estab_Connection{};
    tmpl.dest_protocol = proto;
    EXPECT_EQ(Rtr_PIX_Estab_Connection_Remove(pix->estab_connections, &tmpl), nullptr); // case-sensitive
    tmpl = RtrT_PIX_Estab_Connection{};
    EXPECT_EQ(Rtr_PIX_Estab_Connection_Remove(pix->estab_connections, &tmpl), estab);
    Rtr_PIX_Estab_Connection_Destroy(estab);

    auto *out = rtr_list_append(&pix->outbound_connections, Rtr_PIX_Outbound_Connection_Create());
    rtr_list_append(&out->params, Rtr_PIX_Outbound_Connection_Param_Create())->ip_addr = prg_string_copy("10.1.1.1");

    PrgT_List *filters = nullptr;
    auto *f = rtr_list_append(&filters, Rtr_PIX_Interface_Filter_Create());
    f->list_id = 7;
    EXPECT_EQ(Rtr_PIX_Interface_Filter_Access(filters, 7, 1), nullptr);
    EXPECT_EQ(Rtr_PIX_Interface_Filter_Access(filters, 7, 0), f);
    EXPECT_EQ(Rtr_PIX_Interface_Filter_Access_Remove(filters, 7, 0, 1), f);
    prg_mem_free(f);
    prg_list_destroy(filters, 0);
    Rtr_PIX_Instance_Destroy(pix);
}

TEST_F(PixRecordsTest, FirewallModuleContextsByNameAndDestroy) {
    RtrT_PIX_FWSM_Instance *fwsm = Rtr_PIX_FWSM_Instance_Create();
    EXPECT_EQ(fwsm->mode, 0);
    ASSERT_NE(fwsm->resource_classes, nullptr);
    ASSERT_NE(fwsm->contexts, nullptr);
    ASSERT_NE(fwsm->config_info, nullptr);
    EXPECT_EQ(Rtr_PIX_FWSM_Context_By_Name_Get(nullptr, "a"), nullptr);

    char name[] = "admin";
    RtrT_PIX_FWSM_Context *admin = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, name);
    name[0] = 'X';
    EXPECT_STREQ(Rtr_PIX_FWSM_Context_Name_Get(admin), "admin");
    EXPECT_EQ(Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "admin"), admin);
    EXPECT_NE(Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, "Admin"), admin);
    EXPECT_EQ(prg_list_size(fwsm->contexts), 2);

    // A context's device goes with its description and management record.
    admin->device = Rtr_Device_Create();
    Rtr_Device_Router_Set(admin->device, Rtr_Description_Create());
    Rtr_PIX_FWSM_Context_Hostname_Set(admin, "fw-admin");
    auto *eth = rtr_list_append(&admin->ethertype_filters, Rtr_Ethertype_Filter_Create());
    EXPECT_EQ(rtr_list_append(&eth->entries, Rtr_Ethertype_Filter_Entry_Create())->flag, 1);

    auto *rclass = rtr_list_append(&fwsm->resource_classes, Rtr_PIX_FWSM_Resource_Class_Create());
    rclass->name = prg_string_copy("gold");
    auto *limit = rtr_list_append(&rclass->limits, Rtr_PIX_FWSM_Resource_Limit_Create());
    limit->resource = prg_string_copy("conns");
    limit->limit = prg_string_copy("10%");

    // A NULL contexts member is created on the first lookup.
    RtrT_PIX_FWSM_Instance *bare = Rtr_PIX_FWSM_Instance_Create();
    prg_list_destroy(bare->contexts, 0);
    bare->contexts = nullptr;
    EXPECT_NE(Rtr_PIX_FWSM_Context_By_Name_Get(bare, "c1"), nullptr);
    Rtr_PIX_FWSM_Instance_Destroy(bare);

    Rtr_PIX_FWSM_Instance_Destroy(fwsm);
    Rtr_PIX_FWSM_Instance_Destroy(nullptr);
    Rtr_PIX_FWSM_Context_Destroy(nullptr);
}

} // namespace
