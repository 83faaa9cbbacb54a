# What the two mingw-w64 toolchain files share. The including file sets MEASURE_ARCH (the
# compilers' target prefix before -w64-mingw32) and MEASURE_EMULATOR (the script that runs the
# built programs under Wine) first.
#
# The compilers are those of the win32 thread model. The plug-in starts no threads; what its
# runtime needs of threads (the guards of static locals, the thread-local data of the exception
# handling) the win32 model does with the system's own calls, where the posix model links a copy
# of winpthreads (about 28 KB of the DLL).
set(MEASURE_TRIPLET ${MEASURE_ARCH}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MEASURE_ARCH})
set(CMAKE_C_COMPILER ${MEASURE_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${MEASURE_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${MEASURE_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MEASURE_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(MEASURE_OBJDUMP ${MEASURE_TRIPLET}-objdump)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/${MEASURE_EMULATOR})
