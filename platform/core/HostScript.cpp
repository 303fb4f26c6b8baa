/*
 * Turns a text script into queued answers that stand in for the engineer, and hands them out one
 * at a time as the host asks for them. Parse splits each line into words, lets a LineReader check
 * them, and adds the entries to the queues only when the whole text is good. Picks, monitor
 * events, panel edits, floor choices and command marks share one queue, so their relative order
 * matters and an entry at its front can hold back those behind it. Dialogs, message boxes, files,
 * points and parameter texts have queues of their own. Callers share the single script returned by
 * Script().
 */
#include "core/HostScript.h"

#include "core/ProcessState.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <map>
#include <sstream>

namespace kvqhost {

namespace {

// Splits a line into words; double quotes keep spaces inside a word.
std::vector<std::wstring> Words(const std::wstring& line) {
  std::vector<std::wstring> words;
  std::wstring word;
  bool quoted = false, inWord = false;
  for (wchar_t c : line) {
    if (c == L'"') {
      quoted = !quoted;
      // An opening quote already counts as a word, so "" gives an empty word instead of nothing.
      // Quotes may also start inside a word: a"b c"d is the one word ab cd. A quote left open runs
      // to the end of the line.
      inWord = true;
    } else if (!quoted && std::iswspace(c)) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// Two names alike without regard to case (command names).
bool SameWordNoCase(const std::wstring& a, const std::wstring& b) {
  // Equal lengths are settled first because the loop indexes both names by the length of a.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

constexpr long kLargestId = std::numeric_limits<unsigned int>::max();  // dialog, control and button ids

// A whole number from low to high: anything else, a number beyond the range included, is refused
// rather than wrapped into it.
bool ToLong(const std::wstring& text, long& value, long low, long high) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  // wcstol sets errno on overflow but does not clear it on success, so an old ERANGE would make a
  // good number look out of range.
  errno = 0;
  value = std::wcstol(text.c_str(), &end, 10);
  // The end pointer must reach the terminator: "12x" stops at the x and is refused, and text
  // without digits stops at its first character. The value is written even on refusal, so callers
  // use it only after true.
  return end && *end == 0 && errno != ERANGE && value >= low && value <= high;
}

// A finite number; nan, infinities and numbers beyond the double range are refused.
bool ToDouble(const std::wstring& text, double& value) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  value = std::wcstod(text.c_str(), &end);
  // A number too large for a double comes back from wcstod as infinity, so the finite test covers
  // overflow without looking at errno.
  return end && *end == 0 && std::isfinite(value);
}

std::wstring IdRange() { return L"from 1 to " + std::to_wstring(kLargestId); }

std::wstring BadSetting(const std::wstring& w) {
  return L"bad control setting \"" + w +
         L"\" (text:ID=VALUE, check:ID=N, select:ID=N, tick:ID=ITEM, cell:GRID:ROW:COL=TEXT, item:ID:N=0|1, "
         L"tree:PATH=0|1, hover:ID or help; ids " +
         IdRange() + L", N a whole number of the int range, ROW, COL and an item's N from 0)";
}

// Reads the words of one script line into one answer. words_[0] is the entry's name, so arguments
// start at index 1. A parser that returns false has set the error and may have left its answer
// half filled; Parse then drops that answer.
class LineReader {
 public:
  LineReader(std::vector<std::wstring> words) : words_(std::move(words)) {}
  bool ParsePick(PickAnswer& pick, std::wstring& error);
  bool ParseMonitor(MonitorEvent& event, std::wstring& error);
  bool ParseDialog(DialogAnswer& answer, std::wstring& error);
  bool ParsePanel(PanelEdit& edit, std::wstring& error);
  bool ParseMessageBox(int& answer, std::wstring& error);
  bool ParseFloor(FloorChoice& choice, std::wstring& error);
  // polygon X Y X Y X Y ... | polygon end; points X Y ... | points end.
  bool ParsePoints(PointsAnswer& answer, size_t fewest, std::wstring& error);
  // point X Y Z | point nothing | point end.
  bool ParsePoint3d(Point3dAnswer& answer, std::wstring& error);
  // line X1 Y1 Z1 X2 Y2 Z2: the two ends of a rubber band in space.
  bool ParseLine3d(PointsAnswer& answer, std::wstring& error);

 private:
  bool Entities(size_t from, size_t to, std::vector<hoxEntityId>& ids, std::wstring& error);
  // A control setting (text:ID=VALUE, check:ID=N, select:ID=N, tick:ID=ITEM, tree:PATH=0|1, ...); false
  // with the error when the word names a setting kind but is malformed; absent when it is no control
  // setting.
  std::optional<ControlSetting> Setting(const std::wstring& w, std::wstring& error) const;
  std::vector<std::wstring> words_;
};

bool LineReader::Entities(size_t from, size_t to, std::vector<hoxEntityId>& ids, std::wstring& error) {
  // Covers the words from "from" up to but not including "to". An empty range succeeds and adds no
  // ids, so a caller that needs at least one id has to check that itself.
  for (size_t i = from; i < to; ++i) {
    long id = 0;
    if (!ToLong(words_[i], id, 1, std::numeric_limits<hoxEntityId>::max())) {
      error = L"an entity id must be a whole number from 1 to " +
              std::to_wstring(std::numeric_limits<hoxEntityId>::max()) + L", not \"" + words_[i] + L"\"";
      return false;
    }
    ids.push_back(id);
  }
  return true;
}

bool LineReader::ParsePick(PickAnswer& pick, std::wstring& error) {
  size_t end = words_.size();
  // The coordinates after "at" are read first and cut off by moving end back to it, so the checks
  // below see only what was picked. For "pick 12 at 100 200", i is 2 and two numbers follow; the
  // corners become 100, 200, 100, 200, end becomes 2, and the one id left is 12.
  for (size_t i = 1; i < words_.size(); ++i)
    if (words_[i] == L"at") {
      const size_t numbers = words_.size() - i - 1;
      if (numbers != 2 && numbers != 4) {
        error = L"\"at\" needs a point (x y) or a window (x1 y1 x2 y2)";
        return false;
      }
      for (size_t k = 0; k < numbers; ++k)
        if (!ToDouble(words_[i + 1 + k], pick.corners[k])) {
          error = L"a corner must be a finite number, not \"" + words_[i + 1 + k] + L"\"";
          return false;
        }
      // A point is a window of no size.
      if (numbers == 2) {
        pick.corners[2] = pick.corners[0];
        pick.corners[3] = pick.corners[1];
      }
      end = i;
      break;
    }
  // "end" and "nothing" count only as the sole word before "at". The corners read above stay in
  // the answer, so a pick that hit nothing can still tell where it was made.
  if (end == 2 && words_[1] == L"end") {
    pick.result = kPickEnded;
    return true;
  }
  if (end == 2 && words_[1] == L"nothing") {
    pick.result = kPickNothing;
    return true;
  }
  // Without this test "pick" alone, or "pick at 1 2" where end is 1, would reach Entities with an
  // empty range and pass as a pick of no entities.
  if (end < 2) {
    error = L"pick needs entity ids, \"nothing\" or \"end\"";
    return false;
  }
  pick.result = kPickPicked;
  return Entities(1, end, pick.entities, error);
}

bool LineReader::ParseMonitor(MonitorEvent& event, std::wstring& error) {
  if (words_.size() < 2 || (words_[1] != L"move" && words_[1] != L"dblclick")) {
    error = L"monitor needs \"move\" or \"dblclick\"";
    return false;
  }
  event.kind = words_[1] == L"move" ? MonitorEvent::kMove : MonitorEvent::kDoubleClick;
  // Unlike a pick, an event may name no entity: "monitor move" gives an empty list.
  return Entities(2, words_.size(), event.entities, error);
}

bool LineReader::ParseDialog(DialogAnswer& answer, std::wstring& error) {
  long id = 0;
  if (words_.size() < 3) {
    error = L"dialog needs a template id and an ending (ok, cancel or button:ID)";
    return false;
  }
  if (!ToLong(words_[1], id, 1, kLargestId)) {
    error = L"a template id must be a whole number " + IdRange() + L", not \"" + words_[1] + L"\"";
    return false;
  }
  answer.templateId = static_cast<unsigned int>(id);
  // The settings are gathered until an ending word returns from inside the loop; running off the
  // end of the loop therefore means that the ending is missing.
  for (size_t i = 2; i < words_.size(); ++i) {
    const std::wstring& w = words_[i];
    bool last = i + 1 == words_.size();
    if (w == L"ok" || w == L"cancel" || w.rfind(L"button:", 0) == 0) {
      if (!last) {
        error = L"the ending \"" + w + L"\" must come last";
        return false;
      }
      // ok and cancel have the same numbers as in ParseMessageBox. For button:ID the 2 is only a
      // start value, which ToLong replaces with the id after the seven characters of "button:".
      long button = w == L"ok" ? 1 : 2;
      if (w.rfind(L"button:", 0) == 0 && !ToLong(w.substr(7), button, 1, kLargestId)) {
        error = L"bad button id in \"" + w + L"\" (a whole number " + IdRange() + L")";
        return false;
      }
      answer.button = static_cast<unsigned int>(button);
      return true;
    }
    std::wstring why;
    auto setting = Setting(w, why);
    if (!setting) {
      // An empty reason means the word is no control setting at all. A dialog takes nothing else,
      // so that is an error here, while ParsePanel goes on to try the word as a grid row.
      error = why.empty() ? BadSetting(w) : why;
      return false;
    }
    answer.settings.push_back(*setting);
  }
  error = L"the dialog answer has no ending (ok, cancel or button:ID)";
  return false;
}

// cell:GRID:ROW:COL=TEXT, cellcheck: and cellselect:GRID:ROW:COL=0|1 and item:ID:N=0|1: the place
// parts after the control id.
std::optional<ControlSetting> PlacedSetting(ControlSetting::Kind kind, const std::wstring& w, size_t colon,
                                            size_t equals) {
  std::vector<std::wstring> parts;
  for (size_t from = colon + 1;;) {
    const size_t next = w.find(L':', from);
    // Only colons before the "=" separate parts, so a cell's text may hold colons itself. In
    // "cell:1001:2:3=a:b" the first colon is at 4 and the "=" at 13; the parts are 1001, 2 and 3,
    // and the text is a:b.
    if (next == std::wstring::npos || next > equals) {
      parts.push_back(w.substr(from, equals - from));
      break;
    }
    parts.push_back(w.substr(from, next - from));
    from = next + 1;
  }
  const bool cell = kind != ControlSetting::kItem;
  const size_t wanted = cell ? 3 : 2;
  long control = 0, row = 0, column = 0, check = 0;
  // The count is tested first because the later tests index parts; an item has no third part and
  // its column stays 0. A cell's text is free and may be empty, whereas the other kinds accept
  // only 0 or 1.
  if (parts.size() != wanted || !ToLong(parts[0], control, 1, kLargestId) ||
      !ToLong(parts[1], row, 0, std::numeric_limits<int>::max()) ||
      (cell && !ToLong(parts[2], column, 0, std::numeric_limits<int>::max())) ||
      (kind != ControlSetting::kCell && !ToLong(w.substr(equals + 1), check, 0, 1)))
    return std::nullopt;
  ControlSetting setting{kind, static_cast<unsigned int>(control), w.substr(equals + 1)};
  setting.row = static_cast<int>(row);
  setting.column = static_cast<int>(column);
  return setting;
}

// Has three outcomes: a setting, nothing with an error (a known kind, badly written), or nothing
// with the error left empty (not a control setting). Callers tell the last two apart by the error
// text, so each refusal of a known kind must set it.
std::optional<ControlSetting> LineReader::Setting(const std::wstring& w, std::wstring& error) const {
  static const std::map<std::wstring, ControlSetting::Kind> kinds{
      {L"text", ControlSetting::kText}, {L"check", ControlSetting::kCheck}, {L"select", ControlSetting::kSelect},
      {L"tick", ControlSetting::kTick}, {L"cell", ControlSetting::kCell},   {L"item", ControlSetting::kItem},
      {L"tree", ControlSetting::kTree}, {L"cellcheck", ControlSetting::kCellCheck},
      {L"cellselect", ControlSetting::kCellSelect}};
  size_t colon = w.find(L':'), equals = w.find(L'=');
  if (w == L"help") return ControlSetting{ControlSetting::kHelp, 0, L""};
  // A hover word carries no value. With an "=" it falls through to the table, which has no hover
  // kind, and so counts as no control setting.
  if (w.rfind(L"hover:", 0) == 0 && equals == std::wstring::npos) {
    long control = 0;
    if (!ToLong(w.substr(colon + 1), control, 1, kLargestId)) {
      error = BadSetting(w);
      return std::nullopt;
    }
    return ControlSetting{ControlSetting::kHover, static_cast<unsigned int>(control), L""};
  }
  // An "=" before the first colon means that the colon belongs to a value, as in the grid row
  // Name=a:b. A prefix that is not in the table, as in Load:top=3, is likewise left for the caller
  // without an error.
  if (colon == std::wstring::npos || equals == std::wstring::npos || equals < colon ||
      kinds.count(w.substr(0, colon)) == 0)
    return std::nullopt;
  const ControlSetting::Kind kind = kinds.at(w.substr(0, colon));
  if (kind == ControlSetting::kTree) {
    // The path may hold ":" and "/": it runs from the colon to the last "=".
    const size_t last = w.rfind(L'=');
    long check = 0;
    if (last == colon + 1 || !ToLong(w.substr(last + 1), check, 0, 1)) {
      error = BadSetting(w);
      return std::nullopt;
    }
    ControlSetting setting{kind, 0, w.substr(colon + 1, last - colon - 1)};
    setting.row = static_cast<int>(check);
    return setting;
  }
  if (kind == ControlSetting::kCell || kind == ControlSetting::kItem || kind == ControlSetting::kCellCheck ||
      kind == ControlSetting::kCellSelect) {
    auto setting = PlacedSetting(kind, w, colon, equals);
    if (!setting) error = BadSetting(w);
    return setting;
  }
  long control = 0, number = 0;
  // The kinds left are text, check, select and tick. Text may be empty, a tick must name an item,
  // and check and select need a whole number in the int range. That number is only checked here;
  // the setting keeps the value as written.
  if (!ToLong(w.substr(colon + 1, equals - colon - 1), control, 1, kLargestId) ||
      (kind == ControlSetting::kTick && equals + 1 == w.size()) ||
      (kind != ControlSetting::kText && kind != ControlSetting::kTick &&
       !ToLong(w.substr(equals + 1), number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))) {
    error = BadSetting(w);
    return std::nullopt;
  }
  return ControlSetting{kind, static_cast<unsigned int>(control), w.substr(equals + 1)};
}

// panel [TEMPLATE] SETTING...: control settings as for dialogs, and grid rows NAME=VALUE or
// NAME=default (quote a name or value with blanks).
bool LineReader::ParsePanel(PanelEdit& edit, std::wstring& error) {
  size_t first = 1;
  long id = 0;
  // A first word that is a whole number is the template id, and the settings then start at word 2.
  // "panel 120" alone is refused below, since first is 2 and there are only two words.
  if (words_.size() > 1 && ToLong(words_[1], id, 1, kLargestId)) {
    edit.templateId = static_cast<unsigned int>(id);
    first = 2;
  }
  if (first >= words_.size()) {
    error = L"panel needs settings: NAME=VALUE, NAME=default, text:ID=VALUE, check:ID=N or select:ID=N";
    return false;
  }
  for (size_t i = first; i < words_.size(); ++i) {
    const std::wstring& w = words_[i];
    std::wstring why;
    // Control settings are tried before grid rows, so a row whose name starts with a known kind
    // and a colon, such as "text:", is read as a control setting or refused.
    if (auto setting = Setting(w, why)) {
      edit.settings.push_back(*setting);
      continue;
    }
    if (!why.empty()) {
      error = why;
      return false;
    }
    // The first "=" ends the name, so Name=a=b is the row Name with the value a=b. The name must
    // not be empty, but the value may be.
    size_t equals = w.find(L'=');
    if (equals == std::wstring::npos || equals == 0) {
      error = L"bad panel setting \"" + w + L"\" (a grid row NAME=VALUE or NAME=default, or a control setting)";
      return false;
    }
    std::wstring value = w.substr(equals + 1);
    edit.rows.push_back({w.substr(0, equals), value, value == L"default"});
  }
  // Checked after the loop because only then is it known whether a control setting occurred. Ids
  // start at 1, so 0 stands for no template given; grid rows alone do without one.
  if (edit.templateId == 0 && !edit.settings.empty()) {
    error = L"control settings need the panel's template id (panel TEMPLATE SETTING...)";
    return false;
  }
  return true;
}

bool LineReader::ParseMessageBox(int& answer, std::wstring& error) {
  static const std::map<std::wstring, int> buttons{{L"ok", 1},     {L"cancel", 2}, {L"abort", 3}, {L"retry", 4},
                                                   {L"ignore", 5}, {L"yes", 6},    {L"no", 7}};
  if (words_.size() != 2 || !buttons.count(words_[1])) {
    error = L"messagebox needs one of ok, cancel, yes, no, abort, retry, ignore";
    return false;
  }
  answer = buttons.at(words_[1]);
  return true;
}

bool LineReader::ParseFloor(FloorChoice& choice, std::wstring& error) {
  long entry = 0;
  if (words_.size() != 2 || !ToLong(words_[1], entry, 1, std::numeric_limits<int>::max())) {
    error = L"floor needs the entry of the floor list, a whole number from 1 to " +
            std::to_wstring(std::numeric_limits<int>::max());
    return false;
  }
  choice.entry = static_cast<int>(entry);
  return true;
}

bool LineReader::ParsePoints(PointsAnswer& answer, size_t fewest, std::wstring& error) {
  const std::wstring usage = words_[0] + L" needs \"end\" or the x y of " + std::to_wstring(fewest) +
                             (fewest == 1 ? L" point" : L" points") + L" or more";
  // Returns with the answer as constructed; ended is set to false only once all coordinates have
  // been read.
  if (words_.size() == 2 && words_[1] == L"end") return true;
  const size_t numbers = words_.size() - 1;
  // The coordinates must pair up and give enough points: "polygon 0 0 10 0" has four numbers, so
  // two points where three are needed, and "points 0 0 10" has an odd count.
  if (numbers == 0 || numbers % 2 != 0 || numbers / 2 < fewest) {
    error = usage;
    return false;
  }
  for (size_t i = 1; i < words_.size(); ++i) {
    double value = 0;
    if (!ToDouble(words_[i], value)) {
      error = L"a coordinate must be a finite number, not \"" + words_[i] + L"\"";
      return false;
    }
    answer.coords.push_back(value);
  }
  answer.ended = false;
  return true;
}

bool LineReader::ParsePoint3d(Point3dAnswer& answer, std::wstring& error) {
  if (words_.size() == 2 && (words_[1] == L"end" || words_[1] == L"nothing")) {
    // The result is 1 for "end", -1 for "nothing" and, set at the bottom, 0 for a point that was
    // read.
    answer.result = words_[1] == L"end" ? 1 : -1;
    return true;
  }
  if (words_.size() != 4) {
    error = L"point needs \"end\", \"nothing\" or the x y z of one point";
    return false;
  }
  double* const coords[3] = {&answer.x, &answer.y, &answer.z};
  for (size_t i = 0; i < 3; ++i) {
    if (!ToDouble(words_[i + 1], *coords[i])) {
      error = L"a coordinate must be a finite number, not \"" + words_[i + 1] + L"\"";
      return false;
    }
  }
  answer.result = 0;
  return true;
}

bool LineReader::ParseLine3d(PointsAnswer& answer, std::wstring& error) {
  if (words_.size() != 7) {
    error = L"line needs the x y z of its two ends";
    return false;
  }
  for (size_t i = 1; i < words_.size(); ++i) {
    double value = 0;
    if (!ToDouble(words_[i], value)) {
      error = L"a coordinate must be a finite number, not \"" + words_[i] + L"\"";
      return false;
    }
    answer.coords.push_back(value);
  }
  // The dimension marks these coordinates as x y z triples: six numbers are two points here, not
  // three. Parse hands the answer to AddPoints, as it does for a "points" entry.
  answer.dimension = 3;
  answer.ended = false;
  return true;
}

}  // namespace

// Adds the entries of the text behind those already queued. They are collected in a separate
// script first, so an error on any line returns false and leaves this script as it was, without
// the entries of the good lines before it.
bool HostScript::Parse(const std::wstring& text, std::wstring& error) {
  HostScript parsed;
  std::wistringstream lines(text);
  std::wstring line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (auto hash = line.find(L'#'); hash != std::wstring::npos) line.erase(hash);
    auto words = Words(line);
    // A line that is blank or holds only a comment is skipped but still counted, so the numbers in
    // errors and in recorded entries match the text.
    if (words.empty()) continue;
    LineReader reader(words);
    std::wstring why;
    bool ok = false;
    if (words[0] == L"pick") {
      PickAnswer pick;
      if ((ok = reader.ParsePick(pick, why))) parsed.AddPick(std::move(pick));
    } else if (words[0] == L"monitor") {
      MonitorEvent event;
      if ((ok = reader.ParseMonitor(event, why))) parsed.AddMonitorEvent(std::move(event));
    } else if (words[0] == L"dialog") {
      DialogAnswer answer;
      if ((ok = reader.ParseDialog(answer, why))) parsed.AddDialog(std::move(answer));
    } else if (words[0] == L"panel") {
      PanelEdit edit;
      edit.line = number;
      if ((ok = reader.ParsePanel(edit, why))) parsed.AddPanelEdit(std::move(edit));
    } else if (words[0] == L"floor") {
      FloorChoice choice;
      if ((ok = reader.ParseFloor(choice, why))) parsed.AddFloorChoice(choice);
    } else if (words[0] == L"after") {
      if ((ok = words.size() == 2))
        parsed.AddAfterCommand(AfterCommand{words[1], number});
      else
        why = L"after needs the name of one command";
    } else if (words[0] == L"messagebox") {
      int answer = 0;
      if ((ok = reader.ParseMessageBox(answer, why))) parsed.AddMessageBox(answer);
    } else if (words[0] == L"param") {
      std::wstring text;
      // The words are joined again with single blanks, so runs of blanks shrink to one unless they
      // were quoted. "param" alone queues an empty text, which is still an answer.
      for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? L" " : L"") + words[i];
      parsed.AddParameterText(std::move(text));
      ok = true;
    } else if (words[0] == L"polygon" || words[0] == L"points") {
      PointsAnswer answer;
      const bool polygon = words[0] == L"polygon";
      if ((ok = reader.ParsePoints(answer, polygon ? 3 : 1, why)))
        polygon ? parsed.AddPolygon(std::move(answer)) : parsed.AddPoints(std::move(answer));
    } else if (words[0] == L"file") {
      if ((ok = words.size() == 2))
        parsed.AddFileChoice(words[1] == L"cancel" ? std::nullopt : std::optional<std::wstring>(words[1]));
      else
        why = L"file needs the path of the chosen file, or cancel";
    } else if (words[0] == L"point") {
      Point3dAnswer answer;
      if ((ok = reader.ParsePoint3d(answer, why))) parsed.AddPoint3d(answer);
    } else if (words[0] == L"line") {
      PointsAnswer answer;
      if ((ok = reader.ParseLine3d(answer, why))) parsed.AddPoints(std::move(answer));
    } else {
      why = L"unknown entry \"" + words[0] +
            L"\" (pick, monitor, panel, floor, after, dialog, messagebox, polygon, points, point, line, param or file)";
    }
    if (!ok) {
      error = L"line " + std::to_wstring(number) + L": " + why;
      return false;
    }
  }
  for (auto& entry : parsed.interaction_) interaction_.push_back(std::move(entry));
  for (auto& entry : parsed.dialogs_) dialogs_.push_back(std::move(entry));
  for (int entry : parsed.messageBoxes_) messageBoxes_.push_back(entry);
  for (auto& entry : parsed.files_) files_.push_back(std::move(entry));
  for (auto& entry : parsed.polygons_) polygons_.push_back(std::move(entry));
  for (auto& entry : parsed.points_) points_.push_back(std::move(entry));
  for (const auto& entry : parsed.points3d_) points3d_.push_back(entry);
  for (auto& entry : parsed.parameterTexts_) parameterTexts_.push_back(std::move(entry));
  return true;
}

