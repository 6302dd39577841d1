#pragma once
// Opens and closes the menu's shop panel; the panel's own buttons play its click through here.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class Shopping;

/// The shop opener's process-wide state.
struct ShoppingStatics {
    /// The menu's shop opener; set on start.
    Ref<Shopping> instance;
};

/// The shop opener.
class Shopping : public Behaviour {
public:
    static constexpr const char* kTypeName = "Shopping";
    /// Field Shop, static instance, methods ShowShop, HideShop, PlayButtonClick.
    static void Describe(TypeBuilder<Shopping>& t);
    /// The current opener (empty before one starts); deref throws MissingReference.
    static Ref<Shopping>& instance(Process& process);

    /// The shop panel.
    ObjectRef Shop;

    /// Publishes this opener as `instance`.
    void Start() override;
    /// Shows the shop panel.
    void ShowShop();
    /// Click, then hides the shop panel.
    void HideShop();
    /// The click of the shop panel's buttons.
    void PlayButtonClick();

private:
    void buttonClicked();
};

}  // namespace fd::game
