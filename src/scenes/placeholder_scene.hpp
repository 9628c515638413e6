#pragma once

#include "engine/app.hpp"
#include "engine/input.hpp"

namespace rw {

// Stands in for the game's first scene until the game has scenes of its own.
class PlaceholderScene : public eng::Scene {
 public:
  static constexpr const char* kName = "placeholder";

  PlaceholderScene(eng::App& app, eng::Input& input) : app_(app), input_(input) {}

  void create(const eng::Ref<eng::Group>& view) override;
  void enter() override;
  void exit() override;

 private:
  eng::App& app_;
  eng::Input& input_;
  eng::WeakRef<eng::Rect> spinner_;
  eng::FrameListenerHandle spin_;
};

}  // namespace rw
