/*
 * Turns format strings into text in two steps: a recursive-descent parser builds a tree of literal
 * and field pieces, and a renderer walks that tree with the arguments, appending to one output
 * string. The composite and smart dialects differ by a flag that the parser reads; the renderer
 * does not know which one it serves. Trees of shorter formats are cached per thread and dialect,
 * which works because a tree holds neither arguments nor culture. Errors found in either step go
 * through Fail, which quotes the format string.
 */
#include "engine/text/TextFormat.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "engine/text/CultureData.h"
#include "engine/text/DateFormat.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeSpanFormat.h"

namespace Engine {

namespace {

// Bounds the recursion of ParseTemplate and with it that of Render, which descends no deeper than
// the tree.
constexpr int kMaxDepth = 32;
// Exclusive limit: 999999 is the widest alignment accepted.
constexpr int kMaxAlignment = 1'000'000;
// In bytes: 4 * 2^20 = 4194304. A result of exactly this size still passes.
constexpr std::size_t kMaxResult = 4u << 20;
constexpr std::size_t kMaxIndex = 1'000'000;

// Piece and Template contain one another; std::vector accepts the incomplete type as its element.
struct Template;

// One node of a parsed format. A Text piece uses just `text`. For a Field, `ext` decides what is
// rendered: `text` as the value format for None, otherwise one of `options`.
struct Piece {
  enum class Kind { Text, Field } kind = Kind::Text;
  enum class Ext { None, Plural, Choose, Nested } ext = Ext::None;
  std::string text;                   // literal text, or the field's value format
  std::vector<std::string> path;      // selector parts; empty: the value in scope
  // Stays -1 for a named or empty selector. The digits are kept in path[0] as well, so deeper
  // names start at path[1] in both cases.
  long index = -1;                    // the argument index when the first part is all digits
  // Width in code points: positive pads in front, negative behind, 0 not at all.
  int alignment = 0;
  std::vector<std::string> choices;   // choose(...)
  std::vector<Template> options;      // plural / choose options, or the nested template
};

struct Template {
  std::vector<Piece> pieces;
};

// Quotes at most the first 200 bytes. RenderField recognises an already complete error by the
// opening words of this message, so the two must change together.
[[noreturn]] void Fail(std::string_view format, const std::string& reason) {
  std::string shown(format.substr(0, 200));
  if (format.size() > 200) shown += "...";
  throw FormatException("Invalid format string '" + shown + "': " + reason + ".");
}

// The methods share one cursor, at_, and leave it behind what they consumed. It is not reset, so a
// parser serves a single ParseAll call.
class Parser {
 public:
  Parser(std::string_view format, bool smart) : s_(format), smart_(smart) {}

  Template ParseAll() {
    Template t = ParseTemplate(0, false);
    if (at_ < s_.size()) Fail(s_, "unexpected '" + std::string(1, s_[at_]) + "' at position " + std::to_string(at_));
    return t;
  }

 private:
  std::string Where() const { return " at position " + std::to_string(at_); }

  // Literal text and fields up to the end, or (inside options) up to an unescaped '|' or '}'.
  Template ParseTemplate(int depth, bool inOption) {
    // The outermost template has depth 0, so 32 levels below it parse and the next one fails.
    if (depth > kMaxDepth) Fail(s_, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    Template t;
    std::string literal;
    // Turns the literal collected so far into a piece. It must run before a field is added, or the
    // pieces would lose the order of the format string.
    const auto flush = [&] {
      if (!literal.empty()) {
        Piece p;
        p.text = std::move(literal);
        t.pieces.push_back(std::move(p));
        // A moved-from string has an unspecified value, so it is emptied before the next run of
        // text.
        literal.clear();
      }
    };
    while (at_ < s_.size()) {
      const char c = s_[at_];
      // A backslash before other characters falls to the last branch and stays in the text, as it
      // does in the literal text of composite formats.
      if (smart_ && c == '\\' && at_ + 1 < s_.size() &&
          (s_[at_ + 1] == '{' || s_[at_ + 1] == '}' || s_[at_ + 1] == '|')) {
        literal += s_[at_ + 1];
        at_ += 2;
      } else if (c == '{') {
        // Doubled braces are tested before fields: "{{0}}" becomes the text "{0}", with no
        // argument used.
        if (at_ + 1 < s_.size() && s_[at_ + 1] == '{') {
          literal += '{';
          at_ += 2;
          continue;
        }
        flush();
        t.pieces.push_back(ParseField(depth));
      } else if (c == '}') {
        // Inside an option '}' ends it even if another '}' follows, so "}}" there closes two items
        // instead of giving a literal brace. The cursor stays on the '}' for the caller to
        // consume.
        if (inOption) break;
        if (at_ + 1 < s_.size() && s_[at_ + 1] == '}') {
          literal += '}';
          at_ += 2;
          continue;
        }
        Fail(s_, "'}' without '{'" + Where());
      } else if (c == '|' && inOption) {
        break;
      } else {
        literal += c;
        ++at_;
      }
    }
    flush();
    return t;
  }

  // isalnum is undefined for negative values other than EOF, which a plain char above 0x7F may
  // have, hence the cast.
  static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

  void SkipBlanks() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
  }

