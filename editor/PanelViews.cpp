/*
 * Binds the editor's models to platform controls. Each view's Create builds a header panel and its
 * child controls from the model's bounds and texts, wires control events back into the model, and
 * ends with Sync, which pushes the model's current state to the controls. Child control ids are
 * the view's dialog slot combined with a fixed offset for each child. User actions update the
 * model first and then call the view's changed callback, and host-backed buttons go through
 * AskHostFor and apply the reply to the model. Create returns false at the first control that
 * fails, leaving later controls unbuilt.
 */
#include "editor/PanelViews.h"

#include <algorithm>

#include "editor/EditorControlIds.h"
#include "editor/EditorServices.h"
#include "platform/ColorDialog.h"
#include "platform/ResourceText.h"
#include "resources/EditorTextIds.h"
#include "resources/TextIds.h"

namespace lumora::editor {
namespace {

using platform::FontFace;

// Windows system colour indices, passed to platform::SystemColorRgb.
constexpr int kColorButtonFace = 15;   // COLOR_BTNFACE
constexpr int kColorWindow = 5;        // COLOR_WINDOW
constexpr int kColorWindowText = 8;    // COLOR_WINDOWTEXT
constexpr int kColorGrayText = 17;     // COLOR_GRAYTEXT

platform::Bounds ToBounds(const Bounds& bounds) { return {bounds.left, bounds.top, bounds.width, bounds.height}; }

// The caption is measured in the font it is drawn with, bold for npmBoldLite, so an automatic
// gradient margin fits the visible caption. The first look field is true for the Lite modes, which
// have no band.
platform::HeaderLook LookOf(const PanelModel& model) {
  const FontFace font = model.BoldCaption() ? FontFace::Arial9Bold : FontFace::Arial9;
  const int margin = model.GradientMargin([font](std::string_view text) { return platform::MeasureText(font, text); });
  return {!model.HasHeaderBand(), model.BoldCaption(), model.AutoColor(), margin};
}

platform::HeaderPanel::CreateArgs HeaderArgs(platform::WindowId parent, const PanelModel& model, DialogSlot slot) {
  // The panel itself takes the slot's kPanelOffset id, so it never clashes with the slot's child
  // controls.
  return {parent, ToBounds(model.GetBounds()), SlotControlId(slot, kPanelOffset), model.Caption(), LookOf(model)};
}

// This is the Sync-time counterpart of HeaderArgs. It reapplies bounds, caption, look and
// visibility, since any of them may have changed in the model after Create.
void ShowHeader(platform::HeaderPanel& panel, const PanelModel& model) {
  panel.SetBounds(ToBounds(model.GetBounds()));
  panel.SetCaption(model.Caption());
  panel.SetLook(LookOf(model));
  panel.SetVisible(model.Visible());
}

// A colour of the plug-in's kind (system colours included) as plain RGB.
platform::Rgb ToRgb(Color color) {
  // A top byte of 0xFF marks a system colour whose index is in the low byte, so 0xFF00000F
  // resolves to the button face (15). Any other value keeps its low 24 bits as RGB.
  if ((static_cast<std::uint32_t>(color) >> 24) == 0xFF) return platform::SystemColorRgb(color & 0xFF);
  return static_cast<platform::Rgb>(color) & 0xFFFFFF;
}

// Each channel halfway toward white, rounded.
platform::Rgb HalfLighter(platform::Rgb color) {
  platform::Rgb result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int c = static_cast<int>((color >> shift) & 0xFF);
    // (c + 256) / 2 moves each channel halfway to 255, rounding up. 0 becomes 128, 100 becomes 178
    // and 255 stays 255.
    result |= static_cast<platform::Rgb>((c + 255 + 1) / 2) << shift;
  }
  return result;
}

const char* GlyphOf(EditButton button) {
  // This table and the two below are indexed by the EditButton value. Their order must match
  // Object, Variable, Advanced, File, the order the Create and Sync loops use.
  static const char* const kGlyphs[] = {"DOR_OBJ", "DOR_VAR", "DOR_ADV", "DOR_OPEN"};
  return kGlyphs[static_cast<int>(button)];
}

// Shown on a button whose glyph is missing.
const char* FallbackOf(EditButton button) {
  static const char* const kTexts[] = {"R", "[x]", "+", "..."};
  return kTexts[static_cast<int>(button)];
}

int OffsetOf(EditButton button) {
  static const int kOffsets[] = {kObjectButtonOffset, kVariableButtonOffset, kAdvancedButtonOffset, kFileButtonOffset};
  return kOffsets[static_cast<int>(button)];
}

TextSelection SelectionOf(const platform::TextBox& box) {
  TextSelection selection;
  box.GetSelection(selection.start, selection.length);
  return selection;
}

void ShowText(platform::Wnd& control, const std::string& text) {
  // The text is written only when it differs, so repeated Sync calls leave an unchanged control
  // alone.
  if (control.Text() != text) control.SetText(text);
}

}  // namespace

