/* Route maps / routing policies, their terms, match conditions and set actions, and policy trees. */
#include "routing/rtr_policy.h"

#include <cstring>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_Policy, 8);
RTR_POOL(RtrT_Policy_Term, 32);
RTR_POOL(RtrT_Policy_Match, 32);
RTR_POOL(RtrT_Policy_Action, 32);
RTR_POOL(RtrT_Policy_Tree, 32);
RTR_POOL(RtrT_Policy_Tree_Node, 32);

namespace {

char *rtr_policy_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Policy>(text); }
char *rtr_policy_term_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Policy_Term>(text); }
char *rtr_policy_tree_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Policy_Tree>(text); }
char *rtr_policy_match_string_alloc(const char *text) noexcept { return rtr_pool_string<RtrT_Policy_Match>(text); }

/* Match kinds whose first slot is an owned text. */
bool rtr_policy_match_kind_owns_text(RtrT_Policy_Match_Type kind) noexcept {
    switch (kind) {
    case 5:
    case 14:
    case 15:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 28:
    case 29:
    case 31:
        return true;
    default:
        return false;
    }
}

/* Action kinds whose slot 1 / slot 2 is an owned text. */
bool rtr_policy_action_slot1_owned(RtrT_Policy_Action_Type kind) noexcept {
    switch (kind) {
    case 4:
    case 9:
    case 20:
    case 21:
    case 23:
    case 26:
    case 27:
    case 28:
        return true;
    default:
        return false;
    }
}
bool rtr_policy_action_slot2_owned(RtrT_Policy_Action_Type kind) noexcept { return kind == 1 || kind == 2 || kind == 22; }

/* A new list with the same elements (references) in the same order; NULL for NULL. */
PrgT_List *rtr_policy_refs_copy(const PrgT_List *src) noexcept {
    if (!src) return nullptr;
    PrgT_List *copy = prg_list_create();
    if (!copy) return nullptr;
    for (void *e : rtr_list_of<void>(src)) prg_list_insert(copy, e, PRGC_LISTPOS_TAIL);
    return copy;
}

RtrT_Address *rtr_policy_address_copy(const void *src) noexcept {
    if (!src) return nullptr;
    RtrT_Address *copy = Rtr_Address_Create();
    if (copy) *copy = *static_cast<const RtrT_Address *>(src);
    return copy;
}

void rtr_policy_tree_destroy_recurse(RtrT_Policy_Tree_Node *node) noexcept {
    /* Children recurse; the next chain, which can be long, is walked in a loop. */
    while (node) {
        rtr_policy_tree_destroy_recurse(node->left_ptr);
        rtr_policy_tree_destroy_recurse(node->right_ptr);
        RtrT_Policy_Tree_Node *next = node->next_ptr;
        Rtr_Policy_Tree_Node_Destroy(node);
        node = next;
    }
}

RtrT_Policy_Tree_Node *rtr_policy_tree_copy_recurse(const RtrT_Policy_Tree_Node *old_node_ptr) noexcept {
    RtrT_Policy_Tree_Node *head = nullptr;
    RtrT_Policy_Tree_Node **link = &head;
    for (const RtrT_Policy_Tree_Node *old = old_node_ptr; old; old = old->next_ptr) {
        RtrT_Policy_Tree_Node *node = Rtr_Policy_Tree_Node_Create();
        if (!node) break;
        node->policy_ptr = old->policy_ptr;
        node->left_ptr = rtr_policy_tree_copy_recurse(old->left_ptr);
        node->right_ptr = rtr_policy_tree_copy_recurse(old->right_ptr);
        *link = node;
        link = &node->next_ptr;
    }
    return head;
}

RtrT_Policy_Action *rtr_policy_action_next_hop_find(PrgT_List *lptr, const char *next_hop, bool remove) noexcept {
    if (!next_hop) return nullptr;
    return rtr_list_find_unlink<RtrT_Policy_Action>(
        lptr,
        [next_hop](const RtrT_Policy_Action *a) {
            return a->kind == RTRC_POLICY_SET_NEXT_HOP && a->slot[0].text && std::strcmp(a->slot[0].text, next_hop) == 0;
        },
        remove);
}

RtrT_Policy_Action *rtr_policy_action_code_find(PrgT_List *lptr, RtrT_Policy_Action_Type type, int32_t code,
                                                bool remove) noexcept {
    return rtr_list_find_unlink<RtrT_Policy_Action>(
        lptr, [type, code](const RtrT_Policy_Action *a) { return a->kind == type && a->slot[0].pair[0] == code; }, remove);
}

