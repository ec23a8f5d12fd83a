/* The symbol of a standard DSCP code point, as the signalling columns of the MPLS interface
 * tables hold it. */
#include "attrs/intf_kinds.h"

const char *rtr_attrs_dscp_symbol(int32_t code) noexcept {
    switch (code) {
    case 8:
        return "CS1";
    case 10:
        return "AF11";
    case 12:
        return "AF12";
    case 14:
        return "AF13";
    case 16:
        return "CS2";
    case 18:
        return "AF21";
    case 20:
        return "AF22";
    case 22:
        return "AF23";
    case 24:
        return "CS3";
    case 26:
        return "AF31";
    case 28:
        return "AF32";
    case 30:
        return "AF33";
    case 32:
        return "CS4";
    case 34:
        return "AF41";
    case 36:
        return "AF42";
    case 38:
        return "AF43";
    case 40:
        return "CS5";
    case 46:
        return "EF";
    case 48:
        return "CS6/NC1";
    case 56:
        return "CS7/NC2";
    default:
        return nullptr;
    }
}
