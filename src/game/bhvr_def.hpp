#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rw {

class GameObject;

// One behaviour: hooks that the object model calls with the object they run
// on. Any hook may be empty, which skips it.
struct BhvrDef {
  using Hook = std::function<void(GameObject&)>;

  Hook init;
  // dtMs: milliseconds since the previous frame.
  std::function<void(GameObject&, double dtMs)> update;
  Hook cleanUp;
  Hook hide;
  Hook show;
  Hook enable;
  Hook disable;
  // Steers or moves the object: reached by disableControl / enableControl.
  bool isControl = false;
};

// A behaviour library: behaviours by key, and whatever state the library keeps
// for the whole launch (as members of the subclass). Set up once, on first use,
// by ObjBhvrMap; never moved, so hooks may capture `this`.
class BhvrLibrary {
 public:
  BhvrLibrary() = default;
  virtual ~BhvrLibrary() = default;
  BhvrLibrary(const BhvrLibrary&) = delete;
  BhvrLibrary& operator=(const BhvrLibrary&) = delete;

  // Null when the library has no behaviour of that name.
  const BhvrDef* find(std::string_view key) const {
    const auto it = bhvrs_.find(key);
    return it == bhvrs_.end() ? nullptr : &it->second;
  }

 protected:
  void define(std::string key, BhvrDef def) { bhvrs_.insert_or_assign(std::move(key), std::move(def)); }

 private:
  std::map<std::string, BhvrDef, std::less<>> bhvrs_;
};

// One line of the fixed table of libraries: a `type` name and how to set the
// library up.
struct BhvrLibraryEntry {
  std::string_view type;
  std::unique_ptr<BhvrLibrary> (*make)();
};

template <class Library>
std::unique_ptr<BhvrLibrary> makeLibrary() {
  return std::make_unique<Library>();
}

}  // namespace rw
