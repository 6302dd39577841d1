# Installs the build into a scratch prefix and plays from there, with no hint where the assets
# are: the installed program must find share/familyday/assets by itself.
# The desktop files are checked with desktop-file-validate and appstreamcli where they are
# installed (scripts/bootstrap installs both).
# cmake -DBUILD_DIR=... -DPREFIX=... [-DDESKTOP_FILE_VALIDATE=...] [-DAPPSTREAMCLI=...]
#       -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
set(app org.familyday.FamilyDay)
set(desktop ${PREFIX}/share/applications/${app}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${app}.metainfo.xml)
foreach(need bin/familyday lib/familyday/libfamilyday_window.so share/familyday/assets/settings.json
        share/familyday/baked/prefabs/Town.prefab.json.bin share/familyday/baked/font_atlas.bin
        share/familyday/assets/icons/familyday.png share/icons/hicolor/256x256/apps/${app}.png
        share/applications/${app}.desktop share/metainfo/${app}.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${need})
    message(FATAL_ERROR "the install lacks ${need}")
  endif()
endforeach()
file(STRINGS ${desktop} icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${app}")
  message(FATAL_ERROR "${desktop} names the icon \"${icon}\", not the installed ${app}")
endif()
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate or appstreamcli is missing (scripts/bootstrap "
                      "installs desktop-file-utils and appstream)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
                RESULT_VARIABLE valid OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT valid EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${desktop}:\n${out}${err}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
                RESULT_VARIABLE valid OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate ${metainfo}:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=FD_ASSETS ${PREFIX}/bin/familyday validate
                RESULT_VARIABLE validated OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${PREFIX})
if(NOT validated EQUAL 0)
  message(FATAL_ERROR "the installed familyday does not run (exit ${validated}):\n${out}${err}")
endif()
message(STATUS "${out}")
