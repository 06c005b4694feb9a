// The windows of the editor's controls: each is a view of one model of the
// dialog (EditorDialog.h) built from platform widgets. A view creates its widgets
// from the model, passes the user's input to the model (typing, choosing, ticking,
// the side buttons with their host requests) and shows the model again with Sync;
// the model decides everything else.
//
// `changed` is called after input that may change other slots (a keyword list's
// change handler, a button's reply), so that the form syncs every view.
//
// Main thread (inside nbEditAction). A view refers to its model: the model
// outlives it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "editor/BoolPanelModel.h"
#include "editor/EditorDialog.h"
#include "platform/Widgets.h"

namespace lumora::editor {

using Changed = std::function<void()>;

// Text field with side buttons.
class TDorEdit {
 public:
  TDorEdit(EditFieldModel& model, DialogSlot slot, Changed changed);
  bool Create(platform::WindowId parent);
  void Sync();

 private:
  void Clicked(EditButton button);

  EditFieldModel& model_;
  DialogSlot slot_;
  Changed changed_;
  platform::HeaderPanel panel_;
  platform::TextBox text_;
  std::array<platform::FlatButton, 4> buttons_;  // EditButton order
};

// Keyword list, or the host's subroutines.
class TDorComboBox {
 public:
  TDorComboBox(KeywordComboModel& model, DialogSlot slot, Changed changed);
  bool Create(platform::WindowId parent);
  void Sync();

 private:
  KeywordComboModel& model_;
  DialogSlot slot_;
  Changed changed_;
  platform::HeaderPanel panel_;
  platform::ComboBox combo_;
};

// Tri-state keyword flag.
class TDorCheckBox {
 public:
  TDorCheckBox(FlagBoxModel& model, Changed changed);
  bool Create(platform::WindowId parent);
  void Sync();

 private:
  FlagBoxModel& model_;
  Changed changed_;
  platform::CheckBox box_;
};

// Key/value grid; in vemEx mode with Add and Delete buttons below it, and with
// up and down buttons when the model shows them.
class TDorValueEditor {
 public:
  TDorValueEditor(ValueGridModel& model, DialogSlot slot, Changed changed);
  bool Create(platform::WindowId parent);
  void Sync();

 private:
  platform::GridRowStyle Style(int row) const;
  bool CreateButtons();
  void AddRow();
  void DeleteRow();

  ValueGridModel& model_;
  DialogSlot slot_;
  Changed changed_;
  platform::HeaderPanel panel_;
  platform::Grid grid_;
  platform::PushButton addButton_;
  platform::PushButton deleteButton_;
  platform::FlatButton upButton_;
  platform::FlatButton downButton_;
};

// Colour text with swatch, colour button and variable button.
class TDorEditColor {
 public:
  TDorEditColor(ColorFieldModel& model, DialogSlot slot, Changed changed);
  bool Create(platform::WindowId parent);
  void Sync();

 private:
  ColorFieldModel& model_;
  DialogSlot slot_;
  Changed changed_;
  platform::HeaderPanel panel_;
  platform::TextBox text_;
  platform::Swatch swatch_;
  platform::FlatButton colorButton_;
  platform::FlatButton variableButton_;
  platform::CheckBox rgbBox_;
};

// True/False radio pair.
class TDorBoolPanel {
 public:
  TDorBoolPanel(BoolPanelModel& model, DialogSlot slot);
  bool Create(platform::WindowId parent);
  void Sync();

 private:
  BoolPanelModel& model_;
  DialogSlot slot_;
  platform::HeaderPanel panel_;
  platform::RadioButton trueButton_;
  platform::RadioButton falseButton_;
};

// The hint panel with OK, Cancel and Help and the logo; the logo text lights up
// under the mouse and reports clicks when the model has a click handler.
class TDorHintPanelEx {
 public:
  explicit TDorHintPanelEx(HintPanelModel& model);
  // At `top` of the form's client area; the logo is hidden when its bitmap is missing.
  bool Create(platform::WindowId form, int top);

  platform::PushButton okButton;
  platform::PushButton cancelButton;
  platform::PushButton helpButton;

 private:
  HintPanelModel& model_;
  platform::HintPanel panel_;
  platform::Picture logo_;
  platform::Label logoText_;
};

}  // namespace lumora::editor
