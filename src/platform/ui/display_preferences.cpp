/*
 * Hands out the one DisplayPreferences object kept among the process's services.
 */
#include "platform/ui/display_preferences.h"

#include "platform/core/process.h"

namespace fd {

DisplayPreferences& DisplayPreferences::Of(Process& process) {
    return process.services().GetOrCreate<DisplayPreferences>();
}

}  // namespace fd
