#include "model/CPSect.h"

#include "building/WepModel.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <vector>

using namespace kvq::model;

namespace {

// The host project's own section lists.
class ProjectSections : public HostSectionAccess {
 public:
  geSect* BeamSectAt(int index) const override { return wepProjectInfo::Instance().BeamSectAt(index); }
  geSect* ColSectAt(int index) const override { return wepProjectInfo::Instance().ColSectAt(index); }
  geSect* BraceSectAt(int index) const override { return wepProjectInfo::Instance().BraceSectAt(index); }
  std::uint64_t Generation() const override { return wepProjectInfo::Instance().SectionGeneration(); }
};

const HostSectionAccess& DefaultHostSections() {
  static const ProjectSections sections;
  return sections;
}

SectionStoreAccess* g_store = nullptr;
const HostSectionAccess* g_host = &DefaultHostSections();

geBeamSect& BeamScratch() {
  static geBeamSect scratch;
  return scratch;
}

geColSect& ColumnScratch() {
  static geColSect scratch;
  return scratch;
}

geSect* GeneratedSect(int32_t number) {
  GeneratedSection entry;
  if (!g_store || !g_store->GeneratedSectionAt(-number, entry)) return nullptr;
  geSect* scratch = nullptr;
  if (entry.kind == CPSect::kColumn || entry.kind == CPSect::kBrace) {
    scratch = &ColumnScratch();
  } else if (entry.kind == CPSect::kBeam) {
    scratch = &BeamScratch();
  } else {
    return nullptr;
  }
  scratch->SetShapeValue(kShapeRect, entry.firstDimension, entry.secondDimension);
  return scratch;
}

geSect* HostSect(CPSect& record) {
  if (record.override) return record.override.get();
  // A cache from before the host rebuilt its section objects points to objects that are gone.
  if (record.resolved && record.resolvedBy == g_host && record.resolvedGeneration == g_host->Generation())
    return record.resolved;
  record.resolved = nullptr;
  record.encasedSteel = nullptr;
  if (record.number == 0) return nullptr;
  const int index = record.number - 1;
  geSect* section = nullptr;
  switch (record.kind) {
    case CPSect::kBeam: section = g_host->BeamSectAt(index); break;
    case CPSect::kColumn: section = g_host->ColSectAt(index); break;
    case CPSect::kBrace: section = g_host->BraceSectAt(index); break;
    default: return nullptr;
  }
  if (!section) return nullptr;
  record.resolved = section;
  record.encasedSteel = section->EncasedSteel();
  record.resolvedBy = g_host;
  record.resolvedGeneration = g_host->Generation();
  int values[geSect::kValueCount];
  section->GetKVQParas(values);
  return section;
}

// Resolves a record that is not an exchanged one.
geSect* DirectSect(CPSect& record) {
  if (record.number < 0) return GeneratedSect(record.number);
  return HostSect(record);
}

double SectionProperty(CPSect& record, double (geSect::*property)() const);

}  // namespace

namespace kvq::model {

void SetSectionStoreAccess(SectionStoreAccess* store) { g_store = store; }
void SetHostSectionAccess(const HostSectionAccess* host) { g_host = host ? host : &DefaultHostSections(); }

}  // namespace kvq::model

void CPSect::WriteRecord(RecordSink& sink) const {
  sink.PutInt32(kind);
  sink.PutInt32(number);
  sink.PutInt32(id);
}

bool CPSect::ReadRecord(RecordSource& source) {
  int32_t k = 0, n = 0, i = 0;
  if (!source.GetInt32(k) || !source.GetInt32(n) || !source.GetInt32(i)) return false;
  kind = k;
  number = n;
  id = i;
  return true;
}

geSect* GetMemberSect(CPSect& record) {
  // Follow the chain of exchanged records to the one that names a section.
  CPSect* current = &record;
  std::vector<int32_t> visited;
  while (current->number < CPSect::kExchangedBase) {
    // -(number) - 1000, formed so that no stored number can overflow it.
    const int32_t target = -(current->number - CPSect::kExchangedBase);
    if (!g_store) return nullptr;
    if (std::find(visited.begin(), visited.end(), target) != visited.end()) {
      LogWarning(LoadResString(kStrSectionSwapCycle), target);
      return nullptr;
    }
    visited.push_back(target);
    current = &g_store->SectionRecord(target);
  }
  geSect* section = DirectSect(*current);
  // Each exchange takes a copy into the column scratch with its two heights swapped.
  for (std::size_t i = 0; section && i < visited.size(); ++i) {
    geColSect& scratch = ColumnScratch();
    if (section != &scratch) static_cast<geSect&>(scratch) = *section;
    const double firstHeight = scratch.H();
    scratch.SetH(scratch.H2());
    scratch.SetH2(firstHeight);
    section = &scratch;
  }
  return section;
}

namespace {
double SectionProperty(CPSect& record, double (geSect::*property)() const) {
  const geSect* section = GetMemberSect(record);
  return section ? (section->*property)() : 0.0;
}
}  // namespace

double GetMemberSectAc(CPSect& record) { return SectionProperty(record, &geSect::Ac); }

double GetMemberSteelArea(CPSect& record) {
  GetMemberSect(record);
  return record.encasedSteel ? record.encasedSteel->A() : 0.0;
}

double GetMemberSectIc(CPSect& record) { return SectionProperty(record, &geSect::Ic); }
double GetMemberSectIc2(CPSect& record) { return SectionProperty(record, &geSect::Ic2); }
double GetMemberSectJc(CPSect& record) { return SectionProperty(record, &geSect::Jc); }
