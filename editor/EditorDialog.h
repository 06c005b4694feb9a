// The data of one action's parameter dialog: the form's size and caption, the hint
// panel, and the control slots the action uses, each a model a window control
// shows. A dialog is built for an action number (ActionDialogs.h), loaded from the
// action's parameter texts, changed as the user changes it, and stored back into
// the parameters.
//
// The form has a fixed set of slots: text fields 1..5 and keyword lists 1..2
// stacked 65 pixels apart from Top 10 (list n shares its top with field n), one
// colour field, a list grid and a properties grid, one flag box, a note label and
// the Rectangle picture beside it. A slot exists only once the layout asks for it.
//
// Loading and storing follow the dialog's steps: which slot reads which parameter,
// and which parameter is written from which slot. A keyword list writes its
// parameter only when it holds a keyword, so a stored value it does not know (a
// bracketed variable) stays as it was.
//
// Main thread. A dialog refers to itself from its change handlers: it is neither
// copied nor moved.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/ColorFieldModel.h"
#include "editor/EditFieldModel.h"
#include "editor/FlagBoxModel.h"
#include "editor/HintPanelModel.h"
#include "editor/HostRequest.h"
#include "editor/KeywordComboModel.h"
#include "editor/PanelModel.h"
#include "editor/ValueGridModel.h"

namespace lumora::editor {

enum class DialogSlot {
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Combo1,
  Combo2,
  Color,
  ListGrid,
  PropertiesGrid,
  Flag,
  NoteLabel,
  RectanglePicture,
};

struct LoadStep {
  DialogSlot slot;
  int param;  // kRunChangeHandler: run the slot's change handler instead
};

enum class StoreRule {
  Always,       // write the slot's value, empty text included
  IfSet,        // write only a non-empty value (keyword lists)
  VisibleElse,  // write the slot's value when it is shown, else the other slot's
};

struct StoreStep {
  int param;
  DialogSlot slot;
  StoreRule rule = StoreRule::Always;
  DialogSlot otherwise = DialogSlot::Edit1;  // VisibleElse only
};

struct NoteLabelModel {
  Bounds bounds{65, 75, 265, 40};
  std::string text;
};

class EditorDialog {
 public:
  static constexpr int kFormWidth = 373;
  static constexpr int kFormHeight = 495;
  static constexpr int kSlotStep = 65;
  static constexpr int kRunChangeHandler = -1;
  static constexpr Bounds kRectanglePictureBounds{25, 85, 20, 20};

  using ChangeHandler = std::function<void(EditorDialog&)>;

  // An empty dialog for a registered action number; the layout fills it.
  EditorDialog(int actionNumber, SubroutineSource subroutines);
  EditorDialog(const EditorDialog&) = delete;
  EditorDialog& operator=(const EditorDialog&) = delete;

  int ActionNumber() const { return actionNumber_; }
  // The parameters the action is registered with.
  int ParameterCount() const { return parameterCount_; }
  // The action's name, a blank and "Properties".
  std::string Caption() const;

  int FormWidth() const { return formWidth_; }
  int FormHeight() const { return formHeight_; }
  void SetFormHeight(int height) { formHeight_ = height; }
  // Widens the form and with it the hint panel, which spans the form.
  void WidenForm(int by);

  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }

  HintPanelModel& Hint() { return hint_; }
  const HintPanelModel& Hint() const { return hint_; }

  // The slot, created at its place when still empty; null for a number outside
  // 1..5 (fields) or 1..2 (lists).
  EditFieldModel* EnsureEdit(int number);
  KeywordComboModel* EnsureCombo(int number);
  ColorFieldModel& EnsureColorField();
  ValueGridModel& EnsureListGrid();
  ValueGridModel& EnsurePropertiesGrid();
  FlagBoxModel& EnsureFlag();
  NoteLabelModel& EnsureNoteLabel();
  void EnsureRectanglePicture();

  // The slot, or null when the dialog does not use it.
  EditFieldModel* Edit(int number) const;
  KeywordComboModel* Combo(int number) const;
  ColorFieldModel* ColorField() const { return color_.get(); }
  ValueGridModel* ListGrid() const { return listGrid_.get(); }
  ValueGridModel* PropertiesGrid() const { return propertiesGrid_.get(); }
  FlagBoxModel* Flag() const { return flag_.get(); }
  const NoteLabelModel* NoteLabel() const { return note_ ? &*note_ : nullptr; }
  bool HasRectanglePicture() const { return rectanglePicture_; }
  // The slots in the order they were created (the tab order).
  const std::vector<DialogSlot>& Slots() const { return slots_; }
  bool Has(DialogSlot slot) const;

  // The keyword the flag box stands for when ticked (it stands for an empty text
  // when clear).
  void SetFlagTickedText(std::string text) { flagTickedText_ = std::move(text); }
  const std::string& FlagTickedText() const { return flagTickedText_; }

  // Runs `handler` when the user changes keyword list `combo`.
  void SetChangeHandler(int combo, ChangeHandler handler);

  void SetLoadSteps(std::vector<LoadStep> steps) { loadSteps_ = std::move(steps); }
  void SetStoreSteps(std::vector<StoreStep> steps) { storeSteps_ = std::move(steps); }
  const std::vector<LoadStep>& LoadSteps() const { return loadSteps_; }
  const std::vector<StoreStep>& StoreSteps() const { return storeSteps_; }

  // Fills the slots from the parameter texts (a missing text reads as empty).
  void Load(const std::vector<std::string>& params);
  // One entry per parameter: the text to write, or nothing to leave it as it is.
  std::vector<std::optional<std::string>> Store() const;

 private:
  void Created(DialogSlot slot) { slots_.push_back(slot); }
  void LoadSlot(DialogSlot slot, const std::string& text);
  std::string SlotValue(DialogSlot slot) const;
  bool SlotVisible(DialogSlot slot) const;
  void RunChangeHandler(DialogSlot slot);

  int actionNumber_;
  int parameterCount_;
  SubroutineSource subroutines_;
  int formWidth_ = kFormWidth;
  int formHeight_ = kFormHeight;
  int helpContext_ = 0;
  HintPanelModel hint_;
  std::array<std::unique_ptr<EditFieldModel>, 5> edits_;
  std::array<std::unique_ptr<KeywordComboModel>, 2> combos_;
  std::array<ChangeHandler, 2> changeHandlers_;
  std::unique_ptr<ColorFieldModel> color_;
  std::unique_ptr<ValueGridModel> listGrid_;
  std::unique_ptr<ValueGridModel> propertiesGrid_;
  std::unique_ptr<FlagBoxModel> flag_;
  std::optional<NoteLabelModel> note_;
  bool rectanglePicture_ = false;
  std::vector<DialogSlot> slots_;
  std::string flagTickedText_;
  std::vector<LoadStep> loadSteps_;
  std::vector<StoreStep> storeSteps_;
};

}  // namespace lumora::editor
