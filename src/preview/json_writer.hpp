// A JSON text written front to back, on one line: the writer puts in the
// commas, escapes every string and keeps the text valid UTF-8 whatever the
// bytes of the names it is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class JsonWriter {
 public:
  void OpenObject();
  void CloseObject();
  void OpenArray();
  void CloseArray();
  // The name of the next member of the object open.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Integer(int64_t value);
  // The shortest decimal that reads back as the same double.
  void Number(double value);
  // Fixed point with this many decimals, rounded from the exact binary value.
  void Number(double value, int decimals);
  void Bool(bool value);
  void Null();

  // The value, or null without one.
  void StringOrNull(const std::optional<std::string>& text);
  void IntegerOrNull(const std::optional<int32_t>& value);

  const std::string& text() const { return text_; }

 private:
  void BeforeValue();

  std::string text_;
  bool comma_due_ = false;  // a value was completed and another may follow
};

// text as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);
