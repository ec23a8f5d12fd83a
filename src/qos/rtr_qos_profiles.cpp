/* Policers, traffic shapers, RED/WRED, dropping and fair-queueing profiles. */
#include "qos/rtr_qos_profiles.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

// Makes, names, finds and frees the profiles kept in the lists of a device QoS record. Create
// functions start from a zeroed pool record and set only what must not be 0 or NULL. Find
// functions leave the list order alone, whereas Access functions move their hit to the tail, and
// the removal functions destroy whatever is at the tail. Access followed by removal therefore
// deletes the profile just accessed, provided nothing else is accessed or appended in that list in
// between.
RTR_POOL(RtrT_QoS_Policer, 8);
RTR_POOL(RtrT_QoS_Policer_Details, 8);
RTR_POOL(RtrT_QoS_Traffic_Shaper, 8);
RTR_POOL(RtrT_QoS_WRED_Profile, 8);
RTR_POOL(RtrT_QoS_WRED_Params, 8);
RTR_POOL(RtrT_QoS_WRED_Flow_Based_Params, 8);
RTR_POOL(RtrT_QoS_Drop_Profile, 8);
RTR_POOL(RtrT_QoS_Drop_Profile_Value_Discrete, 8);
RTR_POOL(RtrT_QoS_Flow_Based_WFQ_Profile, 8);
RTR_POOL(RtrT_QoS_DWFQ_Profile, 8);
RTR_POOL(RtrT_QoS_DWFQ_Profile_Group_Properties, 8);
RTR_POOL(RtrT_QoS_Class_Based_WFQ_Profile, 8);

namespace {

template <typename T>
char *string_alloc(int32_t length) noexcept {
    // The length excludes the terminator: 5 gives 6 bytes, 0 gives 1, and a negative length also
    // gives 1, so the result always has room for an empty string.
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<T>(), length < 0 ? 1 : length + 1));
}

/* A profile whose only owned member is its name. */
template <typename T>
void named_destroy(T *rec) noexcept {
    // The shaper and the flow-based and class-based WFQ destroy functions pass their argument
    // straight in and rely on this test.
    if (!rec) return;
    // The name pointer lives inside the record, so it has to be freed first.
    prg_mem_free(rec->name);
    prg_mem_free(rec);
}

RtrT_QoS_Policer *policer_create() noexcept {
    auto *p = rtr_pool_alloc<RtrT_QoS_Policer>();
    if (!p) return nullptr;
    p->details = prg_list_create();
    return rtr_create_done(p, Rtr_QoS_Policer_Destroy, p->details);
}

// Matches the exact text and leaves a hit where it is, unlike By_Name_Access, which ignores case.
// With only "Gold" in the list, asking here for "gold" adds a second policer, while By_Name_Access
// would return "Gold".
RtrT_QoS_Policer *policer_get(RtrT_QoS *qos, const char *name) noexcept {
    if (!qos) return nullptr;
    auto same = [name](const RtrT_QoS_Policer *p) { return rtr_text_exact(p->name, name); };
    if (RtrT_QoS_Policer *hit = rtr_list_find<RtrT_QoS_Policer>(qos->policers, same)) return hit;
    RtrT_QoS_Policer *p = policer_create();
    if (!p) return nullptr;
    rtr_text_replace_unless_equal_in<RtrT_QoS_Policer>(&p->name, name);
    // A NULL name is allowed and gives a nameless policer; only a name that was given but could
    // not be stored counts as a failure. Until the append succeeds no list owns the policer, so it
    // is destroyed here on either failure.
    if ((name && !p->name) || !rtr_list_append(&qos->policers, p)) {
        Rtr_QoS_Policer_Destroy(p);
        return nullptr;
    }
    return p;
}

/* Segmented points and interpolated integer cells are both flat allocations, so both lists go
 * with their elements whatever the mode says: a list the plugin made under another mode is not
 * leaked. */
void drop_profile_destroy(RtrT_QoS_Drop_Profile *p) noexcept {
    if (!p) return;
    prg_list_destroy(p->values, 1);
    prg_list_destroy(p->probabilities, 1);
    prg_mem_free(p->name);
    prg_mem_free(p);
}

template <typename T>
T *nonempty_access(PrgT_List *list, const char *name) noexcept {
    // A NULL name never matches here, so a nameless profile cannot be reached this way.
    return rtr_list_find_to_tail<T>(list, [name](const T *p) { return rtr_string_match_nonempty(p->name, name) != 0; });
}
template <typename T>
T *possible_empty_access(PrgT_List *list, const char *name) noexcept {
    // Two NULL names count as equal here, so a nameless profile can be reached by passing NULL.
    return rtr_list_find_to_tail<T>(list, [name](const T *p) { return rtr_string_match_possible_empty(p->name, name) != 0; });
}

} // namespace

