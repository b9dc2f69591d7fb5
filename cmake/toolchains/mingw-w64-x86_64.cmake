# 64-bit Windows console program (Debian: g++-mingw-w64-x86-64); its tests run under Wine
# (Debian: wine64).
set(qvx_mingw_triple x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
