#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/display_object.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class PngDecode;

// An image as a factory will ask for it: drawn at a given size (newImageRect)
// from the variant that suits the screen, or at its own size (newImage,
// loadTexture, sprite sheets) from the file itself.
struct ImageUse {
  std::string path;  // relative to the resource root, as the factories take it
  bool sized = false;
};

// What the textures of one renderer share: the renderer itself while it
// lives, the count of bytes in use, and of pictures drawn before they were
// decoded ahead.
struct TextureOwner {
  SDL_Renderer* renderer = nullptr;
  std::size_t bytesInUse = 0;
  std::size_t decodedOnDemand = 0;
};

// A GPU (or software) texture. Freed when the last handle goes; if its
// renderer has gone first, the renderer already freed it.
class Texture {
 public:
  // Nullptr when the surface cannot become a texture.
  static Ref<Texture> fromSurface(const Ref<TextureOwner>& owner, SDL_Surface* surface);
  // A transparent texture of 32-bit ARGB pixels, to be drawn into again and
  // again with redraw (texts). Nullptr when it cannot be made.
  static Ref<Texture> writable(const Ref<TextureOwner>& owner, int w, int h);
  // Opaque: a file's pixels that have no alpha, which draw without blending.
  Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner, bool opaque = false);
  // A file's pixels still to be decoded, a band at a time (see TextureCache).
  Texture(std::unique_ptr<PngDecode> decode, const Ref<TextureOwner>& owner);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Nullptr until the first band of a file's pixels is decoded.
  SDL_Texture* sdl() const { return tex_; }
  int width() const { return w_; }
  int height() const { return h_; }
  std::size_t bytes() const { return std::size_t(w_) * std::size_t(h_) * 4; }
  // False while a file's pixels are still to be decoded, and for good once
  // they are found broken: such a texture draws nothing.
  bool ready() const { return ready_; }
  bool broken() const { return !ready_ && !decode_; }
  bool opaque() const { return opaque_; }
  // Decodes what is left of the pixels then and there, as a picture drawn
  // before its turn came must. Whether they are ready.
  bool finish();
  // A writable texture only: the first rows of the ARGB surface (none:
  // nothing) copied into the top-left corner, everything else cleared. False
  // when they do not fit.
  bool redraw(const SDL_Surface* surface, int rows);

 private:
  friend class TextureCache;

  // The next band; false once settled (ready or broken). The texture is made
  // with the first, so a queued file holds no memory but its header.
  bool decodeStep();

  SDL_Texture* tex_;
  int w_;
  int h_;
  bool ready_ = true;
  bool opaque_;
  std::unique_ptr<PngDecode> decode_;
  WeakRef<TextureOwner> owner_;
};

// PNG files loaded once per path per renderer. The cache keeps no texture
// alive by itself: a texture goes when its last image does, unless whoever
// builds the same scene again holds on to what live() gave.
class TextureCache {
 public:
  explicit TextureCache(Ref<TextureOwner> owner);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The file's texture, its pixels queued for decodeAhead unless already
  // decoded; drawn before then, it decodes them at once (Texture::finish).
  // Nullptr when the file is missing, unreadable or found broken before.
  Ref<Texture> load(const std::filesystem::path& file);
  // The files' textures, as load gives them, queued in this order. Missing
  // or unreadable files are left out.
  std::vector<Ref<Texture>> prefetch(const std::vector<std::filesystem::path>& files);
  // Decodes what is queued, a band of rows at a time, until the budget of
  // wall-clock time is spent; at least one band a call. Work for a texture
  // nobody holds any more is dropped, and the cache forgets it; a file found
  // broken is not loaded again.
  void decodeAhead(double budgetMs);
  // Whether pixels are still queued for decoding.
  bool decoding();
  // Every loaded texture still in use, decoded or not.
  std::vector<Ref<Texture>> live() const;

 private:
  struct Pending {
    std::string key;
    WeakRef<Texture> texture;
  };

  void dropSettled();

  Ref<TextureOwner> owner_;
  std::unordered_map<std::string, WeakRef<Texture>> entries_;
  // In the order they were asked for; at most one per file.
  std::vector<Pending> pending_;
  std::unordered_set<std::string> broken_;
};

}  // namespace eng
