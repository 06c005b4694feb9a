// The key/value grid on Windows: a window of our grid class that draws the key
// column and the cell lines itself and holds one value control a row (a borderless
// EDIT, or an editable COMBOBOX for rows with a pick list) plus a "..." button for
// rows that have one. It scrolls by moving those controls.
#include <windows.h>

#include <algorithm>

#include "platform/win32/WideText.h"
#include "platform/win32/WidgetSupport.h"

namespace lumora::platform {

using namespace win32;

namespace {

// Width in pixels of the "..." button at a row's right edge; the value control is that much
// narrower.
constexpr int kEllipsisWidth = 18;
// Light grey for each row's bottom line and the line between the key and value columns.
constexpr COLORREF kLineColor = RGB(192, 192, 192);

HWND Handle(WindowId id) { return reinterpret_cast<HWND>(id); }

// The buffer holds one more character for the terminator; resizing to the copied count (never
// below zero) drops it and any shortfall if the text shrank meanwhile.
std::wstring TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

}  // namespace

// Row i lies at i * rowHeight - scrollTop in client coordinates, and its controls carry the ids
// valueIdBase + i and ellipsisIdBase + i, which RemoveRow keeps in step with the index.
struct Grid::Impl {
  struct Row {
    GridRow spec;
    HWND value = nullptr;     // owned by the grid window: destroyed with it
    HWND ellipsis = nullptr;  // likewise
  };
  CreateArgs args;
  std::vector<Row> rows;
  int scrollTop = 0;
  int currentRow = -1;  // the row whose value control last had the focus
  bool settingValue = false;  // programmatic changes raise no handler

  // The scrollable extent, e.g. 5 rows of 20 pixels give 101; the scroll bar and ScrollTo both
  // take their limits from it.
  int ContentHeight() const { return static_cast<int>(rows.size()) * args.rowHeight + 1; }

