/*
 * Turns the marketing service's inbox into a sorted list of announcements and sends read marks
 * back. Get all fetches the parsed messages and passes them to Read, which filters, converts and
 * sorts them, with a built-in message standing in when none is left. That message's read flag
 * lives in the preferences: the mark-as-read action writes it and the next get-all reads it. The
 * service is looked up on each call, and without one reading fails while marking still answers
 * true.
 */
#include "startup/liveops/logic/AnnouncementActions.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/LogEscape.h"
#include "engine/platform/CleverTap.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/text/StringEqualityComparer.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::LiveOps {

namespace {

using Engine::CleverTapInboxMessage;
using Orvex::Core::Dictionary;
using Orvex::Core::Log;
using Orvex::Core::LogChannel;

constexpr const char* kTable = "Generic";

// The message may be null, as Read reports null list entries through here; the id then shows as
// "?".
void LogSkipped(const CleverTapInboxMessage* message, std::string_view reason) {
  const std::string id = message ? Engine::EscapeLogText(message->Id) : std::string("?");
  Log::Error(LogChannel::Data, "[AnnouncementGetAllAction] Skipped inbox message '" + id + "': " + std::string(reason));
}

// The custom pairs as `data`, keys lower-cased; none when a pair lacks its key or value (the reason
// is logged). Of keys equal after lower-casing the first stays.
std::shared_ptr<Dictionary> ReadData(const CleverTapInboxMessage& message) {
  auto data = std::make_shared<Dictionary>();
  // Message is dereferenced unchecked, so callers must have tested it, as Read does.
  const auto& pairs = message.Message->CustomKeyValuePairs;
  // No pair list is normal and gives an empty dictionary; null is reserved for a malformed pair,
  // which makes Read drop the message.
  if (!pairs) return data;
  for (const auto& pair : *pairs) {
    if (!pair.Key || !pair.Value) {
      LogSkipped(&message, "a custom pair without key or value");
      return nullptr;
    }
    std::string key = Orvex::Core::Collections::EqualityComparers::ToLowerInvariant(*pair.Key);
    if (data->ContainsKey(key)) {
      Log::Warning(LogChannel::Data, "[AnnouncementGetAllAction] Inbox message '" + Engine::EscapeLogText(message.Id) +
                                         "' repeats the custom key '" + Engine::EscapeLogText(key) + "'; the first is kept");
      continue;
    }
    // A value object without text keeps its key with an empty Value, so only a missing value
    // object rejects the message.
    if (pair.Value->Text) {
      data->Add(std::move(key), Orvex::Core::Value(*pair.Value->Text));
    } else {
      data->Add(std::move(key), Orvex::Core::Value());
    }
  }
  return data;
}

// Whether the message's expiry lets it stay: no expiry, or one after now. An expiry that is no
// decimal integer drops the message.
bool IsCurrent(const Dictionary& data) {
  // A plain Find is enough because the constant is already lower case, like the keys ReadData
  // stores.
  const Orvex::Core::Value* expiry = data.Find(AnnouncementKeys::kExpirationTimestamp);
  if (!expiry) return true;
  std::int64_t expiresAt = 0;
  if (!Orvex::Core::Extensions::StringExtensions::TryParseNumericString(expiry->ToString(), expiresAt)) return false;
  const std::int64_t now = Orvex::Core::DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  // The comparison is strict: an expiry of 1000 is kept while now is 999 and dropped once now is
  // 1000.
  return expiresAt > now;
}

// Both a missing text object and a missing text inside it become an empty string, so a message
// without title or subtitle is still kept.
std::string TextOf(const std::shared_ptr<const CleverTapInboxMessage::TextInfo>& text) {
  return text && text->Text ? *text->Text : std::string();
}

// Newest first, undated last, equal dates by id; a stable sort keeps full ties in list order.
bool ComesBefore(const AnnouncementPtr& a, const AnnouncementPtr& b) {
  // Two absent dates compare equal and fall through to the id. Past this test at most one date is
  // absent, and the two returns below settle that case before either date is dereferenced.
  if (a->deliveryDate != b->deliveryDate) {
    if (!a->deliveryDate) return false;
    if (!b->deliveryDate) return true;
    return *a->deliveryDate > *b->deliveryDate;
  }
  return a->id < b->id;
}

}  // namespace

