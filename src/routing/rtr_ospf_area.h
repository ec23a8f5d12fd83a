/* OSPF areas of an OSPF instance, with the address ranges, virtual links and sham links an
 * area owns. Plugins fill the fields directly and append the records to their lists. */
#ifndef PELLARIN_RTR_OSPF_AREA_H
#define PELLARIN_RTR_OSPF_AREA_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_OSPF_Instance;

/* Plugin contract: field order and widths are fixed. */
typedef struct RtrT_OSPF_Area {
    RtrT_Address_Value area_id;              /* integer default 6; (RtrT_Address_Value)-1 = not set */
    int32_t stub_default_cost;               /* integer default 7 */
    VosT_Boolean nssa;                       /* boolean default 0 */
    VosT_Boolean redistribute_into_nssa;     /* boolean default 1 */
    RtrT_Address_Value nssa_summary_address; /* integer default 8 */
    RtrT_Address_Value nssa_summary_mask;    /* integer default 9 */
    VosT_Boolean nssa_summary;               /* boolean default 2 */
    VosT_Boolean stub;                       /* boolean default 3; the NSSA flag wins when both are 1 */
    VosT_Boolean summaries;                  /* boolean default 4; 0 = totally stubby */
    PrgT_List *virtual_links;                /* RtrT_OSPF_Virtual_Link, owned */
    PrgT_List *ranges;                       /* RtrT_OSPF_Range, owned */
    PrgT_List *sham_links;                   /* RtrT_OSPF_Sham_Link, owned; NULL until a plugin makes it */
    VosT_Boolean nssa_default_originate;
    int32_t nssa_default_metric;      /* integer default 4; -1 = not set */
    int32_t nssa_default_metric_type; /* integer default 5: 0 external type 1, other type 2 */
    int32_t further[5];               /* read by nothing */
    int32_t further_last;             /* read by nothing; -1 */
    int32_t demand_circuit;           /* integer default 127; -1 not set, 0 off, other on */
    int32_t mpls_ldp_sync;            /* integer default 128; -1 not set, 0 off, other on */
} RtrT_OSPF_Area;

/* An address range summarised at the area border. */
typedef struct RtrT_OSPF_Range {
    RtrT_Address_Value address;
    RtrT_Address_Value mask;
    VosT_Boolean advertise; /* boolean default 8 */
    int32_t cost;           /* integer default 31; -1 = not set */
} RtrT_OSPF_Range;

typedef struct RtrT_OSPF_Virtual_Link {
    RtrT_Address_Value neighbor_router_id; /* integer default 21 */
    RtrT_Address_Value transit_area;       /* integer default 22; (RtrT_Address_Value)-1 = not set */
    int32_t hello_interval;                /* integer default 23 */
    int32_t dead_interval;                 /* integer default 24; -1 = not set */
    int32_t retransmit_interval;           /* integer default 25 */
    int32_t transmit_delay;                /* integer default 26 */
} RtrT_OSPF_Virtual_Link;

typedef struct RtrT_OSPF_Sham_Link {
    RtrT_Address_Value area_id;
    char *source_address;      /* owned */
    char *destination_address; /* owned */
    int32_t cost;
} RtrT_OSPF_Sham_Link;

/* A new area with the defaults of the vendor-OS profile and empty range and virtual-link
 * lists; in no list. Never NULL. */
RTR_API RtrT_OSPF_Area *Rtr_OSPF_Area_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Frees the ranges, virtual links and sham links with their lists, then the area. */
RTR_API void Rtr_OSPF_Area_Destroy(RtrT_OSPF_Area *OSPF_area_ptr) noexcept;
RTR_API void Rtr_OSPF_Area_Area_ID_Set(RtrT_OSPF_Area *OSPF_area_ptr, RtrT_Address_Value area_id) noexcept;
/* The first area from the head of the instance's list with that ID, unlinked when is_remove is
 * nonzero (the caller then owns it). NULL for a NULL instance or no match. Never reorders. */
RTR_API RtrT_OSPF_Area *Rtr_OSPF_Area_Manipulate(struct RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id,
                                                 int32_t is_remove) noexcept;
