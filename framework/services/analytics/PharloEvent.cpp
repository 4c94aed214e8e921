/*
 * Holds an event's fields as a schema pointer, a vector of variants and a bit mask of the set
 * ones, and carries them to the client. Setters go through Store, which writes the value and its
 * bit together. Sending starts with Fill, which runs the schema's own fill or goes straight to
 * FillChecked; the continuation then serializes the set fields and looks up the client. The block
 * is shared by pointer, so a fill that finishes later still works on the same fields.
 */
#include "framework/services/analytics/PharloEvent.h"

#include "engine/platform/PharloLogger.h"

namespace Orvex::Analytics {

namespace {

// Gives an unset field the variant alternative of its kind, so that Get and the length check in
// FillChecked can call std::get without a std::bad_variant_access.
PharloFieldValue EmptyValue(PharloFieldKind kind) {
  switch (kind) {
    case PharloFieldKind::Boolean:
      return false;
    case PharloFieldKind::Int32:
      return std::int32_t{0};
    case PharloFieldKind::Int64:
      return std::int64_t{0};
    case PharloFieldKind::Double:
      return 0.0;
    case PharloFieldKind::Text:
      return std::string();
    case PharloFieldKind::List:
      return PharloValueList();
  }
  return false;
}

std::string FieldLine(const PharloFieldInfo& info, const char* rest) {
  return std::string("Field '") + info.name + "' " + rest;
}

// The one place where a value and its flag change. The mask has 64 bits, so a field index must
// stay below 64; field 3, for example, sets the bit with value 8.
void Store(PharloEventData& data, std::size_t field, PharloFieldValue value) {
  if (data.IsSet(field)) PharloEvent::LogWarning(FieldLine(data.schema->fields[field], "was already set, overwriting"));
  data.values[field] = std::move(value);
  data.setFlags |= std::uint64_t{1} << field;
}

void AppendValue(std::string& out, const PharloFieldValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Texts and doubles are appended in place; the other alternatives pick their Serialize
        // overload by exact type, so a bool is written true or false and not as a number.
        if constexpr (std::is_same_v<T, std::string>) {
          PharloJson::AppendText(out, v);
        } else if constexpr (std::is_same_v<T, double>) {
          PharloJson::AppendDouble(out, v);
        } else {
          out += PharloJson::Serialize(v);
        }
      },
      value);
}

}  // namespace

// Keeps only the schema's address, so the schema must outlive the record and every pending fill.
PharloEventData::PharloEventData(const PharloEventSchema& schema) : schema(&schema) {
  values.reserve(schema.fields.size());
  for (const auto& field : schema.fields) values.push_back(EmptyValue(field.kind));
}

void PharloEventData::SetText(std::size_t field, std::optional<std::string> value) {
  const auto& info = schema->fields[field];
  if (!value || value->empty()) {
    // An optional text drops the empty value silently; in both cases an earlier value and its flag
    // survive.
    if (!info.requiredSetter) return;
    PharloEvent::LogError(
        !value ? FieldLine(info, "is required, it cannot be set as null. 'null' values are omitted from transmission")
               : FieldLine(info,
                           "is required, it cannot be set as empty string. Empty string values are omitted from "
                           "transmission"));
    return;
  }
  Store(*this, field, std::move(*value));
}

// Does not look at requiredSetter: an empty list is refused with an error for whichever list field
// it is meant for.
void PharloEventData::SetList(std::size_t field, std::optional<PharloValueList> value) {
  const auto& info = schema->fields[field];
  if (!value || value->empty()) {
    PharloEvent::LogError(
        !value ? FieldLine(info, "is required, it cannot be set as null. 'null' values are omitted from transmission")
               : FieldLine(info,
                           "is required, it cannot be set as empty List. Empty list values are omitted from "
                           "transmission"));
    return;
  }
  Store(*this, field, std::move(*value));
}

// The kind is not checked here: the caller must pass the alternative that the field's Get reads.
void PharloEventData::SetValue(std::size_t field, PharloFieldValue value) {
  Store(*this, field, std::move(value));
}

