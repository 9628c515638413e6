#pragma once

#include "engine/scenes.hpp"
#include "src/ui/title_screen.hpp"

namespace rw {

struct AppContext;

// Hosts the title screen. Entering it discards the game scene altogether, so
// the next visit there builds a new scene with a new run.
class TitleScene : public eng::Scene {
 public:
  explicit TitleScene(AppContext& context) : context_(context) {}

  void create(const eng::Ref<eng::Group>& view) override;
  void enter() override;
  void destroy() override;

 private:
  AppContext& context_;
  eng::Ref<TitleScreen> screen_;
};

}  // namespace rw
