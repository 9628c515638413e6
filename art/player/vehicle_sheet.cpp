#include "art/player/vehicle_sheet.hpp"

#include <cmath>

#include "art/sheet_build.hpp"

namespace rw::art {
namespace {

eng::SheetRect fullFrame(eng::SheetSize s) { return {0, 0, s.width, s.height}; }

int lerp(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

SetSpec vehicleSet(const std::string& name, const VehicleSetSizes& sizes, std::vector<StoredImage> images,
                   std::vector<int> sequence) {
  SetSpec s;
  s.name = name;
  s.frameRate = 30;
  s.loop = eng::SheetLoop::Once;
  s.xReference = sizes.xReference;
  s.yReference = sizes.yReference;
  s.source = sizes.source;
  s.unscaled = sizes.unscaled;
  s.images = std::move(images);
  s.sequence = std::move(sequence);
  return s;
}

// The spin-out slides left across its wide frame: its visible rectangle grows
// from the upright car to the held last picture.
std::vector<StoredImage> spinOutImages(const VehicleSetSizes& sizes, std::optional<eng::SheetPoint> heldAt) {
  const eng::SheetRect first = sizes.unscaled;
  const eng::SheetRect last{0, 0, kFishTailCrashHeldWidth, sizes.source.height};
  std::vector<StoredImage> images;
  for (int i = 0; i < kFishTailCrashImages; ++i) {
    const double t = static_cast<double>(i) / (kFishTailCrashImages - 1);
    images.push_back({{lerp(first.x, last.x, t), lerp(first.y, last.y, t), lerp(first.width, last.width, t),
                       lerp(first.height, last.height, t)},
                      std::nullopt});
  }
  images.back().pinned = heldAt;
  return images;
}

// The first picture is the upright car; the rest use their whole frame.
std::vector<StoredImage> firstTrimmedThenFull(const VehicleSetSizes& sizes, int n) {
  std::vector<StoredImage> images = sameRect(fullFrame(sizes.source), n);
  images.front().inSource = sizes.unscaled;
  return images;
}

}  // namespace

eng::SheetDef vehicleSheet(const VehicleSheetLayout& layout) {
  std::vector<StoredImage> still = sameRect(layout.carStatic.unscaled, 1);
  still.front().pinned = layout.staticAt;

  // Spin-out: the last picture is held for the final 13 frames.
  std::vector<int> spinOut = eachOnce(kFishTailCrashImages);
  spinOut.insert(spinOut.end(), 12, kFishTailCrashImages - 1);

  // Skid: the seventh frame returns to the first picture.
  const std::vector<int> skid{0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10};
  // Crash: the third picture is held two frames.
  const std::vector<int> crash{0, 1, 2, 2, 3, 4, 5, 6};

  const std::vector<SetSpec> sets = {
      vehicleSet("Car_Static", layout.carStatic, still, {0}),
      vehicleSet("Car_Stop", layout.carStop, sameRect(layout.carStop.unscaled, kStopImages), eachOnce(kStopImages)),
      vehicleSet("Car_Start", layout.carStart, sameRect(layout.carStart.unscaled, kStartImages),
                 eachOnce(kStartImages)),
      vehicleSet("Car_FishTail_Crash", layout.fishTailCrash, spinOutImages(layout.fishTailCrash, layout.crashHeldAt),
                 spinOut),
      vehicleSet("Car_Fishtail", layout.fishtail, firstTrimmedThenFull(layout.fishtail, kFishtailImages), skid),
      vehicleSet("Car_Crash", layout.crash, firstTrimmedThenFull(layout.crash, kCrashImages), crash),
  };

  // Vehicle sheets are defined in the order their frames load.
  SheetSpec sheet;
  sheet.name = layout.name;
  sheet.loadOrder = layout.loadOrder;
  for (const std::string& name : layout.loadOrder) {
    for (const SetSpec& s : sets) {
      if (s.name == name) sheet.sets.push_back(s);
    }
  }
  return buildSheet(sheet);
}

}  // namespace rw::art
