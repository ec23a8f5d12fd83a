/* A device's system-information entries: creation and release, the device-level setters of the
 * first entry that the attribute pass needs, the OS name of a device and the writer of the
 * node's "System Information" table, which consumes the entries. */
#include <cstdio>
#include <cstring>

#include "attrs/attrs_row.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_device.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "ets_obj.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_edm_common.h"

// Collects hardware and software facts about a device in a list of entries and finally turns that
// list into table rows. Entry-level accessors work on one record; device-level accessors apply
// them to entry 0, which the setters create together with the list when the device has none.
// Entries own their texts and belong to the list once inserted. The table writer comes last in an
// entry's life, because it frees every entry after the rows are filled.
RTR_POOL(RtrT_Edm_System_Info, 16);

namespace {

/* The device's first entry; a device without list gets a list with one new entry; an existing
 * but empty list gives NULL. */
RtrT_Edm_System_Info *rtr_sys_info_list_get(RtrT_Device *device_ptr) noexcept {
    if (!device_ptr) return nullptr;
    /* Out of memory, neither the list nor its entry is kept. */
    if (!device_ptr->sys_info_list) rtr_list_append_new(&device_ptr->sys_info_list, Rtr_System_Info_Create);
    // Entry 0 is the one that all device-level setters write, so a value set through one of them
    // lands beside the values set through the others.
    return rtr_list_at<RtrT_Edm_System_Info>(device_ptr->sys_info_list, 0);
}

/* The device's first entry without creating anything: NULL for a NULL device, a device without
 * list or an empty list. */
const RtrT_Edm_System_Info *rtr_sys_info_head(const RtrT_Device *device_ptr) noexcept {
    return device_ptr ? rtr_list_at<const RtrT_Edm_System_Info>(device_ptr->sys_info_list, 0) : nullptr;
}

/* Whether `position` names an entry of the device's list. */
bool rtr_sys_info_position_valid(const RtrT_Device *device_ptr, int32_t position) noexcept {
    // The range test matters because the list functions also accept special positions, such as -1
    // for the tail. With three entries, 0 to 2 pass, while -1 and 3 are refused.
    return device_ptr && device_ptr->sys_info_list && position >= 0 && position < prg_list_size(device_ptr->sys_info_list);
}

/* The entry setters: a text is replaced by a copy (nothing for a NULL entry or text); a size is
 * stored when it is 0 or more. */
void rtr_sys_info_text_set(RtrT_Edm_System_Info *info, char *RtrT_Edm_System_Info::*field, const char *text) noexcept {
    // The field is chosen by a member pointer, so the four text setters share this one path. The
    // slot's address is passed because the helper has to replace the pointer stored there.
    if (info) rtr_text_set_present(&(info->*field), text);
}
void rtr_sys_info_size_set(RtrT_Edm_System_Info *info, int32_t RtrT_Edm_System_Info::*field, int32_t size) noexcept {
    // Refusing negative values keeps the initial -1 distinct as "not set". A size of 0 is stored
    // like any other, and once a size is stored, a later -1 leaves it unchanged.
    if (info && size >= 0) info->*field = size;
}

// Pairs an OS code with the name shown for it. The codes within each table below are distinct, so
// scanning a table to its end gives the same name as stopping at the match.
struct rtr_os_name {
    int32_t os;
    const char *name;
};

} // namespace

RtrT_Edm_System_Info *Rtr_System_Info_Create(void) noexcept {
    RtrT_Edm_System_Info *info = rtr_pool_alloc<RtrT_Edm_System_Info>();
    if (!info) return nullptr;
    // The four sizes start at -1, so a size that was not reported can be told from a reported 0.
    info->dram_processor_size = info->dram_iomem_size = info->flash_size = info->nvram_size = -1;
    return info;
}

void Rtr_System_Info_Destroy(RtrT_Edm_System_Info *info) noexcept {
    if (!info) return;
    // The four texts are owned by the entry and are freed before the record that holds their
    // pointers.
    prg_mem_free(info->serial_number);
    prg_mem_free(info->os_type);
    prg_mem_free(info->os_version);
    prg_mem_free(info->module_name);
    prg_mem_free(info);
}

RtrT_Edm_System_Info *Rtr_System_Info_Add(RtrT_Edm_System_Info *info, PrgT_List *sys_info_lptr) noexcept {
    if (!info || !sys_info_lptr) return nullptr;
    // Insertion at the head makes this entry number 0, so if the list is a device's, the
    // device-level accessors work on it from now on. The list takes over the entry; on a null
    // return nothing was inserted and the caller still holds it.
    prg_list_insert(sys_info_lptr, info, PRGC_LISTPOS_HEAD);
    return info;
}

