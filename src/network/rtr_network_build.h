/* The network build of one run, after the import loop: creation markers, link and PVC inference,
 * PVC attributes, tunnel clouds, model-assistant files, external AS nodes and edge LANs, layout,
 * VLAN and aggregation fix-ups, focus; then the end of the run. */
#ifndef PELLARIN_RTR_NETWORK_BUILD_H
#define PELLARIN_RTR_NETWORK_BUILD_H

#include "core/rtr_export.h"

typedef struct RtrT_State RtrT_State;

extern "C" {
/* Opens the host's network browser when the model holds more nodes than the environment
 * attribute "show_network_browser_threshold" (none: never). */
RTR_API void Rtr_Network_Show_Network_Browser(int num_nodes) noexcept;
/* VLAN and aggregation encapsulations and cloud collapsing over the built network. */
RTR_API void rtr_core_network_vlan_attrs_set(void) noexcept;
}

/* The whole build of a run, ending with the run's completion (which destroys the state); see
 * rtr_network_run_services.h. */
void rtr_network_model_construct(RtrT_State *state_ptr, void (*post_build)(RtrT_State *)) noexcept;
/* The ordered build. */
void rtr_network_from_state_build(RtrT_State *state_ptr) noexcept;

#endif