RtrT_Policy_Action *rtr_policy_action_operator_to_tail(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                       int32_t op) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_to_tail<RtrT_Policy_Action>(
        term->action_lptr, [type, op](const RtrT_Policy_Action *a) { return a->kind == type && a->slot[0].pair[0] == op; });
}

RtrT_Policy_Action *rtr_policy_action_text_to_tail(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                   const char *text) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_to_tail<RtrT_Policy_Action>(term->action_lptr, [type, text](const RtrT_Policy_Action *a) {
        return a->kind == type && rtr_string_match_nonempty(a->slot[0].text, text);
    });
}

} // namespace

extern "C" {

/* ---- policies ---- */

RtrT_Policy *Rtr_Policy_Create(void) noexcept {
    FIN("Rtr_Policy_Create ()");
    auto *policy = rtr_pool_alloc<RtrT_Policy>();
    if (!policy) return nullptr;
    policy->term_lptr = prg_list_create();
    policy->default_action = RTRC_POLICY_ACTION_NONE;
    return rtr_create_done(policy, Rtr_Policy_Destroy, policy->term_lptr);
}

void Rtr_Policy_Destroy(RtrT_Policy *policy) noexcept {
    FIN("Rtr_Policy_Destroy (policy_ptr)");
    if (!policy) return;
    rtr_list_destroy_with<RtrT_Policy_Term>(policy->term_lptr, Rtr_Policy_Term_Destroy);
    prg_mem_free(policy->label);
    prg_mem_free(policy->second_text);
    rtr_list_destroy_with<RtrT_Policy_Action>(policy->default_set_action_lptr, Rtr_Policy_Action_Destroy);
    prg_mem_free(policy);
}

char *Rtr_Policy_Label_Get(const RtrT_Policy *policy) noexcept { return policy ? policy->label : nullptr; }

void Rtr_Policy_Label_Set(RtrT_Policy *policy, const char *label) noexcept {
    if (policy && label) rtr_text_replace_unless_equal_with(&policy->label, label, rtr_policy_string_alloc);
}

RtrT_Policy *Rtr_Policy_Get_By_Label(const char *policy_label_str, const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!policy_label_str || !rtr_desc_ptr) return nullptr;
    for (RtrT_Policy *p : rtr_list_of<RtrT_Policy>(rtr_desc_ptr->policy_lptr))
        if (p && p->label && std::strcmp(p->label, policy_label_str) == 0) return p;
    return nullptr;
}

/* ---- terms ---- */

RtrT_Policy_Term *Rtr_Policy_Term_Create(void) noexcept {
    FIN("Rtr_Policy_Term_Create ()");
    auto *term = rtr_pool_alloc<RtrT_Policy_Term>();
    if (!term) return nullptr;
    term->match_lptr = prg_list_create();
    term->action_lptr = prg_list_create();
    return rtr_create_done(term, Rtr_Policy_Term_Destroy, term->match_lptr, term->action_lptr);
}

void Rtr_Policy_Term_Destroy(RtrT_Policy_Term *term) noexcept {
    if (!term) return;
    rtr_list_destroy_with<RtrT_Policy_Match>(term->match_lptr, Rtr_Policy_Match_Destroy);
    rtr_list_destroy_with<RtrT_Policy_Action>(term->action_lptr, Rtr_Policy_Action_Destroy);
    prg_mem_free(term->name);
    prg_mem_free(term);
}

void Rtr_Policy_Term_Name_Set(RtrT_Policy_Term *term, const char *term_name_str) noexcept {
    if (term && term_name_str) rtr_text_replace_unless_equal_with(&term->name, term_name_str, rtr_policy_term_string_alloc);
}

char *Rtr_Policy_Term_Name_Get(const RtrT_Policy_Term *term) noexcept { return term ? term->name : nullptr; }

/* ---- trees ---- */

RtrT_Policy_Tree *Rtr_Policy_Tree_Create(void) noexcept { return rtr_pool_alloc<RtrT_Policy_Tree>(); }
RtrT_Policy_Tree_Node *Rtr_Policy_Tree_Node_Create(void) noexcept { return rtr_pool_alloc<RtrT_Policy_Tree_Node>(); }

RtrT_Policy_Tree *Rtr_Policy_Tree_With_Single_Policy_Create(const char *name) noexcept {
    if (!name) return nullptr;
    RtrT_Policy_Tree *tree = Rtr_Policy_Tree_Create();
    RtrT_Policy_Tree_Node *root = Rtr_Policy_Tree_Node_Create();
    RtrT_Policy *policy = Rtr_Policy_Create();
    if (!tree || !root || !policy) {
        Rtr_Policy_Destroy(policy);
        Rtr_Policy_Tree_Node_Destroy(root);
        Rtr_Policy_Tree_Destroy(tree);
        return nullptr;
    }
    Rtr_Policy_Label_Set(policy, name);
    root->policy_ptr = policy;
    tree->root = root;
    Rtr_Policy_Tree_Name_Set(tree, name);
    return tree;
}

