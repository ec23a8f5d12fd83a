/* TE flooding entries: unique adds that merge repeated statements, lookups and removes. */
#include "mpls/rtr_mpls_te_flooding.h"

#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

namespace {

bool ospf_match(const RtrT_MPLS_TE_OSPF_Flooding_Info *e, const char *pid, RtrT_Address_Value area, const char *tag) {
    if (!rtr_string_match_nonempty(e->process_id, pid)) return false;
    if (!tag) return e->lsp_flooding == nullptr;
    if (!e->lsp_flooding || !rtr_string_match_possible_empty(e->lsp_flooding->lsp_tag, tag)) return false;
    if (!e->areas || prg_list_size(e->areas) != 1) return false;
    const RtrT_Address_Value *cell = rtr_list_at<const RtrT_Address_Value>(e->areas, 0);
    return cell && *cell == area;
}

bool isis_match(const RtrT_MPLS_TE_ISIS_Flooding_Info *e, const char *pid, int32_t level, const char *tag) {
    if (!rtr_string_match_possible_empty(e->process_id, pid)) return false;
    if (!tag) return e->lsp_flooding == nullptr;
    return e->lsp_flooding && rtr_string_match_possible_empty(e->lsp_flooding->lsp_tag, tag) && e->isis_level == level;
}

void lsp_flooding_set(RtrT_MPLS_TE_LSP_Flooding_Info **rec, const char *tag, int32_t metric) {
    if (!*rec) *rec = Rtr_MPLS_TE_LSP_Flooding_Create();
    if (!*rec) return;
    Rtr_MPLS_TE_LSP_Flooding_LSP_Tag_Set(*rec, tag);
    (*rec)->metric = metric;
}

} // namespace

extern "C" {

RtrT_MPLS_TE_Flooding_Info *Rtr_MPLS_TE_Flooding_Create(void) noexcept { return rtr_plain_alloc<RtrT_MPLS_TE_Flooding_Info>(); }

void Rtr_MPLS_TE_Flooding_Destroy(RtrT_MPLS_TE_Flooding_Info *info) noexcept {
    if (!info) return;
    rtr_list_destroy_clear<RtrT_MPLS_TE_ISIS_Flooding_Info>(&info->isis_entries, Rtr_MPLS_TE_ISIS_Flooding_Destroy);
    rtr_list_destroy_clear<RtrT_MPLS_TE_OSPF_Flooding_Info>(&info->ospf_entries, Rtr_MPLS_TE_OSPF_Flooding_Destroy);
    prg_mem_free(info);
}

RtrT_MPLS_TE_ISIS_Flooding_Info *Rtr_MPLS_TE_ISIS_Flooding_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_MPLS_TE_ISIS_Flooding_Info>();
    if (e) e->isis_level = -1;
    return e;
}
void Rtr_MPLS_TE_ISIS_Flooding_Destroy(RtrT_MPLS_TE_ISIS_Flooding_Info *e) noexcept {
    if (!e) return;
    prg_mem_free(e->process_id);
    Rtr_MPLS_TE_LSP_Flooding_Destroy(e->lsp_flooding);
    prg_mem_free(e);
}

RtrT_MPLS_TE_OSPF_Flooding_Info *Rtr_MPLS_TE_OSPF_Flooding_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_MPLS_TE_OSPF_Flooding_Info>();
    if (!e) return nullptr;
    e->areas = prg_list_create();
    return rtr_create_done(e, Rtr_MPLS_TE_OSPF_Flooding_Destroy, e->areas);
}
void Rtr_MPLS_TE_OSPF_Flooding_Destroy(RtrT_MPLS_TE_OSPF_Flooding_Info *e) noexcept {
    if (!e) return;
    prg_mem_free(e->process_id);
    Rtr_MPLS_TE_LSP_Flooding_Destroy(e->lsp_flooding);
    prg_list_destroy(e->areas, 1);
    prg_mem_free(e);
}

