/* The fields of a plain record with their values, as clang's __builtin_dump_struct prints them:
 * every field in declaration order, nested structs and unions expanded (their fields named
 * "outer.inner"), an array of integers by its first element (another array by no value), a
 * pointer by its address (a `char *` by its text, but in a union by its address). Tests compare two records of one type field
 * by field with it, so that a field added to a record is compared without the test naming it.
 * Only clang has the builtin: elsewhere kRecordFieldsAvailable is false and record_fields()
 * gives nothing. */
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct record_field {
    std::string path;  /* "props.keepalive" */
    std::string type;  /* as declared: "int32_t", "const char *", "PrgT_List *", "int[2]" */
    std::string value; /* as printed: "12", "0.500000", "(nil)", "0x5618...", a text, "(null)" */

    bool pointer() const { return !type.empty() && type.back() == '*'; }
    bool text() const { return type == "char *" || type == "const char *"; }
    bool function() const { return type.find("(*)") != std::string::npos; }
    bool null() const { return value == "(nil)" || value == "(null)"; }
    /* The address a pointer holds (nullptr when NULL or not a pointer). */
    const void *address() const {
        if (!pointer() || text() || null()) return nullptr;
        return reinterpret_cast<const void *>(std::stoull(value, nullptr, 16));
    }
};

struct record_dump {
    std::string type; /* the record's type name, without "struct " */
    std::vector<record_field> fields;
};

#if defined(__clang__)
inline constexpr bool kRecordFieldsAvailable = true;
#else
inline constexpr bool kRecordFieldsAvailable = false;
#endif

namespace detail {

inline std::string &dump_text() {
    static thread_local std::string text;
    return text;
}

inline std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/* Whether each struct or union the dump is inside is a union, innermost last. */
inline std::vector<bool> &dump_scopes() {
    static thread_local std::vector<bool> scopes;
    return scopes;
}

inline int dump_print(const char *format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    /* A union's `char *` member may hold another member's number: it is shown by its address,
     * never read as a text. */
    std::string_view head(format);
    while (!head.empty() && head.back() == '\n') head.remove_suffix(1);
    head = trimmed(head);
    int n = 0;
    if (head == "%s" && !dump_scopes().empty() && dump_scopes().back()) {
        n = std::snprintf(buffer, sizeof buffer, "%p\n", va_arg(args, void *));
    } else {
        if (head.size() >= 2 && head.substr(head.size() - 2) == " {") dump_scopes().push_back(head.substr(0, 6) == "union ");
        else if (head == "}" && !dump_scopes().empty()) dump_scopes().pop_back();
        n = std::vsnprintf(buffer, sizeof buffer, format, args);
    }
    va_end(args);
    if (n > 0) dump_text().append(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
    return n;
}

inline std::string without_struct(std::string_view s) {
    if (s.substr(0, 6) == "const ") s.remove_prefix(6);
    for (std::string_view tag : {"struct ", "union "})
        if (s.substr(0, tag.size()) == tag) s.remove_prefix(tag.size());
    return std::string(s);
}

/* Whether the builtin's value of a field of this type is the field's own. It prints an array
 * with "%p", handing it the array's first element: an integer element lands where the pointer
 * is read, but a floating-point or record element does not, and what is printed is then
 * whatever the call left there. Such an array shows no value. */
inline bool shown_by_value(const std::string &type) {
    const size_t bracket = type.find('[');
    if (bracket == std::string::npos) return true;
    std::string_view element = trimmed(std::string_view(type).substr(0, bracket));
    if (element.substr(0, 6) == "const ") element.remove_prefix(6);
    if (element.substr(0, 9) == "unsigned ") element.remove_prefix(9);
    else if (element.substr(0, 7) == "signed ") element.remove_prefix(7);
    for (std::string_view integer : {"char", "short", "int", "long", "long long", "bool", "int8_t", "int16_t", "int32_t",
                                     "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "size_t"})
        if (element == integer) return true;
    return false;
}

/* Parses the builtin's text: a "TYPE {" head, then "FIELD-TYPE NAME : VALUE" lines, a nested
 * struct as "FIELD-TYPE NAME : TYPE {" up to its "}". */
inline record_dump parse_dump(const std::string &text) {
    record_dump dump;
    std::vector<std::string> scope;
    size_t start = 0;
    bool head = true;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line = trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        if (head) {
            if (line.size() > 2 && line.substr(line.size() - 2) == " {") line.remove_suffix(2);
            dump.type = without_struct(line);
            head = false;
            continue;
        }
        if (line == "}") {
            if (!scope.empty()) scope.pop_back();
            continue;
        }
        const size_t colon = line.find(" : ");
        if (colon == std::string_view::npos) continue;
        const std::string_view declaration = line.substr(0, colon);
        const std::string_view value = line.substr(colon + 3);
        const size_t space = declaration.rfind(' ');
        if (space == std::string_view::npos) continue;
        record_field field;
        field.type = std::string(trimmed(declaration.substr(0, space)));
        const std::string name(declaration.substr(space + 1));
        std::string path;
        for (const std::string &s : scope) path += s + ".";
        field.path = path + name;
        if (!field.pointer() && value.size() >= 2 && value.substr(value.size() - 2) == " {") {
            scope.push_back(name);
            continue;
        }
        field.value = shown_by_value(field.type) ? std::string(value) : std::string("(not shown)");
        dump.fields.push_back(std::move(field));
    }
    return dump;
}

} // namespace detail

/* The fields of `*record` (empty where the builtin is missing). */
template <typename T>
record_dump record_fields(const T *record) {
#if defined(__clang__)
    detail::dump_text().clear();
    detail::dump_scopes().clear();
    __builtin_dump_struct(record, &detail::dump_print);
    return detail::parse_dump(detail::dump_text());
#else
    (void)record;
    return {};
#endif
}

} // namespace test_support
