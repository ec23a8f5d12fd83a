/* DWRR and MDRR scheduler profiles, table maps and next-hop maps. */
#include "qos/rtr_qos_schedulers.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

// Builds, looks up and frees scheduler profiles, table maps and next-hop maps. Profiles and table
// maps share one get-or-create path: search the device's list by exact name, otherwise create,
// name and append a record, and undo everything if a step fails. The create functions put unset
// markers in the fields before the record is handed out, so readers can tell a missing setting
// from a zero. Each destroy function frees the strings and lists its record owns, then the record,
// and accepts null.
RTR_POOL(RtrT_QoS_DWRR_Profile, 8);
RTR_POOL(RtrT_QoS_DWRR_Profile_Drop_Profile_Map, 8);
RTR_POOL(RtrT_QoS_MDRR_Profile, 8);
RTR_POOL(RtrT_QoS_Table_Map, 8);
RTR_POOL(RtrT_QoS_Table_Map_Mapping, 8);

namespace {

/* The record named `name` in the list, or a new one (made, named and appended); NULL when it
 * cannot be made whole (what was made goes to `destroy`). */
template <typename T, typename Make, typename Name, typename Destroy>
T *named_get(PrgT_List *&list, const char *name, Make make, Name name_set, Destroy destroy) noexcept {
    // The first record with the name wins and is returned as it stands; its settings are not reset
    // to the creation defaults.
    if (T *hit = rtr_list_find<T>(list, [name](const T *r) { return rtr_text_exact(r->name, name); })) return hit;
    T *rec = make();
    if (!rec) return nullptr;
    name_set(rec, name);
    // The name setter returns nothing, so a failed copy shows as a null name although one was
    // given; a null argument is accepted and leaves the record unnamed. The append comes last, so
    // a record lacking its name is not put in the list.
    if ((name && !rec->name) || !rtr_list_append(&list, rec)) {
        // The record is in no list at this point, so it would leak if it were not destroyed here.
        destroy(rec);
        return nullptr;
    }
    return rec;
}

// Pure lookup with the same exact comparison as named_get, for callers that must not create a
// record by asking for one.
template <typename T>
T *named_find(const PrgT_List *list, const char *name) noexcept {
    return rtr_list_find<T>(list, [name](const T *r) { return rtr_text_exact(r->name, name); });
}

RtrT_QoS_DWRR_Profile *dwrr_create() noexcept {
    auto *p = rtr_pool_alloc<RtrT_QoS_DWRR_Profile>();
    if (!p) return nullptr;
    /* a scheduler that gives no transmit rate, buffer size or priority leaves them unwritten */
    p->queue_limit_type = RTR_QOS_QUEUE_LIMIT_UNSET;
    p->bandwidth_type = RTR_QOS_BANDWIDTH_UNSET;
    // Zero would read as a real bandwidth, and for the priority below as low, so both start at -1.
    p->bandwidth_value = -1;
    p->priority = -1;
    p->drop_profile_maps = prg_list_create();
    // The destroyer is passed along with the new list pointer so that a profile whose list could
    // not be made is cleaned up and not handed out half built.
    return rtr_create_done(p, Rtr_QoS_DWRR_Profile_Destroy, p->drop_profile_maps);
}

// Owns no inner list, so the one failure to handle is the allocation itself.
RtrT_QoS_MDRR_Profile *mdrr_create() noexcept {
    auto *p = rtr_pool_alloc<RtrT_QoS_MDRR_Profile>();
    if (!p) return nullptr;
    p->bandwidth_value = -1;
    p->queue_limit = -1;
    return p;
}

RtrT_QoS_Table_Map *table_map_create() noexcept {
    auto *m = rtr_pool_alloc<RtrT_QoS_Table_Map>();
    if (!m) return nullptr;
    // -2 stands for copy, so until a default is configured, values without a mapping of their own
    // are described as passing through unchanged.
    m->default_mapping = -2;
    m->mappings = prg_list_create();
    return rtr_create_done(m, Rtr_QoS_Table_Map_Destroy, m->mappings);
}

} // namespace

extern "C" {

RtrT_QoS_DWRR_Profile *Rtr_QoS_DWRR_Profile_Create(void) noexcept { return dwrr_create(); }
// Also serves as the naming step of named_get. Renaming a listed profile changes the key it is
// found by, and nothing here checks whether another profile already has that name.
void Rtr_QoS_DWRR_Profile_Name_Set(RtrT_QoS_DWRR_Profile *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal_in<RtrT_QoS_DWRR_Profile>(&p->name, name);
}
// The list member is passed by reference, so the append can update the pointer held in the QoS
// record itself.
RtrT_QoS_DWRR_Profile *Rtr_QoS_DWRR_Profile_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_DWRR_Profile>(qos->dwrr_profiles, name, dwrr_create, Rtr_QoS_DWRR_Profile_Name_Set,
                                                  Rtr_QoS_DWRR_Profile_Destroy)
               : nullptr;
}
RtrT_QoS_DWRR_Profile *Rtr_QoS_DWRR_Profile_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_find<RtrT_QoS_DWRR_Profile>(qos->dwrr_profiles, name) : nullptr;
}
// Frees the drop-profile map entries but not the drop profiles they point to, which belong
// elsewhere.
void Rtr_QoS_DWRR_Profile_Destroy(RtrT_QoS_DWRR_Profile *p) noexcept {
    if (!p) return;
    prg_mem_free(p->name);
    rtr_list_destroy_with<RtrT_QoS_DWRR_Profile_Drop_Profile_Map>(p->drop_profile_maps,
                                                                  Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Destroy);
    prg_mem_free(p);
}
// The new entry belongs to the caller until it is added to a profile's drop_profile_maps.
RtrT_QoS_DWRR_Profile_Drop_Profile_Map *Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_DWRR_Profile_Drop_Profile_Map>();
}
void Rtr_QoS_DWRR_Profile_Drop_Profile_Map_Destroy(RtrT_QoS_DWRR_Profile_Drop_Profile_Map *m) noexcept { prg_mem_free(m); }

