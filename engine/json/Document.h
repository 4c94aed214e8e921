#pragma once
// The JSON reader facade. Every server answer is read through these types, and record adapters
// (engine/json/Adapter.h) are written against them, never against a parser library's own types, so
// the parser can change without touching a model.
//
// What it is for
//   Parse() turns a text into a Document: one complete parse, validated up front (syntax, UTF-8,
//   nesting), held in memory and immutable from then on. A Value is a cheap view of one value in a
//   Document (copy it freely, like a string_view). It says what it is (IsObject(), IsInteger() …)
//   and gives its content (GetInt64(), GetString(), Find(), Elements() …). A getter asked for the
//   wrong kind throws JsonException; none of them converts: "12" is not an integer, 3.0 is not an
//   integer, 0 is not false.
//
// When to use it, and when not
//   To decode a server model, give it an Adapter and call Decode<T>() (Adapter.h). Read Values by
//   hand for answers whose shape decides what they mean (error bodies). To keep a JSON tree after
//   its Document is gone, or to build a request body, use nlohmann::ordered_json (OrderedJson.h).
//
//   Engine::Json::Document document = Engine::Json::Parse(body);
//   Engine::Json::Value root = document.Root();
//   if (root.IsObject()) {
//     std::optional<Engine::Json::Value> code = root.Find("code");
//     if (code && code->IsString() && code->GetString() == "authentication-excludedappversion") …
//   }
//   for (Engine::Json::Value element : root.Elements()) …       // arrays
//   for (Engine::Json::Member member : root.Members()) …         // objects, in document order
//
// Lifetime
//   A Value, and every string_view it hands out, is valid while its Document lives. Moving the
//   Document keeps them valid. A default-constructed Value is a JSON null of no Document.
//
// Numbers
//   A number written without fraction or exponent is an integer (IsInteger()): GetInt64() reads it
//   when it fits a signed 64-bit integer, GetUInt64() when it lies in 0 .. 2^64-1. Every other
//   number is a floating-point number: IsNumber() but not IsInteger(). GetDouble() reads any number.
//   Integers beyond 64 bits are a parse error.
//
// Repeated member names
//   Server answers never repeat a name within an object. If a text does, Find() answers the first.
//
// Threading
//   Parse() may run on any thread, on several at once: each thread has a parser of its own, kept
//   for the thread's next parse. A Document and its Values are immutable: they may be read from
//   several threads at once and handed from one thread to another.
//
// Cost
//   Parsing is simdjson's DOM parser. Reading is inline code over the parse's tape: kind tests and
//   scalar getters are a load or two, iteration steps are constant time, Find() is a linear scan.
//   The tape's layout is simdjson's documented DOM format; Document.cpp checks our copy of its
//   constants against simdjson's, so a change of format fails the build instead of the reading.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonException.h"

namespace Engine::Json {

class Document;
class Value;
struct Member;

namespace internal {

// A parsed document as the reader sees it: simdjson's tape of 64-bit words, one per scalar,
// string or container start and end (a number takes a second word for its bits), and its buffer of
// unescaped strings. Not for you.
struct Tape {
  const std::uint64_t* words;
  const std::uint8_t* strings;
};

// The kinds in a tape word's top byte; the low 56 bits are its payload: a string's offset in the
// string buffer (where a 4-byte length precedes the bytes), or for a container start the index just
// past its end (low 32 bits) and its element count (the next 24 bits, saturating).
namespace tape {
inline constexpr std::uint8_t kStartArray = '[';
inline constexpr std::uint8_t kStartObject = '{';
inline constexpr std::uint8_t kString = '"';
inline constexpr std::uint8_t kInt64 = 'l';
inline constexpr std::uint8_t kUInt64 = 'u';
inline constexpr std::uint8_t kDouble = 'd';
inline constexpr std::uint8_t kTrue = 't';
inline constexpr std::uint8_t kFalse = 'f';
inline constexpr std::uint8_t kNull = 'n';
inline constexpr std::uint64_t kPayloadMask = 0x00FFFFFFFFFFFFFF;
inline constexpr std::uint32_t kCountMask = 0xFFFFFF;
}  // namespace tape

// The tape of a default-constructed Value: one null.
inline constexpr std::uint64_t kNullWords[1] = {std::uint64_t{tape::kNull} << 56};
inline constexpr Tape kNullTape{kNullWords, nullptr};

struct DocumentStorage;
struct Access;

}  // namespace internal

// The elements of an array, in order. Input iterators; each step is constant time.
class ElementIterator {
 public:
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::input_iterator_tag;

