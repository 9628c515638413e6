/*
 * Shows a coloured backdrop, a spinning square and a tappable title. create builds them in the
 * scene's view, enter starts the rotation through a frame listener, and exit stops it. The square
 * is shared with both callbacks through a weak reference, so neither keeps it alive.
 */
#include "src/scenes/placeholder_scene.hpp"

#include <cstdio>

namespace rw {

namespace {
constexpr double kDegreesPerMs = 0.045;  // an eighth of a turn a second
}

void PlaceholderScene::create(const eng::Ref<eng::Group>& view) {
  eng::Display& display = app_.display();
  display.setBackgroundColor(eng::Color::rgba(0, 0, 0));
  const eng::Ref<eng::Rect> sky = display.newRect(0, 0, eng::kContentWidth, eng::kContentHeight, view.get());
  sky->setFillColor(eng::Color::rgba(40, 70, 120));

  const eng::Ref<eng::Rect> spinner = display.newRect(220, 380, 200, 200, view.get());
  spinner->setFillColor(eng::Color::rgba(250, 200, 40));
  spinner_ = spinner;

  eng::TextOptions title;
  title.text = "Rainway";
  title.fontSize = 72;
  title.top = 700;
  title.width = eng::kContentWidth;
  title.align = eng::TextAlign::Center;
  const eng::Ref<eng::Text> name = display.newText(title, view.get());
  // Something to tap: the title answers on the console and turns the square green.
  input_.touch().addListener(name, [spinner = spinner_](const eng::TouchEvent& event) {
    if (event.phase != eng::TouchPhase::ended) return true;
    std::puts("Rainway tapped.");
    if (const auto rect = spinner.lock()) rect->setFillColor(eng::Color::rgba(60, 200, 90));
    return true;
  });
}

void PlaceholderScene::enter() {
  // The angle comes from the time itself, not from a sum of steps, so the frame rate does not
  // alter the speed: at now = 2000 it is 90 degrees.
  spin_ = app_.frameListeners().add([spinner = spinner_](double now) {
    if (const auto rect = spinner.lock()) {
      rect->setRotation(now * kDegreesPerMs);
    }
  });
}

// Pairs with enter: spin_ holds the handle of the latest add, so each enter needs its exit before
// the next one.
void PlaceholderScene::exit() { app_.frameListeners().remove(spin_); }

}  // namespace rw
