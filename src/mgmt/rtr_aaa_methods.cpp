/* AAA session information, named method lists, session configuration and interface table. */
#include "mgmt/rtr_aaa_methods.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"

RTR_POOL(RtrT_Edm_AAA_Session_Information, 16);
RTR_POOL(RtrT_Edm_AAA_Session_Method_Lists, 16);
RTR_POOL(RtrT_Edm_AAA_Session_Methods, 16);
RTR_POOL(RtrT_Edm_AAA_Method_List_Configuration, 32);
RTR_POOL(RtrT_Edm_AAA_Session_Config, 16);
RTR_POOL(RtrT_Edm_AAA_Interface_Table_Entry, 32);
RTR_POOL(RtrT_Edm_AAA_Methods_Per_Interface_Configuration, 16);

namespace {

using Session = RtrT_Edm_AAA_Session_Information;
using MethodList = RtrT_Edm_AAA_Session_Method_Lists;
using Method = RtrT_Edm_AAA_Session_Methods;
using NamedList = RtrT_Edm_AAA_Method_List_Configuration;
using SessionConfig = RtrT_Edm_AAA_Session_Config;
using IntfEntry = RtrT_Edm_AAA_Interface_Table_Entry;
using IntfConfig = RtrT_Edm_AAA_Methods_Per_Interface_Configuration;

Session *rtr_aaa_session_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append_new(&sec->aaa_session_information, Rtr_Edm_AAA_Session_Information_Create) : nullptr;
}

Session *rtr_aaa_session_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_current_or_append<Session>(&sec->aaa_session_information, Rtr_Edm_AAA_Session_Information_Create)
               : nullptr;
}

MethodList *rtr_aaa_method_list_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Session *s = rtr_aaa_session_get(common, device_type);
    return s ? rtr_list_append_new(&s->method_lists, Rtr_Edm_AAA_Session_Method_Lists_Create) : nullptr;
}

MethodList *rtr_aaa_method_list_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    Session *s = rtr_aaa_session_get(common, device_type);
    if (!s) return nullptr;
    if (!s->method_lists) return rtr_aaa_method_list_create_add(common, device_type);
    return rtr_list_tail<MethodList>(s->method_lists);
}

/* The first session entry of that functionality; the size is re-read at every step. */
Session *rtr_aaa_session_find(const RtrT_Edm_Security *sec, RtrT_Edm_AAA_Functionality functionality) noexcept {
    for (Session *s : rtr_list_of<Session>(sec->aaa_session_information))
        if (s && s->functionality == functionality) return s;
    return nullptr;
}

MethodList *rtr_aaa_new_method_list(const char *type, RtrT_Edm_AAA_Session_Types session_type) noexcept {
    MethodList *ml = Rtr_Edm_AAA_Session_Method_Lists_Create();
    if (!ml) return nullptr;
    ml->type = prg_string_copy(type);
    ml->session_type = session_type;
    return ml;
}

Method *rtr_aaa_new_method(const char *name, int32_t status) noexcept {
    Method *m = RtrT_Edm_AAA_Session_Methods_Create();
    if (!m) return nullptr;
    m->name = prg_string_copy(name);
    m->status = status;
    return m;
}

void rtr_aaa_set_auth_methods(RtrT_Edm_Common *common, int32_t device_type, RtrT_Edm_AAA_Functionality functionality,
                              const char *type, const char *method, int32_t method_status,
                              RtrT_Edm_AAA_Session_Types session_type, int32_t prepend) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return;
    Method *m = rtr_aaa_new_method(method, method_status != 0 ? 1 : 0);
    if (!m) return;
    Session *s = rtr_aaa_session_find(sec, functionality);
    if (!s) {
        s = rtr_aaa_session_create_add(common, device_type);
        MethodList *ml = rtr_aaa_new_method_list(type, session_type);
        if (!s || !ml) {
            RtrT_Edm_AAA_Session_Methods_Destroy(m);
            Rtr_Edm_AAA_Session_Method_Lists_Destroy(ml);
            return;
        }
        s->functionality = functionality;
        rtr_list_append(&ml->methods, m, RtrT_Edm_AAA_Session_Methods_Destroy);
        rtr_list_append(&s->method_lists, ml, Rtr_Edm_AAA_Session_Method_Lists_Destroy);
        return;
    }
    MethodList *hit = nullptr;
    for (MethodList *ml : rtr_list_of<MethodList>(s->method_lists))
        if (ml && ml->session_type == session_type && rtr_text_exact(ml->type, type)) hit = ml;
    if (!hit)
        hit = rtr_list_append(&s->method_lists, rtr_aaa_new_method_list(type, session_type),
                              Rtr_Edm_AAA_Session_Method_Lists_Destroy);
    if (!hit) {
        RtrT_Edm_AAA_Session_Methods_Destroy(m);
        return;
    }
    if (!hit->methods) hit->methods = prg_list_create();
    if (!hit->methods) {
        RtrT_Edm_AAA_Session_Methods_Destroy(m);
        return;
    }
    prg_list_insert(hit->methods, m, prepend != 0 ? PRGC_LISTPOS_HEAD : PRGC_LISTPOS_TAIL);
}

