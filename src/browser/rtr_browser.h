/* The router browser's model: an in-memory picture of the imported routers (with their
 * interfaces grouped by media type) and switches (with their ports), the clouds and orphans that
 * stand at the far end of connections, kept in sorted lists; the advisory and change counts that
 * mark what needs attention; and the filtered copies of a browser with their connections from the
 * IP topology graph and the model-assistant links.
 *
 * Every record opens with its 32-bit kind (RtrT_Browser_Elem_Type), so that a tree element's
 * state or a connection list can hold any of them and the reader dispatches on the kind. Records
 * come from one host pool per kind ("Rtr Browser", "Rtr Browser Device", ...) and are released
 * with the general free. Texts compare byte-wise and case-sensitively throughout. */
#ifndef PELLARIN_RTR_BROWSER_H
#define PELLARIN_RTR_BROWSER_H

#include "core/rtr_export.h"
#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_Ma_File_State RtrT_Ma_File_State;
typedef struct DciT_Ma_Link DciT_Ma_Link;
typedef struct EtsT_Tree_Element EtsT_Tree_Element;
struct RtrtopoT_Topology;
struct RtrtopoT_Vertex;
class EdmCiscoDevice;
class EdmPort;

/* The kind member that opens every record. */
typedef int32_t RtrT_Browser_Elem_Type;
enum : int32_t {
    RTRC_BROWSER_ELEM_BROWSER = 0,
    RTRC_BROWSER_ELEM_ROUTER = 1,
    RTRC_BROWSER_ELEM_INTF_GROUP = 2,
    RTRC_BROWSER_ELEM_INTF = 3,
    RTRC_BROWSER_ELEM_CLOUD = 4,
    RTRC_BROWSER_ELEM_ORPHAN = 5,
    RTRC_BROWSER_ELEM_SWITCH = 6,
};

/* Filter options of the copies (one bit at a time). */
enum : int32_t {
    RTRC_BROWSER_FILTER_DATA_RATE = 1,  /* unknown data rates; the copy gets an orphan list */
    RTRC_BROWSER_FILTER_UNNUMBERED = 2, /* unconnected unnumbered interfaces */
    RTRC_BROWSER_FILTER_CONNECT = 4,    /* connection candidates (counts kept from the source) */
};

struct RtrT_Browser_Tree_Attr {
    char label[80];
    int16_t status;
};

struct RtrT_Browser_Device;

struct RtrT_Browser {
    RtrT_Browser_Elem_Type elem_type; /* 0 */
    int32_t advy_flag;                /* 1 once a device got its first advisory */
    PrgT_List *cloud_lptr;            /* RtrT_Browser_Cloud, owned, descending names */
    PrgT_List *orphan_lptr;           /* RtrT_Browser_Orphan, owned; NULL except in data-rate copies */
    PrgT_List *device_lptr;           /* RtrT_Browser_Device, owned, ascending host names */
};

/* A router (kind 1) or a switch (kind 6). */
struct RtrT_Browser_Device {
    RtrT_Browser_Elem_Type elem_type;
    RtrT_Browser_Tree_Attr tree_attr;
    RtrT_Browser *browser_ptr; /* owner, not owned */
    EtsT_Obj_Handle obj_h;     /* the device's node */
    char hostname[256];        /* key of device_lptr */
    int32_t advy_count;        /* router: groups with an advisory; switch: ports with one */
    int32_t chgd_count;        /* the same for changes */
    PrgT_List *child_lptr;     /* router: groups, descending media type; switch: ports, ascending names */
};

struct RtrT_Browser_Intf_Group {
    RtrT_Browser_Elem_Type elem_type; /* 2 */
    RtrT_Browser_Tree_Attr tree_attr;
    RtrT_Browser_Device *router_ptr; /* owner, not owned */
    int32_t media_type;              /* key; -1 at creation */
    int32_t advy_count;              /* interfaces with an advisory */
    int32_t chgd_count;              /* interfaces with a change */
    PrgT_List *intf_lptr;            /* RtrT_Browser_Intf, owned, ascending names */
};

