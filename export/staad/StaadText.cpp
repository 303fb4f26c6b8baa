// The text routines of the STAAD command file: line breaking, number runs, load lines and the
// conversion of loads to uniform ones.
#include "export/staad/StaadWriter.h"

#include "export/staad/StaadLoads.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace kvq::staad {

namespace {

// A line is broken before the word that takes its length above this.
constexpr std::size_t kLineWidth = 69;
// The words of a joint load line, in the order of its six values.
constexpr const wchar_t* kJointLoadWords[] = {L"FX", L"FY", L"FZ", L"MX", L"MY", L"MZ"};

}  // namespace

void AppendStaadText(std::wstring& out, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  kvq::exporter::FormatExportText(kvq::exporter::ExportNumberForm{}, out, format, args);
  va_end(args);
}

void AppendStaadWhole(std::wstring& out, int value) { kvq::AppendFixed(out, value, 0); }

void AppendStaadFixed(std::wstring& out, double value) { kvq::AppendFixed(out, value, 6); }

void AppendStaadWrapped(std::wstring& out, std::wstring_view text) {
  if (text.empty()) return;
  std::size_t count = 0;
  // The count of the word that breaks the line is not carried into the next one.
  const auto put = [&out, &count](std::wstring_view word) {
    count += word.size();
    if (count > kLineWidth) {
      out += L"-\n";
      count = 0;
    }
    out += word;
  };
  std::size_t start = 0;
  for (std::size_t blank = text.find(L' '); blank != std::wstring_view::npos; blank = text.find(L' ', start)) {
    put(text.substr(start, blank + 1 - start));
    start = blank + 1;
  }
  // The last word takes the appended blank.
  count += text.size() - start + 1;
  if (count > kLineWidth) out += L"-\n";
  out += text.substr(start);
  out += L' ';
}

std::wstring StaadWrapLine(std::wstring_view text) {
  std::wstring out;
  AppendStaadWrapped(out, text);
  return out;
}

std::wstring NumberRuns(std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::wstring out;
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t end = k;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
    if (end - k >= 2)
      out += StaadText(L"%d TO %d ", numbers[k], numbers[end]);
    else if (end - k == 1)
      out += StaadText(L"%d %d ", numbers[k], numbers[end]);
    else
      out += StaadText(L"%d ", numbers[k]);
    k = end + 1;
  }
  return out;
}

std::wstring MemberListOfSection(const StaadModel& model, int sectionId, SectionMembers which) {
  std::vector<int> numbers;
  for (const StaadMember& member : model.members) {
    if (member.section != sectionId) continue;
    const bool column = member.kind == kStaadColumn;
    if (which == SectionMembers::kAll || column == (which == SectionMembers::kColumns)) numbers.push_back(member.number);
  }
  return NumberRuns(std::move(numbers));
}

std::wstring MemberListOfMaterial(const StaadModel& model, int materialId) {
  std::vector<int> numbers;
  for (const StaadMember& member : model.members)
    if (member.material == materialId) numbers.push_back(member.number);
  for (const StaadShell& shell : model.shells)
    if (shell.material == materialId) numbers.push_back(shell.number);
  return NumberRuns(std::move(numbers));
}

void AppendStaadLoadLine(std::wstring& out, std::wstring& scratch, const StaadLoad& load, LoadLineForm form) {
  if (load.values.empty()) return;
  if (form == LoadLineForm::kJoint) {
    std::array<double, 6> v{};
    for (std::size_t k = 0; k < v.size() && k < load.values.size(); ++k) v[k] = load.values[k];
    // "%d FX %f FY %f FZ %f MX %f MY %f MZ %f\n", then wrapped.
    scratch.clear();
    AppendStaadWhole(scratch, load.joint);
    for (std::size_t k = 0; k < v.size(); ++k) {
      scratch += L' ';
      scratch += kJointLoadWords[k];
      scratch += L' ';
      AppendStaadFixed(scratch, v[k]);
    }
    scratch += L'\n';
    AppendStaadWrapped(out, scratch);
    return;
  }
  // "%d %s %s " and "%f " for each value, then the line end.
  const wchar_t* direction = LoadDirectionName(load.direction);
  AppendStaadWhole(out, load.member);
  out += L' ';
  out += StaadLoadTypeName(load.type);
  out += L' ';
  out += direction != nullptr ? direction : L"";
  out += L' ';
  for (float value : load.values) {
    AppendStaadFixed(out, double{value});
    out += L' ';
  }
  out += L'\n';
}

std::wstring FormatStaadLoadLine(const StaadLoad& load, LoadLineForm form) {
  std::wstring out, scratch;
  AppendStaadLoadLine(out, scratch, load, form);
  return out;
}

void ConvertToUniformLoad(StaadLoad& load, const StaadModel& model, bool report) {
  if (load.values.empty()) return;
  if (load.type != StaadLoadType::kCon) {
    if (load.values.size() < 4) return;
    const float w1 = load.values[0], w2 = load.values[1], d1 = load.values[2], d2 = load.values[3];
    load.type = StaadLoadType::kUni;
    load.values = {(w1 + w2) * 0.5f, d1, d2, 0};
    return;
  }
  auto curved = std::find_if(model.curvedMembers.begin(), model.curvedMembers.end(),
                             [&load](const StaadMember& m) { return m.number == load.member; });
  if (curved == model.curvedMembers.end() || curved->startJoint == 0 || curved->endJoint == 0) return;
  const float chord = static_cast<float>(MemberSpan(model, *curved));
  const float radius = curved->radius;
  // An arc's chord lies in (0, 2R]; any other chord gives no arc to spread the load over.
  if (!(radius > 0) || !(chord > 0) || chord / radius * 0.5f > 1.0f) {
    if (report) kvq::services::ReportProblem(kStrStaadArcLoadKept, load.member, double{chord}, double{radius});
    return;
  }
  const float theta = std::asin(chord / radius * 0.5f);
  load.type = StaadLoadType::kUni;
  load.values = {load.values[0] / (radius * 2 * theta), 0, chord, 0};
}

}  // namespace kvq::staad
