/* Every text setter accepts its own stored text: a plugin that passes back the text a getter
 * returned (or a part of it) keeps that text, and nothing is read after it was released. */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_device_intf.h"
#include "core/rtr_extended_attr.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_subrecords.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_layer2.h"
#include "core/rtr_mpls_intf.h"
#include "core/rtr_text.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_ipx_intf.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mgmt/rtr_dns.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_records.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "network/rtr_cdp.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_profiles.h"
#include "qos/rtr_qos_queues.h"
#include "qos/rtr_qos_schedulers.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_nhrp.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_routing_records.h"
#include "routing/rtr_static_route.h"
#include "security/rtr_firewall_filter.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"
#include "vpn/rtr_bgp_vpn.h"

#include "prg.h"
#include "support/pool_balance.h"

namespace {

/* How the table makes and releases a record of each type. */
template <typename T>
struct record_maker;

// self_set_row<T> calls make and destroy of the matching specialization. The general template is
// only declared, so a row for a type without a specialization does not compile. Three rows use
// this one, for the auxiliary id, the description and the label, each on a fresh record and each
// reading back through a getter function.
template <>
struct record_maker<RtrT_AS_Path_List> {
    // A null result is allowed for: self_set_row reports "no record" and then calls neither the
    // setter nor destroy.
    static RtrT_AS_Path_List *make() { return Rtr_AS_Path_List_Create(); }
    // Runs once for each record that make returned, also after a fault, so it has to accept a
    // record whose text was just replaced.
    static void destroy(RtrT_AS_Path_List *r) { Rtr_AS_Path_List_Destroy(r); }
};
// Serves the regular-expression row. The entry is made on its own and is not put into a path list,
// so no list would release it and destroy must do so here.
template <>
struct record_maker<RtrT_AS_Path_List_Entry> {
    static RtrT_AS_Path_List_Entry *make() { return Rtr_AS_Path_List_Entry_Create(); }
    static void destroy(RtrT_AS_Path_List_Entry *r) { Rtr_AS_Path_List_Entry_Destroy(r); }
};
// Serves the row for the regexp contents, which are read back through their getter. Like the list
// entry above, the match stands alone during the test.
template <>
struct record_maker<RtrT_AS_Path_Match> {
    static RtrT_AS_Path_Match *make() { return Rtr_AS_Path_Match_Create(); }
    static void destroy(RtrT_AS_Path_Match *r) { Rtr_AS_Path_Match_Destroy(r); }
};
// Serves the VRF name row. Its setter is called Rtr_BGP_VRF_Instance_Name_Set although it takes a
// plain BGP instance, and the row reads the vrf_name field directly.
template <>
struct record_maker<RtrT_BGP_Instance> {
    // The creator needs an argument; 0 is enough here because the row looks at nothing but the
    // name it sets itself.
    static RtrT_BGP_Instance *make() { return Rtr_BGP_Instance_Create(0); }
    static void destroy(RtrT_BGP_Instance *r) { Rtr_BGP_Instance_Destroy(r); }
};
// Serves two rows, description and name. Both read the field of the record directly, so they see
// what the setter stored without a getter in between.
template <>
struct record_maker<RtrT_BGP_Peer_Group> {
    // The functions write Peergroup as one word while the type has Peer_Group, so a search for one
    // spelling misses the other.
    static RtrT_BGP_Peer_Group *make() { return Rtr_BGP_Peergroup_Create(0); }
    static void destroy(RtrT_BGP_Peer_Group *r) { Rtr_BGP_Peergroup_Destroy(r); }
};
// Serves the cluster id row, which reads the cluster_id field. The row sets its own text first, so
// whatever the creator puts into the record does not affect the result.
template <>
struct record_maker<RtrT_BGP_Route_Reflector> {
    // The creator is named Entry_Create but the matching destroy has no Entry in its name. The
    // pair still belongs together.
    static RtrT_BGP_Route_Reflector *make() { return Rtr_BGP_Route_Reflector_Entry_Create("rr", 0); }
    static void destroy(RtrT_BGP_Route_Reflector *r) { Rtr_BGP_Route_Reflector_Destroy(r); }
};
// Serves two rows, name and route distinguisher. They are separate texts in one record type, and
// each row changes just one of them, so the destroy also meets records where the other was never
// set.
template <>
struct record_maker<RtrT_BGP_VPN_Instance> {
    static RtrT_BGP_VPN_Instance *make() { return Rtr_BGP_VPN_Instance_Create(); }
    static void destroy(RtrT_BGP_VPN_Instance *r) { Rtr_BGP_VPN_Instance_Destroy(r); }
};
// Serves the row for the id, read straight from the id field. The target is not attached to a VPN
// instance, so it is released here and not by an owner.
template <>
struct record_maker<RtrT_BGP_VPN_Route_Target> {
    static RtrT_BGP_VPN_Route_Target *make() { return Rtr_BGP_VPN_Route_Target_Create(); }
    static void destroy(RtrT_BGP_VPN_Route_Target *r) { Rtr_BGP_VPN_Route_Target_Destroy(r); }
};
// Serves three rows: device key, platform and serial number. Each row fills one of the three texts
// and leaves the others as the creator made them, which the destroy has to accept.
template <>
struct record_maker<RtrT_CDP_Neighbor> {
    static RtrT_CDP_Neighbor *make() { return Rtr_CDP_Neighbor_Create(); }
    static void destroy(RtrT_CDP_Neighbor *r) { Rtr_CDP_Neighbor_Destroy(r); }
};
// Serves the key row. The entry is not placed in a hash table, so changing its key three times
// cannot upset a lookup that depends on it.
template <>
struct record_maker<RtrT_CDP_Neighbors_Hash_Table_Entry> {
    static RtrT_CDP_Neighbors_Hash_Table_Entry *make() { return Rtr_CDP_Neighbors_Hash_Table_Entry_Create(); }
    static void destroy(RtrT_CDP_Neighbors_Hash_Table_Entry *r) { Rtr_CDP_Neighbors_Hash_Table_Entry_Destroy(r); }
};
// Serves three rows, for auxiliary id, description and label, like the path list at the top. All
// three read back through getters, so a getter that returned some other text would show up as a
// fault too.
template <>
struct record_maker<RtrT_Community_List> {
    static RtrT_Community_List *make() { return Rtr_Community_List_Create(); }
    static void destroy(RtrT_Community_List *r) { Rtr_Community_List_Destroy(r); }
};
// Serves the regular-expression row, read through its getter. The entry belongs to no community
// list here and so is released by its own destroy.
template <>
struct record_maker<RtrT_Community_List_Entry> {
    static RtrT_Community_List_Entry *make() { return Rtr_Community_List_Entry_Create(); }
    static void destroy(RtrT_Community_List_Entry *r) { Rtr_Community_List_Entry_Destroy(r); }
};
// Serves the address row. The setter speaks of the address while the field that the row reads is
// called peer_address.
template <>
struct record_maker<RtrT_DLSW_Local_Peer> {
    static RtrT_DLSW_Local_Peer *make() { return Rtr_DLSW_Local_Peer_Create(); }
    static void destroy(RtrT_DLSW_Local_Peer *r) { Rtr_DLSW_Local_Peer_Destroy(r); }
};
// Serves the interface name row, which compares the interface_name field directly after each of
// the three calls to the setter.
template <>
struct record_maker<RtrT_DLSW_Port> {
    static RtrT_DLSW_Port *make() { return Rtr_DLSW_Port_Create(); }
    static void destroy(RtrT_DLSW_Port *r) { Rtr_DLSW_Port_Destroy(r); }
};
// Serves four rows: destination MAC address, destination MAC filter, IP address and interface
// name.
template <>
struct record_maker<RtrT_DLSW_Remote_Peer> {
    // The address setters receive "Alpha-1" like the others and must store it unchanged. A setter
    // that began to check or rewrite its input would make its row fail, even with correct
    // ownership.
    static RtrT_DLSW_Remote_Peer *make() { return Rtr_DLSW_Remote_Peer_Create(); }
    static void destroy(RtrT_DLSW_Remote_Peer *r) { Rtr_DLSW_Remote_Peer_Destroy(r); }
};
// Serves the default domain name row, read through the getter. The record is made directly and
// hangs on no device, so it is released here.
template <>
struct record_maker<RtrT_DNS> {
    static RtrT_DNS *make() { return Rtr_DNS_Create(); }
    static void destroy(RtrT_DNS *r) { Rtr_DNS_Destroy(r); }
};
// Serves six rows: chassis, hostname, original hostname, source file, second source file and
// vendor name. They all go through device functions and read back through device getters.
template <>
struct record_maker<RtrT_Device> {
    /* A router with its description, as the plugins make one. */
    static RtrT_Device *make() {
        RtrT_Device *d = Rtr_Device_Create();
        // The type is set before any setter runs, so that each device row works on a router rather
        // than on whatever type the creator leaves.
        d->device_type = RTRC_DEVICE_ROUTER;
        // The description is attached by hand, so this maker must also see to its release. The
        // rows for the description record itself use a separate maker further down.
        d->rtr_desc_ptr = Rtr_Description_Create();
        return d;
    }
    static void destroy(RtrT_Device *r) {
        // The description goes first because its pointer is read from the device; once the device
        // is released that field can no longer be read.
        Rtr_Description_Destroy(r->rtr_desc_ptr);
        Rtr_Device_Destroy(r, 1);
    }
};
// Serves the name row. Here the verb comes before the noun, Set_Name and Get_Name, unlike most
// functions in the table.
template <>
struct record_maker<RtrT_Device_Intf> {
    // The argument 0 has no bearing on the row, which checks just the name.
    static RtrT_Device_Intf *make() { return Rtr_Device_Intf_Create(0); }
    static void destroy(RtrT_Device_Intf *r) { Rtr_Device_Intf_Destroy(r); }
};
// Serves the VRF name row through Rtr_EIGRP_VRF_Instance_Name_Set, which takes the ordinary
// instance record. The text is read from vrf_name.
template <>
struct record_maker<RtrT_EIGRP_Instance> {
    static RtrT_EIGRP_Instance *make() { return Rtr_EIGRP_Instance_Create(); }
    static void destroy(RtrT_EIGRP_Instance *r) { Rtr_EIGRP_Instance_Destroy(r); }
};
// Serves the interface row. The setter ends in Interface_Set, but what it stores is a text, read
// back from interface_name.
template <>
struct record_maker<RtrT_EIGRP_Neighbor> {
    static RtrT_EIGRP_Neighbor *make() { return Rtr_EIGRP_Neighbor_Create(); }
    static void destroy(RtrT_EIGRP_Neighbor *r) { Rtr_EIGRP_Neighbor_Destroy(r); }
};
// Serves two rows, syslog facility and syslog source interface, both read from their fields.
template <>
struct record_maker<RtrT_Edm_Logging> {
    // The type carries Edm in its name and its functions do not, so they are found under
    // Rtr_Logging.
    static RtrT_Edm_Logging *make() { return Rtr_Logging_Create(); }
    static void destroy(RtrT_Edm_Logging *r) { Rtr_Logging_Destroy(r); }
};
// Serves the name row. As with logging, the functions drop the Edm of the type name and start with
// Rtr_Radius.
template <>
struct record_maker<RtrT_Edm_Radius_Host_Information> {
    static RtrT_Edm_Radius_Host_Information *make() { return Rtr_Radius_Host_Information_Create(); }
    static void destroy(RtrT_Edm_Radius_Host_Information *r) { Rtr_Radius_Host_Information_Destroy(r); }
};
// Serves the label row through its getter. This list type has one row, where the plain community
// list has three.
template <>
struct record_maker<RtrT_Ext_Community_List> {
    static RtrT_Ext_Community_List *make() { return Rtr_Ext_Community_List_Create(); }
    static void destroy(RtrT_Ext_Community_List *r) { Rtr_Ext_Community_List_Destroy(r); }
};
// Serves the regular-expression row. Its getter is separate from the one for plain community list
// entries, so the two rows do not cover for each other.
template <>
struct record_maker<RtrT_Ext_Community_List_Entry> {
    static RtrT_Ext_Community_List_Entry *make() { return Rtr_Ext_Community_List_Entry_Create(); }
    static void destroy(RtrT_Ext_Community_List_Entry *r) { Rtr_Ext_Community_List_Entry_Destroy(r); }
};
// Serves two rows, name and value. Both go through getters, so a mix-up of the two texts would
// show as "the setter stored nothing" or as a wrong text.
template <>
struct record_maker<RtrT_Extended_Attr> {
    static RtrT_Extended_Attr *make() { return Rtr_Extended_Attr_Create(); }
    static void destroy(RtrT_Extended_Attr *r) { Rtr_Extended_Attr_Destroy(r); }
};
// Serves the name row, read from the name field. The filter is made without terms, so this row
// says nothing about how a filter releases them.
template <>
struct record_maker<RtrT_Firewall_Filter> {
    static RtrT_Firewall_Filter *make() { return Rtr_Firewall_Filter_Create(); }
    static void destroy(RtrT_Firewall_Filter *r) { Rtr_Firewall_Filter_Destroy(r); }
};
// Serves the name row for a term that is not part of a filter. Its own destroy releases it,
// together with the last text that the row stored.
template <>
struct record_maker<RtrT_Firewall_Filter_Term> {
    static RtrT_Firewall_Filter_Term *make() { return Rtr_Firewall_Filter_Term_Create(); }
    static void destroy(RtrT_Firewall_Filter_Term *r) { Rtr_Firewall_Filter_Term_Destroy(r); }
};
// Serves three rows: authentication key, MAC address and name. Their fields end in _str, and the
// rows read them directly.
template <>
struct record_maker<RtrT_HSRP_Group> {
    static RtrT_HSRP_Group *make() { return Rtr_HSRP_Group_Create(); }
    static void destroy(RtrT_HSRP_Group *r) { Rtr_HSRP_Group_Destroy(r); }
};
// Serves the name row, read from intf_name_str.
template <>
struct record_maker<RtrT_HSRP_Tracked_Interface> {
    // The create and destroy functions shorten Interface to Intf, while the type and the name
    // setter write it out in full.
    static RtrT_HSRP_Tracked_Interface *make() { return Rtr_HSRP_Tracked_Intf_Create(); }
    static void destroy(RtrT_HSRP_Tracked_Interface *r) { Rtr_HSRP_Tracked_Intf_Destroy(r); }
};
// Serves the router id row. The setter is called From_String, yet the row expects the text back
// unchanged from router_id, so the id is kept as text and not converted.
template <>
struct record_maker<RtrT_IPX> {
    static RtrT_IPX *make() { return Rtr_IPX_Create(); }
    static void destroy(RtrT_IPX *r) { Rtr_IPX_Destroy(r); }
};
// Serves the label row through the getter. This type, the extended one and the SAP one each have
// their own label functions, so each needs a row and a maker of its own.
template <>
struct record_maker<RtrT_IPX_ACL> {
    static RtrT_IPX_ACL *make() { return Rtr_IPX_ACL_Create(); }
    static void destroy(RtrT_IPX_ACL *r) { Rtr_IPX_ACL_Destroy(r); }
};
// Serves the label row of the extended list. Nothing is shared with the plain list in the table:
// setter, getter, create and destroy are all separate functions.
template <>
struct record_maker<RtrT_IPX_ACL_Extended> {
    static RtrT_IPX_ACL_Extended *make() { return Rtr_IPX_ACL_Extended_Create(); }
    static void destroy(RtrT_IPX_ACL_Extended *r) { Rtr_IPX_ACL_Extended_Destroy(r); }
};
// Serves two rows, for the receive filter and the send filter. The rows read one field each, so a
// setter that wrote to the opposite direction would be reported as having stored nothing, as long
// as the fields start out null.
template <>
struct record_maker<RtrT_IPX_ACL_Filter> {
    static RtrT_IPX_ACL_Filter *make() { return Rtr_IPX_ACL_Filter_Create(); }
    static void destroy(RtrT_IPX_ACL_Filter *r) { Rtr_IPX_ACL_Filter_Destroy(r); }
};
// Serves the label row of the SAP list, read through its getter, in the same way as the two lists
// above.
template <>
struct record_maker<RtrT_IPX_ACL_SAP> {
    static RtrT_IPX_ACL_SAP *make() { return Rtr_IPX_ACL_SAP_Create(); }
    static void destroy(RtrT_IPX_ACL_SAP *r) { Rtr_IPX_ACL_SAP_Destroy(r); }
};
// Serves two rows, the helper address and the helper address list. The list is a single text too:
// it is read from the helper_list field, while the address has a getter.
template <>
struct record_maker<RtrT_IPX_Interface> {
    static RtrT_IPX_Interface *make() { return Rtr_IPX_Interface_Create(); }
    static void destroy(RtrT_IPX_Interface *r) { Rtr_IPX_Interface_Destroy(r); }
};
// Serves four rows, one for each pairing of receive or send with router filter or SAP filter. All
// of them use getters.
template <>
struct record_maker<RtrT_IPX_Interface_EIGRP> {
    // The record is made on its own instead of through an IPX interface, so the row controls its
    // whole life and no parent releases it.
    static RtrT_IPX_Interface_EIGRP *make() { return Rtr_IPX_Interface_EIGRP_Create(); }
    static void destroy(RtrT_IPX_Interface_EIGRP *r) { Rtr_IPX_Interface_EIGRP_Destroy(r); }
};
// Serves five rows: the default-only text and the receive and send filters for routes and for
// periodic SAP.
template <>
struct record_maker<RtrT_IPX_Interface_RIP> {
    // Advertise_Default_Only sounds like a switch but is a text here, and its setter must follow
    // the same copy rule as the filters.
    static RtrT_IPX_Interface_RIP *make() { return Rtr_IPX_Interface_RIP_Create(); }
    static void destroy(RtrT_IPX_Interface_RIP *r) { Rtr_IPX_Interface_RIP_Destroy(r); }
};
// Serves five rows: helper address, input filter, output filter and the GGS and GNS output
// filters. Each has a getter of its own, which the row uses after every call to the setter.
template <>
struct record_maker<RtrT_IPX_Interface_SAP> {
    static RtrT_IPX_Interface_SAP *make() { return Rtr_IPX_Interface_SAP_Create(); }
    static void destroy(RtrT_IPX_Interface_SAP *r) { Rtr_IPX_Interface_SAP_Destroy(r); }
};
// Serves four rows, receive and send for routes and for periodic SAP. The names repeat those of
// the interface record above without the word Interface, so take care to change the right one.
template <>
struct record_maker<RtrT_IPX_RIP> {
    static RtrT_IPX_RIP *make() { return Rtr_IPX_RIP_Create(); }
    static void destroy(RtrT_IPX_RIP *r) { Rtr_IPX_RIP_Destroy(r); }
};
// Serves two rows, receive filter and send filter, both read from fields. The ACL filter record
// has fields of the same names but is a different type with its own setters.
template <>
struct record_maker<RtrT_IPX_SAP_Filter> {
    static RtrT_IPX_SAP_Filter *make() { return Rtr_IPX_SAP_Filter_Create(); }
    static void destroy(RtrT_IPX_SAP_Filter *r) { Rtr_IPX_SAP_Filter_Destroy(r); }
};
// Serves four rows: address, name, service type and socket. The name is kept in the field
// server_name, and the others are kept in fields named after their setters.
template <>
struct record_maker<RtrT_IPX_SAP_Static_Route> {
    // Service type and socket are stored as text, so "Alpha-1" must come back unchanged from them
    // as well.
    static RtrT_IPX_SAP_Static_Route *make() { return Rtr_IPX_SAP_Static_Route_Create(); }
    static void destroy(RtrT_IPX_SAP_Static_Route *r) { Rtr_IPX_SAP_Static_Route_Destroy(r); }
};
// Serves three rows: network, mask and next hop. As with the router id, the From_String setters
// keep the text as given, and the rows read it back from the fields.
template <>
struct record_maker<RtrT_IPX_Static_Route> {
    static RtrT_IPX_Static_Route *make() { return Rtr_IPX_Static_Route_Create(); }
    static void destroy(RtrT_IPX_Static_Route *r) { Rtr_IPX_Static_Route_Destroy(r); }
};
// Serves the process id row. The id is text here, set and read through functions, and the
// interface record further down keeps a process id of its own.
template <>
struct record_maker<RtrT_ISIS_Instance> {
    // The creator takes a number; 0 will do because the process id under test is set separately.
    static RtrT_ISIS_Instance *make() { return Rtr_ISIS_Instance_Create(0); }
    static void destroy(RtrT_ISIS_Instance *r) { Rtr_ISIS_Instance_Destroy(r); }
};
// Serves nine rows, more than any other maker here. Seven read back through getters; the alias
// information and the VRF name are read from their fields.
template <>
struct record_maker<RtrT_Interface> {
    // A physical interface stands in for the other kinds, so the rows say nothing about setters
    // that might treat another kind differently.
    static RtrT_Interface *make() { return Rtr_Interface_Physical_Create(); }
    // Releases the interface with whatever text the row left in it. Just one of the nine texts was
    // set, so the others must be accepted as the creator left them.
    static void destroy(RtrT_Interface *r) { Rtr_Interface_Destroy(r); }
};
// Serves the key chain row, read from key_chain_str. The setter spells the word Authentification,
// and the name in the table has to keep that spelling to match it.
template <>
struct record_maker<RtrT_Interface_EIGRP_AS> {
    static RtrT_Interface_EIGRP_AS *make() { return Rtr_Interface_EIGRP_AS_Create(); }
    static void destroy(RtrT_Interface_EIGRP_AS *r) { Rtr_Interface_EIGRP_AS_Destroy(r); }
};
// Serves the parent name row through the getter. The record is not attached to an interface, so
// the parent name is just a text and need not name anything that exists.
template <>
struct record_maker<RtrT_Interface_EtherChannel> {
    static RtrT_Interface_EtherChannel *make() { return Rtr_Interface_EtherChannel_Create(); }
    static void destroy(RtrT_Interface_EtherChannel *r) { Rtr_Interface_EtherChannel_Destroy(r); }
};
// Serves the process id row, read from process_id_str. It is the interface side of the same kind
// of text that the IS-IS instance holds.
template <>
struct record_maker<RtrT_Interface_ISIS> {
    static RtrT_Interface_ISIS *make() { return Rtr_Interface_ISIS_Create(); }
    static void destroy(RtrT_Interface_ISIS *r) { Rtr_Interface_ISIS_Destroy(r); }
};
// Serves the key row, read from key_str. As with the hash table entry, the mapping is in no
// collection, so its key may change freely.
template <>
struct record_maker<RtrT_Interface_Layer2_PVC_Mapping_Entry> {
    static RtrT_Interface_Layer2_PVC_Mapping_Entry *make() { return Rtr_Interface_Layer2_PVC_Mapping_Entry_Create(); }
    static void destroy(RtrT_Interface_Layer2_PVC_Mapping_Entry *r) { Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy(r); }
};
template <>
struct record_maker<RtrT_Interface_MPLS> {
    static RtrT_Interface_MPLS *make() { return Rtr_Interface_MPLS_Create(); }
    static void destroy(RtrT_Interface_MPLS *r) { Rtr_Interface_MPLS_Destroy(r); }
};
// Serves two rows, the authentication string and the responding interface. The setters start with
// Rtr_NHRP, without the word Interface that the type, create and destroy carry.
template <>
struct record_maker<RtrT_Interface_NHRP> {
    static RtrT_Interface_NHRP *make() { return Rtr_Interface_NHRP_Create(); }
    static void destroy(RtrT_Interface_NHRP *r) { Rtr_Interface_NHRP_Destroy(r); }
};
// Serves the source interface name row through its getter. The setter leaves out Params but takes
// the parameter record, not the interface.
template <>
struct record_maker<RtrT_Interface_Tunnel_Params> {
    static RtrT_Interface_Tunnel_Params *make() { return Rtr_Interface_Tunnel_Params_Create(); }
    static void destroy(RtrT_Interface_Tunnel_Params *r) { Rtr_Interface_Tunnel_Params_Destroy(r); }
};
// Serves the name row, read through a getter. The list is made without entries; these have a maker
// of their own below.
template <>
struct record_maker<RtrT_Legacy_SB_ACL> {
    static RtrT_Legacy_SB_ACL *make() { return Rtr_Legacy_SB_ACL_Create(); }
    static void destroy(RtrT_Legacy_SB_ACL *r) { Rtr_Legacy_SB_ACL_Destroy(r); }
};
// Serves four rows, address and mask for source and for destination, read from four separate
// fields.
template <>
struct record_maker<RtrT_Legacy_SB_ACL_Entry> {
    // The entry is not linked to a list, so the destroy below is what releases it and its texts.
    static RtrT_Legacy_SB_ACL_Entry *make() { return Rtr_Legacy_SB_ACL_Entry_Create(); }
    static void destroy(RtrT_Legacy_SB_ACL_Entry *r) { Rtr_Legacy_SB_ACL_Entry_Destroy(r); }
};
// Serves the virtual MAC address row, read from the virtual_mac field.
template <>
struct record_maker<RtrT_Legacy_SB_Ring_Group> {
    // The creator wants a number, here 1; the row does not look at it again.
    static RtrT_Legacy_SB_Ring_Group *make() { return Rtr_Legacy_SB_Ring_Group_Create(1); }
    static void destroy(RtrT_Legacy_SB_Ring_Group *r) { Rtr_Legacy_SB_Ring_Group_Destroy(r); }
};
// Serves two rows, the input and the output address list. Each list is one text, not a list
// object, and is read straight from its field.
template <>
struct record_maker<RtrT_Legacy_Source_Intf> {
    // The type is called Source_Intf but the functions say SB_Intf, so both names have to be
    // searched for when this record changes.
    static RtrT_Legacy_Source_Intf *make() { return Rtr_Legacy_SB_Intf_Create(); }
    static void destroy(RtrT_Legacy_Source_Intf *r) { Rtr_Legacy_SB_Intf_Destroy(r); }
};
// Serves three rows: name, source interface name and tag. Name and tag have getters, and the
// source interface is read from src_intf_name.
template <>
struct record_maker<RtrT_MPLS_LSP> {
    static RtrT_MPLS_LSP *make() { return Rtr_MPLS_LSP_Create(); }
    static void destroy(RtrT_MPLS_LSP *r) { Rtr_MPLS_LSP_Destroy(r); }
};
// Serves the path name row, read from path_name. The path is not part of an LSP here.
template <>
struct record_maker<RtrT_MPLS_LSP_Path> {
    static RtrT_MPLS_LSP_Path *make() { return Rtr_MPLS_LSP_Path_Create(); }
    static void destroy(RtrT_MPLS_LSP_Path *r) { Rtr_MPLS_LSP_Path_Destroy(r); }
};
// Serves the path name row of a named path, which unlike the LSP path above is read through a
// getter. The doubled Path_Path in the setter name is how the function is really spelled.
template <>
struct record_maker<RtrT_MPLS_Named_Path> {
    static RtrT_MPLS_Named_Path *make() { return Rtr_MPLS_Named_Path_Create(); }
    static void destroy(RtrT_MPLS_Named_Path *r) { Rtr_MPLS_Named_Path_Destroy(r); }
};
// Serves the row for the name of the next hop, read from next_hop_name. The hop is not added to a
// named path, so its own destroy releases it.
template <>
struct record_maker<RtrT_MPLS_Named_Path_Next_Hop> {
    static RtrT_MPLS_Named_Path_Next_Hop *make() { return Rtr_MPLS_Named_Path_Next_Hop_Create(); }
    static void destroy(RtrT_MPLS_Named_Path_Next_Hop *r) { Rtr_MPLS_Named_Path_Next_Hop_Destroy(r); }
};
// Serves the name row, read from the name field, with no MPLS instance around the record.
template <>
struct record_maker<RtrT_MPLS_Resource_Class> {
    static RtrT_MPLS_Resource_Class *make() { return Rtr_MPLS_Resource_Class_Create(); }
    static void destroy(RtrT_MPLS_Resource_Class *r) { Rtr_MPLS_Resource_Class_Destroy(r); }
};
// Serves the LSP tag row, read from lsp_tag.
template <>
struct record_maker<RtrT_MPLS_TE_LSP_Flooding_Info> {
    // The functions drop the Info at the end of the type name.
    static RtrT_MPLS_TE_LSP_Flooding_Info *make() { return Rtr_MPLS_TE_LSP_Flooding_Create(); }
    static void destroy(RtrT_MPLS_TE_LSP_Flooding_Info *r) { Rtr_MPLS_TE_LSP_Flooding_Destroy(r); }
};
// Serves two rows. The process id is a text set and read through functions whose names contain
// String, and the VRF name is read from its field.
template <>
struct record_maker<RtrT_OSPF_Instance> {
    // The 0 given to the creator is separate from the process id text that the row sets, so it has
    // no effect on the comparison.
    static RtrT_OSPF_Instance *make() { return Rtr_OSPF_Instance_Create(0); }
    static void destroy(RtrT_OSPF_Instance *r) { Rtr_OSPF_Instance_Destroy(r); }
};
// Serves four rows: name, hostname, description and resource class name. All are read through
// getters.
template <>
struct record_maker<RtrT_PIX_FWSM_Context> {
    // The resource class is held by name, so the context can be tested without making a class
    // record.
    static RtrT_PIX_FWSM_Context *make() { return Rtr_PIX_FWSM_Context_Create(); }
    static void destroy(RtrT_PIX_FWSM_Context *r) { Rtr_PIX_FWSM_Context_Destroy(r); }
};
// Serves the security zone row through its getter. The zone is stored as a text on the group, so
// no zone object is needed.
template <>
struct record_maker<RtrT_PIX_Network_Object_Group> {
    static RtrT_PIX_Network_Object_Group *make() { return Rtr_PIX_Network_Object_Group_Create(); }
    static void destroy(RtrT_PIX_Network_Object_Group *r) { Rtr_PIX_Network_Object_Group_Destroy(r); }
};
// Serves three rows: auxiliary id, description and label. Path lists, community lists and prefix
// filters have the same three texts, each with its own set of functions, which is why the rows are
// repeated for each type.
template <>
struct record_maker<RtrT_Packet_Filter> {
    static RtrT_Packet_Filter *make() { return Rtr_Packet_Filter_Create(); }
    static void destroy(RtrT_Packet_Filter *r) { Rtr_Packet_Filter_Destroy(r); }
};
// Serves the label row through the getter. The policy is made without terms, so destroy has just
// the policy and its label to deal with.
template <>
struct record_maker<RtrT_Policy> {
    static RtrT_Policy *make() { return Rtr_Policy_Create(); }
    static void destroy(RtrT_Policy *r) { Rtr_Policy_Destroy(r); }
};
// Serves the name row, read straight from the name field. The template stands alone and is not
// registered anywhere by this table.
template <>
struct record_maker<RtrT_Policy_Damping_Template> {
    static RtrT_Policy_Damping_Template *make() { return Rtr_Policy_Damping_Template_Create(); }
    static void destroy(RtrT_Policy_Damping_Template *r) { Rtr_Policy_Damping_Template_Destroy(r); }
};
// Serves the name row through its getter. Note that a policy has a label while its terms have
// names, so the two rows use differently named setters.
template <>
struct record_maker<RtrT_Policy_Term> {
    static RtrT_Policy_Term *make() { return Rtr_Policy_Term_Create(); }
    static void destroy(RtrT_Policy_Term *r) { Rtr_Policy_Term_Destroy(r); }
};
// Serves the name row of a policy tree, also through a getter. Tree, policy and term are made
// separately, and no row links them.
template <>
struct record_maker<RtrT_Policy_Tree> {
    static RtrT_Policy_Tree *make() { return Rtr_Policy_Tree_Create(); }
    static void destroy(RtrT_Policy_Tree *r) { Rtr_Policy_Tree_Destroy(r); }
};
// Serves three rows, auxiliary id, description and label, all through getters, in the same pattern
// as the packet filter.
template <>
struct record_maker<RtrT_Prefix_Filter> {
    static RtrT_Prefix_Filter *make() { return Rtr_Prefix_Filter_Create(); }
    static void destroy(RtrT_Prefix_Filter *r) { Rtr_Prefix_Filter_Destroy(r); }
};
// Serves the remark row, which is the one text of an entry in this table. The entry is in no
// filter and is released by its own destroy.
template <>
struct record_maker<RtrT_Prefix_Filter_Entry> {
    static RtrT_Prefix_Filter_Entry *make() { return Rtr_Prefix_Filter_Entry_Create(); }
    static void destroy(RtrT_Prefix_Filter_Entry *r) { Rtr_Prefix_Filter_Entry_Destroy(r); }
};
// Serves two rows, the secondary MSFC file name, read from a field, and the domain name, read
// through a getter.
template <>
struct record_maker<RtrT_Preparser_State> {
    // The file name setter starts with Rtr_Preparser_Secondary, without State, though it takes
    // this state record like the domain name setter.
    static RtrT_Preparser_State *make() { return Rtr_Preparser_State_Create(); }
    static void destroy(RtrT_Preparser_State *r) { Rtr_Preparser_State_Destroy(r); }
};
// Serves the interface name row through its getter. The record is separate from the preparser
// state above and is not hung on one.
template <>
struct record_maker<RtrT_Preparser_State_Intf> {
    static RtrT_Preparser_State_Intf *make() { return Rtr_Preparser_State_Intf_Create(); }
    static void destroy(RtrT_Preparser_State_Intf *r) { Rtr_Preparser_State_Intf_Destroy(r); }
};
// Serves the name row. The QoS makers from here on follow one pattern: a bare record, with most
// rows reading the name field directly.
template <>
struct record_maker<RtrT_QoS_Class_Based_WFQ_Profile> {
    static RtrT_QoS_Class_Based_WFQ_Profile *make() { return Rtr_QoS_Class_Based_WFQ_Profile_Create(); }
    static void destroy(RtrT_QoS_Class_Based_WFQ_Profile *r) { Rtr_QoS_Class_Based_WFQ_Profile_Destroy(r); }
};
// Serves the name row of this profile type. DWFQ and DWRR differ by two letters in the type, the
// functions and the row, so check all three when copying one for the other.
template <>
struct record_maker<RtrT_QoS_DWFQ_Profile> {
    static RtrT_QoS_DWFQ_Profile *make() { return Rtr_QoS_DWFQ_Profile_Create(); }
    static void destroy(RtrT_QoS_DWFQ_Profile *r) { Rtr_QoS_DWFQ_Profile_Destroy(r); }
};
// Serves the name row, read from the field. A wrong pairing of this type with the functions of the
// DWFQ profile would be rejected by the compiler as long as the two are distinct types.
template <>
struct record_maker<RtrT_QoS_DWRR_Profile> {
    static RtrT_QoS_DWRR_Profile *make() { return Rtr_QoS_DWRR_Profile_Create(); }
    static void destroy(RtrT_QoS_DWRR_Profile *r) { Rtr_QoS_DWRR_Profile_Destroy(r); }
};
// Serves the name row. The profile holds no drop points that the table adds, so the text is what
// the row exercises.
template <>
struct record_maker<RtrT_QoS_Drop_Profile> {
    static RtrT_QoS_Drop_Profile *make() { return Rtr_QoS_Drop_Profile_Create(); }
    static void destroy(RtrT_QoS_Drop_Profile *r) { Rtr_QoS_Drop_Profile_Destroy(r); }
};
// Serves the name row of the flow-based profile, whose functions are separate from the class-based
// ones above.
template <>
struct record_maker<RtrT_QoS_Flow_Based_WFQ_Profile> {
    static RtrT_QoS_Flow_Based_WFQ_Profile *make() { return Rtr_QoS_Flow_Based_WFQ_Profile_Create(); }
    static void destroy(RtrT_QoS_Flow_Based_WFQ_Profile *r) { Rtr_QoS_Flow_Based_WFQ_Profile_Destroy(r); }
};
// Serves the name row, read from the name field. No traffic policy refers to this policer, so
// renaming it here affects nothing else.
template <>
struct record_maker<RtrT_QoS_Policer> {
    static RtrT_QoS_Policer *make() { return Rtr_QoS_Policer_Create(); }
    static void destroy(RtrT_QoS_Policer *r) { Rtr_QoS_Policer_Destroy(r); }
};
// Serves the name row.
template <>
struct record_maker<RtrT_QoS_Queue_Match_Protocol_Info> {
    // Create and destroy carry Info at the end and the word is missing from the setter,
    // Rtr_QoS_Queue_Match_Protocol_Name_Set, which nevertheless takes this record.
    static RtrT_QoS_Queue_Match_Protocol_Info *make() { return Rtr_QoS_Queue_Match_Protocol_Info_Create(); }
    static void destroy(RtrT_QoS_Queue_Match_Protocol_Info *r) { Rtr_QoS_Queue_Match_Protocol_Info_Destroy(r); }
};
// Serves two rows, MAC address and mask. Both are kept as text in fields, so a value that is no
// address at all still has to come back unchanged.
template <>
struct record_maker<RtrT_QoS_Rate_Limit_ACL> {
    static RtrT_QoS_Rate_Limit_ACL *make() { return Rtr_QoS_Rate_Limit_ACL_Create(); }
    static void destroy(RtrT_QoS_Rate_Limit_ACL *r) { Rtr_QoS_Rate_Limit_ACL_Destroy(r); }
};
// Serves the name row. The map is made empty, and the row leaves it so.
template <>
struct record_maker<RtrT_QoS_Table_Map> {
    static RtrT_QoS_Table_Map *make() { return Rtr_QoS_Table_Map_Create(); }
    static void destroy(RtrT_QoS_Table_Map *r) { Rtr_QoS_Table_Map_Destroy(r); }
};
// Serves two rows, description and name, both read from fields. One is set in each run, so destroy
// sees a class with a description but no name set, and the reverse.
template <>
struct record_maker<RtrT_QoS_Traffic_Class> {
    static RtrT_QoS_Traffic_Class *make() { return Rtr_QoS_Traffic_Class_Create(); }
    static void destroy(RtrT_QoS_Traffic_Class *r) { Rtr_QoS_Traffic_Class_Destroy(r); }
};
// Serves two rows. The description is read from its field and the name through a getter, unlike
// the traffic class, where both come from fields.
template <>
struct record_maker<RtrT_QoS_Traffic_Policy> {
    static RtrT_QoS_Traffic_Policy *make() { return Rtr_QoS_Traffic_Policy_Create(); }
    static void destroy(RtrT_QoS_Traffic_Policy *r) { Rtr_QoS_Traffic_Policy_Destroy(r); }
};
// Serves the name row, read from the field after each call to the setter.
template <>
struct record_maker<RtrT_QoS_Traffic_Shaper> {
    static RtrT_QoS_Traffic_Shaper *make() { return Rtr_QoS_Traffic_Shaper_Create(); }
    static void destroy(RtrT_QoS_Traffic_Shaper *r) { Rtr_QoS_Traffic_Shaper_Destroy(r); }
};
// Serves the name row of the last QoS type in this list, with the same direct read of the name
// field.
template <>
struct record_maker<RtrT_QoS_WRED_Profile> {
    static RtrT_QoS_WRED_Profile *make() { return Rtr_QoS_WRED_Profile_Create(); }
    static void destroy(RtrT_QoS_WRED_Profile *r) { Rtr_QoS_WRED_Profile_Destroy(r); }
};
// Serves the VRF name row. The field is called vrf_instance_name here, whereas the BGP, EIGRP and
// OSPF instances call theirs vrf_name.
template <>
struct record_maker<RtrT_RIP_Instance> {
    static RtrT_RIP_Instance *make() { return Rtr_RIP_Instance_Create(); }
    static void destroy(RtrT_RIP_Instance *r) { Rtr_RIP_Instance_Destroy(r); }
};
// Serves three rows: IP address, interface name and virtual MAC address, all read from fields.
template <>
struct record_maker<RtrT_RSRB_Peer> {
    // The creator takes a number, as the ring group's does, and 1 is passed in both places. The
    // rows do not depend on it.
    static RtrT_RSRB_Peer *make() { return Rtr_RSRB_Peer_Create(1); }
    static void destroy(RtrT_RSRB_Peer *r) { Rtr_RSRB_Peer_Destroy(r); }
};
// Serves the IS-IS process id row. The setter speaks of a process id, but the text is kept in the
// field process_tag.
template <>
struct record_maker<RtrT_Redist_Metrics> {
    // The type shortens Redistribution to Redist while the functions write it out; the argument 0
    // plays no part in the row.
    static RtrT_Redist_Metrics *make() { return Rtr_Redistribution_Metrics_Create(0); }
    static void destroy(RtrT_Redist_Metrics *r) { Rtr_Redistribution_Metrics_Destroy(r); }
};
// Serves the name row, read from VRF_name. The capital letters in the field are real, and the
// static route record uses the same spelling.
template <>
struct record_maker<RtrT_Redistribution_VRF> {
    static RtrT_Redistribution_VRF *make() { return Rtr_Redistribution_VRF_Create(); }
    static void destroy(RtrT_Redistribution_VRF *r) { Rtr_Redistribution_VRF_Destroy(r); }
};
// Serves eight rows. Hostname and virtual template interface are read through getters; chassis
// type, OS version, platform series and the three source file names come from fields.
template <>
struct record_maker<RtrT_Router_Desc> {
    // This is the same kind of record that the device maker attaches to its router. Here it stands
    // alone, so the description setters are tested without a device in between.
    static RtrT_Router_Desc *make() { return Rtr_Description_Create(); }
    static void destroy(RtrT_Router_Desc *r) { Rtr_Description_Destroy(r); }
};
// Serves three rows: name, options and vendor name. The options have a getter, and the other two
// are read from fields.
template <>
struct record_maker<RtrT_Router_Plugin> {
    // The plugin record is made empty. No plugin is loaded or run to test its texts.
    static RtrT_Router_Plugin *make() { return Rtr_Plugin_Create(); }
    static void destroy(RtrT_Router_Plugin *r) { Rtr_Plugin_Destroy(r); }
};
// Serves three rows: interface name, table and VRF name, read from the fields intf_name,
// table_name and VRF_name. The route needs no destination for this, because the row never uses it
// as a route.
template <>
struct record_maker<RtrT_Static_Route> {
    static RtrT_Static_Route *make() { return Rtr_Static_Route_Create(); }
    static void destroy(RtrT_Static_Route *r) { Rtr_Static_Route_Destroy(r); }
};

// One line of the table. The type of the record is hidden inside run, so rows for many different
// record types fit into one vector and one loop can run them.
struct self_set_case {
    const char *name;
    /* Runs the case on a record of its own; an empty text when sound, else what went wrong. */
    std::function<std::string()> run;
};

// Puts real text in quotes, so an empty text shows as "" and cannot be confused with a null
// pointer in a failure message.
std::string shown(const char *text) { return text ? "\"" + std::string(text) + "\"" : "(null)"; }

/* Sets a text, then the stored text itself, then (unless `parts` is false, for a getter that
 * names a known value rather than returning the text) the stored text from its second
 * character: each must leave the field holding that text. */
template <typename T, typename Setter, typename Getter>
self_set_case self_set_row(const char *name, Setter set, Getter get, bool parts = true) {
    // Nothing is made while the table is built: the row just stores copies of the setter and the
    // getter. The record is created when run is called and is gone again when it returns, so the
    // table holds no pool memory between tests.
    return {name, [set, get, parts]() -> std::string {
                T *r = record_maker<T>::make();
                // Leaves at once because there is no record to set or to destroy. Later faults are
                // collected in a string instead, so that they reach the destroy below.
                if (!r) return "no record";
                std::string fault;
                set(r, "Alpha-1");
                // The pointer leads to the record's own text, which is what makes the next call to
                // the setter a self-set. A null here ends the checks, since there would be nothing
                // to pass back.
                if (const char *stored = get(r); !stored) {
                    fault = "the setter stored nothing";
                } else {
                    // A copy is taken while the stored text is certainly alive. The setter may
                    // release the memory behind stored, so from the next call on the comparison
                    // must use before and not the old pointer.
                    const std::string before = stored;
                    set(r, stored);
                    // Asks the getter again, because the field may now point to new memory. A
                    // setter that frees first and copies afterwards would read released memory,
                    // and the text could come out changed or null.
                    if (!get(r) || before != get(r)) {
                        fault = "its own text became " + shown(get(r));
                    } else if (parts) {
                        set(r, get(r) + 1);
                        // The setter was given a pointer one character into its own text, so
                        // "Alpha-1" must become "lpha-1". This catches a setter that just compares
                        // the two pointers for equality: a pointer into the middle differs from
                        // the start but lies in the same block.
                        if (!get(r) || before.substr(1) != get(r)) fault = "a part of its own text became " + shown(get(r));
                    }
                }
                // Reached on every path that made a record, so a fault does not also leave a
                // record behind.
                record_maker<T>::destroy(r);
                // The message holds its own copy of the texts, so it can be used after the record
                // is gone.
                return fault;
            }};
}

// Returns the table of setters under test. A new text setter is covered by adding a row here, plus
// a record_maker specialization if its type has none; nothing finds setters by itself.
const std::vector<self_set_case> &self_set_cases() {
    // Built on the first call and kept from then on. The first argument is the name printed on a
    // failure and is not tied to the setter beside it, so change both together. Each getter states
    // const char * as its return type, which gives functions and fields the same form whether they
    // yield char * or const char *.
    static const std::vector<self_set_case> cases = {
        self_set_row<RtrT_AS_Path_List>(
            "Rtr_AS_Path_List_Auxiliary_Id_Set", Rtr_AS_Path_List_Auxiliary_Id_Set,
            [](RtrT_AS_Path_List *r) -> const char * { return Rtr_AS_Path_List_Auxiliary_Id_Get(r); }),
        self_set_row<RtrT_AS_Path_List>("Rtr_AS_Path_List_Description_Set", Rtr_AS_Path_List_Description_Set,
                                        [](RtrT_AS_Path_List *r) -> const char * { return Rtr_AS_Path_List_Description_Get(r); }),
        self_set_row<RtrT_AS_Path_List_Entry>(
            "Rtr_AS_Path_List_Entry_Regular_Expression_Set", Rtr_AS_Path_List_Entry_Regular_Expression_Set,
            [](RtrT_AS_Path_List_Entry *r) -> const char * { return Rtr_AS_Path_List_Entry_Regular_Expression_Get(r); }),
        self_set_row<RtrT_AS_Path_List>("Rtr_AS_Path_List_Label_Set", Rtr_AS_Path_List_Label_Set,
                                        [](RtrT_AS_Path_List *r) -> const char * { return Rtr_AS_Path_List_Label_Get(r); }),
        self_set_row<RtrT_AS_Path_Match>(
            "Rtr_AS_Path_Match_Regexp_Contents_Set", Rtr_AS_Path_Match_Regexp_Contents_Set,
            [](RtrT_AS_Path_Match *r) -> const char * { return Rtr_AS_Path_Match_Regexp_Contents_Get(r); }),
        self_set_row<RtrT_BGP_Peer_Group>("Rtr_BGP_Peergroup_Description_Set", Rtr_BGP_Peergroup_Description_Set,
                                          [](RtrT_BGP_Peer_Group *r) -> const char * { return r->description; }),
        self_set_row<RtrT_BGP_Peer_Group>("Rtr_BGP_Peergroup_Name_Set", Rtr_BGP_Peergroup_Name_Set,
                                          [](RtrT_BGP_Peer_Group *r) -> const char * { return r->name; }),
        self_set_row<RtrT_BGP_Route_Reflector>("Rtr_BGP_Route_Refl_Cluster_ID_Set", Rtr_BGP_Route_Refl_Cluster_ID_Set,
                                               [](RtrT_BGP_Route_Reflector *r) -> const char * { return r->cluster_id; }),
        self_set_row<RtrT_BGP_VPN_Instance>("Rtr_BGP_VPN_Instance_Name_Set", Rtr_BGP_VPN_Instance_Name_Set,
                                            [](RtrT_BGP_VPN_Instance *r) -> const char * { return r->name; }),
        self_set_row<RtrT_BGP_VPN_Instance>("Rtr_BGP_VPN_Instance_Route_Distinguisher_Set",
                                            Rtr_BGP_VPN_Instance_Route_Distinguisher_Set,
                                            [](RtrT_BGP_VPN_Instance *r) -> const char * { return r->route_distinguisher; }),
        self_set_row<RtrT_BGP_VPN_Route_Target>("Rtr_BGP_VPN_Route_Target_ID_Set", Rtr_BGP_VPN_Route_Target_ID_Set,
                                                [](RtrT_BGP_VPN_Route_Target *r) -> const char * { return r->id; }),
        self_set_row<RtrT_BGP_Instance>("Rtr_BGP_VRF_Instance_Name_Set", Rtr_BGP_VRF_Instance_Name_Set,
                                        [](RtrT_BGP_Instance *r) -> const char * { return r->vrf_name; }),
        self_set_row<RtrT_CDP_Neighbor>("Rtr_CDP_Neighbor_Device_Key_Set", Rtr_CDP_Neighbor_Device_Key_Set,
                                        [](RtrT_CDP_Neighbor *r) -> const char * { return r->device_key; }),
        self_set_row<RtrT_CDP_Neighbor>("Rtr_CDP_Neighbor_Device_Platform_Set", Rtr_CDP_Neighbor_Device_Platform_Set,
                                        [](RtrT_CDP_Neighbor *r) -> const char * { return r->device_platform; }),
        self_set_row<RtrT_CDP_Neighbor>("Rtr_CDP_Neighbor_Device_Serial_Number_Set", Rtr_CDP_Neighbor_Device_Serial_Number_Set,
                                        [](RtrT_CDP_Neighbor *r) -> const char * { return r->device_serial_number; }),
        self_set_row<RtrT_CDP_Neighbors_Hash_Table_Entry>(
            "Rtr_CDP_Neighbors_Hash_Table_Entry_Key_Set", Rtr_CDP_Neighbors_Hash_Table_Entry_Key_Set,
            [](RtrT_CDP_Neighbors_Hash_Table_Entry *r) -> const char * { return r->key; }),
        self_set_row<RtrT_Community_List>(
            "Rtr_Community_List_Auxiliary_Id_Set", Rtr_Community_List_Auxiliary_Id_Set,
            [](RtrT_Community_List *r) -> const char * { return Rtr_Community_List_Auxiliary_Id_Get(r); }),
        self_set_row<RtrT_Community_List>(
            "Rtr_Community_List_Description_Set", Rtr_Community_List_Description_Set,
            [](RtrT_Community_List *r) -> const char * { return Rtr_Community_List_Description_Get(r); }),
        self_set_row<RtrT_Community_List_Entry>(
            "Rtr_Community_List_Entry_Regular_Expression_Set", Rtr_Community_List_Entry_Regular_Expression_Set,
            [](RtrT_Community_List_Entry *r) -> const char * { return Rtr_Community_List_Entry_Regular_Expression_Get(r); }),
        self_set_row<RtrT_Community_List>("Rtr_Community_List_Label_Set", Rtr_Community_List_Label_Set,
                                          [](RtrT_Community_List *r) -> const char * { return Rtr_Community_List_Label_Get(r); }),
        self_set_row<RtrT_DLSW_Local_Peer>("Rtr_DLSW_Local_Peer_Address_Set", Rtr_DLSW_Local_Peer_Address_Set,
                                           [](RtrT_DLSW_Local_Peer *r) -> const char * { return r->peer_address; }),
        self_set_row<RtrT_DLSW_Port>("Rtr_DLSW_Port_Interface_Name_Set", Rtr_DLSW_Port_Interface_Name_Set,
                                     [](RtrT_DLSW_Port *r) -> const char * { return r->interface_name; }),
        self_set_row<RtrT_DLSW_Remote_Peer>("Rtr_DLSW_Remote_Peer_Destination_MAC_Address_Set",
                                            Rtr_DLSW_Remote_Peer_Destination_MAC_Address_Set,
                                            [](RtrT_DLSW_Remote_Peer *r) -> const char * { return r->dest_mac; }),
        self_set_row<RtrT_DLSW_Remote_Peer>("Rtr_DLSW_Remote_Peer_Destination_MAC_Filter_Set",
                                            Rtr_DLSW_Remote_Peer_Destination_MAC_Filter_Set,
                                            [](RtrT_DLSW_Remote_Peer *r) -> const char * { return r->dest_mac_filter; }),
        self_set_row<RtrT_DLSW_Remote_Peer>("Rtr_DLSW_Remote_Peer_IP_Address_Set", Rtr_DLSW_Remote_Peer_IP_Address_Set,
                                            [](RtrT_DLSW_Remote_Peer *r) -> const char * { return r->ip_address; }),
        self_set_row<RtrT_DLSW_Remote_Peer>("Rtr_DLSW_Remote_Peer_Interface_Name_Set", Rtr_DLSW_Remote_Peer_Interface_Name_Set,
                                            [](RtrT_DLSW_Remote_Peer *r) -> const char * { return r->interface_name; }),
        self_set_row<RtrT_DNS>("Rtr_DNS_Default_Domain_Name_Set", Rtr_DNS_Default_Domain_Name_Set,
                               [](RtrT_DNS *r) -> const char * { return Rtr_DNS_Default_Domain_Name_Get(r); }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_Chassis_Type_Set", Rtr_Description_Chassis_Type_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return r->chassis_type; }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_Hostname_Set", Rtr_Description_Hostname_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return Rtr_Description_Hostname_Get(r); }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_Import_Second_Source_Filename_Set",
                                       Rtr_Description_Import_Second_Source_Filename_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return r->second_source_file; }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_Import_Source_Filename_Set", Rtr_Description_Import_Source_Filename_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return r->import_source_file; }),
        self_set_row<RtrT_Router_Desc>(
            "Rtr_Description_Mapping_Virtual_Template_Intf_Set", Rtr_Description_Mapping_Virtual_Template_Intf_Set,
            [](RtrT_Router_Desc *r) -> const char * { return Rtr_Description_Mapping_Virtual_Template_Intf_Get(r); }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_OS_Version_Set", Rtr_Description_OS_Version_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return r->os_version; }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_OT_Source_Filename_Set", Rtr_Description_OT_Source_Filename_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return r->ot_source_file; }),
        self_set_row<RtrT_Router_Desc>("Rtr_Description_Platform_Series_Set", Rtr_Description_Platform_Series_Set,
                                       [](RtrT_Router_Desc *r) -> const char * { return r->platform_series; }),
        self_set_row<RtrT_Device>("Rtr_Device_Chassis_Set", Rtr_Device_Chassis_Set,
                                  [](RtrT_Device *r) -> const char * { return Rtr_Device_Chassis_Get(r); }),
        self_set_row<RtrT_Device>("Rtr_Device_Hostname_Set", Rtr_Device_Hostname_Set,
                                  [](RtrT_Device *r) -> const char * { return Rtr_Device_Hostname_Get(r); }),
        self_set_row<RtrT_Device_Intf>("Rtr_Device_Intf_Set_Name", Rtr_Device_Intf_Set_Name,
                                       [](RtrT_Device_Intf *r) -> const char * { return Rtr_Device_Intf_Get_Name(r); }),
        self_set_row<RtrT_Device>("Rtr_Device_Orig_Hostname_Set", Rtr_Device_Orig_Hostname_Set,
                                  [](RtrT_Device *r) -> const char * { return Rtr_Device_Orig_Hostname_Get(r); }),
        self_set_row<RtrT_Device>("Rtr_Device_Second_Source_File_Set", Rtr_Device_Second_Source_File_Set,
                                  [](RtrT_Device *r) -> const char * { return Rtr_Device_Second_Source_File_Get(r); }),
        self_set_row<RtrT_Device>("Rtr_Device_Source_File_Set", Rtr_Device_Source_File_Set,
                                  [](RtrT_Device *r) -> const char * { return Rtr_Device_Source_File_Get(r); }),
        self_set_row<RtrT_Device>("Rtr_Device_Vendor_Name_Set", Rtr_Device_Vendor_Name_Set,
                                  [](RtrT_Device *r) -> const char * { return Rtr_Device_Vendor_Name_Get(r); }),
        self_set_row<RtrT_EIGRP_Neighbor>("Rtr_EIGRP_Neighbor_Interface_Set", Rtr_EIGRP_Neighbor_Interface_Set,
                                          [](RtrT_EIGRP_Neighbor *r) -> const char * { return r->interface_name; }),
        self_set_row<RtrT_EIGRP_Instance>("Rtr_EIGRP_VRF_Instance_Name_Set", Rtr_EIGRP_VRF_Instance_Name_Set,
                                          [](RtrT_EIGRP_Instance *r) -> const char * { return r->vrf_name; }),
        self_set_row<RtrT_Ext_Community_List_Entry>("Rtr_Ext_Community_List_Entry_Regular_Expression_Set",
                                                    Rtr_Ext_Community_List_Entry_Regular_Expression_Set,
                                                    [](RtrT_Ext_Community_List_Entry *r) -> const char * {
                                                        // Calls the extended list's own getter, matching the
                                                        // setter of the row; the plain community list entry
                                                        // has a similar name without Ext.
                                                        return Rtr_Ext_Community_List_Entry_Regular_Expression_Get(r);
                                                    }),
        self_set_row<RtrT_Ext_Community_List>(
            "Rtr_Ext_Community_List_Label_Set", Rtr_Ext_Community_List_Label_Set,
            [](RtrT_Ext_Community_List *r) -> const char * { return Rtr_Ext_Community_List_Label_Get(r); }),
        self_set_row<RtrT_Extended_Attr>("Rtr_Extended_Attr_Name_Set", Rtr_Extended_Attr_Name_Set,
                                         [](RtrT_Extended_Attr *r) -> const char * { return Rtr_Extended_Attr_Name_Get(r); }),
        self_set_row<RtrT_Extended_Attr>("Rtr_Extended_Attr_Value_Set", Rtr_Extended_Attr_Value_Set,
                                         [](RtrT_Extended_Attr *r) -> const char * { return Rtr_Extended_Attr_Value_Get(r); }),
        self_set_row<RtrT_Firewall_Filter>("Rtr_Firewall_Filter_Name_Set", Rtr_Firewall_Filter_Name_Set,
                                           [](RtrT_Firewall_Filter *r) -> const char * { return r->name; }),
        self_set_row<RtrT_Firewall_Filter_Term>("Rtr_Firewall_Filter_Term_Name_Set", Rtr_Firewall_Filter_Term_Name_Set,
                                                [](RtrT_Firewall_Filter_Term *r) -> const char * { return r->name; }),
        self_set_row<RtrT_HSRP_Group>("Rtr_HSRP_Group_Auth_Key_Set", Rtr_HSRP_Group_Auth_Key_Set,
                                      [](RtrT_HSRP_Group *r) -> const char * { return r->auth_key_str; }),
        self_set_row<RtrT_HSRP_Group>("Rtr_HSRP_Group_MAC_Address_Set", Rtr_HSRP_Group_MAC_Address_Set,
                                      [](RtrT_HSRP_Group *r) -> const char * { return r->mac_address_str; }),
        self_set_row<RtrT_HSRP_Group>("Rtr_HSRP_Group_Name_Set", Rtr_HSRP_Group_Name_Set,
                                      [](RtrT_HSRP_Group *r) -> const char * { return r->name_str; }),
        self_set_row<RtrT_HSRP_Tracked_Interface>(
            "Rtr_HSRP_Tracked_Interface_Name_Set", Rtr_HSRP_Tracked_Interface_Name_Set,
            [](RtrT_HSRP_Tracked_Interface *r) -> const char * { return r->intf_name_str; }),
        self_set_row<RtrT_IPX_ACL_Extended>(
            "Rtr_IPX_ACL_Extended_Label_Set", Rtr_IPX_ACL_Extended_Label_Set,
            [](RtrT_IPX_ACL_Extended *r) -> const char * { return Rtr_IPX_ACL_Extended_Label_Get(r); }),
        self_set_row<RtrT_IPX_ACL_Filter>("Rtr_IPX_ACL_Filter_Receive_Filter_Set", Rtr_IPX_ACL_Filter_Receive_Filter_Set,
                                          [](RtrT_IPX_ACL_Filter *r) -> const char * { return r->receive_filter; }),
        self_set_row<RtrT_IPX_ACL_Filter>("Rtr_IPX_ACL_Filter_Send_Filter_Set", Rtr_IPX_ACL_Filter_Send_Filter_Set,
                                          [](RtrT_IPX_ACL_Filter *r) -> const char * { return r->send_filter; }),
        self_set_row<RtrT_IPX_ACL>("Rtr_IPX_ACL_Label_Set", Rtr_IPX_ACL_Label_Set,
                                   [](RtrT_IPX_ACL *r) -> const char * { return Rtr_IPX_ACL_Label_Get(r); }),
        self_set_row<RtrT_IPX_ACL_SAP>("Rtr_IPX_ACL_SAP_Label_Set", Rtr_IPX_ACL_SAP_Label_Set,
                                       [](RtrT_IPX_ACL_SAP *r) -> const char * { return Rtr_IPX_ACL_SAP_Label_Get(r); }),
        self_set_row<RtrT_IPX_Interface_EIGRP>(
            "Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Set", Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Set,
            [](RtrT_IPX_Interface_EIGRP *r) -> const char * { return Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_EIGRP>(
            "Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set", Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set,
            [](RtrT_IPX_Interface_EIGRP *r) -> const char * { return Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_EIGRP>(
            "Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Set", Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Set,
            [](RtrT_IPX_Interface_EIGRP *r) -> const char * { return Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_EIGRP>(
            "Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Set", Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Set,
            [](RtrT_IPX_Interface_EIGRP *r) -> const char * { return Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface>("Rtr_IPX_Interface_Helper_Address_List_Set", Rtr_IPX_Interface_Helper_Address_List_Set,
                                         [](RtrT_IPX_Interface *r) -> const char * { return r->helper_list; }),
        self_set_row<RtrT_IPX_Interface>(
            "Rtr_IPX_Interface_Helper_Address_Set", Rtr_IPX_Interface_Helper_Address_Set,
            [](RtrT_IPX_Interface *r) -> const char * { return Rtr_IPX_Interface_Helper_Address_Get(r); }),
        self_set_row<RtrT_IPX_Interface_RIP>(
            "Rtr_IPX_Interface_RIP_Advertise_Default_Only_Set", Rtr_IPX_Interface_RIP_Advertise_Default_Only_Set,
            [](RtrT_IPX_Interface_RIP *r) -> const char * { return Rtr_IPX_Interface_RIP_Advertise_Default_Only_Get(r); }),
        self_set_row<RtrT_IPX_Interface_RIP>(
            "Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Set", Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Set,
            [](RtrT_IPX_Interface_RIP *r) -> const char * { return Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_RIP>(
            "Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set", Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set,
            [](RtrT_IPX_Interface_RIP *r) -> const char * { return Rtr_IPX_Interface_RIP_Receive_Route_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_RIP>(
            "Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Set", Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Set,
            [](RtrT_IPX_Interface_RIP *r) -> const char * { return Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_RIP>(
            "Rtr_IPX_Interface_RIP_Send_Route_Filter_Set", Rtr_IPX_Interface_RIP_Send_Route_Filter_Set,
            [](RtrT_IPX_Interface_RIP *r) -> const char * { return Rtr_IPX_Interface_RIP_Send_Route_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_SAP>(
            "Rtr_IPX_Interface_SAP_Helper_Address_Set", Rtr_IPX_Interface_SAP_Helper_Address_Set,
            [](RtrT_IPX_Interface_SAP *r) -> const char * { return Rtr_IPX_Interface_SAP_Helper_Address_Get(r); }),
        self_set_row<RtrT_IPX_Interface_SAP>(
            "Rtr_IPX_Interface_SAP_Input_Filter_Set", Rtr_IPX_Interface_SAP_Input_Filter_Set,
            [](RtrT_IPX_Interface_SAP *r) -> const char * { return Rtr_IPX_Interface_SAP_Input_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_SAP>(
            "Rtr_IPX_Interface_SAP_Output_Filter_Set", Rtr_IPX_Interface_SAP_Output_Filter_Set,
            [](RtrT_IPX_Interface_SAP *r) -> const char * { return Rtr_IPX_Interface_SAP_Output_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_SAP>(
            "Rtr_IPX_Interface_SAP_Output_GGS_Filter_Set", Rtr_IPX_Interface_SAP_Output_GGS_Filter_Set,
            [](RtrT_IPX_Interface_SAP *r) -> const char * { return Rtr_IPX_Interface_SAP_Output_GGS_Filter_Get(r); }),
        self_set_row<RtrT_IPX_Interface_SAP>(
            "Rtr_IPX_Interface_SAP_Output_GNS_Filter_Set", Rtr_IPX_Interface_SAP_Output_GNS_Filter_Set,
            [](RtrT_IPX_Interface_SAP *r) -> const char * { return Rtr_IPX_Interface_SAP_Output_GNS_Filter_Get(r); }),
        self_set_row<RtrT_IPX_RIP>(
            "Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Set", Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Set,
            [](RtrT_IPX_RIP *r) -> const char * { return Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Get(r); }),
        self_set_row<RtrT_IPX_RIP>("Rtr_IPX_RIP_Receive_Route_Filter_Set", Rtr_IPX_RIP_Receive_Route_Filter_Set,
                                   [](RtrT_IPX_RIP *r) -> const char * { return Rtr_IPX_RIP_Receive_Route_Filter_Get(r); }),
        self_set_row<RtrT_IPX_RIP>("Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set", Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set,
                                   [](RtrT_IPX_RIP *r) -> const char * { return Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Get(r); }),
        self_set_row<RtrT_IPX_RIP>("Rtr_IPX_RIP_Send_Route_Filter_Set", Rtr_IPX_RIP_Send_Route_Filter_Set,
                                   [](RtrT_IPX_RIP *r) -> const char * { return Rtr_IPX_RIP_Send_Route_Filter_Get(r); }),
        self_set_row<RtrT_IPX>("Rtr_IPX_Router_Id_From_String_Set", Rtr_IPX_Router_Id_From_String_Set,
                               [](RtrT_IPX *r) -> const char * { return r->router_id; }),
        self_set_row<RtrT_IPX_SAP_Filter>("Rtr_IPX_SAP_Filter_Receive_Filter_Set", Rtr_IPX_SAP_Filter_Receive_Filter_Set,
                                          [](RtrT_IPX_SAP_Filter *r) -> const char * { return r->receive_filter; }),
        self_set_row<RtrT_IPX_SAP_Filter>("Rtr_IPX_SAP_Filter_Send_Filter_Set", Rtr_IPX_SAP_Filter_Send_Filter_Set,
                                          [](RtrT_IPX_SAP_Filter *r) -> const char * { return r->send_filter; }),
        self_set_row<RtrT_IPX_SAP_Static_Route>("Rtr_IPX_SAP_Static_Route_Address_Set", Rtr_IPX_SAP_Static_Route_Address_Set,
                                                [](RtrT_IPX_SAP_Static_Route *r) -> const char * { return r->address; }),
        self_set_row<RtrT_IPX_SAP_Static_Route>("Rtr_IPX_SAP_Static_Route_Name_Set", Rtr_IPX_SAP_Static_Route_Name_Set,
                                                [](RtrT_IPX_SAP_Static_Route *r) -> const char * { return r->server_name; }),
        self_set_row<RtrT_IPX_SAP_Static_Route>("Rtr_IPX_SAP_Static_Route_Service_Type_Set",
                                                Rtr_IPX_SAP_Static_Route_Service_Type_Set,
                                                [](RtrT_IPX_SAP_Static_Route *r) -> const char * { return r->service_type; }),
        self_set_row<RtrT_IPX_SAP_Static_Route>("Rtr_IPX_SAP_Static_Route_Socket_Set", Rtr_IPX_SAP_Static_Route_Socket_Set,
                                                [](RtrT_IPX_SAP_Static_Route *r) -> const char * { return r->socket; }),
        self_set_row<RtrT_IPX_Static_Route>("Rtr_IPX_Static_Route_Mask_From_String_Set",
                                            Rtr_IPX_Static_Route_Mask_From_String_Set,
                                            [](RtrT_IPX_Static_Route *r) -> const char * { return r->mask; }),
        self_set_row<RtrT_IPX_Static_Route>("Rtr_IPX_Static_Route_Network_From_String_Set",
                                            Rtr_IPX_Static_Route_Network_From_String_Set,
                                            [](RtrT_IPX_Static_Route *r) -> const char * { return r->network; }),
        self_set_row<RtrT_IPX_Static_Route>("Rtr_IPX_Static_Route_Next_Hop_From_String_Set",
                                            Rtr_IPX_Static_Route_Next_Hop_From_String_Set,
                                            [](RtrT_IPX_Static_Route *r) -> const char * { return r->next_hop; }),
        self_set_row<RtrT_ISIS_Instance>(
            "Rtr_ISIS_Instance_Process_ID_Set", Rtr_ISIS_Instance_Process_ID_Set,
            [](RtrT_ISIS_Instance *r) -> const char * { return Rtr_ISIS_Instance_Process_ID_Get(r); }),
        self_set_row<RtrT_Interface>("Rtr_Interface_Alias_Information_Set", Rtr_Interface_Alias_Information_Set,
                                     [](RtrT_Interface *r) -> const char * { return r->alias_info; }),
        self_set_row<RtrT_Interface>(
            "Rtr_Interface_Backup_Interface_Name_Set", Rtr_Interface_Backup_Interface_Name_Set,
            [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Backup_Interface_Name_Get(r); }),
        self_set_row<RtrT_Interface>("Rtr_Interface_Creation_Port_Type_Set", Rtr_Interface_Creation_Port_Type_Set,
                                     [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Creation_Port_Type_Get(r); }),
        self_set_row<RtrT_Interface>("Rtr_Interface_Description_Set", Rtr_Interface_Description_Set,
                                     [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Description_Get(r); }),
        self_set_row<RtrT_Interface_EIGRP_AS>("Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set",
                                              Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set,
                                              [](RtrT_Interface_EIGRP_AS *r) -> const char * { return r->key_chain_str; }),
        self_set_row<RtrT_Interface_EtherChannel>(
            "Rtr_Interface_EtherChannel_Parent_Name_Set", Rtr_Interface_EtherChannel_Parent_Name_Set,
            [](RtrT_Interface_EtherChannel *r) -> const char * { return Rtr_Interface_EtherChannel_Parent_Name_Get(r); }),
        self_set_row<RtrT_Interface_ISIS>("Rtr_Interface_ISIS_Process_ID_Set", Rtr_Interface_ISIS_Process_ID_Set,
                                          [](RtrT_Interface_ISIS *r) -> const char * { return r->process_id_str; }),
        self_set_row<RtrT_Interface_Layer2_PVC_Mapping_Entry>(
            "Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set",
            Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set,
            [](RtrT_Interface_Layer2_PVC_Mapping_Entry *r) -> const char * { return r->key_str; }),
        self_set_row<RtrT_Interface>(
            "Rtr_Interface_Mapping_Virtual_Template_Intf_Set", Rtr_Interface_Mapping_Virtual_Template_Intf_Set,
            [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Mapping_Virtual_Template_Intf_Get(r); }),
        self_set_row<RtrT_Interface>("Rtr_Interface_Name_Set", Rtr_Interface_Name_Set,
                                     [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Name_Get(r); }),
        self_set_row<RtrT_Interface>("Rtr_Interface_Security_Zone_Set", Rtr_Interface_Security_Zone_Set,
                                     [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Security_Zone_Get(r); }),
        self_set_row<RtrT_Interface_Tunnel_Params>(
            "Rtr_Interface_Tunnel_Src_Intf_Name_Set", Rtr_Interface_Tunnel_Src_Intf_Name_Set,
            [](RtrT_Interface_Tunnel_Params *r) -> const char * { return Rtr_Interface_Tunnel_Src_Intf_Name_Get(r); }),
        self_set_row<RtrT_Interface>("Rtr_Interface_VRF_Name_Set", Rtr_Interface_VRF_Name_Set,
                                     [](RtrT_Interface *r) -> const char * { return r->vrf_name; }),
        self_set_row<RtrT_Interface>("Rtr_Interface_Vrf_Sitemap_Set", Rtr_Interface_Vrf_Sitemap_Set,
                                     [](RtrT_Interface *r) -> const char * { return Rtr_Interface_Vrf_Sitemap_Get(r); }),
        self_set_row<RtrT_Legacy_SB_ACL_Entry>("Rtr_Legacy_SB_ACL_Entry_Destination_Address_Set",
                                               Rtr_Legacy_SB_ACL_Entry_Destination_Address_Set,
                                               [](RtrT_Legacy_SB_ACL_Entry *r) -> const char * { return r->dst_address; }),
        self_set_row<RtrT_Legacy_SB_ACL_Entry>("Rtr_Legacy_SB_ACL_Entry_Destination_Mask_Set",
                                               Rtr_Legacy_SB_ACL_Entry_Destination_Mask_Set,
                                               [](RtrT_Legacy_SB_ACL_Entry *r) -> const char * { return r->dst_mask; }),
        self_set_row<RtrT_Legacy_SB_ACL_Entry>("Rtr_Legacy_SB_ACL_Entry_Source_Address_Set",
                                               Rtr_Legacy_SB_ACL_Entry_Source_Address_Set,
                                               [](RtrT_Legacy_SB_ACL_Entry *r) -> const char * { return r->src_address; }),
        self_set_row<RtrT_Legacy_SB_ACL_Entry>("Rtr_Legacy_SB_ACL_Entry_Source_Mask_Set", Rtr_Legacy_SB_ACL_Entry_Source_Mask_Set,
                                               [](RtrT_Legacy_SB_ACL_Entry *r) -> const char * { return r->src_mask; }),
        self_set_row<RtrT_Legacy_SB_ACL>("Rtr_Legacy_SB_ACL_Name_Set", Rtr_Legacy_SB_ACL_Name_Set,
                                         [](RtrT_Legacy_SB_ACL *r) -> const char * { return Rtr_Legacy_SB_ACL_Name_Get(r); }),
        self_set_row<RtrT_Legacy_Source_Intf>("Rtr_Legacy_SB_Intf_Input_Address_List_Set",
                                              Rtr_Legacy_SB_Intf_Input_Address_List_Set,
                                              [](RtrT_Legacy_Source_Intf *r) -> const char * { return r->input_address_list; }),
        self_set_row<RtrT_Legacy_Source_Intf>("Rtr_Legacy_SB_Intf_Output_Address_List_Set",
                                              Rtr_Legacy_SB_Intf_Output_Address_List_Set,
                                              [](RtrT_Legacy_Source_Intf *r) -> const char * { return r->output_address_list; }),
        self_set_row<RtrT_Legacy_SB_Ring_Group>("Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set",
                                                Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set,
                                                [](RtrT_Legacy_SB_Ring_Group *r) -> const char * { return r->virtual_mac; }),
        self_set_row<RtrT_Edm_Logging>("Rtr_Logging_Syslog_Facility_Set", Rtr_Logging_Syslog_Facility_Set,
                                       [](RtrT_Edm_Logging *r) -> const char * { return r->syslog_facility; }),
        self_set_row<RtrT_Edm_Logging>("Rtr_Logging_Syslog_Source_Intf_Set", Rtr_Logging_Syslog_Source_Intf_Set,
                                       [](RtrT_Edm_Logging *r) -> const char * { return r->syslog_source_intf; }),
        self_set_row<RtrT_MPLS_LSP>("Rtr_MPLS_LSP_Name_Set", Rtr_MPLS_LSP_Name_Set,
                                    [](RtrT_MPLS_LSP *r) -> const char * { return Rtr_MPLS_LSP_Name_Get(r); }),
        self_set_row<RtrT_MPLS_LSP_Path>("Rtr_MPLS_LSP_Path_Path_Name_Set", Rtr_MPLS_LSP_Path_Path_Name_Set,
                                         [](RtrT_MPLS_LSP_Path *r) -> const char * { return r->path_name; }),
        self_set_row<RtrT_MPLS_LSP>("Rtr_MPLS_LSP_Src_Intf_Name_Set", Rtr_MPLS_LSP_Src_Intf_Name_Set,
                                    [](RtrT_MPLS_LSP *r) -> const char * { return r->src_intf_name; }),
        self_set_row<RtrT_MPLS_LSP>("Rtr_MPLS_LSP_Tag_Set", Rtr_MPLS_LSP_Tag_Set,
                                    [](RtrT_MPLS_LSP *r) -> const char * { return Rtr_MPLS_LSP_Tag_Get(r); }),
        self_set_row<RtrT_MPLS_Named_Path_Next_Hop>(
            "Rtr_MPLS_Named_Path_Next_Hop_Name_Set", Rtr_MPLS_Named_Path_Next_Hop_Name_Set,
            [](RtrT_MPLS_Named_Path_Next_Hop *r) -> const char * { return r->next_hop_name; }),
        self_set_row<RtrT_MPLS_Named_Path>(
            "Rtr_MPLS_Named_Path_Path_Name_Set", Rtr_MPLS_Named_Path_Path_Name_Set,
            [](RtrT_MPLS_Named_Path *r) -> const char * { return Rtr_MPLS_Named_Path_Path_Name_Get(r); }),
        self_set_row<RtrT_MPLS_Resource_Class>("Rtr_MPLS_Resource_Class_Name_Set", Rtr_MPLS_Resource_Class_Name_Set,
                                               [](RtrT_MPLS_Resource_Class *r) -> const char * { return r->name; }),
        self_set_row<RtrT_MPLS_TE_LSP_Flooding_Info>(
            "Rtr_MPLS_TE_LSP_Flooding_LSP_Tag_Set", Rtr_MPLS_TE_LSP_Flooding_LSP_Tag_Set,
            [](RtrT_MPLS_TE_LSP_Flooding_Info *r) -> const char * { return r->lsp_tag; }),
        self_set_row<RtrT_Interface_NHRP>("Rtr_NHRP_Authentication_String_Set", Rtr_NHRP_Authentication_String_Set,
                                          [](RtrT_Interface_NHRP *r) -> const char * { return r->authentication; }),
        self_set_row<RtrT_Interface_NHRP>("Rtr_NHRP_Responding_Interface_Set", Rtr_NHRP_Responding_Interface_Set,
                                          [](RtrT_Interface_NHRP *r) -> const char * { return r->responding_interface; }),
        self_set_row<RtrT_OSPF_Instance>("Rtr_OSPF_Process_ID_String_Set", Rtr_OSPF_Process_ID_String_Set,
                                         [](RtrT_OSPF_Instance *r) -> const char * { return Rtr_OSPF_Process_ID_String_Get(r); }),
        self_set_row<RtrT_OSPF_Instance>("Rtr_OSPF_VRF_Name_Set", Rtr_OSPF_VRF_Name_Set,
                                         [](RtrT_OSPF_Instance *r) -> const char * { return r->vrf_name; }),
        self_set_row<RtrT_PIX_FWSM_Context>(
            "Rtr_PIX_FWSM_Context_Description_Set", Rtr_PIX_FWSM_Context_Description_Set,
            [](RtrT_PIX_FWSM_Context *r) -> const char * { return Rtr_PIX_FWSM_Context_Description_Get(r); }),
        self_set_row<RtrT_PIX_FWSM_Context>(
            "Rtr_PIX_FWSM_Context_Hostname_Set", Rtr_PIX_FWSM_Context_Hostname_Set,
            [](RtrT_PIX_FWSM_Context *r) -> const char * { return Rtr_PIX_FWSM_Context_Hostname_Get(r); }),
        self_set_row<RtrT_PIX_FWSM_Context>(
            "Rtr_PIX_FWSM_Context_Name_Set", Rtr_PIX_FWSM_Context_Name_Set,
            [](RtrT_PIX_FWSM_Context *r) -> const char * { return Rtr_PIX_FWSM_Context_Name_Get(r); }),
        self_set_row<RtrT_PIX_FWSM_Context>(
            "Rtr_PIX_FWSM_Context_Resource_Class_Name_Set", Rtr_PIX_FWSM_Context_Resource_Class_Name_Set,
            [](RtrT_PIX_FWSM_Context *r) -> const char * { return Rtr_PIX_FWSM_Context_Resource_Class_Name_Get(r); }),
        self_set_row<RtrT_PIX_Network_Object_Group>(
            "Rtr_PIX_Network_Object_Group_Security_Zone_Set", Rtr_PIX_Network_Object_Group_Security_Zone_Set,
            [](RtrT_PIX_Network_Object_Group *r) -> const char * { return Rtr_PIX_Network_Object_Group_Security_Zone_Get(r); }),
        self_set_row<RtrT_Packet_Filter>(
            "Rtr_Packet_Filter_Auxiliary_Id_Set", Rtr_Packet_Filter_Auxiliary_Id_Set,
            [](RtrT_Packet_Filter *r) -> const char * { return Rtr_Packet_Filter_Auxiliary_Id_Get(r); }),
        self_set_row<RtrT_Packet_Filter>(
            "Rtr_Packet_Filter_Description_Set", Rtr_Packet_Filter_Description_Set,
            [](RtrT_Packet_Filter *r) -> const char * { return Rtr_Packet_Filter_Description_Get(r); }),
        self_set_row<RtrT_Packet_Filter>("Rtr_Packet_Filter_Label_Set", Rtr_Packet_Filter_Label_Set,
                                         [](RtrT_Packet_Filter *r) -> const char * { return Rtr_Packet_Filter_Label_Get(r); }),
        self_set_row<RtrT_Router_Plugin>("Rtr_Plugin_Name_Set", Rtr_Plugin_Name_Set,
                                         [](RtrT_Router_Plugin *r) -> const char * { return r->name; }),
        self_set_row<RtrT_Router_Plugin>("Rtr_Plugin_Options_Set", Rtr_Plugin_Options_Set,
                                         [](RtrT_Router_Plugin *r) -> const char * { return Rtr_Plugin_Options_Get(r); }),
        self_set_row<RtrT_Router_Plugin>("Rtr_Plugin_Vendor_Name_Set", Rtr_Plugin_Vendor_Name_Set,
                                         [](RtrT_Router_Plugin *r) -> const char * { return r->vendor_name; }),
        self_set_row<RtrT_Policy_Damping_Template>("Rtr_Policy_Damping_Template_Name_Set", Rtr_Policy_Damping_Template_Name_Set,
                                                   [](RtrT_Policy_Damping_Template *r) -> const char * { return r->name; }),
        self_set_row<RtrT_Policy>("Rtr_Policy_Label_Set", Rtr_Policy_Label_Set,
                                  [](RtrT_Policy *r) -> const char * { return Rtr_Policy_Label_Get(r); }),
        self_set_row<RtrT_Policy_Term>("Rtr_Policy_Term_Name_Set", Rtr_Policy_Term_Name_Set,
                                       [](RtrT_Policy_Term *r) -> const char * { return Rtr_Policy_Term_Name_Get(r); }),
        self_set_row<RtrT_Policy_Tree>("Rtr_Policy_Tree_Name_Set", Rtr_Policy_Tree_Name_Set,
                                       [](RtrT_Policy_Tree *r) -> const char * { return Rtr_Policy_Tree_Name_Get(r); }),
        self_set_row<RtrT_Prefix_Filter>(
            "Rtr_Prefix_Filter_Auxiliary_Id_Set", Rtr_Prefix_Filter_Auxiliary_Id_Set,
            [](RtrT_Prefix_Filter *r) -> const char * { return Rtr_Prefix_Filter_Auxiliary_Id_Get(r); }),
        self_set_row<RtrT_Prefix_Filter>(
            "Rtr_Prefix_Filter_Description_Set", Rtr_Prefix_Filter_Description_Set,
            [](RtrT_Prefix_Filter *r) -> const char * { return Rtr_Prefix_Filter_Description_Get(r); }),
        self_set_row<RtrT_Prefix_Filter_Entry>(
            "Rtr_Prefix_Filter_Entry_Remark_Set", Rtr_Prefix_Filter_Entry_Remark_Set,
            [](RtrT_Prefix_Filter_Entry *r) -> const char * { return Rtr_Prefix_Filter_Entry_Remark_Get(r); }),
        self_set_row<RtrT_Prefix_Filter>("Rtr_Prefix_Filter_Label_Set", Rtr_Prefix_Filter_Label_Set,
                                         [](RtrT_Prefix_Filter *r) -> const char * { return Rtr_Prefix_Filter_Label_Get(r); }),
        self_set_row<RtrT_Preparser_State>("Rtr_Preparser_Secondary_MSFC_File_Name_Set",
                                           Rtr_Preparser_Secondary_MSFC_File_Name_Set,
                                           [](RtrT_Preparser_State *r) -> const char * { return r->secondary_msfc_file; }),
        self_set_row<RtrT_Preparser_State>(
            "Rtr_Preparser_State_Domain_Name_Set", Rtr_Preparser_State_Domain_Name_Set,
            [](RtrT_Preparser_State *r) -> const char * { return Rtr_Preparser_State_Domain_Name_Get(r); }),
        self_set_row<RtrT_Preparser_State_Intf>(
            "Rtr_Preparser_State_Intf_Name_Set", Rtr_Preparser_State_Intf_Name_Set,
            [](RtrT_Preparser_State_Intf *r) -> const char * { return Rtr_Preparser_State_Intf_Name_Get(r); }),
        self_set_row<RtrT_QoS_Class_Based_WFQ_Profile>(
            "Rtr_QoS_Class_Based_WFQ_Profile_Name_Set", Rtr_QoS_Class_Based_WFQ_Profile_Name_Set,
            [](RtrT_QoS_Class_Based_WFQ_Profile *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_DWFQ_Profile>("Rtr_QoS_DWFQ_Profile_Name_Set", Rtr_QoS_DWFQ_Profile_Name_Set,
                                            [](RtrT_QoS_DWFQ_Profile *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_DWRR_Profile>("Rtr_QoS_DWRR_Profile_Name_Set", Rtr_QoS_DWRR_Profile_Name_Set,
                                            [](RtrT_QoS_DWRR_Profile *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Drop_Profile>("Rtr_QoS_Drop_Profile_Name_Set", Rtr_QoS_Drop_Profile_Name_Set,
                                            [](RtrT_QoS_Drop_Profile *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Flow_Based_WFQ_Profile>("Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set",
                                                      Rtr_QoS_Flow_Based_WFQ_Profile_Name_Set,
                                                      [](RtrT_QoS_Flow_Based_WFQ_Profile *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Policer>("Rtr_QoS_Policer_Name_Set", Rtr_QoS_Policer_Name_Set,
                                       [](RtrT_QoS_Policer *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Queue_Match_Protocol_Info>(
            "Rtr_QoS_Queue_Match_Protocol_Name_Set", Rtr_QoS_Queue_Match_Protocol_Name_Set,
            [](RtrT_QoS_Queue_Match_Protocol_Info *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Rate_Limit_ACL>("Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set", Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set,
                                              [](RtrT_QoS_Rate_Limit_ACL *r) -> const char * { return r->mac_address; }),
        self_set_row<RtrT_QoS_Rate_Limit_ACL>("Rtr_QoS_Rate_Limit_ACL_Mask_Set", Rtr_QoS_Rate_Limit_ACL_Mask_Set,
                                              [](RtrT_QoS_Rate_Limit_ACL *r) -> const char * { return r->mask; }),
        self_set_row<RtrT_QoS_Table_Map>("Rtr_QoS_Table_Map_Name_Set", Rtr_QoS_Table_Map_Name_Set,
                                         [](RtrT_QoS_Table_Map *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Traffic_Class>("Rtr_QoS_Traffic_Class_Description_Set", Rtr_QoS_Traffic_Class_Description_Set,
                                             [](RtrT_QoS_Traffic_Class *r) -> const char * { return r->description; }),
        self_set_row<RtrT_QoS_Traffic_Class>("Rtr_QoS_Traffic_Class_Name_Set", Rtr_QoS_Traffic_Class_Name_Set,
                                             [](RtrT_QoS_Traffic_Class *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_Traffic_Policy>("Rtr_QoS_Traffic_Policy_Description_Set", Rtr_QoS_Traffic_Policy_Description_Set,
                                              [](RtrT_QoS_Traffic_Policy *r) -> const char * { return r->description; }),
        self_set_row<RtrT_QoS_Traffic_Policy>(
            "Rtr_QoS_Traffic_Policy_Name_Set", Rtr_QoS_Traffic_Policy_Name_Set,
            [](RtrT_QoS_Traffic_Policy *r) -> const char * { return Rtr_QoS_Traffic_Policy_Name_Get(r); }),
        self_set_row<RtrT_QoS_Traffic_Shaper>("Rtr_QoS_Traffic_Shaper_Name_Set", Rtr_QoS_Traffic_Shaper_Name_Set,
                                              [](RtrT_QoS_Traffic_Shaper *r) -> const char * { return r->name; }),
        self_set_row<RtrT_QoS_WRED_Profile>("Rtr_QoS_WRED_Profile_Name_Set", Rtr_QoS_WRED_Profile_Name_Set,
                                            [](RtrT_QoS_WRED_Profile *r) -> const char * { return r->name; }),
        self_set_row<RtrT_RIP_Instance>("Rtr_RIP_VRF_Instance_Name_Set", Rtr_RIP_VRF_Instance_Name_Set,
                                        [](RtrT_RIP_Instance *r) -> const char * { return r->vrf_instance_name; }),
        self_set_row<RtrT_RSRB_Peer>("Rtr_RSRB_Peer_IP_Address_Set", Rtr_RSRB_Peer_IP_Address_Set,
                                     [](RtrT_RSRB_Peer *r) -> const char * { return r->ip_address; }),
        self_set_row<RtrT_RSRB_Peer>("Rtr_RSRB_Peer_Interface_Name_Set", Rtr_RSRB_Peer_Interface_Name_Set,
                                     [](RtrT_RSRB_Peer *r) -> const char * { return r->interface_name; }),
        self_set_row<RtrT_RSRB_Peer>("Rtr_RSRB_Peer_Virtual_Mac_Address_Set", Rtr_RSRB_Peer_Virtual_Mac_Address_Set,
                                     [](RtrT_RSRB_Peer *r) -> const char * { return r->virtual_mac; }),
        self_set_row<RtrT_Edm_Radius_Host_Information>(
            "Rtr_Radius_Host_Information_Name_Set", Rtr_Radius_Host_Information_Name_Set,
            [](RtrT_Edm_Radius_Host_Information *r) -> const char * { return r->name; }),
        self_set_row<RtrT_Redist_Metrics>("Rtr_Redistribution_Metrics_ISIS_Process_ID_Set",
                                          Rtr_Redistribution_Metrics_ISIS_Process_ID_Set,
                                          [](RtrT_Redist_Metrics *r) -> const char * { return r->process_tag; }),
        self_set_row<RtrT_Redistribution_VRF>("Rtr_Redistribution_VRF_Name_Set", Rtr_Redistribution_VRF_Name_Set,
                                              [](RtrT_Redistribution_VRF *r) -> const char * { return r->VRF_name; }),
        self_set_row<RtrT_Static_Route>("Rtr_Static_Route_Intf_Name_Set", Rtr_Static_Route_Intf_Name_Set,
                                        [](RtrT_Static_Route *r) -> const char * { return r->intf_name; }),
        self_set_row<RtrT_Static_Route>("Rtr_Static_Route_Table_Set", Rtr_Static_Route_Table_Set,
                                        [](RtrT_Static_Route *r) -> const char * { return r->table_name; }),
        self_set_row<RtrT_Static_Route>("Rtr_Static_Route_VRF_Name_Set", Rtr_Static_Route_VRF_Name_Set,
                                        [](RtrT_Static_Route *r) -> const char * { return r->VRF_name; }),
    };
    // The reference stays valid after the return because the vector is static.
    return cases;
}

} // namespace

// Adds nothing to the base fixture; it gives the tests below a name of their own on top of the
// shared set-up and tear-down.
class TextSetterOwnText : public PoolBalanceTest {};

// Runs the whole table in one test. A row that fails does not stop the loop, so one run lists
// every setter that breaks the rule.
TEST_F(TextSetterOwnText, EverySetterKeepsItsOwnStoredText) {
    for (const self_set_case &c : self_set_cases()) {
        // Adds the setter's name to a failure message, since the text returned by run does not say
        // which row it came from.
        SCOPED_TRACE(c.name);
        // Comparing with an empty text prints the fault itself on failure, for example that its
        // own text became (null).
        EXPECT_EQ(c.run(), "");
    }
}

// Tests the shared text helpers directly, on a plain pointer with no record around it. The steps
// build on each other: the field goes from "Loopback0" to "back0" and then to "ack0".
TEST_F(TextSetterOwnText, SharedHelpersCopyBeforeTheyRelease) {
    // The stored pointer itself and a pointer into the stored text, through both helpers.
    char *field = prg_string_copy("Loopback0");
    // Source and target are the same block here. The helper has to finish its copy before it
    // releases the old text, or it would read freed memory.
    rtr_text_set(&field, field);
    EXPECT_STREQ(field, "Loopback0");
    // Four characters on from the start of "Loopback0" lies "back0". The pointer is inside the
    // block that is about to be replaced, so checking for the same pointer would not be enough.
    rtr_text_set(&field, field + 4);
    EXPECT_STREQ(field, "back0");
    // The text equals what is stored, so the helper returns 0 to say that nothing was replaced.
    EXPECT_EQ(rtr_text_replace_unless_equal(&field, field), 0);
    EXPECT_STREQ(field, "back0");
    // "ack0" differs from "back0", so this time the text is replaced and the result is 1. The
    // source again lies within the old text and must be copied before that goes.
    EXPECT_EQ(rtr_text_replace_unless_equal(&field, field + 1), 1);
    EXPECT_STREQ(field, "ack0");
    // Takes the address of the field so that it can also set it to null, which the last check
    // confirms.
    rtr_text_free(&field);
    EXPECT_EQ(field, nullptr);
}
