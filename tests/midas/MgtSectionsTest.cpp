// The sections of a .mgt file: which ones a file of given options and parameters holds, and in
// which order.
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvq::midas::MgtFileParameters;
using kvq::midas::MidasOptions;

// The names of the sections written, joined by ",".
std::wstring SectionsOf(const MidasOptions& options, const MgtFileParameters& parameters) {
  std::wstring names;
  for (const kvq::midas::MgtSection* section : kvq::midas::MgtSectionsOf(options, parameters))
    names += (names.empty() ? L"" : L",") + std::wstring(section->name);
  return names;
}

MidasOptions Options(int version, int buckling, int massFromLoads, int stages) {
  MidasOptions options;
  options.version = version;
  options.buckling = buckling;
  options.massFromLoads = massFromLoads;
  options.constructionStages = stages;
  return options;
}

constexpr int kNoWind = 60301;
constexpr int kWind = 60302;

TEST(MgtSections, EachFileHoldsExactlyTheSectionsItsGatesOpenInFileOrder) {
  const std::wstring elements = L"*STRUCTYPE,*NODE,*LOCALAXIS,*ELEMENT,rigid beams,walls,plates,";
  const std::wstring properties =
      L"*MATERIAL,*SECTION,*SECT-GENERAL,*SECT-SCALE,*THICKNESS,*CONSTRAINT,*NL-PROP,*NL-LINK,*SPRING,"
      L"*ELASTICLINK,";
  const std::wstring links = L"*RIGIDLINK,*OFFSET,*FRAME-RLS,*STLDCASE,*STORY,";
  struct Case {
    const char* what;
    MidasOptions options;
    MgtFileParameters parameters;
    std::wstring sections;
  };
  const Case cases[] = {
      {"the dialog's defaults, no wind",
       Options(0, 0, 0, 0),
       {kNoWind, 0},
       elements + properties + L"*NODALMASS," + links + L"DEAD,LIVE,*BUCK-CTRL,*EIGEN-CTRL"},
      {"8.0.0 with everything",
       Options(1, 0, 1, 1),
       {kWind, 1},
       elements + L"*GROUP,*BNDR-GROUP," + properties + links +
           L"*LOADTOMASS,CSDead,LIVE,WIND,TEMP,*BUCK-CTRL,*SFUNCTION,*EIGEN-CTRL,*STAGE"},
      {"8.0.0 with buckling: no spectrum, no eigenvalues",
       Options(1, 1, 0, 0),
       {kWind, 0},
       elements + properties + L"*NODALMASS," + links + L"DEAD,LIVE,WIND,*BUCK-CTRL"},
      {"7.3.0 never has the spectrum",
       Options(0, 0, 0, 1),
       {kNoWind, 0},
       elements + L"*GROUP,*BNDR-GROUP," + properties + L"*NODALMASS," + links +
           L"CSDead,LIVE,*BUCK-CTRL,*EIGEN-CTRL,*STAGE"},
      {"a version of neither form has no spectrum either",
       Options(2, 0, 1, 0),
       {kNoWind, 2},
       elements + properties + links + L"*LOADTOMASS,DEAD,LIVE,*BUCK-CTRL,*EIGEN-CTRL"},
      {"7.3.0 with buckling and masses from loads",
       Options(0, 1, 1, 0),
       {0, 1},
       elements + properties + links + L"*LOADTOMASS,DEAD,LIVE,WIND,TEMP,*BUCK-CTRL"},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionsOf(c.options, c.parameters), c.sections) << c.what;
}

TEST(MgtSections, TheTemperatureSwitchIsReadAsASixteenBitValue) {
  struct Case {
    int stored;
    int temperature;
  };
  // 0x10001 is 1 in its low half, 0x20000 is 0; the wind parameter is read whole.
  const Case cases[] = {{1, 1}, {0x10001, 1}, {0x20000, 0}, {2, 2}};
  kvqSetPvel(603, 60301);
  for (const Case& c : cases) {
    kvqSetPvel(113, c.stored);
    const MgtFileParameters parameters = kvq::midas::ReadMgtFileParameters();
    EXPECT_EQ(parameters.temperature, c.temperature) << c.stored;
    EXPECT_EQ(parameters.windLoads, 60301);
  }
}

}  // namespace
