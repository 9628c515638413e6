/*
 * Checks the folders a run needs and words what is wrong as a message; nullopt means that all is
 * well.
 */
#include "engine/run_folders.hpp"

#include <system_error>

namespace eng {

namespace {

std::string quoted(const std::filesystem::path& path) {
  std::string text = "'";
  text += path.string();
  text += '\'';
  return text;
}

bool isFolder(const std::filesystem::path& path) {
  // With an error_code the test does not throw; a path that cannot be examined counts as no
  // folder.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::string> prepareDocumentsFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // If the existence test itself fails, nothing is created and the folder check below decides.
  // That check also catches a plain file of this name.
  if (!std::filesystem::exists(folder, error) && !error) {
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the documents folder " + quoted(folder) + ": " + error.message();
  }
  if (!isFolder(folder)) return "the documents folder " + quoted(folder) + " is not a folder";
  return std::nullopt;
}

std::optional<std::string> checkResourceFolder(const std::filesystem::path& folder,
                                               std::span<const char* const> needed) {
  for (const char* name : needed) {
    if (!isFolder(folder / name)) {
      return "the resources folder " + quoted(folder) + " has no " + name + "/ folder";
    }
  }
  return std::nullopt;
}

}  // namespace eng
