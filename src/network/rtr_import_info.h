/* The node table "Import Information": row 0 records the vendor and one file row per imported
 * file type (configuration, layer-3 configuration, forwarding table, secondary layer-3
 * configuration, firewall-module configuration, ARP table) with its path, description and
 * timestamp, and one row per file read with the configuration (show-command listings, rule
 * bases). Every operation takes one text "vendor;file;date" and returns nothing; a text of
 * fewer than three fields writes nothing. */
#ifndef PELLARIN_RTR_IMPORT_INFO_H
#define PELLARIN_RTR_IMPORT_INFO_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_obj.h"

typedef int32_t EtsT_Boolean;

/* File-row types; the value is also the code of the row's "Type" symbol. */
typedef enum RtrT_Import_Info_Type : int32_t {
    RTRC_IMPORT_INFO_CONFIGURATION = 0,
    RTRC_IMPORT_INFO_CONFIGURATION_L3 = 1,
    RTRC_IMPORT_INFO_FORWARDING_TABLE = 2,
    RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY = 3,
    RTRC_IMPORT_INFO_CONFIGURATION_FWSM = 4,
    RTRC_IMPORT_INFO_ARP_TABLE = 5,
    RTRC_IMPORT_INFO_SHOW_LISTINGS = 6, /* saved show-command listings read with the configuration */
    RTRC_IMPORT_INFO_RULE_BASE = 7,     /* a Check Point rule base read with its object database */
} RtrT_Import_Info_Type;

/* Codes of row 0's "Vendor" symbol. */
enum : int32_t {
    RTRC_IMPORT_INFO_VENDOR_CISCO = 0,   /* "Cisco Systems" */
    RTRC_IMPORT_INFO_VENDOR_JUNIPER = 1, /* "Juniper Networks" */
    RTRC_IMPORT_INFO_VENDOR_GENERIC = 2, /* "Generic" */
};

/* The attribute name. */
#define RTRC_IMPORT_INFO_ATTR "Import Information"

extern "C" {
/* A "Configuration (Layer 3)" row when rsm_layer3_info is non-zero, else "Configuration". */
RTR_API void rtr_network_build_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str,
                                                            EtsT_Boolean rsm_layer3_info) noexcept;
/* "Configuration" (the layer-2 file of a switch). */
RTR_API void rtr_network_build_layer2_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str) noexcept;
/* "Configuration (Layer 3) Secondary". */
RTR_API void rtr_network_build_layer3_sec_import_information_field_add(EtsT_Obj_Handle obj_h,
                                                                       const char *import_src_str) noexcept;
/* "Configuration (FWSM)". */
RTR_API void rtr_network_build_fwsm_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str) noexcept;
/* "Forwarding Table". */
RTR_API void rtr_network_build_ot_file_information_field_add(EtsT_Obj_Handle obj_h, const char *ot_src_str) noexcept;
/* "ARP Table". */
RTR_API void rtr_network_build_arp_file_information_field_add(EtsT_Obj_Handle obj_h, const char *ot_src_str) noexcept;
/* A file read with the configuration: "Show Listings" (info_type RTRC_IMPORT_INFO_SHOW_LISTINGS)
 * or "Rule Base" (RTRC_IMPORT_INFO_RULE_BASE). Unlike the other kinds a node has one row per
 * such file: the row of the same type and file is written again, any other file gets a row of
 * its own. Nothing for another type. */
RTR_API void rtr_network_build_companion_information_field_add(EtsT_Obj_Handle obj_h, RtrT_Import_Info_Type info_type,
                                                               const char *src_str) noexcept;
}

#endif
