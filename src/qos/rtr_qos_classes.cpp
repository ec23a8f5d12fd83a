// Traffic classes and traffic policies.
#include "qos/rtr_qos_classes.h"

#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_QoS_Traffic_Class, 8);
RTR_POOL(RtrT_QoS_Traffic_Class_Match, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy_Class, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy_Class_Set, 8);

namespace {

bool class_match_owns_text(int32_t t) noexcept {
    switch (t) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 10:
    case 17:
    case 21:
    case 22:
    case 23:
        return true;
    default:
        return false;
    }
}
bool class_match_owns_list(int32_t t) noexcept { return t == 3 || t == 11 || t == 12; }
bool class_match_owns_value_list(int32_t t) noexcept { return t == 7 || t == 14 || t == 16 || t == 19; }

bool set_owns_text(int32_t t) noexcept {
    switch (t) {
    case 2:
    case 7:
    case 8:
    case 18:
    case 19:
    case 21:
    case 22:
    case 23:
    case 28:
    case 29:
    case 30:
    case 34:
        return true;
    default:
        return false;
    }
}
bool set_owns_text2(int32_t t) noexcept { return t == 13 || t == 14 || t == 16; }

template <typename T, PrgT_List *T::*List>
T *with_list() noexcept {
    T *rec = rtr_pool_alloc<T>();
    rec->*List = prg_list_create();
    return rec;
}

template <typename T, typename Make>
T *named_get(PrgT_List *&list, const char *name, Make make) noexcept {
    if (T *hit = rtr_list_find<T>(list, [name](const T *r) { return rtr_text_exact(r->name, name); })) return hit;
    T *rec = make();
    rtr_text_replace_unless_equal_in<T>(&rec->name, name);
    rtr_list_append(&list, rec);
    return rec;
}

RtrT_QoS_Traffic_Class *class_create() noexcept {
    auto *c = with_list<RtrT_QoS_Traffic_Class, &RtrT_QoS_Traffic_Class::matches>();
    c->match_mode = 1;
    return c;
}

using Class_Match = RtrT_QoS_Traffic_Class_Match;

Class_Match *text_match_access(RtrT_QoS_Traffic_Class *c, int32_t type, const char *name, int32_t match_not) noexcept {
    if (!c) return nullptr;
    return rtr_list_find_to_tail<Class_Match>(c->matches, [=](const Class_Match *m) {
        return m->type == type && m->match_not == match_not && rtr_string_match_nonempty(m->value.text, name) != 0;
    });
}

bool int_list_holds(const PrgT_List *list, int32_t value) noexcept {
    return rtr_list_find_pos<int32_t>(list, [value](const int32_t *v) { return v && *v == value; }) >= 0;
}

bool class_names(const RtrT_QoS_Traffic_Class *c, const char *name) noexcept {
    return rtr_list_find_pos<Class_Match>(c->matches, [name](const Class_Match *m) {
               return m->type == 2 && rtr_string_match_nonempty(m->value.text, name) != 0;
           }) >= 0;
}

bool class_is_referenced(RtrT_QoS *qos, const char *name) noexcept {
    if (!qos) return false;
    if (rtr_list_find_pos<RtrT_QoS_Traffic_Class>(qos->traffic_classes,
                                                  [name](const RtrT_QoS_Traffic_Class *c) { return class_names(c, name); }) >= 0)
        return true;
    return rtr_list_find_pos<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, [name](const RtrT_QoS_Traffic_Policy *p) {
               return Rtr_QoS_Traffic_Policy_Class_By_Name_Access(const_cast<RtrT_QoS_Traffic_Policy *>(p), name) != nullptr;
           }) >= 0;
}

} // namespace

extern "C" {

RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Create(void) noexcept { return class_create(); }
void Rtr_QoS_Traffic_Class_Destroy(RtrT_QoS_Traffic_Class *c) noexcept {
    if (!c) return;
    prg_mem_free(c->name);
    prg_mem_free(c->description);
    rtr_list_destroy_with<RtrT_QoS_Traffic_Class_Match>(c->matches, Rtr_QoS_Traffic_Class_Match_Destroy);
    prg_mem_free(c);
}
char *rtr_QoS_traffic_class_string_alloc(int32_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_QoS_Traffic_Class>(), length < 0 ? 1 : length + 1));
}
void Rtr_QoS_Traffic_Class_Name_Set(RtrT_QoS_Traffic_Class *c, const char *name_str) noexcept {
    if (c) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Class>(&c->name, name_str);
}
void Rtr_QoS_Traffic_Class_Description_Set(RtrT_QoS_Traffic_Class *c, const char *description_str) noexcept {
    if (c) rtr_text_replace_unless_equal_in<RtrT_QoS_Traffic_Class>(&c->description, description_str);
}
RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_Traffic_Class>(
                     qos->traffic_classes, [name](const RtrT_QoS_Traffic_Class *c) { return rtr_text_exact(c->name, name); })
               : nullptr;
}
RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_Traffic_Class>(qos->traffic_classes, name, class_create) : nullptr;
}
RtrT_QoS_Traffic_Class_Match *Rtr_QoS_Traffic_Class_Match_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Traffic_Class_Match>();
}
void Rtr_QoS_Traffic_Class_Match_Destroy(RtrT_QoS_Traffic_Class_Match *m) noexcept {
    if (!m) return;
    if (class_match_owns_text(m->type)) prg_mem_free(m->value.text);
    if (class_match_owns_list(m->type)) prg_list_destroy(m->value.list, 1);
    if (class_match_owns_value_list(m->type)) prg_list_destroy(m->value_list, 1);
    prg_mem_free(m);
}

RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Create(void) noexcept {
    return with_list<RtrT_QoS_Traffic_Policy, &RtrT_QoS_Traffic_Policy::classes>();
}
void Rtr_QoS_Traffic_Policy_Destroy(RtrT_QoS_Traffic_Policy *p) noexcept {
    if (!p) return;
    prg_mem_free(p->name);
    prg_mem_free(p->description);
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
char *Rtr_QoS_Traffic_Policy_Name_Get(const RtrT_QoS_Traffic_Policy *p) noexcept { return p ? p->name : nullptr; }
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_Traffic_Policy>(
                     qos->traffic_policies, [name](const RtrT_QoS_Traffic_Policy *p) { return rtr_text_exact(p->name, name); })
               : nullptr;
}
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, name, Rtr_QoS_Traffic_Policy_Create) : nullptr;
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
void Rtr_QoS_Traffic_Policy_Class_Set_Destroy(RtrT_QoS_Traffic_Policy_Class_Set *s) noexcept {
    if (!s) return;
    if (set_owns_text(s->type)) prg_mem_free(s->value.text);
    if (set_owns_text2(s->type)) prg_mem_free(s->text2);
    prg_mem_free(s);
}

RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Class>(
                     qos->traffic_classes, [name](const RtrT_QoS_Traffic_Class *c) { return rtr_text_exact(c->name, name); })
               : nullptr;
}
void Rtr_QoS_Traffic_Class_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_Traffic_Class>(qos->traffic_classes, Rtr_QoS_Traffic_Class_Destroy);
}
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
Class_Match *Rtr_QoS_Traffic_Class_Match_IP_Precedence(RtrT_QoS_Traffic_Class *c, int32_t type, int32_t value,
                                                       int32_t match_not) noexcept {
    if (!c) return nullptr;
    return rtr_list_find_to_tail<Class_Match>(c->matches, [=](const Class_Match *m) {
        return m->type == type && m->match_not == match_not && m->value_list && int_list_holds(m->value_list, value);
    });
}
Class_Match *Rtr_QoS_Traffic_Class_Match_Packet_Length(RtrT_QoS_Traffic_Class *c, int32_t type, int32_t min, int32_t max,
                                                       int32_t match_not) noexcept {
    if (!c) return nullptr;
    return rtr_list_find_to_tail<Class_Match>(c->matches, [=](const Class_Match *m) {
        return m->type == type && m->value.number == min && m->value.number2 == max && m->match_not == match_not;
    });
}

RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_By_Name_Access(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Policy>(
                     qos->traffic_policies,
                     [name](const RtrT_QoS_Traffic_Policy *p) { return rtr_string_match_possible_empty(p->name, name) != 0; })
               : nullptr;
}
void Rtr_QoS_Traffic_Policy_Curr_Remove(RtrT_QoS *qos) noexcept {
    if (qos) rtr_list_tail_destroy<RtrT_QoS_Traffic_Policy>(qos->traffic_policies, Rtr_QoS_Traffic_Policy_Destroy);
}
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
RtrT_QoS_Traffic_Policy_Class_Set *Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(RtrT_QoS_Traffic_Policy_Class *c,
                                                                                   int32_t type) noexcept {
    return c ? rtr_list_find_to_tail<RtrT_QoS_Traffic_Policy_Class_Set>(
                   c->sets, [type](const RtrT_QoS_Traffic_Policy_Class_Set *s) { return s->type == type; })
             : nullptr;
}
void Rtr_QoS_Traffic_Policy_Class_Set_Curr_Remove(RtrT_QoS_Traffic_Policy_Class *c) noexcept {
    if (c) rtr_list_tail_destroy<RtrT_QoS_Traffic_Policy_Class_Set>(c->sets, Rtr_QoS_Traffic_Policy_Class_Set_Destroy);
}
int32_t Rtr_QoS_Traffic_Class_Is_Referenced(RtrT_QoS *qos, const char *name) noexcept {
    return class_is_referenced(qos, name) ? 1 : 0;
}

} // extern "C"
