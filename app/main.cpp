#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  // Textures, surfaces and rendered strings of a few hundred kilobytes come and go with every
  // scene. After the first such block is freed glibc would raise its mmap threshold and serve
  // the rest from the heap, which then stays as large as its busiest moment; a fixed threshold
  // hands their pages back to the system as they are freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  std::vector<std::string> args(argv, argv + argc);
  return GameApp::Run(args, std::cout, std::cerr);
}
