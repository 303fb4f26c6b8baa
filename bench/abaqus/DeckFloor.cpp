/*
 * Turns text files into a list of std::snprintf calls that print the same bytes, then replays that
 * list for timing or for comparison. Read cuts the files into lines, and AddLine splits each line
 * into calls, appending their values to the shared vectors ints_ and reals_. A call holds only the
 * counts of its values, so Replay has to walk the calls in the order they were added, moving a
 * cursor through each vector. The argument types of a variadic call are fixed at compile time, so
 * a printer is instantiated for each supported mix of ints and reals and picked from two tables.
 */
#include "DeckFloor.h"

#include "BenchSupport.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kvqbench {

namespace {

// A call prints at most this many numbers when one of them is a real, else at most kMaxInts.
constexpr std::size_t kMaxMixed = 6;
// Int-only calls need one printer per count, while mixed calls need one per set of real places,
// which doubles with each further number; hence the lower limit above.
constexpr std::size_t kMaxInts = 32;

// The argument K of a call whose reals are the set bits of Mask: the next real or the next int.
template <unsigned Mask, std::size_t K>
auto Argument(const int* ints, const double* reals) {
  // With Mask 0b110 and K = 2, one real place lies below bit 2, so the argument is reals[1]; with
  // K = 0 it is ints[0].
  constexpr int realsBefore = std::popcount(Mask & ((1u << K) - 1u));
  if constexpr (((Mask >> K) & 1u) != 0)
    return reals[realsBefore];
  else
    return ints[static_cast<int>(K) - realsBefore];
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <std::size_t N, unsigned Mask>
int PrintCall(char* out, std::size_t size, const char* format, const int* ints, const double* reals) {
  return [&]<std::size_t... K>(std::index_sequence<K...>) {
    return std::snprintf(out, size, format, Argument<Mask, K>(ints, reals)...);
  }(std::make_index_sequence<N>{});
}
#pragma GCC diagnostic pop

using Printer = int (*)(char*, std::size_t, const char*, const int*, const double*);

// Mixed calls by (count, mask) at index 2^count - 1 + mask.
constexpr std::size_t CountOf(std::size_t index) { return static_cast<std::size_t>(std::bit_width(index + 1) - 1); }
// Index 13 gives count 3 and mask 14 - 8 = 6, an int followed by two reals. AddLine computes the
// same index as 7 + 6, so both formulas must change together.
constexpr unsigned MaskOf(std::size_t index) { return static_cast<unsigned>(index + 1 - (std::size_t{1} << CountOf(index))); }
template <std::size_t... I>
constexpr std::array<Printer, sizeof...(I)> MixedPrinters(std::index_sequence<I...>) {
  return {&PrintCall<CountOf(I), MaskOf(I)>...};
}
// Counts 0 to 6 take 1 + 2 + 4 + ... + 64 = 127 entries.
constexpr auto kMixedPrinters = MixedPrinters(std::make_index_sequence<(1u << (kMaxMixed + 1)) - 1>{});
template <std::size_t... N>
constexpr std::array<Printer, sizeof...(N)> IntPrinters(std::index_sequence<N...>) {
  return {&PrintCall<N, 0u>...};
}
constexpr auto kIntPrinters = IntPrinters(std::make_index_sequence<kMaxInts + 1>{});

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One number of a line: its conversion and value; none when the text there is no number printf
// gives back as written.
struct Number {
  std::size_t end = 0;  // one past its last character
  bool real = false;
  int integer = 0;
  double value = 0;
  std::string conversion;
};

// Expects line[at] to be a digit, or a minus sign with a digit after it, as AddLine checks before
// calling.
bool ReadNumber(const std::string& line, std::size_t at, Number& number) {
  std::size_t p = at + (line[at] == '-' ? 1 : 0);
  const std::size_t digits = p;
  while (p < line.size() && IsDigit(line[p])) ++p;
  const std::size_t wholeDigits = p - digits;
  if (wholeDigits == 0) return false;
  if (p < line.size() && line[p] == '.') {
    const std::size_t point = p++;
    while (p < line.size() && IsDigit(line[p])) ++p;
    // For "1.250" at the start of a line, point is 1 and p is 5, which leaves 3 decimals and the
    // conversion "%.3f".
    const std::size_t decimals = p - point - 1;
    if (decimals == 0) return false;
    char exponent = 0;
    if (p + 2 < line.size() && (line[p] == 'E' || line[p] == 'e') && (line[p + 1] == '+' || line[p + 1] == '-') &&
        IsDigit(line[p + 2])) {
      exponent = line[p];
      p += 2;
      while (p < line.size() && IsDigit(line[p])) ++p;
    }
    number.real = true;
    number.value = std::strtod(line.c_str() + at, nullptr);
    number.conversion = "%." + std::to_string(decimals) + (exponent != 0 ? std::string(1, exponent) : std::string("f"));
    number.end = p;
    return true;
  }
  if (p < line.size() && line[p] == '.') return false;
  // "%d" would print "007" as "7", so such a number is refused here; "-0", which would come back
  // as "0", is refused below along with values outside int.
  if (wholeDigits > 1 && line[digits] == '0') return false;
  const long long value = std::strtoll(line.c_str() + at, nullptr, 10);
  if (wholeDigits > 10 || value < INT_MIN || value > INT_MAX || (value == 0 && line[at] == '-')) return false;
  number.real = false;
  number.integer = static_cast<int>(value);
  number.conversion = "%d";
  number.end = p;
  return true;
}

void AppendLiteral(std::string& format, char c) {
  format += c;
  if (c == '%') format += '%';
}

}  // namespace

// Calls keep the index rather than a pointer, since formats_ may reallocate while lines are still
// being added.
std::size_t DeckFloor::Intern(const std::string& format) {
  const auto [at, added] = formatIndex_.try_emplace(format, formats_.size());
  if (added) formats_.push_back(format);
  return at->second;
}

void DeckFloor::AddLine(const std::string& line) {
  ++lines_;
  const std::size_t firstCall = calls_.size(), firstInt = ints_.size(), firstReal = reals_.size();
  std::string format;
  std::size_t ints = 0, reals = 0;
  unsigned realPlaces = 0;  // bit k set: the call's number k is a real
  // Ends the current call. Its values are already in ints_ and reals_, so only the format, the
  // printer and the two counts are stored before the state is reset.
  const auto close = [&] {
    const Printer printer =
        reals == 0 ? kIntPrinters[ints] : kMixedPrinters[(std::size_t{1} << (ints + reals)) - 1 + realPlaces];
    calls_.push_back({Intern(format), printer, static_cast<unsigned char>(ints), static_cast<unsigned char>(reals)});
    format.clear();
    ints = reals = 0;
    realPlaces = 0;
  };
  for (std::size_t at = 0; at < line.size();) {
    const char c = line[at];
    // A digit or minus sign right after a digit or point belongs to the text before it: in
    // "2024-01" the 2024 becomes "%d" and "-01" stays literal.
    const bool mayStart = (IsDigit(c) || (c == '-' && at + 1 < line.size() && IsDigit(line[at + 1]))) &&
                          (at == 0 || (!IsDigit(line[at - 1]) && line[at - 1] != '.'));
    Number number;
    if (!mayStart || !ReadNumber(line, at, number)) {
      // Not a number printf gives back: its characters stay literal, up to the end of the run.
      AppendLiteral(format, c);
      for (++at; at < line.size() && (IsDigit(line[at]) || line[at] == '.'); ++at) AppendLiteral(format, line[at]);
      continue;
    }
    // The first real lowers the limit from 32 to 6. After ten ints, a real makes 11 > 6, so the
    // ints are closed as a call of their own and the real starts the next one.
    const std::size_t limit = number.real || reals != 0 ? kMaxMixed : kMaxInts;
    if (ints + reals + 1 > limit) close();
    format += number.conversion;
    if (number.real) {
      realPlaces |= 1u << (ints + reals);
      reals_.push_back(number.value);
      ++reals;
    } else {
      ints_.push_back(number.integer);
      ++ints;
    }
    at = number.end;
  }
  // Stores the text after the last number too, and gives a line without numbers its one call.
  close();

  // The calls must print the line exactly; else the line is one literal call.
  std::string printed;
  // Taken only now that the line's values are all stored, because push_back could have moved the
  // vectors.
  const int* i = ints_.data() + firstInt;
  const double* r = reals_.data() + firstReal;
  for (std::size_t k = firstCall; k < calls_.size(); ++k) {
    const Call& call = calls_[k];
    char buffer[4096];
    const int n = call.printer(buffer, sizeof buffer, formats_[call.format].c_str(), i, r);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
      printed.clear();
      break;
    }
    printed.append(buffer, static_cast<std::size_t>(n));
    i += call.ints;
    r += call.reals;
  }
  // The size limit keeps the output of any accepted call below the 4096 bytes that Print and Text
  // allow for it.
  if (printed == line && line.size() < 4000) return;
  // Drops the line's calls and values together, so that the cursors of later calls still meet
  // their own values. Formats already interned stay.
  calls_.resize(firstCall);
  ints_.resize(firstInt);
  reals_.resize(firstReal);
  ++literalLines_;
  // Long lines are cut into literal pieces that fit the print buffer.
  for (std::size_t start = 0; start < line.size(); start += 1000) {
    for (const char c : line.substr(start, 1000)) AppendLiteral(format, c);
    calls_.push_back({Intern(format), kIntPrinters[0], 0, 0});
    format.clear();
  }
}

