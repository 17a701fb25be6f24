# Runs one replay script in a fresh folder holding a copy of the generated
# DATA/ (so each replay starts without a settings file) and compares what it
# prints with the expected trace beside the script.
# Set GLIMDRA_REGENERATE=1 in the environment to rewrite the expected trace
# on purpose instead. EMULATOR runs a cross-built replay tool (Wine).
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(COPY ${DATADIR} DESTINATION ${WORKDIR})
file(REMOVE ${WORKDIR}/DATA/one.cfg)

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(expected ${dir}/${name}.expected)

# A level pack beside the script, <name>.pack, is played instead of the
# built-in levels.
set(levels)
if(EXISTS ${dir}/${name}.pack)
  set(levels --levels ${dir}/${name}.pack)
endif()

execute_process(COMMAND ${EMULATOR} ${REPLAY} ${levels} ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "glimdra-replay exited with ${status}: ${errors}")
endif()

if(DEFINED ENV{GLIMDRA_REGENERATE})
  file(WRITE ${expected} "${output}")
  message(STATUS "rewrote ${expected}")
  return()
endif()
if(NOT EXISTS ${expected})
  message(FATAL_ERROR "no expected trace ${expected}; run with GLIMDRA_REGENERATE=1 and review it")
endif()
file(READ ${expected} wanted)
if(NOT output STREQUAL wanted)
  file(WRITE ${WORKDIR}/actual.txt "${output}")
  execute_process(COMMAND diff -u ${expected} ${WORKDIR}/actual.txt OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the replay's trace differs from ${expected}:\n${difference}")
endif()
