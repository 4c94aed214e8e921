// The data text, the notification extensions on the device clock, channels and definition look-up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "game/notifications/data/MobileNotificationExtensions.h"
#include "game/notifications/data/MobileNotificationDefinition.h"

namespace VNT::Notifications {
namespace {

using Orvex::Core::StringDictionary;
using Pairs = std::vector<std::pair<std::string, std::string>>;
namespace Ext = MobileNotificationExtensions;

// Entries go in one at a time in the order given, which matters because the encoded text is
// compared as a whole string.
StringDictionary DictionaryOf(const Pairs& pairs) {
  StringDictionary d;
  for (const auto& [k, v] : pairs) d.Add(k, v);
  return d;
}
// Copies the entries in iteration order into a plain vector, so comparing two Pairs checks the
// order as well as the content.
Pairs PairsOf(const StringDictionary& d) {
  Pairs pairs;
  for (const auto& [k, v] : d) pairs.emplace_back(k, v);
  return pairs;
}

TEST(NotificationDataText, EncodesEntriesInOrderEscapingOnlyTheSignsThatStructureTheText) {
  struct Case {
    const char* name;
    Pairs entries;
    std::string text;
  } cases[] = {
      {"plain", {{"identifier", "7"}, {"title", "Hi"}, {"body", "x"}}, "identifier=7&title=Hi&body=x"},
      {"two entries", {{"k", "v"}, {"x", "y"}}, "k=v&x=y"},
      {"empty", {}, ""},
      {"signs", {{"body", "Ann & Bob=Q 100%"}}, "body=Ann %26 Bob%3DQ 100%25"},
      {"sign in a key", {{"a=b", "1"}}, "a%3Db=1"},
      {"empty value", {{"a", ""}}, "a="},
  };
  // Each case runs both ways: the entries must encode to exactly this text, and the text must
  // decode back to the same entries. The percent sign has to be escaped along with & and =;
  // otherwise a body holding a literal "%26" would come back as "&". Spaces stay as they are.
  for (const auto& c : cases) {
    const StringDictionary data = DictionaryOf(c.entries);
    EXPECT_EQ(EncodeNotificationData(&data), c.text) << c.name;
    EXPECT_EQ(PairsOf(DecodeNotificationData(c.text)), c.entries) << c.name << ": the round trip";
  }
  // A null pointer is accepted and gives the same text as an empty dictionary.
  EXPECT_EQ(EncodeNotificationData(nullptr), "") << "no dictionary";
}

// The first case shows the splitting. "a=b=c&&d" is cut at & into "a=b=c", "" and "d". Only the
// first = of a piece ends the key, so the value is "b=c". The empty piece is dropped, and "d",
// having no =, becomes a key with an empty value.
TEST(NotificationDataText, DecodesStoredTextsByTheOldSplittingRules) {
  struct Case {
    const char* text;
    Pairs entries;
  } cases[] = {
      {"a=b=c&&d", {{"a", "b=c"}, {"d", ""}}},
      {"", {}},
      {"&&", {}},
      {"body=100%", {{"body", "100%"}}},           // a "%" without two hex digits stays
      {"body=50%zz&x=%4", {{"body", "50%zz"}, {"x", "%4"}}},
      {"guid=1%2d2", {{"guid", "1-2"}}},           // lower-case hex digits too
  };
  for (const auto& c : cases) EXPECT_EQ(PairsOf(DecodeNotificationData(c.text)), c.entries) << c.text;
}

// "%61" is an escaped "a", so the second text repeats its key only after unescaping: the check has
// to compare decoded keys. In the third text a piece without = still counts as a use of its key.
TEST(NotificationDataText, ARepeatedKeyFailsEscapedOrNot) {
  for (const char* text : {"a=1&a=2", "a=1&%61=2", "guid=x&guid"})
    EXPECT_THROW(DecodeNotificationData(text), Engine::ArgumentException) << text;
}

TEST(NotificationExtensions, TimeRemainingIsWholeSecondsOnTheDeviceClockTruncatedTowardZero) {
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc), 3600);
  // Read once and reused for the expected times. The exact comparisons hold because the scoped
  // clock stands still between this read and the calls below.
  const auto now = Engine::DeviceClock::Now();
  struct Case {
    const char* name;
    std::optional<Engine::DateTime> delivery;
    int64_t remaining;
  } cases[] = {
      {"90.7 s ahead", now.AddMicroseconds(90'700'000), 90},
      {"half a second ahead", now.AddMicroseconds(500'000), 0},
      {"10.5 s past", now.AddMicroseconds(-10'500'000), -10},
      {"no delivery time", std::nullopt, 0},
  };
  // Truncation drops the fraction on both sides of zero: 90.7 gives 90, and -10.5 gives -10 where
  // rounding down would give -11. A result of 0 is therefore ambiguous: it can mean less than a
  // second away or no delivery time at all.
  for (const auto& c : cases) {
    Engine::PlatformNotification n;
    Ext::SetDeliveryTime(n, c.delivery);
    EXPECT_EQ(Ext::GetTimeRemaining(&n), c.remaining) << c.name;
  }
  EXPECT_EQ(Ext::GetTimeRemaining(nullptr), 0);

  Engine::PlatformNotification n;
  Ext::SetDeliveryTimeInSeconds(n, 120);
  EXPECT_EQ(*n.deliveryTime, now.AddSeconds(120)) << "local device time plus the seconds";
  // Run on the same notification on purpose: the time set by the previous call has to survive a
  // call without seconds.
  Ext::SetDeliveryTimeInSeconds(n, std::nullopt);
  EXPECT_EQ(*n.deliveryTime, now.AddSeconds(120)) << "no seconds leave it as it was";
}

TEST(NotificationExtensions, SettersChainAndAnEmptyLargeIconStaysUnset) {
  Engine::PlatformNotification n;
  const StringDictionary data{{"a", "1"}};
  // The calls read from the inside out, identifier first and large icon last. Every setter must
  // hand back the notification it was given; if one returned a copy, the values set after it would
  // be lacking in n.
  Ext::SetLargeIcon(Ext::SetSmallIcon(Ext::SetGroup(Ext::SetData(Ext::SetBody(Ext::SetTitle(Ext::SetIdentifier(n, 4), "t"), "b"), &data), "rewards"), "small"), "");
  EXPECT_EQ(n.id, 4);
  EXPECT_EQ(n.title, "t");
  EXPECT_EQ(n.body, "b");
  // The dictionary is stored as its encoded text, not as a dictionary; GetData decodes it again
  // below.
  EXPECT_EQ(n.data, "a=1");
  EXPECT_EQ(n.group, "rewards");
  EXPECT_EQ(n.smallIcon, "small");
  // An empty name is treated as no icon, so the optional stays without a value instead of holding
  // an empty string.
  EXPECT_FALSE(n.largeIcon.has_value());
  Ext::SetLargeIcon(n, "large");
  EXPECT_EQ(n.largeIcon, "large");
  EXPECT_EQ(PairsOf(Ext::GetData(&n)), (Pairs{{"a", "1"}}));
  EXPECT_EQ(Ext::GetData(nullptr).Count(), 0u);
}

TEST(NotificationChannels, ThePlatformFormCarriesEveryFieldAndTheArrayKeepsListOrder) {
  auto fresh = std::make_shared<MobileNotificationChannelDefinition>();
  // Taken from a definition nobody has changed, so the checks below pin the defaults that a new
  // channel starts with.
  const Engine::NotificationChannel defaults = fresh->CreateChannel();
  EXPECT_EQ(defaults.importance, Engine::NotificationImportance::Popup);
  EXPECT_TRUE(defaults.canShowBadge);
  EXPECT_FALSE(defaults.enableLights);
  EXPECT_TRUE(defaults.enableVibration);
  EXPECT_FALSE(defaults.highPriority);
  EXPECT_EQ(defaults.lockScreenVisibility, Engine::NotificationLockScreenVisibility::Public);

  // Every flag and enum set here differs from its default checked above, so a field that
  // CreateChannel forgot to carry over would show up in the comparison.
  auto rewards = std::make_shared<MobileNotificationChannelDefinition>();
  rewards->_identifier = "rewards";
  rewards->_name = "Rewards";
  rewards->_description = "Claimable rewards";
  rewards->_style = Engine::NotificationImportance::NoSound;
  rewards->_showsBadge = false;
  rewards->_showsLights = true;
  rewards->_highPriority = true;
  rewards->_privacy = Engine::NotificationLockScreenVisibility::Secret;
  rewards->_vibrates = false;
  rewards->_vibrationPattern = {0, 250, 100, 250};
  const Engine::NotificationChannel expected{.id = "rewards",
                                             .name = "Rewards",
                                             .description = "Claimable rewards",
                                             .importance = Engine::NotificationImportance::NoSound,
                                             .canShowBadge = false,
                                             .enableLights = true,
                                             .enableVibration = false,
                                             .highPriority = true,
                                             .lockScreenVisibility = Engine::NotificationLockScreenVisibility::Secret,
                                             .vibrationPattern = {0, 250, 100, 250}};
  EXPECT_EQ(rewards->CreateChannel(), expected);
  EXPECT_EQ(rewards->GetIdentifier(), "rewards");

  MobileNotificationChannelCollection channels;
  // The identifier is set before AsArray builds the platform channels. The list order, "rewards"
  // before "general", is not alphabetical, so a sorted array would fail.
  fresh->_identifier = "general";
  channels.Add(rewards);
  channels.Add(fresh);
  const auto array = channels.AsArray();
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(array[0].id, "rewards");
  EXPECT_EQ(array[1].id, "general");
}

TEST(NotificationDefinitions, GetByIdentifierFindsTheOneAndFailsOnTwo) {
  MobileNotificationCollection collection;
  // Identifier 9 goes in twice: Add takes the duplicate without complaint, and only the look-up of
  // 9 fails. A missing identifier is no failure and gives null.
  for (int32_t id : {4, 9, 9}) {
    auto definition = std::make_shared<MobileNotificationDefinition>();
    definition->identifier = id;
    collection.Add(definition);
  }
  EXPECT_EQ(collection.GetByIdentifier(4)->identifier, 4);
  EXPECT_EQ(collection.GetByIdentifier(5), nullptr);
  EXPECT_THROW(collection.GetByIdentifier(9), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace VNT::Notifications
