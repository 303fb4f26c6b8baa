// The design-data provider's interface: its operations in their fixed order and table places,
// what CToQelm answers for the operations a provider does not serve, and the kind dispatch.
#include "TempFolder.h"
#include "building/Parameters.h"
#include "model/LoadCaseName.h"
#include "output/provider/CToQelm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Includes the operation list with both entry macros set to push the entry's name as text, so the
// result follows the list and needs no copy of it. The destructor is no entry of that list and is
// put in by hand at index 0; entry i of the list is therefore found at names[i + 1], which the
// table test below relies on.
std::vector<std::string> DeclaredOrder() {
  std::vector<std::string> names{"~CToQelm"};
// The list uses both macros, so both must be defined before the include. They are undefined after
// it because this file includes the list twice more with other meanings, which also means the
// header must yield its entries on each inclusion.
#define KVQ_PROVIDER_OP(Default, Result, Name, Parameters, Arguments) names.push_back(#Name);
#define KVQ_PROVIDER_OP_AS(Target, Result, Name, Parameters, Arguments) names.push_back(#Name);
#include "output/provider/ProviderOperations.h"
#undef KVQ_PROVIDER_OP
#undef KVQ_PROVIDER_OP_AS
  return names;
}

TEST(ProviderInterface, TheOperationsAreDeclaredInTheOrderOfTheCheckedInList) {
  // The stream is in memory and translates no line ends: a CR before the LF would stay in the name
  // and make the comparison fail. A final line end adds no empty name.
  std::istringstream listed(kvqtest::ReadBytes(kvqtest::FixtureFile("designdata/provider-operations.txt")));
  std::vector<std::string> expected;
  for (std::string line; std::getline(listed, line);) expected.push_back(line);
  // The 290 lines count the destructor, which leaves 289 operations. A wrong count stops the test
  // here, before the long lists are compared.
  ASSERT_EQ(expected.size(), 290u);
  EXPECT_EQ(DeclaredOrder(), expected);
}

// A pointer to a virtual member function holds 1 + the byte offset of its place in the table of
// virtual operations (the Itanium C++ ABI of this platform).
template <class Member>
std::ptrdiff_t PlaceOf(Member member) {
  // In this ABI a member pointer is two words, the function word and the adjustment of this. A
  // platform with another layout fails to compile here instead of giving wrong places.
  static_assert(sizeof member == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  // Copying the bytes is the way to see both words, as the language has no cast from a member
  // pointer to an integer.
  std::memcpy(words, &member, sizeof member);
  // With 8-byte pointers a first word of 17 gives (17 - 1) / 8 = place 2. An even first word is
  // the address of a function that is not virtual; it gives -1, which no expected place equals,
  // since those start at 2.
  return words[0] % 2 == 1 ? (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)) : -1;
}

