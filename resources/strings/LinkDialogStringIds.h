#pragma once
// Ids of the texts of the link dialogs and the brace damper commands: the editor's column headers,
// the type names, the definition list's first entry, the name pattern of new definitions and the
// prompts of the damper picks.
constexpr unsigned int kStrLinkDampingHeader = 43550;
constexpr unsigned int kStrLinkExponentHeader = 43551;
constexpr unsigned int kStrLinkTensionStiffnessHeader = 43552;
constexpr unsigned int kStrLinkAreaHeader = 43553;
constexpr unsigned int kStrLinkYieldForceHeader = 43554;
constexpr unsigned int kStrLinkPostYieldRatioHeader = 43555;
constexpr unsigned int kStrLinkGapStiffnessHeader = 43556;
constexpr unsigned int kStrLinkGapOpeningHeader = 43557;
constexpr unsigned int kStrLinkNoDefinition = 43558;
constexpr unsigned int kStrLinkDefinitionName = 43559;
constexpr unsigned int kStrLinkTypeLinear = 43560;
constexpr unsigned int kStrLinkTypeBuckling = 43561;
constexpr unsigned int kStrLinkTypeDamper = 43562;
constexpr unsigned int kStrLinkTypeWen = 43563;
constexpr unsigned int kStrLinkTypeIsolator = 43564;
constexpr unsigned int kStrLinkTypeGap = 43565;
constexpr unsigned int kStrPickBracesForDampers = 43566;
constexpr unsigned int kStrPickDamperToChange = 43567;
constexpr unsigned int kStrPickDampersToDelete = 43568;
constexpr unsigned int kStrLinkExpandCatalogue = 43569;
constexpr unsigned int kStrLinkFoldCatalogue = 43570;
constexpr unsigned int kStrProductDatabaseUnreadable = 43571;
constexpr unsigned int kStrLinkNameTooLong = 43572;
