/*
 * Turns sheet definitions into shared playback data and draws animated sprites from it.
 * Sprites::newFactory() builds a Sheet, its SpriteFactory makes the sprites, and each sprite holds
 * the sheet weakly, so its methods lock it first and fall back to a neutral result once it is
 * gone. No sprite is ticked: a pump hook writes the current time into one shared Time, and frame()
 * works out the frame from the time elapsed whenever it is asked.
 */
#include "engine/sprite.hpp"

#include <cmath>

#include "engine/canvas.hpp"

namespace eng {

namespace sprite_detail {

// A frame record as drawing needs it.
struct Frame {
  SDL_FRect source;  // in the sheet image
  Box placed;        // inside the source frame
};

struct Set {
  std::string name;
  int startFrame;  // 0-based in the sheet frame list
  int frameCount;
  double frameRate;
  SheetLoop loop;
  Vec2 reference;
  SheetSize sourceSize;
};

struct Sheet {
  std::string name;
  std::string imagePath;
  Ref<Texture> texture;  // nullptr when the image is missing
  std::vector<Frame> frames;
  std::vector<Set> sets;
  // Index into sets; stays 0 unless the first name in the load order matches a set.
  std::size_t defaultSet = 0;
  Ref<const Time> time;
};

namespace {

// The placed box takes its position from the colour rectangle but its size from the texture
// rectangle, so the cut-out is drawn at the size it has in the sheet.
Frame frameOf(const FrameRecord& r) {
  return {{float(r.textureRect.x), float(r.textureRect.y), float(r.textureRect.width), float(r.textureRect.height)},
          {double(r.spriteColorRect.x), double(r.spriteColorRect.y), double(r.textureRect.width),
           double(r.textureRect.height)}};
}

Ref<const Sheet> buildSheet(const SheetDef& def, Ref<Texture> texture, Ref<const Time> time) {
  auto sheet = std::make_shared<Sheet>();
  sheet->name = def.name;
  sheet->imagePath = def.imagePath();
  sheet->texture = std::move(texture);
  sheet->time = std::move(time);
  for (const FrameRecord& record : def.frameList()) sheet->frames.push_back(frameOf(record));
  sheet->defaultSet = 0;
  for (const SheetSet& s : def.sets) {
    // Runs before the push, so size() is the index this set is about to get.
    if (!def.loadOrder.empty() && s.name == def.loadOrder.front()) sheet->defaultSet = sheet->sets.size();
    // Definitions count frames from 1: a start frame of 5 is stored as 4.
    sheet->sets.push_back({s.name,
                           s.startFrame - 1,
                           s.frameCount,
                           double(s.frameRate),
                           s.loop,
                           {s.xReference, s.yReference},
                           s.spriteSourceSize});
  }
  return sheet;
}

std::optional<std::size_t> findSet(const Sheet& sheet, std::string_view name) {
  for (std::size_t i = 0; i < sheet.sets.size(); ++i) {
    if (sheet.sets[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace sprite_detail

using sprite_detail::Sheet;

Sprite::Sprite(Pass p, const Ref<const Sheet>& sheet)
    : Leaf(p), sheet_(sheet), sheetName_(sheet->name), imagePath_(sheet->imagePath) {
  if (!sheet->sets.empty()) show(sheet->defaultSet, *sheet);
  // show() leaves the set running, so the pause at 0 ms has to come after it; a new sprite stands
  // on its first frame until play().
  pausedAt_ = 0;
}

void Sprite::show(std::size_t set, const Sheet& sheet) {
  const sprite_detail::Set& s = sheet.sets[set];
  set_ = set;
  box_ = {0, 0, double(s.sourceSize.width), double(s.sourceSize.height)};
  reference_ = s.reference;
  startedAt_ = sheet.time->now;
  pausedAt_.reset();
}

void Sprite::play() {
  const Ref<const Sheet> sheet = sheet_.lock();
  if (!sheet || isReleased() || sheet->sets.empty() || !pausedAt_) return;
  // Moves the start so that the elapsed time carries on: paused at 300 ms and resumed at 1000, it
  // starts at 700, which again gives 300.
  startedAt_ = sheet->time->now - *pausedAt_;
  pausedAt_.reset();
}

// Restarts the set from its first frame even if it is already showing. An unknown name returns
// false and leaves the current set as it was.
bool Sprite::play(std::string_view setName) {
  const Ref<const Sheet> sheet = sheet_.lock();
  if (!sheet || isReleased()) return false;
  const auto set = sprite_detail::findSet(*sheet, setName);
  if (set) show(*set, *sheet);
  return set.has_value();
}

void Sprite::pause() {
  const Ref<const Sheet> sheet = sheet_.lock();
  if (!sheet || pausedAt_) return;
  pausedAt_ = elapsed(*sheet);
}

double Sprite::elapsed(const Sheet& sheet) const { return pausedAt_ ? *pausedAt_ : sheet.time->now - startedAt_; }

std::string_view Sprite::sequence() const {
  const Ref<const Sheet> sheet = sheet_.lock();
  if (!sheet || sheet->sets.empty()) return {};
  return sheet->sets[set_].name;
}

// 1-based within the current set. A count or rate of zero or less gives 1, which also keeps the
// modulo below from dividing by zero.
int Sprite::frame() const {
  const Ref<const Sheet> sheet = sheet_.lock();
  if (!sheet || sheet->sets.empty()) return 1;
  const sprite_detail::Set& s = sheet->sets[set_];
  if (s.frameCount <= 0 || s.frameRate <= 0) return 1;
  // Six frames at 10 a second after 650 ms, leaving the slack aside: 6 frames have passed, so a
  // repeating set is back at frame 1 and any other stays on frame 6.
  const double passed = std::floor((elapsed(*sheet) + kTimeSlackMs) * s.frameRate / 1000.0);
  const auto n = static_cast<long long>(std::max(passed, 0.0));
  const long long index = s.loop == SheetLoop::Repeat ? n % s.frameCount : std::min<long long>(n, s.frameCount - 1);
  return static_cast<int>(index) + 1;
}

Affine Sprite::localTransform() const {
  Vec2 pivot = referenceOffset();
  // The set's own reference point shifts the pivot only under a centre reference point.
  if (referencePoint() == ReferencePoint::Center) {
    pivot.x += reference_.x;
    pivot.y += reference_.y;
  }
  return Affine::place(x(), y(), rotation(), xScale(), yScale(), pivot);
}

void Sprite::paint(Canvas& canvas, const Affine& toPixels, double alpha) const {
  const Ref<const Sheet> sheet = sheet_.lock();
  // finish() is tested last because it may decode the rest of the image on the spot.
  if (!sheet || !sheet->texture || sheet->sets.empty() || !sheet->texture->finish()) return;
  // 0-based start plus 1-based frame: start 4 and frame 3 give index 6. A negative sum turns into
  // a huge index, which the next test rejects.
  const std::size_t index = std::size_t(sheet->sets[set_].startFrame + frame() - 1);
  if (index >= sheet->frames.size()) return;
  const sprite_detail::Frame& f = sheet->frames[index];
  canvas.image(toPixels, *sheet->texture, f.source, f.placed, vertexColor(fillColor(), alpha), blendMode());
}

Ref<Sprite> SpriteFactory::newSprite() const {
  if (!sheet_) return nullptr;
  return Sprite::make(sheet_);
}

Sprites::Sprites(App& app, const SheetRegistry& registry)
    : app_(app), registry_(registry), time_(std::make_shared<sprite_detail::Time>()) {
  time_->now = app.clock().now();
  // The hook captures the shared Time rather than this object; the sheets hold the same one, so a
  // single write moves all their sprites on.
  hook_ = app.pumpHooks().add([time = time_](double now) { time->now = now; });
}

Sprites::~Sprites() { app_.pumpHooks().remove(hook_); }

std::optional<SpriteFactory> Sprites::newFactory(std::string_view dottedName) {
  const SheetDef* def = registry_.find(dottedName);
  if (!def) return std::nullopt;
  return SpriteFactory(sprite_detail::buildSheet(*def, app_.display().loadTexture(def->imagePath()), time_));
}

}  // namespace eng
