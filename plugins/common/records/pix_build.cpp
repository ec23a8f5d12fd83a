/* PIX/ASA firewall records, built only through the module's exported Rtr_* functions and the
 * record fields of the plugin contract. */
#include "pix_build.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_lists.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "intf_layer2.h"
#include "plugin_records.h"
#include "record_text.h"
#include "routing/rtr_packet_filter.h"
#include "security/rtr_nat.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::text::iequals;

namespace {

template <typename T>
T *append(PrgT_List *&list, T *rec) {
    if (rec == nullptr) return nullptr;
    if (list == nullptr) list = prg_list_create();
    prg_list_insert(list, rec, PRGC_LISTPOS_TAIL);
    return rec;
}

void push_all(PrgT_List *&list, const std::vector<std::string> &texts) {
    for (const std::string &t : texts) push_text(list, t);
}

void groups_build(RtrT_PIX_Instance *pix, const rtrcfg::PixConfig &cfg) {
    for (const auto &[value, name] : cfg.names) {
        RtrT_PIX_Address_Alias *a = append(pix->address_aliases, Rtr_PIX_Address_Alias_Create());
        a->address = value;
        a->name = dup(name);
    }
    for (const rtrcfg::PixNetworkGroup &g : cfg.network_groups) {
        RtrT_PIX_Network_Object_Group *rec = append(pix->network_object_groups, Rtr_PIX_Network_Object_Group_Create());
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        for (const rtrcfg::PixAddress &a : g.addresses) {
            RtrT_Address *addr = append(rec->addresses, Rtr_Address_Create());
            addr->value = a.value;
            addr->mask = a.mask;
        }
        push_all(rec->sub_groups, g.sub_groups);
    }
    for (const rtrcfg::PixServiceGroup &g : cfg.service_groups) {
        RtrT_PIX_Service_Object_Group *rec = append(pix->service_object_groups, Rtr_PIX_Service_Object_Group_Create());
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        rec->service_type = g.type;
        for (const rtrcfg::PixPort &p : g.ports) {
            RtrT_PIX_Service_Object_Group_Port_Values *port = append(rec->ports, Rtr_PIX_Service_Object_Group_Port_Values_Create());
            port->port = dup(p.port);
            port->type = p.type;
        }
        push_all(rec->sub_groups, g.sub_groups);
    }
    for (const rtrcfg::PixListGroup &g : cfg.protocol_groups) {
        RtrT_PIX_Protocol_Object_Group *rec = append(pix->protocol_object_groups, Rtr_PIX_Protocol_Object_Group_Create());
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        push_all(rec->protocols, g.members);
        push_all(rec->sub_groups, g.sub_groups);
    }
    for (const rtrcfg::PixListGroup &g : cfg.icmp_groups) {
        RtrT_PIX_ICMP_Object_Group *rec = append(pix->icmp_object_groups, Rtr_PIX_ICMP_Object_Group_Create());
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        push_all(rec->icmp_types, g.members);
        push_all(rec->sub_groups, g.sub_groups);
    }
}

/* "nameif" and "security-level" of each interface: its firewall name and PIX settings. */
void interfaces_build(const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                      std::unordered_map<std::string, RtrT_Interface *> &by_nameif) {
    for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
        RtrT_Interface *rec = records[i];
        if (rec == nullptr) continue;
        for (const rtrcfg::Setting &s : config.interfaces[i].settings) {
            const std::string_view arg = rtrcfg::text::trim(s.args);
            if (iequals(s.key, "nameif") && !arg.empty()) {
                set_text(rec->firewall_intf_name, arg);
                by_nameif[std::string(arg)] = rec;
                if (rec->pix_ptr == nullptr) rec->pix_ptr = Rtr_PIX_Interface_Create();
            } else if (iequals(s.key, "security-level")) {
                int32_t level = 0;
                if (!number(arg, level, 0, 100)) continue;
                if (rec->pix_ptr == nullptr) rec->pix_ptr = Rtr_PIX_Interface_Create();
                if (rec->pix_ptr != nullptr) rec->pix_ptr->security_level = level;
            }
        }
    }
}

