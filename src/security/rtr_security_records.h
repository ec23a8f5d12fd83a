/* The security records a router description or an interface holds, in one include for the
 * device model core: the firewall filter, IPsec, NAT and PIX/FWSM families, the PIX interface
 * settings, the PIX instance (rtr_pix.h), the NetScreen records (rtr_netscreen.h) and the Check
 * Point records (rtr_checkpoint.h), with their destroys (NULL is ignored). */
#ifndef PELLARIN_RTR_SECURITY_RECORDS_H
#define PELLARIN_RTR_SECURITY_RECORDS_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_firewall_filter.h"
#include "security/rtr_ipsec.h"
#include "security/rtr_nat.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_IPSec_Security RtrT_IPSec_Security;
typedef struct RtrT_NAT_Instance RtrT_NAT_Instance;
typedef struct RtrT_Netscreen_Parameters RtrT_Netscreen_Parameters;
typedef struct RtrT_Nscr_Virtual_Router RtrT_Nscr_Virtual_Router;
typedef struct RtrT_NAT_Interface RtrT_NAT_Interface;
typedef struct RtrT_Interface_Nscr RtrT_Interface_Nscr;

RTR_API void Rtr_Netscreen_Parameters_Destroy(RtrT_Netscreen_Parameters *params) noexcept;
RTR_API void Rtr_Nscr_Virtual_Router_Destroy(RtrT_Nscr_Virtual_Router *vr) noexcept;
RTR_API void Rtr_Interface_Nscr_Destroy(RtrT_Interface_Nscr *nscr_intf) noexcept;

#ifdef __cplusplus
}
#endif

#endif
