/*
 * Draws country flags and banknotes as small trees of UI images and texts. Each function puts one
 * root object under the given parent, builds any details as children of that root and returns it,
 * so a caller can handle the whole picture through a single object. Nothing is kept between calls.
 */
#include "game/bonus/CurrencyArt.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/Currency.h"
#include "game/ui/UiKit.h"

using namespace engine;

GameObject* CurrencyArt::MakeFlag(Transform* parent, int country, Vector2 pos, Vector2 size) {
  // Generated flag variants: 0 US, 1 EU, 2 UK, 3 JP, 8 RU, 9 CA.
  static constexpr int kVariant[Currency::kCountryCount] = {0, 9, 1, 2, 8, -1, -1, 3};
  // A number outside the table and a country marked -1 both end up as -1, which sends them to the
  // hand-drawn flags below. Russia, country 4, gives variant 8; India, country 5, gives -1.
  const int variant = country >= 0 && country < Currency::kCountryCount ? kVariant[country] : -1;
  if (variant >= 0) {
    Sprite flag;
    flag.kind = SpriteKind::Flag;
    flag.variant = variant;
    return UiKit::MakeImage(parent, "Flag", flag, UiKit::kText, {pos, size})->gameObject();
  }
  Image* base = UiKit::MakeImage(parent, "Flag", Sprite{}, UiKit::kText, {pos, size});
  Transform* f = base->transform();
  Sprite disc;
  disc.kind = SpriteKind::Circle;
  if (country == static_cast<int>(Currency::Countries::India)) {
    // Each stripe is a third of the height and sits on its own edge of the box, so the base stays
    // visible between them as the middle stripe.
    UiKit::MakeImage(f, "Saffron", Sprite{}, Color::Hex(0xFF9933),
                     {{0, 0}, {size.x, size.y / 3}, {0.5f, 1}, {0.5f, 1}});
    UiKit::MakeImage(f, "Green", Sprite{}, Color::Hex(0x138808), {{0, 0}, {size.x, size.y / 3}, {0.5f, 0}, {0.5f, 0}});
    UiKit::MakeImage(f, "Wheel", disc, Color::Hex(0x000080), {{0, 0}, {size.y * 0.26f, size.y * 0.26f}});
  } else {
    base->color = Color::Hex(0x009C3B);
    Sprite diamond;
    diamond.kind = SpriteKind::None;
    Image* d =
        UiKit::MakeImage(f, "Diamond", diamond, Color::Hex(0xFFDF00), {{0, 0}, {size.y * 0.62f, size.y * 0.62f}});
    d->transform()->SetLocalEulerAngles({0, 0, 45});
    d->transform()->SetLocalScale({size.x / size.y * 0.9f, 0.9f, 1});
    UiKit::MakeImage(f, "Globe", disc, Color::Hex(0x002776), {{0, 0}, {size.y * 0.48f, size.y * 0.48f}});
  }
  return base->gameObject();
}

GameObject* CurrencyArt::MakeBanknote(Transform* parent, const Currency& c, Vector2 size) {
  Image* note = UiKit::MakeImage(parent, "Banknote", UiKit::Rounded(size.y * 0.12f, 0), c.noteColor, {{0, 0}, size});
  Transform* t = note->transform();
  UiKit::MakeImage(t, "Frame", UiKit::Rounded(size.y * 0.1f, 3), Color(1, 1, 1, 0.25f),
                   {{0, 0}, {size.x - 16, size.y - 16}});
  // The font follows the note's height: a note 130 high gets size 65.
  Text* symbol = UiKit::MakeText(t, "Symbol", c.symbol, static_cast<int>(size.y * 0.5f), UiKit::kText,
                                 {{0, 14}, {size.x - 20, size.y * 0.6f}}, true);
  symbol->wrap = false;
  // The text takes no raycasts, so a press on the note is not caught by the lettering.
  symbol->raycastTarget = false;
  Text* name = UiKit::MakeText(t, "Name", c.currency, UiKit::kCaption, UiKit::kText,
                               {{0, 12}, {size.x - 20, 40}, {0.5f, 0}, {0.5f, 0}}, true);
  name->wrap = false;
  name->raycastTarget = false;
  return note->gameObject();
}
