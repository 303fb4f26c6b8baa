// The host's own table of rolled steel shapes: a few common sizes of each family, with the
// dimensions of the standard each names (hot-rolled I-beams, channels and equal angles of GB/T 706,
// H and cut-T shapes of GB/T 11263, seamless tubes of GB/T 17395). The format is the one a project's
// own table has (docs/geometry.md).
#include "building/SteelShapeTable.h"

namespace kvqhost {

// Returns the built-in shape table as JSON text and does no parsing of its own, so a mistake in a
// row shows only when the text is read. A header object gives the format name and version, and one
// array holds all the shapes, grouped by family. Each row carries its name, family and standard,
// followed by just the dimensions its family uses. The text is a compile-time constant shared by
// all callers; a call allocates nothing and needs no other call before it.
std::string_view DefaultSteelShapeText() {
  static constexpr std::string_view kText = R"json({
 "format": "kvq-steel-shapes",
 "version": 1,
 "shapes": [
  {"name": "I10", "family": "I", "standard": "GB/T 706-2016", "h": 100, "b": 68, "tw": 4.5, "tf": 7.6, "r": 6.5, "r1": 3.3},
  {"name": "I14", "family": "I", "standard": "GB/T 706-2016", "h": 140, "b": 80, "tw": 5.5, "tf": 9.1, "r": 7.5, "r1": 3.8},
  {"name": "I16", "family": "I", "standard": "GB/T 706-2016", "h": 160, "b": 88, "tw": 6, "tf": 9.9, "r": 8, "r1": 4},
  {"name": "I20a", "family": "I", "standard": "GB/T 706-2016", "h": 200, "b": 100, "tw": 7, "tf": 11.4, "r": 9, "r1": 4.5},
  {"name": "I25a", "family": "I", "standard": "GB/T 706-2016", "h": 250, "b": 116, "tw": 8, "tf": 13, "r": 10, "r1": 5},
  {"name": "I32a", "family": "I", "standard": "GB/T 706-2016", "h": 320, "b": 130, "tw": 9.5, "tf": 15, "r": 11.5, "r1": 5.8},
  {"name": "I40a", "family": "I", "standard": "GB/T 706-2016", "h": 400, "b": 142, "tw": 10.5, "tf": 16.5, "r": 12.5, "r1": 6.3},
  {"name": "[10", "family": "channel", "standard": "GB/T 706-2016", "h": 100, "b": 48, "tw": 5.3, "tf": 8.5, "r": 8.5, "r1": 4.2},
  {"name": "[12.6", "family": "channel", "standard": "GB/T 706-2016", "h": 126, "b": 53, "tw": 5.5, "tf": 9, "r": 9, "r1": 4.5},
  {"name": "[16a", "family": "channel", "standard": "GB/T 706-2016", "h": 160, "b": 63, "tw": 6.5, "tf": 10, "r": 10, "r1": 5},
  {"name": "[20a", "family": "channel", "standard": "GB/T 706-2016", "h": 200, "b": 73, "tw": 7, "tf": 11, "r": 11, "r1": 5.5},
  {"name": "[25a", "family": "channel", "standard": "GB/T 706-2016", "h": 250, "b": 78, "tw": 7, "tf": 12, "r": 12, "r1": 6},
  {"name": "[32a", "family": "channel", "standard": "GB/T 706-2016", "h": 320, "b": 88, "tw": 8, "tf": 14, "r": 14, "r1": 7},
  {"name": "L50x5", "family": "angle", "standard": "GB/T 706-2016", "b": 50, "tw": 5, "r": 5.5, "r1": 1.667},
  {"name": "L63x6", "family": "angle", "standard": "GB/T 706-2016", "b": 63, "tw": 6, "r": 7, "r1": 2},
  {"name": "L75x8", "family": "angle", "standard": "GB/T 706-2016", "b": 75, "tw": 8, "r": 9, "r1": 2.667},
  {"name": "L100x10", "family": "angle", "standard": "GB/T 706-2016", "b": 100, "tw": 10, "r": 12, "r1": 3.333},
  {"name": "L125x10", "family": "angle", "standard": "GB/T 706-2016", "b": 125, "tw": 10, "r": 14, "r1": 3.333},
  {"name": "HW100x100", "family": "H", "standard": "GB/T 11263-2017", "h": 100, "b": 100, "tw": 6, "tf": 8, "r": 8},
  {"name": "HW150x150", "family": "H", "standard": "GB/T 11263-2017", "h": 150, "b": 150, "tw": 7, "tf": 10, "r": 8},
  {"name": "HW200x200", "family": "H", "standard": "GB/T 11263-2017", "h": 200, "b": 200, "tw": 8, "tf": 12, "r": 13},
  {"name": "HW250x250", "family": "H", "standard": "GB/T 11263-2017", "h": 250, "b": 250, "tw": 9, "tf": 14, "r": 13},
  {"name": "HW300x300", "family": "H", "standard": "GB/T 11263-2017", "h": 300, "b": 300, "tw": 10, "tf": 15, "r": 13},
  {"name": "HM300x200", "family": "H", "standard": "GB/T 11263-2017", "h": 294, "b": 200, "tw": 8, "tf": 12, "r": 13},
  {"name": "HN300x150", "family": "H", "standard": "GB/T 11263-2017", "h": 300, "b": 150, "tw": 6.5, "tf": 9, "r": 13},
  {"name": "HN400x200", "family": "H", "standard": "GB/T 11263-2017", "h": 400, "b": 200, "tw": 8, "tf": 13, "r": 13},
  {"name": "HN500x200", "family": "H", "standard": "GB/T 11263-2017", "h": 500, "b": 200, "tw": 10, "tf": 16, "r": 13},
  {"name": "HN600x200", "family": "H", "standard": "GB/T 11263-2017", "h": 600, "b": 200, "tw": 11, "tf": 17, "r": 13},
  {"name": "TN150x150", "family": "T", "standard": "GB/T 11263-2017", "h": 150, "b": 150, "tw": 6.5, "tf": 9, "r": 13},
  {"name": "TW100x200", "family": "T", "standard": "GB/T 11263-2017", "h": 100, "b": 200, "tw": 8, "tf": 12, "r": 13},
  {"name": "TN200x200", "family": "T", "standard": "GB/T 11263-2017", "h": 200, "b": 200, "tw": 8, "tf": 13, "r": 13},
  {"name": "D89x4", "family": "pipe", "standard": "GB/T 17395-2008", "h": 89, "tw": 4},
  {"name": "D114x4", "family": "pipe", "standard": "GB/T 17395-2008", "h": 114, "tw": 4},
  {"name": "D159x6", "family": "pipe", "standard": "GB/T 17395-2008", "h": 159, "tw": 6},
  {"name": "D219x8", "family": "pipe", "standard": "GB/T 17395-2008", "h": 219, "tw": 8},
  {"name": "D273x8", "family": "pipe", "standard": "GB/T 17395-2008", "h": 273, "tw": 8},
  {"name": "D325x10", "family": "pipe", "standard": "GB/T 17395-2008", "h": 325, "tw": 10}
 ]
}
)json";
  // The view points at a string literal, which lives as long as the program, so a caller may keep
  // it without copying. Its length leaves out the literal's closing NUL. Building the text in a
  // local std::string instead would leave the returned view dangling.
  return kText;
}

}  // namespace kvqhost
