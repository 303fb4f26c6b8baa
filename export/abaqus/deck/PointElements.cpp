// Point elements: the lumped masses at the end of the elements file, and the support springs to
// ground that open the boundary file's spring and boundary part.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/BoundaryCards.h"
#include "export/abaqus/deck/CardText.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kvq::abaqus {

namespace {

constexpr double kLeastMass = 1e-8;
constexpr double kLeastSpring = 1e-7;
constexpr double kRotationalScale = 1e6;  // N·mm/rad per kN·m/rad
constexpr int kDofs = 6;
constexpr int kExplicitKind = 4;
constexpr std::string_view kMassElementHead = "*ELEMENT, TYPE=MASS, ELSET=M";
constexpr std::string_view kMassHead = "*MASS,ELSET=M";

// ABAQUS/Standard analyses take one-node springs to ground; the implicit-then-explicit analysis has
// the converter's ground connectors instead, and the hand-over its own supports.
bool TakesGroundSprings(int analysisKind) { return analysisKind == 0 || analysisKind == 1 || analysisKind == 2; }

}  // namespace

void AbaqusInpWriter::WriteMassElements(TextStream& out, DataModel& model) {
  // Each mass's lines are put together without a format (one mass per node of the model).
  CardLine line(out);
  ForEachDefinedNode(model, model.m_mapNodeMass, [&](int node, float mass) {
    if (!(mass > kLeastMass)) return;
    line.Put(kMassElementHead).Id(node).Put('\n').Write();
    line.Id(model.m_nNextElemId++).Put(',').Id(node).Put('\n').Write();
    if (model.m_nAbaqusVersion != 0)
      out.Print(L"*MASS,ELSET=M%d,ALPHA=%f,Beta=%f\n", node, model.m_dMassDamping, model.m_dStiffDamping);
    else
      line.Put(kMassHead).Id(node).Put('\n').Write();
    // Masses are kept in kg.
    line.Fixed(mass * m_dMassFactor, 4).Put('\n').Write();
  });
}

void AbaqusInpWriter::WriteSprings(TextStream& out, DataModel& model) {
  const double F = m_dForceFactor;
  const double L = m_dLengthFactor;
  const int kind = model.m_nAnalysisKind;
  if (model.m_bBasementFixed == 0 && (TakesGroundSprings(kind) || kind == kExplicitKind)) {
    for (const int node : model.m_vecSpringNode) {
      const auto entry = model.m_mapNode.find(node);
      if (entry == model.m_mapNode.end()) continue;
      const std::vector<double>& springs = *entry->second.springs;
      const std::size_t count = std::min<std::size_t>(springs.size(), kDofs);
      bool any = false;
      for (std::size_t j = 0; j < count; ++j) any = any || std::abs(springs[j]) >= kLeastSpring;
      if (!any) continue;
      if (kind == kExplicitKind) {
        LogWarning(LoadResString(kStrAbaqusSpringsNotWritten).GetString(), node);
        continue;
      }
      for (std::size_t j = 0; j < count; ++j) {
        if (std::abs(springs[j]) < kLeastSpring) continue;
        const int dof = static_cast<int>(j) + 1;
        out.Print(L"*Element, type=Spring1, elset=Spring%d-%d\n%d,%d\n", node, dof, model.m_nNextElemId++, node);
        out.Print(L"*Spring, elset=Spring%d-%d\n%d\n", node, dof, dof);
        out.Print(L"%E\n", dof <= 3 ? springs[j] * F / L : springs[j] * kRotationalScale * F * L);
      }
    }
  }
  WriteBoundaryBlock(out, model);
}

}  // namespace kvq::abaqus
