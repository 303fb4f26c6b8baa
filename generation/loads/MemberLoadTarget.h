#pragma once
// One member's load collection: the list its line loads go to, the lengths its host records are
// converted on, and the description that names it in the check report.
#include "generation/loads/HostLoadConversion.h"
#include "generation/loads/LoadCaches.h"
#include "generation/loads/LoadRegistry.h"
#include "mfc/CString.h"
#include "model/Bar.h"

#include <array>
#include <cstdint>
#include <vector>

class CPGJ;
class CPProcSS;

namespace kvq::gen {

class MemberLoadTarget {
 public:
  // length and storedLength in metres; the member is on an arc when it has an arc-centre node.
  MemberLoadTarget(CPProcSS& pipeline, CPGJ& member, kvq::model::LineLoadList& list, float length, float storedLength);

  // The member's description for the check report.
  CString Description() const { return DescriptionOf(member); }
  // The reference length of host loads: the stored length on an arc, else the member's length.
  float HostReference() const { return arc ? storedLength : length; }

  // Converts a record onto the member into load (whose other fields the caller has set). A type
  // code the table does not know is reported in the check report, naming the member: false.
  bool Convert(const MemberLoadRecord<float>& record, CPLoadLn& load, CPLoadLn& second, float reference, int axis,
               bool rescale) const;
  bool Convert(const MemberLoadRecord<double>& record, CPLoadLn& load, CPLoadLn& second, float reference, int axis,
               bool rescale) const;
  // Registers the load under loadCase and appends it to the member's list.
  void Add(int32_t loadCase, CPLoadLn& load);
  // Makes room in the member's list for count more loads, at least doubling it when it grows, so
  // that a collector that knows how many records it has grows the list once for all of them.
  void Expect(std::size_t count);
  // Converts with the host reference length, no rescaling and axis 0, and adds the load from the
  // source under loadCase.
  template <class Value>
  void ConvertAndAdd(int32_t loadCase, const MemberLoadRecord<Value>& record, LoadSource source) {
    CPLoadLn load, second;
    load.origin = source;
    if (Convert(record, load, second, HostReference(), 0, false)) Add(loadCase, load);
  }

  // The records of the structural-load library for the member, each under its own load case, when
  // the structure takes its loads from that library.
  void AddLibraryLoads(const std::vector<StructMemberLoad>* records);

  CPProcSS& pipeline;
  CPDataSS& store;
  CPGJ& member;
  kvq::model::LineLoadList& list;
  const float length;
  const float storedLength;
  const bool arc;
};

// A six-number record of the load-transfer library or the infill-wall loads (type, r1 … r4,
// source room) as a member-load record, its four numbers scaled by 0.001.
MemberLoadRecord<float> TransferredRecord(const std::array<float, 6>& record);
// The source room of such a record on natural floor n: n × 1,000,000 + its room number.
int32_t TransferredSourceRoom(int floor, const std::array<float, 6>& record);

}  // namespace kvq::gen