// ---- TDorEdit ----------------------------------------------------------------

TDorEdit::TDorEdit(EditFieldModel& model, DialogSlot slot, Changed changed)
    : model_(model), slot_(slot), changed_(std::move(changed)) {}

// Builds the header panel, then the text field and four flat buttons inside it, placed by the
// model. It returns false at the first control that fails.
bool TDorEdit::Create(platform::WindowId parent) {
  if (!panel_.Create(HeaderArgs(parent, model_, slot_))) return false;
  platform::TextBox::CreateArgs field;
  field.parent = panel_.Id();
  // Sync recomputes these same field bounds, so the two must stay in step.
  field.bounds = {EditFieldModel::kFieldLeft, EditFieldModel::kFieldTop, model_.FieldWidth(),
                  EditFieldModel::kFieldHeight};
  field.controlId = SlotControlId(slot_, kInputOffset);
  field.text = model_.Text();
  if (!text_.Create(field)) return false;
  // Every edit is copied into the model at once, so the model's text is current when a button asks
  // the host.
  text_.onChange = [this] { model_.SetText(text_.Text()); };
  // All four buttons are always created. Sync then hides the ones the model says are not visible.
  for (const EditButton button : {EditButton::Object, EditButton::Variable, EditButton::Advanced, EditButton::File}) {
    platform::FlatButton& flat = buttons_[static_cast<std::size_t>(button)];
    platform::FlatButton::CreateArgs args;
    args.parent = panel_.Id();
    args.bounds = {model_.ButtonLeft(button), EditFieldModel::kButtonTop, EditFieldModel::kButtonSize,
                   EditFieldModel::kButtonSize};
    args.controlId = SlotControlId(slot_, OffsetOf(button));
    args.glyph = GlyphOf(button);
    args.fallbackText = FallbackOf(button);
    args.toolTip = model_.ButtonTip(button);
    if (!flat.Create(args)) return false;
    // The captured button value lets one Clicked method serve all four buttons.
    flat.onClick = [this, button] { Clicked(button); };
  }
  Sync();
  return true;
}

void TDorEdit::Sync() {
  ShowHeader(panel_, model_);
  text_.SetBounds({EditFieldModel::kFieldLeft, EditFieldModel::kFieldTop, model_.FieldWidth(),
                   EditFieldModel::kFieldHeight});
  ShowText(text_, model_.Text());
  for (const EditButton button : {EditButton::Object, EditButton::Variable, EditButton::Advanced, EditButton::File}) {
    platform::FlatButton& flat = buttons_[static_cast<std::size_t>(button)];
    flat.SetBounds({model_.ButtonLeft(button), EditFieldModel::kButtonTop, EditFieldModel::kButtonSize,
                    EditFieldModel::kButtonSize});
    flat.SetToolTip(model_.ButtonTip(button));
    flat.SetVisible(model_.ButtonVisible(button));
  }
}

