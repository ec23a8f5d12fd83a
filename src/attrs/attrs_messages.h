/* Every text that the attribute engine and the interface writers put into the host's message
 * window, in one place so that the wording cannot drift between writers. Formats take their
 * arguments in the order their comment gives. */
#ifndef PELLARIN_ATTRS_MESSAGES_H
#define PELLARIN_ATTRS_MESSAGES_H

/* ---- headlines ----------------------------------------------------------------------------- */

/* router name */
#define RTR_MSG_ROUTER_HEADLINE "Error while processing the router (%s)."
/* interface name, router name */
#define RTR_MSG_INTF_HEADLINE "Error while processing interface (%s) on router (%s)."
/* Takes no argument, unlike the two headlines above, so it can be printed where neither the
   interface nor the router name is at hand. */
#define RTR_MSG_INTF_HEADLINE_GENERIC "Error while processing router interface."

/* ---- generic row failures (the row helper) ------------------------------------------------ */

/* table, attribute */
#define RTR_MSG_TABLE_LACKS_ATTR "%s doesn't have attribute '%s'"
/* attribute */
#define RTR_MSG_CANNOT_ACCESS_ATTR "Cannot access attribute '%s'."
/* attribute (interface form, first line) */
#define RTR_MSG_INTF_ATTR_NOT_CONFIGURED "Attribute \"%s\" is not configured correctly."
/* Takes no argument: the attribute is named by the line above, so this text tells nothing about
   the place when shown alone. */
#define RTR_MSG_INTF_MODEL_ADVICE "Make sure you are using the latest model library."

/* ---- node handle cache set-up ------------------------------------------------------------- */

#define RTR_MSG_NO_IP_ROUTING "Cannot access the 'IP Routing Parameters' attributes."
#define RTR_MSG_NO_IP_INTF_INFO "Cannot access the attribute for IP Routing Parameters and IP interface configurations."
/* Reported just before rtr_attrs_setup_ip_routing returns false. Seeing it means that the whole
   cache was released and cleared, not that one table was skipped. */
#define RTR_MSG_NO_IP_LOOPBACK "Cannot access the attribute for definition of loopback interface."
/* This text and the aggregate, VLAN and BVI ones below mark optional tables: the set-up goes on
   after them. "Service Interfaces" has no text, its absence being passed over. */
#define RTR_MSG_NO_IP_TUNNEL "Cannot access the attribute for definition of tunnel interface."
#define RTR_MSG_NO_IP_AGGREGATE "Cannot access the attribute for definition of aggregate interfaces."
#define RTR_MSG_NO_IP_VLAN "Cannot access the attribute for definition of VLAN interface."
#define RTR_MSG_NO_IP_BVI "Cannot access the attribute for definition of BVI interface."
/* Ends the set-up as the loopback text does, though it can follow reports of optional tables,
   which are tried before the static routes. */
#define RTR_MSG_NO_STATIC_ROUTES "Cannot access the attribute for the Static Routing Table."

/* Covers the compound only. rtr_attrs_setup_ipsec gives no report when the tunnel, VLAN or
   aggregate table inside it is missing. */
#define RTR_MSG_NO_IPSEC "Cannot access the 'IP Sec Parameters' attributes."

#define RTR_MSG_NO_OSPF "Cannot access the attribute for OSPF parameters."
/* The OSPF texts open the name with a backquote and put the period before the closing quote.
   RTR_MSG_TABLE_LACKS_ATTR cannot produce that form, so a search for the generic wording does not
   find them. */
#define RTR_MSG_OSPF_NO_PROCESSES "OSPF Parameters doesn't have attribute `Processes.'"
#define RTR_MSG_OSPF_NO_INTF_INFO "OSPF Parameters doesn't have attribute `Interface Information.'"
/* rtr_attrs_setup_ospf pairs this text and the next four with their slots in one local array; a
   new OSPF table needs a text here and an entry there. */
