/* The core of a run that the run defines: mode checks, options, summary, the import loop and the
 * network build, the options written back, and the end of the run. */
#ifndef PELLARIN_RUN_RUN_CORE_H
#define PELLARIN_RUN_RUN_CORE_H

#include <stdint.h>

#include "import/rtr_import_start_internal.h"

struct RtrT_State;

/* Set when the model's options name a Tovi Server project other than "None". */
extern int32_t rtr_import_model_from_server;

/* One run from a start state (automated: automation task; configlet: configlet run). */
void rtr_import_start_core(RtrT_Start_Dbox_State *state, int32_t automated, int32_t configlet) noexcept;
void rtr_network_import_new(RtrT_Start_Dbox_State *state) noexcept;
void rtr_network_state_init(struct RtrT_State *run_state, RtrT_Start_Dbox_State *state) noexcept;
/* The last step of the network build: summary file, run state and caches released, post-ops. */
void rtr_network_import_complete_callback(struct RtrT_State *run_state) noexcept;
void rtr_gui_reset_incremental_import_flags() noexcept;
void rtr_gui_rtr_import_start_core_mem_cleanup() noexcept;
/* Loads the options saved with the model ("top.import_information") into the run options and
 * rtr_import_assist_files; configlet runs leave the assist files alone. */
void rtr_import_load_options(int32_t configlet) noexcept;

#endif
