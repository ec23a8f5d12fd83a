/* Out of memory, TE flooding entries are added whole or not at all, and the records stay
 * releasable: no crash, nothing left behind. */
#include <gtest/gtest.h>

#include "mpls/rtr_mpls_te_flooding.h"
#include "support/alloc_failure.h"

TEST(MplsAllocFailure, FloodingEntries) {
    alloc_failure_walk_create("OSPF entry", 2, Rtr_MPLS_TE_OSPF_Flooding_Create, Rtr_MPLS_TE_OSPF_Flooding_Destroy);
    struct Case {
        const char *what;
        bool ospf;
        int allocations; /* info, entry list, entry (OSPF: and area list and cell), process text */
    } cases[] = {{"OSPF add", true, 6}, {"IS-IS add", false, 4}};
    for (const Case &c : cases)
        alloc_failure_walk(
            c.what, c.allocations,
            [&c] {
                RtrT_MPLS_TE_Flooding_Info *info = Rtr_MPLS_TE_Flooding_Create();
                if (c.ospf) Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(info, "10", 0x00000001u, nullptr, 0);
                else Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(info, "core", 1, nullptr, 0);
                return info;
            },
            [&c](const RtrT_MPLS_TE_Flooding_Info *info) {
                if (!info) return true;
                PrgT_List *entries = c.ospf ? info->ospf_entries : info->isis_entries;
                if (prg_list_size(entries) == 0) return true;
                if (c.ospf) {
                    const auto *e = static_cast<const RtrT_MPLS_TE_OSPF_Flooding_Info *>(prg_list_access(entries, 0));
                    return e->process_id != nullptr && prg_list_size(e->areas) == 1;
                }
                return static_cast<const RtrT_MPLS_TE_ISIS_Flooding_Info *>(prg_list_access(entries, 0))->process_id != nullptr;
            },
            Rtr_MPLS_TE_Flooding_Destroy);
}
