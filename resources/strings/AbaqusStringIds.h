#pragma once
// Ids of the strings of the ABAQUS exporter (42600-42699).
constexpr unsigned int kStrAbaqusFloorOutOfRange = 42600;
// The floor dialog's tree (ids of the range 42800-42849).
constexpr unsigned int kStrAbaqusFloorTreeRoot = 42848;
constexpr unsigned int kStrAbaqusFloorTreeItem = 42849;
