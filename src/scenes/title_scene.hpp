#pragma once

#include "engine/scenes.hpp"
#include "engine/scope.hpp"
#include "src/ui/title_screen.hpp"

namespace rw {

struct AppContext;

// Hosts the title screen. Entering it discards the game scene altogether, so
// the next visit there builds a new scene with a new run.
class TitleScene : public eng::Scene {
 public:
  explicit TitleScene(AppContext& context);

  void create(const eng::Ref<eng::Group>& view) override;
  void enter() override;
  void destroy() override;

 private:
  AppContext& context_;
  eng::Ref<TitleScreen> screen_;
  // Keeps the next run's art ready while the title waits.
  eng::Scope scope_;
};

}  // namespace rw
