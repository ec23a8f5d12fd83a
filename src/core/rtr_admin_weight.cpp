/* Per-prefix administrative weight records, shared by every routing-protocol record. */
#include "core/rtr_admin_weight.h"

#include <cstdio>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "vos.h"

extern "C" {

// Creates, frees, copies and prints the distance records that routing processes keep per source
// prefix. A record owns one string, its access-list name; the other fields are plain numbers. Copy
// therefore starts from Create, assigns the numbers and duplicates the string, and Destroy frees
// the string before the record. Print only reads the list and leaves its records with the caller.
RtrT_Prefix_Admin_Weight *Rtr_Rtrcom_Prefix_Admin_Weight_Create(void) noexcept {
    FIN("Rtr_Rtrcom_Prefix_Admin_Weight_Create ()");
    return static_cast<RtrT_Prefix_Admin_Weight *>(prg_mem_alloc(sizeof(RtrT_Prefix_Admin_Weight)));
}

void Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(RtrT_Prefix_Admin_Weight *weight_ptr) noexcept {
    FIN("Rtr_Rtrcom_Prefix_Admin_Weight_Destroy (weight_ptr)");
    if (!weight_ptr) return;
    prg_mem_free(weight_ptr->access_list_str);
    prg_mem_free(weight_ptr);
}

RtrT_Prefix_Admin_Weight *Rtr_Rtrcom_Prefix_Admin_Weight_Copy(const RtrT_Prefix_Admin_Weight *weight_ptr) noexcept {
    FIN("Rtr_Rtrcom_Prefix_Admin_Weight_Copy (weight_ptr)");
    if (!weight_ptr) return nullptr;
    RtrT_Prefix_Admin_Weight *copy = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    if (!copy) return nullptr;
    copy->distance = weight_ptr->distance;
    copy->address = weight_ptr->address;
    copy->wildcard = weight_ptr->wildcard;
    // The name needs its own duplicate: Destroy frees it with each record, so a shared pointer
    // would be freed twice.
    copy->access_list_str = prg_string_copy(weight_ptr->access_list_str);
    return rtr_create_done(copy, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy,
                           rtr_copied(weight_ptr->access_list_str, copy->access_list_str));
}

void Rtr_Rtrcom_Prefix_Admin_Weight_Print(FILE *fp, PrgT_List *weight_lptr) noexcept {
    FIN("Rtr_Rtrcom_Prefix_Admin_Weight_Print (fp, weight_lptr)");
    // Returning before the heading keeps an empty list from printing a bare title.
    if (!fp || prg_list_size(weight_lptr) == 0) return;
    std::fputs("   ==================================\n", fp);
    std::fputs("   Administrative distance per prefix\n", fp);
    std::fputs("   ==================================\n", fp);
    for (RtrT_Prefix_Admin_Weight *w : rtr_list_of<RtrT_Prefix_Admin_Weight>(weight_lptr)) {
        if (!w) continue;
        char address[32], wildcard[32];
        Rtr_Address_Value_To_String(w->address, address);
        Rtr_Address_Value_To_String(w->wildcard, wildcard);
        std::fprintf(fp, "   %d %s %s", w->distance, address, wildcard);
        // The name is optional and NULL must not reach %s; the newline follows separately so that
        // both forms end alike.
        if (w->access_list_str) std::fprintf(fp, " %s", w->access_list_str);
        std::fputs("\n", fp);
    }
}

} // extern "C"
