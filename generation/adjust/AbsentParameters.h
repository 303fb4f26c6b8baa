#pragma once
// Analysis parameters the project does not give whose absence would put 0 into the calculation
// data: the unit weights (self-weights and masses), the soil of basement walls (earth pressure) and
// the building-code stiffness factors of bars (stiffness). Each absent one that members of the
// store read is an error of the check report, naming what it zeroes and how many members.
class CPDataSS;

namespace kvq::gen {

void ReportAbsentParameters(const CPDataSS& store);

}  // namespace kvq::gen
