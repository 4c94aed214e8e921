// What a tap on a challenge does: the group screen, the solve screen, or a toast saying why not.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/missions/challenges/presentation/BaseChallengePresenter.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/missions/screens/MissionBindings.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;

// "route <view> {keys}" for every routing request.
class RecordingRouter final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  using Dictionary = Orvex::Core::Dictionary;
  // The log is borrowed, not owned, and has to outlive the router.
  explicit RecordingRouter(Strings* log) : log_(log) {}
  // The dictionary of each RouteToViewType call, in call order, kept so that a test can check
  // which object was passed and not just its key.
  std::vector<std::shared_ptr<Dictionary>> parameters;

  // Replays the request's builder on this router, so the fluent calls the sender queued land in
  // the overrides below. A message without a builder leaves no trace in the log.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  // This and the other fluent overrides return the router so that a chain can go on, but write
  // nothing. A request that takes one of those ways shows up as a missing log line.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  // Writes one line per call, such as "route IChallengeSolveView {challenge}". A completion adds a
  // suffix, so a caller that starts passing one no longer matches the expected lines. The
  // parameters must not be null, as they are read without a check.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> routeParameters, Completion completion) override {
    std::string keys;
    for (const auto& entry : *routeParameters) keys += (keys.empty() ? "" : ", ") + entry.first;
    log_->push_back("route " + type->ShortName() + " {" + keys + "}" + (completion ? " with completion" : ""));
    // Moved only after the loop above has read the keys.
    parameters.push_back(std::move(routeParameters));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }

 private:
  Strings* log_;
};

// Builds every toast on a view that writes "toast <id>: <table>/<title> | <table>/<text> [args]".
class RecordingToasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>, public Orvex::Presentation::IToastView {
 public:
  explicit RecordingToasts(Strings* log) : log_(log) {}
  // Collects one toast into one log entry: the id starts the line, the builder's SetTitle and
  // SetText calls append to it, and it is pushed once the builder has run. Starting with an
  // assignment drops the text of the previous toast.
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    line_ = "toast " + message.id + ":";
    if (message.builder) message.builder(*this);
    log_->push_back(line_);
  }
  // Raw texts are ignored, so a toast built from them instead of localized strings lacks its title
  // and text in the log.
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  // Parts are appended in call order, so the expected lines also fix that the title is set before
  // the text.
  IToastView& SetTitle(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& args) override {
    line_ += " " + Describe(text, args);
    return *this;
  }
  IToastView& SetText(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& args) override {
    line_ += " | " + Describe(text, args);
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }

 private:
  // Prints the table and entry names, not the translated text, so the toast's own strings need no
  // table entries. Arguments do appear as text: "Missions/Mission_Locked_SubTitle [Rookie camp]".
  // An empty text gives "[]", and an argument of another kind gives "[?]".
  static std::string Describe(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& args) {
    std::string out = text.TableReference() + "/" + text.TableEntryReference();
    for (const auto& arg : args) out += " [" + (arg.kind() == Engine::FormatArg::Kind::Text ? arg.AsText() : std::string("?")) + "]";
    return out;
  }
  Strings* log_;
  std::string line_;
};

// A lock condition with a preset answer; the key names the entry of the Missions table that serves
// as its feedback text.
class FixedCondition final : public MissionLockedConditionDefinition {
 public:
  // The feedback string is a member of the base class, so it is assigned in the body; an
  // initializer list cannot name it.
  explicit FixedCondition(bool locked, std::string key) : locked(locked) { feedbackLocalizedString = Engine::LocalizedString("Missions", key); }
  bool IsLocked() override { return locked; }
  bool locked;
};

