#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "src/game/bhvr_def.hpp"

namespace rw {

// The behaviour libraries of the launch, by `type`. A library is set up from
// the fixed table the first time an object's initBhvr asks for it and stays
// for the rest of the launch; the map is never emptied. Nothing is loaded from
// a name in data: a type that is not in the table is simply not found.
class ObjBhvrMap {
 public:
  // The table must outlive the map (the game's is a constant).
  explicit ObjBhvrMap(std::span<const BhvrLibraryEntry> table) : table_(table) {}
  ObjBhvrMap(const ObjBhvrMap&) = delete;
  ObjBhvrMap& operator=(const ObjBhvrMap&) = delete;

  // The library, set up now if this is its first use; null for an unknown type.
  BhvrLibrary* load(std::string_view type);
  // The library if it is set up already; never sets one up.
  BhvrLibrary* find(std::string_view type) const;
  // A behaviour of a library that is set up already.
  const BhvrDef* findBhvr(std::string_view type, std::string_view key) const;
  // The behaviour, its library set up now if need be. An unknown type or key
  // gives null and one console line, naming the object that asked, the first
  // time that name is met.
  const BhvrDef* resolve(std::string_view type, std::string_view key, std::string_view owner);

  // Typed access for callers of a library's own operations.
  template <class Library>
  Library* library(std::string_view type) const {
    return dynamic_cast<Library*>(find(type));
  }

 private:
  std::span<const BhvrLibraryEntry> table_;
  std::map<std::string, std::unique_ptr<BhvrLibrary>, std::less<>> loaded_;
  // "type" or "type.key" of each unknown name already reported.
  std::set<std::string, std::less<>> reported_;
};

}  // namespace rw