void rtr_aaa_set_author_acct_methods(RtrT_Edm_Common *common, int32_t device_type, RtrT_Edm_AAA_Functionality functionality,
                                     const char *type, const char *method1, const char *method2, int32_t status,
                                     RtrT_Edm_AAA_Session_Types session_type, const char *options) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return;
    Session *s = rtr_aaa_session_find(sec, functionality);
    if (!s) {
        s = rtr_aaa_session_create_add(common, device_type);
        if (!s) return;
        s->functionality = functionality;
    }
    if (!s->method_lists) s->method_lists = prg_list_create();
    MethodList *hit = nullptr;
    for (MethodList *ml : rtr_list_of<MethodList>(s->method_lists)) {
        if (!type || hit) break;
        if (ml && ml->type && std::strcmp(ml->type, type) == 0 && ml->session_type == session_type) hit = ml;
    }
    if (!hit)
        hit = rtr_list_append(&s->method_lists, rtr_aaa_new_method_list(type, session_type),
                              Rtr_Edm_AAA_Session_Method_Lists_Destroy);
    if (!hit) return;
    hit->status = status != 0 ? 1 : 0;
    if (options) {
        rtr_text_set(&hit->options, options);
    }
    if (!hit->methods) hit->methods = prg_list_create();
    if (method1 && *method1) rtr_list_append(&hit->methods, rtr_aaa_new_method(method1, 0), RtrT_Edm_AAA_Session_Methods_Destroy);
    if (method2 && *method2) rtr_list_append(&hit->methods, rtr_aaa_new_method(method2, 0), RtrT_Edm_AAA_Session_Methods_Destroy);
}

SessionConfig *rtr_aaa_session_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    return rtr_record_get_or_create(&sec->aaa_session_config, Rtr_Edm_AAA_Session_Config_Create);
}

NamedList *rtr_aaa_named_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append_new(&sec->aaa_method_lists, Rtr_AAA_Method_List_Configuration_Create) : nullptr;
}

NamedList *rtr_aaa_named_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    if (!sec) return nullptr;
    if (!sec->aaa_method_lists) return rtr_aaa_named_create_add(common, device_type);
    return rtr_list_tail<NamedList>(sec->aaa_method_lists);
}

NamedList *rtr_aaa_named_by_type(RtrT_Edm_Security *sec, RtrT_Edm_AAA_Functionality functionality, const char *type,
                                 const char *name) noexcept {
    if (!sec) return nullptr;
    return rtr_list_find_to_tail<NamedList>(sec->aaa_method_lists, [&](const NamedList *l) {
        return l->functionality == functionality && rtr_text_ci_or_absent(l->type, type) && rtr_text_ci_or_absent(l->name, name);
    });
}

IntfEntry *rtr_aaa_intf_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_append_new(&sec->aaa_interface_table, Rtr_AAA_Interface_Table_Entry_Create) : nullptr;
}

IntfEntry *rtr_aaa_intf_current(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Security *sec = Rtr_Edm_Security_get(common, device_type);
    return sec ? rtr_list_tail<IntfEntry>(sec->aaa_interface_table) : nullptr;
}

IntfConfig *rtr_aaa_intf_config_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    IntfEntry *e = rtr_aaa_intf_current(common, device_type);
    return e ? rtr_list_append_new(&e->method_config_list, Rtr_AAA_Methods_Per_Interface_Configuration_Create) : nullptr;
}

IntfConfig *rtr_aaa_intf_config_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    IntfEntry *e = rtr_aaa_intf_current(common, device_type);
    if (!e) return nullptr;
    if (!e->method_config_list) return rtr_aaa_intf_config_create_add(common, device_type);
    return rtr_list_tail<IntfConfig>(e->method_config_list);
}

