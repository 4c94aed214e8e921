/*
 * Checks a scaler that derives font sizes from the height of its rectangle, and a finder that
 * turns a tap into the link under it. The scaler tests change the rectangle or the fields and then
 * run frames, because a size change only marks the scaler and the late update computes. The link
 * tests generate the text first, take character positions from it and send clicks straight to the
 * finder, so no frame is run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/text/UITextMeshLinkFinder.h"
#include "framework/ui/text/UITextScaler.h"

namespace Orvex::UI {
namespace {

class TextScalerTest : public Testing::UiComponentFixture {
 protected:
  TextScalerTest() : canvas(MakeCanvas()), object(MakeUi("block", canvas.get())), label(MakeUi("label", object.get())) {
    text = label->AddComponent<UITextView>();
    text->SetText("Terms");
    // Inactive while the scaler is added and filled in, so it first becomes active with its fields
    // and the rectangle's size in place.
    object->SetActive(false);
    scaler = object->AddComponent<UITextScaler>();
    scaler->_referenceHeight = 1334;
    scaler->_minSizeFactor = 0.75f;
    scaler->_textData = {{.textView = text.get(), .referenceSize = 32, .useMinSizeFactor = false}};
    RT(*object).SetSizeDelta({500, 2001});
    object->SetActive(true);
  }
  // Members are built in this order, and the initialisers rely on it: the canvas is the parent of
  // the object, which is the parent of the label.
  std::shared_ptr<Engine::GameObject> canvas, object, label;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITextScaler> scaler;
};

TEST_F(TextScalerTest, ScalesWithTheRectangleHeight) {
  engine.RunFrames(2);
  // 2001 / 1334 = 1.5, and 32 * 1.5 = 48.
  EXPECT_FLOAT_EQ(text->fontSize(), 48);
  EXPECT_FALSE(text->enableAutoSizing());
  EXPECT_FLOAT_EQ(text->textInfo().characterInfo[0].pointSize, 48) << "the regenerated text uses the size";

  scaler->_textData[0].useMinSizeFactor = true;
  // The flag was written directly to the field, so the height is moved by half a unit and back to
  // cause a new computation at the same factor of 1.5.
  RT(*object).SetSizeDelta({500, 2001.5f});
  RT(*object).SetSizeDelta({500, 2001});
  engine.RunFrames(2);
  EXPECT_TRUE(text->enableAutoSizing());
  // The upper limit is the scaled size, 48, and the lower one 48 * 0.75 = 36.
  EXPECT_FLOAT_EQ(text->fontSizeMin(), 36);
  EXPECT_FLOAT_EQ(text->fontSizeMax(), 48);
}

TEST_F(TextScalerTest, SizeChangesInAFrameComputeOnceInTheLateUpdate) {
  engine.RunFrames(2);
  const int before = scaler->computeCount();
  // Only the last height counts: 2668 / 1334 = 2, which gives 64.
  for (float h : {1000.f, 1200.f, 2668.f}) RT(*object).SetSizeDelta({500, h});
  EXPECT_EQ(scaler->computeCount(), before) << "nothing before the late update";
  EXPECT_TRUE(scaler->isMarkedAsDirty());
  engine.RunFrames(1);
  EXPECT_EQ(scaler->computeCount(), before + 1);
  EXPECT_FLOAT_EQ(text->fontSize(), 64);
}

TEST_F(TextScalerTest, AZeroReferenceHeightLeavesTheSizesAlone) {
  // Set before the first frame has run, so no computation has happened yet. A factor over a height
  // of zero has no usable value, so the count stays 0 and the label keeps its 30.
  scaler->_referenceHeight = 0;
  text->SetFontSize(30);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(text->fontSize(), 30);
  EXPECT_EQ(scaler->computeCount(), 0);
}

class LinkFinderTest : public Testing::UiComponentFixture {
 protected:
  LinkFinderTest() : canvas(MakeCanvas()), object(MakeUi("terms", canvas.get())) {
    RT(*object).SetSizeDelta({800, 100});
    text = object->AddComponent<UITextView>();
    text->SetText("Read <link=terms>terms</link> and <link=privacy>privacy</link>");
    finder = object->AddComponent<UITextMeshLinkFinder>();
    finder->_textView = text.get();
    finder->onLinkClicked.Add([this](int index, const Engine::TextLinkInfo& link) {
      clicks.push_back(std::to_string(index) + " " + link.GetLinkID() + " " + link.GetLinkText());
    });
    // The character positions that TapCharacter reads exist only once the text has been generated.
    text->ForceMeshUpdate();
  }
  // A tap on the middle of character `index` (the text is centred on the screen's centre).
  void TapCharacter(int index) {
    // Indexes count the text without its tags, so "terms" takes 5 to 9 and "privacy" 15 to 21.
    const auto& c = text->textInfo().characterInfo[static_cast<size_t>(index)];
    Tap({(c.bottomLeft.x + c.topRight.x) / 2, (c.bottomLeft.y + c.topRight.y) / 2});
  }
  void Tap(Engine::Vector2 local) {
    Engine::PointerEventData data(nullptr);
    // Moves the local point to screen coordinates by adding the screen's centre, 540 by 960. This
    // holds as long as the object is centred and unscaled.
    data.position = {local.x + 540, local.y + 960};
    finder->OnPointerClick(data);
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITextMeshLinkFinder> finder;
  std::vector<std::string> clicks;
};

TEST_F(LinkFinderTest, ReportsTheTappedLinkAndNothingOutside) {
  TapCharacter(0);                 // "R"
  // Still inside the 800 by 100 rectangle, whose corner is at -400, -50, so it is the missing
  // character that yields no link.
  Tap({-399, -49});                // a corner with no character
  EXPECT_TRUE(clicks.empty());
  TapCharacter(5);                 // "t" of terms
  TapCharacter(17);                // "v" of privacy
  EXPECT_EQ(clicks, (std::vector<std::string>{"0 terms terms", "1 privacy privacy"}));
}

}  // namespace
}  // namespace Orvex::UI
