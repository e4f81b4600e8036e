// Every text the game shows has a face with its glyphs: nothing draws as an empty box. The
// texts are gathered from every scene as built (hidden panels included) and from the texts the
// game fills in while it runs (the currency signs, numbers).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[16];
  for (char32_t c : s) {
    std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

TEST(GlyphCoverage, EveryTextOfEveryScene) {
  engine::FontLibrary fonts;
  if (!fonts.ok()) GTEST_SKIP() << fonts.error();
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 12);
  h.Boot();
  h.Advance(1.0f);
  std::set<std::string> texts;
  auto gather = [&] {
    for (engine::Behaviour* b : h.engine().world().behaviours()) {
      if (auto* t = dynamic_cast<engine::Text*>(b)) texts.insert(t->text);
      if (auto* m = dynamic_cast<engine::TextMesh*>(b)) texts.insert(m->text);
    }
  };
  gather();
  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  h.Advance(3.0f);
  gather();
  for (int scene = 1; scene < UIManager::kSceneCount; ++scene) {
    engine::SceneManager::LoadScene(scene);
    h.Advance(0.5f);
    gather();
  }
  // The signs of the currencies the exchange deals in, filled in as it runs.
  for (const char* sign : {"$", "€", "¥", "£", "₩", "₽", "₹", "元"}) texts.insert(std::string(sign) + "1,234.5");
  texts.insert("$0123456789+-.,:%/");
  EXPECT_GT(texts.size(), 50u);
  for (const std::string& t : texts) {
    std::u32string missing = fonts.Missing(t);
    EXPECT_TRUE(missing.empty()) << "\"" << t << "\" lacks " << Hex(missing);
  }
}

}  // namespace
