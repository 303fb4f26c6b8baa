// The geometric frame of the .e2k file: stories (plain or per tower), grid systems, diaphragms and
// point coordinates, and the story names the other sections use.
#include "export/common/CoordinateRounding.h"
#include "export/etabs/E2kFile.h"
#include "win/Format.h"

#include <algorithm>
#include <cstdlib>

namespace kvq::etabs {

namespace {

bool StoryHasTower(const EtabsStory& story, int tower) {
  return std::find(story.towers.begin(), story.towers.end(), tower) != story.towers.end();
}

// Levels and heights are positions: written to the nearest tenth of a millimetre.
void PrintStory(kvq::exporter::ExportTextFile& file, int key, const EtabsStory& story) {
  using kvq::exporter::MillimetresText;
  if (key == 0)
    file.Print(L"STORY \"BASE\"  ELEV %s\n", MillimetresText(story.elevation).c_str());
  else
    file.Print(L"STORY \"STORY%d\"  HEIGHT %s  MASTERSTORY \"Yes\"  \n", key, MillimetresText(story.height).c_str());
}

}  // namespace

void WriteStories(E2kOutput& out) {
  out.file.Write(L"\n$ STORIES - IN SEQUENCE FROM TOP\n");
  for (auto story = out.model.floors.rbegin(); story != out.model.floors.rend(); ++story)
    PrintStory(out.file, story->first, story->second);
}

void WriteTowerStories(E2kOutput& out) {
  out.file.Write(L"\n$ TOWERS\n");
  for (int t = 1; t <= out.model.towerCount; ++t) out.file.Print(L"  TOWER \"T%d\"  \n", t);
  out.file.Write(L"\n$ STORIES - IN SEQUENCE FROM TOP - FOR EACH TOWER\n");
  // A tower's list runs from its highest story down to the base, the stories of the podium below it
  // included: a tower standing on the podium is anchored there, and its lowest objects stand on a
  // story of its own list.
  for (int t = 1; t <= out.model.towerCount; ++t) {
    int top = -1;
    for (const auto& [key, record] : out.model.floors)
      if (key > 0 && StoryHasTower(record, t)) top = key;
    if (top < 0) continue;
    bool highest = true;
    for (auto story = out.model.floors.rbegin(); story != out.model.floors.rend(); ++story) {
      const auto& [key, record] = *story;
      if (key > top) continue;
      if (key == 0) {
        PrintStory(out.file, key, record);
        continue;
      }
      out.file.Print(L"STORY \"STORY%d\"  HEIGHT %s  MASTERSTORY \"Yes\"  ", key,
                     kvq::exporter::MillimetresText(record.height).c_str());
      if (highest) out.file.Print(L" TOWER \"T%d\"  ", t);
      out.file.Write(L"\n");
      highest = false;
    }
  }
}

void WriteGrids(E2kOutput& out) {
  out.file.Write(L"\n$ GRIDS\n");
  if (out.model.towerCount < 2) {
    out.file.Write(L"GRIDSYSTEM \"G1\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \n");
    return;
  }
  for (int t = 1; t <= out.model.towerCount; ++t)
    out.file.Print(L"GRIDSYSTEM \"G1\"  TOWER \"T%d\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \n", t);
}

void WriteDiaphragms(E2kOutput& out) {
  out.file.Write(L"\n$ DIAPHRAGM NAMES\n");
  out.model.diaphragmByNode.clear();
  int n = 0;
  for (const auto& [id, node] : out.model.allNodes) {
    if (node.diaphragm >= 0 || node.diaphragm == kUnset) continue;
    out.model.diaphragmByNode[id] = ++n;
    out.file.Print(L"DIAPHRAGM \"D%d\" TYPE RIGID\n", n);
  }
}

void WritePointCoordinates(E2kOutput& out) {
  out.file.Write(L"\n$ POINT COORDINATES\n");
  using kvq::exporter::TenthsAsMillimetresText;
  // An offset below its story of less than 9.5 mm is no offset: the point lies on the story.
  constexpr int kLeastStoryOffsetTenths = 95;
  for (const auto& [key, number] : out.model.points) {
    const std::wstring x = TenthsAsMillimetresText(key.x), y = TenthsAsMillimetresText(key.y);
    if (std::abs(key.dz) >= kLeastStoryOffsetTenths)
      out.file.Print(L"POINT \"%d\"  %s %s %s\n", number, x.c_str(), y.c_str(), TenthsAsMillimetresText(key.dz).c_str());
    else
      out.file.Print(L"POINT \"%d\"  %s %s\n", number, x.c_str(), y.c_str());
  }
}

std::wstring StoryName(const EtabsModel& model, int story, int tower) {
  const int t = tower == 0 ? 1 : tower;
  if (model.options.version != 0 && model.towerCount > 1)
    return story == -1 ? kvq::FormatWide(L"T%d-BASE", t) : kvq::FormatWide(L"T%d-STORY%d", t, story);
  return story == -1 ? std::wstring(L"BASE") : kvq::FormatWide(L"STORY%d", story);
}

const std::wstring& StoryNames::Of(int story, int tower) {
  const auto [name, added] = names_.try_emplace({story, tower});
  if (added) name->second = StoryName(model_, story, tower);
  return name->second;
}

}  // namespace kvq::etabs
