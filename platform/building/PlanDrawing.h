#pragma once
// The host's plan drawing of a floor: the floor's rooms, walls, beams, columns, braces and joints as
// plan entities on the plan layers, each member entity carrying "QOTAR" (kind, host id; walls also
// their part). The layers, option bits and wall parts are listed in docs/platform.md.
#include <cstdint>

// The settings record of a plan drawing mode.
struct qotPlanDrawSettings {
  std::uint16_t options = 0;  // what is drawn (the kPlan* bits)
};

class qotPlanDrawMode {
 public:
  static constexpr std::uint16_t kPlanJoints = 0x0001;
  static constexpr std::uint16_t kPlanColumns = 0x0002;
  static constexpr std::uint16_t kPlanBeams = 0x0004;
  static constexpr std::uint16_t kPlanBraces = 0x0008;
  static constexpr std::uint16_t kPlanWalls = 0x0010;
  static constexpr std::uint16_t kPlanRooms = 0x0020;
  static constexpr std::uint16_t kPlanLabels = 0x8000;  // section sizes of beams and columns

  // Predefined mode 8 draws everything; every other predefined mode everything but the joints.
  explicit qotPlanDrawMode(int predefined);
  int Predefined() const { return predefined_; }
  qotPlanDrawSettings& Settings() { return settings_; }
  const qotPlanDrawSettings& Settings() const { return settings_; }

 private:
  int predefined_;
  qotPlanDrawSettings settings_;
};

// Draws natural floor n (1-based) of the open building model into the current drawing, as the mode
// says; the third value is kept in the record of the call. Answers 0, or -1 (nothing drawn) for a
// floor the model does not have. The current layer is as it was before.
int DrawPlan(int naturalFloor, const qotPlanDrawMode& mode, int flags);

// The host's own plan of natural floor n, as it draws it for its views: everything predefined mode
// 8 draws. Recorded as "DrawPlanRaw n"; answers as DrawPlan.
int DrawPlanRaw(int naturalFloor);
