// The colour dialog on Windows: the common dialog (ChooseColorA) with a hook that
// places it on the screen when it first shows, and GetSysColor.
#include "platform/ColorDialog.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>

namespace lumora::platform {

const bool kColorDialogAvailable = true;

namespace {

constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// The hook sees WM_INITDIALOG after the dialog has taken its final size (basic or
// fully open) and before it becomes visible, which is its first showing. A dialog
// larger than the screen stays at the top left corner so that its caption can be
// reached.
UINT_PTR CALLBACK PlaceOnFirstShowing(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return 0;  // the dialog handles everything else
  RECT bounds{};
  if (GetWindowRect(dialog, &bounds)) {
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 3);
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;  // the default keyboard focus
}

// The owner of the host window; without one (no host window, a host window that
// is gone or has no owner), the root owner of this thread's active window.
HWND DialogOwner(WindowId hostWindow) {
  HWND host = reinterpret_cast<HWND>(hostWindow);
  if (host != nullptr && IsWindow(host)) {
    if (HWND owner = GetWindow(host, GW_OWNER)) return owner;
  }
  HWND active = GetActiveWindow();
  return active != nullptr ? GetAncestor(active, GA_ROOTOWNER) : nullptr;
}

}  // namespace

std::optional<std::uint32_t> ShowColorDialog(const ColorDialogRequest& request) {
  // COLORREF is not std::uint32_t's type, so the colours travel through a copy.
  COLORREF customColors[16] = {};
  if (request.customColors != nullptr) {
    std::copy(request.customColors->begin(), request.customColors->end(), customColors);
  }

  CHOOSECOLORA choice{};
  choice.lStructSize = sizeof(choice);
  choice.hwndOwner = DialogOwner(request.hostWindow);
  choice.rgbResult = request.initialRgb & kRgbMask;
  choice.lpCustColors = customColors;
  choice.Flags = CC_ANYCOLOR | CC_RGBINIT | CC_ENABLEHOOK | (request.fullOpen ? CC_FULLOPEN : 0);
  choice.lpfnHook = &PlaceOnFirstShowing;
  const bool chosen = ChooseColorA(&choice) != FALSE;

  if (request.customColors != nullptr) {
    std::transform(std::begin(customColors), std::end(customColors), request.customColors->begin(),
                   [](COLORREF color) { return static_cast<std::uint32_t>(color & kRgbMask); });
  }
  if (!chosen) return std::nullopt;
  return static_cast<std::uint32_t>(choice.rgbResult & kRgbMask);
}

std::uint32_t SystemColorRgb(int index) {
  constexpr int kLastSystemColor = 30;  // COLOR_MENUBAR
  if (index < 0 || index > kLastSystemColor) return 0;
  return static_cast<std::uint32_t>(GetSysColor(index) & kRgbMask);
}

}  // namespace lumora::platform
