// The marketing inbox from outside: the input is read as a script that builds the device inbox's
// parsed messages (any member may be missing, keys and values are the input's own texts, expiries
// near the fixed device time), which then go through the get-all read, the view-model mapper and the
// mark-as-read action.
//
// Promises: with a list, the read completes and gives at least one announcement (exactly the one
// default message when nothing is left); dated ones come first, newest first, equal dates by id;
// every message's data keys are lower-case and unique, and an expiry it holds lies after now. With no
// list the read fails with InvalidOperationException. The mapper gives one view model per
// announcement, with data, or fails only with FormatException or OverflowException (a "productId"
// that is no 64-bit integer). Marking answers true.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/platform/FakeCleverTap.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/text/StringEqualityComparer.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::CleverTapInboxMessage;
using Message = CleverTapInboxMessage;

// The device time in Unix seconds. The clock, the expiries built near it and the expiry check all
// use this one value, so they must change together.
constexpr std::int64_t kNow = 1772625600;

std::filesystem::path g_folder;
// Installed once at start and shared by all runs; each run replaces its messages and its
// list-missing flag before reading.
std::shared_ptr<Engine::FakeCleverTap> g_service;

// Takes bytes off the front of the input; past its end every read gives 0 or "".
class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool Bit() { return Byte() & 1; }
  // The length byte gives 0 to 23 characters (25 gives 1), fewer if the input ends first.
  std::string Text() {
    const std::size_t length = Byte() % 24;
    std::string text;
    for (std::size_t i = 0; i < length && at_ < size_; ++i) text.push_back(static_cast<char>(data_[at_++]));
    return text;
  }
  // One of four kinds: zero, a time within -128 to 127 seconds of kNow, a value from 0 down to
  // -255, or any 64-bit number. In the second kind an offset byte of 0xff gives kNow - 1, which
  // has just expired, and 0 gives kNow itself.
  std::int64_t Number() {
    switch (Byte() % 4) {
      case 0: return 0;
      case 1: return kNow + static_cast<std::int8_t>(Byte());
      case 2: return -static_cast<std::int64_t>(Byte());
      default: {
        // Gathered unsigned, first byte highest, so that shifting into the sign bit is no
        // overflow.
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value = value << 8 | Byte();
        return static_cast<std::int64_t>(value);
      }
    }
  }
  std::shared_ptr<const Message::TextInfo> MaybeText() {
    switch (Byte() % 3) {
      case 0: return nullptr;
      case 1: return std::make_shared<const Message::TextInfo>();
      default: return std::make_shared<const Message::TextInfo>(Message::TextInfo{Text()});
    }
  }
  std::string Key() {
    static const char* const kKeys[] = {"expirationtimestamp", "ExpirationTimestamp", "tag", "TAG", "cta", "productId",
                                        "productid", "PRODUCTID"};
    // Half of the byte values pick a known key, sixteen for each of the eight. Several of these
    // differ only in case, so one message can hold keys that collide once lowered, which the
    // uniqueness check on the data relies on.
    const std::uint8_t pick = Byte();
    return pick < 16 * 8 ? kKeys[pick % 8] : Text();
  }
  std::string Value() {
    switch (Byte() % 3) {
      case 0: return std::to_string(Number());
      case 1: return " " + std::to_string(Number()) + " ";
      default: return Text();
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Builds one message, where the first byte sets its shape: 0xff is a null message, otherwise bit 1
// means read, 2 no body, 4 no content and 8 no pairs. So 5 is a read message with pairs but no
// content. Past the input's end all reads are 0, which gives an unread message "a" dated 0 whose
// body has two empty lists, so building always ends.
Engine::CleverTapInboxMessagePtr BuildMessage(Script& script) {
  const std::uint8_t shape = script.Byte();
  if (shape == 0xff) return nullptr;
  auto message = std::make_shared<Message>();
  // The short form has only the ids "a" to "d", so duplicate ids are common among up to seven
  // messages.
  message->Id = script.Bit() ? script.Text() : std::string(1, static_cast<char>('a' + script.Byte() % 4));
  message->IsRead = shape & 1;
  message->Date = script.Number();
  if (shape & 2) return message;  // no body
  auto body = std::make_shared<Message::MessageInfo>();
  if (!(shape & 4)) {
    std::vector<std::shared_ptr<const Message::ContentItem>> items;
    for (std::size_t count = script.Byte() % 3; count > 0; --count) {
      if (script.Byte() % 8 == 0) {
        items.push_back(nullptr);
        continue;
      }
      auto item = std::make_shared<Message::ContentItem>();
      item->Title = script.MaybeText();
      item->Message = script.MaybeText();
      if (script.Byte() % 6 != 0) {
        item->Media = std::make_shared<const Message::MediaInfo>(
            script.Bit() ? Message::MediaInfo{script.Text()} : Message::MediaInfo{});
      }
      items.push_back(std::move(item));
    }
    body->Content = std::move(items);
  }
  if (!(shape & 8)) {
    std::vector<Message::KeyValuePair> pairs;
    for (std::size_t count = script.Byte() % 5; count > 0; --count) {
      Message::KeyValuePair pair;
      if (script.Byte() % 10 != 0) pair.Key = script.Key();
      // 0 leaves the value null, 1 gives a default-built text and 2 to 9 a text from the script.
      const std::uint8_t value = script.Byte() % 10;
      if (value == 1) {
        pair.Value = std::make_shared<const Message::TextInfo>();
      } else if (value != 0) {
        pair.Value = std::make_shared<const Message::TextInfo>(Message::TextInfo{script.Value()});
      }
      pairs.push_back(std::move(pair));
    }
    body->CustomKeyValuePairs = std::move(pairs);
  }
  message->Message = std::move(body);
  return message;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* shm = "/dev/shm";
  std::string pattern =
      ((access(shm, W_OK) == 0 ? std::filesystem::path(shm) : std::filesystem::temp_directory_path()) / "vnt-fuzz-XXXXXX")
          .string();
  // mkdtemp writes the created name into the pattern itself, so the folder may be taken from it
  // only after this call.
  if (!mkdtemp(pattern.data())) Fuzz::Fail("cannot create the preferences folder");
  g_folder = pattern;
  Engine::PlayerPrefs::Open((g_folder / "playerprefs.sqlite").string());
  // Runs at normal exit. The preferences are closed before their folder is deleted, and the error
  // code keeps a failed removal from throwing out of the destructor.
  static struct Cleanup {
    ~Cleanup() {
      Engine::PlayerPrefs::Close();
      std::error_code ignored;
      std::filesystem::remove_all(g_folder, ignored);
    }
  } cleanup;
  g_service = std::make_shared<Engine::FakeCleverTap>();
  Engine::CleverTap().Install(g_service);
  Engine::Console::SetEchoInfo(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::ConsoleCapture console;  // skipped messages are logged; keep them off the terminal
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc));
  Script script(data, size);
  // The messages are still built and set when the list is to be missing; the flag alone decides
  // which outcome is expected.
  const bool listMissing = script.Byte() == 0xee;
  Engine::CleverTapInboxMessageList messages;
  for (std::size_t count = script.Byte() % 8; count > 0; --count) messages.push_back(BuildMessage(script));
  g_service->SetInboxMessages(messages);
  g_service->SetInboxListMissing(listMissing);

  auto prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  VNT::LiveOps::AnnouncementGetAllAction getAll(prefs);
  auto read = getAll.ProcessAsync();
  // Nothing here drives a pending task, so the read has to be finished when ProcessAsync returns.
  FUZZ_CHECK(read.IsCompleted());
  if (listMissing) {
    FUZZ_CHECK(read.IsFaulted());
    Fuzz::RequireExpected<Engine::InvalidOperationException>(read.Exception(), "GetAll without a list");
    return 0;
  }
  if (!read.IsCompletedSuccessfully()) {
    try {
      // Rethrown so that it is the current exception in the handler, as UnexpectedException is
      // given only a name.
      std::rethrow_exception(read.Exception());
    } catch (...) {
      Fuzz::UnexpectedException("GetAll");
    }
  }
  const VNT::LiveOps::AnnouncementList announcements = read.Result();
  FUZZ_CHECK(!announcements.empty());
  bool hasDefault = false;
  for (std::size_t i = 0; i < announcements.size(); ++i) {
    const auto& a = *announcements[i];
    FUZZ_CHECK(a.data != nullptr && a.cleverTapInboxMessage != nullptr);
    // The script can build messages without a body too, so this also demands that none of them
    // reaches the result under an id of its own.
    if (a.cleverTapInboxMessage->Message == nullptr) {
      hasDefault = true;
      FUZZ_CHECK(a.id == VNT::LiveOps::kDefaultAnnouncementId);
    }
    std::set<std::string> keys;
    for (const auto& [key, value] : *a.data) {
      FUZZ_CHECK(Orvex::Core::Collections::EqualityComparers::ToLowerInvariant(key) == key);
      FUZZ_CHECK(keys.insert(key).second);
    }
    // An expiry that is still there must parse as a number and be strictly later: kNow + 1 passes,
    // kNow fails.
    if (const auto* expiry = a.data->Find("expirationtimestamp")) {
      std::int64_t at = 0;
      FUZZ_CHECK(Orvex::Core::Extensions::StringExtensions::TryParseNumericString(expiry->ToString(), at) && at > kNow);
    }
    if (i == 0) continue;
    const auto& before = *announcements[i - 1];
    // Fails only when an undated announcement stands before a dated one.
    FUZZ_CHECK(before.deliveryDate || !a.deliveryDate);
    if (before.deliveryDate && a.deliveryDate) FUZZ_CHECK(*before.deliveryDate >= *a.deliveryDate);
    // Two missing dates compare equal as well, so the undated ones must also be ordered by id.
    // Equal ids are allowed, since messages may share one.
    if (before.deliveryDate == a.deliveryDate) FUZZ_CHECK(before.id <= a.id);
  }
  FUZZ_CHECK(!hasDefault || announcements.size() == 1);

  auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  // No product is listed, only this fallback, so the check on product below can expect one for any
  // id other than 0.
  products->SetFallback(std::make_shared<Orvex::Economy::ProductViewModel>());
  VNT::LiveOps::AnnouncementViewModelMapper mapper(products);
  // The checks sit inside the call because a "productId" that cannot be read ends the mapping with
  // one of the two allowed exceptions, and then there are no view models to look at.
  Fuzz::Run<Engine::FormatException, Engine::OverflowException>("MapMany", [&] {
    const auto viewModels = mapper.MapMany(announcements);
    FUZZ_CHECK(viewModels.size() == announcements.size());
    for (std::size_t i = 0; i < viewModels.size(); ++i) {
      FUZZ_CHECK(viewModels[i] && viewModels[i]->id == announcements[i]->id && viewModels[i]->data);
      const bool named = Orvex::Core::Extensions::GetLongValue(*announcements[i]->data, "productId") != 0;
      FUZZ_CHECK((viewModels[i]->product != nullptr) == named);
    }
  });

  // The ids go in as they were read, repeats and the default message's id included, and marking
  // must still finish at once and answer true.
  std::vector<std::string> ids;
  for (const auto& a : announcements) ids.push_back(a->id);
  VNT::LiveOps::AnnouncementMarkAsReadAction markAsRead(prefs);
  auto marked = markAsRead.ProcessAsync(ids);
  FUZZ_CHECK(marked.IsCompletedSuccessfully() && marked.Result());
  return 0;
}
