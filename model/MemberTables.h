#pragma once
// The member tables of the data store: beams, columns, braces, walls and slabs, the element segments
// of beams, columns and braces, and the rules by which the registries store members. The member
// classes are declared here only; each registry compiles where its class is complete.
#include "model/ObjectTable.h"

#include <cstdint>

class CPBE;
class CPBeamEle;
class CPCL;
class CPBarEle;
class CPBR;
class CPWA;
class CPSB;

namespace kvq::model {

// Stores a copy of object under its own id, assigning over an object stored there; returns the id.
template <class Object>
int32_t StoreReplacing(ObjectTable<Object>& table, const Object& object) {
  table.Put(object.id, object);
  return object.id;
}

// Stores a beam under its id. A beam already stored there keeps its place, and takes the new beam's
// segments after its own, unless it has a small section and the new beam has not: then the new beam
// takes its place with the stored beam's segments after its own. Nothing is sorted or de-duplicated.
template <class Beam>
int32_t StoreBeamMerging(ObjectTable<Beam>& beams, const Beam& beam) {
  Beam* stored = beams.Find(beam.id);
  if (stored == nullptr) {
    beams.Put(beam.id, beam);
  } else if (beam.IsSmallSection() || !stored->IsSmallSection()) {
    stored->segments.insert(stored->segments.end(), beam.segments.begin(), beam.segments.end());
  } else {
    Beam replacement = beam;
    replacement.segments.insert(replacement.segments.end(), stored->segments.begin(), stored->segments.end());
    *stored = replacement;
  }
  return beam.id;
}

}  // namespace kvq::model
