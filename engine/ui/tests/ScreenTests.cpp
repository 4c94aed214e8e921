#include <gtest/gtest.h>

#include "engine/ui/Screen.h"

using namespace Engine;

namespace {

TEST(ScreenTest, FactsAreSettableAndResetToAPhonesDefaults) {
  Screen::SetSize(1080, 2340);
  Screen::SetDpi(0);
  Screen::SetSafeArea({0, 80, 1080, 2180});
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Screen::SetRefreshRate({.numerator = 120000, .denominator = 1001});
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 2340);
  EXPECT_EQ(Screen::dpi(), 0);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 1080, 2180}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_NEAR(Screen::refreshRate().value(), 119.88, 1e-2);

  // Some devices report a denominator of 0: the rate reads as 0 rather than failing.
  Screen::SetRefreshRate({.numerator = 60, .denominator = 0});
  EXPECT_EQ(Screen::refreshRate().value(), 0);

  // The keyboard covers nothing while hidden, whatever height was last reported.
  Screen::SetKeyboard(true, 900);
  EXPECT_EQ(Screen::keyboardHeight(), 900);
  Screen::SetKeyboard(false, 900);
  EXPECT_FALSE(Screen::keyboardVisible());
  EXPECT_EQ(Screen::keyboardHeight(), 0);

  // The display's modes: none listed by default; the current one is the screen at its rate.
  EXPECT_TRUE(Screen::resolutions().empty());
  Screen::SetResolutions({{1080, 2340, {60, 1}}, {1080, 2340, {120, 1}}});
  ASSERT_EQ(Screen::resolutions().size(), 2u);
  EXPECT_EQ(Screen::resolutions()[1].refreshRateRatio.value(), 120);
  Screen::SetRefreshRate({.numerator = 90, .denominator = 1});
  EXPECT_EQ(Screen::currentResolution(), (Resolution{1080, 2340, {90, 1}}));

  Screen::Reset();
  EXPECT_TRUE(Screen::resolutions().empty());
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 2400);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
  EXPECT_EQ(Screen::refreshRate(), (RefreshRate{.numerator = 60, .denominator = 1}));
}

}  // namespace
