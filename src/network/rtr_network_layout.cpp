/* Subnet layout and scaling of an import, and the location record. */
#include "network/rtr_network_layout.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_row.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "dci_link.h"
#include "dci_ma.h"
#include "ets_msg.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_network_messages.h"
#include "prg_geo.h"
#include "prg_pref.h"
#include "vos.h"
#include "vos_file.h"

RTR_POOL(RtrT_Location, 4);

extern "C" {
VosT_Boolean rtr_ma_file_loc_info_set = 0;
VosT_Boolean tovisi_Location_Info_Present = 0;
}

namespace {

constexpr const char kImportedNetwork[] = "Imported Network";

std::string rtr_name_of(EtsT_Obj_Handle h) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get(h, "name", buf) == 1 ? std::string(buf) : std::string();
}

double rtr_double_of(EtsT_Obj_Handle h, const char *name) {
    double v = 0.0;
    Ets_Obj_Attr_Get(h, name, &v);
    return v;
}

} // namespace

EtsT_Layout_Options rtr_layout_options_template(void) noexcept {
    EtsT_Layout_Options options;
    std::memset(&options, 0, sizeof options);
    options.flags = 7;
    options.spacing = 50;
    options.margin = 0.1;
    return options;
}

extern "C" void rtr_set_tovisi_location_set(VosT_Boolean info_present) noexcept { tovisi_Location_Info_Present = info_present; }

extern "C" double rtr_network_default_subnet_span_get(int num_nodes) noexcept {
    return num_nodes < 4 ? 0.00269500370022 : num_nodes * 0.00449167283371;
}

void rtr_check_ma_for_logical_subnet_use(PrgT_List *ma_file_lptr) noexcept {
    FIN("rtr_check_ma_for_logical_subnet_use (ma_file_lptr)");
    rtr_ma_file_loc_info_set = 0;
    for (int32_t i = 0, n = prg_list_size(ma_file_lptr); i < n && !rtr_ma_file_loc_info_set; ++i) {
        const char *file = rtr_list_at<const char>(ma_file_lptr, i);
        if (!file) continue;
        PrgT_List *names = Ets_Ma_File_Block_Name_List_Get(file);
        if (!names) continue;
        for (const char *name : rtr_list_of<const char>(names)) {
            if (name && (std::strcmp(name, "location_specifications") == 0 || std::strcmp(name, "subnet_specifications") == 0)) {
                rtr_ma_file_loc_info_set = 1;
                break;
            }
        }
        prg_list_destroy(names, 1);
    }
}

void rtr_do_ma_subnets_layout(const EtsT_Layout_Options *options, EtsT_Obj_Handle subnet) noexcept {
    if (Ets_Obj_Invalid(subnet)) return;
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    EtsT_Obj_List *children = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(subnet, ETSC_OBJTYPE_SUBNET, children);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(children); i < n; ++i) {
        EtsT_Obj_Handle child = Ets_Obj_List_Object_Get(nullptr, children, i);
        if (rtr_name_of(child) == kImportedNetwork) continue;
        EtsT_Layout_Options copy = *options;
        rtr_do_ma_subnets_layout(&copy, child);
    }
    Ets_Obj_List_Destroy(children);
    EtsT_Layout_Options copy = *options;
    Ets_Layout_Subnet(model, subnet, &copy);
}

EtsT_Obj_Handle rtr_get_import_network_handle(EtsT_Obj_Handle top) noexcept {
    EtsT_Obj_List *children = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(top, ETSC_OBJTYPE_SUBNET, children);
    EtsT_Obj_Handle hit = Ets_Obj_Invalid_Get(nullptr);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(children); i < n; ++i) {
        EtsT_Obj_Handle child = Ets_Obj_List_Object_Get(nullptr, children, i);
        if (rtr_name_of(child) == kImportedNetwork) {
            hit = child;
            break;
        }
    }
    Ets_Obj_List_Destroy(children);
    return hit;
}

void rtr_router_clump_layout_lists_destroy(EtsT_Layout_Options *options) noexcept {
    if (!options) return;
    if (options->clump_lptr) {
        while (prg_list_size(options->clump_lptr) > 0) {
            auto *clump = static_cast<unsigned char *>(prg_list_remove(options->clump_lptr, -2));
            if (!clump) continue;
            EtsT_Obj_List *list = nullptr;
            std::memcpy(&list, clump + 40, sizeof list);
            Ets_Obj_List_Destroy(list);
            prg_mem_free(clump);
        }
        prg_list_destroy(options->clump_lptr, 0);
        options->clump_lptr = nullptr;
    }
    if (options->obj_lptr) {
        Ets_Obj_List_Destroy(options->obj_lptr);
        options->obj_lptr = nullptr;
    }
}