#define RTR_MSG_OSPF_NO_LOOPBACK "OSPF Parameters doesn't have attribute `Loopback Interfaces.'"
#define RTR_MSG_OSPF_NO_TUNNEL "OSPF Parameters doesn't have attribute `Tunnel Interfaces.'"
#define RTR_MSG_OSPF_NO_VLAN "OSPF Parameters doesn't have attribute `VLAN Interfaces.'"
#define RTR_MSG_OSPF_NO_BVI "OSPF Parameters doesn't have attribute `BVI Interfaces.'"
#define RTR_MSG_OSPF_NO_AGGREGATE "OSPF Parameters doesn't have attribute `Aggregate Interfaces.'"
/* Some texts from here on end with their own line break and others do not. The break is part of
   the message, so check the define before joining a text with another. */
#define RTR_MSG_OSPF_NO_REDIST_PROTOCOLS "Cannot access OSPF Redistribution Routing Protocols\n"
#define RTR_MSG_OSPF_NO_AREA_TABLE "Cannot access OSPF Area table attributes.\n"
#define RTR_MSG_OSPF_NO_AREA_INFO "Cannot access OSPF Area Information table attributes.\n"
#define RTR_MSG_OSPF_PROCESSES_NOT_SET "Cannot set back OSPF Processes\n"
#define RTR_MSG_OSPF_NO_VIRTUAL_LINKS "Cannot access OSPF Virtual Links table."
#define RTR_MSG_OSPF_NO_REDISTRIBUTION "Cannot access OSPF Redistribution attribute\n"
#define RTR_MSG_OSPF_NO_SUMMARY_IMPORT "Cannot access Summary Import attribute\n"
/* The same words as RTR_MSG_BGP_NO_REDIST_ROUTING_PROTOCOLS: the message alone does not tell which
   of the two defines was used. */
#define RTR_MSG_REDIST_NO_PROTOCOLS "Cannot access Redist Routing Protocols.\n"
#define RTR_MSG_RIP_NO_REDISTRIBUTION "Cannot access RIP Redistribution attribute\n"
#define RTR_MSG_RIP_NO_TIMERS "Cannot access RIP timers table attribute."
#define RTR_MSG_RIP_UPDATE_NOT_SET "Failure setting RIP update interval.\n"
#define RTR_MSG_RIP_INVALID_NOT_SET "Failure setting RIP invalid interval.\n"
/* The define speaks of the send style, the text of the compatibility mode; search for the latter
   when starting from a message. */
#define RTR_MSG_RIP_SEND_STYLE_NOT_SET "Failure setting RIP compatibility mode.\n"
#define RTR_MSG_RIP_NO_INSTANCE_PROCESS_PARAMS "Cannot access RIP Instance Process Parameters\n"

/* Goes out through warn_loud, not warn, in rtr_attrs_setup_rip, which then copies the interface
   row count into the RIP count. */
#define RTR_MSG_NO_RIP "Cannot access RIP attribute table."
/* This text and the next equal what RTR_MSG_TABLE_LACKS_ATTR gives for "RIP Parameters" and the
   table name. A change to the generic wording has to be repeated in both to keep them alike. */
#define RTR_MSG_RIP_NO_PROCESS_PARAMS "RIP Parameters doesn't have attribute 'Process Parameters'"
/* After this report rip_flag is 0 and the RIP row count is 0, although the RIP compound itself was
   found. */
#define RTR_MSG_RIP_NO_INTF_INFO "RIP Parameters doesn't have attribute 'Interface Information'"
/* The four texts from here to the aggregate one leave rip_flag as it is; each stands for a single
   missing table. */
#define RTR_MSG_RIP_NO_TUNNEL "Cannot access the attribute for RIP 'Tunnel Interfaces'."
#define RTR_MSG_RIP_NO_VLAN "Cannot access the attribute for RIP 'VLAN Interfaces'."
#define RTR_MSG_RIP_NO_BVI "Cannot access the attribute for RIP 'BVI Interfaces'."
#define RTR_MSG_RIP_NO_AGGREGATE "Cannot access the attribute for RIP 'Aggregate Interfaces'."

/* Means that "NAT Parameters" exists but has no interface table. A node without NAT at all gives
   no report, since the set-up passes no text for that case. */
#define RTR_MSG_NAT_NO_INTF_INFO "Cannot access NAT interface information table"
#define RTR_MSG_NO_HSRP "Cannot access HSRP attribute table."
/* Means that the compound is missing, so vrrp_flag is 0; with the next text the compound was found
   and the flag is 1. */
