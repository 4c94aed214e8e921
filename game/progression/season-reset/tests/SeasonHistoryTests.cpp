// The season history: the year from the server setting, the rows the stand-in sends (hidden keys
// left out), the empty state, the row texts and the tier of the tier-points row; and the ready
// player's data-set history.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Sprite.h"
#include "framework/content/settings/SettingViewModel.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"
#include "game/progression/season-reset/presentation/SeasonHistoryScreen.h"
#include "game/progression/season-reset/presentation/SeasonHistoryTemplate.h"
#include "engine/ui/reader/ScreenReader.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Lines = std::vector<std::string>;

// Turns each presenter callback into one text line, so a test can compare everything the view was
// told with one list. The list grows across loads, so a test that loads twice clears it in
// between.
class HistoryView : public ISeasonHistoryView {
 public:
  Lines heard;
  SeasonHistoryTrackerViewModelList rows;
  void DidLoadData(const SeasonHistoryTrackerViewModelList& trackers) override {
    rows = trackers;
    std::string keys;
    // The comma goes in front of each key but the first, so two rows read "rows
    // TierPoints,RosterOVR".
    for (const auto& row : trackers) keys += (keys.empty() ? "" : ",") + row->key;
    heard.push_back("rows " + keys);
  }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("failed"); }
};

// Tiers by points: level 3 [0, 1000), 2 [1000, 3000), 1 [3000, 2147483647); nothing below 0.
Orvex::Content::TierDefinitionPtr Ladder(Testing::IconTiers& tiers, std::int32_t points) {
  // A null tier is the answer the bindings have to show as an empty text and no sprite.
  if (points < 0) return nullptr;
  // The lower bounds are inclusive: 999 gives level 3, 1000 gives level 2, 2999 still gives level
  // 2 and 3000 gives level 1.
  return tiers.GetByLevelOrDefault(points < 1000 ? 3 : points < 3000 ? 2 : 1);
}

SeasonHistoryDefinitionPtr Definition(std::string key, std::string pattern) {
  auto definition = std::make_shared<SeasonHistoryDefinition>();
  definition->key = std::move(key);
  definition->numberFormatting = std::move(pattern);
  // The sprite carries the key as its name, so a test can tell from an image which definition was
  // bound to it.
  definition->visualSprite = Engine::Sprite::Create({.name = definition->key});
  return definition;
}

std::shared_ptr<Orvex::UI::UIImageView> Image() {
  // The static list keeps the created objects alive after the helper returns, since the caller
  // receives the image component and not the game object it sits on.
  static std::vector<std::shared_ptr<Engine::GameObject>> kept;
  kept.push_back(Engine::GameObject::Create("Image"));
  return kept.back()->AddComponent<Orvex::UI::UIImageView>();
}

// Lets a test fill the definitions in code instead of loading them from a configuration asset.
class HistoryDefinitions : public SeasonHistoryDefinitionCollection {
 public:
  void Add(SeasonHistoryDefinitionPtr definition) { _items.push_back(std::move(definition)); }
};

class SeasonHistory : public Testing::SeasonResetServerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it registers the tiers, the clock and the season reset's own
    // registrators in the same container that this one adds to.
    SeasonResetServerTest::SetUp();
    // The expected texts hold a grouping comma and a decimal point, as in "12,345" and "3.1", so
    // the culture is fixed instead of taken from the machine.
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    history->Add(Definition("TierPoints", "N0"));
    history->Add(Definition("RosterOVR", "N1"));
    // MatchesWon has no definition of its own here, so its row gets this fallback and its "N0"
    // pattern.
    history->_fallbackDefinition = Definition("Fallback", "N0");
    container.RegisterSingleton<ISeasonHistoryDefinitionCollection>(history);
    // The rule captures the raw pointer because it is stored inside the object it points to.
    // Capturing the shared pointer would make the tiers own themselves and never be freed.
    tiers->byPoints = [t = tiers.get()](std::int32_t points) { return Ladder(*t, points); };
    settings = Get<Orvex::Content::ISettingViewModelCollection>();
    Year(2023);
  }
  // Replaces the whole setting collection with this one entry, so a second call changes the year
  // instead of adding a second setting.
  void Year(std::int64_t year) {
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "SeasonHistoryDisplayYear";
    setting->value = year;
    settings->Clear();
    settings->Add(setting->name, setting);
  }
  // Binds before loading so that the callbacks reach the view, and unbinds once the load is done.
  // The result is everything heard so far, not just what this load added.
  Lines Load() {
    auto presenter = Get<ISeasonHistoryPresenter>();
    presenter->Bind(view);
    Run(presenter->LoadDataAsync());
    presenter->Unbind();
    return view->heard;
  }
  // The history is stored for "coach", the account the fixture has signed in, and for one year. A
  // load for another year does not get it.
  void History(std::int32_t year, const std::string& json) { server.SetSeasonTrackerHistory("coach", year, json); }

  // Held by its concrete type so that a test can add definitions and compare a row's visual with
  // the fallback by pointer.
  std::shared_ptr<HistoryDefinitions> history = std::make_shared<HistoryDefinitions>();
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings;
  std::shared_ptr<HistoryView> view = std::make_shared<HistoryView>();
};

