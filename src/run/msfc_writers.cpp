/* The MSFC, redundancy and non-designated MSFC attribute writers (see msfc_writers.h). */
#include "run/msfc_writers.h"

#include <cstring>
#include <iterator>
#include <string>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "ets_extattr.h"
#include "ets_topo.h"
#include "import/rtr_import_messages.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "legacy/rtr_ipx.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_static_route.h"
#include "vos.h"

namespace {

// Writes the MSFC side of a router description into its node: the "MSFC Parameters" and
// "Redundancy Parameters" compounds, and the "Non-Designated MSFC Configuration" extended
// attribute. The first two are filled straight from redundancy_ptr. For the third,
// rtr_attrs_config_dual_msfc_non_designated_attributes_set makes sure the attribute exists, opens
// its row 0 and six sub-tables, and passes the table handles to one writer per subject. Those
// writers append rows and fill them from the second module's data, such as alt_address_lptr and
// alt_primary_network. The sub-tables are set back last, once their row counts are final.
constexpr const char *rtr_msfc_nd_attr = "Non-Designated MSFC Configuration";

// A row named like the interface, with the non-designated module's primary address when the
// interface has an alternate address list (and its secondary addresses when asked).
void rtr_msfc_nd_intf_row(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h, bool secondaries) noexcept {
    // The dual-MSFC step only warns when a sub-table cannot be opened and then goes on, so the
    // handle has to be tested here before a row is appended.
    if (!intf || Ets_Obj_Invalid(table_h)) return;
    EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf));
    // The row and its name are already written at this point: an interface without alternate
    // addresses still appears in the table, by name only.
    if (!intf->alt_address_lptr) return;
    if (RtrT_Address *primary = Rtr_Interface_DMSFC_Primary_IP_Address_Get(intf))
        rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf, primary);
    // With a single entry in the list there is no secondary address, so the secondary column is
    // left untouched.
    if (secondaries && prg_list_size(intf->alt_address_lptr) > 1)
        rtr_attrs_config_dmsfc_interface_sec_address_and_mask(row, intf);
}

// Fills one row of a primary or secondary IPX network table.
// A network no file configured writes nothing: a missing network is not a shut-down one.
void rtr_msfc_ipx_network_row(EtsT_Obj_Handle row, const RtrT_IPX_Interface_Network *net) noexcept {
    if (!net) return;
    rtr_attrs_config_dmsfc_ipx_intf_network_status(row, net->status);
    rtr_attrs_config_dmsfc_ipx_intf_network_address(row, net->address);
    rtr_attrs_config_dmsfc_ipx_intf_network_encap(row, net->encapsulation);
}

// Serves interfaces and subinterfaces alike. Each of the three writers tests ipx_intf itself,
// which is why the subinterface loop can pass its elements on unchecked.
void rtr_msfc_ipx_row(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row) noexcept {
    rtr_attrs_config_dmsfc_ipx_interface_name(ipx_intf, row);
    rtr_attrs_config_ipx_interface_primary_network(ipx_intf, row);
    rtr_attrs_config_ipx_interface_secondary_network(ipx_intf, row);
}

// The "MSFC Mode" symbols of the redundancy modes 2 to 10 (6, the non-designated module's own
// mode, has none).
constexpr const char *rtr_msfc_mode_symbols[] = {"Hybrid-DRM", "Hybrid-DRM", "Hybrid-Independent", "Hybrid-SRM", nullptr,
                                                 "Native-SSO", "Native-RPR", "Native-RPR-Plus",    "Single MSFC"};

// The "IPX Encapsulation" symbols of the encapsulation codes 1 to 6 (4 has none).
constexpr const char *rtr_msfc_ipx_encap_symbols[] = {"ARPA", "HDLC", "Novell-ether", nullptr, "Sap", "Snap"};

// The virtual addresses of an HSRP group after the first, as "a, b, c" (NULL elements left out).
std::string rtr_msfc_hsrp_secondary_addresses(const PrgT_List *vaddrs) {
    std::string joined;
    bool first = true;
    for (const RtrT_Address *a : rtr_list_of<const RtrT_Address>(vaddrs)) {
        if (first || !a) {
            first = false;
            continue;
        }
        char dotted[16] = "";
        Rtr_Address_Value_To_String(a->value, dotted);
        // The separator depends on the text gathered so far, not on the list position, so skipped
        // elements leave no stray commas.
        if (!joined.empty()) joined += ", ";
        joined += dotted;
    }
    return joined;
}

