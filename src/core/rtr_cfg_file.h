/* Configuration-file information (typed texts naming the files and outputs a device was read
 * from), frame-relay map classes, fate-sharing groups and class-based bandwidth entries. */
#ifndef PELLARIN_RTR_CFG_FILE_H
#define PELLARIN_RTR_CFG_FILE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

/* Configuration-file information type codes; entries read "<type name>;<text>". */
#define RTRC_CONFIG_INFO_CONFIGURATION 0 /* "Configuration" */
#define RTRC_CONFIG_INFO_CISCOWORKS 1    /* "CiscoWorks" */
#define RTRC_CONFIG_INFO_CDP 2           /* "CDP" */
#define RTRC_CONFIG_INFO_IP_ROUTE 3      /* "IP Route" */
#define RTRC_CONFIG_INFO_ARP 4           /* "ARP" */
#define RTRC_CONFIG_INFO_VERSION 5       /* "Version" */
#define RTRC_CONFIG_INFO_VLAN 6          /* "VLAN" */
#define RTRC_CONFIG_INFO_REDUNDANCY 7    /* "Redundancy" */

/* Plugin contract for every struct below: field order and widths are fixed; append new
 * members at the end only. */

typedef struct RtrT_Frame_Relay_Map_Class {
    char *name;      /* owned */
    double rates[6]; /* filled by the plugin; -1.0 = unset */
} RtrT_Frame_Relay_Map_Class;

typedef struct RtrT_Fate_Sharing_Address {
    char *from_str; /* owned: first end of the range */
    char *to_str;   /* owned: last end of the range */
} RtrT_Fate_Sharing_Address;

typedef struct RtrT_Fate_Sharing_Group {
    char *group_name;        /* owned (taken over from the creator's caller) */
    char *vrf_name;          /* owned or NULL (taken over) */
    int32_t cost;            /* 1 at creation */
    int32_t reserved;        /* padding */
    PrgT_List *address_lptr; /* RtrT_Fate_Sharing_Address, owned; NULL at creation */
} RtrT_Fate_Sharing_Group;

typedef int32_t RtrT_MPLS_Class_Type; /* 0..3 DiffServ-TE ct0..ct3, 4 default class */

typedef struct RtrT_Class_Based_BW {
    RtrT_MPLS_Class_Type class_type;
    int32_t reserved; /* padding */
    double bandwidth;
} RtrT_Class_Based_BW;

/* ---- configuration-file information ---- */
/* Makes the description's list when missing, then inserts "<type>;<text>" at its head; a
 * type outside 0..7 or a NULL text adds nothing. NULL description: nothing. */
RTR_API void Rtr_Description_Config_Info_Add(RtrT_Router_Desc *rtr_desc_ptr, int info_type, const char *info_str) noexcept;
/* The description's list (NULL before the first add). */
RTR_API PrgT_List *Rtr_Description_Config_List_Access(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* A new copy (caller frees) of the text of the most recent entry of the type, or NULL. */
RTR_API char *Rtr_Description_Config_Info_Access(RtrT_Router_Desc *rtr_desc_ptr, int info_type) noexcept;
/* As the add, on the firewall-module record's list (the record is made when missing). */
RTR_API void Rtr_Description_FWSM_Config_Info_Add(RtrT_Router_Desc *rtr_desc_ptr, int info_type, const char *info_str) noexcept;
/* The firewall-module record's list; NULL without description or record. */
RTR_API PrgT_List *Rtr_Description_FWSM_Config_List_Access(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* As Rtr_Description_Config_Info_Access, on the firewall-module list. */
RTR_API char *Rtr_Description_FWSM_Config_Info_Access(RtrT_Router_Desc *rtr_desc_ptr, int info_type) noexcept;

/* ---- frame-relay map classes ---- */
/* A new map class (plain allocation): no name, six rates -1.0. Never NULL. */
RTR_API RtrT_Frame_Relay_Map_Class *Rtr_Description_FR_Map_Class_Create(void) noexcept;
/* The first map class from the head whose name equals the text exactly; NULL when none. */
RTR_API RtrT_Frame_Relay_Map_Class *Rtr_Description_FR_Map_Class_By_Name_Get(PrgT_List *map_class_lptr,
                                                                             const char *name_str) noexcept;
/* Frees every map class with its name, then the list. NULL is ignored. */
RTR_API void Rtr_Description_FR_Map_Classes_Destroy(PrgT_List *map_class_lptr) noexcept;

/* ---- fate-sharing groups ---- */
/* A new group holding the given texts themselves (allocated by the host's allocator; the group
 * frees them), cost 1, no addresses. Never NULL. */
RTR_API RtrT_Fate_Sharing_Group *Rtr_Description_Fate_Sharing_Group_Create(char *group_name_str, char *vrf_name_str) noexcept;
/* Frees the addresses, the list, the texts and the group. NULL is ignored. */
RTR_API void Rtr_Description_Fate_Sharing_Group_Destroy(RtrT_Fate_Sharing_Group *group_ptr) noexcept;
/* Makes the description's fate-sharing list when missing and appends a new group; returns it.
 * NULL description: the texts are freed and NULL returned. */
RTR_API RtrT_Fate_Sharing_Group *rtr_fate_sharing_info_create(RtrT_Router_Desc *rtr_desc_ptr, char *group_name_str,
                                                              char *vrf_name_str) noexcept;

/* ---- class-based bandwidth ---- */
/* A new entry (plain allocation). Never NULL. */
RTR_API RtrT_Class_Based_BW *rtr_class_bw_create(RtrT_MPLS_Class_Type class_type, double bandwidth) noexcept;
/* A new entry of the default class (4). */
RTR_API RtrT_Class_Based_BW *rtr_default_class_bw_create(double bandwidth) noexcept;
/* Appends the entry, or copies its bandwidth into the entry of the same class type and frees it. */
RTR_API void rtr_class_bw_list_insert(PrgT_List *class_bw_lptr, RtrT_Class_Based_BW *class_bw_ptr) noexcept;
/* Frees every entry and the list. NULL is ignored. */
RTR_API void rtr_class_based_bw_free(PrgT_List *class_bw_lptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Frame_Relay_Map_Class) == 56, "plugin contract");
static_assert(sizeof(RtrT_Fate_Sharing_Group) == 32, "plugin contract");
static_assert(sizeof(RtrT_Fate_Sharing_Address) == 16 && offsetof(RtrT_Fate_Sharing_Address, to_str) == 8, "plugin contract");
static_assert(sizeof(RtrT_Class_Based_BW) == 16, "plugin contract");

/* The list operations behind the configuration-information functions, for the lists of other
 * records (the firewall module's). The add inserts "<type>;<text>" at the head of the list,
 * nothing for a NULL list or text or an unknown type; the access gives a copy of the text of the
 * first entry of the type from the head, or NULL. */
void rtr_description_config_info_add_core(PrgT_List *list, int info_type, const char *info_str) noexcept;
char *rtr_description_config_info_access_core(PrgT_List *list, int info_type) noexcept;
#endif

#endif
