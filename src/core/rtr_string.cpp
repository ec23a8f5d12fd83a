/* Shared string, data-rate and scratch-memory helpers of the device model and the plugins. */
#include "core/rtr_string.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_list.h"
#include "prg_ip.h"
#include "vos.h"

namespace {

struct rtr_data_rate_symbol {
    const char *name;
    double bps;
};

/* First match wins in both directions, so T1/T3 (not DS1/DS3) come back from a rate. */
constexpr rtr_data_rate_symbol rtr_data_rate_symbol_table[16] = {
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

PrgT_List *rtr_mem_context_list = nullptr;

} // namespace

int rtr_string_match_nonempty(const char *str1, const char *str2) noexcept {
    FIN("rtr_string_match_nonempty (str1, str2)");
    return str1 && str2 && prg_string_order_case_insensitive(str1, str2) == 0;
}

int rtr_string_match_possible_empty(const char *str1, const char *str2) noexcept {
    FIN("rtr_string_match_possible_empty (str1, str2)");
    if (!str1 && !str2) return 1;
    return rtr_string_match_nonempty(str1, str2);
}

double rtr_data_rate_value_from_symbol(const char *rate_str) noexcept {
    FIN("rtr_data_rate_value_from_symbol (rate_str)");
    if (!rate_str) return 0.0;
    for (const auto &row : rtr_data_rate_symbol_table)
        if (std::strcmp(row.name, rate_str) == 0) return row.bps;
    /* A number and an optional unit: a bare number is in bit/s ("64000"), and the scale letter
     * is read in either case, as rates are written both ways ("64 kbps", "100 Mbps"). Text that
     * does not start with a number names no rate. */
    double number = 0.0;
    char scale = 0;
    const int items = std::sscanf(rate_str, "%lg %c", &number, &scale);
    if (items < 1) return 0.0;
    if (items < 2) return number;
    switch (scale) {
    case 'K':
    case 'k':
        return number * 1e3;
    case 'M':
    case 'm':
        return number * 1e6;
    case 'G':
    case 'g':
        return number * 1e9;
    case 'T':
    case 't':
        return number * 1e12;
    case 'P':
    case 'p':
        return number * 1e15;
    default:
        return number;
    }
}

int rtr_data_rate_symbol_from_value(double rate, char *rate_str_buf) noexcept {
    FIN("rtr_data_rate_symbol_from_value (rate, rate_str_buf)");
    if (!rate_str_buf) return 0;
    for (const auto &row : rtr_data_rate_symbol_table) {
        if (row.bps == rate) {
            std::strcpy(rate_str_buf, row.name);
            return 1;
        }
    }
    /* "%.5g" keeps every text within 16 characters and the terminator. */
    constexpr size_t kBuf = 17;
    if (rate >= 1e15) std::snprintf(rate_str_buf, kBuf, "%.5g Pbps", rate / 1e15);
    else if (rate >= 1e12) std::snprintf(rate_str_buf, kBuf, "%.5g Tbps", rate / 1e12);
    else if (rate >= 1e9) std::snprintf(rate_str_buf, kBuf, "%.5g Gbps", rate / 1e9);
    else if (rate >= 1e6) std::snprintf(rate_str_buf, kBuf, "%.5g Mbps", rate / 1e6);
    else if (rate >= 1000.0) std::snprintf(rate_str_buf, kBuf, "%.5g Kbps", rate / 1000.0);
    else if (rate > 0.0) std::snprintf(rate_str_buf, kBuf, "%.5g bps", rate);
    else if (rate == 0.0) std::snprintf(rate_str_buf, kBuf, "%s", "<unspecified>");
    return 0;
}

void rtr_subnet_address_from_name(const char *name_str, uint32_t *ip_addr_ptr, uint32_t *ip_mask_ptr) noexcept {
    FIN("rtr_subnet_address_from_name (name_str, ip_addr_ptr, ip_mask_ptr)");
    char work[512];
    prg_string_copy_to_buffer(work, sizeof work, name_str);
    char *addr = work;
    while (*addr && !(*addr >= '0' && *addr <= '9')) ++addr;
    const char *prefix_text = "";
    for (char *p = addr; *p; ++p) {
        if (*p == '_') *p = '.';
        else if (*p == '/') {
            *p = '\0';
            prefix_text = p + 1;
            break;
        }
    }
    int prefix_length = 0;
    if (std::sscanf(prefix_text, "%d", &prefix_length) != 1) prefix_length = 0;
    if (ip_addr_ptr) *ip_addr_ptr = prg_ip_address_string_to_value(addr);
    if (ip_mask_ptr) *ip_mask_ptr = prg_ip_address_mask_make(prefix_length);
}

int rtr_mem_context_init(void) noexcept {
    FIN("rtr_mem_context_init ()");
    if (rtr_mem_context_list) return 0;
    rtr_mem_context_list = prg_list_create();
    return 1;
}

void *rtr_mem_context_alloc(int num_bytes) noexcept {
    FIN("rtr_mem_context_alloc (num_bytes)");
    if (!rtr_mem_context_list || num_bytes < 0) return nullptr;
    void *block = prg_mem_alloc(static_cast<size_t>(num_bytes));
    if (block) prg_list_insert(rtr_mem_context_list, block, PRGC_LISTPOS_TAIL);
    return block;
}

void rtr_mem_context_free(void) noexcept {
    FIN("rtr_mem_context_free ()");
    if (!rtr_mem_context_list) return;
    prg_list_destroy(rtr_mem_context_list, 1);
    rtr_mem_context_list = nullptr;
}

int rtr_add_unique_str_to_list(char *str, PrgT_List *lptr) noexcept {
    FIN("rtr_add_unique_str_to_list (str, lptr)");
    if (!str || !lptr) return 0;
    for (const char *entry : rtr_list_of<const char>(lptr))
        if (prg_string_order(entry, str) == 0) return 0;
    prg_list_insert(lptr, str, PRGC_LISTPOS_TAIL);
    return 1;
}
