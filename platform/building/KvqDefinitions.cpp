#include "building/KvqDefinitions.h"

#include "building/HostState.h"

#include "mfc/CString.h"

#include <algorithm>

using namespace kvqhost;

namespace {

template <class T, class Key>
const T* ById(const std::vector<T>& records, Key key, std::int32_t id) {
  auto it = std::find_if(records.begin(), records.end(), [&](const T& r) { return key(r) == id; });
  return it == records.end() ? nullptr : &*it;
}

const ValueList* ParamList(std::int32_t id) {
  return id == 0 ? nullptr
                 : ById(
                       State().model.paramLists, [](const ValueList& l) { return l.id; }, id);
}

std::int32_t SectionParamList(int kind, int number) {
  const BuildingModel& m = State().model;
  const HostSection* s = kind == 11   ? RecordAt(m.columnSections, number)
                         : kind == 12 ? RecordAt(m.beamSections, number)
                         : kind == 13 ? RecordAt(m.braceSections, number)
                                      : nullptr;
  if (s) return s->paramList;
  const HostWallSect* w = kind == 1 ? RecordAt(m.wallSections, number) : nullptr;
  return w ? w->paramList : 0;
}

int CopyValues(const std::vector<double>& from, double* values, int capacity) {
  int n = 0;
  for (; values && n < capacity && static_cast<std::size_t>(n) < from.size(); ++n) values[n] = from[n];
  return n;
}

const Strengthening* StrengtheningOf(int memberId, int kind) {
  const EntityRef* e = FindEntity(memberId);
  if (!e || e->kind != kind) return nullptr;
  return ById(
      State().model.strengthening, [](const Strengthening& s) { return s.memberId; }, memberId);
}

}  // namespace

int kvqGetDefParaLen(int kind, int number) {
  const ValueList* list = ParamList(SectionParamList(kind, number));
  return list ? static_cast<int>(list->values.size()) : 0;
}

int kvqGetDefPara(int kind, int number, double* values, int capacity) {
  const ValueList* list = ParamList(SectionParamList(kind, number));
  return list ? CopyValues(list->values, values, capacity) : 0;
}

int kvqGetDefParaExById(int id, int* count, double* values, int capacity) {
  const ValueList* list = ParamList(id);
  if (!list) return AnswerCount(0, count);
  if (!values) return AnswerCount(list->values.size(), count);
  return AnswerCount(static_cast<std::size_t>(CopyValues(list->values, values, capacity)), count);
}

int kvqGetCustomMatherialById(int id, CString* name, int* type, int* count, double* values, int capacity) {
  const CustomMaterial* m = ById(
      State().model.customMaterials, [](const CustomMaterial& c) { return c.id; }, id);
  if (name) *name = m ? CString(m->name) : CString();
  if (type) *type = m ? m->type : 0;
  const std::size_t copied = m ? static_cast<std::size_t>(CopyValues(m->values, values, capacity)) : 0;
  AnswerCount(m && !values ? m->values.size() : copied, count);
  return m ? 1 : 0;
}

int kvqGetJGZF(int memberId) {
  return ById(
             State().model.strengthening, [](const Strengthening& s) { return s.memberId; }, memberId)
             ? 1
             : 0;
}

const Strengthening* kvqGetColmJgzfDefByID(int memberId) { return StrengtheningOf(memberId, 11); }
const Strengthening* kvqGetBeamJgzfDefByID(int memberId) { return StrengtheningOf(memberId, 12); }

int kvqGetRaft(int* count, const Raft** rafts) {
  if (rafts) *rafts = CurrentFloor().rafts.data();
  return AnswerCount(CurrentFloor().rafts.size(), count);
}

int kvqGetFBeamDef(int* count, const FoundationBeamDef** definitions) {
  if (definitions) *definitions = State().model.foundationBeamDefs.data();
  return AnswerCount(State().model.foundationBeamDefs.size(), count);
}

int kvqGetFBeamApp(int* count, const FoundationBeam** placements) {
  if (placements) *placements = CurrentFloor().foundationBeams.data();
  return AnswerCount(CurrentFloor().foundationBeams.size(), count);
}

int kvqGetPetroDeviceDefCnt(int* count) { return AnswerCount(State().model.petroDeviceDefs.size(), count); }
int kvqGetPetroDeviceCnt(int* count) { return AnswerCount(CurrentFloor().petroDevices.size(), count); }
const PetroDevice* kvqGetPetroDevice(int n) { return RecordAt(CurrentFloor().petroDevices, n); }

const PetroDevice* kvqGetPetroDeviceById(int id) {
  return ById(
      CurrentFloor().petroDevices, [](const PetroDevice& d) { return d.id; }, id);
}

const PetroDeviceDef* kvqGetPetroDeviceDefById(int id) {
  return ById(
      State().model.petroDeviceDefs, [](const PetroDeviceDef& d) { return d.id; }, id);
}

int kvqGetPetroConnectPoint(int n, int* count, int* jointIds, int capacity) {
  const PetroDevice* d = RecordAt(CurrentFloor().petroDevices, n);
  int k = 0;
  for (; d && jointIds && k < capacity && static_cast<std::size_t>(k) < d->connectJoints.size(); ++k)
    jointIds[k] = d->connectJoints[k];
  if (count) *count = k;
  return d ? 1 : 0;
}
