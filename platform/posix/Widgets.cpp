// Linux has no GUI here: no widget can be created, so the editor opens no dialog.
// The objects still exist and answer as controls without a window do.
#include "platform/Widgets.h"

namespace lumora::platform {

// Every width is zero, because there is no font or device to measure with.
int MeasureText(FontFace, std::string_view) { return 0; }
bool HasBitmapResource(const std::string&) { return false; }
WindowId ActiveWindow() { return 0; }

// Native is empty, so a Wnd holds only its id and control id.
struct Wnd::Native {};
Wnd::Wnd() = default;
Wnd::~Wnd() = default;
// Only the id is forgotten, because there is no native window to destroy.
void Wnd::Destroy() { id_ = 0; }
// Stores whatever id it is given without looking it up, and reports success only for a nonzero id,
// so Adopt(0, n) leaves the object without a window.
bool Wnd::Adopt(WindowId id, int controlId) {
  id_ = id;
  controlId_ = controlId;
  return id_ != 0;
}
void Wnd::SetBounds(const Bounds&) {}
Bounds Wnd::GetBounds() const { return {}; }
void Wnd::SetVisible(bool) {}
bool Wnd::IsVisible() const { return false; }
void Wnd::SetEnabled(bool) {}
void Wnd::SetText(std::string_view) {}
std::string Wnd::Text() const { return {}; }
void Wnd::SetToolTip(std::string_view) {}
void Wnd::Focus() {}
void Wnd::Invalidate() {}

// Create fails for every control type here, so a dialog built from these controls never comes up.
bool Form::Create(const CreateArgs&) { return false; }
int Form::ClientWidth() const { return 0; }
int Form::ClientHeight() const { return 0; }
// Returns kModalCancel at once without waiting; the result that EndModal stores is not read here.
int Form::ShowModal() { return kModalCancel; }
void Form::EndModal(int result) { modalResult_ = result; }

bool HeaderPanel::Create(const CreateArgs&) { return false; }
// The caption and look are kept in members even though no window displays them.
void HeaderPanel::SetCaption(std::string_view caption) { caption_ = std::string(caption); }
void HeaderPanel::SetLook(const HeaderLook& look) { look_ = look; }
bool HintPanel::Create(const CreateArgs&) { return false; }
bool Label::Create(const CreateArgs&) { return false; }
void Label::SetTextColor(Rgb color) {
  textColor_ = color;
  useTextColor_ = true;
}
void Label::OnCommand(int) {}
bool TextBox::Create(const CreateArgs&) { return false; }
// Reports an empty selection at the start: both outputs are set to 0.
void TextBox::GetSelection(std::size_t& start, std::size_t& length) const { start = length = 0; }
void TextBox::SetCaret(std::size_t) {}
void TextBox::OnCommand(int) {}
bool ComboBox::Create(const CreateArgs&) { return false; }
void ComboBox::SetItems(const std::vector<std::string>&) {}
void ComboBox::SetSelectedIndex(int) {}
// Lookups answer as an empty control would: -1 for no selection and empty text for any index.
int ComboBox::SelectedIndex() const { return -1; }
std::string ComboBox::ItemText(int) const { return {}; }
void ComboBox::OnCommand(int) {}
bool CheckBox::Create(const CreateArgs&) { return false; }
void CheckBox::SetState(CheckState) {}
CheckState CheckBox::State() const { return CheckState::Unchecked; }
void CheckBox::OnCommand(int) {}
bool RadioButton::Create(const CreateArgs&) { return false; }
void RadioButton::SetChecked(bool) {}
bool RadioButton::Checked() const { return false; }
void RadioButton::OnCommand(int) {}
bool FlatButton::Create(const CreateArgs&) { return false; }
void FlatButton::OnCommand(int) {}
bool PushButton::Create(const CreateArgs&) { return false; }
void PushButton::OnCommand(int) {}
bool Picture::Create(const CreateArgs&) { return false; }
bool Swatch::Create(const CreateArgs&) { return false; }
void Swatch::SetColor(Rgb color) { color_ = color; }

// Impl holds nothing, so the grid never has rows: RowCount is 0, AppendRow fails, CurrentRow is
// -1, and the setters do nothing.
struct Grid::Impl {};
bool Grid::Create(const CreateArgs&, const std::vector<GridRow>&) { return false; }
Grid::Grid() = default;
Grid::~Grid() = default;
int Grid::RowCount() const { return 0; }
bool Grid::AppendRow(const GridRow&) { return false; }
void Grid::RemoveRow(int) {}
int Grid::CurrentRow() const { return -1; }
void Grid::SelectRow(int) {}
void Grid::SetValue(int, std::string_view) {}
std::string Grid::Value(int) const { return {}; }
void Grid::Restyle() {}

}  // namespace lumora::platform
