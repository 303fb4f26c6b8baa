#pragma once
// The engineer's special definitions of members, slabs and nodes: their records, their storage as
// per-entity properties of the host model, the grade codes they use and their label texts; the
// analysis parameters as the definitions read them.
#include "specrecords/AnalysisParameters.h"
#include "specrecords/DefinitionStorage.h"
#include "specrecords/GradeCodes.h"
#include "specrecords/LegacyExchange.h"
#include "specrecords/LinkRecord.h"
#include "specrecords/MemberRecords.h"
#include "specrecords/NodeSlabRecords.h"
