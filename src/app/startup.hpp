#pragma once

namespace rw {

struct AppContext;

inline constexpr const char* kVersion = "v1.21";

// Installs the app-wide services and shows the title scene. Nothing is done
// at exit.
void startUp(AppContext& context);

}  // namespace rw
