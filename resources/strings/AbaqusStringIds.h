#pragma once
// Ids of the strings of the ABAQUS exporter (42600-42699, 43100-43149).
constexpr unsigned int kStrAbaqusFloorOutOfRange = 42600;
constexpr unsigned int kStrAbaqusWmassUnreadable = 43100;
constexpr unsigned int kStrAbaqusSteelGradeNotTabled = 43101;
// The floor dialog's tree (ids of the range 42800-42849).
constexpr unsigned int kStrAbaqusFloorTreeRoot = 42848;
constexpr unsigned int kStrAbaqusFloorTreeItem = 42849;