void HostScript::Clear() { *this = HostScript(); }

// Takes the front entry only if it is a monitor event, panel edit or floor choice. With an event,
// an edit and a pick queued, two calls return the first two, the third returns nothing, and the
// pick stays for TakePick.
std::optional<std::variant<MonitorEvent, PanelEdit, FloorChoice>> HostScript::TakeEventBeforePick() {
  if (interaction_.empty() || std::holds_alternative<PickAnswer>(interaction_.front()) ||
      std::holds_alternative<AfterCommand>(interaction_.front()))
    return std::nullopt;
  std::variant<MonitorEvent, PanelEdit, FloorChoice> event;
  if (auto* monitor = std::get_if<MonitorEvent>(&interaction_.front()))
    event = std::move(*monitor);
  else if (auto* edit = std::get_if<PanelEdit>(&interaction_.front()))
    event = std::move(*edit);
  else
    event = std::get<FloorChoice>(interaction_.front());
  // Popped only after the move above, since monitor and edit point into the front entry.
  interaction_.pop_front();
  return event;
}

std::optional<FloorChoice> HostScript::TakeFloorChoice() {
  // Looks no further than the front: a floor choice behind a pick or a mark is not due yet.
  if (interaction_.empty() || !std::holds_alternative<FloorChoice>(interaction_.front())) return std::nullopt;
  FloorChoice choice = std::get<FloorChoice>(interaction_.front());
  interaction_.pop_front();
  return choice;
}

