/* The host's shared device-import services that build the network after the devices were
 * imported, as small stand-ins: link inference from shared IP subnets, PVC inference from the
 * PVC mapping table, the creation markers of imported objects, the focus and view helpers, the
 * model-assistant file application hooks, the logical-subnet option and the string helpers the
 * import uses. The import-assistant dialog only counts its calls so tests can see them.
 *
 * After the inference (its working memory) the post-import services add:
 * - tunnel clouds: tunnel interfaces ("Tunnel Interfaces" rows) of two or more nodes sharing a
 *   subnet meet in a cloud "Layer3_<subnet>" (node model "cloud"), one "ppp_adv" link each;
 *   their attributes mark cloud and links "DCI.Inferred Layer3 Tunnel Cloud";
 * - external autonomous systems: a BGP neighbour ("BGP Parameters [0].Neighbors" rows) whose
 *   "Remote AS" differs from the node's "Autonomous System Number" and whose address no
 *   interface of the model holds is reached through a node "AS <n>" (node model "external_as",
 *   "External AS Node" enabled, "AS Number"), linked to the interface in the neighbour's subnet;
 *   the core topology joins the AS nodes as a full mesh or a hub (the first) and spokes;
 * - edge LANs: a subnet only one interface reaches, without a link or PVC on it, becomes a node
 *   named after the subnet (node model "lan") linked to that interface.
 * Their nodes and links carry "creation data" "DCI.Post Import" (tunnel clouds "DCI.Inferred");
 * a node of the same name already in the model is reused.
 *
 * Link inference reads the interface tables the attribute writers filled ("IP Routing
 * Parameters [0]" -> "Interface Information" with its "Subinterface Information" rows,
 * "Aggregate Interfaces", "VLAN Interfaces", "BVI Interfaces"; loopback and tunnel interfaces
 * make no links): every interface that is not shut down and has a dotted address and a mask
 * shorter than /32 joins the group of its IP subnet. Groups are kept in a hash table, so the
 * work grows with the number of interfaces, never with its square.
 *
 * - A group of two interfaces on two nodes gives one link between them (duplex), named
 *   "A / IntfA (a_b_c_d) <-> B / IntfB (e_f_g_h)" with every "." turned into "_".
 * - A group of more than two gives an inferred switch named after the subnet ("10_1_2_0/24",
 *   node model "switch", "creation data" "DCI.Inferred") in the first member's subnet, and one
 *   link from each interface to the switch's port "pt_<k>" (k from 0), named
 *   "A / IntfA (a_b_c_d) <-> 10_1_2_0/24"; the switch gets a "Switch Port Configuration" row
 *   "pt_<k>" per port. When every member is a WAN interface (serial, ATM, SONET) the node is a
 *   WAN cloud instead (node model "cloud"), its links "FR_link_adv" or "ATM_adv".
 * - Interfaces with an entry in the PVC mapping table (key node name, tab, interface name) get
 *   PVCs instead: one per mapped far address that belongs to another interface of the group,
 *   each pair once: a directed link (source = the interface whose entry maps the address) whose
 *   "model" is "fr_pvc", "atm_spvx" (ATM at both ends) or "atm_fr_pvc" (ATM at one end; an ATM
 *   interface is one whose name begins with "ATM" or "at-", any case), named
 *   "A : IntfA <-> B : IntfB".
 * - Switch ports first: a port of an imported switch ("Switch Port Information") or a router
 *   interface whose description names exactly one other node is linked to the far port that
 *   names it back (of several, the one a description names by port name, "to sw1 Gi1/0/1"), or
 *   else to the one far port with compatible VLANs (at least one end a switch
 *   port; port channels, loopbacks, tunnels and WAN interfaces never). An interface linked so,
 *   and its subinterfaces, join no subnet link: they reach their subnets through the switches.
 * A PVC also carries "Source Node Interface Aliases" and "Destination Node Interface Aliases"
 * (texts "IP:<address>;IFName:<interface>", entries separated by ";") and its contract
 * attributes: "Contract Parameters" (frame relay at either end) and "Traffic Contract" with
 * "Requested Traffic Contract" PCR, MCR, SCR, MBS (ATM at either end).
 * Every link carries "creation source" "DCI Import", "creation data" "DCI.Inferred", "model",
 * "transmitter a" and "transmitter b" ("<node>.<port>": "pt_<row>_0" for an interface in row
 * <row> of its table, or of its parent's row for a subinterface; "pt_<k>" on a switch).
 */
