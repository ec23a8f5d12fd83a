/* The interfaces model-assistant dialog: it tells the user that a model-assistant file
 * "<project>-<scenario>-interfaces" was created to convert interfaces to serial. The host opens
 * it; these are its dialog procedure, the handler of its "do not show again" check box
 * "cbox_interfaces_ma" (kept in a preference per import kind) and its save-as button. */
#ifndef PELLARIN_RTR_INTERFACES_MA_DBOX_H
#define PELLARIN_RTR_INTERFACES_MA_DBOX_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_dbox.h"

extern "C" {

/* On opening (event 0): reads RtrE_Interfaces_MA_Repeat from the preference of the current
 * import kind (a missing preference keeps it) and checks the box when the flag is 0. */
RTR_API void rtr_import_interfaces_ma_dbox_proc(EtsT_Dbox *dbox, int32_t event) noexcept;
/* The check box: the flag becomes 0 when it is checked, else 1, and is stored in the preference. */
RTR_API void rtr_import_interfaces_ma_repeat_click(EtsT_Dbox *dbox) noexcept;
/* Hides the dialog and offers to save the file under another name (moving it); then closes it. */
RTR_API void rtr_import_interfaces_ma_save_as_handler(EtsT_Dbox *dbox) noexcept;

} /* extern "C" */

#endif
