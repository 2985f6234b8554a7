# Installs Quibcrest as a desktop program: `quibcrest` in the prefix's bin, its desktop entry in
# share/applications and its icon in the hicolor theme (the SVG, and PNGs rendered from it at
# build time). `make install` (or `cmake --install build`) runs it; DESTDIR stages it.
include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS Svg)

set(quibcrest_icon_sizes 16 22 24 32 48 64 128 256 512)
set(quibcrest_icon_svg ${CMAKE_SOURCE_DIR}/Resources/icons/quibcrest.svg)
set(quibcrest_icon_folder ${CMAKE_BINARY_DIR}/icons)

add_executable(quibcrest-render-icons ${CMAKE_SOURCE_DIR}/Resources/icons/render-icons.cpp)
target_link_libraries(quibcrest-render-icons PRIVATE Qt6::Gui Qt6::Svg)
set(quibcrest_icon_pngs)
foreach(size ${quibcrest_icon_sizes})
  list(APPEND quibcrest_icon_pngs ${quibcrest_icon_folder}/${size}/quibcrest.png)
endforeach()
add_custom_command(OUTPUT ${quibcrest_icon_pngs}
  COMMAND quibcrest-render-icons ${quibcrest_icon_svg} ${quibcrest_icon_folder} ${quibcrest_icon_sizes}
  DEPENDS quibcrest-render-icons ${quibcrest_icon_svg}
  COMMENT "Rendering the application icon" VERBATIM)
add_custom_target(icons ALL DEPENDS ${quibcrest_icon_pngs})

# Exec names the installed program by its full path, quoted as desktop entries require when
# the path has characters outside the plain set; a percent sign is doubled.
set(quibcrest_program ${CMAKE_INSTALL_FULL_BINDIR}/quibcrest)
if(quibcrest_program MATCHES "[^A-Za-z0-9_./+-]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quibcrest_exec "${quibcrest_program}")
  set(quibcrest_exec "\"${quibcrest_exec}\"")
else()
  set(quibcrest_exec "${quibcrest_program}")
endif()
string(REPLACE "%" "%%" QUIBCREST_DESKTOP_EXEC "${quibcrest_exec}")
configure_file(${CMAKE_SOURCE_DIR}/Resources/quibcrest.desktop.in ${CMAKE_BINARY_DIR}/quibcrest.desktop @ONLY)

# Launch at login names the installed program when that is the one running.
target_compile_definitions(Platform PRIVATE QUIBCREST_INSTALL_BINDIR="${CMAKE_INSTALL_FULL_BINDIR}")

install(TARGETS quibcrest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules of the browser engine and the media views, which the program finds relative to itself.
install(TARGETS quibcrest-webengine quibcrest-media LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quibcrest)
file(RELATIVE_PATH quibcrest_module_dir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/quibcrest)
target_compile_definitions(Platform PRIVATE QUIBCREST_MODULE_DIR="${quibcrest_module_dir}")
# A developer's build links our libraries as shared ones: they go beside the modules, where the
# program's run path finds them, and each finds the others beside itself.
if(QUIBCREST_SHARED_LIBRARIES)
  quib_linked_targets(quibcrest linked)
  set(quibcrest_libraries "")
  foreach(library ${linked})
    get_target_property(type ${library} TYPE)
    get_target_property(folder ${library} QUIB_FOLDER)
    if(type STREQUAL "SHARED_LIBRARY" AND folder)
      list(APPEND quibcrest_libraries ${library})
    endif()
  endforeach()
  set_target_properties(${quibcrest_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  set_target_properties(quibcrest PROPERTIES INSTALL_RPATH "$ORIGIN/${quibcrest_module_dir}")
  install(TARGETS ${quibcrest_libraries} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quibcrest)
endif()
install(FILES ${CMAKE_BINARY_DIR}/quibcrest.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quibcrest_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${quibcrest_icon_sizes})
  install(FILES ${quibcrest_icon_folder}/${size}/quibcrest.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Part of the full test run; a build limited to some test programs (QUIBCREST_TEST_FOLDERS)
# builds no program to install.
if(BUILD_TESTING AND NOT QUIBCREST_TEST_FOLDERS)
  add_test(NAME Install.DesktopProgram
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -DPREFIX=${CMAKE_INSTALL_PREFIX} -DBINDIR=${CMAKE_INSTALL_BINDIR} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                   -DDATADIR=${CMAKE_INSTALL_DATADIR} -DSCRATCH=${CMAKE_BINARY_DIR}/install-check
                   "-DSIZES=${quibcrest_icon_sizes}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
endif()
