/* IPX interface records: networks, helper address, subinterfaces, filters, metric, type-20 flag
 * and the per-interface RIP, EIGRP and SAP settings they own. */
#include "core/rtr_interface.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "legacy/rtr_ipx.h"
#include "vos.h"

namespace {

// The address is released before the struct because it is only reachable through it. NULL is
// accepted, so the setters and the record's destroy can pass an empty slot without testing it; the
// same function also serves as the element destructor for both secondary lists.
void rtr_ipx_network_destroy(RtrT_IPX_Interface_Network *net) noexcept {
    if (!net) return;
    prg_mem_free(net->address);
    prg_mem_free(net);
}

// Single lookup behind the three secondary network getters, so a NULL record and a position
// outside the list both reach them as a NULL network, which each turns into its own default.
const RtrT_IPX_Interface_Network *rtr_ipx_secondary(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    return ipx_intf ? rtr_list_at<RtrT_IPX_Interface_Network>(ipx_intf->secondary_network_lptr, position) : nullptr;
}

// The packet filter pair is a record with its own destroy function, while the two neighbor filters
// are plain texts and are freed directly.
void rtr_ipx_interface_filter_destroy(RtrT_IPX_Interface_Filter *f) noexcept {
    if (!f) return;
    rtr_ipx_acl_filter_destroy(f->packet_filter);
    prg_mem_free(f->routing_neighbor_filter);
    prg_mem_free(f->sap_neighbor_filter);
    prg_mem_free(f);
}

/* The filter record, made on first use. */
RtrT_IPX_Interface_Filter *rtr_ipx_interface_filter_get(RtrT_IPX_Interface *ipx_intf) noexcept {
    // Tested here because the next line takes the address of a field inside the record.
    if (!ipx_intf) return nullptr;
    return rtr_record_get_or_create(&ipx_intf->filters, rtr_plain_alloc<RtrT_IPX_Interface_Filter>);
}

/* The filter record's packet filter pair, made on first use. */
RtrT_IPX_ACL_Filter *rtr_ipx_interface_acl_filter_get(RtrT_IPX_Interface_Filter *f) noexcept {
    if (!f) return nullptr;
    return rtr_record_get_or_create(&f->packet_filter, rtr_ipx_acl_filter_create);
}

// Chains the two creating helpers: the interface yields its filter record, and that yields the
// packet filter pair. A NULL from the first step passes through the second, so callers test only
// the final result.
RtrT_IPX_ACL_Filter *rtr_ipx_interface_packet_filter(RtrT_IPX_Interface *ipx_intf) noexcept {
    return rtr_ipx_interface_acl_filter_get(rtr_ipx_interface_filter_get(ipx_intf));
}

/* The metric record, made on first use (link delay 0, delay -1). */
RtrT_IPX_Interface_Metric *rtr_ipx_interface_metric_get(RtrT_IPX_Interface *ipx_intf) noexcept {
    if (!ipx_intf) return nullptr;
    // Written out instead of using the get-or-create helper because a new metric needs a start
    // value other than zero.
    if (!ipx_intf->metric) {
        ipx_intf->metric = rtr_plain_alloc<RtrT_IPX_Interface_Metric>();
        // Set only at creation, so a later call never resets a configured delay. Without it the
        // delay would start at 0 and read as a configured value of zero ticks; link_delay is left
        // at 0, which does mean not configured.
        if (ipx_intf->metric) ipx_intf->metric->delay = -1;
    }
    return ipx_intf->metric;
}

} // namespace

