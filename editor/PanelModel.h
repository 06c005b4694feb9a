// What every labelled panel of the editor has: its place on the form, a caption
// over its header band and whether it is shown. The editor's controls (text field,
// keyword list, grid, colour field) derive their data from it; the window drawing
// a panel reads these and measures the caption itself. The header options say how
// the band behind the caption is drawn: its mode, its accent and how much of the
// panel's right side it leaves untinted.
//
// Main thread.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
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

// npmNormal draws the header band; the Lite modes leave it out, BoldLite with a
// bold caption.
enum class TDorPanelMode { npmNormal, npmBoldLite, npmLite };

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

  TDorPanelMode PanelMode() const { return panelMode_; }
  void SetPanelMode(TDorPanelMode mode) { panelMode_ = mode; }
  bool HasHeaderBand() const { return panelMode_ == TDorPanelMode::npmNormal; }
  bool BoldCaption() const { return panelMode_ == TDorPanelMode::npmBoldLite; }

  // The accent follows the menu highlight, else the default accent.
  bool AutoColor() const { return autoColor_; }
  void SetAutoColor(bool on) { autoColor_ = on; }

  // The untinted width at the header's right, within 0..Width. With AutoGradient
  // on, a caption other than the one the margin was last set for gives half the
  // room beside that caption (`measure` in the caption's font).
  int GradientMargin(const TextMeasure& measure) const {
    if (!autoGradient_ || marginCaption_ == caption_) return std::clamp(gradientMargin_, 0, Width());
    return std::clamp((Width() - measure(caption_)) / 2, 0, Width());
  }
  void SetGradientMargin(int margin) {
    gradientMargin_ = std::clamp(margin, 0, Width());
    marginCaption_ = caption_;
  }
  bool AutoGradient() const { return autoGradient_; }
  void SetAutoGradient(bool on) { autoGradient_ = on; }

 private:
  Bounds bounds_;
  std::string caption_;
  bool visible_ = true;
  TDorPanelMode panelMode_ = TDorPanelMode::npmNormal;
  bool autoColor_ = false;
  bool autoGradient_ = true;
  int gradientMargin_ = 50;
  std::optional<std::string> marginCaption_;  // none: never set, any caption recomputes it
};

}  // namespace lumora::editor
