#pragma once
// Helpers of the design-data tests: hand-built file words, the fixture record set, comparison of
// record sets, golden files and a log recorder.
#include "LogRecorder.h"
#include "model/AnalysisIds.h"
#include "output/designdata/CToQelmData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace designdatatest {

// A member numbered by the store's scheme (floor and number on the floor from its id), of a tower
// and a host entity (0 none).
template <class Member>
Member NumberedMember(int32_t id, int32_t tower, int32_t host) {
  Member member;
  member.id = id;
  member.floor = id / kIdsPerFloor;
  member.tower = tower;
  member.numberOnFloor = id % kIdsPerFloor;
  member.hostEntityId = host;
  return member;
}

// The bytes of a hand-built file, word by word.
class FileWords {
 public:
  FileWords& Ints(std::initializer_list<int32_t> values);
  FileWords& Floats(std::initializer_list<float> values);
  FileWords& Zeros(int count);
  FileWords& Repeat(int count, int32_t value);
  std::size_t Size() const { return bytes.size(); }
  std::string bytes;
};

// The fixture: two floors, two towers on the first, one on the second; every record kind with
// every stored field set (no two words alike); a beam with case factors and one without; a main
// coupling beam with a merged record; slabs with and without sub-elements and sub-regions; a beam
// and a slab in the free group.
void BuildFixtureSet(CToQelmData& set);

// The stored containers of both sets hold the same records.
void ExpectSameStoredData(const CToQelmData& actual, const CToQelmData& expected);

// Every record and list the damaged read kept is the whole one of the full read.
void ExpectKeptPartOf(const CToQelmData& kept, const CToQelmData& full);

// A golden file of tests/fixtures/designdata. With KVQ_UPDATE_GOLDEN set in the environment the
// check writes the bytes it is given as the new golden file.
std::string GoldenBytes(const std::string& name);
void ExpectGolden(const std::string& name, const std::string& bytes);

int32_t WordAt(const std::string& bytes, std::size_t offset);
float FloatAt(const std::string& bytes, std::size_t offset);

using kvqtest::LogRecorder;

}  // namespace designdatatest
