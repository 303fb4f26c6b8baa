#pragma once
// The clock lines of the export's log: times of day as "hh:mm:ss", and the time an export took
// from two times of day, across midnight.
#include "mfc/CString.h"
#include "win/LocalTime.h"

namespace kvq::abaqus {

// "%d" of hours, minutes and seconds, each with a leading 0 below 10, joined by colons.
CString ClockText(const SYSTEMTIME& time);
// The hours, minutes and seconds from start to end within one day (an end earlier in the day than
// the start is on the next day).
SYSTEMTIME ElapsedClock(const SYSTEMTIME& start, const SYSTEMTIME& end);

}  // namespace kvq::abaqus
