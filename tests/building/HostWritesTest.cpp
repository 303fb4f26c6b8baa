// What the module writes into the host: parameters and per-entity properties, saved atomically
// beside the model document, which itself is never rewritten.
#include "BuildingFixtures.h"

#include "building/DocumentPrecedence.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "building/PropertyReads.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace buildingtest;
namespace fs = std::filesystem;

namespace {

class HostWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyFixture(folder);
    original = kvqtest::ReadBytes(folder / "project.building.json");
    Open();
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  void Open() {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
  }
  void Reopen() {
    std::string error;
    ASSERT_TRUE(kvqhost::CloseBuildingModel(error)) << error;
    Open();
  }
  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  kvqtest::TempFolder folder;
  std::string original;
};

TEST_F(HostWritesTest, ParametersAreTypedAndTheirRecordCarriesTheValueInItsThirdWord) {
  const PvelRecord* kind = kvqGetPvel(101);
  EXPECT_EQ(kind->kind, 1);
  EXPECT_EQ(kind->Int(), 10101);
  EXPECT_EQ(reinterpret_cast<const std::int32_t*>(kind)[2], 10101);
  EXPECT_FLOAT_EQ(kvqGetPvel(605)->Float(), 2.0f);
  EXPECT_EQ(kvqGetPvel(602)->value, 4);  // a table's record counts its entries
  EXPECT_EQ(kvqGetPvelIntTable(602), (std::vector<std::int32_t>{3, 1, 1, 2}));
  EXPECT_TRUE(kvqGetPvelFloatTable(602).empty());
  const PvelRecord* missing = kvqGetPvel(9999);
  EXPECT_EQ(missing->kind, 0);
  EXPECT_EQ(missing->Int(), 0);
  // A record handed out follows later changes.
  kvqSetPvel(618, 0);
  const PvelRecord* run = kvqGetPvel(618);
  kvqSetPvel(618, 1);
  EXPECT_EQ(run->Int(), 1);
  kvqSetPvel(113, -3);
  EXPECT_EQ(kvqGetPvel(113)->Short(), -3);
}

TEST_F(HostWritesTest, ParametersRoundTripThroughSaveAndReopen) {
  kvqSetPvel(618, 7);
  kvqSetPvel(605, 0.1f);
  kvqSetPvelTable(602, std::vector<std::int32_t>{2, 5, 6});
  kvqSetPvelTable(334, std::vector<float>{2, 0.25f, 1e-7f});
  ASSERT_TRUE(kvqPvelSave());
  Reopen();
  EXPECT_EQ(kvqGetPvel(618)->Int(), 7);
  EXPECT_EQ(kvqGetPvel(605)->Float(), 0.1f);
  EXPECT_EQ(kvqGetPvelIntTable(602), (std::vector<std::int32_t>{2, 5, 6}));
  EXPECT_EQ(kvqGetPvelFloatTable(334), (std::vector<float>{2, 0.25f, 1e-7f}));
  EXPECT_EQ(kvqGetPvel(101)->Int(), 10101);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "project.building.json"), original);
}

// Records handed out before a reopen belong to the project closed: the reopened project's reads get
// records of its own values, whether the number was read before or not.
TEST_F(HostWritesTest, ParameterReadsAfterReopenGiveTheReopenedProjectsValues) {
  kvqSetPvel(618, 7);
  ASSERT_TRUE(kvqPvelSave());
  const PvelRecord* before = kvqGetPvel(618);
  kvqSetPvel(618, 3);  // not saved
  EXPECT_EQ(before->Int(), 3);
  EXPECT_EQ(kvqGetPvel(618), before);  // the same record while the project stays open
  Reopen();
  EXPECT_EQ(kvqGetPvel(618)->Int(), 7);
  EXPECT_EQ(kvqGetPvel(101)->Int(), 10101);
  EXPECT_EQ(kvqGetPvel(9999)->kind, 0);
}

