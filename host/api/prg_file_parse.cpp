/* Block files as parse trees (see prg_file_parse.h for the syntax). */
#include "prg_file_parse.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ets_project.h"

// Holds block files in memory as a tree of named blocks with ordered key and value pairs, and
// converts that tree to and from text. A caller builds a tree block by block and writes it, or
// parses a file and walks it by index. Writing escapes keys and values, and parsing finds the
// separator before it undoes the escapes, so the two sides must change together. The exported
// functions catch exceptions where they allocate and report failure by 0 or NULL. Destroying the
// tree frees its blocks, which ends every block handle.
struct PrgT_File_Parse_Block {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};

struct PrgT_File_Parse {
    // Blocks are held by pointer so that handles already given out stay valid when the vector
    // grows and moves its elements.
    std::vector<std::unique_ptr<PrgT_File_Parse_Block>> blocks;
};

namespace {

// Line breaks must not reach the file raw, since the parser reads one entry per line; a raw "\r"
// at a line's end would also be stripped there.
std::string escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '=') out += "\\=";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// Undoes escaped() on text[from, to).
std::string unescaped(const std::string &text, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        // A lone backslash at the end of the range has nothing to escape and is kept as it is.
        if (text[i] == '\\' && i + 1 < to) {
            char n = text[++i];
            // Only n and r have a special meaning; any other escaped character stands for itself,
            // which covers "\\" and "\=".
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The first "=" that is not escaped, npos when none.
size_t separator(const std::string &line) {
    // Starts at 1 to pass over the leading TAB.
    for (size_t i = 1; i < line.size(); ++i) {
        // Skips the escaped character too: in "<TAB>a\=b = c" the "=" at index 3 is passed over
        // and index 6 is returned.
        if (line[i] == '\\') ++i;
        else if (line[i] == '=') return i;
    }
    return std::string::npos;
}

bool fits_copy(char *buffer, size_t size, const std::string &text) {
    // Needs room for the terminator, so a text of exactly `size` characters does not fit.
    if (text.size() >= size) return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

} // namespace

extern "C" {

PrgT_File_Parse_Handle prg_file_parse_create(void) noexcept {
    try {
        return new PrgT_File_Parse;
    } catch (...) {
        return nullptr;
    }
}

PrgT_File_Parse_Block_Handle prg_file_parse_block_create(PrgT_File_Parse_Handle tree, const char *name) noexcept {
    if (!tree || !name) return nullptr;
    try {
        auto b = std::make_unique<PrgT_File_Parse_Block>();
        b->name = name;
        tree->blocks.push_back(std::move(b));
        return tree->blocks.back().get();
    } catch (...) {
        return nullptr;
    }
}

int32_t prg_file_parse_block_entry_add(PrgT_File_Parse_Block_Handle block, const char *key, const char *value) noexcept {
    if (!block) return 0;
    try {
        block->entries.emplace_back(key ? key : "", value ? value : "");
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t prg_file_parse_to_file_write(PrgT_File_Parse_Handle tree, const char *path) noexcept {
    if (!tree || !path || !*path) return 0;
    try {
        // Binary mode keeps "\n" as one byte; trunc empties an existing file as soon as it is
        // opened.
        std::ofstream out(path, std::ios::trunc | std::ios::binary);
        if (!out) return 0;
        for (const auto &b : tree->blocks) {
            // A block name is one line; a TAB at its start would make it read as an entry.
            std::string name = b->name;
            for (char &c : name)
                if (c == '\n' || c == '\r') c = ' ';
            if (!name.empty() && name[0] == '\t') name[0] = ' ';
            out << name << '\n';
            for (const auto &[k, v] : b->entries) out << '\t' << escaped(k) << " = " << escaped(v) << '\n';
        }
        // Flushed before the check, so that an error in writing out buffered text still shows in
        // the result.
        out.flush();
        return out.good() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t prg_tfile_parse_to_file_write(PrgT_File_Parse_Handle tree, const char *name, int32_t kind) noexcept {
    char path[4096];
    if (!prg_tfile_path_get(name, kind, path, sizeof path)) return 0;
    return prg_file_parse_to_file_write(tree, path);
}

PrgT_File_Parse_Handle prg_file_parse(const char *path) noexcept {
    if (!path) return nullptr;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return nullptr;
        auto tree = std::make_unique<PrgT_File_Parse>();
        PrgT_File_Parse_Block *block = nullptr;
        for (std::string line; std::getline(in, line);) {
            // Accepts files with CRLF line ends; a "\r" belonging to a value is written escaped
            // and so is not lost here.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            // The name is taken as it stands, without undoing escapes, because the writer does not
            // escape names either.
            if (line[0] != '\t') {
                tree->blocks.push_back(std::make_unique<PrgT_File_Parse_Block>());
                block = tree->blocks.back().get();
                block->name = line;
                continue;
            }
            if (!block) continue;
            size_t eq = separator(line);
            if (eq == std::string::npos) {
                // An entry line without a separator becomes a key with an empty value.
                block->entries.emplace_back(unescaped(line, 1, line.size()), "");
                continue;
            }
            // " = " around the separator: one blank on each side belongs to the syntax.
            size_t key_end = eq > 1 && line[eq - 1] == ' ' ? eq - 1 : eq;
            // Only one blank is dropped, so further blanks belong to the text: "<TAB>k =  v" gives
            // the value " v". With an empty value, "<TAB>k = ", this lands on the line's end and
            // yields "".
            size_t value_from = eq + 1 < line.size() && line[eq + 1] == ' ' ? eq + 2 : eq + 1;
            block->entries.emplace_back(unescaped(line, 1, key_end), unescaped(line, value_from, line.size()));
        }
        // Ownership passes to the caller here; until then an exception frees the partly built
        // tree.
        return tree.release();
    } catch (...) {
        return nullptr;
    }
}

int32_t prg_file_parse_block_count_get(PrgT_File_Parse_Handle tree) noexcept {
    return tree ? static_cast<int32_t>(tree->blocks.size()) : 0;
}

PrgT_File_Parse_Block_Handle prg_file_parse_block_handle_get(PrgT_File_Parse_Handle tree, int32_t i) noexcept {
    if (!tree || i < 0 || i >= static_cast<int32_t>(tree->blocks.size())) return nullptr;
    return tree->blocks[static_cast<size_t>(i)].get();
}

const char *prg_file_parse_block_name_get(PrgT_File_Parse_Block_Handle block) noexcept {
    return block ? block->name.c_str() : nullptr;
}

int32_t prg_file_parse_block_entry_count_get(PrgT_File_Parse_Block_Handle block) noexcept {
    return block ? static_cast<int32_t>(block->entries.size()) : 0;
}

int32_t prg_file_parse_block_entry_get(PrgT_File_Parse_Block_Handle block, int32_t i, char *key, char *value,
                                       size_t size) noexcept {
    // Cleared before the checks, so a buffer that was given holds "" even when the other argument
    // is bad.
    if (key && size) key[0] = '\0';
    if (value && size) value[0] = '\0';
    if (!block || !key || !value || size == 0 || i < 0 || i >= static_cast<int32_t>(block->entries.size())) return 0;
    const auto &[k, v] = block->entries[static_cast<size_t>(i)];
    if (!fits_copy(key, size, k) || !fits_copy(value, size, v)) {
        // The key may already have been copied when the value does not fit; both are cleared so
        // that no half entry is seen.
        key[0] = value[0] = '\0';
        return 0;
    }
    return 1;
}

void prg_file_parse_tree_destroy(PrgT_File_Parse_Handle tree) noexcept { delete tree; }

} // extern "C"
