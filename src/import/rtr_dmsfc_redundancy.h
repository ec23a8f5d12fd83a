/* The dual-MSFC redundancy record of a router description (its redundancy_ptr): redundancy and
 * high-availability status, MSFC mode and the host names of the designated and non-designated
 * router modules. Record layout only; its functions live with the MSFC records. */
#ifndef PELLARIN_RTR_DMSFC_REDUNDANCY_H
#define PELLARIN_RTR_DMSFC_REDUNDANCY_H

#include <stdint.h>

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
struct RtrT_DMSFC_Redundancy_Info {
    int32_t redundancy_status; /* nonzero: redundancy enabled */
    int32_t high_availability; /* nonzero: high availability enabled */
    int32_t reserved1;
    int32_t reserved2;
    int32_t msfc_mode;              /* 10 at creation */
    int32_t reserved3;              /* padding */
    char *designated_msfc_name;     /* owned */
    char *non_designated_msfc_name; /* owned: the second host name of the device */
    int32_t reserved4;
    int32_t reserved5;     /* padding */
    char *supervisor_type; /* owned */
    int32_t reserved6;
    int32_t reserved7;
};
typedef struct RtrT_DMSFC_Redundancy_Info RtrT_DMSFC_Redundancy_Info;

#endif