TEST_F(SeasonHistory, TheSettingsYearIsLoadedAndItsRowsShownInServerOrderWithoutHiddenKeys) {
  // The values are picked to tell rounding from truncation. 2999.7 shows as "3,000" under N0, yet
  // its tier comes from 2999, which is level 2. A tier taken from the rounded 3000 would be level
  // 1.
  History(2023, R"([{"key": "RosterOVR", "progress": 3.14159, "userId": 5, "seasonYear": 2023},
                    {"key": "UniqueRookies2024", "progress": 4, "userId": 5, "seasonYear": 2023},
                    {"key": "TierPoints", "progress": 2999.7, "userId": 5, "seasonYear": 2023},
                    {"key": "MatchesWon", "progress": 12345.4, "userId": 5, "seasonYear": 2023}])");
  // Four rows are sent and three arrive: UniqueRookies2024 is dropped, and the others keep the
  // order of the answer and are not sorted by key.
  EXPECT_EQ(Load(), Lines{"rows RosterOVR,TierPoints,MatchesWon"});
  const auto requests = server.RequestsTo("/api/v1/user/seasontrackers/history/2023");
  ASSERT_EQ(requests.size(), 1u) << "the path keeps its leading slash";
  EXPECT_EQ(requests[0].method, "GET");

  const auto& rows = view->rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(SeasonHistoryProgressTextBinding::GetText(*rows[0]), "3.1") << "N1";
  EXPECT_EQ(SeasonHistoryProgressTextBinding::GetText(*rows[1]), "3,000") << "N0 rounds";
  // Compared by pointer, so this proves that the row holds the fallback object itself and not a
  // definition that looks like it.
  EXPECT_EQ(rows[2]->visual, history->_fallbackDefinition) << "a key without a definition";
  EXPECT_EQ(SeasonHistoryProgressTextBinding::GetText(*rows[2]), "12,345");
  EXPECT_EQ(rows[1]->tierCollection, tiers);

  // The tier cell reads the truncated value: 2,999.7 is 2,999, in tier 2.
  EXPECT_EQ(SeasonHistoryTierProgressTextBinding::GetText(*rows[1]), "2");
  // The whole list is compared, so the tier must have been looked up exactly once up to here: by
  // the tier text, and not by the progress texts read above.
  EXPECT_EQ(tiers->askedPoints, std::vector<std::int32_t>{2999});
  auto image = Image();
  SeasonHistoryTierSpriteBinding().Bind(image, rows[1]);
  EXPECT_EQ(Testing::SpriteName(image->sprite()), "tier2");
  // The same image is bound again on purpose: the row's own sprite has to replace the tier sprite
  // left by the binding before.
  SeasonHistorySpriteBinding().Bind(image, rows[1]);
  EXPECT_EQ(Testing::SpriteName(image->sprite()), "TierPoints");
}

