// The concrete sections of the .e2k file (the rebar grades and covers that let ETABS design
// concrete columns and beams) and the section-designer sections built of several shapes or a
// polygon.
#include "building/KvqFloors.h"
#include "building/LayerParameterPlaces.h"
#include "building/Parameters.h"
#include "export/common/CoordinateRounding.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsSections.h"
#include "host/HostApp.h"

#include <cmath>
#include <cwctype>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace kvq::etabs {

namespace {

// Writes two blocks of the file from the model's frame sections. WriteConcreteSections starts from
// a working design read from standard floor 1 and the analysis parameters, then walks the sections
// in order and swaps that design when a name carries a floor with values of its own.
// WriteSectionDesignerSections walks the same list for the kinds 1 and 3 and looks up the names
// WriteFrameSections stored in the model, so it has to run after that writer. The wall grades and
// the beam covers by floor are left in the model, where WriteSpandrels picks up the covers.
constexpr int kParameterBeamCover = 709;
constexpr int kParameterColumnCover = 710;
// The spandrel overwrites add an equal constant of their own, kCoverToBars, to the same beam cover
// parameter; change both together or beams and spandrels get different covers.
constexpr double kBeamCoverToBars = 22.5;  // mm from the beam's cover to its bars' centre
constexpr int kAmericanCodes = 2;

struct RebarGradeRow {
  int hostType, code;
  const wchar_t* name;
};
// Host types and codes are each unique here, so the table is searched both ways: host type 6 gives
// 81101, and 81101 gives "HPB235".
constexpr RebarGradeRow kRebarGrades[] = {
    {6, 81101, L"HPB235"},   {1, 81102, L"HPB300"},   {2, 81103, L"HRB335"},  {3, 81104, L"HRB400"},
    {4, 81105, L"HRB500"},   {5, 81106, L"CRB550"},   {7, 81107, L"HTRB600"}, {8, 81108, L"HTRB630"},
    {9, 81109, L"CRB600H"},  {51, 81152, L"EUB400"},  {52, 81153, L"EUB500"}, {53, 81154, L"EUB600"},
    {54, 81175, L"USG40"},   {55, 81176, L"USG60"},   {56, 81177, L"USG75"},
};
constexpr int kDefaultGradeCode = 81104;

// The current standard floor's parameter record; a place the record does not reach reads as unset.
class FloorRecord {
 public:
  // Takes the record of the floor that is current at this moment and keeps the host's pointer, not
  // a copy of the values. Select the floor with kvqRedlyr first, and make a new object for each
  // floor.
  FloorRecord() { kvqGetLayerPara(&values_, &count_); }
  std::optional<int> At(int place) const {
    if (values_ == nullptr || place < 0 || place >= count_) return std::nullopt;
    return values_[place];
  }
  // An unset place becomes host type 0, which no row has, so it ends as 81104 and "HRB400".
  // RebarGradeCode returns only codes of the table, so the "USG60" fallback is not reached from
  // here.
  std::wstring Rebar(int place) const { return RebarGradeName(RebarGradeCode(At(place).value_or(0))); }
  // A cover in mm; a value above 999 (as unsigned) is unset and the analysis parameter holds it.
  int Cover(int place, int parameter) const {
    const std::optional<int> value = At(place);
    // The cast lets one comparison catch negatives too: -1 turns into 4294967295 and counts as
    // unset. 0 and 999 are still taken as covers, while 1000 goes to the parameter.
    if (!value || static_cast<unsigned>(*value) > 999u) return kvqGetPvel(parameter)->Int();
    return *value;
  }

