// The per-tower parameters that follow the global analysis parameters.
#include "tower/Tower.h"

#include "building/Parameters.h"
#include "tower/TowerParaDialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>

using namespace StructureTowerInfo;
using kvq::tower::ParaItem;

namespace {

// The four bytes of a parameter as stored, or of element index of a list parameter (element 0
// holds the list's count); 0 for an element the list does not have.
std::uint32_t ParameterBits(int number) { return static_cast<std::uint32_t>(kvqGetPvel(number)->value); }

std::uint32_t ElementBits(int number, std::size_t index) {
  const auto& ints = kvqGetPvelIntTable(number);
  if (index < ints.size()) return static_cast<std::uint32_t>(ints[index]);
  const auto& floats = kvqGetPvelFloatTable(number);
  std::uint32_t bits = 0;
  if (index < floats.size()) std::memcpy(&bits, &floats[index], sizeof bits);
  return bits;
}

// How an item takes its global value: only while the engineer has not set it (the defaults
// refresh), or always, its mark cleared or kept (the reset to the global values).
enum class Take { kUnmarked, kClearMark, kKeepMark };

template <class T>
void TakeGlobal(ParaItem<T>& item, std::uint32_t bits, Take how) {
  if (how == Take::kUnmarked && item.user != 0) return;
  std::memcpy(&item.value, &bits, sizeof item.value);
  if (how == Take::kClearMark) item.user = 0;
}

// The segment count of a list parameter (its element 0), at most the 20 positions of the lists;
// a larger count is cut to 20 and told on the command line.
int SegmentCount(int number, int tower) {
  const int count = static_cast<int>(ElementBits(number, 0));
  if (count <= kvq::tower::kMaxV02Segments) return count;
  kvq::tower::ReportV02SegmentsCut(tower, count);
  return kvq::tower::kMaxV02Segments;
}

// Elements 1 to count of a list parameter into a segment list.
void TakeGlobalList(ParaItem<std::array<std::int32_t, 20>>& item, int number, int tower, Take how) {
  if (how == Take::kUnmarked && item.user != 0) return;
  const int count = std::max(0, SegmentCount(number, tower));
  for (int i = 0; i < count; ++i)
    item.value[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(ElementBits(number, static_cast<std::size_t>(i) + 1));
  if (how == Take::kClearMark) item.user = 0;
}

// The global values into a tower's items: `how` for the structure system, damping, wind and
// periods, `howV02` for the 0.2V0 items and the transfer floor.
void TakeGlobals(STowPara& para, int tower, Take how, Take howV02) {
  TakeGlobal(para.StructSys, ParameterBits(101), how);
  TakeGlobal(para.DampRatio, ParameterBits(311), how);
  TakeGlobal(para.WindSegCount, ParameterBits(212), how);
  for (std::size_t s = 0; s < 3; ++s) {
    if (static_cast<int>(s) + 1 > para.WindSegCount.value) {
      TakeGlobal(para.WindSegTopFlr[s], 0, how);
      continue;
    }
    TakeGlobal(para.WindSegTopFlr[s], ElementBits(213, s + 1), how);
    const std::size_t first = 4 * s;  // elements first + 1 to first + 4: shield, up, back, side
    for (auto [parameter, shield, up, back, side] :
         {std::tuple(214, &para.WindXShield, &para.WindXUp, &para.WindXBack, &para.WindXSide),
          std::tuple(252, &para.WindYShield, &para.WindYUp, &para.WindYBack, &para.WindYSide)}) {
      TakeGlobal((*shield)[s], ElementBits(parameter, first + 1), how);
      TakeGlobal((*up)[s], ElementBits(parameter, first + 2), how);
      TakeGlobal((*back)[s], ElementBits(parameter, first + 3), how);
      TakeGlobal((*side)[s], ElementBits(parameter, first + 4), how);
    }
  }
  TakeGlobal(para.PeriodX, ParameterBits(203), how);
  TakeGlobal(para.PeriodY, ParameterBits(204), how);
  if (howV02 != Take::kUnmarked || para.V02SegCount.user == 0) {
    para.V02SegCount.value = SegmentCount(515, tower);
    if (howV02 == Take::kClearMark) para.V02SegCount.user = 0;
  }
  TakeGlobal(para.V02BaseShear, ParameterBits(533), howV02);
  TakeGlobal(para.V02VfmaxFactor, ParameterBits(534), howV02);
  TakeGlobalList(para.V02SegStart, 515, tower, howV02);
  TakeGlobalList(para.V02SegEnd, 516, tower, howV02);
  TakeGlobal(para.TransferFlr, ParameterBits(105), howV02);
}

}  // namespace

namespace StructureTowerInfo {

void CPTowPre::RefreshTowerParaDefaults() {
  std::set<std::int32_t> towers;
  CollectTowerNumbers(towers);
  for (std::int32_t tower : towers) TakeGlobals(m_mapTowPara[tower], tower, Take::kUnmarked, Take::kUnmarked);
  for (auto entry = m_mapTowPara.begin(); entry != m_mapTowPara.end();)
    entry = towers.count(entry->first) ? std::next(entry) : m_mapTowPara.erase(entry);
}

}  // namespace StructureTowerInfo

void ResetTowerPara(StructureTowerInfo::STowPara& para, int tower) {
  TakeGlobals(para, tower, Take::kClearMark, Take::kKeepMark);
}
