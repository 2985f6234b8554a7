# Fails when a run-time module takes a symbol that neither its own libraries nor the program
# that loads it exports: the module would not load there. The program exports only what the
# module was seen to take when it was built (ModuleImports.cmake); this reads both as they are.
# Run by ctest with PROGRAM, MODULE and NM set, and LIBRARY_DIR where the libraries are shared.
cmake_minimum_required(VERSION 3.25)

find_program(ldd NAMES ldd REQUIRED)
# ldd binds every symbol of the module against its own libraries and names what is left.
execute_process(COMMAND ${ldd} -r ${MODULE} RESULT_VARIABLE failed OUTPUT_VARIABLE bound ERROR_VARIABLE bound)
if(failed AND NOT bound MATCHES "undefined symbol")
  message(FATAL_ERROR "module imports: ldd cannot read ${MODULE}:\n${bound}")
endif()
string(REGEX MATCHALL "undefined symbol: [^ \t\n]+" entries "${bound}")
set(taken "")
foreach(entry ${entries})
  string(REGEX REPLACE "^undefined symbol: " "" name "${entry}")
  list(APPEND taken ${name})
endforeach()
if(NOT taken)
  message(FATAL_ERROR "module imports: ${MODULE} takes nothing from the program, which cannot be:\n${bound}")
endif()

# What the program exports, and with shared libraries (LIBRARY_DIR) what those of ours it loads do.
set(exporters ${PROGRAM})
if(LIBRARY_DIR)
  include(${CMAKE_CURRENT_LIST_DIR}/LoadedLibraries.cmake)
  quib_loaded_libraries(${PROGRAM} ${LIBRARY_DIR} ours)
  list(APPEND exporters ${ours})
endif()
# Each name taken is marked once an exporter defines it; the tables of shared libraries are long.
foreach(exporter ${exporters})
  execute_process(COMMAND ${NM} --dynamic --defined-only --portability ${exporter} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE table ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "module imports: ${NM} cannot read ${exporter}:\n${errors}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ @\n]+" names "${table}")
  foreach(name ${names})
    string(STRIP "${name}" name)
    set("exported ${name}" TRUE)
  endforeach()
endforeach()

set(missing "")
foreach(name ${taken})
  if(NOT DEFINED "exported ${name}")
    list(APPEND missing ${name})
  endif()
endforeach()
list(LENGTH taken count)
if(missing)
  list(LENGTH missing absent)
  list(JOIN missing "\n  " listed)
  message(FATAL_ERROR "module imports: ${PROGRAM} does not export ${absent} of the ${count} symbols ${MODULE} "
                      "takes from it:\n  ${listed}")
endif()
message(STATUS "module imports: ${PROGRAM} exports all ${count} symbols ${MODULE} takes from it")
