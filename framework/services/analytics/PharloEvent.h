#pragma once
// The base of the analytics event records (the nine types of events/, namespace PharloEvents). A record is filled
// through its setters, then queued:
//
//   PharloEvents::Match match;
//   match.GameMode("QuickMatch");           // accepted
//   match.GameMode(std::nullopt);           // refused with an error line; "QuickMatch" stays
//   match.Duration(12);
//   match.Queue();                          // warnings for the unset required fields, then
//                                           // IPharlo::Queue("match", "{\"duration\":12,...}")
//
// What a setter does with a value depends on its field's kind:
//   required text   null: error "Field 'X' is required, it cannot be set as null. 'null' values are
//                   omitted from transmission"; "": the same for an empty string; the field keeps
//                   its value and its flag
//   optional text   null or "": ignored, no line
//   value           always accepted
//   required list   null or empty: the matching error; the field stays as it was
// An accepted value whose field was already set first warns "Field 'X' was already set, overwriting".
//
// Fill(continuation) applies the record's defaults, then walks the fields in their (alphabetical)
// order: a required field left unset warns "Field 'X' is required but wasn't set", then a text
// longer than its maximum (in UTF-16 code units) warns "Field 'X' is too big, maximum size is N";
// neither stops the event. Then it runs the continuation. Serialize writes the set fields in the
// same order, without braces and blanks. Queue, MaybeQueue and TransmitWithResponse fill the
// record and hand "{" + Serialize() + "}" to the process-wide client (Engine::Pharlo::Instance()).
//
// No operation throws for a bad value. Log lines go through the client's logger and never carry a
// field's value. A record may be queued again: the same fields are sent again.
//
// Lifetime: the fields live in a shared block that a pending fill (ClientInit waits for device
// answers) keeps alive, so a record may go out of scope right after Queue(): the event is still
// sent, with whatever was set until the answers arrived. Copying a record copies its fields.
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Pharlo.h"
#include "framework/services/analytics/PharloJson.h"

namespace Orvex::Analytics {

enum class PharloFieldKind : std::uint8_t { Boolean, Int32, Int64, Double, Text, List };

// One field of a record: its name in log lines, its JSON key, its kind, whether its setter refuses
// null and empty values, whether Fill warns when it is unset, and its maximum length (0: none).
struct PharloFieldInfo {
  const char* name;
  const char* key;
  PharloFieldKind kind;
  bool requiredSetter;
  bool requiredInFill;
  std::int32_t maxLength;
};

using PharloFieldValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string, PharloValueList>;

struct PharloEventData;

// How one record type fills itself: applies its defaults and then calls PharloEvent::FillChecked,
// now or once asynchronous defaults have arrived.
using PharloFillFunction = void (*)(std::shared_ptr<PharloEventData> data, std::function<void()> continuation);

struct PharloEventSchema {
  const char* eventName;
  std::span<const PharloFieldInfo> fields;
  PharloFillFunction fill = nullptr;  // null: no defaults
};

// The fields of one record, shared with a fill that is still waiting.
struct PharloEventData {
  explicit PharloEventData(const PharloEventSchema& schema);
  const PharloEventSchema* schema;
  std::uint64_t setFlags = 0;
  std::vector<PharloFieldValue> values;
  // Asynchronous defaults already asked for, one bit each (a record asks each platform query once).
  std::uint32_t askedQueries = 0;

  bool IsSet(std::size_t field) const { return (setFlags >> field) & 1u; }
  void SetText(std::size_t field, std::optional<std::string> value);
  void SetList(std::size_t field, std::optional<PharloValueList> value);
  void SetValue(std::size_t field, PharloFieldValue value);
};

class PharloEvent {
 public:
  virtual ~PharloEvent() = default;
  PharloEvent(const PharloEvent& other);
  PharloEvent& operator=(const PharloEvent& other);

  const char* EventName() const { return _data->schema->eventName; }

  void Fill(std::function<void()> continuation);
  std::string Serialize() const;
  void Queue();
  bool MaybeQueue(std::uint32_t queuePercentage);
  void TransmitWithResponse(Engine::Pharlo::TransmitResponseCallback transmitResponseCallback);

  // The shared steps of every fill: the required and length checks, then the continuation.
  static void FillChecked(const std::shared_ptr<PharloEventData>& data, const std::function<void()>& continuation);
  static std::string SerializeData(const PharloEventData& data);
  // The client's logger lines; nothing happens when no client is installed.
  static void LogError(const std::string& line);
  static void LogWarning(const std::string& line);

 protected:
  explicit PharloEvent(const PharloEventSchema& schema);

  bool IsSet(std::size_t field) const { return _data->IsSet(field); }
  template <class T>
  const T& Get(std::size_t field) const {
    return std::get<T>(_data->values[field]);
  }
  void SetText(std::size_t field, std::optional<std::string> value) { _data->SetText(field, std::move(value)); }
  void SetList(std::size_t field, std::optional<PharloValueList> value) { _data->SetList(field, std::move(value)); }
  void SetValue(std::size_t field, PharloFieldValue value) { _data->SetValue(field, std::move(value)); }

 private:
  std::shared_ptr<PharloEventData> _data;
};

}  // namespace Orvex::Analytics
