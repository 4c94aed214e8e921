/*
 * Runs the inbox actions that read, mark and open announcements against a fake marketing service.
 * A fixture test puts messages into `service`, runs an action through ReadAll, Mark or `open`, and
 * then checks the returned list, the calls the fake recorded, the stored preference or the
 * console. The installed service, the selected language and the server clock offset are shared by
 * the whole process, so the fixture sets them before each test and resets them afterwards. The
 * last test needs no fixture and compares plain announcements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/tests/InboxTestSupport.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::LiveOps {
namespace {

using namespace Testing;
using Engine::DateTime;
using Engine::DateTimeKind;

// 2026-03-04 12:00:00 UTC.
constexpr std::int64_t kNow = 1772625600;

// Keeps order and duplicates, so one comparison of ids checks sorting and filtering together.
std::vector<std::string> Ids(const AnnouncementList& announcements) {
  std::vector<std::string> ids;
  for (const auto& announcement : announcements) ids.push_back(announcement->id);
  return ids;
}

// A fresh engine (real SQLite preferences), the fake marketing service installed, English selected,
// the device clock standing at kNow plus 0.75 s and the server clock agreeing with it.
class AnnouncementActionTest : public ::testing::Test {
 protected:
  // The members declared below are built before this body runs, so `service` already exists when
  // it is installed and the engine is up when the texts are loaded.
  AnnouncementActionTest() {
    Engine::CleverTap().Install(service);
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // The offset sits in a singleton and would carry over from one test to the next. With 0 the
    // server time equals the device clock.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  }
  // This body runs before the members are destroyed, so the shared state is reset while the engine
  // and the fake still exist.
  ~AnnouncementActionTest() override {
    Engine::CleverTap().Install(nullptr);
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Engine::LocalizationSettings::Reset();
  }

  // Expects a task that is finished on return. Result() throws for a faulted task, so the failure
  // test calls ProcessAsync itself and looks at the task first.
  AnnouncementList ReadAll() {
    auto task = getAll.ProcessAsync();
    EXPECT_TRUE(task.IsCompleted()) << "the read completes within the call";
    return task.Result();
  }
  bool Mark(std::vector<std::string> ids) {
    auto task = markAsRead.ProcessAsync(std::move(ids));
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // Declared first, so it is built before the members below and destroyed after them. Keep it on
  // top when adding members.
  Engine::Testing::EngineHarness engine;
  // The fraction of 0.75 s makes rounding visible: the expiry check compares whole seconds, while
  // the default message's date keeps the fraction.
  Engine::ScopedDeviceClock clock{DateTime::FromUnixMicroseconds(kNow * 1'000'000 + 750'000, DateTimeKind::Utc)};
  std::shared_ptr<Engine::FakeCleverTap> service = std::make_shared<Engine::FakeCleverTap>();
  // Both actions below get this same object, so what marking writes is what the next read sees.
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  AnnouncementGetAllAction getAll{prefs};
  AnnouncementMarkAsReadAction markAsRead{prefs};
  AnnouncementOpenAction open;
};

TEST_F(AnnouncementActionTest, OrdersNewestFirstThenUndatedWithEqualDatesByIdAndFullTiesInListOrder) {
  auto firstTwin = InboxMessage("twin", 500);
  auto secondTwin = InboxMessage("twin", 500);
  // The twins share id and date, so the read flag is the one thing here that tells them apart in
  // the result.
  secondTwin->IsRead = true;
  service->SetInboxMessages({InboxMessage("old", 100), InboxMessage("undated-b", 0), InboxMessage("b", 900),
                             firstTwin, InboxMessage("undated-a", -5), InboxMessage("a", 900), secondTwin,
                             InboxMessage("new", 1000)});
  const auto announcements = ReadAll();
  // The times run 1000, 900 twice, 500 twice, 100, then the two messages without a date. The
  // undated ones compare by id alone: going by their raw times, newest first, "undated-b" with 0
  // would come before "undated-a" with -5.
  EXPECT_EQ(Ids(announcements),
            (std::vector<std::string>{"new", "a", "b", "twin", "twin", "old", "undated-a", "undated-b"}));
  EXPECT_FALSE(announcements[3]->isRead) << "ties keep the list's order";
  EXPECT_TRUE(announcements[4]->isRead);
  EXPECT_EQ(announcements[0]->deliveryDate, DateTime::FromUnixSeconds(1000, DateTimeKind::Utc));
  EXPECT_FALSE(announcements[6]->deliveryDate.has_value()) << "a delivery time of 0 or less is no date";
}

TEST_F(AnnouncementActionTest, CopiesTheFirstContentItemAndKeepsTheServiceMessage) {
  auto message = InboxMessage("m1", 300, {}, /*isRead=*/true);
  // A second content item must not change the title, text or image, which come from the first one.
  message = WithBody(message, [](Message::MessageInfo& body) {
    body.Content->push_back(Content("second title", "second text", "https://images.example.invalid/second.png"));
  });
  // The message has a null title, a default-built text and a default-built media object. Each has
  // to come out as an empty string, and the message has to stay in the list.
  auto untitled = WithBody(InboxMessage("m2", 200), [](Message::MessageInfo& body) {
    // The item is copied and the copy put in its place, so anything else holding the original item
    // sees no change.
    auto item = std::make_shared<Message::ContentItem>(*body.Content->front());
    item->Title = nullptr;
    item->Message = std::make_shared<const Message::TextInfo>();
    item->Media = std::make_shared<const Message::MediaInfo>();
    body.Content->front() = item;
  });
  service->SetInboxMessages({message, untitled});
  const auto announcements = ReadAll();
  ASSERT_EQ(announcements.size(), 2u);
  const auto& first = *announcements[0];
  EXPECT_EQ(first.id, "m1");
  EXPECT_EQ(first.title, "m1 title");
  EXPECT_EQ(first.subTitle, "m1 text");
  EXPECT_EQ(first.imageUrl, "https://images.example.invalid/m1.png");
  EXPECT_TRUE(first.isRead);
  ASSERT_NE(first.cleverTapInboxMessage, nullptr);
  EXPECT_EQ(first.cleverTapInboxMessage->Id, "m1");
  EXPECT_EQ(first.cleverTapInboxMessage->Message->Content->size(), 2u) << "the links stay readable from it";
  const auto& second = *announcements[1];
  EXPECT_EQ(second.title, "");
  EXPECT_EQ(second.subTitle, "");
  EXPECT_EQ(second.imageUrl, "");
}

