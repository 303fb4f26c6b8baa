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
  const auto at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  const auto begin = at + key.size() + 2;
  return line.substr(begin, line.find(' ', begin) - begin);
}

NodeForceSums NodeForceTotalsByFloor(const std::string& bytes) {
  NodeForceSums totals;
  std::stringstream in(bytes);
  int loadCase = 0;
  std::string keyword;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("*USE-STLD LCID=", 0) == 0) {
      loadCase = std::atoi(line.c_str() + 15);
      continue;
    }
    if (!line.empty() && line[0] == '*') {
      keyword = line.substr(0, line.find(' '));
      continue;
    }
    if (keyword != "*NODELOAD" || loadCase == 0 || line.empty()) continue;
    const std::vector<double> f = Numbers(Field(line, "F"));
    if (f.size() < 2) continue;
    std::array<double, 2>& sums = totals[loadCase][std::atoi(line.c_str()) / 1000000];
    sums[0] += f[0];
    sums[1] += f[1];
  }
  return totals;
}

}  // namespace kvqtest
