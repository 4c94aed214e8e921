# Coverage instrumentation for libFuzzer only where a fuzz target runs the code: the fuzz targets
# and every library of ours they link, directly or through other libraries. The instrumentation
# nearly doubles an object's size, and the test executables, the stand-in and vnt gain nothing from
# it, so the sanitizer build that carries the fuzz targets stays within its disk.
function(vnt_instrument_for_fuzzing_walk target)
  get_property(done GLOBAL PROPERTY VNT_FUZZ_INSTRUMENTED)
  if(target IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY VNT_FUZZ_INSTRUMENTED ${target})
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(imported OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link AND TARGET ${link})
      vnt_instrument_for_fuzzing_walk(${link})
    endif()
  endforeach()
endfunction()

# Called once every target exists (after fuzz/ is added).
function(vnt_instrument_for_fuzzing)
  get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/fuzz PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      vnt_instrument_for_fuzzing_walk(${target})
    endif()
  endforeach()
endfunction()