TEST_F(AnnouncementActionTest, DropsExpiredMessagesAgainstTheDeviceClockInWholeSeconds) {
  // The server clock runs 100 s ahead; only the device's clock decides.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(100);
  struct Case {
    std::string expiry;
    bool stays;
  };
  // Text that is not a whole number within 64 bits drops the message just as a past time does. A
  // leading plus sign and spaces around the number are accepted.
  const std::vector<Case> cases = {
      {std::to_string(kNow), false},       // the current second (its fraction cut off) has expired
      {std::to_string(kNow + 1), true},    // one second after now stays
      {std::to_string(kNow - 1), false},
      {std::to_string(kNow + 50), true},   // before the server's now, after the device's
      {" +" + std::to_string(kNow + 5) + " ", true},
      {"abc", false},
      {"", false},
      {"1.5e12", false},
      {"99999999999999999999", false},     // beyond 64 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("expiry '" + c.expiry + "'");
    // "keep" has no expiry and so survives in each case; without it, dropping "expiring" would
    // empty the list and bring in the default message. The key is in mixed case here and in lower
    // case in the default message test, and both are recognised.
    service->SetInboxMessages({InboxMessage("expiring", 10, {{"expirationTimestamp", c.expiry}}), InboxMessage("keep", 5)});
    // A new capture for each case, so a line logged by one case cannot fail another.
    Engine::ConsoleCapture console;
    const auto ids = Ids(ReadAll());
    EXPECT_EQ(ids, c.stays ? (std::vector<std::string>{"expiring", "keep"}) : (std::vector<std::string>{"keep"}));
    EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty()) << "dropped without any report";
    EXPECT_TRUE(console.Texts(Engine::LogType::Warning).empty());
  }
}

