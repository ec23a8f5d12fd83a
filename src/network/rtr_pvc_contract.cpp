/* Contract parameters of a PVC link, from the pre-parse records of its end interfaces: Frame
 * Relay CIR, Bc and Be per direction ("Contract Parameters.Outgoing CIR", ...) from the map class
 * that applies or the defaults; ATM category and PCR, MCR, SCR, MBS per direction ("Traffic
 * Contract.Category", "Traffic Contract.Requested Traffic Contract.PCR.Outgoing", ...); the DLCI
 * interface alias; the "DCI.Configuration" marker of configured PVCs. Also the removal of the
 * PVCs of a reimported node. */
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "attrs/attrs_row.h"
#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "ets_install.h"
#include "ets_topo.h"
#include "import/rtr_preparse.h"
#include "import/rtr_state.h"
#include "network/rtr_pvc.h"
#include "prg_ip.h"
#include "vos.h"

namespace {

constexpr double kDefaultCir = 56000.0;
constexpr double kDefaultBc = 7000.0;
constexpr double kDefaultBe = 7000.0;

/* The words and fields of one direction. */
struct Direction {
    const char *alias_attr;
    const char *cir_path, *bc_path, *be_path;
    int cir_index, bc_index, be_index; /* into RtrT_Frame_Relay_Map_Class::rates */
    const char *pcr_path, *mcr_path, *scr_path, *mbs_path;
};

constexpr Direction kOutgoing = {"Source Node Interface Aliases",
                                 "Contract Parameters.Outgoing CIR",
                                 "Contract Parameters.Outgoing Bc",
                                 "Contract Parameters.Outgoing Be",
                                 1,
                                 3,
                                 5,
                                 "Traffic Contract.Requested Traffic Contract.PCR.Outgoing",
                                 "Traffic Contract.Requested Traffic Contract.MCR.Outgoing",
                                 "Traffic Contract.Requested Traffic Contract.SCR.Outgoing",
                                 "Traffic Contract.Requested Traffic Contract.MBS.Outgoing"};
constexpr Direction kIncoming = {"Destination Node Interface Aliases",
                                 "Contract Parameters.Incoming CIR",
                                 "Contract Parameters.Incoming Bc",
                                 "Contract Parameters.Incoming Be",
                                 0,
                                 2,
                                 4,
                                 "Traffic Contract.Requested Traffic Contract.PCR.Incoming",
                                 "Traffic Contract.Requested Traffic Contract.MCR.Incoming",
                                 "Traffic Contract.Requested Traffic Contract.SCR.Incoming",
                                 "Traffic Contract.Requested Traffic Contract.MBS.Incoming"};

/* ATM service categories by code: "Traffic Contract.Category", "Traffic Contract.Requested QoS". */
struct AtmCategory {
    const char *category, *requested_qos;
};
constexpr AtmCategory kAtmCategories[] = {{"CBR", "CBR"}, {"ABR", "ABR"},       {"UBR", "UBR"},
                                          {"UBR", "UBR"}, {"RT_VBR", "RT-VBR"}, {"NRT_VBR", "NRT-VBR"}};

void rtr_fr_defaults_set(EtsT_Obj_Handle pvc_h, const Direction &d) {
    rtr_row(pvc_h).real_always(d.cir_path, kDefaultCir).real_always(d.bc_path, kDefaultBc).real_always(d.be_path, kDefaultBe);
}

/* The alias attribute as a list of texts (entries separated by ";"). */
PrgT_List *rtr_alias_list_get(EtsT_Obj_Handle pvc_h, const char *attr) {
    char text[ETSC_ATTR_TEXT_MAX + 1] = "";
    PrgT_List *list = nullptr;
    if (Ets_Obj_Attr_Get(pvc_h, attr, text) == 1 && text[0]) list = prg_str_decomp(text, ";");
    return list ? list : prg_list_create();
}

void rtr_alias_list_set(EtsT_Obj_Handle pvc_h, const char *attr, const PrgT_List *list) {
    std::string text;
    for (int32_t i = 0, n = prg_list_size(list); i < n; ++i) {
        if (i) text += ';';
        if (const char *s = rtr_list_at<const char>(list, i)) text += s;
    }
    rtr_row(pvc_h).text(attr, text.c_str());
}

/* One direction of a PVC from the end `intf`; the far address is `far_intf`'s, else (`far_intf`
 * missing or `intf` itself) `far_value` when given, else the end's own. */
void rtr_direction_set(EtsT_Obj_Handle pvc_h, const Direction &d, RtrT_Preparser_State *state, RtrT_Preparser_State_Intf *intf,
                       RtrT_Preparser_State_Intf *far_intf, const uint32_t *far_value = nullptr) {
    if (!intf) return;
    RtrT_Interface_Layer2_Mappings *l2 = intf->layer2_ptr;
    if (!l2) {
        if (Ets_Obj_Attr_Exists(pvc_h, "Contract Parameters") == 1) rtr_fr_defaults_set(pvc_h, d);
        return;
    }
    const bool far_parsed = far_intf && far_intf != intf;
    const bool far_missing = !far_parsed && !far_value;
    PrgT_Ip_Address far_address = Rtr_Preparser_State_Intf_Addr_Get(far_parsed ? far_intf : intf);
    const uint32_t far = far_parsed || far_missing ? prg_ip_address_value_get(&far_address) : *far_value;
    const int encapsulation = Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2);
    if (encapsulation == 1) {
        const RtrT_Frame_Relay_Map_Class *map_class = nullptr;
        /* The DLCI alias names the circuit of this PVC: the DLCI of the record that maps the far
         * address, else (no such record, or one without a DLCI) the first DLCI configured. */
        const RtrT_Interface_Layer2_Mappings_FR_PVC *first_dlci = nullptr, *far_dlci = nullptr;
        bool class_found = false;
        int32_t dlcis = 0;
        for (RtrT_Interface_Layer2_Mappings_FR_PVC *pvc : rtr_list_of<RtrT_Interface_Layer2_Mappings_FR_PVC>(l2->list_lptr)) {
            if (!pvc) continue;
            if (pvc->dlci != -1) ++dlcis;
            if (pvc->dlci != -1 && !first_dlci) first_dlci = pvc;
            if (pvc->dlci != -1 && !far_dlci && !far_missing && pvc->address == far) far_dlci = pvc;
            if (!class_found && pvc->address == far && pvc->map_class_str) {
                map_class = Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, pvc->map_class_str);
                class_found = true;
            }
        }
        if (const RtrT_Interface_Layer2_Mappings_FR_PVC *dlci = far_dlci ? far_dlci : first_dlci) {
            PrgT_List *aliases = rtr_alias_list_get(pvc_h, d.alias_attr);
            const char *last = rtr_list_tail<const char>(aliases);
            if (prg_list_size(aliases) > 0 && !(last && std::strstr(last, "DLCI"))) {
                char alias[32];
                std::snprintf(alias, sizeof alias, "DLCI:%d", dlci->dlci);
                prg_list_insert(aliases, prg_string_copy(alias), -1);
            }
            rtr_alias_list_set(pvc_h, d.alias_attr, aliases);
            prg_list_destroy(aliases, 1);
        }
        /* An interface with a single circuit (a point-to-point subinterface's DLCI, which maps no
         * address) carries every PVC of the interface on it: that DLCI's class applies, as the
         * device applies a class given under "frame-relay interface-dlci N" to that circuit. */
        if (!map_class && dlcis == 1 && first_dlci->map_class_str)
            map_class = Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, first_dlci->map_class_str);
        /* A Frame Relay record may carry no PVC at all: there is then no first record to fall
         * back on, and the defaults apply. */
        auto *first = rtr_list_at<RtrT_Interface_Layer2_Mappings_FR_PVC>(l2->list_lptr, 0);
        if (!map_class && first && (first->dlci == -1 || far_missing) && first->map_class_str)
            map_class = Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, first->map_class_str);
        if (!map_class) {
            rtr_fr_defaults_set(pvc_h, d);
            return;
        }
        const double cir = map_class->rates[d.cir_index], bc = map_class->rates[d.bc_index], be = map_class->rates[d.be_index];
        /* A rate the map class leaves unset takes the default. */
        rtr_row(pvc_h)
            .real_always(d.cir_path, cir == -1.0 ? kDefaultCir : cir)
            .real_always(d.bc_path, bc == -1.0 ? kDefaultBc : bc)
            .real_always(d.be_path, be == -1.0 ? kDefaultBe : be);
    } else if (encapsulation == 2) {
        if (!l2->list_lptr) return;
        const RtrT_Interface_Layer2_Mappings_ATM_PVC_Contract *contract = nullptr;
        for (RtrT_Interface_Layer2_Mappings_ATM_PVC *pvc : rtr_list_of<RtrT_Interface_Layer2_Mappings_ATM_PVC>(l2->list_lptr)) {
            if (pvc && pvc->address == far) {
                contract = pvc->contract_ptr;
                break;
            }
        }
        auto *first = rtr_list_at<RtrT_Interface_Layer2_Mappings_ATM_PVC>(l2->list_lptr, 0);
        if (!contract && first && (first->address == 0 || far_missing)) contract = first->contract_ptr;
        if (!contract) return;
        if (contract->category >= 0 && contract->category <= 5)
            rtr_row(pvc_h)
                .symbol("Traffic Contract.Category", kAtmCategories[contract->category].category)
                .symbol("Traffic Contract.Requested QoS", kAtmCategories[contract->category].requested_qos);
        rtr_row(pvc_h)
            .real(d.pcr_path, contract->pcr)
            .real(d.mcr_path, contract->mcr)
            .real(d.scr_path, contract->scr)
            .real(d.mbs_path, contract->mbs);
    }
}

