// What every labelled panel of the editor has: its place on the form, a caption
// over its header band and whether it is shown. The editor's controls (text field,
// keyword list, grid, colour field) derive their data from it; the window drawing
// a panel reads these and measures the caption itself.
//
// Main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace lumora::editor {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Measures a text in the font of the control that shows it, in pixels.
using TextMeasure = std::function<int(std::string_view)>;

class PanelModel {
 public:
  PanelModel(int width, int height) : bounds_{0, 0, width, height} {}
  virtual ~PanelModel() = default;

  const Bounds& GetBounds() const { return bounds_; }
  void SetPosition(int left, int top) {
    bounds_.left = left;
    bounds_.top = top;
  }
  void SetTop(int top) { bounds_.top = top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  virtual void SetWidth(int width) { bounds_.width = width; }
  void SetHeight(int height) { bounds_.height = height; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  // A caption wider than the panel widens the panel to the caption.
  void FitCaption(const TextMeasure& measure) {
    const int captionWidth = measure(caption_);
    if (captionWidth > bounds_.width) SetWidth(captionWidth);
  }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

 private:
  Bounds bounds_;
  std::string caption_;
  bool visible_ = true;
};

}  // namespace lumora::editor