TEST_F(AnnouncementActionTest, StoresCustomKeysLowerCasedAndFindsThemAsWritten) {
  service->SetInboxMessages(
      {InboxMessage("m1", 10, {{"ProductId", "42"}, {"TAG", "Event"}, {"cta", "Open shop"}, {"Ünïcode", "x"}})});
  const auto announcements = ReadAll();
  ASSERT_EQ(announcements.size(), 1u);
  const auto& data = *announcements[0]->data;
  std::vector<std::string> keys;
  for (const auto& [key, value] : data) keys.push_back(key);
  // The keys keep the order in which the message listed them. The last one shows that letters
  // outside ASCII are lower-cased too.
  EXPECT_EQ(keys, (std::vector<std::string>{"productid", "tag", "cta", "ünïcode"}));
  // The stored key is "productid", yet the lookup succeeds with the capital I, and the text "42"
  // is read as a number.
  EXPECT_EQ(Orvex::Core::Extensions::GetLongValue(data, "productId"), 42);
  ASSERT_NE(FindAnnouncementData(&data, "ProductId"), nullptr);
  EXPECT_EQ(FindAnnouncementData(&data, "Tag")->ToString(), "Event");
  EXPECT_EQ(FindAnnouncementData(&data, "missing"), nullptr);
}

TEST_F(AnnouncementActionTest, MakesTheDefaultMessageWhenNothingElseIsLeft) {
  // An offset other than 0 sets the server time apart from the device time, so the date check
  // below can tell which clock was used.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(-30);
  // Two ways to end up with nothing to show: an empty inbox, and an inbox whose single message
  // expired long ago, at second 5.
  for (const auto& inbox : {Engine::CleverTapInboxMessageList{},
                            Engine::CleverTapInboxMessageList{InboxMessage("gone", 10, {{"expirationtimestamp", "5"}})}}) {
    SCOPED_TRACE(inbox.size());
    service->SetInboxMessages(inbox);
    Engine::ConsoleCapture console;
    const auto announcements = ReadAll();
    ASSERT_EQ(announcements.size(), 1u);
    const auto& announcement = *announcements[0];
    EXPECT_EQ(announcement.id, "default");
    EXPECT_EQ(announcement.title, "Welcome to your inbox");
    EXPECT_EQ(announcement.subTitle, "News, offers and rewards from the team show up here.");
    EXPECT_EQ(announcement.deliveryDate, Orvex::Core::ServerDateTime::UtcNow()) << "the server-corrected now";
    // The device clock stands at kNow + 0.75 s. Moved back 30 s that is kNow - 29.25 s, written
    // here as whole seconds plus 750,000 microseconds.
    EXPECT_EQ(announcement.deliveryDate->UnixMicroseconds(), (kNow - 30) * 1'000'000 + 750'000);
    EXPECT_FALSE(announcement.isRead) << "a missing preference is unread";
    // Searching backwards from position 0 can match at the very start only, so this tests for the
    // prefix without fixing the rest of the address.
    EXPECT_EQ(announcement.imageUrl.rfind("https://", 0), 0u);
    ASSERT_NE(announcement.data, nullptr);
    EXPECT_EQ(announcement.data->Count(), 0u);
    ASSERT_NE(announcement.cleverTapInboxMessage, nullptr);
    EXPECT_EQ(announcement.cleverTapInboxMessage->Message, nullptr) << "an empty service message";
    const auto lines = console.Texts(Engine::LogType::Log);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                              return line.find("[AnnouncementGetAllAction] All messages filtered - creating default "
                                               "announcement") != std::string::npos;
                            }),
              1);
  }

  // Its texts are looked up at each read, in the language selected then.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("de"));
  // The inbox still holds just the expired message from the loop's second pass, so this read and
  // those below keep producing the default message.
  EXPECT_EQ(ReadAll()[0]->title, "Willkommen in deinem Posteingang");

  // Read only when the preference holds exactly the integer 1.
  struct Stored {
    int value;
    bool isRead;
  };
  for (const Stored stored : {Stored{1, true}, Stored{0, false}, Stored{2, false}}) {
    prefs->SetInt(kDefaultAnnouncementIsReadPreference, stored.value);
    EXPECT_EQ(ReadAll()[0]->isRead, stored.isRead) << stored.value;
  }
  prefs->SetString(kDefaultAnnouncementIsReadPreference, "1");
  EXPECT_FALSE(ReadAll()[0]->isRead) << "a text is not the integer 1";
}

