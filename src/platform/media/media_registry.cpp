/*
 * Keeps the registry among the process's services, one per process.
 */
#include "platform/media/media_registry.h"

#include "platform/core/process.h"

namespace fd {

MediaRegistry& MediaRegistry::Of(Process& process) {
    return process.services().GetOrCreate<MediaRegistry>();
}

}  // namespace fd
