# For the checks that ctest runs on the built program.

# Sets `out` to the libraries of ours in `folder` that `program` loads: in a build whose
# libraries are shared, all it links; in one whose libraries are static, none.
function(quib_loaded_libraries program folder out)
  find_program(ldd NAMES ldd REQUIRED)
  execute_process(COMMAND ${ldd} ${program} RESULT_VARIABLE failed OUTPUT_VARIABLE loaded ERROR_VARIABLE loaded)
  if(failed)
    message(FATAL_ERROR "ldd cannot read ${program}:\n${loaded}")
  endif()
  string(REGEX MATCHALL "=> ${folder}/[^ \t\n]+" found "${loaded}")
  list(TRANSFORM found REPLACE "^=> " "")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
