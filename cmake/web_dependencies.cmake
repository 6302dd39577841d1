# The browser build's libraries: built for wasm from Debian's source packages by
# scripts/web/build_deps into FD_WEB_DEPS, under the names the desktop's find_package gives.
set(FD_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web/build_deps put the wasm libraries")
set(_inc "${FD_WEB_DEPS}/include")
set(_lib "${FD_WEB_DEPS}/lib")
if(NOT EXISTS "${_lib}/libSDL2.a" OR NOT EXISTS "${_lib}/libBulletDynamics.a"
   OR NOT EXISTS "${_lib}/libsqlite3.a" OR NOT EXISTS "${_lib}/libstb.a" OR NOT EXISTS "${_inc}/nlohmann/json.hpp")
  message(FATAL_ERROR "the wasm libraries are missing from ${FD_WEB_DEPS}: run scripts/web/build_deps (make web does)")
endif()

function(fd_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARGN)
    set_target_properties(${name} PROPERTIES ${ARGN})
  endif()
endfunction()

# Header-only, copied into their own folder so no host header comes in.
fd_web_target(nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES "${_inc}")
fd_web_target(spdlog::spdlog INTERFACE_INCLUDE_DIRECTORIES "${_inc}"
              INTERFACE_COMPILE_DEFINITIONS "FMT_HEADER_ONLY")
fd_web_target(CLI11::CLI11 INTERFACE_INCLUDE_DIRECTORIES "${_inc}")
fd_web_target(PkgConfig::STB INTERFACE_INCLUDE_DIRECTORIES "${_inc}/stb"
              INTERFACE_LINK_LIBRARIES "${_lib}/libstb.a")
fd_web_target(SQLite::SQLite3 INTERFACE_INCLUDE_DIRECTORIES "${_inc}"
              INTERFACE_LINK_LIBRARIES "${_lib}/libsqlite3.a")
# SDL's own Emscripten video and audio drivers; WebGL 2 is GLES 3.0.
fd_web_target(PkgConfig::SDL2 INTERFACE_INCLUDE_DIRECTORIES "${_inc}/SDL2"
              INTERFACE_LINK_LIBRARIES "${_lib}/libSDL2.a")
fd_web_target(PkgConfig::EPOXY)
fd_web_target(Threads::Threads)
set(BULLET_INCLUDE_DIRS "${_inc}/bullet")
set(BULLET_LIBRARIES "${_lib}/libBulletDynamics.a;${_lib}/libBulletCollision.a;${_lib}/libLinearMath.a")

# What libc++ 13 lacks of C++20, in one header, for the browser build only.
set(FD_WEB_SHIM "${CMAKE_SOURCE_DIR}/src/app/web/shim")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine "SHELL:-isystem ${FD_WEB_SHIM}"
                    "SHELL:-include ${FD_WEB_SHIM}/libcxx13_shim.h")
add_link_options(-fexceptions)
