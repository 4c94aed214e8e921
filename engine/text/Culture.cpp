/*
 * Reads one locale's number and date conventions from ICU into a data block that stays const from
 * then on and is handed out behind shared pointers. Constructing a Culture goes to Find, which
 * answers from a process-wide registry or calls Load and stores the result; the accessors then
 * read the block without locking. The registry's mutex also guards the current culture, which
 * Current fills with en-US on first use and ScopedCulture swaps and puts back. Load starts from
 * the defaults in Culture::Data, so an ICU lookup that fails leaves those in place.
 */
#include "engine/text/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include <map>
#include <mutex>

#include "engine/base/Exceptions.h"
#include "engine/text/CultureData.h"

namespace Engine {

namespace {

// Checked before parsing, which also keeps the length well inside the int32_t that ICU's
// StringPiece takes.
constexpr std::size_t kMaxNameLength = 256;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Fills `target` from names[first] onwards. A null array or one that is too short leaves the
// remaining entries as they were. For weekdays, first is 1 and ICU's count is 8, so i = 6 reads
// index 7, the last one.
template <std::size_t N>
void CopyNames(std::array<std::string, N>& target, const icu::UnicodeString* names, int32_t count, int32_t first) {
  for (std::size_t i = 0; i < N; ++i) {
    const int32_t at = first + static_cast<int32_t>(i);
    if (names && at < count) target[i] = Utf8(names[at]);
  }
}

// The literal between the first two fields of an ICU date pattern whose letters are in `fields`.
std::string SeparatorOf(icu::DateFormat* format, std::u16string_view fields, const char* fallback) {
  // The cast also gives null for a null `format`, so callers may pass on a failed ICU creation and
  // get the fallback.
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format);
  if (!simple) return fallback;
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  const auto isField = [&](char16_t c) { return fields.find(c) != std::u16string_view::npos; };
  int32_t at = 0;
  const int32_t length = pattern.length();
  bool quoted = false;
  // Letters inside quotes are literal text, so they do not count as fields. A doubled quote
  // toggles twice and leaves the state unchanged.
  for (; at < length; ++at) {
    if (pattern[at] == u'\'') quoted = !quoted;
    else if (!quoted && isField(pattern[at])) break;
  }
  if (at == length) return fallback;
  // The whole run of the first field is skipped, so "dd.MM.yy" moves on to index 2 and yields ".".
  // The separator may be longer than one character: "d. M. yyyy" yields ". ".
  const char16_t field = pattern[at];
  while (at < length && pattern[at] == field) ++at;
  icu::UnicodeString separator;
  for (; at < length; ++at) {
    const char16_t c = pattern[at];
    if (c == u'\'') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && isField(c)) return Utf8(separator);
    separator.append(c);
  }
  // The pattern ended before a second field, so whatever was collected is trailing text and not a
  // separator.
  return fallback;
}