bool rtr_entry_has_addresses(const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry) {
    return entry && prg_list_size(entry->address_lptr) > 0;
}

/* One end's direction of a removed PVC: its rates (FR CIR, Bc, Be, then ATM PCR, MCR, SCR, MBS;
 * unset ones not kept) and its interface aliases. */
struct KeptDirection {
    double values[7] = {};
    bool set[7] = {};
    std::string aliases;
};

const char *const *rtr_direction_paths(const Direction &d, const char *(&paths)[7]) {
    const char *all[7] = {d.cir_path, d.bc_path, d.be_path, d.pcr_path, d.mcr_path, d.scr_path, d.mbs_path};
    for (int i = 0; i < 7; ++i) paths[i] = all[i];
    return paths;
}

/* Kept directions by "<end node>\t<end interface>\n<other node>\t<other interface>", until the
 * whole-model pass of the run. */
std::unordered_map<std::string, KeptDirection> &rtr_kept_directions() {
    static std::unordered_map<std::string, KeptDirection> kept;
    return kept;
}

std::string rtr_kept_direction_key(const char *node, const char *intf, const char *other_node, const char *other_intf) {
    return std::string(node ? node : "") + '\t' + (intf ? intf : "") + '\n' + (other_node ? other_node : "") + '\t' +
           (other_intf ? other_intf : "");
}

