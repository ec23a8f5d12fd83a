// Traffic classes and traffic policies.
#include "qos/rtr_qos_classes.h"

#include "qos/qos_util.h"
#include "vos.h"

RTR_POOL(RtrT_QoS_Traffic_Class, 8);
RTR_POOL(RtrT_QoS_Traffic_Class_Match, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy_Class, 8);
RTR_POOL(RtrT_QoS_Traffic_Policy_Class_Set, 8);

using namespace rtr_qos;

namespace {

bool class_match_owns_text(int32_t t) noexcept {
    switch (t) {
    case 1: case 2: case 4: case 5: case 10: case 17: case 21: case 22: case 23: return true;
    default: return false;
    }
}
bool class_match_owns_list(int32_t t) noexcept { return t == 3 || t == 11 || t == 12; }
bool class_match_owns_value_list(int32_t t) noexcept { return t == 7 || t == 14 || t == 16 || t == 19; }

bool set_owns_text(int32_t t) noexcept {
    switch (t) {
    case 2: case 7: case 8: case 18: case 19: case 21: case 22: case 23: case 28: case 29: case 30: case 34: return true;
    default: return false;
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
    if (T *hit = list_find<T>(list, [name](const T *r) { return name_equal(r->name, name); })) return hit;
    T *rec = make();
    text_set<T>(&rec->name, name);
    if (!list) list = prg_list_create();
    prg_list_insert(list, rec, -1);
    return rec;
}

RtrT_QoS_Traffic_Class *class_create() noexcept {
    auto *c = with_list<RtrT_QoS_Traffic_Class, &RtrT_QoS_Traffic_Class::matches>();
    c->match_mode = 1;
    return c;
}

} // namespace

extern "C" {

RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Create(void) noexcept { return class_create(); }
void Rtr_QoS_Traffic_Class_Destroy(RtrT_QoS_Traffic_Class *c) noexcept {
    if (!c) return;
    prg_mem_free(c->name);
    prg_mem_free(c->description);
    list_destroy<RtrT_QoS_Traffic_Class_Match>(c->matches, Rtr_QoS_Traffic_Class_Match_Destroy);
    prg_mem_free(c);
}
char *rtr_QoS_traffic_class_string_alloc(int32_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_QoS_Traffic_Class>(), length < 0 ? 1 : length + 1));
}
void Rtr_QoS_Traffic_Class_Name_Set(RtrT_QoS_Traffic_Class *c, const char *name_str) noexcept {
    if (c) text_set<RtrT_QoS_Traffic_Class>(&c->name, name_str);
}
void Rtr_QoS_Traffic_Class_Description_Set(RtrT_QoS_Traffic_Class *c, const char *description_str) noexcept {
    if (c) text_set<RtrT_QoS_Traffic_Class>(&c->description, description_str);
}
RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? list_find<RtrT_QoS_Traffic_Class>(qos->traffic_classes,
                                                   [name](const RtrT_QoS_Traffic_Class *c) { return name_equal(c->name, name); })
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
    list_destroy<RtrT_QoS_Traffic_Policy_Class>(p->classes, Rtr_QoS_Traffic_Policy_Class_Destroy);
    prg_mem_free(p);
}
char *rtr_QoS_traffic_policy_string_alloc(int32_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_QoS_Traffic_Policy>(), length < 0 ? 1 : length + 1));
}
void Rtr_QoS_Traffic_Policy_Name_Set(RtrT_QoS_Traffic_Policy *p, const char *name_str) noexcept {
    if (p) text_set<RtrT_QoS_Traffic_Policy>(&p->name, name_str);
}
void Rtr_QoS_Traffic_Policy_Description_Set(RtrT_QoS_Traffic_Policy *p, const char *description_str) noexcept {
    if (p) text_set<RtrT_QoS_Traffic_Policy>(&p->description, description_str);
}
char *Rtr_QoS_Traffic_Policy_Name_Get(const RtrT_QoS_Traffic_Policy *p) noexcept { return p ? p->name : nullptr; }
RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? list_find<RtrT_QoS_Traffic_Policy>(qos->traffic_policies,
                                                    [name](const RtrT_QoS_Traffic_Policy *p) { return name_equal(p->name, name); })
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
    list_destroy<RtrT_QoS_Traffic_Policy_Class_Set>(c->sets, Rtr_QoS_Traffic_Policy_Class_Set_Destroy);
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

} // extern "C"