RtrT_Edm_System_Info *RtrT_System_Info_Append(RtrT_Device *device_ptr, RtrT_Edm_System_Info *info) noexcept {
    if (!device_ptr || !info) return nullptr;
    // Unlike the head insertion above, this creates a missing list. With entries already present,
    // the tail position leaves entry 0 and the device-level values as they were.
    if (!device_ptr->sys_info_list) device_ptr->sys_info_list = prg_list_create();
    // Without a list the entry was not taken over, so the caller remains responsible for releasing
    // it.
    if (!device_ptr->sys_info_list) return nullptr;
    prg_list_insert(device_ptr->sys_info_list, info, PRGC_LISTPOS_TAIL);
    return info;
}

RtrT_Edm_System_Info *RtrT_System_Info_List_Get(const RtrT_Device *device_ptr, int32_t position) noexcept {
    // The entry stays in the list, so the caller must not free it.
    return device_ptr ? rtr_list_at<RtrT_Edm_System_Info>(device_ptr->sys_info_list, position) : nullptr;
}

RtrT_Edm_System_Info *RtrT_System_Info_List_Remove(RtrT_Device *device_ptr, int32_t position) noexcept {
    if (!rtr_sys_info_position_valid(device_ptr, position)) return nullptr;
    // Ownership passes to the caller, who releases the entry with Rtr_System_Info_Destroy. Later
    // entries move down by one position.
    return static_cast<RtrT_Edm_System_Info *>(prg_list_remove(device_ptr->sys_info_list, position));
}

/* ---- entry accessors ---- */

void RtrT_Edm_System_Info_Module_Set(RtrT_Edm_System_Info *info, const char *text) noexcept {
    rtr_sys_info_text_set(info, &RtrT_Edm_System_Info::module_name, text);
}
const char *RtrT_Edm_System_Info_Module_Get(const RtrT_Edm_System_Info *info) noexcept {
    // The text getters return the entry's own pointer, not a copy; it is good until the field is
    // set again or the entry is destroyed.
    return info ? info->module_name : nullptr;
}
void RtrT_Edm_System_Info_Serial_Set(RtrT_Edm_System_Info *info, const char *text) noexcept {
    rtr_sys_info_text_set(info, &RtrT_Edm_System_Info::serial_number, text);
}
const char *RtrT_Edm_System_Info_Serial_Get(const RtrT_Edm_System_Info *info) noexcept {
    return info ? info->serial_number : nullptr;
}
void RtrT_Edm_System_Info_OS_Type_Set(RtrT_Edm_System_Info *info, const char *text) noexcept {
    rtr_sys_info_text_set(info, &RtrT_Edm_System_Info::os_type, text);
}
const char *RtrT_Edm_System_Info_OS_Type_Get(const RtrT_Edm_System_Info *info) noexcept { return info ? info->os_type : nullptr; }
void RtrT_Edm_System_Info_OS_Version_Set(RtrT_Edm_System_Info *info, const char *text) noexcept {
    rtr_sys_info_text_set(info, &RtrT_Edm_System_Info::os_version, text);
}
const char *RtrT_Edm_System_Info_OS_Version_Get(const RtrT_Edm_System_Info *info) noexcept {
    return info ? info->os_version : nullptr;
}
void RtrT_Edm_System_Info_DRAM_Processor_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept {
    rtr_sys_info_size_set(info, &RtrT_Edm_System_Info::dram_processor_size, size);
}
int32_t RtrT_Edm_System_Info_DRAM_Processor_Size_Get(const RtrT_Edm_System_Info *info) noexcept {
    // The size getters have two kinds of "no value": 0 when there is no entry, and -1 when the
    // entry exists but the size was not set.
    return info ? info->dram_processor_size : 0;
}
void RtrT_Edm_System_Info_DRAM_IOMEM_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept {
    // This size is kept on the entry only; it has no device-level accessor here and the table
    // writer does not output it.
    rtr_sys_info_size_set(info, &RtrT_Edm_System_Info::dram_iomem_size, size);
}
int32_t RtrT_Edm_System_Info_DRAM_IOMEM_Size_Get(const RtrT_Edm_System_Info *info) noexcept {
    return info ? info->dram_iomem_size : 0;
}
void RtrT_Edm_System_Info_Flash_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept {
    rtr_sys_info_size_set(info, &RtrT_Edm_System_Info::flash_size, size);
}
int32_t RtrT_Edm_System_Info_Flash_Size_Get(const RtrT_Edm_System_Info *info) noexcept { return info ? info->flash_size : 0; }
void RtrT_Edm_System_Info_NVRAM_Size_Set(RtrT_Edm_System_Info *info, int32_t size) noexcept {
    rtr_sys_info_size_set(info, &RtrT_Edm_System_Info::nvram_size, size);
}
int32_t RtrT_Edm_System_Info_NVRAM_Size_Get(const RtrT_Edm_System_Info *info) noexcept { return info ? info->nvram_size : 0; }

