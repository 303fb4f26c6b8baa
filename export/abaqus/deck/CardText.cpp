#include "export/abaqus/deck/CardText.h"

#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {
constexpr std::size_t kIdsPerRow = 15;
constexpr double kLeastLineLoad = 0.001;
}  // namespace

CString DeckSetName(const CString& name) {
  CString text = name;
  text.Replace(L'.', L'_');
  return text;
}

void PrintIdRows(TextStream& out, const std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    out.Print(i + 1 < ids.size() ? L"%d," : L"%d", ids[i]);
    if ((i + 1) % kIdsPerRow == 0) out.Print(L"\n");
  }
  out.Print(L"\n");
}

bool IsWrittenBarSet(const std::vector<DmBarElem>& bars) { return !bars.empty() && bars.front().skip == 0; }

std::vector<const DataModel::TextMap<std::vector<DmBarElem>>*> NamedBarTables(const DataModel& model) {
  return {&model.m_mapBarSetA, &model.m_mapBarSetB, &model.m_mapBarSetC};
}

std::optional<double> SetLineLoad(const std::vector<DmBarElem>& bars) {
  if (!IsWrittenBarSet(bars)) return std::nullopt;
  const DmBarElem& first = bars.front();
  if (first.deadLineLoad < kLeastLineLoad && first.liveLineLoad < kLeastLineLoad) return std::nullopt;
  return first.deadLineLoad + first.liveLineLoad;
}

}  // namespace kvq::abaqus
