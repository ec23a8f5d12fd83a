/* The error print (kept for inspection and written to stderr), the function-stack trace (a
 * fixed per-thread array of frame pointers, cheap enough to leave on) and string compares. */
#include "vos.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<VosT_Error_Record> &error_records() {
    static auto *v = new std::vector<VosT_Error_Record>;
    return *v;
}
bool error_quiet = false;

constexpr int32_t kFstackDepth = 256;
// Every traced function of the module pushes and pops here. The host library has no
// initial-exec thread-local variable: a program that opens the module with dlopen loads the
// library late, and one such variable puts the library's whole thread-local block (these 2 KB
// included) in the small static TLS reserve left then, where it does not fit.
thread_local VosT_Fstack_Local_Info *fstack[kFstackDepth];
thread_local int32_t fstack_depth = 0;

} // namespace

extern "C" {

void Vos_Error_Print(int32_t code, const char *caption, const char *line1, const char *line2, const char *line3) {
    VosT_Error_Record r{};
    r.code = code;
    prg_string_copy_to_buffer(r.caption, sizeof r.caption, caption);
    const char *lines[3] = {line1, line2, line3};
    for (int i = 0; i < 3; ++i) prg_string_copy_to_buffer(r.lines[i], sizeof r.lines[i], lines[i]);
    error_records().push_back(r);
    if (error_quiet) return;
    std::fprintf(stderr, "Error %d: %s\n", code, r.caption);
    for (auto &l : r.lines)
        if (l[0]) std::fprintf(stderr, "  %s\n", l);
}

int32_t Vos_Error_Records_Count(void) { return static_cast<int32_t>(error_records().size()); }

const VosT_Error_Record *Vos_Error_Records_Get(int32_t i) {
    auto &v = error_records();
    return i < 0 || i >= static_cast<int32_t>(v.size()) ? nullptr : &v[static_cast<size_t>(i)];
}

void Vos_Error_Records_Clear(void) { error_records().clear(); }

void Vos_Error_Print_Quiet_Set(int32_t quiet) { error_quiet = quiet != 0; }

void Vos_Fstack_Push(VosT_Fstack_Local_Info *info) {
    if (fstack_depth < kFstackDepth) fstack[fstack_depth] = info;
    ++fstack_depth;
}

void Vos_Fstack_Pop(void) {
    if (fstack_depth > 0) --fstack_depth;
}

int32_t Vos_Fstack_Depth(void) { return fstack_depth; }

const char *Vos_Fstack_Frame_Get(int32_t i) {
    int32_t idx = fstack_depth - 1 - i;
    if (i < 0 || idx < 0 || idx >= kFstackDepth) return nullptr;
    return fstack[idx]->signature;
}

VosT_Boolean Vos_String_Equal(const char *a, const char *b) {
    if (!a || !b) return a == b;
    return std::strcmp(a, b) == 0;
}

VosT_Boolean Vos_String_Case_Insens_Equal(const char *a, const char *b) { return prg_string_order_case_insensitive(a, b) == 0; }

} // extern "C"
