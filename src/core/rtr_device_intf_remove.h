/* Router description helpers for plugins: taking an interface out of a description by name,
 * and the address of the description's first loopback interface. */
#ifndef PELLARIN_RTR_DEVICE_INTF_REMOVE_H
#define PELLARIN_RTR_DEVICE_INTF_REMOVE_H

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Interface RtrT_Interface;

/* Takes the first interface whose name equals intf_name_str (exact, case-sensitive) out of the
 * description's list of all interfaces, out of its physical, loopback and tunnel views and out
 * of its parent's subinterface list, so that nothing in the description refers to it any more.
 * The interface is not destroyed: the caller owns it afterwards. Nothing happens when no
 * interface has the name or an argument is NULL. */
RTR_API void rtr_interface_remove(RtrT_Router_Desc *rtr_desc_ptr, const char *intf_name_str) noexcept;
/* Writes the primary address of the first interface (list order) whose media type is loopback
 * into ip_addr_buf (at least 16 bytes): dotted text, or "Auto Assigned" when unset. The buffer
 * is left as it was when there is no such interface. */
RTR_API void rtr_loopback_address_get(RtrT_Router_Desc *rtr_desc_ptr, char *ip_addr_buf) noexcept;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
/* Internal: takes an interface that has left the description's list of all interfaces out of
 * the physical, loopback and tunnel views, and cuts its parent, subinterface and channel links
 * both ways, so that nothing in the description refers to it any more. */
void rtr_description_interface_unlink(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept;
#endif

#endif
