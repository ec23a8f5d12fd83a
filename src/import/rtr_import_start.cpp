// The import option's entry point.
#include "import/rtr_import_start.h"

void rtr_import_start(void * /*arg*/) noexcept {}
