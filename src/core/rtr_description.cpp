// Router description records: creation, destruction with everything hung on them, host
// names, scalar fields, file names and dates, the vendor-OS profile and the IPv4 configuration.
#include "core/rtr_description.h"

#include <cstring>

#include "core/rtr_cfg_file.h"
#include "core/rtr_desc_ipv4_defaults.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mgmt/rtr_edm_common.h"
#include "mpls/rtr_mpls_records.h"
#include "multicast/rtr_mc_intf.h"
#include "qos/rtr_qos_interface.h"
#include "routing/rtr_routing_records.h"
#include "security/rtr_security_records.h"
#include "voip/rtr_voip_config.h"
#include "vos.h"

RTR_POOL(RtrT_Router_Desc, 32);

namespace {

void rtr_slb_client_vlan_destroy(RtrT_SLB_Client_Vlan *v) {
    prg_mem_free(v->address_str);
    prg_mem_free(v->mask_str);
    prg_mem_free(v->gateway_str);
    prg_mem_free(v->text_1);
    prg_mem_free(v->text_2);
    prg_mem_free(v);
}

void rtr_slb_server_vlan_destroy(RtrT_SLB_Server_Vlan *v) {
    prg_mem_free(v->address_str);
    prg_mem_free(v->mask_str);
    prg_mem_free(v->gateway_str);
    prg_mem_free(v);
}

void rtr_slb_real_server_destroy(RtrT_SLB_Real_Server *s) {
    prg_mem_free(s->address_str);
    prg_mem_free(s);
}

void rtr_slb_server_farm_destroy(RtrT_SLB_Server_Farm *f) {
    prg_mem_free(f->name);
    rtr_list_destroy_clear<RtrT_SLB_Real_Server>(&f->real_server_lptr, rtr_slb_real_server_destroy);
    prg_mem_free(f);
}

void rtr_slb_virtual_server_destroy(RtrT_SLB_Virtual_Server *v) {
    prg_mem_free(v->name);
    prg_mem_free(v->server_farm_name);
    prg_mem_free(v->virtual_address_str);
    prg_mem_free(v->text);
    prg_mem_free(v);
}

} // namespace

RtrT_Router_Desc *Rtr_Description_Create(void) noexcept {
    FIN("Rtr_Description_Create ()");
    RtrT_Router_Desc *desc = rtr_pool_alloc<RtrT_Router_Desc>();
    if (!desc) return nullptr;
    desc->reserved_code = 8;
    desc->obj_handle = Ets_Obj_Invalid_Get(nullptr);
    for (PrgT_List **list :
         {&desc->interfaces_lptr,    &desc->physical_intf_lptr,  &desc->loopback_intf_lptr,      &desc->tunnel_intf_lptr,
          &desc->vt_intf_lptr,       &desc->rip_instance_lptr,   &desc->igrp_instance_lptr,      &desc->ospf_instance_lptr,
          &desc->eigrp_process_lptr, &desc->isis_instance_lptr,  &desc->static_route_lptr,       &desc->default_network_lptr,
          &desc->policy_lptr,        &desc->community_list_lptr, &desc->ext_community_list_lptr, &desc->firewall_filter_lptr,
          &desc->packet_filter_lptr, &desc->prefix_filter_lptr,  &desc->as_path_list_lptr,       &desc->voice_port_lptr,
          &desc->dial_peer_lptr})
        *list = prg_list_create();
    desc->as_number = -1;
    desc->multipath_threshold = -1;
    desc->file_date = -1;
    desc->ot_file_date = -1;
    desc->second_file_date = -1;
    desc->static_routes_across_vrfs = 1;
    desc->reserved_flag = 1;
    return desc;
}

