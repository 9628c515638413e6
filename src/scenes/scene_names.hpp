/*
 * Holds the scene names that scene changes and purges share, so their spellings cannot drift
 * apart.
 */
#pragma once

namespace rw {

inline constexpr const char* kTitleScene = "src.scenes.title_scene";
inline constexpr const char* kGameScene = "src.scenes.game_scene";

}  // namespace rw
