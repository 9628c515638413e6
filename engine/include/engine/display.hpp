#pragma once

// The display list: a stage of groups and drawable objects, and the factories
// that make them.
//
// Coordinates
// - Content units: the game's 640 x 960 portrait area, x to the right, y
//   downward. The letterbox (engine/screen.hpp) maps it onto the window.
// - Rotation is in degrees, clockwise on screen, not folded into 0..360.
//   Negative scales mirror.
// - An object's own coordinates go through, in order: its reference point
//   moved to the origin, scale, rotation, then translation by (x, y) into the
//   parent's coordinates, and so on up to the stage.
// - Groups: x and y place the origin; they turn and scale about it.
// - Everything else: x and y place the reference point (the box's centre by
//   default, or one of the nine points of the box). Objects made "at a
//   position" put their top-left corner there, after which x and y address
//   the reference point. Changing the reference point keeps the object where
//   it is; x and y then report where the new point lies.
// - contentBounds(): the axis-aligned box, in content units, of the object's
//   box corners through every ancestor. Strokes are not part of it. Groups
//   take the union of their visible children; with none, the point of their
//   origin.
// - Colours have components 0..255 with alpha; alpha of objects is 0..1 and
//   multiplies down the tree.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/renderer.hpp"
#include "engine/screen.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"

namespace eng {

struct TextOptions {
  std::string text;
  double left = 0;
  double top = 0;
  // Wraps inside a box this wide (and this high, when given).
  std::optional<double> width = std::nullopt;
  std::optional<double> height = std::nullopt;
  // A name registered with fonts(); unknown names use the default font.
  std::string font = Fonts::kSystem;
  double fontSize = 24;
  TextAlign align = TextAlign::Left;
  // See TextStyle::middle.
  bool middle = false;
  // See TextStyle::room and TextStyle::counter.
  std::string room = {};
  bool counter = false;
};

// One display: the stage, its screen metrics, the resource root and fonts,
// bound to the renderer that draws it. Factories insert what they make on
// top of parent, or of the stage when parent is null.
class Display {
 public:
  explicit Display(Renderer& renderer);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  const Ref<Group>& stage() const { return stage_; }
  // The screen metrics, for reading only (mapping input, tests).
  const Screen& screen() const { return screen_; }
  // The same metrics, for laying parts out by. Whatever asks may place parts
  // anywhere the window shows, so the next resize keeps all of that in view.
  const Screen& screenForLayout() {
    laidOutByScreen_ = true;
    return screen_;
  }
  // Re-reads the renderer's size (after the window was resized). What was
  // laid out for the old size stays whole: when parts were laid out by it since
  // the last change, the area the window showed until now is kept in view.
  void refreshScreen();
  // Before a new screen is laid out: only the content is kept, so it has the
  // whole window as its visible screen.
  void resetKeptArea();
  void setBackgroundColor(Color c) { screen_.setBackgroundColor(c); }

  // Where relative image and font paths are looked up (default: the
  // working directory).
  void setResourceRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& resourceRoot() const { return root_; }
  Fonts& fonts() { return fonts_; }

  Ref<Group> newGroup(Group* parent = nullptr);
  Ref<Rect> newRect(double left, double top, double w, double h, Group* parent = nullptr);
  Ref<RoundedRect> newRoundedRect(double left, double top, double w, double h, double radius, Group* parent = nullptr);
  Ref<Circle> newCircle(double cx, double cy, double radius, Group* parent = nullptr);
  Ref<Line> newLine(double x1, double y1, double x2, double y2, Group* parent = nullptr);
  // At its natural size (one unit per pixel of the file itself), top-left at
  // (left, top). Nullptr when the file is missing.
  Ref<Image> newImage(const std::string& path, double left = 0, double top = 0, Group* parent = nullptr);
  // Drawn at w x h units, from the variant that suits the screen (see
  // imageVariant), top-left at (left, top). Nullptr when missing.
  Ref<Image> newImageRect(const std::string& path, double w, double h, double left = 0, double top = 0,
                          Group* parent = nullptr);
  Ref<Text> newText(const TextOptions& options, Group* parent = nullptr);

  // A texture from a file under the resource root, shared per path (for
  // sprite sheets). Nullptr when missing.
  Ref<Texture> loadTexture(const std::string& path);
  // Bytes of texture memory in use.
  std::size_t textureMemory() const { return renderer_.textureMemory(); }
  // Every texture loaded from a file that is still in use: held, they stay
  // loaded for the next scene that shows them.
  std::vector<Ref<Texture>> liveTextures() { return renderer_.textures().live(); }
  // Queues these images for decoding ahead of their first use, as the
  // factories queue theirs (see TextureCache::load). They stay loaded while
  // the returned textures are held. Missing or unreadable files are left out.
  std::vector<Ref<Texture>> prefetch(const std::vector<ImageUse>& images);
  // Pictures drawn before they were decoded ahead, each decoded then and
  // there: a hitch in the frame that drew it.
  std::size_t decodedOnDemand() const { return renderer_.textureOwner()->decodedOnDemand; }

  // Draws the stage, from its topmost opaque picture that hides the whole
  // window (a panel's backdrop) up, when there is one.
  void render() { renderer_.render(*stage_, screen_, cover()); }

 private:
  template <class T>
  Ref<T> adopt(Ref<T> object, Group* parent);
  const DisplayObject* cover() const;
  // The file a factory takes the image from.
  std::filesystem::path fileFor(const ImageUse& image) const;

  Renderer& renderer_;
  Screen screen_;
  bool laidOutByScreen_ = false;
  Ref<Group> stage_;
  std::filesystem::path root_;
  Fonts fonts_;
  Ref<FontCache> fontCache_;
};

}  // namespace eng