// A value that the model document could not give is refused when the module sets it too: the
// parameter keeps its value and the command ends on a failure naming the parameter and the value.
TEST_F(HostWritesTest, AValueNoModelMayGiveIsRefusedWhenTheModuleSetsIt) {
  kvqSetPvel(611, 2.5f);
  kvqSetPvel(801, 25.0f);
  const struct Case {
    int parameter;
    float value;
    bool asInt;
    float kept;
    const wchar_t* named;
  } cases[] = {
      {611, 0.0f, false, 2.5f, L"/parameters/611/float: a beam stiffness factor must be above 0"},
      {611, -1.0f, false, 2.5f, L"/parameters/611/float: a beam stiffness factor must be above 0"},
      {611, 0.0f, true, 2.5f, L"/parameters/611/int: a beam stiffness factor must be above 0"},
      {801, -5.0f, false, 25.0f, L"/parameters/801/float: the unit weight must not be negative"},
  };
  for (const Case& c : cases) {
    kvqhost::ReportCommandFailure(L"");
    if (c.asInt)
      kvqSetPvel(c.parameter, static_cast<int>(c.value));
    else
      kvqSetPvel(c.parameter, c.value);
    EXPECT_EQ(kvqGetPvel(c.parameter)->Float(), c.kept) << c.parameter << " " << c.value;
    EXPECT_NE(kvqhost::LastCommandFailure().find(c.named), std::wstring::npos)
        << kvq::WideToUtf8(kvqhost::LastCommandFailure());
  }
  // A factor above 0 is taken, without a failure.
  kvqhost::ReportCommandFailure(L"");
  kvqSetPvel(611, 0.5f);
  EXPECT_EQ(kvqGetPvel(611)->Float(), 0.5f);
  EXPECT_TRUE(kvqhost::LastCommandFailure().empty());
}

// A model document edited after the parameters were saved gives its values where they differ, on
// opening and on a reload; each is noted with both values, for the generation's report.
TEST_F(HostWritesTest, ADocumentEditedAfterTheSavedParametersGivesTheValuesItChanged) {
  kvqSetPvel(605, 0.1f);
  kvqSetPvel(618, 7);
  ASSERT_TRUE(kvqPvelSave());
  nlohmann::json document = nlohmann::json::parse(original);
  document["parameters"]["605"] = {{"float", 3.0}};
  kvqtest::WriteBytes(folder / "project.building.json", document.dump(1));
  fs::last_write_time(folder / "project.building.json",
                      fs::last_write_time(folder / "project.parameters.json") + std::chrono::seconds(5));
  Reopen();
  EXPECT_EQ(kvqGetPvel(605)->Float(), 3.0f);
  EXPECT_EQ(kvqGetPvel(618)->Int(), 7);  // the document does not give it: the saved value
  const auto& taken = kvqhost::DocumentValuesTaken();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_FALSE(taken[0].property);
  EXPECT_EQ(taken[0].number, 605);
  EXPECT_EQ(taken[0].sideFile, L"project.parameters.json");
  EXPECT_EQ(taken[0].documentValue, L"3");
  EXPECT_EQ(taken[0].savedValue, L"0.1");
  kvqSetPvel(605, 1.0f);
  ASSERT_TRUE(kvqPvelReload());
  EXPECT_EQ(kvqGetPvel(605)->Float(), 3.0f);
  // Saved after the document: the saved value again, without a note.
  kvqSetPvel(605, 0.2f);
  ASSERT_TRUE(kvqPvelSave());
  fs::last_write_time(folder / "project.parameters.json",
                      fs::last_write_time(folder / "project.building.json") + std::chrono::seconds(5));
  Reopen();
  EXPECT_EQ(kvqGetPvel(605)->Float(), 0.2f);
  EXPECT_TRUE(kvqhost::DocumentValuesTaken().empty());
}

TEST_F(HostWritesTest, ReloadDropsWhatWasNotSaved) {
  kvqSetPvel(618, 1);
  ASSERT_TRUE(kvqPvelSave());
  kvqSetPvel(618, 0);
  kvqSetPvel(777, 3);
  const PvelRecord* run = kvqGetPvel(618);
  ASSERT_TRUE(kvqPvelReload());
  EXPECT_EQ(run->Int(), 1);
  EXPECT_EQ(kvqGetPvel(777)->kind, 0);
}

TEST_F(HostWritesTest, ReloadWithoutASavedFileGoesBackToTheModel) {
  kvqSetPvel(101, 1);
  ASSERT_TRUE(kvqPvelReload());
  EXPECT_EQ(kvqGetPvel(101)->Int(), 10101);
  // The model document's parameters were kept when it was opened: it is not read again.
  kvqtest::WriteBytes(folder / "project.building.json", "not a model");
  kvqSetPvel(101, 2);
  ASSERT_TRUE(kvqPvelReload());
  EXPECT_EQ(kvqGetPvel(101)->Int(), 10101);
}

