#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/tests/InputTestSupport.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

// A 400 × 100 text at screen (300, 950)–(700, 1050): local x −200..200, y −50..50. Size 20, so a
// character is 10 wide and a line 20 high.
class TextGraphicTest : public InputFixture {
 protected:
  TextGraphicTest() {
    object = Place(*canvas, "Text", 300, 950, 400, 100);
    text = object->AddComponent<TextGraphic>();
    text->SetFontSize(20);
    changedToken = TextGraphic::textChanged().Add([this](TextGraphic* t) {
      if (t == text.get()) ++changes;
    });
  }
  ~TextGraphicTest() override { TextGraphic::textChanged().Remove(changedToken); }

  const TextInfo& Generate(const std::string& value) {
    text->SetText(value);
    text->ForceMeshUpdate();
    return text->textInfo();
  }

  std::shared_ptr<GameObject> object;
  std::shared_ptr<TextGraphic> text;
  int changes = 0;
  Event<TextGraphic*>::Token changedToken = 0;
};

}  // namespace

TEST_F(TextGraphicTest, BoundsFollowTheMetricRuleAndTheAlignment) {
  struct Case {
    TextAlignmentOptions alignment;
    const char* value;
    Vector3 center;
    Vector3 extents;
  };
  const Case cases[] = {
      {.alignment = TextAlignmentOptions::TopLeft, .value = "abcd", .center = {-180, 40, 0}, .extents = {20, 10, 0}},
      {.alignment = TextAlignmentOptions::Center, .value = "abcd", .center = {0, 0, 0}, .extents = {20, 10, 0}},
      {.alignment = TextAlignmentOptions::Right, .value = "abcd", .center = {180, 0, 0}, .extents = {20, 10, 0}},
      {.alignment = TextAlignmentOptions::BottomLeft, .value = "ab<size=40>c</size>", .center = {-180, -30, 0},
       .extents = {20, 20, 0}},
      // A trailing <space> is not part of the rendered extent, nor of the alignment.
      {.alignment = TextAlignmentOptions::Right, .value = "abcd<space=50>", .center = {180, 0, 0}, .extents = {20, 10, 0}},
      {.alignment = TextAlignmentOptions::TopLeft, .value = "<sprite name=\"SC\"> 12", .center = {-175, 40, 0},
       .extents = {25, 10, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    text->SetAlignment(c.alignment);
    Generate(c.value);
    ExpectNear(text->textBounds().center, c.center);
    ExpectNear(text->textBounds().extents, c.extents);
    EXPECT_FLOAT_EQ(text->renderedWidth(), 2 * c.extents.x);
    EXPECT_FLOAT_EQ(text->renderedHeight(), 2 * c.extents.y);
  }
}

TEST_F(TextGraphicTest, CharacterInfoAndThePerMaterialVertexArrays) {
  text->SetCharacterSpacing(10);  // 0.1 em = 2 units after each character
  const TextInfo& info = Generate("a b<sprite name=\"TI\">");
  ASSERT_EQ(info.characterCount, 4);
  const auto& a = info.characterInfo[0];
  const auto& space = info.characterInfo[1];
  const auto& b = info.characterInfo[2];
  const auto& sprite = info.characterInfo[3];
  EXPECT_TRUE(a.isVisible);
  EXPECT_FALSE(space.isVisible);
  EXPECT_EQ(space.vertexIndex, -1);
  EXPECT_EQ(a.vertexIndex, 0);
  EXPECT_EQ(b.vertexIndex, 4);
  EXPECT_EQ(sprite.vertexIndex, 0);
  EXPECT_EQ(sprite.materialReferenceIndex, 1);
  EXPECT_EQ(sprite.elementType, TextElementType::Sprite);
  EXPECT_EQ(sprite.spriteName, "TI");
  // Pen after each character: 10 advance + 2 spacing (sprite: 20 + 2).
  EXPECT_FLOAT_EQ(a.xAdvance, -200 + 12);
  EXPECT_FLOAT_EQ(b.xAdvance, -200 + 36);
  EXPECT_FLOAT_EQ(sprite.xAdvance, -200 + 58);
  ExpectNear(b.bottomLeft, {-176, 30, 0});
  ExpectNear(b.topRight, {-166, 50, 0});
  ExpectNear(sprite.topRight, {-144, 50, 0});
  ASSERT_EQ(info.materialCount, 2);
  ASSERT_EQ(info.meshInfo[0].vertices.size(), 8u);
  EXPECT_EQ(info.meshInfo[0].vertices[4], b.bottomLeft);
  EXPECT_EQ(info.meshInfo[0].vertices[5], b.topLeft);
  EXPECT_EQ(info.meshInfo[0].vertices[6], b.topRight);
  EXPECT_EQ(info.meshInfo[0].vertices[7], b.bottomRight);
  EXPECT_EQ(info.meshInfo[1].vertices.size(), 4u);
  // The drawn mesh holds both materials' quads.
  EXPECT_EQ(text->mesh().vertices.size(), 12u);
  EXPECT_EQ(text->mesh().triangleCount(), 6u);
}

TEST_F(TextGraphicTest, EditedVertexArraysReachTheDrawnMeshOnlyWhenPushed) {
  Generate("ab");
  TextInfo& info = text->textInfo();
  info.meshInfo[0].vertices[0].x += 5;
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.x, -200);
  EXPECT_FLOAT_EQ(info.meshInfo[0].mesh.vertices[0].position.x, -200);
  const int before = changes;
  text->UpdateVertexData();
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.x, -195);
  EXPECT_EQ(changes, before);  // pushing is no text change
  // A regeneration starts again from the layout.
  text->ForceMeshUpdate();
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.x, -200);
}

