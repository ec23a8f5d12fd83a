/* ARP output of a device as a host output table: the vendor plugins collect the entries while
 * they parse one device, and they are written at the end into the file "<host> Show ARP.ot" in
 * the ARP output folder: one table "Operational Data.Table Info" with three columns, whose site
 * is "Imported Network.<host>". One device at a time (module-level state). */
#ifndef PELLARIN_RTR_SHOW_ARP_H
#define PELLARIN_RTR_SHOW_ARP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "oma_ot.h"
#include "prg.h"

/* Host file kind of the ARP output-table folder. */
#define RTRC_TFILE_KIND_ARP_FILES 150

extern "C" {

/* One ARP entry. Plugin contract: field order and widths are fixed. Texts come from the host's
 * allocator and belong to the entry. */
typedef struct RtrT_Show_ARP_Entry {
    char *ip_address;         /* "IPAddr" */
    char *mac_address;        /* "MACAddr" */
    char *outgoing_interface; /* "OutgoingIfc"; a copy of the current interface text at creation */
} RtrT_Show_ARP_Entry;

/* Starts a device: a new empty entry list (entries a previous device left are released). */
RTR_API void Rtr_Show_ARP_Init(void) noexcept;
/* Opens "<host> Show ARP.ot" ("_dup_<n>" when it exists); its path into `path` (1024 bytes).
 * NULL when there is no output folder or the writer cannot be opened. */
RTR_API OmaT_Ot_Writer *Rtr_Show_ARP_Create_Ot_Writer(const char *host_name, char *path) noexcept;
/* The interface text of the entries created from now on (copied). */
RTR_API void Rtr_Show_ARP_Set_Windows_Interface_String(const char *text) noexcept;
/* A new entry appended to the list; NULL when out of memory. */
RTR_API RtrT_Show_ARP_Entry *Rtr_Show_ARP_Entry_Create_And_Add(void) noexcept;
RTR_API int32_t Rtr_Show_ARP_Num_Entries_Get(void) noexcept;
/* Writes the table with every entry, releases them and closes the writer; nothing for NULL. */
RTR_API void Rtr_Show_ARP_Write_And_Destroy(OmaT_Ot_Writer *writer) noexcept;

} /* extern "C" */

static_assert(sizeof(RtrT_Show_ARP_Entry) == 24, "plugin contract: RtrT_Show_ARP_Entry");

#endif
