// `pellarin import`: runs "Import from Device Configurations".
#include <cstdio>

#include "commands.h"

int pellarin_cmd_import(int, char **) {
    std::fprintf(stderr, "pellarin import: not available yet\n");
    return 2;
}
