/* The carrier-service row writers behind Rtr_Services_Config_Attrs (declared in
 * mpls/mpls_writers.h): each fills one row from one record; the description is passed on and
 * otherwise not read. */
#ifndef PELLARIN_VPN_SERVICES_WRITER_H
#define PELLARIN_VPN_SERVICES_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "vpn/rtr_services.h"

/* Declares one writer per kind of carrier-service record, from customers and SDPs through the VLL,
   IES, VPRN and VPLS services to the parts a service holds. The caller supplies the row, so it
   must exist before the call; the handle comes by value and the record through a const pointer.
   Nothing is returned, so a caller cannot learn from the call whether a cell was refused. Being
   noexcept, a writer must deal with exceptions inside itself, as one that escaped would end the
   program. */
void rtr_services_config_service_customer(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_Customer *c) noexcept;
void rtr_services_config_service_sdp(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_SDP *s) noexcept;
void rtr_services_config_service_vll(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_VLL *v) noexcept;
void rtr_services_config_service_ies(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_IES *ies) noexcept;
void rtr_services_config_service_vprn(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_VPRN *v) noexcept;
void rtr_services_config_service_vpls(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_VPLS *v) noexcept;
void rtr_services_config_assoc_iface(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_Assoc_Iface *i) noexcept;
void rtr_services_config_sap(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_SAP *sap) noexcept;
void rtr_services_config_atm_params(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_SAP_ATM_Params *atm) noexcept;
void rtr_services_config_assoc_sdp(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_Assoc_SDP *b) noexcept;
void rtr_services_config_stp_params(RtrT_Router_Desc *d, EtsT_Obj_Handle row, const RtrT_Services_STP_Params *stp) noexcept;

#endif
