// BGP copies and merges: members keep what the configuration set and inherit the rest from their
// group; copies give the destination names and sub-records of its own.
#include <string>

#include <gtest/gtest.h>

#include "core/rtr_admin_weight.h"
#include "core/rtr_default_values.h"
#include "prg.h"
#include "routing/rtr_bgp.h"
#include "support/pool_balance.h"

namespace {

constexpr RtrT_Default_Values_Vendor_Os_Type kIos = RTRC_DEFAULT_VALUES_CISCO_IOS;

class BgpCopy : public PoolBalanceTest {};

PrgT_List *names(std::initializer_list<const char *> texts) {
    PrgT_List *list = prg_list_create();
    for (const char *t : texts) prg_list_insert(list, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    return list;
}

RtrT_BGP_AF_Properties *af_entry(int32_t af, int32_t type, int32_t weight) {
    RtrT_BGP_AF_Properties *e = Rtr_BGP_AF_Properties_Create(kIos);
    e->af = af;
    e->af_type = type;
    e->weight = weight;
    return e;
}

} // namespace

TEST_F(BgpCopy, NeighbourMergeKeepsSetValuesAndInheritsBirthValues) {
    RtrT_BGP_Neighbor *group = Rtr_BGP_Neighbor_Create(kIos);
    group->remote_as = 65001;
    group->props.keepalive = 60;
    group->props.hold_time = 180;
    group->props.default_metric_value = 50.0;
    group->props.ebgp_multihop = 5;
    Rtr_BGP_Properties_Update_Source_Set(&group->props, "Lo0");
    group->props.use_lptr = names({"T1"});
    group->props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    group->props.session_props_ptr->route_target_ptr = Rtr_BGP_Properties_Family_Route_Target_Create();
    group->props.af_props_lptr = prg_list_create();
    prg_list_insert(group->props.af_props_lptr, af_entry(1, 2, 10), PRGC_LISTPOS_TAIL);
    prg_list_insert(group->props.af_props_lptr, af_entry(2, 2, 20), PRGC_LISTPOS_TAIL);

    RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_Create(kIos);
    member->address = 0x0A000001u;
    member->props.keepalive = 30;
    member->props.default_metric_value = -2.0;                 /* "use the IGP metric": set, so kept */
    member->props.ebgp_multihop = rdv_int_value_get(kIos, 70); /* the default: inherits */
    member->props.use_lptr = names({"OWN"});
    member->props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    member->props.session_props_ptr->password = prg_string_copy("pw");
    member->props.session_props_ptr->use_lptr = names({"S"});
    member->props.af_props_lptr = prg_list_create();
    RtrT_BGP_AF_Properties *own_vpn = af_entry(2, 2, rdv_int_value_get(kIos, 75));
    prg_list_insert(member->props.af_props_lptr, own_vpn, PRGC_LISTPOS_TAIL);

    Rtr_BGP_Neighbor_Copy(member, group, kIos, 0);
    EXPECT_EQ(member->address, 0x0A000001u);
    EXPECT_EQ(member->remote_as, 65001);
    EXPECT_EQ(member->props.keepalive, 30);
    EXPECT_EQ(member->props.hold_time, 180);
    EXPECT_DOUBLE_EQ(member->props.default_metric_value, -2.0);
    EXPECT_EQ(member->props.ebgp_multihop, 5);
    EXPECT_STREQ(member->props.update_source, "Lo0");
    EXPECT_NE(member->props.update_source, group->props.update_source);
    /* Session: the member's password stays, the group's filter is copied, the use list replaced
     * by the group's (none). */
    RtrT_BGP_Session_Properties *s = member->props.session_props_ptr;
    EXPECT_STREQ(s->password, "pw");
    ASSERT_NE(s->route_target_ptr, nullptr);
    EXPECT_NE(s->route_target_ptr, group->props.session_props_ptr->route_target_ptr);
    EXPECT_EQ(s->use_lptr, nullptr);
    /* Address families: VPNv4 merged into the member's entry, IPv4 appended after it. */
    ASSERT_EQ(prg_list_size(member->props.af_props_lptr), 2);
    EXPECT_EQ(prg_list_access(member->props.af_props_lptr, 0), own_vpn);
    EXPECT_EQ(own_vpn->weight, 20);
    EXPECT_EQ(static_cast<RtrT_BGP_AF_Properties *>(prg_list_access(member->props.af_props_lptr, 1))->af, 1);
    /* Neighbour use lists append. */
    ASSERT_EQ(prg_list_size(member->props.use_lptr), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(member->props.use_lptr, 1)), "T1");

