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

# quarn_test_program(VAR FOLDER): the name of the test program of a folder of
# suites (tests/platform/mfc -> test_platform_mfc).
function(quarn_test_program var folder)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${folder})
  string(REPLACE "/" "_" target "test_${rel}")
  set(${var} ${target} PARENT_SCOPE)
endfunction()

# quarn_test_dir(DIR LIBS...): one GoogleTest program for each folder under DIR
# that holds *_test.cpp files. Each program carries its own static copy of the
# libraries (tens of MB under the sanitizers), so a program per folder rather
# than per suite keeps the test builds small, while the suites of a folder,
# which share their helpers and setup, stay apart from other folders' ones.
# ctest still lists every test by its suite and name.
function(quarn_test_dir dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  set(folders)
  foreach(test_source IN LISTS tests)
    get_filename_component(folder ${test_source} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
    quarn_test_program(target ${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE quarn_test_support ${ARGN})
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
