/* Traffic classes and traffic policies. */
#include "qos/rtr_qos_classes.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

// Creates, finds, edits and frees traffic classes with their matches, and traffic policies with
// their class entries and actions. Each level owns the list below it, so destroying a class or
// policy frees everything under it; a match or action frees its payload according to its kind. Two
// lookup styles exist: Find and Get for plain use, and Access, which goes with the Curr_Remove
// functions that destroy the tail of the same list. Policies refer to classes by name, not by
// pointer, so removing a class leaves those names standing, and
// Rtr_QoS_Traffic_Class_Is_Referenced tells whether there are any.
RTR_POOL(RtrT_QoS_Traffic_Class, 8);
RTR_POOL(RtrT_QoS_Traffic_Class_Match, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy_Class, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy_Class_Set, 8);

namespace {

/* What a match or an action owns besides itself, by its kind (kind 0 and unknown kinds: nothing). */
enum class Owned : uint8_t { nothing, text, list, value_list, text2 };

// Indexed by match kind. text and list refer to the value member, value_list to the separate field
// of that name: COS and DSCP own value.list, while COS_ANY and DSCP_ANY own value_list. Kinds that
// keep a number in value, such as PACKET_LENGTH, must stay at nothing, or the number would be
// freed as a pointer.
constexpr Owned kMatchOwns[] = {
    Owned::nothing,    /* NONE */
    Owned::text,       /* ACCESS_LIST */
    Owned::text,       /* CLASS */
    Owned::list,       /* COS */
    Owned::text,       /* DST_MAC */
    Owned::text,       /* SRC_MAC */
    Owned::nothing,    /* DISCARD_CLASS */
    Owned::value_list, /* DSCP_ANY */
    Owned::nothing,    /* FR_DE */
    Owned::nothing,    /* FR_DLCI */
    Owned::text,       /* INPUT_INTERFACE */
    Owned::list,       /* DSCP */
    Owned::list,       /* PRECEDENCE */
    Owned::nothing,    /* RTP */
    Owned::value_list, /* MPLS_EXP_ANY */
    Owned::nothing,    /* PACKET_LENGTH */
    Owned::value_list, /* PRECEDENCE_ANY */
    Owned::text,       /* PROTOCOL */
    Owned::nothing,    /* QOS_GROUP */
    Owned::value_list, /* COS_ANY */
    Owned::nothing,    /* LOSS_PRIORITY */
    Owned::text,       /* ROUTE_MAP */
    Owned::text,       /* FORWARDING_CLASS */
    Owned::text,       /* VLAN */
};
// Catches a kind added without an entry, but not entries in the wrong order; those compile and
// free the wrong member.
static_assert(sizeof kMatchOwns / sizeof kMatchOwns[0] == RTR_QOS_MATCH_LAST + 1, "one entry per match kind");

// Indexed by action kind. text means value.text and text2 the separate field, so the three
// MPLS_EXP kinds marked text2 leave value alone when they are destroyed. A kind that only points
// at something owned elsewhere must be nothing, or it would be freed twice.
constexpr Owned kSetOwns[] = {
    Owned::nothing, /* NONE */
    Owned::nothing, /* DROP */
    Owned::text,    /* SERVICE_POLICY */
    Owned::nothing, /* ATM_CLP */
    Owned::nothing, /* COS */
    Owned::nothing, /* DISCARD_CLASS */
    Owned::nothing, /* DSCP */
    Owned::text,    /* DSCP_FROM_COS */
    Owned::text,    /* DSCP_FROM_QOS_GROUP */
    Owned::nothing, /* FR_DE */
    Owned::nothing, /* IP_DSCP */
    Owned::nothing, /* PRECEDENCE */
    Owned::nothing, /* MPLS_EXP_IMPOSITION */
    Owned::text2,   /* MPLS_EXP_IMPOSITION_FROM_DSCP */
    Owned::text2,   /* MPLS_EXP_IMPOSITION_FROM_PRECEDENCE */
    Owned::nothing, /* MPLS_EXP_TOPMOST */
    Owned::text2,   /* MPLS_EXP_TOPMOST_FROM_QOS_GROUP */
    Owned::nothing, /* IP_PRECEDENCE */
    Owned::text,    /* PRECEDENCE_FROM_COS */
    Owned::text,    /* PRECEDENCE_FROM_QOS_GROUP */
    Owned::nothing, /* QOS_GROUP */
    Owned::text,    /* QOS_GROUP_FROM_DSCP */
    Owned::text,    /* QOS_GROUP_FROM_MPLS_EXP */
    Owned::text,    /* QOS_GROUP_FROM_PRECEDENCE */
    Owned::nothing, /* POLICER: the profile belongs to the QoS record */
    Owned::nothing, /* WRED */
    Owned::nothing, /* CBWFQ */
    Owned::nothing, /* SHAPER */
    Owned::text,    /* FORWARDING_CLASS */
    Owned::text,    /* DWRR_PROFILE */
    Owned::text,    /* MDRR_PROFILE */
    Owned::nothing, /* LOSS_PRIORITY */
    Owned::nothing, /* COS_SECOND */
    Owned::nothing, /* UNDESCRIBED */
    Owned::text,    /* SRP_PRIORITY */
};
// Checks the number of entries only; their order has to follow the kind values by hand.
static_assert(sizeof kSetOwns / sizeof kSetOwns[0] == RTR_QOS_SET_LAST + 1, "one entry per action kind");

template <size_t N>
Owned owned_by(const Owned (&table)[N], int32_t kind) noexcept {
    // A kind outside the table owns nothing, so a damaged or newer kind leads to no free of its
    // payload. With the 24 match kinds, 3 gives list, while -1 and 24 give nothing.
    return kind >= 0 && static_cast<size_t>(kind) < N ? table[kind] : Owned::nothing;
}

// Shared creation for the records that own one list, which is chosen by the member pointer in the
// template arguments.
template <typename T, PrgT_List *T::*List>
T *with_list() noexcept {
    T *rec = rtr_pool_alloc<T>();
    if (!rec) return nullptr;
    rec->*List = prg_list_create();
    // prg_mem_free is enough as cleanup: the list is the only thing made besides the record, and
    // if it is missing there is nothing else to free.
    return rtr_create_done(rec, prg_mem_free, rec->*List);
}

/* The record named `name` in the list, or a new one (made, named and appended); NULL when it
 * cannot be made whole (what was made goes to `destroy`). */
template <typename T, typename Make, typename Destroy>
T *named_get(PrgT_List *&list, const char *name, Make make, Destroy destroy) noexcept {
    // An existing record is returned unchanged, so names stay unique as long as records are added
    // through here.
    if (T *hit = rtr_list_find<T>(list, [name](const T *r) { return rtr_text_exact(r->name, name); })) return hit;
    T *rec = make();
    if (!rec) return nullptr;
    rtr_text_replace_unless_equal_in<T>(&rec->name, name);
    // A null name is accepted; only a given name that could not be copied counts as failure. The
    // append is tried last, so a record that reaches destroy is not in the list.
    if ((name && !rec->name) || !rtr_list_append(&list, rec)) {
        destroy(rec);
        return nullptr;
    }
    return rec;
}

// The make function for named_get as well, so classes from both routes start in match-all mode.
RtrT_QoS_Traffic_Class *class_create() noexcept {
    auto *c = with_list<RtrT_QoS_Traffic_Class, &RtrT_QoS_Traffic_Class::matches>();
    if (c) c->match_mode = RTR_QOS_CLASS_MATCH_ALL;
    return c;
}

using Class_Match = RtrT_QoS_Traffic_Class_Match;

// Common body of the four text-match lookups. The caller must pass a kind whose value is text,
// because value.text is read as soon as kind and match_not agree.
Class_Match *text_match_access(RtrT_QoS_Traffic_Class *c, int32_t type, const char *name, int32_t match_not) noexcept {
    if (!c) return nullptr;
    return rtr_list_find_to_tail<Class_Match>(c->matches, [=](const Class_Match *m) {
        // The kind is compared first, so value.text is not read from a match that stores a list or
        // number there. match_not is compared as a number: 1 and 2 are different, though both are
        // true.
        return m->type == type && m->match_not == match_not && rtr_string_match_nonempty(m->value.text, name) != 0;
    });
}

bool int_list_holds(const PrgT_List *list, int32_t value) noexcept {
    // Null elements are passed over. The search gives a position, so 0 is a hit and the test is >=
    // 0.
    return rtr_list_find_pos<int32_t>(list, [value](const int32_t *v) { return v && *v == value; }) >= 0;
}

// True if the class nests another one of this name through a CLASS match. Text matches of other
// kinds, such as an access list with the same name, do not count.
bool class_names(const RtrT_QoS_Traffic_Class *c, const char *name) noexcept {
    return rtr_list_find_pos<Class_Match>(c->matches, [name](const Class_Match *m) {
               return m->type == RTR_QOS_MATCH_CLASS && rtr_string_match_nonempty(m->value.text, name) != 0;
           }) >= 0;
}

// Looks first for classes that nest the name, then for policies with an entry for it. A class that
// matches on its own name counts too, as the searched class is not left out.
bool class_is_referenced(RtrT_QoS *qos, const char *name) noexcept {
    if (!qos) return false;
    if (rtr_list_find_pos<RtrT_QoS_Traffic_Class>(qos->traffic_classes,
                                                  [name](const RtrT_QoS_Traffic_Class *c) { return class_names(c, name); }) >= 0)
        return true;
    return rtr_list_find_pos<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, [name](const RtrT_QoS_Traffic_Policy *p) {
               // The lookup takes a non-const policy, hence the cast. It is the same Access that
               // precedes Rtr_QoS_Traffic_Policy_Class_Curr_Remove, so do not run this query
               // between those two calls.
               return Rtr_QoS_Traffic_Policy_Class_By_Name_Access(const_cast<RtrT_QoS_Traffic_Policy *>(p), name) != nullptr;
           }) >= 0;
}

} // namespace

