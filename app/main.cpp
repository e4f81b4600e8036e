#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return GameApp::Run(args, std::cout, std::cerr);
}
