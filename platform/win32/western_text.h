#pragma once
// The program's own texts (captions, a tooltip's text, copied details) are bytes of the Western
// code page, Windows-1252, whatever the system's ANSI code page is: their "°" and "±" are the
// single bytes 0xB0 and 0xB1, which a double-byte code page (932, 936, 949, 950) reads as other
// characters or as the first byte of one. Such texts go to the system through its Unicode
// interfaces, converted here.

#include <windows.h>

#include <string>

namespace platform::win32 {

// Each byte as the character it stands for in the Western code page.
std::wstring WideFromWestern(const std::string& text);
// The characters back as Western bytes; one that the code page lacks becomes "?".
std::string WesternFromWide(const wchar_t* text, std::size_t length);

}  // namespace platform::win32
