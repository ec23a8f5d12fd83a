# `pellarin import` of a generated network (bench/gen_network.py: IOS and JunOS routers with
# subinterfaces, OSPF, filters and layer-2 encapsulations) into the shipped node models: every
# table the attribute writers read must be declared there, so a clean import logs no
# "Could not get ..." message.
function(pellarin)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PELLARIN_MODULE_DIR=${MODULE_DIR} PELLARIN_MODEL_DIR=${MODEL_DIR} ${PELLARIN} ${ARGN}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 300)
  if(NOT r EQUAL 0)
    message(SEND_ERROR "FAILED: pellarin ${ARGN} exited ${r}\n${o}${e}")
  endif()
  set(out "${o}${e}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON} ${GENERATOR} -n 20 -s 7 -o ${WORK}/gen RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "FAILED: gen_network.py exited ${r}\n${o}${e}")
endif()
pellarin(import --cisco ${WORK}/gen/cisco --juniper ${WORK}/gen/juniper --project net.json)
if(NOT "${out}" MATCHES "Completed Import")
  message(SEND_ERROR "FAILED: the import did not complete\n${out}")
endif()
string(REGEX MATCHALL "[^\n]*Could not get[^\n]*" missing "${out}")
list(LENGTH missing n)
if(NOT n EQUAL 0)
  list(REMOVE_DUPLICATES missing)
  string(REPLACE ";" "\n" missing "${missing}")
  message(SEND_ERROR "FAILED: ${n} \"Could not get\" messages, e.g.:\n${missing}")
endif()
