# Pipes one input file through the built program and checks its output, errors and exit status.
#   PROGRAM   the program to run (with EMULATOR in front of it, when set)
#   ARGUMENTS its arguments (optional), separated by |
#   INPUT     the file fed to its standard input
#   EXPECTED  the file its standard output must equal byte for byte (optional)
#   EXPECTED_START  what its standard output must start with (optional)
#   OUTPUT    where its standard output goes (default: a file beside the test's build folder)
#   STATUS    the exit status it must return
#   ERRORS    what its standard error must hold, exactly (optional; default: nothing)
#   IGNORE_EOL  compare the output with line ends normalised, for platforms that write CR LF
#   EXACT     compare byte for byte even where IGNORE_EOL is set: the output is data, not lines
cmake_minimum_required(VERSION 3.20)

if(NOT DEFINED OUTPUT)
  get_filename_component(name "${INPUT}" NAME_WE)
  set(OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual")
endif()

string(REPLACE "|" ";" ARGUMENTS "${ARGUMENTS}")

# Wine's own diagnostics would mix with the program's standard error.
set(ENV{WINEDEBUG} "-all")
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" ${ARGUMENTS}
  INPUT_FILE "${INPUT}"
  OUTPUT_FILE "${OUTPUT}"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; errors: ${errors}")
endif()
if(NOT "${errors}" STREQUAL "${ERRORS}")
  message(FATAL_ERROR "standard error was [${errors}], expected [${ERRORS}]")
endif()
if(DEFINED EXPECTED_START)
  file(READ "${OUTPUT}" output)
  string(FIND "${output}" "${EXPECTED_START}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "output [${output}] does not start with [${EXPECTED_START}]")
  endif()
endif()
if(DEFINED EXPECTED)
  set(compare compare_files)
  if(IGNORE_EOL AND NOT EXACT)
    list(APPEND compare --ignore-eol)
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E ${compare} "${EXPECTED}" "${OUTPUT}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "output ${OUTPUT} differs from ${EXPECTED}")
  endif()
endif()