#ifndef PELLARIN_HOST_DCI_LINK_H
#define PELLARIN_HOST_DCI_LINK_H

#include <stddef.h>
#include <stdint.h>

#include "ets_objlist.h"
#include "prg.h"

#ifdef __cplusplus
#define DCI_LINK_NOEXCEPT noexcept
extern "C" {
#else
#define DCI_LINK_NOEXCEPT
#endif

/* ---- link and PVC inference --------------------------------------------------------------- */

/* Infers the links of the current model (see above) and keeps the subnet groups as working
 * memory until Dci_Link_Infer_Mem_Cleanup. `pvc_mapping_hptr` may be NULL (no PVCs). With
 * `full_mesh_pvc` set the PVCs the mapping table asks for are left to Dci_PVC_Infer (their ends
 * still get no link). Returns the number of links and PVCs created. */
PRG_API int32_t Dci_Link_Infer(VosT_Boolean full_mesh_pvc, PrgT_String_Hash_Table *pvc_mapping_hptr) DCI_LINK_NOEXCEPT;
/* Creates the PVCs the mapping table asks for that do not exist yet, then completes the PVCs
 * of every subnet group to a full mesh among the interfaces that have an
 * entry in the PVC mapping table and whose nodes' names are keys of `imported_hptr` (all nodes
 * when it is NULL). Returns a new list of the PVCs created (the caller destroys it); NULL when
 * Dci_Link_Infer has not run. */
PRG_API EtsT_Obj_List *Dci_PVC_Infer(PrgT_String_Hash_Table *imported_hptr,
                                     PrgT_String_Hash_Table *pvc_mapping_hptr) DCI_LINK_NOEXCEPT;
/* The aggregate/IMA interface table the inference leaves (never in this host: NULL), its setter
 * and the destroyer of its entries. */
PRG_API PrgT_String_Hash_Table *Dci_Link_Infer_Gbl_Aggr_IMA_Intf_Hash_Get(void) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Link_Infer_Gbl_Aggr_IMA_Intf_Hash_Set(PrgT_String_Hash_Table *table) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Link_Infer_Node_Intf_Destroy_Void(void *entry) DCI_LINK_NOEXCEPT;
/* Releases the working memory of the last inference. */
PRG_API void Dci_Link_Infer_Mem_Cleanup(void) DCI_LINK_NOEXCEPT;
/* The inference graph and its id (opaque; NULL and 0 when there is none). */
PRG_API void *Dci_Link_Infer_Current_Graph_Get(void) DCI_LINK_NOEXCEPT;
PRG_API int32_t Dci_Link_Infer_Current_Graph_ID_Get(void) DCI_LINK_NOEXCEPT;
/* 0 when the interface `intf_name` of the node is an ATM port, else 1 (frame relay or serial). */
PRG_API int32_t dci_ma_node_port_type_from_name_get(EtsT_Obj_Handle node, const char *intf_name) DCI_LINK_NOEXCEPT;
/* 1 when a link attached to the node is of the port type `port_type`: "frame relay" (link models
 * beginning "fr" or holding "frame", and "atm_fr_pvc") or "atm" (models beginning "atm"); else 0.
 * `flag` is accepted and ignored. */
PRG_API int32_t dci_ma_node_port_type_check(EtsT_Obj_Handle node, const char *port_type, int32_t flag) DCI_LINK_NOEXCEPT;

/* ---- the rest of the network build ------------------------------------------------------- */

/* Sets "creation source" and "creation data" on every node, link and subnet of the model that
 * has no "creation source" yet. */
PRG_API void Dci_Object_Creation_Attributes_Set(EtsT_Obj_Handle top, const char *source, const char *data) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Post_Op_Tunnel_Clouds_Create(void *graph, int32_t graph_id) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Tunnel_Cloud_Attrs_Set(void) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Ext_As_Creation(void) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Ext_As_Core_Topo_Creation(int32_t full_mesh) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Edge_Lan_Creation_All(void) DCI_LINK_NOEXCEPT;
/* Keeps the connection between a node and the inferred external AS node (or switch) that an
 * incremental run removes, for the node that replaces it (the stand-in counts the calls). */
PRG_API void Dci_Ext_AS_Link_Info_Store(EtsT_Obj_Handle node, EtsT_Obj_Handle as_node) DCI_LINK_NOEXCEPT;
/* The first subnet below the top object (depth first) that holds a node; invalid when none. */
PRG_API EtsT_Obj_Handle Dci_Get_Nonempty_Subnet_To_Focus(EtsT_Obj_Handle top) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Utilitity_set_view_coords(EtsT_Obj_Handle top) DCI_LINK_NOEXCEPT;
PRG_API void dci_link_infer_ia_dbox_launch(void) DCI_LINK_NOEXCEPT;
/* The host's logical-subnet import option (0 or 1; 0 at start). */
PRG_API int32_t Dci_Utility_Get_Logical_Subnet_Import_Option(void) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Utility_Set_Logical_Subnet_Import_Option(int32_t option) DCI_LINK_NOEXCEPT;
/* Runs a built-in host command by name (recorded; 1). */
PRG_API int32_t Ets_Command_Builtin_Exec(const char *command) DCI_LINK_NOEXCEPT;

/* ---- model-assistant files --------------------------------------------------------------- */

/* Applies the named block of every file of the list (all blocks for NULL) with the given
 * procedure; the stand-in records the call and returns 1. Of the link specifications it applies
 * those with an end on a node without "IP Routing Parameters" (a switch): links between routing
 * nodes are the import module's. */
typedef void (*DciT_Ma_Apply_Proc)(void);
PRG_API int32_t Ets_Ma_Files_Apply(PrgT_List *files, const char *block, DciT_Ma_Apply_Proc proc, int32_t flag) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Ma_Link_Apply_Layer2_Only(void) DCI_LINK_NOEXCEPT;
/* The block names of a model-assistant file (lines that begin with a letter and hold a name
 * only, such as "location_specifications"); a new list of texts (prg_list_destroy(list, 1)), NULL
 * when the file cannot be read. */
PRG_API PrgT_List *Ets_Ma_File_Block_Name_List_Get(const char *path) DCI_LINK_NOEXCEPT;
/* The model-assistant cache of the services: its first member is the table of interfaces keyed
 * "<hostname>:<interface>". NULL unless a cache was set. */
typedef struct DciT_Ma_Cache {
    PrgT_String_Hash_Table *intf_hptr;
} DciT_Ma_Cache;
PRG_API DciT_Ma_Cache *dci_ma_cache_get(void) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Ma_Cache_Set(DciT_Ma_Cache *cache) DCI_LINK_NOEXCEPT;

/* ---- strings ------------------------------------------------------------------------------- */

/* Turns every "." into "-" (and back) in place; NULL-safe. */
PRG_API void Dci_String_Convert_Dot_To_Dash(char *text) DCI_LINK_NOEXCEPT;
PRG_API void Dci_String_Convert_Dash_To_Dot(char *text) DCI_LINK_NOEXCEPT;

/* ---- backup folder --------------------------------------------------------------------------- */

/* 1 when `base_name` is one of the texts of `listing`. */
PRG_API int32_t dci_utility_check_cfg_file_in_tfile_dir(const char *base_name, const PrgT_List *listing) DCI_LINK_NOEXCEPT;
/* Deletes the backup copy of `file` (any path: only its base name counts) from the backup folder
 * of kind 149. Never touches a file outside that folder; a base name that is empty, "." or ".."
 * deletes nothing. 1 when a file was removed. */
PRG_API int32_t Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(const char *file) DCI_LINK_NOEXCEPT;

/* ---- call counters (tests) ------------------------------------------------------------------- */

/* How often the named service was called since the last reset ("Ets_Ma_Files_Apply",
 * "Dci_Ext_As_Creation", "Dci_Edge_Lan_Creation_All", "dci_link_infer_ia_dbox_launch",
 * "Ets_Command_Builtin_Exec", "Dci_Post_Op_Tunnel_Clouds_Create", ...). */
PRG_API int32_t Dci_Link_Service_Calls_Get(const char *name) DCI_LINK_NOEXCEPT;
/* The block argument of the i-th Ets_Ma_Files_Apply call ("" for NULL) and the first file of its
 * list ("" when none); NULL out of range. */
PRG_API const char *Dci_Ma_Apply_Call_Block_Get(int32_t i) DCI_LINK_NOEXCEPT;
PRG_API const char *Dci_Ma_Apply_Call_File_Get(int32_t i) DCI_LINK_NOEXCEPT;
PRG_API void Dci_Link_Service_Calls_Reset(void) DCI_LINK_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
