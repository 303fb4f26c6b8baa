// The coupling-beam seams of a wall: horizontal cuts through the band of wall above its opening
// (from the seam count of the wall itself) and below it (from the seam count of the wall under the
// band), spread evenly over the band's depth. A band shallower than 400 mm gets none.
#include "generation/meshing/VornMesh.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/DesignControlKeys.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

constexpr float kShallowestSeamedBand = 400.0f;
constexpr float kSnapToWallEnd = 200.0f;

float NumberKey(const wchar_t* key, const wchar_t* fallback) {
  CString value;
  ReadDesignControlKey(value, key, fallback, 1);
  return static_cast<float>(std::wcstod(value.GetString(), nullptr));
}

// A key read on the first wall that asks for it and kept for the rest of the run: the file does not
// change while the mesher runs.
float KeptNumberKey(std::optional<float>& kept, const wchar_t* key, const wchar_t* fallback) {
  if (!kept) kept = NumberKey(key, fallback);
  return *kept;
}

}  // namespace

void CPVornMesh::CollectSeamHeights(const CPWA& wall, int side, std::vector<float>& heights) const {
  heights.clear();
  if (!wall.HasOpening()) return;
  const int32_t key = side == 1 ? wall.wallBeamKeys1[0] : wall.wallBeamKeys2[0];
  const auto record = m_pData->wallBeams.find(key);
  if (record == m_pData->wallBeams.end() || record->second.height < kShallowestSeamedBand) return;
  const float depth = record->second.height;
  const int32_t atFloor =
      static_cast<int32_t>(KeptNumberKey(m_seamKeys.singleSeamAtFloor, L"单缝连梁在楼面位置分缝", L"0"));

  if (side == 1) {
    const int32_t count = wall.seamCount;
    if (count == 0) return;
    const float span = WallHeightSpan(wall);
    const float step = depth / static_cast<float>(count + 1);
    float g = static_cast<float>(wall.openingSill + wall.openingHeight);
    while (true) {
      g += step;
      if (std::fabs(g - span) < kSnapToWallEnd || (atFloor == 1 && count == 1)) {
        heights.push_back(span);
        return;
      }
      if (g > span) return;
      heights.push_back(g);
      if (static_cast<int32_t>(heights.size()) >= count) return;
    }
  }

  const WallBeamRecord& band = record->second;
  if (band.secondWalls.count < 1) return;
  const CPWA* below = m_pData->walls.Find(band.secondWalls.ids[0]);
  if (below == nullptr) return;
  const int32_t count = below->seamCount;
  if (count == 0) return;
  const float step = depth / static_cast<float>(count + 1);
  float m = static_cast<float>(wall.openingSill) - step;
  while (true) {
    if (std::fabs(m) < kSnapToWallEnd || (atFloor == 1 && count == 1)) {
      heights.push_back(0.0f);
      return;
    }
    if (m < 0.0f) return;
    heights.push_back(m);
    m -= step;
  }
}

void CPVornMesh::BuildWallSeams(const CPWA& wall) {
  std::vector<float> above, below;
  CollectSeamHeights(wall, 1, above);
  CollectSeamHeights(wall, 2, below);
  auto firstWallOf = [this](int32_t key, bool upper) -> int32_t {
    if (key == 0) return 0;
    const auto record = m_pData->wallBeams.find(key);
    if (record == m_pData->wallBeams.end()) return 0;
    const kvq::model::WallIdList& walls = upper ? record->second.firstWalls : record->second.secondWalls;
    return walls.count != 0 ? walls.ids[0] : 0;
  };

  if (!above.empty()) {
    SWallSeam& seam = m_mapWallSeam[wall.id];
    if (std::fabs(above.back() - WallHeightSpan(wall)) < 1.0f) {
      seam.bUpSeamAtTop = 1;
      above.pop_back();
    }
    seam.nUpSeam = static_cast<int32_t>(std::min<std::size_t>(3, above.size()));
    std::copy_n(above.begin(), seam.nUpSeam, seam.fUpSeam.begin());
    if (const int32_t upper = firstWallOf(wall.wallBeamKeys1[0], true); upper != 0) m_mapWallSeam[upper];
  }
  if (!below.empty()) {
    SWallSeam& seam = m_mapWallSeam[wall.id];
    if (std::fabs(below.front()) < 1.0f) {
      if (static_cast<float>(wall.openingSill) > KeptNumberKey(m_seamKeys.openingEdgeIgnored, L"墙洞边距忽略", L"180")) seam.bDownSeamAtBottom = 1;
      below.erase(below.begin());
    }
    seam.nDownSeam = static_cast<int32_t>(std::min<std::size_t>(3, below.size()));
    std::copy_n(below.begin(), seam.nDownSeam, seam.fDownSeam.begin());
    if (const int32_t lower = firstWallOf(wall.wallBeamKeys2[0], false); lower != 0) m_mapWallSeam[lower];
  }
}
