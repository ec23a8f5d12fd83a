// CDP link inference: link and router-switch specifications from the CDP-neighbour table, the
// CDP model-assistant file, the list of CDP-inferred links and the pre-parse MSFC combination.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "ets_project.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_cdp.h"
#include "network/rtr_ma_file_state.h"
#include "vos.h"

namespace {

// Null until the first link is kept; it then grows across calls until
// rtr_CDP_neighbors_inferred_links_destroy empties it and sets it back to null.
PrgT_List *cdp_inferred_links_lptr = nullptr;
// It must stay the same size as the local name buffer in rtr_network_cdp_ma_file_write, which is
// copied here whole with memcpy.
char cdp_file_name[1024 + 16] = ""; // the run's CDP file name; the run's list points at it

// Used between two imported devices when both interfaces report the same unknown speed and both
// have type 0.
constexpr double kDefaultRateKnownEnds = 10000000.0;
// Used towards a neighbour without an imported configuration, when the local interface has type 0
// and an unknown speed.
constexpr double kDefaultRateNotImported = 100000000.0;

// Both 0.0 and -1.0 stand for a speed that is not known, so a rate choice must test for them
// before comparing sizes.
bool speed_unknown(double s) { return s == 0.0 || s == -1.0; }

// Case is ignored and only the first four characters count: "Vlan10" and "VLAN" match, while "vla"
// fails at its terminator, before anything past its end is read.
bool begins_with_vlan(const char *name) {
    if (!name) return false;
    for (int i = 0; i < 4; ++i)
        if (!name[i] || std::tolower(static_cast<unsigned char>(name[i])) != "vlan"[i]) return false;
    return true;
}

// Splits "<device>;<interface>" (leading ";" skipped); the interface is empty when none follows.
struct Side {
    std::string device;
    std::string intf;
    bool has_intf = false;
};

// Cuts at the first ';' after the leading ones: ";sw1;Gi0/1" gives device "sw1" and interface
// "Gi0/1". "sw1;" and "sw1" both give has_intf false, and a null key gives an empty Side. Any
// further ';' stays in the interface text.
Side split_key(const char *key) {
    Side s;
    if (!key) return s;
    // At most 1023 characters of the key are looked at; the rest of a longer key is dropped.
    std::string k(key, strnlen(key, 1023));
    size_t start = 0;
    while (start < k.size() && k[start] == ';') ++start;
    const size_t semi = k.find(';', start);
    if (semi == std::string::npos) {
        s.device = k.substr(start);
        return s;
    }
    s.device = k.substr(start, semi - start);
    s.intf = k.substr(semi + 1);
    s.has_intf = !s.intf.empty();
    return s;
}

/* Each neighbour of the entry that reports its platform, with the entry's split key and its own,
 * when the entry's key names a local interface (else none). */
template <typename Fn>
void platform_neighbours_each(const RtrT_CDP_Neighbors_Hash_Table_Entry *entry, Fn fn) {
    const Side local_side = split_key(entry->key);
    if (!local_side.has_intf) return;
    for (const RtrT_CDP_Neighbor *nb : rtr_list_of<const RtrT_CDP_Neighbor>(entry->neighbors_lptr)) {
        // The reverse records that Rtr_CDP_Neighbors_Hash_Table_Entry_Add makes carry a key but no
        // platform, so they are passed over here and a relation is worked from the side that
        // reported it.
        if (!nb || !nb->device_platform) continue;
        fn(local_side, nb, split_key(nb->device_key));
    }
}

// Keeps a copy of a link made in the list of CDP-inferred links.
void inferred_link_keep(const DciT_Ma_Link *link) noexcept {
    if (!cdp_inferred_links_lptr) cdp_inferred_links_lptr = prg_list_create();
    DciT_Ma_Link *copy = Dci_Ma_Link_Create();
    // If either allocation failed, the link is simply not remembered; the one already in the file
    // state is unaffected.
    if (!copy || !cdp_inferred_links_lptr) {
        Dci_Ma_Link_Destroy(copy);
        return;
    }
    Dci_Ma_Link_Clone(copy, link);
    prg_list_insert(cdp_inferred_links_lptr, copy, PRGC_LISTPOS_TAIL);
}

// dst_port may be null when the neighbour named no interface. The new link ends up held by the
// file state when it is accepted, or destroyed here when it is refused, so callers have nothing to
// release.
void link_spec_add(RtrT_Ma_File_State *fs, const char *src_host, const char *src_port, const char *dst_host, const char *dst_port,
                   double rate) noexcept {
    DciT_Ma_Link *link = Dci_Ma_Link_Create();
    if (!link) return;
    Dci_Ma_Link_Src_Hostname_Set(link, src_host);
    Dci_Ma_Link_Src_Port_Set(link, src_port);
    Dci_Ma_Link_Dst_Hostname_Set(link, dst_host);
    Dci_Ma_Link_Dst_Port_Set(link, dst_port);
    Dci_Ma_Link_Data_Rate_Set(link, rate);
    Dci_Ma_Link_From_CDP_Set(link, 1);
    // The copy is kept only for an accepted link, so a repeat within the same file state does not
    // enter the inferred list twice.
    if (Rtr_Ma_File_State_Link_Add(fs, link)) {
        inferred_link_keep(link);
    } else {
        Dci_Ma_Link_Destroy(link); // an equal link is there already
    }
}

// The order of the two names matters: callers pass the device whose interface is a VLAN as the
// router and the other end as the switch.
void rtr_switch_spec_add(RtrT_Ma_File_State *fs, const char *router, const char *sw) noexcept {
    DciT_Ma_Rtr_Switch *spec = Dci_Ma_Rtr_Switch_Create();
    if (!spec) return;
    Dci_Ma_Rtr_Switch_Router_Hostname_Set(spec, router);
    Dci_Ma_Rtr_Switch_Switch_Hostname_Set(spec, sw);
    Rtr_Ma_File_State_Rtr_Switch_Add(fs, spec);
}

// Gives the name stored under the neighbour's serial number, or null when the flag is not 1, no
// serial table was made or the record has no number. The text belongs to the table, so callers
// must not free it.
const char *serial_name_get(const RtrT_CDP_Neighbor *nb) noexcept {
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access();
    if (nb->serial_number_flag != 1 || !serials || !nb->device_serial_number) return nullptr;
    return static_cast<const char *>(prg_string_hash_table_item_get(serials, nb->device_serial_number));
}

// Specifications from a switch towards a neighbour whose configuration was not imported.
void not_imported_specs_create(RtrT_Ma_File_State *fs, RtrT_Preparser_State *local, const Side &local_side,
                               const std::string &dest, const Side &nb_side, int32_t domain_length) noexcept {
    const char *local_host = local->device_key;
    // A VLAN interface marks its device as the routing side. The local end is tested first, so
    // when both ends are VLANs the local device is taken as the router.
    if (begins_with_vlan(local_side.intf.c_str())) {
        rtr_switch_spec_add(fs, local_host, dest.c_str());
        return;
    }
    if (nb_side.has_intf && begins_with_vlan(nb_side.intf.c_str())) {
        rtr_switch_spec_add(fs, dest.c_str(), local_host);
        return;
    }
    RtrT_Preparser_State_Intf *intf = Rtr_Preparser_State_Intf_By_Name_Access(local, local_side.intf.c_str());
    // A port link needs the local interface to be present in the imported configuration; a name
    // that CDP reported but the configuration lacks gives no link.
    if (!intf) return;
    double rate = Rtr_Preparser_State_Intf_Speed_Get(intf);
    // Other interface types keep their reported value, even when it is 0.0 or -1.0.
    if (Rtr_Preparser_State_Intf_Type_Get(intf) == 0 && speed_unknown(rate)) rate = kDefaultRateNotImported;
    const char *nb_port = nb_side.has_intf ? nb_side.intf.c_str() : nullptr;
    link_spec_add(fs, local_host, local_side.intf.c_str(), dest.c_str(), nb_port, rate);
    // The same link to the name without the domain part the neighbour's key carried; nothing
    // when that would leave no name.
    if (domain_length > 0 && static_cast<size_t>(domain_length) < dest.size()) {
        // For "sw1.lab.local;Gi0/1" the stored name is "sw1_lab_local", 13 characters, with a
        // domain length of 10. The first 3 characters remain, so the second link goes to "sw1".
        const std::string short_name = dest.substr(0, dest.size() - static_cast<size_t>(domain_length));
        link_spec_add(fs, local_host, local_side.intf.c_str(), short_name.c_str(), nb_port, rate);
    }
}

void missing_device_record_add(const std::string &neighbour_name, const std::string &local_name) noexcept {
    DciT_Mcr_Record_Cfg_File record;
    // Node status record "MC103": the neighbour's name, the local device as its status text.
    Dci_Mcr_Record_Cfg_File_Init(&record, neighbour_name.c_str(), local_name.c_str(), -1.0, 3, 2, 102);
    dci_model_assessment_add_record(&record);
}

} // namespace

