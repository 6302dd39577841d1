/*
 * Registers the UI component types in the catalog and hooks pointer delivery into processes
 * through an installer.
 */
#include "platform/ui/ui_types.h"

#include <memory>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_input.h"

namespace fd {

void RegisterUiTypes(TypeCatalog& catalog) {
    catalog.Register<Canvas>();
    catalog.Register<RectTransform>();
    catalog.Register<Text>();
    catalog.Register<Image>();
    catalog.Register<Slider>();
    catalog.Register<Button>();
}

void InstallUi(Environment& env) {
    // The installer makes a new UiInput on each run, so queued actions and held presses are not
    // shared between processes.
    env.AddInstaller([](Process& p) { p.AddSystem(std::make_unique<UiInput>()); });
}

}  // namespace fd