  // Parses one item from its '{' through its '}': selector, optional alignment, optional format.
  // "{0,-6:N0}" gives index 0, alignment -6 and text "N0".
  Piece ParseField(int depth) {
    Piece p;
    p.kind = Piece::Kind::Field;
    ++at_;  // '{'
    // selector
    const std::size_t start = at_;
    while (at_ < s_.size() && (IsNameChar(s_[at_]) || (smart_ && s_[at_] == '.'))) ++at_;
    const std::string_view selector = s_.substr(start, at_ - start);
    // Blanks may follow the selector but not precede it: "{ 0}" has an empty selector and fails in
    // both dialects.
    SkipBlanks();
    if (selector.empty()) {
      if (!smart_) Fail(s_, "a format item has no index" + Where());
    } else {
      std::size_t from = 0;
      // The <= gives the loop one more turn after a trailing dot, so "a." is rejected for its
      // empty last part just like "a..b".
      while (from <= selector.size()) {
        const std::size_t dot = selector.find('.', from);
        const std::string_view part = selector.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
        if (part.empty()) Fail(s_, "an empty name in selector '" + std::string(selector) + "'");
        p.path.emplace_back(part);
        if (dot == std::string_view::npos) break;
        from = dot + 1;
      }
      // The first part alone decides between index and name: "0.name" takes argument 0 and looks
      // up "name" in it. That part is not empty here, so all_of cannot succeed on nothing.
      const bool numeric = std::all_of(p.path[0].begin(), p.path[0].end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
      if (!smart_ && !numeric) Fail(s_, "'" + std::string(selector) + "' is no argument index");
      if (numeric) {
        // The length test comes first, so stoul sees at most seven digits and cannot go out of
        // range. It also rejects "00000001", whose value would be small enough.
        if (p.path[0].size() > 7 || std::stoul(p.path[0]) >= kMaxIndex) Fail(s_, "the index " + p.path[0] + " is too large");
        p.index = static_cast<long>(std::stoul(p.path[0]));
      }
    }
    if (at_ < s_.size() && s_[at_] == ',') {
      ++at_;
      SkipBlanks();
      bool negative = false;
      if (at_ < s_.size() && s_[at_] == '-') {
        negative = true;
        ++at_;
      }
      const std::size_t digits = at_;
      long width = 0;
      while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
        width = width * 10 + (s_[at_] - '0');
        // Tested after each digit, so width cannot overflow however many digits follow.
        if (width >= kMaxAlignment) Fail(s_, "the alignment is too large" + Where());
        ++at_;
      }
      if (at_ == digits) Fail(s_, "an alignment has no digits" + Where());
      p.alignment = static_cast<int>(negative ? -width : width);
      SkipBlanks();
    }
    if (at_ < s_.size() && s_[at_] == ':') {
      ++at_;
      // Extensions are tried before value formats. On success the closing '}' has been consumed
      // already, hence the direct return.
      if (smart_ && ParseExtension(p, depth)) return p;
      // A field inside the format makes it a nested template; without one, as in "N0", it is a
      // plain value format.
      if (smart_ && HasBraceBeforeEnd()) {
        p.ext = Piece::Ext::Nested;
        p.options.push_back(ParseTemplate(depth + 1, true));
        // ParseTemplate also stops at an unescaped '|', which does not end a nested format and is
        // reported here too.
        if (at_ >= s_.size() || s_[at_] != '}') Fail(s_, "a nested format is not closed");
        ++at_;
        return p;
      }
      const std::size_t formatStart = at_;
      while (at_ < s_.size() && s_[at_] != '}') {
        if (s_[at_] == '{') Fail(s_, "'{' inside a format item's format" + Where());
        ++at_;
      }
      // Kept as written, backslashes included, for the formatter of the value's kind to interpret.
      p.text.assign(s_.substr(formatStart, at_ - formatStart));
    }
    if (at_ >= s_.size() || s_[at_] != '}') Fail(s_, "a format item is not closed" + Where());
    ++at_;
    return p;
  }

