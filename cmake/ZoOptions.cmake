# Build options shared by every target.

# "address,undefined" or "thread"; empty for a plain build.
set(ZO_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined | thread)")
# The Java host, pairo and the tests that embed a JVM run a JDK of the build machine: not built
# when cross-building (64-bit ARM Linux under emulation, Android), where the library is loaded by
# the target's own VM.
if(CMAKE_CROSSCOMPILING)
  set(zo_build_host_default OFF)
else()
  set(zo_build_host_default ON)
endif()
option(ZO_BUILD_HOST "Build the Java host, pairo and the tests that embed a JVM" ${zo_build_host_default})
option(ZO_BUILD_TESTS "Build the tests (GoogleTest)" ON)
include(CMakeDependentOption)
cmake_dependent_option(ZO_BUILD_JVM_TESTS "Build the tests that embed a JVM" ON "ZO_BUILD_HOST;ZO_BUILD_TESTS" OFF)
# The benchmarks use the test fixtures, and some of them the host.
cmake_dependent_option(ZO_BUILD_BENCHMARKS "Build the Google Benchmark programs" ON "ZO_BUILD_HOST;ZO_BUILD_TESTS" OFF)
# libFuzzer programs (clang only; tools/fuzz makes such a build). The replay of fuzz/corpus/ is a
# unit test in every build.
option(ZO_BUILD_FUZZERS "Build the libFuzzer programs of fuzz/" OFF)

# The 128-bit key of the package's protected textures, four 32-bit parts: the packer (ztexpack)
# packs the sprite sheets with it and the game hands it to the engine at start-up. A build for
# release sets its own value.
set(ZO_TEXTURE_KEY "0x5a3c9e17;0xc0ffee42;0x7d1b2a68;0x93e4f05b" CACHE STRING "Texture key: four 32-bit parts separated by ;")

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

