#pragma once

// Sprite-sheet playback: factories made from a sheet's dotted name and the
// animated display objects (sprites) they make.
//
// - A factory takes the sheet's frame records and sets from its definition
//   in the registry and loads the image at the dotted name with dots turned
//   into folders plus ".png" ("art.obstacles.dumper@0_75" ->
//   "art/obstacles/dumper@0_75.png"; "@0_75" is part of the name, never an
//   image variant). A missing image gives sprites that play but draw nothing.
// - Factories are disposed of explicitly; a sprite of a disposed factory
//   stays a safe display object that draws nothing and ignores play.
// - Playback is time-based on the app clock, read once per tick: a set shows
//   frame floor(elapsed x frameRate / 1000) of its range, and one pass lasts
//   frameCount / frameRate seconds. Loop Repeat starts over after each pass;
//   Once holds the last frame.
// - play(name) starts the named set from its first frame, also when it is
//   already playing; an unknown name changes nothing and returns false (so
//   does any name once the factory is disposed). play() resumes the set
//   that was paused, or starts the default set when none has played: the set
//   whose own frames open the sheet (the first of the load order). A new
//   sprite shows the default set's first frame, paused.
// - Bounds: the set's source frame (every frame of a set has the same size).
//   x and y place the set's reference point, which lies at the source
//   frame's centre moved by the set's reference offsets; the stored picture
//   of each frame is drawn at its place inside the source frame. Setting
//   another of the nine reference points ignores the offsets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app.hpp"
#include "engine/leaf.hpp"
#include "engine/sheet.hpp"
#include "engine/texture.hpp"

namespace eng {

namespace sprite_detail {
// The sprites' clock: the app's time as of the current tick.
struct Time {
  double now = 0;
};
struct Sheet;
}  // namespace sprite_detail

class Sprite : public Leaf {
 public:
  Sprite(Pass p, const Ref<const sprite_detail::Sheet>& sheet);

  void play();
  bool play(std::string_view setName);
  void pause();
  // True from creation until the first play, and after pause() until play.
  bool isPaused() const { return pausedAt_.has_value(); }

  // Name of the set shown; empty once the factory is disposed.
  std::string_view sequence() const;
  // The frame shown, 1-based within the set's range.
  int frame() const;
  // The dotted name of the sheet and the path of its image.
  const std::string& sheetName() const { return sheetName_; }
  const std::string& imagePath() const { return imagePath_; }

  Box ownBox() const override { return box_; }
  Affine localTransform() const override;

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  friend class SpriteFactory;
  static Ref<Sprite> make(const Ref<const sprite_detail::Sheet>& sheet) {
    return std::make_shared<Sprite>(Pass{}, sheet);
  }
  void show(std::size_t set, const sprite_detail::Sheet& sheet);
  double elapsed(const sprite_detail::Sheet& sheet) const;

  WeakRef<const sprite_detail::Sheet> sheet_;
  std::string sheetName_;
  std::string imagePath_;
  std::size_t set_ = 0;
  Box box_;
  Vec2 reference_;  // the set's offsets from the source frame's centre
  double startedAt_ = 0;
  std::optional<double> pausedAt_;  // elapsed ms when paused
};

class SpriteFactory {
 public:
  explicit SpriteFactory(Ref<const sprite_detail::Sheet> sheet) : sheet_(std::move(sheet)) {}

  // A new sprite, not yet inserted anywhere; empty once disposed.
  Ref<Sprite> newSprite() const;
  // Releases the sheet; sprites made from it stop drawing. Safe to repeat.
  void dispose() { sheet_.reset(); }
  bool isDisposed() const { return sheet_ == nullptr; }

 private:
  Ref<const sprite_detail::Sheet> sheet_;
};

// The runtime: finds sheets by dotted name and keeps the sprites' time,
// which moves at the start of each tick of the app it is made for. It must
// not outlive that app; the sprites and factories may.
class Sprites {
 public:
  Sprites(App& app, const SheetRegistry& registry);
  ~Sprites();
  Sprites(const Sprites&) = delete;
  Sprites& operator=(const Sprites&) = delete;

  // Nullopt when the registry has no sheet of that name.
  std::optional<SpriteFactory> newFactory(std::string_view dottedName);

 private:
  App& app_;
  const SheetRegistry& registry_;
  Ref<sprite_detail::Time> time_;
  PumpHooks::Key hook_;
};

}  // namespace eng
