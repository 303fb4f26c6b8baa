#pragma once
// The engineer's special definitions of members, slabs and nodes: their records, their storage as
// per-entity properties of the host model, the grade codes they use and their label texts; the
// analysis parameters as the definitions read them.
#include "specdef/records/AnalysisParameters.h"
#include "specdef/records/DefinitionStorage.h"
#include "specdef/records/GradeCodes.h"
#include "specdef/records/LegacyExchange.h"
#include "specdef/records/LinkRecord.h"
#include "specdef/records/MemberRecords.h"
#include "specdef/records/NodeSlabRecords.h"
