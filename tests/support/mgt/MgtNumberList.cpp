#include "MgtNumberList.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace kvqtest::mgt {
std::optional<int> ParseWhole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string copy(text);  // strtod needs the terminating null
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

namespace {

bool AppendItem(std::string_view item, std::vector<int>& numbers) {
  const std::size_t to = item.find("to");
  if (to == std::string_view::npos) {
    const std::optional<int> number = ParseWhole(item);
    if (number) numbers.push_back(*number);
    return number.has_value();
  }
  std::string_view rest = item.substr(to + 2);
  std::optional<int> step = 1;
  if (const std::size_t by = rest.find("by"); by != std::string_view::npos) {
    step = ParseWhole(rest.substr(by + 2));
    rest = rest.substr(0, by);
  }
  const std::optional<int> first = ParseWhole(item.substr(0, to));
  const std::optional<int> last = ParseWhole(rest);
  if (!first || !last || !step || *step <= 0 || *last < *first) return false;
  constexpr long long kLongestRun = 10'000'000;  // far beyond any model; keeps a typing slip from filling memory
  if ((static_cast<long long>(*last) - *first) / *step > kLongestRun) return false;
  for (long long number = *first; number <= *last; number += *step) numbers.push_back(static_cast<int>(number));
  return true;
}

}  // namespace

std::optional<std::vector<int>> ExpandNumberList(std::string_view text) {
  std::vector<int> numbers;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    if (!AppendItem(text.substr(start, end - start), numbers)) return std::nullopt;
    at = end;
  }
  return numbers;
}

}  // namespace kvqtest::mgt