void side_ports(RtrT_Packet_Filter_Entry *e, const rtrcfg::PixAclSide &s, bool source) {
    for (const rtrcfg::PixPortCompare &c : s.ports) {
        RtrT_Port_Comparison *cmp = Rtr_Port_Comparison_Create();
        if (cmp == nullptr) continue;
        Rtr_Port_Comparison_Operator_Set(cmp, c.op);
        Rtr_Port_Comparison_Number_Set(cmp, c.port);
        if (source) Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, cmp);
        else Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, cmp);
    }
}

void acls_build(RtrT_Router_Desc *desc, const rtrcfg::PixConfig &cfg) {
    std::unordered_map<std::string, RtrT_Packet_Filter *> by_name;
    for (const rtrcfg::PixAce &ace : cfg.aces) {
        auto [it, added] = by_name.try_emplace(ace.list, nullptr);
        if (added) it->second = Rtr_Description_Packet_Filter_By_Label_Get(desc, ace.list.c_str(), nullptr);
        RtrT_Packet_Filter *filter = it->second;
        if (filter == nullptr) continue;
        if (!ace.remark.empty() || ace.action == 0) {
            if (!ace.remark.empty() && Rtr_Packet_Filter_Description_Get(filter) == nullptr)
                Rtr_Packet_Filter_Description_Set(filter, ace.remark.c_str());
            continue;
        }
        RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
        if (e == nullptr) continue;
        Rtr_Packet_Filter_Entry_Action_Set(e, ace.action);
        if (!ace.protocol_group.empty()) e->protocol_object_group = dup(ace.protocol_group);
        else if (ace.destination.service_group.empty() || ace.protocol != -1) Rtr_Packet_Filter_Entry_Protocol_Set(e, ace.protocol);
        RtrT_Address src{ace.source.address.value, ace.source.address.mask};
        RtrT_Address dst{ace.destination.address.value, ace.destination.address.mask};
        Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, src);
        Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, dst);
        if (!ace.source.group.empty()) e->src_network_object_group = dup(ace.source.group);
        if (!ace.destination.group.empty()) e->dst_network_object_group = dup(ace.destination.group);
        if (!ace.source.interface.empty()) e->source_interface = dup(ace.source.interface);
        if (!ace.source.service_group.empty()) e->src_port_service_object_group = dup(ace.source.service_group);
        if (!ace.destination.service_group.empty()) e->dst_port_service_object_group = dup(ace.destination.service_group);
        side_ports(e, ace.source, true);
        side_ports(e, ace.destination, false);
        if (ace.log) Rtr_Packet_Filter_Entry_Log_Set(e, 1);
        Rtr_Packet_Filter_Insert(filter, e);
    }
}

void access_groups_build(const rtrcfg::PixConfig &cfg, const std::unordered_map<std::string, RtrT_Interface *> &by_nameif) {
    for (const rtrcfg::PixAccessGroup &ag : cfg.access_groups) {
        auto it = by_nameif.find(ag.interface);
        if (it == by_nameif.end()) continue;
        RtrT_Interface *rec = it->second;
        if (ag.out) {
            set_text(rec->out_filter_name, ag.list);
            rec->out_filter_set = 1;
        } else {
            set_text(rec->in_filter_name, ag.list);
            rec->in_filter_set = 1;
        }
    }
}

void fixups_build(RtrT_Router_Desc *desc, const rtrcfg::PixConfig &cfg) {
    if (cfg.fixups.empty()) return;
    if (desc->nat_ptr == nullptr) desc->nat_ptr = Rtr_NAT_Instance_Create();
    if (desc->nat_ptr == nullptr) return;
    for (const std::string &name : cfg.fixups) {
        RtrT_NAT_Fixup_Protocol *f = append(desc->nat_ptr->fixup_protocol_list, Rtr_NAT_Fixup_Protocol_Create());
        if (f != nullptr) f->name = dup(name);
    }
}

