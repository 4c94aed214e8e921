// What the league-join and franchise-compare screens read of their route context, as a deep link
// or an invitation leaves it: "userId", "leagueId", "friendtoken", "franchiseId",
// "otherFranchiseId" and "matchType", each missing, a number or any text.
//
// Promises: no read throws. A league invitation is answered exactly when both ids read as ids; an
// id read from a text was the text of a 64-bit number (digits, an optional leading '-'), and a
// short text of digits always reads. The compare screen's ids fall back to 0 and its mode to
// Unknown for anything but a number.
//
// Input: split at '\n' into six entries in the order above; an entry starting with '!' is missing,
// one starting with '#' is the number of the next up to eight bytes, any other is that text.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/core/foundation/ValueOr.h"
#include "fuzz/FuzzSupport.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/modes/data/MatchMode.h"

namespace {

bool IsNumberText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kKeys[] = {"userId", "leagueId", "friendtoken", "franchiseId", "otherFranchiseId", "matchType"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  for (const char* key : kKeys) {
    if (rest.empty()) break;
    const auto end = rest.find('\n');
    const std::string_view entry = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!entry.empty() && entry.front() == '!') continue;
    if (!entry.empty() && entry.front() == '#') {
      std::int64_t number = 0;
      std::memcpy(&number, entry.data() + 1, std::min<std::size_t>(entry.size() - 1, sizeof number));
      context->Set(key, number);
    } else {
      context->Set(key, std::string(entry));
    }
  }

  for (const char* key : {"userId", "leagueId"}) {
    Fuzz::Run<>("ReadContextId", [&] {
      const auto id = VNT::Leagues::ReadContextId(context, key);
      const Orvex::Core::Value* value = context->Find(key);
      if (!value) {
        FUZZ_CHECK(!id);
        return;
      }
      if (value->Kind() == Orvex::Core::ValueKind::Int64) {
        FUZZ_CHECK(id && *id == value->As<std::int64_t>());
        return;
      }
      const std::string_view text = value->StringView();
      if (id) FUZZ_CHECK(IsNumberText(text) && std::stoll(std::string(text)) == *id);
      if (IsNumberText(text) && text.size() <= 18) FUZZ_CHECK(id.has_value());
    });
  }
  Fuzz::Run<>("ReadLeagueInvitation", [&] {
    const auto invitation = VNT::Leagues::ReadLeagueInvitation(context);
    const auto user = VNT::Leagues::ReadContextId(context, "userId");
    const auto league = VNT::Leagues::ReadContextId(context, "leagueId");
    FUZZ_CHECK(invitation.has_value() == (user && league));
    if (invitation) FUZZ_CHECK(invitation->userId == *user && invitation->leagueId == *league);
  });
  Fuzz::Run<>("compare context", [&] {
    const auto franchiseId = Orvex::Core::ValueOr<std::int64_t>(context, "franchiseId", 0);
    const auto otherFranchiseId = Orvex::Core::ValueOr<std::int64_t>(context, "otherFranchiseId", 0);
    const auto mode = Orvex::Core::ValueOr<VNT::Modes::MatchMode>(context, "matchType", VNT::Modes::MatchMode::Unknown);
    for (const auto& [key, read] : {std::pair{"franchiseId", franchiseId}, std::pair{"otherFranchiseId", otherFranchiseId}}) {
      const Orvex::Core::Value* value = context->Find(key);
      if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) FUZZ_CHECK(read == 0);
      else FUZZ_CHECK(read == value->As<std::int64_t>());
    }
    const Orvex::Core::Value* value = context->Find("matchType");
    if (!value || value->Kind() == Orvex::Core::ValueKind::String) FUZZ_CHECK(mode == VNT::Modes::MatchMode::Unknown);
  });
  return 0;
}