IntfConfig *rtr_aaa_intf_config_at(IntfEntry *e, int32_t position) noexcept {
    return e ? static_cast<IntfConfig *>(prg_list_access(e->method_config_list, position)) : nullptr;
}

} // namespace

/* ---- Session information ---- */

RtrT_Edm_AAA_Session_Information *Rtr_Edm_AAA_Session_Information_Create(void) noexcept { return rtr_pool_alloc<Session>(); }
RtrT_Edm_AAA_Session_Information *Rtr_Edm_AAA_Session_Information_Create_Add(RtrT_Edm_Common *common,
                                                                             int32_t device_type) noexcept {
    return rtr_aaa_session_create_add(common, device_type);
}
RtrT_Edm_AAA_Session_Information *Rtr_Edm_AAA_Session_Information_Get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_session_get(common, device_type);
}
void Rtr_Edm_AAA_Session_Information_Destroy(PrgT_List *session_list) noexcept {
    if (!session_list) return;
    while (prg_list_size(session_list) > 0) {
        Session *s = static_cast<Session *>(prg_list_remove(session_list, PRGC_LISTPOS_TAIL));
        if (!s) continue;
        if (s->method_lists) {
            while (prg_list_size(s->method_lists) > 0)
                Rtr_Edm_AAA_Session_Method_Lists_Destroy(
                    static_cast<MethodList *>(prg_list_remove(s->method_lists, PRGC_LISTPOS_TAIL)));
            prg_list_destroy(s->method_lists, 0);
        }
        prg_mem_free(s);
    }
    prg_list_destroy(session_list, 0);
}
RtrT_Edm_AAA_Session_Method_Lists *Rtr_Edm_AAA_Session_Method_Lists_Create(void) noexcept { return rtr_pool_alloc<MethodList>(); }
void Rtr_Edm_AAA_Session_Method_Lists_Destroy(RtrT_Edm_AAA_Session_Method_Lists *method_list) noexcept {
    if (!method_list) return;
    prg_mem_free(method_list->options);
    prg_mem_free(method_list->spare_text);
    prg_mem_free(method_list->type);
    rtr_list_destroy_with<Method>(method_list->methods, RtrT_Edm_AAA_Session_Methods_Destroy);
    prg_mem_free(method_list);
}
RtrT_Edm_AAA_Session_Method_Lists *Rtr_Edm_AAA_Session_Method_Lists_Create_Add(RtrT_Edm_Common *common,
                                                                               int32_t device_type) noexcept {
    return rtr_aaa_method_list_create_add(common, device_type);
}
RtrT_Edm_AAA_Session_Method_Lists *Rtr_Edm_AAA_Session_Method_Lists_Get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_method_list_get(common, device_type);
}
RtrT_Edm_AAA_Session_Methods *RtrT_Edm_AAA_Session_Methods_Create(void) noexcept { return rtr_pool_alloc<Method>(); }
void RtrT_Edm_AAA_Session_Methods_Destroy(RtrT_Edm_AAA_Session_Methods *method) noexcept {
    if (!method) return;
    prg_mem_free(method->name);
    prg_mem_free(method);
}
void Rtr_Edm_AAA_Set_Auth_Methods(RtrT_Edm_Common *common, int32_t device_type, RtrT_Edm_AAA_Functionality functionality,
                                  const char *type, const char *method, int32_t method_status,
                                  RtrT_Edm_AAA_Session_Types session_type, int32_t prepend) noexcept {
    rtr_aaa_set_auth_methods(common, device_type, functionality, type, method, method_status, session_type, prepend);
}
void Rtr_Edm_AAA_Set_Author_Acct_Methods(RtrT_Edm_Common *common, int32_t device_type, RtrT_Edm_AAA_Functionality functionality,
                                         const char *type, const char *method1, const char *method2, int32_t status,
                                         RtrT_Edm_AAA_Session_Types session_type, const char *options) noexcept {
    rtr_aaa_set_author_acct_methods(common, device_type, functionality, type, method1, method2, status, session_type, options);
}

/* ---- Session configuration ---- */

RtrT_Edm_AAA_Session_Config *Rtr_Edm_AAA_Session_Config_Create(void) noexcept { return rtr_pool_alloc<SessionConfig>(); }
void Rtr_Edm_AAA_Session_Config_Destroy(RtrT_Edm_AAA_Session_Config *config) noexcept {
    if (!config) return;
    prg_mem_free(config->first_text);
    prg_mem_free(config->second_text);
    prg_mem_free(config);
}
RtrT_Edm_AAA_Session_Config *Rtr_Edm_AAA_Session_Config_Get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_session_config_get(common, device_type);
}