extern "C" {

RtrT_QoS_Policer *Rtr_QoS_Policer_Create(void) noexcept { return policer_create(); }
void Rtr_QoS_Policer_Destroy(RtrT_QoS_Policer *p) noexcept {
    if (!p) return;
    // The details go before named_destroy, which frees the record that holds the list pointer.
    rtr_list_destroy_with<RtrT_QoS_Policer_Details>(p->details, Rtr_QoS_Policer_Details_Destroy);
    named_destroy(p);
}
char *rtr_QoS_policer_string_alloc(int32_t length) noexcept { return string_alloc<RtrT_QoS_Policer>(length); }
void Rtr_QoS_Policer_Name_Set(RtrT_QoS_Policer *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_Policer>(&p->name, name);
}
RtrT_QoS_Policer *Rtr_QoS_Policer_Get(RtrT_QoS *qos, const char *name) noexcept { return policer_get(qos, name); }
// Since the order is kept, this can be called between an Access and Curr_Remove without changing
// which policer is removed.
RtrT_QoS_Policer *Rtr_QoS_Policer_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_Policer>(qos->policers,
                                                 [name](const RtrT_QoS_Policer *p) { return rtr_text_exact(p->name, name); })
               : nullptr;
}
// With policers A, B, C, accessing "a" leaves B, C, A, and a following Curr_Remove destroys A.
RtrT_QoS_Policer *Rtr_QoS_Policer_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find_to_tail<RtrT_QoS_Policer>(
                     qos->policers,
                     [name](const RtrT_QoS_Policer *p) { return rtr_string_match_possible_empty(p->name, name) != 0; })
               : nullptr;
}
// An Access that found nothing leaves the tail as it was, so check its result before calling this
// or an unrelated policer is destroyed. Interface records that point at the removed policer are
// not updated here; clear their references first.
void Rtr_QoS_Policer_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_Policer>(qos->policers, Rtr_QoS_Policer_Destroy);
}
RtrT_QoS_Policer_Details *Rtr_QoS_Policer_Details_Create(void) noexcept { return rtr_pool_alloc<RtrT_QoS_Policer_Details>(); }
void Rtr_QoS_Policer_Details_Destroy(RtrT_QoS_Policer_Details *d) noexcept { prg_mem_free(d); }

RtrT_QoS_Traffic_Shaper *Rtr_QoS_Traffic_Shaper_Create(void) noexcept {
    auto *s = rtr_pool_alloc<RtrT_QoS_Traffic_Shaper>();
    if (!s) return nullptr;
    // -1 stands for no access list, which the pool's 0 would not express.
    s->acl_number = -1;
    /* A burst or buffer the configuration leaves out is the device's to derive from the rate. */
    s->committed_burst = s->excess_burst = s->max_buffer = -1;
    return s;
}
// Interface records list shapers without owning them, so take the shaper out of those lists before
// destroying it.
void Rtr_QoS_Traffic_Shaper_Destroy(RtrT_QoS_Traffic_Shaper *s) noexcept { named_destroy(s); }
char *rtr_QoS_traffic_shaper_string_alloc(int32_t length) noexcept { return string_alloc<RtrT_QoS_Traffic_Shaper>(length); }
void Rtr_QoS_Traffic_Shaper_Name_Set(RtrT_QoS_Traffic_Shaper *s, const char *name) noexcept {
    if (s) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Shaper>(&s->name, name);
}

