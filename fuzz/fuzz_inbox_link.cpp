// What the inbox screen reads of a marketing message on its own: the call-to-action's link, from
// the service's parsed message, whose parts may each be missing.
//
// Promises: the read never fails; it answers a link exactly when the message has a first content
// item with an action, a link at that position and that link's Android text, and then answers
// that text unchanged.
//
// Input: the first bytes say which parts exist (bit per part), the next one how many links; the
// rest is split at '\n' into the links' texts (a link whose text starts with '!' has none).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/liveops/inbox/AnnouncementPresenter.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Message = Engine::CleverTapInboxMessage;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t parts = data[0];
  const std::size_t linkCount = data[1] % 8;
  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<std::string_view> texts;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    texts.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  auto announcement = std::make_shared<VNT::LiveOps::AnnouncementViewModel>();
  std::vector<std::optional<std::string>> expected;
  if (parts & 1) {
    auto message = std::make_shared<Message>();
    if (parts & 2) {
      auto info = std::make_shared<Message::MessageInfo>();
      if (parts & 4) {
        info->Content.emplace();
        if (parts & 8) {
          auto item = std::make_shared<Message::ContentItem>();
          if (parts & 16) {
            auto action = std::make_shared<Message::ActionInfo>();
            if (parts & 32) {
              action->Links.emplace();
              for (std::size_t i = 0; i < linkCount; ++i) {
                const std::string_view text = i < texts.size() ? texts[i] : std::string_view();
                Message::LinkInfo link;
                if (!(parts & 64) || i % 2 == 0) {
                  auto url = std::make_shared<Message::LinkUrlInfo>();
                  if (text.empty() || text.front() != '!')
                    url->Android = std::make_shared<const Message::TextInfo>(Message::TextInfo{std::string(text)});
                  else if (parts & 128)
                    url->Android = std::make_shared<const Message::TextInfo>();
                  link.Url = url;
                }
                const bool hasText = link.Url && link.Url->Android && link.Url->Android->Text;
                expected.push_back(hasText ? std::optional<std::string>(*link.Url->Android->Text) : std::nullopt);
                action->Links->push_back(std::move(link));
              }
            }
            item->Action = action;
          }
          info->Content->push_back(item);
        } else if (parts & 16) {
          info->Content->push_back(nullptr);  // a first item that is absent
        }
      }
      message->Message = info;
    }
    announcement->cleverTapInboxMessage = message;
  }

  for (int index = -1; index <= static_cast<int>(linkCount) + 1; ++index) {
    std::optional<std::string> link;
    Fuzz::Run<>("GetActionLink", [&] { link = VNT::LiveOps::AnnouncementPresenter::GetActionLink(*announcement, index); });
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < expected.size();
    FUZZ_CHECK(link == (inRange ? expected[static_cast<std::size_t>(index)] : std::nullopt));
  }
  return 0;
}