#define RTR_MSG_NO_VRRP "Cannot access VRRP attribute table."
#define RTR_MSG_VRRP_NO_INTF_INFO "Cannot access VRRP Parameters.Interface information table"
/* Reported for "Firewall Parameters", although the wording says PIX. The compound "PIX Parameters"
   is fetched separately, and its absence gives no report. */
#define RTR_MSG_FIREWALL_NO_INTF_INFO "Cannot access PIX interface information table"
/* The first Netscreen report the cache set-up can give: when "Netscreen Parameters" itself is
   missing, rtr_attrs_setup_netscreen returns without a text. */
#define RTR_MSG_NSCR_NO_GLOBAL "Cannot access Netscreen Parameters.Global Configurations."
#define RTR_MSG_NSCR_NO_INTF_INFO "Cannot access Netscreen Parameters.Global Configurations. interface information table"
#define RTR_MSG_NSCR_NO_TUNNEL "Cannot access Netscreen Parameters.Global Configurations.Tunnel Interfaces table"
#define RTR_MSG_NSCR_NO_NHTB "Cannot access NHTB Table attribute \n"

/* Not seen for servers and workstations: rtr_attrs_IP_H_init returns for them before it tries BGP. */
#define RTR_MSG_NO_BGP "Cannot access the attribute for BGP parameters."

/* Only the compound and "Processes" have IGRP texts for the cache set-up. Its other missing tables
   are reported through RTR_MSG_TABLE_LACKS_ATTR with "IGRP Parameters". */
#define RTR_MSG_NO_IGRP "Cannot access the attribute for IGRP parameters."
#define RTR_MSG_IGRP_NO_PROCESSES "Cannot access the attribute for IGRP Processes."
/* The only EIGRP text of the cache set-up: each table inside the compound is reported in the
   generic form, for example EIGRP Parameters doesn't have attribute 'Process Parameters' */
#define RTR_MSG_NO_EIGRP "Cannot access the attribute for EIGRP parameters."

#define RTR_MSG_NO_ISIS "Cannot access the attribute for IS-IS Parameters."
/* Ends the IS-IS set-up, so no reports of interface tables follow it. After the next text the
   remaining tables are still tried and may add reports of their own. */
#define RTR_MSG_ISIS_NO_PROCESSES "Cannot access the attribute for IS-IS Processes."
#define RTR_MSG_ISIS_NO_INTF_INFO "Cannot access the attribute for IS-IS Interface Information."
/* table name */
#define RTR_MSG_ISIS_NO_TABLE "Cannot access the attribute for IS-IS '%s'."

/* This text and the RSVP and LDP ones are handed to rtr_attrs_setup_label_protocol and stand for a
   missing compound; tables missing inside use the generic form with the protocol's label. */
#define RTR_MSG_NO_MPLS "Cannot access MPLS attribute table."
#define RTR_MSG_NO_RSVP "Cannot access RSVP attribute table."
#define RTR_MSG_NO_LDP "Cannot access LDP attribute table."
/* RSRB, DLSw+ and IPX are tried independently, so any mix of these three texts can appear. A
   missing transparent bridge compound has no text. */
#define RTR_MSG_NO_RSRB "Cannot access RSRB attribute table."
#define RTR_MSG_NO_DLSW "Cannot access DLSW attribute table."
#define RTR_MSG_NO_IPX "Cannot access IPX attribute table."
#define RTR_MSG_NO_VRF "Cannot access VRF Configuration attribute table."
/* The text gives a longer path than the code uses: rtr_attrs_setup_vpn fetches "BGP Based"
   directly from the node. */
#define RTR_MSG_NO_BGP_BASED "Cannot access 'L2VPN/VPLS Instances.BGP Based' attribute table."
/* Neither this text nor the next names its parent. In the cache set-up both mean a table missing
   from the first row of "BGP Based", with bgp_based_flag already 1. */
#define RTR_MSG_BGP_BASED_NO_INSTANCES "Cannot access Instance Information table."
#define RTR_MSG_BGP_BASED_NO_INTF_INFO "Cannot access Interface Information table."
#define RTR_MSG_NO_NHRP "Cannot access the 'NHRP Parameters' attributes."
/* The compound exists here but nhrp_flag stays 0, since the tunnel table is what sets it. */
#define RTR_MSG_NHRP_NO_TUNNEL "Cannot access the 'NHRP Parameters->Tunnel Interfaces' attributes."

