# Test programs. Natively they link the system GoogleTest and each case becomes a ctest test;
# cross-compiled for Windows they link GoogleTest built from Debian's sources and run, one
# program per ctest test, under Wine through CMAKE_CROSSCOMPILING_EMULATOR: 64-bit Wine for the
# x86_64 build, 32-bit Wine under qemu-i386 for the i686 build (scripts/wine32-run).

if(WIN32)
  if(NOT TARGET gtest)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest's hook for platform pieces: its thread start signal without std::mutex, which
    # the win32 thread model of GCC 12 lacks (tests/gtest_custom).
    target_include_directories(gtest BEFORE PUBLIC ${PROJECT_SOURCE_DIR}/tests/gtest_custom)
    target_include_directories(gtest_main BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/tests/gtest_custom)
    target_sources(gtest PRIVATE ${PROJECT_SOURCE_DIR}/tests/gtest_custom/notification.cpp)
  endif()
  set(MEASURE_GTEST_LIBS gtest gtest_main)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  set(MEASURE_GTEST_LIBS GTest::gtest GTest::gtest_main)
endif()

# measure_gtest(<name> SOURCES ... LIBS ... [WIN32_ONLY] [NATIVE_ONLY] [LABELS ...])
function(measure_gtest name)
  cmake_parse_arguments(ARG "WIN32_ONLY;NATIVE_ONLY" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(ARG_WIN32_ONLY AND NOT WIN32)
    return()
  endif()
  if(ARG_NATIVE_ONLY AND WIN32)
    return()
  endif()
  if(WIN32 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # A Windows build configured without a way to run its programs: test programs are not built.
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  measure_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${MEASURE_GTEST_LIBS})
  if(WIN32)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "wine;${ARG_LABELS}" TIMEOUT ${MEASURE_WINE_TIMEOUT})
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS "native;${ARG_LABELS}" DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

if(WIN32)
  # GoogleTest's headers are not ours to keep warning-free.
  get_target_property(_gtest_inc gtest INTERFACE_INCLUDE_DIRECTORIES)
  set_target_properties(gtest gtest_main PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${_gtest_inc}")
endif()

# Wine test programs' time limit: a 32-bit process is emulated, and starts and runs several
# times slower than a 64-bit one.
if(MEASURE_ARCH STREQUAL "i686")
  set(MEASURE_WINE_TIMEOUT 1200)
else()
  set(MEASURE_WINE_TIMEOUT 600)
endif()

# measure_host_test(<name> <script> [ARGS ...]): a script of the calling folder that drives the
# host stand-in with the plug-in under Wine, run with bash as
#   <script> <wine runner> <measure-host.exe> <measure.dll> ARGS...
# (tests/host_session.sh takes the first three). Only where the build can run its programs.
function(measure_host_test name script)
  if(NOT WIN32 OR NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:measure-host> $<TARGET_FILE:measure> ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS "wine" TIMEOUT ${MEASURE_WINE_TIMEOUT})
endfunction()

# measure_dll_check(<name> <script> [ARGS ...]): a script of the calling folder that reads the
# built measure.dll with objdump, run with bash as <script> <objdump> <measure.dll> ARGS...
function(measure_dll_check name script)
  if(NOT WIN32)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${MEASURE_OBJDUMP} $<TARGET_FILE:measure> ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS "dll")
endfunction()