extern "C" {

RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Create(void) noexcept { return class_create(); }
// The matches go through their own destroy because what each one owns depends on its kind.
void Rtr_QoS_Traffic_Class_Destroy(RtrT_QoS_Traffic_Class *c) noexcept {
    if (!c) return;
    prg_mem_free(c->name);
    prg_mem_free(c->description);
    rtr_list_destroy_with<RtrT_QoS_Traffic_Class_Match>(c->matches, Rtr_QoS_Traffic_Class_Match_Destroy);
    prg_mem_free(c);
}
char *rtr_QoS_traffic_class_string_alloc(int32_t length) noexcept {
    // Adds one byte for the terminator: length 10 allocates 11 bytes and 0 allocates 1. A negative
    // length is treated as 0.
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_QoS_Traffic_Class>(), length < 0 ? 1 : length + 1));
}
// Does not compare the name with those of other classes; keeping names unique after a rename is up
// to the caller.
void Rtr_QoS_Traffic_Class_Name_Set(RtrT_QoS_Traffic_Class *c, const char *name_str) noexcept {
    if (c) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Class>(&c->name, name_str);
}
void Rtr_QoS_Traffic_Class_Description_Set(RtrT_QoS_Traffic_Class *c, const char *description_str) noexcept {
    if (c) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Class>(&c->description, description_str);
}
// Takes a const record and uses the plain search, so it is the lookup for readers; use Access when
// a removal is to follow.
RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_Traffic_Class>(
                     qos->traffic_classes, [name](const RtrT_QoS_Traffic_Class *c) { return rtr_text_exact(c->name, name); })
               : nullptr;
}
// Returns null for a null record or when a new class could not be completed; in the second case
// the list is left without it.
RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_Traffic_Class>(qos->traffic_classes, name, class_create, Rtr_QoS_Traffic_Class_Destroy)
               : nullptr;
}
// Set the kind together with its payload: the destroy below trusts the kind alone to decide which
// member to free.
RtrT_QoS_Traffic_Class_Match *Rtr_QoS_Traffic_Class_Match_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Traffic_Class_Match>();
}
void Rtr_QoS_Traffic_Class_Match_Destroy(RtrT_QoS_Traffic_Class_Match *m) noexcept {
    if (!m) return;
    // Changing the kind of a filled match changes what is freed here, so release the old payload
    // before such a change.
    switch (owned_by(kMatchOwns, m->type)) {
    case Owned::text:
        prg_mem_free(m->value.text);
        break;
    case Owned::list:
        prg_list_destroy(m->value.list, 1);
        break;
    case Owned::value_list:
        prg_list_destroy(m->value_list, 1);
        break;
    default:
        break;
    }
    prg_mem_free(m);
}

