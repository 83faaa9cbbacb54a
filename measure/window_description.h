#pragma once
// The measure window as stored data: the window's settings and its components in creation order,
// each with its place, caption, font, tab order and tag, and for the two fields their stored
// values. TForm1 is built from it; the tests and the host stand-in read it to check the window
// and to find its controls. Positions and sizes are pixels, designed at 96 pixels per inch and
// not rescaled.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/font.h"
#include "framework/form.h"
#include "measure/field_of_view.h"

namespace measure {

enum class ComponentKind {
  kBevel,
  kLabel,
  kButton,
  kDecimalSpinEdit,
  kSettingsStore,
  kToolTip,   // the system's tooltip over some controls: a top-level popup window of its own
  kPopupMenu  // a context menu of some controls
};

// The window class a component of the kind shows as from outside among the window's child
// windows; null for a component without a child window (the bevel is painted on the window, the
// settings store is not visible, the tooltip is a window of its own and the menu is shown only
// while it is open).
constexpr const char* WindowClassOf(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::kLabel:
      return "TLabel";
    case ComponentKind::kButton:
      return "TBitBtn";
    case ComponentKind::kDecimalSpinEdit:
      return "TDoubSpin";
    default:
      return nullptr;
  }
}

// A decimal spin edit's stored values, applied in the class's property order after its place.
struct FieldValues {
  double increment = 0;
  int precision = 0;
  double maxValue = 0;
  std::optional<double> minValue = std::nullopt;  // empty: the control's default, 0
  double errValue = 0;
  bool alwaysSeparator = false;
  double value = 0;
};

// An item of a popup menu: the name the window's handler is found by, its caption, and whether
// it can be chosen before the first result.
struct MenuItemDescription {
  const char* name;
  const char* caption;
  bool enabledAtStart = false;
};

struct ComponentDescription {
  ComponentKind kind;
  const char* name;
  std::int32_t tag = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  const char* caption = nullptr;                 // labels and the button; null: none
  std::optional<fw::TFont> font = std::nullopt;  // empty: the window's
  int tabOrder = -1;                             // -1: none
  FieldValues field = {};                        // decimal spin edits
  std::int32_t storeTagInteger = 0;              // the settings store
  const char* storeTagString = "";
  std::vector<const char*> over = {};  // the tooltip and the menu: the controls they belong to
  std::vector<MenuItemDescription> items = {};  // the menu's items, in order
};

struct WindowDescription {
  const char* name;
  const char* className;
  const char* caption;
  int left;  // the designed place; the first showing centres the window instead
  int top;
  int clientWidth;
  int clientHeight;
  fw::TColor color;
  fw::TFont font;
  // The border is every form's, a tool window's (framework/form.h).
  fw::TFormStyle formStyle;
  fw::TPosition position;
  std::vector<ComponentDescription> components;  // in creation order: the order the settings
                                                 // store walks, and the painting order

  // The component of that name; null when there is none.
  const ComponentDescription* Find(std::string_view componentName) const {
    for (const ComponentDescription& component : components) {
      if (componentName == component.name) {
        return &component;
      }
    }
    return nullptr;
  }
};

inline const WindowDescription& MeasureWindowDescription() {
  using fw::TFont;
  using K = ComponentKind;
  // The window's font, which the labels and the fields take over: Tahoma 8 points.
  static const TFont windowFont{"Tahoma", 11};
  // clang-format off
  static const WindowDescription window{
      "Form1",
      "TForm1",
      "Measure plug-in",
      704,
      268,
      191,
      88,
      fw::clBtnFace,
      windowFont,
      fw::TFormStyle::fsStayOnTop,
      fw::TPosition::poScreenCenter,
      {
          {.kind = K::kBevel, .name = "Bevel1", .left = 88, .top = 52, .width = 93, .height = 28},
          {.kind = K::kLabel, .name = "Label1", .left = 8, .top = 4, .width = 41, .height = 13,
           .caption = "Distance"},
          // The degree sign is the single byte 0xB0 of the Western code page.
          {.kind = K::kLabel, .name = "Label2", .left = 100, .top = 4, .width = 76, .height = 13,
           .caption = "Field of view (\xB0)"},
          // Arial 11 points, bold, navy, ANSI character set.
          {.kind = K::kLabel, .name = "Labl", .left = 99, .top = 59, .width = 70, .height = 18,
           .caption = "L = 00.000",
           .font = TFont{"Arial", 15, fw::fsBold, fw::clNavy, fw::kAnsiCharset}},
          // Tahoma 9 points.
          {.kind = K::kButton, .name = "butcalc", .left = 8, .top = 52, .width = 69, .height = 29,
           .caption = "Calculate", .font = TFont{"Tahoma", 12}, .tabOrder = 0},
          {.kind = K::kDecimalSpinEdit, .name = "edd", .tag = 1001, .left = 8, .top = 20,
           .width = 81, .height = 22, .tabOrder = 1,
           .field = {.increment = 0.5, .precision = 15, .maxValue = 10000, .errValue = 10,
                     .value = 15.5}},
          {.kind = K::kDecimalSpinEdit, .name = "edfov", .tag = 1002, .left = 100, .top = 20,
           .width = 81, .height = 22, .tabOrder = 2,
           .field = {.increment = 0.5, .precision = 15, .maxValue = kFieldOfViewMax,
                     .minValue = kFieldOfViewMin,
                     .errValue = 45, .value = 45.5}},
          {.kind = K::kSettingsStore, .name = "asave", .tag = 1000},
          // Over the result: the details of the result the label shows (none before the first),
          // and the menu that copies it and opens the dialogs that find the field of view (the
          // ellipsis is the single byte 0x85 of the Western code page).
          {.kind = K::kToolTip, .name = "ResultTip", .over = {"Labl", "Bevel1"}},
          {.kind = K::kPopupMenu, .name = "ResultMenu", .over = {"Labl", "Bevel1"},
           .items = {{"CopyResult", "Copy result"},
                     {"CopyDetails", "Copy details"},
                     {"FieldOfViewFromLength", "Field of view from a known length\x85", true},
                     {"FieldOfViewFromLens", "Field of view from the lens\x85", true}}},
      }};
  // clang-format on
  return window;
}

}  // namespace measure
