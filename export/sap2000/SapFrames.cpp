// The frame objects of beams, columns and braces: connectivity, materials and sections, local
// axes, modifiers, temperatures, insertion points, releases, rigid ends, loads and groups.
#include "export/sap2000/SapFrames.h"
#include "export/common/CoordinateRounding.h"
#include "export/sap2000/SapSections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>

namespace kvq::sap2000 {

namespace {

constexpr float kShortestFrame = 10;  // mm
constexpr float kSmallestRigidEnd = 0.001f;
constexpr float kSmallestAngle = 1;  // degrees
constexpr float kSmallestOffset = 5;  // mm
constexpr float kDegrees = 0.017453f;

enum ReleaseCode { kMomentsReleased = 1, kAxialReleased = 2 };

// What a frame is made of: a segment or a whole bar.
struct FrameSource {
  int id = 0, nodeI = 0, nodeJ = 0;
  float length = 0;
  std::array<float, 3> xyzI{}, xyzJ{};
  std::array<int, 6> endOffsets{};
  int releaseI = 0, releaseJ = 0;
  float rigidI = 0, rigidJ = 0;
  const std::vector<ExportMemberLoad>* loads = nullptr;
  const ExportSegment* segment = nullptr;  // a beam segment's haunches
};

void AddReleases(SapModel& model, int frame, int releaseI, int releaseJ) {
  SapFrameRelease release{L"No", L"No", L"No", L"No", L"No", L"No"};
  bool set = false;
  const auto apply = [&](int code, std::size_t first) {
    if (code == kMomentsReleased) release[first + 1] = release[first + 2] = L"Yes";
    if (code == kAxialReleased) release[first] = L"Yes";
    set = set || code == kMomentsReleased || code == kAxialReleased;
  };
  apply(releaseI, 0);
  apply(releaseJ, 3);
  if (set) model.frameReleases.try_emplace(frame, release);
}

std::optional<int> AddFrame(const ExportModel& exportModel, SapModel& model, const ExportBar& parent,
                            const FrameSource& source, int memberKind) {
  const std::optional<int> jointI = AddSapJointOf(exportModel, model, source.nodeI);
  const std::optional<int> jointJ = AddSapJointOf(exportModel, model, source.nodeJ);
  if (!jointI || !jointJ) return std::nullopt;
  if (memberKind != kBeamMember) AddToStageGroup(model, parent.stage, *jointI, kJointObject);
  SapFrame frame;
  frame.id = source.id;
  frame.jointI = *jointI;
  frame.jointJ = *jointJ;
  const auto centroid = [&source](std::size_t k) {
    const double sum = static_cast<double>(source.xyzI[k]) + static_cast<double>(source.xyzJ[k]);
    return kvq::exporter::NearestTenthMillimetre(sum / 2);
  };
  frame.centroidX = centroid(0);
  frame.centroidY = centroid(1);
  frame.centroidZ = centroid(2);
  frame.length = static_cast<int>(source.length);
  model.frames.try_emplace(frame.id, frame);
  AssignFrameProperties(exportModel, model, parent, frame, memberKind);
  const ExportSection* section = kvq::exporter::FindExportRecord(exportModel.sections, parent.sectionId, L"sections");
  if (section) {
    if (source.segment) AddHaunchedBeamSection(model, *source.segment, *section, frame.id);
    AddFrameInsertionPoint(model, *section, parent.rotationAngle, source.endOffsets, frame.id);
  }
  AddFrameLoads(model, frame.id, source.length, *source.loads, memberKind);
  AddReleases(model, frame.id, source.releaseI, source.releaseJ);
  if (std::fabs(source.rigidI) > kSmallestRigidEnd || std::fabs(source.rigidJ) > kSmallestRigidEnd)
    model.frameEndOffsets.try_emplace(frame.id, std::array<float, 2>{source.rigidI, source.rigidJ});
  if (model.settings.elastoPlastic != 0) AddFrameHinges(exportModel, model, parent, frame.id);
  return frame.id;
}

}  // namespace

std::optional<int> AddFrameFromSegment(const ExportModel& exportModel, SapModel& model, const ExportBar& parent,
                                       const ExportSegment& segment, int memberKind) {
  FrameSource source{segment.id,       segment.nodeI,       segment.nodeJ,       segment.length,
                     segment.nodeIXyz, segment.nodeJXyz,    segment.endOffsets,  segment.releaseI,
                     segment.releaseJ, segment.rigidLengthI, segment.rigidLengthJ, &segment.memberLoads,
                     memberKind == kBeamMember ? &segment : nullptr};
  return AddFrame(exportModel, model, parent, source, memberKind);
}

std::optional<int> AddFrameFromBar(const ExportModel& exportModel, SapModel& model, const ExportBar& bar,
                                   int memberKind) {
  FrameSource source{bar.id,       bar.nodeI,        bar.nodeJ,        bar.length,       bar.nodeIXyz,
                     bar.nodeJXyz, bar.endOffsets,   bar.releaseI,     bar.releaseJ,     bar.rigidLengthI,
                     bar.rigidLengthJ, &bar.memberLoads, nullptr};
  return AddFrame(exportModel, model, bar, source, memberKind);
}

int AssignFrameProperties(const ExportModel& exportModel, SapModel& model, const ExportBar& parent, const SapFrame& frame,
                          int memberKind) {
  // The materials of an export material and usage are made by its first frame; the later ones take
  // their names as that one got them.
  static const std::vector<std::wstring> kNoMaterials;
  const std::vector<std::wstring>* materials = &kNoMaterials;
  if (const ExportMaterial* material =
          kvq::exporter::FindExportRecord(exportModel.materials, parent.materialId, L"materials")) {
    const int usage = parent.generated != 0 ? 3 : 0;
    auto names = model.frameMaterialNames.find({parent.materialId, usage});
    if (names == model.frameMaterialNames.end())
      names = model.frameMaterialNames.emplace(std::pair{parent.materialId, usage}, AddMaterials(exportModel, model, *material, usage)).first;
    materials = &names->second;
  }
  if (const ExportSection* section =
          kvq::exporter::FindExportRecord(exportModel.sections, parent.sectionId, L"sections")) {
    std::wstring name = AddFrameSection(model, *section, memberKind, *materials);
    if (model.settings.eurocode != 0)
      name = AddRebarVariantSections(exportModel, model, name, parent.floor, parent.barKind);
    AddConcreteRebarRow(exportModel, model, memberKind, name, parent.floor);
    model.frameSectionAssignments.try_emplace(frame.id, name);
  }
  const float angle = memberKind == kColumnMember ? 90 - parent.rotationAngle : 0.0f;
  if (std::fabs(angle) > kSmallestAngle) model.frameLocalAxes.try_emplace(frame.id, angle);
  auto temperature = model.jointTemperatures.find(parent.nodeI);
  if (temperature == model.jointTemperatures.end()) temperature = model.jointTemperatures.find(parent.nodeJ);
  if (temperature != model.jointTemperatures.end()) model.frameTemperatures.try_emplace(frame.id, temperature->second);
  const float factor = parent.stiffnessFactor;
  if (factor != 1.0f && (model.settings.modelType != 0 || factor >= 1.0f)) model.frameModifiers.try_emplace(frame.id, factor);
  AddToStageGroup(model, parent.stage, frame.id, kFrameObject);
  return frame.id;
}

void AddFrameInsertionPoint(SapModel& model, const ExportSection& section, float rotationAngle,
                            const std::array<int, 6>& endOffsets, int frame) {
  const auto d = [&section](std::size_t k) { return k < section.dims.size() ? static_cast<double>(section.dims[k]) : 0.0; };
  double cx = section.baryCenterX, cy = section.baryCenterY;
  if (section.steelShapeCode == 28) {  // a rolled angle
    const double x = cx;
    cx = cy + (d(2) - d(1)) / 2;
    cy = -x;
  }
  if (section.shapeType == 28 || section.shapeType == 29) cy += (d(2) - d(4)) / 2;
  const double a = static_cast<double>(rotationAngle * kDegrees);
  const double dx = cx * std::cos(a) + cy * std::sin(a);
  const double dy = -cx * std::sin(a) + cy * std::cos(a);
  std::array<int, 6> joints{};
  for (std::size_t end = 0; end < 2; ++end) {
    const std::size_t at = end * 3;
    using kvq::exporter::NearestMillimetreInt;
    joints[at] = NearestMillimetreInt(static_cast<float>(endOffsets[at]) + static_cast<float>(dx));
    joints[at + 1] = NearestMillimetreInt(static_cast<float>(endOffsets[at + 1]) + static_cast<float>(dy));
    joints[at + 2] = endOffsets[at + 2];
  }
  if (std::any_of(joints.begin(), joints.end(), [](int v) { return std::abs(v) > kSmallestOffset; }))
    model.frameInsertionPoints.try_emplace(frame, joints);
}

namespace {

// Makes the frames of a table's records in order; with the members freed, each record goes once its
// frames are made.
template <class Record, class Make>
void TakeEach(std::map<int, Record>& table, ExportMembers members, Make make) {
  for (auto at = table.begin(); at != table.end();) {
    make(at->second);
    at = members == ExportMembers::kFreed ? table.erase(at) : std::next(at);
  }
}

}  // namespace

void AddBeamFrames(ExportModel& exportModel, SapModel& model, ExportMembers members) {
  TakeEach(exportModel.beamSegments, members, [&](const ExportSegment& segment) {
    if (segment.length < kShortestFrame) return;
    const ExportBar* parent = kvq::exporter::FindExportRecord(exportModel.beams, segment.parentId, L"beams");
    if (!parent) return;
    if (!parent->wallBeamPanels.empty() && model.settings.couplingBeamsAsShells != 0) {
      // The coupling beam is meshed as shells by the wall step.
      const kvq::exporter::ExportArea& panel = parent->wallBeamPanels.front();
      exportModel.walls.try_emplace(panel.id, panel);
      return;
    }
    AddFrameFromSegment(exportModel, model, *parent, segment, kBeamMember);
  });
  if (members == ExportMembers::kFreed) exportModel.beams.clear();
}

void AddColumnFrames(ExportModel& exportModel, SapModel& model, ExportMembers members) {
  TakeEach(exportModel.columnSegments, members, [&](const ExportSegment& segment) {
    if (segment.length < kShortestFrame) return;
    const ExportBar* parent = kvq::exporter::FindExportRecord(exportModel.columns, segment.parentId, L"columns");
    if (!parent || !AddFrameFromSegment(exportModel, model, *parent, segment, kColumnMember)) return;
    AddToFloorGroups(model, segment.id, false, parent->floor);
  });
  if (members == ExportMembers::kFreed) exportModel.columns.clear();
}

void AddBraceFrames(ExportModel& exportModel, SapModel& model, ExportMembers members) {
  TakeEach(exportModel.braces, members, [&](const ExportBar& brace) {
    if (brace.length < kShortestFrame) return;
    if (brace.hasLink == 1 && brace.linkKind != 0) {
      AddNonlinearLink(exportModel, model, {brace.linkKind, brace.linkProps, brace.linkNodeI, brace.linkNodeJ});
      return;
    }
    if (!AddFrameFromBar(exportModel, model, brace, kBraceMember)) return;
    AddToFloorGroups(model, brace.id, false, brace.floor);
  });
  if (members == ExportMembers::kFreed) exportModel.braceSegments.clear();
}

}  // namespace kvq::sap2000
