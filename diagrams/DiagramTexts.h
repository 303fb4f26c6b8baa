#pragma once
// The texts the labels and node symbols of the 3D line diagram put beside objects: multi-line
// label texts, the list of a node's restrained degrees of freedom, and the host text they become.
#include "geometry/GeVector.h"
#include "mfc/CString.h"

#include <array>

namespace kvq::diagrams {

// Text codes of the host's multi-line text: beside a node, and along a member or spring.
inline constexpr int kNodeTextCode = 16;
inline constexpr int kMemberTextCode = 17;
// The plan text's normal and direction.
inline constexpr geVector3d kTextUp(0, 0, 1);
inline constexpr geVector3d kTextAlongX(1, 0, 0);

// A label's lines joined by the host's paragraph break "\P".
class LabelLines {
 public:
  // Appends the line and a break.
  void Add(const CString& line);
  // The text without its last break; empty when no line was added.
  CString Finished() const;

 private:
  CString text_;
};

// For each degree of freedom UX … RZ that is listed: its name, "(%.2f)" of its spring when that
// exceeds 0.001 in magnitude, and a blank; with breakBeforeRotations, "\P" stands before RX.
CString DofListText(const std::array<bool, 6>& listed, const std::array<double, 6>& springs, bool breakBeforeRotations);

// A multi-line text of that code (and the host's second code) and height at the point, in the
// plane of the normal, running along the direction, on the current layer.
void AddSpatialText(const CString& text, const gePoint3d& at, int code, double height, const geVector3d& normal,
                    const geVector3d& direction, int secondCode = 0);

}  // namespace kvq::diagrams
