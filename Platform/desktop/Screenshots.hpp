#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace desktop {

/// `pairo --screenshots DIR`: a PNG of the screen after every frame in which the running scene
/// changed or a dialog finished showing, named after the frame number and the class of what was
/// shown ("frame-000042-scene-GameScene.png", "frame-000090-dialog-PauseDialog.png").
class Screenshots {
 public:
  explicit Screenshots(std::string folder);
  /// False (and a line on stderr) when the folder cannot be made.
  bool prepare() const;
  /// Call after each frame: shoots when what is shown changed.
  void afterFrame();
  int count() const { return count_; }

 private:
  void shoot(const std::string& what, const engine::Node* node);

  std::string folder_;
  const engine::Node* scene_ = nullptr;
  std::set<const engine::Node*> shownDialogs_;
  int count_ = 0;
};

}  // namespace desktop
