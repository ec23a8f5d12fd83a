/* Host XML import: a "network" document read with libxml2 into subnets, nodes (through the host
 * import model, so they keep their ports) and links of a model. */
#include "ets_xml_import.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "ets_import_model.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "ets_path.h"
#include "ets_topo.h"
#include "vos.h"

namespace {

// Changes only the pointer's type: libxml2 takes names as unsigned characters, while the callers
// here pass string literals and attribute names.
const xmlChar *X(const char *text) { return reinterpret_cast<const xmlChar *>(text); }

// Accepts NULL and non-element nodes by answering false, so callers can pass the document's root
// unchecked. The compared name is libxml2's local name, without a namespace prefix: both <node>
// and <x:node> count as "node".
bool named(xmlNodePtr n, const char *name) {
    return n && n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char *>(n->name), name) == 0;
}

/* The XML attribute `name` of the element; `has` tells whether it was there. */
std::string prop(xmlNodePtr n, const char *name, bool *has = nullptr) {
    // xmlGetProp returns an allocated copy, or NULL when the attribute is absent. The copy goes
    // into `out` before it is freed, so the returned string owns its text. An absent and an empty
    // attribute both give "", and only `has` tells them apart.
    xmlChar *v = xmlGetProp(n, X(name));
    if (has) *has = v != nullptr;
    std::string out = v ? reinterpret_cast<const char *>(v) : "";
    xmlFree(v);
    return out;
}

// Keeps document order and drops the text nodes that whitespace between tags produces. The
// pointers still belong to the document, so they are valid only while it lives. NULL gives an
// empty list.
std::vector<xmlNodePtr> element_children(xmlNodePtr n) {
    std::vector<xmlNodePtr> out;
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out.push_back(c);
    return out;
}

/* What the messages call an object: its node model, or "link" or "subnet". */
std::string model_name_of(EtsT_Obj_Handle obj) {
    switch (Ets_Obj_Type_Get(obj)) {
    case ETSC_OBJ_TYPE_LINK:
        return "link";
    case ETSC_OBJ_TYPE_SUBNET:
        return "subnet";
    default:
        break;
    }
    // The buffer starts empty, so a lookup that writes nothing gives an empty model name instead
    // of stray bytes.
    char name[256] = "";
    Ets_Obj_Attr_Symbol_Get(obj, "model", name, sizeof name);
    return name;
}

// State of one import run. Ets_Xml_Import fills in the model, its top and the staging model;
// container_read then makes the subnets and nodes, link_read the links, and report tells what was
// left out. The struct owns `staging` and destroys it at the end, so it must not be copied.
struct Import {
    EtsT_Obj_Handle model{};
    EtsT_Obj_Handle top{};
    EtsT_Nt_Import_Model *staging = nullptr;
    // Keyed by the plain name without its subnets, since that is what a link's srcNode and
    // destNode are looked up by first.
    std::unordered_map<std::string, EtsT_Obj_Handle> nodes; // the document's node names
    // Elements still owned by the document, which must therefore outlive this list.
    std::vector<xmlNodePtr> links;
    std::map<std::string, int> skipped;  // element -> count
    // As a set, it holds one entry per attribute and model: the same unknown attribute on 40 nodes
    // of one model is reported once.
    std::set<std::string> unknown_attrs; // "name (node model)"
    int unresolved_links = 0;
    std::string first_unresolved;

    ~Import() { Ets_Nt_Import_Model_Destroy(staging); }

    void skip(const std::string &what) { ++skipped[what]; }

    /* Sets one "attr" child on `obj`; reports a name the object does not have. */
    void attr_set(EtsT_Obj_Handle obj, const std::string &name, const std::string &value) {
        // An "attr" element with no name, or an empty one, is dropped silently. Otherwise the
        // value is set only if the object has the attribute, and a value the object refuses is
        // recorded the same way as a missing attribute.
        if (name.empty()) return;
        if (!Ets_Obj_Attr_Exists(obj, name.c_str()) || !Ets_Obj_Attr_Set_From_String(obj, name.c_str(), value.c_str()))
            unknown_attrs.insert(name + " (" + model_name_of(obj) + ")");
    }

