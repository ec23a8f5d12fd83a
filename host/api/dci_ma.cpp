/* Model-assistant link and router-switch specifications, their name-value forms and the block
 * files that hold them (see dci_ma.h for the file layout). */
#include "dci_ma.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ets_project.h"

namespace {

namespace fs = std::filesystem;

// Replaces an owned string field: the old text is freed and a fresh copy stored, so the caller
// keeps ownership of what it passes. Passing null clears the field. The early return for equal
// text also covers a field being set to its own pointer, which would otherwise be read after it
// was freed. The field must already be null or hold allocated text, which is why the create
// functions zero their structs.
void text_set(char **field, const char *text) noexcept {
    if (*field && text && std::strcmp(*field, text) == 0) return;
    prg_mem_free(*field);
    *field = text ? prg_string_copy(text) : nullptr;
}

// Flips the sign of prg_string_order and narrows it to 1, 0 or -1, so a negative order becomes 1.
// The data-rate step of Dci_Ma_Link_Compare_Proc follows the same convention and must change
// together with this.
int32_t text_order(const char *a, const char *b) noexcept {
    const int32_t o = prg_string_order(a, b);
    return o < 0 ? 1 : (o > 0 ? -1 : 0);
}

// One line of a block file may not hold a line break: they become spaces.
std::string one_line(const char *text) {
    // A break inside a name or value would split the entry in the file. Ets_Ma_Block_Read would
    // then drop the second half, as it has no leading tab, or take it for the header of another
    // block. A null text gives an empty string.
    std::string s = text ? text : "";
    for (char &c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// A block header is a letter followed by letters, digits or underscores and nothing else, so
// "location_specifications" matches while "my block" and a tab-indented entry do not. The casts to
// unsigned char matter because the ctype functions are undefined for negative char values.
bool is_block_name_line(const std::string &line) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) return false;
    for (char c : line)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// std::getline removes the "\n" but leaves the "\r" of files with Windows line ends. Without this
// step a header such as "links\r" would fail is_block_name_line and its block would not be found.
std::string chomp(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// The path a model-assistant file is read from: the project's "<name>.ma" when that exists,
// else the name itself.
bool read_path(const char *name, std::string &out) {
    if (!name || !*name) return false;
    char buf[4096];
    // The error_code overloads turn file system errors into a plain "not there" instead of an
    // exception.
    std::error_code ec;
    // The project copy wins over a file of the same name reachable by path. A project path without
    // a file behind it falls through to the name itself.
    if (prg_tfile_path_get(name, ETSC_TFILE_KIND_MODEL_ASSISTANT, buf, sizeof buf) == 1 && fs::exists(buf, ec)) {
        out = buf;
        return true;
    }
    if (fs::is_regular_file(name, ec)) {
        out = name;
        return true;
    }
    return false;
}

// The path a model-assistant file is written to: the project's "<name>.ma" for a plain name,
// a name with a folder as it is; a plain name without a project has no place.
bool write_path(const char *name, std::string &out) {
    if (!name || !*name) return false;
    char buf[4096];
    // Unlike read_path, this does not ask whether the file exists, since a write may create it.
    if (prg_tfile_path_get(name, ETSC_TFILE_KIND_MODEL_ASSISTANT, buf, sizeof buf) == 1) {
        out = buf;
        return true;
    }
    if (std::strpbrk(name, "/\\")) {
        out = name;
        return true;
    }
    return false;
}

// The handle prg_tfile_parse gives out as an opaque pointer. It holds just the resolved path, none
// of the file's content, and must be released with prg_file_parse_destroy because it comes from
// new.
struct Parse {
    std::string path;
};

} // namespace

// ---- links -----------------------------------------------------------------------------------

DciT_Ma_Link *Dci_Ma_Link_Create(void) noexcept {
    // Zeroing leaves the four strings null, the rate 0 and the CDP flag off. The setters depend on
    // this, because text_set reads and frees the old pointer before storing a new one.
    auto *link = static_cast<DciT_Ma_Link *>(prg_mem_alloc(sizeof(DciT_Ma_Link)));
    if (link) std::memset(link, 0, sizeof *link);
    return link;
}

// Frees the link and the four strings it owns, so pointers obtained from the getters are dead
// afterwards.
void Dci_Ma_Link_Destroy(DciT_Ma_Link *link) noexcept {
    if (!link) return;
    prg_mem_free(link->src_hostname);
    prg_mem_free(link->src_port);
    prg_mem_free(link->dst_hostname);
    prg_mem_free(link->dst_port);
    prg_mem_free(link);
}

// Has the void pointer signature that generic containers expect of an element destroyer.
void Dci_Ma_Link_Destroy_Void(void *link) noexcept { Dci_Ma_Link_Destroy(static_cast<DciT_Ma_Link *>(link)); }

// Deep copy into an existing link: the strings are duplicated, so both links can be destroyed
// independently. The target must come from Dci_Ma_Link_Create or be filled already, because its
// old strings are freed.
void Dci_Ma_Link_Clone(DciT_Ma_Link *dst, const DciT_Ma_Link *src) noexcept {
    if (!dst || !src || dst == src) return;
    text_set(&dst->src_hostname, src->src_hostname);
    text_set(&dst->src_port, src->src_port);
    text_set(&dst->dst_hostname, src->dst_hostname);
    text_set(&dst->dst_port, src->dst_port);
    dst->data_rate = src->data_rate;
    dst->from_cdp = src->from_cdp;
}

// Orders by source host, source port, destination host, destination port and then rate; the first
// difference decides. The from_cdp flag takes no part, so two links that differ just in that flag
// count as equal. Direction matters: A to B and B to A are different links.
int32_t Dci_Ma_Link_Compare_Proc(const void *a, const void *b) noexcept {
    const auto *x = static_cast<const DciT_Ma_Link *>(a);
    const auto *y = static_cast<const DciT_Ma_Link *>(b);
    // Two null links are equal, and a null one never reaches the field reads below.
    if (!x || !y) return x == y ? 0 : (x ? -1 : 1);
    for (auto [p, q] : {std::pair{x->src_hostname, y->src_hostname}, std::pair{x->src_port, y->src_port},
                        std::pair{x->dst_hostname, y->dst_hostname}, std::pair{x->dst_port, y->dst_port}})
        if (const int32_t o = text_order(p, q)) return o;
    // A smaller rate gives 1, matching the flipped sign of text_order.
    if (x->data_rate != y->data_rate) return x->data_rate < y->data_rate ? 1 : -1;
    return 0;
}

// Appends the link unless an equal one is present, scanning the list from the start, so building a
// list of n links this way costs on the order of n squared comparisons. On 1 the list holds the
// pointer itself, not a copy; on 0 nothing was stored and the caller still has to destroy the
// link.
int32_t Dci_Ma_Link_Unique_Add(PrgT_List *links, DciT_Ma_Link *link) noexcept {
    if (!links || !link) return 0;
    for (int32_t i = 0, n = prg_list_size(links); i < n; ++i)
        if (Dci_Ma_Link_Compare_Proc(prg_list_access(links, i), link) == 0) return 0;
    prg_list_insert(links, link, PRGC_LISTPOS_TAIL);
    return 1;
}

void Dci_Ma_Link_Src_Hostname_Set(DciT_Ma_Link *l, const char *t) noexcept {
    if (l) text_set(&l->src_hostname, t);
}
void Dci_Ma_Link_Src_Port_Set(DciT_Ma_Link *l, const char *t) noexcept {
    if (l) text_set(&l->src_port, t);
}
void Dci_Ma_Link_Dst_Hostname_Set(DciT_Ma_Link *l, const char *t) noexcept {
    if (l) text_set(&l->dst_hostname, t);
}
void Dci_Ma_Link_Dst_Port_Set(DciT_Ma_Link *l, const char *t) noexcept {
    if (l) text_set(&l->dst_port, t);
}
void Dci_Ma_Link_Data_Rate_Set(DciT_Ma_Link *l, double rate) noexcept {
    if (l) l->data_rate = rate;
}
void Dci_Ma_Link_From_CDP_Set(DciT_Ma_Link *l, int32_t v) noexcept {
    if (l) l->from_cdp = v;
}
// The text getters return the link's own string, not a copy. It stays valid until that field is
// set to a different text or the link is destroyed, and it is null for an unset field or a null
// link.
const char *Dci_Ma_Link_Src_Hostname_Get(const DciT_Ma_Link *l) noexcept { return l ? l->src_hostname : nullptr; }
const char *Dci_Ma_Link_Src_Port_Get(const DciT_Ma_Link *l) noexcept { return l ? l->src_port : nullptr; }
const char *Dci_Ma_Link_Dst_Hostname_Get(const DciT_Ma_Link *l) noexcept { return l ? l->dst_hostname : nullptr; }
const char *Dci_Ma_Link_Dst_Port_Get(const DciT_Ma_Link *l) noexcept { return l ? l->dst_port : nullptr; }
double Dci_Ma_Link_Data_Rate_Get(const DciT_Ma_Link *l) noexcept { return l ? l->data_rate : 0.0; }
int32_t Dci_Ma_Link_From_CDP_Get(const DciT_Ma_Link *l) noexcept { return l ? l->from_cdp : 0; }

// ---- data-rate texts -------------------------------------------------------------------------

namespace {
// One row of the rate table, used in both directions: rate to name takes the first row with that
// rate, name to rate looks for the exact name. Row order therefore matters where rates repeat:
// 1544000 is written as "T1", while "DS1" is still understood when read.
struct LineRate {
    const char *name;
    double bps;
};
// The line types the host names; the first name of a rate is the one written.
constexpr LineRate kLineRates[] = {
    {"T1", 1544000.0},
    {"T3", 44736000.0},
    {"DS0", 64000.0},
    {"DS1", 1544000.0},
    {"DS3", 44736000.0},
    {"E1", 2048000.0},
    {"E3", 34368000.0},
    {"OC1", 51840000.0},
    {"OC3", 155520000.0},
    {"OC12", 622080000.0},
    {"SONET/OC1", 49536000.0},
    {"SONET/OC3", 148608000.0},
    {"SONET/OC12", 594432000.0},
    {"SONET/OC24", 1188864000.0},
    {"SONET/OC48", 2377728000.0},
    {"SONET/OC192", 9510912000.0},
};
} // namespace

void Dci_Ma_Link_Symbol_From_Data_Rate_Get(double rate, char *buffer, size_t size) noexcept {
    if (!buffer || size == 0) return;
    // Line names take precedence over units, so 1544000 becomes "T1" and not "1.544 Mbps". Exact
    // comparison of doubles works here because the table holds whole numbers that a double
    // represents exactly.
    for (const LineRate &r : kLineRates)
        if (r.bps == rate) {
            std::snprintf(buffer, size, "%s", r.name);
            return;
        }
    static constexpr struct {
        double scale;
        const char *unit;
    } kUnits[] = {{1e15, "Pbps"}, {1e12, "Tbps"}, {1e9, "Gbps"}, {1e6, "Mbps"}, {1e3, "Kbps"}, {1.0, "bps"}};
    // Zero and negative rates get a marker text. Dci_Ma_Link_Data_Rate_From_Symbol_Get finds no
    // number in it and returns 0.
    if (rate <= 0.0) {
        std::snprintf(buffer, size, "%s", "<unspecified>");
        return;
    }
    // Scales run from large to small, so the first one not above the rate is the right unit:
    // 100000000 fails 1e9, passes 1e6 and gives "100 Mbps". The last row accepts what is left, so
    // 0.5 becomes "0.5 bps".
    for (const auto &u : kUnits)
        if (rate >= u.scale || u.scale == 1.0) {
            // Five significant digits make this a display form that can lose precision: 1234567 is
            // written "1.2346 Mbps" and reads back as 1234600. The name-value form uses 17 digits
            // instead.
            std::snprintf(buffer, size, "%.5g %s", rate / u.scale, u.unit);
            return;
        }
}

// Turns a line name or a number with an optional unit into bits per second. Line names must match
// exactly, including case; text that is neither gives 0, the same result as an unspecified rate.
double Dci_Ma_Link_Data_Rate_From_Symbol_Get(const char *text) noexcept {
    if (!text) return 0.0;
    for (const LineRate &r : kLineRates)
        if (std::strcmp(r.name, text) == 0) return r.bps;
    double number = 0.0;
    char unit = 0;
    // The blank in the format matches any amount of white space, including none, so "100 Mbps" and
    // "100Mbps" both yield 100 and 'M'. Just the first letter of the unit is read.
    const int n = std::sscanf(text, "%lg %c", &number, &unit);
    if (n < 1) return 0.0;
    // With no unit character the switch gets 0 and the number is taken as plain bits per second.
    // The same default serves "64 bps", whose 'b' matches no case. Case is ignored, so 'm' means
    // mega as well.
    switch (n < 2 ? 0 : std::toupper(static_cast<unsigned char>(unit))) {
    case 'K':
        return number * 1e3;
    case 'M':
        return number * 1e6;
    case 'G':
        return number * 1e9;
    case 'T':
        return number * 1e12;
    case 'P':
        return number * 1e15;
    default:
        return number;
    }
}

// ---- router-switch specifications -----------------------------------------------------------

DciT_Ma_Rtr_Switch *Dci_Ma_Rtr_Switch_Create(void) noexcept {
    // Zeroed for the same reason as a link: the hostname setters free whatever the fields held
    // before.
    auto *spec = static_cast<DciT_Ma_Rtr_Switch *>(prg_mem_alloc(sizeof(DciT_Ma_Rtr_Switch)));
    if (spec) std::memset(spec, 0, sizeof *spec);
    return spec;
}

void Dci_Ma_Rtr_Switch_Destroy(DciT_Ma_Rtr_Switch *spec) noexcept {
    if (!spec) return;
    prg_mem_free(spec->router_hostname);
    prg_mem_free(spec->switch_hostname);
    prg_mem_free(spec);
}

void Dci_Ma_Rtr_Switch_Destroy_Void(void *spec) noexcept { Dci_Ma_Rtr_Switch_Destroy(static_cast<DciT_Ma_Rtr_Switch *>(spec)); }

// Copies both hostnames into an existing specification, which must be initialised because its
// previous texts are freed.
void Dci_Ma_Rtr_Switch_Clone(DciT_Ma_Rtr_Switch *dst, const DciT_Ma_Rtr_Switch *src) noexcept {
    if (!dst || !src || dst == src) return;
    text_set(&dst->router_hostname, src->router_hostname);
    text_set(&dst->switch_hostname, src->switch_hostname);
}

void Dci_Ma_Rtr_Switch_Router_Hostname_Set(DciT_Ma_Rtr_Switch *s, const char *t) noexcept {
    if (s) text_set(&s->router_hostname, t);
}
void Dci_Ma_Rtr_Switch_Switch_Hostname_Set(DciT_Ma_Rtr_Switch *s, const char *t) noexcept {
    if (s) text_set(&s->switch_hostname, t);
}

// ---- name-value entries -------------------------------------------------------------------------

DciT_Ma_Name_Value *Dci_Ma_Name_Value_Create(const char *name, const char *value) noexcept {
    auto *nv = static_cast<DciT_Ma_Name_Value *>(prg_mem_alloc(sizeof(DciT_Ma_Name_Value)));
    if (!nv) return nullptr;
    nv->name = prg_string_copy(name ? name : "");
    nv->value = prg_string_copy(value ? value : "");
    return nv;
}

// Destroys the whole list, not a single entry: each entry is taken off the head and freed with its
// texts, then the list goes too.
void Dci_Ma_Name_Value_Destroy(PrgT_List *entries) noexcept {
    if (!entries) return;
    while (prg_list_size(entries) > 0) {
        auto *nv = static_cast<DciT_Ma_Name_Value *>(prg_list_remove(entries, PRGC_LISTPOS_HEAD));
        if (!nv) continue;
        prg_mem_free(nv->name);
        prg_mem_free(nv->value);
        prg_mem_free(nv);
    }
    // The list is empty by now, so it is released without asking it to free elements.
    prg_list_destroy(entries, 0);
}

// Parses entries whose value has six fields separated by "|": source host, source port,
// destination host, destination port, rate and CDP flag, as in
// "r1|Gi0/1|sw1|Gi1/0/1|1000000000|1". The entry's name is not looked at. A bad entry is reported
// and skipped while the rest still load. Links are appended without the duplicate check of
// Dci_Ma_Link_Unique_Add.
void Dci_Ma_Link_Load_Name_Value_Process(PrgT_List *entries, PrgT_List *links, PrgT_List *errors) noexcept {
    if (!links) return;
    for (int32_t i = 0, n = prg_list_size(entries); i < n; ++i) {
        const auto *nv = static_cast<const DciT_Ma_Name_Value *>(prg_list_access(entries, i));
        if (!nv) continue;
        PrgT_List *fields = prg_str_decomp(nv->value, "|");
        bool ok = prg_list_size(fields) == 6;
        char *end = nullptr;
        double rate = 0.0;
        if (ok) {
            const char *rate_text = static_cast<const char *>(prg_list_access(fields, 4));
            rate = std::strtod(rate_text, &end);
            // The number must fill the whole field: an empty text stops at its start, and "T1" or
            // "100 Mbps" leaves characters over, so all three are rejected. Symbolic rates have to
            // be converted before they are stored in this form.
            ok = end != rate_text && *end == '\0';
        }
        if (ok) {
            DciT_Ma_Link *link = Dci_Ma_Link_Create();
            if (link) {
                // The new link gets its own copies because the field list and its texts are
                // destroyed at the end of each pass. Writing the fields directly is fine on a
                // freshly zeroed link.
                link->src_hostname = prg_string_copy(static_cast<const char *>(prg_list_access(fields, 0)));
                link->src_port = prg_string_copy(static_cast<const char *>(prg_list_access(fields, 1)));
                link->dst_hostname = prg_string_copy(static_cast<const char *>(prg_list_access(fields, 2)));
                link->dst_port = prg_string_copy(static_cast<const char *>(prg_list_access(fields, 3)));
                link->data_rate = rate;
                // Any text other than exactly "1" counts as 0.
                link->from_cdp = std::strcmp(static_cast<const char *>(prg_list_access(fields, 5)), "1") == 0;
                prg_list_insert(links, link, PRGC_LISTPOS_TAIL);
            }
        } else if (errors) {
            prg_list_strings_append(errors, "Invalid link specification: ", nv->value, nullptr);
        }
        prg_list_destroy(fields, 1);
    }
}

// Here the entry's name is the router and its value the switch. Both must be non-empty; otherwise
// an error is noted, if a list for errors was given, and loading goes on with the next entry.
void Dci_Ma_Rtr_Switch_Load_Name_Value_Process(PrgT_List *entries, PrgT_List *specs, PrgT_List *errors) noexcept {
    if (!specs) return;
    for (int32_t i = 0, n = prg_list_size(entries); i < n; ++i) {
        const auto *nv = static_cast<const DciT_Ma_Name_Value *>(prg_list_access(entries, i));
        if (!nv) continue;
        if (!*nv->name || !*nv->value) {
            if (errors) prg_list_strings_append(errors, "Invalid router switch specification: ", nv->name, nullptr);
            continue;
        }
        DciT_Ma_Rtr_Switch *spec = Dci_Ma_Rtr_Switch_Create();
        if (!spec) continue;
        spec->router_hostname = prg_string_copy(nv->name);
        spec->switch_hostname = prg_string_copy(nv->value);
        prg_list_insert(specs, spec, PRGC_LISTPOS_TAIL);
    }
}

// The inverse of Dci_Ma_Link_Load_Name_Value_Process: the field order and the "|" separator must
// stay the same in both. New entries are appended, and the caller releases them with
// Dci_Ma_Name_Value_Destroy.
void Dci_Ma_Link_Save_Name_Value_Process(PrgT_List *links, PrgT_List *entries) noexcept {
    if (!entries) return;
    for (int32_t i = 0, n = prg_list_size(links); i < n; ++i) {
        const auto *l = static_cast<const DciT_Ma_Link *>(prg_list_access(links, i));
        if (!l) continue;
        char rate[64];
        // Seventeen significant digits are enough to restore any finite double exactly, so a rate
        // survives saving and loading. 1544000 is still written simply as "1544000".
        std::snprintf(rate, sizeof rate, "%.17g", l->data_rate);
        const std::string value = std::string(l->src_hostname ? l->src_hostname : "") + "|" + (l->src_port ? l->src_port : "") +
                                  "|" + (l->dst_hostname ? l->dst_hostname : "") + "|" + (l->dst_port ? l->dst_port : "") + "|" +
                                  rate + "|" + (l->from_cdp ? "1" : "0");
        if (DciT_Ma_Name_Value *nv = Dci_Ma_Name_Value_Create("link", value.c_str()))
            prg_list_insert(entries, nv, PRGC_LISTPOS_TAIL);
    }
}

// Writes router as name and switch as value, the layout its load counterpart reads.
void Dci_Ma_Rtr_Switch_Save_Name_Value_Process(PrgT_List *specs, PrgT_List *entries) noexcept {
    if (!entries) return;
    for (int32_t i = 0, n = prg_list_size(specs); i < n; ++i) {
        const auto *s = static_cast<const DciT_Ma_Rtr_Switch *>(prg_list_access(specs, i));
        if (!s) continue;
        if (DciT_Ma_Name_Value *nv = Dci_Ma_Name_Value_Create(s->router_hostname, s->switch_hostname))
            prg_list_insert(entries, nv, PRGC_LISTPOS_TAIL);
    }
}

// ---- block files ----------------------------------------------------------------------------

int32_t Ets_Ma_File_Path_Get(const char *name, char *buffer, size_t size) noexcept {
    if (!buffer || size == 0) return 0;
    // The function is noexcept, so an exception escaping from the string or path work would end
    // the program; here it becomes the failure result 0. The other file functions guard themselves
    // the same way.
    try {
        std::string path;
        if (!read_path(name, path) && !write_path(name, path)) return 0;
        // The terminating zero must fit too: a path of 10 characters needs a size of 11. A path
        // that is too long is refused, not cut, and the buffer stays untouched.
        if (path.size() >= size) return 0;
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return 1;
    } catch (...) {
        return 0;
    }
}

// Appends the entries of one named block to the caller's list. A result of 1 means the file could
// be read, even if the block is absent and nothing was added. If the same header occurs twice, the
// entries of both are collected.
int32_t Ets_Ma_Block_Read(const char *file, const char *block, PrgT_List *entries) noexcept {
    if (!block || !entries) return 0;
    try {
        std::string path;
        if (!read_path(file, path)) return 0;
        std::ifstream in(path);
        if (!in) return 0;
        std::string line;
        bool inside = false;
        while (std::getline(in, line)) {
            line = chomp(line);
            if (is_block_name_line(line)) {
                // Each header line opens or closes collection, so a block ends where the next one
                // starts.
                inside = line == block;
                continue;
            }
            // Lines without a leading tab are passed over but do not end the block.
            if (!inside || line.empty() || line[0] != '\t') continue;
            // The search starts after the tab and takes the first separator. For "\tr1 = a = b"
            // the name is "r1" and the value "a = b"; an entry without a separator becomes a name
            // with an empty value.
            const size_t eq = line.find(" = ", 1);
            std::string name = eq == std::string::npos ? line.substr(1) : line.substr(1, eq - 1);
            std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 3);
            if (DciT_Ma_Name_Value *nv = Dci_Ma_Name_Value_Create(name.c_str(), value.c_str()))
                prg_list_insert(entries, nv, PRGC_LISTPOS_TAIL);
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

// Rewrites the file with the given block replaced as a whole and placed at the end, whatever its
// earlier position. The old entries are dropped, not merged, and the last argument has no effect.
int32_t Ets_Ma_Block_Write(const char *file, const char *block, PrgT_List *entries, int32_t /*replace*/) noexcept {
    // A name that does not qualify as a header would be written but not recognised again by
    // Ets_Ma_Block_Read.
    if (!block || !is_block_name_line(block)) return 0;
    try {
        std::string path;
        if (!write_path(file, path)) return 0;
        // Keep the other blocks of an existing file.
        std::vector<std::string> kept;
        {
            std::ifstream in(path);
            std::string line;
            bool skipping = false;
            // A file that does not exist yet leaves the stream in a failed state, so the loop is
            // skipped and a new file with just this block results.
            while (in && std::getline(in, line)) {
                line = chomp(line);
                // Skipping starts at the old header of this block and lasts until the next
                // different header. Lines ahead of the first header are kept.
                if (is_block_name_line(line)) skipping = line == block;
                if (!skipping) kept.push_back(line);
            }
        }
        // The complete text is built in memory before the file is opened for writing, because
        // opening it truncates the content that was just read.
        std::ostringstream out;
        for (const std::string &l : kept) out << l << '\n';
        out << block << '\n';
        for (int32_t i = 0, n = prg_list_size(entries); i < n; ++i) {
            const auto *nv = static_cast<const DciT_Ma_Name_Value *>(prg_list_access(entries, i));
            if (nv) out << '\t' << one_line(nv->name) << " = " << one_line(nv->value) << '\n';
        }
        std::ofstream f(path, std::ios::trunc);
        if (!f) return 0;
        f << out.str();
        f.close();
        // Closing flushes the buffered output, so a write error such as a full disk may show up
        // only now; testing the stream earlier could miss it.
        return f ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Loading and unloading have nothing to do, because the block functions go to the disk on every
// call and keep no content in between. The 1 therefore does not say that the file exists.
int32_t Ets_Ma_File_Load(const char * /*file*/, int32_t, int32_t) noexcept { return 1; }
void Ets_Ma_File_Unload(const char * /*file*/) noexcept {}

// Works on the path the project assigns to the name, without the fallback to a plain path that
// reading has. A file that was not there gives 0, like a failed removal.
int32_t Ets_Ma_File_Remove(const char *name) noexcept {
    try {
        char buf[4096];
        if (!name || prg_tfile_path_get(name, ETSC_TFILE_KIND_MODEL_ASSISTANT, buf, sizeof buf) != 1) return 0;
        std::error_code ec;
        return fs::remove(buf, ec) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Checks that the file exists and can be opened, then returns a handle with its path; the content
// is not parsed. The model-assistant kind resolves the name through the project, kind 107 takes it
// as a path as it stands, and other kinds give null.
void *prg_tfile_parse(const char *name, int32_t kind) noexcept {
    if (!name || !*name) return nullptr;
    try {
        std::string path;
        char buf[4096];
        std::error_code ec;
        if (kind == ETSC_TFILE_KIND_MODEL_ASSISTANT) {
            if (prg_tfile_path_get(name, kind, buf, sizeof buf) != 1 || !fs::is_regular_file(buf, ec)) return nullptr;
            path = buf;
        } else if (kind == 107) {
            if (!fs::is_regular_file(name, ec)) return nullptr;
            path = name;
        } else {
            return nullptr;
        }
        std::ifstream in(path);
        if (!in) return nullptr;
        return new Parse{path};
    } catch (...) {
        return nullptr;
    }
}

void prg_file_parse_destroy(void *parse) noexcept { delete static_cast<Parse *>(parse); }

// ---- helpers ----------------------------------------------------------------------------------

void Dci_String_Whitespace_Clean(char *text) noexcept {
    if (!text) return;
    size_t start = 0;
    while (text[start] && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    size_t len = std::strlen(text + start);
    while (len > 0 && std::isspace(static_cast<unsigned char>(text[start + len - 1]))) --len;
    // Source and target overlap within the same buffer, which memmove allows and memcpy does not.
    std::memmove(text, text + start, len);
    text[len] = '\0';
}

void Dci_Utility_Dot_To_Underscore(char *text) noexcept {
    for (; text && *text; ++text)
        if (*text == '.') *text = '_';
}

// Builds a path in the system's temporary folder without creating a file. Names with a separator,
// "." and ".." are refused, so the result names an entry directly inside that folder.
int32_t prg_file_temp_pathname_get(const char *name, char *buffer, size_t size) noexcept {
    if (!name || !*name || !buffer || size == 0 || std::strpbrk(name, "/\\") || std::strcmp(name, "..") == 0 ||
        std::strcmp(name, ".") == 0)
        return 0;
    try {
        std::error_code ec;
        fs::path dir = fs::temp_directory_path(ec);
        // If the system reports no usable temporary folder, "/tmp" is used instead of failing.
        if (ec) dir = "/tmp";
        const std::string path = (dir / name).string();
        if (path.size() >= size) return 0;
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return 1;
    } catch (...) {
        return 0;
    }
}
