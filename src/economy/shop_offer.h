#pragma once
// What the shop tells about the vehicle on show, beside the shop's own offer: its name, an owned
// badge, and a Buy button greyed while the coins fall short (a press still says why).

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Button;
class Text;
}  // namespace fd

namespace fd::game {

class BusSelection;

class ShopOffer : public Behaviour {
public:
    static constexpr const char* kTypeName = "ShopOffer";
    /// The fields below.
    static void Describe(TypeBuilder<ShopOffer>& t);

    /// Follows the shop after its buttons have run.
    void LateUpdate() override;

    /// The shop whose vehicle on show is told about.
    Ref<BusSelection> Shop;
    /// A name per vehicle index.
    std::vector<std::string> Names;
    Ref<fd::Text> NameLabel;
    /// Shown for a vehicle the family owns.
    ObjectRef OwnedBadge;
    Ref<fd::Button> BuyButton;
    Ref<fd::Text> BuyLabel;
};

}  // namespace fd::game
