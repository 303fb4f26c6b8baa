// Beams the generation turned into shells: each beam's shell representation becomes a beam-shell
// record with its mesh points in rows, its four-point cells, its corner points, its grades and the
// section values the design library gives for the beam.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/BeamShellSection.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr const char* kBeamSectionsProcedure = "BeamLL";
constexpr int kPointsPerFloor = 1000000;
// Points whose heights differ by no more than this lie in one row (mm).
constexpr double kRowHeightTolerance = 1.0;

using PointRow = std::vector<DmShellPoint>;

// The rebar grade names of beam shells by grade code; any other code "HPB300".
CString BeamShellRebarName(int gradeCode) {
  switch (gradeCode) {
    case 2: return L"HRB335";
    case 3: return L"HRB400";
    case 4: return L"HRB500";
    case 5: return L"CRB550";
    case 6: return L"HPB235";
    default: return L"HPB300";
  }
}

struct LibrarySections {
  kvqhost::BeamLabels labels;
  kvqhost::SectionValues values;
};

// The library's numbers for a beam (by floor and member number - 1); none without data.
const std::vector<double>* SectionNumbersOf(const LibrarySections& library, int floor, int memberNumber) {
  const auto onFloor = library.labels.find(floor);
  if (onFloor == library.labels.end()) return nullptr;
  const auto label = onFloor->second.find(memberNumber - 1);
  if (label == onFloor->second.end()) return nullptr;
  const auto numbers = library.values.find(label->second);
  return numbers == library.values.end() ? nullptr : &numbers->second;
}

// The points by height: the first row runs to the first height step above the tolerance, the rest
// is cut into rows of the first row's length (the last may be shorter); each row by distance.
std::vector<PointRow> PointRows(PointRow points) {
  const auto height = [](const DmShellPoint& p) { return p.plane[1]; };
  std::stable_sort(points.begin(), points.end(),
                   [&](const DmShellPoint& a, const DmShellPoint& b) { return height(a) < height(b); });
  std::size_t rowLength = 1;
  while (rowLength < points.size() &&
         std::abs(height(points[rowLength]) - height(points[rowLength - 1])) <= kRowHeightTolerance)
    ++rowLength;
  std::vector<PointRow> rows;
  for (std::size_t start = 0; start < points.size(); start += rowLength) {
    const std::size_t end = std::min(points.size(), start + rowLength);
    rows.emplace_back(points.begin() + static_cast<std::ptrdiff_t>(start),
                      points.begin() + static_cast<std::ptrdiff_t>(end));
    std::stable_sort(rows.back().begin(), rows.back().end(),
                     [](const DmShellPoint& a, const DmShellPoint& b) { return a.plane[0] < b.plane[0]; });
  }
  return rows;
}

// Corners (first of the first row, point m - 1 of the first row, last and first of the last row,
// m the last row's length) and one cell per neighbouring rows and position up to the shortest row.
void AddCellsAndCorners(DmBeamShell& record, const std::vector<PointRow>& rows) {
  const PointRow& first = rows.front();
  const PointRow& last = rows.back();
  record.cornerPoints = {first.front().id, first[last.size() - 1].id, last.back().id, last.front().id};
  std::size_t shortest = first.size();
  for (const PointRow& row : rows) shortest = std::min(shortest, row.size());
  for (std::size_t r = 0; r + 1 < rows.size(); ++r)
    for (std::size_t k = 0; k + 1 < shortest; ++k)
      record.cells.push_back({rows[r + 1][k], rows[r + 1][k + 1], rows[r][k + 1], rows[r][k]});
}

}  // namespace

void FeaInfoReader::ReadBeamsAsShells(DataModel& model, const CPDataSS& store) {
  LibrarySections library;
  if (m_hRcDesignLib != nullptr || LoadRcDesignLib() != 0) {
    const auto beamSections =
        reinterpret_cast<kvqhost::BeamLLProc>(GetProcAddress(m_hRcDesignLib, kBeamSectionsProcedure));
    int libraryValue = 0;
    if (beamSections != nullptr) beamSections(&libraryValue, &library.labels, &library.values);
  }

  int unnumbered = 0;  // points without a node, across the run
  for (const auto& [id, beam] : store.beams) {
    if (beam.shellWall == nullptr || beam.shellWall->mesh == nullptr || beam.shellWall->mesh->points.empty()) continue;
    const CPWA& shell = *beam.shellWall;
    DmBeamShell record;
    record.tower = beam.tower;
    record.memberNumber = beam.numberOnFloor;
    record.floor = beam.floor;
    record.stage = beam.constructionStage;
    record.thickness = static_cast<float>(shell.thickness) / 1000;
    record.rebarGrade1 = record.rebarGrade2 = BeamShellRebarName(0);
    if (const std::vector<double>* numbers = SectionNumbersOf(library, beam.floor, beam.numberOnFloor)) {
      if (numbers->size() >= 2)
        record.rebarGrade1 = record.rebarGrade2 = BeamShellRebarName(static_cast<int>((*numbers)[1]));
      if (!TakeSectionValues(record, *numbers))
        LogWarning(LoadResString(kStrAbaqusBeamShellValuesShort).GetString(), beam.floor, beam.numberOnFloor,
                   static_cast<int>(numbers->size()));
    }
    const float grade = beam.material != nullptr ? beam.material->concreteGrade : 0.0f;
    record.concreteGrade.Format(L"C%d", static_cast<int>(grade));

    std::vector<Point3f> positions;
    shell.MeshNodeCoords(positions);
    const std::vector<model::MeshPoint>& meshPoints = shell.mesh->points;
    PointRow points;
    for (std::size_t i = 0; i < meshPoints.size() && i < positions.size(); ++i) {
      const model::MeshPoint& mp = meshPoints[i];
      DmShellPoint point;
      point.id = mp.nodeId != 0 ? mp.nodeId : -(beam.floor * kPointsPerFloor + ++unnumbered);
      point.floor = beam.floor;
      point.xyz = {positions[i].x, positions[i].y, positions[i].z};
      point.plane = {mp.x, mp.y, mp.z};
      model.m_mapBeamShellPoint.try_emplace(
          {point.id, point.floor},
          std::vector<float>{static_cast<float>(point.floor), positions[i].x, positions[i].y, positions[i].z});
      points.push_back(point);
    }
    if (!points.empty()) AddCellsAndCorners(record, PointRows(std::move(points)));
    model.m_mapBeamShell[beam.floor].push_back(std::move(record));
  }
}

}  // namespace kvq::abaqus
