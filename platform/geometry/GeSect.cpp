#include "geometry/GeSect.h"

#include <cmath>

geSect::geSect(geShape shape, std::wstring name) : shape_(std::move(shape)), name_(std::move(name)) { RefreshSteel(); }

void geSect::SetShapeValue(int kind, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9, int v10) {
  SetShape(geShape(kind, {double(v1), double(v2), double(v3), double(v4), double(v5), double(v6), double(v7),
                          double(v8), double(v9), double(v10)}));
}

void geSect::SetShape(geShape shape) {
  shape_ = std::move(shape);
  RefreshSteel();
}

int geSect::GetKVQParas(int values[kValueCount]) const {
  for (int i = 0; i < kValueCount; ++i) values[i] = static_cast<int>(std::lround(shape_.Value(i + 1)));
  return shape_.Kind();
}

void geSect::RefreshSteel() {
  if (auto steel = shape_.SteelPart()) {
    steel_.emplace(std::move(*steel));
  } else {
    steel_.reset();
  }
}

bool geSect::IsRingCFT() const { return shape_.Kind() == kShapeFilledPipe && shape_.IsValid(); }

bool geSect::IsRectCFT() const {
  // The kit's check of an encased box wants concrete round the box, which a filled tube has not.
  return shape_.Kind() == kShapeRectEncasedBox && shape_.Value(1) > 0 && shape_.Value(2) > 0 &&
         shape_.Value(3) == shape_.Value(1) && shape_.Value(4) == shape_.Value(2) && shape_.Value(5) > 0 &&
         shape_.Value(6) > 0;
}
