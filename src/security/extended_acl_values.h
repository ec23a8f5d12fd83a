/* Value tables of the extended ACL writer ("Extended ACL Configuration"): the symbols of the
 * protocol, ToS, DSCP and IGMP selectors of an access-list entry, and the wildcard text of a
 * dotted mask. A NULL symbol with `number` set to 1 means "write the integer itself"; a NULL
 * symbol with `number` 0 means "write nothing". */
#ifndef PELLARIN_EXTENDED_ACL_VALUES_H
#define PELLARIN_EXTENDED_ACL_VALUES_H

#include <stdint.h>

struct rtr_acl_value {
    const char *symbol; /* the symbol to set, or NULL */
    int32_t number;     /* 1: set the integer value itself (symbol NULL) */
};

/* "Protocol" of a protocol number (81 and 135 are the records' codes of OSPF and IP). */
rtr_acl_value rtr_attrs_extended_acl_protocol_value(int32_t protocol_number) noexcept;
rtr_acl_value rtr_attrs_extended_acl_tos_value(int32_t tos) noexcept;
rtr_acl_value rtr_attrs_extended_acl_dscp_value(int32_t dscp) noexcept;
/* -6 (none) writes nothing. */
rtr_acl_value rtr_attrs_extended_acl_igmp_value(int32_t igmp_type) noexcept;
/* The bitwise complement of the dotted mask, dotted, into wildcard_buf (at least 16 bytes).
 * Missing trailing octets count as 0; NULL or "" gives 255.255.255.255. */
void rtr_attrs_subnet_mask_str_to_wildcard_str(const char *subnet_mask_str, char *wildcard_buf) noexcept;

#endif
