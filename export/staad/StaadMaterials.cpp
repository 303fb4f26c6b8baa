// The STAAD model's materials, and the members the materials step adds first: the virtual beams
// along the top edges of wall surfaces and the rigid links between tied nodes, each with a material
// and a section of its own in the export model.
#include "export/staad/StaadModel.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <string>

namespace kvq::staad {

using kvq::exporter::ExportMaterial;
using kvq::exporter::ExportSection;

namespace {

constexpr int kConcrete = 0;
constexpr int kSteel = 1;
constexpr int kSteelConcrete = 2;
constexpr int kMasonry = 3;
constexpr int kRigid = 4;
constexpr int kRectangle = 1;
constexpr double kSteelModulus = 206000000.0;     // kN/m²
constexpr double kRigidModulus = 28000000000000.0;  // kN/m²
constexpr double kModulusToKnPerM2 = 1000.0;
constexpr float kAddedPoisson = 0.25f;
constexpr float kAddedExpansion = 1.0e-5f;
constexpr float kAddedDamping = 0.05f;
constexpr float kAddedSide = 100.0f;  // mm
constexpr wchar_t kVirtualBeamName[] = L"虚梁";
constexpr wchar_t kRigidBarName[] = L"RIGBAR";

// A material to add: a copy of the one with the largest id (a steel Q235 when there is none) under
// the next id, with the fields every added material shares.
ExportMaterial AddedMaterial(const ExportModel& source, int kind, float modulus) {
  ExportMaterial material;
  if (source.materials.empty()) {
    material.gradePrefix = L"Q";
    material.steelStrength = 235;
  } else {
    material = source.materials.rbegin()->second;
  }
  material.id = source.materials.empty() ? 1 : source.materials.rbegin()->first + 1;
  material.kind = kind;
  material.concreteGrade = 30;
  material.poissonRatio = kAddedPoisson;
  material.elasticModulus = modulus;
  material.unitWeight = 0;
  material.massDensity = 0;
  material.thermalExpansion = kAddedExpansion;
  material.dampingRatio = kAddedDamping;
  return material;
}

// A section to add: a copy of the one with the largest id under the next id, a rectangle whose
// second and third dimensions are 100 (0, 100, 100 when there is no section to copy).
ExportSection AddedSection(const ExportModel& source, const wchar_t* name) {
  ExportSection section;
  if (!source.sections.empty()) section = source.sections.rbegin()->second;
  section.id = source.sections.empty() ? 1 : source.sections.rbegin()->first + 1;
  section.category = 0;
  section.shapeType = kRectangle;
  section.name = name;
  if (section.dims.size() < 3) section.dims.resize(3, 0.0f);
  section.dims[1] = kAddedSide;
  section.dims[2] = kAddedSide;
  return section;
}

// A member made after the members and shells: no bar behind it, no loads.
StaadMember AddedMember(const StaadModel& model, int startJoint, int endJoint, int section, int material) {
  StaadMember member;
  member.number = NextNumberAfterMembersAndShells(model);
  member.startJoint = startJoint;
  member.endJoint = endJoint;
  member.section = section;
  member.material = material;
  return member;
}

// The members by their unordered pair of joints: the first member joining two joints.
class EdgeIndex {
 public:
  explicit EdgeIndex(const StaadModel& model) {
    for (const StaadMember& member : model.members) Add(member);
  }
  void Add(const StaadMember& member) { edges_.try_emplace(Key(member.startJoint, member.endJoint), member.number); }
  // The member joining the two joints, either way round; 0 when none.
  int Find(int a, int b) const {
    auto found = edges_.find(Key(a, b));
    return found == edges_.end() ? 0 : found->second;
  }

