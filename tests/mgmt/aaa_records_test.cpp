/* AAA general information, task and user groups, pre-authentication and DNIS mapping:
 * defaults, what the device-level operations create, keyed lookups (case rules, wildcards and
 * move-to-tail), removal of the current entry, and release of everything with the record set. */
#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_edm_common.h"
#include "prg.h"
#include "support/list_append.h"
#include "support/pool_balance.h"

namespace {

using test_support::list_append;

class AaaRecordsTest : public PoolBalanceTest {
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

TEST_F(AaaRecordsTest, TopRecordsDefaultsAccessAndSlots) {
    EXPECT_EQ(Rtr_Edm_aaa_gen_info_access(common_, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_access(common_, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_dnis_server_map_info_access(common_, 1), nullptr);

    RtrT_Edm_AAA_Gen_Information *gen = Rtr_Edm_aaa_gen_info_get(common_, 1);
    ASSERT_NE(gen, nullptr);
    EXPECT_EQ(gen->status, 1);
    EXPECT_EQ(gen->banner, nullptr);
    EXPECT_EQ(gen->update_interval, 0u);
    EXPECT_EQ(gen->task_group_list, nullptr);
    EXPECT_EQ(common_->security_router->aaa_gen_info, gen);
    EXPECT_EQ(Rtr_Edm_aaa_gen_info_get(common_, 1), gen);
    EXPECT_EQ(Rtr_Edm_aaa_gen_info_access(common_, 1), gen);

    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(common_, 1);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->status, 0);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_access(common_, 1), pa);
    RtrT_Edm_AAA_DNIS_Server_Mapping *map = Rtr_Edm_aaa_dnis_server_map_info_get(common_, 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->status, 0);
    EXPECT_EQ(map->parameter_list, nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_dnis_server_map_info_access(common_, 1), map);

    /* A device type without a security slot yields nothing and creates nothing. */
    EXPECT_EQ(Rtr_Edm_aaa_gen_info_get(common_, 3), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_gen_info_get(nullptr, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_access(nullptr, 1), nullptr);

    /* Texts and lists on the top records are released with the set. */
    gen->banner = prg_string_copy("Authorized access only");
    gen->fail_message = prg_string_copy("Denied");
    gen->default_task_group = prg_string_copy("ops");
    list_append(&gen->spare_list, prg_string_copy("spare"));
    pa->server_group = prg_string_copy("grp");
    list_append(&pa->bypass_dnis_list, prg_string_copy("d1"));

    /* Null destroys are ignored. */
    Rtr_AAA_Gen_Information_Destroy(nullptr);
    Rtr_AAA_Pre_Auth_Destroy(nullptr);
    Rtr_AAA_DNIS_Server_Mapping_Destroy(nullptr);
    Rtr_Edm_AAA_Task_Group_Destroy(nullptr);
    Rtr_Edm_AAA_User_Group_Destroy(nullptr);
    Rtr_Edm_AAA_Task_Config_Destroy(nullptr);
    Rtr_AAA_Pre_Auth_Group_Config_Destroy(nullptr);
    Rtr_AAA_DNIS_Server_Map_Parameters_Destroy(nullptr);
}

TEST_F(AaaRecordsTest, GenInformationReleasesGroupsWithEverythingTheyOwn) {
    RtrT_Edm_AAA_Gen_Information *gen = Rtr_Edm_aaa_gen_info_get(common_, 1);
    for (int g = 0; g < 2; ++g) {
        RtrT_Edm_AAA_Task_Group *tg = Rtr_Edm_AAA_Task_Group_Create();
        ASSERT_NE(tg, nullptr);
        EXPECT_EQ(tg->name, nullptr);
        EXPECT_EQ(tg->inherit_list, nullptr);
        tg->name = prg_string_copy("tg");
        tg->description = prg_string_copy("task group");
        auto *inh = static_cast<RtrT_Edm_AAA_Task_Group_Inherit *>(prg_mem_alloc(sizeof(RtrT_Edm_AAA_Task_Group_Inherit)));
        std::memset(inh, 0, sizeof *inh);
        inh->name = prg_string_copy("base");
        inh->inherit_operator = 1;
        list_append(&tg->inherit_list, inh);
        RtrT_Edm_AAA_Task_Config *tc = Rtr_Edm_AAA_Task_Config_Create();
        ASSERT_NE(tc, nullptr);
        EXPECT_EQ(tc->task_type, -1); /* not stated until the plugin sets it */
        EXPECT_EQ(tc->task_id, nullptr);
        tc->task_id = prg_string_copy("bgp");
        list_append(&tg->task_config_list, tc);
        list_append(&tg->task_config_list, Rtr_Edm_AAA_Task_Config_Create());
        list_append(&gen->task_group_list, tg);

        RtrT_Edm_AAA_User_Group *ug = Rtr_Edm_AAA_User_Group_Create();
        ASSERT_NE(ug, nullptr);
        EXPECT_EQ(ug->pair_list, nullptr);
        ug->name = prg_string_copy("ug");
        ug->description = prg_string_copy("user group");
        list_append(&ug->inherit_list, prg_string_copy("root"));
        list_append(&ug->inherit_list, prg_string_copy("netadmin"));
        auto *pair = static_cast<RtrT_Edm_AAA_User_Group_Pair *>(prg_mem_alloc(sizeof(RtrT_Edm_AAA_User_Group_Pair)));
        pair->first = prg_string_copy("a");
        pair->second = prg_string_copy("b");
        list_append(&ug->pair_list, pair);
        list_append(&gen->user_group_list, ug);
    }
    /* An empty group record is released too. */
    list_append(&gen->task_group_list, Rtr_Edm_AAA_Task_Group_Create());
    list_append(&gen->user_group_list, Rtr_Edm_AAA_User_Group_Create());
    /* TearDown checks that the set releases every text, entry, list and record. */
}

TEST_F(AaaRecordsTest, PreAuthEntriesGetLookupAndRemoval) {
    /* No entry list yet: get creates the record and its first entry. */
    RtrT_Edm_AAA_Pre_Auth_Group_Config *first = Rtr_Edm_aaa_pre_auth_group_config_get(common_, 1);
    ASSERT_NE(first, nullptr);
    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_access(common_, 1);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(first->method, 0);
    EXPECT_EQ(first->password, nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_get(common_, 1), first);

    first->method = 1;
    RtrT_Edm_AAA_Pre_Auth_Group_Config *m2a = Rtr_Edm_aaa_pre_auth_group_create_add(common_, 1);
    m2a->method = 2;
    m2a->condition = 1;
    m2a->password = prg_string_copy("s3cret");
    RtrT_Edm_AAA_Pre_Auth_Group_Config *m2b = Rtr_Edm_aaa_pre_auth_group_create_add(common_, 1);
    m2b->method = 2;
    m2b->condition = 2;
    m2b->accept_stop = 1;
    RtrT_Edm_AAA_Pre_Auth_Group_Config *m3 = Rtr_Edm_aaa_pre_auth_group_create_add(common_, 1);
    m3->method = 3;
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_get(common_, 1), m3);

    /* Wildcards: condition and accept-stop 0 take the first entry of the method, moved to the tail. */
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_by_method_access(pa, 2, 0, 0), m2a);
    EXPECT_EQ(at<RtrT_Edm_AAA_Pre_Auth_Group_Config>(pa->group_config_list, 0), first);
    EXPECT_EQ(at<RtrT_Edm_AAA_Pre_Auth_Group_Config>(pa->group_config_list, 1), m2b);
    EXPECT_EQ(at<RtrT_Edm_AAA_Pre_Auth_Group_Config>(pa->group_config_list, 2), m3);
    EXPECT_EQ(at<RtrT_Edm_AAA_Pre_Auth_Group_Config>(pa->group_config_list, 3), m2a);
    /* Condition and accept-stop narrow the match. */
    struct Case {
        int32_t method, condition, accept_stop;
        RtrT_Edm_AAA_Pre_Auth_Group_Config *want;
    } cases[] = {
        {2, 2, 0, m2b},     {2, 1, 0, m2a},   {2, 1, 1, nullptr}, {2, 0, 1, m2b},
        {1, 0, 1, nullptr}, {1, 0, 0, first}, {4, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << "/" << c.condition << "/" << c.accept_stop);
        const int32_t size = prg_list_size(pa->group_config_list);
        EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_by_method_access(pa, c.method, c.condition, c.accept_stop), c.want);
        EXPECT_EQ(prg_list_size(pa->group_config_list), size);
        if (c.want) {
            EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_get(common_, 1), c.want);
        }
    }
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_by_method_access(nullptr, 1, 0, 0), nullptr);

    /* Removal empties the list; get then yields null and creates nothing. */
    for (int i = 0; i < 4; ++i) Rtr_Edm_aaa_pre_auth_group_config_curr_remove(pa);
    EXPECT_EQ(prg_list_size(pa->group_config_list), 0);
    Rtr_Edm_aaa_pre_auth_group_config_curr_remove(pa);
    Rtr_Edm_aaa_pre_auth_group_config_curr_remove(nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_group_config_get(common_, 1), nullptr);
    EXPECT_EQ(prg_list_size(pa->group_config_list), 0);
}

