#pragma once
// Ids of the strings of the ABAQUS exporter (42600-42699).
constexpr unsigned int kStrAbaqusFloorOutOfRange = 42600;
