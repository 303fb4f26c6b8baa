// Link properties of the SAP2000 model, shared by every link within 1 of their values, and the
// check that ends the model building.
#include "export/sap2000/SapSteps.h"
#include "mfc/MessageBox.h"

#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr std::size_t kSpringSupportValues = 7;  // the partner node, then six stiffnesses
constexpr double kSameValue = 1;
constexpr float kParameter4Scale = 1000;
constexpr float kNoParameter = 1e-6f;
constexpr std::size_t kNonlinearFlagRow = 6;

bool Close(double a, double b) { return std::fabs(a - b) <= kSameValue; }

std::vector<SapNonlinearLink>* LinkList(SapModel& model, int linkKind) {
  switch (linkKind) {
    case 1: return &model.damperLinks;
    case 2: return &model.isolatorLinks;
    case 5:
    case 7: return &model.wenLinks;
    case 6: return &model.gapLinks;
    default: return nullptr;
  }
}

}  // namespace

void AddLinearLink(const ExportModel& exportModel, SapModel& model, const ExportNode& node) {
  if (node.springSupport.size() < kSpringSupportValues) return;
  const std::optional<int> other = AddSapJointOf(exportModel, model, static_cast<int>(node.springSupport[0]));
  if (!other) return;
  const int joint = AddSapJoint(model, node);
  std::array<double, 6> stiffness{};
  std::copy_n(node.springSupport.begin() + 1, 6, stiffness.begin());
  for (SapLinearLink& link : model.linearLinks) {
    bool same = true;
    for (std::size_t d = 0; d < 6; ++d) same = same && Close(link.stiffness[d], stiffness[d]);
    if (!same) continue;
    link.jointsI.push_back(joint);
    link.jointsJ.push_back(*other);
    return;
  }
  SapLinearLink link;
  for (std::size_t d = 0; d < 6; ++d) link.stiffness[d] = static_cast<float>(stiffness[d]);
  link.jointsI = {joint};
  link.jointsJ = {*other};
  model.linearLinks.push_back(std::move(link));
}

void AddNonlinearLink(const ExportModel& exportModel, SapModel& model, const LinkBlock& block) {
  std::vector<SapNonlinearLink>* list = LinkList(model, block.linkKind);
  if (!list) return;
  const std::optional<int> jointI = AddSapJointOf(exportModel, model, block.nodeI);
  const std::optional<int> jointJ = AddSapJointOf(exportModel, model, block.nodeJ);
  if (!jointI || !jointJ) return;
  // Parameters 1 to 6 per direction as the property holds them: parameter 4 × 1000.
  std::array<std::array<float, 6>, 6> parameters{};
  for (std::size_t p = 0; p < 6; ++p)
    for (std::size_t d = 0; d < 6; ++d) parameters[p][d] = block.props[p][d] * (p == 3 ? kParameter4Scale : 1.0f);
  for (SapNonlinearLink& link : *list) {
    bool same = true;
    for (std::size_t p = 0; p < 6; ++p)
      for (std::size_t d = 0; d < 6; ++d) same = same && Close(link.parameters[p][d], parameters[p][d]);
    if (!same) continue;
    link.jointsI.push_back(*jointI);
    link.jointsJ.push_back(*jointJ);
    return;
  }
  static const wchar_t* const kDirections[] = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};
  SapNonlinearLink link;
  link.parameters = parameters;
  for (std::size_t d = 0; d < 6; ++d) {
    bool none = true;
    for (std::size_t p = 0; p < 6; ++p) none = none && std::fabs(parameters[p][d]) < kNoParameter;
    link.directions[d] = kDirections[d];
    link.nonlinear[d] = none ? L"NULL" : block.props[kNonlinearFlagRow][d] == 1 ? L"Yes" : L"No";
  }
  link.jointsI = {*jointI};
  link.jointsJ = {*jointJ};
  list->push_back(std::move(link));
}

bool CheckSapModel(const SapModel& model) {
  std::wstring text;
  for (const std::wstring& message : model.messages) text += message + L"\n";
  if (text.empty()) return true;
  AfxMessageBox(text.c_str(), MB_OK);
  return false;
}

}  // namespace kvq::sap2000