// Each message passes the checks in turn and is dropped at the first that fails, so one bad entry
// does not end the loop.
AnnouncementList AnnouncementGetAllAction::Read(const Engine::CleverTapInboxMessageList& messages) const {
  AnnouncementList announcements;
  for (const auto& message : messages) {
    if (!message || !message->Message) {
      LogSkipped(message.get(), "no message body");
      continue;
    }
    auto data = ReadData(*message);
    // ReadData has already logged the reason, so a second line here would report the same message
    // twice.
    if (!data) continue;
    const auto& content = message->Message->Content;
    if (!content) {
      LogSkipped(message.get(), "no content list");
      continue;
    }
    if (content->empty() || !content->front()) continue;
    // Standing before the media check, this drops an expired message without media silently,
    // whereas a missing content list is reported even for an expired message.
    if (!IsCurrent(*data)) continue;
    const auto& first = *content->front();
    if (!first.Media) {
      LogSkipped(message.get(), "no media in its first content item");
      continue;
    }
    auto announcement = std::make_shared<Announcement>();
    announcement->id = message->Id;
    announcement->deliveryDate = message->DateUtcDate();
    announcement->title = TextOf(first.Title);
    announcement->subTitle = TextOf(first.Message);
    announcement->isRead = message->IsRead;
    announcement->imageUrl = first.Media->Url.value_or(std::string());
    // The dictionary is moved out here, so any check that needs data has to stay above this line.
    announcement->data = std::move(data);
    // Sharing the pointer keeps the source message alive as long as the announcement.
    announcement->cleverTapInboxMessage = message;
    announcements.push_back(std::move(announcement));
  }
  // The built-in message is added only to an empty list, so it never appears beside messages from
  // the service.
  if (announcements.empty()) {
    Log::Debug(LogChannel::Data, "[AnnouncementGetAllAction] All messages filtered - creating default announcement");
    announcements.push_back(CreateDefaultAnnouncement());
  }
  // The sort must be stable because ComesBefore treats entries with equal date and id as
  // equivalent, and only stability then keeps their list order.
  std::stable_sort(announcements.begin(), announcements.end(), ComesBefore);
  return announcements;
}

AnnouncementPtr AnnouncementGetAllAction::CreateDefaultAnnouncement() const {
  auto announcement = std::make_shared<Announcement>();
  announcement->id = kDefaultAnnouncementId;
  announcement->imageUrl = kDefaultAnnouncementImageUrl;
  // An empty message object instead of null, so code that reads the source message through this
  // pointer has an object to look at.
  announcement->cleverTapInboxMessage = std::make_shared<CleverTapInboxMessage>();
  announcement->data = std::make_shared<Dictionary>();
  announcement->title = Engine::LocalizedString(kTable, "default_announcement_title").GetLocalizedString();
  announcement->subTitle = Engine::LocalizedString(kTable, "default_announcement_subtitle").GetLocalizedString();
  announcement->deliveryDate = Orvex::Core::ServerDateTime::UtcNow();
  // A preference that was never written reads as 0, so the built-in message starts unread.
  announcement->isRead = _playerPrefWrapper->GetInt(kDefaultAnnouncementIsReadPreference, 0) == 1;
  return announcement;
}

// The work is done before the task is returned, so the caller receives a task that is already
// completed or failed.
Engine::Task<AnnouncementList> AnnouncementGetAllAction::GenerateOutputAsync() {
  try {
    auto service = Engine::CleverTap().Installed();
    auto messages = service ? service->GetAllInboxMessagesParsed() : nullptr;
    // Thrown inside the try, so a missing service or list reaches the caller as a failed task and
    // not as an exception from this call. An empty list is no failure and leads to the built-in
    // message.
    if (!messages) throw Engine::InvalidOperationException("[AnnouncementGetAllAction] The marketing service gave no inbox list.");
    return Engine::Task<AnnouncementList>::FromResult(Read(*messages));
  } catch (...) {
    // current_exception gives the active exception only while it is being handled, so it must be
    // taken inside this block. Errors thrown by Read end up here as well.
    return Engine::Task<AnnouncementList>::FromException(std::current_exception());
  }
}

Engine::Task<bool> AnnouncementMarkAsReadAction::GenerateOutputAsync(std::vector<std::string> ids) {
  // The size test comes first because front() on an empty vector is undefined. An empty list
  // therefore takes the service branch.
  if (ids.size() == 1 && ids.front() == kDefaultAnnouncementId) {
    _playerPrefWrapper->SetBool(kDefaultAnnouncementIsReadPreference, true);
  } else if (auto service = Engine::CleverTap().Installed()) {
    service->MarkReadInboxMessagesForIDs(ids);
  }
  return Engine::Task<bool>::FromResult(true);
}

// Marks one message through the service and leaves the preference untouched, so opening "default"
// does not change the read flag that CreateDefaultAnnouncement reads.
Engine::Task<bool> AnnouncementOpenAction::GenerateOutputAsync(std::string id) {
  if (auto service = Engine::CleverTap().Installed()) service->MarkReadInboxMessageForID(id);
  return Engine::Task<bool>::FromResult(true);
}

}  // namespace VNT::LiveOps
