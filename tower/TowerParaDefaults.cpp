// The per-tower parameters that follow the global analysis parameters.
#include "tower/Tower.h"

#include "building/Parameters.h"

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

template <class T>
void Follow(ParaItem<T>& item, std::uint32_t bits) {
  if (item.user == 0) std::memcpy(&item.value, &bits, sizeof item.value);
}

// Elements 1 to count of a list parameter into a segment list, at most its 20 positions.
void FollowList(ParaItem<std::array<std::int32_t, 20>>& item, int number) {
  if (item.user != 0) return;
  const std::size_t count = std::min<std::size_t>(std::max(0, static_cast<int>(ElementBits(number, 0))), 20);
  for (std::size_t i = 0; i < count; ++i) item.value[i] = static_cast<std::int32_t>(ElementBits(number, i + 1));
}

void FollowGlobals(STowPara& para) {
  Follow(para.StructSys, ParameterBits(101));
  Follow(para.DampRatio, ParameterBits(311));
  Follow(para.WindSegCount, ParameterBits(212));
  for (std::size_t s = 0; s < 3; ++s) {
    if (static_cast<int>(s) + 1 > para.WindSegCount.value) {
      Follow(para.WindSegTopFlr[s], 0);
      continue;
    }
    Follow(para.WindSegTopFlr[s], ElementBits(213, s + 1));
    const std::size_t first = 4 * s;  // elements first + 1 to first + 4: shield, up, back, side
    for (auto [parameter, shield, up, back, side] :
         {std::tuple(214, &para.WindXShield, &para.WindXUp, &para.WindXBack, &para.WindXSide),
          std::tuple(252, &para.WindYShield, &para.WindYUp, &para.WindYBack, &para.WindYSide)}) {
      Follow((*shield)[s], ElementBits(parameter, first + 1));
      Follow((*up)[s], ElementBits(parameter, first + 2));
      Follow((*back)[s], ElementBits(parameter, first + 3));
      Follow((*side)[s], ElementBits(parameter, first + 4));
    }
  }
  Follow(para.PeriodX, ParameterBits(203));
  Follow(para.PeriodY, ParameterBits(204));
  Follow(para.V02SegCount, ElementBits(515, 0));
  Follow(para.V02BaseShear, ParameterBits(533));
  Follow(para.V02VfmaxFactor, ParameterBits(534));
  FollowList(para.V02SegStart, 515);
  FollowList(para.V02SegEnd, 516);
  Follow(para.TransferFlr, ParameterBits(105));
}

}  // namespace

namespace StructureTowerInfo {

void CPTowPre::RefreshTowerParaDefaults() {
  std::set<std::int32_t> towers;
  CollectTowerNumbers(towers);
  for (std::int32_t tower : towers) FollowGlobals(m_mapTowPara[tower]);
  for (auto entry = m_mapTowPara.begin(); entry != m_mapTowPara.end();)
    entry = towers.count(entry->first) ? std::next(entry) : m_mapTowPara.erase(entry);
}

}  // namespace StructureTowerInfo
