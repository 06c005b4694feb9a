/*
 * Builds, loads and stores one action's parameter dialog. The Ensure methods create a slot's model
 * on first request, place it, and append the slot to the creation list that serves as tab order,
 * while Edit, Combo and the other getters only look. Load walks the load steps, handing each slot
 * its parameter text or running a list's change handler at that point. Store walks the store steps
 * and gathers one optional text per registered parameter. SlotValue and SlotVisible read any slot
 * the same way, and a slot not yet created reads as empty and hidden.
 */
#include "editor/EditorDialog.h"

#include "platform/ResourceText.h"
#include "plugin/ActionTable.h"
#include "plugin/Vocabularies.h"
#include "resources/EditorTextIds.h"
#include "resources/TextIds.h"

namespace lumora::editor {
namespace {

// Every positioned slot sits at this Left; the colour field and both grids also take
// kFirstSlotTop, the top of field 1.
constexpr int kSlotLeft = 8;
constexpr int kFirstSlotTop = 10;

// Top of field or list number n is 10 + 65·(n−1), so number 3 sits at 140.
int SlotTop(int number) { return kFirstSlotTop + EditorDialog::kSlotStep * (number - 1); }

int EditNumber(DialogSlot slot) { return static_cast<int>(slot) - static_cast<int>(DialogSlot::Edit1) + 1; }
int ComboNumber(DialogSlot slot) { return static_cast<int>(slot) - static_cast<int>(DialogSlot::Combo1) + 1; }
bool IsEdit(DialogSlot slot) { return slot >= DialogSlot::Edit1 && slot <= DialogSlot::Edit5; }
bool IsCombo(DialogSlot slot) { return slot == DialogSlot::Combo1 || slot == DialogSlot::Combo2; }

// An action without a registration entry gets 0 parameters, so Store yields an empty list for it.
int RegisteredParameterCount(int actionNumber) {
  const RegistrationEntry* entry = FindRegisteredAction(actionNumber);
  return entry == nullptr ? 0 : static_cast<int>(entry->typeCodes.size());
}

}  // namespace

EditorDialog::EditorDialog(int actionNumber, SubroutineSource subroutines)
    : actionNumber_(actionNumber),
      parameterCount_(RegisteredParameterCount(actionNumber)),
      subroutines_(std::move(subroutines)) {
  hint_.caption = std::string(ActionName(actionNumber));
  hint_.logoText = platform::LoadResourceText(text::kPluginTitle);
}

std::string EditorDialog::Caption() const {
  return std::string(ActionName(actionNumber_)) + " " + platform::LoadResourceText(text::kEditorPropertiesSuffix);
}

void EditorDialog::WidenForm(int by) {
  formWidth_ += by;
  // The hint panel spans the form, so it grows by the same amount.
  hint_.SetWidth(hint_.Width() + by);
}

EditFieldModel* EditorDialog::EnsureEdit(int number) {
  if (number < 1 || number > static_cast<int>(edits_.size())) return nullptr;
  auto& edit = edits_[static_cast<std::size_t>(number - 1)];
  // A model is created only once: a second call returns the same one and does not add the slot to
  // the tab order again.
  if (!edit) {
    edit = std::make_unique<EditFieldModel>();
    edit->SetPosition(kSlotLeft, SlotTop(number));
    // Maps number 1..5 back to Edit1..Edit5; the range check above keeps the cast inside the enum.
    Created(static_cast<DialogSlot>(static_cast<int>(DialogSlot::Edit1) + number - 1));
  }
  return edit.get();
}

KeywordComboModel* EditorDialog::EnsureCombo(int number) {
  if (number < 1 || number > static_cast<int>(combos_.size())) return nullptr;
  auto& combo = combos_[static_cast<std::size_t>(number - 1)];
  if (!combo) {
    combo = std::make_unique<KeywordComboModel>(subroutines_);
    combo->SetPosition(kSlotLeft, SlotTop(number));
    const DialogSlot slot = number == 1 ? DialogSlot::Combo1 : DialogSlot::Combo2;
    // The lambda captures this, which is why the dialog may be neither copied nor moved. It looks
    // up the handler only when the list changes, so SetChangeHandler may come before or after the
    // list is created.
    combo->SetOnChange([this, slot] { RunChangeHandler(slot); });
    Created(slot);
  }
  return combo.get();
}

ColorFieldModel& EditorDialog::EnsureColorField() {
  if (!color_) {
    color_ = std::make_unique<ColorFieldModel>();
    color_->SetPosition(kSlotLeft, kFirstSlotTop);
    Created(DialogSlot::Color);
  }
  return *color_;
}

ValueGridModel& EditorDialog::EnsureListGrid() {
  if (!listGrid_) {
    listGrid_ = std::make_unique<ValueGridModel>(subroutines_);
    listGrid_->SetPosition(kSlotLeft, kFirstSlotTop);
    Created(DialogSlot::ListGrid);
  }
  return *listGrid_;
}

ValueGridModel& EditorDialog::EnsurePropertiesGrid() {
  if (!propertiesGrid_) {
    propertiesGrid_ = std::make_unique<ValueGridModel>(subroutines_);
    propertiesGrid_->SetPosition(kSlotLeft, kFirstSlotTop);
    Created(DialogSlot::PropertiesGrid);
  }
  return *propertiesGrid_;
}

// The flag box is not positioned here, unlike the fields, lists, colour field and grids.
FlagBoxModel& EditorDialog::EnsureFlag() {
  if (!flag_) {
    flag_ = std::make_unique<FlagBoxModel>();
    Created(DialogSlot::Flag);
  }
  return *flag_;
}

NoteLabelModel& EditorDialog::EnsureNoteLabel() {
  if (!note_) {
    note_.emplace();
    Created(DialogSlot::NoteLabel);
  }
  return *note_;
}

// The picture has no model: only this flag, with its place fixed by kRectanglePictureBounds.
void EditorDialog::EnsureRectanglePicture() {
  if (rectanglePicture_) return;
  rectanglePicture_ = true;
  Created(DialogSlot::RectanglePicture);
}

EditFieldModel* EditorDialog::Edit(int number) const {
  if (number < 1 || number > static_cast<int>(edits_.size())) return nullptr;
  return edits_[static_cast<std::size_t>(number - 1)].get();
}

KeywordComboModel* EditorDialog::Combo(int number) const {
  if (number < 1 || number > static_cast<int>(combos_.size())) return nullptr;
  return combos_[static_cast<std::size_t>(number - 1)].get();
}

// A linear search of the creation list, which holds at most 13 entries because each slot is added
// once.
bool EditorDialog::Has(DialogSlot slot) const {
  for (DialogSlot created : slots_) {
    if (created == slot) return true;
  }
  return false;
}

void EditorDialog::SetChangeHandler(int combo, ChangeHandler handler) {
  if (combo < 1 || combo > static_cast<int>(changeHandlers_.size())) return;
  changeHandlers_[static_cast<std::size_t>(combo - 1)] = std::move(handler);
}

void EditorDialog::RunChangeHandler(DialogSlot slot) {
  // Only lists 1 and 2 have handlers; the guard keeps ComboNumber from indexing outside
  // changeHandlers_, and an unset handler does nothing.
  if (!IsCombo(slot)) return;
  const ChangeHandler& handler = changeHandlers_[static_cast<std::size_t>(ComboNumber(slot) - 1)];
  if (handler) handler(*this);
}

void EditorDialog::Load(const std::vector<std::string>& params) {
  for (const LoadStep& step : loadSteps_) {
    // A handler step runs at its place in the sequence, so it sees the slots that earlier steps
    // loaded, and later steps load after whatever it did.
    if (step.param == kRunChangeHandler) {
      RunChangeHandler(step.slot);
      continue;
    }
    // A param that is negative or past the end loads empty text; for example, param 4 with three
    // texts.
    const bool present = step.param >= 0 && step.param < static_cast<int>(params.size());
    LoadSlot(step.slot, present ? params[static_cast<std::size_t>(step.param)] : std::string());
  }
}

// Slots whose model was never created are skipped, as are the note label and the picture, which
// take no parameter.
void EditorDialog::LoadSlot(DialogSlot slot, const std::string& text) {
  if (IsEdit(slot)) {
    if (EditFieldModel* edit = Edit(EditNumber(slot))) edit->SetText(text);
  } else if (IsCombo(slot)) {
    if (KeywordComboModel* combo = Combo(ComboNumber(slot))) {
      // A list in subroutine mode takes the text through SetSubroutine instead of SetValue.
      if (combo->Mode() == TComboBoxMode::cmSubroutine) {
        combo->SetSubroutine(text);
      } else {
        combo->SetValue(text);
      }
    }
  } else if (slot == DialogSlot::Color && color_) {
    color_->SetColorText(text);
  } else if (slot == DialogSlot::ListGrid && listGrid_) {
    listGrid_->SetValues(text);
  } else if (slot == DialogSlot::PropertiesGrid && propertiesGrid_) {
    propertiesGrid_->SetValues(text);
  } else if (slot == DialogSlot::Flag && flag_) {
    // The flag compares against the dialog's ticked keyword, without the boolean text and with an
    // empty unticked text, so any other non-empty text puts the box in its third state.
    flag_->SetValue(text, flagTickedText_, false, {});
  }
}

std::string EditorDialog::SlotValue(DialogSlot slot) const {
  if (IsEdit(slot)) {
    const EditFieldModel* edit = Edit(EditNumber(slot));
    return edit ? edit->Text() : std::string();
  }
  if (IsCombo(slot)) {
    const KeywordComboModel* combo = Combo(ComboNumber(slot));
    return combo ? combo->GetValue() : std::string();
  }
  switch (slot) {
    case DialogSlot::Color:
      return color_ ? color_->ColorText() : std::string();
    case DialogSlot::ListGrid:
      return listGrid_ ? listGrid_->Values() : std::string();
    case DialogSlot::PropertiesGrid:
      return propertiesGrid_ ? propertiesGrid_->Values() : std::string();
    case DialogSlot::Flag:
      return flag_ ? flag_->GetValue() : std::string();
    // The note label and Rectangle picture have no value.
    default:
      return {};
  }
}

bool EditorDialog::SlotVisible(DialogSlot slot) const {
  if (IsEdit(slot)) return Edit(EditNumber(slot)) && Edit(EditNumber(slot))->Visible();
  if (IsCombo(slot)) return Combo(ComboNumber(slot)) && Combo(ComboNumber(slot))->Visible();
  switch (slot) {
    case DialogSlot::Color:
      return color_ && color_->Visible();
    case DialogSlot::ListGrid:
      return listGrid_ && listGrid_->Visible();
    case DialogSlot::PropertiesGrid:
      return propertiesGrid_ && propertiesGrid_->Visible();
    default:
      // The flag box, note label and picture have no visibility of their own here: they count as
      // shown once created.
      return Has(slot);
  }
}

std::vector<std::optional<std::string>> EditorDialog::Store() const {
  // Every entry starts as nullopt, which means "leave the parameter as it is"; only the steps
  // below fill entries.
  std::vector<std::optional<std::string>> params(static_cast<std::size_t>(parameterCount_));
  for (const StoreStep& step : storeSteps_) {
    // Steps that name a parameter outside the registered count are skipped instead of growing the
    // list.
    if (step.param < 0 || step.param >= parameterCount_) continue;
    // For example, {param 2, Edit3, VisibleElse, otherwise Combo1} writes field 3's text while
    // that field is shown, and list 1's value otherwise.
    const DialogSlot source =
        step.rule == StoreRule::VisibleElse && !SlotVisible(step.slot) ? step.otherwise : step.slot;
    std::string value = SlotValue(source);
    // Under IfSet an empty value leaves the entry unset; when two steps name the same parameter,
    // the later step that writes wins.
    if (step.rule == StoreRule::IfSet && value.empty()) continue;
    params[static_cast<std::size_t>(step.param)] = std::move(value);
  }
  return params;
}

}  // namespace lumora::editor
