#include "platform/files.h"

#include <windows.h>

#include <string>

#include "platform/retry.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const char* operation, const std::string& path, DWORD error) {
  char message[64];
  wsprintfA(message, "%s failed (error %lu): ", operation, error);
  throw FileError(message + path);
}

// Owns a file handle and closes it on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now; false when the system reports an error (a write that could not be completed).
  bool Close() {
    if (!valid()) {
      return true;
    }
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != 0;
  }

 private:
  HANDLE handle_;
};

// An operation's name and the system's error code, for the message of a failure.
struct Failure {
  const char* operation = "";
  DWORD error = ERROR_SUCCESS;
};

// Refusals that come from another process's handle on the file: it does not share what is asked
// (or a part of the file is locked).
bool HeldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

Attempt AfterRefusal(DWORD error) {
  return HeldByAnother(error) ? Attempt::kRefused : Attempt::kFailed;
}

// Tries `attempt` again for a short while when another process holds the file; fails with the
// last failure when that does not help.
template <class AttemptFn>
void WithRetries(const std::string& path, Failure& failure, AttemptFn&& attempt) {
  if (RetryWhileRefused(kHeldFileRetry, attempt,
                        [](unsigned milliseconds) { Sleep(milliseconds); }) != Attempt::kDone) {
    Fail(failure.operation, path, failure.error);
  }
}

// Name of a new temporary file beside `path`, another at each call.
std::string TemporaryName(const std::string& path) {
  static unsigned counter = 0;
  char name[40];
  wsprintfA(name, ".~%lu-%u.tmp", GetCurrentProcessId(), ++counter);
  return path + name;
}

// Writes everything from the start of the file, ends the file there, flushes it to disk and
// closes it.
void WriteAllAndClose(Handle& file, std::string_view contents, const std::string& path) {
  while (!contents.empty()) {
    const DWORD chunk =
        contents.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(contents.size());
    DWORD written = 0;
    if (!WriteFile(file.get(), contents.data(), chunk, &written, nullptr) || written == 0) {
      Fail("Writing", path, GetLastError());
    }
    contents.remove_prefix(written);
  }
  if (!SetEndOfFile(file.get())) {
    Fail("Writing", path, GetLastError());
  }
  if (!FlushFileBuffers(file.get())) {
    Fail("Flushing", path, GetLastError());
  }
  if (!file.Close()) {
    Fail("Closing", path, GetLastError());
  }
}

// One attempt at writing the file where it is: opened as it stands (nothing is created), its old
// bytes overwritten from the start and the rest cut off, so that contents no longer than the old
// ones need no new room on the disk. A write that fails part of the way leaves the file damaged.
// Others may go on reading it meanwhile: a reader that lets others write (as ours does) must not
// keep the lines out.
Attempt TryWriteInPlace(const std::string& path, std::string_view contents, Failure& failure) {
  Handle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    failure = {"Opening", GetLastError()};
    return AfterRefusal(failure.error);
  }
  WriteAllAndClose(file, contents, path);
  return Attempt::kDone;
}

// One attempt at reading the whole file into `data`. It shares with readers and writers alike,
// and lets the file be replaced meanwhile: a sync client or an editor that has the file open
// must not keep the stored values from being read.
Attempt TryReadWholeFile(const std::string& path, std::string& data, Failure& failure) {
  data.clear();
  Handle file(CreateFileA(path.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    failure = {"Opening", GetLastError()};
    return AfterRefusal(failure.error);
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.get(), &size) && size.QuadPart > 0) {
    data.reserve(static_cast<std::size_t>(size.QuadPart));
  }
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, static_cast<DWORD>(sizeof buffer), &got, nullptr)) {
      failure = {"Reading", GetLastError()};
      return AfterRefusal(failure.error);
    }
    if (got == 0) {
      return Attempt::kDone;
    }
    data.append(buffer, got);
  }
}

// Puts the written temporary file in the file's place. When that is refused because another
// process has the file open (Wine refuses it while any handle on the file is open, whatever that
// handle shares; Windows when the handle does not share deleting), the file is written in place
// instead, as far as the holder lets others write, and the temporary file removed. While neither
// can be done, both are tried again for a short while.
void PutInPlace(const std::string& temporary, const std::string& path, std::string_view contents) {
  Failure failure;
  WithRetries(path, failure, [&] {
    if (MoveFileExA(temporary.c_str(), path.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return Attempt::kDone;
    }
    failure = {"Replacing", GetLastError()};
    const bool refused = failure.error == ERROR_ACCESS_DENIED || HeldByAnother(failure.error);
    if (!refused || !FileExists(path)) {
      return Attempt::kFailed;
    }
    const Attempt inPlace = TryWriteInPlace(path, contents, failure);
    if (inPlace == Attempt::kDone) {
      DeleteFileA(temporary.c_str());
    }
    return inPlace;
  });
}

}  // namespace

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ReadWholeFile(const std::string& path) {
  std::string data;
  Failure failure;
  WithRetries(path, failure, [&] { return TryReadWholeFile(path, data, failure); });
  return data;
}

void WriteWholeFile(const std::string& path, std::string_view contents) {
  // A read-only file is not replaced. Windows refuses to move a file onto it anyway; Wine does
  // not, so it is asked here, before anything is created.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
      (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    Fail("Replacing", path, ERROR_ACCESS_DENIED);
  }
  std::string temporary;
  HANDLE created = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILE_EXISTS;
  for (unsigned attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
    temporary = TemporaryName(path);
    // No sharing: nobody else can open the new file while it is being written.
    created = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    error = created == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (error == ERROR_ALREADY_EXISTS) {
      error = ERROR_FILE_EXISTS;
    }
  }
  if (error == ERROR_ACCESS_DENIED) {
    // The folder refuses new files (a program installed in a protected folder), while the file
    // itself may be writable: it is written in place.
    Failure failure;
    WithRetries(path, failure, [&] { return TryWriteInPlace(path, contents, failure); });
    return;
  }
  if (error != ERROR_SUCCESS) {
    Fail("Creating", temporary, error);
  }

  Handle file(created);
  try {
    WriteAllAndClose(file, contents, temporary);
    PutInPlace(temporary, path, contents);
  } catch (...) {
    file.Close();
    DeleteFileA(temporary.c_str());
    throw;
  }
}

}  // namespace platform
