# Runs `pellarin import` in a fresh work folder and checks what a user sees and gets.
# -DCASE=full_then_merge|usage -DPELLARIN=<binary> -DCONFIGS=<sample folders> -DWORK=<folder>
# -DMODULE_DIR=<module folder> -DMODEL_DIR=<node models> -DPROJECT_ROWS=<project_rows tool>
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/proj)

set(failures 0)
function(fail what)
  message(SEND_ERROR "FAILED: ${what}")
  math(EXPR f "${failures} + 1")
  set(failures ${f} PARENT_SCOPE)
endfunction()
function(expect_eq value expected what)
  if(NOT "${value}" STREQUAL "${expected}")
    fail("${what} (got '${value}', expected '${expected}')")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()
# expect_match(<name of the variable holding the text> <regex> <what>)
function(expect_match text_var regex what)
  if(NOT "${${text_var}}" MATCHES "${regex}")
    fail("${what} (no match for '${regex}')")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()
function(expect_exists path what)
  if(NOT EXISTS "${path}")
    fail("${what} (${path})")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# run(<label> args...): sets rc, out, err
function(run label)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PELLARIN_MODULE_DIR=${MODULE_DIR} PELLARIN_MODEL_DIR=${MODEL_DIR}
            ${PELLARIN} import ${ARGN}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 300)
  message(STATUS "--- ${label}: exit ${r}\n${o}${e}")
  set(rc "${r}" PARENT_SCOPE)
  set(out "${o}" PARENT_SCOPE)
  set(err "${e}" PARENT_SCOPE)
endfunction()