void rtr_scale_subnet_span(EtsT_Obj_Handle subnet, EtsT_Layout_Options *options) noexcept {
    FIN("rtr_scale_subnet_span (subnet, options)");
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    const bool is_top = rtr_name_of(subnet) == "top";
    options->flags &= ~2;
    Dci_Utility_Set_Logical_Subnet_Import_Option(0);
    double w = 0.0, h = 0.0;
    // The spans give the view in every run (an incremental run would otherwise collapse the view
    // to a point); only a full run fits them to the window and writes them back.
    if (!is_top) {
        w = rtr_double_of(subnet, "x span");
        h = rtr_double_of(subnet, "y span");
    }
    if (!is_top && !RtrE_Incremental_Import) {
        if (w == h) {
            int32_t vw = 0, vh = 0;
            Ets_Nt_Model_Visible_Bounds_Get(model, &vw, &vh);
            if (vw > vh && vh > 0) {
                w = static_cast<double>(vw) / vh * h;
                rtr_row(subnet).real_always("x span", w);
            } else if (vw > 0) {
                h = static_cast<double>(vh) / vw * w;
                rtr_row(subnet).real_always("y span", h);
            }
        }
    }
    Ets_Layout_Subnet(model, subnet, options);
    if (is_top) return;
    const double x = rtr_double_of(subnet, "x position"), y = rtr_double_of(subnet, "y position");
    double view_w = w, view_h = h, span_w = 2 * w, span_h = 2 * h;
    if (2 * w > 360.0 || 2 * h > 180.0) {
        view_w = w / 1.1;
        view_h = h / 1.1;
        span_w = w;
        span_h = h;
    }
    Ets_Nt_Subnet_View_Coords_Set(subnet, x - view_w / 2, y + view_h / 2, x + view_w / 2, y - view_h / 2);
    if (!RtrE_Incremental_Import) {
        rtr_row(subnet).real_always("x span", span_w).real_always("y span", span_h);
    }
}

extern "C" void rtr_resize_subnet_span(EtsT_Obj_Handle subnet, void *) noexcept {
    FIN("rtr_resize_subnet_span (subnet, construction_state)");
    if (Ets_Obj_Invalid(subnet)) return;
    Ets_Nt_Subnet_Grid_Properties_Set(subnet, ETSC_GRID_PROPERTY_SPAN, ETSC_GRID_SPAN_SET);
    int32_t a = 0, b = 0, c = 0;
    const int32_t import_type = Dci_Utility_Import_Type_Current_Get(&a, &b, &c);
    const int32_t option = import_type == 1 || import_type == 3 ? Dci_Utility_Get_Logical_Subnet_Import_Option() : 0;
    RtrT_Summary *summary = Rtr_Summary_Access();
    EtsT_Layout_Options options = rtr_layout_options_template();
    if (RtrE_Use_Logical_Subnets || option == 1) {
        if (rtr_ma_file_loc_info_set || tovisi_Location_Info_Present) {
            if (summary) summary->logical_subnets_created = 0;
            rtr_scale_subnet_span(subnet, &options);
        } else {
            EtsT_Obj_Handle model;
            Ets_Model_Current_Get(&model, 0);
            if (summary) summary->logical_subnets_created = 1;
            if (rtr_name_of(subnet) != "top")
                Ets_Nt_Subnet_Grid_Properties_Set(subnet, ETSC_GRID_PROPERTY_EXTENT, ETSC_GRID_EXTENT_LOGICAL_SUBNET);
            Ets_Layout_Subnet(model, subnet, &options);
            Dci_Utility_Set_Logical_Subnet_Import_Option(1);
        }
    } else {
        rtr_scale_subnet_span(subnet, &options);
    }
    rtr_router_clump_layout_lists_destroy(&options);
}