TEST_F(SeasonHistory, NothingToShowOrAFailureShowsTheEmptyState) {
  struct Case {
    const char* name;
    const char* body;
    int status;
    const char* heard;
  };
  // The second case sends a row, but filtering leaves none, and that must count as no data and not
  // as an empty list of rows. A failed request has a callback of its own, so the view can tell it
  // from an empty history.
  const Case cases[] = {
      {"nothing sent", "[]", 200, "no data"},
      {"only the hidden key", R"([{"key": "UniqueRookies2024", "progress": 4}])", 200, "no data"},
      {"a failed request", "", 500, "failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case asks for the same path, so an answer cached by the case before could otherwise be
    // served without reaching the script below.
    cache->DeleteAll();
    view->heard.clear();
    // The scripted answer holds for one request, so it cannot be left over for the next case.
    server.Script("GET", "/api/v1/user/seasontrackers/history/2023", {.status = c.status, .body = c.body, .times = 1});
    EXPECT_EQ(Load(), Lines{c.heard});
  }
}

// The template's screen with the presenter's rows and with none, as the screen reader reads it: a
// row per shown tracker with its value (the tier points' with its tier), else only the empty text.
TEST_F(SeasonHistory, TheTemplatesScreenShowsARowPerTrackerOrItsEmptyText) {
  // Each line in `shown` has to occur somewhere in the screen reader's text, and none in `hidden`
  // may. They are matched as substrings, so the bare "cell " in the empty case rules out a row of
  // either kind.
  struct Case {
    const char* name;
    std::int32_t year;
    const char* history;
    std::vector<std::string> shown, hidden;
  } cases[] = {
      {"rows", 2023,
       R"([{"key": "TierPoints", "progress": 2999.7, "userId": 5, "seasonYear": 2023},
           {"key": "RosterOVR", "progress": 74.36, "userId": 5, "seasonYear": 2023}])",
       {"cell TierRow(Clone)", "text Value \"3,000\"", "text Tier \"2\"", "cell Row(Clone)", "text Value \"74.4\""},
       {"'History_Empty'"}},
      {"empty", 2022, "[]", {"'History_Empty'"}, {"cell "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Year(c.year);
    History(c.year, c.history);
    // Each case builds its own screen, so rows made for the first cannot be found in the second.
    // The two cases also use different years, which keeps their requests apart.
    auto screen = MakeSeasonHistoryTemplate();
    auto shown = screen->GetComponent<SeasonHistoryView>();
    ASSERT_TRUE(shown && shown->collectionView);
    // The new screen gets a few frames before the presenter binds to it, and more after the load,
    // so that the list can build its cells before the text is read.
    engine.RunFrames(3);
    auto presenter = Get<ISeasonHistoryPresenter>();
    presenter->Bind(shown->SharedAs<SeasonHistoryView>());
    Run(presenter->LoadDataAsync());
    engine.RunFrames(10);
    const auto text = Engine::Reader::ToText(Engine::Reader::Read({{kSeasonHistoryTemplate, screen}}));
    // The full text is printed with a missing line, since the line alone would not tell what the
    // screen showed instead.
    for (const auto& line : c.shown) EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    for (const auto& line : c.hidden) EXPECT_EQ(text.find(line), std::string::npos) << line << " in\n" << text;
    // The presenter lets go of the view before the screen is destroyed, so it is not left bound to
    // a destroyed one.
    presenter->Unbind();
    Engine::DestroyImmediate(screen.get());
  }
}

TEST_F(SeasonHistory, AnotherYearIsAnotherRequestAndNoSettingFailsQuietly) {
  // This row leaves out the user and the year, which shows that a key and a progress are enough
  // for a row to load.
  History(2022, R"([{"key": "TierPoints", "progress": 10}])");
  Year(2022);
  EXPECT_EQ(Load(), Lines{"rows TierPoints"});
  EXPECT_EQ(server.RequestsTo("/api/v1/user/seasontrackers/history/2022").size(), 1u);

  // Removes the year altogether, which is a different case from a year without history: that one
  // sends a request and hears "no data".
  settings->Clear();
  view->heard.clear();
  EXPECT_EQ(Load(), Lines{"failed"}) << "no year to ask for: the empty state, nothing sent";
  // A missing year read as the number 0 would show up as a request for this path, so the test
  // looks for exactly that.
  EXPECT_EQ(server.RequestsTo("/api/v1/user/seasontrackers/history/0").size(), 0u);
}

// The bindings need only a row and a tier collection, so this test runs without the server fixture
// and starts its own engine.
TEST(SeasonHistoryRows, AValueInNoTiersRangeShowsNoTier) {
  Engine::Testing::EngineHarness engine;
  auto ladder = std::make_shared<Testing::IconTiers>();
  ladder->byPoints = [t = ladder.get()](std::int32_t points) { return Ladder(*t, points); };
  SeasonHistoryTrackerViewModel row;
  row.key = "TierPoints";
  row.tierCollection = ladder;
  // -5 lies below the lowest range and NaN compares with no bound at all, so both must end without
  // a tier, not in the lowest one.
  for (double value : {-5.0, std::numeric_limits<double>::quiet_NaN()}) {
    row.progress = value;
    EXPECT_EQ(SeasonHistoryTierProgressTextBinding::GetText(row), "");
    auto image = Image();
    // A sprite is set beforehand so that the null check below proves that the binding clears the
    // image. An image that began empty would pass even if the binding did nothing.
    image->SetSprite(Engine::Sprite::Create({.name = "stale"}));
    // The row is copied into a shared pointer in each round, so the binding sees the progress set
    // just above.
    SeasonHistoryTierSpriteBinding().Bind(image, std::make_shared<SeasonHistoryTrackerViewModel>(row));
    EXPECT_EQ(image->sprite(), nullptr);
  }
  // 1e12 does not fit in 32 bits, where the highest value is 2147483647. The expected level 1
  // shows that it is held at the top of the range, since a value wrapped to a negative number
  // would find no tier.
  row.progress = 1e12;
  EXPECT_EQ(SeasonHistoryTierProgressTextBinding::GetText(row), "1") << "beyond 32 bits: the top of the range";
  // Without a tier collection there is nothing to look up, and the text must be empty instead of
  // failing.
  row.tierCollection = nullptr;
  EXPECT_EQ(SeasonHistoryTierProgressTextBinding::GetText(row), "");
}

// The ready player's data set: the year 2023 with its four keys, one of them hidden.
TEST_F(SeasonHistory, TheReadyPlayersDataSetHistory) {
  // Signing in here moves the client from "coach" to this account, so the rows below come from its
  // data set and not from a history the test sets.
  server.AddAccount("ready-player", "pw");
  auto signIn = client->AuthenticateAsync("ready-player", "pw");
  // The engine is pumped until the sign-in completes, so its result is read only once there is
  // one.
  ASSERT_TRUE(engine.PumpUntil([&] { return signIn.IsCompleted(); }));
  ASSERT_TRUE(signIn.Result().has_value());
  EXPECT_EQ(Load(), Lines{"rows TierPoints,RosterOVR,MatchesWon"});
  // A tier text of "2" means that the data set's points lie from 1000 up to, but not including,
  // 3000 on the ladder set in the fixture.
  EXPECT_EQ(SeasonHistoryTierProgressTextBinding::GetText(*view->rows[0]), "2");
}

}  // namespace
}  // namespace VNT::SeasonReset

