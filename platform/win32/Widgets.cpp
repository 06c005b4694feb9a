// The widgets on Windows: classic controls (EDIT, COMBOBOX, BUTTON, STATIC) and a
// few window classes of our own (the form, the panels, the grid, pictures), all
// bound to their Wnd through a window property. Parents reflect WM_COMMAND,
// WM_DRAWITEM and the colour messages to the Wnd of the child that sent them.
#include "platform/Widgets.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/ThisModule.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WidgetSupport.h"
#include "platform/win32/WindowClass.h"

namespace lumora::platform {

using namespace win32;

namespace {

// Name of the window property that holds the Wnd pointer. WndOf reads it, WidgetProcedure and
// CreateWidgetWindow set it, and WM_NCDESTROY or Wnd::Destroy removes it.
constexpr wchar_t kWndProperty[] = L"LumoraWnd";

// A WindowId carries the HWND's value, so converting either way is a plain cast, and 0 stands for
// no window.
HWND Handle(WindowId id) { return reinterpret_cast<HWND>(id); }

// The three process-wide fonts, indexed in FontOf by the numeric value of FontFace; built on first
// use and deleted at process exit.
struct Fonts {
  HFONT fonts[3];
  Fonts() {
    ScreenDc screen;
    // Vertical pixels per logical inch of the screen, used to turn point sizes into pixel heights.
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    const auto make = [dpi](const wchar_t* face, int points, int weight) {
      // A negative height asks for the character height rather than the cell height; MulDiv
      // rounds, so 9 points at 96 dpi gives -12 and 8 points gives -11.
      return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
    };
    fonts[0] = make(L"Arial", 9, FW_NORMAL);
    fonts[1] = make(L"Arial", 9, FW_BOLD);
    fonts[2] = make(L"Tahoma", 8, FW_NORMAL);
  }
  // A font that failed to be created is null and is skipped.
  ~Fonts() {
    for (HFONT font : fonts) {
      if (font != nullptr) DeleteObject(font);
    }
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
};

void EnsureCommonControls() {
  // The static initialiser runs once per process, so later calls do nothing; ICC_WIN95_CLASSES
  // covers the tooltip class that SetToolTip uses.
  static const bool initialised = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)initialised;
}

LRESULT CALLBACK WidgetProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Each widget class is registered the first time this runs, with this window procedure.
// COLOR_BTNFACE + 1 follows the system rule that a class brush may be a system colour index plus
// one; a null brush leaves all background to painting.
const WindowClass& RegisteredClass(const wchar_t* name) {
  static const WindowClass form(kFormClass, WidgetProcedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  static const WindowClass panel(kPanelClass, WidgetProcedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  static const WindowClass grid(kGridClass, WidgetProcedure, nullptr);
  static const WindowClass painted(kPaintedClass, WidgetProcedure, nullptr);
  // Names are compared by pointer, so only the k...Class constants themselves match; equal text in
  // another buffer falls through to the painted class.
  if (name == kFormClass) return form;
  if (name == kPanelClass) return panel;
  if (name == kGridClass) return grid;
  return painted;
}

// The same pointer comparison applies here: a copy of a class name counts as a system class, and
// its window is bound after creation rather than through WM_NCCREATE.
bool IsWidgetClass(const wchar_t* name) {
  return name == kFormClass || name == kPanelClass || name == kGridClass || name == kPaintedClass;
}

// The colours a static, button or edit child is drawn with on our panels.
LRESULT ChildColors(HWND child, HDC dc, UINT message) {
  if (message == WM_CTLCOLOREDIT) return 0;  // left to the default
  // A transparent background lets the panel's own painting show behind the text.
  SetBkMode(dc, TRANSPARENT);
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // A Label that asked for a colour overrides the system text colour; any other child, or a window
  // with no Wnd, keeps COLOR_WINDOWTEXT.
  if (const auto* label = dynamic_cast<const Label*>(WndOf(child))) {
    if (label->UsesTextColor()) text = label->TextColor();
  }
  SetTextColor(dc, text);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // The returned brush paints the rest of the control. It is a system brush, so nothing here frees
  // it.
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// What a panel or form does with its children's messages.
bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // An lParam of 0 marks a menu or accelerator command rather than a control's notification,
      // so it is left to the default handling.
      if (lParam != 0) {
        if (Wnd* child = WndOf(reinterpret_cast<HWND>(lParam))) {
          // HIWORD of wParam is the control's notification code, such as BN_CLICKED or EN_CHANGE.
          child->OnCommand(HIWORD(wParam));
          result = 0;
          return true;
        }
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Only owner-drawn FlatButtons are painted here; other owner-drawn children fall through to
      // the default handling.
      if (const auto* button = dynamic_cast<const FlatButton*>(WndOf(item->hwndItem))) {
        PaintFlatButton(*button, *item);
        result = TRUE;
        return true;
      }
      return false;
    }
    // Colour messages are always answered, for any child, whether or not it has a Wnd.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      result = ChildColors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message);
      return true;
    default:
      return false;
  }
}

bool FormMessage(Form& form, HWND hwnd, UINT message, WPARAM wParam, LRESULT& result) {
  switch (message) {
    case WM_CLOSE:
      // Closing ends the modal loop with cancel and skips the default handling, so the window is
      // not destroyed; ShowModal hides it instead.
      form.EndModal(Form::kModalCancel);
      result = 0;
      return true;
    case WM_ACTIVATE:
      // The dialog stays in front of the host's editor windows.
      if (LOWORD(wParam) != WA_INACTIVE) {
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
      // Returning false lets the default handling of activation run as well.
      return false;
    default:
      return false;
  }
}

LRESULT CALLBACK WidgetProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // For our own classes, lpCreateParams is the owner Wnd passed by CreateWidgetWindow, so the
  // binding exists from the first message and WM_CREATE already reaches the Wnd.
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetPropW(hwnd, kWndProperty, creation->lpCreateParams);
  }
  Wnd* wnd = WndOf(hwnd);
  LRESULT result = 0;
  // Order matters: the grid's own messages first, then messages from children, then form
  // behaviour, then painting. The first handler that claims a message ends its handling.
  try {
    if (wnd != nullptr) {
      if (auto* grid = dynamic_cast<Grid*>(wnd)) {
        if (GridMessage(*grid, hwnd, message, wParam, lParam, result)) return result;
      }
      if (ReflectToChild(message, wParam, lParam, result)) return result;
      if (auto* form = dynamic_cast<Form*>(wnd)) {
        if (FormMessage(*form, hwnd, message, wParam, result)) return result;
      }
      // BeginPaint and EndPaint validate the update region even when the Wnd has no painter, so
      // WM_PAINT is not sent again and again.
      if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (const auto* header = dynamic_cast<const HeaderPanel*>(wnd)) PaintHeaderPanel(*header, hwnd, dc);
        if (const auto* hint = dynamic_cast<const HintPanel*>(wnd)) PaintHintPanel(*hint, hwnd, dc);
        if (const auto* picture = dynamic_cast<const Picture*>(wnd)) PaintPicture(*picture, hwnd, dc);
        // Swatches are filled with their colour and framed in black; they are not drawn for
        // WM_PRINTCLIENT.
        if (const auto* swatch = dynamic_cast<const Swatch*>(wnd)) {
          RECT client;
          GetClientRect(hwnd, &client);
          FillSolid(dc, client, swatch->Color());
          FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        EndPaint(hwnd, &paint);
        return 0;
      }
      // WM_PRINTCLIENT draws into the device context the sender passes in wParam, without
      // BeginPaint.
      if (message == WM_PRINTCLIENT) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (const auto* header = dynamic_cast<const HeaderPanel*>(wnd)) PaintHeaderPanel(*header, hwnd, dc);
        if (const auto* hint = dynamic_cast<const HintPanel*>(wnd)) PaintHintPanel(*hint, hwnd, dc);
        if (const auto* picture = dynamic_cast<const Picture*>(wnd)) PaintPicture(*picture, hwnd, dc);
        return 0;
      }
      // HTTRANSPARENT passes mouse input to the window beneath, so a picture never takes clicks.
      if (message == WM_NCHITTEST && dynamic_cast<const Picture*>(wnd) != nullptr) return HTTRANSPARENT;
    }
  } catch (...) {
    // When a handler throws, the procedure returns 0 rather than calling DefWindowProcW.
    return 0;  // nothing may unwind through the system's window procedure
  }
  // The property is removed on the last message a window gets, after the Wnd has seen it; the Wnd
  // object itself is not destroyed here.
  if (message == WM_NCDESTROY) RemovePropW(hwnd, kWndProperty);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Converts a UTF-16 offset into the byte offset of the same place in ACP text.
std::size_t AnsiOffset(const std::wstring& wide, DWORD offset) {
  // Offsets past the end are clamped. The prefix is converted so that multi-byte characters count
  // every byte: if the first character becomes two ACP bytes, UTF-16 offset 1 becomes byte offset
  // 2.
  const std::size_t end = std::min<std::size_t>(offset, wide.size());
  return FromWide(std::wstring_view(wide).substr(0, end), CP_ACP).size();
}

std::wstring WindowTextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  // One extra unit leaves room for the terminator that GetWindowTextW writes.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  // The copied count sets the size, since the reported length may exceed the text actually copied;
  // a failure gives an empty string.
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

void SetFontOf(HWND hwnd, FontFace face) {
  // FALSE asks for no immediate redraw, so the font shows when the control next paints.
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(face)), FALSE);
}

}  // namespace

