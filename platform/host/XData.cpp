#include "host/XData.h"

#include "win/Format.h"

int hoxXData::I32() const {
  if (auto* i = std::get_if<int>(&value_)) return *i;
  if (auto* l = std::get_if<std::int64_t>(&value_)) return static_cast<int>(*l);
  if (auto* d = std::get_if<double>(&value_)) return static_cast<int>(*d);
  return 0;
}

std::int64_t hoxXData::I64() const {
  if (auto* l = std::get_if<std::int64_t>(&value_)) return *l;
  if (auto* i = std::get_if<int>(&value_)) return *i;
  if (auto* d = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*d);
  return 0;
}

double hoxXData::Real() const {
  if (auto* i = std::get_if<int>(&value_)) return *i;
  if (auto* l = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*l);
  if (auto* d = std::get_if<double>(&value_)) return *d;
  return 0.0;
}

std::wstring hoxXData::Text() const {
  if (auto* s = std::get_if<std::wstring>(&value_)) return *s;
  if (auto* i = std::get_if<int>(&value_)) return std::to_wstring(*i);
  if (auto* l = std::get_if<std::int64_t>(&value_)) return std::to_wstring(*l);
  return kvq::FormatWide(L"%.17g", std::get<double>(value_));
}

bool hoxXData::SetType(int type) {
  if (type != kTypeInt32) return false;
  value_ = I32();
  return true;
}

const hoxXData& hoxXDataArray::at(int i) const {
  static const hoxXData zero;
  if (i < 0 || i >= size()) return zero;
  return values_[static_cast<size_t>(i)];
}

const hoxXDataArray* hoxXDataDict::GetXDataset(const std::wstring& name) const {
  auto it = sets_.find(name);
  return it == sets_.end() ? nullptr : &it->second;
}