RtrT_QoS_WRED_Profile *Rtr_QoS_WRED_Profile_Create(void) noexcept {
    auto *p = rtr_pool_alloc<RtrT_QoS_WRED_Profile>();
    if (!p) return nullptr;
    // The threshold list exists from the start, while flow_based stays NULL until a caller
    // attaches parameters, which the profile then owns.
    p->params = prg_list_create();
    return rtr_create_done(p, Rtr_QoS_WRED_Profile_Destroy, p->params);
}
void Rtr_QoS_WRED_Profile_Destroy(RtrT_QoS_WRED_Profile *p) noexcept {
    if (!p) return;
    // Both kinds of parameters are released while the profile can still be read; named_destroy
    // ends its life.
    rtr_list_destroy_with<RtrT_QoS_WRED_Params>(p->params, Rtr_QoS_WRED_Params_Destroy);
    Rtr_QoS_WRED_Flow_Based_Params_Destroy(p->flow_based);
    named_destroy(p);
}
void Rtr_QoS_WRED_Profile_Name_Set(RtrT_QoS_WRED_Profile *p, const char *name) noexcept {
    // By_Name_Get passes on the result of Create untested and depends on this check.
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_WRED_Profile>(&p->name, name);
}
RtrT_QoS_WRED_Params *Rtr_QoS_WRED_Params_Create(void) noexcept { return rtr_pool_alloc<RtrT_QoS_WRED_Params>(); }
void Rtr_QoS_WRED_Params_Destroy(RtrT_QoS_WRED_Params *p) noexcept { prg_mem_free(p); }
RtrT_QoS_WRED_Flow_Based_Params *Rtr_QoS_WRED_Flow_Based_Params_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_WRED_Flow_Based_Params>();
}
void Rtr_QoS_WRED_Flow_Based_Params_Destroy(RtrT_QoS_WRED_Flow_Based_Params *p) noexcept { prg_mem_free(p); }

// Both lists stay NULL until the plugin attaches them. From then on they belong to the profile,
// which frees them with their elements.
RtrT_QoS_Drop_Profile *Rtr_QoS_Drop_Profile_Create(void) noexcept { return rtr_pool_alloc<RtrT_QoS_Drop_Profile>(); }
void Rtr_QoS_Drop_Profile_Destroy(RtrT_QoS_Drop_Profile *p) noexcept { drop_profile_destroy(p); }
void Rtr_QoS_Drop_Profile_Name_Set(RtrT_QoS_Drop_Profile *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_Drop_Profile>(&p->name, name);
}
RtrT_QoS_Drop_Profile_Value_Discrete *Rtr_QoS_Drop_Profile_Value_Discrete_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Drop_Profile_Value_Discrete>();
}
// Meant for a point that is not in a profile. Points in a profile's list are freed as plain blocks
// by drop_profile_destroy, so a point that gained an owned member would need a change there too.
void Rtr_QoS_Drop_Profile_Value_Discrete_Destroy(RtrT_QoS_Drop_Profile_Value_Discrete *p) noexcept { prg_mem_free(p); }

RtrT_QoS_Flow_Based_WFQ_Profile *Rtr_QoS_Flow_Based_WFQ_Profile_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Flow_Based_WFQ_Profile>();
}
void Rtr_QoS_Flow_Based_WFQ_Profile_Destroy(RtrT_QoS_Flow_Based_WFQ_Profile *p) noexcept { named_destroy(p); }
void Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set(RtrT_QoS_Flow_Based_WFQ_Profile *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_Flow_Based_WFQ_Profile>(&p->name, name);
}

RtrT_QoS_DWFQ_Profile *Rtr_QoS_DWFQ_Profile_Create(void) noexcept {
    auto *p = rtr_pool_alloc<RtrT_QoS_DWFQ_Profile>();
    if (!p) return nullptr;
    // Starting both limits at -1 keeps a limit set to 0 distinct from one never set.
    p->aggregate_limit = -1;
    p->individual_limit = -1;
    p->groups = prg_list_create();
    return rtr_create_done(p, Rtr_QoS_DWFQ_Profile_Destroy, p->groups);
}
void Rtr_QoS_DWFQ_Profile_Destroy(RtrT_QoS_DWFQ_Profile *p) noexcept {
    if (!p) return;
    // Must precede named_destroy, as the groups are reached through the profile.
    rtr_list_destroy_with<RtrT_QoS_DWFQ_Profile_Group_Properties>(p->groups, Rtr_QoS_DWFQ_Profile_Group_Properties_Destroy);
    named_destroy(p);
}
void Rtr_QoS_DWFQ_Profile_Name_Set(RtrT_QoS_DWFQ_Profile *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_DWFQ_Profile>(&p->name, name);
}
// The group number starts at 0, so a group added before its number is set is found as group 0.
RtrT_QoS_DWFQ_Profile_Group_Properties *Rtr_QoS_DWFQ_Profile_Group_Properties_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_DWFQ_Profile_Group_Properties>();
}
void Rtr_QoS_DWFQ_Profile_Group_Properties_Destroy(RtrT_QoS_DWFQ_Profile_Group_Properties *g) noexcept { prg_mem_free(g); }