void TDorEdit::Clicked(EditButton button) {
  // The File button opens the platform's file dialog only when the model has no host request for
  // it; otherwise it goes to the host like the others. The selection is read before asking, so the
  // reply lands where the caret was at the click.
  if (button == EditButton::File && !model_.ButtonRequest(button)) {
    if (const auto chosen = RunFileDialog(model_.FileDialog())) model_.ApplyFileDialogResult(*chosen);
  } else if (const auto request = model_.ButtonRequest(button)) {
    const TextSelection selection = SelectionOf(text_);
    const auto reply = AskHostFor(*request);
    // An unanswered host request returns before changed_. A cancelled file dialog, or a button
    // with no request, still reaches changed_.
    if (!reply) return;
    model_.ApplyButtonReply(button, *reply, selection);
  }
  changed_();
  // Focus returns to the text field only after the Variable and Object buttons.
  if (button == EditButton::Variable || button == EditButton::Object) text_.Focus();
}

// ---- TDorComboBox ------------------------------------------------------------

TDorComboBox::TDorComboBox(KeywordComboModel& model, DialogSlot slot, Changed changed)
    : model_(model), slot_(slot), changed_(std::move(changed)) {}

bool TDorComboBox::Create(platform::WindowId parent) {
  if (!panel_.Create(HeaderArgs(parent, model_, slot_))) return false;
  platform::ComboBox::CreateArgs args;
  args.parent = panel_.Id();
  args.bounds = {KeywordComboModel::kComboLeft, KeywordComboModel::kComboTop, model_.ComboWidth(),
                 KeywordComboModel::kComboHeight};
  args.controlId = SlotControlId(slot_, kInputOffset);
  // Editability and the item list (set just below) are taken from the model once, at creation;
  // Sync does not update either.
  args.editable = model_.Editable();
  args.dropDownCount = model_.DropDownCount();
  if (!combo_.Create(args)) return false;
  combo_.SetItems(model_.Items());
  // Choosing an item updates the model and reports a change. Typing (onEdit) updates the model but
  // does not call changed_.
  combo_.onSelect = [this](int index) {
    model_.ChooseItem(index);
    changed_();
  };
  combo_.onEdit = [this](std::string text) { model_.TypeText(std::move(text)); };
  Sync();
  return true;
}

void TDorComboBox::Sync() {
  ShowHeader(panel_, model_);
  // The selection is pushed only when it differs. An editable combo with nothing selected shows
  // the model's typed or chosen text instead.
  if (combo_.SelectedIndex() != model_.ItemIndex()) combo_.SetSelectedIndex(model_.ItemIndex());
  if (model_.Editable() && model_.ItemIndex() < 0) ShowText(combo_, model_.Text());
  // An empty string clears the tool tip while the model does not show one.
  combo_.SetToolTip(model_.ToolTipShown() ? model_.ToolTip() : std::string());
}

// ---- TDorCheckBox ------------------------------------------------------------

TDorCheckBox::TDorCheckBox(FlagBoxModel& model, Changed changed) : model_(model), changed_(std::move(changed)) {}

bool TDorCheckBox::Create(platform::WindowId parent) {
  platform::CheckBox::CreateArgs args;
  args.parent = parent;
  // The system's box and the gap after it take a few pixels more than the 18 the
  // model allows for: without them the caption's last letter is cut.
  constexpr int kSystemBoxExtra = 8;
  // AutoWidth is the caption width plus kBoxWidth (18). A 60-pixel caption gives 78, and the
  // control is made 86 wide with the extra 8; its height is a fixed 17.
  const int width = model_.AutoWidth([](std::string_view text) { return platform::MeasureText(FontFace::Arial9, text); });
  args.bounds = {model_.Left(), model_.Top(), width + kSystemBoxExtra, 17};
  // The id comes from the fixed Flag slot, since this view is given no slot of its own.
  args.controlId = SlotControlId(DialogSlot::Flag, kInputOffset);
  args.caption = model_.Caption();
  if (!box_.Create(args)) return false;
  // The model's Click picks the next state in its cycle, and only then is the change reported.
  box_.onClick = [this] {
    model_.Click();
    changed_();
  };
  Sync();
  return true;
}

void TDorCheckBox::Sync() {
  // The table is indexed by FlagState, so it must keep the order Unticked, Ticked, Grayed.
  static constexpr platform::CheckState kStates[] = {platform::CheckState::Unchecked, platform::CheckState::Checked,
                                                     platform::CheckState::Grayed};
  box_.SetState(kStates[static_cast<int>(model_.State())]);
  // The foreign text is a tool tip only while the model is grayed and that text is not empty.
  box_.SetToolTip(model_.ToolTipShown() ? model_.ForeignText() : std::string());
}

