/* IPv4 address values: create, parse, format, compare and copy. */
#include "core/rtr_address.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "prg_ip.h"
#include "vos.h"

RTR_POOL(RtrT_Address, 32);

namespace {

/* The address text cut into a 32-byte working buffer (at most 31 characters, never overrun),
 * split at "/". Returns 0 when a "/" is not followed by a number; otherwise 1 with the value,
 * whether a prefix was given and the mask it makes. */
struct rtr_address_text {
    RtrT_Address_Value value = 0;
    bool has_prefix = false;
    uint32_t prefix_mask = 0;
};

int rtr_address_text_read(const char *ip_address_str, rtr_address_text *out) {
    char work[32];
    prg_string_copy_to_buffer(work, sizeof work, ip_address_str);
    char *slash = std::strchr(work, '/');
    if (slash) {
        *slash = '\0';
        int prefix_length = 0;
        if (std::sscanf(slash + 1, "%d", &prefix_length) != 1) return 0;
        out->has_prefix = true;
        out->prefix_mask = Rtr_Address_Mask_Make(prefix_length);
    }
    out->value = Rtr_Address_String_To_Value(work);
    return 1;
}

} // namespace

RtrT_Address *Rtr_Address_Create(void) noexcept {
    FIN("Rtr_Address_Create ()");
    return rtr_pool_alloc<RtrT_Address>();
}

void Rtr_Address_Destroy(RtrT_Address *address_ptr) noexcept {
    FIN("Rtr_Address_Destroy (address_ptr)");
    prg_mem_free(address_ptr);
}

int Rtr_Address_Parse(const char *ip_address_str, const char *subnet_mask_str, RtrT_Address *address_ptr) noexcept {
    FIN("Rtr_Address_Parse (ip_address_str, subnet_mask_str, address_ptr)");
    if (!address_ptr) return 0;
    address_ptr->value = 0;
    address_ptr->mask = 0;
    if (ip_address_str) {
        rtr_address_text text;
        if (!rtr_address_text_read(ip_address_str, &text)) return 0;
        address_ptr->value = text.value;
        address_ptr->mask = text.prefix_mask;
        if (address_ptr->mask != 0) return 1;
    }
    if (subnet_mask_str) address_ptr->mask = Rtr_Address_String_To_Value(subnet_mask_str);
    return 1;
}

uint32_t Rtr_Address_Mask_Make(int32_t prefix_length) noexcept {
    FIN("Rtr_Address_Mask_Make (prefix_length)");
    return prg_ip_address_mask_make(prefix_length);
}

int Rtr_Address_Range_Parse(const char *low_address_str, const char *high_address_str, RtrT_Address *address_ptr) noexcept {
    FIN("Rtr_Address_Range_Parse (low_address_str, high_address_str, address_ptr)");
    if (!address_ptr) return 0;
    address_ptr->value = 0;
    address_ptr->mask = 0;
    if (!low_address_str) return 0;
    if (!high_address_str || std::strcmp(low_address_str, high_address_str) == 0) {
        address_ptr->value = Rtr_Address_String_To_Value(low_address_str);
        address_ptr->mask = 0xffffffffu;
        return 1;
    }
    RtrT_Address_Value low = Rtr_Address_String_To_Value(low_address_str);
    RtrT_Address_Value high = Rtr_Address_String_To_Value(high_address_str);
    if (low > high) return 0;
    /* The smallest aligned block that holds both ends: widen the mask until both ends fall in
     * the same block. Aligning a block of the span's size on the low end alone can miss the high
     * end when the range crosses a block boundary. A mask shifted down to 0 covers everything,
     * so the loop always ends. */
    uint32_t mask = 0xffffffffu;
    while ((low & mask) != (high & mask)) mask <<= 1;
    address_ptr->value = low & mask;
    address_ptr->mask = mask;
    return 1;
}

RtrT_Address_Value Rtr_Address_String_To_Value(const char *dotted_str) noexcept {
    FIN("Rtr_Address_String_To_Value (dotted_str)");
    return prg_ip_address_string_to_value(dotted_str);
}

int Rtr_Address_Format(RtrT_Address ip_address, char *ip_address_str, char *subnet_mask_str) noexcept {
    FIN("Rtr_Address_Format (ip_address, ip_address_str, subnet_mask_str)");
    if (!ip_address_str && !subnet_mask_str) return 0;
    if (ip_address_str) {
        Rtr_Address_Value_To_String(ip_address.value, ip_address_str);
        if (!subnet_mask_str) {
            char suffix[33];
            int prefix_length = Rtr_Address_Mask_Prefix_Length_Compute(ip_address.mask);
            if (prefix_length >= 0) {
                std::snprintf(suffix, sizeof suffix, "/%d", prefix_length);
            } else {
                char mask_text[16];
                Rtr_Address_Value_To_String(ip_address.mask, mask_text);
                std::snprintf(suffix, sizeof suffix, "/%s", mask_text);
            }
            std::strcat(ip_address_str, suffix);
        }
    }
    if (subnet_mask_str) Rtr_Address_Value_To_String(ip_address.mask, subnet_mask_str);
    return 1;
}

