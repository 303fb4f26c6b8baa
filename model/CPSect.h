#pragma once
// Section references of bar members: where a member's section geometry comes from (a host
// section, a section the model generated, or another record with its two heights exchanged),
// and the section properties resolved from it.
#include "model/RecordStream.h"

#include "geometry/GeSect.h"

#include <cstdint>
#include <memory>

namespace kvq::model {
class HostSectionAccess;
}  // namespace kvq::model

class CPSect {
 public:
  // Member kinds of a section.
  enum MemberKind : int32_t { kColumn = 11, kBeam = 12, kBrace = 13 };
  // Numbers below this refer to an exchanged record: identifier = -(number) - 1000.
  static constexpr int32_t kExchangedBase = -1000;

  int32_t kind = 0;
  int32_t number = 0;  // ≥ 1 host section; -1 … -1000 generated section; < -1000 exchanged record
  int32_t id = 0;
  // Caches of a resolved host section (not owned) and its encased steel part, valid while the
  // same host section lists answer and their section objects are those of resolvedGeneration.
  geSect* resolved = nullptr;
  const geEncasedSteel* encasedSteel = nullptr;
  const kvq::model::HostSectionAccess* resolvedBy = nullptr;
  std::uint64_t resolvedGeneration = 0;
  // When set, the record's section whatever the number says.
  std::shared_ptr<geSect> override;

  CPSect() = default;
  CPSect(int32_t memberKind, int32_t sectionNumber) : kind(memberKind), number(sectionNumber) {}

  // Archive record: kind, section number, identifier. Caches and override are not archived.
  void WriteRecord(kvq::model::RecordSink& sink) const;
  bool ReadRecord(kvq::model::RecordSource& source);
};

namespace kvq::model {

// One entry of the data store's generated-section list.
struct GeneratedSection {
  int32_t secondDimension = 0;
  int32_t firstDimension = 0;
  int32_t kind = 0;
};

// What section resolution needs of the current analysis data store.
class SectionStoreAccess {
 public:
  virtual ~SectionStoreAccess() = default;
  // The record stored under id in the section table; an empty record is created when absent.
  virtual CPSect& SectionRecord(int32_t id) = 0;
  // Entry n (counting from 1) of the generated-section list; false when the list is shorter.
  virtual bool GeneratedSectionAt(int32_t n, GeneratedSection& entry) const = 0;
};

// What section resolution needs of the host project's section lists (0-based indexes); null
// when the list has no such section.
class HostSectionAccess {
 public:
  virtual ~HostSectionAccess() = default;
  virtual geSect* BeamSectAt(int index) const = 0;
  virtual geSect* ColSectAt(int index) const = 0;
  virtual geSect* BraceSectAt(int index) const = 0;
  // Changes whenever section objects handed out before are destroyed.
  virtual std::uint64_t Generation() const { return 0; }
};

// The data store that is current (null until connected), and the host's section lists (the open
// project's unless replaced; null gives the project's back).
void SetSectionStoreAccess(SectionStoreAccess* store);
void SetHostSectionAccess(const HostSectionAccess* host);

}  // namespace kvq::model

// The section object of a record, or null. Generated and exchanged sections come back as one of
// two process-wide scratch sections (one for beams, one for columns and braces): use the result
// before the next call that goes through the same scratch. A chain of exchanged records that
// comes back to a record already on it is reported and gives null.
geSect* GetMemberSect(CPSect& record);
// Properties of the record's section; 0 when the record resolves to none.
double GetMemberSectAc(CPSect& record);
double GetMemberSteelArea(CPSect& record);
double GetMemberSectIc(CPSect& record);
double GetMemberSectIc2(CPSect& record);
double GetMemberSectJc(CPSect& record);