// Unlike a class, a policy gets no further default; its list of class entries starts empty.
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Create(void) noexcept {
    return with_list<RtrT_QoS_Traffic_Policy, &RtrT_QoS_Traffic_Policy::classes>();
}
void Rtr_QoS_Traffic_Policy_Destroy(RtrT_QoS_Traffic_Policy *p) noexcept {
    if (!p) return;
    prg_mem_free(p->name);
    prg_mem_free(p->description);
    // Frees the entries and their actions, but not the traffic classes they name, which belong to
    // the QoS record.
    rtr_list_destroy_with<RtrT_QoS_Traffic_Policy_Class>(p->classes, Rtr_QoS_Traffic_Policy_Class_Destroy);
    prg_mem_free(p);
}
char *rtr_QoS_traffic_policy_string_alloc(int32_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_QoS_Traffic_Policy>(), length < 0 ? 1 : length + 1));
}
void Rtr_QoS_Traffic_Policy_Name_Set(RtrT_QoS_Traffic_Policy *p, const char *name_str) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Policy>(&p->name, name_str);
}
void Rtr_QoS_Traffic_Policy_Description_Set(RtrT_QoS_Traffic_Policy *p, const char *description_str) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Policy>(&p->description, description_str);
}
// Hands out the policy's own text, not a copy: do not free it, and do not keep it past a rename or
// the destroy of the policy.
char *Rtr_QoS_Traffic_Policy_Name_Get(const RtrT_QoS_Traffic_Policy *p) noexcept { return p ? p->name : nullptr; }
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_Traffic_Policy>(
                     qos->traffic_policies, [name](const RtrT_QoS_Traffic_Policy *p) { return rtr_text_exact(p->name, name); })
               : nullptr;
}
// Same find-or-append as for classes, with the policy's own create and destroy.
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, name, Rtr_QoS_Traffic_Policy_Create,
                                                    Rtr_QoS_Traffic_Policy_Destroy)
               : nullptr;
}
RtrT_QoS_Traffic_Policy_Class *Rtr_QoS_Traffic_Policy_Class_Create(void) noexcept {
    return with_list<RtrT_QoS_Traffic_Policy_Class, &RtrT_QoS_Traffic_Policy_Class::sets>();
}
void Rtr_QoS_Traffic_Policy_Class_Destroy(RtrT_QoS_Traffic_Policy_Class *c) noexcept {
    if (!c) return;
    prg_mem_free(c->class_name);
    rtr_list_destroy_with<RtrT_QoS_Traffic_Policy_Class_Set>(c->sets, Rtr_QoS_Traffic_Policy_Class_Set_Destroy);
    prg_mem_free(c);
}
RtrT_QoS_Traffic_Policy_Class_Set *Rtr_QoS_Traffic_Policy_Class_Set_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Traffic_Policy_Class_Set>();
}
// Frees at most one text, chosen by kind. A policer action leaves its profile alone, because the
// QoS record destroys that with its policers list.
void Rtr_QoS_Traffic_Policy_Class_Set_Destroy(RtrT_QoS_Traffic_Policy_Class_Set *s) noexcept {
    if (!s) return;
    const Owned owned = owned_by(kSetOwns, s->type);
    if (owned == Owned::text) prg_mem_free(s->value.text);
    if (owned == Owned::text2) prg_mem_free(s->text2);
    prg_mem_free(s);
}

