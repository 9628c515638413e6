#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The system calls a safe write is made of. Tests override one to fail at a chosen step.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Creates or truncates the file for writing; -1 on failure.
  virtual int create(const std::filesystem::path& path) const;
  // Writes every byte or fails.
  virtual bool write(int fd, std::string_view bytes) const;
  virtual bool sync(int fd) const;
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

// The folder the executable lies in; empty when the platform cannot tell.
std::filesystem::path executableFolder();
// The per-user folder the platform sets aside for an application, created if
// needed; empty when there is none.
std::filesystem::path userFolder(const std::string& organisation, const std::string& application);

// The app's documents folder: every file the game keeps between launches lives here.
class Documents {
 public:
  explicit Documents(std::filesystem::path folder,
                     std::shared_ptr<const FileOps> ops = std::make_shared<const FileOps>());

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path pathOf(std::string_view name) const;

  bool exists(std::string_view name) const;
  // The whole content; nothing when the file is absent, cannot be read or is larger than maxBytes.
  std::optional<std::string> read(std::string_view name, std::size_t maxBytes) const;
  // Replaces the file's content all at once: on any failure the previous content stays whole.
  bool write(std::string_view name, std::string_view text) const;
  // Renames `name` to `newName`, replacing any file already called that.
  bool move(std::string_view name, std::string_view newName) const;

 private:
  void syncFolder() const;

  std::filesystem::path folder_;
  std::shared_ptr<const FileOps> ops_;
};

}  // namespace eng
