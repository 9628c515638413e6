#include "engine/files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace eng {

namespace {

// Takes a folder that SDL allocated.
std::filesystem::path fromSdl(char* path) {
  if (path == nullptr) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

// Closes a descriptor when the scope ends, whatever path leaves it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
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

}  // namespace

int FileOps::create(const std::filesystem::path& path) const {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

bool FileOps::write(int fd, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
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
  return fromSdl(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
}

std::filesystem::path Documents::pathOf(std::string_view name) const { return folder_ / name; }

bool Documents::exists(std::string_view name) const {
  std::error_code error;
  const auto type = std::filesystem::symlink_status(pathOf(name), error).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

std::optional<std::string> Documents::read(std::string_view name, std::size_t maxBytes) const {
  FileDescriptor file{::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC)};
  if (!file.valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

bool Documents::write(std::string_view name, std::string_view text) const {
  const std::filesystem::path target = pathOf(name);
  std::filesystem::path temporary = target;
  temporary += ".tmp";

  FileDescriptor file{ops_->create(temporary)};
  if (!file.valid()) return false;
  const bool written = ops_->write(file.get(), text) && ops_->sync(file.get());
  const bool closed = file.close();
  if (!written || !closed || !ops_->rename(temporary, target)) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder();
  return true;
}

bool Documents::move(std::string_view name, std::string_view newName) const {
  if (!ops_->rename(pathOf(name), pathOf(newName))) return false;
  syncFolder();
  return true;
}

// A rename lasts only once the folder is on disk too. Best effort: some file systems
// refuse to sync a folder, and by now the new content is in place either way.
void Documents::syncFolder() const {
  FileDescriptor folder{::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.valid()) ::fsync(folder.get());
}

}  // namespace eng