/* ---- management and security set-up ------------------------------------------------------- */

#define RTR_MSG_NO_RADIUS "Cannot access Radius Attribute"
#define RTR_MSG_NO_TACACS "Cannot access tacacs Attribute"
#define RTR_MSG_NO_KERBEROS "Cannot access Kerberos Attribute"
#define RTR_MSG_NO_AAA "Cannot access AAA Attribute"
/* One level below the text above: the AAA attribute was there, its line information was not.
   RTR_MSG_NO_LINE_INFO has no such parent in its wording. */
#define RTR_MSG_AAA_NO_LINE_INFO "Cannot access aaa. Line information Attribute"
#define RTR_MSG_NO_SNMP "Cannot access Snmp attribute table."
#define RTR_MSG_NO_STD_ACLS "Cannot access System Management Standard ACLs attribute table."
#define RTR_MSG_NO_LOGGING "Cannot access Logging attribute table."
#define RTR_MSG_NO_TIMESTAMPS "Cannot access Timestamps attribute table."
#define RTR_MSG_NO_LINE_INFO "Cannot access Line Information Attribute"
/* Concerns the rows of a table, where RTR_MSG_NO_STD_ACLS concerns the table itself; keep the two
   apart when choosing a text. */
#define RTR_MSG_STD_ACL_NO_ROW "Cannot access rows in the Standard ACL Configuration Table \n"

/* ---- router entry and interface writers --------------------------------------------------- */

#define RTR_MSG_NO_H323_GATEWAY "Cannot access Gateway Attribute under VoIP H323 Group"
/* RIP interface row count, interface row count */
#define RTR_MSG_RIP_ROW_COUNT                                                                                                    \
    "Count of (%d) for 'Interface Information' of 'RIP Parameters' is less than the number of interfaces (%d)"
/* interface name */
#define RTR_MSG_INTF_NO_VALID_ADDRESS "Interface (%s) does not have a valid IP address"
/* interface protocol rows */
#define RTR_MSG_RIP_VERSION_INVALID "RIP version value is invalid."
#define RTR_MSG_RIP_RECEIVE_VERSION "Failure setting 'Receive Version.'"
#define RTR_MSG_RIP_SEND_VERSION "Failure setting RIP 'Send Version.'"
#define RTR_MSG_ISIS_PASSIVE_SYMBOL "Failure setting passive symbol to table.\n"
/* Belongs with the next two texts. Only the middle one takes arguments, interface before router:
   "Gi0/0" and "R1" give: ISIS interface Gi0/0 on router R1 has one level that is active and
   another level that is passive. */
#define RTR_MSG_ISIS_MIXED_HEAD "Router Config Import:"
/* interface name, router name */
#define RTR_MSG_ISIS_MIXED_LEVELS "ISIS interface %s on router %s has one level that is active and another level that is passive."
/* States an effect on the interface's setting, not just a failure, so it must stay true to what
   the code that prints it sets. */
#define RTR_MSG_ISIS_MIXED_ACTION "Setting interface's Silent Mode to Disabled."
#define RTR_MSG_OSPF_NO_TIMERS "Could not get OSPF Interface Timers."
#define RTR_MSG_NO_PACKET_FILTER "Could not get attribute Packet Filter."
#define RTR_MSG_NO_LAYER2_MAPPINGS "Could not get attribute Layer 2 Mappings."
/* The same words as RTR_MSG_INTF_ATTR_NOT_CONFIGURED with "Metric Information" filled in. This one
   is complete and takes no argument. */
#define RTR_MSG_METRIC_INFO_BAD "Attribute \"Metric Information\" is not configured correctly."

/* ---- routing and access-list writers ------------------------------------------------------ */

#define RTR_MSG_EIGRP_NO_REDISTRIBUTION "Cannot access EIGRP Redistribution attribute\n"
#define RTR_MSG_EIGRP_NO_AF_PROCESS_PARAMETERS "Failure getting attribute Process Parameters for EIGRP Address-Family Instance."
/* The backslash must be the last character of the line, or the define ends without its text. The
   empty brackets in the message are literal and take no row number. */
