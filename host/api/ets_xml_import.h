/* Host XML import: reads a "network" document (the XML network description the module writes)
 * into a model.
 *
 * What the document gives becomes:
 * - "subnet": a subnet of that name below the element's parent (the model's top object for a
 *   child of the root); an existing subnet of the same name there is reused as it is. A new
 *   subnet takes its "attr" and "characteristic" children as attributes (subnets accept any).
 * - "node": a node made through the host import model (ets_import_model.h): its "type" is its
 *   machine type ("cloud", "LAN", "serial switch" and the device machine types; none: "cloud"),
 *   its "characteristic" children the import object's characteristics (scored when they carry a
 *   "score"), its "port" children its ports with their characteristics, so the node keeps its
 *   ports (Ets_Nt_Node_Port_*) and interface rows; then its "attr" children are set as
 *   attributes where its node model has them. A node whose name is already in the model (the
 *   devices an import made) is not made again: the existing node is kept unchanged and the
 *   document's links to that name connect to it; so are later elements of a name given twice.
 * - "link": a duplex link from "srcNode"/"srcPort" to "destNode"/"destPort" named "name", with
 *   the attribute "model" and its "attr" children as attributes; "Node A Interface Aliases [i]"
 *   and "Node B Interface Aliases [i]" become aliases of the link. An end is looked up among
 *   the document's nodes, then the model's nodes by name, then by hierarchical name ("Imported
 *   Network.r1"). A link that joins the same two node ports (either way round) as a link of the
 *   model is not made again. Links are made after every node, wherever they stand.
 * Everything else (MPLS "path" elements, PVC "demand" elements, unknown elements) is skipped;
 * the skipped elements, links whose ends are not in the model and attributes a node model does
 * not have are reported once each in the message window (Ets_Msg_Info_Logged, "XML import:").
 *
 * The file is read without network access, external entities or the DTD it names. */
#ifndef PELLARIN_HOST_ETS_XML_IMPORT_H
#define PELLARIN_HOST_ETS_XML_IMPORT_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Imports the network description at `path` into `model` (the two flags are accepted and
 * ignored). 1 when imported (also when parts were skipped); 0 with a message and nothing changed
 * for an invalid model, a missing, unreadable or malformed file, or a root other than "network". */
PRG_API int32_t Ets_Xml_Import(EtsT_Obj_Handle model, const char *path, int32_t flag_a, int32_t flag_b) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
