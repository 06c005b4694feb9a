// A small widget layer for the action editor's dialogs: one class per control,
// each deriving from Wnd, created with a CreateArgs of defaulted fields, handlers
// as std::function members. A control's parent reflects its notifications (text
// changed, item chosen, clicked) back to the control, which calls its handler; the
// editor's view reads and writes plain data through these classes and never
// touches a native window itself.
//
// Every control owns its native window (destroyed with the object, children
// first) and every font, bitmap and brush it uses. Bitmaps are BITMAP resources
// of the plug-in's own module, loaded by name; a missing one leaves the control
// without a picture.
//
// On Windows these are real windows of the classic controls; on Linux there is no
// GUI here: every Create answers false, so the editor cannot open a dialog there.
//
// Threads: main thread only. Handlers run on it, inside the modal loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageWindow.h"
#include "platform/Window.h"

namespace lumora::platform {

// Colours are plain RGB values: red + green*256 + blue*65536.
using Rgb = std::uint32_t;

enum class FontFace {
  Arial9,      // captions, fields, lists, buttons
  Arial9Bold,  // captions of bold panels
  Tahoma8,     // remarks
};

// Width of `text` on one line in `font`, in pixels (0 where there are no fonts).
int MeasureText(FontFace font, std::string_view text);

// Whether the plug-in's module holds the BITMAP resource `name`.
bool HasBitmapResource(const std::string& name);

// The calling thread's active window (0: none), the parent a dialog takes.
WindowId ActiveWindow();

class Wnd {
 public:
  virtual ~Wnd();
  Wnd(const Wnd&) = delete;
  Wnd& operator=(const Wnd&) = delete;

  bool IsCreated() const { return id_ != 0; }
  WindowId Id() const { return id_; }
  int ControlId() const { return controlId_; }

  void SetBounds(const Bounds& bounds);
  Bounds GetBounds() const;  // relative to the parent's client area
  void SetVisible(bool visible);
  bool IsVisible() const;
  void SetEnabled(bool enabled);
  void SetText(std::string_view text);
  std::string Text() const;
  // A tool tip over the control; an empty text removes it.
  void SetToolTip(std::string_view text);
  void Focus();
  void Invalidate();
  // Destroys the native window now (its children with it); the object stays.
  void Destroy();

  // Called by the parent for notifications of this control (a native code).
  virtual void OnCommand(int /*code*/) {}

  struct Native;  // the platform's part: tool tip, brushes

 protected:
  Wnd();
  // Takes the created native window (0: creation failed) and binds it to this object.
  bool Adopt(WindowId id, int controlId);

  WindowId id_ = 0;
  int controlId_ = 0;
  std::unique_ptr<Native> native_;
};

// A top-level dialog frame: dialog border, system menu only, button-face colour.
class Form : public Wnd {
 public:
  struct CreateArgs {
    std::string caption;
    int width = 373;   // outer size
    int height = 495;
    WindowId owner = 0;  // the window the form stays in front of and disables while modal
  };
  bool Create(const CreateArgs& args);
  int ClientWidth() const;
  int ClientHeight() const;

  // Centres the form on the screen, shows it and runs its messages until EndModal
  // (Close: kModalCancel); answers the result. The owner is disabled meanwhile.
  // Enter clicks the default button, Escape the cancel button.
  int ShowModal();
  void EndModal(int result);

  static constexpr int kModalNone = 0;
  static constexpr int kModalOk = 1;
  static constexpr int kModalCancel = 2;

  // The form's PushButtons marked default / cancel (not owned).
  class PushButton* defaultButton = nullptr;
  class PushButton* cancelButton = nullptr;

  struct Modal;  // the loop's state

