#pragma once
// File services: an existence test, whole-file reading and a whole-file write that replaces a
// file without ever leaving it half written. Failures are reported as FileError.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A file operation that could not be done; what() names the operation, the path and the
// system's error code. (Derived from std::exception directly: the library's runtime_error
// would link its whole copy-on-write string support into the DLL.)
class FileError : public std::exception {
 public:
  explicit FileError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// True when a file exists at `path`. A directory (or anything else that is not a plain file)
// counts as no file.
bool FileExists(const std::string& path);

// The whole contents of the file, byte for byte (NUL bytes included). While it is being read,
// other processes may read, write, rename and delete the file (Windows), and a handle of another
// process that does not share reading is waited out for a short while (about 0.4 s) before the
// read fails.
std::string ReadWholeFile(const std::string& path);

// Creates the file, or replaces its whole contents, with `contents`. The bytes go to a new
// temporary file beside it first, which is flushed to disk and then put in the file's place in
// one step. A file that may not be written (read-only) is not replaced. On any failure the file
// at `path` is left exactly as it was and the temporary file is removed. While the temporary
// file is being written no other process can open it.
// Where the folder refuses new files but the file itself may be written (a program installed in
// a protected folder), the file is written in place instead, from its start, and cut after the
// new contents; nothing else is created. The same when the system refuses to put the temporary
// file in the place of a file that another process holds open (Windows): the file is written in
// place as far as that process lets others write, and the temporary file removed; a holder that
// does not is waited out for a short while (about 0.4 s) before the write fails. A write in
// place that fails part of the way leaves the file damaged.
void WriteWholeFile(const std::string& path, std::string_view contents);

}  // namespace platform
