// What the Windows widgets share: the fonts, bitmaps loaded from the plug-in's
// resources, small GDI owners, the one window procedure of the widget classes and
// the binding of a native window to its Wnd. Main thread.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/Widgets.h"

namespace lumora::platform::win32 {

// The font of a face, created once for the process.
HFONT FontOf(FontFace face);

// A BITMAP resource of this module; null when it is missing. The bitmap is freed
// with the last reference.
std::shared_ptr<void> LoadBitmapResource(const std::string& name);

// The Wnd a native window belongs to, or null (a window of no Wnd, or one whose
// Wnd is being destroyed).
Wnd* WndOf(HWND window);

// Creates a window of `className` (a system class, or one of the widget classes
// below) bound to `owner`; null when the system refuses. The widget classes are
// registered on first use.
HWND CreateWidgetWindow(Wnd& owner, const wchar_t* className, const std::string& text, DWORD style,
                        DWORD exStyle, const Bounds& bounds, HWND parent, int controlId);

extern const wchar_t* const kFormClass;
extern const wchar_t* const kPanelClass;
extern const wchar_t* const kGridClass;
extern const wchar_t* const kPaintedClass;  // pictures and swatches

// Horizontal (left to right) or vertical (top to bottom) linear gradient.
void FillGradient(HDC dc, const RECT& area, COLORREF from, COLORREF to, bool vertical);
void FillSolid(HDC dc, const RECT& area, COLORREF color);

// Draws `bitmap` with its bottom-left pixel's colour transparent, at (x, y) in
// the given size (0: its own).
void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width = 0, int height = 0);
SIZE BitmapSize(HBITMAP bitmap);

// Painting of the widgets the window procedure draws itself.
void PaintHeaderPanel(const HeaderPanel& panel, HWND window, HDC dc);
void PaintHintPanel(const HintPanel& panel, HWND window, HDC dc);
void PaintFlatButton(const FlatButton& button, const DRAWITEMSTRUCT& item);
void PaintPicture(const Picture& picture, HWND window, HDC dc);

// The grid's own messages; false for those it leaves to the default handling.
bool GridMessage(Grid& grid, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Selects an object into a device context for a scope.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() { SelectObject(dc_, previous_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A GDI object deleted with its owner.
class GdiObject {
 public:
  explicit GdiObject(HGDIOBJ object) : object_(object) {}
  ~GdiObject() {
    if (object_ != nullptr) DeleteObject(object_);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  HGDIOBJ Get() const { return object_; }

 private:
  HGDIOBJ object_;
};

// A memory device context compatible with the screen.
class MemoryDc {
 public:
  MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDc() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// The screen's device context for a scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace lumora::platform::win32