/* The folder part of a path, with its separator; empty for a bare file name. */
std::string folder_of(const char *file_name) {
    const std::string_view path = file_name != nullptr ? std::string_view(file_name) : std::string_view();
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

/* The file a "config-url" names, relative to the system configuration's folder: the part after
 * the device name ("disk0:/ctx/a.cfg" -> "ctx/a.cfg"). Empty for a URL that names another host
 * or would leave the folder (".."). */
std::string context_file(std::string_view url) {
    if (url.find("://") != std::string_view::npos || url.find("..") != std::string_view::npos) return std::string();
    if (const auto colon = url.find(':'); colon != std::string_view::npos) url.remove_prefix(colon + 1);
    while (!url.empty() && (url.front() == '/' || url.front() == '\\')) url.remove_prefix(1);
    return std::string(url);
}

/* Security contexts of a system configuration: each context's own configuration is read from the
 * file its "config-url" names, in the folder of the system configuration; a context whose file is
 * missing keeps its name and description without a device. */
void contexts_build(RtrT_Router_Desc *desc, const rtrcfg::PixConfig &cfg, const char *file_name) {
    static thread_local int depth = 0;
    if (cfg.contexts.empty() || depth > 0) return;
    if (desc->pix_fwsm_ptr == nullptr) desc->pix_fwsm_ptr = Rtr_PIX_FWSM_Instance_Create();
    RtrT_PIX_FWSM_Instance *fwsm = desc->pix_fwsm_ptr;
    if (fwsm == nullptr) return;
    fwsm->mode = cfg.transparent ? 1 : 0;
    for (const rtrcfg::PixResourceClass &rc : cfg.resource_classes) {
        RtrT_PIX_FWSM_Resource_Class *rec = append(fwsm->resource_classes, Rtr_PIX_FWSM_Resource_Class_Create());
        if (rec == nullptr) continue;
        rec->name = dup(rc.name);
        for (const rtrcfg::PixResourceLimit &l : rc.limits) {
            RtrT_PIX_FWSM_Resource_Limit *lim = append(rec->limits, Rtr_PIX_FWSM_Resource_Limit_Create());
            if (lim == nullptr) continue;
            lim->resource = dup(l.resource);
            lim->limit = dup(l.limit);
            lim->rated = l.rated ? 1 : 0;
        }
    }
    const std::string folder = folder_of(file_name);
    for (const rtrcfg::PixContext &c : cfg.contexts) {
        RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, c.name.c_str());
        if (ctx == nullptr) continue;
        if (!c.description.empty()) Rtr_PIX_FWSM_Context_Description_Set(ctx, c.description.c_str());
        if (!c.resource_class.empty()) Rtr_PIX_FWSM_Context_Resource_Class_Name_Set(ctx, c.resource_class.c_str());
        if (c.config_url.empty() || ctx->device != nullptr) continue;
        const std::string path = folder + context_file(c.config_url);
        if (path == folder) continue;
        std::string text, error;
        if (!rtrcfg::read_config_file(path.c_str(), rtrcfg::kMaxConfigBytes, text, error)) continue;
        const DeviceConfig ctx_config = rtrcfg::parse_any(text);
        ++depth;
        RtrT_Device *device = build_device(ctx_config, path.c_str());
        --depth;
        if (device == nullptr) continue;
        post_parse_issues(ctx_config, path.c_str());
        layer2_release(Rtr_Device_Router_Get(device));
        if (!ctx_config.hostname.empty()) Rtr_PIX_FWSM_Context_Hostname_Set(ctx, ctx_config.hostname.c_str());
        ctx->device = device;
    }
}

} // namespace

void pix_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
               const char *file_name) noexcept {
    if (desc == nullptr || !config.pix.present) return;
    try {
        const rtrcfg::PixConfig &cfg = config.pix;
        if (desc->pix_ptr == nullptr) desc->pix_ptr = Rtr_PIX_Instance_Create();
        RtrT_PIX_Instance *pix = desc->pix_ptr;
        if (pix == nullptr) return;
        pix->transparent = cfg.transparent ? 1 : 0;
        groups_build(pix, cfg);
        std::unordered_map<std::string, RtrT_Interface *> by_nameif;
        interfaces_build(config, records, by_nameif);
        acls_build(desc, cfg);
        access_groups_build(cfg, by_nameif);
        fixups_build(desc, cfg);
        contexts_build(desc, cfg, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