void Rtr_Description_Destroy(RtrT_Router_Desc *d) noexcept {
    FIN("Rtr_Description_Destroy (rtr_desc_ptr)");
    if (!d) return;
    rtr_list_destroy_clear<RtrT_OSPF_Instance>(&d->ospf_instance_lptr, Rtr_OSPF_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_IGRP_Instance>(&d->igrp_instance_lptr, Rtr_IGRP_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_ISIS_Instance>(&d->isis_instance_lptr, Rtr_ISIS_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_RIP_Instance>(&d->rip_instance_lptr, Rtr_RIP_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_EIGRP_Process>(&d->eigrp_process_lptr, Rtr_EIGRP_Process_Destroy);
    /* The interfaces are destroyed through the owning lists only; the views are released
     * without their elements, so every interface goes exactly once. */
    rtr_list_destroy_clear<RtrT_Interface>(&d->interfaces_lptr, Rtr_Interface_Destroy);
    prg_list_destroy(d->physical_intf_lptr, 0);
    prg_list_destroy(d->loopback_intf_lptr, 0);
    prg_list_destroy(d->tunnel_intf_lptr, 0);
    d->physical_intf_lptr = d->loopback_intf_lptr = d->tunnel_intf_lptr = nullptr;
    rtr_list_destroy_clear<RtrT_Interface>(&d->vt_intf_lptr, Rtr_Interface_Destroy);
    /* A default-gateway route on the static-route list goes with the list; one that only this
     * reference holds (the plugins' form for a default gateway that is no configured route)
     * would otherwise leak. */
    if (d->default_gateway_ptr) {
        bool listed = false;
        for (RtrT_Static_Route *route : rtr_list_of<RtrT_Static_Route>(d->static_route_lptr))
            if (route == d->default_gateway_ptr) listed = true;
        if (!listed) Rtr_Static_Route_Destroy(d->default_gateway_ptr);
    }
    d->default_gateway_ptr = nullptr;
    rtr_list_destroy_clear<RtrT_Static_Route>(&d->static_route_lptr, Rtr_Static_Route_Destroy);
    rtr_text_list_destroy(&d->default_network_lptr);
    rtr_record_destroy_clear(&d->bgp_ptr, Rtr_BGP_Destroy);
    rtr_record_destroy_clear(&d->mpls_ptr, Rtr_MPLS_Instance_Destroy);
    rtr_record_destroy_clear(&d->ldp_vpn_ptr, Rtr_LDP_VPN_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_VPN_Instance>(&d->bgp_vpn_lptr, Rtr_BGP_VPN_Instance_Destroy);
    rtr_record_destroy_clear(&d->rsvp_ptr, Rtr_RSVP_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_Policy>(&d->policy_lptr, Rtr_Policy_Destroy);
    rtr_list_destroy_clear<RtrT_Policy_Damping_Template>(&d->damping_template_lptr, Rtr_Policy_Damping_Template_Destroy);
    /* The route-policy writer consumes the record; one it never reached would leak. */
    rtr_record_destroy_clear(&d->route_policy_ptr, Rtr_Route_Policy_Destroy);
    rtr_list_destroy_clear<RtrT_Firewall_Filter>(&d->firewall_filter_lptr, Rtr_Firewall_Filter_Destroy);
    rtr_list_destroy_clear<RtrT_Community_List>(&d->community_list_lptr, Rtr_Community_List_Destroy);
    rtr_list_destroy_clear<RtrT_Ext_Community_List>(&d->ext_community_list_lptr, Rtr_Ext_Community_List_Destroy);
    rtr_list_destroy_clear<RtrT_AS_Path_List>(&d->as_path_list_lptr, Rtr_AS_Path_List_Destroy);
    rtr_list_destroy_clear<RtrT_Packet_Filter>(&d->packet_filter_lptr, Rtr_Packet_Filter_Destroy);
    rtr_list_destroy_clear<RtrT_Prefix_Filter>(&d->prefix_filter_lptr, Rtr_Prefix_Filter_Destroy);
    rtr_record_destroy_clear(&d->qos_ptr, Rtr_QoS_Destroy);
    rtr_text_list_destroy(&d->config_info_lptr);
    // Map classes the pre-parse state did not take over (a device refused before loading).
    Rtr_Description_FR_Map_Classes_Destroy(d->fr_map_class_lptr);
    d->fr_map_class_lptr = nullptr;
    for (char **text : {&d->import_source_file, &d->second_source_file, &d->ot_source_file, &d->node_name, &d->hostname,
                        &d->platform_series, &d->chassis_type})
        rtr_text_free(text);
    rtr_record_destroy_clear(&d->dns_ptr, Rtr_DNS_Destroy);
    rtr_record_destroy_clear(&d->legacy_sb_ptr, Rtr_Legacy_SB_Instance_Destroy);
    rtr_record_destroy_clear(&d->legacy_tb_ptr, Rtr_Legacy_TB_Instance_Destroy);
    rtr_record_destroy_clear(&d->dlsw_group_ptr, Rtr_DLSW_Group_Destroy);
    rtr_record_destroy_clear(&d->rsrb_group_ptr, Rtr_RSRB_Group_Destroy);
    rtr_record_destroy_clear(&d->ipsec_ptr, Rtr_IPSec_Security_Destroy);
    rtr_record_destroy_clear(&d->nat_ptr, Rtr_NAT_Instance_Destroy);
    rtr_record_destroy_clear(&d->pix_ptr, Rtr_PIX_Instance_Destroy);
    rtr_record_destroy_clear(&d->pix_fwsm_ptr, Rtr_PIX_FWSM_Instance_Destroy);
    Rtr_VoIP_Configuration_Destroy(d);
    rtr_record_destroy_clear(&d->mc_ptr, Rtr_MC_Destroy);
    rtr_record_destroy_clear(&d->ipx_ptr, Rtr_IPX_Destroy);
    for (char **text : {&d->reserved_text_1, &d->os_version, &d->rd_base}) rtr_text_free(text);
    rtr_list_destroy_clear<RtrT_Fate_Sharing_Group>(&d->fate_sharing_lptr, Rtr_Description_Fate_Sharing_Group_Destroy);
    rtr_record_destroy_clear(&d->cc_ptr, Rtr_CC_Destroy);
    rtr_text_list_destroy(&d->forwarding_policy_lptr);
    rtr_text_free(&d->reserved_text_2);
    rtr_text_free(&d->reserved_text_3);
    rtr_server_load_balancing_destroy(d->slb_ptr);
    rtr_list_destroy_clear<RtrT_VRRP_Tracked_Interface>(&d->vrrp_tracked_intf_lptr, Rtr_VRRP_Tracked_Interface_Destroy);
    rtr_list_destroy_clear<RtrT_Vfi>(&d->vfi_lptr, Rtr_Vfi_Destroy);
    rtr_list_destroy_clear<RtrT_Pwire_Class>(&d->pwire_class_lptr, Rtr_Pwire_Class_Destroy);
    rtr_list_destroy_clear<RtrT_L2TP_Control_Channel>(&d->l2tp_cc_lptr, RtrT_L2TP_Control_Channel_Destroy);
    rtr_list_destroy_clear<RtrT_VPN_Cross_Connect_Group>(&d->vpn_xc_group_lptr, Rtr_VPN_Cross_Connect_Group_Destroy);
    rtr_list_destroy_clear<RtrT_Interface_HSRP_Operational_Data>(&d->hsrp_oper_data_lptr,
                                                                 Rtr_Interface_HSRP_Operational_Data_Destroy);
    Rtr_Desc_IPv4_Config_Destroy(d->ipv4_config_ptr);
    Rtr_Netscreen_Parameters_Destroy(d->netscreen_params_ptr);
    rtr_record_destroy_clear(&d->netscreen_vr_ptr, Rtr_Nscr_Virtual_Router_Destroy);
    prg_mem_free(d->vt_mapping_intf_name);
    rtr_record_destroy_clear(&d->services_ptr, Rtr_Services_Destroy);
    /* The vendor text is a copy the device record's setter made: nothing else releases it. */
    prg_mem_free(d->vendor_name);
    prg_mem_free(d);
}

void rtr_description_BGP_instances_destroy(RtrT_Router_Desc *) noexcept {}

void Rtr_Description_Hostname_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *hostname_str) noexcept {
    FIN("Rtr_Description_Hostname_Set (rtr_desc_ptr, hostname_str)");
    if (!rtr_desc_ptr || !hostname_str) return;
    if (rtr_desc_ptr->hostname && std::strcmp(rtr_desc_ptr->hostname, hostname_str) == 0) return;
    char *formatted = prg_string_copy(hostname_str);
    Rtr_Description_Hostname_Format(formatted);
    if (!rtr_desc_ptr->node_name) rtr_desc_ptr->node_name = prg_string_copy(formatted);
    prg_mem_free(rtr_desc_ptr->hostname);
    rtr_desc_ptr->hostname = formatted;
}

char *Rtr_Description_Hostname_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->hostname : nullptr;
}

void Rtr_Description_Hostname_Format(char *hostname_str) noexcept {
    if (!hostname_str) return;
    for (char *p = hostname_str; *p; ++p)
        if (*p == '.') *p = '_';
}

void Rtr_Description_AS_Number_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t as_number) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->as_number = as_number;
}
int32_t Rtr_Description_AS_Number_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->as_number : -1;
}

void Rtr_Description_OS_Version_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *os_version_str) noexcept {
    if (rtr_desc_ptr && os_version_str) rtr_text_replace_unless_equal(&rtr_desc_ptr->os_version, os_version_str);
}
void Rtr_Description_Platform_Series_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *platform_series_str) noexcept {
    if (rtr_desc_ptr && platform_series_str) rtr_text_replace_unless_equal(&rtr_desc_ptr->platform_series, platform_series_str);
}
void Rtr_Description_Chassis_Type_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *chassis_type_str) noexcept {
    if (rtr_desc_ptr && chassis_type_str) rtr_text_replace_unless_equal(&rtr_desc_ptr->chassis_type, chassis_type_str);
}

