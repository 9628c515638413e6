#pragma once

// A long run in-process with the road driver at the wheel, from the title to
// the mark: so many feet, with no corner under way.

#include <cstddef>
#include <optional>
#include <string>

#include "scenes/road_driver.hpp"
#include "ui/panel_app_support.hpp"

namespace rw::test {

class LongDriveApp : public PanelApp {
 protected:
  static constexpr double kMarkFeet = 5000;

  // Launches over a played record, taps PLAY and drives to the mark, or until
  // the run ends. The driver has played and kept every line of it.
  RoadDriver& driveToTheMark() {
    launchWith(playedRecord());
    driver_.emplace(app(), input());
    runFor(300);
    driver_->recorder().play("tapimg " + kPlayImage);
    driveUntil(app(), game(), *driver_, kMarkFeet, app().clock().now() + kLongestMs);
    return *driver_;
  }

  // The console's lines of a finished world turn, left or right.
  static std::size_t turnLines(const std::string& console) {
    std::size_t turns = 0;
    for (const char* way : {"LEFT\n", "RIGHT\n"}) {
      for (auto at = console.find(way); at != std::string::npos; at = console.find(way, at + 1)) ++turns;
    }
    return turns;
  }

 private:
  // Game time: far more than the mark takes at the slowest.
  static constexpr double kLongestMs = 20 * 60 * 1000.0;
  std::optional<RoadDriver> driver_;
};

}  // namespace rw::test
