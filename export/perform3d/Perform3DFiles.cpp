// The PERFORM-3D folder tree's files.
#include "export/perform3d/Perform3DFiles.h"

#include "export/common/CoordinateRounding.h"
#include "export/common/ExportText.h"
#include "win/Paths.h"

#include <functional>
#include <system_error>

namespace kvq::perform3d {

namespace {

namespace fs = std::filesystem;
using kvq::exporter::ExportTextFile;
using kvq::exporter::MillimetresText;

constexpr wchar_t kTitle[] = L"PF3D.200 - %s\n";
constexpr wchar_t kElementFolder[] = L"Element";

fs::path SubFolder(const fs::path& folder, const wchar_t* name) {
  fs::path sub = folder / kvq::ToFsPath(name);
  std::error_code ignored;
  fs::create_directory(sub, ignored);
  return sub;
}

// One titled file, its rows written by `rows`.
bool WriteTitledFile(const fs::path& file, const std::wstring& title,
                     const std::function<void(ExportTextFile&)>& rows) {
  ExportTextFile text(file);
  text.Print(kTitle, title.c_str());
  rows(text);
  return text.Commit();
}

void PrintPoint(ExportTextFile& text, const Perform3DPoint& p) {
  text.Write(MillimetresText(p.x) + L"," + MillimetresText(p.y) + L"," + MillimetresText(p.z));
}

bool WriteFrameGroups(const FrameGroups& groups, const fs::path& elements) {
  for (const auto& [name, members] : groups) {
    const bool written =
        WriteTitledFile(elements / kvq::ToFsPath(name + L".txt"), name, [&members = members](ExportTextFile& text) {
          for (const Perform3DFrameElement& element : members) {
            PrintPoint(text, element.start);
            text.Write(L",");
            PrintPoint(text, element.end);
            text.Write(L"\n");
          }
        });
    if (!written) return false;
  }
  return true;
}

bool WriteLoadFile(const Perform3DLoads& loads, const fs::path& folder, const std::wstring& title) {
  if (loads.points.empty()) return true;
  return WriteTitledFile(folder / kvq::ToFsPath(title + L".txt"), title, [&](ExportTextFile& text) {
    for (std::size_t k = 0; k < loads.points.size(); ++k) {
      const auto& v = loads.values[k];
      PrintPoint(text, loads.points[k]);
      text.Print(L",%.0f,%.0f,%.0f,%.0f,%.0f,%.0f\n", v[0], v[1], v[2], v[3], v[4], v[5]);
    }
  });
}

}  // namespace

bool WritePerform3DNodeFile(const Perform3DModel& model, const fs::path& folder) {
  return WriteTitledFile(SubFolder(folder, L"Nodes Only") / "Node.txt", L"Node", [&](ExportTextFile& text) {
    for (const Perform3DPoint& point : model.nodePoints) {
      PrintPoint(text, point);
      text.Write(L"\n");
    }
  });
}

bool WritePerform3DWallFiles(const Perform3DModel& model, const fs::path& folder) {
  if (model.wallGroups.empty()) return true;
  const fs::path elements = SubFolder(folder, kElementFolder);
  for (const auto& [name, walls] : model.wallGroups) {
    const bool written =
        WriteTitledFile(elements / kvq::ToFsPath(name + L".txt"), name, [&walls = walls](ExportTextFile& text) {
          for (const Perform3DWallElement& wall : walls) {
            // Bottom start, bottom end, top start, top end.
            for (std::size_t k : {0u, 1u, 3u, 2u}) {
              if (k != 0) text.Write(L",");
              PrintPoint(text, wall.corners[k]);
            }
            text.Write(L"\n");
          }
        });
    if (!written) return false;
  }
  return true;
}

bool WritePerform3DFrameFiles(const Perform3DModel& model, const fs::path& folder) {
  if (model.beamGroups.empty() && model.columnGroups.empty() && model.braceGroups.empty()) return true;
  const fs::path elements = SubFolder(folder, kElementFolder);
  return WriteFrameGroups(model.beamGroups, elements) && WriteFrameGroups(model.columnGroups, elements) &&
         WriteFrameGroups(model.braceGroups, elements);
}

bool WritePerform3DMassFile(const Perform3DModel& model, const fs::path& folder) {
  return WriteTitledFile(SubFolder(folder, L"Masses") / "JdMass.txt", L"JdMass", [&](ExportTextFile& text) {
    for (const auto& [id, mass] : model.massPoints) {
      PrintPoint(text, mass.at);
      text.Print(L",%.0f,%.0f,%.0f,0,0,%.0f\n", double{mass.masses[0]} * 1000, double{mass.masses[1]} * 1000,
                 double{mass.masses[2]} * 1000, mass.rotational);
    }
  });
}

bool WritePerform3DLoadFiles(const Perform3DModel& model, const fs::path& folder) {
  const fs::path loads = SubFolder(folder, L"Nodal Loads");
  return WriteLoadFile(model.deadLoads, loads, L"JdDeadLoad") && WriteLoadFile(model.liveLoads, loads, L"JdLiveLoad");
}

bool WritePerform3DFiles(const Perform3DModel& model, const fs::path& folder) {
  return WritePerform3DNodeFile(model, folder) && WritePerform3DWallFiles(model, folder) &&
         WritePerform3DFrameFiles(model, folder) && WritePerform3DMassFile(model, folder) &&
         WritePerform3DLoadFiles(model, folder);
}

}  // namespace kvq::perform3d
