// Any bytes as a settings file: the reader must neither misbehave nor let a
// value outside its key's range, or an unreconciled force, through.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ScenarioSettings settings = SettingsFromText(text);
  for (const SettingRule& rule : SETTING_RULES) {
    const int32_t value = settings.*rule.field;
    if (value < rule.lowest || value > rule.highest) __builtin_trap();
  }
  // Either a warship group or a convoy, never both and never neither.
  if ((settings.SIZE_WARSHIPS > 0) == (settings.SIZE_CARGO > 0)) __builtin_trap();
  return 0;
}