RtrT_Policy_Tree *Rtr_Policy_Tree_Copy(const RtrT_Policy_Tree *tree_ptr) noexcept {
    if (!tree_ptr) return nullptr;
    RtrT_Policy_Tree *copy = Rtr_Policy_Tree_Create();
    if (!copy) return nullptr;
    copy->root = rtr_policy_tree_copy_recurse(tree_ptr->root);
    if (tree_ptr->name) Rtr_Policy_Tree_Name_Set(copy, tree_ptr->name);
    return copy;
}

void Rtr_Policy_Tree_Destroy(RtrT_Policy_Tree *tree) noexcept {
    if (!tree) return;
    rtr_policy_tree_destroy_recurse(tree->root);
    prg_mem_free(tree->name);
    prg_mem_free(tree);
}

void Rtr_Policy_Tree_Node_Destroy(RtrT_Policy_Tree_Node *node) noexcept { prg_mem_free(node); }

void Rtr_Policy_Tree_Name_Set(RtrT_Policy_Tree *tree, const char *tree_name_str) noexcept {
    if (tree && tree_name_str) rtr_text_replace_unless_equal_with(&tree->name, tree_name_str, rtr_policy_tree_string_alloc);
}

char *Rtr_Policy_Tree_Name_Get(const RtrT_Policy_Tree *tree) noexcept { return tree ? tree->name : nullptr; }

/* ---- matches ---- */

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
    case RTRC_POLICY_MATCH_ADDRESS:
        prg_list_destroy(m->slot1.lptr, 1);
        prg_list_destroy(m->slot2.lptr, 1);
        Rtr_Address_Destroy(static_cast<RtrT_Address *>(m->slot3.ptr));
        break;
    case RTRC_POLICY_MATCH_NEXT_HOP:
        prg_list_destroy(m->slot1.lptr, 1);
        prg_list_destroy(m->slot2.lptr, 1);
        prg_mem_free(m->slot3.text);
        break;
    case RTRC_POLICY_MATCH_INTERFACE:
        prg_list_destroy(m->slot1.lptr, 1);
        break;
    case RTRC_POLICY_MATCH_SOURCE:
        prg_list_destroy(m->slot1.lptr, 1);
        Rtr_Address_Destroy(static_cast<RtrT_Address *>(m->slot2.ptr));
        break;
    default:
        if (rtr_policy_match_kind_owns_text(m->kind)) prg_mem_free(m->slot1.text);
        break;
    }
    prg_mem_free(m);
}

RtrT_Policy_Match *Rtr_Policy_Match_Copy(const RtrT_Policy_Match *src) noexcept {
    FIN("Rtr_Policy_Match_Copy (policy_match)");
    if (!src) return nullptr;
    RtrT_Policy_Match *m = Rtr_Policy_Match_Create();
    if (!m) return nullptr;
    m->kind = src->kind;
    bool made = true; /* every slot the match owns was copied */
    switch (src->kind) {
    case RTRC_POLICY_MATCH_AS_PATH_LIST:
    case RTRC_POLICY_MATCH_COMMUNITY: /* the match owns neither the lists nor the texts: share them */
        m->slot1.lptr = rtr_policy_refs_copy(src->slot1.lptr);
        made = rtr_copied(src->slot1.lptr, m->slot1.lptr);
        break;
    case RTRC_POLICY_MATCH_INTERFACE:
        m->slot1.lptr = rtr_text_list_copy(src->slot1.lptr);
        made = rtr_copied(src->slot1.lptr, m->slot1.lptr);
        break;
    case RTRC_POLICY_MATCH_DESTINATION:
    case RTRC_POLICY_MATCH_ADDRESS:
        m->slot1.lptr = rtr_text_list_copy(src->slot1.lptr);
        m->slot2.lptr = rtr_text_list_copy(src->slot2.lptr);
        m->slot3.ptr = rtr_policy_address_copy(src->slot3.ptr);
        made = rtr_copied(src->slot1.lptr, m->slot1.lptr) && rtr_copied(src->slot2.lptr, m->slot2.lptr) &&
               rtr_copied(src->slot3.ptr, m->slot3.ptr);
        break;
    case RTRC_POLICY_MATCH_NEXT_HOP:
        m->slot1.lptr = rtr_text_list_copy(src->slot1.lptr);
        m->slot2.lptr = rtr_text_list_copy(src->slot2.lptr);
        m->slot3.text = rtr_policy_match_string_alloc(src->slot3.text);
        made = rtr_copied(src->slot1.lptr, m->slot1.lptr) && rtr_copied(src->slot2.lptr, m->slot2.lptr) &&
               rtr_copied(src->slot3.text, m->slot3.text);
        break;
    case RTRC_POLICY_MATCH_SOURCE:
        m->slot1.lptr = rtr_text_list_copy(src->slot1.lptr);
        m->slot2.ptr = rtr_policy_address_copy(src->slot2.ptr);
        made = rtr_copied(src->slot1.lptr, m->slot1.lptr) && rtr_copied(src->slot2.ptr, m->slot2.ptr);
        break;
    case RTRC_POLICY_MATCH_AS_PATH_REGEXP: /* the expression is shared, not owned */
        m->slot1.text = src->slot1.text;
        m->slot2.value = src->slot2.value;
        break;
    default:
        if (rtr_policy_match_kind_owns_text(src->kind)) {
            m->slot1.text = rtr_policy_match_string_alloc(src->slot1.text);
            made = rtr_copied(src->slot1.text, m->slot1.text);
        } else {
            m->slot1 = src->slot1; /* a 32-bit value, or a comparison and a length */
        }
        break;
    }
    return rtr_create_done(m, Rtr_Policy_Match_Destroy, made);
}

