#pragma once
// Settings the calculation-information steps read: design-control keys as numbers, and the
// per-floor construction stage of analysis parameter 602 that every node they make carries.
#include <cstdint>

namespace kvq::gen {

// The key's text (written back when absent) read as a whole number / a decimal number; 0 when the
// text does not start with a number.
int32_t IntegerDesignKey(const wchar_t* key, const wchar_t* defaultValue);
double DecimalDesignKey(const wchar_t* key, const wchar_t* defaultValue);

// The entry of floor in the floor table of analysis parameter 602 (its count first, then one stage
// per floor from floor 1); 0 for floor 0 and for floors the table does not reach.
int32_t FloorStageParameter(int32_t floor);

}  // namespace kvq::gen
