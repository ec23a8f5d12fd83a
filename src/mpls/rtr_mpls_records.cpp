// Destroys of the MPLS and VPN records that carry no owned members yet (released whole).
#include "mpls/rtr_mpls_records.h"

void Rtr_LDP_VPN_Destroy(RtrT_LDP_VPN *ldp_vpn) noexcept { prg_mem_free(ldp_vpn); }
void Rtr_BGP_VPN_Instance_Destroy(RtrT_BGP_VPN_Instance *instance) noexcept { prg_mem_free(instance); }
void Rtr_CC_Destroy(RtrT_CC *cc) noexcept { prg_mem_free(cc); }
void Rtr_Vfi_Destroy(RtrT_Vfi *vfi) noexcept { prg_mem_free(vfi); }
void Rtr_Pwire_Class_Destroy(RtrT_Pwire_Class *pwire_class) noexcept { prg_mem_free(pwire_class); }
void RtrT_L2TP_Control_Channel_Destroy(RtrT_L2TP_Control_Channel *channel) noexcept { prg_mem_free(channel); }
void Rtr_VPN_Cross_Connect_Group_Destroy(RtrT_VPN_Cross_Connect_Group *group) noexcept { prg_mem_free(group); }
void Rtr_Services_Destroy(RtrT_Services *services) noexcept { prg_mem_free(services); }
void Rtr_LDP_VPN_Interface_Destroy(RtrT_LDP_VPN_Interface *ldp_vpn_intf) noexcept { prg_mem_free(ldp_vpn_intf); }