TEST_F(HostWritesTest, ASideFileThatIsNoFileIsRefused) {
  std::filesystem::create_directory(folder / "project.parameters.json");
  std::string error;
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_EQ(error, "project.parameters.json: cannot open the file");
}

TEST_F(HostWritesTest, PropertiesWrittenByTheModuleSurviveReopening) {
  double sp[3] = {1, 0.5, 30};
  kvqAddLayerPropertyArray(3002, L"SpBeam", sp, 3);
  kvqAddLayerPropertyInt(4001, L"Vertical", 1);
  kvqAddLayerPropertydouble(4001, L"GANGH", 355.5);
  kvqDelLayerProperty(3001, L"BEAMJY1");  // names compare without regard to case
  kvqDelLayerProperty(3001, L"nothing");
  Reopen();
  int type = 0, count = 0, value = 0;
  double values[8] = {};
  EXPECT_EQ(kvqGetLayerPropertyEx(3002, L"spbeam", &type, &count, values, 8), 1);
  EXPECT_EQ(type, 27);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(values[1], 0.5);
  double number = 0;
  EXPECT_EQ(kvqGetLayerProperty(4001, L"Vertical", &type, &value, &number, &count), 1);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(kvqGetLayerProperty(4001, L"GANGH", &type, &value, &number, &count), 1);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(number, 355.5);
  EXPECT_EQ(kvqGetLayerProperty(3001, L"beamjy1", &type, &value, &number, &count), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "project.building.json"), original);
  // Beside the side file, the mark of the floor-load transfer the host computed for the rooms.
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"drevo.sav", "project.building.json", "project.properties.json"}));
}

// What the side files held when the project was opened is what a save writes back.
TEST_F(HostWritesTest, TheSideFilesAreWrittenBackAsTheyWereRead) {
  kvqSetPvel(605, 0.1f);
  kvqSetPvelTable(334, std::vector<float>{2, 0.25f, 1e-7f});
  double sp[3] = {1, 0.5, 1.0 / 3};
  kvqAddLayerPropertyArray(3002, L"SpBeam", sp, 3);
  ASSERT_TRUE(kvqPvelSave());
  Reopen();
  const std::string parameters = kvqtest::ReadBytes(folder / "project.parameters.json");
  const std::string properties = kvqtest::ReadBytes(folder / "project.properties.json");
  ASSERT_TRUE(kvqPvelSave());
  std::string error;
  ASSERT_TRUE(kvqhost::SavePropertyChanges(error)) << error;
  EXPECT_EQ(kvqtest::ReadBytes(folder / "project.parameters.json"), parameters);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "project.properties.json"), properties);
}

// The saved file holds one property a line, and gives back every value bit for bit: names to
// escape, a negative zero, fractions without a short decimal form, the ends of the int range.
TEST_F(HostWritesTest, ThePropertyFileHoldsOnePropertyALineAndReadsBackExactly) {
  const double array[] = {-0.0, 1.0 / 3, 1e-7, 2, -1e300};
  kvqAddLayerPropertyArray(3002, L"Sp\"Beam\\中", array, 5);
  kvqAddLayerPropertyInt(3003, L"vertical", -2147483647 - 1);
  kvqAddLayerPropertydouble(3004, L"gangh", 355.5);
  std::string error;
  ASSERT_TRUE(kvqhost::SavePropertyChanges(error)) << error;
  const std::string text = kvqtest::ReadBytes(folder / "project.properties.json");
  const nlohmann::json document = nlohmann::json::parse(text);
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), document["properties"].size() + 2)
      << text;
  EXPECT_NE(text.find("\n{\"entity\": 3003, \"name\": \"vertical\", \"type\": 3, \"values\": [-2147483648]},\n"),
            std::string::npos)
      << text;

  Reopen();
  int type = 0, count = 0, value = 0;
  double values[5] = {};
  ASSERT_EQ(kvqGetLayerPropertyEx(3002, L"sp\"beam\\中", &type, &count, values, 5), 1);
  ASSERT_EQ(count, 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(std::memcmp(&values[k], &array[k], sizeof(double)), 0) << k;
  double number = 0;
  EXPECT_EQ(kvqGetLayerProperty(3003, L"Vertical", &type, &value, &number, &count), 1);
  EXPECT_EQ(value, -2147483647 - 1);
  EXPECT_EQ(kvqGetLayerProperty(3004, L"GANGH", &type, &value, &number, &count), 1);
  EXPECT_EQ(number, 355.5);
}

