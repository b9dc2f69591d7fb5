# Windows console program cross-built with MinGW-w64 for the target named by qvx_mingw_triple.
# The posix thread model gives GoogleTest its std::mutex; the runtime is linked in, so qvx.exe
# runs on a bare Windows machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${qvx_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${qvx_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${qvx_mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${qvx_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
