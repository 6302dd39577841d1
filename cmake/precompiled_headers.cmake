# The heavy headers that nearly every file of the game reaches (the JSON parser through the scene
# codecs, fmt through the log, Bullet in the physics) and the standard headers they bring are
# compiled once per build into fd_platform's precompiled header; the other libraries of src/
# reuse it. Which headers a file includes is still up to the file: tests/ builds every header on
# its own, without this, so a missing include is caught there.
set(FD_PCH_HEADERS
  <nlohmann/json.hpp> <fmt/format.h> <spdlog/spdlog.h> <btBulletDynamicsCommon.h>
  <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <variant> <vector>)

# fd_use_precompiled_headers(TARGET...): the first call's target carries the header, later ones
# reuse it (they share its flags: each links fd_platform).
function(fd_use_precompiled_headers)
  get_property(owner GLOBAL PROPERTY FD_PCH_OWNER)
  foreach(target ${ARGN})
    if(NOT owner)
      target_precompile_headers(${target} PRIVATE ${FD_PCH_HEADERS})
      set(owner ${target})
      set_property(GLOBAL PROPERTY FD_PCH_OWNER ${target})
    else()
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()