  // Whether an unescaped '{' comes before the '}' that closes the current item.
  bool HasBraceBeforeEnd() const {
    for (std::size_t i = at_; i < s_.size(); ++i) {
      if (s_[i] == '\\') {
        ++i;
        continue;
      }
      if (s_[i] == '{') return true;
      if (s_[i] == '}') return false;
    }
    return false;
  }

  // "plural:" / "p:" / "choose(a|b):" / "c(a|b):" after the value's ':'.
  bool ParseExtension(Piece& p, int depth) {
    // Works on a local index and moves at_ after the whole prefix has matched. A false return
    // leaves cursor and piece untouched, so the caller can read the same characters as a value
    // format: "{0:p}" and "{0:c}" stay ordinary formats.
    std::size_t i = at_;
    while (i < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i]))) ++i;
    const std::string_view name = s_.substr(at_, i - at_);
    const bool plural = name == "plural" || name == "p";
    const bool choose = name == "choose" || name == "c";
    if (!plural && !choose) return false;
    std::vector<std::string> choices;
    if (i < s_.size() && s_[i] == '(') {
      if (!choose) return false;
      // The list ends at the first ')' and has no escapes, so a choice can contain neither ')' nor
      // '|'.
      const std::size_t close = s_.find(')', i);
      if (close == std::string_view::npos) Fail(s_, "choose( is not closed");
      std::string_view list = s_.substr(i + 1, close - i - 1);
      std::size_t from = 0;
      // "1|2" gives two choices, and an empty list gives one empty choice rather than none.
      while (true) {
        const std::size_t bar = list.find('|', from);
        choices.emplace_back(list.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
        if (bar == std::string_view::npos) break;
        from = bar + 1;
      }
      i = close + 1;
    } else if (choose) {
      return false;
    }
    if (i >= s_.size() || s_[i] != ':') return false;
    at_ = i + 1;
    p.ext = plural ? Piece::Ext::Plural : Piece::Ext::Choose;
    p.choices = std::move(choices);
    // One turn per option: "day|days" gives two, and a trailing '|' adds an empty last one.
    while (true) {
      p.options.push_back(ParseTemplate(depth + 1, true));
      if (at_ >= s_.size()) Fail(s_, "a " + std::string(name) + " format item is not closed");
      if (s_[at_] == '|') {
        ++at_;
        continue;
      }
      ++at_;  // '}'
      break;
    }
    // With equal counts there is no default. One option more is the default, which RenderField
    // finds at index choices.size().
    if (choose && p.options.size() != p.choices.size() && p.options.size() != p.choices.size() + 1)
      Fail(s_, "choose has " + std::to_string(p.choices.size()) + " choices but " + std::to_string(p.options.size()) +
                   " options");
    return true;
  }

  std::string_view s_;
  bool smart_;
  std::size_t at_ = 0;
};

// ---- plural rules ----

constexpr std::array<const char*, 6> kCategories = {"zero", "one", "two", "few", "many", "other"};

// The ICU rules of a language and the plural forms it uses. A form's position in `categories` is
// the position of its option in a plural item: English has {1, 5}, for "one" and "other".
struct PluralInfo {
  std::unique_ptr<icu::PluralRules> rules;
  std::vector<int> categories;  // indices into kCategories, in that order
};