// Connects a real message bus to both recorders, which write into one log. A tap that caused a
// route and a toast would therefore leave two entries in their order, not one in each of two
// places.
class BaseChallengePresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The localization settings are static and shared by the whole test process, so they are reset
    // here and again in TearDown to keep the locale and table from leaking between tests.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    // Only the strings that reach a toast as arguments need entries: the condition's feedback and
    // the locking mission's title.
    auto table = std::make_shared<Engine::StringTable>("Missions", "en");
    table->AddEntry("need_level", "Reach level 5");
    table->AddEntry("title_700", "Rookie camp");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    bus->Subscribe(router);
    bus->Subscribe(toasts);
  }
  void TearDown() override { Engine::LocalizationSettings::Reset(); }

  // The two ids are kept apart because the toasts use different ones: with MissionOf(41, 501) the
  // lock toast is Mission_Locked_501, from the content id, while the completed toast is
  // challenge_already_complete_41, from the user mission's id. The empty definition gives the
  // tests a place to add metadata.
  static UserMissionViewModelPtr MissionOf(std::int64_t id, std::int64_t contentId) {
    auto content = std::make_shared<MissionViewModel>();
    content->id = contentId;
    content->threshold = 1;
    content->definition = std::make_shared<MissionDefinition>();
    auto mission = std::make_shared<UserMissionViewModel>();
    mission->id = id;
    mission->content = content;
    return mission;
  }
  // The tests read the log right after this call without running the engine, so they rely on the
  // bus delivering within it.
  void Select(const UserChallengeViewModelPtr& model) { SelectChallenge(*bus, model); }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  // Stands before the bus and the recorders, which keep a pointer to it, so it is destroyed after
  // them.
  Strings log;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>(&log);
  std::shared_ptr<RecordingToasts> toasts = std::make_shared<RecordingToasts>(&log);
};

