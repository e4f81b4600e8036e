#pragma once
// Object paths ("Root/Child/Leaf") as the scenes export them for the objects others reach: the
// last part is the name the builder gives the object, the rest is its parent's path. Constexpr,
// so a header of paths can check at compile time that each sits under its parent's.
#include <string>
#include <string_view>

struct ObjectPath {
  static constexpr std::string_view Leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
  static constexpr std::string_view Parent(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  }
  // The builder's name for the object at `path`.
  static std::string Name(std::string_view path) { return std::string(Leaf(path)); }
};
