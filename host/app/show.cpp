// `pellarin show`: prints a saved model for a person.
#include <cstdio>

#include "commands.h"

int pellarin_cmd_show(int, char **) {
    std::fprintf(stderr, "pellarin show: not available yet\n");
    return 2;
}
