/* BGP VPN instances, route targets and VPLS sites: creation, release, text setters, lookups
 * and the numbering of missing route distinguishers. */
#include "vpn/rtr_bgp_vpn.h"

#include <string>

#include <cstdio>
#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_BGP_VPN_Instance, 4);
RTR_POOL(RtrT_BGP_VPN_Route_Target, 4);
RTR_POOL(RtrT_BGP_L2VPN_VPLS_Site, 4);

RtrT_BGP_VPN_Instance *Rtr_BGP_VPN_Instance_Create(void) noexcept {
    FIN("Rtr_BGP_VPN_Instance_Create ()");
    auto *instance = rtr_pool_alloc<RtrT_BGP_VPN_Instance>();
    if (!instance) return nullptr;
    instance->type = RTRC_BGP_VPN_TYPE_VRF;
    instance->mac_table_size = -1;
    instance->site_range = -1;
    instance->max_routes = -1;
    return instance;
}

void Rtr_BGP_VPN_Instance_Destroy(RtrT_BGP_VPN_Instance *instance) noexcept {
    if (!instance) return;
    prg_mem_free(instance->vpn_id);
    prg_mem_free(instance->name);
    prg_mem_free(instance->route_distinguisher);
    rtr_text_list_destroy(&instance->import_policies);
    rtr_text_list_destroy(&instance->export_policies);
    rtr_list_destroy_clear<RtrT_BGP_VPN_Route_Target>(&instance->route_targets, Rtr_BGP_VPN_Route_Target_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_L2VPN_VPLS_Site>(&instance->sites, Rtr_BGP_VPLS_Site_Destroy);
    prg_mem_free(instance->send_filter);
    prg_mem_free(instance->receive_filter);
    prg_mem_free(instance->encapsulation_type);
    prg_mem_free(instance);
}

RtrT_BGP_VPN_Route_Target *Rtr_BGP_VPN_Route_Target_Create(void) noexcept { return rtr_pool_alloc<RtrT_BGP_VPN_Route_Target>(); }

void Rtr_BGP_VPN_Route_Target_Destroy(RtrT_BGP_VPN_Route_Target *route_target) noexcept {
    if (!route_target) return;
    prg_mem_free(route_target->id);
    prg_mem_free(route_target);
}

RtrT_BGP_L2VPN_VPLS_Site *Rtr_BGP_VPLS_Site_Create(void) noexcept {
    auto *site = rtr_pool_alloc<RtrT_BGP_L2VPN_VPLS_Site>();
    if (site) site->site_id = -1;
    return site;
}

void Rtr_BGP_VPLS_Site_Destroy(RtrT_BGP_L2VPN_VPLS_Site *site) noexcept {
    if (!site) return;
    prg_mem_free(site->name);
    prg_mem_free(site);
}

void Rtr_BGP_VPN_Instance_Name_Set(RtrT_BGP_VPN_Instance *instance, const char *name) noexcept {
    if (!instance || !name) return;
    rtr_text_replace_unless_equal_in<RtrT_BGP_VPN_Instance>(&instance->name, name);
}

void Rtr_BGP_VPN_Instance_Route_Distinguisher_Set(RtrT_BGP_VPN_Instance *instance, const char *rd) noexcept {
    if (!instance || !rd) return;
    rtr_text_replace_unless_equal_in<RtrT_BGP_VPN_Instance>(&instance->route_distinguisher, rd);
}

void Rtr_BGP_VPN_Route_Target_ID_Set(RtrT_BGP_VPN_Route_Target *route_target, const char *id) noexcept {
    if (!route_target || !id) return;
    rtr_text_replace_unless_equal_in<RtrT_BGP_VPN_Route_Target>(&route_target->id, id);
}

RtrT_BGP_VPN_Instance *Rtr_BGP_VPN_Instance_By_Name_Access(RtrT_Router_Desc *rtr_desc, const char *vrf_name) noexcept {
    if (!rtr_desc || !rtr_desc->bgp_vpn_lptr || !vrf_name) return nullptr;
    return rtr_list_find_to_tail<RtrT_BGP_VPN_Instance>(rtr_desc->bgp_vpn_lptr, [vrf_name](const RtrT_BGP_VPN_Instance *i) {
        return rtr_string_match_nonempty(i->name, vrf_name) != 0;
    });
}

void Rtr_BGP_VPN_Instance_Curr_Remove_Destroy(RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    rtr_list_tail_destroy<RtrT_BGP_VPN_Instance>(rtr_desc->bgp_vpn_lptr, Rtr_BGP_VPN_Instance_Destroy);
}

RtrT_BGP_VPN_Route_Target *Rtr_BGP_VPN_Route_Target_By_Id_Access(RtrT_BGP_VPN_Instance *instance,
                                                                 const RtrT_BGP_VPN_Route_Target *key) noexcept {
    if (!instance || !instance->route_targets || !key) return nullptr;
    return rtr_list_find_to_tail<RtrT_BGP_VPN_Route_Target>(instance->route_targets, [key](const RtrT_BGP_VPN_Route_Target *rt) {
        if (!rtr_string_match_nonempty(rt->id, key->id)) return false;
        return rt->action == key->action || rt->action == RTRC_BGP_VPN_RT_BOTH || key->action == RTRC_BGP_VPN_RT_BOTH;
    });
}

void Rtr_BGP_VPN_Route_Target_Curr_Remove_Destroy(RtrT_BGP_VPN_Instance *instance) noexcept {
    if (!instance) return;
    rtr_list_tail_destroy<RtrT_BGP_VPN_Route_Target>(instance->route_targets, Rtr_BGP_VPN_Route_Target_Destroy);
}

void rtr_BGP_VPN_RD_Set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_BGP_VPN_RD_Set (rtr_desc)");
    if (!rtr_desc || !rtr_desc->rd_base || !rtr_desc->bgp_vpn_lptr) return;
    int32_t counter = 0;
    for (RtrT_BGP_VPN_Instance *instance : rtr_list_of<RtrT_BGP_VPN_Instance>(rtr_desc->bgp_vpn_lptr)) {
        if (!instance || instance->route_distinguisher) continue;
        /* The whole text, however long the prefix: a cut one would name another distinguisher. */
        const std::string rd = std::string(rtr_desc->rd_base) + ':' + std::to_string(++counter);
        instance->route_distinguisher = prg_string_copy(rd.c_str());
    }
}