/* Writes a kept direction into direction `d` of the PVC; false when none is kept for the ends. */
bool rtr_kept_direction_restore(EtsT_Obj_Handle pvc_h, const Direction &d, const std::string &key) {
    auto &kept = rtr_kept_directions();
    if (kept.empty()) return false;
    auto hit = kept.find(key);
    if (hit == kept.end()) return false;
    const char *paths[7];
    rtr_direction_paths(d, paths);
    rtr_row pvc(pvc_h);
    for (int i = 0; i < 7; ++i)
        if (hit->second.set[i]) pvc.real_always(paths[i], hit->second.values[i]);
    pvc.text(d.alias_attr, hit->second.aliases.c_str());
    return true;
}

} // namespace

void rtr_attrs_config_fr_pvc_default_outgoing_contract_parameters_set(EtsT_Obj_Handle pvc_h) noexcept {
    rtr_fr_defaults_set(pvc_h, kOutgoing);
}

void rtr_attrs_config_fr_pvc_default_incoming_contract_parameters_set(EtsT_Obj_Handle pvc_h) noexcept {
    rtr_fr_defaults_set(pvc_h, kIncoming);
}

void rtr_attrs_config_pvc_outgoing_contract_parameters_set(EtsT_Obj_Handle pvc_h, RtrT_Preparser_State *state,
                                                           RtrT_Preparser_State_Intf *intf,
                                                           RtrT_Preparser_State_Intf *far_intf) noexcept {
    rtr_direction_set(pvc_h, kOutgoing, state, intf, far_intf);
}

void rtr_attrs_config_pvc_incoming_contract_parameters_set(EtsT_Obj_Handle pvc_h, RtrT_Preparser_State *state,
                                                           RtrT_Preparser_State_Intf *intf,
                                                           RtrT_Preparser_State_Intf *far_intf) noexcept {
    rtr_direction_set(pvc_h, kIncoming, state, intf, far_intf);
}

void rtr_pvc_far_contract_keep(EtsT_Obj_Handle pvc_h, const char *node, const char *intf, const char *other_node,
                               const char *other_intf, int is_src) noexcept {
    const Direction &d = is_src ? kOutgoing : kIncoming;
    const char *paths[7];
    rtr_direction_paths(d, paths);
    KeptDirection kept;
    for (int i = 0; i < 7; ++i) kept.set[i] = Ets_Obj_Attr_Get(pvc_h, paths[i], &kept.values[i]) == 1;
    char aliases[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Get(pvc_h, d.alias_attr, aliases) != 1) return;
    try {
        kept.aliases = aliases;
        rtr_kept_directions()[rtr_kept_direction_key(node, intf, other_node, other_intf)] = std::move(kept);
    } catch (...) {
        // Out of memory: a PVC made again takes this end's values from the other end.
    }
}

void rtr_pvc_far_contracts_clear(void) noexcept { rtr_kept_directions().clear(); }

