/* Interface settings that belong to no one protocol, written into an interface row: "Metric
 * Information", "Packet Filter", "Policy Routing", "Routing Instance", "VRF Sitemap",
 * "Interface Configurations" (IP services), "Layer 2 Mappings", "Encapsulation" and
 * "Interface Speed". Each writer writes only its own columns. */
#include "attrs/attrs_compound_cells.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_layer2.h"
#include "ets_dbox.h"
#include "import/rtr_options.h"
#include "routing/rtr_policy.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

/* The filter name of one direction by precedence: second name, name, policy label. */
const char *rtr_attrs_filter_name(const char *name, const RtrT_Policy *policy, const char *override_name) noexcept {
    // An empty string still counts as present here, since only null pointers fall through to the
    // next source. When no source exists the result is null, and the packet filter writer then
    // leaves that direction's cell alone.
    if (override_name) return override_name;
    if (name) return name;
    return policy ? Rtr_Policy_Label_Get(policy) : nullptr;
}

// Only 0 and 1 map to a symbol. Every other value, such as an unset -1, gives null, which leaves
// the cell as the model has it.
const char *rtr_attrs_on_off(int32_t value, const char *on, const char *off) noexcept {
    return value == 1 ? on : value == 0 ? off : nullptr;
}

} // namespace

// Fills the one row of the metric table from the interface's bandwidth and delay, and gives up
// with a warning if the table does not have exactly one row.
void rtr_run_intf_config_interface_metric_information(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                      RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_metric_information (intf_obj_h, rtr_desc, intf_ptr)");
    if (!intf_ptr) return;
    const int media = Rtr_Interface_Media_Type_Get(intf_ptr);
    // Media codes 0 and -1 end the call before the column is fetched, so such an interface gets
    // neither values nor a warning.
    if (media == 0 || media == -1) return;
    /* A row without the column fails the fetch: no probe first (the same holds below). */
    rtr_attrs_compound metric(intf_obj_h, "Metric Information");
    if (!metric.ok()) return;
    // Starts at 1 so that a count that cannot be read is treated as the normal single row. Only a
    // count that was read and differs from 1, 0 included, is rejected.
    int32_t rows = 1;
    if (Ets_Obj_Attr_Get(metric.table(), "count", &rows) == 1 && rows != 1) {
        metric.keep_unset();
        rtr_attrs_intf_warn(rtr_desc, intf_ptr, RTR_MSG_METRIC_INFO_BAD, RTR_MSG_INTF_MODEL_ADVICE);
        return;
    }
    const double bandwidth = Rtr_Interface_Bandwidth_Get(intf_ptr);
    const double delay = Rtr_Interface_Delay_Get(intf_ptr);
    rtr_row m(metric.table());
    // The test must come before the scaling: -1.0 means unset, and -1.0 / 1000 would truncate to 0
    // and be written as a bandwidth. The cast drops the fraction, so 1544000.0 becomes 1544 and
    // 1999.0 becomes 1.
    if (bandwidth != -1.0) m.integer_always("Bandwidth", static_cast<int32_t>(bandwidth / 1000.0));
    m.real("Delay", delay);
}

// Takes one of three ways: no readable table writes nothing, no direction set writes "None", and
// otherwise each set direction gets its filter name.
void rtr_run_intf_config_interface_packet_filter(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_packet_filter (intf_obj_h, intf_ptr)");
    if (!intf_ptr) return;
    const int32_t rows = rtr_attrs_compound_rows(intf_obj_h, "Packet Filter.count");
    if (rows == -1) {
        /* Only a column that is there but gives no table is reported. */
        if (Ets_Obj_Attr_Exists(intf_obj_h, "Packet Filter") == 1) rtr_attrs_warn_1line(nullptr, RTR_MSG_NO_PACKET_FILTER);
        return;
    }
    // The set flags decide this, not the names. A direction that is set but yields no name still
    // prevents "None", and its cell is just not written.
    if (!intf_ptr->out_filter_set && !intf_ptr->in_filter_set) {
        rtr_row(intf_obj_h).symbol("Packet Filter", "None");
        return;
    }
    rtr_attrs_compound_cells filter(intf_obj_h);
    /* A "None" compound holds no row: give it one to fill. */
    if (rows == 0) filter.set("Packet Filter.count", 1);
    // The two directions are independent. With a second name "A", a name "B" and a policy, the
    // send cell gets "A"; without the second name it gets "B".
    if (intf_ptr->out_filter_set) {
        if (const char *name =
                rtr_attrs_filter_name(intf_ptr->out_filter_name, intf_ptr->out_filter_policy, intf_ptr->out_filter_override_name))
            filter.set("Packet Filter.Send Filter", name);
    }
    if (intf_ptr->in_filter_set) {
        if (const char *name =
                rtr_attrs_filter_name(intf_ptr->in_filter_name, intf_ptr->in_filter_policy, intf_ptr->in_filter_override_name))
            filter.set("Packet Filter.Receive Filter", name);
    }
    filter.finish("Packet Filter");
}

void rtr_run_intf_config_interface_policy_routing(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    if (!intf_ptr || !intf_ptr->policy_routing_policy) return;
    rtr_row(intf_obj_h).text("Policy Routing", Rtr_Policy_Label_Get(intf_ptr->policy_routing_policy));
}

