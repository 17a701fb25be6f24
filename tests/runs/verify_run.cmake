# Verifies one recorded run in a fresh folder with a copy of the generated
# DATA/ and no settings file, which must still be missing afterwards.
# EMULATOR runs a cross-built replay tool (Wine).
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(COPY ${DATADIR} DESTINATION ${WORKDIR})
file(REMOVE ${WORKDIR}/DATA/one.cfg)

execute_process(COMMAND ${EMULATOR} ${REPLAY} --verify ${RUN}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "glimdra-replay --verify exited with ${status}: ${errors}${output}")
endif()
if(NOT output MATCHES "^\\{\"tick\":")
  message(FATAL_ERROR "no state line: ${output}")
endif()
if(EXISTS ${WORKDIR}/DATA/one.cfg)
  message(FATAL_ERROR "verifying the run wrote the settings file")
endif()
