// Destroys of the MPLS and VPN records that carry no owned members yet (released whole).
#include "mpls/rtr_mpls_records.h"

void Rtr_LDP_VPN_Destroy(RtrT_LDP_VPN *ldp_vpn) noexcept { prg_mem_free(ldp_vpn); }
void Rtr_LDP_VPN_Interface_Destroy(RtrT_LDP_VPN_Interface *ldp_vpn_intf) noexcept { prg_mem_free(ldp_vpn_intf); }