  ElementIterator() noexcept = default;
  Value operator*() const noexcept;
  ElementIterator& operator++() noexcept;
  void operator++(int) noexcept { ++*this; }
  bool operator==(const ElementIterator& other) const noexcept { return index_ == other.index_; }

 private:
  friend struct internal::Access;
  ElementIterator(const internal::Tape* tape, std::size_t index) noexcept : tape_(tape), index_(index) {}

  const internal::Tape* tape_ = &internal::kNullTape;
  std::size_t index_ = 0;
};

// The members of an object, in document order. Input iterators; each step is constant time.
class MemberIterator {
 public:
  using value_type = Member;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::input_iterator_tag;

  MemberIterator() noexcept = default;
  Member operator*() const noexcept;
  MemberIterator& operator++() noexcept;
  void operator++(int) noexcept { ++*this; }
  bool operator==(const MemberIterator& other) const noexcept { return index_ == other.index_; }

 private:
  friend struct internal::Access;
  MemberIterator(const internal::Tape* tape, std::size_t index) noexcept : tape_(tape), index_(index) {}

  const internal::Tape* tape_ = &internal::kNullTape;
  std::size_t index_ = 0;
};

template <class Iterator>
class Range {
 public:
  Range() noexcept = default;
  Range(Iterator first, Iterator last) noexcept : first_(first), last_(last) {}
  Iterator begin() const noexcept { return first_; }
  Iterator end() const noexcept { return last_; }

 private:
  Iterator first_;
  Iterator last_;
};

class Value {
 public:
  // A JSON null that belongs to no Document.
  constexpr Value() noexcept = default;

  // ---- What it is ------------------------------------------------------------------------------
  bool IsNull() const noexcept { return Kind() == internal::tape::kNull; }
  bool IsBool() const noexcept { return Kind() == internal::tape::kTrue || Kind() == internal::tape::kFalse; }
  bool IsNumber() const noexcept { return IsInteger() || Kind() == internal::tape::kDouble; }
  // A number written without fraction or exponent.
  bool IsInteger() const noexcept { return Kind() == internal::tape::kInt64 || Kind() == internal::tape::kUInt64; }
  bool IsString() const noexcept { return Kind() == internal::tape::kString; }
  bool IsObject() const noexcept { return Kind() == internal::tape::kStartObject; }
  bool IsArray() const noexcept { return Kind() == internal::tape::kStartArray; }

  // ---- Its content: each getter throws JsonException when the value is not of its kind --------
  bool GetBool() const;
  // An integer from INT64_MIN to INT64_MAX.
  std::int64_t GetInt64() const;
  // An integer from 0 to UINT64_MAX.
  std::uint64_t GetUInt64() const;
  // Any number; integers beyond 2^53 round to the nearest double.
  double GetDouble() const;
  // The unescaped UTF-8 text; it may hold NUL characters. Valid while the Document lives.
  std::string_view GetString() const;

  // ---- Objects ---------------------------------------------------------------------------------
  // The member named exactly `name` (case-sensitive), or none. Throws JsonException when this is
  // not an object. Cost: linear in the object's members.
  std::optional<Value> Find(std::string_view name) const;
  // Throws JsonException when this is not an object.
  Range<MemberIterator> Members() const;

  // ---- Arrays ----------------------------------------------------------------------------------
  // Throws JsonException when this is not an array.
  Range<ElementIterator> Elements() const;

  // The number of elements of an array or members of an object; throws JsonException otherwise.
  std::size_t Size() const;

  // The value as compact JSON: whitespace dropped, strings escaped afresh, numbers in their
  // shortest exact form ("1.50" reads back as 1.5, "1.0" stays 1.0).
  std::string ToText() const;

 private:
  friend struct internal::Access;
  Value(const internal::Tape* tape, std::size_t index) noexcept : tape_(tape), index_(index) {}

  std::uint64_t Word() const noexcept { return tape_->words[index_]; }
  std::uint8_t Kind() const noexcept { return static_cast<std::uint8_t>(Word() >> 56); }

