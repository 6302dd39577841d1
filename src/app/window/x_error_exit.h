#pragma once
// The X library ends the process with exit 1 on an error nobody handles: a GL driver that is
// missing or broken shows that way when the window is made. Ours says why and exits 3, as every
// other failure to draw does.

namespace fd::app {

/// Installs the handler when the X library is loaded (SDL's X11 video driver); else nothing.
void ExitOnXErrors();

}  // namespace fd::app
