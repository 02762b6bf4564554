# Build options shared by every target.

# "address,undefined" or "thread"; empty for a plain build.
set(ZO_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined | thread)")
option(ZO_BUILD_BENCHMARKS "Build the Google Benchmark programs" ON)
option(ZO_BUILD_JVM_TESTS "Build the tests that embed a JVM" ON)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(ZO_SANITIZE)
  add_compile_options(-fsanitize=${ZO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZO_SANITIZE})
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

