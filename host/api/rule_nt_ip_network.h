/* The host's IP network view of a model: which router or interface holds each IPv4 address.
 * Routers are the nodes with "IP Routing Parameters"; each addressed row of their interface
 * tables ("Interface Information", "Aggregate Interfaces", "VLAN Interfaces", "BVI Interfaces",
 * "Tunnel Interfaces", and the "Subinterface Information" rows below them) is an interface
 * vertex, and each loopback address ("Loopback Interfaces") a router vertex: the address that
 * names the router itself. A node without those tables contributes the addresses of the ports
 * it was imported with, as interface vertices.
 *
 * A view belongs to the host: generating a view under a name replaces the earlier view of that
 * name (its vertices become invalid); views live until the host ends. */
#ifndef PELLARIN_HOST_RULE_NT_IP_NETWORK_H
#define PELLARIN_HOST_RULE_NT_IP_NETWORK_H

#include <stdint.h>

#include "ets_obj.h"
#include "prg_ip.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RuleT_Nt_IP_Network RuleT_Nt_IP_Network;
typedef struct RuleT_Nt_IP_Vertex RuleT_Nt_IP_Vertex;
typedef struct RuleT_Nt_Interface RuleT_Nt_Interface;

#define RULEC_NT_IP_VERTEX_ROUTER 1
#define RULEC_NT_IP_VERTEX_INTERFACE 2

/* Builds the view of `model` under `name` (flag unused); NULL for an invalid model. */
PRG_API RuleT_Nt_IP_Network *Rule_Nt_IP_Network_Generate(EtsT_Obj_Handle model, int32_t flag, const char *name) ETS_NOEXCEPT;
/* The vertex holding `address`, NULL when the model holds no such address. */
PRG_API RuleT_Nt_IP_Vertex *Rule_Nt_IP_Network_IP_Address_Find(RuleT_Nt_IP_Network *network,
                                                               const PrgT_Ip_Address *address) ETS_NOEXCEPT;
/* 1 for a router vertex, 2 for an interface vertex, 0 for NULL. */
PRG_API int32_t Rule_Nt_IP_Network_Vertex_Type_Get(const RuleT_Nt_IP_Vertex *vertex) ETS_NOEXCEPT;
/* The router node of a router vertex (the invalid handle for any other vertex). */
PRG_API EtsT_Obj_Handle Rule_Nt_IP_Network_Vertex_Router_Get(EtsT_Obj_Handle *out, const RuleT_Nt_IP_Vertex *vertex) ETS_NOEXCEPT;
/* The interface of an interface vertex (NULL for any other vertex). */
PRG_API RuleT_Nt_Interface *Rule_Nt_IP_Network_Vertex_Interface_Get(const RuleT_Nt_IP_Vertex *vertex) ETS_NOEXCEPT;
/* The node owning an interface; its name. */
PRG_API EtsT_Obj_Handle Rule_Nt_Interface_Device_Get(EtsT_Obj_Handle *out, const RuleT_Nt_Interface *intf) ETS_NOEXCEPT;
PRG_API const char *Rule_Nt_Interface_Name_Get(const RuleT_Nt_Interface *intf) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