// Removes the mark at the front when it names the command by either of the two names, in any case.
// Until that happens the mark holds back the entries behind it, which TakePick and
// TakeEventBeforePick do not pass.
bool HostScript::TakeAfterCommand(const std::wstring& fullName, const std::wstring& name) {
  if (interaction_.empty()) return false;
  const auto* mark = std::get_if<AfterCommand>(&interaction_.front());
  if (!mark || (!SameWordNoCase(mark->command, fullName) && !SameWordNoCase(mark->command, name))) return false;
  interaction_.pop_front();
  return true;
}

// Copies the marks and leaves the queue alone, so a caller can report commands that were waited
// for but not taken; each copy keeps the mark's line number.
std::vector<AfterCommand> HostScript::PendingAfterCommands() const {
  std::vector<AfterCommand> marks;
  for (const auto& entry : interaction_)
    if (const auto* mark = std::get_if<AfterCommand>(&entry)) marks.push_back(*mark);
  return marks;
}

PickAnswer HostScript::TakePick() {
  // Events still waiting in front of the pick are dropped. After the loop the queue is empty or
  // starts with a mark or a pick, so once the first two are ruled out below, std::get cannot
  // throw.
  while (TakeEventBeforePick()) {
  }
  if (interaction_.empty() || std::holds_alternative<AfterCommand>(interaction_.front())) return PickAnswer{};
  PickAnswer pick = std::move(std::get<PickAnswer>(interaction_.front()));
  interaction_.pop_front();
  return pick;
}

