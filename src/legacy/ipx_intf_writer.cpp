/* The IPX interface writer: "IPX Parameters"."Interface Information", one row per IPX interface
 * with its networks, routing protocols, helper address, filters, metric and type-20 flag; its
 * subinterfaces nested in "Subinterface Information" or as further rows after it. */
#include "attrs/attrs_writer.h"
#include "import/rtr_options.h"
#include "legacy/legacy_writers.h"
#include "legacy/rtr_legacy_codes.h"

namespace {

const char *rtr_ipx_encap_symbol(int32_t code) noexcept {
    switch (code) {
    case RTR_IPX_ENCAP_ARPA:
        return "ARPA";
    case RTR_IPX_ENCAP_HDLC:
        return "HDLC";
    case RTR_IPX_ENCAP_NOVELL_ETHER:
        return "Novell-ether";
    case RTR_IPX_ENCAP_SAP:
        return "Sap";
    case RTR_IPX_ENCAP_SNAP:
        return "Snap";
    default:
        return nullptr;
    }
}

/* One network row: "Status" "Shutdown" for status 0, "Address", "IPX Encapsulation". */
void rtr_ipx_intf_network_row(EtsT_Obj_Handle row_h, int32_t status, const char *address, int32_t encap) noexcept {
    // Primary and secondary networks both come through here, so their tables keep the same
    // columns. Only status 0 has a word; any other status passes a null symbol.
    rtr_row(row_h)
        .symbol("Status", status == 0 ? "Shutdown" : nullptr)
        .text("Address", address)
        .symbol("IPX Encapsulation", rtr_ipx_encap_symbol(encap));
}

void rtr_ipx_intf_primary_network(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    rtr_attrs_compound t(row_h, "Primary Network Configuration");
    // If the table cannot be opened the section is dropped with no rows and no set_back, and the
    // caller goes on with the next section.
    if (!t.ok()) return;
    rtr_ipx_intf_network_row(t.row(0), Rtr_IPX_Interface_Primary_Network_Status_Get(ipx_intf),
                             Rtr_IPX_Interface_Primary_Network_Address_String_Get(ipx_intf),
                             Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(ipx_intf));
    t.set_back();
}

void rtr_ipx_intf_secondary_networks(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = Rtr_IPX_Interface_Num_Secondary_Addresses_Get(ipx_intf);
    // No secondary networks is stated openly as "None", while the helper, filter and metric
    // sections leave their cell alone when they have nothing to show.
    if (n == 0) {
        rtr_row(row_h).symbol("Secondary Network Configuration", "None");
        return;
    }
    rtr_attrs_compound t(row_h, "Secondary Network Configuration");
    if (!t.ok()) return;
    t.count(n);
    // Row k holds secondary address k; the count is set beforehand to cover all of them.
    for (int32_t k = 0; k < n; ++k)
        rtr_ipx_intf_network_row(t.row(k), Rtr_IPX_Interface_Secondary_Network_Status_Get(ipx_intf, k),
                                 Rtr_IPX_Interface_Secondary_Network_Address_String_Get(ipx_intf, k),
                                 Rtr_IPX_Interface_Secondary_Network_Encap_Type_Get(ipx_intf, k));
    t.set_back();
}

void rtr_ipx_intf_routing_protocols(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    rtr_attrs_compound t(row_h, "Routing Protocol(s)");
    if (!t.ok()) return;
    // The two protocols are reported in opposite ways: RIP is named only when it is off, EIGRP
    // only when it is on. An interface that runs RIP and not EIGRP passes null for both.
    rtr_row(t.table())
        .symbol("RIP", Rtr_IPX_Interface_RIP_Running_Check(ipx_intf) == 0 ? "Disabled" : nullptr)
        .symbol("EIGRP", Rtr_IPX_Interface_EIGRP_Running_Check(ipx_intf) == 1 ? "Enabled" : nullptr);
    t.set_back();
}

void rtr_ipx_intf_helper_address(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    const char *helper = Rtr_IPX_Interface_Helper_Address_Get(ipx_intf);
    // The address decides for the whole section: an access list set without a helper address is
    // not shown.
    if (!helper) return;
    rtr_attrs_compound t(row_h, "Helper Address Configuration");
    if (!t.ok()) return;
    rtr_row(t.table())
        .text("Helper Address", helper)
        .text("Helper Address List", Rtr_IPX_Interface_Helper_Address_List_As_String_Get(ipx_intf));
    t.set_back();
}

/* Reading the four labels leaves an (empty) filter record on the interface. */
void rtr_ipx_intf_filters(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    const char *send = Rtr_IPX_Interface_Send_Packet_Filter_Get(ipx_intf);
    const char *receive = Rtr_IPX_Interface_Receive_Packet_Filter_Get(ipx_intf);
    const char *sap_neighbor = Rtr_IPX_Interface_SAP_Neighbor_Filter_Get(ipx_intf);
    const char *routing_neighbor = Rtr_IPX_Interface_Routing_Neighbor_Filter_Get(ipx_intf);
    // All four labels are read before this test, because one of them is enough to open the
    // section.
    if (!send && !receive && !sap_neighbor && !routing_neighbor) return;
    rtr_attrs_compound t(row_h, "Filter Configuration");
    if (!t.ok()) return;
    // One direction is enough for the nested table; the other is then passed as null.
    if (send || receive) {
        rtr_attrs_compound pf(t.table(), "Packet Filter");
        if (pf.ok()) {
            rtr_row(pf.table()).text("Send Filter", send).text("Receive Filter", receive);
            pf.set_back();
        }
    } else {
        // This is reached only when a SAP or routing neighbor filter is set, since an interface
        // with no filters at all has already returned.
        rtr_row(t.table()).symbol("Packet Filter", "None");
    }
    rtr_row(t.table()).text("SAP Neighbor Filter", sap_neighbor).text("Routing Neighbor Filter", routing_neighbor);
    t.set_back();
}

/* Tests the metric member itself, so writing never makes a metric record. */
void rtr_ipx_intf_metric(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    if (!ipx_intf->metric) return;
    rtr_attrs_compound t(row_h, "Metric Information");
    if (!t.ok()) return;
    rtr_row r(t.table());
    // The two delays mark "not set" differently: 0 for the link delay, -1 for the ticks. A tick
    // delay of 0 is therefore written, while a link delay of 0 is not.
    if (ipx_intf->metric->link_delay != 0) r.integer_always("IPX Link Delay", ipx_intf->metric->link_delay);
    if (ipx_intf->metric->delay != -1) r.integer_always("Delay in Ticks", ipx_intf->metric->delay);
    t.set_back();
}

// Declared ahead because the nested form below calls it before its definition.
void rtr_attrs_config_ipx_subinterface(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept;

/* Nested subinterface rows in the row's "Subinterface Information". */
void rtr_attrs_config_ipx_subinterfaces(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = Rtr_IPX_Interface_Num_Subinterfaces_Get(ipx_intf);
    if (n == 0) return;
    rtr_attrs_compound t(row_h, "Subinterface Information");
    if (!t.ok()) return;
    t.count(n);
    // A subinterface that cannot be fetched leaves row j unfilled, and the others keep their
    // index.
    for (int32_t j = 0; j < n; ++j)
        if (RtrT_IPX_Interface *sub = Rtr_IPX_Interface_Subinterface_Access(ipx_intf, j))
            rtr_attrs_config_ipx_subinterface(sub, t.row(j));
    t.set_back();
}

/* The row steps shared by interface and subinterface rows. */
void rtr_ipx_intf_row(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    rtr_row(row_h)
        .text("Name", Rtr_IPX_Interface_Name_Get(ipx_intf))
        .symbol("Status", Rtr_IPX_Interface_Status_Get(ipx_intf) == 0 ? "Shutdown" : nullptr);
    rtr_ipx_intf_primary_network(ipx_intf, row_h);
    rtr_ipx_intf_secondary_networks(ipx_intf, row_h);
    rtr_ipx_intf_routing_protocols(ipx_intf, row_h);
    rtr_ipx_intf_helper_address(ipx_intf, row_h);
    rtr_ipx_intf_filters(ipx_intf, row_h);
    rtr_ipx_intf_metric(ipx_intf, row_h);
    // Only the value 1 writes the cell; there is no "Disabled" counterpart.
    if (Rtr_IPX_Interface_Type_20_Propagation_Get(ipx_intf) == 1)
        rtr_row(row_h).symbol("Type-20 Broadcast Propagation", "Enabled");
}

void rtr_attrs_config_ipx_subinterface(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    // Only the shared steps run for a subinterface, so neither form looks for further
    // subinterfaces below it.
    rtr_ipx_intf_row(ipx_intf, row_h);
}

void rtr_attrs_config_ipx_interface(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    rtr_ipx_intf_row(ipx_intf, row_h);
    // The option selects the form: 1 nests subinterfaces in this row, 0 makes the caller add them
    // as rows of the main table, and any other value writes none.
    if (RtrE_Subinterfaces_Create == 1) rtr_attrs_config_ipx_subinterfaces(ipx_intf, row_h);
}

} // namespace

// "IPX Parameters"."Interface Information"
void rtr_attrs_config_ipx_interfaces(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    rtr_attrs_compound t(ip_obj_h_ptr->ipx_comp_h, "Interface Information");
    if (!t.ok()) return;
    const int32_t n = Rtr_IPX_Num_Interfaces_Get(ipx_ptr);
    t.count(0);
    int32_t count = n;
    t.count(count);
    int32_t sub_rows = 0; /* subinterface rows placed before the current interface (flat form) */
    for (int32_t i = 0; i < n; ++i) {
        RtrT_IPX_Interface *ipx_intf = Rtr_IPX_Interface_Access(ipx_ptr, i);
        if (!ipx_intf) continue;
        // In the flat form each interface is pushed down by the subinterface rows before it. Three
        // interfaces with 2, 0 and 1 subinterfaces take rows 0, 3 and 4, their subinterfaces take
        // rows 1, 2 and 5, and the count grows from 3 to 5 to 6.
        const int32_t row = i + sub_rows;
        rtr_attrs_config_ipx_interface(ipx_intf, t.row(row));
        if (RtrE_Subinterfaces_Create != 0) continue;
        const int32_t ns = Rtr_IPX_Interface_Num_Subinterfaces_Get(ipx_intf);
        if (ns == 0) continue;
        count += ns;
        // The count is raised before the added rows are filled, so row numbers stay below it for
        // these rows and for the interfaces still to come.
        t.count(count);
        for (int32_t j = 0; j < ns; ++j)
            if (RtrT_IPX_Interface *sub = Rtr_IPX_Interface_Subinterface_Access(ipx_intf, j))
                rtr_attrs_config_ipx_subinterface(sub, t.row(row + 1 + j));
        // The shift grows by the full number of subinterfaces, including any that could not be
        // fetched, to match the rows reserved in the count.
        sub_rows += ns;
    }
    t.set_back();
}
