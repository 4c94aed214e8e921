#pragma once
// A franchise's place in its league as the server sends it:
//   {"id": 7, "leagueId": 12, "franchiseId": 41, "conferenceId": 1, "divisionId": 3,
//    "hasLeft": false, "isEliminated": false}
// Two formats are equal when both `id` and `franchiseId` are; the hash combines both. Missing
// members keep the defaults below; a member of the wrong kind or range fails the decode.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Leagues {

struct FranchiseFormat {
  std::int64_t id = 0;
  std::int64_t leagueId = 0;
  std::int64_t franchiseId = 0;
  std::int32_t conferenceId = 0;  // 1 or 2
  std::int32_t divisionId = 0;    // within the conference
  bool hasLeft = false;
  bool isEliminated = false;  // out of the play-offs

  bool operator==(const FranchiseFormat& other) const noexcept { return id == other.id && franchiseId == other.franchiseId; }
};
using FranchiseFormatPtr = std::shared_ptr<FranchiseFormat>;
using FranchiseFormatList = Account::RecordList<FranchiseFormat>;

struct FranchiseFormatCollection {
  // The first format of the franchise, or none. Null entries are passed over.
  static FranchiseFormatPtr GetByFranchiseId(const std::vector<FranchiseFormatPtr>& formats, std::int64_t franchiseId) {
    for (const auto& format : formats)
      if (format && format->franchiseId == franchiseId) return format;
    return nullptr;
  }
  static FranchiseFormatPtr GetByFranchiseId(const FranchiseFormatList& formats, std::int64_t franchiseId) {
    return formats ? GetByFranchiseId(*formats, franchiseId) : nullptr;
  }
};

}  // namespace VNT::Leagues

template <>
struct std::hash<VNT::Leagues::FranchiseFormat> {
  size_t operator()(const VNT::Leagues::FranchiseFormat& format) const noexcept {
    const size_t a = std::hash<std::int64_t>()(format.id);
    const size_t b = std::hash<std::int64_t>()(format.franchiseId);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
  }
};

template <>
struct Engine::Json::Adapter<VNT::Leagues::FranchiseFormat> {
  static void Read(ObjectReader& object, VNT::Leagues::FranchiseFormat& out) {
    object.Read("id", out.id);
    object.Read("leagueId", out.leagueId);
    object.Read("franchiseId", out.franchiseId);
    object.Read("conferenceId", out.conferenceId);
    object.Read("divisionId", out.divisionId);
    object.Read("hasLeft", out.hasLeft);
    object.Read("isEliminated", out.isEliminated);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leagues::FranchiseFormat>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Leagues::FranchiseFormat> {};
