// The design overwrites of an ETABS 2013 file under the American codes: the seismic frame type of
// every concrete frame object and the rebar cover of every labelled spandrel.
#include "building/KvqFloors.h"
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kParameters.h"
#include "host/HostApp.h"

#include <cstdint>
#include <cwchar>
#include <string>

namespace kvq::etabs {

namespace p = e2kparam;

namespace {

// The cover to the bars' centre that the beam cover is given with, mm.
constexpr double kCoverToBars = 22.5;
constexpr int kNodesPerFloor = 1000000;

const wchar_t* FrameTypeWord() {
  switch (kvqGetPvel(p::kFrameType)->Int()) {
    case 37702: return L"INTERMEDIATE";
    case 37703: return L"SPECIAL";
    default: return L"ORDINARY";
  }
}

void WriteConcreteFrames(E2kOutput& out) {
  const wchar_t* type = FrameTypeWord();
  out.file.Write(L"\n$ CONCRETE DESIGN OVERWRITES\n");
  std::wstring story;
  for (const EtabsLine& line : out.model.lines) {
    if (line.role == 1 || line.role == 2 || line.section.str().find(L'Q') != std::wstring::npos) continue;
    // A line of no story of its own takes the story of the line before it.
    if (line.story >= 0) story = StoryName(out.model, line.story == 0 ? -1 : line.story, line.tower);
    out.file.Print(L"CONCRETEDATA  \"%s\"  \"%s\"  TYPE \"%s\"\n", line.label.c_str(), story.c_str(), type);
  }
}

// The floor of a wall-beam label: its number (the label without "WB" and "E") over 1,000,000.
long LabelFloor(std::wstring label) {
  for (std::size_t at; (at = label.find(L"WB")) != std::wstring::npos;) label.erase(at, 2);
  for (std::size_t at; (at = label.find(L'E')) != std::wstring::npos;) label.erase(at, 1);
  return std::wcstol(label.c_str(), nullptr, 10) / kNodesPerFloor;
}

void WriteSpandrels(E2kOutput& out) {
  out.file.Write(L"\n$ SPANDREL DESIGN OVERWRITES\n");
  double cover = kvqGetPvel(p::kBeamCover)->Int() + kCoverToBars;
  for (const EtabsArea& area : out.model.areas) {
    if (area.areaKind != 1 || area.wallPart != 2 || area.story <= 0) continue;
    const std::wstring& label = area.pierSpandrel;
    if (label.find(L"WB") == std::wstring::npos) continue;
    // The spandrel is listed on the floor its label numbers it by.
    const long floor = LabelFloor(label);
    const int story = floor > 0 && floor != area.story && floor <= INT32_MAX ? static_cast<int>(floor) : area.story;
    const std::wstring storyName = StoryName(out.model, story, area.tower);
    int standardFloor = 0;
    kvqBzcByZrc(area.story, &standardFloor);
    if (const auto found = out.model.beamCoverByFloor.find(standardFloor); found != out.model.beamCoverByFloor.end())
      cover = found->second;
    out.file.Print(L"SPANDRELDATA  \"%s\" \"%s\"  COVERBOTLEFT %g  COVERTOPLEFT %g\n", label.c_str(), storyName.c_str(),
                   cover, cover);
    out.file.Print(L"SPANDRELDATA  \"%s\" \"%s\"  COVERBOTRIGHT %g  COVERTOPRIGHT %g\n", label.c_str(),
                   storyName.c_str(), cover, cover);
  }
}

}  // namespace

void WriteDesignOverwrites(E2kOutput& out) {
  if (out.model.options.version == 0 || QGetBuildingCodeType() != p::kAmericanCodes) return;
  WriteConcreteFrames(out);
  WriteSpandrels(out);
}

}  // namespace kvq::etabs
