/*
 * Passes a notice to the page's script, its severity as 1 or 0.
 */
#include "app/web/page_notice.h"

#include "app/web/page_js.h"

namespace fd::app::web {

void ShowNotice(const std::string& text, bool fatal) {
    fd_show_notice(text.c_str(), fatal ? 1 : 0);
}

}  // namespace fd::app::web
