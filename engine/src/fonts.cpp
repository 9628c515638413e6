/*
 * Maps font names to files, and keeps opened fonts by file and pixel size. FontCache owns what it
 * opens: callers borrow the pointer, which dies with the cache.
 */
#include "engine/fonts.hpp"

#include <SDL_ttf.h>

namespace eng {

void Fonts::registerFont(const std::string& name, std::filesystem::path file, bool bold) {
  faces_[name] = FontFace{std::move(file), bold};
}

const FontFace& Fonts::faceFor(const std::string& name) const {
  const auto it = faces_.find(name);
  // An unregistered name gets the default face, so callers need no check.
  return it == faces_.end() ? default_ : it->second;
}

Ref<FontCache> FontCache::create() { return std::make_shared<FontCache>(); }

FontCache::FontCache() : ready_(TTF_Init() == 0) {}

FontCache::~FontCache() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::filesystem::path& file, int pixelSize) {
  if (!ready_) return nullptr;
  // A text asks on every change: the few open fonts are scanned without
  // building a key.
  for (const auto& [key, font] : fonts_) {
    if (key.second == pixelSize && key.first == file.native()) return font;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  // A failed open is stored as null too, so a bad file is not tried again on every change.
  fonts_.emplace(std::make_pair(file.string(), pixelSize), font);
  return font;
}

}  // namespace eng
