#include "engine/texture.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <SDL.h>

#include "png_decode.hpp"

namespace eng {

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
  return texture->redraw(nullptr, 0) ? texture : nullptr;
}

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
    std::memset(row + copied, 0, std::size_t(w_) * 4 - copied);
  }
  SDL_UnlockTexture(tex_);
  return true;
}

Texture::Texture(SDL_Texture* tex, int w, int h, const Ref<TextureOwner>& owner, bool opaque)
    : tex_(tex), w_(w), h_(h), opaque_(opaque), owner_(owner) {
  if (tex_) owner->bytesInUse += bytes();
}

Texture::~Texture() {
  if (auto owner = owner_.lock(); owner && tex_) {
    owner->bytesInUse -= bytes();
    if (owner->renderer) SDL_DestroyTexture(tex_);
  }
}

namespace {

// The pixels' texture, made once the first band is decoded: until then a
// queued file holds no memory but its header.
bool makeBlank(const TextureOwner& owner, const PngDecode& decode, SDL_Texture*& tex) {
  if (tex) return true;
  if (!owner.renderer) return false;
  tex = SDL_CreateTexture(owner.renderer, decode.pixelFormat(), SDL_TEXTUREACCESS_STATIC, decode.width(),
                          decode.height());
  if (!tex) return false;
  // As SDL sets it for a surface of such pixels.
  SDL_SetTextureBlendMode(tex, decode.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

}  // namespace

TextureCache::TextureCache(Ref<TextureOwner> owner) : owner_(std::move(owner)) {}

TextureCache::~TextureCache() = default;

Ref<Texture> TextureCache::load(const std::filesystem::path& file) {
  const std::string key = file.lexically_normal().string();
  Ref<Texture> texture = open(key);
  if (!texture || texture->ready()) return texture;
  ++decodedOnDemand_;
  const auto pending = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.key == key; });
  while (step(pending, *texture)) {
  }
  return texture->ready() ? texture : nullptr;
}

std::vector<Ref<Texture>> TextureCache::prefetch(const std::vector<std::filesystem::path>& files) {
  std::vector<Ref<Texture>> textures;
  for (const std::filesystem::path& file : files) {
    if (Ref<Texture> texture = open(file.lexically_normal().string())) textures.push_back(std::move(texture));
  }
  return textures;
}

void TextureCache::decodeAhead(double budgetMs) {
  dropReleased();
  if (pending_.empty()) return;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
  do {
    // Held: the released ones are gone.
    const Ref<Texture> texture = pending_.front().texture.lock();
    step(pending_.begin(), *texture);
  } while (!pending_.empty() && Clock::now() < deadline);
}

Ref<Texture> TextureCache::open(const std::string& key) {
  if (const auto found = entries_.find(key); found != entries_.end()) {
    if (Ref<Texture> live = found->second.lock()) return live;
  }
  // Its earlier texture, released, may still have work queued.
  dropReleased();
  std::unique_ptr<PngDecode> decode = PngDecode::open(key);
  if (!decode || !owner_->renderer) {
    entries_.erase(key);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(nullptr, decode->width(), decode->height(), owner_, decode->opaque());
  texture->ready_ = false;
  entries_[key] = texture;
  pending_.push_back({key, texture, std::move(decode)});
  return texture;
}

void TextureCache::dropReleased() {
  std::erase_if(pending_, [this](const Pending& p) {
    if (!p.texture.expired()) return false;
    entries_.erase(p.key);
    return true;
  });
}

bool TextureCache::step(std::vector<Pending>::iterator pending, Texture& texture) {
  const bool made = texture.tex_ != nullptr;
  PngDecode::Step result = PngDecode::Step::Failed;
  if (makeBlank(*owner_, *pending->decode, texture.tex_)) {
    if (!made) owner_->bytesInUse += texture.bytes();
    result = pending->decode->step(texture.tex_);
  }
  if (result == PngDecode::Step::More) return true;
  texture.ready_ = result == PngDecode::Step::Done;
  // Broken: the cache forgets it, so nothing draws what it holds.
  if (!texture.ready_) entries_.erase(pending->key);
  pending_.erase(pending);
  return false;
}

std::vector<Ref<Texture>> TextureCache::live() const {
  std::vector<Ref<Texture>> textures;
  for (const auto& [file, entry] : entries_) {
    if (Ref<Texture> texture = entry.lock()) textures.push_back(std::move(texture));
  }
  return textures;
}

}  // namespace eng
