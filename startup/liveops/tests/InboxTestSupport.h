#pragma once
// Inbox messages as the marketing service parses them, for the inbox's tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/CleverTapInbox.h"

namespace VNT::LiveOps::Testing {

using Message = Engine::CleverTapInboxMessage;
using Pairs = std::vector<std::pair<std::string, std::string>>;

inline std::shared_ptr<const Message::TextInfo> Text(std::string text) {
  return std::make_shared<const Message::TextInfo>(Message::TextInfo{std::move(text)});
}

// A content item with a title, a text, a picture and one call-to-action link.
inline std::shared_ptr<Message::ContentItem> Content(const std::string& title, const std::string& text,
                                                     const std::string& imageUrl) {
  auto item = std::make_shared<Message::ContentItem>();
  item->Title = Text(title);
  item->Message = Text(text);
  item->Media = std::make_shared<const Message::MediaInfo>(Message::MediaInfo{imageUrl});
  auto url = std::make_shared<const Message::LinkUrlInfo>(Message::LinkUrlInfo{Text("vnt://shop")});
  item->Action = std::make_shared<const Message::ActionInfo>(Message::ActionInfo{std::vector<Message::LinkInfo>{{url}}});
  return item;
}

// A well-formed message: one content item titled "<id> title", delivered at `date` (Unix seconds,
// 0 for none), with `pairs` as its custom pairs.
inline Engine::CleverTapInboxMessagePtr InboxMessage(const std::string& id, std::int64_t date, Pairs pairs = {},
                                                     bool isRead = false) {
  auto body = std::make_shared<Message::MessageInfo>();
  body->Content = std::vector<std::shared_ptr<const Message::ContentItem>>{
      Content(id + " title", id + " text", "https://images.example.invalid/" + id + ".png")};
  std::vector<Message::KeyValuePair> custom;
  for (auto& [key, value] : pairs) custom.push_back({std::move(key), Text(std::move(value))});
  body->CustomKeyValuePairs = std::move(custom);
  auto message = std::make_shared<Message>();
  message->Id = id;
  message->IsRead = isRead;
  message->Date = date;
  message->Message = std::move(body);
  return message;
}

// `message` with its body changed by `change`.
template <class F>
Engine::CleverTapInboxMessagePtr WithBody(Engine::CleverTapInboxMessagePtr message, F change) {
  auto body = std::make_shared<Message::MessageInfo>(*message->Message);
  change(*body);
  message->Message = std::move(body);
  return message;
}

}  // namespace VNT::LiveOps::Testing
