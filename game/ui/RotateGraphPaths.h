#pragma once
// The paths of the rotate graph's objects that others reach (the tests). The level's builder
// names its objects from these, so renaming one is one edit here.
//
//   GameObject::Find(RotateGraphPaths::kManager)->GetComponent<RotateGraphManager>();
struct RotateGraphPaths {
  static constexpr const char* kManager = "RotateGraphManager";  // holds the RotateGraphManager
};
