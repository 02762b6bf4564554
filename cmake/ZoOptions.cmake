# Build options shared by every target.

# "address,undefined" or "thread"; empty for a plain build.
set(ZO_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined | thread)")
option(ZO_BUILD_BENCHMARKS "Build the Google Benchmark programs" ON)
option(ZO_BUILD_JVM_TESTS "Build the tests that embed a JVM" ON)
# libFuzzer programs (clang only; tools/fuzz makes such a build). The replay of fuzz/corpus/ is a
# unit test in every build.
option(ZO_BUILD_FUZZERS "Build the libFuzzer programs of fuzz/" OFF)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(ZO_SANITIZE)
  add_compile_options(-fsanitize=${ZO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZO_SANITIZE})
  # clang 14 cannot emit its function-type check in coroutines ("Cannot represent a difference
  # across sections"); it must follow -fsanitize=undefined to take effect. The ignore list names
  # the one known report inside a library header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND ZO_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize=function "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/ubsan-ignorelist.txt")
  endif()
endif()

# A library from every .cpp below `dir`; an interface library while the folder has no sources yet.
function(zo_add_glob_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "${ARGN}")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  set(ZO_LIBRARY_SCOPE ${scope} PARENT_SCOPE)
endfunction()

