/*
 * Checks the range of delivery dates an inbox message can turn into a calendar date, and how the
 * fake inbox hands out its messages. Reads return copies, so marks made later show in the next
 * read but not in earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FakeCleverTap.h"

namespace Engine {
namespace {

// Gives the message a nested part, so the test can see that a copy points to the same one.
CleverTapInboxMessagePtr Held(const std::string& id) {
  auto message = std::make_shared<CleverTapInboxMessage>();
  message->Id = id;
  message->Message = std::make_shared<const CleverTapInboxMessage::MessageInfo>();
  return message;
}

TEST(CleverTapInboxTest, TheDeliveryDateIsAbsentAtZeroOrLessAndPastTheCalendar) {
  struct Case {
    std::int64_t date;
    bool present;
  };
  // One second more would be year 10000, which must yield no date.
  constexpr std::int64_t kLastSecond = 253'402'300'799;  // 9999-12-31 23:59:59
  for (const Case c : {Case{0, false}, Case{-1, false}, Case{1, true}, Case{1772625600, true}, Case{kLastSecond, true},
                       Case{kLastSecond + 1, false}, Case{INT64_MAX, false}}) {
    CleverTapInboxMessage message;
    message.Date = c.date;
    const auto date = message.DateUtcDate();
    ASSERT_EQ(date.has_value(), c.present) << c.date;
    if (date) {
      // The message counts seconds and the date microseconds, so 1 becomes 1,000,000.
      EXPECT_EQ(date->UnixMicroseconds(), c.date * DateTime::kMicrosecondsPerSecond);
      EXPECT_EQ(date->Kind(), DateTimeKind::Utc);
    }
  }
}

TEST(CleverTapInboxTest, TheFakeHandsOutCopiesRecordsMarksAndCanGiveNoList) {
  using Call = FakeCleverTapInbox::MarkReadCall;
  auto service = std::make_shared<FakeCleverTap>();
  service->SetInboxMessages({Held("m1"), nullptr, Held("m2")});

  auto first = service->GetAllInboxMessagesParsed();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->size(), 3u);
  EXPECT_EQ((*first)[1], nullptr) << "a null entry is handed out as null";
  EXPECT_NE((*first)[0], service->InboxMessages()[0]) << "a copy";
  EXPECT_EQ((*first)[0]->Message, service->InboxMessages()[0]->Message) << "nested parts shared";
  (*first)[0]->IsRead = true;
  EXPECT_FALSE(service->InboxMessages()[0]->IsRead) << "changing a copy leaves the inbox alone";

  service->MarkReadInboxMessagesForIDs({"m2", "unknown"});
  service->MarkReadInboxMessageForID("m1");
  // The flag is true for the single-id call and false for the list call; the unknown id is
  // recorded although no message has it.
  EXPECT_EQ(service->MarkReadCalls(), (std::vector<Call>{{{"m2", "unknown"}, false}, {{"m1"}, true}}));
  const auto second = service->GetAllInboxMessagesParsed();
  EXPECT_TRUE((*second)[0]->IsRead && (*second)[2]->IsRead);
  EXPECT_FALSE((*first)[2]->IsRead) << "an earlier read keeps what it got";

  service->SetInboxListMissing(true);
  EXPECT_EQ(service->GetAllInboxMessagesParsed(), nullptr);
  EXPECT_EQ(service->InboxMessages().size(), 3u) << "the held messages stay";
  // Three reads: two that gave a list and the one that gave null.
  EXPECT_EQ(service->InboxReads(), 3);
}

}  // namespace
}  // namespace Engine
