/*
 * Lights the dots one by one in an endless sequence, after Start has hidden them all.
 */
#include "shell/loading_image.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void LoadingImage::Describe(TypeBuilder<LoadingImage>& t) {
    t.Field("Dots", &LoadingImage::Dots);
}

void LoadingImage::Start() {
    for (const ObjectRef& dot : Dots) {
        dot->SetActive(false);
    }
    StartSequence(Fill());
}

Sequence LoadingImage::Fill() {
    // Without dots there is no Dots[0] to light, so the sequence ends here.
    if (Dots.empty()) {
        co_return;
    }
    size_t i = 0;
    while (true) {
        Dots[i]->SetActive(true);
        co_await Seconds{0.5};
        // With three dots, index 2 completes the row; after its half second all go dark and the
        // first lights again without a pause between.
        if (i + 1 == Dots.size()) {
            for (const ObjectRef& dot : Dots) {
                dot->SetActive(false);
            }
            i = 0;
        } else {
            ++i;
        }
    }
}

}  // namespace fd::game