#define RTR_MSG_EIGRP_NO_INSTANCE_PROCESS_PARAMETERS                                                                             \
    "Cannot access the attribute EIGRP Parameters.Process Parameters[].Process Parameters."
#define RTR_MSG_EIGRP_AF_ROW_COUNT_FAILED "Error setting row count in EIGRP Address Family Instance Table"
#define RTR_MSG_REDIST_NO_ROUTE_MATCH "Cannot access Route Match attribute.\n"
/* For the cells inside "Route Match"; the text above is for the attribute itself. */
#define RTR_MSG_REDIST_NO_ROUTE_MATCH_SUBATTRIBUTES "Cannot access Route Match subattributes.\n"
/* source protocol */
#define RTR_MSG_REDIST_NO_SOURCE "Cannot access redist protocols protocol: %s\n"
/* source protocol */
#define RTR_MSG_REDIST_NO_SOURCE_DOT "Cannot access redist protocols protocol: %s.\n"
#define RTR_MSG_ACL_NO_LIST_CONFIGURATION "Cannot access List Configuration attribute \n"
/* The GRP texts name IGRP only here. The others say GRP or just redist, so the message does not
   tell which protocol was being written. */
#define RTR_MSG_GRP_NO_IGRP_DEFAULT_METRIC "Cannot GET IGRP Default Metric Attr\n"
#define RTR_MSG_GRP_DEFAULT_METRIC_INVALID "Default Metric obj is invalid"
#define RTR_MSG_GRP_NO_REDIST_ROUTING_PROTOCOLS "Cannot access GRP Redist Routing Protocols\n"
/* source protocol */
#define RTR_MSG_GRP_NO_REDIST_PROTOCOL "Cannot access GRP redist protocol %s\n"
/* source protocol */
#define RTR_MSG_GRP_NO_REDIST_METRIC "Cannot access redist %s metric\n"
/* source protocol */
#define RTR_MSG_GRP_NO_REDIST_PROTOCOL_COLON "Cannot access GRP redist protocol: %s\n"
/* No placeholder, unlike RTR_MSG_GRP_NO_REDIST_METRIC: a source protocol passed along would not
   appear in the message. */
#define RTR_MSG_GRP_NO_REDIST_METRIC_ROW "Cannot access redist metric\n"
#define RTR_MSG_IGRP_NO_TIMERS_TABLE "Cannot access IGRP timers table attribute."
#define RTR_MSG_IGRP_NO_NETWORK_INFORMATION "Cannot access IGRP Network_Information attribute."
#define RTR_MSG_IGRP_NO_METRIC_TABLE "Cannot access IGRP metric table attribute."
#define RTR_MSG_IGRP_NO_REDISTRIBUTION "Cannot access IGRP Redistribution attribute\n"
#define RTR_MSG_IGRP_NO_PROCESS_PARAMETERS "Failure getting IGRP Process Parameters.\n"
#define RTR_MSG_BGP_NO_NEIGHBOR_TIMERS "Cannot access neighbor timers. \n"
#define RTR_MSG_BGP_NO_NEIGHBOR_PASSWORD "Cannot access Neighbor Password.\n"
#define RTR_MSG_BGP_NO_NETWORK_REACHABILITY_INFORMATION "Cannot access Network Reachability Information\n"
#define RTR_MSG_BGP_NO_CONFEDERATION "Cannot access BGP confederation attr. \n"
#define RTR_MSG_BGP_NO_NEIGHBOR_PROPERTIES "Cannot access BGP Neighbor Properties\n"
#define RTR_MSG_BGP_NO_REDISTRIBUTION "Cannot access BGP Redistribution attribute\n"
/* Says nothing of BGP and equals RTR_MSG_REDIST_NO_PROTOCOLS word for word; change both if they
   are to stay alike. */