# read_project(<variable> <file>): the saved project in the row-object form (rows keyed by column name)
function(read_project var file)
  execute_process(COMMAND ${PROJECT_ROWS} ${file} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    fail("the project ${file} reads as JSON (${e})")
  endif()
  set(${var} "${o}" PARENT_SCOPE)
  set(failures ${failures} PARENT_SCOPE)
endfunction()

function(count_matches text regex result)
  string(REGEX MATCHALL "${regex}" m "${text}")
  list(LENGTH m n)
  set(${result} ${n} PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "full_then_merge")
  # A full import: a readable Cisco folder (two routers and a file that is no configuration),
  # a Juniper folder, and a folder that does not exist. Two run options switched.
  run(full --cisco ${CONFIGS}/cisco --juniper ${CONFIGS}/juniper --cisco ${WORK}/no_such_folder
      --option logging=on --option create_pvc=off --project proj/net-one.json)
  expect_eq("${rc}" 0 "the full import succeeds")
  expect_match(err "no_such_folder: no such directory or file[;] left out" "the missing folder is reported and left out")
  expect_match(err "DCI: Starting Import on net_one-scenario" "the start message")
  expect_match(err "DCI: Parsing for cisco took" "the Cisco parse-time message")
  expect_match(err "DCI: Parsing for juniper took" "the Juniper parse-time message")
  expect_match(err "DCI: Completed Import in" "the completion message")
  expect_match(out "Project saved: [^\n]*net-one[.]json [(][0-9]+ nodes[)]" "the project is saved")
  expect_exists(${WORK}/proj/net-one.json "the project file is written")

  # The summary file goes to the project's folder and names the skipped file with its reason.
  file(GLOB summaries ${WORK}/proj/net_one-scenario-dci_summary-*.gdf)
  list(LENGTH summaries n)
  expect_eq("${n}" 1 "one summary file in the project folder")
  expect_match(out "Import summary: [^\n]*/proj/net_one-scenario-dci_summary-" "the summary file is reported")
  if(n EQUAL 1)
    file(READ ${summaries} summary)
    expect_match(summary "Total files skipped:[ \t]*1 " "one skipped file")
    expect_match(summary "File name:[ \t]*[^\n]*notes[.]txt\n[ \t]*File skipped because it is not a configuration file of a supported device"
                 "the skipped file and its reason")
  endif()

  # The run options reach the model and are saved with the project.
  read_project(project ${WORK}/proj/net-one.json)
  expect_match(project "\"Generate Import Log\": 1" "logging=on is saved in the model's import options")
  expect_match(project "\"Create Fully Meshed PVCs\": 0" "create_pvc=off is saved in the model's import options")
  foreach(host R1 R2 J1)
    expect_match(project "\"name\": \"${host}\", \"model\": \"router\"" "router node ${host} in the project")
  endforeach()

  # A host name with a dot: the node is named with a dash, keeps the configured name in
  # "hostname" and as its first alias, is found under that alias, and has the icon of a Cisco router.
  expect_match(project "\"name\": \"r3-lab\", \"model\": \"router\", \"subnet\": [0-9-]+, \"aliases\": \\[\"r3[.]lab\"[],]"
               "node r3-lab has the alias r3.lab")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PELLARIN_MODULE_DIR=${MODULE_DIR} PELLARIN_MODEL_DIR=${MODEL_DIR}
            ${PELLARIN} show proj/net-one.json --node r3.lab
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE show_rc OUTPUT_VARIABLE show_out ERROR_VARIABLE show_err)
  expect_eq("${show_rc}" 0 "the node is found by its alias r3.lab")
  expect_match(show_out "Node r3-lab [(]model router[)]" "the alias names node r3-lab")
  expect_match(show_out "hostname[^\n]*r3[.]lab" "the node's hostname is the configured name")
  expect_match(show_out "icon name[^\n]*cisco_router" "the node has the icon of a Cisco router")
  # A router without BGP shows no BGP table (one row, empty), and a router that runs no routing
  # protocol none of the protocols' tables, whose port rows name its ports alone; --all shows
  # every table of its node model.
  foreach(section "BGP Parameters" "OSPF Parameters" "RIP Parameters" "IGRP Parameters" "EIGRP Parameters"
                  "IS-IS Parameters")
    if(show_out MATCHES "${section}")
      fail("show --node prints ${section}, which holds no value")
    endif()
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PELLARIN_MODULE_DIR=${MODULE_DIR} PELLARIN_MODEL_DIR=${MODEL_DIR}
            ${PELLARIN} show proj/net-one.json --node r3.lab --all
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE show_rc OUTPUT_VARIABLE show_all ERROR_VARIABLE show_err)
  expect_eq("${show_rc}" 0 "show --all finds the node")
  expect_match(show_all "\n  BGP Parameters [(]1 row[)]\n    [[]0[]]\n" "show --all prints the empty BGP table")
  expect_match(show_all "hostname[^\n]*r3[.]lab" "show --all prints the values too")
  expect_match(show_all "\n  OSPF Parameters [(]1 row[)]\n" "show --all prints the OSPF table of the ports")

  # A merge run over the saved project adds the new Juniper device and keeps the others.
  run(merge --mode merge --juniper ${CONFIGS}/juniper_more --project proj/net-one.json)
  expect_eq("${rc}" 0 "the merge import succeeds")
  read_project(project ${WORK}/proj/net-one.json)
  foreach(host R1 R2 J1 J2)
    expect_match(project "\"name\": \"${host}\", \"model\": \"router\"" "router node ${host} after the merge")
  endforeach()
  count_matches("${project}" "\"name\": \"J1\", \"model\"" j1)
  expect_eq("${j1}" 1 "J1 is not duplicated by the merge")

  # A reimport of selected devices reads the nodes named, by name or alias, and no other.
  run(selected --mode selected --node R1 --node r3.lab --project proj/net-one.json)
  expect_eq("${rc}" 0 "the reimport of selected devices succeeds")
  expect_match(out "Devices read again: R1, r3-lab\n" "the nodes named are read again, and only they")
  # A name the project has no node for fails the run before anything is read or saved.
  run(selected_unknown --mode selected --node R1 --node no-such-router --project proj/net-one.json)
  expect_eq("${rc}" 1 "a node name the project lacks fails the run")
  expect_match(err "the project has no node named \"no-such-router\"" "the unknown node is named")
  if(out MATCHES "Project saved")
    fail("a run refused for an unknown node saves the project")
  endif()
elseif(CASE STREQUAL "usage")
  set(cases
    "--mode|sideways|--cisco|${CONFIGS}/cisco@unknown mode sideways"
    "--option|logging=maybe|--cisco|${CONFIGS}/cisco@bad option logging=maybe"
    "--option|no_such_option=on|--cisco|${CONFIGS}/cisco@bad option no_such_option=on"
    "--subfolders@no directory to import"
    "--cisco@--cisco needs a directory"
    "--assist|a,b.ma|--cisco|${CONFIGS}/cisco@cannot contain ','"
    "--frobnicate@unknown argument --frobnicate"
    "--mode|selected@--mode selected needs the nodes to read again [(]--node NAME"
    "--mode|selected|--node@--node needs a node name"
    "--node|R1|--cisco|${CONFIGS}/cisco@--node names the nodes of --mode selected only"
    "--mode|modified|--node|R1@--node names the nodes of --mode selected only")
  foreach(c IN LISTS cases)
    string(REPLACE "@" ";" parts "${c}")
    list(GET parts 0 args)
    list(GET parts 1 expected)
    string(REPLACE "|" ";" args "${args}")
    run("${args}" --project proj/usage.json ${args})
    expect_eq("${rc}" 2 "'${args}' exits with 2")
    expect_match(err "${expected}" "'${args}' says: ${expected}")
  endforeach()
  if(EXISTS ${WORK}/proj/usage.json)
    fail("a refused command line writes no project")
  endif()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) failed")
endif()