int Rtr_Address_Mask_Prefix_Length_Compute(uint32_t mask_value) noexcept {
    FIN("Rtr_Address_Mask_Prefix_Length_Compute (mask_value)");
    /* The ones run from the top bit down when the complement is a run of low ones, i.e. one
     * less than a power of two; the length is then the number of ones. */
    const uint32_t host = ~mask_value;
    if ((host & (host + 1u)) != 0) return -1;
    return std::popcount(mask_value);
}

void Rtr_Address_Value_To_String(RtrT_Address_Value value, char *dotted_str) noexcept {
    FIN("Rtr_Address_Value_To_String (value, dotted_str)");
    prg_ip_address_format(value, dotted_str);
}

RtrT_Address_Value Rtr_Address_Value_Get(RtrT_Address ip_address) noexcept { return ip_address.value; }

RtrT_Address Rtr_Address_Value_Set(RtrT_Address ip_address, RtrT_Address_Value value) noexcept {
    ip_address.value = value;
    return ip_address;
}

uint32_t Rtr_Address_Mask_Get(RtrT_Address ip_address) noexcept { return ip_address.mask; }

RtrT_Address Rtr_Address_Mask_Set(RtrT_Address ip_address, uint32_t value) noexcept {
    ip_address.mask = value;
    return ip_address;
}

uint32_t Rtr_Address_Mask_Classful_Get(RtrT_Address_Value ip_address_value) noexcept {
    FIN("Rtr_Address_Mask_Classful_Get (ip_address_value)");
    if (ip_address_value == 0) return 0;
    if (ip_address_value < 0x80000000u) return 0xff000000u;
    if (ip_address_value < 0xc0000000u) return 0xffff0000u;
    if (ip_address_value < 0xe0000000u) return 0xffffff00u;
    return 0xffffffffu;
}

void Rtr_Address_Invert_Mask_Value(RtrT_Address *ip_addr_ptr) noexcept {
    FIN("Rtr_Address_Invert_Mask_Value (ip_addr_ptr)");
    if (ip_addr_ptr) ip_addr_ptr->mask = ~ip_addr_ptr->mask;
}

int Rtr_Address_Compare(RtrT_Address ip_addr_a, RtrT_Address ip_addr_b) noexcept {
    return ip_addr_a.value == ip_addr_b.value && ip_addr_a.mask == ip_addr_b.mask;
}

int Rtr_Address_Match(const RtrT_Address *a_ptr, const RtrT_Address *b_ptr) noexcept {
    if (!a_ptr || !b_ptr) return !a_ptr && !b_ptr;
    return Rtr_Address_Compare(*a_ptr, *b_ptr);
}

int Rtr_Address_Cmp_Addrs(const char *ip_address_str, const char *subnet_mask_str, const RtrT_Address *address_ptr) noexcept {
    FIN("Rtr_Address_Cmp_Addrs (ip_address_str, subnet_mask_str, address_ptr)");
    if (!address_ptr) return 0;
    /* The texts are read exactly as Rtr_Address_Parse reads the pair, and the record must hold
     * what that would give: the value when an address text is given, the mask when a prefix
     * length or a mask text is given. */
    rtr_address_text text;
    if (ip_address_str && !rtr_address_text_read(ip_address_str, &text)) return 0;
    RtrT_Address parsed;
    Rtr_Address_Parse(ip_address_str, subnet_mask_str, &parsed);
    if (ip_address_str && parsed.value != address_ptr->value) return 0;
    if ((text.has_prefix || subnet_mask_str) && parsed.mask != address_ptr->mask) return 0;
    return 1;
}

void Rtr_Address_List_Copy(const PrgT_List *src_lptr, PrgT_List *dst_lptr) noexcept {
    FIN("Rtr_Address_List_Copy (src_lptr, dst_lptr)");
    if (!src_lptr || !dst_lptr) return;
    while (prg_list_size(dst_lptr) > 0)
        Rtr_Address_Destroy(static_cast<RtrT_Address *>(prg_list_remove(dst_lptr, PRGC_LISTPOS_HEAD)));
    int32_t index = 0;
    for (const RtrT_Address *src : rtr_list_of<const RtrT_Address>(src_lptr)) {
        RtrT_Address *copy = Rtr_Address_Create();
        if (!copy) return; /* out of memory: the copies made so far stay */
        if (src) *copy = *src;
        prg_list_insert(dst_lptr, copy, index++);
    }
}