RtrT_MPLS_TE_LSP_Flooding_Info *Rtr_MPLS_TE_LSP_Flooding_Create(void) noexcept {
    auto *r = rtr_plain_alloc<RtrT_MPLS_TE_LSP_Flooding_Info>();
    if (r) r->metric = -1;
    return r;
}
void Rtr_MPLS_TE_LSP_Flooding_Destroy(RtrT_MPLS_TE_LSP_Flooding_Info *r) noexcept {
    if (!r) return;
    prg_mem_free(r->lsp_tag);
    prg_mem_free(r);
}
void Rtr_MPLS_TE_LSP_Flooding_LSP_Tag_Set(RtrT_MPLS_TE_LSP_Flooding_Info *r, const char *tag_str) noexcept {
    if (!r || !tag_str) return;
    rtr_text_replace_unless_equal(&r->lsp_tag, tag_str);
}

RtrT_MPLS_TE_OSPF_Flooding_Info *
Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access_Core(RtrT_MPLS_TE_Flooding_Info *info, const char *pid,
                                                           RtrT_Address_Value area, const char *tag, int32_t remove) noexcept {
    if (!info) return nullptr;
    return rtr_list_find_unlink<RtrT_MPLS_TE_OSPF_Flooding_Info>(
        info->ospf_entries, [&](const RtrT_MPLS_TE_OSPF_Flooding_Info *e) { return ospf_match(e, pid, area, tag); }, remove != 0);
}
RtrT_MPLS_TE_OSPF_Flooding_Info *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access(RtrT_MPLS_TE_Flooding_Info *info,
                                                                                       const char *pid, RtrT_Address_Value area,
                                                                                       const char *tag) noexcept {
    return Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access_Core(info, pid, area, tag, 0);
}
RtrT_MPLS_TE_OSPF_Flooding_Info *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Remove(RtrT_MPLS_TE_Flooding_Info *info,
                                                                                       const char *pid,
                                                                                       const char *tag) noexcept {
    return Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access_Core(info, pid, 0, tag, 1);
}

RtrT_Address_Value *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access_Core(RtrT_MPLS_TE_OSPF_Flooding_Info *e,
                                                                            RtrT_Address_Value area, int32_t remove) noexcept {
    if (!e) return nullptr;
    return rtr_list_find_unlink<RtrT_Address_Value>(
        e->areas, [&](const RtrT_Address_Value *cell) { return *cell == area; }, remove != 0);
}
RtrT_Address_Value *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access(RtrT_MPLS_TE_OSPF_Flooding_Info *e,
                                                                       RtrT_Address_Value area) noexcept {
    return Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access_Core(e, area, 0);
}
RtrT_Address_Value *Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Remove(RtrT_MPLS_TE_OSPF_Flooding_Info *e,
                                                                       RtrT_Address_Value area) noexcept {
    return Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access_Core(e, area, 1);
}

void Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(RtrT_MPLS_TE_Flooding_Info *info, const char *pid, RtrT_Address_Value area,
                                                    const char *tag, int32_t metric) noexcept {
    if (!info) return;
    RtrT_MPLS_TE_OSPF_Flooding_Info *e = Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access(info, pid, area, tag);
    if (e && Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Access(e, area)) {
        if (tag && e->lsp_flooding) e->lsp_flooding->metric = metric;
        return;
    }
    auto *cell = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
    if (!cell) return;
    *cell = area;
    if (!e) {
        e = Rtr_MPLS_TE_OSPF_Flooding_Create();
        if (e && pid) e->process_id = prg_string_copy(pid);
        e = rtr_create_done(e, Rtr_MPLS_TE_OSPF_Flooding_Destroy, e && rtr_copied(pid, e->process_id));
        if (!rtr_list_append(&info->ospf_entries, e)) {
            Rtr_MPLS_TE_OSPF_Flooding_Destroy(e);
            prg_mem_free(cell);
            return;
        }
    }
    rtr_list_append(&e->areas, cell, prg_mem_free);
    if (tag) lsp_flooding_set(&e->lsp_flooding, tag, metric);
}

void Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Remove_Destroy(RtrT_MPLS_TE_Flooding_Info *info, const char *pid,
                                                        RtrT_Address_Value area) noexcept {
    RtrT_MPLS_TE_OSPF_Flooding_Info *e = Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Access_Core(info, pid, 0, nullptr, 1);
    if (!e) return;
    if (RtrT_Address_Value *cell = Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_Area_Remove(e, area)) {
        prg_mem_free(cell);
        if (prg_list_size(e->areas) == 0) {
            Rtr_MPLS_TE_OSPF_Flooding_Destroy(e);
            return;
        }
    }
    prg_list_insert(info->ospf_entries, e, PRGC_LISTPOS_TAIL);
}

RtrT_MPLS_TE_ISIS_Flooding_Info *Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access_Core(RtrT_MPLS_TE_Flooding_Info *info,
                                                                                            const char *pid, int32_t level,
                                                                                            const char *tag,
                                                                                            int32_t remove) noexcept {
    if (!info) return nullptr;
    return rtr_list_find_unlink<RtrT_MPLS_TE_ISIS_Flooding_Info>(
        info->isis_entries, [&](const RtrT_MPLS_TE_ISIS_Flooding_Info *e) { return isis_match(e, pid, level, tag); },
        remove != 0);
}
RtrT_MPLS_TE_ISIS_Flooding_Info *Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access(RtrT_MPLS_TE_Flooding_Info *info,
                                                                                       const char *pid, int32_t level,
                                                                                       const char *tag) noexcept {
    return Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access_Core(info, pid, level, tag, 0);
}
RtrT_MPLS_TE_ISIS_Flooding_Info *Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Remove(RtrT_MPLS_TE_Flooding_Info *info,
                                                                                       const char *pid,
                                                                                       const char *tag) noexcept {
    return Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access_Core(info, pid, -2, tag, 1);
}

void Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(RtrT_MPLS_TE_Flooding_Info *info, const char *pid, int32_t level,
                                                    const char *tag, int32_t metric) noexcept {
    if (!info) return;
    RtrT_MPLS_TE_ISIS_Flooding_Info *e = Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access(info, pid, level, tag);
    if (!e) {
        e = Rtr_MPLS_TE_ISIS_Flooding_Create();
        if (e && pid) e->process_id = prg_string_copy(pid);
        e = rtr_create_done(e, Rtr_MPLS_TE_ISIS_Flooding_Destroy, e && rtr_copied(pid, e->process_id));
        if (!rtr_list_append(&info->isis_entries, e)) {
            Rtr_MPLS_TE_ISIS_Flooding_Destroy(e);
            return;
        }
    }
    if (level != -1 && level != -2) {
        if (e->isis_level == -1 || e->isis_level == -2) e->isis_level = level;
        else if (e->isis_level != level) e->isis_level = 2;
    }
    if (tag) lsp_flooding_set(&e->lsp_flooding, tag, metric);
}

void Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Remove_Destroy(RtrT_MPLS_TE_Flooding_Info *info, const char *pid,
                                                        int32_t level) noexcept {
    RtrT_MPLS_TE_ISIS_Flooding_Info *e = Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_By_PID_LSP_Access_Core(info, pid, level, nullptr, 1);
    if (!e) return;
    if (e->isis_level == level) e->isis_level = -2;
    else if (e->isis_level == 2) e->isis_level = level == 0 ? 1 : level == 1 ? 0 : 2;
    if (e->isis_level == -2 || e->isis_level == -1) Rtr_MPLS_TE_ISIS_Flooding_Destroy(e);
    else prg_list_insert(info->isis_entries, e, PRGC_LISTPOS_TAIL);
}

} // extern "C"
