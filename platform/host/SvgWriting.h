#pragma once
// What the two SVG pictures of the drawing (plan and isometric) write alike: numbers, escaped
// text, readable colours and the tooltip of a tagged entity.
#include "host/DrawingDatabase.h"
#include "host/DrawingSvg.h"

#include <string>

namespace kvqhost::svg {

// A coordinate with three decimals, the same on every machine.
std::string Num(double value);
// UTF-8 text with the XML specials escaped.
std::string Escaped(const std::wstring& wide);
// The colour as shown on the black ground: one too dark to read is lifted towards white.
std::string ReadableRgb(const hoxColor& colour);
// The colour an entity shows in: its override colour, else its layer's.
hoxColor ShownColour(const DrawingDatabase& drawing, const DrawingEntity& entity);
// The "<title>…</title>" of an entity with extended data: each set's name and values, and the tip
// the style's tip builder gives; empty for an entity without extended data.
std::string Title(const DrawingEntity& entity, const SvgStyle& style);

// About how wide a line of text of that height shows (drawing units): 0.6 of the height per narrow
// character, a full height per wide one (CJK ideographs, kana, hangul, full-width forms), scaled
// by the width factor when it is above 0. The picture's frame takes it in, so that no label runs
// off its edge.
double TextLineWidth(const std::wstring& line, double height, double widthFactor);

}  // namespace kvqhost::svg