RTR_API RtrT_OSPF_Area *Rtr_OSPF_Area_By_Id_Access(struct RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id) noexcept;
RTR_API RtrT_OSPF_Area *Rtr_OSPF_Area_By_Id_Remove(struct RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id) noexcept;
RTR_API void Rtr_OSPF_Area_By_Id_Remove_Destroy(struct RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id) noexcept;

RTR_API RtrT_OSPF_Range *Rtr_OSPF_Range_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_OSPF_Range_Destroy(RtrT_OSPF_Range *OSPF_range_ptr) noexcept;
/* Ranges of an area keyed by address and mask: By_Addr_Access moves the hit to the tail; the
 * others never reorder; Remove (and Access_Remove with `remove` nonzero) unlinks the hit, which
 * the caller then owns. NULL for a NULL area or no match. */
RTR_API RtrT_OSPF_Range *Rtr_OSPF_Range_By_Addr_Access(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address_value,
                                                       RtrT_Address_Value mask_value) noexcept;
RTR_API RtrT_OSPF_Range *Rtr_OSPF_Range_Access(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address,
                                               RtrT_Address_Value mask) noexcept;
RTR_API RtrT_OSPF_Range *Rtr_OSPF_Range_Remove(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address,
                                               RtrT_Address_Value mask) noexcept;
RTR_API RtrT_OSPF_Range *Rtr_OSPF_Range_Access_Remove(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address,
                                                      RtrT_Address_Value mask, int32_t remove) noexcept;

RTR_API RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_OSPF_Virtual_Link_Destroy(RtrT_OSPF_Virtual_Link *OSPF_virtual_link_ptr) noexcept;
RTR_API void Rtr_OSPF_Virtual_Link_Transit_Area_Set(RtrT_OSPF_Virtual_Link *OSPF_virtual_link_ptr,
                                                    RtrT_Address_Value transit_area_id) noexcept;
/* Virtual links of any list keyed by neighbour router ID and transit area; never reorders.
 * NULL for a NULL list or no match. */
RTR_API RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Access(PrgT_List *lptr, RtrT_Address_Value rem_router_id,
                                                             RtrT_Address_Value area_id) noexcept;
RTR_API RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Remove(PrgT_List *lptr, RtrT_Address_Value rem_router_id,
                                                             RtrT_Address_Value area_id) noexcept;
RTR_API RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Access_Remove(PrgT_List *lptr, RtrT_Address_Value rem_router_id,
                                                                    RtrT_Address_Value area_id, int32_t remove) noexcept;

/* A sham link holding copies of the two address texts (either may be NULL); in no list. */
RTR_API RtrT_OSPF_Sham_Link *Rtr_OSPF_Sham_Link_Create(RtrT_Address_Value area_id, const char *source_ip_address,
                                                       const char *dest_ip_address, int32_t cost) noexcept;
RTR_API void Rtr_OSPF_Sham_Link_Destroy(RtrT_OSPF_Sham_Link *sham_link_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_OSPF_Area, summaries) == 32 && offsetof(RtrT_OSPF_Area, virtual_links) == 40 &&
                  offsetof(RtrT_OSPF_Area, sham_links) == 56 && offsetof(RtrT_OSPF_Area, nssa_default_originate) == 64 &&
                  offsetof(RtrT_OSPF_Area, further) == 76 && offsetof(RtrT_OSPF_Area, mpls_ldp_sync) == 104 &&
                  sizeof(RtrT_OSPF_Area) == 112,
              "plugin contract: RtrT_OSPF_Area");
static_assert(sizeof(RtrT_OSPF_Range) == 16 && offsetof(RtrT_OSPF_Range, cost) == 12, "plugin contract: RtrT_OSPF_Range");
static_assert(sizeof(RtrT_OSPF_Virtual_Link) == 24 && offsetof(RtrT_OSPF_Virtual_Link, transmit_delay) == 20,
              "plugin contract: RtrT_OSPF_Virtual_Link");
static_assert(offsetof(RtrT_OSPF_Sham_Link, source_address) == 8 && offsetof(RtrT_OSPF_Sham_Link, cost) == 24 &&
                  sizeof(RtrT_OSPF_Sham_Link) == 32,
              "plugin contract: RtrT_OSPF_Sham_Link");
#endif

#endif
