#pragma once
// Reading the parameters of a followed invite link, all of it outside input.
//
//   auto data = ReadDeepLinkParameters(json);      // null unless a JSON object
//   if (data && IsCompleteInvite(*data)) …          // "value", "deep_link_sub1", "deep_link_sub2"
//   std::int64_t userId, leagueId; std::optional<std::string> token;
//   if (TryParseLeagueInviteData(*data, userId, token, leagueId)) …
//
// Ids are read as decimal only: a 64-bit integer member, or a text of an optional "-" and ASCII
// digits (no blanks, signs "+", exponents or fractions); anything else is a FormatException, a
// number beyond 64 bits an OverflowException.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps {

inline constexpr std::string_view kInviteValueKey = "value";
inline constexpr std::string_view kInviteUserIdKey = "deep_link_sub1";
inline constexpr std::string_view kInviteFriendTokenKey = "deep_link_sub2";
inline constexpr std::string_view kInviteLeagueIdKey = "deep_link_sub3";

// The link's parameters as the attribution service reports them (one JSON object): texts, integers,
// fractions and booleans are kept in document order, other members are dropped; "value" is set to
// the link's "deep_link_value" when that is a text. Null for anything but a JSON object.
std::shared_ptr<Orvex::Core::Dictionary> ReadDeepLinkParameters(std::string_view json);

// Whether the data names a kind of invite, the inviter and the inviter's token.
bool IsCompleteInvite(const Orvex::Core::Dictionary& data);

// The value as a 64-bit id (see above).
std::int64_t ToInt64(const Orvex::Core::Value& value);

// False for data that is no league invite ("value" present and not "league_invite") or that lacks
// one of the three parameters; otherwise the ids (FormatException / OverflowException when one is
// no decimal number) and the token when it is a text.
bool TryParseLeagueInviteData(const Orvex::Core::Dictionary& data, std::int64_t& userId,
                              std::optional<std::string>& friendToken, std::int64_t& leagueId);

}  // namespace VNT::LiveOps