TEST_F(AnnouncementActionTest, FailsWithoutAListAndMakesNoDefaultMessage) {
  // A message is present, so the failure comes from the missing list and not from an empty inbox,
  // which would give the default message.
  service->SetInboxMessages({InboxMessage("m1", 10)});
  service->SetInboxListMissing(true);
  auto task = getAll.ProcessAsync();
  // The error travels in the task: ProcessAsync itself returns normally and the exception appears
  // when the result is asked for.
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), Engine::InvalidOperationException);

  Engine::CleverTap().Install(nullptr);
  auto withoutService = getAll.ProcessAsync();
  ASSERT_TRUE(withoutService.IsFaulted()) << "a build without the service has no inbox either";
  EXPECT_THROW(withoutService.Result(), Engine::InvalidOperationException);
}

TEST_F(AnnouncementActionTest, LeavesOutMalformedMessagesWithALineAndReadsTheOthers) {
  struct Case {
    std::string what;
    Engine::CleverTapInboxMessagePtr message;  // id "bad"
    bool logged;
  };
  // Builds a new message on each call, so the damage done for one case does not reach the others.
  auto bad = [] { return InboxMessage("bad", 50); };
  // Each row breaks one link on the way to the data: the body, the content list, its first item,
  // that item's media, or a custom pair. A break is logged as an error, but a content list that is
  // there with nothing in first place is skipped silently.
  const std::vector<Case> cases = {
      {"no message body", [&] { auto m = bad(); m->Message = nullptr; return m; }(), true},
      {"no content list", WithBody(bad(), [](Message::MessageInfo& b) { b.Content.reset(); }), true},
      {"first item without media",
       WithBody(bad(), [](Message::MessageInfo& b) {
         auto item = std::make_shared<Message::ContentItem>(*b.Content->front());
         item->Media = nullptr;
         b.Content->front() = item;
       }),
       true},
      {"a pair without value",
       WithBody(bad(), [](Message::MessageInfo& b) { b.CustomKeyValuePairs->push_back({"tag", nullptr}); }), true},
      {"a pair without key",
       WithBody(bad(), [](Message::MessageInfo& b) { b.CustomKeyValuePairs->push_back({std::nullopt, Text("x")}); }), true},
      // Passed over without a report, as a message with nothing to show.
      {"no content item", WithBody(bad(), [](Message::MessageInfo& b) { b.Content->clear(); }), false},
      {"an absent first item", WithBody(bad(), [](Message::MessageInfo& b) { b.Content->front() = nullptr; }), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With delivery times of 60, 50 and 40 the bad message sits between two good ones, so the test
    // also shows that reading goes on after it.
    service->SetInboxMessages({InboxMessage("before", 60), c.message, InboxMessage("after", 40)});
    Engine::ConsoleCapture console;
    EXPECT_EQ(Ids(ReadAll()), (std::vector<std::string>{"before", "after"}));
    const auto errors = console.Texts(Engine::LogType::Error);
    if (c.logged) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("Skipped inbox message 'bad'"), std::string::npos) << errors[0];
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }

  // A null entry of the list is left out as well; alone, the default message stands in.
  service->SetInboxMessages({nullptr});
  EXPECT_EQ(Ids(ReadAll()), (std::vector<std::string>{"default"}));
}

