/*
 * Gives the member family its neutral defaults: zero results, empty operations and untouched
 * outputs, so a member class overrides just what applies to it. The solid-element setting is the
 * exception, being looked up in the analysis host.
 */
#include "model/Member.h"

#include "model/AnalysisHost.h"
#include "model/ElementTypeCode.h"

using namespace kvq::model;

int32_t CPGJ::ArcCentreNode() const { return 0; }

float CPGJ::SelfWeight() const { return 0.0f; }

float CPGJ::ReservedValue() const { return 0.0f; }

void CPGJ::AddGravityLoadsToNodes() {}

void CPGJ::GetLocalAxes(Axis3f&, Axis3f&, Axis3f&) const {}

bool CPGJ::HasNoHostEntity() const { return hostEntityId == 0; }

// Kinds other than wall, beam and column answer 0 without the host being asked.
int32_t CPGJ::SolidElementFlag() const {
  const int32_t kind = KindCodeOf(*this);
  if (kind != kWallTypeCode && kind != kBeamTypeCode && kind != kColumnTypeCode) return 0;
  return AnalysisHost().SolidElementSetting(kind, hostEntityId);
}

int32_t CPGJ::MeshSolid(SolidSectionMesh&, const NodeMemberTable&) { return 0; }

void CPGJ::SplitForSolid(const NodeMemberTable&) {}

void CPGJ::WriteSolidGeometry(const NodeMemberTable&) {}

void CPGJ::DistributeLoadsToSolid() {}

void CPGJ::ReadSpecialProperties() {}
