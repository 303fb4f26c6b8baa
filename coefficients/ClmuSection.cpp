// Section "CLMU" of the effective-length coefficient store.
#include "coefficients/Coefficients.h"
#include "services/SectionStream.h"

#include <cstdint>

using namespace ColumnCalcLengthCoef;
using kvq::services::SectionReader;
using kvq::services::SectionWriter;

namespace {

constexpr kvq::services::SectionFormat kClmuSection{L"CLMU", 20160827, 10000000};

// Versions compare as unsigned numbers.
bool Before(std::int32_t version, std::uint32_t date) { return static_cast<std::uint32_t>(version) < date; }
bool After(std::int32_t version, std::uint32_t date) { return static_cast<std::uint32_t>(version) > date; }

constexpr std::size_t kSegmentBytes = 3 * 8;

SegmentList ReadList(SectionReader& in) {
  SegmentList list(static_cast<std::size_t>(in.Count(kSegmentBytes)));
  for (wepColCalcLen& segment : list) {
    segment = wepColCalcLen();
    SetSegmentTop(segment, in.Double());
    SetSegmentBottom(segment, in.Double());
    SetCalcCo(segment, in.Double());
  }
  return list;
}

void ReadColumns(SectionReader& in, std::int32_t version, CColMuStore& store) {
  const int listCount = Before(version, 20120830) ? 2 : 4;
  for (std::int32_t f = in.Count(8); f > 0; --f) {
    const std::int32_t floorKey = in.Int32();
    auto& floor = store.colCalcLens[floorKey];
    for (std::int32_t c = in.Count(4 + 4 * static_cast<std::size_t>(listCount)); c > 0; --c) {
      const std::int32_t column = in.Int32();
      for (int position = 0; position < listCount; ++position) {
        SegmentList list = ReadList(in);
        if (store.userDefined.count({floorKey, column})) floor[column][position] = std::move(list);
      }
    }
  }
}

void ReadClmu(SectionReader& in, CColMuStore& store) {
  const std::int32_t version = in.Int32();
  store.colCalcLens.clear();
  store.braceMus.clear();
  store.beamSideLens.clear();
  store.beClAHws.clear();
  store.wallColHeights.clear();
  for (std::int32_t u = in.Count(8); u > 0; --u) {
    const std::int32_t floorKey = in.Int32();
    store.userDefined.insert({floorKey, in.Int32()});
  }
  ReadColumns(in, version, store);
  for (std::int32_t g = in.Count(8); g > 0; --g) {
    auto& floor = store.braceMus[in.Int32()];
    for (std::int32_t b = in.Count(12); b > 0; --b) {
      const std::int32_t brace = in.Int32();
      const float inPlane = in.Float();
      floor[brace] = {inPlane, in.Float()};
    }
  }
  for (std::int32_t k = in.Count(12); k > 0; --k) {
    const std::int32_t floorKey = in.Int32();
    const std::int32_t beam = in.Int32();
    store.beamSideLens[{floorKey, beam}] = in.Float();
  }
  if (After(version, 20130624))
    for (std::int32_t w = in.Count(16); w > 0; --w) {
      const std::int32_t floorKey = in.Int32();
      const std::int32_t wall = in.Int32();
      const float first = in.Float();
      store.wallColHeights[{floorKey, wall}] = {first, in.Float()};
    }
  if (After(version, 20160826))
    for (std::int32_t a = in.Count(12); a > 0; --a) {
      const std::int32_t floorKey = in.Int32();
      const std::int32_t member = in.Int32();
      store.beClAHws[{floorKey, member}] = in.Float();
    }
}

void WritePairMap(SectionWriter& out, const std::map<MemberKey, float>& values) {
  out.Count(values.size());
  for (const auto& [key, value] : values) {
    out.Int32(key.first);
    out.Int32(key.second);
    out.Float(value);
  }
}

std::string WriteClmu(const CColMuStore& store) {
  SectionWriter out;
  out.Int32(kClmuSection.version);
  out.Count(store.userDefined.size());
  for (const MemberKey& key : store.userDefined) {
    out.Int32(key.first);
    out.Int32(key.second);
  }
  out.Count(store.colCalcLens.size());
  for (const auto& [floorKey, columns] : store.colCalcLens) {
    out.Int32(floorKey);
    out.Count(columns.size());
    for (const auto& [column, lists] : columns) {
      out.Int32(column);
      for (const SegmentList& list : lists) {
        out.Count(list.size());
        for (const wepColCalcLen& segment : list) {
          out.Double(segment.top);
          out.Double(segment.bottom);
          out.Double(segment.coefficient);
        }
      }
    }
  }
  out.Count(store.braceMus.size());
  for (const auto& [floorKey, braces] : store.braceMus) {
    out.Int32(floorKey);
    out.Count(braces.size());
    for (const auto& [brace, mu] : braces) {
      out.Int32(brace);
      out.Float(mu.inPlane);
      out.Float(mu.outOfPlane);
    }
  }
  WritePairMap(out, store.beamSideLens);
  out.Count(store.wallColHeights.size());
  for (const auto& [key, heights] : store.wallColHeights) {
    out.Int32(key.first);
    out.Int32(key.second);
    out.Float(heights.first);
    out.Float(heights.second);
  }
  WritePairMap(out, store.beClAHws);
  return out.bytes();
}

}  // namespace

namespace ColumnCalcLengthCoef {

void LoadClmu(CColMuStore* store) {
  if (kvq::services::LoadProjectSection(kClmuSection, *store, ReadClmu) != kvq::services::SectionLoad::kRefused)
    store->fromProject = true;
}

void SaveClmu(CColMuStore* store) { kvq::services::WriteProjectSection(kClmuSection, WriteClmu(*store)); }

}  // namespace ColumnCalcLengthCoef
