/* `pellarin show PROJECT [--node NAME]... [--all] [--links] [--columns]`: prints a saved model for a
 * person: the subnets and nodes, the attributes of the nodes named, or the links with their ends;
 * or for a check, the columns the import filled per node model. */
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "commands.h"
#include "ets_nt_node.h"
#include "ets_obj_print.h"
#include "ets_obj_refused.h"
#include "ets_path.h"
#include "ets_selection.h"
#include "ets_topo.h"

namespace {

void show_usage(FILE *f) {
    std::fputs("usage: pellarin show PROJECT [--node NAME]... [--all] [--links] [--columns]\n"
               "  prints the model saved in PROJECT: its subnets and nodes, the aliases, ports\n"
               "  (with their types) and attributes of node NAME (found by its name or any\n"
               "  alias; --node given again shows each node in turn; a table or compound is\n"
               "  shown when it holds a value, every one with --all), or its links with their\n"
               "  two ends; --columns prints each column that holds a value in some node\n"
               "  or path of the model, once per model, as MODEL<tab>COLUMN (the column\n"
               "  names from the node down joined by '.', without row indexes)\n",
               f);
}

std::string text_of(EtsT_Obj_Handle h, const char *path) {
    char buf[1024] = "";
    return Ets_Obj_Attr_Get_Text(h, path, buf, sizeof buf) == 1 ? buf : "";
}

void show_summary(EtsT_Obj_Handle model, FILE *f) {
    char name[256] = "";
    Ets_Model_Name_Get(model, name, sizeof name);
    int32_t subnets = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_SUBNET);
    int32_t nodes = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE);
    int32_t links = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_LINK);
    std::fprintf(f, "Model: %s\n%d subnet%s, %d node%s, %d link%s\n", name, subnets, subnets == 1 ? "" : "s", nodes,
                 nodes == 1 ? "" : "s", links, links == 1 ? "" : "s");
    if (subnets) std::fputs("\nSubnets:\n", f);
    for (int32_t i = 0; i < subnets; ++i) {
        EtsT_Obj_Handle s = Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_SUBNET, i);
        std::fprintf(f, "  %s (%d node%s)\n", text_of(s, "name").c_str(), Ets_Topo_Child_Count_Get(s, ETSC_OBJTYPE_NODE),
                     Ets_Topo_Child_Count_Get(s, ETSC_OBJTYPE_NODE) == 1 ? "" : "s");
    }
    if (nodes) std::fputs("\nNodes:\n", f);
    for (int32_t i = 0; i < nodes; ++i) {
        EtsT_Obj_Handle n = Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_NODE, i);
        char model_name[256] = "";
        Ets_Obj_Attr_Symbol_Get(n, "model", model_name, sizeof model_name);
        int32_t node_links = Ets_Topo_Assoc_Count_Get(n, 0, ETSC_OBJTYPE_LINK);
        std::fprintf(f, "  %-32s %-16s %d link%s\n", text_of(n, "name").c_str(), model_name, node_links,
                     node_links == 1 ? "" : "s");
    }
    // Paths (LSPs) run over nodes: each with the nodes it joins, head end first.
    int32_t paths = Ets_Model_Path_Count_Get(model);
    if (paths) std::fputs("\nPaths:\n", f);
    for (int32_t i = 0; i < paths; ++i) {
        EtsT_Obj_Handle p = Ets_Model_Path_Get(nullptr, model, i);
        std::string over;
        for (int32_t k = 0, n = Ets_Topo_Assoc_Count_Get(p, 4, ETSC_OBJTYPE_NODE); k < n; ++k)
            over += (k ? " -> " : "") + text_of(Ets_Topo_Assoc_Get(nullptr, p, 4, ETSC_OBJTYPE_NODE, k), "name");
        char model_name[256] = "";
        Ets_Obj_Attr_Symbol_Get(p, "model", model_name, sizeof model_name);
        std::fprintf(f, "  %-32s %-20s %s\n", text_of(p, "name").c_str(), model_name, over.c_str());
    }
    // Objects that hold data for the model as a whole (the saved import options) are no nodes.
    int32_t others = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_UTILITY);
    if (others) std::fputs("\nModel data:\n", f);
    for (int32_t i = 0; i < others; ++i) {
        EtsT_Obj_Handle o = Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_UTILITY, i);
        char model_name[256] = "";
        Ets_Obj_Attr_Symbol_Get(o, "model", model_name, sizeof model_name);
        std::fprintf(f, "  %-32s %s\n", text_of(o, "name").c_str(), model_name);
    }
    // The editor's view: what is selected, in selection order, and what it is zoomed to.
    if (EtsT_Obj_List *selected = Ets_Obj_List_Create()) {
        Ets_Model_Selection_List_Get(model, selected);
        if (Ets_Obj_List_Count_Get(selected) > 0) {
            std::fputs("\nSelected:", f);
            for (int32_t i = 0; i < Ets_Obj_List_Count_Get(selected); ++i) {
                EtsT_Obj_Handle o;
                Ets_Obj_List_Object_Get(&o, selected, i);
                std::fprintf(f, " %s", text_of(o, "name").c_str());
            }
            std::fputc('\n', f);
        }
        Ets_Obj_List_Destroy(selected);
    }
    EtsT_Obj_Handle zoom;
    if (Ets_Model_Zoom_Target_Get(model, &zoom) == 1) std::fprintf(f, "Zoom: %s\n", text_of(zoom, "name").c_str());
}

