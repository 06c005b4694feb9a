// How the widgets of our own classes look: the labelled panel's header band, the
// hint panel's tab and body, flat buttons and transparent pictures.
#include <windows.h>

#include <algorithm>

#include "platform/ColorShades.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WidgetSupport.h"

namespace lumora::platform {

using namespace win32;

namespace {

// Shifts 0, 8 and 16 pick red, green and blue out of a COLORREF.
int Channel(COLORREF color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

COLORREF Mix(COLORREF from, COLORREF to, int step, int steps) {
  const auto mix = [&](int shift) {
    const int a = Channel(from, shift);
    const int b = Channel(to, shift);
    // Step 0 gives `from` and step steps-1 gives `to` exactly; red 0 to 200 over 5 steps gives 0 +
    // 200*2/4 = 100 at step 2. With steps of 0 or 1 there is no division and `from` is returned.
    return steps <= 1 ? a : a + (b - a) * step / (steps - 1);
  };
  return RGB(mix(0), mix(8), mix(16));
}

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
  // The selection is declared after the pen, so it is undone before the pen is deleted; LineTo
  // leaves out the end point.
  GdiObject pen(CreatePen(PS_SOLID, 1, color));
  ScopedSelect select(dc, pen.Get());
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// The area is taken by value because DrawTextW may change the rectangle. DT_NOPREFIX keeps an
// ampersand in the text from becoming an underline.
void DrawTextIn(HDC dc, const std::string& text, RECT area, FontFace font, COLORREF color, UINT format) {
  ScopedSelect select(dc, FontOf(font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  std::wstring wide = ToWide(text, CP_ACP);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area, format | DT_NOPREFIX);
}

}  // namespace

namespace win32 {

void FillSolid(HDC dc, const RECT& area, COLORREF color) {
  // Uses the DC's stock brush with its colour set, so no brush is created; the DC brush colour
  // stays changed afterwards.
  SetDCBrushColor(dc, color);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void FillGradient(HDC dc, const RECT& area, COLORREF from, COLORREF to, bool vertical) {
  // One one-pixel strip per row (vertical) or column. A width of 100 gives steps 0 to 99. An empty
  // or inverted area gives steps of 0 or less and draws nothing.
  const int steps = vertical ? area.bottom - area.top : area.right - area.left;
  for (int i = 0; i < steps; ++i) {
    const RECT line = vertical ? RECT{area.left, area.top + i, area.right, area.top + i + 1}
                               : RECT{area.left + i, area.top, area.left + i + 1, area.bottom};
    FillSolid(dc, line, Mix(from, to, i, steps));
  }
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  // bmHeight is negative for top-down bitmaps, hence abs. If GetObjectW fails, info stays zeroed
  // and the size is 0 x 0.
  return {info.bmWidth, std::abs(info.bmHeight)};
}

void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height) {
  const SIZE size = BitmapSize(bitmap);
  if (size.cx == 0 || size.cy == 0) return;
  // A width or height of 0 or less means the bitmap's own size.
  width = width > 0 ? width : size.cx;
  height = height > 0 ? height : size.cy;
  MemoryDc source;
  ScopedSelect selectSource(source.Get(), bitmap);
  // The bottom-left pixel's colour is taken as the transparent one.
  const COLORREF transparent = GetPixel(source.Get(), 0, size.cy - 1);
  // The mask: white where the picture is transparent, black elsewhere.
  MemoryDc maskDc;
  GdiObject mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
  ScopedSelect selectMask(maskDc.Get(), mask.Get());
  SetBkColor(source.Get(), transparent);
  // Copying colour to a monochrome bitmap turns pixels of the source's background colour white and
  // all others black.
  BitBlt(maskDc.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
  // The picture with its transparent pixels black.
  MemoryDc imageDc;
  GdiObject image(CreateCompatibleBitmap(dc, size.cx, size.cy));
  ScopedSelect selectImage(imageDc.Get(), image.Get());
  BitBlt(imageDc.Get(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
  // Blitting a monochrome bitmap onto a colour DC maps its white bits to this background colour
  // and its black bits to the text colour, so the mask stays pure white and black.
  SetBkColor(imageDc.Get(), RGB(255, 255, 255));
  SetTextColor(imageDc.Get(), RGB(0, 0, 0));
  constexpr DWORD kDestinationAndNotSource = 0x00220326;
  // Where the mask is white, ANDing with the inverted mask clears the picture's pixel to black;
  // where it is black, the picture is kept.
  BitBlt(imageDc.Get(), 0, 0, size.cx, size.cy, maskDc.Get(), 0, 0, kDestinationAndNotSource);
  // Cut the opaque pixels out of the background, then fill them with the picture.
  const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
  const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
  // COLORONCOLOR drops rows and columns when shrinking instead of blending them, so mask and
  // picture scale alike.
  const int mode = SetStretchBltMode(dc, COLORONCOLOR);
  // SRCAND with the mask blacks out the opaque area and keeps the background elsewhere; SRCPAINT
  // then ORs in the picture, whose transparent pixels are black and leave the background
  // untouched.
  StretchBlt(dc, x, y, width, height, maskDc.Get(), 0, 0, size.cx, size.cy, SRCAND);
  StretchBlt(dc, x, y, width, height, imageDc.Get(), 0, 0, size.cx, size.cy, SRCPAINT);
  // The caller's stretch mode and colours are restored.
  SetStretchBltMode(dc, mode);
  SetTextColor(dc, text);
  SetBkColor(dc, background);
}

}  // namespace win32

void win32::PaintHeaderPanel(const HeaderPanel& panel, HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  FillSolid(dc, client, face);
  const HeaderLook& look = panel.Look();
  const FontFace font = look.bold ? FontFace::Arial9Bold : FontFace::Arial9;
  // The gradient's right end: the client width less gradientMargin, with the margin clamped to
  // 0..width. A width of 300 and a margin of 50 give 250.
  const int w = client.right - std::clamp(look.gradientMargin, 0, int(client.right));
  if (!look.lite) {
    // The default accent is taken once, from the menu highlight of the day the module loads.
    static const Rgb defaultAccent = DefaultAccent(GetSysColor(COLOR_MENUHILIGHT));
    // With autoColor the accent follows the current menu highlight on every paint.
    const COLORREF accent = look.autoColor ? GetSysColor(COLOR_MENUHILIGHT) : defaultAccent;
    // Row pairs: rows 0-1 shadow line, rows 2-20 accent band, row 21 shadow line. The pixels that
    // follow round the top-left corner.
    FillGradient(dc, {2, 0, w, 2}, shadow, face, false);
    FillGradient(dc, {0, 2, w, 21}, LightAccent(accent), face, false);
    FillGradient(dc, {0, 21, w, 22}, shadow, face, false);
    SetPixel(dc, 1, 1, shadow);
    SetPixel(dc, 1, 0, LightenRounded(shadow, 45));
    SetPixel(dc, 0, 1, LightenRounded(shadow, 45));
    SetPixel(dc, 2, 2, LightenRounded(shadow, 35));
  }
  // The two-pixel left edge from row 2 down is drawn in lite mode too.
  FillGradient(dc, {0, 2, 2, client.bottom}, shadow, face, true);
  DrawTextIn(dc, panel.Caption(), {7, 4, client.right, 22}, font, GetSysColor(COLOR_WINDOWTEXT),
             DT_LEFT | DT_TOP | DT_SINGLELINE);
}

void win32::PaintHintPanel(const HintPanel& panel, HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  FillSolid(dc, client, face);
  const int w = client.right;
  const int h = client.bottom - HintPanel::kBandHeight;
  // The tab's width: caption width plus 32, leaving 8 pixels past the text that starts at x 24;
  // 100 when there is no caption.
  const int t = panel.Caption().empty() ? 100 : MeasureText(FontFace::Arial9, panel.Caption()) + 32;
  const COLORREF border = RGB(178, 178, 162);
  const COLORREF tab = RGB(214, 214, 198);
  {
    GdiObject pen(CreatePen(PS_SOLID, 1, border));
    GdiObject tabBrush(CreateSolidBrush(tab));
    ScopedSelect selectPen(dc, pen.Get());
    {
      ScopedSelect selectBrush(dc, tabBrush.Get());
      // The tab goes first; the body, from row 20 down, overlaps its lower edge.
      RoundRect(dc, 0, 0, t, 25, 6, 6);
    }
    // GetSysColorBrush gives a system brush that is not deleted, so it is not wrapped in a
    // GdiObject.
    ScopedSelect selectBrush(dc, GetSysColorBrush(COLOR_INFOBK));
    RoundRect(dc, 0, 20, w, h, 6, 6);
  }
  // Repainting row 20 under the tab in the tab colour erases the body's top border there, joining
  // tab and body.
  Line(dc, 1, 20, t - 1, 20, tab);
  // Corners softened, then the inner bevel.
  SetPixel(dc, 0, 0, Darken(face, 8));
  SetPixel(dc, t - 1, 0, Darken(face, 8));
  SetPixel(dc, w - 1, 20, Darken(face, 3));
  SetPixel(dc, 0, h - 1, Darken(face, 3));
  SetPixel(dc, w - 1, h - 1, Darken(face, 3));
  SetPixel(dc, t, 20, RGB(213, 213, 191));
  Line(dc, t, 21, w - 2, 21, RGB(224, 224, 200));
  Line(dc, 2, h - 2, w - 2, h - 2, RGB(224, 224, 200));
  Line(dc, 1, 21, 1, h - 2, RGB(224, 224, 200));
  Line(dc, w - 2, 22, w - 2, h - 2, RGB(224, 224, 200));
  Line(dc, t, 22, w - 3, 22, RGB(240, 240, 212));
  Line(dc, 3, h - 3, w - 3, h - 3, RGB(240, 240, 212));
  Line(dc, 2, 23, 2, h - 3, RGB(240, 240, 212));
  Line(dc, 2, 1, t - 2, 1, RGB(205, 205, 189));
  Line(dc, 1, 2, 1, 21, RGB(205, 205, 189));
  Line(dc, t - 2, 2, t - 2, 20, RGB(205, 205, 189));
  Line(dc, 3, 2, t - 3, 2, RGB(209, 209, 193));
  SetPixel(dc, 1, 1, RGB(199, 199, 183));
  SetPixel(dc, t - 2, 1, RGB(199, 199, 183));
  // The glyph is scaled into a 17 x 17 square left of the caption.
  if (panel.Glyph() != nullptr) DrawTransparentBitmap(dc, static_cast<HBITMAP>(panel.Glyph()), 4, 2, 17, 17);
  DrawTextIn(dc, panel.Caption(), {24, 4, t, 20}, FontFace::Arial9, GetSysColor(COLOR_WINDOWTEXT),
             DT_LEFT | DT_TOP | DT_SINGLELINE);
  DrawTextIn(dc, panel.HintText(), {8, 27, w - 8, h - 4}, FontFace::Arial9, GetSysColor(COLOR_INFOTEXT),
             DT_LEFT | DT_TOP | DT_WORDBREAK | DT_END_ELLIPSIS);
}

void win32::PaintFlatButton(const FlatButton& button, const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  FillSolid(dc, area, GetSysColor(COLOR_BTNFACE));
  // A pressed button gets a sunken edge, and its contents shift one pixel right and down.
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawEdge(dc, &area, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  const int shift = pressed ? 1 : 0;
  if (button.Glyph() != nullptr) {
    auto* bitmap = static_cast<HBITMAP>(button.Glyph());
    const SIZE size = BitmapSize(bitmap);
    // Centred by the bitmap's own size, which is also the drawn size.
    DrawTransparentBitmap(dc, bitmap, (area.right - size.cx) / 2 + shift, (area.bottom - size.cy) / 2 + shift);
  } else {
    RECT text{area.left + shift, area.top + shift, area.right + shift, area.bottom + shift};
    DrawTextIn(dc, button.FallbackText(), text, FontFace::Arial9Bold, GetSysColor(COLOR_BTNTEXT),
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = area;
    // The focus rectangle sits 3 pixels inside the edge.
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

void win32::PaintPicture(const Picture& picture, HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));  // the parents are button-face coloured
  if (picture.Bitmap() == nullptr) return;
  auto* bitmap = static_cast<HBITMAP>(picture.Bitmap());
  const SIZE size = BitmapSize(bitmap);
  // Centred; a picture larger than its place shrinks to it, keeping its shape.
  int width = size.cx;
  int height = size.cy;
  // The smaller ratio makes both sides fit; 200 x 100 in 100 x 100 gives 0.5, so 100 x 50 drawn at
  // y 25. max(1, ...) keeps a side from truncating to 0, which DrawTransparentBitmap would read as
  // the bitmap's own size.
  if (width > client.right || height > client.bottom) {
    const double scale = std::min(double(client.right) / width, double(client.bottom) / height);
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
  }
  DrawTransparentBitmap(dc, bitmap, (client.right - width) / 2, (client.bottom - height) / 2, width, height);
}

}  // namespace lumora::platform
