/*
 * Reads whole files under a size limit and replaces documents so that a failed write leaves the
 * old content in place. Documents turns names into paths in its folder and sends the steps of a
 * write through FileOps, while reads go straight to the system. Failures come back as values that
 * carry the operation, the path and the errno, not as exceptions. Descriptors are held by
 * FileDescriptor, so an early return closes them too.
 */
#include "engine/files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace eng {

namespace {

// Takes a folder that SDL allocated.
std::filesystem::path fromSdl(char* path) {
  // SDL gives null when it has no folder to offer; callers see that as an empty path.
  if (path == nullptr) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

// Closes a descriptor when the scope ends, whatever path leaves it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  // Not copyable, because two owners would close the same number twice, and by then it might
  // belong to another file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now so that a failing close can be seen.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Anything, a dangling link included.
bool standsThere(const std::filesystem::path& path) {
  std::error_code error;
  const auto type = std::filesystem::symlink_status(path, error).type();
  // A lookup that itself fails gives none, which counts as nothing there.
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

// Reads errno, so call it straight after the failing call, before another system call can
// overwrite it.
FileError failed(std::string operation, const std::filesystem::path& path) {
  return {std::move(operation), path, errno};
}

}  // namespace

std::string FileError::describe() const { return operation + " " + path.string() + ": " + std::strerror(error); }

int FileOps::create(const std::filesystem::path& path) const {
  // A link planted here would otherwise have the write land on its target.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  // O_EXCL makes the open fail if something has taken the name since the unlink. Mode 0600 keeps
  // the file to its owner.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool FileOps::write(int fd, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // The system may take fewer bytes than offered: if 4 of 10 are written, the loop goes round
    // again with the last 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FileOps::sync(int fd) const { return ::fsync(fd) == 0; }

bool FileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

Documents::Documents(std::filesystem::path folder, std::shared_ptr<const FileOps> ops)
    : folder_(std::move(folder)), ops_(std::move(ops)) {}

std::filesystem::path executableFolder() { return fromSdl(SDL_GetBasePath()); }

std::filesystem::path userFolder(const std::string& organisation, const std::string& application) {
  // SDL creates this folder when it is missing.
  return fromSdl(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
}

std::filesystem::path Documents::pathOf(std::string_view name) const { return folder_ / name; }

bool Documents::exists(std::string_view name) const { return standsThere(pathOf(name)); }

FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead result;
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the
  // regular-file check below then turns the pipe away.
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (!file.valid()) {
    result.error = failed("open", path);
    const int cause = result.error->error;
    if (cause == EACCES || cause == EPERM) {
      result.status = FileRead::Status::denied;
    } else {
      // A dangling link is something standing there, not an absent file.
      result.status = cause == ENOENT && !standsThere(path) ? FileRead::Status::absent : FileRead::Status::failed;
    }
    return result;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(file.get(), &info) != 0) {
    result.status = FileRead::Status::failed;
    result.error = failed("stat", path);
    return result;
  }
  // A folder can be opened for reading as well, and ends here.
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::notRegular;
    return result;
  }

  char buffer[4096];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = FileRead::Status::failed;
      result.error = failed("read", path);
      // Text is never handed back in part: it is filled only when the status is read.
      result.text.clear();
      return result;
    }
    if (got == 0) {
      result.status = FileRead::Status::read;
      return result;
    }
    // Checked before appending, so text never grows past maxBytes; a file of exactly that size
    // still passes. With a limit of 5000, a 6000-byte file passes the first 4096 bytes and is
    // refused on the next read.
    if (result.text.size() + static_cast<std::size_t>(got) > maxBytes) {
      result.status = FileRead::Status::tooLarge;
      result.text.clear();
      return result;
    }
    result.text.append(buffer, static_cast<std::size_t>(got));
  }
}

// Truncates the file in place, so unlike Documents::write a failure can leave it cut short.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  // Readable by others, as any file a tool writes: these are pictures and dumps, not the record.
  FileDescriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (!file.valid()) return false;
  const bool written = FileOps().write(file.get(), bytes);
  // The close comes first in the expression so that it runs, and its result counts, whatever the
  // write gave.
  return file.close() && written;
}

FileRead Documents::readWhole(std::string_view name, std::size_t maxBytes) const {
  return readWholeFile(pathOf(name), maxBytes);
}

std::optional<std::string> Documents::read(std::string_view name, std::size_t maxBytes) const {
  FileRead found = readWhole(name, maxBytes);
  // Absent, denied, too large and the other failures all become nullopt; use readWhole to tell
  // them apart.
  if (found.status != FileRead::Status::read) return std::nullopt;
  return std::move(found.text);
}

// Writes a temporary file, syncs and closes it, then renames it over the target. The sync must
// precede the rename, or a crash could leave the new name on content that never reached the disk.
FileOutcome Documents::write(std::string_view name, std::string_view text) const {
  const std::filesystem::path target = pathOf(name);
  std::filesystem::path temporary = target;
  // "save" is written as "save.tmp" in the same folder, since a rename cannot cross file systems.
  temporary += ".tmp";

  FileDescriptor file{ops_->create(temporary)};
  if (!file.valid()) return {failed("create", temporary)};
  std::optional<FileError> error;
  if (!ops_->write(file.get(), text)) {
    error = failed("write", temporary);
  } else if (!ops_->sync(file.get())) {
    error = failed("sync", temporary);
  }
  // Closes even after an earlier error, but that first error is the one reported.
  if (!file.close() && !error) error = failed("close", temporary);
  if (!error && !ops_->rename(temporary, target)) error = failed("rename", temporary);
  // The error already holds its errno, so the unlink cannot disturb it.
  if (error) {
    ::unlink(temporary.c_str());
    return {error};
  }
  syncFolder();
  return {};
}

FileOutcome Documents::move(std::string_view name, std::string_view newName) const {
  const std::filesystem::path from = pathOf(name);
  if (!ops_->rename(from, pathOf(newName))) return {failed("rename", from)};
  syncFolder();
  return {};
}

FileOutcome Documents::remove(std::string_view name) const {
  const std::filesystem::path path = pathOf(name);
  std::error_code error;
  // Takes a folder with all its contents, and a missing name counts as success.
  std::filesystem::remove_all(path, error);
  if (error) return {FileError{"remove", path, error.value()}};
  return {};
}

// A rename lasts only once the folder is on disk too. Best effort: some file systems
// refuse to sync a folder, and by now the new content is in place either way.
void Documents::syncFolder() const {
  FileDescriptor folder{::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.valid()) ::fsync(folder.get());
}

}  // namespace eng
