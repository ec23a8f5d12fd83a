/* The device and interface values that follow the import options: the machine type of a
 * router with voice configured, and the data rates taken for links. */
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "import/rtr_options.h"
#include "vos.h"

const char *Rtr_Device_Machine_Type_Get(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Machine_Type_Get (device_ptr)");
    if (!device_ptr) return "router";
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    switch (device_ptr->device_type) {
    case RTRC_DEVICE_ROUTER:
    case RTRC_DEVICE_ROUTER_LIKE:
        if (desc && desc->voip_configured == 1) {
            if (Rtr_Gui_Option_For_Voip_Conf_Info_Import_Get()) return "multi-service switch";
            desc->voip_configured = 0;
        }
        return "router";
    case RTRC_DEVICE_SWITCH:
        return "switch";
    case RTRC_DEVICE_ROUTER_SWITCH:
        return desc && desc->dual_msfc == 1 ? "multi-module switch" : "router switch";
    case RTRC_DEVICE_FIREWALL:
        return "firewall";
    case RTRC_DEVICE_FIREWALL_SWITCH:
        return "firewall switch";
    case RTRC_DEVICE_FR_ATM_SWITCH:
        return "fr atm switch";
    case RTRC_DEVICE_SERVER:
        return "server";
    case RTRC_DEVICE_WORKSTATION:
        return "workstation";
    default:
        return "router";
    }
}

double Rtr_Interface_Data_Rate_For_Link_Get(const RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Data_Rate_For_Link_Get (intf_ptr)");
    if (!intf_ptr) return 0.0;
    if (intf_ptr->data_rate != 0.0) return intf_ptr->data_rate;
    if (RtrE_Use_Bandwidth == 1) {
        if (intf_ptr->bandwidth != -1.0) return intf_ptr->bandwidth;
        if (intf_ptr->dsu_bandwidth != -1.0) return intf_ptr->dsu_bandwidth;
    }
    return 0.0;
}

double Rtr_Interface_Default_Data_Rate_For_Link_Get(const RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Default_Data_Rate_For_Link_Get (intf_ptr)");
    if (!intf_ptr) return 0.0;
    double rate = Rtr_Interface_Data_Rate_For_Link_Get(intf_ptr);
    if (rate != 0.0) return rate;
    switch (intf_ptr->media_type) {
    case RTRC_MEDIA_SERIAL:
    case RTRC_MEDIA_FRAME_RELAY:
        return Rtr_Core_Get_Serial_Def_Data_Rate();
    case RTRC_MEDIA_ATM:
        return Rtr_Core_Get_Atm_Def_Data_Rate();
    case RTRC_MEDIA_VLAN:
        return intf_ptr->default_data_rate;
    /* An Ethernet port of unknown speed is taken at the slowest Ethernet rate, the rate its
     * port type falls back to ("ethernet:10BaseT"); a T1 rate would make it a slow serial-class
     * link to the protocols that test for one. */
    case RTRC_MEDIA_ETHERNET:
        return 10000000.0;
    default:
        return 1544000.0;
    }
}
