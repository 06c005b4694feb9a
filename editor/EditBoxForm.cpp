/*
 * Builds the window of one action dialog from its model. Captions are fitted first; then one view
 * is created per slot, and the hint panel is added with OK, Cancel and Help. Every view gets the
 * same change callback. That callback re-syncs all views, so an edit in one slot shows at once in
 * the others. OK and Cancel end the modal loop, and ShowModal reports whether it ended with OK.
 */
#include "editor/EditBoxForm.h"

#include "editor/EditorControlIds.h"
#include "editor/EditorServices.h"

namespace lumora::editor {
namespace {

// Captions are measured in the 9-point Arial face, the font the panels draw them in.
int MeasureCaption(std::string_view text) { return platform::MeasureText(platform::FontFace::Arial9, text); }

}  // namespace

TDorEditBoxForm::TDorEditBoxForm(EditorDialog& dialog) : dialog_(dialog) {}

// The form's window goes first, with every child window in it, while the views
// that handle their notifications still exist.
TDorEditBoxForm::~TDorEditBoxForm() { form_.Destroy(); }

bool TDorEditBoxForm::Create(platform::WindowId owner) {
  // Captions wider than their panels widen them, and the grids' key columns fit
  // their captions, before anything is placed.
  for (int number = 1; number <= 5; ++number) {
    if (EditFieldModel* edit = dialog_.Edit(number)) edit->FitCaption(MeasureCaption);
  }
  for (int number = 1; number <= 2; ++number) {
    if (KeywordComboModel* combo = dialog_.Combo(number)) combo->FitCaption(MeasureCaption);
  }
  for (ValueGridModel* grid : {dialog_.ListGrid(), dialog_.PropertiesGrid()}) {
    if (grid == nullptr) continue;
    grid->FitCaption(MeasureCaption);
    grid->FitKeyColumn(MeasureCaption);
  }

  // The form takes the dialog's size after the fitting above. If any window fails, Create stops
  // with false; views made so far stay owned by the form and go when it is destroyed.
  if (!form_.Create({dialog_.Caption(), dialog_.FormWidth(), dialog_.FormHeight(), owner})) return false;
  for (const DialogSlot slot : dialog_.Slots()) {
    if (!CreateSlot(slot)) return false;
  }

  HintPanelModel& hint = dialog_.Hint();
  // Help is enabled only when FindHelpFile finds a file.
  hint.SetEnableHelpBtn(!FindHelpFile().empty());
  hint_ = std::make_unique<TDorHintPanelEx>(hint);
  // The hint panel is placed kDistanceFromClientBottom above the bottom of the form's client area.
  if (!hint_->Create(form_.Id(), form_.ClientHeight() - HintPanelModel::kDistanceFromClientBottom)) return false;
  // The button handlers capture `this`; the buttons belong to `hint_`, a member of this form.
  hint_->okButton.onClick = [this] { form_.EndModal(platform::Form::kModalOk); };
  hint_->cancelButton.onClick = [this] { form_.EndModal(platform::Form::kModalCancel); };
  hint_->helpButton.onClick = [this] { ShowHelpContext(dialog_.HelpContext()); };
  form_.defaultButton = &hint_->okButton;
  form_.cancelButton = &hint_->cancelButton;
  return true;
}

bool TDorEditBoxForm::CreateSlot(DialogSlot slot) {
  // Every view shares one callback: any change re-syncs every view, not just the one that changed.
  const auto changed = [this] { SyncAll(); };
  const platform::WindowId parent = form_.Id();
  switch (slot) {
    case DialogSlot::Edit1:
    case DialogSlot::Edit2:
    case DialogSlot::Edit3:
    case DialogSlot::Edit4:
    case DialogSlot::Edit5: {
      // Edit1 to Edit5 must stay consecutive in DialogSlot for this arithmetic; for example, Edit3
      // gives field 3.
      const int number = static_cast<int>(slot) - static_cast<int>(DialogSlot::Edit1) + 1;
      // The model's field is dereferenced unchecked: a slot is expected to appear in Slots() only
      // when the model holds that field.
      edits_.push_back(std::make_unique<TDorEdit>(*dialog_.Edit(number), slot, changed));
      return edits_.back()->Create(parent);
    }
    case DialogSlot::Combo1:
    case DialogSlot::Combo2: {
      const int number = slot == DialogSlot::Combo1 ? 1 : 2;
      combos_.push_back(std::make_unique<TDorComboBox>(*dialog_.Combo(number), slot, changed));
      return combos_.back()->Create(parent);
    }
    case DialogSlot::ListGrid:
    case DialogSlot::PropertiesGrid: {
      ValueGridModel& grid = slot == DialogSlot::ListGrid ? *dialog_.ListGrid() : *dialog_.PropertiesGrid();
      grids_.push_back(std::make_unique<TDorValueEditor>(grid, slot, changed));
      return grids_.back()->Create(parent);
    }
    case DialogSlot::Color:
      color_ = std::make_unique<TDorEditColor>(*dialog_.ColorField(), slot, changed);
      return color_->Create(parent);
    case DialogSlot::Flag:
      flag_ = std::make_unique<TDorCheckBox>(*dialog_.Flag(), changed);
      return flag_->Create(parent);
    case DialogSlot::NoteLabel: {
      const NoteLabelModel& note = *dialog_.NoteLabel();
      platform::Label::CreateArgs args;
      args.parent = parent;
      args.bounds = {note.bounds.left, note.bounds.top, note.bounds.width, note.bounds.height};
      // Controls take ids from their slot plus kInputOffset, the same scheme used for the picture
      // below.
      args.controlId = SlotControlId(slot, kInputOffset);
      args.text = note.text;
      args.font = platform::FontFace::Tahoma8;
      args.wordWrap = true;
      return note_.Create(args);
    }
    case DialogSlot::RectanglePicture: {
      const Bounds& b = EditorDialog::kRectanglePictureBounds;
      // A missing picture is only decoration: the dialog opens without it.
      rectangle_.Create({parent, {b.left, b.top, b.width, b.height}, SlotControlId(slot, kInputOffset), "DOR_RECT"});
      return true;
    }
  }
  // Reached only by a slot value the switch does not list, which fails the form's creation.
  return false;
}

void TDorEditBoxForm::SyncAll() {
  // Views are synced in a fixed order: edits, combos, grids, then the colour field and the flag if
  // present.
  for (const auto& edit : edits_) edit->Sync();
  for (const auto& combo : combos_) combo->Sync();
  for (const auto& grid : grids_) grid->Sync();
  if (color_) color_->Sync();
  if (flag_) flag_->Sync();
}

// Cancel, closing the window and any other modal result all give false.
bool TDorEditBoxForm::ShowModal() { return form_.ShowModal() == platform::Form::kModalOk; }

}  // namespace lumora::editor
