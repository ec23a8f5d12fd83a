/* The list of notification types an SNMP server enables globally: insert, lookup, removal by
 * position, expansion of a parent type or of "every type" (90) for the device OS, disabling one
 * type, and the Cisco default types. */
#include "mgmt/rtr_snmp.h"

#include <initializer_list>
#include <span>

#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "dci_vendor.h"
#include "prg.h"

namespace {

using Type = RtrT_Edm_Snmp_Server_Notification_Type;

// Type 90 stands for all notification types, and a server can express that either with the
// all_traps_enabled flag or with a lone list entry of 90. Before one type can be disabled, either
// form is written out as explicit entries taken from members(), and the unwanted entry is then
// removed. On IOS a parent type such as 19 is broken up the same way. The enabled_traps list owns
// its heap-allocated entries, so remove_at both unlinks and frees them.
constexpr Type kAllTypes = 90;

/* Router IOS members of each parent and of 90, in the order they are appended. */
constexpr Type kDirector[] = {17, 18};
constexpr Type kDlsw[] = {24, 25, 22, 23, 20, 21};
constexpr Type kEnvmon[] = {36, 39, 38, 35, 37};
constexpr Type kIsdn[] = {51, 53, 52, 54, 55};
constexpr Type kPim[] = {65, 66, 67};
constexpr Type kRepeater[] = {71, 72};
constexpr Type kSnmp[] = {2, 56, 57, 12, 87};
// The seven parents 78, 19, 34, 50, 64, 16 and 70 stand here without their members; a parent is
// broken up later, when one of its members is disabled.
constexpr Type kIosAll[] = {78, 19, 34, 50, 64, 16, 70, 1,  3,  4,  5,  7,  8,  9,  10, 13, 14, 15, 26, 27, 28, 30, 29, 31,
                            32, 43, 42, 44, 45, 46, 47, 49, 60, 62, 63, 68, 69, 73, 74, 75, 76, 77, 81, 83, 85, 86, 88, 89};
constexpr Type kCatOsAll[] = {61, 11, 6, 70, 2, 86, 48, 84, 32, 13, 80, 81, 35, 37, 36, 40, 41, 59, 82};
static_assert(std::size(kIosAll) == 48 && std::size(kCatOsAll) == 19);

// The span points into the constant tables above, so it stays valid after the return. CatOS has no
// parent types: 70 yields nothing there, while on IOS it yields 71 and 72.
std::span<const Type> members(Type type, int32_t device_os) noexcept {
    if (device_os == RTRC_OS_CATOS) return type == kAllTypes ? std::span<const Type>(kCatOsAll) : std::span<const Type>();
    if (device_os != RTRC_OS_IOS) return {};
    switch (type) {
    case 16:
        return kDirector;
    case 19:
        return kDlsw;
    case 34:
        return kEnvmon;
    case 50:
        return kIsdn;
    case 64:
        return kPim;
    case 70:
        return kRepeater;
    case 78:
        return kSnmp;
    case kAllTypes:
        return kIosAll;
    default:
        return {};
    }
}

/* The notification type held at `pos`; 0 for an empty slot or a position outside the list. */
Type type_at(const PrgT_List *list, int32_t pos) noexcept {
    const Type *e = rtr_list_at<Type>(list, pos);
    return e ? *e : 0;
}

/* Unlinks and releases the entry at `pos` (the host's positions: -1 is the tail). */
void remove_at(PrgT_List *list, int32_t pos) noexcept {
    Rtr_Edm_Snmp_Server_Notification_Type_Destroy(static_cast<Type *>(prg_list_remove(list, pos)));
}

} // namespace

void Rtr_Edm_Snmp_Server_Notification_Type_Destroy(RtrT_Edm_Snmp_Server_Notification_Type *element) noexcept {
    prg_mem_free(element);
}

void Rtr_Edm_Snmp_Server_Notification_Type_Insert(RtrT_Edm_Snmp_Server *server,
                                                  RtrT_Edm_Snmp_Server_Notification_Type type) noexcept {
    // A server without a list drops the type silently, so the caller must create the list first.
    // Duplicates are not checked here.
    if (!server || !server->enabled_traps) return;
    Type *e = Rtr_Edm_Snmp_Server_Notification_Type_Create();
    if (!e) return;
    *e = type;
    prg_list_insert(server->enabled_traps, e, PRGC_LISTPOS_TAIL);
}

