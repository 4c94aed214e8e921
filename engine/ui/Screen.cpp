/*
 * Holds the screen's values in one process-wide State that the getters and setters reach through
 * S(). Setters store what they are given without checking it, and values do not follow one
 * another: a new size leaves the safe area and orientation as they were.
 */
#include "engine/ui/Screen.h"

#include <utility>

namespace Engine::Screen {

namespace {
struct State {
  int width = 1080;
  int height = 2400;
  float dpi = 420;
  Rect safeArea{0, 0, 1080, 2400};
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  RefreshRate refreshRate{};
  std::vector<Resolution> resolutions;
  bool keyboardVisible = false;
  int keyboardHeight = 0;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

int width() { return S().width; }
int height() { return S().height; }
void SetSize(int w, int h) {
  S().width = w;
  S().height = h;
}
float dpi() { return S().dpi; }
void SetDpi(float value) { S().dpi = value; }
Rect safeArea() { return S().safeArea; }
void SetSafeArea(Rect area) { S().safeArea = area; }
ScreenOrientation orientation() { return S().orientation; }
void SetOrientation(ScreenOrientation value) { S().orientation = value; }
RefreshRate refreshRate() { return S().refreshRate; }
void SetRefreshRate(RefreshRate rate) { S().refreshRate = rate; }
// Refers to the stored list itself, so SetResolutions or Reset changes what the caller sees.
const std::vector<Resolution>& resolutions() { return S().resolutions; }
void SetResolutions(std::vector<Resolution> list) { S().resolutions = std::move(list); }
Resolution currentResolution() { return {S().width, S().height, S().refreshRate}; }
bool keyboardVisible() { return S().keyboardVisible; }
// The stored height is kept while the keyboard is hidden but reported as 0.
int keyboardHeight() { return S().keyboardVisible ? S().keyboardHeight : 0; }
void SetKeyboard(bool visible, int h) {
  S().keyboardVisible = visible;
  S().keyboardHeight = h;
}
void Reset() { S() = State{}; }

}  // namespace Engine::Screen