extern "C" {

// Makes only the secondary and subinterface lists. The alternate secondary list, filters, metric
// and protocol settings stay NULL until something first needs them.
RtrT_IPX_Interface *Rtr_IPX_Interface_Create(void) noexcept {
    FIN("Rtr_IPX_Interface_Create ()");
    auto *ipx_intf = rtr_plain_alloc<RtrT_IPX_Interface>();
    if (!ipx_intf) return nullptr;
    ipx_intf->secondary_network_lptr = prg_list_create();
    ipx_intf->subintf_lptr = prg_list_create();
    return rtr_create_done(ipx_intf, Rtr_IPX_Interface_Destroy, ipx_intf->secondary_network_lptr, ipx_intf->subintf_lptr);
}

// Releases the whole tree below the record. Everything hung on it must therefore belong to it
// alone: a network or subinterface held in two places would be released twice. intf_ptr is left
// out because it is only borrowed.
void Rtr_IPX_Interface_Destroy(RtrT_IPX_Interface *ipx_intf) noexcept {
    FIN("Rtr_IPX_Interface_Destroy (ipx_intf)");
    if (!ipx_intf) return;
    rtr_ipx_network_destroy(ipx_intf->primary_network);
    rtr_list_destroy_with<RtrT_IPX_Interface_Network>(ipx_intf->secondary_network_lptr, rtr_ipx_network_destroy);
    rtr_ipx_network_destroy(ipx_intf->alt_primary_network);
    rtr_list_destroy_with<RtrT_IPX_Interface_Network>(ipx_intf->alt_secondary_network_lptr, rtr_ipx_network_destroy);
    rtr_ipx_interface_filter_destroy(ipx_intf->filters);
    // The metric holds just two integers, so a plain free is enough.
    prg_mem_free(ipx_intf->metric);
    prg_mem_free(ipx_intf->helper_address);
    prg_mem_free(ipx_intf->helper_list);
    // Recursion: each subinterface is a full record of the same type and releases its own
    // networks, filters, settings and subinterfaces.
    rtr_list_destroy_with<RtrT_IPX_Interface>(ipx_intf->subintf_lptr, Rtr_IPX_Interface_Destroy);
    if (ipx_intf->rip_settings) Rtr_IPX_Interface_RIP_Destroy(ipx_intf->rip_settings);
    if (ipx_intf->eigrp_settings) Rtr_IPX_Interface_EIGRP_Destroy(ipx_intf->eigrp_settings);
    if (ipx_intf->sap_settings) Rtr_IPX_Interface_SAP_Destroy(ipx_intf->sap_settings);
    // Last, since every step above reads its pointer from this block.
    prg_mem_free(ipx_intf);
}

// Stores a borrowed pointer and releases nothing it replaces. The interface must stay alive while
// the reference is set, because the name and status getters follow it.
void Rtr_IPX_Interface_Reference_Set(RtrT_IPX_Interface *ipx_intf, RtrT_Interface *intf_ptr) noexcept {
    if (ipx_intf) ipx_intf->intf_ptr = intf_ptr;
}
RtrT_Interface *Rtr_IPX_Interface_Reference_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->intf_ptr : nullptr;
}
// This record keeps no name of its own; the referenced interface is asked on each call.
char *Rtr_IPX_Interface_Name_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf && ipx_intf->intf_ptr ? Rtr_Interface_Name_Get(ipx_intf->intf_ptr) : nullptr;
}
// The record has no field for a description, so the argument is not even read.
char *Rtr_IPX_Interface_Description_Get(const RtrT_IPX_Interface *) noexcept { return nullptr; }
// Depends only on the referenced interface. A primary network whose own status is 0 does not
// change the answer.
int32_t Rtr_IPX_Interface_Status_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf && ipx_intf->intf_ptr && !Rtr_Interface_Is_Shutdown(ipx_intf->intf_ptr) ? 1 : 0;
}

