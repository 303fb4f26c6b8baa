#pragma once
// Material record of the calculation model: concrete grade, steel grade or both, or a
// user-defined material with stored properties. Moduli follow the host's building-code family.
#include "model/RecordStream.h"

#include <cstdint>
#include <vector>

class CPMat {
 public:
  enum Kind : int32_t {
    kConcrete = 1,
    kSteel = 2,
    kSteelConcrete = 3,
    kFixedModulus = 4,  // modulus 2400, Poisson's ratio 0.15
    kUserDefined = 5,   // answers from its stored properties
    kNoMaterial = -9999,
  };
  // Places in the stored properties of a user-defined material.
  enum StoredProperty {
    kMassDensity = 0,
    kUnitWeight = 1,
    kElasticModulus = 2,
    kPoissonRatio = 3,
    kThermalExpansion = 4
  };

  int32_t kind = 0;
  float concreteGrade = 0.0f;  // N/mm², 30 for C30
  float steelGrade = 0.0f;     // 235, 345, …
  int32_t id = 0;
  float stiffnessFactor = 1.0f;
  int32_t userType = 0;
  int32_t userMaterial = 0;
  std::vector<double> properties;

  int32_t Kind() const;
  int32_t SteelGrade() const;
  float ElasticModulus() const;  // N/mm²
  float PoissonRatio() const;
  float ThermalExpansion() const;
  float UnitWeight() const;   // kN/m³
  float MassDensity() const;  // t/m³

  // Archive record: kind, concrete grade, steel grade, identifier, stiffness factor.
  void WriteRecord(kvq::model::RecordSink& sink) const;
  // False (and the record unchanged) when cut short. User fields and stored properties are not
  // in the record and keep their values.
  bool ReadRecord(kvq::model::RecordSource& source);

  // The data store's test before storing: kinds, grades (within 0.001), user fields and stored
  // properties (within 0.001) equal; identifier and stiffness factor not compared.
  bool SameMaterial(const CPMat& other) const;

 private:
  bool AnswersFromStoredProperties() const;
  double Stored(StoredProperty p) const { return properties[p]; }
  bool IsSteelForStiffness() const;
  bool IsSteelOnly() const;
  float ApplyStiffnessFactor(float modulus) const;
};

// Concrete modulus of a bare grade under the host's code family (no key, no stiffness factor).
float ConcreteElasticModulus(float grade);