void rtr_attrs_config_pvc_contract_parameters(RtrT_State *state_ptr, EtsT_Obj_Handle pvc_h, const char *node_a,
                                              const char *intf_a, const char *node_b, const char *intf_b,
                                              const char *address_b) noexcept {
    FIN("rtr_attrs_config_pvc_contract_parameters (state_ptr, pvc_h, node_a, intf_a, node_b, intf_b)");
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access();
    /* The run knows a device by its key, which spells a host name's dots unlike its node's name. */
    RtrT_Preparser_State *state_a =
        state_ptr ? Rtr_State_Device_By_Key_Access(state_ptr, rtr_state_device_key_of_node(state_ptr, node_a)) : nullptr;
    RtrT_Preparser_State *state_b =
        state_ptr ? Rtr_State_Device_By_Key_Access(state_ptr, rtr_state_device_key_of_node(state_ptr, node_b)) : nullptr;
    RtrT_Preparser_State_Intf *pre_a = state_a ? Rtr_Preparser_State_Intf_By_Name_Access(state_a, intf_a) : nullptr;
    RtrT_Preparser_State_Intf *pre_b = state_b ? Rtr_Preparser_State_Intf_By_Name_Access(state_b, intf_b) : nullptr;
    if (!pre_a) return;
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry_a =
        table ? Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, node_a, intf_a) : nullptr;
    const RtrT_Interface_Layer2_PVC_Mapping_Entry *entry_b =
        table && pre_b ? Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, node_b, intf_b) : nullptr;
    if (rtr_entry_has_addresses(entry_a) || rtr_entry_has_addresses(entry_b))
        rtr_row(pvc_h).text("creation data", "DCI.Configuration");
    if (pre_b) {
        rtr_attrs_config_pvc_outgoing_contract_parameters_set(pvc_h, state_a, pre_a, pre_b);
        rtr_attrs_config_pvc_incoming_contract_parameters_set(pvc_h, state_b, pre_b, pre_a);
    } else {
        /* End B was not read in this run: A's direction reaches B's address in the model, and
         * B's keeps what it had before its PVC was made again. */
        RtrT_Address far{};
        const bool far_known = address_b && Rtr_Address_Parse(address_b, nullptr, &far) != 0;
        const uint32_t far_value = far_known ? Rtr_Address_String_To_Value(address_b) : 0;
        rtr_direction_set(pvc_h, kOutgoing, state_a, pre_a, pre_a, far_known ? &far_value : nullptr);
        if (!rtr_kept_direction_restore(pvc_h, kIncoming, rtr_kept_direction_key(node_b, intf_b, node_a, intf_a)))
            rtr_attrs_config_pvc_incoming_contract_parameters_set(pvc_h, state_a, pre_a, pre_a);
    }
}

void rtr_network_incremental_pvcs_uninstall(RtrT_State *state_ptr, PrgT_List *demand_lptr, const char *hname) noexcept {
    FIN("rtr_network_incremental_pvcs_uninstall (state_ptr, demand_lptr, hname)");
    for (EtsT_Obj_Handle *link : rtr_list_of<EtsT_Obj_Handle>(demand_lptr)) {
        if (!link) continue;
        char model[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Symbol_Get(*link, "model", model) != 1 || !rtr_pvc_model_is_pvc(model)) continue;
        char source[ETSC_ATTR_TEXT_MAX + 1] = "", data[ETSC_ATTR_TEXT_MAX + 1] = "";
        Ets_Obj_Attr_Get(*link, "creation source", source);
        Ets_Obj_Attr_Get(*link, "creation data", data);
        if (std::strcmp(source, "DCI Import") == 0) {
            if (std::strcmp(data, "DCI.Inferred") == 0) rtr_attrs_config_pvc(state_ptr, *link, 1, 0, 1, hname);
            else if (std::strcmp(data, "DCI.Configuration") == 0) rtr_attrs_config_pvc(state_ptr, *link, 1, 0, 0, hname);
        }
        Ets_Obj_Uninstall(*link);
    }
}

void rtr_network_incremental_device_connected_pvcs_uninstall(RtrT_State *state_ptr, EtsT_Obj_Handle obj_h) noexcept {
    FIN("rtr_network_incremental_device_connected_pvcs_uninstall (state_ptr, obj_h)");
    char name[ETSC_ATTR_TEXT_MAX + 1] = "";
    Ets_Obj_Attr_Get(obj_h, "name", name);
    for (int32_t assoc : {3, 4}) {
        PrgT_List *links = prg_list_create();
        Ets_Topo_Assoc_List_Get(obj_h, assoc, ETSC_OBJTYPE_LINK, links);
        rtr_network_incremental_pvcs_uninstall(state_ptr, links, name);
        prg_list_destroy(links, 1);
    }
}
