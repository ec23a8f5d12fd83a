/* Firewall-module (FWSM) records of router descriptions: resource classes, security contexts and
 * their Ethertype filters. */
#include "security/rtr_pix_fwsm.h"

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

namespace {

// Thin wrapper through which the four context text setters below store their texts, so they share
// one replacement rule.
void rtr_fwsm_text_set(char **slot, const char *text) noexcept { rtr_text_set(slot, text); }

} // namespace

extern "C" {

RtrT_PIX_FWSM_Instance *Rtr_PIX_FWSM_Instance_Create(void) noexcept {
    FIN("Rtr_PIX_FWSM_Instance_Create ()");
    auto *fwsm = rtr_plain_alloc<RtrT_PIX_FWSM_Instance>();
    if (!fwsm) return nullptr;
    // The mode is left as allocated: routed is 0, so a new module being routed relies on
    // rtr_plain_alloc handing back zeroed memory.
    fwsm->resource_classes = prg_list_create();
    fwsm->contexts = prg_list_create();
    fwsm->config_info = prg_list_create();
    /* Nothing but the lists is made yet; the full release (with the contexts' devices) is the
     * run's. */
    auto lists_destroy = [](RtrT_PIX_FWSM_Instance *f) {
        // The lists are still empty here, so dropping them without releasing elements loses
        // nothing.
        for (PrgT_List *list : {f->resource_classes, f->contexts, f->config_info}) prg_list_destroy(list, 0);
        prg_mem_free(f);
    };
    return rtr_create_done(fwsm, lists_destroy, fwsm->resource_classes, fwsm->contexts, fwsm->config_info);
}

int32_t Rtr_PIX_FWSM_Instance_Mode_Get(const RtrT_PIX_FWSM_Instance *fwsm) noexcept { return fwsm->mode; }
// Stores the value unchecked, and the record must not be null.
void Rtr_PIX_FWSM_Instance_Mode_Set(RtrT_PIX_FWSM_Instance *fwsm, int32_t mode) noexcept { fwsm->mode = mode; }

RtrT_PIX_FWSM_Resource_Class *Rtr_PIX_FWSM_Resource_Class_Create(void) noexcept {
    auto *c = rtr_plain_alloc<RtrT_PIX_FWSM_Resource_Class>();
    if (!c) return nullptr;
    c->limits = prg_list_create();
    // The ordinary destroy can serve as the cleanup because a new class has no name or limits yet,
    // just its list and the record.
    return rtr_create_done(c, Rtr_PIX_FWSM_Resource_Class_Destroy, c->limits);
}

// Releases the limits through their own destroy, since each one owns two texts that freeing the
// list alone would leave behind. The class is not taken out of a module's resource_classes, so a
// caller must unlink it first or the list keeps a dangling pointer.
void Rtr_PIX_FWSM_Resource_Class_Destroy(RtrT_PIX_FWSM_Resource_Class *rclass) noexcept {
    if (!rclass) return;
    rtr_list_destroy_with<RtrT_PIX_FWSM_Resource_Limit>(rclass->limits, Rtr_PIX_FWSM_Resource_Limit_Destroy);
    prg_mem_free(rclass->name);
    prg_mem_free(rclass);
}

RtrT_PIX_FWSM_Resource_Limit *Rtr_PIX_FWSM_Resource_Limit_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_PIX_FWSM_Resource_Limit>();
}

void Rtr_PIX_FWSM_Resource_Limit_Destroy(RtrT_PIX_FWSM_Resource_Limit *limit) noexcept {
    if (!limit) return;
    // Both texts are released with prg_mem_free, so code that fills these members directly has to
    // allocate them with the matching allocator.
    prg_mem_free(limit->resource);
    prg_mem_free(limit->limit);
    prg_mem_free(limit);
}

RtrT_PIX_FWSM_Context *Rtr_PIX_FWSM_Context_Create(void) noexcept {
    auto *ctx = rtr_plain_alloc<RtrT_PIX_FWSM_Context>();
    if (!ctx) return nullptr;
    ctx->ethertype_filters = prg_list_create();
    // With a single list to create, a failure leaves nothing but the record to release, so plain
    // prg_mem_free is enough as the cleanup.
    return rtr_create_done(ctx, prg_mem_free, ctx->ethertype_filters);
}

