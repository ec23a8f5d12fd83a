/* Which IGP processes flood traffic-engineering information (OSPF areas, IS-IS levels) and
 * which LSPs each announces with which metric. Repeated statements merge through the unique
 * adds. Plugin contract: field order and widths are fixed (pinned below). */
#ifndef PELLARIN_RTR_MPLS_TE_FLOODING_H
#define PELLARIN_RTR_MPLS_TE_FLOODING_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_MPLS_TE_LSP_Flooding_Info {
    char *lsp_tag;  /* owned */
    int32_t metric; /* -1 not configured */
} RtrT_MPLS_TE_LSP_Flooding_Info;

typedef struct RtrT_MPLS_TE_ISIS_Flooding_Info {
    char *process_id;                             /* owned; may be absent */
    int32_t isis_level;                           /* -1 never set, -2 none left, 0 level 1, 1 level 2, 2 both */
    RtrT_MPLS_TE_LSP_Flooding_Info *lsp_flooding; /* owned; NULL: flooding only */
} RtrT_MPLS_TE_ISIS_Flooding_Info;

typedef struct RtrT_MPLS_TE_OSPF_Flooding_Info {
    char *process_id;                             /* owned; may be absent */
    PrgT_List *areas;                             /* cells holding one RtrT_Address_Value each, owned */
    RtrT_MPLS_TE_LSP_Flooding_Info *lsp_flooding; /* owned; NULL: flooding only */
} RtrT_MPLS_TE_OSPF_Flooding_Info;

typedef struct RtrT_MPLS_TE_Flooding_Info {
    PrgT_List *isis_entries; /* RtrT_MPLS_TE_ISIS_Flooding_Info, owned */
    PrgT_List *ospf_entries; /* RtrT_MPLS_TE_OSPF_Flooding_Info, owned */
} RtrT_MPLS_TE_Flooding_Info;

RTR_API RtrT_MPLS_TE_Flooding_Info *Rtr_MPLS_TE_Flooding_Create(void) noexcept;
RTR_API void Rtr_MPLS_TE_Flooding_Destroy(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr) noexcept;
RTR_API RtrT_MPLS_TE_ISIS_Flooding_Info *Rtr_MPLS_TE_ISIS_Flooding_Create(void) noexcept;
RTR_API void Rtr_MPLS_TE_ISIS_Flooding_Destroy(RtrT_MPLS_TE_ISIS_Flooding_Info *entry) noexcept;
RTR_API RtrT_MPLS_TE_OSPF_Flooding_Info *Rtr_MPLS_TE_OSPF_Flooding_Create(void) noexcept;
RTR_API void Rtr_MPLS_TE_OSPF_Flooding_Destroy(RtrT_MPLS_TE_OSPF_Flooding_Info *entry) noexcept;
RTR_API RtrT_MPLS_TE_LSP_Flooding_Info *Rtr_MPLS_TE_LSP_Flooding_Create(void) noexcept;
RTR_API void Rtr_MPLS_TE_LSP_Flooding_Destroy(RtrT_MPLS_TE_LSP_Flooding_Info *record) noexcept;
RTR_API void Rtr_MPLS_TE_LSP_Flooding_LSP_Tag_Set(RtrT_MPLS_TE_LSP_Flooding_Info *record, const char *tag_str) noexcept;

RTR_API void Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                                            const char *process_id, RtrT_Address_Value area_id,
                                                            const char *lsp_tag, int32_t metric) noexcept;
RTR_API RtrT_MPLS_TE_OSPF_Flooding_Info *
Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access_Core(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                                           const char *process_id, RtrT_Address_Value area_id,
                                                           const char *lsp_tag, int32_t remove) noexcept;
RTR_API RtrT_MPLS_TE_OSPF_Flooding_Info *
Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr, const char *process_id,
                                                      RtrT_Address_Value area_id, const char *lsp_tag) noexcept;
RTR_API RtrT_MPLS_TE_OSPF_Flooding_Info *
Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Remove(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr, const char *process_id,
                                                      const char *lsp_tag) noexcept;
RTR_API RtrT_Address_Value *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access_Core(RtrT_MPLS_TE_OSPF_Flooding_Info *entry,
                                                                                    RtrT_Address_Value area_id,
                                                                                    int32_t remove) noexcept;
RTR_API RtrT_Address_Value *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access(RtrT_MPLS_TE_OSPF_Flooding_Info *entry,
                                                                               RtrT_Address_Value area_id) noexcept;
RTR_API RtrT_Address_Value *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Remove(RtrT_MPLS_TE_OSPF_Flooding_Info *entry,
                                                                               RtrT_Address_Value area_id) noexcept;
RTR_API void Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Remove_Destroy(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                                                const char *process_id, RtrT_Address_Value area_id) noexcept;
RTR_API void Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                                            const char *process_id_str, int32_t level, const char *lsp_name,
                                                            int32_t metric) noexcept;
RTR_API RtrT_MPLS_TE_ISIS_Flooding_Info *
Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access_Core(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                                           const char *process_id, int32_t level, const char *lsp_tag,
                                                           int32_t remove) noexcept;
RTR_API RtrT_MPLS_TE_ISIS_Flooding_Info *
Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr, const char *process_id,
                                                      int32_t level, const char *lsp_tag) noexcept;
RTR_API RtrT_MPLS_TE_ISIS_Flooding_Info *
Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Remove(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr, const char *process_id,
                                                      const char *lsp_tag) noexcept;
RTR_API void Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Remove_Destroy(RtrT_MPLS_TE_Flooding_Info *te_flooding_info_ptr,
                                                                const char *process_id, int32_t level) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MPLS_TE_LSP_Flooding_Info) == 16 && sizeof(RtrT_MPLS_TE_ISIS_Flooding_Info) == 24 &&
                  offsetof(RtrT_MPLS_TE_ISIS_Flooding_Info, lsp_flooding) == 16 &&
                  sizeof(RtrT_MPLS_TE_OSPF_Flooding_Info) == 24 && sizeof(RtrT_MPLS_TE_Flooding_Info) == 16,
              "plugin contract: TE flooding records");
#endif

#endif