// Each reported neighbour ends in one of three ways: a router-switch pair if either end is a VLAN
// interface, a port link otherwise, or, when the neighbour is not imported, a status record with
// specifications made from the local side alone.
void rtr_CDP_local_device_link_specs_create(RtrT_State *state_ptr, RtrT_Ma_File_State *fs,
                                            RtrT_CDP_Neighbors_Hash_Table_Entry *entry) noexcept {
    if (!state_ptr || !fs || !entry) return;
    // The strings built below can throw, and an exception must not leave a noexcept function.
    // After one, the specifications already added stay in the file state and the entry's remaining
    // neighbours are skipped.
    try {
        platform_neighbours_each(entry, [&](const Side &local_side, const RtrT_CDP_Neighbor *nb, const Side &nb_side) {
            RtrT_Preparser_State *local = Rtr_CDP_Device_By_Name_Access(state_ptr, local_side.device.c_str());
            if (!local || !local->device_key) return;
            const char *serial_name = serial_name_get(nb);
            RtrT_Preparser_State *neighbour = Rtr_CDP_Device_By_Name_Access(state_ptr, nb_side.device.c_str());
            // The serial name is only a second choice, tried when the name CDP reported finds no
            // imported device.
            if (!neighbour && serial_name) neighbour = Rtr_CDP_Device_By_Name_Access(state_ptr, serial_name);
            if (!neighbour || !neighbour->device_key) {
                // The domain length was counted on the name CDP reported: a serial name is
                // another text, and cutting it would make a name of nothing.
                if (local->device_type == RTRC_DEVICE_SWITCH || local->device_type == RTRC_DEVICE_ROUTER_SWITCH)
                    not_imported_specs_create(fs, local, local_side, serial_name ? std::string(serial_name) : nb_side.device,
                                              nb_side, serial_name ? 0 : nb->domain_length);
                // The record is made for any local device type, not just for switches, and carries
                // the name CDP reported even when a serial name was found.
                missing_device_record_add(nb_side.device, local_side.device);
                return;
            }
            // Different CDP names can lead to the same device, since the lookup also tries names
            // with their endings cut off. Comparing the keys found keeps a device from being
            // linked to itself.
            if (std::strcmp(neighbour->device_key, local->device_key) == 0) return;
            if (begins_with_vlan(local_side.intf.c_str())) {
                rtr_switch_spec_add(fs, local->device_key, neighbour->device_key);
                return;
            }
            if (nb_side.has_intf && begins_with_vlan(nb_side.intf.c_str())) {
                rtr_switch_spec_add(fs, neighbour->device_key, local->device_key);
                return;
            }
            // Only port links are held back here, in an L3-only import that is not incremental;
            // the router-switch pairs above are made in either mode.
            if (!(RtrE_Incremental_Import || !RtrE_L3_Only_Import)) return;
            RtrT_Preparser_State_Intf *li = Rtr_Preparser_State_Intf_By_Name_Access(local, local_side.intf.c_str());
            RtrT_Preparser_State_Intf *ni =
                nb_side.has_intf ? Rtr_Preparser_State_Intf_By_Name_Access(neighbour, nb_side.intf.c_str()) : nullptr;
            // Both ends must be known interfaces, so a neighbour that reported no interface yields
            // no port link.
            if (!li || !ni) return;
            const double s1 = Rtr_Preparser_State_Intf_Speed_Get(li);
            const double s2 = Rtr_Preparser_State_Intf_Speed_Get(ni);
            // The slower end sets the rate unless its speed is unknown: 1000000000 against
            // 100000000 gives 100000000, but 1000000000 against 0.0 gives 1000000000. With equal
            // speeds that value is used, apart from the default for two unknown ends of type 0.
            double rate;
            if (s1 > s2) rate = speed_unknown(s2) ? s1 : s2;
            else if (s1 < s2) rate = speed_unknown(s1) ? s2 : s1;
            else
                rate =
                    speed_unknown(s1) && Rtr_Preparser_State_Intf_Type_Get(li) == 0 && Rtr_Preparser_State_Intf_Type_Get(ni) == 0
                        ? kDefaultRateKnownEnds
                        : s1;
            // The devices' own keys are written rather than the CDP names, so the link refers to
            // the devices as they were imported.
            link_spec_add(fs, local->device_key, local_side.intf.c_str(), neighbour->device_key, nb_side.intf.c_str(), rate);
        });
    } catch (...) {}
}

