/*
 * Runs one action's dialog: it builds the dialog, loads it from the host array, shows it modally
 * and writes the values back on OK.
 */
#include "editor/EditAction.h"

#include "editor/ActionDialogs.h"
#include "editor/EditBoxForm.h"
#include "editor/EditorParameters.h"
#include "platform/Widgets.h"

namespace lumora::editor {

bool EditAction(std::int32_t actionNumber, char** params) {
  // Without an array there is nothing to store into: no dialog.
  if (params == nullptr || !HasActionDialog(actionNumber)) return false;
  // Checked again after HasActionDialog, because a failed build also returns null.
  const std::unique_ptr<EditorDialog> dialog = BuildActionDialog(actionNumber, &HostSubroutineNames);
  if (dialog == nullptr) return false;
  // Exactly ParameterCount entries are read, the number the dialog's slots use.
  dialog->Load(ReadParameters(params, dialog->ParameterCount()));
  TDorEditBoxForm form(*dialog);
  if (!form.Create(platform::ActiveWindow()) || !form.ShowModal()) return false;
  // Reached only after OK, so every other outcome leaves `params` as it was.
  WriteParameters(params, dialog->Store());
  return true;
}

}  // namespace lumora::editor