namespace win32 {

// These pointers are the class identities that RegisteredClass and IsWidgetClass compare against.
const wchar_t* const kFormClass = L"LumoraForm";
const wchar_t* const kPanelClass = L"LumoraPanel";
const wchar_t* const kGridClass = L"LumoraGrid";
const wchar_t* const kPaintedClass = L"LumoraPainted";

HFONT FontOf(FontFace face) {
  // The fonts are created on the first call and shared afterwards; the face's numeric value
  // indexes them.
  static const Fonts fonts;
  return fonts.fonts[static_cast<int>(face)];
}

std::shared_ptr<void> LoadBitmapResource(const std::string& name) {
  const std::wstring wide = ToWide(name, CP_ACP);
  // LR_CREATEDIBSECTION loads a DIB section rather than a device-dependent bitmap, and a size of
  // 0, 0 keeps the resource's own size.
  HANDLE bitmap = LoadImageW(ThisModule(), wide.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  if (bitmap == nullptr) return nullptr;
  // DeleteObject runs when the last shared_ptr goes. A failed load returns empty, so the deleter
  // never sees null.
  return std::shared_ptr<void>(bitmap, [](void* handle) { DeleteObject(static_cast<HGDIOBJ>(handle)); });
}

Wnd* WndOf(HWND window) {
  // Windows of other code, and windows whose Wnd has been unbound, have no property and give null.
  return window == nullptr ? nullptr : static_cast<Wnd*>(GetPropW(window, kWndProperty));
}

HWND CreateWidgetWindow(Wnd& owner, const wchar_t* className, const std::string& text, DWORD style,
                        DWORD exStyle, const Bounds& bounds, HWND parent, int controlId) {
  // Common controls are initialised before any window is made, whatever its class.
  EnsureCommonControls();
  const bool ours = IsWidgetClass(className);
  // Our classes are created from the module they were registered in; system classes use this
  // module.
  HINSTANCE module = ours ? RegisteredClass(className).Module() : ThisModule();
  const std::wstring caption = ToWide(text, CP_ACP);
  // For a child, the menu parameter carries the control id that WM_COMMAND reports. For a
  // top-level window it would be a menu handle, so none is given.
  HMENU menu = (style & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)) : nullptr;
  HWND hwnd = CreateWindowExW(exStyle, className, caption.c_str(), style, bounds.left, bounds.top, bounds.width,
                              bounds.height, parent, menu, module, ours ? &owner : nullptr);
  // System classes don't read lpCreateParams, so they are bound after creation, and messages sent
  // during creation don't reach the Wnd.
  if (hwnd != nullptr && !ours) SetPropW(hwnd, kWndProperty, &owner);
  return hwnd;
}

}  // namespace win32