// The destructor takes the first two places (it has two entries on this platform), the listed
// operations follow one place each, in the list's order.
TEST(ProviderInterface, EachOperationSitsAtThePlaceOfItsLineInTheTable) {
  // One place per list entry, in list order. Taking the address needs no object, so operations
  // without a body can be measured too, but an overloaded name would be ambiguous and would not
  // compile.
  std::vector<std::ptrdiff_t> places;
#define KVQ_PROVIDER_OP(Default, Result, Name, Parameters, Arguments) places.push_back(PlaceOf(&CToQelm::Name));
#define KVQ_PROVIDER_OP_AS(Target, Result, Name, Parameters, Arguments) places.push_back(PlaceOf(&CToQelm::Name));
#include "output/provider/ProviderOperations.h"
#undef KVQ_PROVIDER_OP
#undef KVQ_PROVIDER_OP_AS
  const std::vector<std::string> names = DeclaredOrder();
  // The first operation has i = 0, place 2 and the name names[1]; the two offsets differ because
  // the destructor has two places in the table but one name.
  for (std::size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(places[i], static_cast<std::ptrdiff_t>(i) + 2) << names[i + 1];
}

// Goes through the arguments from left to right and returns the first whose type is exactly int,
// or -1 if there is none. Pointers to int and floats are passed over, so output arguments are not
// taken for an id.
template <class... Arguments>
int FirstInt(const Arguments&... arguments) {
  int first = -1;
  bool found = false;
  // For an operation without arguments the fold below is empty and the lambda is never used, hence
  // the attribute.
  [[maybe_unused]] auto take = [&](const auto& argument) {
    // The choice must be made at compile time, because the assignment would not compile for a
    // pointer argument.
    if constexpr (std::is_same_v<std::decay_t<decltype(argument)>, int>) {
      if (!found) first = argument, found = true;
    }
  };
  (take(arguments), ...);
  return first;
}

// A provider that serves only what every provider must serve: each such operation records its
// name and first int argument and answers 0, writing 0 into every output.
#define KVQ_STUB_Pure(Result, Name, Parameters, Arguments)                \
  Result Name Parameters override {                                       \
    calls.emplace_back(#Name, FirstInt Arguments);                        \
    return static_cast<Result>(::kvq::output::defaults::Zeros Arguments); \
  }
// These kinds of default expand to nothing: the operation is not overridden, and a call reaches
// the base class's own answer, which is what the tests check.
#define KVQ_STUB_Own(Result, Name, Parameters, Arguments)
#define KVQ_STUB_Frame(Result, Name, Parameters, Arguments)
#define KVQ_STUB_Zero(Result, Name, Parameters, Arguments)
#define KVQ_STUB_One(Result, Name, Parameters, Arguments)
#define KVQ_STUB_Nothing(Result, Name, Parameters, Arguments)
#define KVQ_STUB_Zeros(Result, Name, Parameters, Arguments)

// The Default word of each entry is pasted onto KVQ_STUB_ to choose its stub. Entries marked Pure
// get an override, without which the class could not be instantiated.
class MinimalProvider : public CToQelm {
 public:
#define KVQ_PROVIDER_OP(Default, Result, Name, Parameters, Arguments) \
  KVQ_STUB_##Default(Result, Name, Parameters, Arguments)
// Entries of this sort are left to the base class as well.
#define KVQ_PROVIDER_OP_AS(Target, Result, Name, Parameters, Arguments)
#include "output/provider/ProviderOperations.h"
#undef KVQ_PROVIDER_OP
#undef KVQ_PROVIDER_OP_AS

  // The log of overridden operations in call order. An operation answered by the base class leaves
  // no entry of its own, so an entry shows which operation it asked.
  std::vector<std::pair<std::string, int>> calls;
};

using Calls = std::vector<std::pair<std::string, int>>;

TEST(ProviderInterface, OperationsAProviderDoesNotServeAnswerTheirDefaults) {
  // The stored value 4 differs from the argument 3, so an answer that merely returned its argument
  // would fail.
  kvqSetPvel(101, 4);
  MinimalProvider provider;
  EXPECT_EQ(provider.GetParam101(3), 4);
  EXPECT_EQ(provider.GetBeamLiveReduce(1), 1.0f);
  EXPECT_EQ(provider.GetWallEndValue(1), 1.0f);
  EXPECT_EQ(provider.GetTowerWeight3(1, 1), 0.0f);
  EXPECT_EQ(provider.GetBeamBaseTower(1), 0);
  EXPECT_EQ(provider.GetFloorSlabs(1), nullptr);
  EXPECT_EQ(provider.GetTowerRecord(1, 1), nullptr);
  EXPECT_EQ(provider.IsEnvelopeOfKind(12, 1), 0);

  // Outputs start at 5 so that a written 0 can be told from an output left alone.
  float a = 5, b = 5;
  provider.GetBeamForces(1, &a, &b);
  EXPECT_EQ(std::pair(a, b), std::pair(0.0f, 0.0f));
  int hi = 5, lo = 5;
  EXPECT_EQ(provider.GetBeamSpec24Split(1, &hi, &lo), 0);
  EXPECT_EQ(std::pair(hi, lo), std::pair(0, 0));

  // These operations must leave their outputs untouched, so the three sampled fives still add up
  // to 15. The same holds for the two calls after them.
  float zoneI[3] = {5, 5, 5}, zoneJ[3] = {5, 5, 5};
  provider.GetBeamEndZones(1, zoneI, zoneJ);
  EXPECT_EQ(zoneI[0] + zoneI[2] + zoneJ[1], 15.0f);
  int count = 5, number = 5, items[1] = {5};
  const int* codes = nullptr;
  const float* sums = nullptr;
  provider.GetTowerCaseSums(1, 1, &count, &codes, &sums);
  provider.GetPanelSubRegion(1, 1, &number, &count, items);
  EXPECT_EQ(count + number + items[0], 15);
  // No answer above was obtained by asking an operation the provider serves.
  EXPECT_TRUE(provider.calls.empty());
}

TEST(ProviderInterface, SecondGradesAndTheFourthWallDimensionAskTheOperationBeforeThem) {
  // A different argument per call, 7 to 12, shows that the id is handed on unchanged and ties each
  // log entry to its call.
  MinimalProvider provider;
  provider.GetBeamSeisGrade2(7);
  provider.GetColumnSeisGrade2(8);
  provider.GetBraceSeisGrade2(9);
  provider.GetWallBeamSeisGrade2(10);
  provider.GetWallSeisGrade2(11);
  provider.GetWallDim4(12);
  EXPECT_EQ(provider.calls, (Calls{{"GetBeamSeisGrade", 7},
                                   {"GetColumnSeisGrade", 8},
                                   {"GetBraceSeisGrade", 9},
                                   {"GetWallBeamSeisGrade", 10},
                                   {"GetWallSeisGrade", 11},
                                   {"GetWallDim3", 12}}));
}

TEST(ProviderInterface, KindDispatchAsksTheOperationOfTheKind) {
  // Kind 11 asks the column's operation, 12 the beam's and 13 the brace's. The second argument
  // counts up from 1 to 11, so each log entry can be matched to its call.
  MinimalProvider provider;
  provider.GetMemberFloor(12, 1);
  provider.GetFloorMemberCount(11, 2);
  provider.GetFloorMemberList(13, 3);
  provider.GetMemberTower(11, 4);
  provider.GetMemberDesignFloor(13, 5);
  provider.GetMemberFloorNo(12, 6);
  provider.GetMemberSectId(13, 7);
  provider.GetMemberSeisGrade(11, 8);
  int nodeI = 5, nodeJ = 5;
  provider.GetMemberEndNodes(13, 9, &nodeI, &nodeJ);
  int kind = 5;
  float concrete = 5, steel = 5;
  provider.GetMemberMaterial(11, 10, &kind, &concrete, &steel);
  provider.GetMemberMaterial(13, 11, &kind, &concrete, &steel);
  EXPECT_EQ(provider.calls, (Calls{{"GetBeamFloor", 1},
                                   {"GetFloorColumnCount", 2},
                                   {"GetFloorBraces", 3},
                                   {"GetColumnTower", 4},
                                   {"GetBraceDesignFloor", 5},
                                   {"GetBeamFloorNo", 6},
                                   {"GetBraceSectId", 7},
                                   {"GetColumnSeisGrade", 8},
                                   {"GetBraceEndNodes", 9},
                                   {"GetColumnMaterial", 10},
                                   {"GetBraceMaterial", 11}}));
  // The stubs write 0 through the pointers they receive, so a sum of 0 shows that the caller's own
  // pointers were handed on.
  EXPECT_EQ(nodeI + nodeJ + kind, 0);
}

// A wall (kind 1) or any other kind asks nothing and leaves the outputs as they were.
TEST(ProviderInterface, KindDispatchOfAnotherKindAnswersItsFixedValue) {
  MinimalProvider provider;
  // The grade's fixed answer is not 0, unlike those of the count and the floor, so the dispatch
  // cannot share one fallback value.
  EXPECT_EQ(provider.GetMemberSeisGrade(1, 5), 70103);
  EXPECT_EQ(provider.GetFloorMemberCount(1, 1), 0);
  EXPECT_EQ(provider.GetFloorMemberList(14, 1), nullptr);
  EXPECT_EQ(provider.GetMemberFloor(0, 5), 0);
  int nodeI = 5, nodeJ = 5, kind = 5;
  float concrete = 5, steel = 5;
  provider.GetMemberEndNodes(1, 5, &nodeI, &nodeJ);
  provider.GetMemberMaterial(1, 5, &kind, &concrete, &steel);
  EXPECT_EQ(nodeI + nodeJ + kind, 15);
  EXPECT_EQ(concrete + steel, 10.0f);
  EXPECT_TRUE(provider.calls.empty());
}

TEST(ProviderInterface, LoadCaseNamesAreTheModelsNames) {
  MinimalProvider provider;
  CString name, expected;
  provider.GetLoadCaseName(1, name);
  LoadCaseName(1, expected);
  EXPECT_EQ(std::wstring(name.GetString()), std::wstring(expected.GetString()));
  // Without this check two empty names would pass as equal.
  EXPECT_FALSE(name.IsEmpty());
}

}  // namespace