namespace {
// A mesh modifier that lifts every vertex by 1000.
class Lift : public Component, public IMeshModifier {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    for (auto& v : vh.vertices()) v.position.y += 1000;
  }
};
}  // namespace

// Pushed edits are written into the drawn mesh where they lie while it is still the last push;
// once it is not (a modifier joined, the triangles changed), the mesh is rebuilt.
TEST_F(TextGraphicTest, PushedEditsAreWrittenInPlaceOnlyWhileTheDrawnMeshMatchesThePush) {
  Generate("ab");
  Mesh& pushed = text->textInfo().meshInfo[0].mesh;
  const float y = text->mesh().vertices[0].position.y;
  int rebuilds = text->meshRebuildCount();

  // Positions only, then a colour through the general push.
  pushed.vertices[0].position.x += 5;
  text->UpdateGeometryPositions(0);
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.x, -195);
  EXPECT_EQ(text->meshRebuildCount(), ++rebuilds);
  pushed.vertices[1].color = Color32(1, 2, 3, 4);
  text->UpdateGeometry(pushed, 0);
  EXPECT_EQ(text->mesh().vertices[1].color, Color32(1, 2, 3, 4));

  // A modifier added since the push takes part: its lift shows, and keeps showing.
  object->AddComponent<Lift>();
  pushed.vertices[0].position.x += 5;
  text->UpdateGeometryPositions(0);
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.x, -190);
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.y, y + 1000);
  text->UpdateGeometryPositions(0);
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.y, y + 1000);
  DestroyImmediate(object->GetComponent<Lift>().get());

  // A mesh with one quad fewer replaces the drawn one whole.
  text->UpdateGeometryPositions(0);
  ASSERT_EQ(text->mesh().vertices.size(), 8u);
  Mesh shorter = pushed;
  shorter.vertices.resize(4);
  shorter.indices.resize(6);
  text->UpdateGeometry(shorter, 0);
  EXPECT_EQ(text->mesh().vertices.size(), 4u);
  EXPECT_EQ(text->mesh().triangleCount(), 2u);
  EXPECT_THROW(text->UpdateGeometryPositions(1), ArgumentOutOfRangeException);
}

