# 32-bit Linux (32-bit long and size_t), built with g++ -m32 (Debian: g++-multilib) and tested
# under user-mode emulation (Debian: qemu-user), for machines that cannot run 32-bit code.
# GoogleTest is built from its sources for this target (Debian: libgtest-dev ships them).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386;-L;/)
set(QVX_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build")
