#pragma once
// Builders for the game's UI in the house style: rounded panels, gold primary buttons, bold
// numbers. Every scene and panel uses these so screens built by different hands match.
//
// Positions are anchored: `anchor` is a point of the parent's rect (0..1 each way), `pos` the
// offset of the element's pivot from it in logical pixels, `size` its width and height.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class GameObject;
class Object;
class Transform;
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

class UiKit {
 public:
  // Colours.
  static constexpr engine::Color kBackground = engine::Color::Hex(0x1B2238);
  static constexpr engine::Color kPanel = engine::Color::Hex(0x2A3350);
  static constexpr engine::Color kPanelEdge = engine::Color::Hex(0x3A4568);
  static constexpr engine::Color kGold = engine::Color::Hex(0xF5B841);
  static constexpr engine::Color kGreen = engine::Color::Hex(0x2ECC71);
  static constexpr engine::Color kRed = engine::Color::Hex(0xE74C3C);
  static constexpr engine::Color kText = engine::Color::Hex(0xFFFFFF);
  static constexpr engine::Color kMuted = engine::Color::Hex(0xAAB3CF);
  static constexpr engine::Color kDarkText = engine::Color::Hex(0x1B2238);
  // Type sizes.
  static constexpr int kTitle = 72;
  static constexpr int kNumber = 64;
  static constexpr int kBody = 44;
  static constexpr int kCaption = 32;
  // Controls.
  static constexpr float kButtonHeight = 140;
  static constexpr float kButtonWidth = 420;
  static constexpr float kEdge = 48;  // clear margin for anything pressable

  // The names of the children the kit's makers give: a button's label, an icon button's icon
  // and caption.
  static constexpr const char* kLabelName = "Label";
  static constexpr const char* kIconName = "Icon";
  static constexpr const char* kCaptionName = "Caption";

  enum class ButtonStyle { Primary, Buy, Sell, Secondary };

  struct Box {
    engine::Vector2 pos{};
    engine::Vector2 size{100, 100};
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
  };

  // An overlay canvas root (or child) covering the screen.
  static engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
  // An empty UI object; stretched over its parent when `box` is not given.
  static engine::GameObject* MakeGroup(engine::Transform* parent, const std::string& name);
  static engine::GameObject* MakeGroup(engine::Transform* parent, const std::string& name, const Box& box);
  // A rounded panel with the lighter edge.
  static engine::GameObject* MakePanel(engine::Transform* parent, const std::string& name, const Box& box,
                                       engine::Color color = kPanel);
  // A full-screen image over the parent (backdrops, the fader).
  static engine::Image* MakeBackdrop(engine::Transform* parent, const std::string& name, engine::Color color);
  static engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const engine::Sprite& sprite,
                                  engine::Color color, const Box& box);
  static engine::Text* MakeText(engine::Transform* parent, const std::string& name, const std::string& text,
                                int fontSize, engine::Color color, const Box& box, bool bold = false,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A rounded button with a centred label (child "Label"); onClick may be empty.
  static engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                    ButtonStyle style, const Box& box, std::function<void()> onClick = {});
  // The same with onClick tied to `owner`, the object it calls into: once that object is
  // destroyed the button clicks into nothing.
  static engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                    ButtonStyle style, const Box& box, const engine::Object* owner,
                                    std::function<void()> onClick);
  // A round icon button (an Icon sprite of IconKind on a gold or panel disc), with a caption below
  // that presses it too.
  static engine::Button* MakeIconButton(engine::Transform* parent, const std::string& name, int icon,
                                        const std::string& caption, const Box& box, std::function<void()> onClick = {});
  // The red "!" marker, 48 px.
  static engine::GameObject* MakeMarker(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                        engine::Vector2 anchor = {1, 1});

  static engine::RectTransform* Place(engine::GameObject* go, const Box& box);
  static engine::Sprite Rounded(float radius = 24, float border = 2);
};
