# Cross-compiling the product: 32-bit Windows, run here under 32-bit Wine.
set(MEASURE_ARCH i686)
set(MEASURE_EMULATOR wine32-run)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