  // Matches a row's value control or its button by a linear search; -1 for any window the grid
  // does not hold.
  int RowOf(HWND control) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].value == control || rows[i].ellipsis == control) return static_cast<int>(i);
    }
    return -1;
  }

  void UpdateScrollBar(HWND grid) {
    RECT client;
    GetClientRect(grid, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range 0..ContentHeight-1 with a page of the client height lets the thumb reach
    // ContentHeight - clientHeight.
    info.nMax = ContentHeight() - 1;
    info.nPage = static_cast<UINT>(client.bottom);
    // Clamped here as well, so a grown window or fewer rows leave no blank space below the last
    // row; e.g. content 101 and client 60 allow 0..41.
    scrollTop = std::clamp(scrollTop, 0, std::max(0, ContentHeight() - static_cast<int>(client.bottom)));
    info.nPos = scrollTop;
    SetScrollInfo(grid, SB_VERT, &info, TRUE);
  }

  void Layout(HWND grid) {
    RECT client;
    GetClientRect(grid, &client);
    const int valueLeft = args.keyColumnWidth + 1;
    // At least 10 pixels, even when the grid is narrower than its key column.
    const int valueWidth = std::max(10, static_cast<int>(client.right) - valueLeft);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int top = static_cast<int>(i) * args.rowHeight - scrollTop;
      const Row& row = rows[i];
      const int buttonWidth = row.ellipsis != nullptr ? kEllipsisWidth : 0;
      if (row.value != nullptr) {
        if (row.spec.pickList) {
          // A combo box's height covers its closed field plus the dropped list of dropDownRows
          // rows.
          SetWindowPos(row.value, nullptr, valueLeft, top, valueWidth - buttonWidth, args.rowHeight * (args.dropDownRows + 1),
                       SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
          // Inset so the edit leaves the row's bottom line and the column line visible.
          SetWindowPos(row.value, nullptr, valueLeft + 2, top + 2, valueWidth - buttonWidth - 3, args.rowHeight - 3,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        }
      }
      if (row.ellipsis != nullptr) {
        // Above the row's bottom line, which stays visible.
        SetWindowPos(row.ellipsis, nullptr, static_cast<int>(client.right) - kEllipsisWidth, top, kEllipsisWidth,
                     args.rowHeight - 1, SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
    // Rows outside the view are positioned too, just outside the client; the grid itself is
    // repainted for its key column and lines.
    InvalidateRect(grid, nullptr, TRUE);
  }

  void ScrollTo(HWND grid, int top) {
    RECT client;
    GetClientRect(grid, &client);
    const int limit = std::max(0, ContentHeight() - static_cast<int>(client.bottom));
    const int wanted = std::clamp(top, 0, limit);
    if (wanted == scrollTop) return;
    scrollTop = wanted;
    UpdateScrollBar(grid);
    Layout(grid);
  }

  // Appends a row with its value control (and "..." button); false when the system refuses one.
  bool AddRow(HWND grid, const GridRow& spec) {
    Row row{spec};
    // The new row's index, since it is appended at the end.
    const int id = static_cast<int>(rows.size());
    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(grid, GWLP_HINSTANCE));
    const HFONT font = FontOf(args.font);
    // A row that is not selectable gets no controls; SetValue and Value then do nothing for it.
    if (row.spec.selectable) {
      const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                          (row.spec.pickList ? CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL : ES_AUTOHSCROLL);
      row.value = CreateWindowExW(0, row.spec.pickList ? L"COMBOBOX" : L"EDIT", L"", style, 0, 0, 10, 10, grid,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.valueIdBase + id)), module, nullptr);
      // A failure leaves rows as it was.
      if (row.value == nullptr) return false;
      SendMessageW(row.value, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      if (row.spec.pickList) {
        // The closed field fills the row.
        SendMessageW(row.value, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), args.rowHeight - 6);
        for (const std::string& item : row.spec.items) {
          const std::wstring wide = ToWide(item, CP_ACP);
          SendMessageW(row.value, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
      }
      if (row.spec.ellipsis) {
        row.ellipsis = CreateWindowExW(0, L"BUTTON", L"...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 10, 10, grid,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.ellipsisIdBase + id)), module,
                                       nullptr);
        // Without its button the row is not added, so its value control goes too and no child
        // remains with an id no row owns.
        if (row.ellipsis == nullptr) {
          DestroyWindow(row.value);
          return false;
        }
        SendMessageW(row.ellipsis, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      }
    }
    rows.push_back(std::move(row));
    return true;
  }

  void EnsureVisible(HWND grid, int row) {
    RECT client;
    GetClientRect(grid, &client);
    // E.g. rowHeight 20, client 50, scrollTop 0, row 3: top 60 and 80 > 50, so it scrolls to 30,
    // bringing the row's bottom to the client's bottom.
    const int top = row * args.rowHeight;
    if (top < scrollTop) {
      ScrollTo(grid, top);
    } else if (top + args.rowHeight > scrollTop + client.bottom) {
      ScrollTo(grid, top + args.rowHeight - static_cast<int>(client.bottom));
    }
  }
};

// The Impl exists before the window, since GridMessage answers nothing without it.
bool Grid::Create(const CreateArgs& args, const std::vector<GridRow>& rows) {
  impl_ = std::make_unique<Impl>();
  impl_->args = args;
  HWND grid = CreateWidgetWindow(*this, kGridClass, {}, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN | WS_TABSTOP,
                                 WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, args.bounds, Handle(args.parent),
                                 args.controlId);
  if (!Adopt(reinterpret_cast<WindowId>(grid), args.controlId)) return false;
  // Not a tab stop itself: its value controls are.
  SetWindowLongW(grid, GWL_STYLE, GetWindowLongW(grid, GWL_STYLE) & ~WS_TABSTOP);
  // Rows are added in order; the first one the system refuses stops creation with false, keeping
  // those already added.
  for (const GridRow& row : rows) {
    if (!impl_->AddRow(grid, row)) return false;
  }
  // The scroll bar comes first because it clamps scrollTop, which Layout then uses.
  impl_->UpdateScrollBar(grid);
  impl_->Layout(grid);
  return true;
}

bool Grid::AppendRow(const GridRow& row) {
  // Needs a grid that Create has made (an Impl and a window id).
  if (!impl_ || id_ == 0 || !impl_->AddRow(Handle(id_), row)) return false;
  impl_->UpdateScrollBar(Handle(id_));
  impl_->Layout(Handle(id_));
  return true;
}

void Grid::RemoveRow(int row) {
  if (!impl_ || row < 0 || row >= RowCount()) return;
  const Impl::Row& cells = impl_->rows[static_cast<std::size_t>(row)];
  // The controls are destroyed before the entry is erased, while their handles are still at hand.
  for (HWND control : {cells.value, cells.ellipsis}) {
    if (control != nullptr) DestroyWindow(control);
  }
  impl_->rows.erase(impl_->rows.begin() + row);
  // The rows below move up, and with them their control ids.
  for (std::size_t i = static_cast<std::size_t>(row); i < impl_->rows.size(); ++i) {
    const int id = static_cast<int>(i);
    const Impl::Row& moved = impl_->rows[i];
    if (moved.value != nullptr) SetWindowLongPtrW(moved.value, GWLP_ID, impl_->args.valueIdBase + id);
    if (moved.ellipsis != nullptr) SetWindowLongPtrW(moved.ellipsis, GWLP_ID, impl_->args.ellipsisIdBase + id);
  }
  // The current row moves back to the last row; with no rows left it becomes -1.
  if (impl_->currentRow >= RowCount()) impl_->currentRow = RowCount() - 1;
  impl_->UpdateScrollBar(Handle(id_));
  impl_->Layout(Handle(id_));
}

void Grid::SelectRow(int row) {
  if (!impl_ || row < 0 || row >= RowCount()) return;
  impl_->currentRow = row;
  impl_->EnsureVisible(Handle(id_), row);
  // Giving the focus also raises the set-focus notification, which records the current row again;
  // a row without a value control is only scrolled into view.
  if (HWND value = impl_->rows[static_cast<std::size_t>(row)].value) SetFocus(value);
}

int Grid::CurrentRow() const { return impl_ ? impl_->currentRow : -1; }

Grid::Grid() = default;
Grid::~Grid() { Destroy(); }

int Grid::RowCount() const { return impl_ ? static_cast<int>(impl_->rows.size()) : 0; }

void Grid::SetValue(int row, std::string_view value) {
  if (!impl_ || row < 0 || row >= RowCount() || impl_->rows[row].value == nullptr) return;
  // The change notification that SetWindowTextW sends comes back while this flag is set, so
  // onValueChanged is not raised for it.
  impl_->settingValue = true;
  const std::wstring wide = ToWide(value, CP_ACP);
  SetWindowTextW(impl_->rows[row].value, wide.c_str());
  impl_->settingValue = false;
}

std::string Grid::Value(int row) const {
  if (!impl_ || row < 0 || row >= RowCount() || impl_->rows[row].value == nullptr) return {};
  // Converted from UTF-16 in the ANSI code page.
  return FromWide(TextOf(impl_->rows[row].value), CP_ACP);
}

void Grid::Restyle() {
  if (!impl_) return;
  Invalidate();
  // Repainting the value controls makes them ask again for their colours through WM_CTLCOLOREDIT,
  // which calls onStyle.
  for (const Impl::Row& row : impl_->rows) {
    if (row.value != nullptr) InvalidateRect(row.value, nullptr, TRUE);
  }
}

// Answers true with result set for the messages the grid handles itself, false to leave the
// message to the caller's default handling.
bool win32::GridMessage(Grid& grid, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  Grid::Impl* impl = grid.Internals();
  if (impl == nullptr) return false;
  // Without an onStyle handler every row takes a default GridRowStyle.
  const auto style = [&](int row) { return grid.onStyle ? grid.onStyle(row) : GridRowStyle{}; };
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PAINTSTRUCT paint{};
      // WM_PRINTCLIENT brings its device context in wParam and needs no BeginPaint or EndPaint.
      HDC dc = message == WM_PAINT ? BeginPaint(window, &paint) : reinterpret_cast<HDC>(wParam);
      RECT client;
      GetClientRect(window, &client);
      FillSolid(dc, client, GetSysColor(COLOR_WINDOW));
      const int keyWidth = impl->args.keyColumnWidth;
      ScopedSelect font(dc, FontOf(impl->args.font));
      SetBkMode(dc, TRANSPARENT);
      for (std::size_t i = 0; i < impl->rows.size(); ++i) {
        const int top = static_cast<int>(i) * impl->args.rowHeight - impl->scrollTop;
        // Rows wholly above or below the client are skipped.
        if (top > client.bottom || top + impl->args.rowHeight < 0) continue;
        const GridRowStyle rowStyle = style(static_cast<int>(i));
        const int bottom = top + impl->args.rowHeight;
        // The key and value cells are filled separately, leaving the pixel column at
        // keyColumnWidth for the line drawn after the loop.
        FillSolid(dc, {0, top, keyWidth, bottom}, rowStyle.keyBackground);
        FillSolid(dc, {keyWidth + 1, top, client.right, bottom}, rowStyle.valueBackground);
        RECT keyText{2, top, keyWidth - 1, bottom};
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        const std::wstring wide = ToWide(rowStyle.keyText, CP_ACP);
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &keyText,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        // The row's bottom line is its last pixel row, inside the row's own height.
        FillSolid(dc, {0, bottom - 1, client.right, bottom}, kLineColor);
      }
      FillSolid(dc, {keyWidth, 0, keyWidth + 1, client.bottom}, kLineColor);
      if (message == WM_PAINT) EndPaint(window, &paint);
      result = 0;
      return true;
    }
    // Nothing is erased separately, since WM_PAINT fills the whole client itself.
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_CTLCOLOREDIT: {
      HWND control = reinterpret_cast<HWND>(lParam);
      int row = impl->RowOf(control);
      if (row < 0) row = impl->RowOf(GetParent(control));  // the edit inside a combo box
      if (row < 0) return false;
      const GridRowStyle rowStyle = style(row);
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, rowStyle.valueTextColor);
      SetBkColor(dc, rowStyle.valueBackground);
      SetDCBrushColor(dc, rowStyle.valueBackground);
      // DC_BRUSH paints in the colour set just above, so the control's background takes the row's
      // value background.
      result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
      return true;
    }
    case WM_COMMAND: {
      HWND control = reinterpret_cast<HWND>(lParam);
      const int row = impl->RowOf(control);
      if (row < 0) return false;
      const Grid::Impl::Row& cells = impl->rows[static_cast<std::size_t>(row)];
      const int code = HIWORD(wParam);
      result = 0;
      // A button reports only clicks; its other notifications are swallowed.
      if (control == cells.ellipsis) {
        if (code == BN_CLICKED && grid.onEllipsis) grid.onEllipsis(row);
        return true;
      }
      const bool combo = cells.spec.pickList;
      // The focus notifications are handled before the settingValue check, so they are never held
      // back.
      if ((combo && (code == CBN_SETFOCUS)) || (!combo && code == EN_SETFOCUS)) {
        impl->currentRow = row;
        impl->EnsureVisible(window, row);
      }
      if ((combo && code == CBN_KILLFOCUS) || (!combo && code == EN_KILLFOCUS)) {
        if (grid.onEditEnd) grid.onEditEnd(row);
      }
      // Changes made by SetValue stop here and raise no onValueChanged.
      if (impl->settingValue) return true;
      if ((combo && code == CBN_EDITCHANGE) || (!combo && code == EN_CHANGE)) {
        if (grid.onValueChanged) grid.onValueChanged(row, grid.Value(row));
      } else if (combo && code == CBN_SELCHANGE) {
        const LRESULT index = SendMessageW(control, CB_GETCURSEL, 0, 0);
        const LRESULT length = SendMessageW(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // With nothing selected the index is CB_ERR, which is negative, and nothing is reported.
        if (index >= 0 && length != CB_ERR) {
          std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
          SendMessageW(control, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
          text.resize(static_cast<std::size_t>(length));
          if (grid.onValueChanged) grid.onValueChanged(row, FromWide(text, CP_ACP));
        }
      }
      return true;
    }
    case WM_VSCROLL: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_ALL;
      GetScrollInfo(window, SB_VERT, &info);
      int top = impl->scrollTop;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: top -= impl->args.rowHeight; break;
        case SB_LINEDOWN: top += impl->args.rowHeight; break;
        case SB_PAGEUP: top -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: top += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        // nTrackPos holds the full position rather than the 16 bits in wParam.
        case SB_THUMBPOSITION: top = info.nTrackPos; break;
        case SB_TOP: top = 0; break;
        // Larger than any position; ScrollTo cuts it to the last one.
        case SB_BOTTOM: top = impl->ContentHeight(); break;
        default: break;
      }
      impl->ScrollTo(window, top);
      result = 0;
      return true;
    }
    case WM_MOUSEWHEEL:
      // Three rows per notch: with rowHeight 20, a delta of -240 gives -2 notches and moves
      // scrollTop down by 120; ScrollTo clamps the result.
      impl->ScrollTo(window, impl->scrollTop - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3 * impl->args.rowHeight);
      result = 0;
      return true;
    case WM_SIZE:
      // The scroll bar re-clamps scrollTop for the new size before the controls are placed.
      impl->UpdateScrollBar(window);
      impl->Layout(window);
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace lumora::platform
