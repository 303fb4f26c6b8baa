#pragma once
// The names of the per-entity properties the definitions are stored under.
namespace kvq::specdef::names {

inline constexpr const wchar_t* kBeamArray = L"SpBeam";
inline constexpr const wchar_t* kBraceArray = L"SpBrac";
inline constexpr const wchar_t* kColumnArray = L"SpColm";
inline constexpr const wchar_t* kWallArray = L"SpWall";
inline constexpr const wchar_t* kSlabArray = L"SpSlab";
inline constexpr const wchar_t* kNodeArray = L"SpNode";
inline constexpr const wchar_t* kLinkArray = L"SpNLProp";
inline constexpr const wchar_t* kCompositeArray = L"SpCombBeam";
inline constexpr const wchar_t* kEndRigArray = L"SpEndRig";
inline constexpr const wchar_t* kBarRigArray = L"SpBarRig";
inline constexpr const wchar_t* kConcreteGrade = L"HNTDJ";
inline constexpr const wchar_t* kInnerConcreteGrade = L"hntdjinner";
inline constexpr const wchar_t* kSteelGrade = L"GANGH";
// A member's own rebar level, an int the design data reads over its floor's levels.
inline constexpr const wchar_t* kRebarLevel = L"RebarLevel";

}  // namespace kvq::specdef::names
