#pragma once

namespace rw {

// What an ended touch asks of the vehicle, judged by how far it travelled.
enum class Swipe { none, right, left, down };

// A swipe must travel more than this many units to count.
inline constexpr double kSwipeDistance = 144;

// dx and dy run from where the touch began to where it ended. A sideways
// part past the mark wins over any downward part, so a swipe far to the
// side is never a brake.
Swipe classifySwipe(double dx, double dy);

}  // namespace rw
