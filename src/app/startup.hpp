#pragma once

namespace eng {
class Fonts;
}

namespace rw {

struct AppContext;

inline constexpr const char* kVersion = "v1.21";
// The platform's own face, and every text's fallback.
inline constexpr const char* kSystemFont = "native.systemFont";

// The game's font names onto the files shipped under fonts/.
void registerFonts(eng::Fonts& fonts);

// Installs the app-wide services and shows the title scene. Nothing is done
// at exit.
void startUp(AppContext& context);

}  // namespace rw
