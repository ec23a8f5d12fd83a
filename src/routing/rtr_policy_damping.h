/* BGP route-flap damping templates and the route-policy-language record of a router
 * description. A damping template is one named set of damping parameters; the description
 * holds a list of them (NULL until the plugin makes it). The route-policy record names the
 * policy definition file and the policies and sets it defines; the description holds at most
 * one, in `route_policy_ptr`. */
#ifndef PELLARIN_RTR_POLICY_DAMPING_H
#define PELLARIN_RTR_POLICY_DAMPING_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Router_Desc;

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Policy_Damping_Template {
    char *name;                /* owned (host string copy); NULL = none */
    int32_t reuse;             /* reuse threshold; -1 = unset */
    int32_t half_life;         /* minutes; -1 = unset */
    int32_t suppress;          /* suppress threshold; -1 = unset */
    int32_t max_suppress_time; /* minutes; -1 = unset */
} RtrT_Policy_Damping_Template;

/* The route-policy-language definitions of a device. Plugin contract: fixed layout. */
typedef struct RtrT_Route_Policy {
    char *definition_file;  /* owned (host general allocator); NULL = none */
    PrgT_List *policy_lptr; /* owned texts: names of the policies; NULL = none */
    PrgT_List *set_lptr;    /* owned texts: names of the sets; NULL = none */
} RtrT_Route_Policy;

/* A new template (plain allocation): no name, all four numbers -1. NULL only when memory is
 * exhausted. */
RTR_API RtrT_Policy_Damping_Template *Rtr_Policy_Damping_Template_Create(void) noexcept;
/* Frees the template's name and the template; NULL is ignored. */
RTR_API void Rtr_Policy_Damping_Template_Destroy(RtrT_Policy_Damping_Template *template_ptr) noexcept;
/* Replaces the name with a copy; NULL template or text: nothing. */
RTR_API void Rtr_Policy_Damping_Template_Name_Set(RtrT_Policy_Damping_Template *template_ptr, const char *name) noexcept;
/* Appends the template to the description's damping-template list, creating the list when the
 * description has none. NULL description or template: nothing (the template stays the caller's). */
RTR_API void Rtr_Description_Damping_Template_Append(struct RtrT_Router_Desc *rtr_desc_ptr,
                                                     RtrT_Policy_Damping_Template *template_ptr) noexcept;
/* The template named `name` (exact, case-sensitive), created, named and appended when the
 * description has none; NULL for a NULL description or name. */
RTR_API RtrT_Policy_Damping_Template *Rtr_Description_Damping_Template_By_Name_Get(struct RtrT_Router_Desc *rtr_desc_ptr,
                                                                                   const char *name) noexcept;

/* The description's route-policy record, created empty (no file, no lists) and set on the
 * description when it has none; NULL for a NULL description. The description owns it. */
RTR_API RtrT_Route_Policy *Rtr_Description_Route_Policy_Get(struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Frees the two name lists with their texts, the file text and the record; NULL is ignored. */
RTR_API void Rtr_Route_Policy_Destroy(RtrT_Route_Policy *route_policy_ptr) noexcept;
/* Replaces the definition file name with a copy; appends a copy of a policy / set name (the
 * list is created on first use). NULL record or text: nothing. */
RTR_API void Rtr_Route_Policy_Definition_File_Set(RtrT_Route_Policy *route_policy_ptr, const char *file_name) noexcept;
RTR_API void Rtr_Route_Policy_Policy_Name_Add(RtrT_Route_Policy *route_policy_ptr, const char *name) noexcept;
RTR_API void Rtr_Route_Policy_Set_Name_Add(RtrT_Route_Policy *route_policy_ptr, const char *name) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Policy_Damping_Template) == 24 && offsetof(RtrT_Policy_Damping_Template, reuse) == 8 &&
                  offsetof(RtrT_Policy_Damping_Template, half_life) == 12 &&
                  offsetof(RtrT_Policy_Damping_Template, suppress) == 16 &&
                  offsetof(RtrT_Policy_Damping_Template, max_suppress_time) == 20,
              "plugin contract: RtrT_Policy_Damping_Template");
static_assert(sizeof(RtrT_Route_Policy) == 24 && offsetof(RtrT_Route_Policy, policy_lptr) == 8 &&
                  offsetof(RtrT_Route_Policy, set_lptr) == 16,
              "plugin contract: RtrT_Route_Policy");
#endif

#endif
