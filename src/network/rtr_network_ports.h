/* Creation port types: the short text ("serial:DS1", "ethernet:100BaseT", ...) that names the
 * link technology and line rate of each interface's model port, set on every interface of a
 * router description before the device's node is created. */
#ifndef PELLARIN_RTR_NETWORK_PORTS_H
#define PELLARIN_RTR_NETWORK_PORTS_H

#include "core/rtr_export.h"

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
struct RtrT_Topo_Link_State;

/* Longest port-type text, plus the terminating zero: callers give buffers of at least this. */
#define RTRC_PORT_TYPE_BUF_SIZE 23

extern "C" {
/* Sets the creation port type of every interface of the description from its media type and
 * default link data rate; an interface named in the model-assistant cache's interface table
 * ("<hostname>:<interface>") takes the serial rule while the serial-cloud preference is on.
 * NULL-safe; no result. */
RTR_API void Rtr_Router_Ports_Set(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
}

/* The port type of one interface by media type and rate into `port_type_buf` (at least
 * RTRC_PORT_TYPE_BUF_SIZE bytes). `link_state` is NULL on the import path; the topology-driven
 * variant passes the interface's link. */
void rtr_router_topo_node_port_type_to_string(int media_type, double rate, char *port_type_buf,
                                              const RtrT_Topo_Link_State *link_state) noexcept;
/* The serial rule: "serial:DS1", "serial:DS3", "serial:E1", "serial:E3", else "serial:DS0". */
void rtr_router_topo_node_serial_port_type_to_string(double rate, char *port_type_buf) noexcept;
/* The frame-relay rule: "frame relay:T1", ":T3", ":E1", ":E3", else "frame relay:T1". */
void rtr_router_topo_node_fr_port_type_to_string(double rate, char *port_type_buf) noexcept;
/* Replaces every "." of the text by "_" in place; NULL-safe. */
void rtr_str_inplace_change(char *str_ptr) noexcept;

#endif
