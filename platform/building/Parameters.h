#pragma once
// The host's numbered analysis parameters. A parameter is an int, a float, or a table of ints or
// floats. kvqGetPvel hands out a small record whose third 32-bit word holds the int or the float's
// bits; tables are reached through their own typed calls, never through a pointer in that word.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class CString;

struct PvelRecord {
  std::int32_t number = 0;
  std::int32_t kind = 0;   // 0 none, 1 int, 2 float, 3 int table, 4 float table
  std::int32_t value = 0;  // the int, or the float's bits; for a table its entry count
  std::int32_t reserved = 0;

  std::int32_t Int() const { return value; }
  float Float() const {
    float f;
    std::memcpy(&f, &value, sizeof f);
    return f;
  }
  // The 16-bit read some callers make of an int parameter: its low half.
  std::int16_t Short() const { return static_cast<std::int16_t>(value & 0xFFFF); }
};
static_assert(sizeof(PvelRecord) == 16);

// The record of parameter n; a record of kind 0 and value 0 when the project has no such parameter.
// The record stays valid, and follows later changes, until the project is closed.
const PvelRecord* kvqGetPvel(int n);
// Table parameters; empty when n is no table of that kind.
const std::vector<std::int32_t>& kvqGetPvelIntTable(int n);
const std::vector<float>& kvqGetPvelFloatTable(int n);

// Sets a parameter for the session (kvqPvelSave keeps it).
void kvqSetPvel(int n, int value);
void kvqSetPvel(int n, float value);
void kvqSetPvelTable(int n, const std::vector<std::int32_t>& table);
void kvqSetPvelTable(int n, const std::vector<float>& table);

// Saves the parameters into the project's parameter file (atomically); false when it failed.
bool kvqPvelSave();
// Drops unsaved changes: the parameters as last saved (or as the model document gives them).
bool kvqPvelReload();
// The host's refresh after the model changed; the parameters do not depend on the model here.
void kvqPvelRefreshByModelChange();
// Writes the parameters into a file of the parameter format / reads them from one.
bool kvqExportXPara(const wchar_t* path);
bool kvqLoadXPara(const wchar_t* path);
// The host's name of a parameter's value (a structure system 10101..10116, a seismic intensity):
// the name the project gives it ("parameterValueNames"), else the value in decimal digits.
CString kvqGetParaName(int value);
// The host's parameter check: the messages the project gives for it ("parameterChecks").
void kvqPvelCheck(std::vector<CString>& messages);