// Looks the context up and adds it on a miss, so a mere query with an unknown name changes the
// module. The result stays owned by the module's list and must not be freed by the caller. A null
// name gives null and adds nothing.
RtrT_PIX_FWSM_Context *Rtr_PIX_FWSM_Context_By_Name_Get(RtrT_PIX_FWSM_Instance *fwsm, const char *name) noexcept {
    if (!fwsm || !name) return nullptr;
    // Callers can fill the members directly, so a record without a context list gets one before
    // the search.
    if (!fwsm->contexts) fwsm->contexts = prg_list_create();
    // Names differing in case are separate contexts: asking for "Admin" when "admin" exists
    // appends a second one.
    if (auto *hit = rtr_list_find<RtrT_PIX_FWSM_Context>(
            fwsm->contexts, [&](const RtrT_PIX_FWSM_Context *c) { return rtr_text_exact(c->name, name); }))
        return hit;
    RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_Create();
    if (!ctx) return nullptr;
    // Appending at the tail keeps the contexts in the order they were first asked for.
    prg_list_insert(fwsm->contexts, ctx, PRGC_LISTPOS_TAIL);
    Rtr_PIX_FWSM_Context_Name_Set(ctx, name);
    return ctx;
}

// The getters hand out the stored pointer, not a copy, so a text obtained here must not be used
// after the matching setter has replaced it.
char *Rtr_PIX_FWSM_Context_Name_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept { return ctx->name; }
char *Rtr_PIX_FWSM_Context_Hostname_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept { return ctx->hostname; }
char *Rtr_PIX_FWSM_Context_Resource_Class_Name_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept { return ctx->resource_class; }
char *Rtr_PIX_FWSM_Context_Description_Get(const RtrT_PIX_FWSM_Context *ctx) noexcept { return ctx->description; }
// The name is the key of Rtr_PIX_FWSM_Context_By_Name_Get, and uniqueness is not checked here.
// After renaming "a" to "b", a lookup of "a" creates a new context.
void Rtr_PIX_FWSM_Context_Name_Set(RtrT_PIX_FWSM_Context *ctx, const char *name) noexcept { rtr_fwsm_text_set(&ctx->name, name); }
void Rtr_PIX_FWSM_Context_Hostname_Set(RtrT_PIX_FWSM_Context *ctx, const char *hostname) noexcept {
    rtr_fwsm_text_set(&ctx->hostname, hostname);
}
// Membership is held as a name, not a pointer; whether the module has a class of that name is not
// checked.
void Rtr_PIX_FWSM_Context_Resource_Class_Name_Set(RtrT_PIX_FWSM_Context *ctx, const char *rclass) noexcept {
    rtr_fwsm_text_set(&ctx->resource_class, rclass);
}
void Rtr_PIX_FWSM_Context_Description_Set(RtrT_PIX_FWSM_Context *ctx, const char *description) noexcept {
    rtr_fwsm_text_set(&ctx->description, description);
}

RtrT_Ethertype_Filter *Rtr_Ethertype_Filter_Create(void) noexcept {
    auto *f = rtr_plain_alloc<RtrT_Ethertype_Filter>();
    if (!f) return nullptr;
    f->entries = prg_list_create();
    return rtr_create_done(f, Rtr_Ethertype_Filter_Destroy, f->entries);
}

void Rtr_Ethertype_Filter_Destroy(RtrT_Ethertype_Filter *filter) noexcept {
    if (!filter) return;
    prg_mem_free(filter->name);
    rtr_list_destroy_with<RtrT_Ethertype_Filter_Entry>(filter->entries, Rtr_Ethertype_Filter_Entry_Destroy);
    prg_mem_free(filter);
}

RtrT_Ethertype_Filter_Entry *Rtr_Ethertype_Filter_Entry_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_Ethertype_Filter_Entry>();
    // The flag is the one member that starts nonzero, so it has to be set after the allocation has
    // succeeded.
    if (e) e->flag = 1;
    return e;
}

void Rtr_Ethertype_Filter_Entry_Destroy(RtrT_Ethertype_Filter_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->value);
    prg_mem_free(entry);
}

} // extern "C"