RtrT_Policy_Match *Rtr_Policy_Match_By_Type_Access(RtrT_Policy_Term *term, RtrT_Policy_Match_Type type) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_to_tail<RtrT_Policy_Match>(term->match_lptr,
                                                    [type](const RtrT_Policy_Match *m) { return m->kind == type; });
}

RtrT_Policy_Match *Rtr_Policy_Match_By_Route_Type_Access(RtrT_Policy_Term *term, RtrT_Policy_Match_Type type,
                                                         RtrT_Policy_Route_Type route_type) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_to_tail<RtrT_Policy_Match>(term->match_lptr, [type, route_type](const RtrT_Policy_Match *m) {
        return m->kind == type && m->slot1.value == route_type;
    });
}

void Rtr_Curr_Policy_Match_Remove_Destroy(RtrT_Policy_Term *term) noexcept {
    if (term && prg_list_size(term->match_lptr) > 0)
        Rtr_Policy_Match_Destroy(static_cast<RtrT_Policy_Match *>(prg_list_remove(term->match_lptr, PRGC_LISTPOS_TAIL)));
}

RtrT_Policy_Match *Rtr_Policy_Term_Match_With_Metric_Remove(RtrT_Policy_Term *term, int32_t metric) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_unlink<RtrT_Policy_Match>(
        term->match_lptr,
        [metric](const RtrT_Policy_Match *m) { return m->kind == RTRC_POLICY_MATCH_METRIC && m->slot1.value == metric; }, true);
}

RtrT_Policy_Match *Rtr_Policy_Term_Match_With_Route_Type_Remove(RtrT_Policy_Term *term,
                                                                RtrT_Policy_Route_Type route_type) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_unlink<RtrT_Policy_Match>(
        term->match_lptr,
        [route_type](const RtrT_Policy_Match *m) {
            return m->kind == RTRC_POLICY_MATCH_ROUTE_TYPE && m->slot1.value == route_type;
        },
        true);
}

void Rtr_Policy_Term_Match_Entries_Remove(RtrT_Policy_Term *term, RtrT_Policy_Match_Type type, const PrgT_List *lptr) noexcept {
    if (!term || !term->match_lptr || !lptr) return;
    for (RtrT_Policy_Match *m : rtr_list_of<RtrT_Policy_Match>(term->match_lptr)) {
        if (!m || m->kind != type) continue;
        PrgT_List *names = nullptr;
        if (type == RTRC_POLICY_MATCH_INTERFACE) names = m->slot1.lptr;
        else if (type == RTRC_POLICY_MATCH_DESTINATION || type == RTRC_POLICY_MATCH_NEXT_HOP) names = m->slot2.lptr;
        if (!names) continue;
        for (const char *name : rtr_list_of<const char>(lptr))
            rtr_list_remove_first<char>(
                names, [name](const char *t) { return rtr_text_exact(t, name); }, prg_mem_free);
    }
}

/* ---- actions ---- */