TEST_F(AaaRecordsTest, PreAuthBypassNamesLookupAndRemoval) {
    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_get(common_, 1);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(pa, "x"), nullptr); /* no list */
    Rtr_Edm_aaa_pre_auth_bypass_dnis_curr_remove(pa);                           /* no list: nothing */
    char *mixed = prg_string_copy("DnisGrp");
    char *other = prg_string_copy("other");
    list_append(&pa->bypass_dnis_list, mixed);
    list_append(&pa->bypass_dnis_list, other);

    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(pa, "DNISGRP"), mixed);
    EXPECT_EQ(at<char>(pa->bypass_dnis_list, 1), mixed); /* moved to the tail */
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(pa, nullptr), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(pa, "dnis"), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(nullptr, "other"), nullptr);

    /* An absent name in the list is found by an absent name only. */
    list_append(&pa->bypass_dnis_list, nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(pa, "other"), other);
    EXPECT_EQ(prg_list_size(pa->bypass_dnis_list), 3);
    EXPECT_EQ(at<char>(pa->bypass_dnis_list, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_pre_auth_bypass_dnis_by_id_access(pa, nullptr), nullptr); /* the hit is the absent text */
    EXPECT_EQ(at<char>(pa->bypass_dnis_list, 2), nullptr);

    Rtr_Edm_aaa_pre_auth_bypass_dnis_curr_remove(pa); /* the absent text */
    Rtr_Edm_aaa_pre_auth_bypass_dnis_curr_remove(pa); /* "other" */
    ASSERT_EQ(prg_list_size(pa->bypass_dnis_list), 1);
    EXPECT_EQ(at<char>(pa->bypass_dnis_list, 0), mixed);
    Rtr_Edm_aaa_pre_auth_bypass_dnis_curr_remove(nullptr);
}

