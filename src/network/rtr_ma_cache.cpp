/* The run's model-assistant cache: the run's model-assistant files read once into one merged
 * state, with link host names cut to their last level, and the two export lists. */
#include <cstdio>
#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "ets_msg.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_network_messages.h"
#include "vos.h"

namespace {

// Owned by this file. It is null until a build first yields a state, and the pointer handed out by
// rtr_ma_cache_get is good only until the next create or destroy.
RtrT_Ma_File_State *ma_cache_ptr = nullptr;
// Both export lists only borrow their entries: they are destroyed with 0, which leaves the
// elements alone.
PrgT_List *links_to_export_lptr = nullptr;
PrgT_List *router_switches_to_export_lptr = nullptr;

// The text after the last "." of `*field`, when it has one.
void last_level_keep(char **field) noexcept {
    if (!*field) return;
    const char *dot = std::strrchr(*field, '.');
    if (!dot) return;
    // `dot` points into the old string, so the rest must be copied before the old string is freed.
    // "net.site.r1" becomes "r1"; if the copy fails, the full name stays.
    char *rest = prg_string_copy(dot + 1);
    if (!rest) return;
    prg_mem_free(*field);
    *field = rest;
}

void errors_write(PrgT_List *error_lptr) noexcept {
    char path[4096] = "";
    if (!prg_file_temp_pathname_get("router_import_assist_parse_errors", path, sizeof path)) return;
    std::FILE *f = std::fopen(path, "w");
    if (!f) {
        char message[4200];
        std::snprintf(message, sizeof message, RTR_MSG_MA_ERRORS_NOT_WRITTEN_FMT, path);
        Ets_Msg_Info_Logged(0, message, "", "");
        return;
    }
    for (int32_t i = 0, n = prg_list_size(error_lptr); i < n; ++i)
        std::fprintf(f, "%s\n", rtr_list_at<const char>(error_lptr, i));
    std::fclose(f);
}

} // namespace

void rtr_ma_cache_create(PrgT_List *file_lptr) noexcept {
    FIN("rtr_ma_cache_create (file_lptr)");
    if (prg_list_size(file_lptr) > 0) {
        PrgT_List *errors = prg_list_create();
        RtrT_Ma_File_State *cache = Rtr_Ma_File_State_Multiple_Read(file_lptr, "default", errors);
        // When no state could be made, the earlier cache stays in place.
        if (cache) {
            // A second build in one run replaces the first.
            Rtr_Ma_File_State_Destroy(ma_cache_ptr);
            ma_cache_ptr = cache;
        }
        if (prg_list_size(errors) > 0) errors_write(errors);
        prg_list_destroy(errors, 1);
        // The merge has already checked for duplicate links on the full host names, and no check
        // follows the cut, so two links may end up with equal names.
        rtr_ma_cache_hnames_strip(ma_cache_ptr);
    }
    // The export lists start afresh on every call, even when an empty file list leaves the cache
    // as it was.
    prg_list_destroy(links_to_export_lptr, 0);
    prg_list_destroy(router_switches_to_export_lptr, 0);
    links_to_export_lptr = prg_list_create();
    router_switches_to_export_lptr = prg_list_create();
}

void rtr_ma_cache_hnames_strip(RtrT_Ma_File_State *s) noexcept {
    if (!s) return;
    for (DciT_Ma_Link *link : rtr_list_of<DciT_Ma_Link>(s->link_lptr)) {
        if (!link) continue;
        last_level_keep(&link->src_hostname);
        last_level_keep(&link->dst_hostname);
    }
}

void *rtr_ma_cache_get(void) noexcept { return ma_cache_ptr; }

// Afterwards the getters return null and the add functions do nothing until the next
// rtr_ma_cache_create.
void rtr_ma_cache_destroy(void) noexcept {
    prg_list_destroy(links_to_export_lptr, 0);
    links_to_export_lptr = nullptr;
    prg_list_destroy(router_switches_to_export_lptr, 0);
    router_switches_to_export_lptr = nullptr;
    Rtr_Ma_File_State_Destroy(ma_cache_ptr);
    ma_cache_ptr = nullptr;
}

PrgT_List *rtr_ma_links_to_export_get(void) noexcept { return links_to_export_lptr; }

void rtr_ma_cache_link_to_export_add(DciT_Ma_Link *link_ptr) noexcept {
    // Before a create there is no list, and the link is silently not recorded.
    if (links_to_export_lptr && link_ptr) prg_list_insert(links_to_export_lptr, link_ptr, PRGC_LISTPOS_TAIL);
}

PrgT_List *rtr_ma_router_switches_to_export_get(void) noexcept { return router_switches_to_export_lptr; }

void rtr_ma_router_switch_to_export_add(DciT_Ma_Rtr_Switch *spec) noexcept {
    if (router_switches_to_export_lptr && spec) prg_list_insert(router_switches_to_export_lptr, spec, PRGC_LISTPOS_TAIL);
}
