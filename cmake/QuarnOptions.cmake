# Compiler settings shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(quarn_options INTERFACE)
target_compile_options(quarn_options INTERFACE -Wall -Wextra -fvisibility=hidden)
target_include_directories(quarn_options INTERFACE ${PROJECT_SOURCE_DIR})

if(QUARN_FUZZ)
  # Coverage for the fuzzer in every layer; the fuzz targets link the engine.
  # This is the clang build: it keeps hidden virtual overloads and deletion
  # through a base without a virtual destructor out of the tree. Line tables,
  # compressed, are all a finding's stack needs, as in the sanitizer build.
  target_compile_options(quarn_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1 -gz
    -Werror=overloaded-virtual -Werror=delete-non-abstract-non-virtual-dtor)
  target_link_options(quarn_options INTERFACE -fsanitize=address,undefined -gz)
elseif(QUARN_SANITIZE)
  # Line tables are all a report's stack needs (function, file and line, the
  # inlined frames too), kept compressed; full debug information would
  # multiply the size of every test program.
  target_compile_options(quarn_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1 -gz)
  # A position-independent program carries a relocation for each address in
  # its data, and the sanitizers' metadata is mostly addresses: a quarter of
  # every test program.
  target_link_options(quarn_options INTERFACE -fsanitize=address,undefined -gz
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