    // Returns the child of `parent` called `name`, making it when there is none. Only direct
    // children are compared, so equal names under different parents stay separate subnets. The
    // result is invalid when the subnet could not be made.
    EtsT_Obj_Handle subnet_get(EtsT_Obj_Handle parent, const std::string &name, xmlNodePtr el) {
        EtsT_Obj_List *subnets = Ets_Obj_List_Create();
        Ets_Topo_Child_List_Get(parent, ETSC_OBJTYPE_SUBNET, subnets);
        EtsT_Obj_Handle hit = Ets_Obj_Invalid_Get(nullptr);
        // Testing `hit` in the loop condition ends the search at the first match.
        for (int32_t i = 0, n = Ets_Obj_List_Count_Get(subnets); i < n && Ets_Obj_Invalid(hit); ++i) {
            EtsT_Obj_Handle s;
            Ets_Obj_List_Object_Get(&s, subnets, i);
            char have[1024] = "";
            if (Ets_Obj_Attr_Get_Text(s, "name", have, sizeof have) == 1 && name == have) hit = s;
        }
        Ets_Obj_List_Destroy(subnets);
        // A subnet that was already there is returned as it is: the element's attributes are
        // applied only to a subnet made here. This also holds for a second element naming the same
        // subnet in the document.
        if (!Ets_Obj_Invalid(hit)) return hit;
        Ets_Topo_Subnet_Create(&hit, parent, name.c_str());
        if (Ets_Obj_Invalid(hit)) return hit;
        /* A subnet takes any attribute: its characteristics ("units") are kept as attributes too. */
        for (xmlNodePtr c : element_children(el))
            if (named(c, "attr") || named(c, "characteristic")) attr_set(hit, prop(c, "name"), prop(c, "value"));
        return hit;
    }

    /* Every subnet and node below `container`; links are gathered for afterwards. */
    void container_read(xmlNodePtr container, EtsT_Obj_Handle parent, const std::string &hprefix) {
        for (xmlNodePtr c : element_children(container)) {
            if (named(c, "subnet")) {
                const std::string name = prop(c, "name");
                // With no usable handle the whole element is passed over, so the nodes, links and
                // subnets inside it are not read either. It counts once in the report.
                EtsT_Obj_Handle s = name.empty() ? Ets_Obj_Invalid_Get(nullptr) : subnet_get(parent, name, c);
                if (Ets_Obj_Invalid(s)) {
                    skip("subnet without a usable name");
                    continue;
                }
                // The prefix grows by one name per level: a node "r1" in subnet "B" inside subnet
                // "A" is read with the prefix "A.B." and becomes "A.B.r1".
                container_read(c, s, hprefix + name + ".");
            } else if (named(c, "node")) {
                node_read(c, hprefix);
            } else if (named(c, "link")) {
                // Links wait until every container has been read, because an end may be a node
                // that comes later in the document or sits in another subnet.
                links.push_back(c);
            } else if (!named(c, "attr") && !named(c, "characteristic")) {
                // Counted by element name, without going into its children. "attr" and
                // "characteristic" are left out of the count because subnet_get handles them for
                // the subnets it makes.
                skip(reinterpret_cast<const char *>(c->name));
            }
        }
    }

