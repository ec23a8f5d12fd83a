/* What the "no" statements of an IOS-style text remove, found before the text is read. The device
 * holds a statement until a later "no" form removes it: a statement of the same place ("no ip
 * ospf cost" in a block of the interface, "no network ..." in one of the process, a named list's
 * "no 20"), or a whole block with everything under it ("no interface Loopback7", "no router ospf
 * 1", "no route-map M permit 30", "no ip access-list extended E", "no access-list 120"). A block
 * entered again (a configlet's "interface X") is the same place as the block entered first.
 *
 * The parser reads the text without the lines removed (each carries nothing for the model:
 * CarriesNothing::removed), and a "no" statement of a form the removals take as that form says:
 * one that only removes is read when it removed something and reported ("removes nothing: ...")
 * when it did not; one whose form also states a value of its own ("no neighbor A activate", "no
 * vrrp 1 preempt", "no passive-interface X") goes to its reader as well. Forms the removals do
 * not take are their readers' alone (management, voice and QoS statements, whose readers find
 * what they remove themselves, and negated defaults such as "no ip redirects"). Internal to
 * plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_IOS_REMOVALS_H
#define PELLARIN_PLUGINS_COMMON_IOS_REMOVALS_H

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rtrcfg::text {
struct DispatchTable; /* config_text.h */
}

namespace rtrcfg::ios {

/* What the parser does with a "no" statement. */
enum class NoStatement : uint8_t {
    other,           /* a form the removals do not take, or one that removed nothing and that its row
                        reads then: its row reads it */
    removed,         /* it removed what it names: read */
    removes_nothing, /* it names nothing the text holds before it: reported with the reason */
    read_too,        /* it removed what it names, and its row reads it as well */
};

class Removals {
public:
    /* The removals of `text`; none when it holds no "no" statement of a form they take. */
    static Removals find(std::string_view text);
    /* Whether a later "no" statement removed the statement of `line`. */
    bool removed(int32_t line) const {
        return line > 0 && static_cast<std::size_t>(line) < removed_.size() && removed_[static_cast<std::size_t>(line)];
    }
    /* What the "no" statement of `line` is to the parser; `reason` gets the report of one that
     * removes nothing. */
    NoStatement no_statement(int32_t line, const char *&reason) const {
        const auto it = no_lines_.find(line);
        if (it == no_lines_.end()) return NoStatement::other;
        reason = it->second.second;
        return it->second.first;
    }
    /* The number the device gave the access-list entry of `line`, which the entry does not
     * write (a named list's entry, or a numbered list's "access-list N ..." line): 10 past its
     * list's highest when it was entered, entries a later "no" removed counted; -1 when the
     * removals did not number it (the text removes no entry by its number). */
    int64_t acl_number(int32_t line) const {
        const auto it = acl_numbers_.find(line);
        return it == acl_numbers_.end() ? -1 : it->second;
    }

private:
    friend class RemovalFinder;
    std::vector<bool> removed_;
    std::unordered_map<int32_t, std::pair<NoStatement, const char *>> no_lines_;
    std::unordered_map<int32_t, int64_t> acl_numbers_;
};

/* Whether the removals take the "no" form of the words after "no" in an interface block
 * (`interface`) or a routing-process block: such a line written at the block's level (a typed
 * session's) is the block's. */
bool removal_in_block(bool interface, std::span<const std::string_view> after_no);

/* The removals' tables of the "no" forms they take, one per kind of block, for the check of
 * statement tables. */
std::vector<text::DispatchTable> removal_dispatch_tables();

} // namespace rtrcfg::ios

#endif
