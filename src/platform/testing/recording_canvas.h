// A drawing surface for tests: the control is a grid of coloured pixels and
// the off-screen image a grid of dark and light pixels. Text has fixed
// metrics: every character is a dark box, so tests can see where text lies
// and how inversion changed it without any font.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"

namespace corvane {

class RecordingCanvas : public Canvas {
 public:
  // A character cell: a dark box of (width - 1) x (height - 1) pixels with a
  // light column on its right and a light row below.
  static constexpr int kCharWidth = 6;
  static constexpr int kCharHeight = 8;
  // The colour of control pixels nothing has painted.
  static constexpr Rgb kUnpainted{192, 192, 192};

  explicit RecordingCanvas(Size client);

  Size ClientSize() const override { return client_; }
  void Polyline(const std::vector<Point>& points) override;
  void MonoBegin(Size size) override;
  Size MonoTextSize(const std::string& text) override;
  void MonoText(Point at, const std::string& text) override;
  void MonoInvert(Point at, Size size) override;
  void MonoBlit(Point at, Rgb dark, Rgb light) override;

  // A control pixel; kUnpainted outside the control.
  Rgb Pixel(int x, int y) const;
  // A pixel of the off-screen image: true for dark.
  bool MonoDark(int x, int y) const;
  Size mono_size() const { return mono_size_; }

  struct TextRecord {
    Point at;
    std::string text;
  };
  // Texts drawn into the off-screen image, in order.
  const std::vector<TextRecord>& texts() const { return texts_; }
  const std::vector<std::vector<Point>>& polylines() const {
    return polylines_;
  }
  int blits() const { return blits_; }

 private:
  void SetPixel(int x, int y, Rgb colour);

  Size client_;
  std::vector<Rgb> pixels_;
  Size mono_size_;
  std::vector<bool> mono_;  // true = dark
  std::vector<TextRecord> texts_;
  std::vector<std::vector<Point>> polylines_;
  int blits_ = 0;
};

bool operator==(const Rgb& a, const Rgb& b);
bool operator!=(const Rgb& a, const Rgb& b);

}  // namespace corvane