RtrT_Policy_Action *Rtr_Policy_Action_Create(void) noexcept {
    FIN("Rtr_Policy_Action_Create ()");
    return rtr_pool_alloc<RtrT_Policy_Action>();
}

void Rtr_Policy_Action_Destroy(RtrT_Policy_Action *a) noexcept {
    if (!a) return;
    if (rtr_policy_action_slot1_owned(a->kind)) prg_mem_free(a->slot[0].text);
    if (rtr_policy_action_slot2_owned(a->kind)) prg_mem_free(a->slot[1].text);
    prg_mem_free(a);
}

void Rtr_Curr_Policy_Action_Remove_Destroy(RtrT_Policy_Term *term) noexcept {
    if (term && prg_list_size(term->action_lptr) > 0)
        Rtr_Policy_Action_Destroy(static_cast<RtrT_Policy_Action *>(prg_list_remove(term->action_lptr, PRGC_LISTPOS_TAIL)));
}

RtrT_Policy_Action *Rtr_Policy_Action_By_Type_Access(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type) noexcept {
    if (!term) return nullptr;
    return rtr_list_find_to_tail<RtrT_Policy_Action>(term->action_lptr,
                                                     [type](const RtrT_Policy_Action *a) { return a->kind == type; });
}

RtrT_Policy_Action *Rtr_Policy_Action_AS_Path_By_Type_Access(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                             int32_t operation) noexcept {
    return rtr_policy_action_operator_to_tail(term, type, operation);
}
RtrT_Policy_Action *Rtr_Policy_Action_Ip_Tos_By_Type_Access(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                            int32_t operation) noexcept {
    return rtr_policy_action_operator_to_tail(term, type, operation);
}
RtrT_Policy_Action *Rtr_Policy_Action_Local_Pref_By_Type_Access(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                                int32_t operation) noexcept {
    return rtr_policy_action_operator_to_tail(term, type, operation);
}
RtrT_Policy_Action *Rtr_Policy_Action_Intf_By_Name_Access(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                          const char *intf_name) noexcept {
    return rtr_policy_action_text_to_tail(term, type, intf_name);
}
RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_By_Addr_Access(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                              const char *next_hop) noexcept {
    return rtr_policy_action_text_to_tail(term, type, next_hop);
}

void Rtr_Policy_Action_Exhaustive_Search_Remove(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type) noexcept {
    if (!term) return;
    rtr_list_remove_all<RtrT_Policy_Action>(
        term->action_lptr, [type](const RtrT_Policy_Action *a) { return a->kind == type; }, Rtr_Policy_Action_Destroy);
}

void Rtr_Policy_Action_Community_By_Type_Remove_Destroy(RtrT_Policy_Term *term, RtrT_Policy_Action_Type type,
                                                        int32_t operation) noexcept {
    if (!term) return;
    rtr_list_remove_all<RtrT_Policy_Action>(
        term->action_lptr,
        [type, operation](const RtrT_Policy_Action *a) {
            const int32_t op = a->slot[2].value;
            return a->kind == type &&
                   (op == operation || (op != RTRC_COMMUNITY_OP_DELETE && operation != RTRC_COMMUNITY_OP_DELETE));
        },
        Rtr_Policy_Action_Destroy);
}

RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_Access(PrgT_List *lptr, const char *next_hop_addr) noexcept {
    return rtr_policy_action_next_hop_find(lptr, next_hop_addr, false);
}
RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_Remove(PrgT_List *lptr, const char *next_hop_addr) noexcept {
    return rtr_policy_action_next_hop_find(lptr, next_hop_addr, true);
}
RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_Access_Remove(PrgT_List *lptr, const char *next_hop_addr,
                                                             int32_t remove) noexcept {
    return rtr_policy_action_next_hop_find(lptr, next_hop_addr, remove != 0);
}
RtrT_Policy_Action *Rtr_Policy_Action_Access(PrgT_List *lptr, RtrT_Policy_Action_Type action_type, int32_t oper_type) noexcept {
    return rtr_policy_action_code_find(lptr, action_type, oper_type, false);
}
RtrT_Policy_Action *Rtr_Policy_Action_Remove(PrgT_List *lptr, RtrT_Policy_Action_Type action_type, int32_t oper_type) noexcept {
    return rtr_policy_action_code_find(lptr, action_type, oper_type, true);
}
RtrT_Policy_Action *Rtr_Policy_Action_Access_Remove(PrgT_List *lptr, RtrT_Policy_Action_Type action_type, int32_t oper_type,
                                                    int32_t remove) noexcept {
    return rtr_policy_action_code_find(lptr, action_type, oper_type, remove != 0);
}

} // extern "C"
