#pragma once
// What a deck writer puts into a part file, and the expected text as lines, for the deck card tests.
#include "TempFolder.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "win/TextStream.h"

#include <initializer_list>
#include <string>

namespace kvqtest {

// The lines, each ended by CR LF as the part files are written.
inline std::string DeckLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The bytes that write puts into a fresh part file in the current folder.
template <typename Write>
std::string WrittenPart(Write write) {
  {
    auto out = kvq::TextStream::Open(L"part.inp", L"wt");
    write(*out);
  }
  return ReadBytes("part.inp");
}

// A deck writer in the given length, force and mass units.
inline kvq::abaqus::AbaqusInpWriter WriterInUnits(double length, double force = 1, double mass = 1) {
  kvq::abaqus::AbaqusInpWriter writer;
  writer.SetUnitFactors(length, force, mass);
  return writer;
}

}  // namespace kvqtest
