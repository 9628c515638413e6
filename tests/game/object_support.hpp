/*
 * Makes GameObjects from short records and logs the behaviour hooks run on them, so a test can
 * compare the exact sequence of calls. A record from named() goes to make(), which passes it to
 * GameObject::create with services built around the fixture's behaviour map. That map knows one
 * library, "rec", whose hooks append to a list that calls() reads back through the same map.
 */
#pragma once

// Game objects over a headless display, with a behaviour library that notes
// every hook it is called with.

#include <string>
#include <vector>

#include "engine/display_support.hpp"
#include "src/game/game_object.hpp"

namespace rw::test {

// Each call is noted as "<object name> <key>.<hook>".
class RecordingLibrary : public BhvrLibrary {
 public:
  RecordingLibrary() {
    define("a", hooks("a", false));
    define("steer", hooks("steer", true));
    // The other hooks keep BhvrDef's defaults, so init is the one call this key can note.
    BhvrDef initOnly;
    initOnly.init = note("initOnly", "init");
    define("initOnly", initOnly);
  }

  std::vector<std::string> calls;

 private:
  BhvrDef::Hook note(std::string key, std::string hook) {
    // The hook holds this, so the library must outlive the hooks it hands out. An object without a
    // name is noted as "?".
    return [this, key, hook](GameObject& o) { calls.push_back(o.name.value_or("?") + " " + key + "." + hook); };
  }

  BhvrDef hooks(const std::string& key, bool control) {
    BhvrDef def;
    def.init = note(key, "init");
    def.update = [this, key](GameObject& o, double dt) {
      // The step is cut to a whole number: a dt of 16.7 on object "car" is noted as "car a.update
      // 16".
      calls.push_back(o.name.value_or("?") + " " + key + ".update " + std::to_string(int(dt)));
    };
    def.cleanUp = note(key, "cleanUp");
    def.hide = note(key, "hide");
    def.show = note(key, "show");
    def.enable = note(key, "enable");
    def.disable = note(key, "disable");
    def.isControl = control;
    return def;
  }
};

inline const BhvrLibraryEntry kTestLibraries[] = {{"rec", makeLibrary<RecordingLibrary>}};

class ObjectTest : public eng::test::DisplayTest {
 protected:
  ObjectRecord named(std::string name, std::vector<BhvrEntry> bhvrs = {}) {
    ObjectRecord r;
    r.name = std::move(name);
    r.bhvrs = std::move(bhvrs);
    return r;
  }

  eng::Ref<GameObject> make(const ObjectRecord& record) { return GameObject::create(services(), record); }

  // Calls noted so far (empty before the library's first use).
  std::vector<std::string> calls() const {
    const auto* library = bhvrMap_.library<RecordingLibrary>("rec");
    return library ? library->calls : std::vector<std::string>{};
  }

  ObjBhvrMap& bhvrMap() { return bhvrMap_; }

  const ObjectServices& services() {
    // Built on the first call and then kept, so a test's objects are made with the same services.
    if (!services_) services_.emplace(ObjectServices{display(), nullptr, bhvrMap_, classes});
    return *services_;
  }

  std::vector<ClassEntry> classes;

 private:
  ObjBhvrMap bhvrMap_{kTestLibraries};
  std::optional<ObjectServices> services_;
};

}  // namespace rw::test
