# Every dependency comes from a Debian package (see tools/deps).

# The machine may carry several JDKs; the host and JNI are built and run with JDK 17.
set(ZO_JAVA_HOME "/usr/lib/jvm/java-17-openjdk-amd64" CACHE PATH "JDK 17 home")
set(JAVA_HOME "${ZO_JAVA_HOME}")
set(ENV{JAVA_HOME} "${ZO_JAVA_HOME}")
if(ZO_BUILD_HOST)
  set(Java_JAVA_EXECUTABLE "${ZO_JAVA_HOME}/bin/java" CACHE FILEPATH "" FORCE)
  set(Java_JAVAC_EXECUTABLE "${ZO_JAVA_HOME}/bin/javac" CACHE FILEPATH "" FORCE)
  set(Java_JAR_EXECUTABLE "${ZO_JAVA_HOME}/bin/jar" CACHE FILEPATH "" FORCE)
  find_package(Java 17 REQUIRED COMPONENTS Development)
  # Only the JVM library and the headers: nothing here uses AWT, whose native library is in the
  # desktop JRE package, not in the headless JDK that tools/deps installs.
  find_package(JNI REQUIRED COMPONENTS JVM)
  include(UseJava)
else()
  # The JNI headers alone (the NDK's on Android; when cross-building for Linux, the JDK's, which
  # are the same for every Linux processor): the library is loaded by a VM, it never creates one.
  find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
endif()

find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(PNG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Freetype REQUIRED)
# OpenGL ES 2 over EGL (on the desktop Mesa's llvmpipe, drawing without a display; on Android the
# NDK's libraries, which have no pkg-config files).
find_path(ZO_EGL_INCLUDE_DIR EGL/egl.h)
find_path(ZO_GLES2_INCLUDE_DIR GLES2/gl2.h)
find_library(ZO_EGL_LIBRARY EGL)
find_library(ZO_GLES2_LIBRARY GLESv2)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(ZoGL REQUIRED_VARS ZO_EGL_LIBRARY ZO_GLES2_LIBRARY ZO_EGL_INCLUDE_DIR ZO_GLES2_INCLUDE_DIR)
if(NOT TARGET zo::gl)
  add_library(zo_gl INTERFACE)
  target_include_directories(zo_gl SYSTEM INTERFACE ${ZO_EGL_INCLUDE_DIR} ${ZO_GLES2_INCLUDE_DIR})
  target_link_libraries(zo_gl INTERFACE ${ZO_EGL_LIBRARY} ${ZO_GLES2_LIBRARY})
  add_library(zo::gl ALIAS zo_gl)
endif()
if(ZO_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ZO_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# RapidJSON's package only sets variables; give it a target.
if(NOT TARGET zo::rapidjson)
  add_library(zo_rapidjson INTERFACE)
  target_include_directories(zo_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
  add_library(zo::rapidjson ALIAS zo_rapidjson)
endif()

# The directory holding libjvm.so, for processes that create a JVM.
if(ZO_BUILD_HOST)
  get_filename_component(ZO_JVM_LIBRARY_DIR "${JAVA_JVM_LIBRARY}" DIRECTORY)
endif()

# The fonts the scene files name resolve to files in Resources/fonts/; the freely licensed DejaVu
# faces of Debian's fonts-dejavu-core are copied there (they are not kept in the repository).
set(ZO_FONT_SOURCE_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of the DejaVu fonts")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${ZO_FONT_SOURCE_DIR}/${font}")
    message(FATAL_ERROR "${ZO_FONT_SOURCE_DIR}/${font} is missing: run tools/deps (fonts-dejavu-core)")
  endif()
  file(COPY "${ZO_FONT_SOURCE_DIR}/${font}" DESTINATION "${PROJECT_SOURCE_DIR}/Resources/fonts")
endforeach()
# The feedback box names "Marker Felt.ttf": the DejaVu face stands in under that name.
configure_file("${ZO_FONT_SOURCE_DIR}/DejaVuSans.ttf" "${PROJECT_SOURCE_DIR}/Resources/fonts/Marker Felt.ttf" COPYONLY)
