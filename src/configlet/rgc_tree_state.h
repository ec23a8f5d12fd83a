/* The states behind the configlet dialogs' tree elements: a plain element (root, subnet,
 * directory, file), a device or one of its configuration files, and a configlet assigned to a
 * device. Elements own their states: every element the dialogs create carries
 * rtr_cgtg_tree_elem_destroy_proc, which deletes the state through its virtual destructor. */
#ifndef PELLARIN_RGC_TREE_STATE_H
#define PELLARIN_RGC_TREE_STATE_H

#include <stdint.h>

#include <vector>

#include "core/rtr_export.h"
#include "ets_dbox.h"
#include "ets_obj.h"
#include "prg.h"
#include "vos_file.h"

typedef enum RgcT_Tree_Elem_Type : int32_t {
    RgcC_Tree_Elem_Other = 0,
    RgcC_Tree_Elem_Configlet = 1,
    RgcC_Tree_Elem_Device = 2,
    RgcC_Tree_Elem_Layer2_Config = 3,
    RgcC_Tree_Elem_Layer3_Config = 4,
    RgcC_Tree_Elem_Layer3_Sec_Config = 5,
} RgcT_Tree_Elem_Type;

/* A child the device filter took out of an element, with its index there. */
typedef struct RgcT_Removed_Element {
    EtsT_Tree_Element *tree_elem_ptr;
    int32_t position;
} RgcT_Removed_Element;

class Rgc_Tree_Element_State {
public:
    char *short_name = nullptr;
    char *full_path = nullptr;
    char *icon = nullptr;
    VosT_Date file_date = 0;
    PrgT_List *removed_element_lptr = nullptr;
    RgcT_Tree_Elem_Type type = RgcC_Tree_Elem_Other;

    /* Copies of the texts (NULL stays NULL); the file date of `full_path` (0 without one). */
    Rgc_Tree_Element_State(const char *short_name, const char *full_path, const char *icon) noexcept;
    virtual ~Rgc_Tree_Element_State();
    Rgc_Tree_Element_State(const Rgc_Tree_Element_State &) = delete;
    Rgc_Tree_Element_State &operator=(const Rgc_Tree_Element_State &) = delete;

    void add_removed_element(EtsT_Tree_Element *tree_elem_ptr, int32_t position) noexcept;
    EtsT_Tree_Element *get_removed_element_w_index(int32_t index) const noexcept;
    int32_t get_removed_element_pos_w_index(int32_t index) const noexcept;
    /* Frees every entry; the empty list stays. */
    void clear_removed_element_lptr() noexcept;
    int32_t get_num_removed_element() const noexcept;
};

class Rgc_Device_Tree_Element_State : public Rgc_Tree_Element_State {
public:
    EtsT_Obj_Handle obj_handle;
    char *device_type = nullptr;
    char *role = nullptr;
    int32_t filter_bits = 0; /* the bits of the first 32 filters the device is in */
    char *hostname = nullptr;
    PrgT_List *configs_lptr = nullptr; /* RgcT_Config_Info*: the device's configuration files */

    /* A device (type 2) or configuration element (3, 4, 5) of the node; reads the node's
     * "hostname" (for a configuration element the label and the host name joined by "-"). The
     * configuration-file list is built by set_configs_lptr. */
    Rgc_Device_Tree_Element_State(const char *short_name, const char *full_path, const char *icon, RgcT_Tree_Elem_Type type,
                                  EtsT_Obj_Handle obj_handle) noexcept;
    ~Rgc_Device_Tree_Element_State() override;

    /* The node's configuration files from row 0 of its "Import Information" (tables left out),
     * with the base configuration last as kind 0; NULL when the node has one file only. */
    void set_configs_lptr() noexcept;
    int32_t does_config_exist(const char *config) const noexcept;
    /* Kind 0: the base path; another kind: the first file of that kind, NULL when none. */
    const char *get_config_file_for_type(int32_t type) const noexcept;
    /* Membership of the filter with index `filter_index` (any number of filters); false for a
     * negative index. */
    void filter_join(int32_t filter_index) noexcept;
    bool in_filter(int32_t filter_index) const noexcept;

private:
    std::vector<bool> filters_; /* by filter index */
};

class Rgc_Cgt_Tree_Element_State : public Rgc_Tree_Element_State {
public:
    int32_t existing_cgt = 0;
    int32_t to_be_imported = 0;
    int32_t curr_order = -1;
    int32_t init_order = -1;
    int32_t last_imported = 0;
    int32_t checkmark_set = 0;

    Rgc_Cgt_Tree_Element_State(const char *short_name, const char *full_path, const char *icon, int32_t existing_cgt,
                               int32_t to_be_imported, int32_t last_imported, int32_t init_order) noexcept;
};

/* The state of an element, NULL when it has none. */
inline Rgc_Tree_Element_State *rgc_tree_state_of(EtsT_Tree_Element *e) noexcept {
    return static_cast<Rgc_Tree_Element_State *>(Ets_Tree_Element_State_Get(e));
}

/* The element's state as a configlet (NULL for another element) or as a device or configuration
 * element (NULL for another element). */
inline Rgc_Cgt_Tree_Element_State *rgc_cgt_state_of(EtsT_Tree_Element *e) noexcept {
    Rgc_Tree_Element_State *st = rgc_tree_state_of(e);
    return st && st->type == RgcC_Tree_Elem_Configlet ? static_cast<Rgc_Cgt_Tree_Element_State *>(st) : nullptr;
}
inline Rgc_Device_Tree_Element_State *rgc_device_state_of(EtsT_Tree_Element *e) noexcept {
    Rgc_Tree_Element_State *st = rgc_tree_state_of(e);
    return st && st->type >= RgcC_Tree_Elem_Device ? static_cast<Rgc_Device_Tree_Element_State *>(st) : nullptr;
}

/* Whether the configlet makes its device need a configlet import (always with export_mapping). */
int32_t rtr_cgtg_node_to_import_check(Rgc_Cgt_Tree_Element_State *cgt_ptr, int32_t export_mapping) noexcept;

extern "C" {
/* The destroy procedure of every element the configlet dialogs create: deletes its state. */
RTR_API void rtr_cgtg_tree_elem_destroy_proc(EtsT_Tree_Element *tree_elem_ptr) noexcept;
}

#endif
