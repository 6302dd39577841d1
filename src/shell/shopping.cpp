/*
 * Publishes the shop opener through process-wide state when it starts, so other code can reach it,
 * and switches the shop panel on and off.
 */
#include "shell/shopping.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/media/audio_source.h"

namespace fd::game {

void Shopping::Describe(TypeBuilder<Shopping>& t) {
    t.Field("Shop", &Shopping::Shop)
        .Static<ShoppingStatics>("instance", &ShoppingStatics::instance)
        .Method("ShowShop", &Shopping::ShowShop)
        .Method("HideShop", &Shopping::HideShop)
        .Method("PlayButtonClick", &Shopping::PlayButtonClick);
}

// Returns the stored slot itself, not a copy, which is what lets Start assign through it.
Ref<Shopping>& Shopping::instance(Process& process) {
    return process.Statics<ShoppingStatics>().instance;
}

// A later opener replaces an earlier one, so the last to start is the one callers get.
void Shopping::Start() {
    instance(process()) = SelfRef<Shopping>();
}

void Shopping::ShowShop() {
    Shop->SetActive(true);
}

void Shopping::HideShop() {
    buttonClicked();
    Shop->SetActive(false);
}

void Shopping::PlayButtonClick() {
    buttonClicked();
}

void Shopping::buttonClicked() {
    // A silent button still works; the missing sound is logged once.
    process().Guard("Shopping.buttonClicked", [&] {
        Ref<AudioSource> click = gameObject().GetRef<AudioSource>();
        click.SetLabel("Shopping click sound (AudioSource on its own object)");
        click->Play();
    });
}

}  // namespace fd::game