TEST_F(AnnouncementActionTest, KeepsTheFirstOfTwoKeysEqualAfterLowerCasing) {
  // The three spellings all become "tag". The first value stays, and the other two pairs are
  // dropped with one warning each, while the message itself is kept.
  service->SetInboxMessages({InboxMessage("m1", 10, {{"Tag", "first"}, {"tag", "second"}, {"TAG", "third"}})});
  Engine::ConsoleCapture console;
  const auto announcements = ReadAll();
  ASSERT_EQ(announcements.size(), 1u);
  EXPECT_EQ(announcements[0]->data->Count(), 1u);
  EXPECT_EQ(announcements[0]->data->At("tag").ToString(), "first");
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 2u);
  EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty());
}

TEST_F(AnnouncementActionTest, MarksTheDefaultMessageInThePreferenceAndOthersAtTheService) {
  using Call = Engine::FakeCleverTapInbox::MarkReadCall;
  service->SetInboxMessages({InboxMessage("m1", 20), InboxMessage("m2", 10)});

  EXPECT_TRUE(Mark({"default", "m1"}));
  EXPECT_FALSE(prefs->HasKey(kDefaultAnnouncementIsReadPreference)) << "together with another id it goes to the service";
  EXPECT_TRUE(Mark({"m2"}));
  // The flag after the ids is false for marking; the test below expects true for opening. Ids
  // arrive grouped as they were passed, one call for each Mark.
  EXPECT_EQ(service->MarkReadCalls(), (std::vector<Call>{{{"default", "m1"}, false}, {{"m2"}, false}}));
  const auto afterwards = ReadAll();
  EXPECT_TRUE(afterwards[0]->isRead && afterwards[1]->isRead) << "the service remembers them";

  EXPECT_TRUE(Mark({"default"}));
  // The count is still 2 from the calls above, so this Mark did not reach the service.
  EXPECT_EQ(service->MarkReadCalls().size(), 2u) << "the single id \"default\" writes only the preference";
  EXPECT_EQ(prefs->GetInt(kDefaultAnnouncementIsReadPreference, 0), 1);

  // It stays read after real messages came and went, for a new action as well.
  service->SetInboxMessages({});
  // A new action over a new preference wrapper shows that the read state comes from storage and
  // not from memory held by the objects used before.
  AnnouncementGetAllAction later(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
  auto read = later.ProcessAsync().Result();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0]->isRead);

  Engine::CleverTap().Install(nullptr);
  EXPECT_TRUE(Mark({"m1"})) << "without the service nothing is marked and it still answers true";
}

TEST_F(AnnouncementActionTest, OpenPassesEveryIdToTheServiceDefaultIncluded) {
  using Call = Engine::FakeCleverTapInbox::MarkReadCall;
  service->SetInboxMessages({InboxMessage("m1", 20)});
  for (const std::string id : {"m1", "default"}) {
    auto task = open.ProcessAsync(id);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
  }
  // Opening sends one id per call with the flag set to true.
  EXPECT_EQ(service->MarkReadCalls(), (std::vector<Call>{{{"m1"}, true}, {{"default"}, true}}));
  // Opening "default" leaves the preference alone, unlike marking it, so an open by itself does
  // not make the default message read.
  EXPECT_FALSE(prefs->HasKey(kDefaultAnnouncementIsReadPreference));
  EXPECT_TRUE(ReadAll()[0]->isRead);
}

// Equality looks at the object or the id and ignores the title. The hash therefore has to come
// from the id alone, or two equal announcements could hash differently.
TEST(AnnouncementTest, EqualsBySameObjectOrIdAndHashesTheId) {
  Announcement a{.id = "m1", .title = "one"};
  Announcement b{.id = "m1", .title = "two"};
  Announcement c{.id = "m2"};
  EXPECT_TRUE(a.Equals(&a));
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.Equals(&c));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(a.GetHashCode(), std::hash<std::string>{}("m1"));
}

}  // namespace
}  // namespace VNT::LiveOps
