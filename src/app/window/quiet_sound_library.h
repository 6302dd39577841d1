#pragma once

namespace fd::app {

/// Where the machine has no sound hardware, ALSA's library prints a handful of "ALSA lib ..."
/// lines to stderr each time SDL asks it for a device. Those lines are turned off here; the
/// sound device says in one line of the game's own that it plays silently. Does nothing where
/// ALSA's library is not installed.
void SilenceSoundLibraryMessages();

}  // namespace fd::app
