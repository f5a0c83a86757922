/*
 * Holds engine::Sprite::CheckSvgText to two limits: how large a number in an attribute may be, and
 * how many elements a text may have. The check returns nothing; a refusal arrives as an
 * AssetLoadException carrying the file name passed in and a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetLoadException.h"
#include "engine/render/Sprite.h"

namespace {

// What the decoder may see: names that look like numbers pass, numbers beyond
// the limit do not, wherever they stand.
TEST(SvgCheck, NumbersBeyondTheLimitAreRefusedAndNamesAreNotNumbers) {
  struct Case {
    const char* svg;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {R"svg(<svg width="64" height="64"><rect x="-2000" y="0.5" width="1e3" height="12"/></svg>)svg",
       nullptr},
      {R"svg(<svg><path fill="#1e3900" d="M0 0L10 10"/></svg>)svg", nullptr},
      {R"svg(<svg><linearGradient id="g1e99"/><rect fill="url(#g1e99)" class="a9e99"/></svg>)svg", nullptr},
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.1"><!-- 1e99 --></svg>)svg", nullptr},
      {R"svg(<svg><linearGradient x1="0" x2="1e39"/></svg>)svg",
       "the number 1e39 in \"x2\" is beyond 1000000"},
      {R"svg(<svg><path d="M0 0L1e39 5Z"/></svg>)svg", "the number 1e39 in \"d\" is beyond 1000000"},
      {R"svg(<svg><g transform='matrix(1 0 0 1 1000001 0)'/></svg>)svg",
       "the number 1000001 in \"transform\""},
      {R"svg(<svg><rect width="99999999999999999999999"/></svg>)svg", "in \"width\" is beyond 1000000"},
      {R"svg(<svg><stop offset="1e400"/></svg>)svg", "the number 1e400 in \"offset\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    if (c.refusal == nullptr) {
      // The accepted texts hold look-alikes such as 1e3900 in a colour, g1e99 in an id and 1e99 in
      // a comment. Read as numbers, these would be far beyond the limit.
      EXPECT_NO_THROW(engine::Sprite::CheckSvgText(c.svg, "art/x.svg"));
      continue;
    }
    try {
      engine::Sprite::CheckSvgText(c.svg, "art/x.svg");
      // Reached when the call above did not throw, so a bad text that slips through fails the
      // test.
      ADD_FAILURE() << "accepted";
    } catch (const engine::AssetLoadException& e) {
      EXPECT_EQ(e.file(), "art/x.svg");
      // A substring search, so a case may give just the part of the reason it cares about.
      EXPECT_NE(e.reason().find(c.refusal), std::string::npos) << e.reason();
    }
  }
}

TEST(SvgCheck, TooManyElementsAreRefused) {
  std::string svg = "<svg>";
  // The root svg element counts too: with kMaxSvgElements - 1 children the text stands exactly at
  // the limit, and the one extra g below takes it over.
  for (std::size_t i = 0; i < engine::Sprite::kMaxSvgElements - 1; ++i) svg += "<g/>";
  EXPECT_NO_THROW(engine::Sprite::CheckSvgText(svg + "</svg>", "art/x.svg"));
  EXPECT_THROW(engine::Sprite::CheckSvgText(svg + "<g/></svg>", "art/x.svg"), engine::AssetLoadException);
}

}  // namespace