// Positions pushed with UpdateVertexPositions are kept apart and written into the pushed and drawn
// meshes when those are read: what shows is the cached positions as they were at the last push,
// whatever was edited since, and a rebuild or regeneration in between takes over.
TEST_F(TextGraphicTest, PushedPositionsShowAsTheyWereAtThePushUntilARebuildTakesOver) {
  Generate("ab");
  const TextGraphic& view = *text;
  std::vector<Vector3>& cached = text->vertexPositions(0);
  const float y0 = view.mesh().vertices[0].position.y, y1 = view.mesh().vertices[1].position.y;
  int rebuilds = text->meshRebuildCount();

  cached[0].x += 5;
  text->UpdateVertexPositions(0);
  EXPECT_EQ(text->meshRebuildCount(), ++rebuilds) << "counted as an in-place rebuild";
  cached[0].x += 5;  // not pushed
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.x, -195);
  EXPECT_FLOAT_EQ(view.textInfo().meshInfo[0].mesh.vertices[0].position.x, -195);
  text->UpdateVertexPositions(0);
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.x, -190);
  for (int i = 0; i < 3; ++i) {
    cached[1].y += 1;
    text->UpdateVertexPositions(0);
  }
  EXPECT_FLOAT_EQ(view.mesh().vertices[1].position.y, y1 + 3) << "the last of several unread pushes";
  EXPECT_FLOAT_EQ(view.textInfo().meshInfo[0].mesh.vertices[1].position.y, y1 + 3);
  EXPECT_EQ(changes, 1) << "pushing is no text change";

  // Triangles edited through textInfo(): the next push rebuilds the drawn mesh from them.
  Mesh& pushed = text->textInfo().meshInfo[0].mesh;
  std::swap(pushed.indices[0], pushed.indices[1]);
  cached[0].x += 5;
  text->UpdateVertexPositions(0);
  EXPECT_EQ(view.mesh().indices[0], pushed.indices[0]);
  EXPECT_EQ(view.mesh().indices[1], pushed.indices[1]);
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.x, -185);

  // A modifier joined since the push: positions go through a rebuild, with its lift.
  object->AddComponent<Lift>();
  cached[0].x += 5;
  text->UpdateVertexPositions(0);
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.x, -180);
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.y, y0 + 1000);
  text->UpdateVertexPositions(0);
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.y, y0 + 1000);
  DestroyImmediate(object->GetComponent<Lift>().get());

  // A push left unread, then the graphics pass rebuilds (and regenerates): the layout shows.
  text->UpdateVertexPositions(0);
  cached[0].x += 5;
  text->UpdateVertexPositions(0);
  text->SetColor(Color(1, 0, 0, 1));
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(view.mesh().vertices[0].position.x, -200);
  EXPECT_FLOAT_EQ(view.textInfo().meshInfo[0].mesh.vertices[0].position.x, -200);

  EXPECT_THROW(text->UpdateVertexPositions(1), ArgumentOutOfRangeException);
  EXPECT_THROW(text->vertexPositions(-1), ArgumentOutOfRangeException);
}