RtrT_QoS_MDRR_Profile *Rtr_QoS_MDRR_Profile_Create(void) noexcept { return mdrr_create(); }
RtrT_QoS_MDRR_Profile *Rtr_QoS_MDRR_Profile_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_MDRR_Profile>(qos->mdrr_profiles, name, mdrr_create, Rtr_QoS_MDRR_Profile_Name_Set,
                                                  Rtr_QoS_MDRR_Profile_Destroy)
               : nullptr;
}
RtrT_QoS_MDRR_Profile *Rtr_QoS_MDRR_Profile_Find_By_Name(const RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_find<RtrT_QoS_MDRR_Profile>(qos->mdrr_profiles, name) : nullptr;
}
void Rtr_QoS_MDRR_Profile_Destroy(RtrT_QoS_MDRR_Profile *p) noexcept {
    if (!p) return;
    prg_mem_free(p->name);
    prg_mem_free(p);
}

RtrT_QoS_Table_Map *Rtr_QoS_Table_Map_Create(void) noexcept { return table_map_create(); }
void Rtr_QoS_Table_Map_Name_Set(RtrT_QoS_Table_Map *m, const char *name) noexcept {
    if (m) rtr_text_replace_unless_equal_in<RtrT_QoS_Table_Map>(&m->name, name);
}
RtrT_QoS_Table_Map *Rtr_QoS_Table_Map_Get(RtrT_QoS *qos, const char *name) noexcept {
    return qos ? named_get<RtrT_QoS_Table_Map>(qos->table_maps, name, table_map_create, Rtr_QoS_Table_Map_Name_Set,
                                               Rtr_QoS_Table_Map_Destroy)
               : nullptr;
}
// Must run after the map has left any list that holds it, as it does not unlink the map.
void Rtr_QoS_Table_Map_Destroy(RtrT_QoS_Table_Map *m) noexcept {
    if (!m) return;
    prg_mem_free(m->name);
    rtr_list_destroy_with<RtrT_QoS_Table_Map_Mapping>(m->mappings, Rtr_QoS_Table_Map_Mapping_Destroy);
    prg_mem_free(m);
}
RtrT_QoS_Table_Map_Mapping *Rtr_QoS_Table_Map_Mapping_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Table_Map_Mapping>();
}
void Rtr_QoS_Table_Map_Mapping_Destroy(RtrT_QoS_Table_Map_Mapping *m) noexcept { prg_mem_free(m); }

// Next-hop maps and hops come from the general allocator and not from a pool, which is why no pool
// is declared for them above.
RtrT_QoS_Next_Hop_Map *Rtr_QoS_Next_Hop_Map_Create(void) noexcept { return rtr_plain_alloc<RtrT_QoS_Next_Hop_Map>(); }
RtrT_QoS_Next_Hop *Rtr_QoS_Next_Hop_Create(void) noexcept { return rtr_plain_alloc<RtrT_QoS_Next_Hop>(); }
void Rtr_QoS_Next_Hop_Set_Type(RtrT_QoS_Next_Hop *hop, int32_t type) noexcept {
    if (hop) hop->type = type;
}
// The hop owns its value text whatever its type is, so no case distinction is needed.
void Rtr_QoS_Next_Hop_Destroy(RtrT_QoS_Next_Hop *hop) noexcept {
    if (!hop) return;
    prg_mem_free(hop->value);
    prg_mem_free(hop);
}

} // extern "C"

// Defined outside the extern "C" block, yet it keeps C linkage from its declaration in the header.
// The name text is handled without a record type, unlike the names of the other profiles.
void Rtr_QoS_MDRR_Profile_Name_Set(RtrT_QoS_MDRR_Profile *p, const char *name) noexcept {
    if (p) rtr_text_replace_unless_equal(&p->name, name);
}
void Rtr_QoS_Forwarding_Class_Destroy(RtrT_QoS_Forwarding_Class *fc) noexcept {
    if (!fc) return;
    prg_mem_free(fc->name);
    rtr_list_destroy_with<RtrT_QoS_Next_Hop>(fc->next_hops, Rtr_QoS_Next_Hop_Destroy);
    prg_mem_free(fc);
}
// Top of a three-level chain: the map hands each forwarding class to its destroyer, which does the
// same for its next hops. Hops and classes must therefore not be shared between maps.
void Rtr_QoS_Next_Hop_Map_Destroy(RtrT_QoS_Next_Hop_Map *map) noexcept {
    if (!map) return;
    prg_mem_free(map->name);
    rtr_list_destroy_with<RtrT_QoS_Forwarding_Class>(map->forwarding_classes, Rtr_QoS_Forwarding_Class_Destroy);
    prg_mem_free(map);
}