// ---- TDorValueEditor ---------------------------------------------------------

TDorValueEditor::TDorValueEditor(ValueGridModel& model, DialogSlot slot, Changed changed)
    : model_(model), slot_(slot), changed_(std::move(changed)) {}

bool TDorValueEditor::Create(platform::WindowId parent) {
  if (!panel_.Create(HeaderArgs(parent, model_, slot_))) return false;
  // Each row's pick list, ellipsis and selectability are captured once here. Rows added later by
  // AddRow get an empty spec.
  std::vector<platform::GridRow> rows;
  for (int row = 0; row < model_.RowCount(); ++row) {
    platform::GridRow spec;
    spec.pickList = model_.HasPickList(row);
    if (spec.pickList) spec.items = model_.PickList(row);
    spec.ellipsis = model_.HasEllipsis(row);
    spec.selectable = model_.CanSelect(row);
    rows.push_back(std::move(spec));
  }
  platform::Grid::CreateArgs args;
  args.parent = panel_.Id();
  args.bounds = ToBounds(model_.GridBounds());
  args.controlId = SlotControlId(slot_, kInputOffset);
  args.valueIdBase = SlotControlId(slot_, kGridValueOffset);
  args.ellipsisIdBase = SlotControlId(slot_, kGridEllipsisOffset);
  args.keyColumnWidth = model_.KeyColumnWidth();
  args.rowHeight = ValueGridModel::kDefaultRowHeight;
  args.dropDownRows = model_.DropDownRows();
  // Colours are pulled row by row from Style, so each Restyle recolours rows from the model's
  // current data.
  grid_.onStyle = [this](int row) { return Style(row); };
  // The model is updated before Restyle, because whether a value is shown as its default can
  // change with it.
  grid_.onValueChanged = [this](int row, std::string value) {
    model_.SetValue(row, std::move(value));
    grid_.Restyle();
  };
  // A cleared value comes back as its default once the user leaves it.
  grid_.onEditEnd = [this](int row) {
    // When the user empties a row whose display value is not empty, the model and the grid both
    // take the display value back. A row left blank therefore keeps its shown value.
    if (model_.Row(row).value.empty() && !model_.DisplayValue(row).empty()) {
      model_.SetValue(row, model_.DisplayValue(row));
      grid_.SetValue(row, model_.DisplayValue(row));
      grid_.Restyle();
    }
  };
  grid_.onEllipsis = [this](int row) {
    const auto request = model_.EllipsisRequest(row);
    if (!request) return;
    const auto reply = AskHostFor(*request);
    // No change is reported when the host gives no reply or the model rejects the reply.
    if (!reply || !model_.ApplyEllipsisReply(row, *reply)) return;
    changed_();
  };
  // The grid is created from the row specs before the buttons. Create fails if either fails.
  if (!grid_.Create(args, rows) || !CreateButtons()) return false;
  Sync();
  return true;
}

bool TDorValueEditor::CreateButtons() {
  // Push buttons take their caption and tool tip from resource text ids.
  const auto push = [&](platform::PushButton& button, const Bounds& bounds, int offset, unsigned caption,
                        unsigned tip) {
    platform::PushButton::CreateArgs args;
    args.parent = panel_.Id();
    args.bounds = ToBounds(bounds);
    args.controlId = SlotControlId(slot_, offset);
    args.caption = platform::LoadResourceText(caption);
    if (!button.Create(args)) return false;
    button.SetToolTip(platform::LoadResourceText(tip));
    return true;
  };
  const auto flat = [&](platform::FlatButton& button, const Bounds& bounds, int offset, const char* glyph,
                        const char* fallback) {
    // Up and down are flat glyph buttons with an empty tool tip.
    return button.Create({panel_.Id(), ToBounds(bounds), SlotControlId(slot_, offset), glyph, fallback, {}});
  };
  // The || chain stops at the first button that fails, leaving the later ones uncreated.
  if (!push(addButton_, model_.AddButtonBounds(), kGridAddOffset, text::kGridAddCaption, text::kGridAddHint) ||
      !push(deleteButton_, model_.DeleteButtonBounds(), kGridDeleteOffset, text::kGridDeleteCaption,
            text::kGridDeleteHint) ||
      !flat(upButton_, model_.UpButtonBounds(), kGridUpOffset, "DOR_UP", "^") ||
      !flat(downButton_, model_.DownButtonBounds(), kGridDownOffset, "DOR_DOWN", "v")) {
    return false;
  }
  addButton_.onClick = [this] { AddRow(); };
  deleteButton_.onClick = [this] { DeleteRow(); };
  return true;
}