int MeasureText(FontFace font, std::string_view text) {
  ScreenDc screen;
  // Returns 0 when no screen DC can be had; an empty text also measures 0.
  if (screen.Get() == nullptr) return 0;
  // The font is selected only for the measurement, and the previous one is restored before the DC
  // is released.
  ScopedSelect select(screen.Get(), FontOf(font));
  const std::wstring wide = ToWide(text, CP_ACP);
  SIZE size{};
  GetTextExtentPoint32W(screen.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
  // The result is the width in pixels of the whole text in that font, at the screen's resolution.
  return size.cx;
}

bool HasBitmapResource(const std::string& name) {
  const std::wstring wide = ToWide(name, CP_ACP);
  // Tells whether the resource exists, without loading it.
  return FindResourceW(ThisModule(), wide.c_str(), reinterpret_cast<LPCWSTR>(RT_BITMAP)) != nullptr;
}

// GetActiveWindow answers for the calling thread only, and gives 0 when that thread has no active
// window.
WindowId ActiveWindow() { return reinterpret_cast<WindowId>(GetActiveWindow()); }

// ---- Wnd -------------------------------------------------------------------

struct Wnd::Native {
  // The tooltip window that SetToolTip creates for this Wnd; it is destroyed with the Native.
  HWND toolTip = nullptr;
  ~Native() {
    if (toolTip != nullptr) DestroyWindow(toolTip);
  }
};

Wnd::Wnd() : native_(std::make_unique<Native>()) {}

// The window goes with its Wnd, except in the cases where Destroy leaves it alone.
Wnd::~Wnd() { Destroy(); }

void Wnd::Destroy() {
  // Destroys any tooltip and leaves a fresh Native, so native_ is never null and SetToolTip still
  // works after the window is created again.
  native_.reset(new Native);
  HWND hwnd = Handle(id_);
  id_ = 0;
  // Does nothing when there is no window, when it is already gone, or when its property no longer
  // points to this Wnd because it was unbound or bound to another.
  if (hwnd == nullptr || !IsWindow(hwnd) || GetPropW(hwnd, kWndProperty) != this) return;
  // Unbound first: nothing the destruction sends reaches this object any more.
  RemovePropW(hwnd, kWndProperty);
  DestroyWindow(hwnd);
}

bool Wnd::Adopt(WindowId id, int controlId) {
  // Create methods pass their new window here, or 0 when creation failed, in which case the result
  // is false.
  id_ = id;
  controlId_ = controlId;
  return id_ != 0;
}

void Wnd::SetBounds(const Bounds& bounds) {
  // Every setter below does nothing while no window is adopted.
  if (id_ != 0) MoveWindow(Handle(id_), bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
}

Bounds Wnd::GetBounds() const { return WindowBounds(id_); }

void Wnd::SetVisible(bool visible) {
  // SW_SHOWNA shows the window without activating it, so showing a child doesn't take activation
  // from the form.
  if (id_ != 0) ::ShowWindow(Handle(id_), visible ? SW_SHOWNA : SW_HIDE);
}

// Reads only this window's own WS_VISIBLE bit, so a child of a hidden parent still counts as
// visible.
bool Wnd::IsVisible() const { return id_ != 0 && (GetWindowLongW(Handle(id_), GWL_STYLE) & WS_VISIBLE) != 0; }

void Wnd::SetEnabled(bool enabled) {
  if (id_ != 0) ::EnableWindow(Handle(id_), enabled);
}

void Wnd::SetText(std::string_view text) {
  if (id_ == 0) return;
  const std::wstring wide = ToWide(text, CP_ACP);
  SetWindowTextW(Handle(id_), wide.c_str());
}

std::string Wnd::Text() const { return id_ == 0 ? std::string() : FromWide(WindowTextOf(Handle(id_)), CP_ACP); }

void Wnd::SetToolTip(std::string_view text) {
  if (id_ == 0) return;
  HWND hwnd = Handle(id_);
  TOOLINFOW tool{};
  // uId names the control's own window (TTF_IDISHWND) and hwnd names its parent; TTF_SUBCLASS lets
  // the tooltip see the control's mouse messages without relaying them.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(hwnd);
  tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
  std::wstring wide = ToWide(text, CP_ACP);
  tool.lpszText = wide.data();
  if (native_->toolTip == nullptr) {
    // With no tooltip and no text there is nothing to do.
    if (text.empty()) return;
    // The tooltip is owned by the top-level window and made topmost, so it shows above the dialog.
    native_->toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                       GetAncestor(hwnd, GA_ROOT), nullptr, ThisModule(), nullptr);
    if (native_->toolTip == nullptr) return;
    // The tool is added once; later calls only change its text.
    SendMessageW(native_->toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  // Empty text removes the tooltip, and a later non-empty text creates a new one.
  if (text.empty()) {
    DestroyWindow(native_->toolTip);
    native_->toolTip = nullptr;
    return;
  }
  SendMessageW(native_->toolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Wnd::Focus() {
  if (id_ != 0) SetFocus(Handle(id_));
}

void Wnd::Invalidate() {
  // TRUE erases the background before the next WM_PAINT.
  if (id_ != 0) InvalidateRect(Handle(id_), nullptr, TRUE);
}

// ---- Form ------------------------------------------------------------------

bool Form::Create(const CreateArgs& args) {
  // Centres the form on the primary screen. For example, a 400-wide form on a 1920-wide screen
  // gets left 760, and a form wider than the screen is pinned at 0.
  const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - args.width) / 2);
  const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - args.height) / 2);
  // WS_EX_CONTROLPARENT lets IsDialogMessageW tab into the controls of nested panels.
  HWND hwnd = CreateWidgetWindow(*this, kFormClass, args.caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                 WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, {left, top, args.width, args.height},
                                 Handle(args.owner), 0);
  return Adopt(reinterpret_cast<WindowId>(hwnd), 0);
}

int Form::ClientWidth() const {
  RECT client{};
  if (id_ != 0) GetClientRect(Handle(id_), &client);
  // A client rectangle starts at 0, 0, so its right edge is its width; without a window the result
  // is 0.
  return client.right;
}

int Form::ClientHeight() const {
  RECT client{};
  if (id_ != 0) GetClientRect(Handle(id_), &client);
  return client.bottom;
}

struct Form::Modal {
  // Enter and Escape as a dialog takes them; false leaves the key to the control.
  static bool DialogKey(Form& form, const MSG& message) {
    // Only plain Enter and Escape key-downs are taken.
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)) return false;
    // A negative GetKeyState value means the key is down; with a modifier held, the key goes on to
    // the control.
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return false;
    HWND focus = GetFocus();
    // While any combo box on the focus chain is dropped down, Enter and Escape are left to it so
    // they close its list.
    for (HWND up = focus; up != nullptr; up = GetParent(up)) {
      wchar_t className[16] = {};
      GetClassNameW(up, className, 16);
      // lstrcmpiW ignores case, and the 16-unit buffer holds "ComboBox" in full.
      if (lstrcmpiW(className, L"ComboBox") == 0 && SendMessageW(up, CB_GETDROPPEDSTATE, 0, 0) != 0) return false;
    }
    // Escape clicks the cancel button if it has a handler; the key is consumed either way.
    if (message.wParam == VK_ESCAPE) {
      if (form.cancelButton != nullptr && form.cancelButton->onClick) form.cancelButton->onClick();
      return true;
    }
    // Enter on a focused push button clicks that button rather than the default one.
    if (auto* focused = dynamic_cast<PushButton*>(WndOf(focus))) {
      if (focused->onClick) focused->onClick();
      return true;
    }
    // Otherwise Enter clicks the default button, but only while it is visible; the key is consumed
    // even when nothing runs.
    if (form.defaultButton != nullptr && form.defaultButton->IsVisible() && form.defaultButton->onClick) {
      form.defaultButton->onClick();
    }
    return true;
  }
};

