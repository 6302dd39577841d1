# The browser page: the game with its window front end linked in, the frame loop on the browser's
# animation frames, assets and fonts packed into the page's file system, saves in IndexedDB.
set(FD_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page goes")
set(FD_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where DejaVuSans*.ttf come from")
file(GLOB FD_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/web/*.cpp)
add_executable(familyday_web ${FD_WEB_SOURCES})
target_link_libraries(familyday_web PRIVATE fd_window)
set(_shell ${CMAKE_CURRENT_SOURCE_DIR}/app/web/shell.html)
set(_pack ${CMAKE_CURRENT_BINARY_DIR}/web_fonts)
file(MAKE_DIRECTORY ${_pack})
file(COPY ${FD_WEB_FONTS}/DejaVuSans.ttf ${FD_WEB_FONTS}/DejaVuSans-Bold.ttf DESTINATION ${_pack})
target_link_options(familyday_web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0 -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  "SHELL:--shell-file ${_shell}" "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/app/web/page.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${_pack}@/fonts")
# The packed assets are read at link time: a changed scene or prefab links the page again.
file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_target_properties(familyday_web PROPERTIES OUTPUT_NAME familyday SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${FD_WEB_OUT}"
  LINK_DEPENDS "${_shell};${CMAKE_CURRENT_SOURCE_DIR}/app/web/page.js;${_assets}")