void rtr_run_intf_config_interface_vrf_name(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    if (intf_ptr) rtr_row(intf_obj_h).text("Routing Instance", intf_ptr->vrf_name);
}

void rtr_run_intf_config_interface_vrf_sitemap(EtsT_Obj_Handle intf_obj_h, const char *sitemap_str) noexcept {
    rtr_row(intf_obj_h).text("VRF Sitemap", sitemap_str);
}

void rtr_run_intf_config_interface(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface (intf_obj_h, intf_ptr)");
    if (!intf_ptr) return;
    // The compound is fetched once and its row handle shared by the writes below; a row without
    // the column ends the call silently.
    rtr_attrs_compound services(intf_obj_h, "Interface Configurations");
    if (!services.ok()) return;
    rtr_row g(services.table());
    g.text("Helper Address", intf_ptr->helper_address);
    // Pairs each column with the symbol already worked out for this interface. A null symbol marks
    // a setting that was not configured, so a new on/off setting needs only one more line here.
    const struct {
        const char *column;
        const char *symbol;
    } settings[] = {
        {"Directed Broadcast", rtr_attrs_on_off(intf_ptr->directed_broadcast, "Forward", "Drop")},
        {"Mask Reply", rtr_attrs_on_off(intf_ptr->mask_reply, "Enabled", "Disabled")},
        {"Redirects", rtr_attrs_on_off(intf_ptr->redirects, "Enabled", "Disabled")},
        {"ICMP Unreachable Message", rtr_attrs_on_off(intf_ptr->icmp_unreachables, "Enabled", "Disabled")},
    };
    for (const auto &s : settings) g.symbol(s.column, s.symbol);
    g.symbol("Layer 2 Transport [0].Status", rtr_attrs_on_off(intf_ptr->l2_transport_status, "Enabled", "Disabled"));
    /* Protocols 1 to 4; 0 (none) leaves the cell. */
    static constexpr const char *kProtocols[] = {"CDP", "PVST", "STP", "VTP"};
    // The 1 is the code of the first name, so protocol 1 gives "CDP" and 4 gives "VTP". The order
    // of the names must therefore follow the codes.
    g.symbol_of("Layer 2 Transport [0].Layer 2 Protocol", intf_ptr->l2_transport_protocol, 1, kProtocols);
}

void rtr_run_intf_config_interface_layer2_mappings(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_layer2_mappings (intf_obj_h, intf_ptr)");
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf_ptr);
    if (!l2) return;
    rtr_attrs_compound mappings(intf_obj_h, "Layer 2 Mappings");
    if (!mappings.ok()) {
        // Tells two failures apart: a row that has no such column is normal and stays silent,
        // while a column that exists but yields no table is reported.
        if (Ets_Obj_Attr_Exists(intf_obj_h, "Layer 2 Mappings") == 1) rtr_attrs_warn_1line(nullptr, RTR_MSG_NO_LAYER2_MAPPINGS);
        return;
    }
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) == RTRC_LAYER2_ENCAP_VLAN) {
        const int32_t vlan = Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2);
        // An identifier of 0 or below writes neither cell, so the native flag is not set on a row
        // without a VLAN number.
        if (vlan > 0)
            rtr_row(mappings.table()).integer_always("VLAN Identifier", vlan).enabled_if("Native VLAN", l2->native_vlan);
    }
}

void rtr_run_intf_config_interface_encapsulation(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    if (intf_ptr) rtr_row(intf_obj_h).text("Encapsulation", intf_ptr->encapsulation);
}

// Looks for a rate in order of preference, taking 0.0 as "not known" at every step: the link rate,
// the interface speed, the default rate and, when scripted, a default for the media.
void rtr_run_intf_config_interface_speed(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_speed (intf_obj_h, intf_ptr)");
    if (!intf_ptr) return;
    double rate = Rtr_Interface_Data_Rate_For_Link_Get(intf_ptr);
    if (rate == 0.0) {
        // An aggregate with no link rate of its own keeps the model's speed; the later fallbacks
        // are not tried for it.
        if (Rtr_Interface_Type_Get(intf_ptr) == RTRC_INTF_AGGREGATE) return;
        rate = Rtr_Interface_Speed_Get(intf_ptr);
        if (rate == 0.0) rate = Rtr_Interface_Default_Data_Rate_Get(intf_ptr);
        // The media defaults apply only in the two scripting modes, and only to frame relay,
        // serial and ATM. In other runs the rate stays 0.0 and nothing is written.
        if (rate == 0.0 && (Ets_Gui_Is_Scripting_Mode() == 1 || Mmi_Gui_Is_Raw_Scripting_Play_Mode() != 0)) {
            const int media = Rtr_Interface_Media_Type_Get(intf_ptr);
            if (media == RTRC_MEDIA_FRAME_RELAY || media == RTRC_MEDIA_SERIAL) rate = Rtr_Core_Get_Serial_Def_Data_Rate();
            else if (media == RTRC_MEDIA_ATM) rate = Rtr_Core_Get_Atm_Def_Data_Rate();
        }
        if (rate == 0.0) return;
    }
    // Scaled by 1000 with the fraction kept, unlike the metric bandwidth: 1544500.0 is written as
    // 1544.5.
    rtr_row(intf_obj_h).real_always("Interface Speed", rate / 1000.0);
}
