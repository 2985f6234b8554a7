# Fails when the program links a library that only its run-time modules need, or one it loads
# itself when first used: each would be mapped, and its constructors run, before the first
# window. Run by ctest with PROGRAM set, and LIBRARY_DIR where the libraries are shared.
cmake_minimum_required(VERSION 3.25)

find_program(readelf NAMES readelf REQUIRED)
# What `file` links itself, appended to `needed`.
function(read_needed file)
  execute_process(COMMAND ${readelf} --dynamic ${file} RESULT_VARIABLE failed OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
  if(failed)
    message(FATAL_ERROR "program links: readelf cannot read ${file}:\n${dynamic}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${dynamic}")
  foreach(entry ${entries})
    string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" library "${entry}")
    list(APPEND needed ${library})
  endforeach()
  set(needed ${needed} PARENT_SCOPE)
endfunction()
set(needed "")
read_needed(${PROGRAM})
# With shared libraries (in LIBRARY_DIR), what ours link counts as the program's.
if(LIBRARY_DIR)
  include(${CMAKE_CURRENT_LIST_DIR}/LoadedLibraries.cmake)
  quib_loaded_libraries(${PROGRAM} ${LIBRARY_DIR} ours)
  foreach(library ${ours})
    read_needed(${library})
  endforeach()
endif()
list(REMOVE_DUPLICATES needed)
if(NOT needed MATCHES "libQt6Widgets")
  message(FATAL_ERROR "program links: no libraries read from ${PROGRAM}: ${needed}")
endif()
set(faults "")
# The media views' (Qt Multimedia, Qt Pdf, GStreamer), the browser engine's, the sound
# player's libcanberra, the skill bundles' libarchive and the keychain's libsecret with GIO and
# GObject.
foreach(library ${needed})
  if(library MATCHES "^lib(Qt6Multimedia|Qt6MultimediaWidgets|Qt6Pdf|Qt6PdfWidgets|gstreamer-1\\.0|Qt6WebEngineCore|Qt6WebEngineWidgets|canberra|archive|secret-1|gio-2\\.0|gobject-2\\.0)\\.so")
    list(APPEND faults ${library})
  endif()
endforeach()
if(faults)
  list(JOIN faults ", " listed)
  message(FATAL_ERROR "program links: ${PROGRAM} links ${listed}, which it loads only when they are used")
endif()
list(LENGTH needed count)
message(STATUS "program links: ${count} libraries, none of its modules' own")