/* ---- device accessors: the fields of the device's first entry ----
 * A device setter applies the entry setter to entry 0, which is created with the list when the
 * device has none; a getter reads entry 0 and creates nothing. */

void Rtr_Edm_System_Info_Module_Name_Set(RtrT_Device *device_ptr, const char *text) noexcept {
    // The text is tested before the entry is fetched, because fetching can create the list and its
    // first entry; a null text thus leaves the device untouched. The other device-level text
    // setters do the same.
    if (device_ptr && text) RtrT_Edm_System_Info_Module_Set(rtr_sys_info_list_get(device_ptr), text);
}
const char *Rtr_Edm_System_Info_Module_Name_Get(const RtrT_Device *device_ptr) noexcept {
    return RtrT_Edm_System_Info_Module_Get(rtr_sys_info_head(device_ptr));
}
void Rtr_Edm_System_Info_Serial_Number_Set(RtrT_Device *device_ptr, const char *text) noexcept {
    if (device_ptr && text) RtrT_Edm_System_Info_Serial_Set(rtr_sys_info_list_get(device_ptr), text);
}
const char *Rtr_Edm_System_Info_Serial_Number_Get(const RtrT_Device *device_ptr) noexcept {
    return RtrT_Edm_System_Info_Serial_Get(rtr_sys_info_head(device_ptr));
}
void Rtr_Edm_System_Info_OS_Type_Set(RtrT_Device *device_ptr, const char *text) noexcept {
    if (device_ptr && text) RtrT_Edm_System_Info_OS_Type_Set(rtr_sys_info_list_get(device_ptr), text);
}
const char *Rtr_Edm_System_Info_OS_Type_Get(const RtrT_Device *device_ptr) noexcept {
    return RtrT_Edm_System_Info_OS_Type_Get(rtr_sys_info_head(device_ptr));
}
void Rtr_Edm_System_Info_OS_Version_Set(RtrT_Device *device_ptr, const char *text) noexcept {
    if (device_ptr && text) RtrT_Edm_System_Info_OS_Version_Set(rtr_sys_info_list_get(device_ptr), text);
}
const char *Rtr_Edm_System_Info_OS_Version_Get(const RtrT_Device *device_ptr) noexcept {
    return RtrT_Edm_System_Info_OS_Version_Get(rtr_sys_info_head(device_ptr));
}
void Rtr_Edm_System_Info_DRAM_Processor_Size_Set(RtrT_Device *device_ptr, int32_t size) noexcept {
    // A negative size is filtered in the entry setter, after the fetch, so on a device without a
    // list this call still creates the first entry, with its sizes at -1.
    if (device_ptr) RtrT_Edm_System_Info_DRAM_Processor_Size_Set(rtr_sys_info_list_get(device_ptr), size);
}
int32_t Rtr_Edm_System_Info_DRAM_Processor_Size_Get(const RtrT_Device *device_ptr) noexcept {
    // A device without entries reads as 0 here, because the head lookup gives null and the entry
    // getter maps null to 0.
    return RtrT_Edm_System_Info_DRAM_Processor_Size_Get(rtr_sys_info_head(device_ptr));
}
void Rtr_Edm_System_Info_Flash_Size_Set(RtrT_Device *device_ptr, int32_t size) noexcept {
    if (device_ptr) RtrT_Edm_System_Info_Flash_Size_Set(rtr_sys_info_list_get(device_ptr), size);
}
int32_t Rtr_Edm_System_Info_Flash_Size_Get(const RtrT_Device *device_ptr) noexcept {
    return RtrT_Edm_System_Info_Flash_Size_Get(rtr_sys_info_head(device_ptr));
}
void Rtr_Edm_System_Info_NVRAM_Size_Set(RtrT_Device *device_ptr, int32_t size) noexcept {
    if (device_ptr) RtrT_Edm_System_Info_NVRAM_Size_Set(rtr_sys_info_list_get(device_ptr), size);
}
int32_t Rtr_Edm_System_Info_NVRAM_Size_Get(const RtrT_Device *device_ptr) noexcept {
    return RtrT_Edm_System_Info_NVRAM_Size_Get(rtr_sys_info_head(device_ptr));
}

void RtrT_System_Info_OS_Info_Set(RtrT_Device *device_ptr, int32_t position) noexcept {
    // This lookup gives null for a null device as well, which is why device_ptr can be used below
    // without a test of its own.
    RtrT_Edm_System_Info *info = RtrT_System_Info_List_Get(device_ptr, position);
    if (!info) return;
    rtr_text_set_present(&info->module_name, device_ptr->orig_hostname);
    // The setter stores a copy, which is needed because the OS name lives in a static buffer that
    // the next call overwrites.
    rtr_text_set_present(&info->os_type, Rtr_Get_OS_Type(device_ptr));
}

