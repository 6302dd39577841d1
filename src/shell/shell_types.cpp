#include "shell/shell_types.h"

#include "platform/core/reflection.h"
#include "shell/dont_destroy.h"
#include "shell/loading_image.h"
#include "shell/loading_manager.h"

namespace fd::game {

void RegisterShellTypes(TypeCatalog& catalog) {
    catalog.Register<DontDestroy>();
    catalog.Register<LoadingManager>();
    catalog.Register<LoadingImage>();
}

}  // namespace fd::game
