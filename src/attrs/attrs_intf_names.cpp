/* Interfaces by name ignoring case: folded names sorted once, found by binary search. */
#include "attrs/attrs_intf_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "core/rtr_list.h"

namespace {

/* Byte by byte lower case, as the host's comparison folds (std::tolower of each byte). */
const std::array<char, 256> &rtr_attrs_fold_table() {
    // Built on the first call and then kept, so folding follows the C locale in force at that
    // moment. The constructor and find share the table, which makes stored names and keys fold
    // alike.
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<char>(std::tolower(c));
        return t;
    }();
    return table;
}

} // namespace

rtr_attrs_intf_names::rtr_attrs_intf_names(const PrgT_List *interfaces) {
    const std::array<char, 256> &fold = rtr_attrs_fold_table();
    const int32_t n = prg_list_size(interfaces);
    entries_.reserve(static_cast<size_t>(std::max(0, n)));
    // 24 bytes a name is only a starting size. The text may outgrow it and move, which is why the
    // entries keep offsets and not pointers or views.
    text_.reserve(static_cast<size_t>(std::max(0, n)) * 24);
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(interfaces)) {
        const char *name = intf ? Rtr_Interface_Name_Get(intf) : nullptr;
        if (!name) continue;
        const size_t offset = text_.size();
        for (const char *p = name; *p; ++p) text_.push_back(fold[static_cast<unsigned char>(*p)]);
        entries_.push_back(Entry{offset, text_.size() - offset, intf});
    }
    /* Names alike keep their list order (the offsets grow with it): the first stays first. */
    std::sort(entries_.begin(), entries_.end(), [this](const Entry &a, const Entry &b) {
        const int order = view(a).compare(view(b));
        return order != 0 ? order < 0 : a.offset < b.offset;
    });
}

RtrT_Interface *rtr_attrs_intf_names::find(const char *name) const {
    if (!name || entries_.empty()) return nullptr;
    const std::array<char, 256> &fold = rtr_attrs_fold_table();
    char small[128];
    std::string large;
    const size_t length = std::strlen(name);
    char *key_text = small;
    // A name of 127 bytes still folds in the stack buffer, one of 128 goes to the string. No
    // terminator is written, since the key carries its length.
    if (length >= sizeof small) {
        large.resize(length);
        key_text = large.data();
    }
    for (size_t i = 0; i < length; ++i) key_text[i] = fold[static_cast<unsigned char>(name[i])];
    const std::string_view key(key_text, length);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [this](const Entry &e, std::string_view k) { return view(e) < k; });
    // lower_bound gives the first entry not below the key, which may be another name: with "eth1"
    // and "eth3" stored, "eth2" lands on "eth3" and the comparison turns that into NULL.
    return it == entries_.end() || view(*it) != key ? nullptr : it->intf;
}
