/* Module start-up, called by the host once after loading the module: the plugins, then the
 * import option "Import from Device Configurations" and the automation task procedures, which
 * start the run. */
#include "configlet/rgc_cgt_auto.h"
#include "ets_auto.h"
#include "ets_swiz.h"
#include "import/rtr_import_auto.h"
#include "import/rtr_import_messages.h"
#include "import/rtr_import_start.h"
#include "import/rtr_plugin.h"
#include "import/rtr_plugin_internal.h"
#include "vos.h"

void pellarin_ets_init(void) noexcept {
    FIN("pellarin_ets_init ()");
    rtr_plugins_start();
    Ets_Swiz_Import_Option_Add(rtr_msg_import_option_name, rtr_import_start, nullptr);
    // The automation tasks the module saves name these procedures; the host plays only them.
    Ets_Auto_Task_Proc_Register("rtr_import_auto_import_proc", rtr_import_auto_import_proc);
    Ets_Auto_Task_Proc_Register("rtr_cgt_import_auto_import_proc", rtr_cgt_import_auto_import_proc);
}