std::optional<DialogAnswer> HostScript::TakeDialog(unsigned int templateId) {
  // Searches the whole queue instead of its front, so answers for different templates may be
  // scripted in any order. Several answers for the same template are used in script order.
  for (auto it = dialogs_.begin(); it != dialogs_.end(); ++it)
    if (it->templateId == templateId) {
      DialogAnswer answer = std::move(*it);
      dialogs_.erase(it);
      return answer;
    }
  return std::nullopt;
}

// An empty result means either a scripted cancel or that no choice is left; the caller cannot tell
// them apart from this value.
std::optional<std::wstring> HostScript::TakeFileChoice() {
  if (files_.empty()) return std::nullopt;
  std::optional<std::wstring> answer = std::move(files_.front());
  files_.pop_front();
  return answer;
}

std::optional<int> HostScript::TakeMessageBox() {
  if (messageBoxes_.empty()) return std::nullopt;
  int answer = messageBoxes_.front();
  messageBoxes_.pop_front();
  return answer;
}

namespace {
// An empty queue gives a default-constructed answer, so callers need no separate check for a
// script that has run out.
PointsAnswer TakeFront(std::deque<PointsAnswer>& queue) {
  if (queue.empty()) return PointsAnswer{};
  PointsAnswer answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}
}  // namespace

PointsAnswer HostScript::TakePolygon() { return TakeFront(polygons_); }
PointsAnswer HostScript::TakePoints() { return TakeFront(points_); }

Point3dAnswer HostScript::TakePoint3d() {
  if (points3d_.empty()) return Point3dAnswer{};
  const Point3dAnswer answer = points3d_.front();
  points3d_.pop_front();
  return answer;
}

std::optional<std::wstring> HostScript::TakeParameterText() {
  if (parameterTexts_.empty()) return std::nullopt;
  std::wstring text = std::move(parameterTexts_.front());
  parameterTexts_.pop_front();
  return text;
}

// The script is built at first use, so it exists for whichever caller comes first, whatever the
// order in which static objects are set up.
HostScript& Script() {
  static HostScript script;
  return script;
}

namespace {
// A process reset empties the queues, so answers left over from one run are not used up by the
// next.
const kvq::core::ResetRegistration kResetScript(L"script", kvq::core::ResetOrder::kPlatform, [] { Script().Clear(); });
}  // namespace

}  // namespace kvqhost
