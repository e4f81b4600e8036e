// Writes the application icon into a hicolor theme tree: OUT/<N>x<N>/apps/fortune-desk.png for
// each size given. Runs at build time.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "packaging/AppIcon.h"

// Returns 2 for a missing argument or a size that is not a number, and 1 when an icon cannot be
// drawn or written. The first failure ends the run; icons already written stay in place.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: fd_make_icons OUTDIR SIZE...\n";
    return 2;
  }
  std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    int size = 0;
    try {
      size = std::stoi(arg);
    } catch (const std::exception&) {
      std::cerr << "fd_make_icons: '" << arg << "' is not a size in pixels\n";
      return 2;
    }
    std::vector<uint32_t> pixels;
    std::string error;
    std::filesystem::path dir = out / (arg + "x" + arg) / "apps";
    std::error_code ec;
    // The error code is not examined here: a folder that could not be made shows up when the PNG
    // is written into it.
    std::filesystem::create_directories(dir, ec);
    if (!AppIcon::Render(size, pixels, error) ||
        !AppIcon::WritePng((dir / "fortune-desk.png").string(), size, pixels, error)) {
      std::cerr << "fd_make_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
