#pragma once
// Ids of the analysis model's strings (model, model/solid and model/archive).

// model: descriptions of analysis objects and the model's own messages.
constexpr unsigned int kStrDescriptionHead = 38700;
constexpr unsigned int kStrDescriptionAtCentroid = 38701;
constexpr unsigned int kStrUnhandledComponentLoad = 38702;
constexpr unsigned int kStrIdOutOfRange = 38703;
constexpr unsigned int kStrIdFloorOutOfRange = 38704;
constexpr unsigned int kStrIdsExhausted = 38705;
constexpr unsigned int kStrBarWithoutGridLine = 38706;
constexpr unsigned int kStrCraneLoadMemberInvalid = 38707;
constexpr unsigned int kStrSlabCornerAreaZero = 38708;
constexpr unsigned int kStrStoreNotSaved = 38709;
constexpr unsigned int kStrStoreNotLoaded = 38710;
constexpr unsigned int kStrSectionSwapCycle = 38711;
constexpr unsigned int kStrGeneratedSectionsFull = 38712;

// model/solid: the solid-element division and its loads.
constexpr unsigned int kStrSectionMeshTooLarge = 38740;
constexpr unsigned int kStrSectionMeshFailed = 38741;
constexpr unsigned int kStrSolidColumnNotRectangular = 38742;
constexpr unsigned int kStrSolidWithoutTopFace = 38743;
constexpr unsigned int kStrSolidAxisInvalid = 38744;
constexpr unsigned int kStrSolidWithoutLoadedFace = 38745;
constexpr unsigned int kStrLineLoadWidthZero = 38746;
constexpr unsigned int kStrLineLoadOffFaces = 38747;
constexpr unsigned int kStrSolidElementSizeInvalid = 38748;
constexpr unsigned int kStrWallLoadBandZero = 38749;
constexpr unsigned int kStrWallLoadOffFaces = 38750;
constexpr unsigned int kStrSlabSolidTopAreaZero = 38751;
constexpr unsigned int kStrSlabLoadAreaZero = 38752;
constexpr unsigned int kStrSlabLoadOffFaces = 38753;
constexpr unsigned int kStrSolidNodeFloorOutOfRange = 38754;

// model/archive: why the .pmd archive could not be read or written.
constexpr unsigned int kStrArchiveLoadRecordDamaged = 38770;
constexpr unsigned int kStrArchiveWallListCount = 38771;
constexpr unsigned int kStrArchiveRecordDamaged = 38772;
constexpr unsigned int kStrArchiveEndedEarly = 38773;
constexpr unsigned int kStrArchiveReadWriteError = 38774;
constexpr unsigned int kStrArchiveNewerVersion = 38775;
constexpr unsigned int kStrArchiveTrailingData = 38776;
constexpr unsigned int kStrArchiveNotCreated = 38777;
constexpr unsigned int kStrArchiveNotWritten = 38778;
constexpr unsigned int kStrArchiveNotReplaced = 38779;
constexpr unsigned int kStrArchiveNotOpened = 38780;
constexpr unsigned int kStrArchiveNegativeCount = 38781;
constexpr unsigned int kStrArchiveCountBeyondFile = 38782;
constexpr unsigned int kStrArchiveBarRecordDamaged = 38783;
constexpr unsigned int kStrArchiveIdDiffersFromKey = 38790;
constexpr unsigned int kStrArchiveMissingRecord = 38791;
constexpr unsigned int kStrArchiveKeyTwice = 38792;