// Loads the rules on first use and keeps them per thread, so no lock is needed. The key is the
// address of the culture's data, which has to stand for the same culture as long as the thread
// runs. Entries are held by pointer and not removed, so the returned reference stays valid.
const PluralInfo& PluralsOf(const Culture& culture) {
  thread_local std::unordered_map<const Culture::Data*, std::unique_ptr<PluralInfo>> cache;
  if (auto it = cache.find(&culture.data()); it != cache.end()) return *it->second;
  auto info = std::make_unique<PluralInfo>();
  UErrorCode status = U_ZERO_ERROR;
  info->rules.reset(icu::PluralRules::forLocale(icu::Locale(culture.LocaleId().c_str()), status));
  if (U_FAILURE(status) || !info->rules) {
    // ICU functions do nothing when handed a failed status, so it is reset before the English
    // rules are tried.
    status = U_ZERO_ERROR;
    info->rules.reset(icu::PluralRules::forLocale(icu::Locale::getEnglish(), status));
  }
  if (info->rules) {
    std::unique_ptr<icu::StringEnumeration> keywords(info->rules->getKeywords(status));
    // Keywords are marked first and collected afterwards, which puts them in the order of
    // kCategories whatever order ICU lists them in.
    std::vector<bool> present(kCategories.size(), false);
    if (keywords && U_SUCCESS(status)) {
      while (const char* keyword = keywords->next(nullptr, status)) {
        for (std::size_t k = 0; k < kCategories.size(); ++k)
          if (std::string_view(keyword) == kCategories[k]) present[k] = true;
      }
    }
    for (std::size_t k = 0; k < kCategories.size(); ++k)
      if (present[k]) info->categories.push_back(static_cast<int>(k));
  }
  // 5 is "other". The list must not be empty, because PluralOption takes its last element.
  if (info->categories.empty()) info->categories.push_back(5);
  return *cache.emplace(&culture.data(), std::move(info)).first->second;
}

int CategoryOf(const PluralInfo& info, const FormatArg& value) {
  if (!info.rules) return 5;
  icu::UnicodeString keyword;
  // select takes an int32_t or a double, so larger integers and other numbers go through double.
  // Fractions matter: in English 1 is "one" but 1.5 is "other".
  if (value.kind() == FormatArg::Kind::Int && value.AsInt() >= INT32_MIN && value.AsInt() <= INT32_MAX)
    keyword = info.rules->select(static_cast<int32_t>(value.AsInt()));
  else
    keyword = info.rules->select(value.AsDouble());
  std::string name;
  keyword.toUTF8String(name);
  for (std::size_t k = 0; k < kCategories.size(); ++k)
    if (name == kCategories[k]) return static_cast<int>(k);
  return 5;
}

// ---- rendering ----

class Renderer {
 public:
  // Stores views, a pointer and a reference instead of copies, so the caller's format, arguments,
  // variables and culture must outlive the renderer.
  Renderer(std::string_view format, std::span<const FormatArg> args, const FormatMap* variables, const Culture& culture)
      : format_(format), args_(args), variables_(variables), culture_(culture) {}

  // `scope` is the value of the enclosing field, or null at the top level.
  void Render(const Template& t, const FormatArg* scope, std::string& out) {
    for (const Piece& piece : t.pieces) {
      if (piece.kind == Piece::Kind::Text) {
        out += piece.text;
      } else {
        RenderField(piece, scope, out);
      }
      // Nested renders append to the same string, so this tests the total so far after each piece
      // and stops growth early.
      if (out.size() > kMaxResult) Fail(format_, "the result is longer than 4 MiB");
    }
  }

 private:
  // An empty selector means the scope, or argument 0 at the top level. A number picks an argument
  // whatever the scope is, and a name goes through FindName. The result refers to the caller's
  // data.
  const FormatArg& Lookup(const Piece& piece, const FormatArg* scope) const {
    if (piece.path.empty()) {
      if (scope) return *scope;
      if (args_.empty()) Fail(format_, "'{}' has no value (no arguments)");
      return args_[0];
    }
    const std::string& first = piece.path[0];
    const FormatArg* value = nullptr;
    if (piece.index >= 0) {
      const auto index = static_cast<std::size_t>(piece.index);
      if (index >= args_.size())
        Fail(format_, "index " + first + " is not below the number of arguments (" + std::to_string(args_.size()) + ")");
      value = &args_[index];
    } else {
      value = FindName(first, scope);
      if (!value) Fail(format_, "no value is named '" + first + "'");
    }
    // For "{user.name}" the value of "user" is already found, and this loop looks up "name" in it.
    for (std::size_t i = 1; i < piece.path.size(); ++i) {
      if (value->kind() != FormatArg::Kind::Map) Fail(format_, "'" + piece.path[i - 1] + "' has no named values");
      const auto& map = value->AsMap();
      auto it = map.find(piece.path[i]);
      if (it == map.end()) Fail(format_, "no value is named '" + piece.path[i] + "'");
      value = &it->second;
    }
    return *value;
  }

