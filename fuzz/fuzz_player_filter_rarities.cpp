// The "Market.Filters" reader of the player filter (the rarity screen's offer and the name search's
// allowed rarities) on any remote text: PlayerFilterRarityText::Parse never throws and gives, in the
// text's order, exactly the pieces between "," that are whole 32-bit numbers once blanks around
// them are dropped (one sign allowed), as a plain reference reading finds them;
// AvailableRarities keeps, in the same order, the numbers that name a rarity with a definition.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"

namespace {

// Definitions for the even rarities 0 to 60 (a few numbers of every kind of text have one).
class EvenRarities final : public VNT::UI::PlayerRarityDefinitionCollection {
 public:
  EvenRarities() {
    for (int number = 0; number <= 60; number += 2) {
      auto definition = std::make_shared<VNT::UI::BasePlayerCardRarityDefinition>();
      definition->rarity = static_cast<Orvex::Content::Rarity>(number);
      _items.push_back(definition);
    }
  }
};

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The reference: trim, then an optional sign and 1 to 10 digits through strtoll, range-checked.
std::vector<std::int32_t> Reference(const std::string& text) {
  std::vector<std::int32_t> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::size_t first = 0, last = piece.size();
    while (first < last && Blank(piece[first])) ++first;
    while (last > first && Blank(piece[last - 1])) --last;
    piece = piece.substr(first, last - first);
    std::size_t digits = piece.empty() || (piece[0] != '+' && piece[0] != '-') ? 0 : 1;
    bool whole = digits < piece.size();
    for (std::size_t i = digits; i < piece.size(); ++i) whole = whole && piece[i] >= '0' && piece[i] <= '9';
    // Leading zeros make long texts short numbers; strip them before the length test.
    std::string body = whole ? piece.substr(digits) : std::string();
    while (body.size() > 1 && body[0] == '0') body.erase(0, 1);
    if (whole && body.size() <= 10) {
      const long long value = std::strtoll(((piece[0] == '-' ? "-" : "") + body).c_str(), nullptr, 10);
      if (value >= INT32_MIN && value <= INT32_MAX) out.push_back(static_cast<std::int32_t>(value));
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static EvenRarities* rarities = new EvenRarities();
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const std::vector<std::int32_t> numbers = VNT::Players::PlayerFilterRarityText::Parse(text);
  FUZZ_CHECK(numbers == Reference(text));
  const auto offered = VNT::Players::PlayerFilterRarityText::AvailableRarities(text, *rarities);
  std::size_t next = 0;
  for (const std::int32_t number : numbers) {
    if (number < 0 || number > 60 || number % 2 != 0) continue;
    FUZZ_CHECK(next < offered.size());
    FUZZ_CHECK(offered[next] && static_cast<std::int32_t>(offered[next]->rarity) == number);
    ++next;
  }
  FUZZ_CHECK(next == offered.size());
  return 0;
}
