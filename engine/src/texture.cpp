/*
 * Wraps SDL textures, counts their bytes in a shared TextureOwner and loads PNG files in small
 * steps. TextureCache::load() returns a texture whose size is known but whose pixels are pending;
 * decodeAhead() works on the pending ones within a time budget, and finish() completes one at once
 * when it is needed. The cache holds its textures weakly, so they live only as long as their users
 * keep them, and textures hold the owner weakly too.
 */
#include "engine/texture.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <SDL.h>

#include "png_decode.hpp"

namespace eng {

// Copies the surface into a texture; the surface remains the caller's to free.
Ref<Texture> Texture::fromSurface(const Ref<TextureOwner>& owner, SDL_Surface* surface) {
  if (!surface || !owner->renderer) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(owner->renderer, surface);
  if (!tex) return nullptr;
  return std::make_shared<Texture>(tex, surface->w, surface->h, owner);
}

Ref<Texture> Texture::writable(const Ref<TextureOwner>& owner, int w, int h) {
  if (!owner->renderer) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(owner->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!tex) return nullptr;
  auto texture = std::make_shared<Texture>(tex, w, h, owner);
  // SDL leaves the pixels of a new streaming texture undefined, so it is cleared before anyone
  // sees it.
  return texture->redraw(nullptr, 0) ? texture : nullptr;
}

// Puts the first rows of the surface at the top left and clears the rest; null clears everything.
// A surface that is too large or in another pixel format is refused before any pixel changes.
bool Texture::redraw(const SDL_Surface* surface, int rows) {
  const int w = surface ? surface->w : 0;
  const int h = surface ? std::min(surface->h, rows) : 0;
  if (w > w_ || h > h_) return false;
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex_, nullptr, &pixels, &pitch) != 0) return false;
  auto* row = static_cast<Uint8*>(pixels);
  const auto* from = surface ? static_cast<const Uint8*>(surface->pixels) : nullptr;
  const std::size_t used = std::size_t(w) * 4;
  for (int y = 0; y < h_; ++y, row += pitch) {
    const std::size_t copied = y < h ? used : 0;
    if (copied) std::memcpy(row, from + std::ptrdiff_t(y) * surface->pitch, copied);
    // Locked memory need not hold the old pixels, so what is not copied must be written too: 5
    // pixels in a texture 8 wide copy 20 bytes and clear 12.
    std::memset(row + copied, 0, std::size_t(w_) * 4 - copied);
  }
  SDL_UnlockTexture(tex_);
  return true;
}

Texture::Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner, bool opaque)
    : tex_(tex), w_(w), h_(h), opaque_(opaque), owner_(owner) {
  owner->bytesInUse += bytes();
}

// Counts no bytes yet: decodeStep() adds them when it creates the SDL texture, and the destructor
// takes them off only if there is one.
Texture::Texture(std::unique_ptr<PngDecode> decode, const Ref<TextureOwner>& owner)
    : tex_(nullptr),
      w_(decode->width()),
      h_(decode->height()),
      ready_(false),
      opaque_(decode->opaque()),
      decode_(std::move(decode)),
      owner_(owner) {}

Texture::~Texture() {
  if (auto owner = owner_.lock(); owner && tex_) {
    owner->bytesInUse -= bytes();
    // SDL destroys a renderer's textures along with it, so this is done only while the owner still
    // has its renderer.
    if (owner->renderer) SDL_DestroyTexture(tex_);
  }
}

// Returns true while there is more to decode. The SDL texture is created on the first step, so a
// file that is only queued takes no texture memory.
bool Texture::decodeStep() {
  if (!decode_) return false;
  const Ref<TextureOwner> owner = owner_.lock();
  // Starts as failed, so a missing owner, renderer or SDL texture ends the decoding instead of
  // leaving it pending forever.
  PngDecode::Step result = PngDecode::Step::Failed;
  if (!tex_ && owner && owner->renderer) {
    tex_ = SDL_CreateTexture(owner->renderer, decode_->pixelFormat(), SDL_TEXTUREACCESS_STATIC, w_, h_);
    if (tex_) {
      owner->bytesInUse += bytes();
      // As SDL sets it for a surface of such pixels.
      SDL_SetTextureBlendMode(tex_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
  }
  if (tex_ && owner && owner->renderer) result = decode_->step(tex_);
  if (result == PngDecode::Step::More) return true;
  ready_ = result == PngDecode::Step::Done;
  decode_.reset();
  return false;
}

bool Texture::finish() {
  if (!decode_) return ready_;
  // Counts only textures that were still undecoded when asked for, since settled ones have
  // returned above.
  if (const Ref<TextureOwner> owner = owner_.lock()) ++owner->decodedOnDemand;
  while (decodeStep()) {
  }
  return ready_;
}

TextureCache::TextureCache(Ref<TextureOwner> owner) : owner_(std::move(owner)) {}

TextureCache::~TextureCache() = default;

Ref<Texture> TextureCache::load(const std::filesystem::path& file) {
  // Different spellings such as a/../b.png and b.png share one entry. Only the text of the path is
  // normalised; links on disk are not followed.
  const std::string key = file.lexically_normal().string();
  if (const auto found = entries_.find(key); found != entries_.end()) {
    if (Ref<Texture> live = found->second.lock(); live && !live->broken()) return live;
  }
  // Its earlier texture, released, may still have work queued.
  dropSettled();
  // A file whose decoding failed once is remembered in broken_ and not opened again.
  std::unique_ptr<PngDecode> decode = broken_.contains(key) ? nullptr : PngDecode::open(key);
  if (!decode || !owner_->renderer) {
    entries_.erase(key);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(std::move(decode), owner_);
  entries_[key] = texture;
  pending_.push_back({key, texture});
  return texture;
}

std::vector<Ref<Texture>> TextureCache::prefetch(const std::vector<std::filesystem::path>& files) {
  std::vector<Ref<Texture>> textures;
  for (const std::filesystem::path& file : files) {
    if (Ref<Texture> texture = load(file)) textures.push_back(std::move(texture));
  }
  return textures;
}

void TextureCache::decodeAhead(double budgetMs) {
  dropSettled();
  if (pending_.empty()) return;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
  // The budget is checked after a step, so even a budget of 0 gets one step done.
  do {
    // Held and unsettled: the others are gone.
    pending_.front().texture.lock()->decodeStep();
    dropSettled();
  } while (!pending_.empty() && Clock::now() < deadline);
}

bool TextureCache::decoding() {
  dropSettled();
  return !pending_.empty();
}

// Removes pending records that are ready, broken or released. load() has to call this before it
// stores a new texture: a leftover record with the same key would otherwise erase the fresh entry.
void TextureCache::dropSettled() {
  std::erase_if(pending_, [this](const Pending& p) {
    const Ref<Texture> texture = p.texture.lock();
    if (texture && !texture->ready() && !texture->broken()) return false;
    // Broken: the cache forgets it, so nothing draws what it holds.
    if (texture && texture->broken()) broken_.insert(p.key);
    if (!texture || texture->broken()) entries_.erase(p.key);
    return true;
  });
}

std::vector<Ref<Texture>> TextureCache::live() const {
  std::vector<Ref<Texture>> textures;
  for (const auto& [file, entry] : entries_) {
    if (Ref<Texture> texture = entry.lock()) textures.push_back(std::move(texture));
  }
  return textures;
}

}  // namespace eng
