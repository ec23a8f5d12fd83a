/* The DNS record of a router description: its default domain name, its domain-name list and
 * its name-server list, with the read accessors the device XML export uses. */
#ifndef PELLARIN_RTR_DNS_H
#define PELLARIN_RTR_DNS_H

#include <stddef.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
struct RtrT_DNS {
    char *default_domain_str;    /* owned: "ip domain-name" */
    PrgT_List *name_server_lptr; /* owned: cells of one 32-bit IPv4 address value each, in order added */
    PrgT_List *domain_lptr;      /* owned: texts of the domain search list, in order added */
};

/* A record with no default domain name and empty lists. */
RTR_API RtrT_DNS *Rtr_DNS_Create(void) noexcept;
/* Appends a cell holding the dotted address's value (0 for an empty or NULL text). Nothing for
 * a NULL record. */
RTR_API void Rtr_DNS_Server_Create_Add(RtrT_DNS *dns, const char *address_str) noexcept;
/* Appends a copy of the text (NULL record or text: nothing). */
RTR_API void Rtr_DNS_Domain_List_Entry_Add(RtrT_DNS *dns, const char *domain_str) noexcept;
/* Keeps an equal stored name, else stores a copy (NULL record or text: nothing). */
RTR_API void Rtr_DNS_Default_Domain_Name_Set(RtrT_DNS *dns, const char *domain_str) noexcept;

/* Number of domain names; 0 for a NULL record. */
RTR_API int Rtr_DNS_Domain_List_Size(RtrT_DNS *dns) noexcept;
/* The i-th (0-based) domain name, not a copy; NULL for a NULL record or outside the list. */
RTR_API char *Rtr_DNS_Domain_List_Entry_Get(RtrT_DNS *dns, int i) noexcept;
/* The default domain name, not a copy, or NULL; NULL for a NULL record. */
RTR_API char *Rtr_DNS_Default_Domain_Name_Get(RtrT_DNS *dns) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_DNS, name_server_lptr) == 8 && offsetof(RtrT_DNS, domain_lptr) == 16 && sizeof(RtrT_DNS) == 24,
              "RtrT_DNS layout is shared with the plugins");
#endif

#endif
