# Installs the build into a scratch DESTDIR and checks what a desktop needs of it: the program,
# the desktop entry with a comment in every language the program ships, and the icon at every
# size. Run by ctest (cmake/Install.cmake passes the variables).
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "install check: ${message}")
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
set(ENV{DESTDIR} ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  fail("cmake --install failed:\n${output}")
endif()
set(root ${SCRATCH}${PREFIX})

# The program, executable.
set(program ${root}/${BINDIR}/quibcrest)
execute_process(COMMAND test -x ${program} RESULT_VARIABLE not_executable)
if(not_executable)
  fail("${program} is missing or not executable")
endif()

# Every library the program links is found from where it is installed.
execute_process(COMMAND ldd ${program} RESULT_VARIABLE failed OUTPUT_VARIABLE loaded ERROR_VARIABLE loaded)
if(failed OR loaded MATCHES "not found")
  fail("the installed program does not find its libraries:\n${loaded}")
endif()

# The modules of the browser engine and the media views, where the program looks for them:
# relative to itself.
foreach(name quibcrest-webengine quibcrest-media)
  set(module ${root}/${LIBDIR}/quibcrest/${name}.so)
  if(NOT EXISTS ${module})
    fail("${module} is missing")
  endif()
endforeach()

# The icon: the SVG, and each PNG at its own size.
if(NOT EXISTS ${root}/${DATADIR}/icons/hicolor/scalable/apps/quibcrest.svg)
  fail("the scalable icon is missing")
endif()
foreach(size ${SIZES})
  set(png ${root}/${DATADIR}/icons/hicolor/${size}x${size}/apps/quibcrest.png)
  if(NOT EXISTS ${png})
    fail("${png} is missing")
  endif()
  # Width and height are the big-endian words at bytes 16 and 20 of the PNG header.
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is not a ${size}×${size} PNG (${width}×${height})")
  endif()
endforeach()

# The desktop entry.
set(entry ${root}/${DATADIR}/applications/quibcrest.desktop)
if(NOT EXISTS ${entry})
  fail("${entry} is missing")
endif()
file(STRINGS ${entry} lines ENCODING UTF-8)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=Quibcrest" "Icon=quibcrest"
                 "Categories=Development;" "StartupNotify=false" "Exec=${PREFIX}/${BINDIR}/quibcrest")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    fail("the desktop entry lacks the line ${expected}")
  endif()
endforeach()
# A comment for every language of Resources/l10n, under the entry's locale name.
file(GLOB languages RELATIVE ${SOURCE_DIR}/Resources/l10n ${SOURCE_DIR}/Resources/l10n/*)
set(comments 0)
foreach(line ${lines})
  if(line MATCHES "^Comment(\\[.*\\])?=.+")
    math(EXPR comments "${comments} + 1")
  endif()
endforeach()
foreach(language ${languages})
  if(language STREQUAL "zh-Hans")
    set(locale zh_CN)
  elseif(language STREQUAL "zh-Hant")
    set(locale zh_TW)
  else()
    string(REPLACE "-" "_" locale ${language})
  endif()
  set(has_comment FALSE)
  foreach(line ${lines})
    if(line MATCHES "^Comment\\[${locale}\\]=.+")
      set(has_comment TRUE)
    endif()
  endforeach()
  if(NOT has_comment)
    fail("the desktop entry has no Comment[${locale}] for ${language}")
  endif()
endforeach()
list(LENGTH languages language_count)
math(EXPR expected_comments "${language_count} + 1")
if(NOT comments EQUAL expected_comments)
  fail("the desktop entry has ${comments} comments; expected ${expected_comments}, the English one and one per language")
endif()

# desktop-file-validate, where it is installed, has the last word on the entry; its hints count
# too (two main categories, for one, list the program twice in some menus).
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE invalid OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(invalid OR NOT report STREQUAL "")
    fail("desktop-file-validate refuses the entry or hints at a fault:\n${report}")
  endif()
endif()

file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "install check: the program, the desktop entry and ${language_count} translations, and the icon at every size")
