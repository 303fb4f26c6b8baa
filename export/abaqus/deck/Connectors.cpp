// The connector elements: the orientations they name, then the rigid and elastic links, the
// connectors between spring nodes and their partners, and the node links with their elasticity
// (and, in the implicit-then-explicit analysis, their kinematic plasticity).
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {

constexpr int kDofs = 6;
constexpr int kImplicitThenExplicit = 3;
constexpr double kLeastStiffness = 0.01;
constexpr double kRotationalScale = 1e6;      // N·mm/rad per kN·m/rad
constexpr double kLinkStiffnessScale = 1000;  // node-link properties are kN/m

void WriteConnectorHead(TextStream& out, const DataModel& model, int n, int p, int q, const CString& orientation) {
  // A link whose partner is its own node ties that node to the ground: ABAQUS grounds a connector
  // whose second node is left out. A connector from a node to itself would have no length.
  if (q == p)
    out.Print(L"*Element, type=CONN3D2\n%d,%d\n", n, p);
  else
    out.Print(L"*Element, type=CONN3D2\n%d,%d,%d\n", n, p, q);
  out.Print(L"*Elset, elset=Conn-%d\n%d,\n", n, n);
  out.Print(L"*Connector Section, elset=Conn-%d, behavior=ConnSect-%d\nCartesian, Rotation\n", n, n);
  const auto index = orientation.IsEmpty() ? model.m_mapOrientation.end() : model.m_mapOrientation.find(orientation);
  if (index != model.m_mapOrientation.end()) out.Print(L"ori%d\n", index->second);
  out.Print(L"*Connector Behavior, name=ConnSect-%d\n", n);
}

void WriteElasticity(TextStream& out, int component, double value) {
  out.Print(L"*Connector Elasticity, component=%d\n%E\n", component, value);
}

void WriteRigidLink(TextStream& out, const DataModel& model, const DmConnector& c, double F, double L) {
  if (c.elasticKind == 0) {
    out.Print(L"*Connector Elasticity, rigid\n");
    bool first = true;
    for (int j = 0; j < kDofs; ++j) {
      if (c.dofs[j] == 0) continue;
      out.Print(first ? L"%d" : L",%d", j + 1);
      first = false;
    }
    out.Print(L"\n");
    return;
  }
  if (model.m_bBasementFixed != 0 || model.m_nAnalysisKind != kImplicitThenExplicit) return;
  // A ground spring: k1 and k2 along the connector's local 2 and 3, k6 about its local 1.
  const double scales[3] = {F / L, F / L, kRotationalScale * F * L};
  const int values[3] = {0, 1, 5};
  for (int i = 0; i < 3; ++i)
    if (c.values[values[i]] > kLeastStiffness) WriteElasticity(out, i + 2, c.values[values[i]] * scales[i]);
}

void WriteNodeLink(TextStream& out, const DataModel& model, const DmNodeLink& link) {
  const auto& linear = link.values[0];
  const auto& effective = link.values[2];
  const auto& yield = link.values[3];
  const auto& ratio = link.values[4];
  for (int j = 0; j < kDofs; ++j) {
    if (!(linear[j] > kLeastStiffness || effective[j] > kLeastStiffness)) continue;
    if (model.m_nAnalysisKind != kImplicitThenExplicit) {
      // Every analysis but the implicit-then-explicit one takes the link as linear.
      WriteElasticity(out, j + 1, linear[j] * kLinkStiffnessScale);
      continue;
    }
    WriteElasticity(out, j + 1, effective[j] * kLinkStiffnessScale);
    out.Print(L"*Connector Plasticity, component=%d\n", j + 1);
    out.Print(L"*CONNECTOR HARDENING, TYPE=KIN, DEFINITION=PARA\n");
    out.Print(L"%f, %f\n", static_cast<double>(yield[j]), effective[j] * kLinkStiffnessScale * ratio[j]);
  }
}

}  // namespace

void AbaqusInpWriter::WriteConnectors(TextStream& out, DataModel& model) {
  const double F = m_dForceFactor;
  const double L = m_dLengthFactor;
  for (const auto& [text, index] : model.m_mapOrientation)
    out.Print(L"*orientation, name=ori%d\n%s\n", index, text.GetString());
  for (const auto& [number, c] : model.m_mapRigidLink) {
    WriteConnectorHead(out, model, c.number, c.node, c.partner, c.name);
    WriteRigidLink(out, model, c, F, L);
  }
  for (const auto& [number, c] : model.m_mapLinkConnector) {
    WriteConnectorHead(out, model, c.number, c.node, c.partner, c.name);
    for (int j = 0; j < kDofs; ++j)
      if (c.values[j] > kLeastStiffness) WriteElasticity(out, j + 1, c.values[j] * F / L);
  }
  for (const DmNodeLink& link : model.m_vecNodeLink) {
    WriteConnectorHead(out, model, link.number, link.nodeI, link.nodeJ, link.orientation);
    WriteNodeLink(out, model, link);
  }
}

}  // namespace kvq::abaqus