// Chooses the name in two stages: first by vendor and OS code, in two cases also by device type,
// then by OS code alone if the vendor gave no name. The result sits in a static buffer shared by
// all calls, so a caller that wants to keep it must copy it and must not free it.
const char *Rtr_Get_OS_Type(const RtrT_Device *device_ptr) noexcept {
    static char os_type_buf[64];
    if (!device_ptr) return os_type_buf;
    const char *name = "Unknown";
    const int32_t os = device_ptr->device_os;
    const int32_t type = device_ptr->device_type;
    switch (device_ptr->vendor) {
    case 1: {
        static const rtr_os_name names[] = {
            {21, "Alcatel OS"}, {22, "Alcatel OS-OmniStack"}, {23, "Alcatel OS-W"}, {24, "Alcatel-Lucent SR OS"}};
        for (const auto &n : names)
            if (n.os == os) name = n.name;
        break;
    }
    case 6:
    case 7:
    case 8:
        switch (os) {
        case 0:
            // OS code 0 covers two names, and the device type decides: type 2 gives "Switch IOS",
            // any other type "Router IOS".
            name = type == 2 ? "Switch IOS" : "Router IOS";
            break;
        case 1:
            name = "IOS XR";
            break;
        case 2:
        case 5:
            name = "CatOS";
            break;
        case 3:
            name = "Native IOS";
            break;
        case 6:
            name = "PIX";
            break;
        default:
            break;
        }
        break;
    case 11:
        if (os == 17) name = "ExtremeWare";
        break;
    case 12:
        if (os == 16) name = "Foundry IronWare";
        break;
    case 16:
        if (os == 7) name = "JUNOS";
        // The device type matters here too: type 5 gives "ERX", the rest "JunOSe".
        if (os == 8) name = type == 5 ? "ERX" : "JunOSe";
        if (os == 13) name = "ScreenOS";
        break;
    case 22:
        if (os == 14) name = "Nortel Passport";
        if (os == 15) name = "Nortel Contivity";
        break;
    default:
        break;
    }
    // "Unknown" doubles as the marker that the vendor stage found nothing. Vendor 16 with OS 19
    // has no name of its own and becomes "Linux" here, while vendor 1 with OS 21 is already
    // "Alcatel OS" and skips this stage. Vendor 11 with OS 16 matches neither stage and stays
    // "Unknown".
    if (std::strcmp(name, "Unknown") == 0) {
        static const rtr_os_name any_vendor[] = {{9, "Checkpoint"},
                                                 {10, "Checkpoint Unix"},
                                                 {11, "Checkpoint Windows"},
                                                 {12, "Checkpoint Nokia IPSO"},
                                                 {18, "Windows"},
                                                 {19, "Linux"},
                                                 {20, "Unix"}};
        for (const auto &n : any_vendor)
            if (n.os == os) name = n.name;
    }
    // The names above are all well under 64 characters; a longer one added later would be cut off
    // but still terminated.
    std::snprintf(os_type_buf, sizeof os_type_buf, "%s", name);
    return os_type_buf;
}

void rtr_attrs_config_sys_info_set(PrgT_List *sys_info_lptr, EtsT_Obj_Handle sys_info_table_h, int32_t catos_flag) noexcept {
    const int32_t n = prg_list_size(sys_info_lptr);
    // The size is taken once, before the rows are written, and serves as the count for the release
    // loop below.
    if (n <= 0) return;
    rtr_attrs_rows_fill<const RtrT_Edm_System_Info>(
        sys_info_table_h, sys_info_lptr, rtr_bad_row::skip, [catos_flag](const RtrT_Edm_System_Info *info, rtr_row &row) {
            // With the flag set, "Native IOS", the name that OS code 3 gets for vendors 6 to 8, is
            // written as "Router IOS". Only the output changes, not the entry, and the null test
            // must come before strcmp.
            const bool shown_as_router = catos_flag != 0 && info->os_type && std::strcmp(info->os_type, "Native IOS") == 0;
            row.integer_in("DRAM", info->dram_processor_size, 1)
                .integer_in("Flash RAM", info->flash_size, 1)
                .integer_in("NVRAM", info->nvram_size, 1)
                .text("Module Name", info->module_name)
                .text("Serial Number", info->serial_number)
                .text("OS Type", shown_as_router ? "Router IOS" : info->os_type)
                .text("OS Version", info->os_version);
        });
    // The entries are released only now because the rows are built from their texts. Taking the
    // head n times empties the list; the list object itself is not destroyed here.
    for (int32_t i = 0; i < n; ++i)
        Rtr_System_Info_Destroy(static_cast<RtrT_Edm_System_Info *>(prg_list_remove(sys_info_lptr, PRGC_LISTPOS_HEAD)));
}
