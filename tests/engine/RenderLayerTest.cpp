// The render model is data the backends draw: engine/render includes nothing of the layers that
// sit on it (ui, physics, input), so any of them may use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(RenderLayerTest, IncludesNothingOfUiPhysicsOrInput) {
  const std::filesystem::path dir = std::filesystem::path(FD_SOURCE_DIR) / "engine" / "render";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    ++files;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.rfind("#include", 0) != 0) continue;
      for (const char* above : {"engine/ui/", "engine/physics/", "engine/input/"})
        EXPECT_EQ(line.find(above), std::string::npos) << entry.path().filename().string() << ":" << n << ": " << line;
    }
  }
  EXPECT_GT(files, 5);
}

}  // namespace
