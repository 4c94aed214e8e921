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
#include <cstddef>
#include <cstdint>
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

// The parser's own view of a value or of a position inside an array or object, kept opaque so
// that the parser's headers stay out of every file that reads JSON. Not for you.
struct Handle {
  alignas(8) unsigned char bytes[16];
};

struct DocumentStorage;
struct Access;

}  // namespace internal

// The elements of an array, in order. Input iterators; each step is constant time.
class ElementIterator {
 public:
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::input_iterator_tag;

  Value operator*() const noexcept;
  ElementIterator& operator++() noexcept;
  void operator++(int) noexcept { ++*this; }
  bool operator==(const ElementIterator& other) const noexcept;

 private:
  friend struct internal::Access;
  internal::Handle position_;
};

// The members of an object, in document order. Input iterators; each step is constant time.
class MemberIterator {
 public:
  using value_type = Member;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::input_iterator_tag;

  Member operator*() const noexcept;
  MemberIterator& operator++() noexcept;
  void operator++(int) noexcept { ++*this; }
  bool operator==(const MemberIterator& other) const noexcept;

 private:
  friend struct internal::Access;
  internal::Handle position_;
};

template <class Iterator>
class Range {
 public:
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
  Value() noexcept;

  // ---- What it is ------------------------------------------------------------------------------
  bool IsNull() const noexcept;
  bool IsBool() const noexcept;
  bool IsNumber() const noexcept;   // any number
  bool IsInteger() const noexcept;  // a number written without fraction or exponent
  bool IsString() const noexcept;
  bool IsObject() const noexcept;
  bool IsArray() const noexcept;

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
  // shortest exact form ("1.50" reads back as 1.5).
  std::string ToText() const;

 private:
  friend struct internal::Access;
  explicit Value(const internal::Handle& handle) noexcept : handle_(handle) {}

  internal::Handle handle_;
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

namespace internal {

// The implementation's door into the views above.
struct Access {
  static Value MakeValue(const Handle& handle) noexcept { return Value(handle); }
  static const Handle& HandleOf(const Value& value) noexcept { return value.handle_; }
  template <class Iterator>
  static Iterator MakeIterator(const Handle& position) noexcept {
    Iterator iterator;
    iterator.position_ = position;
    return iterator;
  }
  template <class Iterator>
  static const Handle& PositionOf(const Iterator& iterator) noexcept {
    return iterator.position_;
  }
  static Document MakeDocument(std::unique_ptr<DocumentStorage> storage, const Handle& root) noexcept;
};

// Field readers for Adapter.h, each one call per field. A null leaves `out` untouched and answers
// false; a value of the wrong kind or out of range throws JsonException.
bool ReadBool(const Value& value, bool& out);
bool ReadSigned(const Value& value, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ReadUnsigned(const Value& value, std::uint64_t max, std::uint64_t& out);
bool ReadDouble(const Value& value, double& out);
bool ReadFloat(const Value& value, float& out);
bool ReadString(const Value& value, std::string& out);

// Entering a container, one call each: false for null; JsonException for any other kind.
struct MemberSpan {
  Handle first;
  Handle last;
};
bool EnterObject(const Value& value, MemberSpan& members);
bool EnterArray(const Value& value, Range<ElementIterator>& elements, std::size_t& size);

// Member lookup that continues from `cursor` (the position after the last member found) and wraps
// around, so members looked up in document order are found in one step each.
bool FindFrom(const MemberSpan& members, Handle& cursor, std::string_view name, Handle& found);

}  // namespace internal

}  // namespace Engine::Json
