/* The one-device configlet dialog "apply_configlets": the user types or loads configuration
 * commands for one device, saves them as a configlet next to the device's base configuration
 * file ("<base path>.<date suffix>.cgt") and applies them at once by a configlet import of the
 * device. With several configuration files the options choose the file the configlet belongs to.
 * The global configlet dialog embeds this dialog's state for its editor. */
#ifndef PELLARIN_RTR_CGT_DBOX_H
#define PELLARIN_RTR_CGT_DBOX_H

#include <stdint.h>

#include "configlet/rgc_tree_state.h"
#include "core/rtr_export.h"
#include "ets_dbox.h"
#include "ets_obj.h"
#include "prg.h"

typedef struct RtrT_Cgt_Dbox_State {
    EtsT_Dbox *dbox_ptr;
    EtsT_Ctl *load_button_ptr;
    EtsT_Ctl *save_button_ptr;
    EtsT_Ctl *cmd_area_ptr;
    EtsT_Ctl *l2_button_ptr;
    EtsT_Ctl *l3_button_ptr;
    EtsT_Ctl *l3_sec_button_ptr;
    char *saved_file;                                /* the configlet saved last; owned */
    PrgT_List *saved_cmd_lptr;                       /* its lines; owned */
    Rgc_Device_Tree_Element_State *device_state_ptr; /* owned; NULL in the global dialog */
} RtrT_Cgt_Dbox_State;

RtrT_Cgt_Dbox_State *rtr_cgt_dbox_create_state(Rgc_Device_Tree_Element_State *device_state_ptr) noexcept;
void rtr_cgt_dbox_free_state(RtrT_Cgt_Dbox_State *cgt_state_ptr) noexcept;
/* 1 and the node's base configuration path (1024 bytes), or 0 after the log entry. */
int32_t rtr_cgt_get_base_config_filename(EtsT_Obj_Handle obj_handle, char *base_config_filename) noexcept;
/* Binds "button_load", "button_save" and "area_cmd". */
void rtr_cgt_init_controls(RtrT_Cgt_Dbox_State *cgt_state_ptr, EtsT_Dbox *dbox_ptr) noexcept;
void rtr_cgt_options_controls_init(RtrT_Cgt_Dbox_State *cgt_state_ptr) noexcept;
void rtr_cgt_options_reset(RtrT_Cgt_Dbox_State *cgt_state_ptr) noexcept;
/* The chosen kind: 1 (layer 3), 3 (layer 3 secondary) or 0. */
int32_t rtr_cgt_options_value_get(RtrT_Cgt_Dbox_State *cgt_state_ptr) noexcept;
void rtr_cgt_save_config_file(RtrT_Cgt_Dbox_State *cgt_state_ptr, PrgT_List *files_lptr) noexcept;
/* 1 when a new configlet file was written (the state then keeps `cmd_lptr`). */
int32_t rtr_cgt_write_config_file(RtrT_Cgt_Dbox_State *cgt_state_ptr, PrgT_List *cmd_lptr, PrgT_List *files_lptr) noexcept;
/* 1 when saving may go ahead: the lines differ from the configlet saved last. */
int32_t rtr_cgt_write_config_file_check(RtrT_Cgt_Dbox_State *cgt_state_ptr, PrgT_List *cmd_lptr) noexcept;
void rtr_cgt_set_saved_file(RtrT_Cgt_Dbox_State *cgt_state_ptr, const char *loaded_file, PrgT_List *cmd_lptr) noexcept;
void rtr_cgt_free_last_saved_file(RtrT_Cgt_Dbox_State *cgt_state_ptr) noexcept;
void rtr_cgt_read_and_display_config_file(RtrT_Cgt_Dbox_State *cgt_state_ptr, const char *filename) noexcept;

extern "C" {

RTR_API void rtr_cgt_dbox_launch(EtsT_Obj_Handle obj_handle) noexcept;
RTR_API void rtr_cgt_dbox_default_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                          void *data) noexcept;
RTR_API void rtr_cgt_dbox_help_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                       void *data) noexcept;
RTR_API void rtr_cgt_dbox_cancel_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                         void *data) noexcept;
RTR_API void rtr_cgt_dbox_l2_option_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                            void *data) noexcept;
RTR_API void rtr_cgt_dbox_l3_option_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                            void *data) noexcept;
RTR_API void rtr_cgt_dbox_l3_sec_option_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                                void *data) noexcept;
RTR_API void rtr_cgt_dbox_load_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                       void *data) noexcept;
RTR_API void rtr_cgt_dbox_save_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                       void *data) noexcept;
RTR_API void rtr_cgt_dbox_apply_handler(EtsT_Dbox *dbox_ptr, int32_t message, int32_t submessage, const char *ctl,
                                        void *data) noexcept;
/* File chooser callbacks: the client is a 1024-byte path buffer. */
RTR_API int32_t rtr_cgt_load_select_proc(void *client_state_ptr, const char *path, const char *type) noexcept;
RTR_API void rtr_cgt_load_close_proc(void *client_state_ptr, int32_t cancel_flag) noexcept;

} /* extern "C" */

#endif
