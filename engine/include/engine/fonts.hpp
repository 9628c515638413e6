#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/display_object.hpp"

namespace eng {

// A font file, emboldened when the family ships no heavier weight.
struct FontFace {
  std::filesystem::path file;
  bool bold = false;
};

// Font names to font faces. Unknown names fall back to the default face.
// Relative files are taken from the resource root when texts are made.
class Fonts {
 public:
  // Names for the platform's own faces; they map to the default file until
  // registered.
  static constexpr const char* kSystem = "system";
  static constexpr const char* kSystemBold = "systemBold";
  static constexpr const char* kDebianDefault = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit Fonts(std::filesystem::path defaultFile = kDebianDefault) : default_{std::move(defaultFile)} {}

  void registerFont(const std::string& name, std::filesystem::path file, bool bold = false);
  void setDefaultFile(std::filesystem::path file) { default_.file = std::move(file); }
  const std::filesystem::path& defaultFile() const { return default_.file; }
  const std::filesystem::path& fileFor(const std::string& name) const { return faceFor(name).file; }
  const FontFace& faceFor(const std::string& name) const;

 private:
  FontFace default_;
  std::map<std::string, FontFace> faces_;
};

// Open fonts by file and pixel size, shared by every text of a display.
// Keeps the font library alive while any text holds it.
class FontCache {
 public:
  static Ref<FontCache> create();
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Nullptr when the file cannot be opened.
  TTF_Font* get(const std::filesystem::path& file, int pixelSize);

 private:
  bool ready_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace eng
