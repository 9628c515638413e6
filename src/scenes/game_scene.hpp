#pragma once

#include <optional>

#include "engine/keys.hpp"
#include "engine/scenes.hpp"
#include "engine/system_notices.hpp"

namespace rw {

struct AppContext;

// Hosts one run, which the run controller builds in the scene's view. It
// turns the platform's suspend notice and the back key into a pause of the
// run; the back key is only taken over after the app has been suspended and
// resumed once during the scene.
class GameScene : public eng::Scene {
 public:
  explicit GameScene(AppContext& context) : context_(context) {}

  void create(const eng::Ref<eng::Group>& view) override;
  void enter() override;
  void destroy() override;

 private:
  void onSystemEventGame(eng::SystemNotice notice);
  bool onKeyEvent(const eng::KeyEvent& event);

  AppContext& context_;
  std::optional<eng::SystemListenerHandle> systemHandler_;
  std::optional<eng::KeyListenerHandle> keyHandler_;
};

}  // namespace rw