#define RTR_MSG_BGP_NO_REDIST_ROUTING_PROTOCOLS "Cannot access Redist Routing Protocols.\n"
#define RTR_MSG_BGP_NO_ADDRESS_FAMILY_PROPERTIES "Cannot access BGP Address Family Properties\n"
#define RTR_MSG_BGP_NO_ADDRESS_FAMILY_PARAMETERS "Cannot access BGP Address Family Parameters\n"
#define RTR_MSG_BGP_NO_NEIGHBORS "Cannot access BGP Neighbors attribute\n"
#define RTR_MSG_BGP_NO_INSTANCES_PROPERTIES "Cannot access BGP Instances Properties\n"
#define RTR_MSG_BGP_NO_GLOBAL_INSTANCE_PROPERTIES "Cannot access BGP Global Instance Properties\n"
#define RTR_MSG_BGP_NO_TEMPLATES "Cannot access BGP Templates\n"
#define RTR_MSG_BGP_NO_GROUPS "Cannot access BGP Groups\n"
#define RTR_MSG_BGP_NO_SESSION_TEMPLATES "Cannot access BGP Session Templates\n"
#define RTR_MSG_BGP_NO_NEIGHBOR_TEMPLATES "Cannot access BGP Neighbor Templates\n"
#define RTR_MSG_BGP_NO_NEIGHBOR_GROUPS "Cannot access BGP Neighbor Groups\n"
#define RTR_MSG_BGP_NO_SESSION_PROPERTIES "Cannot access BGP Session Properties\n"
#define RTR_MSG_BGP_NO_ROUTING_POLICIES "Cannot access Routing Policies Attribute \n"
#define RTR_MSG_BGP_NO_ROUTE_FILTERS "Cannot access Route Filters attr. \n"
/* Templates and groups have matching pairs, parameters first and the properties inside them
   second. Take both texts from the same pair, since only the words Templates and Groups tell them
   apart. */
#define RTR_MSG_BGP_NO_TEMPLATE_AF_PARAMS "Cannot access Neighbor Templates Address Family Parameters\n"
#define RTR_MSG_BGP_NO_TEMPLATE_AF_PROPS "Cannot access Neighbor Templates. Address Family Params.Address Family Properties\n"
#define RTR_MSG_BGP_NO_GROUP_AF_PARAMS "Cannot access Neighbor Groups Address Family Parameters\n"
#define RTR_MSG_BGP_NO_GROUP_AF_PROPS "Cannot access Neighbor Groups. Address Family Params.Address Family Properties\n"
#define RTR_MSG_ISIS_NO_PROCESS_ADDRESS_FAMILY_CONFIGURATION "Failure getting ISIS Process Address Family Configuration.\n"
#define RTR_MSG_ISIS_NO_REDISTRIBUTION "Cannot access ISIS Redistribution attribute\n"
#define RTR_MSG_ISIS_SET_FAILED_PROCESS_TAG "Failure setting IS-IS Process Tag.\n"
/* error print of a process level the writer does not know: caption, line */
#define RTR_MSG_ISIS_LEVEL_TYPE_CAPTION "N/A"
/* The line that goes with the "N/A" caption above. It has no placeholder, so the level that was
   met is not shown. */
#define RTR_MSG_ISIS_LEVEL_TYPE_INVALID "Invalid IS-IS Level Type"
#define RTR_MSG_ISIS_NO_PROCESS_PARAMETERS "Failure getting ISIS Process Parameters.\n"
#define RTR_MSG_ACL_NO_PORT_CONFIGURATION "Could not get Port Configuration attribute"
#define RTR_MSG_ACL_NO_EXTENDED_CONFIGURATION "Cannot access Extended ACL Configuration attribute \n"
#define RTR_MSG_FIREWALL_NO_FILTER_CONFIGURATION_TABLE "Cannot access Firewall Filter Configuration attribute table."
/* A fixed text for static routes. RTR_MSG_REDIST_NO_SOURCE with "Static" would read differently:
   Cannot access redist protocols protocol: Static */
#define RTR_MSG_REDIST_NO_STATIC "Cannot access redist protocols Static\n"
#define RTR_MSG_ACL_NO_PREFIX_FILTER_CONFIGURATION "Cannot access Prefix Filter Configuration attribute \n"
/* For a table that was found but whose rows were not; the text above covers the missing table. */
#define RTR_MSG_ACL_NO_PREFIX_FILTER_ROW "Cannot access rows in the Prefix Filter Configuration Table \n"
#define RTR_MSG_ACL_NO_STD_CONFIGURATION "Cannot access Standard ACL Configuration attribute \n"
#define RTR_MSG_ACL_NO_SOURCE "Cannot access Source attribute \n"
#define RTR_MSG_ACL_NO_DESTINATION "Cannot access Destination attribute \n"
/* ---- QoS frame writer ("IP QoS Parameters") ------------------------------------------------ */