TEST_F(BaseChallengePresenterTest, ATapOpensTheRightScreenOrSaysWhyNot) {
  // The cases fill these fields by position, so a new flag or a changed order means touching every
  // row.
  struct Case {
    const char* name;
    bool group = false;
    bool conditionLock = false;
    bool missionLock = false;
    bool lockWithoutTitle = false;
    bool claimed = false;
    bool repeatable = false;
    // The complete log for the tap. It is compared as a one-element list, so an extra route or
    // toast fails the case too.
    const char* expected;
  };
  // The rows fix the precedence: a group opens even when it is locked and claimed, a condition
  // lock is reported before a mission lock, and a claim stops the tap only if the mission is not
  // repeatable.
  const Case cases[] = {
      {"a group", true, false, false, false, false, false, "route IChallengeGroupView {challenge}"},
      {"a locked, claimed group", true, true, true, false, true, false, "route IChallengeGroupView {challenge}"},
      {"a condition lock before a mission lock", false, true, true, false, false, false,
       "toast Mission_Locked_501: Missions/Mission_Locked_Condition_Title | Missions/Mission_Locked_Condition_SubTitle [Reach level 5]"},
      {"a mission lock", false, false, true, false, false, false,
       "toast Mission_Locked_501: Missions/Mission_Locked_Title | Missions/Mission_Locked_SubTitle [Rookie camp]"},
      {"a mission lock without a title", false, false, true, true, false, false,
       "toast Mission_Locked_501: Missions/Mission_Locked_Title | Missions/Mission_Locked_SubTitle []"},
      {"unclaimed", false, false, false, false, false, false, "route IChallengeSolveView {challenge}"},
      {"claimed and repeatable", false, false, false, false, true, true, "route IChallengeSolveView {challenge}"},
      {"claimed once", false, false, false, false, true, false,
       "toast challenge_already_complete_41: Challenges/toast_challenge_completed_title | Challenges/toast_challenge_completed_message"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders live as long as the fixture, so what the previous case left has to go first.
    log.clear();
    router->parameters.clear();
    auto model = std::make_shared<UserChallengeViewModel>();
    model->mission = MissionOf(41, 501);
    model->mission->content->isGroup = c.group;
    model->mission->content->isRepeatable = c.repeatable;
    // Progress 1 reaches the threshold of 1 that MissionOf sets, and the non-zero timestamp marks
    // the claim.
    if (c.claimed) {
      model->mission->progress = 1;
      model->mission->claimedTimestamp = 4'000;
    }
    auto metadata = std::make_shared<MissionLockedConditionMetadata>();
    // The first condition never holds, so the lookup has to go past it to the second; the toast
    // must say "Reach level 5". Both are present in every case, which also shows that conditions
    // that do not hold do not lock.
    metadata->conditions = {std::make_shared<FixedCondition>(false, "other"), std::make_shared<FixedCondition>(c.conditionLock, "need_level")};
    model->mission->content->definition->metadata.AddMetadata(metadata);
    if (c.missionLock) {
      // An already claimed mission stands first in the locking list and has no title. The toast
      // must skip it and name mission 700, "Rookie camp".
      auto claimedLock = MissionOf(50, 650);
      claimedLock->claimedTimestamp = 3'000;
      auto locking = MissionOf(51, 700);
      if (!c.lockWithoutTitle) {
        auto title = std::make_shared<MissionTitleMetadata>();
        title->localization = Engine::LocalizedString("Missions", "title_700");
        locking->content->definition->metadata.AddMetadata(title);
      }
      *model->mission->lockedByMissions = {claimedLock, locking};
    }
    Select(model);
    EXPECT_EQ(log, Strings{c.expected});
    // Empty for the cases that end in a toast. For a route, the pointer comparison shows that the
    // tapped record itself was handed over, not a copy.
    if (!router->parameters.empty()) {
      EXPECT_EQ(router->parameters.front()->At("challenge").As<UserChallengeViewModelPtr>(), model);
    }
  }
}

// The loading half of the base: the user missions of the challenge collections, their view models
// and the saved squads, shaped into records by the real mapper.
class MissionsOfType final : public IUserMissionGetAllByCollectionTypeAction {
 public:
  // The type list of each call, noted before the failure check, so refused calls are recorded as
  // well.
  std::vector<std::vector<std::int32_t>> asked;
  UserMissionList answer;
  bool fail = false;
  Engine::Task<bool> ValidateAsync(std::vector<std::int32_t>) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserMissionList> ProcessAsync(std::vector<std::int32_t> types) override {
    asked.push_back(types);
    // The error travels in the returned task instead of being thrown here, so it surfaces where
    // the loader awaits the read.
    if (fail) return Engine::Task<UserMissionList>::FromException(Engine::InvalidOperationException("missions refused"));
    return Engine::Task<UserMissionList>::FromResult(answer);
  }
};

class SavedSquads final : public IUserChallengeProgressGetAllAction {
 public:
  ProgressList answer;
  bool fail = false;
  Engine::Task<ProgressList> ProcessAsync() override {
    if (fail) return Engine::Task<ProgressList>::FromException(Engine::InvalidOperationException("squads refused"));
    return Engine::Task<ProgressList>::FromResult(answer);
  }
};

// Gives each user mission the content the test set for its base id.
class ContentByBaseId final : public IUserMissionViewModelMapper {
 public:
  // Has to hold every base id the missions use: at() throws for one without content.
  std::map<std::int64_t, std::shared_ptr<MissionViewModel>> contents;
  UserMissionViewModelPtr MapSingle(const std::shared_ptr<UserMission>& mission) override {
    auto model = std::make_shared<UserMissionViewModel>();
    model->id = mission->id;
    model->baseId = mission->baseId;
    // The content is shared with the map, not copied.
    model->content = contents.at(mission->baseId);
    return model;
  }
  std::vector<UserMissionViewModelPtr> MapMany(const std::vector<std::shared_ptr<UserMission>>& missions) override {
    std::vector<UserMissionViewModelPtr> models;
    for (const auto& mission : missions) models.push_back(MapSingle(mission));
    return models;
  }
};

TEST(LoadAllChallengesTest, TheChallengeCollectionsMissionsBecomeRecordsWithTheGroupHoldingItsMembers) {
  Engine::Testing::EngineHarness engine;
  auto missions = std::make_shared<MissionsOfType>();
  auto squads = std::make_shared<SavedSquads>();
  auto contents = std::make_shared<ContentByBaseId>();
  auto challenges = std::make_shared<ChallengeViewModelCollection>();
  // Both ids that the progress keys below name have to be in the collection, or the records would
  // have no challenge.
  for (std::int64_t id : {4403, 4410}) {
    auto challenge = std::make_shared<ChallengeViewModel>();
    challenge->id = id;
    challenges->Add(id, challenge);
  }
  auto mapper = std::make_shared<UserChallengeViewModelMapper>(challenges);
  // The last piece of the key picks the challenge: "sbc_4403" gives 4403, while "sbc_group" gives
  // no number and so no challenge. The group link holds the group's content id, 314, not the user
  // mission's id.
  const auto content = [&](std::int64_t id, std::string key, bool isGroup, std::int64_t groupMissionId) {
    auto model = std::make_shared<MissionViewModel>();
    model->id = id, model->progressKey = std::move(key), model->isGroup = isGroup, model->groupMissionId = groupMissionId;
    model->threshold = 1;
    contents->contents[id] = model;
  };
  content(314, "sbc_group", true, 0);
  content(315, "sbc_4403", false, 314);
  content(316, "sbc_4410", false, 314);
  missions->answer = std::make_shared<std::vector<std::shared_ptr<UserMission>>>();
  // The user mission ids 1 to 3 differ from the base ids, so mixing the two up would show. Only
  // the first pair spells out its type; the other braces take theirs from it.
  for (auto [id, base] : {std::pair<std::int64_t, std::int64_t>{1, 314}, {2, 315}, {3, 316}}) {
    auto mission = std::make_shared<UserMission>();
    mission->id = id, mission->baseId = base;
    missions->answer->push_back(mission);
  }
  // Only challenge 4410 has a saved squad, so the two members must differ in hasProgress.
  squads->answer = {std::make_shared<UserChallengeProgress>(UserChallengeProgress{4410, {{1, 310, 4410, 3}}})};

  auto task = LoadAllChallenges(missions, squads, contents, mapper);
  // An assertion, not an expectation, because the result below may only be read from a finished
  // task.
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 10));
  const auto records = task.Result();
  // One call, with a single type in its list.
  EXPECT_EQ(missions->asked, (std::vector<std::vector<std::int32_t>>{{2}}));
  // The members stay in the flat list beside their group, so three missions give three records, in
  // the order of the answer.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->mission->baseId, 314);
  EXPECT_EQ(records[1]->mission->baseId, 315);
  EXPECT_EQ(records[2]->mission->baseId, 316);
  // The group holds the very records of the list, compared by pointer and in list order.
  EXPECT_EQ(records[0]->challenges, (std::vector{records[1], records[2]}));
  EXPECT_EQ(records[1]->challenge->id, 4403);
  EXPECT_FALSE(records[1]->hasProgress);
  EXPECT_EQ(records[2]->challenge->id, 4410);
  EXPECT_TRUE(records[2]->hasProgress);

  // Either read failing fails the load.
  for (bool failMissions : {true, false}) {
    SCOPED_TRACE(failMissions ? "the missions refused" : "the squads refused");
    missions->fail = failMissions;
    // Exactly one of the two reads fails in each round, so neither failure can hide behind the
    // other.
    squads->fail = !failMissions;
    auto failing = LoadAllChallenges(missions, squads, contents, mapper);
    ASSERT_TRUE(engine.RunUntil([&] { return failing.IsCompleted(); }, 10));
    // The failure comes out when the result is read, not when the load is started.
    EXPECT_THROW((void)failing.Result(), Engine::InvalidOperationException);
  }

  // No missions at all: no records.
  missions->fail = squads->fail = false;
  // A null list, not just an empty one, has to be taken as no missions; the saved squad that is
  // still set must not produce a record by itself.
  missions->answer = nullptr;
  auto none = LoadAllChallenges(missions, squads, contents, mapper);
  ASSERT_TRUE(engine.RunUntil([&] { return none.IsCompleted(); }, 10));
  EXPECT_TRUE(none.Result().empty());
}

}  // namespace
}  // namespace VNT::Missions
