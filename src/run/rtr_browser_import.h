/* The router browser opened by an import run once the network is built, when the host asks for
 * it: the browser shows the model's routers and switches and the links between them, and what
 * its Apply and OK apply goes into the model before the run ends (and so into the saved
 * project). */
#ifndef PELLARIN_RTR_BROWSER_IMPORT_H
#define PELLARIN_RTR_BROWSER_IMPORT_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

typedef struct RtrT_State RtrT_State;

extern "C" {
/* Nonzero: the next import runs open the router browser (in its unnumbered-interfaces mode)
 * before the network is built; 0: they do not (the default). */
RTR_API void Rtr_Browser_Import_Open_Set(int32_t on) noexcept;
}

/* When asked for: builds the graph of the model's devices and links, opens the browser over them
 * and the run's model-assistant files, and waits until it closes (the host plays the dialog).
 * Runs between the network build and the end of the run. */
void rtr_browser_import_open(RtrT_State *run_state) noexcept;

#endif
