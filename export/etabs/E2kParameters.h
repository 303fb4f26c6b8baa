#pragma once
// The host's analysis parameters the analysis, load-case and design sections of the .e2k file read,
// by number, and the coded values they compare with.
#include <string>

namespace kvq::etabs::e2kparam {

constexpr int kRoughness = 201;              // 20101 to 20104: ground roughness A to D
constexpr int kIntensity = 302;              // coded seismic intensity, named by the host
constexpr int kEccentricCases = 304;         // 16-bit; 1: accidental eccentricity cases
constexpr int kEccentricityX = 305;          // float
constexpr int kEccentricityY = 306;          // float
constexpr int kTwoDirectionCases = 307;      // 16-bit; 1: two-directional seismic cases
constexpr int kModes = 308;                  // requested number of modes
constexpr int kLiveMassFactor = 309;         // float
constexpr int kChinesePtdf = 310;            // float
constexpr int kDampingPercent = 311;         // float
constexpr int kCharacteristicPeriod = 312;   // float, s
constexpr int kAlphaMax = 313;               // float
constexpr int kModesFromResults = 319;       // 1: the modes the last analysis computed
constexpr int kModeType = 324;               // kRitzVectors or eigenvectors
constexpr int kRitzVectors = 32404;
constexpr int kUserSpectrum = 331;           // non-zero: the engineer's spectrum (table 334)
constexpr int kSpectrumTable = 334;          // float table: n, then (period, coefficient) pairs
constexpr int kDesignCategory = 349;         // 34901 to 34906: A to F
constexpr int kSpectrumDivisor = 361;        // float
constexpr int kOmega0 = 362;                 // float
constexpr int kWallCd = 363;                 // float
constexpr int kSpectrumMultiplier = 364;     // float; also the walls' importance factor
constexpr int kSs = 365;                     // float
constexpr int kS1 = 366;                     // float
constexpr int kTl = 367;                     // float
constexpr int kSiteClass = 368;              // 36801 to 36806: A to F
constexpr int kSiteCoefficient = 369;        // float, multiplied into SDS
constexpr int kRho = 372;                    // float
constexpr int kFrameType = 377;              // 37702 intermediate, 37703 special, else ordinary
constexpr int kVerticalSeismic = 604;        // kVerticalMass or kVerticalSpectrum adds vertical mass
constexpr int kVerticalMass = 60403;
constexpr int kVerticalSpectrum = 60404;     // also the vertical spectrum case
constexpr int kPDelta = 608;                 // non-zero: P-delta effect
constexpr int kBeamCover = 709;              // int, mm
constexpr int kCombinationTable = 912;       // float table: the value count, then 20 a combination
constexpr int kNoCombinationMessage = 915;   // 16-bit; non-zero: an empty table is not reported

// The building-code types of the host that the sections tell apart.
constexpr int kChineseCodes = 0;
constexpr int kAmericanCodes = 2;

// The letter of a coded value among count values from first ("A" for first, "B" for the next, ...);
// the fallback for a value outside them.
inline std::wstring CodedLetter(int value, int first, int count, wchar_t fallback) {
  const int offset = value - first;
  return std::wstring(1, offset >= 0 && offset < count ? static_cast<wchar_t>(L'A' + offset) : fallback);
}

}  // namespace kvq::etabs::e2kparam
