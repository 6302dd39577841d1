#pragma once
// What the shop tells about the vehicle on show, beside the shop's own offer: its name, an owned
// badge, and a Buy button greyed while the coins fall short (a press still says why). The 3D
// showroom behind the panel stands only while the shop is open.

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

    /// Opens the showroom.
    void OnEnable() override;
    /// Closes the showroom, so the menu's own view comes back.
    void OnDisable() override;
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
    /// The room with the vehicles and its orbiting camera; none keeps the panel alone.
    ObjectRef Showroom;
    /// What the showroom stands in for (the menu's backdrop, panel and buttons): put away while
    /// the shop is open, those that were shown come back when it closes.
    std::vector<ObjectRef> Covered;

private:
    void ShowRoom(bool open);
    std::vector<ObjectRef> putAway_;
};

}  // namespace fd::game
