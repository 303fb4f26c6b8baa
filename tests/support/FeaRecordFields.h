#pragma once
// Reading the records of a calculation data file: the comma-separated numbers of a field and the
// text of key=... in a record. Shared by the tests that read fea.dat back.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace kvqtest {

// The numbers of a comma-separated list ("0,-6,-1,-6").
std::vector<double> Numbers(const std::string& list);
// The text of key=... in a record, up to the next blank; empty when the record has no such key.
std::string Field(const std::string& line, const std::string& key);
// Σ Fx and Σ Fy of the *NODELOAD records of a file, per load case (*USE-STLD LCID=) and floor (the
// node number divided by 1000000).
using NodeForceSums = std::map<int, std::map<int, std::array<double, 2>>>;
NodeForceSums NodeForceTotalsByFloor(const std::string& bytes);

}  // namespace kvqtest
