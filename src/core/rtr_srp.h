/* Interface SRP (Spatial Reuse Protocol ring) settings with their ring-topology and
 * rejected-source entries, and the interface security settings (crypto map set and crypto
 * connect VLAN). The interface owns both records and destroys them with itself. */
#ifndef PELLARIN_RTR_SRP_H
#define PELLARIN_RTR_SRP_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Interface RtrT_Interface;

/* Plugin contract for every struct below: field order and widths are fixed; append new
 * members at the end only. The plugins give the SRP numbers their meaning; the library only
 * creates, holds and releases them. */

typedef struct RtrT_Interface_SRP {
    int32_t value1;                  /* 8192 at creation */
    int32_t value2;                  /* 4096 */
    int32_t value3;                  /* 4096 */
    int32_t value4;                  /* 1 */
    int32_t value5;                  /* 1 */
    int32_t value6;                  /* 60 */
    int32_t value7;                  /* 6 */
    int32_t value8;                  /* 1 */
    int32_t value9;                  /* 1 */
    int32_t reserved1;               /* padding */
    PrgT_List *ring_topology_lptr;   /* RtrT_SRP_Ring_Topology_Data, owned; NULL until the plugin makes it */
    int32_t value11;                 /* -1 */
    int32_t value12;                 /* 0 */
    int32_t value13;                 /* 0 */
    int32_t value14;                 /* 0 */
    int32_t value15;                 /* 0 */
    int32_t value16;                 /* -1 */
    double value17;                  /* -1.0 */
    int32_t value18;                 /* 0 */
    int32_t value19;                 /* 1 */
    PrgT_List *rejected_source_lptr; /* RtrT_SRP_Rejected_Source, owned; NULL until the plugin makes it */
} RtrT_Interface_SRP;

typedef struct RtrT_SRP_Ring_Topology_Data {
    int32_t value1;   /* 0 at creation */
    int32_t reserved; /* padding */
    char *text1;      /* owned */
    char *text2;      /* owned */
    int32_t value2;   /* 0 at creation */
    int32_t reserved2;
    char *text3; /* owned */
} RtrT_SRP_Ring_Topology_Data;

/* Only the text is set at creation and released with the entry; the plugin fills the rest. */
typedef struct RtrT_SRP_Rejected_Source {
    char *text; /* owned */
    int32_t value1;
    int32_t value2;
} RtrT_SRP_Rejected_Source;

typedef struct RtrT_Interface_Security {
    char *crypto_map_set_str;    /* owned: "Security Association/Crypto Map Set Name" */
    int32_t crypto_connect_vlan; /* written when not 0 */
    int32_t reserved;            /* padding */
} RtrT_Interface_Security;

/* The interface's SRP record, created and stored on first use. NULL for a NULL interface. */
RTR_API RtrT_Interface_SRP *Rtr_Interface_SRP_Get(RtrT_Interface *intf_ptr) noexcept;
/* A new SRP record (plain allocation) with its initial values. Never NULL. */
RTR_API RtrT_Interface_SRP *Rtr_Interface_SRP_Create(void) noexcept;
/* A new ring-topology entry (plain allocation): numbers 0, texts NULL. Never NULL. */
RTR_API RtrT_SRP_Ring_Topology_Data *Rtr_SPR_Ring_Topology_Data_Create(void) noexcept;
/* A new rejected-source entry (plain allocation), text NULL. Never NULL. */
RTR_API RtrT_SRP_Rejected_Source *Rtr_SRP_Rejected_Sources_Create(void) noexcept;
/* Releases the record with its two lists, their entries and the entries' texts; NULL ignored. */
RTR_API void Rtr_Interface_SRP_Destroy(RtrT_Interface_SRP *srp_ptr) noexcept;

/* A new pooled security record: no crypto map set, VLAN 0. Never NULL. */
RTR_API RtrT_Interface_Security *Rtr_Interface_Security_Create(void) noexcept;
/* Frees the crypto map set name and the record; NULL is ignored. */
RTR_API void Rtr_Interface_Security_Destroy(RtrT_Interface_Security *sec_intf_ptr) noexcept;

#ifdef __cplusplus
}
#include <cstddef>
static_assert(offsetof(RtrT_Interface_SRP, ring_topology_lptr) == 40, "plugin contract");
static_assert(offsetof(RtrT_Interface_SRP, value17) == 72, "plugin contract");
static_assert(sizeof(RtrT_Interface_SRP) == 96, "plugin contract");
static_assert(sizeof(RtrT_SRP_Ring_Topology_Data) == 40, "plugin contract");
static_assert(sizeof(RtrT_Interface_Security) == 16, "plugin contract");
#endif

#endif
