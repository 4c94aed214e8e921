# One static library per module, one GoogleTest executable per module.
#
#   vnt_module(<target> [SOURCES ...] [DEPS ...] [PRIVATE_DEPS ...])
#   vnt_module_tests(<target> [SOURCES ...] [DEPS ...])
#
# Without SOURCES a module takes every .cpp file of its folder and of its sub-folders (a feature
# module's data/, logic/, presentation/, bootstrap/; tests/ excluded), and its tests every .cpp
# file of tests/, so adding a file needs no edit here. Each test case is its own CTest test
# (gtest_discover_tests), so CTest runs them in parallel and names the failing case.
function(vnt_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER ARG_SOURCES EXCLUDE REGEX "/tests/")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

function(vnt_module_tests target)
  if(NOT VNT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
