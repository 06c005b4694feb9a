// TDorEditBoxForm: the window of one action dialog. It builds one view per slot
// the dialog model uses, the note label, the Rectangle picture and the hint panel
// with OK, Cancel and Help, and runs the dialog modally. The model holds every
// value: OK leaves the edited values in it for the caller to store.
//
// Main thread (inside nbEditAction). One form per edit; the model outlives it.
#pragma once

#include <memory>
#include <vector>

#include "editor/EditorDialog.h"
#include "editor/PanelViews.h"
#include "platform/Widgets.h"

namespace lumora::editor {

class TDorEditBoxForm {
 public:
  explicit TDorEditBoxForm(EditorDialog& dialog);
  ~TDorEditBoxForm();
  TDorEditBoxForm(const TDorEditBoxForm&) = delete;
  TDorEditBoxForm& operator=(const TDorEditBoxForm&) = delete;

  // Creates the form, owned by `owner`, and its controls; false when any window
  // cannot be created (always on Linux).
  bool Create(platform::WindowId owner);
  // Shows the form modally; true when the user closed it with OK.
  bool ShowModal();

 private:
  bool CreateSlot(DialogSlot slot);
  void SyncAll();

  EditorDialog& dialog_;
  platform::Form form_;
  std::vector<std::unique_ptr<TDorEdit>> edits_;
  std::vector<std::unique_ptr<TDorComboBox>> combos_;
  std::vector<std::unique_ptr<TDorValueEditor>> grids_;
  std::unique_ptr<TDorEditColor> color_;
  std::unique_ptr<TDorCheckBox> flag_;
  platform::Label note_;
  platform::Picture rectangle_;
  std::unique_ptr<TDorHintPanelEx> hint_;
};

}  // namespace lumora::editor
