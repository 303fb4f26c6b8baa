#pragma once
// Ids of the member-coefficient subsystem's strings.
constexpr unsigned int kStrCoefHostHasNoMember = 38820;
constexpr unsigned int kStrCoefHostHasNoFloor = 38821;
