// The plug-in under a double-byte ANSI code page (932, Japanese: the program runs through
// tests/settings/with_double_byte_code_page.sh), through the real library. The window's own texts
// carry "°" and "±", single bytes of the Western code page that mean something else here (in 932
// the half-width katakana U+FF70 and U+FF71; in 936, 949 and 950 they are lead bytes): the
// labels, the tooltip, the clipboard and the error boxes must still read as meant. The fields hold
// what the user typed and the settings file keeps, byte for byte, in the code page in force.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "host/clipboard.h"
#include "host/dialog_window.h"
#include "host/key_input.h"
#include "plugin_fixture.h"

namespace e2e_test {
namespace {

using host::PluginWindow;

std::wstring UnicodeText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

// The width of the text in the window's font.
int TextWidth(HWND window, const std::wstring& text) {
  HDC dc = GetDC(window);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return static_cast<int>(size.cx);
}

TEST(DoubleByteCodePage, IsInForce) { ASSERT_EQ(GetACP(), 932u) << "run through the wrapper"; }

const std::wstring kDetails =
    L"L = 1.2999 \u00B1 0.026\r\np = 100 px of W = 1000 px\r\nD = 15.5, F = 45.5\u00B0\r\n"
    L"\u00B1: each point one pixel off";
const std::string kWesternDetails =
    "L = 1.2999 \xB1 0.026\r\np = 100 px of W = 1000 px\r\nD = 15.5, F = 45.5\xB0\r\n"
    "\xB1: each point one pixel off";

TEST_F(PluginTest, TheWindowsOwnTextsReadAsMeant) {
  ASSERT_EQ(GetACP(), 932u);
  session.Activate();
  const PluginWindow window = Window();
  EXPECT_EQ(UnicodeText(window.Handle()), L"Measure plug-in");
  EXPECT_EQ(UnicodeText(window.DistanceLabel()), L"Distance");
  EXPECT_EQ(UnicodeText(window.FieldOfViewLabel()), L"Field of view (\u00B0)");
  EXPECT_EQ(UnicodeText(window.CalculateButton()), L"Calculate");
  RECT label{};
  GetWindowRect(window.FieldOfViewLabel(), &label);
  EXPECT_EQ(label.right - label.left,
            TextWidth(window.FieldOfViewLabel(), L"Field of view (\u00B0)"))
      << "sized to the text it shows";

  window.ClickCalculate();
  EXPECT_EQ(UnicodeText(window.ResultLabel()), L"L = 1.2999");
  const auto tools = window.ToolTipTools();
  ASSERT_EQ(tools.size(), 2u);
  for (const host::ToolTipTool& tool : tools) {
    EXPECT_EQ(tool.unicodeText, kDetails);
  }
}

TEST_F(PluginTest, CopiedDetailsReadAsMeantBesideTheWesternBytes) {
  ASSERT_EQ(GetACP(), 932u);
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  host::PutOnClipboard(session.MainWindowHandle(), "before");
  window.RightClick(PluginWindow::OnTheResult(), 1);  // Copy details
  session.Pump();
  EXPECT_EQ(host::ClipboardUnicodeText(), kDetails);
  EXPECT_EQ(host::ClipboardText(), kWesternDetails) << "the 8-bit text as the plug-in has it";
}

TEST_F(PluginTest, AnErrorBoxReadsAsMeant) {
  ASSERT_EQ(GetACP(), 932u);
  session.Activate();
  const PluginWindow window = Window();
  // A focal length that gives too narrow a field of view: the refusal names the angle found.
  host::RunInDialog(window, host::DialogKind::kLens,
                    {[] { PluginWindow::Type(host::DialogWindow::Find().Field(0), "1000"); },
                     [] { host::PressKey(VK_RETURN, host::kNoModifier); },
                     [] { host::PressKey(VK_ESCAPE, host::kNoModifier); }});
  ASSERT_EQ(session.Boxes().size(), 1u);
  EXPECT_EQ(session.Boxes().back().seen.unicodeText,
            L"The field of view found, 2.0624\u00B0, is outside 5 to 120\u00B0");
  ASSERT_TRUE(session.Boxes().back().request.has_value());
  EXPECT_EQ(session.Boxes().back().request->text,
            "The field of view found, 2.0624\xB0, is outside 5 to 120\xB0")
      << "asked for with the program's own text";
  session.Pump();
}

TEST_F(PluginTest, TheFieldsAndTheSettingsFileKeepTheBytesOfTheCodePageInForce) {
  ASSERT_EQ(GetACP(), 932u);
  // "表5": the character is 0x95 0x5C in code page 932, its second byte an ASCII "\".
  const std::string saved = std::string("\x95\x5C") + "5";
  WriteSettings(Lines(saved, "45.5"));
  session.Activate();
  const PluginWindow window = Window();
  EXPECT_EQ(Text(window.DistanceField()), saved);
  EXPECT_EQ(UnicodeText(window.DistanceField()), std::wstring(L"\u8868") + L"5")
      << "shown as the code page in force reads it";
  PluginWindow::Type(window.FieldOfViewField(), "30.25");
  EXPECT_EQ(Text(window.FieldOfViewField()), "30.25");
  session.Finalize();
  session.Pump();
  ASSERT_EQ(PluginWindow::Count(), 0);
  EXPECT_EQ(Settings(), Lines(saved, "30.25"));
}

}  // namespace
}  // namespace e2e_test