// One "Group Information" row of the non-designated HSRP parameters.
void rtr_msfc_hsrp_group_row(const RtrT_Interface_HSRP *hsrp, const RtrT_HSRP_Group *group, rtr_row &row) noexcept {
    row.text("Name", group->name_str).integer_unless("Number", group->number, 0);
    int32_t priority = -1, preempt = 0;
    double delay = -1.0;
    rtr_hsrp_group_nd_values_get(group, &priority, &preempt, &delay);
    // A priority or delay the configuration did not give is not written.
    row.integer_unless("Interface Priority", priority, 100);
    // Only an enabled preemption is written; otherwise the status cell keeps the value it had.
    if (preempt) row.symbol("Preemption Parameters [0].Status", "Enabled");
    row.real_unless("Preemption Parameters [0].Delay", delay, 0.0);
    const PrgT_List *vaddrs = group->virtual_addr_lptr;
    // No list at all is written as "No IP Address", while a list whose first element is NULL
    // leaves the primary cell untouched.
    if (!vaddrs) row.symbol("Virtual Address Information [0].Primary IP Address", "No IP Address");
    else if (const auto *first = rtr_list_at<const RtrT_Address>(vaddrs, 0))
        row.dotted("Virtual Address Information [0].Primary IP Address", first->value);
    // The size counts the primary too: a list of one address has no secondaries and takes the "No
    // IP Address" branch.
    if (prg_list_size(vaddrs) > 1) {
        std::string joined;
        // Building the string can throw on allocation failure, and this function is noexcept, so
        // an escaping exception would end the program. On failure an empty text is passed on
        // instead and the rest of the row is still written.
        try {
            joined = rtr_msfc_hsrp_secondary_addresses(vaddrs);
        } catch (...) {
            joined.clear();
        }
        row.text("Virtual Address Information [0].Secondary IP Addresses", joined.c_str());
    } else {
        row.symbol("Virtual Address Information [0].Secondary IP Addresses", "No IP Address");
    }
    // An address configured on the group wins over the interface-wide use_intf_mac setting; with
    // neither, the cell is left alone.
    if (group->mac_address_str) row.text("Virtual Address Information [0].MAC Address", group->mac_address_str);
    else if (hsrp->use_intf_mac) row.symbol("Virtual Address Information [0].MAC Address", "Use interface MAC address");
}

} // namespace

// ---- MSFC and redundancy parameters ---------------------------------------------------------

void rtr_attrs_config_msfc_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_msfc_attributes_set (rtr_desc)");
    if (!rtr_desc || !rtr_desc->redundancy_ptr) return;
    const RtrT_DMSFC_Redundancy_Info *info = rtr_desc->redundancy_ptr;
    rtr_attrs_compound params(rtr_attrs_desc_node_get(rtr_desc), "MSFC Parameters");
    if (!params.ok()) return;
    rtr_row row(params.row());
    const int32_t mode = info->msfc_mode;
    const char *dn = info->designated_msfc_name, *nd = info->non_designated_msfc_name;
    // Modes 6 to 9 leave the designated name out; modes 2 to 5 and 10 write it when it is set.
    if ((mode < 6 || mode > 9) && dn) row.text("Designated MSFC", dn);
    // Needs both names, and they must differ: when both fields hold the same name, the module is
    // not also listed as its own non-designated partner.
    if (dn && nd && std::strcmp(dn, nd) != 0) row.text("Non-Designated MSFC", nd);
    // The table starts at mode 2, so mode 7 reads element 5, "Native-SSO", and mode 6 reads the
    // nullptr at element 4.
    row.symbol_of("MSFC Mode", mode, 2, rtr_msfc_mode_symbols);
    // Modes 2 and 3 share the symbol "Hybrid-DRM"; this column is what tells them apart, enabled
    // for 2 and disabled for 3. Other modes do not touch it.
    if (mode == 2 || mode == 3) row.enabled_disabled("Configuration Synchronization", mode == 2 ? 1 : 0);
}