    Rtr_BGP_Neighbor_Destroy(member);
    Rtr_BGP_Neighbor_Destroy(group);
}

TEST_F(BgpCopy, NeighbourOverwriteAndDuplicate) {
    RtrT_BGP_Neighbor *src = Rtr_BGP_Neighbor_Create(kIos);
    src->address = 0xC0000201u;
    src->remote_as = 65100;
    src->password = prg_string_copy("never copied");
    src->peer_group_name = prg_string_copy("PG");
    Rtr_BGP_Neighbor_Description_Set(src, "peer");
    src->props.netscreen_props_ptr = Rtr_Netscreen_BGP_Props_Create();
    src->props.netscreen_props_ptr->md5_auth = prg_string_copy("k");
    src->props.af_props_lptr = prg_list_create();
    prg_list_insert(src->props.af_props_lptr, af_entry(1, 2, 1), PRGC_LISTPOS_TAIL);

    RtrT_BGP_Neighbor *dst = Rtr_BGP_Neighbor_Create(kIos);
    dst->props.af_props_lptr = prg_list_create();
    prg_list_insert(dst->props.af_props_lptr, af_entry(2, 2, 1), PRGC_LISTPOS_TAIL);
    Rtr_BGP_Neighbor_Copy(dst, src, kIos, 1);
    EXPECT_EQ(dst->address, src->address);
    EXPECT_EQ(dst->remote_as, 65100);
    EXPECT_STREQ(dst->props.description, "peer");
    EXPECT_EQ(dst->password, nullptr);
    EXPECT_EQ(dst->peer_group_name, nullptr);
    ASSERT_EQ(prg_list_size(dst->props.af_props_lptr), 1);
    ASSERT_NE(dst->props.netscreen_props_ptr, nullptr);
    EXPECT_STREQ(dst->props.netscreen_props_ptr->md5_auth, "k");

    RtrT_BGP_Neighbor *dup = Rtr_BGP_Neighbor_Copy_Get(src);
    ASSERT_NE(dup, nullptr);
    EXPECT_STREQ(dup->peer_group_name, "PG");
    EXPECT_EQ(dup->password, nullptr);
    EXPECT_EQ(Rtr_BGP_Neighbor_Copy_Get(nullptr), nullptr);
    Rtr_BGP_Neighbor_Copy(nullptr, src, kIos, 1);
    Rtr_BGP_Neighbor_Copy(dst, nullptr, kIos, 0);

    Rtr_BGP_Neighbor_Destroy(dup);
    Rtr_BGP_Neighbor_Destroy(dst);
    Rtr_BGP_Neighbor_Destroy(src);
}

