// The control ids of an editor dialog's windows, stable for every dialog so that
// automation (the Windows tests, accessibility tools) can find a control: each
// control slot owns a block of 100 ids from 1000 + 100 x its DialogSlot number,
// and the hint panel's buttons have the ids a dialog's buttons usually have. The
// controls sit inside their panels: look them up among all descendants of the
// dialog, not only its direct children.
//
// Any thread (constants).
#pragma once

#include "editor/EditorDialog.h"

namespace lumora::editor {

constexpr int kOkButtonId = 1;      // IDOK
constexpr int kCancelButtonId = 2;  // IDCANCEL
constexpr int kHelpButtonId = 9;    // IDHELP
constexpr int kHintPanelId = 10;
constexpr int kLogoPictureId = 11;
constexpr int kLogoTextId = 12;

// Within a slot's block.
constexpr int kPanelOffset = 0;           // the labelled panel
constexpr int kInputOffset = 1;           // text field, keyword list, flag box, grid, colour text, note, picture
constexpr int kObjectButtonOffset = 2;
constexpr int kVariableButtonOffset = 3;  // also the colour field's
constexpr int kAdvancedButtonOffset = 4;
constexpr int kFileButtonOffset = 5;
constexpr int kColorButtonOffset = 6;
constexpr int kSwatchOffset = 7;
constexpr int kTrueRadioOffset = 8;       // the True/False panel's buttons
constexpr int kFalseRadioOffset = 9;
constexpr int kRgbBoxOffset = 10;         // the colour field's "R,G,B" box
constexpr int kGridAddOffset = 11;        // the grid's Add, Delete, up and down buttons
constexpr int kGridDeleteOffset = 12;
constexpr int kGridUpOffset = 13;
constexpr int kGridDownOffset = 14;
constexpr int kGridValueOffset = 20;      // + row: the row's value control (rows 0..39)
constexpr int kGridEllipsisOffset = 60;   // + row: the row's "..." button

constexpr int SlotBaseId(DialogSlot slot) { return 1000 + 100 * static_cast<int>(slot); }
constexpr int SlotControlId(DialogSlot slot, int offset) { return SlotBaseId(slot) + offset; }

}  // namespace lumora::editor
