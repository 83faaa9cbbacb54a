/*
 * Tests the platform file services against a scratch folder: FileExists accepts only plain files,
 * ReadWholeFile returns every byte unchanged or throws FileError, and WriteWholeFile replaces a
 * file's whole contents or throws. Each test makes its own TempFolder, seeds it with WriteBytes
 * and checks the result with ReadBytes and folder.Entries(), so any extra file left by a write
 * shows up as an extra name. On Linux, ImmutableFolder sets the folder's immutable attribute so no
 * entry can be created. Those tests skip when the attribute cannot be set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/files.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

using namespace std::string_literals;
using settings_test::ReadBytes;
using settings_test::TempFolder;
using settings_test::WriteBytes;

// A directory whose name looks like a settings file counts as absent, the same as a name with
// nothing behind it.
TEST(FileExists, OnlyForPlainFiles) {
  TempFolder folder;
  WriteBytes(folder.File("file.ini"), "x");
  std::filesystem::create_directory(folder.path() / "dir.ini");
  EXPECT_TRUE(platform::FileExists(folder.File("file.ini")));
  EXPECT_FALSE(platform::FileExists(folder.File("dir.ini")));
  EXPECT_FALSE(platform::FileExists(folder.File("missing.ini")));
}

TEST(ReadWholeFile, KeepsEveryByte) {
  TempFolder folder;
  // The s suffix keeps the embedded NUL; without it the string would stop after "a". A lone CR, a
  // CRLF, 0xFF and 0x1A must all come back unchanged, so a read that translates line ends or stops
  // at a NUL would fail here.
  const std::string bytes =
      "a\0b\r\n\r\xFF\x1A"
      "end"s;
  WriteBytes(folder.File("data"), bytes);
  EXPECT_EQ(platform::ReadWholeFile(folder.File("data")), bytes);
}

TEST(ReadWholeFile, LargerThanOneBuffer) {
  TempFolder folder;
  std::string bytes(200000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The pattern repeats only every 251 bytes, which no power-of-two buffer size divides: byte 36
    // is 252 % 251 = 1. A chunk that is read twice or skipped therefore cannot still compare
    // equal.
    bytes[i] = static_cast<char>(i * 7 % 251);
  }
  WriteBytes(folder.File("big"), bytes);
  EXPECT_EQ(platform::ReadWholeFile(folder.File("big")), bytes);
}

TEST(ReadWholeFile, EmptyFile) {
  TempFolder folder;
  WriteBytes(folder.File("empty"), "");
  EXPECT_EQ(platform::ReadWholeFile(folder.File("empty")), "");
}

TEST(ReadWholeFile, FailsForMissingFileAndDirectory) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "dir");
  EXPECT_THROW(platform::ReadWholeFile(folder.File("missing")), platform::FileError);
  EXPECT_THROW(platform::ReadWholeFile(folder.File("dir")), platform::FileError);
}

TEST(WriteWholeFile, CreatesTheFileAndLeavesNothingElse) {
  TempFolder folder;
  // The NUL after the CRLF needs the s suffix to be part of the contents.
  const std::string bytes = "1001->15.5\r\n\0x"s;
  platform::WriteWholeFile(folder.File("new.ini"), bytes);
  EXPECT_EQ(ReadBytes(folder.File("new.ini")), bytes);
  // The target as the only entry shows the write left no extra file behind.
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"new.ini"});
}

TEST(WriteWholeFile, ReplacesTheWholeContents) {
  TempFolder folder;
  WriteBytes(folder.File("a.ini"), std::string(1000, 'x'));
  // Writing 7 bytes over 1000 must truncate and not keep the old tail. The empty write that
  // follows must leave a file of zero length, not remove it.
  platform::WriteWholeFile(folder.File("a.ini"), "short\r\n");
  EXPECT_EQ(ReadBytes(folder.File("a.ini")), "short\r\n");
  platform::WriteWholeFile(folder.File("a.ini"), "");
  EXPECT_EQ(ReadBytes(folder.File("a.ini")), "");
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"a.ini"});
}

TEST(WriteWholeFile, DirectoryAtThePathFailsAndLeavesNoTemporaryFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "a.ini");
  // The directory cannot be replaced. The checks after the throw show it kept and no second name
  // left beside it.
  EXPECT_THROW(platform::WriteWholeFile(folder.File("a.ini"), "x\r\n"), platform::FileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "a.ini"));
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"a.ini"});
}

TEST(WriteWholeFile, MissingFolderFails) {
  TempFolder folder;
  EXPECT_THROW(platform::WriteWholeFile(folder.File("no-such-folder/a.ini"), "x\r\n"),
               platform::FileError);
  // The failed write creates neither the missing subfolder nor any file in the existing folder.
  EXPECT_TRUE(folder.Entries().empty());
}

#ifndef _WIN32
// Makes a folder immutable while it lives: no entry can be created, removed or renamed in it,
// not even by root, while a file already in it can still be written in place. That is the folder
// of a program installed where the user may not create files. Needs the privilege to set the
// attribute and a file system that has it (ext4).
class ImmutableFolder {
 public:
  // ok_ records whether the attribute was set, and the destructor clears it only in that case.
  explicit ImmutableFolder(const std::filesystem::path& path) : path_(path) { ok_ = Set(true); }
  // Copying is deleted so that exactly one object clears the attribute.
  ImmutableFolder(const ImmutableFolder&) = delete;
  ImmutableFolder& operator=(const ImmutableFolder&) = delete;
  ~ImmutableFolder() {
    if (ok_) Set(false);
  }
  bool ok() const { return ok_; }

 private:
  // Reads the directory's flags, sets or clears FS_IMMUTABLE_FL while keeping every other flag,
  // and writes them back. It returns false if the open or either ioctl fails, and the descriptor
  // is closed on both outcomes once it is open.
  bool Set(bool immutable) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }
  std::filesystem::path path_;
  bool ok_ = false;
};

TEST(WriteWholeFile, InAFolderThatRefusesNewFilesWritesTheFileInPlace) {
  struct Case {
    const char* name;
    std::string old;
    std::string contents;
  };
  // The in-place write must both grow and truncate: 9 bytes grow to 24, 5000 shrink to 9, and 3
  // shrink to 0.
  for (const Case& c :
       {Case{"longer", "1001->1\r\n", "1001->12.5\r\n1002->45.5\r\n"},
        Case{"shorter", std::string(5000, 'x'), "9990->0\r\n"}, Case{"empty", "x\r\n", ""}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteBytes(folder.File("measure.ini"), c.old);
    // It is declared after folder, so it is destroyed first, and the attribute is cleared before
    // the TempFolder goes away.
    const ImmutableFolder immutable(folder.path());
    if (!immutable.ok()) {
      GTEST_SKIP() << "no folder can be made immutable here (needs root and ext4)";
    }
    // Confirms the folder really refuses new files before the write is judged; otherwise the test
    // would prove nothing.
    ASSERT_LT(::open(folder.File("probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644), 0)
        << "the folder takes new files";
    platform::WriteWholeFile(folder.File("measure.ini"), c.contents);
    EXPECT_EQ(ReadBytes(folder.File("measure.ini")), c.contents);
    // The full new contents under the only name show the existing file was written where it
    // stands.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"measure.ini"});
  }
}

TEST(WriteWholeFile, InAFolderThatRefusesNewFilesCreatesNothing) {
  TempFolder folder;
  const ImmutableFolder immutable(folder.path());
  if (!immutable.ok()) {
    GTEST_SKIP() << "no folder can be made immutable here (needs root and ext4)";
  }
  // With no file to write in place and no way to create one, the write throws and the folder stays
  // empty.
  EXPECT_THROW(platform::WriteWholeFile(folder.File("measure.ini"), "x\r\n"), platform::FileError);
  EXPECT_TRUE(folder.Entries().empty());
}
#endif

}  // namespace