TEST_F(TextGraphicTest, WrappingBreaksAtSpacesOrInsideAWordThatIsTooLong) {
  RT(*object).SetSizeDelta({40, 100});  // four characters a line
  struct Case {
    const char* value;
    std::vector<int> lineCharacterCounts;
    float renderedHeight;
  };
  const Case cases[] = {
      {.value = "aaa bbb", .lineCharacterCounts = {4, 3}, .renderedHeight = 40},
      {.value = "aaaa bb", .lineCharacterCounts = {5, 2}, .renderedHeight = 40},  // the space hangs
      {.value = "abcdefghij", .lineCharacterCounts = {4, 4, 2}, .renderedHeight = 60},
      {.value = "ab\ncd", .lineCharacterCounts = {3, 2}, .renderedHeight = 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const TextInfo& info = Generate(c.value);
    std::vector<int> counts;
    for (const auto& line : info.lineInfo) counts.push_back(line.characterCount);
    EXPECT_EQ(counts, c.lineCharacterCounts);
    EXPECT_FLOAT_EQ(text->renderedHeight(), c.renderedHeight);
  }
  text->SetEnableWordWrapping(false);
  Generate("aaa bbb");
  EXPECT_EQ(text->textInfo().lineCount, 1);
  EXPECT_FLOAT_EQ(text->renderedWidth(), 70);
}

TEST_F(TextGraphicTest, TruncateHidesTheLinesBelowTheBox) {
  RT(*object).SetSizeDelta({40, 50});  // two lines of 20 fit
  text->SetOverflowMode(TextOverflowModes::Truncate);
  const TextInfo& info = Generate("aaaa bbbb cccc");
  ASSERT_EQ(info.lineCount, 3);
  EXPECT_TRUE(text->isTextTruncated());
  EXPECT_FALSE(info.characterInfo[10].isVisible);  // first 'c'
  EXPECT_FLOAT_EQ(text->renderedHeight(), 40);
}

// The largest size (steps of 0.01) at which the text fits, both ways.
TEST_F(TextGraphicTest, AutoSizePicksTheLargestSizeThatFits) {
  RT(*object).SetSizeDelta({100, 30});
  text->SetEnableAutoSizing(true);
  struct Case {
    const char* value;
    float min, max;
    float expected;
  };
  const Case cases[] = {
      {.value = "abcdefghij", .min = 10, .max = 50, .expected = 20},    // 5 em ≤ 100
      {.value = "abcdefghij", .min = 10, .max = 12, .expected = 12},    // the maximum fits
      {.value = "aaaa bbbb", .min = 10, .max = 50, .expected = 22.22f}, // one line of 4.5 em; two lines need ≤ 15
      {.value = "abcdefghij", .min = 40, .max = 50, .expected = 40},    // nothing fits: the minimum
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    text->SetFontSizeMin(c.min);
    text->SetFontSizeMax(c.max);
    Generate(c.value);
    EXPECT_FLOAT_EQ(text->fontSize(), c.expected);
  }
  text->SetEnableAutoSizing(false);
  text->ForceMeshUpdate();
  EXPECT_FLOAT_EQ(text->fontSize(), 20);
}

TEST_F(TextGraphicTest, TheLinkUnderAPointIsFound) {
  Generate("<link=\"terms\">Terms</link> and <link=privacy>Privacy</link>");
  ASSERT_EQ(text->textInfo().linkCount, 2);
  EXPECT_EQ(text->textInfo().linkInfo[0].GetLinkID(), "terms");
  EXPECT_EQ(text->textInfo().linkInfo[1].GetLinkText(), "Privacy");
  struct Case {
    Vector2 screen;
    int link;
  };
  // Terms: screen x 300–350, " and ": 350–400, Privacy: 400–470; the line spans y 1030–1050.
  const Case cases[] = {{.screen = {320, 1040}, .link = 0}, {.screen = {375, 1040}, .link = -1},
                        {.screen = {420, 1040}, .link = 1}, {.screen = {320, 1000}, .link = -1},
                        {.screen = {480, 1040}, .link = -1}};
  for (const auto& c : cases)
    EXPECT_EQ(TextGraphic::FindIntersectingLink(*text, c.screen), c.link) << c.screen.x << "," << c.screen.y;
}

TEST_F(TextGraphicTest, PreferredSizeAsALayoutElement) {
  text->SetMargin({5, 1, 5, 1});
  text->SetText("aaaa bbbb");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 90 + 10);
  RT(*object).SetSizeDelta({60, 100});
  EXPECT_FLOAT_EQ(text->preferredHeight(), 40 + 2);
}

