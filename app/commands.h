/* Sub-commands of the pellarin command; each lives in its own source file of app/. */
#pragma once

// The command's exit status, the same for every sub-command: done, failed (a file that cannot
// be read or saved, a module that does not start, a run that did not start), or refused for its
// arguments (usage).
constexpr int exit_ok = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

// `pellarin show PROJECT [--node NAME]... [--all] [--links] [--columns]` (show.cpp)
int pellarin_cmd_show(int argc, char **argv);
// `pellarin import ...` (import.cpp)
int pellarin_cmd_import(int argc, char **argv);
// `pellarin configlet --project FILE [--node NAME] --script FILE` (configlet.cpp)
int pellarin_cmd_configlet(int argc, char **argv);
// `pellarin task --project FILE [TITLE]` (configlet.cpp)
int pellarin_cmd_task(int argc, char **argv);
