#pragma once
// The loading scene's behaviour: loads "Menu" in the background behind a bar that fills at a
// tenth per second of game time; the menu may show only once the bar is full.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Slider;
class Text;
}  // namespace fd

namespace fd::game {

/// The loading screen.
class Loading : public Behaviour {
public:
    static constexpr const char* kTypeName = "Loading";
    /// Fields LoadingSlider, LoadingText.
    static void Describe(TypeBuilder<Loading>& t);

    /// The progress bar; its maximum must be 1 for the menu to show.
    Ref<Slider> LoadingSlider;
    /// The percentage text.
    Ref<Text> LoadingText;

    /// Starts loading the menu.
    void Start() override;
    /// The bar's maximum must be 1, or the menu would never show.
    Expected<void> CheckFields() const override;

private:
    Sequence LoadScene();
};

}  // namespace fd::game