void Rtr_Description_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->file_date = file_date;
}
int32_t Rtr_Description_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->file_date : -1;
}
void Rtr_Description_Second_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->second_file_date = file_date;
}
int32_t Rtr_Description_Second_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->second_file_date : -1;
}
void Rtr_Description_OT_File_Date_Set(RtrT_Router_Desc *rtr_desc_ptr, int32_t file_date) noexcept {
    if (rtr_desc_ptr) rtr_desc_ptr->ot_file_date = file_date;
}
int32_t Rtr_Description_OT_File_Date_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->ot_file_date : -1;
}

void Rtr_Description_Import_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->import_source_file, file_name);
}
void Rtr_Description_Import_Second_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->second_source_file, file_name);
}
void Rtr_Description_OT_Source_Filename_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *file_name) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->ot_source_file, file_name);
}

RtrT_Router_Desc *Rtr_Description_By_Name_Find(const PrgT_List *rtr_desc_lptr, const char *name_str) noexcept {
    FIN("Rtr_Description_By_Name_Find (rtr_desc_lptr, name_str)");
    if (!name_str) return nullptr;
    for (RtrT_Router_Desc *desc : rtr_list_of<RtrT_Router_Desc>(rtr_desc_lptr))
        if (desc && desc->hostname && std::strcmp(desc->hostname, name_str) == 0) return desc;
    return nullptr;
}

