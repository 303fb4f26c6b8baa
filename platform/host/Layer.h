#pragma once
// A layer of the host's drawing as the module describes it: a name and a colour. The drawing
// database (host/DrawingDatabase.h) holds the layers themselves, each with its id.
#include "host/Color.h"

#include <cstdint>
#include <string>

// The id of a layer of the drawing database; 0 is no layer.
using hoxLayerId = std::int64_t;

class hoxLayer {
 public:
  void SetName(const wchar_t* name) { name_ = name ? name : L""; }
  void SetColor(const hoxColor& colour) { colour_ = colour; }
  const std::wstring& GetName() const { return name_; }
  const wchar_t* Name() const { return name_.c_str(); }
  const hoxColor& GetColor() const { return colour_; }

 private:
  std::wstring name_;
  hoxColor colour_;
};
