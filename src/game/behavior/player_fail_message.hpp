#pragma once

// failMessage: as soon as a run ends, the picture of the crash reason over a
// dark scrim, on its own at the top of the display.

#include <optional>

#include "src/game/bhvr_def.hpp"
#include "src/game/crash_reason.hpp"

namespace rw {

BhvrDef failMessage();

// "wave" wipes out, "barrier" took a wrong turn, anything else crashed.
const char* failPicture(std::optional<CrashReason> reason);

}  // namespace rw
