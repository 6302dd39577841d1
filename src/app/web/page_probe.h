#pragma once
// What the browser tests ask the running page: where a button is drawn, whether an object is
// active, a saved value, where an object stands. Read-only; the page exports it as fd_web_probe.

#include <string>

namespace fd {
class Process;
}

namespace fd::app::web {

/// Answers one query as JSON: `rect TARGET` ({"x","y"}: the centre of a UI object in CSS
/// pixels from the top left), `active TARGET`, `pref KEY`, `position TARGET`, `store` (the save
/// file), `frames`.
/// TARGET is written as in scenarios (`#id`, `/Root/Child`, `@Type.field`). Failures come back
/// as {"error": "..."}. With `mayWrite` (a page opened with ?test) `set-pref KEY N` stores an
/// integer save, as the tests' setup.
std::string Probe(Process& process, const std::string& query, double cssPerPixel, bool mayWrite);

}  // namespace fd::app::web
