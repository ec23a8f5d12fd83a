/* BGP damping templates and the route-policy-language record of a router description. */
#include "routing/rtr_policy_damping.h"

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

// Copies the name, so the caller keeps its own string. The list pointer is passed by address
// because the list is made only when the first non-NULL name arrives. Names are not compared, so
// adding the same one twice gives two entries.
void rtr_route_policy_name_add(PrgT_List **list, const char *name) noexcept {
    if (!name) return;
    if (!*list) *list = prg_list_create();
    if (char *copy = prg_string_copy(name)) prg_list_insert(*list, copy, PRGC_LISTPOS_TAIL);
}

} // namespace

extern "C" {

RtrT_Policy_Damping_Template *Rtr_Policy_Damping_Template_Create(void) noexcept {
    FIN("Rtr_Policy_Damping_Template_Create ()");
    auto *t = rtr_plain_alloc<RtrT_Policy_Damping_Template>();
    if (!t) return nullptr;
    // With -1 as the starting value, a 0 stored later can be told apart from a number that was
    // never set.
    t->reuse = t->half_life = t->suppress = t->max_suppress_time = -1;
    return t;
}

// Frees the name and the record but unlinks nothing, so a template held in a description's list
// must leave that list first.
void Rtr_Policy_Damping_Template_Destroy(RtrT_Policy_Damping_Template *template_ptr) noexcept {
    if (!template_ptr) return;
    prg_mem_free(template_ptr->name);
    prg_mem_free(template_ptr);
}

void Rtr_Policy_Damping_Template_Name_Set(RtrT_Policy_Damping_Template *template_ptr, const char *name) noexcept {
    if (!template_ptr || !name) return;
    // Copying before freeing keeps the old name when the copy fails, and lets the caller pass the
    // template's current name.
    char *copy = prg_string_copy(name);
    if (!copy) return;
    prg_mem_free(template_ptr->name);
    template_ptr->name = copy;
}

// Names are not checked here, so two templates may share one; the lookup by name then returns the
// first it meets.
void Rtr_Description_Damping_Template_Append(RtrT_Router_Desc *rtr_desc_ptr,
                                             RtrT_Policy_Damping_Template *template_ptr) noexcept {
    if (!rtr_desc_ptr || !template_ptr) return;
    rtr_list_append(&rtr_desc_ptr->damping_template_lptr, template_ptr);
}

// A miss adds a new template to the description, so this is no pure query. Case counts: after
// "Gold", asking for "gold" creates a second template.
RtrT_Policy_Damping_Template *Rtr_Description_Damping_Template_By_Name_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                           const char *name) noexcept {
    if (!rtr_desc_ptr || !name) return nullptr;
    for (RtrT_Policy_Damping_Template *t : rtr_list_of<RtrT_Policy_Damping_Template>(rtr_desc_ptr->damping_template_lptr))
        if (t && t->name && std::strcmp(t->name, name) == 0) return t;
    RtrT_Policy_Damping_Template *t = Rtr_Policy_Damping_Template_Create();
    if (!t) return nullptr;
    Rtr_Policy_Damping_Template_Name_Set(t, name);
    /* A template the list cannot take is released, not handed out. */
    return rtr_list_append(&rtr_desc_ptr->damping_template_lptr, t, Rtr_Policy_Damping_Template_Destroy);
}

// Asking for the record can create it and store it in route_policy_ptr; read that field directly
// to test for presence without changing the description.
RtrT_Route_Policy *Rtr_Description_Route_Policy_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    return rtr_record_get_or_create(&rtr_desc_ptr->route_policy_ptr, rtr_plain_alloc<RtrT_Route_Policy>);
}

// The names in both lists are copies made by rtr_route_policy_name_add, so they belong to the
// record. The description's route_policy_ptr is not reset here.
void Rtr_Route_Policy_Destroy(RtrT_Route_Policy *route_policy_ptr) noexcept {
    if (!route_policy_ptr) return;
    prg_list_destroy(route_policy_ptr->policy_lptr, 1);
    prg_list_destroy(route_policy_ptr->set_lptr, 1);
    prg_mem_free(route_policy_ptr->definition_file);
    prg_mem_free(route_policy_ptr);
}

// A NULL file name leaves the stored one in place, so this cannot clear it.
void Rtr_Route_Policy_Definition_File_Set(RtrT_Route_Policy *route_policy_ptr, const char *file_name) noexcept {
    if (!route_policy_ptr || !file_name) return;
    char *copy = prg_string_copy(file_name);
    if (!copy) return;
    prg_mem_free(route_policy_ptr->definition_file);
    route_policy_ptr->definition_file = copy;
}

void Rtr_Route_Policy_Policy_Name_Add(RtrT_Route_Policy *route_policy_ptr, const char *name) noexcept {
    if (route_policy_ptr) rtr_route_policy_name_add(&route_policy_ptr->policy_lptr, name);
}

void Rtr_Route_Policy_Set_Name_Add(RtrT_Route_Policy *route_policy_ptr, const char *name) noexcept {
    if (route_policy_ptr) rtr_route_policy_name_add(&route_policy_ptr->set_lptr, name);
}

} // extern "C"