void rtr_CDP_neighbors_ia_file_create(RtrT_State *state_ptr, const char *file_name, RtrT_Ma_File_State *previous_ptr) noexcept {
    FIN("rtr_CDP_neighbors_ia_file_create (state_ptr, cdp_neighbors_ia_file_str, prev_state_ptr)");
    RtrT_Ma_File_State *fs = Rtr_Ma_File_State_Create();
    if (!fs) return;
    // This call creates the table when there is none, so the key walk below has a table to work on
    // even if nothing was reported.
    PrgT_String_Hash_Table *table = Rtr_CDP_Neighbors_Hash_Table_Get();
    PrgT_List *keys = prg_string_hash_table_keys_get(table);
    for (const char *key : rtr_list_of<const char>(keys)) {
        auto *entry = static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(prg_string_hash_table_item_get(table, key));
        rtr_CDP_local_device_link_specs_create(state_ptr, fs, entry);
    }
    prg_list_destroy(keys, 1);
    // The earlier contents join only after the new links have been inferred. The previous state
    // stays with the caller, which destroys it once this returns.
    if (previous_ptr) rtr_ma_file_state_append(fs, previous_ptr);
    Rtr_Ma_File_State_Write(fs, file_name);
    // The inferred-link list keeps copies of its own, so the working state goes here.
    Rtr_Ma_File_State_Destroy(fs);
}

