#pragma once
// The host's load records turned into the calculation model's loads. A member load is a type code
// and four numbers (r1, r2: values in kN or kN/m, positive downward for gravity shapes; r3, r4 and
// the distances among r2: metres along the member); a joint load is seven numbers (P downward, Mx,
// My, Fx, Fy, Mz, and a plan angle in degrees). Each conversion comes for records of floats (the
// load libraries, and records the collectors assemble) and of doubles (the host's load-definition
// table).
#include <array>

class CPLoadJD;
class CPLoadLn;

namespace kvqhost {
struct HostLoadDef;
}

namespace kvq::gen {

// Type code, r1, r2, r3, r4.
template <class Value>
using MemberLoadRecord = std::array<Value, 5>;
// P, Mx, My, Fx, Fy, Mz, angle.
template <class Value>
using NodalLoadRecord = std::array<Value, 7>;

// The record of a host load definition: a member load reads its type code and r1 … r4, a joint load
// its seven numbers from the same place (P where a member load has its type code).
MemberLoadRecord<double> MemberRecordOf(const kvqhost::HostLoadDef& definition);
NodalLoadRecord<double> NodalRecordOf(const kvqhost::HostLoadDef& definition);

// The type code of a member-load record: its number truncated.
template <class Value>
int LoadTypeOf(const MemberLoadRecord<Value>& record) {
  return static_cast<int>(record[0]);
}

}  // namespace kvq::gen

// Fills the coordinate flag, load type, direction and points of load from a member-load record on a
// member of length `length` (m). `reference` (m) is the length that the fractions of type 6 are
// measured on, and with `rescale` the uniform value of types 1 and 6 is multiplied by
// reference / length; a reference of no length stands for the member's length. `axis` (1 or 2)
// picks the local direction of types 5, 7, 8 and -11 (3 for 1, else 2). second's load type is set
// to 0; a type-5 load with an eccentricity makes it the concentrated moment that goes with it.
// False, and no load, for a type code the table does not know.
bool ConvertHostLoad(const kvq::gen::MemberLoadRecord<float>& record, CPLoadLn& load, CPLoadLn& second, float length,
                     float reference, int axis, bool rescale);
bool ConvertHostLoadRecord(const kvq::gen::MemberLoadRecord<double>& record, CPLoadLn& load, CPLoadLn& second,
                           float length, float reference, int axis, bool rescale);

// Fx, Fy, Fz = -P, Mx, My, Mz in global axes, the forces and moments turned in plan by the angle.
void ConvertHostNodalLoad(const kvq::gen::NodalLoadRecord<float>& record, CPLoadJD& load);
void ConvertHostNodalLoadRecord(const kvq::gen::NodalLoadRecord<double>& record, CPLoadJD& load);
