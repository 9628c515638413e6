#pragma once

// The folders a launch reads and writes, checked before anything runs, so
// that a wrong one stops the launch instead of a run that saves nothing or
// shows nothing. Each error is one line, for stderr after the program's name.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace eng {

// Makes the documents folder, and the folders above it, when missing.
std::optional<std::string> prepareDocumentsFolder(const std::filesystem::path& folder);

// The resource folder must hold each of `needed` as a folder.
std::optional<std::string> checkResourceFolder(const std::filesystem::path& folder,
                                               std::span<const char* const> needed);

}  // namespace eng
