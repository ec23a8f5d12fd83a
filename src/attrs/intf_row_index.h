/* The row index of an interface table by name: the index a walk over a device's interfaces
 * reads once, and the pre-built subinterface rows made from it. Shared by the row locators of
 * this folder and the interface walker. */
#ifndef PELLARIN_ATTRS_INTF_ROW_INDEX_H
#define PELLARIN_ATTRS_INTF_ROW_INDEX_H

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "ets_obj.h"

/* The row index of one table by name ignoring case, first row of a name winning: the answers of
 * rtr_attrs_intf_name_match_row_num_get, read once per walk so that placing n interfaces costs
 * O(n log n) rather than a scan of the table per interface. The names are kept folded to lower
 * case in one text and sorted, so a table of any size costs a few allocations. Valid while the
 * table's names stay. */
class rtr_attrs_row_index {
public:
    explicit rtr_attrs_row_index(EtsT_Obj_Handle table_h) {
        int32_t count = 0;
        if (Ets_Obj_Attr_Get(table_h, "count", &count) != 1) return;
        build(table_h, count);
    }
    /* The index of a table of `count` rows (the caller has read it). */
    rtr_attrs_row_index(EtsT_Obj_Handle table_h, int32_t count) { build(table_h, count); }
    /* The row of `name`, -1 when none (or NULL). */
    int32_t find(const char *name) const {
        if (!name) return -1;
        char key_text[ETSC_ATTR_TEXT_MAX + 1];
        const size_t len = std::strlen(name);
        if (len > ETSC_ATTR_TEXT_MAX) return -1; /* longer than any name a row holds */
        std::memcpy(key_text, name, len + 1);
        const std::string_view key(key_text, fold(key_text));
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [this](const Entry &e, std::string_view k) { return view(e) < k; });
        return it == entries_.end() || view(*it) != key ? -1 : it->row;
    }
    /* The "Name" of row `index` as the row holds it (not folded), NULL when the row gave none
     * ("Interface Name" alone does not count) or lies beyond the rows indexed. */
    const char *row_name(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= name_at_.size() || name_at_[static_cast<size_t>(index)] == kNoName)
            return nullptr;
        return names_.data() + name_at_[static_cast<size_t>(index)];
    }

private:
    void build(EtsT_Obj_Handle table_h, int32_t count) {
        char row_name[ETSC_ATTR_TEXT_MAX + 1];
        entries_.reserve(static_cast<size_t>(count > 0 ? count : 0));
        name_at_.assign(static_cast<size_t>(count > 0 ? count : 0), kNoName);
        for (int32_t i = 0; i < count; ++i) {
            EtsT_Obj_Handle row;
            Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, i);
            if (Ets_Obj_Attr_Get(row, "Name", row_name) == 1) {
                name_at_[static_cast<size_t>(i)] = names_.size();
                names_.append(row_name).push_back('\0');
            } else if (Ets_Obj_Attr_Get(row, "Interface Name", row_name) != 1) {
                continue;
            }
            const size_t len = fold(row_name);
            entries_.push_back(Entry{text_.size(), len, i});
            text_.append(row_name, len);
        }
        /* Stable: of rows named alike the first stays first. */
        std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry &a, const Entry &b) { return view(a) < view(b); });
    }
    struct Entry {
        size_t offset, length;
        int32_t row;
    };
    std::string_view view(const Entry &e) const { return std::string_view(text_).substr(e.offset, e.length); }
    /* Folds `text` to lower case in place; returns its length. */
    static size_t fold(char *text) {
        size_t n = 0;
        for (; text[n]; ++n) text[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[n])));
        return n;
    }
    static constexpr size_t kNoName = static_cast<size_t>(-1);
    std::string text_;
    std::vector<Entry> entries_;
    /* Unfolded row names, each ended by a NUL, and where row i's starts. */
    std::string names_;
    std::vector<size_t> name_at_;
};

/* Pre-builds the "Subinterface Information" rows of every physical interface row of the routing
 * and per-protocol "Interface Information" tables from `rows`, the index of the routing table
 * (only with RtrE_Subinterfaces_Create on). */
void rtr_attrs_subinterfaces_create_indexed(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc,
                                            const rtr_attrs_row_index &rows) noexcept;

#endif
