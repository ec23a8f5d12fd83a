/* Small helpers shared by the QoS table writers: list element access, decimal texts and the
 * "count" of a table. Internal to src/qos. */
#ifndef PELLARIN_QOS_WRITER_UTIL_H
#define PELLARIN_QOS_WRITER_UTIL_H

#include <cstdio>

#include "ets_obj.h"
#include "prg.h"

namespace rtr_qos {

/* Number of elements; 0 for NULL. */
inline int32_t list_count(const PrgT_List *list) noexcept { return list ? prg_list_size(list) : 0; }

template <typename T>
T *list_at(const PrgT_List *list, int32_t i) noexcept {
    return static_cast<T *>(prg_list_access(list, i));
}

/* The "%d" text of a number. */
class decimal {
public:
    explicit decimal(int32_t v) noexcept { std::snprintf(buf_, sizeof buf_, "%d", v); }
    operator const char *() const noexcept { return buf_; }
private:
    char buf_[16];
};

inline void table_count_set(EtsT_Obj_Handle table_h, int32_t n) noexcept { Ets_Obj_Attr_Set(table_h, "count", n); }

inline int32_t table_count_get(EtsT_Obj_Handle table_h) noexcept {
    int32_t n = 0;
    Ets_Obj_Attr_Get(table_h, "count", &n);
    return n;
}

} // namespace rtr_qos

#endif