// Writes only what is switched on or named: a zero flag or a NULL supervisor type leaves its cell
// as it was, and nothing is ever written as disabled.
void rtr_attrs_config_redundancy_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_redundancy_attributes_set (rtr_desc)");
    if (!rtr_desc || !rtr_desc->redundancy_ptr) return;
    const RtrT_DMSFC_Redundancy_Info *info = rtr_desc->redundancy_ptr;
    rtr_attrs_compound params(rtr_attrs_desc_node_get(rtr_desc), "Redundancy Parameters");
    if (!params.ok()) return;
    rtr_row row(params.row());
    if (info->redundancy_status) row.symbol("Status", "Enabled");
    if (info->high_availability) row.symbol("High Availability", "Enabled");
    if (const char *sup = info->supervisor_type) {
        // These three names are written as symbols of the attribute; another supervisor name goes
        // in as free text. The comparison is exact, including case and spaces.
        if (std::strcmp(sup, "Sup 1A") == 0 || std::strcmp(sup, "Sup 2") == 0 || std::strcmp(sup, "Sup 720") == 0)
            row.symbol("Supervisor Type", sup);
        else row.text("Supervisor Type", sup);
    }
}

// ---- non-designated MSFC configuration ------------------------------------------------------

int32_t rtr_dual_msfc_non_designated_ext_attribute_add(EtsT_Obj_Handle node_obj_h) noexcept {
    // The attribute is added only when the node lacks it, so calling this again for the same node
    // is fine. A failed load or add returns 0, which the caller turns into a warning.
    if (Ets_Obj_Attr_Exists(node_obj_h, rtr_msfc_nd_attr) != 1) {
        EtsT_Obj_Extended_Attr_Desc desc;
        if (Ets_Obj_Extended_Attr_Desc_Public_Load("non_designated_msfc_config", &desc) != 1) return 0;
        if (Ets_Obj_Extended_Attr_Add(node_obj_h, rtr_msfc_nd_attr, &desc) != 1) return 0;
    }
    // Runs for an attribute that already existed as well, so each call starts again from "Not
    // Configured"; the caller must therefore fill the attribute after this call, not before.
    rtr_row(node_obj_h).symbol(rtr_msfc_nd_attr, "Not Configured");
    Ets_Obj_Extended_Attr_Desc_Group_Set(node_obj_h, rtr_msfc_nd_attr, "MSFC");
    return 1;
}

// Loopbacks are the one kind here that also asks for the secondary addresses.
void rtr_attrs_config_dmsfc_nd_loopbacks_set(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    rtr_msfc_nd_intf_row(rtr_desc, intf, table_h, true);
}

void rtr_attrs_config_dmsfc_nd_tunnels_set(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    rtr_msfc_nd_intf_row(rtr_desc, intf, table_h, false);
}

void rtr_attrs_config_dmsfc_nd_vlan_set(RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    const char *name = Rtr_Interface_Name_Get(intf);
    // The walker passes over this placeholder name in the same way; it gets no row here either.
    if (name && std::strcmp(name, "Unassigned (VLAN)") == 0) return;
    rtr_msfc_nd_intf_row(rtr_desc, intf, table_h, false);
}

// Returns the active field as stored, or 0 for a NULL interface or one without HSRP settings. The
// caller compares the result with 1.
int32_t rtr_dmsfc_interface_running_HSRP_check(RtrT_Interface *intf) noexcept {
    const RtrT_Interface_HSRP *hsrp = intf ? Rtr_Interface_Settings_HSRP_Access(intf) : nullptr;
    return hsrp ? hsrp->active : 0;
}

void rtr_attrs_config_dmsfc_nd_hsrp_params(RtrT_Router_Desc *, RtrT_Interface *intf, EtsT_Obj_Handle table_h) noexcept {
    const RtrT_Interface_HSRP *hsrp = intf ? Rtr_Interface_Settings_HSRP_Access(intf) : nullptr;
    if (!hsrp || Ets_Obj_Invalid(table_h)) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    rtr_row(row).text("Interface Name", Rtr_Interface_Name_Get(intf));
    // The lambda captures hsrp because the fallback for the MAC address is a setting of the
    // interface, not of the group.
    rtr_attrs_sub_table_fill<const RtrT_HSRP_Group>(
        row, "Group Information", hsrp->group_lptr, rtr_bad_row::skip,
        [hsrp](const RtrT_HSRP_Group *group, rtr_row &group_row) { rtr_msfc_hsrp_group_row(hsrp, group, group_row); },
        rtr_empty_list::clear);
}

