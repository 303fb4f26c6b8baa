#pragma once
// Reading the records of a calculation data file: the comma-separated numbers of a field and the
// text of key=... in a record. Shared by the tests that read fea.dat back.
#include <string>
#include <vector>

namespace kvqtest {

// The numbers of a comma-separated list ("0,-6,-1,-6").
std::vector<double> Numbers(const std::string& list);
// The text of key=... in a record, up to the next blank; empty when the record has no such key.
std::string Field(const std::string& line, const std::string& key);

}  // namespace kvqtest