// The new row is a plain one: a text value without a button.
void TDorValueEditor::AddRow() {
  // The model row is added first. If the grid cannot append its row, the model row is deleted
  // again so row indexes in both stay the same.
  const int row = model_.AddEmptyRow();
  if (!grid_.AppendRow({})) {
    model_.DeleteRow(row);  // the grid and its data keep the same rows
    return;
  }
  grid_.SelectRow(row);
  changed_();
}

void TDorValueEditor::DeleteRow() {
  // A negative current row means nothing is selected, so there is nothing to delete. The model's
  // DeleteRow returns the row to select after the same index is removed from the grid.
  const int row = grid_.CurrentRow();
  if (row < 0) return;
  const int next = model_.DeleteRow(row);
  grid_.RemoveRow(row);
  grid_.SelectRow(next);
  changed_();
}

void TDorValueEditor::Sync() {
  ShowHeader(panel_, model_);
  grid_.SetBounds(ToBounds(model_.GridBounds()));
  // Add and Delete are shown only in vemEx mode. Up and Down follow UpDownBtns on their own.
  const bool extended = model_.Mode() == TDorValueEditorMode::vemEx;
  addButton_.SetVisible(extended);
  deleteButton_.SetVisible(extended);
  upButton_.SetVisible(model_.UpDownBtns());
  downButton_.SetVisible(model_.UpDownBtns());
  // Only cells whose text differs are rewritten. DisplayValue may differ from the stored value,
  // for example when a default is shown.
  for (int row = 0; row < model_.RowCount(); ++row) {
    const std::string shown = model_.DisplayValue(row);
    if (grid_.Value(row) != shown) grid_.SetValue(row, shown);
  }
  grid_.Restyle();
}

platform::GridRowStyle TDorValueEditor::Style(int row) const {
  platform::GridRowStyle style;
  const GridRow& data = model_.Row(row);
  const platform::Rgb face = platform::SystemColorRgb(kColorButtonFace);
  style.keyText = data.caption;
  // The key cell is lightened when CompareDefaults is on and the row has a default value.
  // Separator rows get a lightened value cell, and values shown as defaults use the gray text
  // colour.
  style.keyBackground = model_.CompareDefaults() && data.defaultValue ? HalfLighter(face) : face;
  style.valueBackground = data.kind == RowKind::Separator ? HalfLighter(face) : platform::SystemColorRgb(kColorWindow);
  style.valueTextColor = platform::SystemColorRgb(model_.ShowsDefault(row) ? kColorGrayText : kColorWindowText);
  return style;
}

// ---- TDorEditColor -----------------------------------------------------------

TDorEditColor::TDorEditColor(ColorFieldModel& model, DialogSlot slot, Changed changed)
    : model_(model), slot_(slot), changed_(std::move(changed)) {}

