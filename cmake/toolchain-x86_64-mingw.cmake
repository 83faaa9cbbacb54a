# Cross-compiling the 64-bit build, which 64-bit Wine runs here natively.
set(MEASURE_ARCH x86_64)
set(MEASURE_EMULATOR wine-run)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
