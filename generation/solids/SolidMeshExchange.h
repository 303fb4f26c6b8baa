#pragma once
// The exchange with the outside solid mesher, one floor at a time: "geosolid<floor>.txt" lists the
// floor's solid members (walls, columns, beams, slabs), each flagged 1 when the mesher is to mesh
// it and 0 when it only trims the others; the mesher answers in "geosolid<floor>res.txt" with the
// nodes, elements and face groups of the flagged members, which are read into their solids.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CPGJ;
class CPProcSS;

namespace kvq::gen {

// (floor, member kind code) → the members written in that section, in order.
using SolidMemberGroups = std::map<std::pair<int32_t, int32_t>, std::vector<CPGJ*>>;
// (member kind code, member id) of the members the mesher is to mesh.
using MesherMemberSet = std::set<std::pair<int32_t, int32_t>>;
// (member kind code, running number in its section from 1) → member id, for flagged members.
using SolidResultIndex = std::map<std::pair<int32_t, int32_t>, int32_t>;

}  // namespace kvq::gen

// Writes the exchange file of every floor of floors (from 1), runs the mesher on it and reads its
// result. A file that cannot be written, or a result the mesher does not give, is reported; the
// floor's members then keep no solid.
void WriteSolidMeshInput(CPProcSS& pipeline, const kvq::gen::SolidMemberGroups& groups,
                         const kvq::gen::MesherMemberSet& mesherMembers, const std::set<int32_t>& floors);

// Reads the mesher's result for floor into the solids of the members the index names, removing
// each member read from it. Node numbers and counts are checked against what the file holds: a
// member that refers to a node the file does not list gets no solid, and a count that runs past the
// end of the file ends the reading; both are reported.
void ReadSolidMeshResult(CPProcSS& pipeline, int32_t floor, const std::wstring& path,
                         kvq::gen::SolidResultIndex& index);

// The numbers of text separated by commas, blanks or tabs (runs of them count as one), each read
// as the longest number its token starts with (0 for none), in single precision.
void SplitFloatTokens(const std::wstring& text, std::vector<float>& values);
