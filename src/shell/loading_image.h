#pragma once
// A row of loading dots: one more shows every 0.5 s of game time, and a full row starts over.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The loading dots animation.
class LoadingImage : public Behaviour {
public:
    static constexpr const char* kTypeName = "LoadingImage";
    /// Field Dots.
    static void Describe(TypeBuilder<LoadingImage>& t);

    /// The dots, shown one after another.
    std::vector<ObjectRef> Dots;

    /// Hides every dot and starts the endless fill.
    void Start() override;

private:
    Sequence Fill();
};

}  // namespace fd::game
