/* The host's vendor enumeration of the shared device-import services (0 "3Com" .. 31
 * "Huawei"; 32 = no vendor). */
#ifndef PELLARIN_HOST_DCI_VENDOR_H
#define PELLARIN_HOST_DCI_VENDOR_H

#include <stdint.h>

typedef int32_t DciT_Vendor;
#define DCIC_VENDOR_CISCO_PIX 6
#define DCIC_VENDOR_CISCO 7
#define DCIC_VENDOR_CISCO_CATALYST 8
#define DCIC_VENDOR_JUNIPER 16
#define DCIC_VENDOR_NOKIA 23
#define DCIC_VENDOR_NONE 32

#endif
