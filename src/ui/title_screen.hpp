#pragma once

#include <array>

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/text.hpp"
#include "src/ui/tutorial_panel.hpp"
#include "src/ui_lib/button.hpp"

namespace rw {

struct AppContext;

// The main menu and the home of the other menus. Building it starts the menu
// music and reads (or creates) the player record, publishing it for everyone
// else. Its group is laid out about its origin, which the title scene puts at
// the centre of the content area.
//
// States: the menu (five buttons); a sub-screen open inside it over the hidden
// buttons; the tutorial overlay from HELP over the menu. The buttons are inert
// while the overlay is up, once a run has been asked for, and while the scene
// manager cross-fades, so that nothing can be opened over a run on its way in.
class TitleScreen : public eng::Group {
 public:
  static eng::Ref<TitleScreen> create(AppContext& context);
  TitleScreen(Pass p, AppContext& context);

  // Releases the buttons and any tutorial overlay (clearing helpMe with it,
  // so a first-run tutorial is never taken for the one from HELP), then
  // removes the screen. The menu music goes on.
  void cleanUp();
  // The five buttons vanish (and take no touches) or come back.
  void hide();
  void show();

  void onPlay();
  void onObjectives();
  void onStats();
  void onUpgrades();
  void onHelp();

  bool isInert() const;
  // The five buttons show, with nothing open over them.
  bool menuShowing() const;

  const eng::Ref<eng::Image>& bg() const { return bg_; }
  const eng::Ref<Button>& playBtn() const { return playBtn_; }
  const eng::Ref<Button>& statsBtn() const { return statsBtn_; }
  const eng::Ref<Button>& objectivesBtn() const { return objectivesBtn_; }
  const eng::Ref<Button>& upgradesBtn() const { return upgradesBtn_; }
  const eng::Ref<Button>& helpBtn() const { return helpBtn_; }
  const eng::Ref<eng::Text>& vnum() const { return vnum_; }
  const eng::Ref<TutorialPanel>& tutorial_panel() const { return tutorial_panel_; }

 private:
  void init();
  void startMenuMusic();
  void buildButtons();
  std::array<eng::Ref<Button>*, 5> menuButtons();
  void showButtons(bool shown);
  bool overlayUp() const;
  template <class Screen>
  void openSubScreen();

  AppContext& context_;
  eng::Ref<eng::Image> bg_;
  eng::Ref<Button> playBtn_;
  eng::Ref<Button> statsBtn_;
  eng::Ref<Button> objectivesBtn_;
  eng::Ref<Button> upgradesBtn_;
  eng::Ref<Button> helpBtn_;
  eng::Ref<eng::Text> vnum_;
  eng::Ref<TutorialPanel> tutorial_panel_;
  // A run has been asked for; the scene manager is on its way.
  bool leaving_ = false;
};

}  // namespace rw
