#pragma once
// Ids of the shared services' strings (log, named-section file, work folders, model-check entries,
// check-result box, design-control keys).
constexpr unsigned int kStrLogTextInvalid = 38520;

constexpr unsigned int kStrWorkFolderNotCreated = 38521;
constexpr unsigned int kStrLoadFileNotCopied = 38522;
constexpr unsigned int kStrAutoFileUnreadable = 38523;
constexpr unsigned int kStrAutoFileUnwritable = 38524;
constexpr unsigned int kStrWorkFolderNotEntered = 38525;
constexpr unsigned int kStrPartWithoutFolder = 38526;
constexpr unsigned int kStrProjectFolderNotReentered = 38527;

constexpr unsigned int kStrSectionFileDamagedNotRead = 38530;
constexpr unsigned int kStrSectionLargerThanExpected = 38531;
constexpr unsigned int kStrSectionUnreadable = 38532;
constexpr unsigned int kStrSectionBadNameOrData = 38533;
constexpr unsigned int kStrSectionFileNotOpened = 38534;
constexpr unsigned int kStrSectionFileDamagedNotWritten = 38535;
constexpr unsigned int kStrSectionFileTooLarge = 38536;
constexpr unsigned int kStrSectionFileFull = 38537;
constexpr unsigned int kStrSectionFileNotWritten = 38538;

// The section stores' refusals.
constexpr unsigned int kStrSectionDamaged = 38590;
constexpr unsigned int kStrSectionTooLargeToWrite = 38591;

constexpr unsigned int kStrCheckEntryRefused = 38540;

constexpr unsigned int kStrCheckBoxCaption = 38545;
constexpr unsigned int kStrCheckBoxViewDetail = 38546;
constexpr unsigned int kStrCheckBoxClose = 38547;

constexpr unsigned int kStrDesignControlNotWritten = 38560;
constexpr unsigned int kStrDesignControlValueUnreadable = 38561;
constexpr unsigned int kStrDesignControlTemplateNotCopied = 38562;

// Why a file that was being written is not whole (a log or report written as the run goes).
constexpr unsigned int kStrFileNotWrittenInFull = 38563;

// Refusals of a value typed into a panel's property grid.
constexpr unsigned int kStrGridValueNotNumber = 38564;
constexpr unsigned int kStrGridValueNotWholeNumber = 38565;
constexpr unsigned int kStrGridValueNotInList = 38566;

// The column captions of the panels' property grids.
constexpr unsigned int kStrGridNameCaption = 1407;
constexpr unsigned int kStrGridValueCaption = 1408;