#define RTR_MSG_NO_QOS "Cannot access QoS Parameters attribute table."
/* The QoS texts down to the table maps each name one table with its parent and take no argument,
   so a new table needs a define of its own. */
#define RTR_MSG_QOS_NO_RATE_LIMIT "Cannot access Rate-Limit Access Control Lists under QoS Parameters"
#define RTR_MSG_QOS_NO_PQ "Cannot access Priority Queue Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_CQ "Cannot access Custom Queue Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_CLASSES "Cannot access Traffic Classes under QoS Parameters"
#define RTR_MSG_QOS_NO_POLICERS "Cannot access Policer Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_SHAPING "Cannot access Traffic Shaping Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_WRED "Cannot access RED/WRED Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_DROPPING "Cannot access Dropping Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_FWD_CLASS "Cannot access Forwarding Class Configuration under QoS Parameters"
#define RTR_MSG_QOS_NO_NEXT_HOP "Cannot access Next Hop Configuration under QoS Parameters"
#define RTR_MSG_QOS_NO_WFQ "Cannot access WFQ/DWFQ Profiles under QoS Parameters"
/* The flow-based and the two class-based texts carry the longer path through "WFQ/DWFQ Profiles",
   whose own absence is the text above. */
#define RTR_MSG_QOS_NO_FLOW_WFQ "Cannot access Flow-based WFQ/DWFQ Profiles under QoS Parameters.WFQ/DWFQ Profiles"
#define RTR_MSG_QOS_NO_CLASS_DWFQ "Cannot access Class-based DWFQ Profiles under QoS Parameters.WFQ/DWFQ Profiles"
#define RTR_MSG_QOS_NO_CLASS_WFQ "Cannot access Class-based WFQ Profiles under QoS Parameters.WFQ/DWFQ Profiles"
#define RTR_MSG_QOS_NO_DWRR "Cannot access DWRR Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_MDRR "Cannot access MDRR Profiles under QoS Parameters"
#define RTR_MSG_QOS_NO_POLICIES "Cannot access Traffic Policies under QoS Parameters"
#define RTR_MSG_QOS_NO_TABLE_MAPS "Cannot access Table Maps under QoS Parameters"

/* ---- route maps ------------------------------------------------------------------------------ */

#define RTR_MSG_NO_ROUTE_MAP_CONFIGURATION "Cannot access Route Map Configuration attribute \n"
/* The three route map texts go from the outside in: the route map table, the map configuration,
   then the match information. */
#define RTR_MSG_NO_MAP_CONFIGURATION "Cannot access Map Configuration attribute\n"
#define RTR_MSG_NO_MATCH_INFO "Cannot access Match Info attribute\n"

/* Firewall access lists */
#define RTR_MSG_PIX_NO_ACCESS_LIST_CONFIGURATION "Cannot access Access List Configuration attribute \n"

/* ---- policy lists, damping, route policies ----------------------------------------------------- */

#define RTR_MSG_NO_AS_PATH_LISTS "Cannot access AS Path Lists attr in BGP Global Properties. \n"
#define RTR_MSG_NO_AS_PATH_CONFIGURATION "Cannot access AS Path Configuration attribute \n"
#define RTR_MSG_NO_COMMUNITY_LISTS "Cannot access Community List attr \n"
#define RTR_MSG_NO_COMMUNITY_NUMBER_GROUPS "Cannot access Community number groups attr. \n"
#define RTR_MSG_NO_EXT_COMMUNITY_CONFIGURATION "Cannot access Community Configuration attr. \n"
/* This text and the next report a value that is too long, not an attribute that cannot be reached.
   Neither shows the value or the limit. */
#define RTR_MSG_ROUTE_TARGET_TOO_LONG "Route target attribute value string is too long. \n"
#define RTR_MSG_SITE_OF_ORIGIN_TOO_LONG "Site of Origin attribute value string is too long. \n"
#define RTR_MSG_NO_ROUTE_POLICY_CONFIGURATION "Cannot access Route Policy Configuration attribute \n"
#define RTR_MSG_NO_RPL_DEFINITION_FILE "Cannot access RPL Definition File attribute \n"
#define RTR_MSG_NO_ROUTE_POLICIES "Cannot access Route Policies \n"
#define RTR_MSG_NO_POLICY_NAME "Cannot access Policy Name attribute \n"
#define RTR_MSG_NO_ROUTE_POLICY_SETS "Cannot access Sets \n"
#define RTR_MSG_NO_SET_NAME "Cannot access Set Name attribute \n"

