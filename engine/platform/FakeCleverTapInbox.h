#pragma once
// The device inbox of the fake marketing service (FakeCleverTap): tests place messages in it, take
// the list away, and read back every mark-read call.
//
//   service->SetInboxMessages({message});      // what the device holds now
//   service->SetInboxListMissing(true);         // the next reads give no list at all
//   service->MarkReadCalls();                   // every mark-read call, in order
//
// A read hands out copies of the held messages (their nested parts shared), so a reader changing
// what it got does not change the inbox. Marking sets IsRead on the held messages of those ids, as
// the service does, and records the call even when no id is held. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/CleverTapInbox.h"

namespace Engine {

class FakeCleverTapInbox : public virtual ICleverTapInbox {
 public:
  struct MarkReadCall {
    std::vector<std::string> ids;
    bool single = false;  // MarkReadInboxMessageForID rather than ...ForIDs
    bool operator==(const MarkReadCall&) const = default;
  };

  std::shared_ptr<CleverTapInboxMessageList> GetAllInboxMessagesParsed() override;
  void MarkReadInboxMessagesForIDs(const std::vector<std::string>& ids) override;
  void MarkReadInboxMessageForID(const std::string& id) override;

  // Replaces the held messages (null entries are handed out as null).
  void SetInboxMessages(CleverTapInboxMessageList messages) { inbox_ = std::move(messages); }
  const CleverTapInboxMessageList& InboxMessages() const { return inbox_; }
  // While set, reads answer no list (the held messages stay).
  void SetInboxListMissing(bool missing) { listMissing_ = missing; }
  int InboxReads() const { return inboxReads_; }
  const std::vector<MarkReadCall>& MarkReadCalls() const { return markReadCalls_; }

 private:
  void MarkHeld(const std::vector<std::string>& ids);

  CleverTapInboxMessageList inbox_;
  bool listMissing_ = false;
  int inboxReads_ = 0;
  std::vector<MarkReadCall> markReadCalls_;
};

}  // namespace Engine
