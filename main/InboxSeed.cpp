/*
 * Fills the fake inbox with messages read from a JSON file. SeedInboxMessages reads the file, has
 * ReadMessage turn each entry into the nested objects of an inbox message, and hands over the
 * finished list in one call at the end. Since the inbox is touched only there, an exception on the
 * way leaves its former messages in place. Text and ImageAddress are the small steps ReadMessage
 * uses for texts and picture addresses.
 */
#include "main/InboxSeed.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/json/Document.h"
#include "engine/json/JsonException.h"

namespace VNT {

namespace {

using Message = Engine::CleverTapInboxMessage;

std::shared_ptr<const Message::TextInfo> Text(std::string_view value) {
  return std::make_shared<const Message::TextInfo>(Message::TextInfo{std::string(value)});
}

// Joins with exactly one slash when the base lacks it: image "images/a.png" gives
// "base/images/a.png" for both "base" and "base/". The image's own start is not examined, so a
// leading slash in it would be kept as well.
std::string ImageAddress(std::string_view image, const std::string& imageBase) {
  // "://" anywhere in the text marks an absolute address. With no base to put in front, a relative
  // path is passed through unchanged.
  if (image.find("://") != std::string_view::npos || imageBase.empty()) return std::string(image);
  std::string base = imageBase;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + std::string(image);
}

// Builds one message with a single content item. The entry must have an "id", which the caller
// checks; the other members are optional and leave their field at its default when absent.
Engine::CleverTapInboxMessagePtr ReadMessage(const Engine::Json::Value& entry, const std::string& imageBase) {
  auto item = std::make_shared<Message::ContentItem>();
  if (auto title = entry.Find("title")) item->Title = Text(title->GetString());
  if (auto text = entry.Find("message")) item->Message = Text(text->GetString());
  auto media = std::make_shared<Message::MediaInfo>();
  if (auto image = entry.Find("image")) media->Url = ImageAddress(image->GetString(), imageBase);
  // The media object is attached even without an "image", so a reader finds one whose Url was
  // simply not set.
  item->Media = media;
  auto action = std::make_shared<Message::ActionInfo>();
  // Makes the optional list present but empty, so a message without "links" has zero links and not
  // a missing list. Content and CustomKeyValuePairs are opened the same way below, and the
  // push_back calls rely on it.
  action->Links.emplace();
  if (auto links = entry.Find("links"))
    for (Engine::Json::Value link : links->Elements()) {
      auto url = std::make_shared<Message::LinkUrlInfo>();
      // The file has one address per link, and it is stored in the Android field; the link's other
      // fields keep their defaults.
      url->Android = Text(link.GetString());
      action->Links->push_back(Message::LinkInfo{url});
    }
  item->Action = action;

  auto info = std::make_shared<Message::MessageInfo>();
  info->Content.emplace();
  info->Content->push_back(item);
  info->CustomKeyValuePairs.emplace();
  if (auto custom = entry.Find("custom"))
    for (Engine::Json::Member pair : custom->Members())
      info->CustomKeyValuePairs->push_back({std::string(pair.name), Text(pair.value.GetString())});

  auto message = std::make_shared<Message>();
  // value() relies on the caller's check for "id"; that check gives the error that names the file,
  // so keep it ahead of this call.
  message->Id = std::string(entry.Find("id").value().GetString());
  if (auto date = entry.Find("date")) message->Date = date->GetInt64();
  message->Message = info;
  return message;
}

}  // namespace

// Returns how many messages the inbox now holds from the file. An empty "messages" list is valid:
// it clears the inbox and returns 0.
std::size_t SeedInboxMessages(Engine::FakeCleverTapInbox& inbox, const std::string& path, const std::string& imageBase) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::InvalidOperationException("The inbox messages file " + path + " cannot be read.");
  std::stringstream text;
  text << in.rdbuf();
  Engine::CleverTapInboxMessageList messages;
  // A JsonException raised in this block, by the parser, by the reading of members or by the two
  // checks here, is rethrown below as one exception type that adds the file's path.
  try {
    Engine::Json::Document document = Engine::Json::Parse(text.str());
    // The list is looked up by name and its absence is an error, so a file with the wrong shape
    // does not silently empty the inbox.
    auto list = document.Root().Find("messages");
    if (!list) throw Engine::Json::JsonException("no \"messages\" list");
    for (Engine::Json::Value entry : list->Elements()) {
      if (!entry.Find("id")) throw Engine::Json::JsonException("a message without \"id\"");
      messages.push_back(ReadMessage(entry, imageBase));
    }
  } catch (const Engine::Json::JsonException& error) {
    throw Engine::InvalidOperationException("The inbox messages file " + path + " is malformed: " + error.what());
  }
  // Counted before the list is moved away, after which its size can no longer be relied on.
  const std::size_t count = messages.size();
  inbox.SetInboxMessages(std::move(messages));
  return count;
}

}  // namespace VNT
