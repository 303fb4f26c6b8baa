// Fibre hinges at the member ends of the frames on the hinge floors of an elasto-plastic run: the
// end's reinforcement and fibres of the section's shapes, equal fibre sets sharing one definition.
#include "export/sap2000/SapFrames.h"
#include "export/sap2000/SapHinges.h"
#include "export/sap2000/SapSections.h"

#include <algorithm>
#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr int kRectangleDivisions = 8;
constexpr double kSameFibre = 1e-6;
constexpr double kQuarterTurnTolerance = 1;  // degrees

bool SameFibre(const SapFiber& a, const SapFiber& b) {
  return std::fabs(double{a.area} - b.area) <= kSameFibre && std::fabs(double{a.coord3} - b.coord3) <= kSameFibre &&
         std::fabs(double{a.coord2} - b.coord2) <= kSameFibre && a.material == b.material;
}

std::vector<SapFiber> RectangleFibres(const SapFrameSection& s) {
  std::vector<SapFiber> fibres;
  const double t2 = s.t2, t3 = s.t3;
  const auto area = static_cast<float>(t2 * t3 * 0.015625);
  for (int j = 0; j < kRectangleDivisions; ++j)
    for (int i = 0; i < kRectangleDivisions; ++i)
      fibres.push_back({s.material, static_cast<float>((i + 0.5) * t2 / kRectangleDivisions - t2 / 2),
                        static_cast<float>((j + 0.5) * t3 / kRectangleDivisions - t3 / 2), area});
  return fibres;
}

std::vector<SapFiber> BoxFibres(const SapFrameSection& s) {
  const double t2 = s.t2, t3 = s.t3, tf = s.tf, tw = s.tw;
  const auto web = static_cast<float>(tw * t3), flange = static_cast<float>((t2 - 2 * tw) * tf);
  return {{s.material, static_cast<float>((tw - t2) / 2), 0, web},
          {s.material, static_cast<float>((t2 - tw) / 2), 0, web},
          {s.material, 0, static_cast<float>(t3 / 2), flange},
          {s.material, 0, static_cast<float>(-t3 / 2), flange}};
}

std::vector<SapFiber> IShapeFibres(const SapFrameSection& s) {
  const double t3 = s.t3, tf = s.tf, tfb = s.tfb;
  const auto top = static_cast<float>((t3 - tf) / 2), bottom = static_cast<float>((tfb - t3) / 2);
  const auto topArea = static_cast<float>(double{s.t2} * tf), bottomArea = static_cast<float>(double{s.t2b} * tfb);
  const auto webArea = static_cast<float>((t3 - tf - tfb) * s.tw);
  if (std::fabs(s.rotation - 90.0) <= kQuarterTurnTolerance)
    return {{s.material, top, 0, topArea}, {s.material, bottom, 0, bottomArea}, {s.material, 0, 0, webArea}};
  return {{s.material, 0, top, topArea}, {s.material, 0, bottom, bottomArea}, {s.material, 0, 0, webArea}};
}

// The section's shapes: a designer section's, or the one frame section of that name.
std::vector<SapFrameSection> SectionShapes(const SapModel& model, int sectionId) {
  auto named = model.sectionNames.find(sectionId);
  if (named == model.sectionNames.end()) return {};
  const std::wstring& name = named->second;
  if (name.find(L"SD") != std::wstring::npos) {
    auto found = model.designerSections.find(name);
    return found == model.designerSections.end() ? std::vector<SapFrameSection>{} : found->second.shapes;
  }
  auto found = model.frameSections.find(name);
  return found == model.frameSections.end() ? std::vector<SapFrameSection>{} : std::vector{found->second};
}

// The definition holding these fibres: the first equal one, else a new "HANG<n>".
std::wstring FiberHingeDefinition(SapModel& model, int totalArea, const std::vector<SapFiber>& fibres) {
  for (const SapFiberHinge& hinge : model.fiberHinges)
    if (hinge.totalArea == totalArea && hinge.fibres.size() == fibres.size() &&
        std::equal(fibres.begin(), fibres.end(), hinge.fibres.begin(), SameFibre))
      return hinge.name;
  std::wstring name = L"HANG" + std::to_wstring(model.hingeCounter++);
  model.fiberHinges.push_back({name, totalArea, fibres});
  return name;
}

}  // namespace

std::vector<SapFiber> ShapeFibres(const std::vector<SapFrameSection>& shapes) {
  std::vector<SapFiber> fibres;
  if (shapes.empty() || shapes.front().shape != L"Rectangular") return fibres;
  for (const SapFrameSection& shape : shapes) {
    std::vector<SapFiber> more;
    if (shape.shape == L"Rectangular")
      more = RectangleFibres(shape);
    else if (shape.shape == L"Box/Tube")
      more = BoxFibres(shape);
    else if (shape.shape == L"\"I/Wide Flange\"")
      more = IShapeFibres(shape);
    fibres.insert(fibres.end(), more.begin(), more.end());
  }
  return fibres;
}

void AddFrameHinges(const ExportModel&, SapModel& model, const ExportBar& parent, int frameNumber) {
  const std::vector<int>& floors = model.settings.hingeFloors;
  if (std::find(floors.begin(), floors.end(), parent.floor) == floors.end()) return;
  auto frame = model.frames.find(frameNumber);
  if (frame == model.frames.end()) return;
  const std::vector<SapFiber> sectionFibres = ShapeFibres(SectionShapes(model, parent.sectionId));
  const struct {
    int node;
    const std::vector<kvq::exporter::BarSideRebar>& rebar;
  } ends[] = {{parent.nodeI, parent.rebarSide1}, {parent.nodeJ, parent.rebarSide2}};
  for (const auto& end : ends) {
    std::vector<SapFiber> fibres;
    int totalArea = 0;
    for (const kvq::exporter::BarSideRebar& bar : end.rebar) {
      fibres.push_back({AddRebarMaterial(model, bar.scalar), -bar.second, bar.third, bar.first});
      totalArea += static_cast<int>(bar.first);
    }
    fibres.insert(fibres.end(), sectionFibres.begin(), sectionFibres.end());
    const std::wstring definition = FiberHingeDefinition(model, totalArea, fibres);
    std::wstring hingeName;
    if (end.node == frame->second.jointI)
      hingeName = std::to_wstring(frameNumber) + L"H1";
    else if (end.node == frame->second.jointJ)
      hingeName = std::to_wstring(frameNumber) + L"H2";
    else
      continue;  // a middle piece of a member split into several frames
    // A brace's hinge carries axial force with bending, as a column's does.
    const std::wstring memberType = parent.barKind == 0 ? L"Beam" : L"Colu";
    model.frameHinges.push_back({frameNumber, memberType, hingeName, definition, totalArea, fibres});
  }
}

}  // namespace kvq::sap2000