// Same comparison as Find_By_Name, but through rtr_list_find_to_tail, the search that goes with
// the tail removal below.
RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Class>(
                     qos->traffic_classes, [name](const RtrT_QoS_Traffic_Class *c) { return rtr_text_exact(c->name, name); })
               : nullptr;
}
// Takes no name: it destroys whatever class is at the tail. Call it directly after an Access that
// returned a class, since Rtr_QoS_Traffic_Class_Get may append a new one in between.
void Rtr_QoS_Traffic_Class_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_Traffic_Class>(qos->traffic_classes, Rtr_QoS_Traffic_Class_Destroy);
}
// Works on the tail of this class's matches, so one of the match lookups below has to have found
// the match first.
void Rtr_QoS_Traffic_Class_Match_Curr_Remove_Destroy(RtrT_QoS_Traffic_Class *c) noexcept {
    if (c) rtr_list_tail_destroy<Class_Match>(c->matches, Rtr_QoS_Traffic_Class_Match_Destroy);
}
Class_Match *Rtr_QoS_Traffic_Class_Match_Access_Group_Access(RtrT_QoS_Traffic_Class *c, int32_t type, const char *name,
                                                             int32_t match_not) noexcept {
    return text_match_access(c, type, name, match_not);
}
Class_Match *Rtr_QoS_Traffic_Class_Match_Traffic_Class_Access(RtrT_QoS_Traffic_Class *c, int32_t type, const char *name,
                                                              int32_t match_not) noexcept {
    return text_match_access(c, type, name, match_not);
}
Class_Match *Rtr_QoS_Traffic_Class_Match_Input_Interface_Access(RtrT_QoS_Traffic_Class *c, int32_t type, const char *name,
                                                                int32_t match_not) noexcept {
    return text_match_access(c, type, name, match_not);
}
Class_Match *Rtr_QoS_Traffic_Class_Match_Protocol_Access(RtrT_QoS_Traffic_Class *c, int32_t type, const char *name,
                                                         int32_t match_not) noexcept {
    return text_match_access(c, type, name, match_not);
}
// Finds a match whose value_list contains the value, whatever else it holds: with 3 and 5 in the
// list, 5 is a hit and 4 is not. The kind comes from the caller, so it can serve other kinds that
// keep a value_list.
Class_Match *Rtr_QoS_Traffic_Class_Match_IP_Precedence(RtrT_QoS_Traffic_Class *c, int32_t type, int32_t value,
                                                       int32_t match_not) noexcept {
    if (!c) return nullptr;
    return rtr_list_find_to_tail<Class_Match>(c->matches, [=](const Class_Match *m) {
        return m->type == type && m->match_not == match_not && m->value_list && int_list_holds(m->value_list, value);
    });
}
// Both bounds must be equal; overlap is not enough. A match for 64 to 128 is not found when asking
// for 64 to 256.
Class_Match *Rtr_QoS_Traffic_Class_Match_Packet_Length(RtrT_QoS_Traffic_Class *c, int32_t type, int32_t min, int32_t max,
                                                       int32_t match_not) noexcept {
    if (!c) return nullptr;
    return rtr_list_find_to_tail<Class_Match>(c->matches, [=](const Class_Match *m) {
        return m->type == type && m->value.number == min && m->value.number2 == max && m->match_not == match_not;
    });
}

