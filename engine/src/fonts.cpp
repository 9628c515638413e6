#include "engine/fonts.hpp"

#include <SDL2/SDL_ttf.h>

namespace eng {

void Fonts::registerFont(const std::string& name, std::filesystem::path file, bool bold) {
  faces_[name] = FontFace{std::move(file), bold};
}

const FontFace& Fonts::faceFor(const std::string& name) const {
  const auto it = faces_.find(name);
  return it == faces_.end() ? default_ : it->second;
}

Ref<FontCache> FontCache::create() { return std::make_shared<FontCache>(); }

FontCache::FontCache() : ready_(TTF_Init() == 0) {}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::filesystem::path& file, int pixelSize) {
  if (!ready_) return nullptr;
  const auto key = std::make_pair(file.string(), pixelSize);
  const auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(key.first.c_str(), pixelSize);
  fonts_.emplace(key, font);
  return font;
}

}  // namespace eng
