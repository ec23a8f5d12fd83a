/* Vendor-OS default-value tables: per profile (Cisco IOS, PIX OS, CatOS, JunOS, IOS XR) the
 * integer, boolean and double defaults that the Create functions of vendor-dependent records
 * read by index. Rebuilt at the start of every import run by rdv_default_values_init. */
#ifndef PELLARIN_RTR_DEFAULT_VALUES_H
#define PELLARIN_RTR_DEFAULT_VALUES_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Vendor-OS profile: 0 Cisco IOS, 1 Cisco PIX OS, 2 Cisco CatOS, 3 Juniper JunOS,
 * 4 Cisco IOS XR; 5 has a row in each table but is never served. */
typedef int32_t RtrT_Default_Values_Vendor_Os_Type;
#define RTRC_DEFAULT_VALUES_CISCO_IOS 0
#define RTRC_DEFAULT_VALUES_CISCO_PIX_OS 1
#define RTRC_DEFAULT_VALUES_CISCO_CATOS 2
#define RTRC_DEFAULT_VALUES_JUNIPER_JUNOS 3
#define RTRC_DEFAULT_VALUES_CISCO_IOS_XR 4
#define RTRC_DEFAULT_VALUES_NONE 5
#define RTRC_DEFAULT_VALUES_NUM_PROFILES 6

typedef int32_t RtrT_Int_Default_Values;     /* index 0..209 of the integer table */
typedef int32_t RtrT_Boolean_Default_Values; /* index 0..57 of the boolean table */
typedef int32_t RtrT_Double_Default_Values;  /* index 0..23 of the double table */
#define RTRC_INT_DEFAULT_VALUES_COUNT 210
#define RTRC_BOOLEAN_DEFAULT_VALUES_COUNT 58
#define RTRC_DOUBLE_DEFAULT_VALUES_COUNT 24

/* Fills the three tables (integer, double, boolean), discarding whatever they held. */
RTR_API void rdv_default_values_init(void) noexcept;
/* The integer default; -1 (unset) for profile 5 or more, index 210 or more, or negatives. */
RTR_API int32_t rdv_int_value_get(RtrT_Default_Values_Vendor_Os_Type vendor_os, RtrT_Int_Default_Values index) noexcept;
/* The boolean default; -1 for profile 5 or more, index 58 or more, or negatives. */
RTR_API VosT_Boolean rdv_boolean_value_get(RtrT_Default_Values_Vendor_Os_Type vendor_os,
                                           RtrT_Boolean_Default_Values index) noexcept;
/* The double default; -1.0 (unset) for profile 5 or more, index 24 or more, or negatives. */
RTR_API double rdv_double_value_get(RtrT_Default_Values_Vendor_Os_Type vendor_os, RtrT_Double_Default_Values index) noexcept;

#ifdef __cplusplus
}
#endif

#endif