void rtr_network_build_model_layout(void *construction_state) noexcept {
    FIN("rtr_network_build_model_layout (construction_state)");
    VosT_Date start = 0;
    Vos_Date_Current_Get(&start);
    EtsT_Obj_Handle model, top;
    Ets_Model_Current_Get(&model, 0);
    Ets_Topo_Top_Get(&top, model);
    EtsT_Layout_Options options = rtr_layout_options_template();
    rtr_do_ma_subnets_layout(&options, top);
    EtsT_Obj_Handle imported = rtr_get_import_network_handle(top);
    if (Ets_Obj_Invalid(imported)) return;
    if (!RtrE_Incremental_Import && (Dci_Utility_Get_Logical_Subnet_Import_Option() == 0 || !RtrE_Use_Logical_Subnets ||
                                     rtr_ma_file_loc_info_set || tovisi_Location_Info_Present)) {
        const int32_t count = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE);
        const double s = rtr_network_default_subnet_span_get(count);
        Ets_Nt_Subnet_Grid_Properties_Set(imported, ETSC_GRID_PROPERTY_EXTENT, ETSC_GRID_EXTENT_IMPORT_DEFAULT);
        const double centre = -s + 0.5 * (s - (-s));
        rtr_row(imported)
            .real_always("x position", centre)
            .real_always("y position", centre)
            .real_always("x span", 2 * s)
            .real_always("y span", 2 * s);
        Ets_Nt_Subnet_Grid_Properties_Set(imported, ETSC_GRID_PROPERTY_SPAN, ETSC_GRID_SPAN_SET);
    }
    rtr_resize_subnet_span(imported, construction_state);
    double grid = 0.0;
    Ets_Nt_Subnet_Grid_Properties_Get(imported, ETSC_GRID_PROPERTY_UNIT, &grid);
    double ratio = 2.0;
    if (prg_env_attr_value_get(3, "topology_import_threshold_ratio", &ratio) != 1) ratio = 2.0;
    EtsT_Obj_List *children = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(imported, ETSC_OBJTYPE_ANY, children);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(children); i < n; ++i) {
        EtsT_Obj_Handle child = Ets_Obj_List_Object_Get(nullptr, children, i);
        if (RtrE_Incremental_Import) {
            char data[ETSC_ATTR_TEXT_MAX + 1] = "";
            Ets_Obj_Attr_Get(child, "creation data", data);
            if (std::strstr(data, ".Edge Connectivity")) continue;
        }
        rtr_row(child).real_always("threshold", grid * ratio);
    }
    Ets_Obj_List_Destroy(children);
    rtr_router_clump_layout_lists_destroy(&options);
    VosT_Date end = 0;
    Vos_Date_Current_Get(&end);
    rtr_network_timing_log(RTR_MSG_LAYOUT_TIME, nullptr, end - start);
}

void rtr_network_build_ma_files_apply_after_layout(RtrT_State *state_ptr) noexcept {
    if (!state_ptr || prg_list_size(state_ptr->assist_file_lptr) == 0) return;
    for (const char *block : {"object_attributes", "subnet_specifications", "object_specifications", "location_specifications"})
        Ets_Ma_Files_Apply(state_ptr->assist_file_lptr, block, nullptr, 0);
}

RtrT_Location *rtr_location_create(void) noexcept {
    auto *location = static_cast<RtrT_Location *>(prg_pmo_alloc(rtr_pool_get<RtrT_Location>()));
    if (location) std::memset(location, 0, sizeof *location);
    return location;
}

void rtr_location_calculate_lat_longs(const char *node_name, RtrT_Location *location_ptr) noexcept {
    FIN("rtr_location_calculate_lat_longs (node_name, location_ptr)");
    if (!location_ptr || location_ptr->computed || !location_ptr->data) return;
    const char *data = location_ptr->data;
    switch (location_ptr->type) {
    case 1:
        /* Marked computed also when the text does not read: it is not read again. */
        std::sscanf(data, "%lf,%lf", &location_ptr->latitude, &location_ptr->longitude);
        location_ptr->computed = 1;
        break;
    case 2: {
        double npa = 0.0, nxx = 0.0;
        /* Outside the int range the numbers name no exchange. */
        const bool read = std::sscanf(data, "%lf,%lf", &npa, &nxx) == 2 && std::fabs(npa) < 1e9 && std::fabs(nxx) < 1e9;
        if (read && prg_geo_npa_nxx_to_long_lat(static_cast<int32_t>(npa), static_cast<int32_t>(nxx), &location_ptr->longitude,
                                                &location_ptr->latitude) == 1)
            location_ptr->computed = 1;
        else Ets_Msg_Info_Logged(0, RTR_MSG_LOCATION_TITLE, RTR_MSG_LOCATION_NO_NPA_NXX, node_name ? node_name : "");
        break;
    }
    case 3: {
        const char *comma = std::strchr(data, ',');
        if (!comma) break;
        std::string city(data, static_cast<size_t>(comma - data));
        const char *state_end = std::strchr(comma + 1, ',');
        std::string state = state_end ? std::string(comma + 1, static_cast<size_t>(state_end - comma - 1)) : comma + 1;
        Dci_String_Whitespace_Clean(city.data());
        Dci_String_Whitespace_Clean(state.data());
        if (prg_geo_city_state_country_to_long_lat(city.c_str(), state.c_str(), "US", &location_ptr->longitude,
                                                   &location_ptr->latitude) == 1)
            location_ptr->computed = 1;
        else Ets_Msg_Info_Logged(0, RTR_MSG_LOCATION_TITLE, RTR_MSG_LOCATION_NO_CITY_STATE, node_name ? node_name : "");
        break;
    }
    default:
        break;
    }
}

void rtr_location_destroy(RtrT_Location *location_ptr) noexcept {
    if (!location_ptr) return;
    prg_mem_free(location_ptr->data);
    prg_mem_free(location_ptr);
}