/* A router interface or a switch port (kind 3). */
struct RtrT_Browser_Intf {
    RtrT_Browser_Elem_Type elem_type;
    RtrT_Browser_Tree_Attr tree_attr;
    EtsT_Tree_Element *tree_elem_ptr; /* its row in the last tree built for it; not owned */
    char description[256];
    int32_t advy_count;   /* 1 while it carries an advisory */
    int32_t chgd_count;   /* changes made to it; may go below 0 after a disconnect */
    char name[80];        /* key within its group or switch */
    PrgT_List *conn_lptr; /* ends it is connected to (interfaces, clouds, orphans); list owned, ends not */
    int32_t shutdown;
    int32_t ma_link_connected;
    RtrT_Browser_Tree_Attr tree_attr2;
    double data_rate;                      /* bits per second; 0 = unknown */
    double default_data_rate;              /* bits per second */
    RtrT_Browser_Intf_Group *intf_grp_ptr; /* router interface: its group; NULL for a port */
    uint32_t ip_address;                   /* primary address; 0 = none */
    int32_t mask_bits;
    int32_t unnumbered;
    int32_t intf_type;               /* 0 loopback, 1 physical, 2 subinterface, 3 tunnel, 4 aggregate, ... */
    int32_t media_type;              /* 0 for a port */
    RtrT_Browser_Device *switch_ptr; /* port: its switch; NULL for a router interface */
};

struct RtrT_Browser_Cloud {
    RtrT_Browser_Elem_Type elem_type; /* 4 */
    char name[64];                    /* key of cloud_lptr */
};

struct RtrT_Browser_Orphan {
    RtrT_Browser_Elem_Type elem_type; /* 5 */
    char *name;                       /* owned, or NULL */
};

/* ---- creation ---------------------------------------------------------------------------- */

RtrT_Browser *RtrT_Browser_Create(void) noexcept;
RtrT_Browser_Device *rtr_browser_device_create(void) noexcept;
RtrT_Browser_Device *rtr_browser_router_create(void) noexcept;
RtrT_Browser_Device *rtr_browser_switch_create(void) noexcept;
RtrT_Browser_Intf_Group *rtr_browser_intf_group_create(void) noexcept;
RtrT_Browser_Intf *rtr_browser_intf_create(void) noexcept;
RtrT_Browser_Cloud *rtr_browser_cloud_create(void) noexcept;
RtrT_Browser_Orphan *rtr_browser_orphan_create(void) noexcept;
void rtr_browser_tree_attr_init(RtrT_Browser_Tree_Attr *rtr_browser_tree_attr_ptr) noexcept;

/* ---- building from the device model -------------------------------------------------------- */

/* A new router of the browser (not inserted into device_lptr) for a router description; each
 * interface is also entered in `intf_hash_table_ptr` (may be NULL) under the host name followed
 * by the interface name. NULL for a NULL description. */
RtrT_Browser_Device *rtr_browser_router_from_router_desc_create(RtrT_Router_Desc *rtr_desc_ptr,
                                                                PrgT_String_Hash_Table *intf_hash_table_ptr,
                                                                RtrT_Browser *rtr_browser_ptr) noexcept;
RtrT_Browser_Intf_Group *rtr_browser_intf_group_from_intf_and_router_create(RtrT_Interface *intf_ptr,
                                                                            RtrT_Browser_Device *rtr_browser_router_ptr) noexcept;
/* Builds the browser interface and inserts it into the group at its sorted place; returns it. */
RtrT_Browser_Intf *rtr_browser_intf_group_intf_add(RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr,
                                                   RtrT_Interface *intf_ptr) noexcept;
RtrT_Browser_Intf *rtr_browser_intf_from_intf_and_group_create(RtrT_Interface *intf_ptr,
                                                               RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr) noexcept;
/* A new switch (not inserted) for a switch model, its ports entered in the hash table (may be NULL). */
RtrT_Browser_Device *rtr_browser_switch_from_switch_desc_create(EdmCiscoDevice *switch_desc_ptr,
                                                                PrgT_String_Hash_Table *intf_hash_table_ptr,
                                                                RtrT_Browser *rtr_browser_ptr) noexcept;
RtrT_Browser_Intf *rtr_browser_intf_from_port_and_switch_create(EdmPort *port_ptr, RtrT_Browser_Device *switch_ptr) noexcept;
/* A switch built from a switch node of the model: its ports are the rows of "Switch Port
 * Information" (name, description, status, speed), entered in `table` (may be NULL) as the
 * switch model's ports are. NULL when the node has no such table. */
RtrT_Browser_Device *rtr_browser_switch_from_node_create(EtsT_Obj_Handle node, PrgT_String_Hash_Table *table,
                                                         RtrT_Browser *browser) noexcept;
