/*
 * Checks the override conditions and the sprite and audio components with objects built in code.
 * Waking the component, or a later sprite change on its image, makes it go through the collection
 * in order; the first definition whose target matches and whose condition holds supplies the
 * replacement. The base fixture installs a clock that tests can move and restores clock, registry
 * and version afterwards. The sprite fixture adds an inactive image with its component, so
 * definitions must be added before SetActive(true) if the wake-up check is to see them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/overrides/ConditionalAudioOverrideComponent.h"
#include "framework/ui/overrides/ConditionalOverrideConditions.h"
#include "framework/ui/overrides/ConditionalSpriteOverrideComponent.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// The time is a public field, so a test can move it while the same object stays installed as the
// clock source.
class FixedClock final : public Engine::IDeviceClockSource {
 public:
  explicit FixedClock(DateTime now) : now(now) {}
  DateTime UtcNow() override { return now; }
  int64_t LocalOffsetSeconds() override { return 0; }
  int64_t LocalOffsetSecondsAt(DateTime) override { return 0; }
  DateTime now;
};

class ConditionalOverrideTest : public Testing::UiComponentFixture {
 protected:
  // The clock and the saved version are member initializers, so both are ready before the body
  // runs and before a test can change the version.
  ConditionalOverrideTest() : previousClock(Engine::DeviceClock::Source()) {
    Engine::DeviceClock::SetSource(clock);
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  }
  // Undoes the process-wide changes, so a later test does not see this clock, these registrations
  // or a changed version.
  ~ConditionalOverrideTest() override {
    Engine::DeviceClock::SetSource(previousClock);
    Engine::AssetRegistry::Clear();
    Engine::Application::SetVersion(previousVersion);
  }
  // Keys are unique per registration: loads held by references outlive a test's registry.
  std::shared_ptr<OrvexSpriteAssetReference> Registered(const std::string& name, std::shared_ptr<Engine::Sprite> sprite) {
    // Static, so the number goes on rising across tests: "override-winter-1" is not handed out a
    // second time within one run.
    static int serial = 0;
    std::string key = "override-" + name + "-" + std::to_string(++serial);
    // The sprite is captured by value, so the registration keeps it alive and each load returns
    // that same object.
    Engine::AssetRegistry::Register<Engine::Sprite>(key, [sprite] { return sprite; });
    return std::make_shared<OrvexSpriteAssetReference>(key);
  }
  // Takes any text. A date that cannot be parsed causes no error here; it shows later as a
  // HasOverride that is false.
  static std::shared_ptr<IsEventOverrideCondition> Event(std::string start, std::string end) {
    auto c = std::make_shared<IsEventOverrideCondition>();
    c->_startDateTime = std::move(start);
    c->_endDateTime = std::move(end);
    return c;
  }

  std::shared_ptr<FixedClock> clock =
      std::make_shared<FixedClock>(DateTime::FromCivil(DateTimeKind::Utc, 2025, 12, 24, 18, 0, 0));
  std::shared_ptr<Engine::IDeviceClockSource> previousClock;
  std::string previousVersion = Engine::Application::version();
};

TEST_F(ConditionalOverrideTest, DatesParseInBritishOrderWithOffsets) {
  struct Case {
    const char* text;
    // Empty means that the text must be refused; otherwise it is the instant after conversion to
    // UTC.
    std::optional<DateTime> utc;
  };
  // Day comes before month, and a time without an offset is read as UTC. An offset is subtracted:
  // 18:00:30 at +01:00 is 17:00:30, and 18:00 at -0530 is 23:30; the colon in it is optional. An
  // hour without minutes, trailing words, a day the month does not have and an offset of 15 hours
  // are all refused.
  const Case cases[] = {
      {.text = "24/12/2025 18:00", .utc = DateTime::FromCivil(DateTimeKind::Utc, 2025, 12, 24, 18, 0, 0)},
      {.text = "1/2/2026", .utc = DateTime::FromCivil(DateTimeKind::Utc, 2026, 2, 1)},
      {.text = "24/12/2025 18:00:30 +01:00", .utc = DateTime::FromCivil(DateTimeKind::Utc, 2025, 12, 24, 17, 0, 30)},
      {.text = "24/12/2025 18:00 -0530", .utc = DateTime::FromCivil(DateTimeKind::Utc, 2025, 12, 24, 23, 30, 0)},
      {.text = "24/12/2025 18:00Z", .utc = DateTime::FromCivil(DateTimeKind::Utc, 2025, 12, 24, 18, 0, 0)},
      {.text = "12/24/2025 18:00", .utc = std::nullopt},  // month 24: American order does not parse
      {.text = "31/02/2025", .utc = std::nullopt},
      {.text = "24/12/2025 18", .utc = std::nullopt},
      {.text = "24/12/2025 18:00 tomorrow", .utc = std::nullopt},
      {.text = "", .utc = std::nullopt},
      {.text = "01/01/0001 00:00 +01:00", .utc = std::nullopt},  // before the first instant
      {.text = "24/12/2025 18:00 +15:00", .utc = std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsEventOverrideCondition::ParseDate(c.text), c.utc);
  }
}

TEST_F(ConditionalOverrideTest, EventConditionIncludesBothEnds) {
  EXPECT_TRUE(Event("24/12/2025 10:00", "24/12/2025 18:00")->HasOverride()) << "the end is included";
  EXPECT_TRUE(Event("24/12/2025 18:00", "25/12/2025 18:00")->HasOverride()) << "the start is included";
  // Both ends are 18:00 UTC, so the window is a single instant, and it holds because both ends
  // count.
  EXPECT_TRUE(Event("24/12/2025 19:00 +01:00", "24/12/2025 19:00 +01:00")->HasOverride());
  // One second past the end is enough to close the window.
  clock->now = clock->now.AddSeconds(1);
  EXPECT_FALSE(Event("24/12/2025 10:00", "24/12/2025 18:00")->HasOverride());
  // The end still lies ahead, so the unreadable start alone makes the condition false.
  EXPECT_FALSE(Event("not a date", "25/12/2025 18:00")->HasOverride());

  // Server-corrected time: an offset of an hour moves "now" past the end.
  clock->now = DateTime::FromCivil(DateTimeKind::Utc, 2025, 12, 24, 17, 30, 0);
  EXPECT_TRUE(Event("24/12/2025 10:00", "24/12/2025 18:00")->HasOverride());
  // The offset is in seconds. 17:30 plus one hour is 18:30, half an hour past the end, although
  // the device clock has not moved.
  Core::ServerDateTime::Instance()->UpdateServerTimeOffset(3600);
  EXPECT_FALSE(Event("24/12/2025 10:00", "24/12/2025 18:00")->HasOverride());
  // The server time object is a shared instance that outlives the test, so the offset must not be
  // left at an hour.
  Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
}

TEST_F(ConditionalOverrideTest, VersionConditionMatchesExactly) {
  Engine::Application::SetVersion("1.2.0.1");
  GameVersionOverrideCondition condition;
  EXPECT_FALSE(condition.HasOverride()) << "no version never matches";
  condition.version = "1.2.0";
  EXPECT_FALSE(condition.HasOverride());
  condition.version = "1.2.0.1";
  EXPECT_TRUE(condition.HasOverride());
  Engine::Application::SetVersion("1.2.0.1-RC");
  EXPECT_FALSE(condition.HasOverride());
}

class SpriteOverrideTest : public ConditionalOverrideTest {
 protected:
  SpriteOverrideTest() : object(MakeUi("image")) {
    // Must come before the components are added, or the component would wake before its image and
    // collection are assigned.
    object->SetActive(false);
    image = object->AddComponent<UIImageView>();
    image->SetSprite(target, false);
    component = object->AddComponent<ConditionalSpriteOverrideComponent>();
    component->_targetImageView = image.get();
    collection = std::make_shared<ConditionalSpriteOverrideDefinitionCollection>();
    // The component and the fixture share one collection object, so definitions added later in a
    // test reach the component.
    component->_conditionalSpriteOverrideDefinitionCollection = collection;
  }
  // Builds a definition and appends it to the shared collection. The order of the calls is
  // therefore the order of precedence.
  std::shared_ptr<ConditionalSpriteOverrideDefinition> Definition(std::shared_ptr<Engine::Sprite> targetSprite,
                                                                  std::shared_ptr<ConditionalOverrideConditionBase> condition,
                                                                  std::vector<std::shared_ptr<OrvexSpriteAssetReference>> sprites) {
    auto d = std::make_shared<ConditionalSpriteOverrideDefinition>();
    d->targetSprite = std::move(targetSprite);
    d->condition = std::move(condition);
    d->overrideSprite = std::move(sprites);
    collection->_items.push_back(d);
    return d;
  }

  std::shared_ptr<Engine::Sprite> target = Engine::Sprite::Create({.name = "ball"});
  std::shared_ptr<Engine::Sprite> winter = Engine::Sprite::Create({.name = "ball-winter"});
  std::shared_ptr<Engine::Sprite> summer = Engine::Sprite::Create({.name = "ball-summer"});
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UIImageView> image;
  std::shared_ptr<ConditionalSpriteOverrideComponent> component;
  std::shared_ptr<ConditionalSpriteOverrideDefinitionCollection> collection;
};

TEST_F(SpriteOverrideTest, FirstMatchingDefinitionWinsOnWake) {
  // This window closed in January 2025, so the definition is passed over. The third one would hold
  // too, but stands behind the second.
  Definition(target, Event("01/01/2025 00:00", "02/01/2025 00:00"), {Registered("summer", summer)});
  Definition(target, std::make_shared<AlwaysOverrideCondition>(), {Registered("winter", winter)});
  Definition(target, std::make_shared<AlwaysOverrideCondition>(), {Registered("summer2", summer)});
  int announced = 0;
  // Added before waking, so that an announcement made during the wake-up would be counted.
  image->onSpriteChanged.Add([&] { ++announced; });
  object->SetActive(true);
  EXPECT_EQ(image->sprite(), winter);
  EXPECT_EQ(announced, 0) << "the replacement is not announced";
}

TEST_F(SpriteOverrideTest, ReplacementsDoNotCascadeAndLaterChangesApplyAgain) {
  auto other = Engine::Sprite::Create({.name = "other"});
  Definition(target, std::make_shared<AlwaysOverrideCondition>(), {Registered("winter", winter)});
  // Targets the result of the first definition. If a replacement were checked again, target would
  // become winter and then summer; the expected winter shows that it is checked once.
  Definition(winter, std::make_shared<AlwaysOverrideCondition>(), {Registered("summer", summer)});
  object->SetActive(true);
  EXPECT_EQ(image->sprite(), winter);

  image->SetSprite(other);
  EXPECT_EQ(image->sprite(), other) << "no definition for it";
  // This change is announced, and the component answers it by going through the collection again.
  image->SetSprite(target);
  EXPECT_EQ(image->sprite(), winter);
}

TEST_F(SpriteOverrideTest, WithoutTheWakeCheckTheFirstOverrideWaitsForAChange) {
  Definition(target, std::make_shared<AlwaysOverrideCondition>(), {Registered("winter", winter)});
  // Must be set before activation, since the flag is read on waking.
  component->_checkConditionsOnAwake = false;
  object->SetActive(true);
  EXPECT_EQ(image->sprite(), target);
  // The image already shows this sprite. Setting it again still leads to a check, which applies
  // the override that was put off.
  image->SetSprite(target);
  EXPECT_EQ(image->sprite(), winter);
}

TEST_F(SpriteOverrideTest, NothingAtEditTimeAndNothingAfterDestroy) {
  Definition(target, std::make_shared<AlwaysOverrideCondition>(), {Registered("winter", winter)});
  // Outside play mode waking leaves the sprite alone, even with a definition that holds.
  Engine::Application::SetPlaying(false);
  object->SetActive(true);
  EXPECT_EQ(image->sprite(), target);
  Engine::Application::SetPlaying(true);

  // Taken relative to the current count, because others may be listening too. Destroying the
  // component must remove exactly one listener; one left behind would still swap the sprite below.
  size_t listeners = image->onSpriteChanged.Count();
  Engine::DestroyImmediate(component.get());
  EXPECT_EQ(image->onSpriteChanged.Count(), listeners - 1);
  image->SetSprite(target);
  EXPECT_EQ(image->sprite(), target);
}

TEST_F(SpriteOverrideTest, ReplacementIsChosenAmongTheList) {
  Definition(target, std::make_shared<AlwaysOverrideCondition>(), {Registered("winter", winter), Registered("summer", summer)});
  object->SetActive(true);
  std::set<Engine::Sprite*> seen;
  // Each assignment of the target makes a new choice. With an even pick between two sprites, the
  // chance that a hundred draws show only one is 2 to the power of -99, so the test does not fail
  // by luck. The set comparison also rules out the target itself.
  for (int i = 0; i < 100; ++i) {
    image->SetSprite(target);
    seen.insert(image->sprite().get());
  }
  EXPECT_EQ(seen, (std::set<Engine::Sprite*>{winter.get(), summer.get()}));
}

TEST_F(ConditionalOverrideTest, SpriteReferenceHandsBackItsLoadedAssetWithoutANewLoad) {
  auto sprite = Engine::Sprite::Create({.name = "logo"});
  int loads = 0;
  // The loader counts its calls, which tells a reused asset from one loaded a second time.
  Engine::AssetRegistry::Register<Engine::Sprite>("override-logo", [&] {
    ++loads;
    return sprite;
  });
  OrvexSpriteAssetReference reference("override-logo");
  // The first call has to finish the load before it returns; the second one then gets the same
  // sprite, with the counter still at 1.
  EXPECT_EQ(reference.GetAsset(), sprite) << "loaded within the call";
  EXPECT_EQ(reference.GetAsset(), sprite);
  EXPECT_EQ(loads, 1);
  reference.ReleaseAsset();
}

TEST_F(ConditionalOverrideTest, AudioOverrideSwapsTheClipGroupOnWake) {
  auto regular = std::make_shared<AudioClipGroupDefinition>();
  auto festive = std::make_shared<AudioClipGroupDefinition>();
  auto unused = std::make_shared<AudioClipGroupDefinition>();
  auto collection = std::make_shared<ConditionalAudioOverrideDefinitionCollection>();
  // Every definition targets the regular group; only condition and replacement differ. The order
  // of the calls is again the order of precedence, and the first one added has expired.
  auto add = [&](std::shared_ptr<ConditionalOverrideConditionBase> condition, std::shared_ptr<AudioClipGroupDefinition> to) {
    auto d = std::make_shared<ConditionalAudioOverrideDefinition>();
    d->targetAudioClipGroupDefinition = regular;
    d->overrideAudioClipGroupDefinition = std::move(to);
    d->condition = std::move(condition);
    collection->_items.push_back(d);
  };
  add(Event("01/01/2025", "02/01/2025"), unused);
  add(std::make_shared<AlwaysOverrideCondition>(), festive);

  auto object = Engine::GameObject::Create("sound");
  // Activation comes last, after the publisher and collection are assigned, because the swap is
  // made on waking.
  object->SetActive(false);
  auto publisher = object->AddComponent<AudioEventChannelPublisher>();
  publisher->definition = regular;
  auto component = object->AddComponent<ConditionalAudioOverrideComponent>();
  component->_targetAudioEventChannelPublisher = publisher.get();
  component->_conditionalAudioOverrideDefinitionCollection = collection;
  object->SetActive(true);
  EXPECT_EQ(publisher->definition, festive);

  publisher->definition = unused;
  // Applied directly, with no wake-up. The group is the replacement in one definition but the
  // target of none, and only targets are matched, so it stays.
  collection->ApplyConditionalOverride(*publisher);
  EXPECT_EQ(publisher->definition, unused) << "no definition targets it";
}

}  // namespace
}  // namespace Orvex::UI