void rtr_attrs_config_dmsfc_nd_ospf_set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept {
    if (!rtr_desc || Ets_Obj_Invalid(table_h)) return;
    rtr_attrs_rows_fill<const RtrT_OSPF_Instance>(table_h, rtr_desc->ospf_instance_lptr, rtr_bad_row::skip,
                                                  [](const RtrT_OSPF_Instance *ospf, rtr_row &row) {
                                                      rtr_attrs_ospf_process_tag_set(row.handle(), ospf->process_id);
                                                      row.text("VRF Name", ospf->vrf_name);
                                                      // The separate flag decides whether an ID was given,
                                                      // so the value itself is not used as a marker.
                                                      if (ospf->router_id_set) row.dotted("Router ID", ospf->router_id);
                                                  });
}

void rtr_attrs_config_dmsfc_ipx_intf_network_status(EtsT_Obj_Handle row_h, int32_t status) noexcept {
    // Only status 0 is written; for other values the cell keeps what the new row holds.
    if (status == 0) rtr_row(row_h).symbol("Status", "Shutdown");
}

void rtr_attrs_config_dmsfc_ipx_intf_network_address(EtsT_Obj_Handle row_h, const char *address) noexcept {
    rtr_row(row_h).text("Address", address);
}

void rtr_attrs_config_dmsfc_ipx_intf_network_encap(EtsT_Obj_Handle row_h, int32_t encapsulation) noexcept {
    // Codes count from 1, so code 5 reads element 4, "Sap", and code 4 reads the nullptr at
    // element 3.
    rtr_row(row_h).symbol_of("IPX Encapsulation", encapsulation, 1, rtr_msfc_ipx_encap_symbols);
}

void rtr_attrs_config_dmsfc_ipx_interface_name(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    if (ipx_intf) rtr_row(row_h).text("Name", Rtr_IPX_Interface_Name_Get(ipx_intf));
}

void rtr_attrs_config_ipx_interface_primary_network(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    if (!ipx_intf || !ipx_intf->alt_primary_network) return; /* the second module has no network here */
    rtr_attrs_compound table(row_h, "Primary Network Configuration");
    if (table.ok()) rtr_msfc_ipx_network_row(table.row(), ipx_intf->alt_primary_network);
}

