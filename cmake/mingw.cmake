# Cross-compiles for Windows with MinGW-w64 (the -posix compilers: GoogleTest
# needs std::mutex). TILVERA_MINGW_TRIPLET picks the target: i686-w64-mingw32
# for the 32-bit program, x86_64-w64-mingw32 for the 64-bit build that Wine
# runs where the kernel cannot run 32-bit code.
set(TILVERA_MINGW_TRIPLET "i686-w64-mingw32" CACHE STRING "MinGW-w64 target triplet")
string(REGEX MATCH "^[^-]+" TILVERA_MINGW_CPU "${TILVERA_MINGW_TRIPLET}")

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TILVERA_MINGW_CPU})

set(CMAKE_C_COMPILER ${TILVERA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TILVERA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TILVERA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TILVERA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
