#pragma once
// The paths of the untangle level's objects that others reach (the tests, the bot): the ropes'
// controller and the posts in the room that the ropes catch on, and the posts' layer. The level's
// builder names its objects and the layer from these, so renaming one is one edit here.
//
//   GameObject::Find(UntanglePaths::kManager)->GetComponent<TangleManager>();
#include <string>

struct UntanglePaths {
  static constexpr const char* kManager = "TangleManager";  // holds the TangleManager
  static constexpr const char* kRoom = "Room";              // wall, beam, rail, posts and end points
  // The layer of the posts, which the ropes bend round.
  static constexpr const char* kObstacleLayer = "RopeObstacle";

  // Post i, from 0; the names count from 1.
  static std::string PostName(int i) { return "Post" + std::to_string(i + 1); }
  static std::string Post(int i) { return std::string(kRoom) + "/" + PostName(i); }
};
