#pragma once
// The marketing fake's device inbox for the headless client: the messages of a data file
// (data/liveops/InboxMessages.json), as the service's SDK would parse them.
//
//   {"messages": [{"id", "date" (Unix seconds), "title", "message", "image", "links": [...],
//                  "custom": {"key": "text", ...}}]}
//
// An image written as a path ("images/…") is the picture host's: `imageBase` (the stand-in's base
// address) goes in front of it; an absolute address is kept. The file's messages replace what the
// inbox held. A missing or malformed file is an InvalidOperationException naming it, and the inbox
// is left as it was. Main thread.
#include <cstddef>
#include <string>

#include "engine/platform/FakeCleverTapInbox.h"

namespace VNT {

std::size_t SeedInboxMessages(Engine::FakeCleverTapInbox& inbox, const std::string& path, const std::string& imageBase);

}  // namespace VNT
