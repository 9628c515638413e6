#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The system calls a safe write is made of. Tests override one to fail at a chosen step;
// a failing call leaves its cause in errno.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Makes a new file for writing, after removing a stale file or link of that name; it never
  // follows a link or reuses what stands there. -1 on failure.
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

// A system call on a file that failed: which one, on what, and the system's reason.
struct FileError {
  std::string operation;
  std::filesystem::path path;
  int error = 0;

  // "rename /a/b.tmp: No space left on device"
  std::string describe() const;
};

// What a change to a file did: nothing to say when it worked.
struct FileOutcome {
  std::optional<FileError> error;
  explicit operator bool() const { return !error; }
};

// What reading a whole file found.
struct FileRead {
  enum class Status { read, absent, notRegular, denied, tooLarge, failed };
  Status status = Status::absent;
  // The content, when read.
  std::string text;
  // The failed call, when denied or failed.
  std::optional<FileError> error;
};

// The whole content of a regular file of at most maxBytes. Opening never blocks, so a FIFO
// or a device there is found out rather than waited on.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);
// Creates or truncates the file and writes all of it; false when any step fails (a missing
// folder, a full disk).
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The app's documents folder: every file the game keeps between launches lives here.
class Documents {
 public:
  explicit Documents(std::filesystem::path folder,
                     std::shared_ptr<const FileOps> ops = std::make_shared<const FileOps>());

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path pathOf(std::string_view name) const;

  // Whether anything, a dangling link included, stands at the name.
  bool exists(std::string_view name) const;
  // readWholeFile of the name.
  FileRead readWhole(std::string_view name, std::size_t maxBytes) const;
  // The whole content; nothing when readWhole finds none.
  std::optional<std::string> read(std::string_view name, std::size_t maxBytes) const;
  // Replaces the file's content all at once: on any failure the previous content stays whole.
  FileOutcome write(std::string_view name, std::string_view text) const;
  // Renames `name` to `newName`, replacing any file already called that.
  FileOutcome move(std::string_view name, std::string_view newName) const;
  // Removes what stands at the name, a folder with all it holds; a link, not what it names.
  FileOutcome remove(std::string_view name) const;

 private:
  void syncFolder() const;

  std::filesystem::path folder_;
  std::shared_ptr<const FileOps> ops_;
};

}  // namespace eng
