// vnt's inbox seed reader (main/InboxSeed) on any file: the inbox then holds exactly the messages it
// counted, or it fails with InvalidOperationException and the inbox keeps what it held.
#include <cstdint>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/platform/FakeCleverTapInbox.h"
#include "fuzz/FuzzFiles.h"
#include "main/InboxSeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto path = Fuzz::ScratchFolder() / "InboxMessages.json";
  Fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes), size));
  Engine::FakeCleverTapInbox inbox;
  inbox.SetInboxMessages({nullptr});
  std::size_t count = 0;
  if (Fuzz::Run<Engine::InvalidOperationException>("SeedInboxMessages",
                                                   [&] { count = VNT::SeedInboxMessages(inbox, path.string(), "http://127.0.0.1:8080/"); })) {
    FUZZ_CHECK(inbox.InboxMessages().size() == count);
  } else {
    FUZZ_CHECK(inbox.InboxMessages().size() == 1 && !inbox.InboxMessages().front());
  }
  return 0;
}