  // Searches the scope, then the variables, then argument 0, where scope and argument count if
  // they are maps. The first hit wins, so an inner name hides an outer one; scopes further out
  // than the nearest are not searched. Null means not found.
  const FormatArg* FindName(const std::string& name, const FormatArg* scope) const {
    const auto inMap = [&](const FormatArg* arg) -> const FormatArg* {
      if (!arg || arg->kind() != FormatArg::Kind::Map) return nullptr;
      auto it = arg->AsMap().find(name);
      return it == arg->AsMap().end() ? nullptr : &it->second;
    };
    if (const FormatArg* found = inMap(scope)) return found;
    if (variables_) {
      if (auto it = variables_->find(name); it != variables_->end()) return &it->second;
    }
    if (!args_.empty()) return inMap(&args_[0]);
    return nullptr;
  }

  void AppendValue(const FormatArg& value, const std::string& itemFormat, std::string& out) const {
    switch (value.kind()) {
      // A null argument adds no text, but RenderField still pads it to the alignment.
      case FormatArg::Kind::Null: return;
      case FormatArg::Kind::Bool: out += value.AsBool() ? "True" : "False"; return;
      case FormatArg::Kind::Text: out += value.AsText(); return;
      case FormatArg::Kind::Date: AppendDate(out, value.AsDate(), itemFormat, culture_); return;
      case FormatArg::Kind::Span: AppendTimeSpan(out, value.AsSpan(), itemFormat, culture_); return;
      case FormatArg::Kind::Map: Fail(format_, "a map of named values has no text of its own");
      case FormatArg::Kind::Nested: out += value.AsNested().RenderText(); return;
      default: AppendNumber(out, value, itemFormat, culture_); return;
    }
  }

  // Skips UTF-8 continuation bytes (10xxxxxx): "Äb" is C3 84 62, and without 84 the count is 2.
  static std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++count;
    return count;
  }

  // The text that choose compares with its choices. Null reads "null" here, although AppendValue
  // prints nothing for it, so a format can name that case: "{0:choose(null):none|{}}".
  std::string ChoiceText(const FormatArg& value) const {
    switch (value.kind()) {
      case FormatArg::Kind::Null: return "null";
      case FormatArg::Kind::Bool: return value.AsBool() ? "True" : "False";
      case FormatArg::Kind::Text: return value.AsText();
      case FormatArg::Kind::Map: Fail(format_, "choose needs a value with a text");
      default: {
        std::string text;
        AppendValue(value, {}, text);
        return text;
      }
    }
  }

  // Writes straight into the common output and remembers where the field began, so that its text
  // can be measured and padded afterwards.
  void RenderField(const Piece& piece, const FormatArg* scope, std::string& out) {
    const FormatArg& value = Lookup(piece, scope);
    const std::size_t start = out.size();
    try {
      switch (piece.ext) {
        case Piece::Ext::None: AppendValue(value, piece.text, out); break;
        // The field's value becomes the scope, so "{}" inside the nested template prints it.
        case Piece::Ext::Nested: Render(piece.options[0], &value, out); break;
        case Piece::Ext::Plural: Render(piece.options[PluralOption(piece, value)], &value, out); break;
        case Piece::Ext::Choose: {
          const std::string text = ChoiceText(value);
          // Starts at the default's position, one past the last choice. With two choices, no match
          // gives index 2: the default if there are three options, an error if there are two. Of
          // equal choices the first wins.
          std::size_t chosen = piece.choices.size();
          for (std::size_t i = 0; i < piece.choices.size(); ++i)
            if (piece.choices[i] == text) {
              chosen = i;
              break;
            }
          if (chosen >= piece.options.size()) Fail(format_, "no choice matches '" + text + "' and there is no default");
          Render(piece.options[chosen], &value, out);
          break;
        }
      }
    } catch (const FormatException& e) {
      // Errors from Fail already quote the format and pass through the enclosing fields unchanged.
      // Messages of the value formatters get the format string added below.
      if (e.Message().rfind("Invalid format string", 0) == 0) throw;
      Fail(format_, e.Message());
    }
    // Alignment pads and never cuts: "Jo" with -6 gets four blanks behind it, while a text of six
    // or more code points stays as it is.
    if (piece.alignment != 0) {
      const std::size_t width = static_cast<std::size_t>(piece.alignment < 0 ? -piece.alignment : piece.alignment);
      const std::size_t length = CodePoints(std::string_view(out).substr(start));
      if (length < width) {
        if (piece.alignment > 0) out.insert(start, width - length, ' ');
        else out.append(width - length, ' ');
      }
    }
  }

  // Picks the option by comparing the number of options, n, with the number of forms in the
  // language, k. For English k is 2, so two options are "one" and "other", and three have a text
  // for zero in front.
  std::size_t PluralOption(const Piece& piece, const FormatArg& value) const {
    if (!value.IsNumber()) Fail(format_, "plural needs a number");
    const std::size_t n = piece.options.size();
    // A single option serves all numbers, whatever the language.
    if (n == 1) return 0;
    const PluralInfo& info = PluralsOf(culture_);
    const std::size_t k = info.categories.size();
    const int category = CategoryOf(info, value);
    const auto position = [&](const std::vector<int>& list) -> std::size_t {
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == category) return i;
      return list.size() - 1;
    };
    if (n == k) return position(info.categories);
    // "other" was left out and shares the last option. With the forms one, few, many, other and
    // three options, "other" gives index 2, the same as "many".
    if (n + 1 == k && info.categories.back() == 5) {
      std::vector<int> withoutOther(info.categories.begin(), info.categories.end() - 1);
      return category == 5 ? n - 1 : position(withoutOther);
    }
    // The extra option in front is for exactly zero, and the rest move up by one: in English the
    // number 1 has position 0 and takes option 1.
    if (n == k + 1) return value.AsDouble() == 0 ? 0 : 1 + position(info.categories);
    Fail(format_, "plural has " + std::to_string(n) + " options but the language of '" + culture_.Name() + "' has " +
                      std::to_string(k) + " plural forms");
  }

  std::string_view format_;
  std::span<const FormatArg> args_;
  const FormatMap* variables_;
  const Culture& culture_;
};