  const internal::Tape* tape_ = &internal::kNullTape;
  std::size_t index_ = 0;
};

struct Member {
  std::string_view name;  // unescaped; valid while the Document lives
  Value value;
};

// One parsed text. Move-only; owns everything its Values point into.
class Document {
 public:
  Document(Document&& other) noexcept;
  Document& operator=(Document&& other) noexcept;
  ~Document();

  // The top-level value; a JSON null for a Document that was moved from.
  Value Root() const noexcept { return root_; }

 private:
  friend struct internal::Access;
  Document(std::unique_ptr<internal::DocumentStorage> storage, Value root) noexcept;

  std::unique_ptr<internal::DocumentStorage> storage_;
  Value root_;
};

// Parses `text`, which must be exactly one JSON value in UTF-8 (whitespace around it allowed).
// Throws JsonException for empty text, bad syntax, a truncated text, invalid UTF-8, nesting deeper
// than 1024 levels and integers beyond 64 bits; its message names the failure and the length of
// the text, never the text.
Document Parse(std::string_view text);

// ==== Implementation: inline readers over the tape. Not for you. ================================

namespace internal {

struct Access {
  static Value MakeValue(const Tape* tape, std::size_t index) noexcept { return Value(tape, index); }
  static const Tape* TapeOf(const Value& value) noexcept { return value.tape_; }
  static std::size_t IndexOf(const Value& value) noexcept { return value.index_; }
  static std::uint64_t Word(const Value& value) noexcept { return value.Word(); }
  static std::uint8_t Kind(const Value& value) noexcept { return value.Kind(); }
  template <class Iterator>
  static Iterator MakeIterator(const Tape* tape, std::size_t index) noexcept {
    return Iterator(tape, index);
  }
  static Document MakeDocument(std::unique_ptr<DocumentStorage> storage, const Value& root) noexcept;
};

// The failures, out of line so the readers stay small.
[[noreturn]] void ThrowKind(const char* expected, const Value& found);
[[noreturn]] void ThrowSignedRange(std::int64_t min, std::int64_t max);
[[noreturn]] void ThrowUnsignedRange(std::uint64_t max);
[[noreturn]] void ThrowFloatRange();
// A container's size when the tape's count has saturated.
std::size_t CountSlowly(const Value& container) noexcept;

inline std::uint64_t NumberBits(const Tape& tape, std::size_t index) noexcept { return tape.words[index + 1]; }

inline std::size_t AfterElement(const Tape& tape, std::size_t index) noexcept {
  const std::uint64_t word = tape.words[index];
  switch (static_cast<std::uint8_t>(word >> 56)) {
    case tape::kStartArray:
    case tape::kStartObject:
      return static_cast<std::uint32_t>(word);
    case tape::kInt64:
    case tape::kUInt64:
    case tape::kDouble:
      return index + 2;
    default:
      return index + 1;
  }
}

inline std::string_view StringAt(const Tape& tape, std::size_t index) noexcept {
  const std::uint8_t* entry = tape.strings + (tape.words[index] & tape::kPayloadMask);
  std::uint32_t length;
  std::memcpy(&length, entry, sizeof length);
  return {reinterpret_cast<const char*>(entry + sizeof length), length};
}

// Member names are short: compare them in a few word loads rather than through a library call.
// Both texts hold at least `length` bytes; nothing beyond them is read.
inline bool SameBytes(const char* a, const char* b, std::size_t length) noexcept {
  if (length >= 8) {
    if (length > 16) return std::memcmp(a, b, length) == 0;
    std::uint64_t a0, b0, a1, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + length - 8, 8);
    std::memcpy(&b1, b + length - 8, 8);
    return a0 == b0 && a1 == b1;
  }
  if (length >= 4) {
    std::uint32_t a0, b0, a1, b1;
    std::memcpy(&a0, a, 4);
    std::memcpy(&b0, b, 4);
    std::memcpy(&a1, a + length - 4, 4);
    std::memcpy(&b1, b + length - 4, 4);
    return a0 == b0 && a1 == b1;
  }
  for (std::size_t i = 0; i < length; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

inline bool KeyIs(const Tape& tape, std::size_t key, std::string_view name) noexcept {
  const std::uint8_t* entry = tape.strings + (tape.words[key] & tape::kPayloadMask);
  std::uint32_t length;
  std::memcpy(&length, entry, sizeof length);
  return length == name.size() && SameBytes(reinterpret_cast<const char*>(entry + sizeof length), name.data(), length);
}

// The member keys of an object lie from `first` up to `last` (its end word); each key is followed
// by its value.
struct MemberSpan {
  const Tape* tape = &kNullTape;
  std::size_t first = 0;
  std::size_t last = 0;
};

inline MemberSpan MembersOf(const Value& object) noexcept {
  const std::size_t start = Access::IndexOf(object);
  return {Access::TapeOf(object), start + 1, static_cast<std::uint32_t>(Access::Word(object)) - std::size_t{1}};
}

// Finds `name` from `cursor` (the key after the last member found) to the end, then from the start
// up to the cursor, so members looked up in document order are found in one step each.
inline bool FindFrom(const MemberSpan& members, std::size_t& cursor, std::string_view name, Value& found) noexcept {
  const Tape& tape = *members.tape;
  for (std::size_t key = cursor; key != members.last; key = AfterElement(tape, key + 1)) {
    if (KeyIs(tape, key, name)) {
      found = Access::MakeValue(members.tape, key + 1);
      cursor = AfterElement(tape, key + 1);
      return true;
    }
  }
  for (std::size_t key = members.first; key != cursor; key = AfterElement(tape, key + 1)) {
    if (KeyIs(tape, key, name)) {
      found = Access::MakeValue(members.tape, key + 1);
      cursor = AfterElement(tape, key + 1);
      return true;
    }
  }
  return false;
}

// Field readers for Adapter.h. A null leaves `out` untouched and answers false; a value of the
// wrong kind or out of range throws JsonException.
inline bool ReadBool(const Value& value, bool& out) {
  switch (Access::Kind(value)) {
    case tape::kTrue:
      out = true;
      return true;
    case tape::kFalse:
      out = false;
      return true;
    case tape::kNull:
      return false;
    default:
      ThrowKind("a boolean", value);
  }
}

inline bool ReadSigned(const Value& value, std::int64_t min, std::int64_t max, std::int64_t& out) {
  switch (Access::Kind(value)) {
    case tape::kInt64: {
      const auto number = static_cast<std::int64_t>(NumberBits(*Access::TapeOf(value), Access::IndexOf(value)));
      if (number < min || number > max) ThrowSignedRange(min, max);
      out = number;
      return true;
    }
    case tape::kUInt64:  // only integers above INT64_MAX are tagged unsigned
      ThrowSignedRange(min, max);
    case tape::kNull:
      return false;
    default:
      ThrowKind("an integer", value);
  }
}

inline bool ReadUnsigned(const Value& value, std::uint64_t max, std::uint64_t& out) {
  std::uint64_t number;
  switch (Access::Kind(value)) {
    case tape::kInt64: {
      const auto bits = NumberBits(*Access::TapeOf(value), Access::IndexOf(value));
      if (static_cast<std::int64_t>(bits) < 0) ThrowUnsignedRange(max);
      number = bits;
      break;
    }
    case tape::kUInt64:
      number = NumberBits(*Access::TapeOf(value), Access::IndexOf(value));
      break;
    case tape::kNull:
      return false;
    default:
      ThrowKind("an integer", value);
  }
  if (number > max) ThrowUnsignedRange(max);
  out = number;
  return true;
}

inline bool ReadDouble(const Value& value, double& out) {
  switch (Access::Kind(value)) {
    case tape::kDouble: {
      const std::uint64_t bits = NumberBits(*Access::TapeOf(value), Access::IndexOf(value));
      std::memcpy(&out, &bits, sizeof out);
      return true;
    }
    case tape::kInt64:
      out = static_cast<double>(static_cast<std::int64_t>(NumberBits(*Access::TapeOf(value), Access::IndexOf(value))));
      return true;
    case tape::kUInt64:
      out = static_cast<double>(NumberBits(*Access::TapeOf(value), Access::IndexOf(value)));
      return true;
    case tape::kNull:
      return false;
    default:
      ThrowKind("a number", value);
  }
}

inline bool ReadFloat(const Value& value, float& out) {
  double wide;
  if (!ReadDouble(value, wide)) return false;
  // Narrowing a double beyond float's range is undefined behaviour, and JSON has no infinities.
  constexpr double kLargest = 3.4028234663852886e38;  // FLT_MAX
  if (wide > kLargest || wide < -kLargest) ThrowFloatRange();
  out = static_cast<float>(wide);
  return true;
}

inline bool ReadString(const Value& value, std::string& out) {
  switch (Access::Kind(value)) {
    case tape::kString: {
      const std::string_view text = StringAt(*Access::TapeOf(value), Access::IndexOf(value));
      out.assign(text.data(), text.size());
      return true;
    }
    case tape::kNull:
      return false;
    default:
      ThrowKind("a string", value);
  }
}

// Entering a container, one test each: false for null; JsonException for any other kind.
inline bool EnterObject(const Value& value, MemberSpan& members) {
  switch (Access::Kind(value)) {
    case tape::kStartObject:
      members = MembersOf(value);
      return true;
    case tape::kNull:
      return false;
    default:
      ThrowKind("an object", value);
  }
}

inline std::size_t CountOf(const Value& container) noexcept {
  const auto count = static_cast<std::uint32_t>(Access::Word(container) >> 32) & tape::kCountMask;
  return count < tape::kCountMask ? count : CountSlowly(container);
}

inline bool EnterArray(const Value& value, Range<ElementIterator>& elements, std::size_t& size) {
  switch (Access::Kind(value)) {
    case tape::kStartArray: {
      const Tape* tape = Access::TapeOf(value);
      const std::size_t start = Access::IndexOf(value);
      elements = {Access::MakeIterator<ElementIterator>(tape, start + 1),
                  Access::MakeIterator<ElementIterator>(
                      tape, static_cast<std::uint32_t>(Access::Word(value)) - std::size_t{1})};
      size = CountOf(value);
      return true;
    }
    case tape::kNull:
      return false;
    default:
      ThrowKind("an array", value);
  }
}

}  // namespace internal

inline Value ElementIterator::operator*() const noexcept { return internal::Access::MakeValue(tape_, index_); }

inline ElementIterator& ElementIterator::operator++() noexcept {
  index_ = internal::AfterElement(*tape_, index_);
  return *this;
}

inline Member MemberIterator::operator*() const noexcept {
  return Member{internal::StringAt(*tape_, index_), internal::Access::MakeValue(tape_, index_ + 1)};
}

inline MemberIterator& MemberIterator::operator++() noexcept {
  index_ = internal::AfterElement(*tape_, index_ + 1);
  return *this;
}

inline bool Value::GetBool() const {
  bool result = false;
  if (!internal::ReadBool(*this, result)) internal::ThrowKind("a boolean", *this);
  return result;
}

inline std::int64_t Value::GetInt64() const {
  std::int64_t result = 0;
  if (!internal::ReadSigned(*this, INT64_MIN, INT64_MAX, result)) internal::ThrowKind("an integer", *this);
  return result;
}

inline std::uint64_t Value::GetUInt64() const {
  std::uint64_t result = 0;
  if (!internal::ReadUnsigned(*this, UINT64_MAX, result)) internal::ThrowKind("an integer", *this);
  return result;
}

inline double Value::GetDouble() const {
  double result = 0;
  if (!internal::ReadDouble(*this, result)) internal::ThrowKind("a number", *this);
  return result;
}

inline std::string_view Value::GetString() const {
  if (!IsString()) internal::ThrowKind("a string", *this);
  return internal::StringAt(*tape_, index_);
}

inline std::optional<Value> Value::Find(std::string_view name) const {
  if (!IsObject()) internal::ThrowKind("an object", *this);
  const internal::MemberSpan members = internal::MembersOf(*this);
  for (std::size_t key = members.first; key != members.last; key = internal::AfterElement(*tape_, key + 1)) {
    if (internal::KeyIs(*tape_, key, name)) return Value(tape_, key + 1);
  }
  return std::nullopt;
}

inline Range<MemberIterator> Value::Members() const {
  if (!IsObject()) internal::ThrowKind("an object", *this);
  const internal::MemberSpan members = internal::MembersOf(*this);
  return {internal::Access::MakeIterator<MemberIterator>(tape_, members.first),
          internal::Access::MakeIterator<MemberIterator>(tape_, members.last)};
}

inline Range<ElementIterator> Value::Elements() const {
  Range<ElementIterator> elements;
  std::size_t size = 0;
  if (!internal::EnterArray(*this, elements, size)) internal::ThrowKind("an array", *this);
  return elements;
}

inline std::size_t Value::Size() const {
  if (!IsObject() && !IsArray()) internal::ThrowKind("an array or an object", *this);
  return internal::CountOf(*this);
}

}  // namespace Engine::Json
