# The toolchain for the page: Emscripten's own, from an emsdk ($EMSDK), from where em-config says
# Emscripten is, or from Debian's package.
set(emscripten_places "")
if(DEFINED ENV{EMSDK})
  list(APPEND emscripten_places "$ENV{EMSDK}/upstream/emscripten")
endif()
find_program(QVX_EM_CONFIG em-config)
if(QVX_EM_CONFIG)
  execute_process(COMMAND ${QVX_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE em_config_failed)
  if(NOT em_config_failed AND emscripten_root)
    list(APPEND emscripten_places "${emscripten_root}")
  endif()
endif()
list(APPEND emscripten_places /usr/share/emscripten /usr/lib/emscripten)
foreach(place IN LISTS emscripten_places)
  if(EXISTS "${place}/cmake/Modules/Platform/Emscripten.cmake")
    include("${place}/cmake/Modules/Platform/Emscripten.cmake")
    return()
  endif()
endforeach()
message(FATAL_ERROR "Emscripten is not found (Debian: apt-get install emscripten; or an emsdk "
                    "with EMSDK set)")