    // Builds the node in the staging model from its characteristics and ports, converts that into
    // the real model, then sets the "attr" children on the result. The order matters: the
    // conversion works from what has been staged, while attributes need the real node's handle.
    void node_read(xmlNodePtr el, const std::string &hprefix) {
        const std::string name = prop(el, "name");
        if (name.empty()) {
            skip("node without a name");
            return;
        }
        // The first node with a given name is kept, and later elements with the same name are
        // ignored, whatever subnet they are in.
        if (nodes.count(name)) return;
        EtsT_Obj_Handle existing;
        Ets_Topo_Node_Find(&existing, model, name.c_str());
        if (!Ets_Obj_Invalid(existing)) {
            // A node the model already has is reused for links and left unchanged: its
            // characteristics, ports and attributes in the document are not applied.
            nodes.emplace(name, existing);
            return;
        }
        EtsT_Nt_Import_Object *obj = Ets_Nt_Import_Object_Create_From_Hname((hprefix + name).c_str(), 0, staging);
        if (!obj) return;
        bool has_type = false;
        const std::string type = prop(el, "type", &has_type);
        // "cloud" stands in only when the attribute is absent; type="" is passed on as an empty
        // text.
        Ets_Nt_Import_Object_Characteristic_Add(obj, "machine type", has_type ? type.c_str() : "cloud");
        const std::string cutoff = prop(el, "min_match_score");
        char *end = nullptr;
        const double score = std::strtod(cutoff.c_str(), &end);
        // The score counts only if the whole text is a number: "12.5" is used, while "12x" leaves
        // `end` at the "x" and is ignored. The emptiness test is needed because an empty text also
        // leaves `end` at the terminator.
        if (!cutoff.empty() && end && *end == '\0') Ets_Nt_Import_Object_Cutoff_Score_Set(obj, score);
        for (xmlNodePtr c : element_children(el)) {
            if (named(c, "characteristic")) {
                characteristic_add(obj, c);
            } else if (named(c, "port")) {
                bool has_ifclass = false;
                const std::string ifclass = prop(c, "ifclass", &has_ifclass);
                // NULL tells the port call that the document gave no interface class, as distinct
                // from an empty one.
                EtsT_Nt_Import_Port *port = Ets_Nt_Import_Object_Port_Add(obj, prop(c, "name").c_str(), prop(c, "type").c_str(),
                                                                          has_ifclass ? ifclass.c_str() : nullptr);
                for (xmlNodePtr pc : element_children(c))
                    if (named(pc, "characteristic"))
                        Ets_Nt_Import_Port_Characteristic_Add(port, prop(pc, "name").c_str(), prop(pc, "value").c_str());
            }
        }
        EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(staging, model, 0);
        EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
        // The handle is copied out before the list is destroyed. An empty list leaves `node`
        // invalid, which is counted as a skipped node below.
        if (Ets_Obj_List_Count_Get(made) > 0) Ets_Obj_List_Object_Get(&node, made, 0);
        Ets_Obj_List_Destroy(made);
        if (Ets_Obj_Invalid(node)) {
            skip("node that could not be made");
            return;
        }
        nodes.emplace(name, node);
        for (xmlNodePtr c : element_children(el))
            if (named(c, "attr")) attr_set(node, prop(c, "name"), prop(c, "value"));
    }

    static void characteristic_add(EtsT_Nt_Import_Object *obj, xmlNodePtr c) {
        const std::string name = prop(c, "name"), value = prop(c, "value");
        bool scored = false;
        const std::string score = prop(c, "score", &scored);
        // The presence of "score" picks the call, not its value: score="0" still adds a scored
        // characteristic. A score that does not start with a number is read as 0, and a missing
        // comparison becomes "Equals".
        if (!scored) {
            Ets_Nt_Import_Object_Characteristic_Add(obj, name.c_str(), value.c_str());
            return;
        }
        bool has_comparison = false;
        const std::string comparison = prop(c, "comparison", &has_comparison);
        Ets_Nt_Import_Object_Characteristic_Score_Add(obj, name.c_str(), value.c_str(), std::strtod(score.c_str(), nullptr),
                                                      has_comparison ? comparison.c_str() : "Equals",
                                                      prop(c, "pass_to_devcr") == "true" ? 1 : 0);
    }

    /* The node a link end names: the document's, the model's by name, or by hierarchical name. */
    EtsT_Obj_Handle end_node(const std::string &name) {
        // The document's own names come first, so a link joins the node read or reused under that
        // name before the model is searched.
        auto it = nodes.find(name);
        if (it != nodes.end()) return it->second;
        EtsT_Obj_Handle n;
        if (!name.empty() && Ets_Obj_Invalid(Ets_Topo_Node_Find(&n, model, name.c_str()))) {
            // For example, "A.r1" is looked up as "top.A.r1".
            Ets_Obj_From_Hname_Get(&n, model, ("top." + name).c_str());
            // A hierarchical name can also lead to something other than a node, such as a subnet.
            // Resetting the handle then lets callers test for an invalid handle alone.
            if (Ets_Obj_Type_Get(n) != ETSC_OBJ_TYPE_NODE) Ets_Obj_Invalid_Get(&n);
        }
        return n;
    }

