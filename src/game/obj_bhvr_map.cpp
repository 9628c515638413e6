/*
 * Sets up behaviour libraries on demand and looks behaviours up in them. resolve goes through
 * load, which tries the loaded map first and the fixed table second, while find and findBhvr read
 * the loaded map alone. The map owns each library through its own pointer, so a library address
 * handed out stays good as more are added.
 */
#include "src/game/obj_bhvr_map.hpp"

#include <algorithm>
#include <cstdio>

namespace rw {

BhvrLibrary* ObjBhvrMap::load(std::string_view type) {
  if (BhvrLibrary* known = find(type)) return known;
  const auto entry =
      std::find_if(table_.begin(), table_.end(), [type](const BhvrLibraryEntry& e) { return e.type == type; });
  if (entry == table_.end()) return nullptr;
  return loaded_.emplace(std::string(type), entry->make()).first->second.get();
}

BhvrLibrary* ObjBhvrMap::find(std::string_view type) const {
  const auto it = loaded_.find(type);
  return it == loaded_.end() ? nullptr : it->second.get();
}

const BhvrDef* ObjBhvrMap::findBhvr(std::string_view type, std::string_view key) const {
  const BhvrLibrary* library = find(type);
  return library ? library->find(key) : nullptr;
}

namespace {

int len(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

const BhvrDef* ObjBhvrMap::resolve(std::string_view type, std::string_view key, std::string_view owner) {
  const BhvrLibrary* library = load(type);
  if (const BhvrDef* def = library ? library->find(key) : nullptr) return def;
  // An unknown type is recorded without its key, so ten different keys under it still print one
  // line; a known type is recorded with the key, giving one line per bad key.
  std::string name(type);
  if (library) name.append(".").append(key);
  if (reported_.insert(name).second) {
    if (library) {
      std::printf("Unknown behaviour \"%.*s\" of \"%.*s\" on %.*s\n", len(key), key.data(), len(type), type.data(),
                  len(owner), owner.data());
    } else {
      std::printf("Unknown behaviour type \"%.*s\" on %.*s\n", len(type), type.data(), len(owner), owner.data());
    }
  }
  return nullptr;
}

}  // namespace rw
