#include "measure/Unit1.h"

#include <string>

#include "controls/spindoub_description.h"
#include "measure/field_of_view.h"
#include "measure/field_of_view_dialog.h"
#include "measure/measurement.h"
#include "measure/result_details.h"
#include "measure/window_description.h"
#include "platform/clipboard.h"
#include "platform/sound.h"

namespace measure {
namespace {

constexpr char kSettingsFile[] = "measure.ini";

// Properties every visible component has, in the order a stored description applies them.
void Place(fw::TControl& control, fw::TCustomForm& form, const ComponentDescription& d) {
  control.SetParent(&form);
  control.SetName(d.name);
  control.SetBounds(d.left, d.top, d.width, d.height);
}

void MakeBevel(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* bevel = new fw::TBevel(&form);
  Place(*bevel, form, d);
}

void MakeLabel(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* label = new fw::TLabel(&form);
  Place(*label, form, d);
  label->SetCaption(d.caption);
  if (d.font) {
    label->SetFont(*d.font);
  }
}

void MakeButton(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* button = new fw::TBitBtn(&form);
  Place(*button, form, d);
  button->SetCaption(d.caption);
  if (d.font) {
    button->SetFont(*d.font);
  }
  button->SetTabOrder(d.tabOrder);
}

// A field's stored values, in the class's property order.
void MakeField(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* field = new controls::TDoubSpin(&form);
  field->SetParent(&form);
  controls::DoubSpinDescription stored;
  stored.name = d.name;
  stored.tag = d.tag;
  stored.left = d.left;
  stored.top = d.top;
  stored.width = d.width;
  stored.height = d.height;
  stored.increment = d.field.increment;
  stored.precision = d.field.precision;
  stored.maxValue = d.field.maxValue;
  stored.minValue = d.field.minValue;
  stored.errValue = d.field.errValue;
  stored.alwaysSeparator = d.field.alwaysSeparator;
  stored.tabOrder = d.tabOrder;
  stored.value = d.field.value;
  controls::ApplyDescription(*field, stored);
}

void MakeSettingsStore(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* store = new settings::TAutoSave(&form);
  store->SetName(d.name);
  store->SetTag(d.tag);
  store->SetTagInteger(d.storeTagInteger);
  store->SetTagString(d.storeTagString);
}

fw::TControl* Control(fw::TCustomForm& form, const char* name) {
  fw::TComponent* component = form.FindComponent(name);
  return component != nullptr ? component->As<fw::TControl>() : nullptr;
}

void MakeToolTip(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* tip = new fw::TToolTip(&form);
  tip->SetName(d.name);
  tip->SetFont(form.Font());
  for (const char* name : d.over) {
    if (fw::TControl* control = Control(form, name)) {
      tip->AddControl(control);
    }
  }
}

// The copy items start disabled: there is nothing to copy before the first result.
void MakePopupMenu(fw::TCustomForm& form, const ComponentDescription& d) {
  auto* menu = new fw::TPopupMenu(&form);
  menu->SetName(d.name);
  for (const MenuItemDescription& item : d.items) {
    menu->Add(item.name, item.caption).enabled = item.enabledAtStart;
  }
  for (const char* name : d.over) {
    if (fw::TControl* control = Control(form, name)) {
      control->SetPopupMenu(menu);
    }
  }
}

void MakeComponent(fw::TCustomForm& form, const ComponentDescription& d) {
  switch (d.kind) {
    case ComponentKind::kBevel:
      MakeBevel(form, d);
      return;
    case ComponentKind::kLabel:
      MakeLabel(form, d);
      return;
    case ComponentKind::kButton:
      MakeButton(form, d);
      return;
    case ComponentKind::kDecimalSpinEdit:
      MakeField(form, d);
      return;
    case ComponentKind::kSettingsStore:
      MakeSettingsStore(form, d);
      return;
    case ComponentKind::kToolTip:
      MakeToolTip(form, d);
      return;
    case ComponentKind::kPopupMenu:
      MakePopupMenu(form, d);
      return;
  }
}

template <class T>
T* Named(fw::TComponent& form, const char* name) {
  fw::TComponent* component = form.FindComponent(name);
  return component != nullptr ? component->As<T>() : nullptr;
}

}  // namespace

TForm1::TForm1(fw::TComponent* owner, HostLink& host)
    : fw::TForm(owner, MeasureWindowDescription().className), host_(host) {
  const WindowDescription& d = MeasureWindowDescription();
  SetName(d.name);
  SetBounds(d.left, d.top, Width(), Height());  // the designed place; the first showing centres it
  SetCaption(d.caption);
  SetClientSize(d.clientWidth, d.clientHeight);
  SetColor(d.color);
  SetFont(d.font);
  SetFormStyle(d.formStyle);
  SetPosition(d.position);
  OnCreate = [this](fw::TObject* sender) { FormCreate(sender); };
  OnDestroy = [this](fw::TObject* sender) { FormDestroy(sender); };

  for (const ComponentDescription& component : d.components) {
    MakeComponent(*this, component);
  }
  Bevel1 = Named<fw::TBevel>(*this, "Bevel1");
  Label1 = Named<fw::TLabel>(*this, "Label1");
  Label2 = Named<fw::TLabel>(*this, "Label2");
  Labl = Named<fw::TLabel>(*this, "Labl");
  butcalc = Named<fw::TBitBtn>(*this, "butcalc");
  edd = Named<controls::TDoubSpin>(*this, "edd");
  edfov = Named<controls::TDoubSpin>(*this, "edfov");
  asave = Named<settings::TAutoSave>(*this, "asave");
  ResultTip = Named<fw::TToolTip>(*this, "ResultTip");
  ResultMenu = Named<fw::TPopupMenu>(*this, "ResultMenu");
  butcalc->OnClick = [this](fw::TObject* sender) { butcalcClick(sender); };
  ResultMenu->Find("CopyResult")->OnClick = [this](fw::TObject* sender) {
    CopyResultClick(sender);
  };
  ResultMenu->Find("CopyDetails")->OnClick = [this](fw::TObject* sender) {
    CopyDetailsClick(sender);
  };
  ResultMenu->Find("FieldOfViewFromLength")->OnClick = [this](fw::TObject* sender) {
    FieldOfViewFromLengthClick(sender);
  };
  ResultMenu->Find("FieldOfViewFromLens")->OnClick = [this](fw::TObject* sender) {
    FieldOfViewFromLensClick(sender);
  };

  AfterConstruction();
}

void TForm1::butcalcClick(fw::TObject*) {
  // The field of view is read first, then the distance; a failure leaves the result as it was.
  const std::optional<Measurement> m = MeasureLength(
      host_, [this] { return edfov->Value(); }, [this] { return edd->Value(); });
  if (!m) {
    return;
  }
  result_ = m;
  Labl->SetCaption(ResultText(m->length));
  ResultTip->SetText(ResultDetailsText(*m));  // after the label has taken its new size
  for (int i = 0; i < ResultMenu->Count(); ++i) {
    ResultMenu->Items(i).enabled = true;
  }
}

void TForm1::CopyResultClick(fw::TObject*) {
  if (result_) {
    Copy(ResultNumber(*result_));
  }
}

void TForm1::CopyDetailsClick(fw::TObject*) {
  if (result_) {
    Copy(ResultDetailsText(*result_));
  }
}

void TForm1::FieldOfViewFromLengthClick(fw::TObject*) {
  // The known length is in the unit of the distance, up to the distance's own maximum.
  static constexpr DialogDescription kDialog{"Field of view from a known length",
                                             1,
                                             {{{"Known length", 1, 0.5, 10000}}},
                                             &TForm1::FindFromKnownLength};
  ShowFieldOfViewDialog(kDialog);
}

void TForm1::FieldOfViewFromLensClick(fw::TObject*) {
  // The sensor starts full-frame, so that a 35 mm-equivalent focal length is taken as it is.
  static constexpr DialogDescription kDialog{
      "Field of view from the lens",
      2,
      {{{"Focal length (mm)", 50, 1, 10000}, {"Sensor width (mm)", 36, 0.5, 1000}}},
      &TForm1::FindFromLens};
  ShowFieldOfViewDialog(kDialog);
}

void TForm1::ShowFieldOfViewDialog(const DialogDescription& d) {
  // The field is written from OK's click, inside the dialog's loop, while this window is
  // certainly there; once the loop has ended this window may be going (a release request
  // dispatched by the loop waits only for this handler), so nothing of it is touched after.
  TFieldOfViewDialog dialog(d, Font(), *this);
  dialog.ShowModal(*this);
}

bool TForm1::FindFromKnownLength(TFieldOfViewDialog& dialog) {
  return WriteFieldOfView(FieldOfViewFromLength(
      host_, [this] { return edd->Value(); }, [&dialog] { return dialog.Field(0).Value(); }));
}

bool TForm1::FindFromLens(TFieldOfViewDialog& dialog) {
  return WriteFieldOfView(FieldOfViewFromLens(dialog.Field(0).Value(), dialog.Field(1).Value()));
}

bool TForm1::WriteFieldOfView(std::optional<double> found) {
  if (found) {
    edfov->SetValue(*found);
  }
  return found.has_value();
}

void TForm1::Copy(const std::string& text) {
  // The clipboard stayed held by another program: the user hears that nothing was copied.
  if (!platform::PutTextOnClipboard(HandleIfAllocated(), text)) {
    platform::Beep();
  }
}

void TForm1::FormCreate(fw::TObject*) { asave->LoadSettings(kSettingsFile, *this); }

void TForm1::FormDestroy(fw::TObject*) { asave->SaveSettings(kSettingsFile, *this); }

}  // namespace measure
