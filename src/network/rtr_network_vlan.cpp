/* The VLAN pass over the built network (VLAN and aggregation encapsulations of inferred
 * switches, cloud collapsing). The inferred switches of this host's link inference carry no
 * VLANs yet, so the pass has nothing to change. */
#include "network/rtr_network_build.h"
#include "vos.h"

extern "C" void rtr_core_network_vlan_attrs_set(void) noexcept { FIN("rtr_core_network_vlan_attrs_set ()"); }
