/* The service-interface parameters of a carrier IES or VPRN service interface, and the DHCP
 * server entries they hold. A plugin keeps them for itself and may hang them on the interface's
 * service field (not owned by the interface). The interface writers read two of the nine values:
 * `value_a`, the service type (0 IES, 1 VPRN; 2 at creation = none), and `value_h`, the service
 * identifier (-1 at creation = unset). Plugin contract: every field, in order, widths as given. */
#ifndef PELLARIN_RTR_SERVICES_INTF_PARAMS_H
#define PELLARIN_RTR_SERVICES_INTF_PARAMS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The interface's service field names the record by this tag. */
struct RtrT_Carrier_Service {
    PrgT_List *dhcp_servers; /* RtrT_Services_Iface_DHCP_Server, owned; NULL */
    char *text_a;            /* owned; NULL */
    char *text_b;            /* owned; NULL */
    int32_t value_a;         /* service type: 0 IES, 1 VPRN; 2 at creation */
    int32_t value_b;         /* 2 */
    int32_t value_c;         /* 3 */
    int32_t value_d;         /* 0 */
    int32_t value_e;         /* 0 */
    int32_t value_f;         /* 1 */
    int32_t value_g;         /* 1 */
    int32_t value_h;         /* service identifier; -1 at creation */
    int32_t value_i;         /* -1 */
};
typedef struct RtrT_Carrier_Service RtrT_Services_Interface_Params;

typedef struct RtrT_Services_Iface_DHCP_Server {
    char *text;      /* owned; NULL */
    int32_t value_a; /* 1 */
    int32_t value_b; /* 0 */
    int32_t value_c; /* 0 */
} RtrT_Services_Iface_DHCP_Server;

/* A new record with the creation values above. NULL only when memory runs out. */
RTR_API RtrT_Services_Interface_Params *Rtr_Services_Interface_Params_Create(void) noexcept;
/* Frees the DHCP server entries and their list, the two texts and the record; NULL is ignored. */
RTR_API void Rtr_Services_Interface_Params_Destroy(RtrT_Services_Interface_Params *params) noexcept;
RTR_API RtrT_Services_Iface_DHCP_Server *Rtr_Services_Iface_DHCP_Server_Create(void) noexcept;
/* Frees the text and the record; NULL is ignored. */
RTR_API void Rtr_Services_Iface_DHCP_Server_Destroy(RtrT_Services_Iface_DHCP_Server *server) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Carrier_Service, value_a) == 24 && offsetof(RtrT_Carrier_Service, value_h) == 52 &&
                  sizeof(RtrT_Carrier_Service) == 64,
              "plugin contract: RtrT_Services_Interface_Params");
static_assert(offsetof(RtrT_Services_Iface_DHCP_Server, value_c) == 16 && sizeof(RtrT_Services_Iface_DHCP_Server) == 24,
              "plugin contract: RtrT_Services_Iface_DHCP_Server");
#endif

#endif
