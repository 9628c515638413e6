/*
 * Creates game objects from records for tests and initialises their behaviours, all against one
 * behaviour map that tests can also query for a library.
 */
#pragma once

// Game objects over a headless display with the game's own behaviour
// libraries.

#include <optional>

#include "engine/display_support.hpp"
#include "src/game/behavior/registry.hpp"
#include "src/game/game_object.hpp"

namespace rw::test {

class VehicleObjectTest : public eng::test::DisplayTest {
 protected:
  eng::Ref<GameObject> make(const ObjectRecord& record) {
    if (!services_) services_.emplace(ObjectServices{display(), nullptr, bhvrMap_, {}});
    eng::Ref<GameObject> obj = GameObject::create(*services_, record);
    obj->initBhvr();
    return obj;
  }

  template <class Library>
  Library& library(const char* type) {
    return *bhvrMap_.library<Library>(type);
  }

 private:
  // Declared before services_, which is built from it, so it is also destroyed after it.
  ObjBhvrMap bhvrMap_{bhvrLibraries()};
  std::optional<ObjectServices> services_;
};

}  // namespace rw::test
