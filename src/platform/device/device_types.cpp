/*
 * Sets up the device services through their Of accessors: the wall clock for the environment,
 * then, inside an installer, the screen, application and input of a process before its InputSystem
 * is added.
 */
#include "platform/device/device_types.h"

#include <memory>

#include "platform/core/process.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/wall_clock.h"

namespace fd {

void RegisterDeviceTypes(TypeCatalog&) {}

void InstallDevice(Environment& env) {
    WallClock::Of(env);
    env.AddInstaller([](Process& p) {
        Screen::Of(p);
        Application::Of(p);
        Input::Of(p);
        p.AddSystem(std::make_unique<InputSystem>());
    });
}

}  // namespace fd
