#pragma once
// What every bonus scene is built from: the stage (camera, light, ambient) and the menu canvas
// "BonusUI" with the start menu and its start button, the tutorial hint with the animated
// pointing finger, the result banner, the end menu (result title, reward amount, the x3 button,
// continue) and the confetti burst played on a win.
//
//   BonusSceneKit::BuildStage({0, 2, -8}, {10, 0, 0});
//   BonusSceneKit::Menu m = BonusSceneKit::Build({.title = "价格赛跑", .rules = "...", .hint = "..."});
//   auto* ui = m.canvas->AddComponent<RaceGraphUI>();
//   BonusSceneKit::Wire(*ui, m);                       // references, x3 and continue buttons
//   m.startButton->onClick.AddListener(ui, [ui] { ui->StartSorting(); });
//
// The objects others reach are named by BonusUiPaths (BonusUiPaths::kContinue, ...). Game UI goes
// under `play` (BonusUiPaths::kPlay), which lies beneath all the menus.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/BonusUiPaths.h"

namespace engine {
class GameObject;
class Transform;
class Text;
class Image;
class Button;
class ParticleSystem;
}  // namespace engine

class BonusMenu;

class BonusSceneKit {
 public:
  struct Options {
    std::string title;  // the game's name, on the banner
    std::string rules;  // how to play, on the start menu
    std::string startLabel = "开始";
    std::string hint;                   // the tutorial text shown when play starts
    engine::Vector2 hintPos{0, 360};    // tutorial panel, from the bottom centre
    engine::Vector2 fingerPos{0, 760};  // the finger's rest point, from the bottom centre
    engine::Vector2 fingerTravel{40, 60};
    bool startMenu = true;                 // false: the scene starts play on its own
    bool startButton = true;               // false: the scene's own controls start play
    engine::Vector2 startMenuPos{0, 560};  // from the bottom centre
    engine::Vector2 startMenuSize{920, 360};
    engine::Vector3 confettiPosition{0, 1, 0};  // world point the win confetti bursts from
    int sortingOrder = 5;                       // over the day's panels for a game carried over them
    float bannerTop = -236;                     // the banner's centre below the top edge, clear of the money bar
    // World objects the win confetti passes behind (the end menu and the banner always).
    std::vector<std::string> confettiKeepClear{};
  };

  struct Menu {
    engine::GameObject* canvas = nullptr;
    engine::Transform* play = nullptr;
    engine::GameObject* startMenu = nullptr;
    engine::Text* rules = nullptr;
    engine::Button* startButton = nullptr;
    engine::GameObject* tutorialObject = nullptr;
    engine::Text* tutorialText = nullptr;
    engine::GameObject* finger = nullptr;
    engine::Image* banner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::GameObject* endLevelMenu = nullptr;
    engine::Transform* endPanel = nullptr;  // extra end-menu lines go here
    engine::Text* levelResultText = nullptr;
    engine::Text* rewardCaption = nullptr;
    engine::Text* rewardAmount = nullptr;
    engine::Button* button3x = nullptr;
    engine::Button* continueButton = nullptr;
    engine::ParticleSystem* ps = nullptr;
  };

  static constexpr engine::Color kOrange = engine::Color::Hex(0xF39C12);

  // Main camera, one light from above and in front, the ambient, the background colour.
  static engine::GameObject* BuildStage(engine::Vector3 cameraPosition, engine::Vector3 cameraEuler, float fov = 50,
                                        engine::Color background = engine::Color::Hex(0x1B2238));
  static Menu Build(const Options& options);
  // Fills the menu controller's references and binds the x3 and continue buttons to it.
  static void Wire(BonusMenu& menu, const Menu& parts);
  // A pointing finger image with its tap motion, under `parent` at `pos` (bottom centre anchor).
  static engine::GameObject* MakeFinger(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                        engine::Vector2 travel);
};