 private:
  const std::int32_t* values_ = nullptr;
  int count_ = 0;
};

// The rebar names and covers a section is written with.
struct ConcreteDesign {
  // RebarNamesOf fills these four by position, so their order here must match its list.
  std::wstring beamBars, beamStirrups, columnBars, columnTies;
  double beamCover = 0;
  double columnCover = 0;
};

// Fills the names only. Both covers stay 0 until the caller sets them.
ConcreteDesign RebarNamesOf(const FloorRecord& record) {
  using namespace kvqhost::layerpara;
  return {record.Rebar(kBeamBars), record.Rebar(kBeamStirrups), record.Rebar(kColumnBars), record.Rebar(kColumnTies)};
}

// The standard floors' own values, for a 2013 file under the American codes.
std::map<int, ConcreteDesign> PerStandardFloor(EtabsModel& model) {
  std::map<int, ConcreteDesign> floors;
  // With an empty map the floor lookup in WriteConcreteSections finds nothing, and its starting
  // design serves every section.
  if (model.options.version != 1 || QGetBuildingCodeType() != kAmericanCodes) return floors;
  int count = 0;
  kvqGetKjb(&count);
  for (int i = 1; i <= count; ++i) {
    // The floor must be current before the record is made. The loop leaves the last floor current,
    // which is why the caller reads floor 1 before it calls this function.
    kvqRedlyr(i);
    const FloorRecord record;
    ConcreteDesign design = RebarNamesOf(record);
    // A cover of 20 mm is written as 42.5, to the centre of the bars. The column cover below gets
    // no such addition.
    design.beamCover = record.Cover(kvqhost::layerpara::kBeamCover, kParameterBeamCover) + kBeamCoverToBars;
    design.columnCover = record.Cover(kvqhost::layerpara::kColumnCover, kParameterColumnCover);
    model.beamCoverByFloor[i] = static_cast<float>(design.beamCover);
    floors[i] = design;
  }
  return floors;
}

// The natural floor a section's name ends with ("…F3"): the number after its last "F"; 0 for none.
int NaturalFloorOfName(const std::wstring& name) {
  const std::size_t f = name.rfind(L'F');
  if (f == std::wstring::npos) return 0;
  int n = 0;
  // For "C1F12" n goes 1, then 12. No digit is added once n has reached 100000, so the result is
  // at most 999999 and cannot overflow an int.
  for (std::size_t k = f + 1; k < name.size() && std::iswdigit(name[k]) && n < 100000; ++k) n = n * 10 + (name[k] - L'0');
  return n;
}

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

void WriteConcreteSection(kvq::exporter::ExportTextFile& file, const EtabsFrameSection& s, const ConcreteDesign& design) {
  // An empty material or name yields a null character, which matches neither letter, so such a
  // section gets no line.
  const wchar_t material = s.material.empty() ? L'\0' : s.material[0];
  const wchar_t kind = s.name.empty() ? L'\0' : s.name[0];
  if (s.sdKind == 0 && material == L'C' && kind == L'C') {
    // A column whose shape is neither rectangular nor a circle has no bar pattern and is left out.
    // Only the circle test ignores case.
    const wchar_t* pattern = Contains(s.shape, L"Rectangular") ? L"R-8-8" : Contains(Upper(s.shape), L"CIRCLE") ? L"C-8" : nullptr;
    if (pattern != nullptr)
      file.Print(L"CONCRETESECTION  \"%s\"  LONGBARMATERIAL \"%s\"  CONFINEBARMATERIAL \"%s\"  TYPE \"Column\"  PATTERN "
                 L"\"%s\"  TRANSREINF \"TIES\"  DESIGNCHECK \"DESIGN\"  COVER %g LONGBARAREA 645.16 CONFINEBARAREA 28.3 "
                 L"CONFINEBARSPACING 150 NUMCONFINEBARS3 3 NUMCONFINEBARS2 3\n",
                 s.name.c_str(), design.columnBars.c_str(), design.columnTies.c_str(), pattern, design.columnCover);
  }
  // Unlike the column test, this one does not look at sdKind, so a beam section of kind 2, an end
  // of a nonprismatic section, is written as well.
  if (kind == L'B' && material == L'C')
    file.Print(L"CONCRETESECTION  \"%s\"  LONGBARMATERIAL \"%s\"  CONFINEBARMATERIAL \"%s\"  TYPE \"Beam\"  COVERTOP %g "
               L"COVERBOTTOM %g ATI 0 ABI 0 ATJ 0 ABJ 0 \n",
               s.name.c_str(), design.beamBars.c_str(), design.beamStirrups.c_str(), design.beamCover, design.beamCover);
}

void WriteDesignerShape(kvq::exporter::ExportTextFile& file, const std::wstring& sd, int k, const EtabsFrameSection& s) {
  const wchar_t* n = sd.c_str();
  const wchar_t* m = s.material.c_str();
  const wchar_t* shape = s.shape.c_str();
  const double d = s.d, b = s.b, tf = s.tf, tw = s.tw, xc = s.xc, yc = s.yc, rot = s.rot;
  // An angle below 0.1 either way counts as not turned, and the line then has no ROT field.
  const bool turned = std::fabs(rot) >= 0.1;
  if (s.shape == L"Circle")
    file.Print(L"SDSECTION  \"%s\" SHAPE %d MATERIAL \"%s\"  SHAPETYPE \"%s\" D %.0f\n", n, k, m, shape, d);
  else if (s.shape == L"Rectangular" && !turned)
    file.Print(L"SDSECTION  \"%s\" SHAPE %d  MATERIAL \"%s\"  SHAPETYPE \"%s\" D %.0f  B %.0f\n", n, k, m, shape, d, b);
  else if (s.shape == L"Rectangular")
    file.Print(L"SDSECTION  \"%s\" SHAPE %d  MATERIAL \"%s\"  SHAPETYPE \"%s\" D %.0f  B %.0f XC %.0f YC %.0f ROT %.0f\n", n,
               k, m, shape, d, b, xc, yc, rot);
  else if (Contains(Upper(s.shape), L"PIPE"))
    file.Print(L"SDSECTION  \"%s\" SHAPE %d  MATERIAL \"%s\"  SHAPETYPE \"%s\" D %.0f  T %.0f\n", n, k, m, shape, d, b);
  else if (!turned)
    file.Print(L"SDSECTION  \"%s\" SHAPE %d  MATERIAL \"%s\"  SHAPETYPE \"%s\" D %.0f  B %.0f  TF %.0f  TW %.0f XC %.0f YC "
               L"%.0f\n",
               n, k, m, shape, d, b, tf, tw, xc, yc);
  else
    file.Print(L"SDSECTION  \"%s\" SHAPE %d  MATERIAL \"%s\"  SHAPETYPE \"%s\" D %.0f  B %.0f  TF %.0f  TW %.0f XC %.0f YC "
               L"%.0f ROT %.0f\n",
               n, k, m, shape, d, b, tf, tw, xc, yc, rot);
}

void WritePolygon(kvq::exporter::ExportTextFile& file, const std::wstring& sd, const EtabsFrameSection& s) {
  file.Print(L"SDSECTION  \"%s\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"%s\"  NUMSHAPES 1  ANGLE 90\n", sd.c_str(),
             s.material.c_str());
  file.Print(L"SDSECTION  \"%s\" SHAPE 1 MATERIAL \"%s\" SHAPETYPE \"POLYGON\"  NUMCORNERPTS %d\n", sd.c_str(),
             s.material.c_str(), static_cast<int>(s.points.size()));
  // Corners are numbered from 1 in the order of the points, and NUMCORNERPTS above is the size of
  // the same list, so the count and the POLYCORNER lines agree.
  int j = 0;
  for (const PlanPoint& p : s.points)
    file.Print(L"SDSECTION  \"%s\" SHAPE 1 POLYCORNER %d X %d  Y %d\n", sd.c_str(), ++j,
               kvq::exporter::NearestMillimetreInt(p.x), kvq::exporter::NearestMillimetreInt(p.y));
}

}  // namespace

