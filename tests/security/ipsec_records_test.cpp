/* IPsec records: creation values, the proposal lookup, destroys that release the whole tree,
 * the name-list joiner and the symbol tables. */
#include <string>

#include "security/ipsec_symbols.h"
#include "security/rtr_ipsec.h"
#include "support/pool_balance.h"

namespace {

PrgT_List *names(std::initializer_list<const char *> items) {
    PrgT_List *l = prg_list_create();
    for (const char *s : items) prg_list_insert(l, prg_string_copy(s), PRGC_LISTPOS_TAIL);
    return l;
}

RtrT_IPSec_IPSec_Proposal *proposal(const char *name) {
    RtrT_IPSec_IPSec_Proposal *p = Rtr_IPSec_IPSec_Proposal_Create();
    p->name = prg_string_copy(name);
    return p;
}

using IPSecRecordsTest = PoolBalanceTest;

TEST_F(IPSecRecordsTest, CreationValues) {
    RtrT_IPSec_Security *root = Rtr_IPSec_Security_Create();
    EXPECT_EQ(root->ike_status, 1);
    EXPECT_EQ(root->identity, 1);
    EXPECT_EQ(root->keepalive_interval, -1);
    EXPECT_EQ(root->sa_lifetime_timed, -1);
    EXPECT_EQ(root->sa_lifetime_volume, -1);
    EXPECT_EQ(root->ike_proposals, nullptr);
    EXPECT_EQ(root->sas, nullptr);
    Rtr_IPSec_Security_Destroy(root);

    RtrT_IPSec_Map *map = Rtr_IPSec_Map_Create();
    EXPECT_EQ(map->type, RTRC_IPSEC_MAP_MANUAL);
    EXPECT_EQ(map->sequence_number, -1);
    EXPECT_EQ(map->lifetime_timed, -1);
    EXPECT_EQ(map->lifetime_volume, -1);
    Rtr_IPSec_Map_Destroy(map);

    RtrT_IPSec_Manual_Map_Direction_Properties *dir = Rtr_IPSec_Manual_Map_Direction_Properties_Create();
    EXPECT_EQ(dir->direction, RTRC_IPSEC_DIR_INBOUND);
    EXPECT_EQ(dir->spi, -1);
    Rtr_IPSec_Manual_Map_Direction_Properties_Destroy(dir);

    RtrT_IPSec_Manual_Map_Properties *props = Rtr_IPSec_Manual_Map_Properties_Create();
    ASSERT_NE(props->directions, nullptr);
    EXPECT_EQ(prg_list_size(props->directions), 0);
    map = Rtr_IPSec_Map_Create();
    map->manual_props = props;
    Rtr_IPSec_Map_Destroy(map);

    RtrT_IPSec_IKE_Proposal *ike = Rtr_IPSec_IKE_Proposal_Create();
    EXPECT_EQ(ike->lifetime, -1);
    EXPECT_EQ(ike->priority, 0);
    Rtr_IPSec_IKE_Proposal_Destroy(ike);
    RtrT_IPSec_IPSec_Proposal *ts = Rtr_IPSec_IPSec_Proposal_Create();
    EXPECT_EQ(ts->lifetime, -1);
    Rtr_IPSec_IPSec_Proposal_Destroy(ts);
}

TEST_F(IPSecRecordsTest, ProposalLookupIsExactAndMovesTheHitToTheTail) {
    EXPECT_EQ(Rtr_IPSec_IPSec_Proposal_By_Name_Access(nullptr, "P"), nullptr);
    RtrT_IPSec_Security *root = Rtr_IPSec_Security_Create();
    EXPECT_EQ(Rtr_IPSec_IPSec_Proposal_By_Name_Access(root, "P"), nullptr); /* no list */
    root->ipsec_proposals = prg_list_create();
    RtrT_IPSec_IPSec_Proposal *p = proposal("P-set"), *q = proposal("Q"), *r = proposal("R");
    for (auto *x : {p, q, r}) prg_list_insert(root->ipsec_proposals, x, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_IPSec_IPSec_Proposal_By_Name_Access(root, "P-set"), p);
    EXPECT_EQ(prg_list_access(root->ipsec_proposals, 0), q);
    EXPECT_EQ(prg_list_access(root->ipsec_proposals, 1), r);
    EXPECT_EQ(prg_list_access(root->ipsec_proposals, 2), p);
    EXPECT_EQ(Rtr_IPSec_IPSec_Proposal_By_Name_Access(root, "p-set"), nullptr);
    EXPECT_EQ(Rtr_IPSec_IPSec_Proposal_By_Name_Access(root, "P"), nullptr);
    EXPECT_EQ(prg_list_access(root->ipsec_proposals, 2), p);
    Rtr_IPSec_Security_Destroy(root);
}

/* The root's destroy reaches every record and text of a full tree (ASan and the pool balance
 * report anything left or freed twice). */
TEST_F(IPSecRecordsTest, DestroyReleasesAFullTree) {
    RtrT_IPSec_Security *root = Rtr_IPSec_Security_Create();
    root->ike_global = Rtr_IPSec_IKE_Proposal_Create();
    root->ike_proposals = prg_list_create();
    RtrT_IPSec_IKE_Proposal *ike = Rtr_IPSec_IKE_Proposal_Create();
    ike->name = prg_string_copy("ike-1");
    prg_list_insert(root->ike_proposals, ike, PRGC_LISTPOS_TAIL);
    root->ike_policies = prg_list_create();
    RtrT_IPSec_IKE_Policy *policy = Rtr_IPSec_IKE_Policy_Create();
    policy->peer_name = prg_string_copy("peer");
    policy->auth_key = prg_string_copy("secret");
    policy->proposal_names = names({"ike-1"});
    policy->certificates = Rtr_IPSec_IKE_Policy_Certificates_Create();
    policy->certificates->peer_ca_hash = prg_string_copy("ab:cd");
    prg_list_insert(root->ike_policies, policy, PRGC_LISTPOS_TAIL);
    root->certification_authority = prg_string_copy("ca");
    root->ipsec_global = Rtr_IPSec_IPSec_Proposal_Create();
    root->ipsec_proposals = prg_list_create();
    prg_list_insert(root->ipsec_proposals, proposal("ts"), PRGC_LISTPOS_TAIL);
    root->dyn_map_sets = prg_list_create();
    RtrT_IPSec_Dynamic_Map_Set *dyn = Rtr_IPSec_Dynamic_Map_Set_Create();
    dyn->name = prg_string_copy("dyn");
    dyn->maps = prg_list_create();
    prg_list_insert(dyn->maps, Rtr_IPSec_Map_Create(), PRGC_LISTPOS_TAIL);
    prg_list_insert(root->dyn_map_sets, dyn, PRGC_LISTPOS_TAIL);
    root->sas = prg_list_create();
    RtrT_IPSec_Security_Association *sa = Rtr_IPSec_Security_Association_Create();
    sa->name = prg_string_copy("vpn");
    sa->local_address = prg_string_copy("Gi0/1");
    sa->maps = prg_list_create();
    RtrT_IPSec_Map *map = Rtr_IPSec_Map_Create();
    map->access_list = prg_string_copy("101");
    map->peers = names({"192.0.2.1", "192.0.2.2"});
    map->proposal_names = names({"ts"});
    map->dyn_map_set_name = prg_string_copy("dyn");
    map->manual_props = Rtr_IPSec_Manual_Map_Properties_Create();
    RtrT_IPSec_Manual_Map_Direction_Properties *dir = Rtr_IPSec_Manual_Map_Direction_Properties_Create();
    dir->auth_key = prg_string_copy("a-key");
    dir->encr_key = prg_string_copy("e-key");
    prg_list_insert(map->manual_props->directions, dir, PRGC_LISTPOS_TAIL);
    prg_list_insert(sa->maps, map, PRGC_LISTPOS_TAIL);
    prg_list_insert(root->sas, sa, PRGC_LISTPOS_TAIL);
    Rtr_IPSec_Security_Destroy(root);
    Rtr_IPSec_IKE_Policy_Certificates_Destroy(nullptr);
}

TEST(IPSecSymbols, TablesAndCodesOutsideThem) {
    EXPECT_STREQ(rtr_ipsec_auth_algo_symbol(3), "HMAC-SHA1");
    EXPECT_EQ(rtr_ipsec_auth_algo_symbol(0), nullptr);
    EXPECT_EQ(rtr_ipsec_auth_algo_symbol(-1), nullptr);
    EXPECT_STREQ(rtr_ipsec_encr_algo_symbol(2), "3DES");
    EXPECT_STREQ(rtr_ipsec_protocol_symbol(3), "Bundle (AH+ESP)");
    EXPECT_STREQ(rtr_ipsec_direction_symbol(0), "Inbound");
    EXPECT_EQ(rtr_ipsec_direction_symbol(3), nullptr);
}

} // namespace