bool DeckFloor::Read(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    if (!std::filesystem::is_regular_file(file)) return false;
    const std::string bytes = FileBytes(file);
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find('\n', start);
      const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
      // The line keeps its newline, so the printed lines join up to the files' bytes; a last line
      // without one is added as it is.
      AddLine(bytes.substr(start, next - start));
      start = next;
    }
  }
  return true;
}

// Hands the sink each call with cursors at its first int and first real, then advances them by the
// call's counts.
template <class Sink>
void DeckFloor::Replay(Sink&& sink) const {
  const int* i = ints_.data();
  const double* r = reals_.data();
  for (const Call& call : calls_) {
    sink(call, formats_[call.format].c_str(), i, r);
    i += call.ints;
    r += call.reals;
  }
}

std::size_t DeckFloor::Print() const {
  static char buffer[1 << 20];
  char* at = buffer;
  char* const refill = buffer + sizeof buffer - 4096;  // every call prints fewer bytes than this margin
  std::size_t total = 0;
  Replay([&](const Call& call, const char* format, const int* ints, const double* reals) {
    at += call.printer(at, 4096, format, ints, reals);
    // Goes on filling while at least a full margin is left; otherwise the bytes are added to the
    // total and the buffer starts over.
    if (at < refill) return;
    total += static_cast<std::size_t>(at - buffer);
    at = buffer;
  });
  return total + static_cast<std::size_t>(at - buffer);
}

std::string DeckFloor::Text() const {
  std::string text;
  Replay([&](const Call& call, const char* format, const int* ints, const double* reals) {
    char buffer[4096];
    const int n = call.printer(buffer, sizeof buffer, format, ints, reals);
    text.append(buffer, static_cast<std::size_t>(n));
  });
  return text;
}

}  // namespace kvqbench
