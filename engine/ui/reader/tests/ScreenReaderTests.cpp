/*
 * Builds one known home screen and checks what the reader makes of it: a text dump, JSON, and
 * answers to queries by path or by text. The fixture lays the scene out for each test and runs a
 * frame; a test then changes something, runs a frame where layout or input must catch up, and
 * reads again. Dumps, JSON indexes and error messages depend on the names and order of the objects
 * built in the constructor, so a change there reaches several tests. Component readers stay
 * registered from one reading to the next until they are cleared.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/reader/ScreenJson.h"
#include "engine/ui/reader/ScreenReader.h"
#include "engine/ui/tests/InputTestSupport.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

// A home screen: a rich title, a logo, a play button with its label, a disabled shop button, a
// sound toggle, a volume slider, a name input, a league dropdown, and a player list of 10 cells
// of 100 px in a 300 px view (cells 0–2 in view).
class ScreenReaderTest : public InputFixture {
 protected:
  // Positions are a lower left corner on the screen, for children too: the label of PlayButton
  // repeats its 100, 1600 and is not an offset from it. The order in which Home gets its children
  // is the order of the dump and of the JSON indexes 0 to 8.
  ScreenReaderTest() {
    home = Place(*canvas, "Home", 0, 0, 1000, 2000);
    // The markup is here so that the dump can show it dropped: "Season 3".
    Text(*Place(*home, "Title", 0, 1900, 1000, 100), "<b>Season</b> 3");
    Place(*home, "Logo", 0, 1800, 100, 100)->AddComponent<Image>()->SetSprite(Sprite::Create({.name = "logo-rams"}));
    auto play = PlaceGraphic(*home, "PlayButton", 100, 1600, 300, 100);
    playButton = play->AddComponent<Button>();
    Text(*Place(*play, "Label", 100, 1600, 300, 100), "Play");
    auto shop = PlaceGraphic(*home, "ShopButton", 500, 1600, 300, 100);
    shop->AddComponent<Button>()->SetInteractable(false);
    Text(*Place(*shop, "Label", 500, 1600, 300, 100), "Shop");
    PlaceGraphic(*home, "Sound", 100, 1450, 100, 100)->AddComponent<Toggle>()->SetIsOn(true);
    auto slider = PlaceGraphic(*home, "Volume", 300, 1450, 400, 100)->AddComponent<Slider>();
    slider->SetValue(0.25f);
    auto nameObject = PlaceGraphic(*home, "Name", 100, 1300, 400, 100);
    auto field = nameObject->AddComponent<InputField>();
    auto placeholder = Text(*Place(*nameObject, "Placeholder", 100, 1300, 400, 100), "Your name");
    field->SetPlaceholder(placeholder.get());
    auto leagueObject = PlaceGraphic(*home, "League", 600, 1300, 300, 100);
    auto dropdown = leagueObject->AddComponent<Dropdown>();
    // Starts empty; the dump expects "Pro" here, which the dropdown writes from its chosen option.
    auto caption = Text(*Place(*leagueObject, "Caption", 600, 1300, 300, 100), "");
    dropdown->SetCaptionText(caption.get());
    dropdown->SetOptions({{.text = "Rookie", .image = ""}, {.text = "Pro", .image = ""}, {.text = "Legend", .image = ""}});
    // Counted from zero: 1 picks "Pro", which the dump prints as 2 of 3 and the JSON gives as
    // value 1.
    dropdown->SetValue(1);
    auto list = PlaceGraphic(*home, "PlayerList", 100, 900, 800, 300);
    // Ten cells of 100 make the content 1000 tall, and its top, 200 + 1000 = 1200, meets the
    // view's at 900 + 300.
    content = Place(*list, "Content", 100, 200, 800, 1000);  // top at the view's top
    for (int i = 0; i < 10; ++i) {
      // Cell 0 lies at 1100 to 1200 and cell 2 at 900 to 1000; cell 3, at 800 to 900, just touches
      // the view's lower edge and counts as out. The cells share one name, so paths tell them
      // apart by index, as in Cell[2].
      auto cell = PlaceGraphic(*content, "Cell", 100, 1100 - 100 * i, 800, 100);
      Text(*Place(*cell, "Name", 100, 1100 - 100 * i, 800, 100), "Player " + std::to_string(i));
    }
    scroll = list->AddComponent<ScrollRect>();
    // A plain pointer to the content's transform, so the content object has to live as long as the
    // scroll rect uses it; the fixture holds both.
    scroll->content = &RT(*content);
    scroll->horizontal = false;
    // Lets canvas, controls and list settle before a test's first reading.
    engine.RunFrames(1);
  }

  // Adds a text that is no raycast target, so a tap on a label meets the graphic of the button
  // beneath it.
  std::shared_ptr<TextGraphic> Text(GameObject& object, const std::string& text) {
    auto graphic = object.AddComponent<TextGraphic>();
    graphic->SetText(text);
    graphic->SetRaycastTarget(false);
    return graphic;
  }
  // Reads the scene as it stands, without running a frame. With an empty name the screen goes by
  // its root object's name, so paths begin with Home.
  std::vector<Reader::Screen> ReadHome() { return Reader::Read({{.name = "", .root = home}}); }

  std::shared_ptr<GameObject> home, content;
  std::shared_ptr<Button> playButton;
  std::shared_ptr<ScrollRect> scroll;
};

}  // namespace

// The whole dump is compared, so indentation and order count. A control takes its label from a
// text below it, and that text still gets a line of its own. Controls, the list and its cells
// carry an @ path, a disabled button included; texts, images and the Content holder do not. The
// list counts ten cells but prints the three in view.
TEST_F(ScreenReaderTest, TheTreeShowsWhatAPlayerSeesAndCanActOn) {
  EXPECT_EQ(Reader::ToText(ReadHome()),
            "screen Home\n"
            "  text Title \"Season 3\"\n"
            "  image Logo 'logo-rams'\n"
            "  button PlayButton \"Play\"  @Home/PlayButton\n"
            "    text Label \"Play\"\n"
            "  button ShopButton \"Shop\" (not interactable)  @Home/ShopButton\n"
            "    text Label \"Shop\"\n"
            "  toggle Sound on (selected)  @Home/Sound\n"
            "  slider Volume 0.25 in 0..1  @Home/Volume\n"
            "  input Name \"\" placeholder \"Your name\"  @Home/Name\n"
            "    text Placeholder \"Your name\"\n"
            "  dropdown League \"Pro\" 2 of 3  @Home/League\n"
            "    text Caption \"Pro\"\n"
            "  list PlayerList 3 of 10 in view  @Home/PlayerList\n"
            "    Content\n"
            "      cell Cell[0] \"Player 0\"  @Home/PlayerList/Content/Cell[0]\n"
            "        text Name \"Player 0\"\n"
            "      cell Cell[1] \"Player 1\"  @Home/PlayerList/Content/Cell[1]\n"
            "        text Name \"Player 1\"\n"
            "      cell Cell[2] \"Player 2\"  @Home/PlayerList/Content/Cell[2]\n"
            "        text Name \"Player 2\"\n");
}

TEST_F(ScreenReaderTest, ScrollingBringsOtherCellsIntoViewUnderTheirOwnPaths) {
  // Moving the content up by 500 puts the bottom of cell i at 1600 - 100 * i, so cells 5, 6 and 7
  // fill the view from 900 to 1200. The index in a path is the cell's place among all ten
  // siblings, not among those shown.
  RT(*content).SetAnchoredPosition(RT(*content).anchoredPosition() + Vector2{0, 500});
  engine.RunFrames(1);
  const auto screens = ReadHome();
  EXPECT_NE(Reader::ToText(screens).find("list PlayerList 3 of 10 in view"), std::string::npos);
  const auto cell = Reader::FindPath(screens, "Home/PlayerList/Content/Cell[6]");
  ASSERT_NE(cell.element, nullptr) << cell.error;
  EXPECT_EQ(cell.element->label, "Player 6");
  // Cell 0 now lies at 1600 to 1700, above the view.
  EXPECT_EQ(Reader::FindPath(screens, "Home/PlayerList/Content/Cell[0]").element, nullptr);
}

// A list shows its empty state with its scrolling switched off: its cells out of view (a pool's
// parked ones) stay out, and the ones in view are still its cells.
TEST_F(ScreenReaderTest, AListWhoseScrollingIsSwitchedOffShowsOnlyTheCellsInItsView) {
  // The list object and its cells stay active; just the scrolling component goes off.
  scroll->SetEnabled(false);
  engine.RunFrames(1);
  const auto screens = ReadHome();
  const std::string text = Reader::ToText(screens);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const auto cell = Reader::FindPath(screens, "Home/PlayerList/Content/Cell[" + std::to_string(i) + "]");
    // Tests both ways: losing one of cells 0 to 2 fails, and so does letting in one of cells 3 to
    // 9.
    EXPECT_EQ(cell.element != nullptr, i < 3);
    if (cell.element) {
      EXPECT_EQ(cell.element->kind, Reader::Kind::Cell);
    }
  }
  // The dump is searched as well as the paths, since a cell could be missing from one and present
  // in the other.
  EXPECT_EQ(text.find("Player 3"), std::string::npos) << text;
}

// Hides a banner in a different way per case and expects the text query to lose it. The banner
// must be found before it is hidden, so a case cannot pass because the text was not there to begin
// with.
TEST_F(ScreenReaderTest, HiddenAndClippedElementsAreLeftOut) {
  struct Case {
    const char* name;
    std::function<void(GameObject& object)> hide;
  };
  const Case cases[] = {
      {.name = "switched off", .hide = [](GameObject& o) { o.SetActive(false); }},
      {.name = "in a group of alpha 0", .hide = [](GameObject& o) { o.AddComponent<CanvasGroup>()->SetAlpha(0); }},
      // A list's status text is faded out by its colour, not by a group.
      {.name = "a text of alpha 0",
       .hide =
           [](GameObject& o) {
             // Changes alpha alone and keeps the text's other colour channels.
             auto text = o.GetComponent<TextGraphic>();
             auto color = text->color();
             color.a = 0;
             text->SetColor(color);
           }},
      {.name = "on a disabled canvas", .hide = [](GameObject& o) { o.AddComponent<Canvas>()->SetEnabled(false); }},
      {.name = "outside its mask",
       .hide =
           [this](GameObject& o) {
             // The mask covers 0 to 100 on both axes and the banner starts at 500, so they share
             // nothing.
             auto mask = Place(*home, "Mask", 0, 0, 100, 100);
             mask->AddComponent<RectMask2D>();
             o.SetParent(mask.get());
           }},
      // A scrolled page resting a float's error off its place: its neighbour overlaps the view
      // by 1e-4, which shows nothing.
      {.name = "inside its mask by a hair",
       .hide =
           [this](GameObject& o) {
             // The mask's right edge is 300.0001 + 200 = 500.0001 and the banner starts at 500.
             // Both span 500 to 600 in y, so the sliver in x alone decides; a plain test for an
             // overlap above zero would keep the banner.
             auto mask = Place(*home, "Mask", 300.0001f, 500, 200, 100);
             mask->AddComponent<RectMask2D>();
             o.SetParent(mask.get());
           }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = Place(*home, "Banner", 500, 500, 200, 100);
    Text(*object, "Sale");
    engine.RunFrames(1);
    ASSERT_NE(Reader::FindText(ReadHome(), "Sale").element, nullptr);
    c.hide(*object);
    // The new parent, mask or canvas state gets a frame to take effect before the second reading.
    engine.RunFrames(1);
    const auto found = Reader::FindText(ReadHome(), "Sale");
    EXPECT_EQ(found.element, nullptr);
    EXPECT_EQ(found.error, "no element shows \"Sale\"");
    // The two mask cases moved the banner under a mask of their own, and destroying that mask
    // takes the banner along. In the other cases the parent is still home, which the next case
    // needs, so the banner alone is destroyed.
    auto* parent = object->Parent();
    DestroyImmediate(parent != home.get() ? parent : object.get());
  }
}

TEST_F(ScreenReaderTest, AnElementUnderAGroupThatLetsRaysThroughCannotBeTouched) {
  // The group sits on the screen's root and so covers the button below it. Play is still shown and
  // found; what it loses is the interactable flag, although its Button component is untouched.
  home->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  const auto screens = ReadHome();
  const auto play = Reader::FindText(screens, "Play");
  ASSERT_NE(play.element, nullptr);
  EXPECT_FALSE(play.element->interactable);
}

// A query that is one quoted text finds the control or cell holding it rather than the label
// inside: "Play" gives Home/PlayButton. Other queries are paths. A failure is a null element with
// a message: "names nothing" when a step has no match among what is shown, "shows nothing" when
// the object exists but is blank.
TEST_F(ScreenReaderTest, ATextNamesTheElementShowingItOrTheOneThatHoldsIt) {
  // Repeats the text of cell 1, so that text has two matches, reported in tree order.
  auto other = Place(*home, "Footer", 0, 0, 1000, 100);
  Text(*other, "Player 1");
  // A countdown whose text is not written yet shows nothing, as its frame around it.
  auto frame = Place(*home, "Frame", 0, 100, 1000, 100);
  Text(*Place(*frame, "Countdown", 0, 100, 1000, 100), "");
  engine.RunFrames(1);
  const auto screens = ReadHome();
  struct Case {
    const char* query;
    const char* path;   // found
    const char* error;  // else
  };
  // Cell[9] and "Player 7" exist but are out of view, so their errors list the three cells shown.
  // A quoted step looks below the children too: both PlayerList and Footer hold "Player 1", which
  // makes it ambiguous even though Footer has no Name under it. A slash inside quotes does not
  // split the path, so "a/b" is one step.
  const Case cases[] = {
      {.query = "\"Play\"", .path = "Home/PlayButton", .error = ""},
      {.query = "\"Season 3\"", .path = "Home/Title", .error = ""},
      {.query = "\"Pro\"", .path = "Home/League", .error = ""},
      {.query = "\"Player 0\"", .path = "Home/PlayerList/Content/Cell[0]", .error = ""},
      {.query = "\"Continue\"", .path = "", .error = "no element shows \"Continue\""},
      {.query = "\"Player 1\"",
       .path = "",
       .error = "\"Player 1\" is shown by 2 elements: Home/PlayerList/Content/Cell[1], Home/Footer"},
      {.query = "Home/PlayButton/Label", .path = "Home/PlayButton/Label", .error = ""},
      {.query = "Home/PlayerList/Content/Cell[9]",
       .path = "",
       .error = "the path Home/PlayerList/Content/Cell[9] names nothing: Home/PlayerList/Content holds Cell[0], Cell[1], Cell[2]"},
      {.query = "Home/Play",
       .path = "",
       .error = "the path Home/Play names nothing: Home holds Title, Logo, PlayButton, ShopButton, Sound, Volume, Name, "
                "League, PlayerList, Footer, Frame"},
      {.query = "Home/Frame/Countdown", .path = "", .error = "the path Home/Frame/Countdown shows nothing"},
      {.query = "Home/Frame", .path = "", .error = "the path Home/Frame shows nothing"},
      {.query = "Away/PlayButton", .path = "", .error = "the path Away/PlayButton names nothing: the screens shown are Home"},
      // A quoted segment: the one child showing or holding the text, whatever its index.
      {.query = "Home/PlayerList/Content/\"Player 2\"/Name", .path = "Home/PlayerList/Content/Cell[2]/Name", .error = ""},
      {.query = "Home/\"Play\"", .path = "Home/PlayButton", .error = ""},
      {.query = "Home/\"Player 1\"/Name",
       .path = "",
       .error = "the path Home/\"Player 1\"/Name names several: \"Player 1\" is held by Home/PlayerList, Home/Footer"},
      {.query = "Home/PlayerList/Content/\"Player 7\"",
       .path = "",
       .error = "the path Home/PlayerList/Content/\"Player 7\" names nothing: Home/PlayerList/Content holds Cell[0], Cell[1], "
                "Cell[2]"},
      {.query = "Home/\"a/b\"", .path = "", .error = "the path Home/\"a/b\" names nothing: Home holds Title, Logo, PlayButton, "
                                                        "ShopButton, Sound, Volume, Name, League, PlayerList, Footer, Frame"},
      {.query = "Home/\"Play", .path = "", .error = "the path Home/\"Play holds an unclosed quote"},
      {.query = "", .path = "", .error = "an empty path names nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto target = Reader::Find(screens, c.query);
    // An empty path marks a case that must fail, and its message is compared in full. Where a path
    // is given, the error field is not looked at.
    if (*c.path) {
      ASSERT_NE(target.element, nullptr) << target.error;
      EXPECT_EQ(target.element->path, c.path);
    } else {
      EXPECT_EQ(target.element, nullptr);
      EXPECT_EQ(target.error, c.error);
    }
  }
  // A blank screen is still there by its name, as a load screen before its parts fade in.
  auto blank = Place(*canvas, "Blank", 0, 0, 1000, 2000);
  engine.RunFrames(1);
  // A blank root handed to Read still counts as an element, unlike Home/Frame above, which is
  // blank inside a screen.
  const auto blankScreens = Reader::Read({{.name = "", .root = blank}});
  EXPECT_NE(Reader::Find(blankScreens, "Blank").element, nullptr);
}

TEST_F(ScreenReaderTest, AnElementsPointIsWhereATapOnItLands) {
  const auto screens = ReadHome();
  const auto play = Reader::FindText(screens, "Play");
  ASSERT_NE(play.element, nullptr);
  // The middle of PlayButton, which covers 100 to 400 by 1600 to 1700.
  EXPECT_FLOAT_EQ(play.element->x, 250);
  EXPECT_FLOAT_EQ(play.element->y, 1650);
  int clicks = 0;
  playButton->onClick.Add([&] { ++clicks; });
  // Press and release are queued together and reach the button in the frame that follows.
  input.Tap({play.element->x, play.element->y});
  engine.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

// A cell half scrolled out of its list is touched on the half that shows, as a player would.
TEST_F(ScreenReaderTest, APartlyShownElementsPointIsInTheMiddleOfWhatShows) {
  // Lifts cell 0 by half its height. Its full middle would then be 1200, right on the list's edge;
  // the part that shows, 1150 to 1200, has its middle at 1175.
  RT(*content).SetAnchoredPosition(RT(*content).anchoredPosition() + Vector2{0, 50});
  engine.RunFrames(1);
  const auto screens = ReadHome();
  const auto cell = Reader::FindPath(screens, "Home/PlayerList/Content/Cell[0]");
  ASSERT_NE(cell.element, nullptr) << cell.error;
  // The list shows 900 to 1200; the cell lies at 1150 to 1250 now.
  EXPECT_FLOAT_EQ(cell.element->y, 1175);
  // The list cuts the cell in y alone, so x is still the middle of 100 to 900.
  EXPECT_FLOAT_EQ(cell.element->x, 500);
}

TEST_F(ScreenReaderTest, TheJsonFormHoldsOneObjectPerScreen) {
  const auto screens = ReadHome();
  ASSERT_EQ(screens.size(), 1u);
  // Going through dump and parse checks the text a consumer would receive, not just the object in
  // memory.
  const auto json = nlohmann::json::parse(Reader::ToJson(screens[0]).dump());
  EXPECT_EQ(json["screen"], "Home");
  const auto& elements = json["elements"];
  // The direct children of Home; labels, captions and cells are nested inside them.
  ASSERT_EQ(elements.size(), 9u);
  EXPECT_EQ(elements[0]["kind"], "text");
  EXPECT_EQ(elements[0]["text"], "Season 3");
  EXPECT_EQ(elements[1]["image"], "logo-rams");
  EXPECT_EQ(elements[2]["kind"], "button");
  EXPECT_EQ(elements[2]["path"], "Home/PlayButton");
  EXPECT_EQ(elements[2]["label"], "Play");
  EXPECT_EQ(elements[2]["interactable"], true);
  EXPECT_EQ(elements[3]["interactable"], false);
  EXPECT_EQ(elements[4]["on"], true);
  EXPECT_FLOAT_EQ(elements[5]["value"].get<float>(), 0.25f);
  // The chosen option's index from zero, where the text dump says 2 of 3.
  EXPECT_EQ(elements[7]["value"], 1);
  EXPECT_EQ(elements[7]["count"], 3);
  EXPECT_EQ(elements[8]["kind"], "list");
  EXPECT_EQ(elements[8]["count"], 10);
  // The count of 10 covers the cells out of view, while the nested elements are those shown: the
  // list's first child is Content, with 3 cells.
  EXPECT_EQ(elements[8]["elements"][0]["elements"].size(), 3u);
}

// Known tags go and their content stays; an unknown tag is kept as literal text. Passing false
// leaves even known tags in place.
TEST(ScreenReaderText, RichTextIsReadAsShown) {
  EXPECT_EQ(Reader::ShownText("<color=#ff0000>12</color> <b>coins</b>"), "12 coins");
  EXPECT_EQ(Reader::ShownText("a <unknown> b"), "a <unknown> b");
  EXPECT_EQ(Reader::ShownText("<b>kept</b>", false), "<b>kept</b>");
}

namespace {

// A component of a layer above the engine, which only a component reader can read.
class Medal : public Component {
 public:
  int rank = 0;
};

}  // namespace

// With two medals in the scene the typed reader is asked twice per reading: the count goes to 2,
// then 4, and stays at 4 once the readers are cleared.
TEST_F(ScreenReaderTest, AComponentReaderIsAskedOnlyForTheTypesItTakesAndANewOneCountsAtOnce) {
  Place(*home, "Gold", 0, 1700, 100, 100)->AddComponent<Medal>()->rank = 1;
  Place(*home, "Silver", 100, 1700, 100, 100)->AddComponent<Medal>()->rank = 2;
  int asked = 0;
  // The lambda refers to a local counter and stays registered after this call, so the readers have
  // to be cleared before the test returns.
  Reader::AddComponentReader<Medal>([&](const Medal& medal, Reader::Element& element) {
    ++asked;
    element.kind = Reader::Kind::Badge;
    element.text = "#" + std::to_string(medal.rank);
    return true;
  });
  auto text = Reader::ToText(ReadHome());
  EXPECT_EQ(asked, 2);
  EXPECT_NE(text.find("badge Gold \"#1\""), std::string::npos) << text;
  EXPECT_NE(text.find("badge Silver \"#2\""), std::string::npos) << text;
  // An untyped reader added between two reads hears every component of the next one.
  int components = 0;
  Reader::AddComponentReader([&](const Component&, Reader::Element&) {
    ++components;
    // With false returned here, the typed reader still gets its two medals in the same reading,
    // which brings its count to 4.
    return false;
  });
  ReadHome();
  EXPECT_EQ(asked, 4);
  // A lower bound, so the scene can gain components without breaking the test.
  EXPECT_GT(components, 20);
  // The checks above are EXPECTs, which do not leave the test, so this runs even after one of them
  // fails.
  Reader::ClearComponentReaders();
  text = Reader::ToText(ReadHome());
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(text.find("badge"), std::string::npos) << text;
}