// Builds the block for one name without touching the registry, so it can run outside the lock. It
// throws ArgumentException for a refused name; failures in the later ICU lookups are tolerated.
std::shared_ptr<const Culture::Data> Load(std::string_view name) {
  auto data = std::make_shared<Culture::Data>();
  icu::Locale locale;
  UErrorCode status = U_ZERO_ERROR;
  // The invariant culture keeps an empty `name`, which is what Name() returns and operator==
  // compares.
  if (name.empty()) {
    data->invariant = true;
    locale = icu::Locale("en_US_POSIX");
  } else {
    const auto refuse = [&] {
      return ArgumentException("Culture is not supported. '" + std::string(name) + "' is an invalid culture identifier.",
                               "name");
    };
    if (name.size() > kMaxNameLength) throw refuse();
    // This tests the form of the tag, not whether ICU has data for it. A tag without a language,
    // such as "und", parses but leaves the language empty and is refused too.
    locale = icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || locale.getLanguage()[0] == '\0') throw refuse();
    // Stores the canonical spelling, so "EN-us" is reported as "en-US".
    data->name = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status)) throw refuse();
  }
  data->localeId = locale.getName();
  const std::string_view language = locale.getLanguage();
  data->turkicCasing = language == "tr" || language == "az";

  // ICU calls do nothing when handed a status that already holds a failure, so it is reset before
  // each independent lookup; otherwise one failure would disable those after it.
  status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_SUCCESS(status)) {
    using S = icu::DecimalFormatSymbols;
    data->decimalSeparator = Utf8(symbols.getConstSymbol(S::kDecimalSeparatorSymbol));
    data->groupSeparator = Utf8(symbols.getConstSymbol(S::kGroupingSeparatorSymbol));
    data->negativeSign = Utf8(symbols.getConstSymbol(S::kMinusSignSymbol));
    data->positiveSign = Utf8(symbols.getConstSymbol(S::kPlusSignSymbol));
    data->percentSymbol = Utf8(symbols.getConstSymbol(S::kPercentSymbol));
    data->perMilleSymbol = Utf8(symbols.getConstSymbol(S::kPerMillSymbol));
    data->nanSymbol = Utf8(symbols.getConstSymbol(S::kNaNSymbol));
    data->infinitySymbol = Utf8(symbols.getConstSymbol(S::kInfinitySymbol));
  }
  // Has to follow the symbol block, which would otherwise overwrite it with ICU's symbol.
  if (data->invariant) data->infinitySymbol = "Infinity";
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(locale, status));
  if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(number.get()); decimal && U_SUCCESS(status)) {
    // A size of zero means the locale's pattern has no grouping; the default of 3 then stays.
    if (decimal->getGroupingSize() > 0) data->groupSize = decimal->getGroupingSize();
    const int32_t secondary = decimal->getSecondaryGroupingSize();
    // Without a secondary size, the groups further left repeat the first one. With 3 and 2, as in
    // hi-IN, 1234567 is grouped as 12,34,567.
    data->secondaryGroupSize = secondary > 0 ? secondary : data->groupSize;
  }

  // Some locales default to another calendar, th-TH to the Buddhist one for example. Forcing
  // Gregorian here keeps month names, eras and date patterns in line with each other.
  icu::Locale gregorian = locale;
  status = U_ZERO_ERROR;
  gregorian.setKeywordValue("calendar", "gregorian", status);
  status = U_ZERO_ERROR;
  icu::DateFormatSymbols dates(gregorian, status);
  if (U_SUCCESS(status)) {
    using D = icu::DateFormatSymbols;
    int32_t count = 0;
    // The count is written by the call, so each call is a statement of its own.
    const icu::UnicodeString* names = dates.getMonths(count, D::STANDALONE, D::WIDE);
    CopyNames(data->monthNames, names, count, 0);
    names = dates.getMonths(count, D::STANDALONE, D::ABBREVIATED);
    CopyNames(data->abbreviatedMonthNames, names, count, 0);
    names = dates.getMonths(count, D::FORMAT, D::WIDE);
    // FORMAT names are the forms used inside a date: Polish has "marca" here where STANDALONE
    // gives "marzec". Languages without that distinction get the same text in both arrays.
    CopyNames(data->monthGenitiveNames, names, count, 0);
    names = dates.getMonths(count, D::FORMAT, D::ABBREVIATED);
    CopyNames(data->abbreviatedMonthGenitiveNames, names, count, 0);
    // ICU's weekday arrays start at index 1 (Sunday).
    names = dates.getWeekdays(count, D::STANDALONE, D::WIDE);
    CopyNames(data->dayNames, names, count, 1);
    names = dates.getWeekdays(count, D::STANDALONE, D::ABBREVIATED);
    CopyNames(data->abbreviatedDayNames, names, count, 1);
    const icu::UnicodeString* ampm = dates.getAmPmStrings(count);
    if (count >= 2) {
      data->amDesignator = Utf8(ampm[0]);
      data->pmDesignator = Utf8(ampm[1]);
    }
    // The invariant culture keeps the platform's fixed era name.
    const icu::UnicodeString* eras = dates.getEras(count);
    // ICU lists the Gregorian eras oldest first, so index 1 is the current one.
    if (count >= 2 && !data->invariant) data->eraName = Utf8(eras[1]);
  }
  std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, gregorian));
  data->dateSeparator = SeparatorOf(shortDate.get(), u"dyMLu", "/");
  std::unique_ptr<icu::DateFormat> mediumTime(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, gregorian));
  // The day-period letter is left out of the set, so a pattern such as "a h:mm:ss" starts at the
  // hour and still yields ":".
  data->timeSeparator = SeparatorOf(mediumTime.get(), u"HhKkms", ":");
  return data;
}

// `lock` guards both other members. The transparent comparator std::less<> lets `loaded` be
// searched by string_view without building a string.
struct Registry {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<const Culture::Data>, std::less<>> loaded;
  std::shared_ptr<const Culture::Data> current;
};

// A function-local static is created on first use, so cultures built during static initialisation
// in other source files find it ready.
Registry& Cultures() {
  static Registry registry;
  return registry;
}

