/* The network build of one run, after the import loop: creation markers, link and PVC inference,
 * PVC attributes, tunnel clouds, model-assistant files, external AS nodes and edge LANs, layout,
 * VLAN and aggregation fix-ups, focus; then the end of the run. */
#ifndef PELLARIN_RTR_NETWORK_BUILD_H
#define PELLARIN_RTR_NETWORK_BUILD_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

typedef struct RtrT_State RtrT_State;

extern "C" {
/* Opens the host's network browser when the model holds more nodes than the environment
 * attribute "show_network_browser_threshold" (none: never). */
RTR_API void Rtr_Network_Show_Network_Browser(int num_nodes) noexcept;
}

/* The whole build of a run: builds the network, calls `post_build` (when given) with the run
 * state on the built model, drops the run state's existing-object list, stamps the summary's end
 * time and ends with rtr_network_import_complete_callback (run/run_core.h), which destroys
 * the state. */
void rtr_network_model_construct(RtrT_State *state_ptr, void (*post_build)(RtrT_State *)) noexcept;
/* The ordered build. */
void rtr_network_from_state_build(RtrT_State *state_ptr) noexcept;

/* Applies the link and location specifications of the model-assistant files `file_lptr` (paths,
 * in order) to the model: the graph is built from the model's router nodes (their interface
 * rows) and the links the model already has, each file's specifications are applied to it with
 * links built into the model, and the graph is released. The state gives the run's file list
 * for a re-layout (`relayout` nonzero). */
void rtr_network_ma_links_apply(RtrT_State *state_ptr, PrgT_List *file_lptr, int32_t relayout) noexcept;

#endif
