# `pellarin import` of examples/branch-wan, then `pellarin show`: one node per device below
# "Imported Network" with its interface rows and "Import Information", links between the
# interfaces that share subnets (each once, both ends right) and the LAN switch.
set(failures 0)
function(expect_match text regex what)
  if(NOT "${text}" MATCHES "${regex}")
    message(SEND_ERROR "FAILED: ${what} (no match for '${regex}')")
  endif()
endfunction()
function(pellarin)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PELLARIN_MODULE_DIR=${MODULE_DIR} PELLARIN_MODEL_DIR=${MODEL_DIR} ${PELLARIN} ${ARGN}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 300)
  if(NOT r EQUAL 0)
    message(SEND_ERROR "FAILED: pellarin ${ARGN} exited ${r}\n${o}${e}")
  endif()
  set(out "${o}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
pellarin(import --cisco ${EXAMPLES}/branch-wan/cisco --juniper ${EXAMPLES}/branch-wan/juniper --project net.json)
pellarin(show net.json)
expect_match("${out}" "Imported Network [(]7 nodes[)]" "six devices and the inferred LAN switch under Imported Network")
expect_match("${out}" "6 links" "six inferred links")
# Two nodes in one call: each in turn, in the order asked, from its own "Node" line.
pellarin(show net.json --node branch1 --node hq-core)
expect_match("${out}" "^Node branch1 [(]model [^\n]*\n" "branch1 shown first")
string(FIND "${out}" "\nNode hq-core (model " at)
if(at LESS 0)
  message(SEND_ERROR "FAILED: hq-core is not shown after branch1")
else()
  string(SUBSTRING "${out}" ${at} -1 out)
endif()
expect_match("${out}" "Interface Information [(]4 rows[)]" "hq-core has one interface row per port")
expect_match("${out}" "Name = Serial0/0, [^\n]*Address = 10[.]1[.]12[.]1/255[.]255[.]255[.]252" "the Serial0/0 row carries its address")
expect_match("${out}" "Import Information [(]1 row[)]" "hq-core has its Import Information table")
expect_match("${out}" "File = hq-core[.]cfg" "the configuration file row")
pellarin(show net.json --links)
expect_match("${out}" "branch1 / Serial0/0 [(]10_1_12_2[)] <-> hq-core / Serial0/0 [(]10_1_12_1[)]: branch1 [[]Serial0/0[]] <-> hq-core [[]Serial0/0[]]"
             "the branch1 - hq-core link with both ends")
expect_match("${out}" "hq-gw / ge-0/0/0 [(]10_0_0_3[)] <-> 10_0_0_0/24: hq-gw [[]ge-0/0/0[]] <-> 10_0_0_0/24 [[]pt_2[]]"
             "the LAN member hq-gw on the inferred switch")
string(REGEX MATCHALL "branch1 / Serial0/0" once "${out}")
list(LENGTH once n)
if(NOT n EQUAL 1)
  message(SEND_ERROR "FAILED: the branch1 link appears ${n} times")
endif()
