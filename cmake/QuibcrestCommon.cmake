# The build settings, packages and library helper of the application's build.
# Set QUIBCREST_NO_WERROR before including this to keep warnings from failing a CI build.

get_filename_component(QUIBCREST_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
# moc reads a target's own headers, never the archives of what it links: without this each
# library's moc step, and so its compile, waited for every library below it to be archived.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# ccache keyed on paths relative to the checkout, so a clone in another folder hits the same
# cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${QUIBCREST_ROOT} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()

# One configuration for the program and its tests: light optimisation and line tables compile
# about twice as fast as -O2 -g and keep stacks readable.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")

option(QUIBCREST_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUIBCREST_FUZZ "Also build the libFuzzer targets of fuzz/ (clang, with QUIBCREST_SANITIZE)" OFF)

add_compile_options(-Wall -Wextra)

# lld links the test programs and fuzz targets in a fifth of the time GNU ld takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUIBCREST_HAS_LLD)
if(QUIBCREST_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()
if(DEFINED ENV{CI} AND NOT QUIBCREST_NO_WERROR)
  # GCC 12 reports std::optional members as "maybe uninitialized" at -O2 where they are not;
  # those stay warnings.
  add_compile_options(-Werror -Wno-error=maybe-uninitialized)
endif()
if(QUIBCREST_FUZZ AND NOT (QUIBCREST_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  message(FATAL_ERROR "The fuzz targets need clang's libFuzzer and the sanitizers: configure with "
                      "CC=clang CXX=clang++ -DQUIBCREST_SANITIZE=ON -DQUIBCREST_FUZZ=ON.")
endif()
if(QUIBCREST_SANITIZE)
  # Undefined behaviour stops the program like a memory fault instead of printing and going on.
  # The instrumented build serves test programs and fuzz targets run once for a short time, so
  # it is compiled for speed: without optimisation its libraries compile in about half the
  # time; line tables keep the reports' stacks down to the line.
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O0 -g1")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0 -g1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang 14 cannot emit the indirect-call type check in coroutines ("Cannot represent a
    # difference across sections").
    add_compile_options(-fno-sanitize=function)
  endif()
  if(QUIBCREST_FUZZ)
    # Everything carries libFuzzer's coverage hooks, so the test programs and the fuzz targets
    # share one compile of each library; only the fuzz targets link libFuzzer itself, and the
    # sanitizer runtime answers the hooks in the test programs.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(Qt6 REQUIRED COMPONENTS Core Gui Network Concurrent DBus Test LinguistTools)
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg WebSockets)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(XCB_PANEL REQUIRED IMPORTED_TARGET xcb-shape xcb-ewmh)

qcoro_enable_coroutines()

include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)

# Two builds. A developer's (a plain configure) rebuilds a change in seconds: each file compiles
# on its own, and each library is a shared library that a change inside it relinks alone, while
# what links it links it again only when its own objects change. The clean build (`make`,
# `make test`, CI: cmake/CleanBuild.cmake) compiles each library's files in batches, since most
# of a file's compile time goes to the headers it shares with its neighbours, into static
# libraries; it costs the least CPU from nothing, but a change to one file recompiles its batch
# and relinks every program above it. A file's own helpers therefore sit in a namespace of its
# own.
option(QUIBCREST_UNITY_SOURCES "Compile each library's files in batches (unity build)" OFF)
option(QUIBCREST_SHARED_LIBRARIES "Make each library of Sources/ a shared library" ON)
if(QUIBCREST_SHARED_LIBRARIES)
  set(QUIB_LIBRARY_TYPE SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Calls within a library stay direct and inlinable, as in a static library.
  add_compile_options(-fno-semantic-interposition)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # In one folder, which every run path names once.
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  # A library links what it calls: a name left undefined fails its own link, not a program's
  # start.
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:-z,defs>")
else()
  set(QUIB_LIBRARY_TYPE STATIC)
endif()
set(QUIBCREST_UNITY_SOURCE_BATCH 8 CACHE STRING "Source files compiled together in one batch (0: all of a library's)")

# Compiles a target's files in batches of `batch` when `enabled`. GCC takes the batched files
# for headers and warns when a header's template is made with, or a class derives from, a type
# of a file's anonymous namespace; compiled alone, the same file is fine.
function(quib_unity target enabled batch)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${enabled} UNITY_BUILD_BATCH_SIZE ${batch})
  if(enabled AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Every folder of Sources/ is one static library; includes are rooted at Sources/.
function(quib_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${QUIBCREST_ROOT}/Sources/${ARG_FOLDER}/*.cpp
       ${QUIBCREST_ROOT}/Sources/${ARG_FOLDER}/*.h)
  # A folder whose first file has not been written yet is a library of headers only.
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${QUIBCREST_ROOT}/Sources)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES QUIB_FOLDER ${ARG_FOLDER})
    return()
  endif()
  add_library(${name} ${QUIB_LIBRARY_TYPE} ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${QUIBCREST_ROOT}/Sources)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES QUIB_FOLDER ${ARG_FOLDER})
  quib_unity(${name} ${QUIBCREST_UNITY_SOURCES} ${QUIBCREST_UNITY_SOURCE_BATCH})
endfunction()

# Compiles a target's resource files (.qrc) in an object library of their own that links nothing:
# rcc's step on the target itself would wait for the archives of everything the target links,
# and the target's compile with it. The objects still land in the target (its archive or program).
function(quib_resources target)
  add_library(${target}Resources OBJECT ${ARGN})
  set_target_properties(${target}Resources PROPERTIES AUTORCC ON AUTOMOC OFF)
  target_link_libraries(${target}Resources PRIVATE Qt6::Core)
  target_link_libraries(${target} PRIVATE ${target}Resources)
endfunction()