// Each line keeps its entity's own spelling of a name that several entities hold.
TEST_F(HostWritesTest, ThePropertyFileKeepsEachEntitysSpelling) {
  kvqAddLayerPropertyInt(3005, L"Grade", 1);
  kvqAddLayerPropertyInt(3006, L"GRADE", 2);
  kvqAddLayerPropertyInt(3007, L"Grade", 3);
  kvqAddLayerPropertyInt(3008, L"等级", 4);
  kvqAddLayerPropertyInt(3009, L"等级", 5);
  std::string error;
  ASSERT_TRUE(kvqhost::SavePropertyChanges(error)) << error;
  const std::string text = kvqtest::ReadBytes(folder / "project.properties.json");
  for (const char* line : {"{\"entity\": 3005, \"name\": \"Grade\", \"type\": 3, \"values\": [1]},\n",
                           "{\"entity\": 3006, \"name\": \"GRADE\", \"type\": 3, \"values\": [2]},\n",
                           "{\"entity\": 3007, \"name\": \"Grade\", \"type\": 3, \"values\": [3]},\n",
                           "{\"entity\": 3008, \"name\": \"等级\", \"type\": 3, \"values\": [4]},\n",
                           "{\"entity\": 3009, \"name\": \"等级\", \"type\": 3, \"values\": [5]}"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Each number is written in the shortest form that reads back as it: whole numbers as their digits
// up to five of them, from 100000 on in the exponent form when that is shorter.
TEST_F(HostWritesTest, ThePropertyFileWritesEachNumberInItsShortestForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},          {7.0, "7"},           {-70101.0, "-70101"},   {10000.0, "10000"},
      {99999.0, "99999"},  {-99999.0, "-99999"}, {100000.0, "1e+05"},    {-100000.0, "-1e+05"},
      {123456.0, "123456"}, {2147483648.0, "2147483648"}, {12345.5, "12345.5"}, {99999.5, "99999.5"},
      {-0.5, "-0.5"},      {1e-7, "1e-07"},      {4e9, "4e+09"},
  };
  for (const Case& c : cases) {
    kvqAddLayerPropertydouble(3002, L"Factor", c.value);
    std::string error;
    ASSERT_TRUE(kvqhost::SavePropertyChanges(error)) << error;
    const std::string line = "{\"entity\": 3002, \"name\": \"Factor\", \"type\": 5, \"values\": [" +
                             std::string(c.text) + "]}";
    EXPECT_NE(kvqtest::ReadBytes(folder / "project.properties.json").find(line), std::string::npos) << c.text;
  }
}

// A file far longer than the pieces it is written in holds every property once, in order, and
// reads back as the set that was saved.
TEST_F(HostWritesTest, ALargePropertyFileReadsBackAsTheSetSaved) {
  constexpr int kEntities = 20000;
  for (int k = 0; k < kEntities; ++k) {
    const double values[] = {static_cast<double>(k), -70101, k / 7.0, 1e5 + k};
    kvqAddLayerPropertyArray(2000000 + k, L"SpBeam", values, 4);
    kvqAddLayerPropertydouble(2000000 + k, L"HNTDJ", k % 2 ? -0.0 : 30.0);
  }
  const kvqhost::PropertyTable saved = kvqhost::OpenModel().properties;
  std::string error;
  ASSERT_TRUE(kvqhost::SavePropertyChanges(error)) << error;
  const std::string text = kvqtest::ReadBytes(folder / "project.properties.json");
  ASSERT_GT(text.size(), std::size_t{2} << 20);
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), saved.size() + 2);
  EXPECT_TRUE(text.ends_with("\n{\"entity\": 2019999, \"name\": \"SpBeam\", \"type\": 27, \"values\": [19999, -70101, "
                             "2857, 119999]}\n]}\n"));
  Reopen();
  EXPECT_TRUE(kvqhost::OpenModel().properties == saved);
}

