#pragma once

#include <span>
#include <string>

#include "engine/color.hpp"
#include "src/ui/title_screen_sub_screen.hpp"

namespace rw {

// The player's single-run bests and lifetime totals, and the money saved, as
// the record stood when the screen was built. It only reads.
class StatsScreen : public SubScreen {
 public:
  struct Row {
    std::string label;
    std::int64_t value;
  };

  static eng::Ref<StatsScreen> create(AppContext& context);
  StatsScreen(Pass p, AppContext& context) : SubScreen(p, context) {}

  // Lays out rows below startY, each a label at the left, its value at the
  // right and a line under both. Gives where the next item may start.
  double buildSet(double startY, std::span<const Row> rows);

  static constexpr eng::Color lineColor = eng::Color::rgba(255, 255, 255, 150);
  static constexpr double lineWidth = 4;

 private:
  void init() override;
  // A heading image centred at y; gives its bottom edge.
  double heading(const char* path, double w, double h, double y);
};

}  // namespace rw
