# Writes the dynamic list of what a run-time module takes from the program that loads it: every
# symbol the module leaves undefined (our code in the program, else a system library the linker
# skips), and the vague-linkage ones it defines too (inline variables, templates' statics), so
# that the program and the module share one of each as they did when the program exported all.
# The program exports only these (-Wl,--dynamic-list). Run at build time with MODULE, NM and
# OUTPUT set; the list is rewritten only when it changes, so the program relinks only then.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} --dynamic --portability ${MODULE} RESULT_VARIABLE failed OUTPUT_VARIABLE table
                ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "module imports: ${NM} cannot read ${MODULE}:\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(names "")
foreach(line ${lines})
  # "name type [value size]"; a name may carry its version after an @.
  if(line MATCHES "^([^ @]+)(@[^ ]*)? ([UVWu]) ")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "module imports: ${MODULE} takes nothing from the program, which cannot be")
endif()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names ";\n  " body)
file(WRITE ${OUTPUT}.new "{\n  ${body};\n};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
