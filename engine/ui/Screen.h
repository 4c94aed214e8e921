#pragma once
// The screen and on-screen keyboard as the phone reports them. There is no screen here: these are
// values the host (and tests) set; they start as a 1080 × 2400 portrait phone at 420 dpi whose safe
// area is the whole screen and whose display runs at 60 Hz, listing no display modes.
//
//   Engine::Screen::SetSize(1080, 2340);
//   Engine::Screen::SetSafeArea({0, 0, 1080, 2260});
//   Engine::Screen::Reset();                       // back to the defaults (tests, at tear-down)
//
// Process-wide and independent of the running engine. Main thread only, like the UI that reads it.
// Root canvases follow the size at the next layout pass (or Canvas::ForceUpdateCanvases()).
#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// A refresh rate as the display reports it: numerator / denominator hertz. A denominator of 0 is
// possible (some devices report it); `value()` is then 0 rather than a division by zero.
struct RefreshRate {
  std::uint32_t numerator = 60;
  std::uint32_t denominator = 1;
  double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
  bool operator==(const RefreshRate&) const = default;
};

// A display mode the screen supports.
struct Resolution {
  int width = 0;
  int height = 0;
  RefreshRate refreshRateRatio;
  bool operator==(const Resolution&) const = default;
};

namespace Screen {

int width();
int height();
void SetSize(int width, int height);
// Dots per inch; 0 when the device does not report it.
float dpi();
void SetDpi(float dpi);
// In pixels, origin at the bottom left of the screen.
Rect safeArea();
void SetSafeArea(Rect area);
ScreenOrientation orientation();
void SetOrientation(ScreenOrientation orientation);
RefreshRate refreshRate();
void SetRefreshRate(RefreshRate rate);
// The display modes the screen lists (none by default, as a headless display lists none), and the
// current one: the screen's size at its current refresh rate.
const std::vector<Resolution>& resolutions();
void SetResolutions(std::vector<Resolution> resolutions);
Resolution currentResolution();

// ---- On-screen keyboard --------------------------------------------------------------------------
bool keyboardVisible();
// Pixels of the screen's height the keyboard covers (0 while hidden).
int keyboardHeight();
void SetKeyboard(bool visible, int height);

void Reset();

}  // namespace Screen
}  // namespace Engine