RtrT_IPX_Interface_Network *Rtr_IPX_Interface_Network_Create(void) noexcept {
    FIN("Rtr_IPX_Interface_Network_Create ()");
    auto *net = rtr_plain_alloc<RtrT_IPX_Interface_Network>();
    if (!net) return nullptr;
    // A status of 0 means shut down, so a new network has to be marked as up explicitly.
    net->status = 1;
    return net;
}
// Order matters to callers: a shutdown must be written after the address. Writing status 0 and
// then setting an address leaves status 1. A NULL address returns early and changes neither field.
void Rtr_IPX_Interface_Network_Address_Set(RtrT_IPX_Interface_Network *net, const char *address) noexcept {
    if (!net || !address) return;
    rtr_text_set_present(&net->address, address);
    net->status = 1;
}
void Rtr_IPX_Interface_Network_Encap_Type_Set(RtrT_IPX_Interface_Network *net, int32_t encapsulation) noexcept {
    if (net) net->encapsulation = encapsulation;
}
void Rtr_IPX_Interface_Primary_Network_Set(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface_Network *net) noexcept {
    // Setting the network already held must do nothing; otherwise it would be destroyed below and
    // then stored as a dangling pointer. Passing NULL is allowed and clears the slot, destroying
    // what it held.
    if (!ipx_intf || ipx_intf->primary_network == net) return;
    /* A network hung over another would be lost: the record owns the one it held. */
    rtr_ipx_network_destroy(ipx_intf->primary_network);
    ipx_intf->primary_network = net;
}
// The network still belongs to the record, and the pointer is valid only until another primary
// network is set or the record is destroyed.
RtrT_IPX_Interface_Network *Rtr_IPX_Interface_Primary_Network_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->primary_network : nullptr;
}
// Same replacement rule as the primary network, on a separate slot. One network must not be put in
// both slots, as each slot releases what it holds.
void Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Set(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface_Network *net) noexcept {
    if (!ipx_intf || ipx_intf->alt_primary_network == net) return;
    rtr_ipx_network_destroy(ipx_intf->alt_primary_network);
    ipx_intf->alt_primary_network = net;
}
RtrT_IPX_Interface_Network *Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->alt_primary_network : nullptr;
}
// A result of 0 covers both a shut down network and no network at all;
// Rtr_IPX_Interface_Primary_Network_Get tells them apart.
int32_t Rtr_IPX_Interface_Primary_Network_Status_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf && ipx_intf->primary_network ? ipx_intf->primary_network->status : 0;
}
char *Rtr_IPX_Interface_Primary_Network_Address_String_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf && ipx_intf->primary_network ? ipx_intf->primary_network->address : nullptr;
}
// 0 is also the encapsulation of a new network, so it does not prove that the primary network is
// missing.
int32_t Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf && ipx_intf->primary_network ? ipx_intf->primary_network->encapsulation : 0;
}
// Valid positions for the secondary getters run from 0 to this count minus one: with 3 networks, 0
// to 2.
int32_t Rtr_IPX_Interface_Num_Secondary_Addresses_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? prg_list_size(ipx_intf->secondary_network_lptr) : 0;
}
// The record takes over the network and releases it in its destroy, so the caller must not free it
// afterwards.
void Rtr_IPX_Interface_Secondary_Network_Append(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface_Network *net) noexcept {
    if (ipx_intf) rtr_list_append(&ipx_intf->secondary_network_lptr, net);
}
// As with the primary network, 0 means either shut down or no network at that position.
int32_t Rtr_IPX_Interface_Secondary_Network_Status_Get(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    const RtrT_IPX_Interface_Network *net = rtr_ipx_secondary(ipx_intf, position);
    return net ? net->status : 0;
}
char *Rtr_IPX_Interface_Secondary_Network_Address_String_Get(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    const RtrT_IPX_Interface_Network *net = rtr_ipx_secondary(ipx_intf, position);
    return net ? net->address : nullptr;
}
int32_t Rtr_IPX_Interface_Secondary_Network_Encap_Type_Get(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    const RtrT_IPX_Interface_Network *net = rtr_ipx_secondary(ipx_intf, position);
    return net ? net->encapsulation : 0;
}
void Rtr_IPX_Interface_DMSFC_Alt_Secondary_Network_Append(RtrT_IPX_Interface *ipx_intf,
                                                          RtrT_IPX_Interface_Network *net) noexcept {
    // The network is tested before the list is made, so a NULL network does not leave an empty
    // list behind.
    if (!ipx_intf || !net) return;
    if (!ipx_intf->alt_secondary_network_lptr) ipx_intf->alt_secondary_network_lptr = prg_list_create();
    rtr_list_append(&ipx_intf->alt_secondary_network_lptr, net);
}

void Rtr_IPX_Interface_Helper_Address_Set(RtrT_IPX_Interface *ipx_intf, const char *address) noexcept {
    if (ipx_intf) rtr_text_set_present(&ipx_intf->helper_address, address);
}
char *Rtr_IPX_Interface_Helper_Address_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->helper_address : nullptr;
}
// The list name has its own field, so setting it leaves the helper address as it was, and the
// reverse.
void Rtr_IPX_Interface_Helper_Address_List_Set(RtrT_IPX_Interface *ipx_intf, const char *list_name) noexcept {
    if (ipx_intf) rtr_text_set_present(&ipx_intf->helper_list, list_name);
}
char *Rtr_IPX_Interface_Helper_Address_List_As_String_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->helper_list : nullptr;
}

