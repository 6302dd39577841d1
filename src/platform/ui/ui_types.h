#pragma once
// Hooks the UI into a game: the app's start-up calls both once.

namespace fd {

class Environment;
class TypeCatalog;

/// Registers Canvas, RectTransform, Text, Image, Slider and Button.
void RegisterUiTypes(TypeCatalog& catalog);

/// Adds the UI pointer-event system (UiInput) to every new process.
void InstallUi(Environment& env);

}  // namespace fd
