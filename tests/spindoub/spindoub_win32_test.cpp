// The decimal spin edit on a real EDIT under Wine, where the edit has a context menu of its own:
// its Paste item is refused like every other route, where it pastes into a plain edit.

#include <gtest/gtest.h>
#include <windows.h>

#include "number_text/decimal_separator.h"
#include "controls/spindoub.h"
#include "framework/custom_edit.h"
#include "host/key_input.h"
#include "tests/driver/driver.h"

namespace {

// The Paste item picked with its access key: the key waits in the queue for the menu's own loop.
void PasteFromTheContextMenu(HWND edit) {
  ASSERT_TRUE(host::PressKey('P'));
  RECT r;
  GetWindowRect(edit, &r);
  SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit),
               MAKELPARAM(r.left + 5, r.top + 5));
  drive::Settle();
}

TEST(SpinContextMenu, PasteIsRefusedWhereAPlainEditPastes) {
  number_text::SetDecimalSeparator('.');
  controls::TDoubSpin spin(nullptr);
  spin.SetParent(&drive::Form());
  spin.SetBounds(8, 20, 81, 22);
  fw::TCustomEdit plain(nullptr);
  plain.SetParent(&drive::Form());
  plain.SetBounds(100, 20, 81, 22);
  int changes = 0;
  spin.OnChange = [&changes](fw::TObject*) { ++changes; };
  drive::SetClipboardText("9");
  spin.SetText("15.5");
  changes = 0;
  spin.SetFocus();
  spin.SetSelection(4, 0);
  drive::ResetBeeps();
  PasteFromTheContextMenu(static_cast<HWND>(spin.Handle()));
  EXPECT_EQ(spin.Text(), "15.5");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(drive::Beeps(), 0) << "refused silently";

  plain.SetText("1");
  plain.SetFocus();
  plain.SetSelection(1, 0);
  PasteFromTheContextMenu(static_cast<HWND>(plain.Handle()));
  EXPECT_EQ(plain.Text(), "19");
}

}  // namespace
