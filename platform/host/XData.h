#pragma once
// Extended data of the host's drawing entities: named sets ("QOTAR", "VORN_TOW_3D", ...), each an
// array of values. Member entities carry in "QOTAR" the member kind at element 0 and the member
// number at element 1.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class hoxXData {
 public:
  // The host's type code of a 32-bit integer value.
  static constexpr int kTypeInt32 = 5;

  hoxXData() = default;
  hoxXData(int value) : value_(value) {}
  hoxXData(double value) : value_(value) {}
  hoxXData(std::int64_t value) : value_(value) {}
  hoxXData(std::wstring value) : value_(std::move(value)) {}

  // The value as a 32-bit integer: reals are truncated, 64-bit integers cut to their low 32 bits,
  // text reads as 0.
  int I32() const;
  // The value as a 64-bit integer (a layer or entity id): reals are truncated, text reads as 0.
  std::int64_t I64() const;
  double Real() const;
  std::wstring Text() const;
  bool IsInt() const { return std::holds_alternative<int>(value_); }
  bool IsInt64() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsReal() const { return std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::wstring>(value_); }
  // Converts the value to the host type of that code: kTypeInt32 makes it the 32-bit integer I32()
  // reads. Other codes leave it as it is and answer false.
  bool SetType(int type);

  friend bool operator==(const hoxXData&, const hoxXData&) = default;

 private:
  std::variant<int, double, std::wstring, std::int64_t> value_{0};
};

class hoxXDataArray {
 public:
  hoxXDataArray() = default;
  hoxXDataArray(std::initializer_list<hoxXData> values) : values_(values) {}

  int size() const { return static_cast<int>(values_.size()); }
  // Element i; an index outside the array reads as the integer 0.
  const hoxXData& at(int i) const;
  // Element i for writing; an index outside the array throws std::out_of_range.
  hoxXData& at(int i) { return values_.at(static_cast<size_t>(i)); }
  // Makes the array n elements long: new elements are the integer 0, elements beyond n go.
  void SetSize(int n) { values_.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  void push_back(hoxXData value) { values_.push_back(std::move(value)); }
  const std::vector<hoxXData>& values() const { return values_; }

  friend bool operator==(const hoxXDataArray&, const hoxXDataArray&) = default;

 private:
  std::vector<hoxXData> values_;
};

class hoxXDataDict {
 public:
  // The set of that name; null when the entity has none.
  const hoxXDataArray* GetXDataset(const std::wstring& name) const;
  void SetXDataset(const std::wstring& name, hoxXDataArray values) { sets_[name] = std::move(values); }
  void RemoveXDataset(const std::wstring& name) { sets_.erase(name); }
  bool empty() const { return sets_.empty(); }
  void clear() { sets_.clear(); }
  // The sets by name, in name order.
  const std::map<std::wstring, hoxXDataArray>& sets() const { return sets_; }

  friend bool operator==(const hoxXDataDict&, const hoxXDataDict&) = default;

 private:
  std::map<std::wstring, hoxXDataArray> sets_;
};

// The member identity of an entity: "QOTAR" element 0 (kind) and 1 (number).
constexpr wchar_t kQotarSet[] = L"QOTAR";
