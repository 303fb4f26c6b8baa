#pragma once
// What the engineer does, read from a script: answers to picks, events of the point monitor,
// changes in open panels, choices in the floor list, answers to modal dialogs and to message boxes. The format is in
// docs/corehost-script.md. Without an answer the host takes its default: a pick ends at once, a dialog returns OK with
// its initial values, a message box takes its default button.
#include "core/EntityId.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kvqhost {

// Results of a pick, as the host answers GetEntitiesC.
constexpr int kPickPicked = 0;
constexpr int kPickNothing = -1;
constexpr int kPickEnded = 1;

struct PickAnswer {
  int result = kPickEnded;
  std::vector<hoxEntityId> entities;
  // The two corners of the pick window (x1, y1, x2, y2), for results 0 and -1; a picked point is
  // both corners. A single pick takes the first corner as its point.
  double corners[4] = {0, 0, 0, 0};
};

struct MonitorEvent {
  enum Kind { kMove, kDoubleClick } kind = kMove;
  std::vector<hoxEntityId> entities;  // under the cursor, in the host's order
};

struct ControlSetting {
  // kTick: the engineer clicks the check box of an item of a tree or list view, named by its text
  // (a tree item by the texts from its root down, joined by "/"). kCell: the engineer types the
  // value into the cell (row, column) of a grid control. kItem: the engineer sets the check box of
  // item row (0-based) of a check-box list to the value (0 or 1). kTree: the engineer sets the
  // check box of the dialog's tree item named by value (texts from the root down, joined by "/") to
  // row (0 or 1), clicking it only when it shows the other state. kHover: the engineer rests the
  // pointer on the control (no value). kHelp: the engineer asks for help (F1; no control, no value).
  enum Kind { kText, kCheck, kSelect, kTick, kCell, kItem, kTree, kHover, kCellCheck, kCellSelect, kHelp } kind = kText;
  unsigned int control = 0;
  std::wstring value;
  int row = 0;
  int column = 0;
};

// A row of a panel's property grid as the engineer types it: the text, or the row's default.
struct GridRowSetting {
  std::wstring name;
  std::wstring value;
  bool toDefault = false;
};

// What the engineer changes in an open panel (a modeless dialog) between two picks: control
// settings and grid rows of the panel of that template, or (template 0, rows only) rows of the
// open panel that has them.
struct PanelEdit {
  unsigned int templateId = 0;
  int line = 0;  // the script's line
  std::vector<ControlSetting> settings;
  std::vector<GridRowSetting> rows;
};

// The engineer chooses an entry of the host's floor list (1-based, in list order).
struct FloorChoice {
  int entry = 1;
};

// A mark: the entries after it (up to the next pick or mark) are what the engineer does on the
// views a command left open once it has ended, with no command waiting for input. They are made
// when the command of that name (its name on the command line, or its full name) has run to its
// end; until then no pick, floor choice or panel change behind the mark is taken.
struct AfterCommand {
  std::wstring command;
  int line = 0;  // the script's line
};

// Points the engineer enters in the view (x, y pairs): a polygon, or the points of a rubber-band
// line. None: the engineer ended the input.
struct PointsAnswer {
  bool ended = true;
  std::vector<double> coords;  // the points' numbers one after the other
  int dimension = 2;           // numbers per point: 2 (x, y; z 0) or 3 (a line in space)
};

// A point in space the engineer gives (x, y, z), or nothing given (-1: asked again), or the input
// ended (the default).
struct Point3dAnswer {
  int result = 1;  // 0 a point, -1 none, 1 ended
  double x = 0, y = 0, z = 0;
};

struct DialogAnswer {
  unsigned int templateId = 0;
  std::vector<ControlSetting> settings;  // applied after the dialog's initialisation
  unsigned int button = 1;               // the button pressed to end it: 1 OK, 2 Cancel, or another id
};

class HostScript {
 public:
  // Reads a script; false and a message naming the line for a bad one (nothing is taken then).
  bool Parse(const std::wstring& text, std::wstring& error);
  void Clear();

  void AddPick(PickAnswer answer) { interaction_.push_back(std::move(answer)); }
  void AddMonitorEvent(MonitorEvent event) { interaction_.push_back(std::move(event)); }
  void AddPanelEdit(PanelEdit edit) { interaction_.push_back(std::move(edit)); }
  void AddFloorChoice(FloorChoice choice) { interaction_.push_back(choice); }
  void AddAfterCommand(AfterCommand mark) { interaction_.push_back(std::move(mark)); }
  void AddDialog(DialogAnswer answer) { dialogs_.push_back(std::move(answer)); }
  void AddMessageBox(int answer) { messageBoxes_.push_back(answer); }
  void AddPolygon(PointsAnswer answer) { polygons_.push_back(std::move(answer)); }
  void AddPoints(PointsAnswer answer) { points_.push_back(std::move(answer)); }
  void AddPoint3d(Point3dAnswer answer) { points3d_.push_back(answer); }
  void AddParameterText(std::wstring text) { parameterTexts_.push_back(std::move(text)); }
  // A file the engineer chooses in a file dialog; none: he cancels it.
  void AddFileChoice(std::optional<std::wstring> file) { files_.push_back(std::move(file)); }

  // The next monitor event, panel change or floor choice before the next pick answer, taken off the
  // script; none when the next entry is a pick or the script has no more.
  std::optional<std::variant<MonitorEvent, PanelEdit, FloorChoice>> TakeEventBeforePick();
  // The next entry when it is a floor choice (made before the next command runs), taken off.
  std::optional<FloorChoice> TakeFloorChoice();
  // The mark at the front when it waits for this command (full name and the name after the group
  // prefix, matched without regard to case), taken off: the events behind it are now to be made.
  bool TakeAfterCommand(const std::wstring& fullName, const std::wstring& name);
  // The marks still waiting for their command, in script order.
  std::vector<AfterCommand> PendingAfterCommands() const;
  // The next pick answer; "ended" when none is left before the next mark.
  PickAnswer TakePick();
  // The first answer for that dialog template; none when there is none.
  std::optional<DialogAnswer> TakeDialog(unsigned int templateId);
  std::optional<int> TakeMessageBox();
  // The next polygon, or points of a rubber-band line; "ended" when none is left.
  PointsAnswer TakePolygon();
  PointsAnswer TakePoints();
  // The next point in space; "ended" when none is left.
  Point3dAnswer TakePoint3d();
  // The next parameter text of the script's commands ("param"); none when none is left.
  std::optional<std::wstring> TakeParameterText();
  // The next answer of a file dialog: the chosen file, or none when the engineer cancels (also when
  // no answer is left).
  std::optional<std::wstring> TakeFileChoice();

  bool empty() const {
    return interaction_.empty() && dialogs_.empty() && messageBoxes_.empty() && polygons_.empty() && points_.empty() &&
           points3d_.empty() && parameterTexts_.empty() && files_.empty();
  }

 private:
  std::deque<std::variant<PickAnswer, MonitorEvent, PanelEdit, FloorChoice, AfterCommand>> interaction_;
  std::deque<DialogAnswer> dialogs_;
  std::deque<int> messageBoxes_;
  std::deque<PointsAnswer> polygons_;
  std::deque<PointsAnswer> points_;
  std::deque<Point3dAnswer> points3d_;
  std::deque<std::wstring> parameterTexts_;
  std::deque<std::optional<std::wstring>> files_;
};

// The script of the running host.
HostScript& Script();

}  // namespace kvqhost
