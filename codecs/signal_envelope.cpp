#include "codecs/signal_envelope.h"

#include <array>

#include "codecs/record_reader.h"

namespace velkor::codecs {
namespace {

struct EnvelopeFields {
  std::optional<std::string> type;
  std::optional<nlohmann::ordered_json> event;
};

void readType(JsonReader& reader, EnvelopeFields& fields) { fields.type = reader.readString(); }
void readEvent(JsonReader& reader, EnvelopeFields& fields) { fields.event = reader.readJson(); }

}  // namespace

template <>
struct RecordFields<EnvelopeFields> {
  static constexpr std::string_view typeName = "Signal";
  static constexpr std::array<FieldEntry<EnvelopeFields>, 2> fields{{
      {"type", &readType},
      {"event", &readEvent},
  }};
};

SignalEnvelope readSignalEnvelope(std::string_view text) {
  JsonReader reader(text, {.allowUnknownFields = true});
  EnvelopeFields fields;
  readRecord(reader, fields);
  if (!fields.type) {
    throw IncompleteObjectError(reader.line(), reader.column(), "Signal", "type");
  }
  return SignalEnvelope{std::move(*fields.type), std::move(fields.event)};
}

}  // namespace velkor::codecs
