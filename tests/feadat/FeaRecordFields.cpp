/*
 * Cuts the text of one field out of a record line and turns comma lists into doubles, for tests
 * that compare values rather than whole lines.
 */
#include "FeaRecordFields.h"

#include <cstdlib>
#include <sstream>

namespace kvqtest {

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> values;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) values.push_back(std::strtod(item.c_str(), nullptr));
  return values;
}

std::string Field(const std::string& line, const std::string& key) {
  // The blank in front keeps a key from matching the end of a longer one, so a key at the very
  // start of the line is not found.
  const auto at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  const auto begin = at + key.size() + 2;
  return line.substr(begin, line.find(' ', begin) - begin);
}

}  // namespace kvqtest
