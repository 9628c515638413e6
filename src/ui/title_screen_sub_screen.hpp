#pragma once

#include <memory>

#include "engine/group.hpp"
#include "src/ui/title_screen_parts.hpp"
#include "src/ui_lib/button.hpp"

namespace rw {

struct AppContext;
class TitleScreen;

// What the objectives, statistics and upgrades screens share: they live inside
// the title screen over its hidden menu buttons, on the same background, with
// BACK at the bottom left and PLAY at the bottom centre.
class SubScreen : public eng::Group {
 public:
  SubScreen(Pass p, AppContext& context);

  // The title screen that opened this one, set once it is inserted there.
  void setParent(const eng::Ref<TitleScreen>& parent) { myParent_ = parent; }

  // The title menu's buttons come back and the screen goes.
  void onBack();
  // The screen goes and a run starts.
  void onStartResume();
  // Releases the screen's buttons and removes the screen with all it holds.
  void cleanUp();

  // The buttons take no presses while the title screen is inert.
  bool isInert() const;

  const eng::Ref<Button>& backBtn() const { return backBtn_; }
  const eng::Ref<Button>& playBtn() const { return playBtn_; }

 protected:
  // Makes a sub-screen in a shared handle and lays it out.
  template <class Screen>
  static eng::Ref<Screen> build(AppContext& context) {
    auto screen = std::make_shared<Screen>(Pass{}, context);
    static_cast<SubScreen&>(*screen).init();
    return screen;
  }
  virtual void init() = 0;

  // The background, drawn first. Empty when its image is missing.
  eng::Ref<eng::Image> buildBackground();
  // BACK and PLAY along the bottom of the screen.
  void buildBackAndPlay();
  // Screens with buttons of their own release them here.
  virtual void releaseButtons() {}

  AppContext& context_;
  CentredEdges edges_;

 private:
  std::weak_ptr<TitleScreen> myParent_;
  eng::Ref<Button> backBtn_;
  eng::Ref<Button> playBtn_;
};

}  // namespace rw
