#include "src/game/obj_bhvr_map.hpp"

#include <algorithm>

namespace rw {

BhvrLibrary* ObjBhvrMap::load(std::string_view type) {
  if (BhvrLibrary* known = find(type)) return known;
  const auto entry = std::find_if(table_.begin(), table_.end(),
                                  [type](const BhvrLibraryEntry& e) { return e.type == type; });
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

}  // namespace rw
