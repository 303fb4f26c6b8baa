// The floor outline interface file "FloorOutline.txt": per natural floor, the joints that carry
// members as numbered points and the grid lines that carry beams or walls as segments between
// them, for the computation of outer outlines outside the module.
#include "tower/Tower.h"

#include "building/ModelRelationData.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/NaturalFloors.h"
#include "services/SSStdioFile.h"

#include <set>
#include <vector>

namespace {

constexpr wchar_t kOutlineFile[] = L"FloorOutline.txt";

void WriteLine(CSSStdioFile& file, const wchar_t* format, auto... values) {
  CString line;
  line.Format(format, values...);
  file.WriteString(line.GetString());
}

// One floor's block; the floor's standard floor is current.
void WriteFloorBlock(CSSStdioFile& file, const ModelRelationData& host) {
  // Point numbers by joint (1-based; 0: the joint carries no member).
  std::vector<int> pointOf(host.joints.size() + 1, 0);
  int points = 0;
  for (std::size_t joint = 1; joint <= host.joints.size(); ++joint) {
    const int j = static_cast<int>(joint);
    if (!host.JointBeams(j).empty() || !host.JointWalls(j).empty() || !host.JointColumn(j).empty())
      pointOf[joint] = ++points;
  }
  WriteLine(file, L"%d", points);
  for (std::size_t joint = 1; joint <= host.joints.size(); ++joint)
    if (pointOf[joint] != 0)
      WriteLine(file, L"%-6d%g,%g", pointOf[joint], host.joints[joint - 1].x, host.joints[joint - 1].y);
  std::set<int> carrying;
  for (const kvqhost::HostBeam& beam : host.beams) carrying.insert(beam.grid);
  for (const kvqhost::HostWall& wall : host.walls) carrying.insert(wall.grid);
  // A grid line or joint number the floor's tables lack names point 0.
  auto pointAt = [&](int joint) {
    return joint >= 1 && static_cast<std::size_t>(joint) < pointOf.size() ? pointOf[static_cast<std::size_t>(joint)] : 0;
  };
  std::vector<const kvqhost::HostGrid*> segments;
  for (int grid : carrying)
    if (grid >= 1 && static_cast<std::size_t>(grid) <= host.grids.size()) segments.push_back(&host.grids[static_cast<std::size_t>(grid) - 1]);
  WriteLine(file, L"%d", static_cast<int>(segments.size()));
  int number = 0;
  for (const kvqhost::HostGrid* grid : segments)
    WriteLine(file, L"%-6d%5d,%5d", ++number, pointAt(grid->jointI), pointAt(grid->jointJ));
}

// A file that could not be made or finished: what happened, and no half file left behind.
void ReportNotWritten(const CSSStdioFile& file) {
  CString message;
  message.Format(LoadResString(kStrFloorOutlineNotWritten), kOutlineFile, file.Error().c_str());
  AfxMessageBox(message.GetString(), MB_OK | MB_ICONWARNING);
}

}  // namespace

void WriteFloorOutline() {
  CSSStdioFile file;
  if (!file.Open(kOutlineFile, CFile::modeCreate | CFile::modeWrite)) {
    ReportNotWritten(file);
    return;
  }
  ModelRelationData& host = *Get();
  const int floors = kvq::services::NaturalFloorCount();
  WriteLine(file, L"%d", floors);
  for (int floor = 1; floor <= floors; ++floor) {
    host.ReadFlr(kvq::services::NaturalFloorStandard(floor));
    WriteFloorBlock(file, host);
  }
  if (!file.Commit()) {
    ReportNotWritten(file);
    return;
  }
  file.Close();
  AfxMessageBox(LoadResString(kStrFloorOutlineWritten).GetString(), MB_OK);
}

void WriteDataForOutline() { WriteFloorOutline(); }