// The global event comes after each regeneration: in a forced update, or in the graphics pass
// for a text marked dirty; never at the write itself.
TEST_F(TextGraphicTest, WhenTheTextChangedEventFires) {
  engine.RunFrames(1);
  changes = 0;
  struct Step {
    const char* what;
    std::function<void()> act;
    int afterAct;
    int afterFrame;
  };
  const Step steps[] = {
      {.what = "write", .act = [&] { text->SetText("one"); }, .afterAct = 0, .afterFrame = 1},
      {.what = "forced update", .act = [&] { text->SetText("two"); text->ForceMeshUpdate(); }, .afterAct = 1, .afterFrame = 0},
      {.what = "same text again", .act = [&] { text->SetText("two"); }, .afterAct = 0, .afterFrame = 1},
      {.what = "a property", .act = [&] { text->SetFontSize(30); }, .afterAct = 0, .afterFrame = 1},
      {.what = "nothing", .act = [] {}, .afterAct = 0, .afterFrame = 0},
      {.what = "several writes in a frame", .act = [&] { text->SetText("a"); text->SetText("b"); }, .afterAct = 0, .afterFrame = 1},
      {.what = "pushed vertices", .act = [&] { text->UpdateVertexData(); }, .afterAct = 0, .afterFrame = 0},
      {.what = "inactive", .act = [&] { object->SetActive(false); text->SetText("c"); text->ForceMeshUpdate(); }, .afterAct = 0, .afterFrame = 0},
      {.what = "activated again", .act = [&] { object->SetActive(true); }, .afterAct = 0, .afterFrame = 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    changes = 0;
    step.act();
    EXPECT_EQ(changes, step.afterAct);
    engine.RunFrames(1);
    EXPECT_EQ(changes, step.afterAct + step.afterFrame);
  }
  EXPECT_EQ(text->textInfo().characterCount, 1);  // "c", generated on activation
}

TEST_F(TextGraphicTest, IllFormedUtf8AndUnknownMarkupStillLayOut) {
  const TextInfo& info = Generate("a\xFF" "b<bogus=1>");
  ASSERT_EQ(info.characterCount, 12);  // a, U+FFFD, b and the 9 characters of the tag
  EXPECT_EQ(info.characterInfo[1].character, U'\uFFFD');
  EXPECT_EQ(info.characterInfo[3].character, U'<');
}

TEST_F(TextGraphicTest, ColourTagsAndTheTextColour) {
  text->SetColor({0, 0, 1, 1});
  const TextInfo& info = Generate("a<color=#FF000080>b</color>");
  EXPECT_EQ(info.characterInfo[0].color, Color32(0, 0, 255, 255));
  EXPECT_EQ(info.characterInfo[1].color, Color32(255, 0, 0, 128));
  text->SetOverrideColorTags(true);
  text->ForceMeshUpdate();
  EXPECT_EQ(text->textInfo().characterInfo[1].color, Color32(0, 0, 255, 255));
}

// A content-size fitter sizes a label from its text in the layout pass: the width to the unwrapped
// text, then the height to the text wrapped at that width.
TEST_F(TextGraphicTest, AFitterSizesTheLabelToItsText) {
  auto fitter = object->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("Sign up<br>now");
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(RT(*object).rect().width, 70);
  EXPECT_FLOAT_EQ(RT(*object).rect().height, 40);
  text->SetText("OK");
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(RT(*object).rect().width, 20);
  EXPECT_FLOAT_EQ(RT(*object).rect().height, 20);
  EXPECT_FLOAT_EQ(text->renderedWidth(), 20);  // regenerated at the new size in the same frame
}

TEST_F(TextGraphicTest, CaseStylesChangeTheCharactersShown) {
  auto font = std::make_shared<FontAsset>("Proportional");
  font->SetAdvance(U'W', 1.0f);
  text->SetFont(font);
  text->SetFontStyle(FontStyles::Bold | FontStyles::UpperCase);
  const TextInfo& info = Generate("wé");
  EXPECT_EQ(info.characterInfo[0].character, U'W');
  EXPECT_EQ(info.characterInfo[1].character, U'É');
  EXPECT_FLOAT_EQ(text->renderedWidth(), 30);  // 'W' is 1 em in this font
  text->SetFontStyle(FontStyles::LowerCase);
  text->ForceMeshUpdate();
  EXPECT_EQ(text->textInfo().characterInfo[0].character, U'w');
  EXPECT_FLOAT_EQ(text->renderedWidth(), 20);
}

// What a text effect does (the horizontal squeeze): on each text change, regenerate, move the
// corners and push them. Done from inside the graphics pass's own regeneration, the pushed
// vertices are what the text draws afterwards.
TEST_F(TextGraphicTest, AnEffectThatEditsVerticesOnEachChangeIsWhatIsDrawn) {
  bool inside = false;
  const auto token = TextGraphic::textChanged().Add([&](TextGraphic* t) {
    if (t != text.get() || inside) return;
    inside = true;
    text->ForceMeshUpdate();
    for (auto& v : text->textInfo().meshInfo[0].vertices) v.x *= 0.5f;
    text->UpdateVertexData();
    inside = false;
  });
  text->SetText("abcd");
  engine.RunFrames(1);
  TextGraphic::textChanged().Remove(token);
  ASSERT_EQ(text->mesh().vertices.size(), 16u);
  EXPECT_FLOAT_EQ(text->mesh().vertices[0].position.x, -100);  // −200 squeezed towards 0
  EXPECT_FLOAT_EQ(text->renderedWidth(), 40);                   // the layout itself is unchanged
}

namespace {

// Everything a regeneration writes, as text, so that two generations compare in one assertion.
std::string Describe(const TextInfo& info, const Mesh& drawn) {
  std::string out = std::to_string(info.characterCount) + " chars " + std::to_string(info.spriteCount) + " sprites " +
                    std::to_string(info.lineCount) + " lines " + std::to_string(info.linkCount) + " links " +
                    std::to_string(info.materialCount) + " materials\n";
  const auto point = [&](const Vector3& v) { out += " " + std::to_string(v.x) + "," + std::to_string(v.y); };
  for (const auto& c : info.characterInfo) {
    out += std::to_string(static_cast<std::uint32_t>(c.character)) + " " + c.spriteName + " " + std::to_string(c.spriteIndex) +
           (c.isVisible ? " v " : " - ") + std::to_string(c.lineNumber) + " m" + std::to_string(c.materialReferenceIndex) +
           " @" + std::to_string(c.vertexIndex) + " l" + std::to_string(c.linkIndex) + " " + std::to_string(c.xAdvance);
    point(c.bottomLeft);
    point(c.topRight);
    out += "\n";
  }
  for (const auto& l : info.lineInfo)
    out += "line " + std::to_string(l.firstCharacterIndex) + ".." + std::to_string(l.lastCharacterIndex) + " " +
           std::to_string(l.visibleCharacterCount) + " " + std::to_string(l.width) + "\n";
  for (const auto& l : info.linkInfo)
    out += "link " + l.linkId + " " + std::to_string(l.linkTextfirstCharacterIndex) + "+" + std::to_string(l.linkTextLength) +
           " " + l.linkText + "\n";
  for (const auto& m : info.meshInfo) {
    out += "mesh " + std::to_string(m.vertexCount) + " " + std::to_string(m.vertices.size()) + "/" +
           std::to_string(m.colors32.size()) + "/" + std::to_string(m.uvs0.size()) + "/" + std::to_string(m.triangles.size()) +
           " pushed " + std::to_string(m.mesh.vertices.size()) + "/" + std::to_string(m.mesh.indices.size());
    for (const auto& v : m.vertices) point(v);
    for (const auto& v : m.mesh.vertices) point(v.position);
    out += "\n";
  }
  out += "drawn " + std::to_string(drawn.vertices.size()) + "/" + std::to_string(drawn.indices.size());
  for (const auto& v : drawn.vertices) point(v.position);
  return out;
}

}  // namespace

// A text regenerates into the arrays of its last generation; whatever it showed before, it ends
// exactly as a text that only ever showed the new content: nothing of a longer text, a sprite or a
// link left behind.
TEST_F(TextGraphicTest, ALayoutDoneAgainInPlaceMatchesAFreshOne) {
  const char* longer = "<link=\"a\">first</link> and <sprite name=\"SC\"> <link=\"b\">second line that wraps</link> on";
  const std::vector<std::pair<std::string, std::string>> transitions = {
      {longer, "ab"},
      {"ab", longer},
      {"<sprite name=\"SC\"> 1,250", "1,190"},
      {"1,190", "<sprite name=\"SC\"> 1,250"},
      {"<link=\"x\">linked</link>", "plain"},
      {"<link=\"x\">linked</link>", "<link=\"y\">other</link>"},
      {"one\ntwo\nthree", "one"},
      {"14:59", "14:58"},
      {"abc", ""},
      {"", "abc"},
  };
  for (const auto& [before, after] : transitions) {
    SCOPED_TRACE(before + " -> " + after);
    Generate(before);
    const std::string again = Describe(Generate(after), text->mesh());

    auto freshObject = Place(*canvas, "Fresh", 300, 950, 400, 100);
    auto fresh = freshObject->AddComponent<TextGraphic>();
    fresh->SetFontSize(20);
    fresh->SetText(after);
    fresh->ForceMeshUpdate();
    EXPECT_EQ(again, Describe(fresh->textInfo(), fresh->mesh()));
    Destroy(freshObject.get());
  }
}