PharloEvent::PharloEvent(const PharloEventSchema& schema) : _data(std::make_shared<PharloEventData>(schema)) {}

PharloEvent::PharloEvent(const PharloEvent& other) : _data(std::make_shared<PharloEventData>(*other._data)) {}

PharloEvent& PharloEvent::operator=(const PharloEvent& other) {
  // Takes a new block instead of overwriting the old one, so a fill still pending on the old block
  // finishes with the fields it started with.
  if (this != &other) _data = std::make_shared<PharloEventData>(*other._data);
  return *this;
}

void PharloEvent::LogError(const std::string& line) {
  if (auto client = Engine::Pharlo::Instance()) client->Logger().Error(line);
}

void PharloEvent::LogWarning(const std::string& line) {
  if (auto client = Engine::Pharlo::Instance()) client->Logger().Warning(line);
}

void PharloEvent::FillChecked(const std::shared_ptr<PharloEventData>& data, const std::function<void()>& continuation) {
  const auto& fields = data->schema->fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& info = fields[i];
    if (info.requiredInFill && !data->IsSet(i)) LogWarning(FieldLine(info, "is required but wasn't set"));
    // An unset text is empty and never too long. The limit counts UTF-16 units: with a maximum of
    // 5, four letters and one character beyond U+FFFF make 6 and warn.
    if (info.kind == PharloFieldKind::Text && info.maxLength > 0 &&
        PharloJson::Utf16Length(std::get<std::string>(data->values[i])) > static_cast<std::size_t>(info.maxLength))
      LogWarning(FieldLine(info, "is too big, maximum size is ") + std::to_string(info.maxLength));
  }
  if (continuation) continuation();
}

void PharloEvent::Fill(std::function<void()> continuation) {
  if (_data->schema->fill) {
    // A schema's fill takes over the continuation and may return before it has run, so callers
    // must put whatever depends on the filled fields inside it.
    _data->schema->fill(_data, std::move(continuation));
  } else {
    FillChecked(_data, continuation);
  }
}

std::string PharloEvent::SerializeData(const PharloEventData& data) {
  std::string out;
  const auto& fields = data.schema->fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!data.IsSet(i)) continue;
    // Tests the output, not the index, because skipped unset fields must not leave a leading
    // comma. Keys are written without escaping, so the schema must hold plain ones.
    if (!out.empty()) out += ',';
    out += '"';
    out += fields[i].key;
    out += "\":";
    AppendValue(out, data.values[i]);
  }
  return out;
}

std::string PharloEvent::Serialize() const {
  return SerializeData(*_data);
}

void PharloEvent::Queue() {
  // The continuation holds the fields, not the record: it may run after the record is gone.
  Fill([data = _data] {
    // The client is looked up when the fill ends, not when Queue is called; if none is installed
    // by then, the event is dropped without a line.
    if (auto client = Engine::Pharlo::Instance())
      client->Queue(data->schema->eventName, "{" + SerializeData(*data) + "}");
  });
}

bool PharloEvent::MaybeQueue(std::uint32_t queuePercentage) {
  auto client = Engine::Pharlo::Instance();
  const bool shouldQueue = client && client->ShouldQueue(queuePercentage);
  // An event that is not chosen is not filled either, so it logs no warnings. True means that
  // Queue was called; a waiting fill may still be pending.
  if (shouldQueue) Queue();
  return shouldQueue;
}

void PharloEvent::TransmitWithResponse(Engine::Pharlo::TransmitResponseCallback transmitResponseCallback) {
  // Serializing inside the continuation lets the text include the defaults. The callback is handed
  // on only if a client exists at that moment.
  Fill([data = _data, callback = std::move(transmitResponseCallback)] {
    if (auto client = Engine::Pharlo::Instance())
      client->TransmitWithResponse(data->schema->eventName, "{" + SerializeData(*data) + "}", callback);
  });
}

}  // namespace Orvex::Analytics