// Counts direct subinterfaces only. A record with 2 of them, one holding 3 more, gives 2.
int32_t Rtr_IPX_Interface_Num_Subinterfaces_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? prg_list_size(ipx_intf->subintf_lptr) : 0;
}
RtrT_IPX_Interface *Rtr_IPX_Interface_Subinterface_Access(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    return ipx_intf ? rtr_list_at<RtrT_IPX_Interface>(ipx_intf->subintf_lptr, position) : nullptr;
}
// The parent's destroy recurses into what is appended here, so a record must never be appended to
// itself or to one of its own descendants.
void Rtr_IPX_Interface_Subinterface_Append(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface *ipx_subintf) noexcept {
    if (ipx_intf) rtr_list_append(&ipx_intf->subintf_lptr, ipx_subintf);
}
RtrT_IPX_Interface *Rtr_IPX_Interface_Subinterface_Remove(RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    // Covers a NULL record too: it becomes a NULL list, the lookup finds nothing, and the next
    // line is reached only with a real record and a position inside its list.
    if (!rtr_list_at<RtrT_IPX_Interface>(ipx_intf ? ipx_intf->subintf_lptr : nullptr, position)) return nullptr;
    // Ownership passes to the caller, who must append the record elsewhere or call
    // Rtr_IPX_Interface_Destroy on it.
    return static_cast<RtrT_IPX_Interface *>(prg_list_remove(ipx_intf->subintf_lptr, position));
}

// Takes a non-const record because reading may allocate. A non-NULL filters pointer therefore does
// not show that a filter is configured; only the label does.
char *Rtr_IPX_Interface_Send_Packet_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    RtrT_IPX_ACL_Filter *f = rtr_ipx_interface_packet_filter(ipx_intf);
    return f ? f->send_filter : nullptr;
}
void Rtr_IPX_Interface_Send_Packet_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept {
    if (RtrT_IPX_ACL_Filter *f = rtr_ipx_interface_packet_filter(ipx_intf)) rtr_text_set_present(&f->send_filter, label);
}
char *Rtr_IPX_Interface_Receive_Packet_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    RtrT_IPX_ACL_Filter *f = rtr_ipx_interface_packet_filter(ipx_intf);
    return f ? f->receive_filter : nullptr;
}
void Rtr_IPX_Interface_Receive_Packet_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept {
    if (RtrT_IPX_ACL_Filter *f = rtr_ipx_interface_packet_filter(ipx_intf)) rtr_text_set_present(&f->receive_filter, label);
}
// The neighbor filters sit directly in the filter record, so this path makes that record but not
// the packet filter pair.
char *Rtr_IPX_Interface_Routing_Neighbor_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    RtrT_IPX_Interface_Filter *f = rtr_ipx_interface_filter_get(ipx_intf);
    return f ? f->routing_neighbor_filter : nullptr;
}
void Rtr_IPX_Interface_Routing_Neighbor_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept {
    if (RtrT_IPX_Interface_Filter *f = rtr_ipx_interface_filter_get(ipx_intf))
        rtr_text_set_present(&f->routing_neighbor_filter, label);
}
char *Rtr_IPX_Interface_SAP_Neighbor_Filter_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    RtrT_IPX_Interface_Filter *f = rtr_ipx_interface_filter_get(ipx_intf);
    return f ? f->sap_neighbor_filter : nullptr;
}
void Rtr_IPX_Interface_SAP_Neighbor_Filter_Set(RtrT_IPX_Interface *ipx_intf, const char *label) noexcept {
    if (RtrT_IPX_Interface_Filter *f = rtr_ipx_interface_filter_get(ipx_intf))
        rtr_text_set_present(&f->sap_neighbor_filter, label);
}