/* A new empty browser; the arguments are not read (devices are added by the caller). */
extern "C" RTR_API RtrT_Browser *Rtr_Browser_Create_And_Populate(void *state_ptr, RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
/* Adds a router built from the description, or a switch built from the switch model, at its
 * sorted place; returns it (NULL for NULL arguments). */
RtrT_Browser_Device *rtr_browser_router_add(RtrT_Browser *rtr_browser_ptr, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RtrT_Browser_Device *rtr_browser_switch_add(RtrT_Browser *rtr_browser_ptr, EdmCiscoDevice *switch_desc_ptr) noexcept;

/* The population step of an import's browser: a router for each device (RtrT_Device) with a
 * router description and a switch for each switch (device type 2) with a Cisco switch model,
 * each at its sorted place, their interfaces entered in a hash table under the host name followed
 * by the interface name; then, with a topology, every router's interfaces connected from it
 * through that table (no model-assistant state: topology rates are carried across links). */
void rtr_browser_devices_add(RtrT_Browser *rtr_browser_ptr, const PrgT_List *device_lptr, RtrtopoT_Topology *topology) noexcept;

/* ---- destruction ------------------------------------------------------------------------------ */

extern "C" RTR_API void Rtr_Browser_Destroy(RtrT_Browser *rtr_browser_ptr) noexcept;
void rtr_browser_router_destroy(RtrT_Browser_Device *router) noexcept;
void rtr_browser_intf_group_destroy(RtrT_Browser_Intf_Group *group) noexcept;
void rtr_browser_switch_destroy(RtrT_Browser_Device *switch_ptr) noexcept;
/* Empties conn_lptr without touching the ends; the caller takes the connection out of both sides. */
void rtr_browser_intf_destroy(RtrT_Browser_Intf *intf) noexcept;
void rtr_browser_cloud_destroy(RtrT_Browser_Cloud *cloud) noexcept;
void rtr_browser_orphan_destroy(RtrT_Browser_Orphan *orphan) noexcept;
/* Destroys a device by its kind. */
void rtr_browser_device_destroy(RtrT_Browser_Device *device) noexcept;

/* ---- lookups (never reorder; NULL and no position when absent) ------------------------------ */

RtrT_Browser_Device *rtr_browser_device_find(RtrT_Browser *rtr_browser_ptr, const RtrT_Browser_Device *rtr_browser_device_ptr,
                                             int32_t *pos_ptr) noexcept;
RtrT_Browser_Intf_Group *rtr_browser_router_intf_group_find(RtrT_Browser_Device *rtr_browser_router_ptr,
                                                            const RtrT_Browser_Intf_Group *group, int32_t *pos_ptr) noexcept;
RtrT_Browser_Intf *rtr_browser_intf_group_intf_find(RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr,
                                                    const RtrT_Browser_Intf *intf, int32_t *pos_ptr) noexcept;
/* The counterpart in this browser of a router interface of any browser. */
RtrT_Browser_Intf *rtr_browser_router_intf_find(RtrT_Browser *rtr_browser_ptr,
                                                const RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
/* The counterpart of a switch port. */
RtrT_Browser_Intf *rtr_browser_switch_intf_find(RtrT_Browser *rtr_browser_ptr,
                                                const RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
RtrT_Browser_Intf *rtr_browser_switch_intf_find_by_name(RtrT_Browser *browser, const char *device_name,
                                                        const char *intf_name) noexcept;

/* ---- comparators (1: the first goes before the second, -1 after, 0 equal) ------------------- */

int32_t rtr_browser_device_hostname_compare(const void *a, const void *b) noexcept;
int32_t rtr_browser_intf_intf_name_compare(const void *a, const void *b) noexcept;
int32_t rtr_browser_intf_group_intf_type_compare(const void *a, const void *b) noexcept;
int32_t rtr_browser_cloud_name_compare(const void *a, const void *b) noexcept;

/* ---- counts ------------------------------------------------------------------------------------ */

void rtr_browser_router_intf_advy_inc(RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
void rtr_browser_router_intf_advy_dec(RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
void rtr_browser_switch_intf_advy_inc(RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
void rtr_browser_router_intf_chgd_inc(RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
void rtr_browser_intf_group_intf_chgd_inc(RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr) noexcept;
void rtr_browser_router_intf_group_chgd_inc(RtrT_Browser_Device *rtr_browser_router_ptr) noexcept;
void rtr_browser_switch_intf_chgd_inc(RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
void rtr_browser_switch_chgd_inc(RtrT_Browser_Device *rtr_browser_switch_ptr) noexcept;
/* data_rate when not 0, else default_data_rate. */
double rtr_browser_intf_data_rate_get(const RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;

/* ---- advisory marking ------------------------------------------------------------------------ */

typedef int32_t (*RtrT_Browser_Intf_Advy_Check_Proc)(RtrT_Browser_Intf *intf_ptr);
/* Marks every interface and port that needs attention with the two fixed tests (the callback is
 * not called); the tests count what they find in the current import summary, when there is one. */
void rtr_browser_intfs_advy_set(RtrT_Browser *browser_ptr, RtrT_Browser_Intf_Advy_Check_Proc intf_advy_check_callback) noexcept;
int32_t rtr_browser_base_tree_router_intf_advy_check(RtrT_Browser_Intf *intf_ptr) noexcept;
int32_t rtr_browser_base_tree_switch_intf_advy_check(RtrT_Browser_Intf *intf_ptr) noexcept;

/* ---- debug dumps (standard output) ----------------------------------------------------------- */

extern "C" RTR_API void Rtr_Browser_Print(RtrT_Browser *rtr_browser_ptr) noexcept;
void rtr_browser_router_print(RtrT_Browser_Device *router) noexcept;
void rtr_browser_intf_group_print(RtrT_Browser_Intf_Group *group) noexcept;
void rtr_browser_intf_print(RtrT_Browser_Intf *intf) noexcept;

/* ---- filtered copies and connections ----------------------------------------------------------- */

/* A new browser of the filtered copies of the devices; connected from the topology when both a
 * topology and a model-assistant state are given. */
extern "C" RTR_API RtrT_Browser *Rtr_Browser_Duplicate(RtrT_Browser *rtr_browser_ptr, RtrtopoT_Topology *rtrtopo_top_ptr,
                                                       RtrT_Ma_File_State *ma_file_state_ptr, int32_t filter_options) noexcept;
RtrT_Browser_Device *rtr_browser_router_duplicate(RtrT_Browser_Device *rtr_browser_router_ptr, RtrT_Browser *rtr_browser_ptr,
                                                  RtrT_Ma_File_State *ma_file_state_ptr, int32_t filter_options) noexcept;
RtrT_Browser_Intf_Group *rtr_browser_intf_group_duplicate(RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr,
                                                          RtrT_Browser_Device *router, RtrT_Ma_File_State *ma_file_state_ptr,
                                                          int32_t filter_options) noexcept;
RtrT_Browser_Intf *rtr_browser_router_intf_duplicate(RtrT_Browser_Intf *rtr_browser_intf_ptr, RtrT_Browser_Intf_Group *group,
                                                     RtrT_Ma_File_State *ma_file_state_ptr, int32_t filter_options) noexcept;
RtrT_Browser_Device *rtr_browser_switch_duplicate(RtrT_Browser_Device *rtr_browser_switch_ptr, RtrT_Browser *rtr_browser_dup_ptr,
                                                  RtrT_Ma_File_State *ma_file_state_ptr, int32_t filter_options) noexcept;
RtrT_Browser_Intf *rtr_browser_switch_port_duplicate(RtrT_Browser_Intf *rtr_browser_intf_ptr, RtrT_Browser_Device *switch_ptr,
                                                     RtrT_Ma_File_State *ma_file_state_ptr, int32_t filter_options) noexcept;
/* The model-assistant link of a router interface's current (last) connection, NULL when none. */
DciT_Ma_Link *rtr_browser_ma_link_spec_find(RtrT_Ma_File_State *ma_file_state_ptr,
                                            const RtrT_Browser_Intf *rtr_browser_intf_ptr) noexcept;
/* The model link between two nodes that stands for a model-assistant link; invalid when none. */
EtsT_Obj_Handle rtr_browser_link_find(EtsT_Obj_Handle source_obj_h, EtsT_Obj_Handle dest_obj_h,
                                      const DciT_Ma_Link *link_ptr) noexcept;
void rtr_browser_router_intf_connect(RtrT_Browser_Device *rtr_browser_router_ptr, PrgT_String_Hash_Table *intf_hash_table_ptr,
                                     RtrtopoT_Topology *topology, RtrT_Ma_File_State *ma_file_state_ptr) noexcept;
void rtr_browser_intf_group_intf_connect(RtrT_Browser_Intf_Group *rtr_browser_intf_grp_ptr,
                                         PrgT_String_Hash_Table *intf_hash_table_ptr, RtrtopoT_Topology *topology,
                                         RtrT_Ma_File_State *ma_file_state_ptr, RtrtopoT_Vertex *vertex) noexcept;
void rtr_browser_intf_connect(RtrT_Browser_Intf *rtr_browser_intf_a_ptr, PrgT_String_Hash_Table *intf_hash_table_ptr,
                              RtrtopoT_Topology *topology, RtrT_Ma_File_State *ma_file_state_ptr,
                              RtrtopoT_Vertex *vertex) noexcept;
/* Joins the counterparts in `rtr_browser_ptr` of two interfaces of another browser; returns a's
 * counterpart, NULL (nothing joined) when either is missing. */
RtrT_Browser_Intf *rtr_browser_connect_intf(RtrT_Browser *rtr_browser_ptr, const RtrT_Browser_Intf *rtr_browser_intf_a_ptr,
                                            const RtrT_Browser_Intf *rtr_browser_intf_b_ptr) noexcept;

#endif
