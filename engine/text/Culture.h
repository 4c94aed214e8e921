#pragma once
// A culture: one language and region's rules for numbers, dates and sorting, read from ICU (CLDR).
// The engine's text formatting (TextFormat.h), number formats, date and time-span patterns and
// comparisons take a culture; localized strings use their locale's culture.
//
//   const Engine::Culture german("de-DE");
//   german.DecimalSeparator();                  // ","
//   Engine::Culture::Current();                 // en-US until set
//   Engine::ScopedCulture fixed(german);        // tests: current culture while it lives
//
// The invariant culture ("") formats like en-US without grouping quirks of a region and has English
// names. A Culture is immutable and cheap to copy; Current() and SetCurrent() may be used from any
// thread (the current culture is process-wide).
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Culture {
 public:
  // A culture by its BCP 47 name ("en-US", "de-DE", "pl", any case); "" is the invariant culture.
  // ArgumentException (parameter "name") when the name is no well-formed language tag.
  explicit Culture(std::string_view name);

  static const Culture& Invariant();
  static Culture Current();
  static void SetCurrent(const Culture& culture);

  // The canonical name ("en-US"); "" for the invariant culture.
  const std::string& Name() const noexcept;
  // The ICU locale id ("en_US"; "en_US_POSIX" for the invariant culture).
  const std::string& LocaleId() const noexcept;
  bool IsInvariant() const noexcept;
  // Whether upper-casing maps i to İ (and lower-casing I to ı): Turkish and Azerbaijani.
  bool UsesTurkicCasing() const noexcept;

  // Number symbols.
  const std::string& DecimalSeparator() const noexcept;
  const std::string& GroupSeparator() const noexcept;
  const std::string& NegativeSign() const noexcept;
  const std::string& PositiveSign() const noexcept;
  const std::string& PercentSymbol() const noexcept;
  const std::string& PerMilleSymbol() const noexcept;
  const std::string& NaNSymbol() const noexcept;
  const std::string& InfinitySymbol() const noexcept;
  // Digits in a group (3) and in the groups left of it (3; 2 for hi-IN).
  int GroupSize() const noexcept;
  int SecondaryGroupSize() const noexcept;

  // Date symbols: month names (January first), abbreviated and full, standalone and the form used
  // beside a day number; day names (Sunday first); AM/PM; the date and time separators.
  const std::array<std::string, 12>& MonthNames() const noexcept;
  const std::array<std::string, 12>& AbbreviatedMonthNames() const noexcept;
  const std::array<std::string, 12>& MonthGenitiveNames() const noexcept;
  const std::array<std::string, 12>& AbbreviatedMonthGenitiveNames() const noexcept;
  const std::array<std::string, 7>& DayNames() const noexcept;
  const std::array<std::string, 7>& AbbreviatedDayNames() const noexcept;
  // The Gregorian calendar's current era ("AD"; "A.D." for the invariant culture).
  const std::string& EraName() const noexcept;
  const std::string& AMDesignator() const noexcept;
  const std::string& PMDesignator() const noexcept;
  const std::string& DateSeparator() const noexcept;
  const std::string& TimeSeparator() const noexcept;

  bool operator==(const Culture& other) const noexcept { return Name() == other.Name(); }

  struct Data;
  const Data& data() const noexcept { return *data_; }

 private:
  explicit Culture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

// Makes `culture` current while it lives and restores the previous one; nest in stack order.
class ScopedCulture {
 public:
  explicit ScopedCulture(const Culture& culture);
  ~ScopedCulture();
  ScopedCulture(const ScopedCulture&) = delete;
  ScopedCulture& operator=(const ScopedCulture&) = delete;

 private:
  Culture previous_;
};

}  // namespace Engine