// Looks a cached format up by the caller's view, so a format used again costs no copy of its text.
struct FormatHash {
  using is_transparent = void;
  // Lookup by view also needs the std::equal_to<> given to the map. A view and a string with the
  // same characters hash alike, so stored keys are found.
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Parsed format strings of this thread, so a format used again is not parsed again. Bounded: when
// full it starts over.
std::shared_ptr<const Template> Parsed(std::string_view format, bool smart) {
  constexpr std::size_t kMaxCached = 512;
  constexpr std::size_t kMaxCachedLength = 1024;
  // Long formats bypass the cache, which bounds the key text it can hold as well as the number of
  // entries.
  if (format.size() > kMaxCachedLength) return std::make_shared<const Template>(Parser(format, smart).ParseAll());
  // One map per dialect, because the same text can parse differently: "{name}" is an error in a
  // composite format and a named value in a smart one.
  thread_local std::unordered_map<std::string, std::shared_ptr<const Template>, FormatHash, std::equal_to<>> cache[2];
  auto& map = cache[smart ? 1 : 0];
  if (auto it = map.find(format); it != map.end()) return it->second;
  // Parsing comes before the insertion, so a format that throws leaves the cache unchanged.
  auto parsed = std::make_shared<const Template>(Parser(format, smart).ParseAll());
  // Trees still being rendered survive this, since Run holds its own shared_ptr.
  if (map.size() >= kMaxCached) map.clear();
  map.emplace(std::string(format), parsed);
  return parsed;
}

std::string Run(std::string_view format, std::span<const FormatArg> args, const FormatMap* variables,
                const Culture& culture, bool smart) {
  const auto parsed = Parsed(format, smart);
  std::string out;
  Renderer(format, args, variables, culture).Render(*parsed, nullptr, out);
  return out;
}

}  // namespace

// Needs no variables, as the parser rejects named selectors in this dialect.
std::string Format(std::string_view format, std::span<const FormatArg> args, const Culture& culture) {
  return Run(format, args, nullptr, culture, false);
}

std::string SmartFormat(std::string_view format, std::span<const FormatArg> args, const FormatMap* variables,
                        const Culture& culture) {
  return Run(format, args, variables, culture, true);
}

bool IsValidFormat(std::string_view format, bool smart) {
  // The answer is the outcome; the error itself is not wanted here.
  try {
    // Checks the syntax alone. A missing argument, an unknown name or a value format that does not
    // suit its value shows up when rendering.
    Parser(format, smart).ParseAll();
    return true;
  } catch (const FormatException&) {
    return false;
  }
}

}  // namespace Engine