// Storing what a property already holds leaves the project unchanged, and closing it leaves the
// saved file as it was; any difference (a zero's sign, the type, the name's spelling) is saved.
TEST_F(HostWritesTest, AnUnchangedPropertySetIsNotSavedAgain) {
  struct Case {
    const wchar_t* name;
    int type;
    double value;
    bool saved;
  };
  const Case cases[] = {
      {L"Factor", 5, 0.0, false},  {L"Factor", 5, -0.0, true},  {L"Factor", 3, 0.0, true},
      {L"factor", 5, 0.0, true},   {L"Factor", 5, 0.25, true},  {L"Other", 5, 0.0, true},
  };
  for (const Case& c : cases) {
    kvqAddLayerPropertydouble(3002, L"Factor", 0.0);
    Reopen();
    // A marker in place of the saved file shows whether closing writes it.
    const std::string marker = "{\"format\": \"kvq-host-properties\", \"version\": 1, \"properties\": [\n"
                               "{\"entity\": 3002, \"name\": \"Factor\", \"type\": 5, \"values\": [0.0]}]}\n";
    kvqtest::WriteBytes(folder / "project.properties.json", marker);
    if (c.type == 3)
      kvqAddLayerPropertyInt(3002, c.name, static_cast<int>(c.value));
    else
      kvqAddLayerPropertydouble(3002, c.name, c.value);
    Reopen();
    EXPECT_EQ(kvqtest::ReadBytes(folder / "project.properties.json") != marker, c.saved)
        << kvq::WideToUtf8(c.name) << " " << c.type << " " << c.value;
  }
}

TEST_F(HostWritesTest, AnArrayPropertyNeverOverrunsTheCallersBuffer) {
  int type = 0, count = 0;
  double values[3] = {0, 0, -1};
  EXPECT_EQ(kvqGetLayerPropertyEx(3001, L"beamjy1", &type, &count, values, 2), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(values[2], -1);
  EXPECT_EQ(kvqGetLayerPropertyEx(3001, L"beamjy1", &type, &count, nullptr, 0), 1);
  EXPECT_EQ(count, 3);  // without a buffer: the size
}

// A selection finds under each name what a read of that name finds, a null name nothing; the names
// it resolves before any entity holds them find what is written later. Making one writes nothing:
// closing the project leaves its files as they were.
TEST_F(HostWritesTest, ASelectionFindsWhatReadsByNameFindAndChangesNothingSaved) {
  const std::vector<std::string> files = FolderFiles();
  const wchar_t* const names[] = {L"BEAMJY1", nullptr, L"NotYet", L"beamjy1"};
  const kvqhost::PropertySelection selection(names);
  std::optional<kvqhost::PropertyView> found[4];
  selection.Find(3001, found);
  int type = 0, count = 0;
  double values[8] = {};
  ASSERT_EQ(kvqGetLayerPropertyEx(3001, L"beamjy1", &type, &count, values, 8), 1);
  ASSERT_TRUE(found[0] && found[3]);
  EXPECT_EQ(found[0]->type, type);
  EXPECT_EQ(std::vector<double>(found[0]->values.begin(), found[0]->values.end()),
            std::vector<double>(values, values + count));
  EXPECT_EQ(found[3]->values.data(), found[0]->values.data());
  EXPECT_FALSE(found[1] || found[2]);
  // Visited, the name given twice answers in both its places, and nothing else answers.
  std::vector<std::size_t> visited;
  selection.ForEachFound(3001, [&](std::size_t place, const kvqhost::PropertyView& view) {
    visited.push_back(place);
    EXPECT_EQ(view.type, type);
    EXPECT_EQ(view.values.data(), found[0]->values.data()) << place;
  });
  EXPECT_EQ(visited, (std::vector<std::size_t>{0, 3}));
  Reopen();
  EXPECT_EQ(FolderFiles(), files);

  const kvqhost::PropertySelection later(names);
  kvqAddLayerPropertyInt(3001, L"notyet", 4);
  later.Find(3001, found);
  ASSERT_TRUE(found[2]);
  EXPECT_EQ(found[2]->values[0], 4);
  EXPECT_FALSE(found[1]);
}

TEST_F(HostWritesTest, ADamagedSavedFileRefusesTheProjectWithItsPlace) {
  kvqtest::WriteBytes(folder / "project.parameters.json",
                      R"({"format": "kvq-host-parameters", "version": 1, "parameters": {"618": {"int": "x"}}})");
  std::string error;
  ASSERT_TRUE(kvqhost::CloseBuildingModel(error));
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_EQ(error, "project.parameters.json: /parameters/618/int: an integer is expected, found a string");
}

TEST_F(HostWritesTest, ASavedIntPropertyBeyondTheIntRangeRefusesTheProject) {
  kvqtest::WriteBytes(folder / "project.properties.json",
                      kvqtest::ReadBytes(FixtureFolder("reproducers") / "property-int-cast-overflow.properties.json"));
  std::string error;
  ASSERT_TRUE(kvqhost::CloseBuildingModel(error));
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_EQ(error,
            "project.properties.json: /properties/0/values/0: an integer from -2147483648 to 2147483647 is expected, "
            "found -1e+300");
}

// A number property asked for as an int gives the nearest end of the int range.
TEST_F(HostWritesTest, ANumberPropertyBeyondTheIntRangeAnswersTheNearestInt) {
  kvqtest::TempFolder petro;
  kvqtest::WriteBytes(petro / "petro.building.json",
                      kvqtest::ReadBytes(FixtureFolder("reproducers") / "petro.building.json"));
  std::string error;
  ASSERT_TRUE(kvqhost::CloseBuildingModel(error));
  ASSERT_TRUE(kvqhost::OpenBuildingModel(petro.path(), error)) << error;
  int type = 0, intValue = 0, count = 0;
  double doubleValue = 0;
  EXPECT_EQ(kvqGetLayerProperty(1401, L"PetroDevice", &type, &intValue, &doubleValue, &count), 1);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(doubleValue, 1e10);
  EXPECT_EQ(intValue, 2147483647);
  kvqAddLayerPropertydouble(1401, L"PetroDevice", -1e10);
  EXPECT_EQ(kvqGetLayerProperty(1401, L"PetroDevice", &type, &intValue, &doubleValue, &count), 1);
  EXPECT_EQ(intValue, -2147483647 - 1);
  EXPECT_TRUE(kvqhost::CloseBuildingModel(error)) << error;
}

TEST_F(HostWritesTest, AFailedSaveKeepsTheOldFile) {
  kvqSetPvel(618, 5);
  ASSERT_TRUE(kvqPvelSave());
  std::string saved = kvqtest::ReadBytes(folder / "project.parameters.json");
  // A folder in the place of the temporary file makes the next save fail.
  fs::create_directory(folder / ("project.parameters.json.tmp" + std::to_string(::getpid())));
  kvqSetPvel(618, 6);
  EXPECT_FALSE(kvqPvelSave());
  EXPECT_EQ(kvqtest::ReadBytes(folder / "project.parameters.json"), saved);
}

}  // namespace

