// The live-ops popups' template texts: the players popup's "EventPlayers" id list and the centre
// popup's "ConfirmButtonColor", as the marketing service hands them over. The input is split at
// its first newline: the id list before it, the colour after it (the whole input is also tried as
// either).
//
// Promises: the id list reads or fails with FormatException / OverflowException only, and a read
// list has one id per non-empty part; the cards kept for a list are listed ones, each card once, and
// ordering them puts every id before the ids listed after it; a colour that reads is a member of
// BaseButton::ButtonColor and reads the same from its own name in upper case.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/liveops/popups/LiveOpsPopupArguments.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/EnumNames.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Color = VNT::UI::BaseButton::ButtonColor;

void CheckIds(const std::string& text) {
  std::vector<std::int64_t> ids;
  const bool read = Fuzz::Run<Engine::FormatException, Engine::OverflowException>(
      "ParseEventPlayerIds", [&] { ids = VNT::LiveOps::ParseEventPlayerIds(text); });
  if (!read) return;
  std::size_t parts = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) ++parts;
    start = comma + 1;
  }
  FUZZ_CHECK(ids.size() == parts);

  // Cards for every id and one more that is not listed.
  std::vector<VNT::Players::PlayerPtr> cards;
  std::int64_t unlisted = 0;
  while (std::find(ids.begin(), ids.end(), unlisted) != ids.end()) ++unlisted;
  for (std::int64_t id : ids) cards.push_back(std::make_shared<VNT::Players::Player>(VNT::Players::Player{.id = id}));
  cards.push_back(std::make_shared<VNT::Players::Player>(VNT::Players::Player{.id = unlisted}));
  std::reverse(cards.begin(), cards.end());
  const auto kept = VNT::LiveOps::SelectEventPlayers(ids, cards);
  FUZZ_CHECK(kept.size() == ids.size());
  std::vector<VNT::Players::UserPlayerViewModelPtr> models;
  for (const auto& card : kept) {
    FUZZ_CHECK(std::find(ids.begin(), ids.end(), card->id) != ids.end());
    auto model = std::make_shared<VNT::Players::UserPlayerViewModel>();
    model->baseId = card->id;
    models.push_back(model);
  }
  VNT::LiveOps::OrderByEventPlace(ids, models);
  for (std::size_t i = 1; i < models.size(); ++i) {
    const auto before = std::find(ids.begin(), ids.end(), models[i - 1]->baseId);
    const auto after = std::find(ids.begin(), ids.end(), models[i]->baseId);
    FUZZ_CHECK(before <= after);
  }
}

void CheckColor(const std::string& text) {
  std::optional<Color> color;
  Fuzz::Run<>("TryParseButtonColor", [&] { color = VNT::LiveOps::TryParseButtonColor(text); });
  if (!color) return;
  FUZZ_CHECK(Orvex::Core::IsDefined<Color>(static_cast<std::int64_t>(*color)));
  std::string upper = Orvex::Core::EnumName(*color);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  FUZZ_CHECK(VNT::LiveOps::TryParseButtonColor(upper) == color);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  CheckIds(input.substr(0, newline));
  CheckColor(newline == std::string::npos ? std::string() : input.substr(newline + 1));
  CheckIds(input);
  CheckColor(input);
  return 0;
}
