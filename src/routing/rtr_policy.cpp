// Route maps / routing policies and the match conditions of their terms.
#include "routing/rtr_policy.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_Policy, 8);
RTR_POOL(RtrT_Policy_Match, 32);

namespace {

char *rtr_policy_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Policy>(text); }

/* Kinds whose first slot is an owned text. */
bool rtr_policy_match_kind_owns_text(RtrT_Policy_Match_Type kind) noexcept {
    switch (kind) {
    case 5: case 14: case 15: case 21: case 22: case 23: case 24: case 25: case 26: case 28: case 29: case 31:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" {

RtrT_Policy *Rtr_Policy_Create(void) noexcept {
    FIN("Rtr_Policy_Create ()");
    auto *policy = rtr_pool_alloc<RtrT_Policy>();
    policy->term_lptr = prg_list_create();
    policy->default_action = 4;
    return policy;
}

void Rtr_Policy_Destroy(RtrT_Policy *policy) noexcept {
    FIN("Rtr_Policy_Destroy (policy)");
    if (!policy) return;
    /* Terms and set actions are released whole until their records own sub-records. */
    prg_list_destroy(policy->term_lptr, 1);
    prg_list_destroy(policy->default_set_action_lptr, 1);
    prg_mem_free(policy->label);
    prg_mem_free(policy->second_text);
    prg_mem_free(policy);
}

char *Rtr_Policy_Label_Get(const RtrT_Policy *policy) noexcept { return policy ? policy->label : nullptr; }

void Rtr_Policy_Label_Set(RtrT_Policy *policy, const char *label) noexcept {
    if (policy && label) rtr_text_replace_unless_equal_with(&policy->label, label, rtr_policy_string_alloc);
}

RtrT_Policy_Match *Rtr_Policy_Match_Create(void) noexcept {
    FIN("Rtr_Policy_Match_Create ()");
    return rtr_pool_alloc<RtrT_Policy_Match>();
}

void Rtr_Policy_Match_Destroy(RtrT_Policy_Match *m) noexcept {
    FIN("Rtr_Policy_Match_Destroy (policy_match_ptr)");
    if (!m) return;
    switch (m->kind) {
    case RTRC_POLICY_MATCH_AS_PATH_LIST: /* references to the description's lists */
    case RTRC_POLICY_MATCH_COMMUNITY:    /* texts not owned */
        prg_list_destroy(m->slot1.lptr, 0);
        break;
    case RTRC_POLICY_MATCH_DESTINATION:
    case RTRC_POLICY_MATCH_NEXT_HOP:
    case RTRC_POLICY_MATCH_ADDRESS:
        prg_list_destroy(m->slot1.lptr, 1);
        prg_list_destroy(m->slot2.lptr, 1);
        prg_mem_free(m->slot3.ptr);
        break;
    case RTRC_POLICY_MATCH_INTERFACE:
        prg_list_destroy(m->slot1.lptr, 1);
        break;
    case RTRC_POLICY_MATCH_SOURCE:
        prg_list_destroy(m->slot1.lptr, 1);
        prg_mem_free(m->slot2.ptr);
        break;
    default:
        if (rtr_policy_match_kind_owns_text(m->kind)) prg_mem_free(m->slot1.text);
        break;
    }
    prg_mem_free(m);
}

} // extern "C"