/* ---- NetScreen firewall and virtual routers ---------------------------------------------------- */

#define RTR_MSG_NSCR_NO_PARAMETERS "Cannot access Netscreen Parameters attribute table."
#define RTR_MSG_NSCR_NO_ZONES "Cannot access Zone Configuration under Netscreen Parameters"
/* The cache set-up has another text for the same table, RTR_MSG_NSCR_NO_GLOBAL, which gives the
   path through "Netscreen Parameters" and has no line break. */
#define RTR_MSG_NSCR_NO_GLOBAL_CONFIGURATIONS "Cannot access Global Configurations attribute \n"
#define RTR_MSG_NSCR_NO_VIRTUAL_ROUTERS "Cannot access Netscreen Parameters.Virtual Routers attribute \n"
#define RTR_MSG_NSCR_NO_IP_ROUTING_PARAMETERS "Cannot access IP Routing Parameters attribute table."
#define RTR_MSG_NSCR_NO_IP_ROUTING_PROTOCOLS "Cannot access IP Routing Protocols attribute table."
#define RTR_MSG_NSCR_NO_ACCESS_LISTS "Cannot access the attribute for the Access List Configuration Table."
#define RTR_MSG_NSCR_NO_ACCESS_LIST_ROW "Cannot access rows in the Access List Configuration Table \n"
#define RTR_MSG_NSCR_NO_EXTENDED_ACL "Cannot access Extended Access List attribute \n"
#define RTR_MSG_NSCR_NO_PBR "Cannot access Policy Based Routing attribute \n"
#define RTR_MSG_NSCR_NO_ACTION_GROUPS "Cannot access Action Groups attribute \n"
#define RTR_MSG_NSCR_NO_MATCH_GROUPS "Cannot access Match Groups attribute \n"
#define RTR_MSG_NSCR_NO_POLICY_CONFIGURATION "Cannot access Policy Configuration attribute \n"
#define RTR_MSG_NSCR_NO_DEFINITION "Cannot access Definition attribute \n"
#define RTR_MSG_NSCR_NO_ROUTE_LOOKUP "Cannot access the attribute for the Route-Lookup Preference."
#define RTR_MSG_NSCR_NO_ROUTE_OPTIONS "Cannot access the attribute for the Route Options."
#define RTR_MSG_NSCR_NO_ROUTE_IMPORT_EXPORT "Cannot access the attribute for the Route Import/Export."
/* Differs from RTR_MSG_NO_RIP, which the cache set-up gives for the node's own RIP compound; the
   wording shows which of the two was reported. */
#define RTR_MSG_NSCR_NO_RIP "Cannot access RIP Parameters\n"
#define RTR_MSG_NSCR_NO_OSPF "Cannot access OSPF Parameters\n"
#define RTR_MSG_NSCR_NO_BGP "Cannot access BGP Parameters\n"
/* The text leaves out the protocol that the define names, so a reader of the message window sees
   only "Process Parameters". */
#define RTR_MSG_NSCR_NO_RIP_PROCESS_PARAMETERS "Cannot access Process Parameters\n"
#define RTR_MSG_NSCR_NO_OSPF_PARAMETERS "Cannot access OSPF Paramters attribute\n"
#define RTR_MSG_NSCR_NO_OSPF_PROCESSES "Cannot access Processes attribute\n"
#define RTR_MSG_NSCR_NO_BGP_PARAMETERS "Cannot access BGP Paramters attribute\n"
#define RTR_MSG_NSCR_NO_RIP_INTERFACES "Cannot access the attribute for RIP Paramters.Interface Information configurations."
#define RTR_MSG_NSCR_NO_OSPF_INTERFACES "Cannot access the attribute for OSPF Paramters.Interface Information configurations."
#define RTR_MSG_NSCR_NO_BGP_INTERFACES "Cannot access the attribute for BGP Paramters.Interface Information configurations."

#endif
