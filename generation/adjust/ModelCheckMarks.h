#pragma once
// What the checks of the model check stage share: marking a member or node in the host's
// model-check list under a check code, and the load cases that stand for temperatures.
#include <cstdint>

class CPBE;
class CPBR;
class CPCL;
class CPJD;

// Each adds an entry with the check code for the element's floor, number on the floor and host
// member id, under the element's kind code (beam 12, brace 13, column 11, node -1).
void MarkCheckBeam(int code, const CPBE& beam);
void MarkCheckBrace(int code, const CPBR& brace);
void MarkCheckColumn(int code, const CPCL& column);
void MarkCheckNode(int code, const CPJD& node);

// 1 for the uniform-temperature and fire cases (8 TMPU, 9 TMPD, 40 FIRESAFE), else 0.
int IsTemperatureCase(int32_t loadCase);