    /* 1 when a link of the model joins port `pa` of `a` and port `pb` of `b`, either way round. */
    static bool link_present(EtsT_Obj_Handle a, const std::string &pa, EtsT_Obj_Handle b, const std::string &pb) {
        EtsT_Obj_List *between = Ets_Obj_List_Create();
        Ets_Topo_Connect_List_Get(a, b, ETSC_OBJTYPE_ANY, between);
        bool hit = false;
        for (int32_t i = 0, n = Ets_Obj_List_Count_Get(between); i < n && !hit; ++i) {
            EtsT_Obj_Handle link, n0, n1;
            Ets_Obj_List_Object_Get(&link, between, i);
            char p0[1024] = "", p1[1024] = "";
            // A link with an end that cannot be read is no match, and the search goes on with the
            // next one.
            if (!Ets_Topo_Link_End_Get(link, 0, &n0, p0, sizeof p0) || !Ets_Topo_Link_End_Get(link, 1, &n1, p1, sizeof p1))
                continue;
            // Nodes and ports are compared in pairs. With r1 port P0 and r2 port P1 asked for, a
            // link stored as r2/P1 to r1/P0 matches, but r1/P1 to r2/P0 does not.
            hit = (Ets_Obj_Equal(n0, a) && Ets_Obj_Equal(n1, b) && pa == p0 && pb == p1) ||
                  (Ets_Obj_Equal(n0, b) && Ets_Obj_Equal(n1, a) && pb == p0 && pa == p1);
        }
        Ets_Obj_List_Destroy(between);
        return hit;
    }

    // Runs after all nodes are known. A link with a missing end is counted and skipped, and one
    // already joining the same two ports is left alone, attributes included, so parallel links are
    // kept apart by their ports.
    void link_read(xmlNodePtr el) {
        const std::string name = prop(el, "name"), src = prop(el, "srcNode"), dest = prop(el, "destNode");
        const std::string src_port = prop(el, "srcPort"), dest_port = prop(el, "destPort");
        EtsT_Obj_Handle a = end_node(src), b = end_node(dest);
        if (Ets_Obj_Invalid(a) || Ets_Obj_Invalid(b)) {
            // Only the first failure is kept in words, the rest just add to the count. An unnamed
            // link reads like: r1 <-> r9 (no node "r9"). When both ends are missing, the source is
            // the one named.
            if (unresolved_links++ == 0)
                first_unresolved =
                    (name.empty() ? src + " <-> " + dest : name) + " (no node \"" + (Ets_Obj_Invalid(a) ? src : dest) + "\")";
            return;
        }
        if (link_present(a, src_port, b, dest_port)) return;
        EtsT_Obj_Handle link;
        Ets_Topo_Link_Create(&link, a, src_port.c_str(), b, dest_port.c_str(), name.empty() ? nullptr : name.c_str(), 1);
        if (Ets_Obj_Invalid(link)) return;
        bool has_model = false;
        const std::string link_model = prop(el, "model", &has_model);
        // The model is set before the "attr" children, so attr_set checks their names against the
        // link with its model in place.
        if (has_model) Ets_Obj_Attr_Set_Text(link, "model", link_model.c_str());
        for (xmlNodePtr c : element_children(el)) {
            if (!named(c, "attr")) continue;
            // Searching with rfind from position 0 can match only at the start, so it is a prefix
            // test: "Node A Interface Aliases [0]" passes whatever the brackets hold. Node A is
            // end 0, the source the link was created from, and node B is end 1.
            const std::string attr = prop(c, "name"), value = prop(c, "value");
            /* The interface aliases of a link end become aliases of the link. */
            if (attr.rfind("Node A Interface Aliases [", 0) == 0)
                dci_gen_link_aliases_for_one_endpoint_set(link, 0, value.c_str(), nullptr, nullptr);
            else if (attr.rfind("Node B Interface Aliases [", 0) == 0)
                dci_gen_link_aliases_for_one_endpoint_set(link, 1, value.c_str(), nullptr, nullptr);
            else attr_set(link, attr, value);
        }
    }

    // Logs up to three messages, one for each kind of omission that occurred, and nothing when all
    // was taken over. Skipped elements come out sorted by name with their counts, as in "demand
    // (1), path (2)".
    void report(const std::string &path) const {
        if (!skipped.empty()) {
            std::string list;
            for (const auto &[what, count] : skipped)
                list += (list.empty() ? "" : ", ") + what + " (" + std::to_string(count) + ")";
            Ets_Msg_Info_Logged(0, "XML import:", ("Skipped in " + path + ": " + list + ".").c_str(),
                                "This host does not import MPLS paths, PVC demands or elements it does not know.");
        }
        if (unresolved_links > 0)
            Ets_Msg_Info_Logged(0, "XML import:",
                                (std::to_string(unresolved_links) + " link(s) of " + path +
                                 " name nodes that are not in the model and were skipped.")
                                    .c_str(),
                                ("First: " + first_unresolved).c_str());
        if (!unknown_attrs.empty()) {
            std::string list;
            for (const std::string &a : unknown_attrs) list += (list.empty() ? "" : ", ") + a;
            Ets_Msg_Info_Logged(0, "XML import:", ("Attributes the model does not have were ignored: " + list + ".").c_str(),
                                nullptr);
        }
    }
};