TEST_F(BgpCopy, InstanceCopyAndSubRecords) {
    RtrT_BGP_Instance *src = Rtr_BGP_Instance_Create(kIos);
    src->local_preference = 250;
    prg_list_insert(src->network_lptr, Rtr_BGP_Network_Create(kIos), PRGC_LISTPOS_TAIL);
    prg_list_insert(src->aggregate_lptr, Rtr_BGP_Addr_Aggregation_Create(kIos), PRGC_LISTPOS_TAIL);
    prg_list_insert(src->admin_weight_lptr, Rtr_Rtrcom_Prefix_Admin_Weight_Create(), PRGC_LISTPOS_TAIL);
    RtrT_BGP_Route_Reflector *keyed = Rtr_BGP_Route_Reflector_Entry_Create("G", kIos);
    Rtr_BGP_Route_Refl_Cluster_ID_Set(keyed, "1.1.1.1");
    Rtr_BGP_Route_Refl_Client_Set(keyed, "c1");
    prg_list_insert(src->route_reflector_lptr, keyed, PRGC_LISTPOS_TAIL);
    prg_list_insert(src->route_reflector_lptr, Rtr_BGP_Route_Reflector_Entry_Create("NOCLUSTER", kIos), PRGC_LISTPOS_TAIL);
    src->dampening.route_policy_lptr = names({"dp"});
    prg_list_insert(src->confederation.peer_lptr, prg_string_copy("65005"), PRGC_LISTPOS_TAIL);
    prg_list_insert(src->props.import_policy_lptr, prg_string_copy("imp"), PRGC_LISTPOS_TAIL);
    RtrT_BGP_Peer_Group *pg = Rtr_BGP_Peergroup_By_Name_Get(src, "PG", kIos);
    Rtr_BGP_Neighbor_By_Address_Get(pg, "10.0.0.9", kIos);

    /* VPNv4: no networks, but aggregates, weights and keyed reflector entries. */
    RtrT_BGP_Instance *vpn = Rtr_BGP_Instance_Create(kIos);
    Rtr_BGP_Instance_Copy(vpn, src, 1, 1, kIos);
    EXPECT_EQ(vpn->local_preference, 250);
    EXPECT_EQ(prg_list_size(vpn->network_lptr), 0);
    EXPECT_EQ(prg_list_size(vpn->aggregate_lptr), 1);
    EXPECT_EQ(prg_list_size(vpn->admin_weight_lptr), 1);
    ASSERT_EQ(prg_list_size(vpn->route_reflector_lptr), 1);
    RtrT_BGP_Route_Reflector *rr = Rtr_BGP_Route_Refl_Cluster_ID_Get(vpn, "1.1.1.1");
    ASSERT_NE(rr, nullptr);
    EXPECT_EQ(prg_list_size(rr->client_lptr), 1);
    EXPECT_EQ(prg_list_size(vpn->dampening.route_policy_lptr), 1);
    EXPECT_EQ(prg_list_size(vpn->confederation.peer_lptr), 1);
    RtrT_BGP_Peer_Group *copied = Rtr_BGP_Instance_Peergroup_by_name_access(vpn, "PG");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(Rtr_BGP_Peergroup_Neighbor_by_address_access(copied, "10.0.0.9"), nullptr);

    RtrT_BGP_Instance *plain = Rtr_BGP_Instance_Create(kIos);
    Rtr_BGP_Instance_Copy(plain, src, 0, 0, kIos);
    EXPECT_EQ(prg_list_size(plain->network_lptr), 1);
    EXPECT_EQ(prg_list_size(plain->peer_group_lptr), 0);
    /* Flat policy names append on every copy. */
    Rtr_BGP_Properties_Copy(&plain->props, &src->props);
    EXPECT_EQ(prg_list_size(plain->props.import_policy_lptr), 2);
    /* The update source is copied, as a name of the destination's own. */
    src->props.update_source = prg_string_copy("Loopback0");
    Rtr_BGP_Properties_Copy(&plain->props, &src->props);
    ASSERT_NE(plain->props.update_source, nullptr);
    EXPECT_STREQ(plain->props.update_source, "Loopback0");
    EXPECT_NE(plain->props.update_source, src->props.update_source);

    EXPECT_EQ(Rtr_BGP_Route_Reflector_Copy_Create(
                  static_cast<RtrT_BGP_Route_Reflector *>(prg_list_access(src->route_reflector_lptr, 1)), kIos),
              nullptr);
    Rtr_BGP_Instance_Destroy(plain);
    Rtr_BGP_Instance_Destroy(vpn);
    Rtr_BGP_Instance_Destroy(src);
}
