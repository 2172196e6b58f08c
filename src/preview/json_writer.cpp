#include "preview/json_writer.hpp"

#include <charconv>
#include <cmath>

#include "text/utf8_text.hpp"

namespace {

// Enough for any double in fixed point with a few decimals.
constexpr size_t NUMBER_ROOM = 400;

// The steering characters as \u escapes: a control would act on a
// terminal the JSON is printed on, a bidirectional override or isolate
// would reorder what a viewer shows around the string.
void AppendQuoted(std::string* out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  const std::string valid = ValidUtf8(text);
  *out += '"';
  for (size_t at = 0; at < valid.size();) {
    const std::string_view sequence = std::string_view(valid).substr(at, SequenceLength(valid, at));
    at += sequence.size();
    const char32_t c = CodePointOf(sequence);
    if (c == '"' || c == '\\') {
      *out += '\\';
      *out += sequence;
    } else if (IsSteeringCharacter(c)) {
      *out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) *out += HEX[c >> shift & 0xF];
    } else {
      *out += sequence;
    }
  }
  *out += '"';
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string out;
  AppendQuoted(&out, text);
  return out;
}

void JsonWriter::BeforeValue() {
  if (comma_due_) text_ += ',';
  comma_due_ = true;
}

void JsonWriter::OpenObject() {
  BeforeValue();
  text_ += '{';
  comma_due_ = false;
}

void JsonWriter::CloseObject() {
  text_ += '}';
  comma_due_ = true;
}

void JsonWriter::OpenArray() {
  BeforeValue();
  text_ += '[';
  comma_due_ = false;
}

void JsonWriter::CloseArray() {
  text_ += ']';
  comma_due_ = true;
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendQuoted(&text_, key);
  text_ += ':';
  comma_due_ = false;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendQuoted(&text_, text);
}

void JsonWriter::Integer(int64_t value) {
  BeforeValue();
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
}

// JSON has no infinity or NaN; the model's numbers are range-checked, so
// null only ever stands in for a value that was never a number.
void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  char digits[NUMBER_ROOM];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
}

void JsonWriter::Number(double value, int decimals) {
  if (!std::isfinite(value)) return Null();
  BeforeValue();
  char digits[NUMBER_ROOM];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  std::string_view written(digits, static_cast<size_t>(result.ptr - digits));
  // "-0.0" is a valid number but reads oddly in a range or a coordinate.
  if (written.find_first_not_of("-0.") == std::string_view::npos && written[0] == '-') written.remove_prefix(1);
  text_ += written;
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}

void JsonWriter::StringOrNull(const std::optional<std::string>& text) {
  if (text) return String(std::string_view(*text));
  Null();
}

void JsonWriter::IntegerOrNull(const std::optional<int32_t>& value) {
  if (value) return Integer(int64_t{*value});
  Null();
}