// Gives 1 when a kept copy compares equal to the link, not when it is the same object; with
// nothing kept or a null link the answer is 0.
int32_t rtr_CDP_neighbors_link_inferred(const DciT_Ma_Link *link_ptr) noexcept {
    if (!cdp_inferred_links_lptr || !link_ptr) return 0;
    for (const void *link : rtr_list_of<const void>(cdp_inferred_links_lptr))
        if (Dci_Ma_Link_Compare_Proc(link, link_ptr) == 0) return 1;
    return 0;
}

int32_t rtr_CDP_neighbors_inferred_links_count(void) noexcept { return prg_list_size(cdp_inferred_links_lptr); }

void rtr_CDP_neighbors_inferred_links_destroy(void) noexcept {
    if (!cdp_inferred_links_lptr) return;
    prg_list_clear(cdp_inferred_links_lptr, Dci_Ma_Link_Destroy_Void);
    // The elements were already released by the clear above, so only the list itself goes here.
    prg_list_destroy(cdp_inferred_links_lptr, 0);
    cdp_inferred_links_lptr = nullptr;
}

// ---- pre-parse MSFC combination -------------------------------------------------------------

void rtr_CDP_msfc_preparse_combine(PrgT_String_Hash_Table *preparse_htptr, RtrT_CDP_Neighbors_Hash_Table_Entry *entry) noexcept {
    // Finds router and switch pairs among devices still in the pre-parse table, takes the router
    // out of that table and hangs it on the switch. A relation without a VLAN interface at either
    // end changes nothing.
    if (!preparse_htptr || !entry) return;
    try {
        platform_neighbours_each(entry, [&](const Side &local_side, const RtrT_CDP_Neighbor *nb, const Side &nb_side) {
            auto *local =
                static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(preparse_htptr, local_side.device.c_str()));
            // The lookup is repeated for each neighbour on purpose: an earlier one may have
            // removed the local device from the table, or even destroyed it, and a pointer kept
            // from before would then be stale.
            if (!local) return;
            PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access();
            char *serial_name = nb->serial_number_flag == 1 && serials && nb->device_serial_number
                                    ? static_cast<char *>(prg_string_hash_table_item_get(serials, nb->device_serial_number))
                                    : nullptr;
            auto *neighbour =
                static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(preparse_htptr, nb_side.device.c_str()));
            if (!neighbour && serial_name) {
                // This rewrites the serial table's own string in place, so later lookups through
                // that table see the changed name too.
                Dci_Utility_Dot_To_Underscore(serial_name);
                neighbour = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(preparse_htptr, serial_name));
            }
            if (!neighbour || local == neighbour) return;
            if (local->device_key && neighbour->device_key && std::strcmp(local->device_key, neighbour->device_key) == 0) return;
            RtrT_Preparser_State *router = nullptr;
            RtrT_Preparser_State *sw = nullptr;
            if (begins_with_vlan(local_side.intf.c_str())) {
                router = local;
                sw = neighbour;
            } else if (nb_side.has_intf && begins_with_vlan(nb_side.intf.c_str())) {
                router = neighbour;
                sw = local;
            } else {
                return;
            }
            // A router already attached to this switch must not be counted again, or a single
            // module would make the switch look dual.
            if (!router->device_key || sw->paired_msfc_ptr == router) return;
            // The state itself survives the removal. From here it is either held through the
            // switch's paired_msfc_ptr or destroyed at the end, so both ways out must deal with
            // it.
            prg_string_hash_table_item_remove(preparse_htptr, router->device_key);
            // Counted from either side, so two routing modules make the switch dual however CDP
            // reported them.
            if (++sw->attached_router_count >= 2) sw->dual_router = 1;
            RtrT_Preparser_State *first = sw->paired_msfc_ptr;
            if (!first) {
                sw->paired_msfc_ptr = router;
                router->msfc_paired = 1;
                return;
            }
            // The second routing module of a dual switch is the first one's redundant partner:
            // it is named as the non-designated module and its file as the switch's secondary
            // module file, and its state is released (overwriting the attached state would
            // lose the first one).
            if (!first->non_designated_msfc) first->non_designated_msfc = prg_string_copy(router->device_key);
            // The file name has to be handed over before the next call destroys the router that
            // holds it.
            Rtr_Preparser_Secondary_MSFC_File_Name_Set(sw, router->file_name);
            Rtr_Preparser_State_Destroy(router);
        });
    } catch (...) {}
}