 private:
  static std::pair<int, int> Key(int a, int b) { return a < b ? std::pair(a, b) : std::pair(b, a); }
  std::map<std::pair<int, int>, int> edges_;
};

// The STAAD name of a material. Kind 4 is both the rigid links' material and the analysis model's
// user-defined material: only the former is the rigid bar; the latter keeps its own properties
// under a name of its id.
std::wstring MaterialName(const ExportMaterial& material, bool rigidLinks) {
  const bool slab = material.id < 0;
  const std::wstring concrete = L"C" + std::to_wstring(material.concreteGrade);
  const std::wstring steel = L"Q" + std::to_wstring(material.steelStrength);
  switch (material.kind) {
    case kConcrete:
      if (slab) return concrete + L"/S";
      return material.isVirtual != 0 ? L"C30/V" : concrete;
    case kSteel:
      return slab ? steel + L"/S" : steel;
    case kSteelConcrete:
      return concrete + L"/" + steel + (slab ? L"/S" : L"");
    case kRigid:
      return rigidLinks ? std::wstring(L"RIGIDBAR") : L"USER" + std::to_wstring(material.id);
    default:
      return L"";
  }
}

}  // namespace

void AddVirtualBeams(ExportModel& source, StaadModel& model) {
  if (model.surfaces.empty()) return;
  EdgeIndex edges(model);
  bool needed = false;
  for (const StaadSurface& surface : model.surfaces)
    needed = needed || edges.Find(surface.joints[2], surface.joints[3]) == 0;
  if (!needed) {
    for (StaadSurface& surface : model.surfaces) surface.topMember = edges.Find(surface.joints[2], surface.joints[3]);
    return;
  }
  ExportMaterial material = AddedMaterial(source, kConcrete, 0.001f);
  material.isVirtual = 1;
  source.materials.emplace(material.id, material);
  const ExportSection section = AddedSection(source, kVirtualBeamName);
  source.sections.emplace(section.id, section);
  for (StaadSurface& surface : model.surfaces) {
    if (const int top = edges.Find(surface.joints[2], surface.joints[3]); top != 0) {
      surface.virtualBeam = 0;
      surface.topMember = top;
      continue;
    }
    surface.virtualBeam = 1;
    model.members.push_back(AddedMember(model, surface.joints[3], surface.joints[2], section.id, material.id));
    edges.Add(model.members.back());
    surface.topMember = model.members.back().number;
  }
}

void AddRigidLinks(ExportModel& source, StaadModel& model) {
  int section = 0, material = 0;
  for (std::size_t k = 0; k < model.joints.size(); ++k) {
    const StaadJoint& joint = model.joints[k];
    if (joint.linkedNode == 0) continue;
    if (material == 0) {
      const ExportMaterial rigid = AddedMaterial(source, kRigid, 2.8e16f);
      material = rigid.id;
      model.rigidMaterial = rigid.id;
      source.materials.emplace(rigid.id, rigid);
      const ExportSection bar = AddedSection(source, kRigidBarName);
      section = bar.id;
      source.sections.emplace(bar.id, bar);
    }
    auto linked = model.jointOfNode.find(joint.linkedNode);
    const int start = linked == model.jointOfNode.end() ? 0 : linked->second;
    model.members.push_back(AddedMember(model, start, joint.number, section, material));
  }
}

void AddStaadMaterials(ExportModel& source, StaadModel& model) {
  AddVirtualBeams(source, model);
  AddRigidLinks(source, model);
  for (const auto& [id, exported] : source.materials) {
    if (exported.kind == kMasonry) {
      // STAAD has no masonry material: this one is left out, the others still go in.
      kvq::services::ReportProblem(kStrStaadMasonrySkipped, id);
      continue;
    }
    StaadMaterial material;
    double modulus = double{exported.elasticModulus} * kModulusToKnPerM2;
    material.poisson = exported.poissonRatio;
    material.density = id >= 0 ? exported.unitWeight : 0.0f;
    material.alpha = exported.thermalExpansion;
    material.damping = exported.dampingRatio;
    material.shearModulus = static_cast<float>(modulus / ((double{material.poisson} + 1.0) * 2.0));
    material.id = exported.id;
    material.kind = exported.kind;
    const bool rigidLinks = exported.kind == kRigid && id == model.rigidMaterial;
    material.name = MaterialName(exported, rigidLinks);
    if (exported.kind == kSteel || exported.kind == kSteelConcrete) modulus = kSteelModulus;
    if (rigidLinks) modulus = kRigidModulus;
    material.elasticModulus = modulus;
    model.materials.push_back(std::move(material));
  }
}

}  // namespace kvq::staad
