/* Loading the module pellarin.gui64.i0.ets and running its start-up, for the sub-commands. */
#pragma once

// Loads the module from the host's module folder (once per process) and calls its
// `pellarin_ets_init`. Returns 0 on success; on failure writes the reason to stderr and
// returns 1. The module stays loaded until the process ends.
int pellarin_module_start();

// The address of an exported symbol of the started module, or NULL (also before the start).
void *pellarin_module_symbol(const char *name);
