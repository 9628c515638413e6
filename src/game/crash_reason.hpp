#pragma once

namespace rw {

// Why a run ended; picks the crash picture, the sound and the analytics event.
enum class CrashReason { tree, streetlamp, barrier, puddle, wave, deadend };

}  // namespace rw