bool TDorEditColor::Create(platform::WindowId parent) {
  if (!panel_.Create(HeaderArgs(parent, model_, slot_))) return false;
  const int left = ColorFieldModel::kStripLeft;
  const int top = ColorFieldModel::kStripTop;
  platform::TextBox::CreateArgs field;
  field.parent = panel_.Id();
  // The strip holds the text field, then the swatch, colour button and variable button at offsets
  // from the same left edge, all on the row at kStripTop.
  field.bounds = {left, top, model_.EditWidth(), 23};
  field.controlId = SlotControlId(slot_, kInputOffset);
  field.text = model_.ColorText();
  if (!text_.Create(field)) return false;
  if (!swatch_.Create({panel_.Id(), {left + model_.SwatchLeft(), top, 24, 23}, SlotControlId(slot_, kSwatchOffset),
                       ToRgb(model_.SwatchColor())})) {
    return false;
  }
  platform::FlatButton::CreateArgs color;
  color.parent = panel_.Id();
  color.bounds = {left + model_.ColorButtonLeft(), top, 24, 24};
  color.controlId = SlotControlId(slot_, kColorButtonOffset);
  color.glyph = "DOR_COLOR";
  color.fallbackText = "C";
  color.toolTip = platform::LoadResourceText(text::kEditorSelectColorTip);
  // The variable button copies the colour button's arguments and changes only left, id, glyph,
  // fallback and tip. It therefore shares their top and 24x24 size.
  platform::FlatButton::CreateArgs variable = color;
  variable.bounds.left = left + model_.VariableButtonLeft();
  variable.controlId = SlotControlId(slot_, kVariableButtonOffset);
  variable.glyph = "DOR_VAR";
  variable.fallbackText = "[x]";
  variable.toolTip = platform::LoadResourceText(text::kEditorInsertVariableTip);
  if (!colorButton_.Create(color) || !variableButton_.Create(variable)) return false;
  platform::CheckBox::CreateArgs rgb;
  rgb.parent = panel_.Id();
  rgb.bounds = ToBounds(ColorFieldModel::kRgbBox);
  rgb.controlId = SlotControlId(slot_, kRgbBoxOffset);
  rgb.caption = platform::LoadResourceText(text::kEditorRgbCaption);
  if (!rgbBox_.Create(rgb)) return false;
  rgbBox_.SetToolTip(platform::LoadResourceText(text::kEditorColorFormatTip));
  // The RGB box flips the model's format and resyncs the whole view, so the text shows ColorText
  // as the model now gives it. No change is reported here.
  rgbBox_.onClick = [this] {
    model_.SetUseRgb(!model_.UseRgb());
    Sync();
  };
  // Each edit refreshes only the swatch, not the whole view, so the text being typed is not
  // rewritten.
  text_.onChange = [this] {
    model_.SetColorText(text_.Text());
    swatch_.SetColor(ToRgb(model_.SwatchColor()));
  };
  colorButton_.onClick = [this] {
    const auto reply = AskHostFor(model_.ColorRequest());
    // A change is reported only when the model accepts the host's colour reply.
    if (reply && model_.ApplyColorReply(*reply)) changed_();
  };
  variableButton_.onClick = [this] {
    // The selection is read before the host is asked, so the variable is inserted where the caret
    // was.
    const TextSelection selection = SelectionOf(text_);
    const auto reply = AskHostFor(model_.VariableRequest());
    if (!reply) return;
    model_.ApplyVariableReply(*reply, selection);
    changed_();
    text_.Focus();
  };
  Sync();
  return true;
}

void TDorEditColor::Sync() {
  ShowHeader(panel_, model_);
  ShowText(text_, model_.ColorText());
  swatch_.SetColor(ToRgb(model_.SwatchColor()));
  rgbBox_.SetVisible(model_.RgbBoxInView());
  rgbBox_.SetState(model_.UseRgb() ? platform::CheckState::Checked : platform::CheckState::Unchecked);
}

// ---- TDorBoolPanel -----------------------------------------------------------

TDorBoolPanel::TDorBoolPanel(BoolPanelModel& model, DialogSlot slot) : model_(model), slot_(slot) {}

bool TDorBoolPanel::Create(platform::WindowId parent) {
  if (!panel_.Create(HeaderArgs(parent, model_, slot_))) return false;
  const auto radio = [&](platform::RadioButton& button, const Bounds& bounds, int offset, unsigned caption,
                         bool first) {
    platform::RadioButton::CreateArgs args;
    args.parent = panel_.Id();
    args.bounds = ToBounds(bounds);
    args.controlId = SlotControlId(slot_, offset);
    args.caption = platform::LoadResourceText(caption);
    // The first radio starts the group, so the True and False buttons exclude each other.
    args.startsGroup = first;
    return button.Create(args);
  };
  if (!radio(trueButton_, BoolPanelModel::kTrueButton, kTrueRadioOffset, text::kEditorTrueRadioCaption, true) ||
      !radio(falseButton_, BoolPanelModel::kFalseButton, kFalseRadioOffset, text::kEditorFalseRadioCaption, false)) {
    return false;
  }
  // Clicks go to the model, then Sync sets both buttons from it. This view has no changed
  // callback.
  trueButton_.onClick = [this] {
    model_.ClickTrue();
    Sync();
  };
  falseButton_.onClick = [this] {
    model_.ClickFalse();
    Sync();
  };
  Sync();
  return true;
}