int show_node(EtsT_Obj_Handle model, const char *name, bool all, FILE *f) {
    EtsT_Obj_Handle n = Ets_Topo_Node_Find(nullptr, model, name);
    // A node is also known by its aliases, such as the host name as its configuration spelled it.
    if (Ets_Obj_Invalid(n)) n = Ets_Nt_Node_By_Alias_Find(nullptr, model, name);
    if (Ets_Obj_Invalid(n)) {
        std::fprintf(stderr, "pellarin show: no node named \"%s\"\n", name);
        return exit_failure;
    }
    char model_name[256] = "";
    Ets_Obj_Attr_Symbol_Get(n, "model", model_name, sizeof model_name);
    std::fprintf(f, "Node %s (model %s)\n", text_of(n, "name").c_str(), model_name);
    if (PrgT_List *aliases = Ets_Nt_Node_Aliases_Get(n)) {
        std::fputs("  aliases:", f);
        for (int32_t i = 0; i < prg_list_size(aliases); ++i)
            std::fprintf(f, " %s", static_cast<const char *>(prg_list_access(aliases, i)));
        std::fputc('\n', f);
        prg_list_destroy(aliases, 1);
    }
    // The ports the node was made with, each with its type (the kind of link it takes).
    PrgT_List *port_names = prg_list_create(), *port_types = prg_list_create();
    if (Ets_Nt_Node_Port_Types_Get(n, port_names, port_types) > 0) {
        std::fputs("  ports:\n", f);
        for (int32_t i = 0; i < prg_list_size(port_names); ++i)
            std::fprintf(f, "    %-32s %s\n", static_cast<const char *>(prg_list_access(port_names, i)),
                         static_cast<const char *>(prg_list_access(port_types, i)));
    }
    prg_list_destroy(port_names, 1);
    prg_list_destroy(port_types, 1);
    // A node model has a table for every protocol; those the import left empty are noise.
    if (all) Ets_Obj_Print(n, f, 2);
    else Ets_Obj_Print_Held(n, f, 2);
    return exit_ok;
}

void show_links(EtsT_Obj_Handle model, FILE *f) {
    int32_t links = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_LINK);
    std::fprintf(f, "%d link%s\n", links, links == 1 ? "" : "s");
    for (int32_t i = 0; i < links; ++i) {
        EtsT_Obj_Handle l = Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_LINK, i);
        std::string ends[2];
        for (int e = 0; e < 2; ++e) {
            EtsT_Obj_Handle node;
            char port[256] = "";
            Ets_Topo_Link_End_Get(l, e, &node, port, sizeof port);
            ends[e] = text_of(node, "name");
            if (*port) ends[e] += std::string(" [") + port + "]";
        }
        bool duplex = Ets_Topo_Assoc_Count_Get(l, 3, ETSC_OBJTYPE_NODE) == 2;
        std::fprintf(f, "  %s: %s %s %s\n", text_of(l, "name").c_str(), ends[0].c_str(), duplex ? "<->" : "->", ends[1].c_str());
        Ets_Obj_Print(l, f, 4);
    }
}

/* The columns some node or path (such as an LSP) of the model holds a value in, by its model's
 * name: what the writers reached. Utility objects and links are written by the host. */
void show_columns(EtsT_Obj_Handle model, FILE *f) {
    std::set<std::string> lines;
    auto add = [&](EtsT_Obj_Handle o) {
        char model_name[256] = "";
        Ets_Obj_Attr_Symbol_Get(o, "model", model_name, sizeof model_name);
        struct Sink {
            std::set<std::string> *lines;
            std::string prefix;
        } sink{&lines, std::string(model_name) + "\t"};
        Ets_Obj_Written_Columns(
            o,
            [](const char *column, void *context) {
                auto *s = static_cast<Sink *>(context);
                s->lines->insert(s->prefix + column);
            },
            &sink);
    };
    for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE); i < n; ++i)
        add(Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_NODE, i));
    for (int32_t i = 0, n = Ets_Model_Path_Count_Get(model); i < n; ++i) add(Ets_Model_Path_Get(nullptr, model, i));
    for (const std::string &line : lines) std::fprintf(f, "%s\n", line.c_str());
}

} // namespace

int pellarin_cmd_show(int argc, char **argv) {
    const char *project = nullptr;
    std::vector<const char *> nodes;
    bool links = false, columns = false, all = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            show_usage(stdout);
            return exit_ok;
        }
        if (std::strcmp(argv[i], "--links") == 0) {
            links = true;
        } else if (std::strcmp(argv[i], "--all") == 0) {
            all = true;
        } else if (std::strcmp(argv[i], "--columns") == 0) {
            columns = true;
        } else if (std::strcmp(argv[i], "--node") == 0 && i + 1 < argc) {
            nodes.push_back(argv[++i]);
        } else if (argv[i][0] == '-' || project) {
            std::fprintf(stderr, "pellarin show: unexpected argument %s\n", argv[i]);
            show_usage(stderr);
            return exit_usage;
        } else {
            project = argv[i];
        }
    }
    if (!project) {
        show_usage(stderr);
        return exit_usage;
    }
    char err[1024] = "";
    EtsT_Obj_Handle model;
    if (Ets_Project_Load(project, &model, err, sizeof err) != 1) {
        std::fprintf(stderr, "pellarin show: %s\n", err);
        return exit_failure;
    }
    if (!nodes.empty()) {
        // Every node named is shown; a name that finds none fails the command after the others.
        int status = exit_ok;
        for (const char *node : nodes)
            if (show_node(model, node, all, stdout) != exit_ok) status = exit_failure;
        return status;
    }
    if (columns) show_columns(model, stdout);
    else if (links) show_links(model, stdout);
    else show_summary(model, stdout);
    return exit_ok;
}
