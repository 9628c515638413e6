#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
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
// lives, and the count of bytes in use.
struct TextureOwner {
  SDL_Renderer* renderer = nullptr;
  std::size_t bytesInUse = 0;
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
  // No tex: a file's texture still to be decoded (see TextureCache::open).
  Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner, bool opaque = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Nullptr until the first band of a file's pixels is decoded.
  SDL_Texture* sdl() const { return tex_; }
  int width() const { return w_; }
  int height() const { return h_; }
  std::size_t bytes() const { return std::size_t(w_) * std::size_t(h_) * 4; }
  // False while a file's pixels are still being decoded ahead of their use
  // (see TextureCache::prefetch): such a texture is only held, never drawn.
  bool ready() const { return ready_; }
  bool opaque() const { return opaque_; }
  // A writable texture only: the first rows of the ARGB surface (none:
  // nothing) copied into the top-left corner, everything else cleared. False
  // when they do not fit.
  bool redraw(const SDL_Surface* surface, int rows);

 private:
  friend class TextureCache;

  SDL_Texture* tex_;
  int w_;
  int h_;
  bool ready_ = true;
  bool opaque_;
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

  // The file's texture with all its pixels, decoding what is still to do.
  // Nullptr when the file is missing or unreadable.
  Ref<Texture> load(const std::filesystem::path& file);
  // The files' textures, their pixels queued for decodeAhead in this order
  // (those already loaded as they are). Missing or unreadable files are left
  // out; one found broken only later is dropped from the cache then, and
  // load() gives nullptr for it.
  std::vector<Ref<Texture>> prefetch(const std::vector<std::filesystem::path>& files);
  // Decodes what prefetch queued, a band of rows at a time, until the budget
  // of wall-clock time is spent; at least one band a call. Work for a texture
  // nobody holds any more is dropped, and the cache forgets it.
  void decodeAhead(double budgetMs);
  // Files whose pixels load() had to decode then and there, none or only part
  // of them decoded ahead: each one a hitch in the frame that asked.
  std::size_t decodedOnDemand() const { return decodedOnDemand_; }
  // Every loaded texture still in use, decoded or not.
  std::vector<Ref<Texture>> live() const;

 private:
  struct Pending {
    std::string key;
    WeakRef<Texture> texture;
    std::unique_ptr<PngDecode> decode;
  };

  // The live texture of the file, or a new one queued for decoding.
  Ref<Texture> open(const std::string& key);
  void dropReleased();
  // Decodes one band of the pending texture; false once it is settled
  // (ready, or broken and forgotten) and no longer pending.
  bool step(std::vector<Pending>::iterator pending, Texture& texture);

  Ref<TextureOwner> owner_;
  std::unordered_map<std::string, WeakRef<Texture>> entries_;
  // In the order prefetch was given; at most one per file.
  std::vector<Pending> pending_;
  std::size_t decodedOnDemand_ = 0;
};

}  // namespace eng
