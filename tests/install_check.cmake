# Installs the build into a scratch prefix and plays from there, with no hint where the assets
# are: the installed program must find share/familyday/assets by itself.
# cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(need bin/familyday lib/familyday/libfamilyday_window.so share/familyday/assets/settings.json)
  if(NOT EXISTS ${PREFIX}/${need})
    message(FATAL_ERROR "the install lacks ${need}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=FD_ASSETS ${PREFIX}/bin/familyday validate
                RESULT_VARIABLE validated OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${PREFIX})
if(NOT validated EQUAL 0)
  message(FATAL_ERROR "the installed familyday does not run (exit ${validated}):\n${out}${err}")
endif()
message(STATUS "${out}")
