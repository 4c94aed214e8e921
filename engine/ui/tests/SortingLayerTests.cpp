/*
 * Checks the shared list of sorting layer names, where ids follow the order of adding and
 * "Default" holds 0.
 */
#include <gtest/gtest.h>

#include "engine/ui/SortingLayer.h"

namespace Engine {
namespace {

TEST(SortingLayerTest, LayersAreNamedByIdInTheOrderTheyWereAdded) {
  // The list is static state, so it is reset before and after.
  SortingLayer::Reset();
  EXPECT_EQ(SortingLayer::IDToName(0), "Default");
  const int overlay = SortingLayer::Add("Overlay");
  const int popups = SortingLayer::Add("Popups");
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(popups, 2);
  EXPECT_EQ(SortingLayer::Add("Overlay"), overlay) << "a name is added once";
  EXPECT_EQ(SortingLayer::IDToName(popups), "Popups");
  EXPECT_EQ(SortingLayer::NameToID("Popups"), popups);
  EXPECT_EQ(SortingLayer::IDToName(7), "");
  EXPECT_EQ(SortingLayer::IDToName(-1), "");
  // An unknown name gives 0, the same id as "Default".
  EXPECT_EQ(SortingLayer::NameToID("Missing"), 0);
  SortingLayer::Reset();
  EXPECT_EQ(SortingLayer::Layers(), (std::vector<std::string>{"Default"}));
}

}  // namespace
}  // namespace Engine
