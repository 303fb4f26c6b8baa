#pragma once
// The marks of what the engineer set by hand on a tower floor (CPTowPre::m_mapUserSet): bits that
// tell the automatic analysis what to keep.
namespace kvq::tower {

constexpr int kMarkTowersByHand = 0x01;  // the towers were made by hand
constexpr int kMarkOutline = 0x02;       // the enclosure was drawn by hand
constexpr int kMarkStoreyFlags = 0x04;   // strengthened, bottom strengthened, transfer, constrained edge
constexpr int kMarkGrades = 0x08;        // concrete and steel grades
constexpr int kMarkMerged = 0x10;        // merged into another tower of its floor
constexpr int kMarkNumbers = 0x20;       // the tower numbers were given by hand
constexpr int kMarkSeismicGrades = 0x40;
constexpr int kMarkRebar = 0x80;         // rebar grades and the wall's reinforcement ratio
constexpr int kMarkStoreyHeight = 0x100;

}  // namespace kvq::tower
