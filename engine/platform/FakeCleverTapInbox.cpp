/*
 * Keeps a test's inbox messages in memory, hands out copies on each read, and applies mark-read
 * calls to the held originals, so a list read earlier keeps its old flags.
 */
#include "engine/platform/FakeCleverTapInbox.h"

#include <algorithm>
#include <utility>

namespace Engine {

std::shared_ptr<CleverTapInboxMessageList> FakeCleverTapInbox::GetAllInboxMessagesParsed() {
  // Counted before the missing-list check, so reads that answer null count too.
  ++inboxReads_;
  if (listMissing_) return nullptr;
  auto list = std::make_shared<CleverTapInboxMessageList>();
  list->reserve(inbox_.size());
  for (const auto& message : inbox_)
    list->push_back(message ? std::make_shared<CleverTapInboxMessage>(*message) : nullptr);
  return list;
}

void FakeCleverTapInbox::MarkHeld(const std::vector<std::string>& ids) {
  // Compares each held message with the ids, so messages sharing an id are all marked.
  for (const auto& message : inbox_)
    if (message && std::find(ids.begin(), ids.end(), message->Id) != ids.end()) message->IsRead = true;
}

void FakeCleverTapInbox::MarkReadInboxMessagesForIDs(const std::vector<std::string>& ids) {
  markReadCalls_.push_back({ids, false});
  MarkHeld(ids);
}

void FakeCleverTapInbox::MarkReadInboxMessageForID(const std::string& id) {
  markReadCalls_.push_back({{id}, true});
  MarkHeld({id});
}

}  // namespace Engine
