/* Sub-commands of the pellarin command; each lives in its own source file of app/. */
#pragma once

// `pellarin show PROJECT [--node NAME] [--links]` (show.cpp)
int pellarin_cmd_show(int argc, char **argv);
// `pellarin import ...` (import.cpp)
int pellarin_cmd_import(int argc, char **argv);
// `pellarin configlet --project FILE [--node NAME] --script FILE` (configlet.cpp)
int pellarin_cmd_configlet(int argc, char **argv);
// `pellarin task --project FILE [TITLE]` (configlet.cpp)
int pellarin_cmd_task(int argc, char **argv);
