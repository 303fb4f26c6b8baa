#include "generation/loads/MemberLoadTarget.h"

#include "generation/driver/CPProcSS.h"
#include "model/AnalysisIds.h"
#include "model/Member.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"

#include <algorithm>
#include <type_traits>

namespace kvq::gen {

namespace {

template <class Value>
bool ConvertReporting(const MemberLoadRecord<Value>& record, CPLoadLn& load, CPLoadLn& second, float length,
                      float reference, int axis, bool rescale, const CPGJ& member) {
  const bool known = [&] {
    if constexpr (std::is_same_v<Value, float>)
      return ConvertHostLoad(record, load, second, length, reference, axis, rescale);
    else
      return ConvertHostLoadRecord(record, load, second, length, reference, axis, rescale);
  }();
  if (!known) LogWarning(LoadResString(kStrUnknownLoadType), LoadTypeOf(record), DescriptionOf(member).GetString());
  return known;
}

}  // namespace

MemberLoadTarget::MemberLoadTarget(CPProcSS& pipeline, CPGJ& member, kvq::model::LineLoadList& list, float length,
                                   float storedLength)
    : pipeline(pipeline),
      store(*pipeline.data),
      member(member),
      list(list),
      length(length),
      storedLength(storedLength),
      arc(member.ArcCentreNode() != 0) {}

bool MemberLoadTarget::Convert(const MemberLoadRecord<float>& record, CPLoadLn& load, CPLoadLn& second, float reference,
                               int axis, bool rescale) const {
  return ConvertReporting(record, load, second, length, reference, axis, rescale, member);
}

bool MemberLoadTarget::Convert(const MemberLoadRecord<double>& record, CPLoadLn& load, CPLoadLn& second,
                               float reference, int axis, bool rescale) const {
  return ConvertReporting(record, load, second, length, reference, axis, rescale, member);
}

void MemberLoadTarget::Add(int32_t loadCase, CPLoadLn& load) { AddLineLoad(store, loadCase, load, &list); }

void MemberLoadTarget::Expect(std::size_t count) {
  const std::size_t needed = list.size() + count;
  if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
}

void MemberLoadTarget::AddLibraryLoads(const std::vector<StructMemberLoad>* records) {
  if (records == nullptr || !UsesStructuralLoadLibrary()) return;
  for (const StructMemberLoad& record : *records) {
    CPLoadLn load, second;
    load.origin = kLibraryLoad;
    if (Convert(record.record, load, second, HostReference(), 0, false)) Add(record.loadCase, load);
  }
}

MemberLoadRecord<float> TransferredRecord(const std::array<float, 6>& record) {
  return {record[0], record[1] * 0.001f, record[2] * 0.001f, record[3] * 0.001f, record[4] * 0.001f};
}

int32_t TransferredSourceRoom(int floor, const std::array<float, 6>& record) {
  return floor * kIdsPerFloor + static_cast<int32_t>(record[5] + 0.1f);
}

}  // namespace kvq::gen
