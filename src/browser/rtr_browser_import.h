/* The router browser opened by an import run between reading the devices and building the
 * network, when the host asks for it: the browser shows the run's imported routers and the
 * connections of their graph, and the model-assistant files saved in it join the files the
 * network build applies. */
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

/* When asked for: builds the graph of the model's imported routers, opens the browser over them
 * and the run's model-assistant files, and waits until it closes (the host plays the dialog).
 * The files saved in the browser are appended to the run's file list; the returned list owns
 * their paths and must outlive the run (prg_list_destroy(list, 1) after it). NULL when the
 * browser was not opened. */
PrgT_List *rtr_browser_import_open(RtrT_State *run_state) noexcept;

#endif
