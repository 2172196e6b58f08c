// Any bytes as a typed share code: decoding must never misbehave, and a code
// it accepts must name reconciled settings and a seed in range and encode
// back to the canonical form of what was typed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "seeding/seeding.hpp"
#include "settings/settings.hpp"
#include "share/share_code.hpp"

namespace {

// Upper case, O, I and L as 0, 1 and 1, "-" and spaces dropped, then
// regrouped by four: written here apart from the decoder's own tables.
std::string Canonical(std::string_view typed) {
  std::string symbols;
  for (char c : typed) {
    if (c == '-' || c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    symbols += c;
  }
  std::string grouped;
  for (size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % 4 == 0) grouped += '-';
    grouped += symbols[i];
  }
  return grouped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const DecodedShareCode decoded = DecodeShareCode(typed);
  if (!decoded.ok()) return 0;

  const SharedScenario& scenario = decoded.scenario;
  for (const SettingRule& rule : SETTING_RULES) {
    const int32_t value = scenario.settings.*rule.field;
    if (value < rule.lowest || value > rule.highest) __builtin_trap();
  }
  if ((scenario.settings.SIZE_WARSHIPS > 0) == (scenario.settings.SIZE_CARGO > 0)) __builtin_trap();
  if (scenario.seed < 0 || scenario.seed > MAX_SEED) __builtin_trap();
  if (EncodeShareCode(scenario) != Canonical(typed)) __builtin_trap();
  return 0;
}
