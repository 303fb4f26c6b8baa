#pragma once
// Ids of the strings of the ABAQUS exporter (42600-42699, 43100-43149).
constexpr unsigned int kStrAbaqusFloorOutOfRange = 42600;
constexpr unsigned int kStrAbaqusWmassUnreadable = 43100;
constexpr unsigned int kStrAbaqusSteelGradeNotTabled = 43101;
constexpr unsigned int kStrAbaqusMaterialsIncomplete = 43102;
// The floor dialog's tree (ids of the range 42800-42849).
constexpr unsigned int kStrAbaqusFloorTreeRoot = 42848;
constexpr unsigned int kStrAbaqusFloorTreeItem = 42849;
// The ABAQUS driver, its job folder and job script (42900-42949).
constexpr unsigned int kStrAbaqusNotInstalled = 42900;
constexpr unsigned int kStrAbaqusConfigMissing = 42901;
constexpr unsigned int kStrAbaqusVersionUnsupported = 42902;
constexpr unsigned int kStrAbaqusSiteFileMissing = 42903;
constexpr unsigned int kStrAbaqusSiteFileNotWritten = 42904;
constexpr unsigned int kStrAbaqusMaterialMissing = 42905;
constexpr unsigned int kStrAbaqusStoreyHeight = 42906;
constexpr unsigned int kStrAbaqusLinkNodeMissing = 42907;
constexpr unsigned int kStrAbaqusPartFileSkipped = 42908;
constexpr unsigned int kStrAbaqusMainFileFailed = 42909;
constexpr unsigned int kStrAbaqusReadingData = 42910;
constexpr unsigned int kStrAbaqusReadingDataLog = 42911;
// Converter steps, shown on the progress window as they are and on the host's with blanks and dots.
constexpr unsigned int kStrAbaqusStepMaterials = 42912;
constexpr unsigned int kStrAbaqusStepFloors = 42913;
constexpr unsigned int kStrAbaqusStepMinorMembers = 42914;
constexpr unsigned int kStrAbaqusStepNodes = 42915;
constexpr unsigned int kStrAbaqusStepWalls = 42916;
constexpr unsigned int kStrAbaqusStepBars = 42917;
constexpr unsigned int kStrAbaqusStepSlabs = 42918;
// Part files being written.
constexpr unsigned int kStrAbaqusWritingNodes = 42919;
constexpr unsigned int kStrAbaqusWritingBars = 42920;
constexpr unsigned int kStrAbaqusWritingWalls = 42921;
constexpr unsigned int kStrAbaqusWritingSlabs = 42922;
constexpr unsigned int kStrAbaqusWritingRebar = 42923;
constexpr unsigned int kStrAbaqusWritingSections = 42924;
constexpr unsigned int kStrAbaqusWritingMaterials = 42925;
constexpr unsigned int kStrAbaqusWritingBoundary = 42926;
constexpr unsigned int kStrAbaqusWritingLoads = 42927;
constexpr unsigned int kStrAbaqusWritingSequence = 42928;
constexpr unsigned int kStrAbaqusWritingJobScript = 42929;
constexpr unsigned int kStrAbaqusElementNumberTaken = 42930;
constexpr unsigned int kStrAbaqusNoEquivalentSteel = 42931;
constexpr unsigned int kStrAbaqusVariableSectionRectangle = 42932;
constexpr unsigned int kStrAbaqusVariableHNoRebar = 42933;
constexpr unsigned int kStrAbaqusVariableBoxNoRebar = 42934;
constexpr unsigned int kStrAbaqusUnknownSection = 42935;
constexpr unsigned int kStrAbaqusSmallBeamLeftOut = 42936;
constexpr unsigned int kStrAbaqusSectionValuesMissing = 42937;
constexpr unsigned int kStrAbaqusUnclaimedWallShell = 43500;
constexpr unsigned int kStrAbaqusBeamShellValuesShort = 43501;
constexpr unsigned int kStrAbaqusWallElementNotSplit = 43502;
constexpr unsigned int kStrAbaqusWallElementWithoutNode = 43503;
constexpr unsigned int kStrAbaqusWallLoadBeamWithoutEnds = 44000;
