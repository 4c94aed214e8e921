# One library per module (static; shared with VNT_SHARED_LIBS), one GoogleTest executable per module.
#
#   vnt_module(<target> [SOURCES ...] [DEPS ...] [PRIVATE_DEPS ...] [PCH] [PCH_JSON])
#   vnt_module_tests(<target> [SOURCES ...] [DEPS ...] [PCH] [PCH_JSON])
#
# PCH precompiles the standard library headers every source of a heavy module reads (and, for test
# executables, GoogleTest); PCH_JSON adds nlohmann's json header. Only modules whose compile time is
# dominated by those headers take them: a precompiled header is rebuilt whenever flags change.
#
# Without SOURCES a module takes every .cpp file of its folder and of its sub-folders (a feature
# module's data/, logic/, presentation/, bootstrap/; tests/ excluded), and its tests every .cpp
# file of tests/, so adding a file needs no edit here. Each test case is its own CTest test
# (gtest_discover_tests), so CTest runs them in parallel and names the failing case.
set(VNT_PCH_STD <algorithm> <chrono> <cstdint> <exception> <functional> <map> <memory> <mutex> <optional>
    <stdexcept> <string> <string_view> <type_traits> <unordered_map> <utility> <variant> <vector>)

# gcc's precompiled header is about 140 MB. In a static build every target compiles with the same
# options (a test's own definitions name nothing these headers read), so one header of each set
# serves them all, made by a target of its own, rather than one a module.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT VNT_SHARED_LIBS)
  set(VNT_PCH_SHARED ON)
else()
  set(VNT_PCH_SHARED OFF)
endif()

function(vnt_precompile target test json)
  set(headers ${VNT_PCH_STD})
  set(holder vnt_pch)
  if(json)
    list(APPEND headers <nlohmann/json.hpp>)
    string(APPEND holder _json)
  endif()
  if(test)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
    string(APPEND holder _gtest)
  endif()
  if(VNT_PCH_SHARED)
    if(NOT TARGET ${holder})
      set(source ${CMAKE_BINARY_DIR}/pch/${holder}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is of use.\n")
      add_library(${holder} STATIC ${source})
      # Not a module: it has no code, so the layering check leaves it out.
      set_target_properties(${holder} PROPERTIES VNT_BUILD_AID ON)
      target_precompile_headers(${holder} PRIVATE ${headers})
      if(test)
        # For GoogleTest's definitions, which the header depends on.
        target_link_libraries(${holder} PRIVATE GTest::gmock GTest::gtest)
      endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without it clang writes its time into the header, so ccache can never reuse the header nor
    # any source built on it.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

function(vnt_module target)
  cmake_parse_arguments(ARG "PCH;PCH_JSON" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER ARG_SOURCES EXCLUDE REGEX "/tests/")
  endif()
  if(VNT_SHARED_LIBS)
    add_library(${target} SHARED ${ARG_SOURCES})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_PCH OR ARG_PCH_JSON)
    vnt_precompile(${target} OFF "${ARG_PCH_JSON}")
  endif()
endfunction()

function(vnt_module_tests target)
  if(NOT VNT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "PCH;PCH_JSON" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  if(VNT_DEBUG_INFO STREQUAL "lines" AND NOT VNT_SHARED_LIBS AND NOT VNT_SANITIZE AND NOT VNT_TSAN)
    # A static test executable holds the line tables of every library it links, about half its
    # size. Where only line tables were asked for, to spare the disk, and no sanitizer reports
    # with them, the executable keeps its symbols and drops those tables; its objects keep theirs.
    target_link_options(${target} PRIVATE -Wl,--strip-debug)
  endif()
  if(ARG_PCH OR ARG_PCH_JSON)
    vnt_precompile(${target} ON "${ARG_PCH_JSON}")
  endif()
  # Labelled with the executable, so a run can pick a module's cases (ctest -L engine_async_tests).
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${target})
endfunction()