int Form::ShowModal() {
  HWND hwnd = Handle(id_);
  // A form with no window counts as cancelled.
  if (hwnd == nullptr) return kModalCancel;
  HWND owner = GetWindow(hwnd, GW_OWNER);
  // The owner is disabled only if it was enabled, and only then re-enabled, so an owner that was
  // already disabled stays disabled.
  const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
  if (disableOwner) ::EnableWindow(owner, FALSE);
  // EndModal sets modalResult_, so the value must be reset before the loop reads it.
  modalResult_ = kModalNone;
  ::ShowWindow(hwnd, SW_SHOW);
  SetForegroundWindow(hwnd);
  // Focus goes to the first tab stop, if there is one.
  if (HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetFocus(first);
  MSG message;
  // The loop ends when EndModal sets a result or when the window is destroyed.
  while (modalResult_ == kModalNone && IsWindow(hwnd)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 on WM_QUIT, which this loop has already taken from the queue.
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // the host's loop must see it too
      modalResult_ = kModalCancel;
      break;
    }
    // A return of -1 is an error: the loop ends, and the result below becomes cancel.
    if (got == -1) break;
    // Dialog keys and tab navigation apply only to messages for this form or its descendants;
    // everything else is dispatched normally.
    if (IsChild(hwnd, message.hwnd) || message.hwnd == hwnd) {
      if (Modal::DialogKey(*this, message)) continue;
      if (IsDialogMessageW(hwnd, &message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner first, so that activation returns to it when the form goes.
  if (disableOwner) ::EnableWindow(owner, TRUE);
  // The form is hidden, not destroyed, so it can be shown again.
  if (IsWindow(hwnd)) ::ShowWindow(hwnd, SW_HIDE);
  // A destroyed window or a GetMessageW error leaves kModalNone, which is reported as
  // kModalCancel.
  return modalResult_ == kModalNone ? kModalCancel : modalResult_;
}

void Form::EndModal(int result) {
  modalResult_ = result;
  // WM_NULL does nothing but makes GetMessageW return, so the loop rechecks modalResult_ even when
  // EndModal runs outside any message.
  if (id_ != 0) PostMessageW(Handle(id_), WM_NULL, 0, 0);  // wakes the loop
}

// ---- Panels ----------------------------------------------------------------

bool HeaderPanel::Create(const CreateArgs& args) {
  // PaintHeaderPanel reads the caption and look; the setters invalidate the panel so it repaints
  // with the new values.
  caption_ = args.caption;
  look_ = args.look;
  HWND hwnd = CreateWidgetWindow(*this, kPanelClass, {}, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                                 args.bounds, Handle(args.parent), args.controlId);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void HeaderPanel::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Invalidate();
}

void HeaderPanel::SetLook(const HeaderLook& look) {
  look_ = look;
  Invalidate();
}

bool HintPanel::Create(const CreateArgs& args) {
  caption_ = args.caption;
  text_ = args.text;
  // The glyph stays null when the resource is missing, and creation goes on regardless.
  glyph_ = LoadBitmapResource(args.questionGlyph);
  HWND hwnd = CreateWidgetWindow(*this, kPanelClass, {}, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                                 args.bounds, Handle(args.parent), args.controlId);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

// ---- Classic controls ------------------------------------------------------

struct Label::Mouse {
  // Identifies this subclass among any others on the same window.
  static constexpr UINT_PTR kSubclassId = 1;

  // Watches the mouse over a label that takes it; the label is reached only while
  // the window is still bound to it.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR data) {
    auto* label = reinterpret_cast<Label*>(data);
    try {
      // The pointer in data is used only while the window's property still names this label, so a
      // label that is already destroyed or unbound isn't touched.
      if (WndOf(hwnd) == label) {
        // hovered_ makes the enter event fire once per visit. TrackMouseEvent is requested at that
        // point so WM_MOUSELEAVE arrives when the pointer leaves.
        if (message == WM_MOUSEMOVE && !label->hovered_) {
          label->hovered_ = true;
          TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
          TrackMouseEvent(&track);
          if (label->onMouseEnter) label->onMouseEnter();
        } else if (message == WM_MOUSELEAVE && label->hovered_) {
          label->hovered_ = false;
          if (label->onMouseLeave) label->onMouseLeave();
        }
      }
    } catch (...) {
      // nothing may unwind through the system's window procedure
    }
    // The subclass removes itself on the window's last message.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &Procedure, kSubclassId);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
};

bool Label::Create(const CreateArgs& args) {
  textColor_ = args.textColor;
  useTextColor_ = args.useTextColor;
  // SS_NOPREFIX shows '&' literally. SS_NOTIFY is needed for STN_CLICKED, which OnCommand turns
  // into onClick.
  const DWORD style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX | (args.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) |
                      (args.takesMouse ? SS_NOTIFY : 0);
  HWND hwnd = CreateWidgetWindow(*this, L"STATIC", args.text, style, 0, args.bounds, Handle(args.parent),
                                 args.controlId);
  if (hwnd != nullptr) SetFontOf(hwnd, args.font);
  // Without the subclass the label couldn't report enter and leave, so the window isn't kept: it
  // is destroyed and Create returns false.
  if (hwnd != nullptr && args.takesMouse &&
      !SetWindowSubclass(hwnd, &Mouse::Procedure, Mouse::kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    DestroyWindow(hwnd);
    hwnd = nullptr;
  }
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void Label::SetTextColor(Rgb color) {
  textColor_ = color;
  useTextColor_ = true;
  Invalidate();
}

void Label::OnCommand(int code) {
  if (code == STN_CLICKED && onClick) onClick();
}

bool TextBox::Create(const CreateArgs& args) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
  HWND hwnd = CreateWidgetWindow(*this, L"EDIT", args.text, style, args.border ? WS_EX_CLIENTEDGE : 0, args.bounds,
                                 Handle(args.parent), args.controlId);
  if (hwnd != nullptr) SetFontOf(hwnd, args.font);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void TextBox::GetSelection(std::size_t& start, std::size_t& length) const {
  DWORD first = 0;
  DWORD last = 0;
  // EM_GETSEL gives UTF-16 offsets, which are converted to byte offsets in the ACP text that
  // Text() returns.
  if (id_ != 0) SendMessageW(Handle(id_), EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
  const std::wstring wide = id_ == 0 ? std::wstring() : WindowTextOf(Handle(id_));
  start = AnsiOffset(wide, first);
  // For example, text L"xy" with a selection from 0 to 2 in a single-byte code page gives start 0
  // and length 2.
  length = AnsiOffset(wide, last) - start;
}

void TextBox::SetCaret(std::size_t position) {
  if (id_ == 0) return;
  const std::wstring wide = WindowTextOf(Handle(id_));
  // Back from bytes to UTF-16 units: the prefix of `position` bytes.
  const std::string text = FromWide(wide, CP_ACP);
  // For example, if the text's first character is two ACP bytes and position is 3, the prefix
  // covers that character and one more, so the caret goes at UTF-16 offset 2.
  const std::wstring prefix = ToWide(std::string_view(text).substr(0, std::min(position, text.size())), CP_ACP);
  // Equal start and end place the caret with nothing selected.
  SendMessageW(Handle(id_), EM_SETSEL, prefix.size(), prefix.size());
}

void TextBox::OnCommand(int code) {
  if (code == EN_CHANGE && onChange) onChange();
  if (code == EN_KILLFOCUS && onFocusLost) onFocusLost();
  if (code == EN_SETFOCUS && onFocus) onFocus();
}

bool ComboBox::Create(const CreateArgs& args) {
  // At least one line is always shown in the drop-down.
  dropDownCount_ = std::max(1, args.dropDownCount);
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL |
                      (args.editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
  Bounds bounds = args.bounds;
  // The height given at creation is provisional; FitDropDown resets it once the field height is
  // known.
  bounds.height = 200;
  HWND hwnd = CreateWidgetWindow(*this, L"COMBOBOX", {}, style, 0, bounds, Handle(args.parent), args.controlId);
  if (hwnd == nullptr) return Adopt(0, args.controlId);
  SetFontOf(hwnd, args.font);
  // A wParam of -1 sets the height of the selection field rather than of the list items.
  if (args.fieldHeight > 0) SendMessageW(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), args.fieldHeight);
  Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
  FitDropDown();
  return true;
}

void ComboBox::FitDropDown() {
  HWND hwnd = Handle(id_);
  RECT field{};  // a combo box's client area is its closed field
  GetClientRect(hwnd, &field);
  const int itemHeight = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0));
  // Shows between one and dropDownCount_ items; with no items, one empty line is kept.
  const int shown = std::max(1, std::min(itemCount_, dropDownCount_));
  const Bounds bounds = GetBounds();
  // The window's height includes the list. For example, a 21-pixel field, 16-pixel items, 3 items
  // and a limit of 8 give 21 + 48 + 2 = 71.
  SetWindowPos(hwnd, nullptr, 0, 0, bounds.width, field.bottom + shown * itemHeight + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
  if (id_ == 0) return;
  HWND hwnd = Handle(id_);
  // The old items are cleared first, so the list holds exactly `items`, in their given order.
  SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) {
    const std::wstring wide = ToWide(item, CP_ACP);
    SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  itemCount_ = static_cast<int>(items.size());
  FitDropDown();
}

void ComboBox::SetSelectedIndex(int index) {
  if (id_ != 0) SendMessageW(Handle(id_), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int ComboBox::SelectedIndex() const {
  // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected, the same value returned when there is
  // no window.
  return id_ == 0 ? -1 : static_cast<int>(SendMessageW(Handle(id_), CB_GETCURSEL, 0, 0));
}

std::string ComboBox::ItemText(int index) const {
  if (id_ == 0 || index < 0) return {};
  const LRESULT length = SendMessageW(Handle(id_), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  // CB_ERR here means the index is out of range.
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(Handle(id_), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  // Cuts the string to the reported length, dropping the terminator.
  text.resize(static_cast<std::size_t>(length));
  return FromWide(text, CP_ACP);
}

void ComboBox::OnCommand(int code) {
  switch (code) {
    case CBN_SELCHANGE:
      if (onSelect) onSelect(SelectedIndex());
      break;
    case CBN_EDITCHANGE:
      // CBN_EDITCHANGE comes only from editable combo boxes, and the field's text is passed to
      // onEdit.
      if (onEdit) onEdit(Text());
      break;
    case CBN_KILLFOCUS:
      if (onFocusLost) onFocusLost();
      break;
    case CBN_SETFOCUS:
      if (onFocus) onFocus();
      break;
    default:
      break;
  }
}

bool CheckBox::Create(const CreateArgs& args) {
  // A BS_3STATE box doesn't change its own state when clicked, so onClick must call SetState.
  HWND hwnd = CreateWidgetWindow(*this, L"BUTTON", args.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE, 0,
                                 args.bounds, Handle(args.parent), args.controlId);
  if (hwnd != nullptr) SetFontOf(hwnd, args.font);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void CheckBox::SetState(CheckState state) {
  // The state's numeric value indexes this table, so the table's order follows CheckState's.
  static constexpr WPARAM kChecks[] = {BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE};
  if (id_ != 0) SendMessageW(Handle(id_), BM_SETCHECK, kChecks[static_cast<int>(state)], 0);
}

CheckState CheckBox::State() const {
  const LRESULT check = id_ == 0 ? BST_UNCHECKED : SendMessageW(Handle(id_), BM_GETCHECK, 0, 0);
  if (check == BST_CHECKED) return CheckState::Checked;
  // Anything other than checked or indeterminate, including having no window, reads as unchecked.
  return check == BST_INDETERMINATE ? CheckState::Grayed : CheckState::Unchecked;
}

void CheckBox::OnCommand(int code) {
  if (code == BN_CLICKED && onClick) onClick();
}

bool RadioButton::Create(const CreateArgs& args) {
  // The system checks an auto radio button when it is clicked and clears the others in its group;
  // WS_GROUP starts a new group at this button.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (args.startsGroup ? WS_GROUP : 0);
  HWND hwnd = CreateWidgetWindow(*this, L"BUTTON", args.caption, style, 0, args.bounds, Handle(args.parent),
                                 args.controlId);
  if (hwnd != nullptr) SetFontOf(hwnd, args.font);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void RadioButton::SetChecked(bool checked) {
  if (id_ != 0) SendMessageW(Handle(id_), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool RadioButton::Checked() const { return id_ != 0 && SendMessageW(Handle(id_), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void RadioButton::OnCommand(int code) {
  if (code == BN_CLICKED && onClick) onClick();
}

bool FlatButton::Create(const CreateArgs& args) {
  glyph_ = LoadBitmapResource(args.glyph);
  fallbackText_ = args.fallbackText;
  // BS_OWNERDRAW makes the parent receive WM_DRAWITEM, which ReflectToChild passes to
  // PaintFlatButton; the fallback text also becomes the window text.
  HWND hwnd = CreateWidgetWindow(*this, L"BUTTON", args.fallbackText, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0,
                                 args.bounds, Handle(args.parent), args.controlId);
  if (hwnd != nullptr) SetFontOf(hwnd, FontFace::Arial9Bold);
  // The tooltip needs the window, so it is set only after a successful adoption.
  if (!Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId)) return false;
  SetToolTip(args.toolTip);
  return true;
}

void FlatButton::OnCommand(int code) {
  if (code == BN_CLICKED && onClick) onClick();
}

bool PushButton::Create(const CreateArgs& args) {
  // BS_DEFPUSHBUTTON sets the default look, but Enter is handled by Form::Modal::DialogKey before
  // IsDialogMessageW sees it.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (args.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
  HWND hwnd = CreateWidgetWindow(*this, L"BUTTON", args.caption, style, 0, args.bounds, Handle(args.parent),
                                 args.controlId);
  if (hwnd != nullptr) SetFontOf(hwnd, args.font);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void PushButton::OnCommand(int code) {
  if (code == BN_CLICKED && onClick) onClick();
}

bool Picture::Create(const CreateArgs& args) {
  bitmap_ = LoadBitmapResource(args.bitmap);
  // Without its bitmap no window is made, and Create returns false.
  if (bitmap_ == nullptr) return false;
  // WS_DISABLED and WS_EX_TRANSPARENT, together with HTTRANSPARENT in the window procedure, keep
  // the picture out of mouse and keyboard input and let the siblings beneath it paint first.
  HWND hwnd = CreateWidgetWindow(*this, kPaintedClass, {}, WS_CHILD | WS_VISIBLE | WS_DISABLED, WS_EX_TRANSPARENT,
                                 args.bounds, Handle(args.parent), args.controlId);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

bool Swatch::Create(const CreateArgs& args) {
  // The colour is stored before creation so that the first WM_PAINT uses it.
  color_ = args.color;
  HWND hwnd = CreateWidgetWindow(*this, kPaintedClass, {}, WS_CHILD | WS_VISIBLE, 0, args.bounds, Handle(args.parent),
                                 args.controlId);
  return Adopt(reinterpret_cast<WindowId>(hwnd), args.controlId);
}

void Swatch::SetColor(Rgb color) {
  // Invalidate repaints with the new colour; before the window exists, only the stored value
  // changes.
  color_ = color;
  Invalidate();
}

}  // namespace lumora::platform