 private:
  int modalResult_ = kModalNone;
};

// How a labelled panel draws its header.
struct HeaderLook {
  bool lite = false;        // no band
  bool bold = false;        // a bold caption
  bool autoColor = false;   // the band's accent is the menu highlight, not the default accent
  int gradientMargin = 50;  // the untinted width at the band's right
};

// A labelled panel: a caption at (7, 4) over a tinted header band that fades to
// the panel colour, and a left border fading downward.
class HeaderPanel : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string caption;
    HeaderLook look;
  };
  bool Create(const CreateArgs& args);
  void SetCaption(std::string_view caption);
  const std::string& Caption() const { return caption_; }
  void SetLook(const HeaderLook& look);
  const HeaderLook& Look() const { return look_; }

 private:
  std::string caption_;
  HeaderLook look_;
};

// The panel at the bottom of a dialog: a light tab with a question mark and the
// hint caption, a rounded info-coloured body with the word-wrapped hint text, and
// below it a band for the buttons and the logo (which are its child controls).
class HintPanel : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string caption;
    std::string text;
    std::string questionGlyph;  // bitmap resource name
  };
  bool Create(const CreateArgs& args);

  static constexpr int kBandHeight = 37;
  const std::string& Caption() const { return caption_; }
  const std::string& HintText() const { return text_; }
  void* Glyph() const { return glyph_.get(); }  // the native bitmap, or null

 private:
  std::string caption_;
  std::string text_;
  std::shared_ptr<void> glyph_;  // the loaded bitmap, or null
};

// Static text: one line or word-wrapped, on its parent's background. A label
// that takes the mouse reports clicks and the mouse entering and leaving it;
// others let the mouse through to their parent.
class Label : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string text;
    FontFace font = FontFace::Arial9;
    bool wordWrap = false;
    Rgb textColor = 0;
    bool useTextColor = false;  // else the window-text colour
    bool takesMouse = false;
  };
  bool Create(const CreateArgs& args);
  Rgb TextColor() const { return textColor_; }
  bool UsesTextColor() const { return useTextColor_; }
  void SetTextColor(Rgb color);  // repaints

  std::function<void()> onClick;
  std::function<void()> onMouseEnter;
  std::function<void()> onMouseLeave;
  void OnCommand(int code) override;

  struct Mouse;  // the platform's tracking of the mouse

 private:
  Rgb textColor_ = 0;
  bool useTextColor_ = false;
  bool hovered_ = false;
};

// A single-line text field.
class TextBox : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string text;
    FontFace font = FontFace::Arial9;
    bool border = true;
  };
  bool Create(const CreateArgs& args);
  // The selection in bytes of Text().
  void GetSelection(std::size_t& start, std::size_t& length) const;
  void SetCaret(std::size_t position);

  std::function<void()> onChange;  // the text changed (also by SetText)
  std::function<void()> onFocusLost;
  std::function<void()> onFocus;
  void OnCommand(int code) override;
};

// A keyword list: a drop-down list, or an editable drop-down.
class ComboBox : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;  // the closed height is the font's; bounds.height is ignored
    int controlId = 0;
    bool editable = false;
    int dropDownCount = 8;
    FontFace font = FontFace::Arial9;
    int fieldHeight = 0;  // height of the closed field without its border; 0: the font's
  };
  bool Create(const CreateArgs& args);
  void SetItems(const std::vector<std::string>& items);
  void SetSelectedIndex(int index);  // -1: none
  int SelectedIndex() const;
  std::string ItemText(int index) const;

  std::function<void(int index)> onSelect;      // the user chose an item
  std::function<void(std::string)> onEdit;      // the user typed (editable only)
  std::function<void()> onFocusLost;
  std::function<void()> onFocus;
  void OnCommand(int code) override;

 private:
  int dropDownCount_ = 8;
  int itemCount_ = 0;
  void FitDropDown();
};

enum class CheckState { Unchecked, Checked, Grayed };

// A check box. Three-state boxes leave the state to the handler: a click raises
// onClick and the handler sets the state it wants.
class CheckBox : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string caption;
    FontFace font = FontFace::Arial9;
  };
  bool Create(const CreateArgs& args);
  void SetState(CheckState state);
  CheckState State() const;
  std::function<void()> onClick;
  void OnCommand(int code) override;
};

