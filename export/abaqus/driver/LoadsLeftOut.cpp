// The ABAQUS export's report of the loads its deck leaves out.
#include "export/abaqus/driver/LoadsLeftOut.h"

#include "export/abaqus/model/FeaInfoReader.h"
#include "export/common/ExportModel.h"
#include "export/common/LeftOutLoads.h"
#include "win/Paths.h"

namespace kvq::abaqus {

namespace {

constexpr int kLeftOutDeadCode = 0;
constexpr int kLeftOutLiveCode = 1;

}  // namespace

bool ReportAbaqusLoadsLeftOut(const FeaInfoReader& reader, const CString& jobFolder) {
  kvq::exporter::CaseForces forces;
  if (reader.m_slabLoadsLeftOut[0] != 0.0) forces[kLeftOutDeadCode] = reader.m_slabLoadsLeftOut[0];
  if (reader.m_slabLoadsLeftOut[1] != 0.0) forces[kLeftOutLiveCode] = reader.m_slabLoadsLeftOut[1];
  // The labels of the dead and live cases need no model of their own.
  static const kvq::exporter::ExportModel noUserCases;
  return kvq::exporter::ReportLeftOutLoads(forces, noUserCases, L"ABAQUS",
                                           kvq::exporter::LeftOutLoadsFile(kvq::ToFsPath(jobFolder.GetString())));
}

}  // namespace kvq::abaqus
