#pragma once

namespace fd::app {

/// The `familyday` command line: play (no subcommand), run, autoplay, screenshot, validate.
int Main(int argc, char** argv);

}  // namespace fd::app
