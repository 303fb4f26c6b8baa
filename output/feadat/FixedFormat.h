#pragma once
// Records whose format is a template argument, for the records written many times:
// AppendText<"%d F=%g">(out, id, value). The format is read while compiling into its literals
// (line feeds as CR LF) and its conversions, each checked against the type of its argument, so that
// writing a record copies the literals and converts the values with no format read at run time.
// The text is what the same format gives through AppendRecord. Such a format takes the plain
// conversions alone: "%d" of an integer, "%g" of a real or of a Coordinate, "%s" of narrow text or
// of a ShortText, and "%%".
#include "output/feadat/RecordFormat.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kvq::output {

// Text of at most kBytes characters and no line feed (a record's keyword or group), held in a block
// of kBytes: "%s" copies the whole block in one move and keeps its size of it, where narrow text
// would be copied a character at a time, each looked at for a line feed. What the record writes
// next goes over the rest of the block.
struct ShortText {
  static constexpr std::size_t kBytes = 16;

  // The text of a table built while compiling; longer text or a line feed stops the compilation.
  static consteval ShortText Of(std::string_view text) {
    if (text.size() > kBytes || text.find('\n') != std::string_view::npos) throw "not a short text";
    ShortText shortText;
    for (std::size_t i = 0; i < text.size(); ++i) shortText.block[i] = text[i];
    shortText.size = text.size();
    return shortText;
  }

  std::array<char, kBytes> block{};
  std::size_t size = 0;
};

// Format text as a template argument; N counts its terminating zero.
template <std::size_t N>
struct FixedFormat {
  consteval FixedFormat(const char (&format)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = format[i];
  }
  char text[N]{};
};

namespace fixed_format {

// A format's pieces: literal, conversion, literal, …, conversion, literal. The literals lie one
// after another; literalEnd[k] is where the k-th ends and the next begins.
template <std::size_t N>
struct Layout {
  std::array<char, 2 * N> literals{};
  std::array<std::size_t, N> literalEnd{};
  std::array<char, N> types{};
  std::size_t conversions = 0;
};

// A format the fixed records do not take stops the compilation here.
template <std::size_t N>
consteval Layout<N> LayoutOf(const FixedFormat<N>& format) {
  Layout<N> layout;
  std::size_t used = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const char c = format.text[i];
    if (c == '\n') layout.literals[used++] = '\r';
    if (c != '%') {
      layout.literals[used++] = c;
      continue;
    }
    if (++i + 1 == N) throw "the format ends in a lone '%'";
    const char type = format.text[i];
    if (type == '%') {
      layout.literals[used++] = '%';
      continue;
    }
    if (type != 'd' && type != 'g' && type != 's') throw "a fixed format takes %d, %g and %s alone";
    layout.literalEnd[layout.conversions] = used;
    layout.types[layout.conversions++] = type;
  }
  layout.literalEnd[layout.conversions] = used;
  return layout;
}

template <FixedFormat F>
inline constexpr auto kLayout = LayoutOf(F);

// The format with a line feed after it: a whole line, written as one piece.
template <std::size_t N>
consteval FixedFormat<N + 1> LineOf(const FixedFormat<N>& format) {
  char text[N + 1]{};
  for (std::size_t i = 0; i + 1 < N; ++i) text[i] = format.text[i];
  text[N - 1] = '\n';
  return FixedFormat<N + 1>(text);
}

// The k-th literal of a format.
template <FixedFormat F, std::size_t K>
inline constexpr auto kLiteral = [] {
  constexpr std::size_t begin = K == 0 ? 0 : kLayout<F>.literalEnd[K - 1];
  std::array<char, kLayout<F>.literalEnd[K] - begin> text{};
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = kLayout<F>.literals[begin + i];
  return text;
}();

template <FixedFormat F, std::size_t K>
char* PutLiteral(char* at) {
  constexpr const auto& literal = kLiteral<F, K>;
  if constexpr (literal.size() > 0) std::memcpy(at, literal.data(), literal.size());
  return at + literal.size();
}

// An argument as its conversion takes it: a number as it is, text as a view (a null pointer is
// "(null)"), so that the length of a text is found once.
inline std::string_view Taken(const char* text) { return text ? text : "(null)"; }
inline std::string_view Taken(std::string_view text) { return text; }
inline const ShortText* Taken(const ShortText& text) { return &text; }
inline Coordinate Taken(Coordinate position) { return position; }
template <class Arg>
  requires std::is_arithmetic_v<Arg>
Arg Taken(Arg value) {
  return value;
}

// Whether a taken argument is a real that is not finite.
template <class Arg>
bool IsNonFinite(const Arg& arg) {
  if constexpr (std::is_floating_point_v<Arg>)
    return !std::isfinite(arg);
  else if constexpr (std::is_same_v<Arg, Coordinate>)
    return !std::isfinite(arg.metres);
  else
    return false;
}

// The most bytes a taken argument's conversion takes.
template <class Arg>
std::size_t RoomOf(const Arg& arg) {
  if constexpr (std::is_arithmetic_v<Arg> || std::is_same_v<Arg, Coordinate>)
    return kRecordNumberBytes;
  else if constexpr (std::is_same_v<Arg, const ShortText*>)
    return ShortText::kBytes;
  else
    return 2 * arg.size();
}

template <char Type, class Arg>
char* PutConversion(char* at, Arg arg) {
  if constexpr (Type == 'd') {
    static_assert(std::integral<Arg>, "%d takes an integer");
    return WriteInteger(at, arg);
  } else if constexpr (Type == 'g' && std::is_same_v<Arg, Coordinate>) {
    return WriteCoordinate(at, arg.metres);
  } else if constexpr (Type == 'g') {
    static_assert(std::floating_point<Arg>, "%g takes a real or a Coordinate");
    return WriteGeneral(at, static_cast<double>(arg));
  } else if constexpr (std::is_same_v<Arg, const ShortText*>) {
    std::memcpy(at, arg->block.data(), ShortText::kBytes);
    return at + arg->size;
  } else {
    static_assert(std::is_same_v<Arg, std::string_view>, "%s takes narrow text");
    return WriteExpanded(at, arg);
  }
}

// The pieces of a record, written at at; the end of what was written. The place and the values
// are the function's own, held in registers: through a reference, each character written could
// change them (a char may alias anything), and they would be read again after every piece.
template <FixedFormat F, std::size_t... K, class... Args>
char* PutPieces(char* at, std::index_sequence<K...>, Args... args) {
  ((at = PutLiteral<F, K>(at), at = PutConversion<kLayout<F>.types[K]>(at, args)), ...);
  return PutLiteral<F, sizeof...(Args)>(at);
}

// The record of taken arguments.
template <FixedFormat F, class... Args>
void AppendTaken(RecordSink& out, Args... args) {
  static_assert(kLayout<F>.conversions == sizeof...(Args), "one argument for each conversion");
  constexpr std::size_t literalBytes = kLayout<F>.literalEnd[sizeof...(Args)];
  if ((... || IsNonFinite(args))) out.WroteNonFinite();
  char* const at = out.Reserve((literalBytes + ... + RoomOf(args)));
  out.Wrote(PutPieces<F>(at, std::index_sequence_for<Args...>{}, args...));
}

}  // namespace fixed_format

// Appends the text of the fixed format F with args to out.
template <FixedFormat F, class... Args>
void AppendText(RecordSink& out, const Args&... args) {
  fixed_format::AppendTaken<F>(out, fixed_format::Taken(args)...);
}

}  // namespace kvq::output