int RebarGradeCode(int hostType) {
  for (const RebarGradeRow& row : kRebarGrades)
    if (row.hostType == hostType) return row.code;
  // Host types outside the table, 0 among them, are taken as HRB400.
  return kDefaultGradeCode;
}

std::wstring RebarGradeName(int code) {
  for (const RebarGradeRow& row : kRebarGrades)
    if (row.code == code) return row.name;
  return L"USG60";
}

void WriteConcreteSections(E2kOutput& out) {
  EtabsModel& model = out.model;
  kvqRedlyr(0);
  kvqRedlyr(1);
  ConcreteDesign working;
  {
    // Lives only in this block: everything needed from floor 1 is copied out before
    // PerStandardFloor moves on to other floors.
    const FloorRecord first;
    working = RebarNamesOf(first);
    model.wallRebar = first.Rebar(kvqhost::layerpara::kWallBars);
    model.wallShearRebar = first.Rebar(kvqhost::layerpara::kWallHorizontalBars);
  }
  // The starting covers come from the analysis parameters, not from floor 1's record, which
  // supplies only the grades.
  working.beamCover = kvqGetPvel(kParameterBeamCover)->Int() + kBeamCoverToBars;
  working.columnCover = kvqGetPvel(kParameterColumnCover)->Int();
  const std::map<int, ConcreteDesign> floors = PerStandardFloor(model);

  out.file.Write(L"\n$ CONCRETE SECTIONS\n");
  std::set<std::wstring> written;
  for (const EtabsFrameSection& s : model.frameSections) {
    // Skipped before the floor lookup, so a section of this kind does not change the working
    // design. A polygon, or a name met again, still can.
    if (s.sdKind == 1) continue;
    // A section of a floor's own ("…F3") takes that floor's grades and covers, and they stay in
    // force for the sections that follow.
    if (const int natural = NaturalFloorOfName(s.name); natural > 0) {
      int standard = 0;
      // The name gives a natural floor while the map is keyed by standard floor, hence the
      // conversion. If it returns 0, or the floor has no entry, the design already in force stays.
      if (kvqBzcByZrc(natural, &standard) != 0)
        if (const auto found = floors.find(standard); found != floors.end()) working = found->second;
    }
    // A polygon is a section-designer section: its own name is no frame section of the file.
    if (s.sdKind != 3 && written.insert(s.name).second) WriteConcreteSection(out.file, s, working);
  }
}