// Keys are the names as requested, so "en-us" and "en-US" have separate blocks with equal
// canonical names. A name that Load refuses is not stored and throws again next time.
std::shared_ptr<const Culture::Data> Find(std::string_view name) {
  auto& registry = Cultures();
  {
    std::lock_guard lock(registry.lock);
    if (auto it = registry.loaded.find(name); it != registry.loaded.end()) return it->second;
  }
  // Loading runs unlocked so that slow ICU work does not hold up other threads. Two threads may
  // therefore load the same name at once.
  auto data = Load(name);
  std::lock_guard lock(registry.lock);
  // emplace keeps an existing entry, so the thread that finishes second drops its own block and
  // both share the first.
  return registry.loaded.emplace(std::string(name), std::move(data)).first->second;
}

}  // namespace

Culture::Culture(std::string_view name) : data_(Find(name)) {}

const Culture& Culture::Invariant() {
  static const Culture invariant{std::string_view()};
  return invariant;
}

Culture Culture::Current() {
  auto& registry = Cultures();
  {
    std::lock_guard lock(registry.lock);
    if (registry.current) return Culture(registry.current);
  }
  // Built without the lock because the constructor goes through Find, which takes the same
  // non-recursive mutex and would deadlock.
  Culture fallback("en-US");
  std::lock_guard lock(registry.lock);
  // Checked again because another thread may have set a culture while the lock was released; that
  // choice wins over the fallback.
  if (!registry.current) registry.current = fallback.data_;
  return Culture(registry.current);
}

void Culture::SetCurrent(const Culture& culture) {
  auto& registry = Cultures();
  std::lock_guard lock(registry.lock);
  // Only the shared pointer is replaced, so Culture objects obtained earlier keep their own data.
  registry.current = culture.data_;
}

// The accessors return references into the shared block, which the registry also holds, so they
// outlast the Culture object they were read from.
const std::string& Culture::Name() const noexcept { return data_->name; }
const std::string& Culture::LocaleId() const noexcept { return data_->localeId; }
bool Culture::IsInvariant() const noexcept { return data_->invariant; }
bool Culture::UsesTurkicCasing() const noexcept { return data_->turkicCasing; }
const std::string& Culture::DecimalSeparator() const noexcept { return data_->decimalSeparator; }
const std::string& Culture::GroupSeparator() const noexcept { return data_->groupSeparator; }
const std::string& Culture::NegativeSign() const noexcept { return data_->negativeSign; }
const std::string& Culture::PositiveSign() const noexcept { return data_->positiveSign; }
const std::string& Culture::PercentSymbol() const noexcept { return data_->percentSymbol; }
const std::string& Culture::PerMilleSymbol() const noexcept { return data_->perMilleSymbol; }
const std::string& Culture::NaNSymbol() const noexcept { return data_->nanSymbol; }
const std::string& Culture::InfinitySymbol() const noexcept { return data_->infinitySymbol; }
int Culture::GroupSize() const noexcept { return data_->groupSize; }
int Culture::SecondaryGroupSize() const noexcept { return data_->secondaryGroupSize; }
const std::array<std::string, 12>& Culture::MonthNames() const noexcept { return data_->monthNames; }
const std::array<std::string, 12>& Culture::AbbreviatedMonthNames() const noexcept { return data_->abbreviatedMonthNames; }
const std::array<std::string, 12>& Culture::MonthGenitiveNames() const noexcept { return data_->monthGenitiveNames; }
const std::array<std::string, 12>& Culture::AbbreviatedMonthGenitiveNames() const noexcept {
  return data_->abbreviatedMonthGenitiveNames;
}
const std::array<std::string, 7>& Culture::DayNames() const noexcept { return data_->dayNames; }
const std::array<std::string, 7>& Culture::AbbreviatedDayNames() const noexcept { return data_->abbreviatedDayNames; }
const std::string& Culture::EraName() const noexcept { return data_->eraName; }
const std::string& Culture::AMDesignator() const noexcept { return data_->amDesignator; }
const std::string& Culture::PMDesignator() const noexcept { return data_->pmDesignator; }
const std::string& Culture::DateSeparator() const noexcept { return data_->dateSeparator; }
const std::string& Culture::TimeSeparator() const noexcept { return data_->timeSeparator; }

// `previous_` is initialised before the body runs, so it captures the old culture and not the new
// one. The change is process-wide: other threads see it as well.
ScopedCulture::ScopedCulture(const Culture& culture) : previous_(Culture::Current()) { Culture::SetCurrent(culture); }
ScopedCulture::~ScopedCulture() { Culture::SetCurrent(previous_); }

}  // namespace Engine
