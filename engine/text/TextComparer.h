#pragma once
// Culture-aware comparison and sorting of texts through ICU's collation.
//
//   const Engine::TextComparer byName(Engine::Culture("de-DE"), Engine::CompareOptions::IgnoreCase);
//   byName.Compare("Äpfel", "Birnen");                // < 0
//   std::sort(names.begin(), names.end(), byName);   // as a less-than
//
// Options follow the platform's: IgnoreCase, IgnoreNonSpace (accents), both, or Ordinal (code
// point order, no culture). Texts are UTF-8; ill-formed bytes compare as U+FFFD. A comparer owns its
// ICU collator and may be used from one thread at a time; copies share nothing.
#include <memory>
#include <string_view>

#include "engine/text/Culture.h"

namespace Engine {

enum class CompareOptions : unsigned { None = 0, IgnoreCase = 1, IgnoreNonSpace = 2, Ordinal = 0x40000000 };
constexpr CompareOptions operator|(CompareOptions a, CompareOptions b) {
  return static_cast<CompareOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(CompareOptions set, CompareOptions option) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

class TextComparer {
 public:
  explicit TextComparer(const Culture& culture, CompareOptions options = CompareOptions::None);
  ~TextComparer();
  TextComparer(const TextComparer& other);
  TextComparer& operator=(const TextComparer& other);
  TextComparer(TextComparer&&) noexcept;
  TextComparer& operator=(TextComparer&&) noexcept;

  // < 0, 0 or > 0.
  int Compare(std::string_view a, std::string_view b) const;
  bool Equals(std::string_view a, std::string_view b) const { return Compare(a, b) == 0; }
  bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

  const Culture& culture() const noexcept { return culture_; }
  CompareOptions options() const noexcept { return options_; }

 private:
  struct Impl;
  Culture culture_;
  CompareOptions options_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