void WriteSectionDesignerSections(E2kOutput& out) {
  out.file.Write(L"\n$ SECTION DESIGNER SECTIONS\n");
  // Holds, by section name, the number of entries met before the current one. The first part finds
  // no entry and stores 0, giving SHAPE 1; the second raises it to 1, giving SHAPE 2.
  std::map<std::wstring, int> shapeCount;
  std::set<std::tuple<std::wstring, std::wstring, float>> shapesWritten;
  for (const EtabsFrameSection& s : out.model.frameSections) {
    if (s.sdKind != 1 && s.sdKind != 3) continue;
    const auto named = out.model.sectionNames.find(s.name);
    // A section missing from the table keeps its own name.
    const std::wstring sd = named != out.model.sectionNames.end() ? named->second : s.name;
    const auto count = shapeCount.find(s.name);
    // A polygon is written whole, header and corners, at its first entry; later entries of that
    // name write nothing.
    if (s.sdKind == 3) {
      if (count != shapeCount.end())
        ++count->second;
      else {
        shapeCount[s.name] = 0;
        WritePolygon(out.file, sd, s);
      }
      continue;
    }
    if (count != shapeCount.end())
      ++count->second;
    else {
      shapeCount[s.name] = 0;
      out.file.Print(L"SDSECTION  \"%s\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"%s\"  NUMSHAPES %d  ANGLE 90\n",
                     sd.c_str(), s.material.c_str(), s.partCount);
    }
    if (shapesWritten.insert({s.name, s.material, s.rot}).second)
      WriteDesignerShape(out.file, sd, shapeCount[s.name] + 1, s);
  }
}

}  // namespace kvq::etabs