// Text properties come from the saved file with their text, go back into it unchanged, give way to
// a number written over them, and refuse numbers of their own.
TEST_F(HostWritesTest, TextPropertiesReadBackAndGiveWayToNumbers) {
  kvqtest::WriteBytes(folder / "project.properties.json",
                      "{\"format\": \"kvq-host-properties\", \"version\": 1, \"properties\": [\n"
                      "{\"entity\": 3002, \"name\": \"SSST_AxisX\", \"type\": 8, \"text\": \"0.6, 0.8\\t0\"},\n"
                      "{\"entity\": 3002, \"name\": \"SSST_CT\", \"type\": 8, \"text\": \"TrussBeam\"},\n"
                      "{\"entity\": 3003, \"name\": \"名\", \"type\": 8, \"text\": \"桁架\"}\n]}\n");
  const std::string saved = kvqtest::ReadBytes(folder / "project.properties.json");
  Reopen();
  int type = 0;
  std::wstring text = L"left over";
  EXPECT_EQ(kvqGetLayerPropertyText(3002, L"ssst_ct", &type, text), 1);
  EXPECT_EQ(type, 8);
  EXPECT_EQ(text, L"TrussBeam");
  EXPECT_EQ(kvqGetLayerPropertyText(3003, L"名", &type, text), 1);
  EXPECT_EQ(text, L"桁架");
  EXPECT_EQ(kvqGetLayerPropertyText(3004, L"SSST_CT", &type, text), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(text, L"");
  int value = 0, count = -1;
  double number = -1;
  EXPECT_EQ(kvqGetLayerProperty(3002, L"SSST_CT", &type, &value, &number, &count), 1);
  EXPECT_EQ(count, 0) << "a text has no numbers";
  EXPECT_EQ(number, 0);

  // Saved again, the file is what it was.
  kvqAddLayerPropertyInt(3010, L"x", 1);
  kvqDelLayerProperty(3010, L"x");
  std::string error;
  ASSERT_TRUE(kvqhost::SavePropertyChanges(error)) << error;
  EXPECT_EQ(kvqtest::ReadBytes(folder / "project.properties.json"), saved);

  // A number over a text replaces it; the text is gone, also after reopening.
  kvqAddLayerPropertydouble(3002, L"SSST_CT", 2.5);
  EXPECT_EQ(kvqGetLayerPropertyText(3002, L"SSST_CT", &type, text), 1);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(text, L"");
  kvqDelLayerProperty(3002, L"SSST_AxisX");
  Reopen();
  EXPECT_EQ(kvqGetLayerProperty(3002, L"SSST_CT", &type, &value, &number, &count), 1);
  EXPECT_EQ(number, 2.5);
  EXPECT_EQ(kvqGetLayerPropertyText(3002, L"SSST_AxisX", &type, text), 0);

  // A text with numbers is refused with its place.
  kvqtest::WriteBytes(folder / "project.properties.json",
                      "{\"format\": \"kvq-host-properties\", \"version\": 1, \"properties\": ["
                      "{\"entity\": 3002, \"name\": \"SSST_CT\", \"type\": 8, \"text\": \"a\", \"values\": [1]}]}");
  ASSERT_TRUE(kvqhost::CloseBuildingModel(error));
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_EQ(error, "project.properties.json: /properties/0/values: a text property has no values");
}

// The saved properties are read record by record: a file of another format or version is still
// refused for its header, not for a record it holds, and whatever else is wrong is refused with its
// place, as when the file was read whole.
TEST_F(HostWritesTest, ASavedPropertyFileIsRefusedForItsHeaderFirstAndForAnyFaultWithItsPlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"format": "kvq-host-parameters", "version": 1, "properties": [{"entity": "x"}]})",
       "project.properties.json: /format: not a file of the format \"kvq-host-properties\""},
      {R"({"format": "kvq-host-properties", "version": 2, "properties": [{"entity": "x"}]})",
       "project.properties.json: /version: unknown format version 2"},
      {R"({"version": 1, "properties": []})",
       "project.properties.json: /format: not a file of the format \"kvq-host-properties\""},
      {R"({"format": "kvq-host-properties", "version": 1, "properties": [], "extra": 1})",
       "project.properties.json: /extra: unknown field \"extra\""},
      {R"({"format": "kvq-host-properties", "version": 1, "properties": {}})",
       "project.properties.json: /properties: an array is expected, found an object"},
      {R"({"format": "kvq-host-properties", "version": 1, "properties": [5]})",
       "project.properties.json: /properties/0: an object is expected, found a number"},
      {R"({"format": "kvq-host-properties", "version": 1, "properties": [{"entity": 1, "entity": 2}]})",
       "project.properties.json: /properties/0/entity: the field \"entity\" is given twice"},
      {"{\"format\": \"kvq-host-properties\", \"version\": 1, \"properties\": [\n"
       "{\"entity\": 3002, \"name\": \"n\", \"type\": 5, \"values\": [2.5]},\n{\"entity\": 3003,]}\n",
       "project.properties.json: line 3, column 17: syntax error while parsing object key - unexpected ']'; "
       "expected string literal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    kvqtest::WriteBytes(folder / "project.properties.json", c.text);
    std::string error;
    ASSERT_TRUE(kvqhost::CloseBuildingModel(error)) << error;
    EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
    EXPECT_EQ(error, c.error);
  }
  // The header may as well follow the records.
  kvqtest::WriteBytes(folder / "project.properties.json",
                      R"({"properties": [{"entity": 3002, "name": "n", "type": 5, "values": [2.5]}],)"
                      R"( "version": 1, "format": "kvq-host-properties"})");
  Open();
  int type = 0, value = 0, count = 0;
  double number = 0;
  EXPECT_EQ(kvqGetLayerProperty(3002, L"n", &type, &value, &number, &count), 1);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(number, 2.5);
}
