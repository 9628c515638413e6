#pragma once

#include <filesystem>
#include <string>

#include "engine/leaf.hpp"
#include "engine/texture.hpp"

namespace eng {

// A picture: a texture drawn into a box, tinted by the fill colour.
class Image : public Leaf {
 public:
  // Top-left corner at (left, top) of the parent, drawn at w x h units.
  // path: the file as its maker named it (before any variant was chosen).
  static Ref<Image> create(Ref<Texture> texture, double left, double top, double w, double h, std::string path = {});
  Image(Pass p, Ref<Texture> texture, double w, double h, std::string path = {});

  Box ownBox() const override { return {0, 0, w_, h_}; }
  const Ref<Texture>& texture() const { return texture_; }
  const std::string& path() const { return path_; }

 protected:
  void paint(Canvas& canvas, const Affine& toPixels, double alpha) const override;

 private:
  Ref<Texture> texture_;
  double w_;
  double h_;
  std::string path_;
};

// The file an image drawn at a given size is taken from, for a screen of
// pixelsPerUnit pixels per content unit: "name@2x.ext" from 1.5 up,
// "name@0_5x.ext" below 0.75, else the file itself (each variant halfway
// between the scales; at 1.5 the sharper one wins). A variant that does not
// exist falls back to the file itself.
std::filesystem::path imageVariant(const std::filesystem::path& root, const std::string& relative,
                                   double pixelsPerUnit);

}  // namespace eng