void TDorBoolPanel::Sync() {
  ShowHeader(panel_, model_);
  trueButton_.SetChecked(model_.TrueChecked());
  falseButton_.SetChecked(model_.FalseChecked());
}

// ---- TDorHintPanelEx ---------------------------------------------------------

TDorHintPanelEx::TDorHintPanelEx(HintPanelModel& model) : model_(model) {}

bool TDorHintPanelEx::Create(platform::WindowId form, int top) {
  constexpr int kHeight = HintPanelModel::kHeight;
  // The panel sits at kLeft and the caller's top, with the model's width and the fixed height of
  // 115.
  if (!panel_.Create({form, {HintPanelModel::kLeft, top, model_.Width(), kHeight}, kHintPanelId, model_.caption,
                      model_.text, "DOR_QUESTION"})) {
    return false;
  }
  // A missing logo picture is not fatal: the model hides the logo instead. The logo text label,
  // created later, then moves to left 10 with width 130 instead of 42 and 110.
  if (!logo_.Create({panel_.Id(), {5, kHeight - 34, 32, 32}, kLogoPictureId, "VLC_LOGO"})) model_.SetShowLogo(false);
  const auto button = [&](platform::PushButton& push, HintButton which, int id, unsigned caption, bool isDefault) {
    platform::PushButton::CreateArgs args;
    args.parent = panel_.Id();
    args.bounds = {model_.ButtonLeft(which), model_.ButtonTop(), HintPanelModel::kButtonWidth,
                   HintPanelModel::kButtonHeight};
    args.controlId = id;
    args.caption = platform::LoadResourceText(caption);
    args.isDefault = isDefault;
    if (!push.Create(args)) return false;
    // Help is always created but stays hidden while the model's Help button is off.
    push.SetVisible(model_.ButtonVisible(which));
    return true;
  };
  if (!button(okButton, HintButton::Ok, kOkButtonId, text::kEditorOkCaption, true) ||
      !button(cancelButton, HintButton::Cancel, kCancelButtonId, text::kEditorCancelCaption, false) ||
      !button(helpButton, HintButton::Help, kHelpButtonId, text::kEditorHelpCaption, false)) {
    return false;
  }
  // The label exists only for a non-empty logo text, so an empty one gets no hover or click
  // handling.
  if (model_.LogoTextEnabled()) {
    platform::Label::CreateArgs args;
    args.parent = panel_.Id();
    const int lineHeight = 15;
    // Top is max(115 - 18 - 7, 115 - 33) = max(90, 82) = 90, so the line sits just above the
    // button row's bottom.
    args.bounds = {model_.LogoTextLeft(), std::max(kHeight - 18 - lineHeight / 2, kHeight - 33),
                   model_.LogoTextMaxWidth(), lineHeight};
    args.controlId = kLogoTextId;
    args.text = model_.logoText;
    args.font = FontFace::Arial9;
    args.textColor = model_.logoFontColor;
    args.useTextColor = true;
    args.takesMouse = true;
    if (!logoText_.Create(args)) return false;
    // Hovering recolours through the model. The highlight shows only when a click handler is set,
    // so a logo text without an action keeps its normal colour.
    const auto hover = [this](bool hovered) {
      model_.SetLogoHovered(hovered);
      logoText_.SetTextColor(model_.LogoTextColor());
    };
    logoText_.onMouseEnter = [hover] { hover(true); };
    logoText_.onMouseLeave = [hover] { hover(false); };
    // The click goes to the model, which does nothing when no handler is set.
    logoText_.onClick = [this] { model_.ClickLogo(); };
  }
  return true;
}

}  // namespace lumora::editor