// A radio button; buttons of one group are siblings created in a row, the first
// one starting the group.
class RadioButton : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string caption;
    bool startsGroup = false;
    FontFace font = FontFace::Arial9;
  };
  bool Create(const CreateArgs& args);
  void SetChecked(bool checked);
  bool Checked() const;
  std::function<void()> onClick;
  void OnCommand(int code) override;
};

// A flat 24 x 24 button showing a bitmap glyph (its bottom-left pixel is the
// transparent colour), or `fallbackText` when the glyph is missing.
class FlatButton : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string glyph;  // bitmap resource name
    std::string fallbackText;
    std::string toolTip;
  };
  bool Create(const CreateArgs& args);
  void* Glyph() const { return glyph_.get(); }  // the native bitmap, or null
  const std::string& FallbackText() const { return fallbackText_; }
  std::function<void()> onClick;
  void OnCommand(int code) override;

 private:
  std::shared_ptr<void> glyph_;
  std::string fallbackText_;
};

// A push button; the form's Enter and Escape keys click its default and cancel buttons.
class PushButton : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string caption;
    bool isDefault = false;
    FontFace font = FontFace::Arial9;
  };
  bool Create(const CreateArgs& args);
  std::function<void()> onClick;
  void OnCommand(int code) override;
};

// A bitmap drawn transparently (bottom-left pixel), centred in its bounds, or
// stretched down to fit; takes no clicks.
class Picture : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    std::string bitmap;  // resource name
  };
  // False also when the bitmap is missing (nothing is created then).
  bool Create(const CreateArgs& args);
  void* Bitmap() const { return bitmap_.get(); }  // the native bitmap

 private:
  std::shared_ptr<void> bitmap_;
};

// A filled rectangle with a dark outline (a colour swatch).
class Swatch : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    Rgb color = 0;
  };
  bool Create(const CreateArgs& args);
  void SetColor(Rgb color);
  Rgb Color() const { return color_; }

 private:
  Rgb color_ = 0;
};

// How the grid draws one row; the view answers it from its data.
struct GridRowStyle {
  std::string keyText;
  Rgb keyBackground = 0xFFFFFF;
  Rgb valueBackground = 0xFFFFFF;
  Rgb valueTextColor = 0;
};

struct GridRow {
  bool pickList = false;  // a drop-down of `items` that also takes typed text
  std::vector<std::string> items;
  bool ellipsis = false;  // a "..." button at the value cell's right
  bool selectable = true;  // false: a separator without a value control
};

// A key/value grid: two columns, keys drawn by the grid (not editable), one value
// control a row (a text field or an editable drop-down), scrolled vertically. Row
// r's value control has control id valueIdBase + r and its "..." button
// ellipsisIdBase + r.
class Grid : public Wnd {
 public:
  struct CreateArgs {
    WindowId parent = 0;
    Bounds bounds;
    int controlId = 0;
    int valueIdBase = 0;
    int ellipsisIdBase = 0;
    int keyColumnWidth = 64;
    int rowHeight = 20;
    int dropDownRows = 8;
    FontFace font = FontFace::Arial9;
  };
  Grid();
  ~Grid() override;
  bool Create(const CreateArgs& args, const std::vector<GridRow>& rows);

  int RowCount() const;
  // Appends a row; false when its controls cannot be made.
  bool AppendRow(const GridRow& row);
  // Removes a row; the rows below move up, their control ids with them.
  void RemoveRow(int row);
  // The row whose value control last had the focus (-1: none yet).
  int CurrentRow() const;
  // Focuses the row's value control, scrolling it into view.
  void SelectRow(int row);
  void SetValue(int row, std::string_view value);  // raises no handler
  std::string Value(int row) const;
  // Repaints every row through onStyle.
  void Restyle();

  std::function<GridRowStyle(int row)> onStyle;
  std::function<void(int row, std::string value)> onValueChanged;  // the user's edit
  std::function<void(int row)> onEditEnd;                          // a value control lost the focus
  std::function<void(int row)> onEllipsis;

  struct Impl;
  Impl* Internals() const { return impl_.get(); }  // the platform's part

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumora::platform
