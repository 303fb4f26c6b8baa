// Section "DOTA" of the tower data: the writer of the current version and a reader of every
// earlier one, each field read only from the version that brought it.
#include "tower/Tower.h"

#include "services/SectionStream.h"

#include <cmath>
#include <cstring>

using namespace StructureTowerInfo;
using kvq::services::SectionReader;
using kvq::services::SectionWriter;
using kvq::tower::ParaItem;

namespace {

// Turns the tower data into one byte string and back. WriteDota puts the version first, then the
// floors with their towers, the joint lists, and the maps and sets in a fixed order; ReadDota
// walks the same order and lets the version it read decide which parts are present. Nothing in the
// bytes names a field, so writer and reader agree only through the order of their calls.
// SaveTowerData and LoadTowerData hand these two functions to the section services, while
// StoredTowerDataLacksGrades looks at the version alone.
constexpr kvq::services::SectionFormat kSection{L"DOTA", 20171014, 10000000};

// The first versions of the fields that came after the first.
constexpr std::int32_t kBraceGrade = 20110924;
constexpr std::int32_t kShade = 20111010;
constexpr std::int32_t kTowerParameters = 20111208;
constexpr std::int32_t kTransitionStorey = 20111222;
constexpr std::int32_t kMergeMap = 20111226;
constexpr std::int32_t kOrderStamp = 20111228;
constexpr std::int32_t kOrderSteps = 20120705;
constexpr std::int32_t kEdgeMemberStorey = 20130228;
constexpr std::int32_t kEnvelope = 20130523;
constexpr std::int32_t kSplitAreas = 20130527;
constexpr std::int32_t kPeriods = 20140106;
constexpr std::int32_t kGradesAndShearSegments = 20140728;
constexpr std::int32_t kWindY = 20150109;
constexpr std::int32_t kBaseElevation = 20150608;
// The newest field, so its version equals the one in kSection. A further field needs a later
// constant here, the same number in kSection, a version test at its place in the reader, a line at
// the same place in the writer and, inside a tower or parameter record, its bytes in the size
// function.
constexpr std::int32_t kTransferFloor = 20171014;

// Must equal the number of values ForGradeValues visits: 8 rebar grades, the wall ratio, then 5,
// 5, 4 and 4 seismic grades, 27 in total.
constexpr std::size_t kGradeValues = 27;
constexpr std::size_t kShearSegments = 20;

// The bytes of a tower record without its lists' points, and of a parameter record, by version.
std::size_t TowerRecordBytes(std::int32_t version) {
  // Tower number, three list counts, four material grades, two integers and two flags: 42 bytes.
  // The current version adds 4 + 4 + 1 + 1 + 108 and comes to 160. ReadFloors passes the result to
  // Count as the least size of one tower, so a field added to ReadTower has to be added here too.
  std::size_t bytes = 4 + 3 * 4 + 4 * 4 + 2 * 4 + 2;
  if (version >= kBraceGrade) bytes += 4;
  if (version >= kBaseElevation) bytes += 4;
  if (version >= kTransitionStorey) bytes += 1;
  if (version >= kEdgeMemberStorey) bytes += 1;
  if (version >= kGradesAndShearSegments) bytes += kGradeValues * 4;
  return bytes;
}

std::size_t ParaRecordBytes(std::int32_t version) {
  // An item is a 4-byte value and its 4-byte user field, hence the factor 8 below. The oldest
  // parameter record has 18 items, 144 bytes; the current one has 36 items, 288 bytes, plus two
  // segment lists of 84 bytes each, 456 in all.
  std::size_t items = 3 + 3 + 4 * 3;
  if (version >= kWindY) items += 4 * 3;
  if (version >= kPeriods) items += 2;
  if (version >= kGradesAndShearSegments) items += 3;
  if (version >= kTransferFloor) items += 1;
  std::size_t bytes = items * 8;
  // A segment list carries one user field for its 20 floors together, so it takes 20 * 4 + 4 bytes
  // and is not counted among the items.
  if (version >= kGradesAndShearSegments) bytes += 2 * (kShearSegments * 4 + 4);
  return bytes;
}

kvq::tower::Polygon ReadPolygon(SectionReader& in) {
  // The argument of Count is the least number of bytes one entry takes in the stream, here two
  // floats. A count of zero gives an empty polygon.
  kvq::tower::Polygon polygon(static_cast<std::size_t>(in.Count(8)));
  for (kvq::tower::PlanPoint& point : polygon) {
    point.x = in.Float();
    point.y = in.Float();
  }
  return polygon;
}

void WritePolygon(SectionWriter& out, const kvq::tower::Polygon& polygon) {
  out.Count(polygon.size());
  for (const kvq::tower::PlanPoint& point : polygon) {
    out.Float(point.x);
    out.Float(point.y);
  }
}

std::vector<kvq::tower::TowerLink> ReadLinks(SectionReader& in) {
  std::vector<kvq::tower::TowerLink> links(static_cast<std::size_t>(in.Count(8)));
  for (kvq::tower::TowerLink& link : links) {
    link.floor = in.Int32();
    link.tower = in.Int32();
  }
  return links;
}

void WriteLinks(SectionWriter& out, const std::vector<kvq::tower::TowerLink>& links) {
  out.Count(links.size());
  for (const kvq::tower::TowerLink& link : links) {
    out.Int32(link.floor);
    out.Int32(link.tower);
  }
}

// The 27 grade values of a tower floor, in their stored order, read or written by visit.
template <class Tower, class Visit>
void ForGradeValues(Tower& tower, Visit visit) {
  // The order of these lines is part of the stored format: reader and writer both come through
  // here, so they cannot drift apart, but a reordering would misread data already saved. Tower is
  // a template parameter so that the writer can pass a const tower.
  for (auto& value : tower.nRebar) visit(value);
  visit(tower.fWallRho);
  for (auto& value : tower.nKZ) visit(value);
  for (auto& value : tower.nKZGZ) visit(value);
  for (auto& value : tower.nSteelKZ) visit(value);
  for (auto& value : tower.nSteelKZGZ) visit(value);
}

// The Read and Write overloads let the generic visitors and items pick the stream call from the
// field's own type. Both types take 4 bytes, which the size functions rely on.
void Read(SectionReader& in, std::int32_t& value) { value = in.Int32(); }
void Read(SectionReader& in, float& value) { value = in.Float(); }
void Write(SectionWriter& out, std::int32_t value) { out.Int32(value); }
void Write(SectionWriter& out, float value) { out.Float(value); }

// Starts after the tower number, which ReadFloors has already taken as the map key; WriteTower
// writes that number itself. A field newer than the version keeps the value the tower already has,
// except the brace grade, which is derived from the column grade.
void ReadTower(SectionReader& in, std::int32_t version, STow& tower) {
  tower.vPoly = ReadPolygon(in);
  tower.vUpTow = ReadLinks(in);
  tower.vDownTow = ReadLinks(in);
  tower.fColumnC = in.Float();
  tower.fBeamC = in.Float();
  tower.fWallC = in.Float();
  tower.fSlabC = in.Float();
  tower.fBraceC = version >= kBraceGrade ? in.Float() : tower.fColumnC;
  // A brace grade whose magnitude exceeds 100 is replaced by the column grade: 235 gives way to
  // the column's 30, while 40 or -40 stays.
  if (std::fabs(tower.fBraceC) > 100) tower.fBraceC = tower.fColumnC;
  tower.nSteel = in.Int32();
  tower.nTowH = in.Int32();
  if (version >= kBaseElevation) tower.fBaseZ = in.Float();
  tower.bJQ = in.Byte();
  tower.bDBJQ = in.Byte();
  if (version >= kTransitionStorey) tower.bGDC = in.Byte();
  if (version >= kEdgeMemberStorey) tower.bYBZ = in.Byte();
  if (version >= kGradesAndShearSegments) ForGradeValues(tower, [&in](auto& value) { Read(in, value); });
}

void WriteTower(SectionWriter& out, const STow& tower) {
  // The reader uses this number as the tower's key on its floor, so nTow has to agree with the key
  // the tower is stored under.
  out.Int32(tower.nTow);
  WritePolygon(out, tower.vPoly);
  WriteLinks(out, tower.vUpTow);
  WriteLinks(out, tower.vDownTow);
  for (float grade : {tower.fColumnC, tower.fBeamC, tower.fWallC, tower.fSlabC, tower.fBraceC}) out.Float(grade);
  out.Int32(tower.nSteel);
  out.Int32(tower.nTowH);
  out.Float(tower.fBaseZ);
  // The writer has no version tests: whatever version was loaded, the current layout goes out in
  // full.
  for (std::uint8_t flag : {tower.bJQ, tower.bDBJQ, tower.bGDC, tower.bYBZ}) out.Byte(flag);
  ForGradeValues(tower, [&out](auto value) { Write(out, value); });
}

template <class T>
void ReadItem(SectionReader& in, ParaItem<T>& item) {
  Read(in, item.value);
  item.user = in.Int32();
}

template <class T>
void WriteItem(SectionWriter& out, const ParaItem<T>& item) {
  Write(out, item.value);
  out.Int32(item.user);
}

void ReadSegmentList(SectionReader& in, ParaItem<std::array<std::int32_t, kShearSegments>>& item) {
  for (std::int32_t& floor : item.value) floor = in.Int32();
  item.user = in.Int32();
}

void WriteSegmentList(SectionWriter& out, const ParaItem<std::array<std::int32_t, kShearSegments>>& item) {
  for (std::int32_t floor : item.value) out.Int32(floor);
  out.Int32(item.user);
}

// The wind coefficient items in their stored order: per kind, per segment, X then Y.
template <class Para, class Visit>
void ForWindItems(Para& para, Visit visit) {
  // The list holds pointers, so visit works on the items of para themselves and not on copies. Its
  // pairs must share one type, which means the eight arrays must too. Four kinds of three segments
  // give 12 visits, matching the 4 * 3 items per direction in ParaRecordBytes.
  auto pairs = {std::pair(&para.WindXUp, &para.WindYUp), std::pair(&para.WindXBack, &para.WindYBack),
                std::pair(&para.WindXSide, &para.WindYSide), std::pair(&para.WindXShield, &para.WindYShield)};
  for (auto [x, y] : pairs)
    for (std::size_t s = 0; s < 3; ++s) visit((*x)[s], (*y)[s]);
}

void ReadPara(SectionReader& in, std::int32_t version, STowPara& para) {
  ReadItem(in, para.StructSys);
  ReadItem(in, para.DampRatio);
  ReadItem(in, para.WindSegCount);
  for (auto& item : para.WindSegTopFlr) ReadItem(in, item);
  ForWindItems(para, [&](auto& x, auto& y) {
    ReadItem(in, x);
    // Data older than kWindY has the X items alone, one after another. Y then takes over the whole
    // X item, its user field included, and nothing is consumed from the stream for it.
    if (version >= kWindY)
      ReadItem(in, y);
    else
      y = x;
  });
  if (version >= kPeriods) {
    ReadItem(in, para.PeriodX);
    ReadItem(in, para.PeriodY);
  }
  if (version >= kGradesAndShearSegments) {
    ReadItem(in, para.V02SegCount);
    ReadItem(in, para.V02BaseShear);
    ReadItem(in, para.V02VfmaxFactor);
    ReadSegmentList(in, para.V02SegStart);
    ReadSegmentList(in, para.V02SegEnd);
  }
  if (version >= kTransferFloor) ReadItem(in, para.TransferFlr);
}

void WritePara(SectionWriter& out, const STowPara& para) {
  WriteItem(out, para.StructSys);
  WriteItem(out, para.DampRatio);
  WriteItem(out, para.WindSegCount);
  for (const auto& item : para.WindSegTopFlr) WriteItem(out, item);
  ForWindItems(para, [&](const auto& x, const auto& y) {
    WriteItem(out, x);
    WriteItem(out, y);
  });
  WriteItem(out, para.PeriodX);
  WriteItem(out, para.PeriodY);
  WriteItem(out, para.V02SegCount);
  WriteItem(out, para.V02BaseShear);
  WriteItem(out, para.V02VfmaxFactor);
  WriteSegmentList(out, para.V02SegStart);
  WriteSegmentList(out, para.V02SegEnd);
  WriteItem(out, para.TransferFlr);
}

// Entries (a, b) -> value of a map, read (a repeated key takes the last value) and written.
void ReadKeyedValues(SectionReader& in, std::map<CPTowPre::FloorKey, std::int32_t>& map) {
  for (std::int32_t n = in.Count(12); n > 0; --n) {
    const std::int32_t a = in.Int32();
    const std::int32_t b = in.Int32();
    // Both parts of the key are read into locals first, because the order of reads is the order in
    // the stream. Entries are added to what the map already holds; it is not emptied here.
    map[{a, b}] = in.Int32();
  }
}

void WriteKeyedValues(SectionWriter& out, const std::map<CPTowPre::FloorKey, std::int32_t>& map) {
  out.Count(map.size());
  for (const auto& [key, value] : map) {
    out.Int32(key.first);
    out.Int32(key.second);
    out.Int32(value);
  }
}

// Needs m_vFlrTow already sized to the floor count, since neither that count nor a floor number is
// stored with the towers. The position gives the floor: index 0 becomes nFlr 1.
void ReadFloors(SectionReader& in, std::int32_t version, CPTowPre& data) {
  const std::size_t towerBytes = TowerRecordBytes(version);
  for (std::size_t i = 0; i < data.m_vFlrTow.size(); ++i)
    for (std::int32_t t = in.Count(towerBytes); t > 0; --t) {
      const std::int32_t number = in.Int32();
      STow& tower = data.m_vFlrTow[i][number];
      tower.nFlr = static_cast<std::int32_t>(i + 1);
      tower.nTow = number;
      ReadTower(in, version, tower);
    }
  data.m_vFlrJDTow.assign(data.m_vFlrTow.size(), {});
  // The joint lists follow as a second pass after the towers of the last floor, one list per
  // floor. Unlike the keyed maps, emplace keeps the first value of a repeated joint.
  for (auto& joints : data.m_vFlrJDTow)
    for (std::int32_t n = in.Count(8); n > 0; --n) {
      const std::int32_t joint = in.Int32();
      joints.emplace(joint, in.Int32());
    }
}

// The order of the steps is that of WriteDota and not that of the version numbers: the merge map
// of 20111226 comes before the shades of 20111010. Version and floor count are read before the old
// tower data is cleared, and the floor list is sized before ReadFloors walks it.
void ReadDota(SectionReader& in, CPTowPre& data) {
  const std::int32_t version = in.Int32();
  const std::int32_t floors = in.Count(8);  // a tower count and a joint count per floor at least
  data.ClearTowerData();
  data.m_vFlrTow.resize(static_cast<std::size_t>(floors));
  ReadFloors(in, version, data);
  ReadKeyedValues(in, data.m_mapUserSet);
  if (version >= kMergeMap) ReadKeyedValues(in, data.m_mapTowMerge);
  if (version >= kShade)
    for (std::int32_t n = in.Count(8); n > 0; --n) {
      auto& polygons = data.m_mapShade[in.Int32()];
      // A polygon takes at least the 4 bytes of its own point count, even when it is empty.
      polygons.resize(static_cast<std::size_t>(in.Count(4)));
      for (auto& polygon : polygons) polygon = ReadPolygon(in);
    }
  if (version >= kTowerParameters)
    for (std::int32_t n = in.Count(4 + ParaRecordBytes(version)); n > 0; --n)
      ReadPara(in, version, data.m_mapTowPara[in.Int32()]);
  // Runs for every version, after the stored parameters are in place, so data from before
  // kTowerParameters passes through it as well.
  data.RefreshTowerParaDefaults();
  if (version >= kOrderStamp)
    for (std::int32_t& value : data.m_SGCXStamp) value = in.Int32();
  if (version >= kOrderSteps) {
    // ReadKeyedValues only adds or replaces, so entries already in the map would otherwise mix
    // with the stored ones. Data older than kOrderSteps leaves the map as it stands at this point.
    data.m_mapSGCX.clear();
    ReadKeyedValues(in, data.m_mapSGCX);
  }
  if (version >= kEnvelope)
    for (std::int32_t n = in.Count(8); n > 0; --n) {
      const std::int32_t floorId = in.Int32();
      data.m_setEnvGJ.insert({floorId, in.Int32()});
    }
  if (version >= kSplitAreas)
    for (std::int32_t n = in.Count(12); n > 0; --n) {
      const std::int32_t floorId = in.Int32();
      const std::int32_t tower = in.Int32();
      kvq::tower::Polygon area = ReadPolygon(in);
      // An area without points is read to keep the stream in step, but gets no entry in the map.
      if (!area.empty()) data.m_mapSplitArea[{floorId, tower}] = std::move(area);
    }
}

std::string WriteDota(const CPTowPre& data) {
  SectionWriter out;
  out.Int32(kSection.version);
  out.Count(data.m_vFlrTow.size());
  for (const auto& towers : data.m_vFlrTow) {
    out.Count(towers.size());
    for (const auto& [number, tower] : towers) WriteTower(out, tower);
  }
  for (std::size_t i = 0; i < data.m_vFlrTow.size(); ++i) {
    static const std::map<std::int32_t, std::int32_t> kNoJoints;
    // The reader expects exactly one joint list per floor of m_vFlrTow. When m_vFlrJDTow is
    // shorter, the floors beyond it write a count of zero; with 5 floors and 3 lists, floors 4 and
    // 5 do.
    const auto& joints = i < data.m_vFlrJDTow.size() ? data.m_vFlrJDTow[i] : kNoJoints;
    out.Count(joints.size());
    for (const auto& [joint, tower] : joints) {
      out.Int32(joint);
      out.Int32(tower);
    }
  }
  WriteKeyedValues(out, data.m_mapUserSet);
  WriteKeyedValues(out, data.m_mapTowMerge);
  out.Count(data.m_mapShade.size());
  for (const auto& [floor, polygons] : data.m_mapShade) {
    out.Int32(floor);
    out.Count(polygons.size());
    for (const auto& polygon : polygons) WritePolygon(out, polygon);
  }
  out.Count(data.m_mapTowPara.size());
  for (const auto& [tower, para] : data.m_mapTowPara) {
    out.Int32(tower);
    WritePara(out, para);
  }
  for (std::int32_t value : data.m_SGCXStamp) out.Int32(value);
  WriteKeyedValues(out, data.m_mapSGCX);
  out.Count(data.m_setEnvGJ.size());
  for (const auto& [floorId, member] : data.m_setEnvGJ) {
    out.Int32(floorId);
    out.Int32(member);
  }
  out.Count(data.m_mapSplitArea.size());
  for (const auto& [key, area] : data.m_mapSplitArea) {
    out.Int32(key.first);
    out.Int32(key.second);
    WritePolygon(out, area);
  }
  return out.bytes();
}

}  // namespace

namespace StructureTowerInfo {

void CPTowPre::SaveTowerData() const { kvq::services::WriteProjectSection(kSection, WriteDota(*this)); }

int CPTowPre::LoadTowerData() {
  // Any result other than kLoaded returns 0 and leaves m_bProjectData as it was.
  if (kvq::services::LoadProjectSection(kSection, *this, ReadDota) != kvq::services::SectionLoad::kLoaded) return 0;
  m_bProjectData = true;
  return 1;
}

}  // namespace StructureTowerInfo

namespace kvq::tower {

// Judges the stored section, not the data in memory, and loads no towers. A section that cannot be
// read or is shorter than a version number counts as not lacking grades.
bool StoredTowerDataLacksGrades() {
  std::string bytes;
  if (services::ReadProjectSection(kSection, bytes) != services::SectionLoad::kLoaded || bytes.size() < 4) return false;
  std::int32_t version = 0;
  // The version is the first thing WriteDota puts out, so the first four bytes are enough. They
  // are copied because a character buffer may not be read in place as an integer.
  std::memcpy(&version, bytes.data(), sizeof version);
  // Version 20140106 gives true; 20140728, which brought the grades, gives false.
  return version < kGradesAndShearSegments;
}

}  // namespace kvq::tower
