# quarn_layer_library(NAME DIR DEPS...): a static library of every source under DIR.
# Sources are globbed so that adding a file to a layer needs no edit here.
function(quarn_layer_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quarn_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE quarn_options ${ARGN})
  endif()
endfunction()

# quarn_test_dir(DIR LIBS...): one GoogleTest program per *_test.cpp under DIR, so a
# suite that does not build keeps no other suite from running.
function(quarn_test_dir dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  foreach(test_source IN LISTS tests)
    # tests/platform/mfc/String_test.cpp -> test_platform_mfc_String
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${test_source})
    string(REGEX REPLACE "_test\\.cpp$" "" rel "${rel}")
    string(REPLACE "/" "_" target "test_${rel}")
    add_executable(${target} ${test_source})
    target_link_libraries(${target} PRIVATE quarn_test_support ${ARGN})
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