void rtr_attrs_config_ipx_interface_secondary_network(RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept {
    PrgT_List *nets = ipx_intf ? ipx_intf->alt_secondary_network_lptr : nullptr;
    // An interface without alternate secondary networks is stated explicitly as "None", unlike the
    // primary network, which is simply left unwritten.
    if (prg_list_size(nets) <= 0) {
        rtr_row(row_h).symbol("Secondary Network Configuration", "None");
        return;
    }
    rtr_attrs_sub_table_fill<const RtrT_IPX_Interface_Network>(
        row_h, "Secondary Network Configuration", nets, rtr_bad_row::skip,
        [](const RtrT_IPX_Interface_Network *net, EtsT_Obj_Handle row) { rtr_msfc_ipx_network_row(row, net); });
}

// One row per IPX interface, each followed by rows of its subinterfaces unless subinterfaces
// are made nodes of their own.
void rtr_attts_config_dmsfc_ipx_info_set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept {
    const RtrT_IPX *ipx = rtr_desc ? Rtr_Description_IPX_Instance_Access(rtr_desc) : nullptr;
    if (!ipx || !ipx->status || Ets_Obj_Invalid(table_h)) return;
    // Earlier rows are dropped before refilling, but only past the tests above: with IPX absent or
    // off, the table is not touched.
    rtr_attrs_rows_reset(table_h);
    for (RtrT_IPX_Interface *ipx_intf : rtr_list_of<RtrT_IPX_Interface>(ipx->interface_lptr)) {
        const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
        // The row is appended before this test, so a NULL element still takes up a row, left as
        // appended.
        if (!ipx_intf) continue;
        rtr_msfc_ipx_row(ipx_intf, row);
        if (RtrE_Subinterfaces_Create != 0) continue;
        for (RtrT_IPX_Interface *sub : rtr_list_of<RtrT_IPX_Interface>(ipx_intf->subintf_lptr))
            rtr_msfc_ipx_row(sub, rtr_attrs_row_append(table_h));
    }
}

// Returns 1 only when the configuration was written. A description that is not dual-MSFC, a mode
// other than 2 or a failed access returns 0.
int32_t rtr_attrs_config_dual_msfc_non_designated_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_dual_msfc_non_designated_attributes_set (rtr_desc)");
    if (!rtr_desc || rtr_desc->dual_msfc != 1) return 0;
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc);
    // Comes before the mode test, so every dual-MSFC node gets the attribute; in modes other than
    // 2 it stays at "Not Configured".
    if (!rtr_dual_msfc_non_designated_ext_attribute_add(node)) {
        rtr_attrs_warn_1line(rtr_desc, rtr_msg_msfc_nd_ext_attr_failed);
        return 0;
    }
    if (!rtr_desc->redundancy_ptr || rtr_desc->redundancy_ptr->msfc_mode != 2) return 0;
    rtr_attrs_compound nd(node, rtr_msfc_nd_attr);
    if (!nd.ok()) {
        rtr_attrs_warn_1line(rtr_desc, rtr_msg_msfc_nd_attr_failed);
        return 0;
    }
    // "Not Configured" leaves the table without rows: give it its row 0 to write into.
    if (rtr_attrs_rows_count(nd.table()) == 0) nd.count(1);
    // Taken only after the row count is settled, since the sub-tables below are opened on this
    // row.
    const EtsT_Obj_Handle row0 = nd.row(0);

    // The sub-tables of row 0, each set back only when it received a row (else the earlier value
    // stays).
    rtr_attrs_compound subs[] = {{row0, "Loopback Interfaces"}, {row0, "Tunnel Interfaces"}, {row0, "VLAN Interfaces"},
                                 {row0, "HSRP Parameters"},     {row0, "OSPF Parameters"},   {row0, "IPX Interface Information"}};
    // Runs parallel to subs, as do the indices that pick the table handles below: a table added or
    // moved in one has to change in all three.
    const char *const missing[] = {
        "Cannot access the attribute for definition of loopback interface.",
        "Cannot access the attribute for definition of MSFC tunnel interface.",
        "Cannot access the attribute for definition of MSFC vlan interface.",
        "Cannot access the attribute for definition of MSFC HSRP Parameters.",
        "Cannot access the attribute for definition of MSFC ospf Parameters.",
        "Cannot access the attribute for definition of MSFC IPX Interface Information.",
    };
    // A sub-table that fails to open costs only its own rows; the writers test their handle and
    // the others still run.
    for (size_t i = 0; i < std::size(subs); ++i)
        if (!subs[i].ok()) rtr_attrs_warn_1line(rtr_desc, missing[i]);
    const EtsT_Obj_Handle loopbacks = subs[0].table(), tunnels = subs[1].table(), vlans = subs[2].table(), hsrp = subs[3].table(),
                          ospf = subs[4].table(), ipx = subs[5].table();

    rtr_row node_row(row0);
    // A missing gateway leaves its cell alone, whereas a router ID of 0 is written out as "Auto
    // Assigned".
    if (rtr_desc->nd_default_gateway_ptr)
        node_row.dotted("Default Gateway", rtr_static_route_next_hop_get(rtr_desc->nd_default_gateway_ptr));
    if (rtr_desc->nd_router_id) node_row.dotted("BGP Router ID", rtr_desc->nd_router_id);
    else node_row.symbol("BGP Router ID", "Auto Assigned");

    // OSPF instances hang on the description, not on an interface, so they are written once,
    // outside the loop.
    rtr_attrs_config_dmsfc_nd_ospf_set(rtr_desc, ospf);
    const int32_t n = Rtr_Description_Num_Interfaces_Get(rtr_desc);
    for (int32_t i = 0; i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc, i);
        if (!intf) continue;
        const int kind = Rtr_Interface_Type_Get(intf);
        // The kind is tested before the media type, so an interface lands in at most one of these
        // three tables. One that matches none of the tests gets no row here.
        if (kind == 0) rtr_attrs_config_dmsfc_nd_loopbacks_set(rtr_desc, intf, loopbacks);
        else if (kind == 3) rtr_attrs_config_dmsfc_nd_tunnels_set(rtr_desc, intf, tunnels);
        else if (Rtr_Interface_Media_Type_Get(intf) == 8) rtr_attrs_config_dmsfc_nd_vlan_set(rtr_desc, intf, vlans);
        // Deliberately not part of the chain above: an interface running HSRP gets its parameter
        // row in addition to the row of its kind, or even without one.
        if (rtr_dmsfc_interface_running_HSRP_check(intf) == 1) rtr_attrs_config_dmsfc_nd_hsrp_params(rtr_desc, intf, hsrp);
    }
    rtr_attts_config_dmsfc_ipx_info_set(rtr_desc, ipx);

    // Has to follow the interface loop and the IPX step, because the row counts decide which
    // tables are set back.
    for (rtr_attrs_compound &s : subs) {
        if (rtr_attrs_rows_count(s.table()) > 0) s.set_back();
        else s.keep_unset();
    }
    return 1;
}