TEST_F(AaaRecordsTest, DnisMappingEntriesGetLookupAndRemoval) {
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *a = Rtr_Edm_aaa_dnis_serv_map_params_get(common_, 1);
    ASSERT_NE(a, nullptr);
    RtrT_Edm_AAA_DNIS_Server_Mapping *map = Rtr_Edm_aaa_dnis_server_map_info_access(common_, 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(a->functionality, 0);
    EXPECT_EQ(a->type, nullptr);
    a->dnis_number = prg_string_copy("5551234");
    a->functionality = RTRC_AAA_ACCOUNTING;
    a->type = prg_string_copy("Group");
    a->server_group = prg_string_copy("acct-servers");
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *b = Rtr_Edm_aaa_dnis_serv_map_params_create_add(common_, 1);
    b->dnis_number = prg_string_copy("5551234");
    b->functionality = RTRC_AAA_AUTHENTICATION;
    RtrT_Edm_AAA_DNIS_Server_Map_Parameters *c = Rtr_Edm_aaa_dnis_serv_map_params_create_add(common_, 1);
    c->functionality = RTRC_AAA_AUTHORIZATION;
    EXPECT_EQ(Rtr_Edm_aaa_dnis_serv_map_params_get(common_, 1), c);

    struct Case {
        const char *dnis;
        RtrT_Edm_AAA_Functionality func;
        const char *type;
        RtrT_Edm_AAA_DNIS_Server_Map_Parameters *want;
    } cases[] = {
        {"5551234", RTRC_AAA_ACCOUNTING, "GROUP", a},
        {"5551234", RTRC_AAA_AUTHENTICATION, "Group", nullptr}, /* other functionality */
        {"5551234", RTRC_AAA_AUTHENTICATION, nullptr, b},       /* absent type found with absent only */
        {"5551234", RTRC_AAA_ACCOUNTING, nullptr, nullptr},
        {nullptr, RTRC_AAA_AUTHORIZATION, nullptr, c},
        {"555", RTRC_AAA_ACCOUNTING, "Group", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << (k.dnis ? k.dnis : "(none)") << "/" << k.func << "/" << (k.type ? k.type : "(none)"));
        EXPECT_EQ(Rtr_Edm_aaa_dnis_serv_map_params_by_type_access(map, k.dnis, k.func, k.type), k.want);
        EXPECT_EQ(prg_list_size(map->parameter_list), 3);
        if (k.want) {
            EXPECT_EQ(Rtr_Edm_aaa_dnis_serv_map_params_get(common_, 1), k.want);
        }
    }
    EXPECT_EQ(Rtr_Edm_aaa_dnis_serv_map_params_by_type_access(nullptr, "5551234", RTRC_AAA_ACCOUNTING, "Group"), nullptr);

    /* Remaining order after the moves: a, b, c. Removal takes the current (last) entry. */
    EXPECT_EQ(at<RtrT_Edm_AAA_DNIS_Server_Map_Parameters>(map->parameter_list, 0), a);
    Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(map);
    EXPECT_EQ(Rtr_Edm_aaa_dnis_serv_map_params_get(common_, 1), b);
    Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(map);
    Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(map);
    Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(map); /* empty: nothing */
    Rtr_Edm_aaa_dnis_serv_map_params_curr_remove(nullptr);
    EXPECT_EQ(Rtr_Edm_aaa_dnis_serv_map_params_get(common_, 1), nullptr); /* empty list: nothing created */
    EXPECT_EQ(prg_list_size(map->parameter_list), 0);
}

TEST_F(AaaRecordsTest, SwitchPartHasItsOwnRecords) {
    /* Leaves the remaining records filled so that the set's release covers the switch part too. */
    RtrT_Edm_AAA_Gen_Information *router = Rtr_Edm_aaa_gen_info_get(common_, 1);
    RtrT_Edm_AAA_Gen_Information *sw = Rtr_Edm_aaa_gen_info_get(common_, 2);
    ASSERT_NE(sw, nullptr);
    EXPECT_NE(router, sw);
    ASSERT_NE(common_->security_switch, nullptr);
    EXPECT_EQ(common_->security_switch->aaa_gen_info, sw);
    Rtr_Edm_aaa_pre_auth_group_create_add(common_, 2)->password = prg_string_copy("pw");
    Rtr_Edm_aaa_dnis_serv_map_params_create_add(common_, 2)->server_group = prg_string_copy("g");
}

} // namespace
