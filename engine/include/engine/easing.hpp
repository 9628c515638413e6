#pragma once

namespace eng {

enum class Easing { linear, outExpo, inExpo, outBounce };

// Maps the share of a tween's time gone (0..1) to the share of its change made.
// Every curve gives exactly 0 at 0 and exactly 1 at 1.
double ease(Easing easing, double progress);

}  // namespace eng
