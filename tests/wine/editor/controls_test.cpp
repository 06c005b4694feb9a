// The editor's controls that no action dialog shows (the True/False panel, the
// grid's Add and Delete buttons, the colour field's "R,G,B" box, the header
// modes, the logo text's highlight), each on a small form of its own, driven by
// automation (DialogAutomation.h) and captured into screens/controls-<name>.bmp.
// Needs an X display (xvfb-run).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorControlIds.h"
#include "editor/PanelViews.h"
#include "platform/ResourceText.h"
#include "resources/EditorTextIds.h"
#include "resources/TextIds.h"
#include "tests/wine/editor/DialogAutomation.h"

namespace lumora::test {
namespace {

using editor::DialogSlot;
using editor::SlotControlId;

// Only BST_CHECKED counts; an indeterminate check box reads as false.
bool Checked(const Driver& form, int id) { return SendMessageA(form.Find(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The window that has the keyboard focus in the form's thread.
HWND FocusOf(const Driver& form) {
  // cbSize must be set before the call. The focus is asked for the form's thread, because GetFocus
  // would answer for the calling automation thread instead.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(form.Dialog(), nullptr), &info);
  return info.hwndFocus;
}

// Callback for EnumThreadWindows. It skips windows whose class is not the tooltip class (compared
// case-insensitively) and asks each tooltip for its tool's text. It always answers TRUE, so every
// window of the thread is visited.
BOOL CALLBACK CollectToolTip(HWND window, LPARAM context) {
  char className[32] = {};
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, TOOLTIPS_CLASSA) != 0) return TRUE;
  char text[256] = {};
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  // The text pointer goes to the local 256-byte buffer, into which the tooltip copies the tool's
  // text.
  tool.lpszText = text;
  // Index 0 asks for the first tool only, so a tooltip window holding several tools adds only its
  // first text.
  if (SendMessageA(window, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE) {
    reinterpret_cast<std::vector<std::string>*>(context)->push_back(text);
  }
  return TRUE;
}

// The texts of the tool tips of the form's thread.
std::vector<std::string> ToolTips(const Driver& form) {
  // The tooltip windows are not children of the form, so the search goes through every window of
  // the form's thread.
  std::vector<std::string> texts;
  EnumThreadWindows(GetWindowThreadProcessId(form.Dialog(), nullptr), &CollectToolTip,
                    reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// A hint counts only when some tooltip text equals the resource text for textId exactly.
bool HasToolTip(const Driver& form, unsigned textId) {
  const std::vector<std::string> texts = ToolTips(form);
  return std::find(texts.begin(), texts.end(), platform::LoadResourceText(textId)) != texts.end();
}

// A click into a control, as the mouse gives it (an edit takes the focus).
void ClickInto(HWND control) {
  // A button-down and button-up pair at client point (3,3), sent directly to the control. An edit
  // control takes the focus from it, as it would from a real click.
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

// The colour of a pixel of a window's client area, as drawn.
COLORREF PixelOf(HWND window, int x, int y) {
  // The redraw is forced first with RDW_UPDATENOW, so the pixel read shows the control's current
  // state rather than an earlier paint.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
  HDC dc = GetDC(window);
  const COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return color;
}

// How many pixels of a window's client area have exactly `color`.
int PixelsOf(HWND window, COLORREF color) {
  // Paints the window, copies its client area into a memory bitmap, reads that bitmap back as a
  // 32-bit top-down DIB, and counts the pixels that match the colour.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right;
  const int height = client.bottom;
  HDC dc = GetDC(window);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = -height;  // top-down
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  // One DWORD per pixel, width × height entries, filled by GetDIBits in 32-bit format.
  std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, dc);
  // DIB pixels are 0x00RRGGBB, a COLORREF 0x00BBGGRR.
  const DWORD wanted = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  int count = 0;
  // The top byte is masked off before comparing. For RGB(0,0,255), the COLORREF is 0x00FF0000 and
  // the wanted value is 0x000000FF.
  for (const DWORD pixel : pixels) count += (pixel & 0xFFFFFF) == wanted ? 1 : 0;
  return count;
}

// Shows the form modally while `script` drives it from its own thread; the script
// closes the form when done. Answers whether the script found the form.
bool RunForm(platform::Form& form, const std::string& caption, Script script) {
  // The wrapper posts WM_CLOSE after the caller's script, so ShowModal's loop ends without each
  // script closing the form itself.
  DialogScript answerer(caption, [script = std::move(script)](const Driver& driver) {
    script(driver);
    PostMessageA(driver.Dialog(), WM_CLOSE, 0, 0);
  });
  // Blocks the main thread in the form's modal loop while the script thread finds and drives the
  // form.
  form.ShowModal();
  // Tells the script thread that the modal loop has returned, so its close-deadline waits end at
  // once. Finish then joins the thread and answers whether the form was found.
  answerer.Returned();
  return answerer.Finish();
}

class ControlsUnderWine : public ::testing::Test {
 protected:
  void SetUp() override {
    // A throwaway top-level window shows whether windows can be created at all. Without an X
    // display the test skips instead of failing.
    HWND probe = CreateWindowExA(0, "STATIC", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (probe == nullptr) GTEST_SKIP() << "no top-level window (Wine needs an X display)";
    DestroyWindow(probe);
  }
};

// Clicks True, then False, and reads both radios and the model after each click. The handlers must
// see the state already updated: "true:set", then "false:clear".
TEST_F(ControlsUnderWine, TheBoolPanelSetsOneButtonAndRunsItsHandler) {
  platform::Form form;
  ASSERT_TRUE(form.Create({"True or False", 330, 120}));
  editor::BoolPanelModel model;
  model.SetPosition(8, 8);
  model.SetCaption("Full screen:");
  std::vector<std::string> clicks;
  model.onTrueBtnClick = [&] { clicks.push_back(model.State() ? "true:set" : "true:clear"); };
  model.onFalseBtnClick = [&] { clicks.push_back(model.State() ? "false:set" : "false:clear"); };
  editor::TDorBoolPanel view(model, DialogSlot::Edit1);
  ASSERT_TRUE(view.Create(form.Id()));
  const int trueId = SlotControlId(DialogSlot::Edit1, editor::kTrueRadioOffset);
  const int falseId = SlotControlId(DialogSlot::Edit1, editor::kFalseRadioOffset);
  std::vector<bool> states;
  std::string captions;
  ASSERT_TRUE(RunForm(form, "True or False", [&](const Driver& driver) {
    captions = driver.TextOf(trueId) + "/" + driver.TextOf(falseId);
    states = {Checked(driver, trueId), Checked(driver, falseId)};
    driver.Capture("controls-boolpanel");
    driver.Click(trueId);
    states.insert(states.end(), {Checked(driver, trueId), Checked(driver, falseId), model.State()});
    driver.Click(falseId);
    states.insert(states.end(), {Checked(driver, trueId), Checked(driver, falseId), model.State()});
  }));
  EXPECT_EQ(captions, "True/False");
  // Three groups of states: before any click (True off, False on); after clicking True (on, off,
  // state true); after clicking False (off, on, state false).
  EXPECT_EQ(states, (std::vector<bool>{false, true, true, false, true, false, true, false}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"true:set", "false:clear"}));
}

// Four panels stacked 72 pixels apart, one per slot. Each header is sampled on row 20 at x 4 and
// at x 40 and compared with the button-face colour.
TEST_F(ControlsUnderWine, HeaderModesColoursAndMargins) {
  platform::Form form;
  ASSERT_TRUE(form.Create({"Panel headers", 330, 330}));
  struct Panel {
    editor::TDorPanelMode mode;
    bool autoColor;
    int fixedMargin;  // < 0: the automatic margin
    const char* caption;
  };
  // Only the fourth panel turns off the automatic gradient; it sets a fixed margin of 270, which
  // its caption calls band 30.
  const Panel panels[] = {
      {editor::TDorPanelMode::npmNormal, false, -1, "Normal, automatic margin"},
      {editor::TDorPanelMode::npmBoldLite, false, -1, "Bold lite"},
      {editor::TDorPanelMode::npmLite, false, -1, "Lite"},
      {editor::TDorPanelMode::npmNormal, true, 300 - 30, "Auto colour, band 30"},
  };
  const DialogSlot slots[] = {DialogSlot::Edit1, DialogSlot::Edit2, DialogSlot::Edit3, DialogSlot::Edit4};
  std::vector<std::unique_ptr<editor::BoolPanelModel>> models;
  std::vector<std::unique_ptr<editor::TDorBoolPanel>> views;
  for (std::size_t i = 0; i < 4; ++i) {
    auto model = std::make_unique<editor::BoolPanelModel>();
    model->SetPosition(8, 4 + 72 * static_cast<int>(i));
    model->SetCaption(panels[i].caption);
    model->SetPanelMode(panels[i].mode);
    model->SetAutoColor(panels[i].autoColor);
    if (panels[i].fixedMargin >= 0) {
      model->SetAutoGradient(false);
      model->SetGradientMargin(panels[i].fixedMargin);
    }
    views.push_back(std::make_unique<editor::TDorBoolPanel>(*model, slots[i]));
    ASSERT_TRUE(views.back()->Create(form.Id()));
    // Each model is made with make_unique, so its address stays fixed while the vectors grow.
    models.push_back(std::move(model));
  }
  std::vector<bool> tinted;  // per panel: at the band's start, then past a 30-pixel band
  ASSERT_TRUE(RunForm(form, "Panel headers", [&](const Driver& driver) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const DialogSlot slot : slots) {
      HWND panel = driver.Find(SlotControlId(slot, editor::kPanelOffset));
      tinted.push_back(PixelOf(panel, 4, 20) != face);
      tinted.push_back(PixelOf(panel, 40, 20) != face);
    }
    driver.Capture("controls-panelheaders");
  }));
  // The Normal panel is tinted at both points. Bold lite and Lite are tinted at neither. The
  // auto-colour panel is tinted only at x 4, inside its band.
  EXPECT_EQ(tinted, (std::vector<bool>{true, true, false, false, false, false, true, false}));
}

// An extended-mode grid with up and down buttons and three Boolean rows. The test checks that all
// four buttons are shown, that Add's captions and hints come from resources, and that an added row
// takes the focus and stores typed text. It also checks that deleting a focused row removes it and
// hands the focus to the row above.
TEST_F(ControlsUnderWine, TheGridAddsAndDeletesRowsInItsExtendedMode) {
  platform::Form form;
  ASSERT_TRUE(form.Create({"Grid rows", 380, 200}));
  editor::ValueGridModel model;
  model.SetPosition(8, 8);
  model.SetCaption("Strings:");
  model.AddRow("A", "Alpha", "", editor::RowKind::Boolean);
  model.AddRow("B", "Beta", "", editor::RowKind::Boolean);
  model.AddRow("C", "Gamma", "", editor::RowKind::Boolean);
  model.SetValues("A=True;B=False;C=True");
  model.SetMode(editor::TDorValueEditorMode::vemEx);
  model.SetUpDownBtns(true);
  int changes = 0;
  editor::TDorValueEditor view(model, DialogSlot::ListGrid, [&changes] { ++changes; });
  ASSERT_TRUE(view.Create(form.Id()));
  // Each grid control's id is the ListGrid slot combined with that control's offset.
  const auto id = [](int offset) { return SlotControlId(DialogSlot::ListGrid, offset); };
  std::vector<bool> shown;
  int gridHeight = 0;
  std::string captions;
  std::vector<bool> tips;
  std::string typed;
  bool addedRowFocused = false;
  bool rowAboveFocused = false;
  std::vector<std::string> afterDelete;
  ASSERT_TRUE(RunForm(form, "Grid rows", [&](const Driver& driver) {
    for (const int offset : {editor::kGridAddOffset, editor::kGridDeleteOffset, editor::kGridUpOffset,
                             editor::kGridDownOffset}) {
      shown.push_back(driver.Visible(id(offset)));
    }
    RECT grid{};
    GetWindowRect(driver.Find(id(editor::kInputOffset)), &grid);
    gridHeight = grid.bottom - grid.top;
    captions = driver.TextOf(id(editor::kGridAddOffset)) + "/" + driver.TextOf(id(editor::kGridDeleteOffset));
    tips = {HasToolTip(driver, text::kGridAddHint), HasToolTip(driver, text::kGridDeleteHint)};
    driver.Click(id(editor::kGridAddOffset));
    // Rows 0 to 2 already exist, so the added row's value control is at offset +3.
    HWND added = driver.Find(id(editor::kGridValueOffset + 3));
    addedRowFocused = added != nullptr && FocusOf(driver) == added;
    driver.Type(id(editor::kGridValueOffset + 3), "typed");
    // The guard keeps Row(3) from being read if the click added no row.
    typed = model.RowCount() == 4 ? model.Row(3).value : "";
    driver.Capture("controls-valueeditor");
    // The click goes into row 1 ("B"), so the Delete below removes that row.
    ClickInto(GetWindow(driver.Find(id(editor::kGridValueOffset + 1)), GW_CHILD));  // the combo's edit
    driver.Click(id(editor::kGridDeleteOffset));
    for (int row = 0; row < 4; ++row) {
      HWND value = driver.Find(id(editor::kGridValueOffset + row));
      afterDelete.push_back(value == nullptr ? "<none>" : Text(value));
    }
    HWND above = driver.Find(id(editor::kGridValueOffset));
    // The focus may land on the row-0 combo or on its child edit, and either counts.
    rowAboveFocused = FocusOf(driver) == above || GetParent(FocusOf(driver)) == above;
  }));
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(gridHeight, 142 - 63);
  EXPECT_EQ(captions, platform::LoadResourceText(text::kGridAddCaption) + "/" +
                          platform::LoadResourceText(text::kGridDeleteCaption));
  EXPECT_EQ(tips, (std::vector<bool>{true, true}));
  EXPECT_TRUE(addedRowFocused);
  EXPECT_EQ(typed, "typed");
  // After "B" is removed, the remaining value controls read A's True, C's True and the typed text,
  // with no fourth row.
  EXPECT_EQ(afterDelete, (std::vector<std::string>{"True", "True", "typed", "<none>"}));
  EXPECT_TRUE(rowAboveFocused);
  ASSERT_EQ(model.RowCount(), 3);
  // "C" has moved up from index 2 to index 1.
  EXPECT_EQ(model.Row(1).key, "C");
  // Two change notices in all, across the add, the typing and the delete.
  EXPECT_EQ(changes, 2);
}

// Clicks the "R,G,B" box twice, reading its check and the model's UseRgb after each click.
TEST_F(ControlsUnderWine, TheColourFieldsRgbBoxSwitchesUseRgb) {
  platform::Form form;
  ASSERT_TRUE(form.Create({"Colour format", 200, 140}));
  editor::ColorFieldModel model;
  model.SetPosition(8, 8);
  model.SetCaption("Colour:");
  model.SetColorText("Red");
  editor::TDorEditColor view(model, DialogSlot::Color, [] {});
  ASSERT_TRUE(view.Create(form.Id()));
  const int boxId = SlotControlId(DialogSlot::Color, editor::kRgbBoxOffset);
  std::string caption;
  std::vector<bool> states;
  ASSERT_TRUE(RunForm(form, "Colour format", [&](const Driver& driver) {
    caption = driver.TextOf(boxId);
    states.insert(states.end(), {driver.Visible(boxId), HasToolTip(driver, text::kEditorColorFormatTip)});
    driver.Click(boxId);
    states.insert(states.end(), {Checked(driver, boxId), model.UseRgb()});
    driver.Capture("controls-editcolor");
    driver.Click(boxId);
    states.insert(states.end(), {Checked(driver, boxId), model.UseRgb()});
  }));
  EXPECT_EQ(caption, "R,G,B");
  // Visible and hinted first, then checked with UseRgb on after the first click, then both off
  // after the second.
  EXPECT_EQ(states, (std::vector<bool>{true, true, true, true, false, false}));
}

// Hovering must draw some blue pixels in the logo text, leaving must remove every one of them, and
// the click between must be reported once.
TEST_F(ControlsUnderWine, TheLogoTextLightsUpUnderTheMouseAndReportsClicks) {
  platform::Form form;
  ASSERT_TRUE(form.Create({"Logo text", 380, 170}));
  editor::HintPanelModel model;
  model.caption = "Hint";
  model.text = "The logo text below turns blue under the mouse.";
  model.logoText = "Lumora";
  int clicks = 0;
  model.onLogoClick = [&clicks] { ++clicks; };
  editor::TDorHintPanelEx view(model);
  ASSERT_TRUE(view.Create(form.Id(), 4));
  constexpr COLORREF kBlue = RGB(0, 0, 255);
  int blueWhileOver = 0;
  // Starts at -1, so the check at the end passes only if a count of zero was actually measured.
  int blueAfterLeaving = -1;
  ASSERT_TRUE(RunForm(form, "Logo text", [&](const Driver& driver) {
    HWND logo = driver.Find(editor::kLogoTextId);
    RECT place{};
    GetWindowRect(logo, &place);
    // Both the real cursor and the WM_MOUSEMOVE message are placed at point (4,4) inside the logo.
    SetCursorPos(place.left + 4, place.top + 4);
    SendMessageA(logo, WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    // Polls until at least one blue pixel is drawn, for no longer than kCloseDeadline. The
    // variable keeps the last count measured.
    WaitFor([&] { return (blueWhileOver = PixelsOf(logo, kBlue)) > 0; }, kCloseDeadline);
    driver.Capture("controls-logohover");
    ClickInto(logo);
    // The cursor is moved away and WM_MOUSELEAVE is sent, ending the hover.
    SetCursorPos(0, 0);
    SendMessageA(logo, WM_MOUSELEAVE, 0, 0);
    WaitFor([&] { return (blueAfterLeaving = PixelsOf(logo, kBlue)) == 0; }, kCloseDeadline);
  }));
  EXPECT_GT(blueWhileOver, 0);
  EXPECT_EQ(blueAfterLeaving, 0);
  // ClickInto's one down-and-up pair must count as exactly one logo click.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lumora::test
