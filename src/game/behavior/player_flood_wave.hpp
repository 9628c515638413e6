#pragma once

// The flood wave that the seventh brake brings: it enters from the right
// behind the car, catches it about 855 ms in (the car stops and spins), its
// crest drifts back from 1800 ms, and at 2700 ms the run ends with the
// reason "wave" and the gauge is emptied. Its pictures stay until removed.

namespace rw {

class GameObject;

// Ms from the wave's first frame to the end of the run.
inline constexpr double kWaveLengthMs = 2700;

// One frame of the wave while the gauge stands at the mark or above;
// builds it on its first frame.
void floodStep(GameObject& player, double dt);

// Removes the wave's pictures; does nothing without a wave.
void floodcleanUp(GameObject& player);

}  // namespace rw