int32_t Rtr_Edm_Snmp_Server_Notification_Type_Exists(const RtrT_Edm_Snmp_Server *server,
                                                     RtrT_Edm_Snmp_Server_Notification_Type type) noexcept {
    if (!server) return 0;
    // The flag answers for any type, whatever the list holds. Without it an entry counts by
    // equality alone, so a listed 19 does not report 25.
    if (server->all_traps_enabled != 0) return 1;
    for (int32_t i = 0, n = prg_list_size(server->enabled_traps); i < n; ++i)
        if (type_at(server->enabled_traps, i) == type) return 1;
    return 0;
}

void Rtr_Edm_Snmp_Server_Notification_Curr_Remove_Destroy(RtrT_Edm_Snmp_Server *server, int32_t position) noexcept {
    if (!server || !server->enabled_traps || !prg_list_access(server->enabled_traps, position)) return;
    remove_at(server->enabled_traps, position);
}

void Rtr_Edm_Snmp_Server_Notification_Expand_Options(RtrT_Edm_Snmp_Server *server, RtrT_Edm_Snmp_Server_Notification_Type type,
                                                     int32_t device_os) noexcept {
    if (!server || !server->enabled_traps) return;
    for (Type member : members(type, device_os)) Rtr_Edm_Snmp_Server_Notification_Type_Insert(server, member);
}

void Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(RtrT_Edm_Snmp_Server *server,
                                                              RtrT_Edm_Snmp_Server_Notification_Type type,
                                                              int32_t device_os) noexcept {
    if (!server) return;
    if (server->all_traps_enabled != 0) {
        server->all_traps_enabled = 0;
        Rtr_Edm_Snmp_Server_Notification_Expand_Options(server, kAllTypes, device_os);
    } else {
        if (!server->enabled_traps) return;
        // A lone 90 means the same as the flag. It is removed before the expansion so that the
        // scan below meets explicit types instead.
        if (prg_list_size(server->enabled_traps) == 1 && type_at(server->enabled_traps, 0) == kAllTypes) {
            remove_at(server->enabled_traps, 0);
            Rtr_Edm_Snmp_Server_Notification_Expand_Options(server, kAllTypes, device_os);
        }
    }
    PrgT_List *list = server->enabled_traps;
    if (!list) return;
    int32_t n = prg_list_size(list);
    // The position advances only past an entry that is kept, because a removal moves the next
    // entry into the same slot. On IOS, disabling 50 in the list 51, 31, 52 removes 51, steps over
    // 31, removes 52 and leaves 31.
    for (int32_t pos = 0; pos < n;) {
        const Type e = type_at(list, pos);
        if (e == type) {
            remove_at(list, pos);
            server->all_traps_enabled = 0;
            return;
        }
        if (device_os == RTRC_OS_IOS && Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(e, type)) {
            remove_at(list, pos);
            server->all_traps_enabled = 0;
            --n;
            continue;
        }
        // Here the listed entry is the parent of the type to disable. It is removed first, its
        // members are appended, and the recursive call finds the type among them. Disabling 25 in
        // a freshly expanded list of 48 drops 19, adds its six members and removes 25, which
        // leaves 52.
        if (device_os == RTRC_OS_IOS && Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(type, e)) {
            remove_at(list, pos);
            Rtr_Edm_Snmp_Server_Notification_Expand_Options(server, e, device_os);
            Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(server, type, RTRC_OS_IOS);
            server->all_traps_enabled = 0;
            // The scan must end here, since the nested call has changed the list and n no longer
            // matches it.
            return;
        }
        ++pos;
    }
}

void Rtr_Edm_Sys_Mgt_Default_Traps_Enable(RtrT_Edm_Snmp_Server *server, int32_t vendor) noexcept {
    if (!server || vendor != DCIC_VENDOR_CISCO) return;
    if (!server->enabled_traps) server->enabled_traps = prg_list_create();
    // With the flag set, Exists answers 1 for each of these and nothing is added; a repeated call
    // finds the types present and adds no duplicates.
    for (Type t : {31, 58, 73, 76, 77, 88})
        if (!Rtr_Edm_Snmp_Server_Notification_Type_Exists(server, t)) Rtr_Edm_Snmp_Server_Notification_Type_Insert(server, t);
}