/* ---- Named method lists ---- */

RtrT_Edm_AAA_Method_List_Configuration *Rtr_AAA_Method_List_Configuration_Create(void) noexcept {
    NamedList *l = rtr_pool_alloc<NamedList>();
    if (!l) return nullptr;
    l->name = prg_string_copy("Default");
    return rtr_create_done(l, Rtr_AAA_Method_List_Configuration_Destroy, l->name);
}
void Rtr_AAA_Method_List_Configuration_Destroy(RtrT_Edm_AAA_Method_List_Configuration *list) noexcept {
    if (!list) return;
    prg_mem_free(list->type);
    prg_mem_free(list->name);
    rtr_text_list_destroy(&list->methods);
    prg_mem_free(list);
}
void Rtr_AAA_Method_List_All_Destroy(PrgT_List *method_lists) noexcept {
    rtr_list_destroy_with<NamedList>(method_lists, Rtr_AAA_Method_List_Configuration_Destroy);
}
RtrT_Edm_AAA_Method_List_Configuration *Rtr_Edm_aaa_method_list_create_add(RtrT_Edm_Common *common,
                                                                           int32_t device_type) noexcept {
    return rtr_aaa_named_create_add(common, device_type);
}
RtrT_Edm_AAA_Method_List_Configuration *Rtr_Edm_aaa_method_list_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_named_get(common, device_type);
}
RtrT_Edm_AAA_Method_List_Configuration *Rtr_AAA_Method_List_By_Type_Access(RtrT_Edm_Security *security,
                                                                           RtrT_Edm_AAA_Functionality functionality,
                                                                           const char *type, const char *name) noexcept {
    return rtr_aaa_named_by_type(security, functionality, type, name);
}
void Rtr_AAA_Method_List_Curr_Remove(RtrT_Edm_Security *security) noexcept {
    if (security) rtr_list_tail_destroy<NamedList>(security->aaa_method_lists, Rtr_AAA_Method_List_Configuration_Destroy);
}

/* ---- AAA interface table ---- */

RtrT_Edm_AAA_Interface_Table_Entry *Rtr_AAA_Interface_Table_Entry_Create(void) noexcept { return rtr_pool_alloc<IntfEntry>(); }
void Rtr_AAA_Interface_Table_Entry_Destroy(RtrT_Edm_AAA_Interface_Table_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->name);
    rtr_list_destroy_with<IntfConfig>(entry->method_config_list, Rtr_AAA_Methods_Per_Interface_Configuration_Destroy);
    prg_mem_free(entry);
}
RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_AAA_Methods_Per_Interface_Configuration_Create(void) noexcept {
    IntfConfig *c = rtr_pool_alloc<IntfConfig>();
    if (!c) return nullptr;
    c->name = prg_string_copy("Default");
    c->functionality = RTRC_AAA_AUTHENTICATION;
    return rtr_create_done(c, Rtr_AAA_Methods_Per_Interface_Configuration_Destroy, c->name);
}
void Rtr_AAA_Methods_Per_Interface_Configuration_Destroy(RtrT_Edm_AAA_Methods_Per_Interface_Configuration *config) noexcept {
    if (!config) return;
    prg_mem_free(config->name);
    rtr_text_list_destroy(&config->protocol_list);
    prg_mem_free(config);
}
RtrT_Edm_AAA_Interface_Table_Entry *Rtr_Edm_aaa_intf_table_entry_create_add(RtrT_Edm_Common *common,
                                                                            int32_t device_type) noexcept {
    return rtr_aaa_intf_create_add(common, device_type);
}
RtrT_Edm_AAA_Interface_Table_Entry *Rtr_Edm_aaa_interface_table_entry_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_aaa_intf_current(common, device_type);
}
RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_Edm_method_per_interface_create_add(RtrT_Edm_Common *common,
                                                                                          int32_t device_type) noexcept {
    return rtr_aaa_intf_config_create_add(common, device_type);
}
RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_Edm_method_for_intf_config_get(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept {
    return rtr_aaa_intf_config_get(common, device_type);
}
RtrT_Edm_AAA_Methods_Per_Interface_Configuration *Rtr_Edm_method_for_intf_config_access(RtrT_Edm_AAA_Interface_Table_Entry *entry,
                                                                                        int32_t position) noexcept {
    return rtr_aaa_intf_config_at(entry, position);
}