// Compares with rtr_string_match_possible_empty where Find_By_Name uses rtr_text_exact, so the two
// are not interchangeable without checking how each treats empty names.
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Policy>(
                     qos->traffic_policies,
                     [name](const RtrT_QoS_Traffic_Policy *p) { return rtr_string_match_possible_empty(p->name, name) != 0; })
               : nullptr;
}
// Destroys the tail policy with its entries and actions, under the same rule as for classes: only
// right after a successful By_Name_Access.
void Rtr_QoS_Traffic_Policy_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, Rtr_QoS_Traffic_Policy_Destroy);
}
// Also used by class_is_referenced, so a change in how names compare here changes which classes
// count as referenced.
RtrT_QoS_Traffic_Policy_Class *Rtr_QoS_Traffic_Policy_Class_By_Name_Access(RtrT_QoS_Traffic_Policy *p,
                                                                           const char *name) noexcept {
    return p ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Policy_Class>(p->classes,
                                                                    [name](const RtrT_QoS_Traffic_Policy_Class *c) {
                                                                        return rtr_string_match_possible_empty(c->class_name,
                                                                                                               name) != 0;
                                                                    })
             : nullptr;
}
void Rtr_QoS_Traffic_Policy_Class_Curr_Remove(RtrT_QoS_Traffic_Policy *p) noexcept {
    if (p) rtr_list_tail_destroy<RtrT_QoS_Traffic_Policy_Class>(p->classes, Rtr_QoS_Traffic_Policy_Class_Destroy);
}
// Returns a single action even if the entry holds several of the kind, so removing them all takes
// repeated Access and Curr_Remove calls until this gives null.
RtrT_QoS_Traffic_Policy_Class_Set *Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(RtrT_QoS_Traffic_Policy_Class *c,
                                                                                   int32_t type) noexcept {
    return c ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Policy_Class_Set>(
                   c->sets, [type](const RtrT_QoS_Traffic_Policy_Class_Set *s) { return s->type == type; })
             : nullptr;
}
// Frees the action's payload by its kind as well, so pointers to the removed action or its text
// are dead afterwards.
void Rtr_QoS_Traffic_Policy_Class_Set_Curr_Remove(RtrT_QoS_Traffic_Policy_Class *c) noexcept {
    if (c) rtr_list_tail_destroy<RtrT_QoS_Traffic_Policy_Class_Set>(c->sets, Rtr_QoS_Traffic_Policy_Class_Set_Destroy);
}
// Gives 1 or 0 for C callers, and 0 for a null record. It only reports;
// Rtr_QoS_Traffic_Class_Curr_Remove does not ask it before destroying a class.
int32_t Rtr_QoS_Traffic_Class_Is_Referenced(RtrT_QoS *qos, const char *name) noexcept {
    return class_is_referenced(qos, name) ? 1 : 0;
}

} // extern "C"
