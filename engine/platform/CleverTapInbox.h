#pragma once
// The marketing service's device inbox: the SDK keeps the messages on the device, parses them into
// CleverTapInboxMessage objects and remembers which were read.
//
//   auto inbox = Engine::CleverTap().Installed();
//   auto messages = inbox->GetAllInboxMessagesParsed();    // nullptr: the service gave no list
//   inbox->MarkReadInboxMessagesForIDs({"m1", "m2"});       // outcome not observed
//
// The parsed objects mirror the service's JSON: any member may be missing (a null pointer or an
// empty optional), which readers must expect; the SDK does not check them. A read hands out new
// message objects each time (nested parts are shared and never changed).
//
// Threading: main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"

namespace Engine {

class CleverTapInboxMessage {
 public:
  struct TextInfo {
    std::optional<std::string> Text;
  };
  struct MediaInfo {
    std::optional<std::string> Url;
  };
  // A link's address per platform; the client reads the Android one.
  struct LinkUrlInfo {
    std::shared_ptr<const TextInfo> Android;
  };
  struct LinkInfo {
    std::shared_ptr<const LinkUrlInfo> Url;
  };
  struct ActionInfo {
    std::optional<std::vector<LinkInfo>> Links;
  };
  struct ContentItem {
    std::shared_ptr<const TextInfo> Title;
    std::shared_ptr<const TextInfo> Message;
    std::shared_ptr<const MediaInfo> Media;
    std::shared_ptr<const ActionInfo> Action;
  };
  struct KeyValuePair {
    std::optional<std::string> Key;
    std::shared_ptr<const TextInfo> Value;
  };
  struct MessageInfo {
    // Content items in the service's order; an entry may be null.
    std::optional<std::vector<std::shared_ptr<const ContentItem>>> Content;
    std::optional<std::vector<KeyValuePair>> CustomKeyValuePairs;
  };

  std::string Id;
  bool IsRead = false;
  // The delivery time in Unix seconds, as the service sent it.
  std::int64_t Date = 0;
  std::shared_ptr<const MessageInfo> Message;

  // The delivery time as a UTC date-time; absent when it is 0 or less (or beyond the calendar).
  std::optional<DateTime> DateUtcDate() const;
};

using CleverTapInboxMessagePtr = std::shared_ptr<CleverTapInboxMessage>;
using CleverTapInboxMessageList = std::vector<CleverTapInboxMessagePtr>;

class ICleverTapInbox {
 public:
  virtual ~ICleverTapInbox() = default;

  // The device's inbox messages in the service's order (entries may be null); nullptr when the
  // service has no list to give.
  virtual std::shared_ptr<CleverTapInboxMessageList> GetAllInboxMessagesParsed() = 0;
  // Mark messages read in the device inbox; ids the inbox does not hold are ignored.
  virtual void MarkReadInboxMessagesForIDs(const std::vector<std::string>& ids) = 0;
  virtual void MarkReadInboxMessageForID(const std::string& id) = 0;
};

}  // namespace Engine
