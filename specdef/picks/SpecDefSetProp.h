#pragma once
// The change a definition command makes on each picked member, in three forms: a fixed change by a
// setter of the record, values typed into the property panel stored into fields of the record, and
// typed values handed each to a setter of its own. Apply is what the pick loop runs for a picked
// entity: it finds the member through the entity's "QOTAR", reads its stored definition (a member
// without one starts from the record's defaults), changes it, writes it back and has it redrawn.
#include "host/XData.h"
#include "services/PropertyRows.h"
#include "specdef/picks/RecordIo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvq::specdef {

// The host id of the member a picked entity stands for, when its "QOTAR" names a member of that
// kind; none for an entity of another kind or without "QOTAR".
std::optional<std::int32_t> PickedMemberOfKind(const hoxXDataDict& data, int kind);

// A typed float as a whole number: truncated toward zero, held within the 32-bit range (a value
// beyond it gives the nearest end of the range, a value that is no number 0).
std::int32_t TruncatedToInt32(float value);

// An entered value stored into a field of type T: a float or 32-bit integer value, converted to T;
// false for a value of any other type, which changes nothing.
template <class T>
bool StoreEnteredValue(const COleVariant& value, T& field) {
  if (value.vt == VT_R4) {
    if constexpr (std::is_same_v<T, float>)
      field = value.fltVal;
    else
      field = TruncatedToInt32(value.fltVal);
    return true;
  }
  if (value.vt == VT_I4) {
    field = static_cast<T>(value.lVal);
    return true;
  }
  return false;
}

// The picked member's stored record (read into record as the caller made it), when the entity stands
// for a member of kind K; its host id.
template <class S, int K>
std::optional<std::int32_t> ReadPickedRecord(const hoxXDataDict& data, S& record) {
  const auto hostId = PickedMemberOfKind(data, K);
  if (hostId) RecordIo<S>::Read(*hostId, record);
  return hostId;
}

// Applies each table entry whose name has an entered value, in table order, and writes the whole
// record after each one applied.
template <class S, class Table, class ApplyOne>
void ApplyEnteredValues(std::int32_t hostId, S& record, const Table& table, const PropValueMap& values,
                        ApplyOne applyOne) {
  for (const auto& [name, target] : table) {
    const auto entered = values.find(name);
    if (entered != values.end() && applyOne(record, target, entered->second)) RecordIo<S>::Write(hostId, record);
  }
}

}  // namespace kvq::specdef

namespace SpecialDefine {

// What redraws one member after its change: (record, host id). May be empty.
template <class S>
using SpecRedraw = std::function<void(S&, int)>;

// The redraw a command gives (a copy of the record and the host id), kept as the change objects
// call it; an empty one stays empty.
template <class S>
SpecRedraw<S> KeepRedraw(std::function<void(S, int)> redraw) {
  if (!redraw) return {};
  return [redraw = std::move(redraw)](S& record, int hostId) { redraw(record, hostId); };
}

// A fixed change: the setter makes the same change on every picked member of kind K.
template <class S, int K>
class CSpecDefSetPropDo0 {
 public:
  using Setter = void (*)(S&);

  CSpecDefSetPropDo0(Setter setter, SpecRedraw<S> redraw) : setter_(setter), redraw_(std::move(redraw)) {}

  void Apply(hoxXDataDict& data, PropValueMap&) {
    S record;
    const auto hostId = kvq::specdef::ReadPickedRecord<S, K>(data, record);
    if (!hostId) return;
    if (setter_) setter_(record);
    kvq::specdef::RecordIo<S>::Write(*hostId, record);
    if (redraw_) redraw_(record, *hostId);
  }

 private:
  Setter setter_;
  SpecRedraw<S> redraw_;
};

// Values typed into the panel, each stored into a field of type T of the record (float, or a
// 32-bit integer for the composite-beam record). The record is written after each value stored.
template <class S, class T, int K>
class CSpecDefSetPropDoN {
 public:
  using Table = std::vector<std::pair<CString, T S::*>>;

  CSpecDefSetPropDoN(Table table, SpecRedraw<S> redraw) : table_(std::move(table)), redraw_(std::move(redraw)) {}

  void Apply(hoxXDataDict& data, PropValueMap& values) {
    S record;
    const auto hostId = kvq::specdef::ReadPickedRecord<S, K>(data, record);
    if (!hostId) return;
    kvq::specdef::ApplyEnteredValues(*hostId, record, table_, values, [](S& r, T S::*field, const COleVariant& value) {
      return kvq::specdef::StoreEnteredValue(value, r.*field);
    });
    if (redraw_) redraw_(record, *hostId);
  }

 private:
  Table table_;
  SpecRedraw<S> redraw_;
};

// Values typed into the panel, each handed unchanged to a setter of its own, which reads it as it
// needs (T names the kind of value the command offers and takes no part in applying it). The record
// is written after each setter ran.
template <class S, class T, int K>
class CSpecDefSetPropDoNEx {
 public:
  using Setter = void (*)(S&, const COleVariant&);
  using Table = std::vector<std::pair<CString, Setter>>;

  CSpecDefSetPropDoNEx(Table table, SpecRedraw<S> redraw) : table_(std::move(table)), redraw_(std::move(redraw)) {}

  void Apply(hoxXDataDict& data, PropValueMap& values) {
    S record;
    const auto hostId = kvq::specdef::ReadPickedRecord<S, K>(data, record);
    if (!hostId) return;
    kvq::specdef::ApplyEnteredValues(*hostId, record, table_, values,
                                     [](S& r, Setter setter, const COleVariant& value) {
                                       if (!setter) return false;
                                       setter(r, value);
                                       return true;
                                     });
    if (redraw_) redraw_(record, *hostId);
  }

 private:
  Table table_;
  SpecRedraw<S> redraw_;
};

}  // namespace SpecialDefine