/* Reads the file's contents into *out; the reason when it cannot be read, else "". */
std::string file_read(const char *path, std::string *out) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st)) return "no such file";
    // Refuses directories, pipes and devices before opening, since opening or reading a pipe could
    // wait without end. Symbolic links are followed, so a link to a regular file is accepted.
    if (!std::filesystem::is_regular_file(st)) return "not a regular file";
    // Cleared so that a failure below reports its own cause and not an error left by an earlier
    // call.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buf;
    // An empty file sets the fail state on `buf`, not on `in`, so it counts as read with empty
    // contents and is then refused by the parser.
    if (in) buf << in.rdbuf();
    if (!in || in.bad()) return errno ? std::strerror(errno) : "read error";
    *out = buf.str();
    return "";
}

void failure(const std::string &what, const std::string &why) {
    Ets_Msg_Info_Logged(0, "XML import:", (what + (why.empty() ? "" : ": " + why)).c_str(), "Nothing was imported.");
}

} // namespace

// Returns 1 once the document has been walked, even if parts were skipped and reported, and 0 when
// it could not be used. The file, the parse, the root element and the staging model are all
// checked before container_read makes the first object, which keeps the "Nothing was imported." of
// failure() true. The last two parameters are ignored.
extern "C" int32_t Ets_Xml_Import(EtsT_Obj_Handle model, const char *path, int32_t, int32_t) noexcept {
    FIN("Ets_Xml_Import (model, path, flag_a, flag_b)");
    try {
        if (Ets_Model_Invalid(model)) {
            failure("No model to import the network description into", "");
            return 0;
        }
        if (!path || !*path) {
            failure("No network description file was given", "");
            return 0;
        }
        std::string text;
        if (const std::string why = file_read(path, &text); !why.empty()) {
            failure(std::string("The network description ") + path + " cannot be read", why);
            return 0;
        }
        /* Read from memory, so no file name reaches libxml2's input handlers (standard input,
         * URLs, compressed files); no network, no external DTD or entities, errors kept here. */
        if (text.size() > static_cast<size_t>(INT32_MAX)) {
            // xmlCtxtReadMemory takes the size as an int, so a larger text would not survive the
            // cast below.
            failure(std::string("The network description ") + path + " is too large", "");
            return 0;
        }
        std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
        if (!ctxt) {
            failure("Out of memory", "");
            return 0;
        }
        // Declared after the context, so it is freed first. `path` serves only as the document's
        // name here; the bytes come from `text`.
        std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
            xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()), path, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
            xmlFreeDoc);
        // Stays as the reason when the parser fails without recording an error.
        std::string why = "not well-formed XML";
        if (const xmlError *e = xmlCtxtGetLastError(ctxt.get()); !doc && e && e->message) {
            // The error belongs to the context, so its text is copied while the context lives.
            // libxml2 usually ends messages with a newline, which is trimmed to fit the one-line
            // report.
            why = "line " + std::to_string(e->line) + ": " + e->message;
            while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        }
        if (!doc) {
            failure(std::string("The network description ") + path + " is malformed", why);
            return 0;
        }
        xmlNodePtr root = xmlDocGetRootElement(doc.get());
        if (!named(root, "network")) {
            failure(std::string("The file ") + path + " is no network description", "its root element is not \"network\"");
            return 0;
        }
        // Declared after `doc`, so it is destroyed before the document its link elements point
        // into.
        Import imp;
        imp.model = model;
        Ets_Topo_Top_Get(&imp.top, model);
        imp.staging = Ets_Nt_Import_Model_Create();
        if (!imp.staging) {
            failure("Out of memory", "");
            return 0;
        }
        imp.container_read(root, imp.top, "");
        for (xmlNodePtr l : imp.links) imp.link_read(l);
        imp.report(path);
        return 1;
    } catch (...) {
        // C callers cannot receive a C++ exception, and leaving a noexcept function with one would
        // end the process, so failures such as running out of memory become a plain 0.
        return 0;
    }
}
