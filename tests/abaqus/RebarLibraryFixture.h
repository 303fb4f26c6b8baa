#pragma once
// A design library for the rebar writers' tests, registered beside the test executable: it answers
// the bar, edge-member and wall-design calls from tables the test fills; and a fixture that writes
// the reinforcement file of a hand-made model into the test's folder and reads it back.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/RebarOutput.h"
#include "mfc/MessageBox.h"
#include "win/Modules.h"
#include "win/Paths.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace rebartest {

struct BarAnswer {
  int grade = 3;
  std::vector<float> areas, first, second;
};
using EdgeMember = kvqhost::EdgeMemberDesign;

struct Library {
  std::map<std::array<int, 4>, BarAnswer> bars;  // kind, floor, member index, position
  int wallData = 1;
  std::vector<int> edgeCounts;
  std::map<int, std::map<int, EdgeMember>> edgeMembers;  // floor index -> member index
  kvqhost::WallLabels labelsOfWallColumn;
  kvqhost::LabelInts segmentsOfLabel;
  kvqhost::LabelInts wallBeamsOfLabel;
  kvqhost::LabelLayers layersOfLabel;
  kvqhost::LabelValues designOfLabel;
};
inline Library& Tables() {
  static Library library;
  return library;
}

inline int BarPJ(int kind, int floor, int index, int position, int* grade, int* count, std::vector<float>* areas,
                 std::vector<float>* first, std::vector<float>* second) {
  const auto found = Tables().bars.find({kind, floor, index, position});
  if (found == Tables().bars.end()) return 0;
  *grade = found->second.grade;
  *count = static_cast<int>(found->second.areas.size());
  *areas = found->second.areas;
  *first = found->second.first;
  *second = found->second.second;
  return 1;
}

inline int EdgeMNum(int* floorCount, std::vector<int>* edgeCounts, kvqhost::WallLabels* labelsOfWallColumn,
                    kvqhost::LabelInts* segmentsOfLabel, kvqhost::LabelInts* wallBeamsOfLabel,
                    kvqhost::LabelLayers* layersOfLabel, kvqhost::LabelValues* designOfLabel) {
  const Library& t = Tables();
  *floorCount = static_cast<int>(t.edgeCounts.size());
  *edgeCounts = t.edgeCounts;
  *labelsOfWallColumn = t.labelsOfWallColumn;
  *segmentsOfLabel = t.segmentsOfLabel;
  *wallBeamsOfLabel = t.wallBeamsOfLabel;
  *layersOfLabel = t.layersOfLabel;
  *designOfLabel = t.designOfLabel;
  return t.wallData;
}

inline int WallEdgeMPJofFloor(int floor, std::map<int, int>* presence, std::map<int, int>* grade,
                              std::map<int, std::vector<float>>* legLengths, std::map<int, float>* totalArea,
                              std::map<int, std::vector<int>>* legWalls,
                              std::map<int, std::vector<kvqhost::EdgeLeg>>* legs) {
  const auto found = Tables().edgeMembers.find(floor);
  if (found == Tables().edgeMembers.end()) return 0;
  kvqhost::FillEdgeMemberMaps(found->second, presence, grade, legLengths, totalArea, legWalls, legs);
  return 1;
}

// Registers the library with the three procedures and empty tables.
inline void InstallLibrary() {
  wchar_t executable[2048];
  GetModuleFileNameW(nullptr, executable, 2048);
  kvq::RegisterInProcessLibrary(kvq::ToFsPath(executable).parent_path() / "omber.dll",
                                {{"BarPJ", reinterpret_cast<FARPROC>(&BarPJ)},
                                 {"EdgeMNum", reinterpret_cast<FARPROC>(&EdgeMNum)},
                                 {"WallEdgeMPJofFloor", reinterpret_cast<FARPROC>(&WallEdgeMPJofFloor)}});
  Tables() = Library{};
}

inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

class RebarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLibrary();
    writer.SetJobFolder(CString((kvq::FromFsPath(std::filesystem::current_path()) + L"/").c_str()));
    writer.SetUnitFactors(0.001, 0.001, 0.001);  // m, kN, t
    kvqhost::ClearMessageBoxes();
  }
  // The reinforcement file as WriteRebar writes it.
  std::string WriteRebar() {
    {
      auto out = kvq::TextStream::Open(L"rebar.inp", L"wt");
      writer.WriteRebar(*out, model);
    }
    return kvqtest::ReadBytes("rebar.inp");
  }
  std::string WriteDefaults() {
    {
      auto out = kvq::TextStream::Open(L"defaults.inp", L"wt");
      writer.WriteWallRebarLayers(*out, model);
    }
    return kvqtest::ReadBytes("defaults.inp");
  }
  void AddNode(int id, double x, double y) {
    kvq::abaqus::DmNode node;
    node.id = id;
    node.x = x;
    node.y = y;
    model.m_mapNode[id] = node;
  }
  void AddShell(int id, int wall, const wchar_t* material, int thickness, int segment = 0) {
    kvq::abaqus::DmShellElem shell;
    shell.id = id;
    shell.wallId = wall;
    shell.material = material;
    shell.thickness = thickness;
    shell.extra = segment;
    model.m_mapWallShellElem[id] = shell;
  }

  kvq::abaqus::AbaqusInpWriter writer;
  kvq::abaqus::DataModel model;
  kvqtest::LogRecorder log;
};

}  // namespace rebartest
