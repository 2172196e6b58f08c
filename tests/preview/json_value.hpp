// A strict JSON reader for the tests: it accepts exactly the JSON grammar
// (one value, nothing after it but whitespace) in valid UTF-8, and gives a
// tree to look values up in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // a string's value, or a number as written
  std::vector<JsonValue> items;   // an array's items, or an object's values
  std::vector<std::string> keys;  // an object's keys, in the order written

  bool is_null() const { return kind == Kind::Null; }
  // The member of that name; a null value when there is none.
  const JsonValue& operator[](std::string_view key) const {
    static const JsonValue missing;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return items[i];
    }
    return missing;
  }
  bool has(std::string_view key) const {
    for (const std::string& name : keys) {
      if (name == key) return true;
    }
    return false;
  }
};

namespace json_detail {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Document() {
    JsonValue value;
    if (!Value(&value, 0)) return std::nullopt;
    Space();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  bool Value(JsonValue* value, int depth) {
    if (depth > 64) return false;
    Space();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return Object(value, depth);
    if (c == '[') return Array(value, depth);
    if (c == '"') {
      value->kind = JsonValue::Kind::String;
      return String(&value->text);
    }
    if (Literal("true")) return value->kind = JsonValue::Kind::Bool, value->boolean = true, true;
    if (Literal("false")) return value->kind = JsonValue::Kind::Bool, true;
    if (Literal("null")) return true;
    return Number(value);
  }

  bool Object(JsonValue* value, int depth) {
    value->kind = JsonValue::Kind::Object;
    ++at_;
    Space();
    if (Eat('}')) return true;
    do {
      Space();
      std::string key;
      if (!String(&key)) return false;
      Space();
      if (!Eat(':')) return false;
      JsonValue member;
      if (!Value(&member, depth + 1)) return false;
      value->keys.push_back(std::move(key));
      value->items.push_back(std::move(member));
      Space();
    } while (Eat(','));
    return Eat('}');
  }

  bool Array(JsonValue* value, int depth) {
    value->kind = JsonValue::Kind::Array;
    ++at_;
    Space();
    if (Eat(']')) return true;
    do {
      JsonValue item;
      if (!Value(&item, depth + 1)) return false;
      value->items.push_back(std::move(item));
      Space();
    } while (Eat(','));
    return Eat(']');
  }

  bool Number(JsonValue* value) {
    const size_t start = at_;
    Eat('-');
    if (Eat('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Eat('.') && !Digits()) return false;
    if (Eat('e') || Eat('E')) {
      if (!Eat('+')) Eat('-');
      if (!Digits()) return false;
    }
    value->kind = JsonValue::Kind::Number;
    value->text = std::string(text_.substr(start, at_ - start));
    value->number = std::stod(value->text);
    return true;
  }

  bool Digits() {
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool String(std::string* out) {
    if (!Eat('"')) return false;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') return ++at_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      const size_t length = Utf8Length();
      if (length == 0) return false;
      out->append(text_.substr(at_, length));
      at_ += length;
    }
    return false;
  }

  bool Escape(std::string* out) {
    ++at_;
    if (at_ >= text_.size()) return false;
    const char c = text_[at_++];
    static constexpr std::string_view SIMPLE = "\"\\/bfnrt";
    static constexpr std::string_view MEANT = "\"\\/\b\f\n\r\t";
    if (const size_t i = SIMPLE.find(c); i != std::string_view::npos) return *out += MEANT[i], true;
    if (c != 'u' || at_ + 4 > text_.size()) return false;
    const std::string hex(text_.substr(at_, 4));
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    at_ += 4;
    const uint32_t code = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    if (code >= 0xD800 && code <= 0xDFFF) return false;  // the writer has no reason for pairs
    if (code < 0x80) {
      *out += static_cast<char>(code);
    } else if (code < 0x800) {
      *out += static_cast<char>(0xC0 | code >> 6);
      *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      *out += static_cast<char>(0xE0 | code >> 12);
      *out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      *out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  // The length of the well-formed UTF-8 sequence at at_, or 0.
  size_t Utf8Length() const {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
    const unsigned char lead = b(0);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                  : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at_ + length > text_.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
      if ((b(i) & 0xC0) != 0x80) return 0;
    }
    if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) > 0x9F) || (lead == 0xF0 && b(1) < 0x90) ||
        (lead == 0xF4 && b(1) > 0x8F)) {
      return 0;
    }
    return length;
  }

  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Eat(char c) {
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }

  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace json_detail

// The value the text holds, or nothing when the text is not JSON.
inline std::optional<JsonValue> ParseJson(std::string_view text) { return json_detail::Parser(text).Document(); }
