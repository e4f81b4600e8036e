#pragma once
// The boat party overlay: two spinning records, the gauge with its needle, the 3-2-1 countdown
// and a button to end the party; and the "派对" button that opens it from the boat shop.
//
// The overlay's objects are named by BoatPartyPaths; the button in the shop is ShopPaths::kParty.
namespace engine {
class GameObject;
}
class ShopScript;

class BoatPartyPanel {
 public:
  // Opens the party over the current scene; ending it destroys the overlay and its music.
  static engine::GameObject* Open();
  // Adds the party button to a shop's card, shown while the boat on show is owned.
  static void AddTo(ShopScript& shop);
};
