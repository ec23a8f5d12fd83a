/* A host object handle held for a scope: the fetched compounds and tables of the writers, the
 * network build and the device's interface lookups are released through it, exactly once. */
#ifndef PELLARIN_RTR_HANDLE_GUARD_H
#define PELLARIN_RTR_HANDLE_GUARD_H

#include <cstring>

#include "ets_obj.h"

/* Whether `h` is the invalid handle as Ets_Obj_Invalid_Get makes it and as a row request
 * answers a row the table lacks: all-zero bytes. Asked without a host call. */
inline bool rtr_handle_is_none(const EtsT_Obj_Handle &h) noexcept {
    static const EtsT_Obj_Handle none{};
    return std::memcmp(&h, &none, sizeof h) == 0;
}

/* A fetched compound or table handle released when the scope ends (exactly once). It starts
 * as the invalid handle (all-zero bytes), which costs no host call to make or to release; a
 * fetched table is released without asking first whether it is still there (releasing a table
 * released already does nothing). A fetch that fails leaves the invalid handle in place. */
class rtr_handle_guard {
public:
    rtr_handle_guard() noexcept : h_{} {}
    explicit rtr_handle_guard(EtsT_Obj_Handle h) noexcept : h_(h) {}
    ~rtr_handle_guard() {
        if (!rtr_handle_is_none(h_)) Ets_Obj_Destroy(h_);
    }
    rtr_handle_guard(const rtr_handle_guard &) = delete;
    rtr_handle_guard &operator=(const rtr_handle_guard &) = delete;
    EtsT_Obj_Handle *out() noexcept { return &h_; }
    EtsT_Obj_Handle get() const noexcept { return h_; }

private:
    EtsT_Obj_Handle h_;
};

#endif