RtrT_QoS_Class_Based_WFQ_Profile *Rtr_QoS_Class_Based_WFQ_Profile_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Class_Based_WFQ_Profile>();
}
void Rtr_QoS_Class_Based_WFQ_Profile_Destroy(RtrT_QoS_Class_Based_WFQ_Profile *p) noexcept { named_destroy(p); }
void Rtr_QoS_Class_Based_WFQ_Profile_Name_Set(RtrT_QoS_Class_Based_WFQ_Profile *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_Class_Based_WFQ_Profile>(&p->name, name);
}

RtrT_QoS_WRED_Profile *Rtr_QoS_WRED_Profile_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? nonempty_access<RtrT_QoS_WRED_Profile>(qos->wred_profiles, name) : nullptr;
}
// Hit or new, the profile returned is at the tail, so Curr_Remove would take it. NULL never
// matches, so each call with a NULL name adds another nameless profile.
RtrT_QoS_WRED_Profile *Rtr_QoS_WRED_Profile_By_Name_Get(RtrT_QoS *qos, const char *name) noexcept {
    if (!qos) return nullptr;
    if (RtrT_QoS_WRED_Profile *hit = Rtr_QoS_WRED_Profile_By_Name_Access(qos, name)) return hit;
    RtrT_QoS_WRED_Profile *p = Rtr_QoS_WRED_Profile_Create();
    Rtr_QoS_WRED_Profile_Name_Set(p, name);
    // The destroy function goes along so that a profile the list cannot take is released instead
    // of leaked.
    return rtr_list_append(&qos->wred_profiles, p, Rtr_QoS_WRED_Profile_Destroy);
}
void Rtr_QoS_WRED_Profile_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_WRED_Profile>(qos->wred_profiles, Rtr_QoS_WRED_Profile_Destroy);
}
// Works on one profile's params list rather than on the QoS record. With values 0, 1, 2, accessing
// 1 leaves 0, 2, 1, and Curr_Remove on the same list then destroys the set for 1.
RtrT_QoS_WRED_Params *Rtr_QoS_WRED_Params_By_Value_Access(PrgT_List *params, int32_t value) noexcept {
    return rtr_list_find_to_tail<RtrT_QoS_WRED_Params>(params,
                                                       [value](const RtrT_QoS_WRED_Params *p) { return p->value == value; });
}
void Rtr_QoS_WRED_Params_Curr_Remove(PrgT_List *params) noexcept {
    rtr_list_tail_destroy<RtrT_QoS_WRED_Params>(params, Rtr_QoS_WRED_Params_Destroy);
}
// Case matters here: "gold" does not find "Gold".
RtrT_QoS_Drop_Profile *Rtr_QoS_Drop_Profile_Find_by_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_Drop_Profile>(
                     qos->drop_profiles, [name](const RtrT_QoS_Drop_Profile *p) { return rtr_text_exact(p->name, name); })
               : nullptr;
}
RtrT_QoS_Flow_Based_WFQ_Profile *Rtr_QoS_Flow_Based_WFQ_Profile_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? possible_empty_access<RtrT_QoS_Flow_Based_WFQ_Profile>(qos->flow_based_wfq_profiles, name) : nullptr;
}
// Removes one profile, the tail, just as the Curr_Remove functions do, so it needs a successful
// Access first.
void Rtr_QoS_Flow_Based_WFQ_Profile_Remove(RtrT_QoS *qos) noexcept {
    if (qos)
        rtr_list_tail_destroy<RtrT_QoS_Flow_Based_WFQ_Profile>(qos->flow_based_wfq_profiles,
                                                               Rtr_QoS_Flow_Based_WFQ_Profile_Destroy);
}
RtrT_QoS_DWFQ_Profile *Rtr_QoS_DWFQ_Profile_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? possible_empty_access<RtrT_QoS_DWFQ_Profile>(qos->dwfq_profiles, name) : nullptr;
}
// An interface's dwfq_profile may still point at the tail profile; clear it before the removal.
void Rtr_QoS_DWFQ_Profile_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_DWFQ_Profile>(qos->dwfq_profiles, Rtr_QoS_DWFQ_Profile_Destroy);
}
RtrT_QoS_DWFQ_Profile_Group_Properties *
Rtr_QoS_DWFQ_Profile_Group_Properties_Find_By_Group_Number(const RtrT_QoS_DWFQ_Profile *profile, int32_t n) noexcept {
    return profile ? rtr_list_find<RtrT_QoS_DWFQ_Profile_Group_Properties>(
                         profile->groups, [n](const RtrT_QoS_DWFQ_Profile_Group_Properties *g) { return g->group_number == n; })
                   : nullptr;
}

} // extern "C"
