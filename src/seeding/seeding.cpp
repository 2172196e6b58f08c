/*
 * Turns a clock reading into a seed and readies the random generator from it. The time is rendered
 * as text and the seed is parsed back out of that text, so the two agree. The seed then yields two
 * generator words, and the words in turn decide how many warm-up steps to take; those are jumped
 * in one calculation instead of being run singly. SeedRandomState must therefore fill the state
 * before WarmUpGenerator advances it. The scenario's file name carries the seed itself, not the
 * words.
 */
#include "seeding/seeding.hpp"

#include <charconv>
#include <cstdlib>

namespace {

constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Decimal text to integer the way the clock fields are read: digits from the
// start up to the first other character, none reading as 0.
int32_t LeadingNumber(std::string_view text) {
  int32_t value = 0;
  // On text without leading digits, or a number too large, from_chars leaves value alone, so the 0
  // it starts with is the result.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The n-th whitespace-separated token of text (0 first), or empty.
std::string_view Token(std::string_view text, int n) {
  size_t pos = 0;
  for (int i = 0;; ++i) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    size_t end = pos;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    // Past the last token pos is at the end, so the result is empty and the loop stops however
    // large n is.
    if (i == n || pos == text.size()) return text.substr(pos, end - pos);
    pos = end;
  }
}

char* PutNumber(char* out, char* end, int value, int width, char fill) {
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  // The width is a minimum: 5 at width 2 gives "05", while a longer number is written whole.
  for (auto n = result.ptr - digits; n < width && out < end; ++n) *out++ = fill;
  for (char* d = digits; d < result.ptr && out < end; ++d) *out++ = *d;
  return out;
}

char* PutText(char* out, char* end, std::string_view text) {
  for (char c : text) {
    if (out == end) break;
    *out++ = c;
  }
  return out;
}

// The conventional local-time text, "Thu Jan 15 10:20:30 2031\n".
void RenderClockText(const std::tm& tm, char (&buffer)[CLOCK_TEXT_SIZE]) {
  char* out = buffer;
  // Holds back one byte, so the final NUL fits even when the writers stop at end.
  char* const end = buffer + CLOCK_TEXT_SIZE - 1;
  out = PutText(out, end, kWeekdays[tm.tm_wday % 7]);
  out = PutText(out, end, " ");
  out = PutText(out, end, kMonths[tm.tm_mon % 12]);
  out = PutNumber(out, end, tm.tm_mday, 3, ' ');
  out = PutText(out, end, " ");
  out = PutNumber(out, end, tm.tm_hour, 2, '0');
  out = PutText(out, end, ":");
  out = PutNumber(out, end, tm.tm_min, 2, '0');
  out = PutText(out, end, ":");
  out = PutNumber(out, end, tm.tm_sec, 2, '0');
  out = PutText(out, end, " ");
  out = PutNumber(out, end, tm.tm_year + 1900, 0, ' ');
  out = PutText(out, end, "\n");
  *out = '\0';
}

// Even values add and odd ones subtract: 11:21:31 on the 15th folds to 15000000 - 110000 - 2100 -
// 31 = 14887869.
int32_t Signed(int32_t value, int32_t scale) {
  return value % 2 == 0 ? value * scale : -value * scale;
}

constexpr int64_t kModulus1 = 2147483563;
constexpr int64_t kModulus2 = 2147483399;

// Square-and-multiply, one round per exponent bit. Both moduli are below 2^31, so products of two
// remainders fit in 64 bits.
int64_t PowerMod(int64_t base, int64_t exponent, int64_t modulus) {
  int64_t result = 1;
  base %= modulus;
  while (exponent > 0) {
    if (exponent & 1) result = result * base % modulus;
    base = base * base % modulus;
    exponent >>= 1;
  }
  return result;
}

}  // namespace

int32_t SeedFromClockText(std::string_view clock_text) {
  const int32_t day = LeadingNumber(Token(clock_text, 2));
  std::string_view time = Token(clock_text, 3);
  int32_t fields[3] = {0, 0, 0};
  for (int32_t& field : fields) {
    const size_t colon = time.find(':');
    field = LeadingNumber(time.substr(0, colon));
    // With no colon left the rest becomes empty, and the remaining fields read as 0.
    time = colon == std::string_view::npos ? std::string_view{} : time.substr(colon + 1);
  }
  return 1000000 * day + Signed(fields[0], 10000) + Signed(fields[1], 100) + Signed(fields[2], 1);
}

int32_t GetSeedBasedOnTime(std::time_t now, char (&clock_text)[CLOCK_TEXT_SIZE]) {
  const std::tm* local = std::localtime(&now);
  // Without a local time the text is empty and the seed 0, which SeedRandomState turns into 820209
  // and 770327.
  if (local == nullptr) {
    clock_text[0] = '\0';
    return 0;
  }
  RenderClockText(*local, clock_text);
  return SeedFromClockText(clock_text);
}

SeedWords SeedRandomState(int32_t clock_seed, RandomState* state) {
  int32_t first = clock_seed + 820209;
  int32_t second = clock_seed - 770114;
  // Keeps the second word positive for small seeds: 770000 (the 1st, 23:00:00) gives -114, which
  // becomes 327.
  if (second <= 2) second = std::abs(second) + 213;
  state->first = first;
  state->second = second;
  return {first, second};
}

std::string MakeScenarioFileName(const ScenarioSettings& settings, int32_t clock_seed) {
  const std::string_view force = settings.SIZE_CARGO > 0 ? "(C)" : "(TG)";
  const std::string_view theatre = settings.REGION == 2 ? "{P}" : "{A}";
  std::string name = "(co-op) [";
  name += std::to_string(settings.N_PLAYERS);
  name += "][";
  name += std::to_string(settings.N_SPP);
  name += ']';
  name += force;
  name += theatre;
  name += '-';
  name += std::to_string(clock_seed);
  name += ".sdf";
  return name;
}

int64_t WarmUpSteps(SeedWords seed) {
  // Widened before subtracting. Seed 15102030 gives 15922239 - 14331916 = 1590323; the second word
  // is even and the first divides by 3 but not 5, so 1590405 steps.
  int64_t steps = int64_t{seed.first} - seed.second;
  if (seed.second % 2 != 0) steps -= 213;
  if (steps < 0) steps = 0;
  if (seed.first % 3 == 0) steps += 82;
  if (seed.first % 5 == 0) steps += 77;
  return steps;
}

RandomState JumpGenerator(RandomState state, int64_t steps) {
  // Comes before the all-zero replacement, since a state that takes no step must stay as it is.
  if (steps <= 0) return state;
  // gen reads an all-zero state as this one before its first step.
  if (state.first == 0 && state.second == 0) state = {123456, 654321};
  // Each component is s -> a*s mod m, so n steps multiply by a^n mod m.
  const int64_t s1 = state.first * PowerMod(40014, steps, kModulus1) % kModulus1;
  const int64_t s2 = state.second * PowerMod(40692, steps, kModulus2) % kModulus2;
  return {static_cast<int32_t>(s1), static_cast<int32_t>(s2)};
}

void WarmUpGenerator(RandomState* state, SeedWords seed) {
  *state = JumpGenerator(*state, WarmUpSteps(seed));
}
