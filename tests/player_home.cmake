# The suite runs with a player's home of its own (the test presets point HOME and XDG_DATA_HOME
# into the build): MODE=make empties it before the tests, MODE=check fails when any test left
# something there, the saves, the log or prefs.sqlite of a test that forgot its scratch folder.
# cmake -DHOME_DIR=... -DMODE=make|check -P player_home.cmake
if(NOT "$ENV{HOME}" STREQUAL "${HOME_DIR}")
  message("skipped: the tests run outside the suite's own home (HOME is \"$ENV{HOME}\"); "
          "run them with ctest --preset")
  return()
endif()
if(MODE STREQUAL "make")
  file(REMOVE_RECURSE ${HOME_DIR})
  file(MAKE_DIRECTORY ${HOME_DIR}/.local/share)
  return()
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE ${HOME_DIR} ${HOME_DIR}/* ${HOME_DIR}/.*)
if(left)
  list(JOIN left "\n  " listed)
  message(FATAL_ERROR "tests wrote into the player's home ${HOME_DIR} (every test needs a scratch "
                      "data folder):\n  ${listed}")
endif()
message(STATUS "the player's home is untouched")
