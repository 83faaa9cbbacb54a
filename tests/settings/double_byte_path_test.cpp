// The rule that finds the host's folder in its program's path, under a double-byte ANSI code
// page (932, Japanese: the program runs through with_double_byte_code_page.sh). In such a code
// page the second byte of a character may be "\" (0x5C) or another byte that the rule must not
// take for a delimiter: "表" is 0x95 0x5C, "ソ" is 0x83 0x5C.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/executable_path.h"

namespace {

TEST(DoubleByteCodePage, IsInForce) {
  ASSERT_EQ(GetACP(), 932u) << "run through with_double_byte_code_page.sh";
  ASSERT_TRUE(IsDBCSLeadByte(0x95));
  ASSERT_FALSE(IsDBCSLeadByte('\\'));
}

TEST(DoubleByteCodePage, TheSecondByteOfACharacterIsNeverADelimiter) {
  ASSERT_EQ(GetACP(), 932u);
  struct Case {
    const char* path;
    const char* folder;
  };
  for (const Case& c : {
           // The program's own name ends in a character whose second byte is "\".
           Case{"C:\\Host\\\x95\\.exe", "C:\\Host\\"},
           Case{"C:\\Host\\\x83\\\x95\\", "C:\\Host\\"},
           // Such a character in a folder's name, the real "\" after it.
           Case{"C:\\\x95\\\\host.exe", "C:\\\x95\\\\"},
           Case{"C:\\a\x83\\b\\host.exe", "C:\\a\x83\\b\\"},
           Case{"C:host.exe", "C:"},
           // A lead byte as the path's last byte.
           Case{"C:\\Host\\\x95", "C:\\Host\\"},
           // Single-byte characters above 0x7F that are no lead bytes (half-width katakana).
           Case{"C:\\\xB1\\host.exe", "C:\\\xB1\\"},
           Case{"host.exe", ""},
       }) {
    EXPECT_EQ(platform::DirectoryPrefix(c.path), c.folder) << c.path;
  }
}

}  // namespace