RtrT_Default_Values_Vendor_Os_Type rtr_description_default_values_vendor_os_get(const char *vendor_str) noexcept {
    if (!vendor_str) return RTRC_DEFAULT_VALUES_CISCO_IOS;
    if (std::strstr(vendor_str, "IOS XR")) return RTRC_DEFAULT_VALUES_CISCO_IOS_XR;
    if (!std::strstr(vendor_str, "Cisco") && std::strstr(vendor_str, "Juniper")) return RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
    return RTRC_DEFAULT_VALUES_CISCO_IOS;
}

RtrT_Desc_IPv4_Config *Rtr_Desc_IPv4_Config_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Desc_IPv4_Config_Create (vendor_os)");
    auto *config = rtr_plain_alloc<RtrT_Desc_IPv4_Config>();
    if (!config) return nullptr;
    config->source_route_datagrams = rtr_default(vendor_os, RTR_DESC_IPV4_INT_SOURCE_ROUTE_DATAGRAMS);
    config->max_static_routes = rtr_default(vendor_os, RTR_DESC_IPV4_INT_MAX_STATIC_ROUTES);
    return config;
}

void Rtr_Desc_IPv4_Config_Destroy(RtrT_Desc_IPv4_Config *ipv4_config_ptr) noexcept {
    if (!ipv4_config_ptr) return;
    prg_mem_free(ipv4_config_ptr->virtual_address);
    prg_mem_free(ipv4_config_ptr);
}

void rtr_server_load_balancing_destroy(RtrT_Server_Load_Balancing *slb_ptr) noexcept {
    FIN("rtr_server_load_balancing_destroy (slb_ptr)");
    if (!slb_ptr) return;
    rtr_list_destroy_clear<RtrT_SLB_Client_Vlan>(&slb_ptr->client_vlan_lptr, rtr_slb_client_vlan_destroy);
    rtr_list_destroy_clear<RtrT_SLB_Server_Vlan>(&slb_ptr->server_vlan_lptr, rtr_slb_server_vlan_destroy);
    rtr_list_destroy_clear<RtrT_SLB_Server_Farm>(&slb_ptr->server_farm_lptr, rtr_slb_server_farm_destroy);
    rtr_list_destroy_clear<RtrT_SLB_Virtual_Server>(&slb_ptr->virtual_server_lptr, rtr_slb_virtual_server_destroy);
    prg_mem_free(slb_ptr);
}
