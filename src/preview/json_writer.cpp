#include "preview/json_writer.hpp"

#include <charconv>
#include <cmath>

#include "text/utf8_text.hpp"

namespace {

// Enough for any double in fixed point with a few decimals.
constexpr size_t NUMBER_ROOM = 400;

void AppendQuoted(std::string* out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  *out += '"';
  for (const char c : ValidUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      *out += '\\';
      *out += c;
    } else if (byte < 0x20) {
      *out += "\\u00";
      *out += HEX[byte >> 4];
      *out += HEX[byte & 0xF];
    } else {
      *out += c;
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
