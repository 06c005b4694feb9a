// The editor's bitmap resources: each is compiled into the module under its
// name, has the size its control expects, and keeps the transparent key colour
// (magenta) in its bottom-left pixel, where the editor reads it.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(EditorBitmaps, EveryBitmapHasItsSizeAndTheKeyColourBottomLeft) {
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {{"VLC_LOGO", 32, 32}, {"DOR_RECT", 20, 20},     {"DOR_VAR", 16, 16},   {"DOR_OBJ", 16, 16},
                        {"DOR_ADV", 16, 16},  {"DOR_OPEN", 16, 16},     {"DOR_QUESTION", 17, 17},
                        {"DOR_COLOR", 16, 16}};
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), c.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObjectA(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, c.width);
    EXPECT_EQ(info.bmHeight, c.height);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, c.height - 1), RGB(255, 0, 255));
    int drawn = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) drawn += GetPixel(dc, x, y) != RGB(255, 0, 255) ? 1 : 0;
    }
    EXPECT_GT(drawn, c.width * c.height / 5) << "a picture, not just the key colour";
    SelectObject(dc, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
}

}  // namespace