// Runs the combination for each entry of the CDP table. The pre-parse table shrinks along the way,
// so entries handled later may no longer find their devices and are then skipped.
void Rtr_CDP_Preparse_MSFC_Combine(PrgT_String_Hash_Table *preparse_htptr) noexcept {
    FIN("Rtr_CDP_Preparse_MSFC_Combine (preparse_htptr)");
    if (!preparse_htptr) return;
    PrgT_String_Hash_Table *table = Rtr_CDP_Neighbors_Hash_Table_Get();
    PrgT_List *keys = prg_string_hash_table_keys_get(table);
    for (const char *key : rtr_list_of<const char>(keys))
        rtr_CDP_msfc_preparse_combine(
            preparse_htptr, static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(prg_string_hash_table_item_get(table, key)));
    prg_list_destroy(keys, 1);
}

// ---- the run driver's CDP step ---------------------------------------------------------------

int32_t rtr_network_cdp_ma_file_write(RtrT_State *state_ptr) noexcept {
    FIN("rtr_network_cdp_ma_file_write (state_ptr)");
    // Access is used rather than Get so that a run without CDP data returns 0 here instead of
    // creating an empty table and writing a file from it.
    PrgT_String_Hash_Table *cdp = Rtr_CDP_Neighbors_Hash_Table_Access();
    if (!state_ptr || !cdp) return 0;
    int32_t written = 0;
    char name[1024 + 16] = "";
    Ets_Project_And_Scenario_Name_Get(name);
    const size_t used = std::strlen(name);
    // The suffix is limited to the space left in the buffer, so a very long project name shortens
    // the suffix but the text stays terminated.
    std::snprintf(name + used, sizeof name - used, "%s", "-cdp_neighbors");
    RtrT_Ma_File_State *previous = nullptr;
    if (RtrE_Incremental_Import) {
        PrgT_List *errors = prg_list_create();
        // The old file must be read before it is removed below, or an incremental run would lose
        // its earlier links.
        previous = Rtr_Ma_File_State_Read(name, errors);
        prg_list_destroy(errors, 1);
    }
    // The file is written afresh: blocks of an older run must not outlive it (an incremental
    // run carries the previous contents through `previous`).
    Ets_Ma_File_Remove(name);
    rtr_CDP_neighbors_ia_file_create(state_ptr, name, previous);
    Rtr_Ma_File_State_Destroy(previous);
    // Creating the file returns no status, so reading it back is how success is found out. If that
    // fails, the assist list, the cache and the summary are left as they were.
    if (void *probe = prg_tfile_parse(name, 137)) {
        prg_file_parse_destroy(probe);
        written = 1;
        // The run's list does not own its names: it points at this module's copy.
        std::memcpy(cdp_file_name, name, sizeof cdp_file_name);
        // Walks from the end so that a removal does not shift entries still to be visited. An
        // entry left by an earlier run points at this same buffer and so already shows the new
        // name, which makes it match and go.
        for (int32_t i = prg_list_size(state_ptr->assist_file_lptr) - 1; i >= 0; --i) {
            const char *f = rtr_list_at<const char>(state_ptr->assist_file_lptr, i);
            if (f && std::strcmp(f, cdp_file_name) == 0) prg_list_remove(state_ptr->assist_file_lptr, i);
        }
        prg_list_insert(state_ptr->assist_file_lptr, cdp_file_name, PRGC_LISTPOS_HEAD);
        if (auto *cache = static_cast<RtrT_Ma_File_State *>(rtr_ma_cache_get())) {
            PrgT_List *errors = prg_list_create();
            RtrT_Ma_File_State *cdp_state = Rtr_Ma_File_State_Read(cdp_file_name, errors);
            rtr_ma_file_state_append(cache, cdp_state);
            Rtr_Ma_File_State_Destroy(cdp_state);
            prg_list_destroy(errors, 1);
        } else {
            // Without a cache, one is built from the whole assist list, so the new name must
            // already have been inserted there.
            rtr_ma_cache_create(state_ptr->assist_file_lptr);
        }
        if (RtrT_Summary *summary = Rtr_Summary_Access()) {
            // Unlike the assist list, the summary owns its text: the old one is freed and a
            // separate copy stored.
            prg_mem_free(summary->cdp_ma_file);
            summary->cdp_ma_file = prg_string_copy(cdp_file_name);
        }
    }
    // Reached whether or not the file could be written. Destroying the table does not reset the
    // module's pointer, so it is cleared next; otherwise later users would be given freed memory.
    Rtr_CDP_Neighbors_Hash_Table_Destroy(cdp);
    Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
    return written;
}
