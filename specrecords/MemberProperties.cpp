#include "specrecords/MemberProperties.h"

#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

namespace kvq::specdef {

namespace {

// The names by place (MemberProperty); null where the kind stores nothing, or what lies beside the
// definition is not asked for.
std::array<const wchar_t*, kMemberPropertyPlaces> NamesOf(DefinitionKind kind, bool besides) {
  const bool wall = kind == DefinitionKind::kWall;
  const bool filled = kind == DefinitionKind::kColumn || kind == DefinitionKind::kBrace;
  const wchar_t* array = names::kBeamArray;
  switch (kind) {
    case DefinitionKind::kBeam: break;
    case DefinitionKind::kColumn: array = names::kColumnArray; break;
    case DefinitionKind::kBrace: array = names::kBraceArray; break;
    case DefinitionKind::kWall: array = names::kWallArray; break;
  }
  return {array,
          wall ? nullptr : names::kBarRigArray,
          names::kConcreteGrade,
          names::kSteelGrade,
          filled ? names::kInnerConcreteGrade : nullptr,
          besides && kind == DefinitionKind::kBeam ? names::kCompositeArray : nullptr,
          besides ? names::kRebarLevel : nullptr};
}

}  // namespace

MemberPropertyReader::MemberPropertyReader(DefinitionKind kind, bool besides) : selection_(NamesOf(kind, besides)) {}

MemberProperties MemberPropertyReader::Find(std::int32_t id) const {
  MemberProperties properties;
  selection_.ForEachFound(id, [&properties](std::size_t place, const kvqhost::PropertyView& view) {
    properties.Set(place, view);
  });
  return properties;
}

MemberProperties MemberPropertyReader::FindOne(DefinitionKind kind, std::int32_t id) {
  MemberProperties properties;
  const auto names = NamesOf(kind, false);
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (!names[k]) continue;
    if (const std::optional<kvqhost::PropertyView> found = kvqhost::FindProperty(id, names[k]))
      properties.Set(k, *found);
  }
  return properties;
}

std::optional<std::int32_t> StoredRebarLevel(const MemberProperties& found) {
  const std::optional<kvqhost::PropertyView>& level = found[MemberProperty::kRebarLevel];
  if (!level || level->type != kvqhost::kPropertyInt) return std::nullopt;
  // An int property's value is its first number cut toward zero, as kvqGetLayerProperty hands it over.
  return TruncatedInt(level->values.empty() ? 0.0 : level->values[0]);
}

}  // namespace kvq::specdef
