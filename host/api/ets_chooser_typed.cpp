/* The typed save chooser over the host's save chooser and its queued answers. */
#include "ets_chooser_typed.h"

#include <string>

#include "ets_dbox.h"

namespace {

// Runs the host's save chooser with two adapters that turn its path answer into a bare name for
// the caller's accept or cancel procedure. The context they share lives on the stack of
// Ets_File_Chooser_Typed_Save_Create, so the chooser must make both calls before it returns.
struct TypedSave {
    EtsT_Typed_Save_Accept_Proc accept;
    EtsT_Typed_Save_Cancel_Proc cancel;
    void *client;
    int32_t kind;
    bool cancelled = false;
};

std::string &last_proposed() {
    static std::string text;
    return text;
}

// The file name of a chosen path, without folder and extension.
std::string name_of(const char *path) {
    std::string base = path ? path : "";
    const size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) base.erase(0, slash + 1);
    const size_t dot = base.find_last_of('.');
    // A leading dot is part of the name: ".plan" stays whole, while "/tmp/a.b.txt" gives "a.b".
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

int32_t typed_select(void *client, const char *path, const char *) {
    auto *t = static_cast<TypedSave *>(client);
    try {
        const std::string name = name_of(path);
        // Without an accept procedure a choice counts as 0.
        return t->accept ? t->accept(t->client, name.c_str(), nullptr, t->kind) : 0;
    } catch (...) {
        return 0;
    }
}

void typed_close(void *client, int32_t cancelled) {
    auto *t = static_cast<TypedSave *>(client);
    if (cancelled == 1) {
        t->cancelled = true;
        if (t->cancel) t->cancel(t->client);
    }
}

} // namespace

extern "C" {

int32_t Ets_File_Chooser_Typed_Save_Create(const char *proposed_name, int32_t kind, EtsT_Typed_Save_Accept_Proc accept,
                                           EtsT_Typed_Save_Cancel_Proc cancel, void *client) noexcept {
    try {
        last_proposed() = proposed_name ? proposed_name : "";
    } catch (...) {}
    TypedSave t{accept, cancel, client, kind};
    const int32_t result = Ets_File_Chooser_Save_Create("Save As", 0, nullptr, nullptr, typed_select, typed_close, &t);
    // The flag set in typed_close makes a cancel return 0 whatever the chooser gave.
    return t.cancelled ? 0 : result;
}

const char *Ets_File_Chooser_Typed_Last_Proposed_Get(void) noexcept { return last_proposed().c_str(); }

} // extern "C"