namespace VNT::SeasonReset {
namespace {

TEST(SeasonHistoryDefinitions, TheDataSetsDefinitionsLoadUnderTheirInterfaceWithAFallback) {
  // The content path and the asset types have to be in place before the load, which finds the
  // asset by name and must know which class to build.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  RegisterSeasonResetAssetTypes();
  auto asset = Orvex::Core::ConfigAssetRegistry::Load("SeasonHistoryDefinitionCollection");
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The loaded object is registered under the interfaces it implements, so code that knows only
  // the interface can resolve it, as the next line does.
  Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
  auto definitions = container.Resolve<ISeasonHistoryDefinitionCollection>();
  ASSERT_TRUE(definitions);
  auto tierPoints = definitions->GetByKeyOrDefault("TierPoints");
  ASSERT_TRUE(tierPoints);
  EXPECT_EQ(tierPoints->numberFormatting, "N0");
  EXPECT_EQ(tierPoints->keyString.TableReference(), "SeasonHistory");
  EXPECT_EQ(definitions->GetByKeyOrDefault("RosterOVR")->numberFormatting, "N1");
  // MatchesWon has no definition of its own in the configuration, so the lookup returns the
  // fallback, recognised by its "Other" entry, instead of null.
  auto other = definitions->GetByKeyOrDefault("MatchesWon");
  ASSERT_TRUE(other) << "the fallback";
  EXPECT_EQ(other->keyString.TableEntryReference(), "Other");
  // The container is shared by the whole process, so it is emptied to keep this asset out of the
  // tests that follow.
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::SeasonReset
