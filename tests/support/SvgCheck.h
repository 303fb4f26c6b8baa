#pragma once
// Checks that an SVG picture a test made is well-formed XML (xmllint --noout) and renders
// (rsvg-convert): the picture is written into the test's folder under the name given. Without the
// tools (Debian packages libxml2-utils and librsvg2-bin, which scripts/install-deps.sh installs)
// the check says so and skips the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace kvqtest {

inline bool ToolInstalled(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) == 0;
}

// Use as: KVQ_EXPECT_VALID_SVG(svg, "plan.svg"); it returns from the test when it skips.
#define KVQ_EXPECT_VALID_SVG(svg, name)                                                                  \
  do {                                                                                                    \
    if (!kvqtest::ToolInstalled("xmllint") || !kvqtest::ToolInstalled("rsvg-convert"))                   \
      GTEST_SKIP() << "xmllint or rsvg-convert is not installed (libxml2-utils, librsvg2-bin): "           \
                   << "the picture is not checked";                                                       \
    {                                                                                                     \
      std::ofstream out(name, std::ios::binary);                                                          \
      out << (svg);                                                                                       \
    }                                                                                                     \
    EXPECT_EQ(std::system((std::string("xmllint --noout ") + (name)).c_str()), 0) << (name);             \
    EXPECT_EQ(std::system((std::string("rsvg-convert --width 400 -o ") + (name) + ".png " + (name)).c_str()), \
              0)                                                                                          \
        << (name);                                                                                        \
  } while (false)

}  // namespace kvqtest