int32_t Rtr_IPX_Interface_Type_20_Propagation_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->type20_propagation : 0;
}
void Rtr_IPX_Interface_Type_20_Propagation_Set(RtrT_IPX_Interface *ipx_intf, int32_t flag) noexcept {
    if (ipx_intf) ipx_intf->type20_propagation = flag;
}
// The fallback of -1 equals the value in a new metric record, so a caller sees "not configured"
// either way.
int32_t Rtr_IPX_Interface_Metric_Delay_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    RtrT_IPX_Interface_Metric *m = rtr_ipx_interface_metric_get(ipx_intf);
    return m ? m->delay : -1;
}
// Leaves the link delay alone. On a fresh record, setting 10 ticks gives delay 10 and link delay
// 0.
void Rtr_IPX_Interface_Metric_Delay_Set(RtrT_IPX_Interface *ipx_intf, int32_t ticks) noexcept {
    if (RtrT_IPX_Interface_Metric *m = rtr_ipx_interface_metric_get(ipx_intf)) m->delay = ticks;
}
int32_t Rtr_IPX_Interface_Metric_Link_Delay_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    RtrT_IPX_Interface_Metric *m = rtr_ipx_interface_metric_get(ipx_intf);
    return m ? m->link_delay : 0;
}
void Rtr_IPX_Interface_Metric_Link_Delay_Set(RtrT_IPX_Interface *ipx_intf, int32_t link_delay) noexcept {
    if (RtrT_IPX_Interface_Metric *m = rtr_ipx_interface_metric_get(ipx_intf)) m->link_delay = link_delay;
}

// Making the record has a visible effect: new RIP settings have status 0, so
// Rtr_IPX_Interface_RIP_Running_Check goes from 1 to 0 until the status is set. Code that only
// wants to look should use the Access function.
RtrT_IPX_Interface_RIP *Rtr_IPX_Interface_RIP_Settings_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    if (ipx_intf && !ipx_intf->rip_settings) ipx_intf->rip_settings = Rtr_IPX_Interface_RIP_Create();
    return ipx_intf ? ipx_intf->rip_settings : nullptr;
}
RtrT_IPX_Interface_RIP *Rtr_IPX_Interface_RIP_Settings_Access(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->rip_settings : nullptr;
}
// New EIGRP settings list no AS, so making them leaves the EIGRP running check at 0 until an AS
// number is appended.
RtrT_IPX_Interface_EIGRP *Rtr_IPX_Interface_EIGRP_Settings_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    if (ipx_intf && !ipx_intf->eigrp_settings) ipx_intf->eigrp_settings = Rtr_IPX_Interface_EIGRP_Create();
    return ipx_intf ? ipx_intf->eigrp_settings : nullptr;
}
RtrT_IPX_Interface_EIGRP *Rtr_IPX_Interface_EIGRP_Settings_Access(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->eigrp_settings : nullptr;
}
// A new SAP record starts with GNS replies disabled, so a caller that makes one may also need to
// set that flag.
RtrT_IPX_Interface_SAP *Rtr_IPX_Interface_SAP_Settings_Get(RtrT_IPX_Interface *ipx_intf) noexcept {
    if (ipx_intf && !ipx_intf->sap_settings) ipx_intf->sap_settings = Rtr_IPX_Interface_SAP_Create();
    return ipx_intf ? ipx_intf->sap_settings : nullptr;
}
// NULL means that no SAP settings were made, which a caller can tell apart from settings still at
// their start values.
RtrT_IPX_Interface_SAP *Rtr_IPX_Interface_SAP_Settings_Access(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? ipx_intf->sap_settings : nullptr;
}
// The missing-settings case must be decided here, because its answer of 1 is the opposite of the
// status that new settings carry.
int32_t Rtr_IPX_Interface_RIP_Running_Check(const RtrT_IPX_Interface *ipx_intf) noexcept {
    if (!ipx_intf || !ipx_intf->rip_settings) return 1;
    return Rtr_IPX_Interface_RIP_Status_Get(ipx_intf->rip_settings);
}
// Here missing settings and settings without an AS agree: both give 0.
int32_t Rtr_IPX_Interface_EIGRP_Running_Check(const RtrT_IPX_Interface *ipx_intf) noexcept {
    if (!ipx_intf || !ipx_intf->eigrp_settings) return 0;
    return Rtr_IPX_Interface_EIGRP_Status_Get(ipx_intf->eigrp_settings);
}

} // extern "C"
